"""Raw and worked materials."""
from kit import *

from .parts import COPPER_LIGHT, disc, flower, item, ringed_log, to_camera, wrap


@item
def res_wood():
    stub = cylinder(0.028, 0.07, BARK, 5, top=0.02, caps=WOOD_LIGHT).turn(z=-35).at(0.03, 0.27, -0.05)
    return (
        ringed_log(0.46, 0.095).at(-0.098, 0.09, 0.02)
        + ringed_log(0.44, 0.09).at(0.092, 0.085, -0.01)
        + ringed_log(0.44, 0.088, shade(BARK, 1.3)).at(0, 0.24, 0.01)
        + stub
    ).turn(y=-8)


@item
def res_hardwood():
    bark = rgb("#7A382A")
    stub = cylinder(0.05, 0.1, bark, 6, top=0.035, caps=rgb("#D2603E")).turn(z=-20).at(0.02, 0.11, -0.08)
    return (ringed_log(0.55, 0.14, bark, rgb("#D2603E")) + stub).turn(y=-14)


@item
def res_grass():
    def stalk(i):
        lean = V(sin(i * 2.4), 0, cos(i * 2.4)) * sqrt((i + 0.5) / 26)
        top = uniform(0.3, 0.42)
        path = [
            lean * 0.065 + V(0, -0.18, 0),
            lean * 0.028,
            lean * 0.07 + V(0, top * 0.6, 0),
            lean * 0.17 + V(0, top, 0),
        ]
        colour = choice([GRASS, GRASS, GRASS_DRY, LEAF_LIGHT])
        return tube(path, [0.013, 0.01, 0.019, 0], [mix(colour, STRAW, 0.5), colour, shade(colour, 1.25)], 3)

    return to_camera((join(stalk(i) for i in range(26)) + wrap(0.048, -0.035, 0.03, LEATHER, 3)).turn(z=-35))


@item
def res_stone():
    return (
        blob((0.16, 0.14, 0.14), ROCK, 18).at(0, 0.1, -0.05)
        + blob((0.1, 0.075, 0.09), ROCK_LIGHT).at(-0.08, 0.05, 0.14)
        + blob((0.085, 0.07, 0.08), ROCK).at(0.14, 0.04, 0.09)
    ).vary(0.14)


@item
def res_rope():
    twist = [ROPE, shade(ROPE, 0.62)]
    loop = lambda size: tube(
        [V(sin(i * tau / 24) * 0.11, cos(i * tau / 24) * 0.17, 0) * size for i in range(25)], 0.021, twist, 5
    )
    hank = loop(0.72).at(0, 0.03, -0.02) + loop(1).turn(y=10) + loop(1.27).turn(y=-8).at(0, -0.02, 0.02)
    binding = wrap(0.066, -0.045, 0.045, HIDE, 3).turn(z=90).at(0, 0.175, 0)
    end = tube(
        curve([(0.03, 0.17, -0.05), (0.13, 0.1, -0.06), (0.19, -0.04, -0.05), (0.24, -0.1, -0.04)]), 0.021, twist, 5
    )
    return to_camera((hank + binding + end).turn(z=-30))


@item
def res_plank():
    board = lambda x, y, skew: plank(
        (x - skew, y, -0.3), (x + skew, y, 0.3), 0.15, 0.045, mix(WOOD, WOOD_LIGHT, 0.4), (0, 1, 0), 0.008, 0.2
    )
    grain = join(
        box(0.007, 0.002, length, WOOD_DARK).at(x, 0.12, z) for x, z, length in ((-0.03, -0.1, 0.25), (0.03, 0.12, 0.2))
    )
    stack = board(-0.085, 0, 0) + board(0.085, 0, 0.01) + board(-0.075, 0.048, -0.015) + board(0.085, 0.048, 0)
    stack += (board(0, 0.096, 0) + grain).turn(y=-12)
    return stack.paint(WOOD_LIGHT, lambda c, n: n.z > 0.9).turn(y=-12).turn(x=10)


@item
def res_stone_block():
    marks = join(
        box(0.06, 0.008, 0.004, ROCK_DARK).turn(z=35).at(x, y, 0.12)
        for x, y in ((-0.09, 0.04), (-0.07, 0.01), (0.1, -0.04))
    )
    return box(0.36, 0.23, 0.24, mix(ROCK, ROCK_LIGHT, 0.6), 0.025).jitter(0.004).vary(0.08) + marks


