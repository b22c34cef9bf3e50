"""The islands south of the lighthouse."""
from kit import *

from . import pictures
from .cover import stock, strand, tropical_cover
from .ground import Soil
from .island import Island, Mood
from .land import Land, step


@asset
def region1_palm_cove():
    land = Land(21)
    land.add(12, (-33, -27), (-42, -4))
    land.add(19, (-34, 6), (-18, 27), (8, 32), (30, 15))
    land.add(11, (38, 4), (36, -16), (26, -30))
    land.beach += 1.5
    land.rise(lagoon=land.around(40, (0, -12)))
    land.hill(19, 5, (-12, 34), (8, 35))
    land.cliff(5, 9, (-30, 30), (-22, 40))
    land.cliff(4, 6, (40, 24))
    land.level(3, (4, 33), verge=6)
    land.wood(10, (-30, 14), (-16, 27))
    land.wood(8, (22, 24), (30, 14))
    land.trail((0, 16), (-3, 23), (4, 28), (4, 33))
    island = Island(land, Soil(sand=rgb("#F1E3B8"), strata=(rgb("#BFAA84"), rgb("#A99372"), rgb("#CDB994"))),
                    Mood(SunHeight=52, SunHeading=110, Shallows="#56DECB"))
    island.landing((14, 26), 200, (-26, -14))
    island.landmark("stone_arch", (-8, -35), 8, radius=6, height=0)
    island.landmark("ruin_pillar", (7, 35), 20, radius=2.5)
    island.landmark("ruin_pillar", (0, 36), 250, radius=2.5, scale=0.8)
    boat = land.walk_down((-40, -12), 95, 0.35)
    island.landmark("rowing_boat", boat, 70, radius=2.2, hollow=True)
    island.put("chest_common", (3.6, 34.5), 180)
    island.put("chest_common", step(boat, 330, 4), 100)
    island.crag((11, -42), 3.4, 7, green=True)
    island.cliff_rocks(12, green=True)
    island.skerries(12)
    island.survey()
    stock(island, tide_pool=(5, island.beach * (land.height < 0.6)), tree_palm=(42, island.fringe + island.beach * 0.25),
          tree_broadleaf=(10, island.grove), rock_stone=(8, island.screes + island.green * 0.1),
          pickup_wood=(10, island.beach), pickup_stone=(8, island.screes + island.beach * 0.2), pickup_grass=(18, island.meadow),
          pickup_berries=(8, island.green), pickup_coconut=(10, island.fringe), pickup_herb=(8, island.green),
          pickup_corn=(6, island.meadow), mob_hare=(4, island.meadow), mob_goat=(4, island.green))
    tropical_cover(island, 0.7)
    island.write("PalmCove")
    pictures.illustrate(island, "region1_palm_cove", (-2, 3, -6), 190, 112, 24)
    pictures.miniature(island, "region1_palm_cove", {"stone_arch": 1.25})


