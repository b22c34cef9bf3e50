"""The islands that come and go."""
from kit import *

from . import pictures
from .cover import stock, strand, tropical_cover
from .ground import Soil
from .island import Island, Mood
from .land import Land, step


@asset
def event_wreck():
    land = Land(87)
    land.add(13, (-40, -14), (-22, -2), (4, 2), (26, 8), (40, 22))
    land.add(19, (-28, -8))
    land.add(18, (10, 2))
    land.beach += 3 + land.around(34, (14, 4)) * 30
    land.rise(rolling=1.4, lagoon=land.around(34, (-20, 0), (24, 6)) * 0.8)
    land.hill(12, 2, (-29, -7))
    island = Island(land, Soil(strata=(ROCK_DARK, rgb("#737883"))),
                    Mood(SunHeight=30, SunHeading=140, Sun="#FFEBCB", Ambient="#A2B6D2", Zenith="#587FAE", Horizon="#CFDCE2",
                         Cloud="#DDE3EA", Shallows="#52C4BC", FogDistance=250, Wind=1.7))
    island.landing((-30, -12), 170, (10, 6))
    island.landmark("galleon_stern", (0, 9), 112, radius=4.6, length=13, height=0.6)
    island.landmark("galleon_bow", (23, 5), 72, radius=4.6, length=13, height=0.6)
    for point in ((8, -2), (15, 12), (-8, 0)):
        island.landmark("cargo", point, uniform(0, 360), radius=1.8)
    island.landmark("cannon", (17, -3), 150, radius=1.5)
    island.landmark("camp_fire", (7, -8), 150, radius=2.6)
    island.landmark("rowing_boat", land.walk_down((-12, -2), 170, 0.3), 140, radius=2.2, hollow=True)
    island.put("chest_rare", (12, 5.5), 185)
    island.put("chest_supply", (39, 21), 220)
    for point in ((10, 1), (13, -7)):
        island.put("mob_pirate_deckhand", point, 250, clear=0.8)
    for point, radius, height in (((12, 27), 4, 7), ((22, 29), 2.4, 4), ((-6, 24), 2.6, 4.5), ((42, 0), 2.4, 3.5)):
        island.crag(point, radius, height)
    island.skerries(18)
    island.survey()
    debris = land.around(30, (12, 4)) + 0.1
    stock(island, tide_pool=(3, island.beach * (land.height < 0.6)), chest_uncommon=(2, debris), wreck_timbers=(12, debris),
          tree_palm=(10, island.fringe + island.green), pickup_wood=(10, island.beach), pickup_coconut=(4, island.fringe), pickup_scrap=(12, debris))
    tropical_cover(island, 0.14)
    island.plant("grass_dry", 260, island.beach * (land.height > 0.7), clump=4)
    strand(island, 0.9)
    island.write("WidowWreck")
    pictures.illustrate(island, "event_wreck", (2, 7, 2), 165, 72, 11)
    pictures.miniature(island, "event_wreck", {"galleon_stern": 1.45, "galleon_bow": 1.45})


