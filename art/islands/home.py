"""Wrackholt itself. The saved house and furniture fix where the building site lies, and the tutorial fixes the beach."""
from kit import *
from kit.assets import output

from . import pictures
from .cover import tropical_cover
from .island import SEA_LEVEL, Island
from .land import Land, ramp, step

ORIGIN = (195, 105)
SITE, SITE_YAW, SITE_HEIGHT = (185.5 - ORIGIN[0], 101.54 - ORIGIN[1]), 20.5529, 12.32 - SEA_LEVEL


def on_site(x, z):
    return step(step(SITE, SITE_YAW + 90, x), SITE_YAW, z)


def sculpt():
    land = Land(11)
    land.add(37, (-2, -3))
    land.add(19, (-24, -26), (-8, -34))
    land.add(24, (-24, 18), (14, 30))
    land.add(8, (28, -6), (43, -20), (42, -36))
    land.carve(13, (24, -36), (24, -55))
    land.rise(rolling=1.1)
    land.hill(21, 5.5, (-29, 21))
    land.hill(19, 4.0, (0, 36), (26, 20))
    land.cliff(11, 10, (6, 39), (22, 33))
    land.cliff(6, 17, (17, 39))
    land.hill(11, 1.6, (-27, -14))
    land.level(13, on_site(4, 6), SITE_HEIGHT, verge=11)
    land.level(4, (-29, 21), verge=5)
    land.wood(13, (-27, -16), (-30, 2))
    land.wood(10, (24, 8), (8, 24), (-8, 30))
    land.trail((-9, -41), (-11, -31), (-7, -21), (-12, -11), on_site(-2, -1))
    land.trail((-7, -21), (3, -19), (11, -23), (16, -27))
    land.trail(on_site(-7, 6), (-19, 8), (-21, 16), (-29, 21))
    land.yard(5, on_site(2, 0))
    return land


def tutorial_route(island):
    land = island.land
    waking = step(land.walk_down((-9, -30), 180, 0.3), 0, 2.0)
    chest = step(waking, -12, 9.5)
    island.landing((8, -18), 140, (0, 0))
    island.marker("PlayerSpawn", waking, 8, clear=3)
    island.marker("StartChest", chest, 168, clear=0)
    island.put("chest_start", chest, 168, clear=2.5)
    island.marker("ChestSide", step(chest, 168, 2.2), 348)
    island.marker("GroveSide", step(chest, 25, 4), 0)
    island.marker("EnemySpawnPlace", (-8.5, -23), 180, clear=3.5)
    island.border("Landing", step(waking, -5, 5), 11)
    island.border("Grove", (-12, -31), 17)

    island.marker("BuildSaver", SITE, SITE_YAW, SITE_HEIGHT)
    island.marker("BuildingSite", on_site(4, 6), SITE_YAW, SITE_HEIGHT)
    places = {"0": (-2, 0), "1": (-3, 5), "4": (-1, 5), "3": (-1, 3), "2": (-3, 3)}
    for number, place in places.items():
        island.marker(f"BuildingPlace_{number}", on_site(*place), SITE_YAW, SITE_HEIGHT, clear=3)
    island.marker("BuildingPlace_Chest", on_site(-1, 3), SITE_YAW, SITE_HEIGHT + 0.25)
    island.claim(on_site(8, 7), 8)
    return chest


@asset
def region1_home():
    land = sculpt()
    island = Island(land, origin=ORIGIN)
    island.renewal = 600_000
    chest = tutorial_route(island)
    wreck = step(chest, 272, 12.5)
    island.landmark("wreck_ribs", wreck, -28, radius=3.6, length=15)
    island.landmark("cargo", step(chest, 292, 4.2), 140, radius=1.8)
    island.landmark("signpost", (-4.8, -22.3), 190, radius=0.8)
    island.landmark("ruin_arch", (-28, 20), 140, radius=4.5)
    island.landmark("ruin_pillar", (-34, 22), 40, radius=2.5)
    island.landmark("ruin_pillar", (-26, 27), 200, radius=2.5, scale=0.85)
    island.landmark("signal_mast", (17, 38), 0)
    island.landmark("rowing_boat", land.walk_down((40, -24), 250, 0.3), 60, radius=2, hollow=True)
    for point, radius, height in (((45, -44), 4, 8), ((50, -39), 2.4, 4), ((40, -49), 1.8, 2.6), ((42, 47), 4.5, 12), ((49, 40), 2.6, 5)):
        island.crag(point, radius, height, green=height > 7)
    island.cliff_rocks(20, green=True)
    island.skerries(14, land.z > -45)
    island.survey()

    clearing = ramp(land.distance(on_site(4, 6)), 15, 18)
    grove = land.around(17, (-12, -31)) * (land.distance((-12, -31)) < 14)
    # While the player learns to chop, the nearest thing to chop has to be a tree.
    no_stones = land.distance((-12, -31)) > 33
    island.put("chest_home_supply", on_site(1.5, 11.5), SITE_YAW + 200)
    for side, distance in ((62, 7.5), (48, 11.5), (-38, 8.5)):
        island.put("tree_palm", step(chest, side, distance))
    island.scatter("tree_palm", 25, island.fringe * clearing, clump=12)
    island.scatter("tree_broadleaf", 3, grove * island.green)
    island.scatter("tree_broadleaf", 18, island.grove * clearing)
    island.scatter("rock_stone", 12, (island.screes + island.green * 0.1) * clearing * no_stones)
    for name, near, far, where in (("wood", 4, 12, island.beach + island.grove), ("stone", 4, 10, island.screes + island.beach * 0.4),
                                   ("grass", 4, 18, island.meadow), ("berries", 1, 9, island.grove + island.meadow * 0.3),
                                   ("coconut", 1, 5, island.fringe)):
        island.scatter(f"pickup_{name}", near, grove * (where + 0.05))
        island.scatter(f"pickup_{name}", far, where * clearing * (grove == 0))
    tropical_cover(island, keep=clearing)
    island.write("HomeLocation")

    pictures.illustrate(island, "region1_home", (3, 3, -8), 166, 116, 27)
    pictures.miniature(island, "region1_home", {"wreck_ribs": 1.7, "signal_mast": 2.0})
    eye = step(wreck, 146, 36)
    pictures.view(island, (1280, 720), (eye[0], 4.2, eye[1]), (wreck[0] + 13, 6.5, wreck[1] + 12), 44).save(output("Sprites/loading.png"), optimize=True)
