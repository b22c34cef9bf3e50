"""The islands beyond the lighthouse."""
from kit import *

from . import pictures
from .cover import stock, strand
from .ground import Soil
from .island import Island, Mood
from .land import Land, step


@asset
def region2_iron_fang():
    land = Land(65)
    land.add(38, (0, 4))
    land.add(20, (-30, -14), (-40, 8))
    land.add(18, (26, 18), (42, -10))
    land.add(13, (0, -36))
    land.beach -= 4
    land.rise(rolling=1.8)
    fang = (2, 20)
    land.hill(32, 7, fang)
    land.cliff(7, 9, (-44, 14), (-26, 30))
    land.cliff(6, 11, (34, 28), (47, 6))
    shrine = (-2, 2)
    land.level(5, shrine, verge=8)
    land.stony = land.stony + land.around(15, fang) * (1 - land.stony)
    land.wood(17, (-32, -8), (-18, 16))
    land.wood(17, (32, -6), (20, 4))
    land.wood(12, (-12, -22), (12, -22))
    land.trail((0, -42), (4, -31), (-5, -21), (2, -10), shrine)
    soil = Soil(sand=rgb("#BDB49A"), wet=rgb("#938B76"), grass=rgb("#4F9350"), sunny=rgb("#6FA652"), grove=rgb("#35754A"),
                trail=rgb("#94785A"), scree=rgb("#6C7F6A"), strata=(ROCK_DARK, rgb("#727884"), rgb("#555A66"), rgb("#7D6258")))
    island = Island(land, soil, Mood(SunHeight=42, SunHeading=130, Sun="#E9F2D8", Ambient="#93BDC4", Zenith="#5E97AC", Horizon="#B9D8D0",
                                     Cloud="#E0EEEA", Shallows="#3BAFA2", DeepSea="#124C63", FogDistance=150, Wind=0.7))
    island.landing((0, -34), 178, fang)
    island.landmark("fang", fang, 80, radius=10)
    island.buried |= land.distance(fang) < 6
    island.landmark("ruin_arch", step(shrine, 165, 5), 170, radius=4.5)
    for turn in (280, 335, 60):
        island.landmark("ruin_pillar", step(shrine, turn, 5.5), turn, radius=2.2, scale=uniform(0.85, 1.2))
    island.landmark("ruin_pillar", (7.5, -30), 10, radius=2.2)
    island.landmark("torch", step(shrine, 10, 3), radius=0.5)
    island.put("chest_rare", step(shrine, 0, 1), 175)
    for point, radius, height in (((-58, -22), 3.4, 13), ((-52, -32), 2.2, 7), ((58, -30), 3.2, 11), ((8, 56), 4, 14)):
        island.crag(point, radius, height)
    island.cliff_rocks(22, green=True)
    island.skerries(16)
    island.survey()
    ore = island.screes + land.around(20, fang)
    stock(island, chest_uncommon=(2, island.grove * island.away), vein_iron=(14, ore), vein_coal=(6, ore),
          tree_ironwood=(23, island.grove), tree_broadleaf=(20, island.grove + island.green * 0.3), rock_stone=(10, ore + island.green * 0.2),
          pickup_wood=(6, island.grove), pickup_grass=(10, island.meadow), pickup_berries=(8, island.green), pickup_herb=(10, island.grove),
          mob_goat=(2, island.meadow), mob_boar=(2, island.green * island.away), mob_panther=(4, island.grove * island.away))
    island.hunters(5)
    island.plant("bush_dark", 120, island.grove + island.green * 0.4, size=1.2, scale=(0.7, 1.5))
    island.plant("banana", 100, island.grove + island.green * 0.3, size=0.9, scale=(0.9, 1.8))
    island.plant("fern", 330, island.grove + island.green * 0.3, size=0.45, scale=(0.8, 1.6))
    island.plant("grass_dark", 1900, island.green, clump=5)
    island.plant("toadstools", 70, island.grove, clump=4, scale=(0.8, 2.0))
    strand(island, 0.7)
    island.write("IronFang")
    pictures.illustrate(island, "region2_iron_fang", (0, 16, 0), 172, 124, 20)
    pictures.miniature(island, "region2_iron_fang", {"fang": 1.3})


