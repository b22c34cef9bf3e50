"""What people have put up on the islands: camps, a mine, a fort, a jetty and the trader's stall."""
from kit import *

from .rocks import stone


def barrel():
    staves = lathe([(0.3, 0), (0.36, 0.2), (0.37, 0.28), (0.37, 0.62), (0.36, 0.7), (0.3, 0.9)],
                   [WOOD, IRON_DARK, WOOD, IRON_DARK, WOOD], 7, WOOD_DARK)
    return staves.vary(0.12).without(lambda c, n: n.y < -0.9)


def crate(size=0.8):
    bands = join(box(size * 1.05, size * 0.15, size * 1.05, WOOD_DARK).at(0, size * y, 0) for y in (0.075, 0.9))
    brace = plank((-size * 0.42, size * 0.15, 0), (size * 0.42, size * 0.85, 0), size * 0.14, size * 1.04, WOOD_DARK)
    return box(size, size, size, WOOD).at(0, size / 2, 0) + bands + brace


def pennant(length, height, colour):
    """Flies from the origin along +x."""
    place = lambda u, v: V(u * length, -height * (0.5 + (v - 0.5) * (1 - u * 0.9)), sin(u * 5) * length * 0.07)
    return sheet(place, 3, 1, colour).sway(lambda p: p.x / length)


def black_flag():
    cloth = sheet(lambda u, v: V(u * 2.3, -v * 1.45 - u * 0.12, 0), 4, 1, lambda column, row: shade(COAL, 0.6 + column % 2 * 0.3))
    skull = extrude([(0.27 * sin(tau * i / 7), 0.25 * cos(tau * i / 7)) for i in range(7)], 0.04, WHITE).at(0, 0.17, 0)
    eyes = box(0.11, 0.11, 0.07, BLACK).at(0.1, 0.15, 0).mirrored()
    bones = plank((-0.5, -0.5, 0), (0.5, -0.12, 0), 0.09, 0.04, WHITE).mirrored()
    return (cloth + (skull + eyes + bones).at(1.1, -0.75, 0)).sway(lambda p: p.x / 2.3 * 0.8)


def flame(size):
    tongue = lambda colour: lathe([(0.1, 0), (0.24, 0.22), (0, 0.9)], colour, 4, caps=False)
    return (tongue([EMBER, FLAME]) + tongue([EMBER, ORANGE]).scale(0.65).turn(x=22).at(0, 0, 0.1).around(3)).scale(size).glow()


def post(x, z, top, radius=0.12, colour=BARK, bottom=-0.6):
    return rod((x, bottom, z), (x + uniform(-0.04, 0.04), top, z), radius, shade(colour, uniform(0.85, 1.1)), 5, WOOD_LIGHT)


def finish(name, mesh, **options):
    """Cloth and timber share one two-sided material; flames keep their own."""
    faces = [f if f.material == "Glow" else f._replace(material="Foliage") for f in mesh.faces]
    save(f"Landmarks/{name}", Mesh(mesh.points, faces, mesh.extras), **{"ao": 0.5, **options})


@asset
def cargo():
    sack = blob((0.38, 0.3, 0.3), CLOTH, 10).vary().at(0, 0.22, 0)
    finish("cargo", crate(1.0) + crate(0.7).turn(y=25).at(0.05, 1.0, 0) + barrel().at(1.1, 0, 0.2) + sack.at(0.3, 0, 0.95)
           + barrel().at(0, -0.45, 0).turn(x=90, y=30).at(-1.15, 0.35, 0.4))


@asset
def tent():
    slope = sheet(lambda u, v: V(u * 1.9, 2.3 * (1 - u) - sin(pi * u) * 0.16 - sin(pi * v) * 0.1 * (1 - u) - 0.08 * u, (v - 0.5) * 3.8),
                  3, 5, lambda column, row: rgb("#B8483C") if row in (1, 3) else CLOTH).vary(0.05).mirrored()
    back = polygon([(-1.9, -0.08, -1.9), (0, 2.3, -1.9), (1.9, -0.08, -1.9)], CLOTH)
    flaps = polygon([(0, 2.3, 1.9), (1.9, -0.08, 1.9), (1.1, -0.08, 2.0), (0.75, 0.9, 2.0)], shade(CLOTH, 0.85)).mirrored()
    frame = post(0, 1.95, 2.6, 0.06) + post(0, -1.95, 2.6, 0.06) + rod((0, 2.32, -2.2), (0, 2.32, 2.2), 0.05, BARK, 4)
    finish("tent", slope + back + flaps + frame + block((-1.1, 0, -1.4), (-0.2, 0.16, 0.9), NAVY))