@asset
def region1_copper_ridge():
    land = Land(32)
    land.add(31, (-20, -6), (18, 2))
    land.add(18, (-40, 12), (0, 22), (40, 20))
    land.add(12, (14, -30))
    land.beach -= 2.5
    land.rise(rolling=1.5)
    land.hill(27, 4.5, (-28, 16), (28, 20))
    land.cliff(8, 11, (-40, 14), (-18, 17))
    land.cliff(9, 15, (2, 20), (24, 22), (44, 22))
    land.cliff(5, 23, (8, 23), (20, 25))
    land.cliff(3.5, 16, (-30, 17))
    mine = (9, 6.5)
    land.level(5.5, step(mine, 180, 2), 3.4, verge=4)
    land.wood(10, (-34, -12), (-20, -18))
    land.wood(9, (34, -8))
    land.trail((-2, -28), (-4, -19), (6, -12), (9, -2))
    land.trail((-4, -19), (-12, -6), (-8, 10), (-8, 28))
    land.yard(7, (9, 0))
    soil = Soil(sand=rgb("#EBCF9A"), grass=rgb("#AEB153"), sunny=rgb("#D1BE68"), grove=rgb("#7F9B45"), trail=rgb("#CB955E"),
                scree=rgb("#C79A62"), strata=(rgb("#C4824E"), rgb("#D9A168"), rgb("#AC6A44"), rgb("#C98C55")))
    island = Island(land, soil, Mood(SunHeight=38, SunHeading=225, Sun="#FFE6BC", Horizon="#E2EBE2", Zenith="#4E9FDC"))
    island.landing((-2, -18), 190, mine)
    island.landmark("mine_mouth", mine, 180, radius=4, length=10)
    island.buried |= land.distance(step(mine, 0, 4)) < 4.5
    island.landmark("cargo", (14, 0.5), 220, radius=1.8)
    island.landmark("tent", (1, -2.5), 115, radius=2.8)
    island.landmark("torch", (6.3, 3.2), radius=0.5)
    island.landmark("signpost", (-1, -19.5), 200, radius=0.8)
    island.put("chest_uncommon", (12, 3.2), 200)
    island.put("chest_common", (-8, 31), 180)
    for point, radius, height in (((-20, -2), 2.2, 7), ((27, -14), 2.4, 6), ((-62, 4), 4, 11), ((63, 12), 3.5, 9)):
        island.crag(point, radius, height)
    island.cliff_rocks(34)
    island.skerries(12)
    island.survey()
    stock(island, chest_common=(1, island.grove), vein_copper=(14, island.screes), tree_broadleaf=(20, island.grove + island.green * 0.05),
          tree_palm=(10, island.fringe), rock_stone=(18, island.screes + island.green * 0.3), pickup_wood=(6, island.beach),
          pickup_stone=(12, island.screes + 0.2), pickup_grass=(12, island.meadow), pickup_berries=(6, island.grove),
          pickup_herb=(5, island.green), mob_goat=(3, island.meadow), mob_boar=(4, island.green * island.away))
    island.plant("bush_dry", 75, island.green + island.screes * island.green, size=1.2, scale=(0.55, 1.3))
    island.plant("bush_green", 20, island.grove, size=1.2)
    island.plant("agave", 70, island.meadow + island.screes * island.green, size=0.7, scale=(0.7, 1.5))
    island.plant("grass_dry", 1900, island.green + island.fringe * 0.2, clump=5)
    island.plant("flowers_white", 90, island.meadow, clump=6)
    strand(island, 1.4)
    island.write("CopperRidge")
    pictures.illustrate(island, "region1_copper_ridge", (2, 7, 0), 196, 116, 22)
    pictures.miniature(island, "region1_copper_ridge", {"mine_mouth": 1.5})