@asset
def event_pearl_atoll():
    land = Land(98)
    land.add(8, *(step((0, 0), turn, 40) for turn in range(165, 470, 25)))
    land.add(15, (-6, 38), (8, 37))
    land.add(13, (-39, -4), (-34, -20))
    land.add(12, (39, 8))
    land.add(3.5, (0, 24), (0, 8))
    land.add(8.5, (0, 2))
    land.beach -= 2
    land.rise(rolling=0.6, lagoon=land.around(58, (0, 0)))
    land.level(5, (0, 3), 0.8, verge=3)
    land.wood(8, (-10, 40), (12, 39))
    land.wood(7, (-39, -8))
    soil = Soil(sand=rgb("#F0E6CE"), wet=rgb("#DCCBAA"), grass=rgb("#8AC454"), strata=(rgb("#CFC3BA"), rgb("#DDB8AE")))
    island = Island(land, soil, Mood(SunHeight=58, SunHeading=190, Sun="#FFF8E6", Zenith="#2F9CF0", Shallows="#62EAD8", DeepSea="#1674AC"))
    island.landing((-14, -37), 200, (0, 3))
    island.landmark("idol", (0, 3), 180, radius=4.8, scale=1.15)
    island.buried |= land.distance((0, 3)) < 2
    for side in (-1, 1):
        island.landmark("ruin_pillar", (side * 4.5, 36), 90 - side * 90, radius=1.6, scale=0.8)
    island.landmark("ruin_arch", (0, 30), 180, radius=4.5)
    island.put("chest_mythical", (0, -3), 180)
    island.put("chest_rare", (0, 39), 180)
    island.skerries(22)
    island.survey()
    stock(island, tide_pool=(7, island.beach * (land.height < 0.65)), chest_supply=(1, island.beach * (land.x > 25)),
          tree_palm=(21, island.fringe + island.green), pickup_coconut=(8, island.fringe), pickup_clam=(12, island.beach * (land.height < 0.5)),
          pickup_herb=(4, island.green), mob_hare=(2, island.green), mob_panther=(2, island.green * (land.z > 15)))
    tropical_cover(island, 0.45)
    island.plant("grass_dry", 160, island.beach * (land.height > 0.55), clump=4)
    island.plant("shells", 120, island.beach, clump=0)
    island.write("PearlAtoll")
    pictures.illustrate(island, "event_pearl_atoll", (0, 2, 2), 150, 98, 26)
    pictures.miniature(island, "event_pearl_atoll", {"idol": 2.3})


@asset
def trader_wharf():
    land = Land(109)
    land.add(21, (-2, 6), (6, 10))
    land.add(9, (-20, -6))
    land.beach -= 2
    land.rise()
    land.hill(13, 2, (4, 16))
    land.cliff(4.5, 7, (8, 24), (17, 19))
    land.wood(7, (-6, 14))
    land.trail((-16, -4), (-6, 0), (3, -2), (5, -8))
    island = Island(land, mood=Mood(SunHeight=34, SunHeading=290, Sun="#FFE3B0", Horizon="#EAE8D8"), spacing=1.5)
    shore = land.walk_down((5, 0), 180, 0.55)
    stall = step(step(shore, 180, 5.5), 270, 1.3)
    island.landing((-16, -2), 235, stall)
    island.deck("wharf", shore, 180, 9, 9)
    island.deck("jetty", step(step(shore, 180, 10), 90, 3), 180, 2.6, 14)
    island.landmark("stall", stall, 20, height=0.65)
    island.marker("Trader", step(stall, 20, 0.55), 20, height=0.68)
    island.landmark("rowing_boat", step(step(shore, 180, 15), 90, 5.7), 174, height=-0.12, solid=False)
    for side in (-1, 1):
        island.landmark("torch", step(step(shore, 0, 0.8), 90, side * 3.8), radius=0.5)
    island.landmark("cargo", step(shore, 55, 7), 200, radius=1.8)
    island.landmark("tent", (6, 5), 200, radius=2.8)
    island.landmark("camp_fire", (-1, 4), 180, radius=2.6)
    island.landmark("signal_mast", (11, 22), 0)
    island.cliff_rocks(8, green=True)
    island.skerries(8)
    island.survey()
    stock(island, tree_palm=(11, island.fringe + island.green * 0.5), pickup_coconut=(4, island.fringe), pickup_grass=(5, island.green))
    tropical_cover(island, 0.27)
    island.write("TraderWharf")
    pictures.illustrate(island, "trader_wharf", (4, 3.5, -10), 104, 47, 9)
    pictures.miniature(island, "trader_wharf", {"stall": 2.0, "wharf": 1.2, "jetty": 1.0, "tent": 1.6}, scale=0.13)