def fire_ring():
    stones = join(stone((0.22, 0.2, 0.17), ROCK_DARK, 7).at(0, 0, 0.65).turn(y=45 * i) for i in range(8))
    logs = rod((0, 0.02, 0.48), (0, 0.38, 0), 0.07, [COAL], 4).around(4)
    seats = join(rod((-0.9, 0.2, 2.1), (0.9, 0.2, 2.1), 0.24, BARK, 6, WOOD_LIGHT).vary().turn(y=turn) for turn in (110, 235))
    return stones + logs + seats + cylinder(0.6, 0.04, COAL, 7)


@asset
def camp_fire():
    finish("camp_fire", fire_ring() + flame(1.0).at(0, 0.1, 0))


@asset
def torch():
    finish("torch", post(0, 0, 1.9, 0.05, BAMBOO) + cylinder(0.07, 0.25, BARK_DARK, 5, top=0.15).at(0, 1.8, 0) + flame(0.6).at(0, 2, 0))


@asset
def signpost():
    arrow = lambda colour: extrude([(-0.45, -0.12), (0.45, -0.12), (0.65, 0), (0.45, 0.12), (-0.45, 0.12)], 0.05, colour).at(0.1, 0, 0.09)
    finish("signpost", post(0, 0, 2.0, 0.08) + arrow(WOOD_LIGHT).turn(z=5).at(0, 1.7, 0) + arrow(rgb("#3F8F9C")).turn(y=140, z=-4).at(0, 1.35, 0))


@asset
def flag_pole():
    finish("flag_pole", post(0, 0, 7.5, 0.09, WOOD) + stone((0.6, 0.5, 0.6)) + black_flag().at(0.08, 7.4, 0))


@asset
def signal_mast():
    cairn = join(stone((size, 0.4, size), ROCK, 12).at(0, i * 0.38, 0) for i, size in enumerate((0.9, 0.65, 0.45)))
    finish("signal_mast", cairn + post(0, 0, 7, 0.09, DRIFTWOOD) + pennant(3.2, 1.3, RED).at(0.08, 6.9, 0) + pennant(2, 0.7, WHITE).at(0.08, 5.4, 0))


@asset
def watchtower():
    corner = lambda y: 1.7 - y * 0.07
    leg = rod((corner(-1), -1, corner(-1)), (corner(8), 8, corner(8)), 0.16, BARK, 5)
    braces = join(plank((-corner(a) * way, a, corner(a)), (corner(b) * way, b, corner(b)), 0.2, 0.07, WOOD_DARK)
                  for a, b, way in ((0.4, 3, 1), (3, 5.6, -1)))
    parapet = join(plank((-1.6, y, 1.5), (1.6, y + uniform(-0.05, 0.05), 1.5), 0.34, 0.06, WOOD) for y in (6.1, 6.55))
    roof = lathe([(2.9, 7.75), (1.5, 8.7), (1.65, 8.65), (0, 9.9)], STRAW, 4).vary(0.12)
    ladder = rod((0.3, 0, 2.2), (0.3, 5.8, 1.6), 0.05, WOOD_LIGHT, 3).mirrored() + join(
        box(0.6, 0.06, 0.06, WOOD_LIGHT).at(0, y * 0.6, 2.2 - y * 0.062) for y in range(1, 10))
    finish("watchtower", (leg + braces + parapet).around(4) + box(3.4, 0.2, 3.4, WOOD_DARK).at(0, 5.75, 0) + roof + ladder
           + post(0, 0, 11.9, 0.05, bottom=9) + black_flag().scale(0.8).at(0, 11.8, 0))


def decking(width, start, end, height):
    """Boards across z on piles, over a plain slab that is what feet rest on."""
    count = round((end - start) / 0.55)
    pitch = (end - start) / count
    boards = join(plank((-width / 2 - uniform(0, 0.12), height, z), (width / 2 + uniform(0, 0.12), height, z), pitch * 0.9, 0.06,
                        choice((WOOD, WOOD, DRIFTWOOD)), face=(0, 1, 0)).without(lambda c, n: n.y < -0.5 or abs(n.z) > 0.5)
                  for z in (start + pitch * (i + 0.5) for i in range(count)))
    rows = max(1, round((end - start) / 3.5))
    piles = join(post(side * width / 2, lerp(start + 0.4, end - 0.2, i / rows), height + uniform(0.55, 0.8), 0.15, BARK_DARK, -3)
                 for side in (1, -1) for i in range(rows + 1))
    return boards + piles + block((-width / 2, height - 0.22, start), (width / 2, height + 0.01, end), BARK_DARK)


