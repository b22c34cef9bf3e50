"""Landmarks of stone: the lighthouse, ruins, the idol, and rock that has taken a shape."""
from kit import *

from .camps import finish, flame
from .rocks import MOSS, stone

MASONRY = rgb("#C2BBA6")


def mossy(mesh, share=0.45):
    return mesh.paint(MOSS, lambda c, n: n.y > 0.6 and random.random() < share)


def ashlar(x, y, z):
    return box(x, y, z, shade(MASONRY, uniform(0.72, 1.05))).jitter(0.035).turn(y=uniform(-4, 4))


@asset
def lighthouse():
    tower = lathe([(3.3, -1), (3.1, 1.2)] + [(2.7 - i * 0.19, 1.2 + i * 2.9) for i in range(6)] + [(2.6, 16.3), (2.6, 16.6)],
                  [ROCK, ROCK, WHITE, RED, WHITE, RED, WHITE, ROCK_DARK, ROCK_DARK], 10).vary(0.03)
    gallery = box(0.1, 1.0, 0.1, IRON_DARK).at(0, 17.1, 2.4).around(10, 18) + lathe([(2.45, 17.5), (2.45, 17.65)], IRON_DARK, 10, False).two_sided()
    lamp = cylinder(1.3, 2.3, FLAME, 8, caps=False).glow().at(0, 16.6, 0) + box(0.16, 2.3, 0.16, IRON_DARK).at(0, 17.75, 1.32).around(8, 22.5)
    roof = lathe([(1.95, 18.9), (0.9, 20.1), (0.15, 20.6), (0, 21.8)], RED, 8)
    openings = box(1.1, 2.1, 0.4, WOOD_DARK).at(0, 1.4, 2.85) + join(box(0.55, 0.95, 0.3, NAVY).at(0, y, 2.52 - y * 0.062) for y in (5.5, 11.3))
    cottage = block((2, -1, -2), (7.5, 2.8, 2), WHITE) + extrude([(-2.5, 2.7), (2.5, 2.7), (0, 4.7)], 6, BRICK).turn(y=90).at(4.9, 0, 0)
    cottage += join(box(0.8, 0.9, 4.1, NAVY).at(x, 1.6, 0) for x in (4.2, 6.2)) + box(0.7, 1.8, 0.7, ROCK).at(6.6, 4.4, 0.5)
    save("Landmarks/lighthouse", tower + gallery + lamp + roof + openings + cottage, sockets={"Lamp": (0, 17.7, 0)})


@asset
def ruin_arch():
    pier = lambda x: ashlar(1.4, 0.9, 1.4).at(x, -0.1, 0) + join(ashlar(1.0, 0.8, 1.0).at(x, 0.75 + i * 0.8, 0) for i in range(4))
    ring = join(ashlar(0.86 - 0.12 * (i != 3), 0.85 + 0.3 * (i == 3), 1.05).at(0, 1.85, 0).turn(z=-77 + i * 25.7).at(0, 3.5, 0) for i in range(7))
    wall = join(ashlar(1.15, 0.78, 0.8).at(2.9 + column * 1.17 - row % 2 * 0.3, row * 0.78, 0)
                for column, rows in enumerate((4, 3, 2)) for row in range(rows))
    vines = join(leaf(length, 0.45, LEAF, 0, 0.1, 3, 0.5).turn(x=90).at(x, 5.3 - abs(x) * 0.5, 0.58) for x, length in ((-1.3, 2.2), (-0.7, 1.1), (1.6, 1.7)))
    finish("ruin_arch", mossy(pier(-1.85) + pier(1.85) + ring + wall + ashlar(1.1, 0.7, 0.8).turn(y=30, z=14).at(-3.4, 0.15, 1)) + vines)


@asset
def ruin_pillar():
    drum = lambda height: cylinder(0.5, height, MASONRY, 8, top=0.47).vary(0.13)
    broken = drum(1.0).warp(lambda p: p + V(0, p.x * 0.6 * (p.y > 0.5), 0))
    shaft = ashlar(1.4, 1.0, 1.4) + drum(1.3).at(0, 0.5, 0) + broken.turn(y=20).at(0.03, 1.82, 0)
    save("Landmarks/ruin_pillar", mossy(shaft + drum(1.2).turn(z=88, y=35).at(2.2, 0.3, 0.5), 0.7))