@asset
def region1_smugglers_bay():
    land = Land(43)
    land.add(33, (-14, 16), (14, 16))
    land.add(15, (-36, 4), (-36, -20), (-26, -36))
    land.add(15, (36, 4), (38, -22))
    land.carve(16, (0, -22), (4, -50))
    land.beach -= 1
    land.rise(lagoon=land.around(20, (0, -20)) * 0.3)
    land.hill(16, 3.2, (30, 0), (34, -10))
    land.cliff(8, 12, (-45, 2), (-44, -22), (-28, -42))
    land.cliff(8, 14, (-34, 32), (-8, 44), (20, 43), (42, 22))
    land.cliff(6, 9, (48, -6), (44, -30))
    land.cliff(4, 19, (-14, 46))
    camp = (0, 15)
    land.level(11, camp, 1.5)
    land.level(3, (24, -1), verge=4)
    land.wood(11, (-27, 16), (-18, 26))
    land.wood(9, (24, 22))
    land.yard(10, camp)
    land.trail((-26, -14), (-22, -2), (-10, 6), camp)
    land.trail(camp, (12, 9), (21, 1))
    soil = Soil(sand=rgb("#DECB9E"), grass=rgb("#6DA84A"), sunny=rgb("#92BA54"), trail=rgb("#B49868"),
                strata=(rgb("#7C828E"), rgb("#959AA2"), rgb("#6A707E")))
    island = Island(land, soil, Mood(SunHeight=33, SunHeading=160, Sun="#FFE2B4", Zenith="#4A8CCB", Horizon="#D5E2E6",
                                     Shallows="#3FBFB8", DeepSea="#12527E", Wind=1.3))
    island.landing((-26, -22), 95, camp)
    jetty = land.walk_down((4, 8), 180, 0.55)
    island.deck("jetty", jetty, 180, 2.6, 14)
    island.landmark("rowing_boat", step(step(jetty, 180, 10), 90, 2.7), 172, height=-0.12, solid=False)
    island.landmark("watchtower", (24, -1), 250, radius=3)
    island.landmark("camp_fire", camp, 20, radius=2.6)
    for turn in (285, 345, 55):
        island.landmark("tent", step(camp, turn, 8.5), turn + 180, radius=2.8)
    for point in (step(camp, 20, 9), step(camp, 105, 8), step(jetty, 60, 4)):
        island.landmark("cargo", point, uniform(0, 360), radius=1.8)
    for point in (step(jetty, 300, 2.4), step(camp, 215, 8), step(camp, 160, 8)):
        island.landmark("torch", point, radius=0.5)
    island.landmark("flag_pole", step(camp, 315, 9), 0)
    island.landmark("cannon", (21, -6), 215, radius=1.5)
    island.put("chest_rare", step(camp, 15, 6), 195)
    island.put("chest_uncommon", (27.5, 2), 230)
    island.put("chest_common", step(jetty, 180, 12), 0, height=0.65)
    island.put("mob_pirate_brute", step(camp, 0, 4), 180)
    for point in (step(camp, 260, 5), step(camp, 130, 5), (20, 4), step(jetty, 20, 4), (30, -16)):
        island.put("mob_pirate_deckhand", point, clear=0.8)
    island.crag((-8, -56), 3.6, 10, green=True)
    island.cliff_rocks(40, green=True)
    island.skerries(10)
    island.survey()
    stock(island, tide_pool=(3, island.beach * (land.height < 0.7)), chest_uncommon=(1, island.grove), wreck_timbers=(5, island.beach),
          vein_coal=(9, island.screes), vein_copper=(5, island.screes), tree_palm=(18, island.fringe), tree_broadleaf=(13, island.grove + island.green * 0.05),
          rock_stone=(8, island.screes + island.green * 0.2), pickup_wood=(6, island.beach), pickup_grass=(10, island.green),
          pickup_coconut=(6, island.fringe), pickup_scrap=(10, island.beach + land.around(18, camp)), mob_boar=(1, island.grove * island.away))
    island.hunters(5)
    tropical_cover(island, 0.8)
    island.write("SmugglersBay")
    pictures.illustrate(island, "region1_smugglers_bay", (0, 4, 2), 174, 98, 21)
    pictures.miniature(island, "region1_smugglers_bay", {"watchtower": 2.0, "tent": 2.0, "jetty": 1.3})


@asset
def region1_lighthouse():
    """Seen only from the map: nobody goes ashore."""
    land = Land(54)
    land.add(16, (2, 4), (-11, -11))
    land.beach -= 3
    land.rise()
    land.cliff(14, 7, (0, 4), (8, 2))
    land.cliff(9.5, 14, (0, 6), (6, 6))
    land.level(8, (3, 6), 14.5, verge=2)
    island = Island(land, mood=Mood(Sun="#FFE0B0", Zenith="#4C86CF", Horizon="#FBE2C0"))
    island.landmark("lighthouse", (5.5, 6), 180, radius=8)
    island.deck("jetty", land.walk_down((-12, -12), 230, 0.55), 230, 2.6, 14)
    island.marker("PlayerSpawn", (-13, -15))
    for point, radius, height in (((30, -8), 4, 10), ((-25, 12), 3.6, 8), ((22, -21), 2.2, 4)):
        island.crag(point, radius, height, green=True)
    island.cliff_rocks(16, green=True)
    island.skerries(16)
    island.survey()
    for point in ((-15, -8), (-8, -17), (-18, -13)):
        island.put("tree_palm", point)
    island.plant("bush_green", 16, island.green, size=1.2)
    pictures.illustrate(island, "region1_lighthouse", (0, 16.5, 0), 188, 92, 13)
    pictures.miniature(island, "region1_lighthouse", {"lighthouse": 1.7, "jetty": 1.2}, scale=0.11)