@asset
def jetty():
    """Runs out to sea along +z for 14 m. Its origin is at sea level, where the beach is 0.55 m high."""
    lantern = post(1.15, 13.6, 3.0, 0.07, bottom=0) + box(0.6, 0.07, 0.07, BARK).at(0.9, 2.9, 13.6)
    lamp = cylinder(0.13, 0.3, FLAME, 4).glow().at(0.65, 2.45, 13.6) + cone(0.22, 0.14, IRON_DARK, 4).at(0.65, 2.75, 13.6)
    finish("jetty", decking(2.6, -1, 14, 0.62) + lantern + lamp + barrel().at(-0.75, 0.65, 13.2), ground=False)


@asset
def wharf():
    """A stage 9 m square, from z = 0, placed like the jetty."""
    finish("wharf", decking(9, 0, 9, 0.62) + crate().at(-3.6, 0.65, 1.6) + barrel().at(3.8, 0.65, 1.2) + barrel().at(3.8, 0.65, 2.0), ground=False)


@asset
def stall():
    stripe = lambda column, row: WHITE if column % 2 else rgb("#D8453A")
    awning = sheet(lambda u, v: V((u - 0.5) * 4.4, 3.35 - v * 0.75 - sin(pi * v) * 0.12, -1.9 + v * 3.2), 9, 3, stripe)
    fringe = join(polygon([(x, 2.6, 1.3), (x + 0.489, 2.6, 1.3), (x + 0.4, 2.36, 1.32), (x + 0.09, 2.36, 1.32)], stripe(i, 0))
                  for i, x in ((i, -2.2 + i * 0.489) for i in range(9))).sway(lambda p: (2.6 - p.y) * 1.5)
    poles = join(post(x, z, top, 0.07, WOOD_DARK, 0) for x in (-2.05, 2.05) for z, top in ((1.1, 2.62), (-1.8, 3.35)))
    counter = lambda x: block((x - 0.6, 0, 0.3), (x + 0.6, 0.85, 1.0), WOOD_DARK) + block((x - 0.68, 0.85, 0.2), (x + 0.68, 0.93, 1.1), WOOD_LIGHT)
    fruit = cylinder(0.25, 0.16, STRAW, 6, top=0.33) + blob(0.11, ORANGE, 7, 0).at(0.13, 0.22, 0).around(4)
    bottle = lambda colour: lathe([(0.08, 0), (0.08, 0.22), (0.03, 0.3), (0.03, 0.42)], colour, 4)
    wares = fruit.at(-1.5, 0.93, 0.65) + bottle(GREEN).at(1.1, 0.93, 0.6) + bottle(BLUE).at(1.32, 0.93, 0.8) + cone(0.22, 0.2, GOLD).at(1.7, 0.93, 0.65)
    backdrop = sheet(lambda u, v: V((u - 0.5) * 4.1, 0.3 + v * 3, -1.82 + sin(u * 19) * 0.05), 6, 1, rgb("#2F7F8C")).vary()
    rug = block((-0.75, 0, -1.2), (0.75, 0.02, 2.3), GOLD) + block((-0.62, 0, -1.1), (0.62, 0.03, 2.18), rgb("#7B3C8E"))
    finish("stall", awning + fringe + poles + counter(-1.4) + counter(1.4) + wares + backdrop + rug + crate().at(-1.4, 0, -1.2) + barrel().at(1.5, 0, -1.2))


def stake(x, height):
    return lathe([(0.3, -1.2), (0.28, height - 0.55), (0, height)], [shade(BARK, uniform(0.65, 1.1)), WOOD_LIGHT], 4, caps=False).turn(
        y=uniform(25, 65), z=uniform(-2, 2)).at(x, 0, 0)


@asset
def palisade():
    """A length of 4.4 m along x."""
    stakes = join(stake((i - 4) * 0.49, uniform(3.1, 3.8)) for i in range(9))
    far = join(polygon([(x - 0.44, -1.2, 0), (x - 0.44, 2.9, 0), (x, 3.6, 0), (x + 0.44, 2.9, 0), (x + 0.44, -1.2, 0)], BARK)
               for x in (-1.76, -0.88, 0, 0.88, 1.76))
    finish("palisade", stakes + box(4.4, 0.2, 0.62, WOOD_DARK).at(0, 2.2, 0), far=far.vary(0.2).sway(0))