@asset
def idol():
    grey = rgb("#8C978F")
    steps = join(box(size, 0.9, size, MASONRY, 0.08).vary().at(0, y, 0) for size, y in ((7, -0.2), (5.4, 0.25)))
    body = lathe([((1.9, 1.5), 0.7), ((2.0, 1.6), 2.2), ((1.5, 1.25), 3.2)], grey, 8)
    head = box(3.0, 4.0, 2.5, grey, 0.35).warp(lambda p: V(p.x * (1 - p.y * 0.04), p.y, p.z)).at(0, 5.0, 0.1)
    nose = hull([(-0.22, 5.9, 1.3), (0.22, 5.9, 1.3), (-0.55, 4.5, 1.3), (0.55, 4.5, 1.3), (-0.4, 4.55, 2), (0.4, 4.55, 2)], grey)
    features = (box(1.25, 0.36, 0.6, grey).turn(z=10).at(0.75, 6.0, 1.4) + box(0.45, 1.9, 0.7, grey, 0.12).at(1.62, 5.0, 0)
                + ball(0.36, GOLD, 6, 3).at(1.7, 3.85, 0.1)
                + tube([(1.9, 2.9, 0), (2.15, 1.7, 0.7), (0.6, 1.7, 1.85)], 0.42, grey, 5)).mirrored()
    mouth = box(1.8, 0.55, 0.3, COAL).at(0, 3.85, 1.25) + join(box(0.28, 0.26, 0.1, BONE).at(x * 0.4, 3.99, 1.42) for x in (-1.5, -0.5, 0.5, 1.5))
    crown = box(3.0, 0.4, 2.6, GOLD).at(0, 6.8, 0.1) + join(
        extrude([(-0.35, 0), (0.35, 0), (0.45, 1.3), (0, 2.0), (-0.45, 1.3)], 0.5, CLAY if i % 2 else VERDIGRIS).turn(z=i * -17).at(i * 0.52, 6.8, 0.3)
        for i in range(-2, 3))
    lights = box(0.7, 0.42, 0.15, SHALLOWS).at(0.75, 5.55, 1.33).mirrored().glow() + ball(0.55, WHITE, 8, 5).at(0, 2.1, 2.0)
    bowls = (cylinder(0.25, 0.7, grey, 6, top=0.48) + flame(0.9).at(0, 0.65, 0)).at(2.2, 0.7, 2.2).mirrored()
    save("Landmarks/idol", steps + mossy((body + head + nose + features).vary(0.08), 0.3) + mouth + crown + lights + bowls)


@asset
def stone_arch():
    """Spans 18 m along x, with its feet well under the sea."""
    sandstone = [rgb("#CDB68C"), rgb("#B99C74"), rgb("#D9C6A0")]
    path = curve([(-10.5, -3, 0), (-9, 4, 0.4), (-6, 10.5, 0), (0, 13, -0.5), (6, 11.5, 0), (9.5, 5, 0.5), (11.5, -3, 0)], 3)
    span = tube(path, [4.4, 3.0, 2.5, 1.7, 2.3, 3.2, 4.8], ROCK, 7).jitter(0.5).faceted()
    span = span.paint(lambda c, n: GRASS if n.y > 0.72 and c.y > 8 else shade(sandstone[int(c.y / 1.9) % 3], 0.6 if c.y < 0.8 else 1))
    feet = join(stone(size, sandstone[1]).at(x, -1, z) for size, x, z in (((2.6, 3.4, 2.4), -14, 2), ((2, 2.2, 2), 15, -2.5), ((1.5, 1.9, 1.6), 8, 4.5)))
    shrubs = join(blob((1.3, 0.8, 1.1), LEAF_LIGHT, 10).vary().at(x, y, 0) for x, y in ((-4.5, 13.6), (-2.8, 14.2), (4.5, 14)))
    save("Landmarks/stone_arch", (span.vary(0.06) + feet + shrubs).material("Ground"), ground=False)


@asset
def fang():
    path = curve([(0, -4, 0), (0, 8, -0.8), (0, 19, 0.3), (0, 29, 3.6), (0, 37, 9.5)], 3)
    tooth = tube(path, [8.0, 6.2, 4.6, 2.6, 0], ROCK, 8).jitter(0.55).faceted()
    tooth = tooth.paint(lambda c, n: mix(rgb("#4A515C"), rgb("#B9BCC0"), c.y / 36) if abs(c.y + c.x * 0.6 - 15) > 1.3 else rgb("#84594A"))
    spur = tube([(0, -4, 0), (0, 5, 0.3), (0, 13, 2.6)], [3.6, 2.4, 0], rgb("#565D68"), 6).jitter(0.35).faceted()
    save("Landmarks/fang", (tooth + spur.at(0, 0, 7).turn(y=110) + spur.scale(0.7).at(0, 0, 7.5).turn(y=230)).vary(0.09))


@asset
def plume():
    """The lava in a crater and the smoke over it."""
    lava = lathe([(5.5, 0), (2.5, 0.3), (0, 0.6)], [EMBER, FLAME], 9, caps=False).glow()
    puffs = join(blob(1.9 + i * 0.6, ROCK, 16, 0.1).at(i * i * 0.26 + uniform(-1, 1), 3.5 + i * 3.0, uniform(-1.3, 1.3)) for i in range(8))
    smoke = puffs.paint(lambda c, n: mix(rgb("#FF8A48"), mix(rgb("#5D5458"), rgb("#B7A5A2"), c.y / 28 + n.y * 0.2), c.y / 8 + n.y * 0.3))
    save("Landmarks/plume", lava + smoke.sway(1), ao=0)
