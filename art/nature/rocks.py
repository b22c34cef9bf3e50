"""Boulders, ore veins and the other things that are broken up for their material."""
from kit import *

MOSS = rgb("#7C9C4E")


def stone(size, colour=ROCK, points=16):
    """A weathered lump that sits a third of its height in the ground."""
    lump = blob(size, colour, points, 0.14).warp(lambda p: V(p.x, min(p.y, size[1] * 0.8) + size[1] * 0.4, p.z))
    return lump.without(lambda c, n: n.y < -0.75).paint(lambda c, n: shade(colour, 1 + 0.22 * n.y)).vary(0.09)


def boulder(colour):
    """The near and the far look of a rock with two small ones at its foot."""
    body = stone((1.0, 1.15, 0.9), colour, 26)
    foot = stone((0.5, 0.5, 0.45), colour, 12).at(0.8, 0, 0.45) + stone((0.36, 0.3, 0.4), colour, 9).at(-0.75, 0, 0.6)
    return body, foot, stone((1.15, 1.25, 1.0), colour, 12)


def studs(body, count, make):
    """Something set into the largest upper faces of a rock."""
    faces = [f for f in body.faces if body.centre(f).y > 0.3]
    return join(make(i).turn(aim(body.normal(f))).at(body.centre(f))
                for i, f in enumerate(random.sample(faces, min(count, len(faces)))))


@asset
def rock_stone():
    body, foot, far = boulder(ROCK)
    save("Nature/rock_stone_1", body + foot, far=far)
    slab = stone((1.15, 0.8, 0.85), ROCK, 22) + stone((0.6, 1.15, 0.55), ROCK, 16).turn(z=12).at(-0.35, 0, -0.3)
    moss = lambda mesh: mesh.paint(MOSS, lambda c, n: n.y > 0.88)
    save("Nature/rock_stone_2", moss(slab + stone((0.35, 0.3, 0.3), ROCK, 9).at(0.6, 0, 0.8)),
         far=moss(stone((1.25, 1.1, 0.95), ROCK, 12)))


def vein(name, rock, ore, crystals=False):
    body, foot, far = boulder(rock)
    if crystals:
        make = lambda i: lathe([(0.1, -0.1), (0.14, uniform(0.2, 0.45)), (0, 0.62)], ore[i % 2], 4, caps=False).turn(
            x=uniform(-22, 22)).scale(uniform(0.7, 1.2))
    else:
        make = lambda i: blob((uniform(0.2, 0.3), 0.17, uniform(0.16, 0.24)), ore[i % 3 == 0], 8)
    seams = far.paint(mix(rock, ore[0], 0.45), lambda c, n: random.random() < 0.35)
    save(f"Nature/{name}_1", body + foot + studs(body, 14, make).vary(0.15), far=seams)


asset(vein, name="vein_copper", args=("vein_copper", rgb("#85787A"), (rgb("#F08E42"), VERDIGRIS)))
asset(vein, name="vein_coal", args=("vein_coal", rgb("#8E8A86"), (rgb("#1C1D24"), COAL)))
asset(vein, name="vein_iron", args=("vein_iron", ROCK_DARK, (rgb("#B9532F"), rgb("#C4CBD4"))))
asset(vein, name="vein_sulfur", args=("vein_sulfur", rgb("#67605E"), (YELLOW, rgb("#E3E863")), True))


@asset
def wreck_timbers():
    boards = join(plank((uniform(-1.3, -0.9), 0.08 + i * 0.07, z), (uniform(0.9, 1.3), 0.1 + i * 0.12, z + uniform(-0.5, 0.5)),
                        0.32, 0.09, choice((WOOD, WOOD_DARK, DRIFTWOOD)), face=(0, 1, 0))
                  for i, z in enumerate((-0.6, 0.55, -0.2, 0.25, -0.4, 0.1)))
    ribs = join(tube(curve([(x, -0.2, -0.6), (x, 0.55, 0.15), (x + 0.1, top, 0.35)], 2), [0.16, 0.1], WOOD_DARK, 4)
                for x, top in ((-0.55, 1.7), (0.45, 1.3)))
    strake = plank((-1.0, 1.05, 0.45), (0.85, 0.85, 0.42), 0.3, 0.07, WOOD_RED)
    spar = rod((-0.9, 0, 0.9), (0.7, 1.0, -0.7), 0.11, WOOD_LIGHT, 5)
    coil = torus(0.24, 0.06, ROPE, 7, 3).at(0.85, 0.06, 0.8)
    save("Nature/wreck_timbers_1", boards + ribs + strake + spar + coil,
         far=box(2.2, 0.5, 1.2, WOOD).at(0, 0.2, 0) + strake + rod((-0.55, 0, 0), (-0.45, 1.7, 0.35), 0.15, WOOD_DARK, 3))


@asset
def tide_pool():
    rim = join(stone((uniform(0.32, 0.46), uniform(0.28, 0.48), 0.3), ROCK, 9).at(0, 0, 1.0).turn(y=36 * i) for i in range(10))
    water = lathe([(1.05, 0.19), (0.6, 0.2), (0, 0.2)], [SHALLOWS, rgb("#2BA7BC")], 10, caps=False)
    fish = ball(1, rgb("#DCE9F2"), 4, 3).scale(0.07, 0.2, 0.06) + extrude([(0, -0.15), (0.09, -0.3), (-0.09, -0.3)], 0.02, ORANGE)
    shoal = join(fish.turn(x=tilt, y=90).at(0, lift, reach).turn(y=turn)
                 for tilt, lift, reach, turn in ((90, 0.21, 0.42, 0), (90, 0.21, 0.3, 130), (50, 0.36, 0.4, 240)))
    far = lathe([(1.4, -0.1), (1.05, 0.4), (0.8, 0.2), (0, 0.2)], [ROCK, ROCK, SHALLOWS], 6, caps=False)
    save("Nature/tide_pool_1", rim + water + shoal, far=far, ao=0.4)