@asset
def fort_gate():
    side = join(stake(x, height).scale(1, 1, 1.3) for x, height in ((2.3, 6.2), (2.8, 5.4), (3.3, 4.6), (3.8, 4), (4.3, 3.7)))
    door = join(plank((2.05, 0.1, z), (2.05, 3.4, z), 0.42, 0.12, WOOD_DARK, face=(1, 0, 0)) for z in (-0.4, -0.85, -1.3, -1.75))
    lintel = join(rod((-3.1, y, 0.25), (3.1, y, 0.25), 0.22, BARK, 5, WOOD_LIGHT) for y in (4.2, 4.75))
    skull = ball(0.55, BONE, 7, 4) + box(0.55, 0.35, 0.45, BONE).at(0, -0.5, 0.2) + box(0.24, 0.24, 0.2, BLACK).at(0.2, -0.05, 0.44).mirrored()
    banner = polygon([(2.35, 4, 0.5), (3.25, 4, 0.5), (3.25, 1.7, 0.5), (2.8, 2.1, 0.5), (2.35, 1.7, 0.5)], RED).sway(lambda p: (4 - p.y) / 8)
    finish("fort_gate", (side + door + banner).mirrored() + lintel + skull.at(0, 4.75, 0.6))


@asset
def cannon():
    gun = lathe([(0.08, -0.15), (0.25, 0), (0.24, 0.5), (0.17, 1.6), (0.22, 1.65), (0.22, 1.78)], IRON_DARK, 7, BLACK).turn(x=80).at(0, 0.62, -0.6)
    wheels = join(cylinder(0.26, 0.12, WOOD_DARK, 7).turn(z=-90).at(0.36, 0.24, z) for z in (-0.45, 0.4)).mirrored()
    finish("cannon", gun + block((-0.35, 0.18, -0.7), (0.35, 0.58, 0.6), WOOD_RED) + wheels + ball(0.14, COAL, 5, 3).at(0.15, 0.12, 0).around(3).at(0.95, 0, -0.3))


@asset
def mine_mouth():
    """An adit in its own outcrop, to be backed against a cliff."""
    ochre = rgb("#B9804F")
    outcrop = join(stone(size, ochre, 18).at(place) for size, place in (
        ((2.4, 4.2, 3.0), (-3.7, 0, -1.8)), ((2.4, 3.6, 3.0), (3.7, 0, -1.8)), ((4.5, 5.4, 3.2), (0, 0, -5.4))))
    outcrop += blob((3.8, 1.5, 2.8), ochre, 16).vary().at(0, 4.5, -2.1)
    dark = block((-2, -0.3, -4), (2, 3.6, -1.0), rgb("#120E0C"))
    frame = join(plank((x, -0.4, 0.2), (x * 0.92, 3.1, 0.2), 0.36, 0.36, WOOD_DARK) + plank((x * 0.93, 2.2, 0.2), (x * 0.45, 3.1, 0.2), 0.2, 0.2, WOOD)
                 for x in (-1.5, 1.5)) + plank((-2.1, 3.2, 0.25), (2.1, 3.28, 0.25), 0.42, 0.46, WOOD)
    boards = plank((-1.5, 0.9, -0.1), (1.5, 1.5, -0.1), 0.28, 0.06, DRIFTWOOD) + plank((-1.5, 2.2, -0.05), (1.5, 1.8, -0.05), 0.28, 0.06, DRIFTWOOD)
    rails = box(0.07, 0.1, 8, IRON_DARK).at(0.42, 0.12, 3).mirrored() + join(
        box(1.35, 0.14, 0.24, WOOD_DARK).turn(y=uniform(-5, 5)).at(0, 0.02, z) for z in range(7))
    cart = lathe([((0.6, 0.85), 0.35), ((0.78, 1.1), 1.15)], RUST, 4) + blob((0.5, 0.3, 0.7), COPPER, 12).vary(0.3).at(0, 1.15, 0) + join(
        cylinder(0.2, 0.08, IRON_DARK, 6).turn(z=-90).at(0.42, 0.35, z) for z in (-0.4, 0.4)).mirrored()
    finish("mine_mouth", outcrop + dark + frame + boards + rails + cart.at(0, 0, 4.6) + cylinder(0.13, 0.3, FLAME, 4).glow().at(1.9, 2.7, 0.5))