def pelt(colour, edge):
    """A stretched skin about 1 m square, facing +z."""
    half = [
        (0.08, -0.52),
        (0.13, -0.38),
        (0.27, -0.4),
        (0.42, -0.5),
        (0.48, -0.36),
        (0.32, -0.17),
        (0.29, 0),
        (0.32, 0.14),
        (0.48, 0.28),
        (0.41, 0.42),
        (0.25, 0.33),
        (0.15, 0.38),
        (0.11, 0.52),
    ]
    outline = [(-x, y) for x, y in half[::-1]] + half
    ring = lambda share, z: [(x * share, y * share**0.6, z) for x, y in outline]
    return loft(
        [ring(0.9, -0.01), ring(1, 0), ring(0.84, 0.025), ring(0.3, 0.05)],
        [edge, edge, colour],
        caps=shade(colour, 0.62),
    ).vary(0.1)


@item
def res_hide():
    return pelt(LEATHER, HIDE).scale(0.5).turn(z=20).turn(x=-38, y=22)


@item
def res_leather():
    spiral = [(0.012 + 0.0034 * i, i * tau / 9 + 0.3) for i in range(24)]
    path = [(0, r * cos(a), -r * sin(a)) for r, a in spiral] + [(0, -0.095, 0.14), (0, -0.09, 0.22)]
    inner = [V(p) * 0.86 + V(0, 0, 0.02 * (i > 23)) for i, p in enumerate(path)]
    roll = loft([[V(p) + V(x, 0, 0) for p in path + inner[::-1]] for x in (-0.2, 0.2)], rgb("#C98746"), caps=WOOD_LIGHT)
    return (roll.vary(0.07) + cylinder(0.1, 0.04, LEATHER_DARK, 10).turn(z=90).at(0.02, 0, 0)).turn(y=-18)


def bone(length):
    shaft = lathe([(0.04, -length / 2), (0.025, -length / 4), (0.025, length / 4), (0.04, length / 2)], BONE, 7)
    return shaft + join(ball(0.043, BONE, 7, 4).at(0.032, end * length / 2, 0).mirrored() for end in (-1, 1))


@item
def res_bone():
    return to_camera(bone(0.34).vary(0.05).turn(y=15).turn(z=-45))


@item
def res_cloth():
    stripe = lambda c, n: BLUE if 0.06 < abs(c.x) < 0.11 else CLOTH

    def fold(y, depth):
        path = [
            (-depth, 0),
            (depth - 0.03, -0.004),
            (depth, 0.025),
            (depth - 0.025, 0.056),
            (0, 0.066),
            (-depth, 0.052),
        ]
        return loft(
            [
                [(x, y + h + uniform(0, 0.007), z) for z, h in path[::-1]]
                for x in (-0.19, -0.11, -0.07, 0.07, 0.11, 0.19)
            ],
            CLOTH,
        ).paint(stripe)

    return (fold(0, 0.16) + fold(0.058, 0.15).turn(y=5) + fold(0.116, 0.14).turn(y=-6)).vary(0.05)


def sack(colour, filling):
    profile = [
        (0.09, 0),
        (0.15, 0.05),
        (0.155, 0.13),
        (0.11, 0.22),
        (0.135, 0.225),
        (0.135, 0.26),
        (0.1, 0.255),
        (0, 0.3),
    ]
    colours = [colour] * 3 + [shade(colour, 1.3)] * 3 + [filling]
    return lathe(profile, colours, 9).jitter(0.007).faceted().vary(0.08)


@item
def res_seeds():
    seed = lambda: blob((0.026, 0.014, 0.016), choice([YELLOW, STRAW, GOLD]), 7).turn(y=uniform(0, 180))
    heap = join(seed().at(0, 0.305 - 0.004 * i, 0.024 * sqrt(i)).turn(y=137 * i) for i in range(11))
    spilt = join(seed().at(x, 0.01, z) for x, z in ((0.02, 0.2), (0.09, 0.22), (0.16, 0.15), (-0.06, 0.22)))
    sprout = leaf(0.07, 0.045, LEAF, 0).turn(x=-90).turn(z=40).mirrored() + box(0.008, 0.04, 0.008, LEAF).at(
        0, -0.015, 0
    )
    return sack(HIDE, STRAW) + heap + spilt + sprout.two_sided().at(0, 0.1, 0.165).turn(y=30)