def fort(island, centre, gate):
    """A ring of stakes with its gate towards the heading `gate`."""
    radius, lengths = 15, 19
    island.landmark("fort_gate", step(centre, gate, radius - 0.4), gate, radius=4.5)
    for i in range(lengths):
        turn = gate + 16.5 + (360 - 33) * (i + 0.5) / lengths
        island.landmark("palisade", step(centre, turn, radius), turn, radius=2.2, scale=1.03)
    inside = lambda turn, distance: step(centre, gate + turn, distance)
    island.landmark("watchtower", inside(48, 10.5), gate, radius=3)
    island.landmark("camp_fire", inside(0, 0), gate + 180, radius=2.6)
    island.landmark("tent", inside(180, 9.5), gate, radius=3.6, scale=1.35)
    island.landmark("tent", inside(265, 10), gate + 85, radius=2.8)
    island.landmark("flag_pole", inside(150, 10), 0, scale=1.4)
    for turn in (105, 220, 310):
        island.landmark("cargo", inside(turn, 11.5), uniform(0, 360), radius=1.8)
    for side in (-1, 1):
        island.landmark("cannon", inside(side * 20, 18.5), gate + side * 8, radius=1.5)
        island.landmark("torch", inside(side * 9.5, 17), radius=0.5)
    island.put("chest_mythical", inside(198, 6.2), gate)
    island.put("chest_rare", inside(125, 9), gate - 55)
    island.put("mob_pirate_captain", inside(170, 4.5), gate)
    for name, turn, distance in (("brute", 90, 6), ("brute", 280, 5.5), ("brute", 3, 20), ("deckhand", 10, 9)):
        island.put(f"mob_pirate_{name}", inside(turn, distance), gate, clear=0.8)
    island.claim(centre, 13)


@asset
def region2_ashen_crown():
    land = Land(76)
    land.add(42, (-8, 18))
    land.add(26, (24, -6))
    land.add(20, (-30, -22), (0, -32))
    land.beach += 1
    land.rise(rolling=1.3)
    volcano, stronghold = (-12, 26), (24, -4)
    land.peak(37, 33, volcano, crater=7)
    land.level(16, stronghold, 2.6, verge=8)
    land.yard(17, stronghold)
    land.wood(11, (-30, -18))
    land.trail((-18, -40), (-12, -30), (0, -26), step(stronghold, 225, 20), stronghold)
    soil = Soil(sand=rgb("#5B565C"), wet=rgb("#403D45"), grass=rgb("#7C8050"), sunny=rgb("#9A8F58"), grove=rgb("#5A7345"),
                trail=rgb("#8A7565"), scree=rgb("#6A5F5E"), strata=(rgb("#5A5156"), rgb("#6B5D5C"), rgb("#4C464E")), bare_above=7)
    island = Island(land, soil, Mood(SunHeight=21, SunHeading=238, Sun="#FFBE82", Ambient="#B0A0CC", Zenith="#56589E", Horizon="#F7B68A",
                                     Cloud="#FFD0B0", Shallows="#3D9CA0", DeepSea="#24416E", FogDistance=260, Wind=1.2))
    island.landing((-16, -30), 195, (2, 8))
    island.landmark("plume", volcano, 0, height=float(land.sample(land.height, *volcano)) + 1.5, solid=False)
    for heading, length in ((168, 17), (205, 23), (110, 14)):
        island.lava([step(volcano, heading + sin(d * 0.55) * 5 + d * 0.3, 6.2 + d) for d in range(length)])
    fort(island, stronghold, 225)
    for point, radius, height in (((-58, -30), 3.6, 10), ((22, -52), 3.4, 8), ((58, 18), 4, 11), ((-6, -14), 2, 5)):
        island.crag(point, radius, height)
    island.boulders(22, (land.stony > 0.3) * (land.height < 9), radius=(1.2, 2.6))
    island.skerries(18)
    island.survey()
    slopes = land.around(44, volcano) + 0.01
    stock(island, chest_rare=(1, slopes * island.away), vein_sulfur=(10, slopes), vein_iron=(7, slopes), vein_coal=(7, slopes + 0.2),
          tree_ironwood=(9, island.grove + island.green * 0.1), tree_palm=(10, island.fringe), rock_stone=(10, slopes + 0.3),
          pickup_stone=(8, slopes), pickup_scrap=(8, island.beach + land.around(28, stronghold)), pickup_herb=(4, island.green),
          mob_panther=(1, slopes * island.away * (land.x < -25)), mob_pirate_deckhand=(2, island.away * (land.z < -10) * (land.x > 0)))
    island.hunters(5)
    island.plant("snag", 70, slopes * (land.height < 12) + island.green * 0.3, size=0.6, scale=(0.8, 1.9))
    island.plant("bush_dry", 40, island.green, size=1.2, scale=(0.5, 1.1))
    island.plant("agave", 40, island.green + island.fringe * 0.5, size=0.7)
    island.plant("grass_dry", 1100, island.green + island.fringe * 0.15, clump=5)
    strand(island)
    island.write("AshenCrown")
    pictures.illustrate(island, "region2_ashen_crown", (0, 19, 0), 178, 132, 22)
    pictures.miniature(island, "region2_ashen_crown", {"plume": 1.15, "watchtower": 1.8, "fort_gate": 1.5, "palisade": 1.3})
