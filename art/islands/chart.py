"""The world map: where its islands lie, the skerries between them, and the graph of the sea that the raft sails on."""
import subprocess
import tempfile

from kit import *
from kit.assets import output

from . import events, first_region, home, second_region  # their miniatures are measured here
from .island import by_lines, graph_baker, model

# Each island's (x, z), and the heading from it in which the raft moors.
ISLANDS = {
    "region1_home": (0, -30, 100),
    "region1_palm_cove": (-20, -22, 105),
    "region1_copper_ridge": (25, -20, 255),
    "region1_smugglers_bay": (-28, 2, 105),
    "region1_lighthouse": (2, 10, 110),
    "region2_iron_fang": (-18, 38, 105),
    "region2_ashen_crown": (20, 52, 255),
    "event_wreck": (-14, -48, 100),
    "event_pearl_atoll": (34, 2, 255),
    "trader_wharf": (22, -44, 260),
}
# (x, z, radius, whether it is a sandbank with a palm)
SKERRIES = [(-9, -7, 1.5, False), (13, -5, 1.9, True), (-36, -40, 2.0, True), (41, -38, 1.4, False), (4, -57, 1.3, False),
            (-44, -14, 1.4, False), (48, -13, 1.8, True), (-32, -62, 1.5, False), (33, -63, 1.9, True), (-47, 13, 1.7, True),
            (1, 44, 1.5, False), (33, 33, 1.8, True), (-37, 55, 1.5, False), (-6, 66, 1.9, True), (42, 66, 1.4, False)]
SEA = (-48, -64, 48, 68)  # west, south, east, north
BERTH = 1.0  # the raft's distance from any land


def skerry(radius, sandy):
    """A shoal that falls away to the depth of the islands' sea beds, with rocks or a palm on it."""
    top = 0.28 if sandy else -0.12
    profile = [(radius * 2.3, -4.0), (radius * 1.5, -0.9), (radius * 0.85, top - 0.3), (radius * 0.4, top), (0, top + 0.05)]
    shoal = lathe(profile, SAND, 10, caps=False).warp(lambda p: V(p.x * (1.1 + 0.15 * sin(p.z * 2)), p.y, p.z * 0.9))
    parts = [shoal.turn(y=uniform(0, 360)).vary(0.04).material("Ground")]
    for i in range(2 if sandy else 4):
        size = radius * (0.2 if sandy else 0.46 - i * 0.08)
        away, heading = radius * (0.65 if sandy else sqrt(i) * 0.45), uniform(0, 1) + i * 2.4
        rock = blob((size, size * uniform(1.0, 1.7), size), ROCK, 10).vary(0.12).paint(GRASS, lambda c, n: n.y > 0.8 and size > 0.5)
        parts.append(rock.at(sin(heading) * away, size * 0.3, cos(heading) * away).material("Ground"))
    if sandy:
        palm = model(f"Nature/tree_palm_{random.randint(1, 3)}", skip=("Near",))
        parts.append(palm.scale(0.22).turn(y=uniform(0, 360)).at(0, top - 0.05, 0).material("Foliage"))
    return join(parts)


def reach(name):
    """How far an island's dry land goes from its middle."""
    return max(hypot(p.x, p.z) for p in model(f"Map/{name}").points if p.y > -0.1)


@asset
def world_map():
    save("Map/skerries", join(skerry(radius, sandy).at(x, 0, z) for x, z, radius, sandy in SKERRIES), ao=0)

    chart, land = {}, [(x, z, radius * 1.2) for x, z, radius, _ in SKERRIES]
    for name, (x, z, heading) in ISLANDS.items():
        land.append((x, z, reach(name)))
        away = reach(name) + BERTH + 1
        mooring = (x + sin(radians(heading)) * away, z + cos(radians(heading)) * away)
        chart[name] = {"Position": [x, z], "Radius": round(reach(name), 2), "Mooring": [round(c, 2) for c in mooring]}
    output("Map/chart.json").write_text(by_lines({"Islands": chart}) + "\n")

    west, south, east, north = SEA
    water = [(x, z) for x in range(west, east) for z in range(south, north)
             if all(hypot(x + 0.5 - cx, z + 0.5 - cz) > radius + BERTH - 0.5 for cx, cz, radius in land)]
    with tempfile.NamedTemporaryFile("w", suffix=".obj") as source:
        for x, z in water:
            source.writelines(f"v {x + dx} 0 {z + dz}\n" for dx, dz in ((0, 0), (0, 1), (1, 1), (1, 0)))
        source.writelines(f"f {i} {i + 1} {i + 2}\nf {i} {i + 2} {i + 3}\n" for i in range(1, 4 * len(water), 4))
        source.flush()
        subprocess.run([graph_baker(), source.name, output("Map/sea.graph"), "--cell", "0.5", "--radius", "0.5"], check=True)