def gourd(colour, neck):
    profile = [
        (0.05, 0),
        (0.115, 0.04),
        (0.135, 0.11),
        (0.105, 0.18),
        (0.058, 0.22),
        (0.076, 0.27),
        (0.06, 0.315),
        (0.034, 0.34),
        (0.044, 0.37),
        (0.028, 0.37),
        (0.025, 0.33),
    ]
    loop = torus(0.055, 0.008, RED, 8).turn(x=90).turn(z=20).at(0.11, 0.225, 0)
    return (
        lathe(profile, [colour] * 7 + [neck, neck, BLACK], 9).vary(0.06)
        + wrap(0.07, 0.205, 0.238, RED, 2, 9)
        + loop.turn(y=30)
    )


@item
def res_empty_flask():
    return gourd(rgb("#DBAA5C"), WOOD).turn(x=14, z=12)


def ore(rock, nuggets):
    lumps = join(
        blob(uniform(0.04, 0.06), nuggets[i % len(nuggets)], 8).at(0, 0, 0.135).turn(x=pitch, y=yaw)
        for i, (pitch, yaw) in enumerate(((-15, 35), (-55, -10), (-5, -12), (-48, 85), (5, 78), (-85, 0), (20, 30)))
    )
    return (blob((0.18, 0.15, 0.16), rock, 20, 0.1) + lumps).vary(0.18)


@item
def res_ore_copper():
    return ore(ROCK, [COPPER, COPPER, VERDIGRIS])


@item
def res_ore_iron():
    return ore(ROCK_DARK, [rgb("#BC4F30"), rgb("#BC4F30"), STEEL])


@item
def res_coal():
    lumps = (
        (0.14, (0, 0.1, -0.04)),
        (0.095, (-0.11, 0.06, 0.11)),
        (0.09, (0.14, 0.05, 0.06)),
        (0.055, (0.04, 0.03, 0.18)),
    )
    return (
        join(blob(r, rgb("#3E404A"), 11, 0.2).at(at) for r, at in lumps)
        .paint(rgb("#687088"), lambda c, n: n.y > 0.55)
        .vary(0.3)
    )


@item
def res_sulfur():
    crystal = lambda h: lathe([(h * 0.14, 0), (h * 0.2, h * 0.72), (0, h)], [rgb("#EBD030"), rgb("#FFF27A")], 5)
    return (
        blob((0.17, 0.06, 0.15), rgb("#968550"))
        + crystal(0.34)
        + join(crystal(uniform(0.18, 0.25)).turn(x=uniform(28, 45)).at(0, 0, 0.04).turn(y=72 * i) for i in range(5))
    ).vary(0.15)


@item
def res_scrap_copper():
    def plate(colour):
        flat = extrude(
            [(0, -0.1), (0.17, -0.1), (0.17, 0.02), (0.12, 0), (0.11, 0.07), (0.06, 0.05), (0, 0.11)],
            0.014,
            colour,
            rim=COPPER_LIGHT,
        )
        torn = extrude(
            [(0, -0.1), (0, 0.11), (-0.13, 0.11), (-0.1, 0.03), (-0.15, -0.03), (-0.13, -0.1)],
            0.014,
            colour,
            rim=COPPER_LIGHT,
        )
        rivets = join(ball(0.013, COPPER_LIGHT, 5, 3).at(x, -0.07, 0.008) for x in (0.035, 0.085, 0.135))
        return flat + rivets + (torn + disc(0.034, VERDIGRIS, 5).at(-0.07, -0.04, 0.008)).turn(y=42)

    pipe = tube([(0.2, 0, 0.1), (0.06, 0, 0.17), (0.02, 0, 0.17), (-0.08, 0.02, 0.12)], 0.028, COPPER, caps=BLACK)
    return (
        plate(shade(COPPER, 0.6)).turn(z=60).turn(x=-15, y=25).at(0.02, 0.19, -0.1)
        + plate(COPPER).turn(x=-30, y=10).at(0, 0.09, 0)
        + pipe
    ).vary(0.1)


@item
def res_scrap_iron():
    hoop = lathe([(0.17, -0.035), (0.17, 0.035), (0.152, 0.035), (0.152, -0.035), (0.17, -0.035)], IRON, 11, False)
    hoop = hoop.jitter(0.008).paint(RUST, lambda c, n: random.random() < 0.4).turn(x=52, y=15).at(0, 0.13, -0.04)
    link = torus(0.035, 0.013, IRON, 6).scale(1.45, 1, 1)
    chain = join(
        link.turn(x=30 + 80 * (i % 2)).turn(y=30).at(-0.11 + 0.068 * i, 0.03 * sin(i * 0.9) - 0.01, 0.22 - 0.04 * i)
        for i in range(5)
    )
    return (hoop + chain.paint(RUST, lambda c, n: random.random() < 0.2)).vary(0.15)


def ingot(colour, bright):
    size = lambda x, y, z: [(a * x, y, b * z) for a in (-1, 1) for b in (-1, 1)]
    bar = hull(size(0.2, 0, 0.09) + size(0.178, 0.09, 0.07) + size(0.163, 0.104, 0.056), colour)
    bar = bar.paint(bright, lambda c, n: 0.5 < n.y < 0.95)
    return bar + box(0.13, 0.003, 0.045, shade(colour, 0.6)).at(0, 0.104, 0)


@item
def res_ingot_copper():
    return ingot(COPPER, COPPER_LIGHT).turn(x=14, y=-6)


@item
def res_ingot_iron():
    return ingot(IRON, STEEL).turn(x=14, y=-6)


@item
def res_nails():
    nail = lathe(
        [(0, -0.15), (0.013, -0.1), (0.016, 0.12), (0.046, 0.125), (0.046, 0.142), (0, 0.15)],
        [COPPER_LIGHT, COPPER, shade(COPPER, 0.6), COPPER, COPPER_LIGHT],
        6,
        False,
    ).turn(x=-22)
    return to_camera(
        nail.turn(z=-40).at(0.03, -0.02, 0) + nail.turn(z=28).at(-0.03, 0, 0.04) + nail.turn(z=-6).at(0, 0.03, 0.08)
    )


@item
def res_gunpowder():
    path = curve([(0.16, 0.14, 0), (0.1, -0.02, 0), (-0.04, -0.09, 0), (-0.19, -0.05, 0)], 3)
    horn = tube(
        path, [0.085, 0.068, 0.045, 0.02], [BRASS, BONE, BONE, BONE, BONE, HIDE, BRASS, COAL, COAL], 8, caps=WOOD_DARK
    )
    strap = tube(curve([(0.11, 0.13, 0), (-0.02, 0.14, 0), (-0.1, -0.05, 0)]), 0.009, RED, 4)
    powder = cone(0.1, 0.075, COAL, 8).jitter(0.006).vary(0.3).at(-0.17, -0.19, -0.03)
    return to_camera((horn.vary(0.05) + strap + powder + ball(0.025, BRASS, 6, 3).at(0.165, 0.16, 0)).turn(x=-15))


@item
def res_pearl():
    def valve(outside, inside):
        rib = lambda u, v: V(
            sin((u - 0.5) * 2.5) * v * 0.22,
            -0.07 * sin(pi * v) * sin(pi * u) + 0.012 * v * cos(u * pi * 12),
            cos((u - 0.5) * 2.5) * v * 0.17 + v * 0.11 * sin(pi * u),
        )
        return sheet(rib, 12, 4, lambda i, j: outside if j == 3 else inside) + sheet(rib, 12, 4, outside).flip().at(
            0, -0.012, 0
        )

    shell = valve(rgb("#9C7CC4"), rgb("#F3BBCB"))
    return (shell + shell.scale(1, -1, 1).turn(x=-75) + ball(0.072, WHITE, 10, 7).at(0, 0.03, 0.14)).turn(y=18)


@item
def res_herb():
    stems = [curve([(0, 0, 0), (x * 0.3, y * 0.55, 0), (x, y, 0)]) for x, y in ((0, 0.4), (-0.13, 0.3), (0.14, 0.28))]
    leaves = join(
        leaf(0.17, 0.08, LEAF_LIGHT, 0.2).two_sided().turn(x=-90).turn(z=swing).at(0, y, -0.01)
        for y, swing in ((0.04, 62), (0.06, -66), (0.14, 20), (0.15, -25))
    )
    blooms = join(flower(0.078, rgb("#5C9CFF")).turn(x=-75).at(stem[-1] + V(0, 0, -0.015)) for stem in stems)
    return to_camera((join(tube(stem, 0.009, LEAF, 4) for stem in stems) + leaves + blooms).turn(z=-18))
