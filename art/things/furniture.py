"""Boxes and decorations for the house."""
from kit import *

from .chests import chest, crate, lock
from .parts import COPPER_LIGHT, POLE, disc, flower, item_icon, log, skull_badge, tricorne, wrap
from .workshops import bench


def furniture_box_wood():
    handle = torus(0.08, 0.016, ROPE, 6, 3).turn(z=80).at(0.53, 0.36, 0).mirrored()
    return (
        join(crate(1.0, 0.58, 0.64, mix(WOOD, WOOD_LIGHT, 0.4), shade(WOOD, 0.65)))
        + handle
        + lock(WOOD_DARK).scale(0.7).at(0, 0.24, 0.11)
    )


def furniture_box_copper():
    return join(chest(shade(WOOD, 0.6), COPPER, COPPER_LIGHT, rise=0.17)).scale(1.1)


def furniture_box_iron():
    return join(chest(rgb("#6E3A28"), IRON, STEEL, rise=0.13)).scale(1.2, 1.4, 1.2)


def pot(radius, colour, band):
    profile = [
        (0.62, 0),
        (0.9, 0.5),
        (0.96, 0.72),
        (1, 0.95),
        (0.92, 1.2),
        (1.06, 1.24),
        (1.06, 1.4),
        (0.86, 1.4),
        (0.84, 1.25),
        (0, 1.28),
    ]
    return (
        lathe(profile, [colour, colour, band, colour, colour, colour, shade(colour, 1.3), colour, SOIL], 9)
        .scale(radius)
        .vary(0.07)
    )


def decor_plant_ficus():
    stem = curve([(0, 0.3, 0), (0.05, 0.65, 0), (-0.04, 1, 0.03), (0.01, 1.3, 0)], 2)
    leaves = join(
        leaf(0.46 - 0.01 * i, 0.25, mix(LEAF_DARK, LEAF_LIGHT, i / 17), 0.45, steps=3)
        .turn(x=-22 - 2.6 * i)
        .at(0, 0.62 + 0.042 * i, 0.02)
        .turn(y=137 * i)
        for i in range(17)
    )
    return pot(0.25, CLAY, CLOTH) + tube(stem, [0.04, 0.015], BARK, 5) + leaves.two_sided()


def decor_plant_palm():
    trunk = lathe([(0.085 - 0.003 * i + 0.018 * (i % 2), 0.35 + 0.07 * i) for i in range(10)], [POLE, BARK], 6)
    fronds = join(
        leaf(0.8 - 0.1 * (i % 2), 0.3, (LEAF, LEAF_LIGHT)[i % 2], 0.6, -0.2, 5, 0.5).turn(
            x=-38 - 30 * (i % 2), y=40 * i
        )
        for i in range(9)
    )
    return pot(0.29, rgb("#3E9AA8"), WHITE) + trunk + fronds.two_sided().at(0, 0.96, 0)


def decor_plant_flowerbed():
    sides = join(
        plank((-0.68, y, z), (0.68, y, z), 0.13, 0.04, WOOD, vary=0.2) for y in (0.13, 0.265) for z in (-0.24, 0.24)
    )
    ends = (
        box(0.04, 0.27, 0.46, WOOD).at(0.64, 0.195, 0)
        + join(box(0.08, 0.38, 0.08, WOOD_DARK).at(0.66, 0.19, z) for z in (-0.24, 0.24))
    ).mirrored()

    def plant(i):
        height = uniform(0.2, 0.32) + 0.1 * (i % 2)
        bloom = (
            flower(0.115, (RED, WHITE, PINK, ORANGE, PURPLE)[i % 5])
            .turn(x=uniform(15, 40), y=uniform(-30, 60))
            .at(0, height, 0)
        )
        greens = leaf(0.22, 0.11, LEAF, 0.4, steps=2).turn(x=-45).around(3, uniform(0, 120))
        return (bloom + greens + cylinder(0.011, height, LEAF_LIGHT, 3, caps=False)).at(
            i * 0.12 - 0.54, 0.29, 0.1 - 0.2 * (i % 2)
        )

    return sides + ends + box(1.26, 0.2, 0.44, SOIL).at(0, 0.19, 0) + join(plant(i) for i in range(10))


def decor_table_wood():
    candle = (
        cylinder(0.07, 0.02, BRASS)
        + cylinder(0.028, 0.14, WHITE, 6)
        + lathe([(0, 0.14), (0.018, 0.17), (0, 0.22)], FLAME, 4, False)
    )
    mug = lathe([(0.055, 0), (0.05, 0.13), (0.04, 0.13), (0.038, 0.08)], [IRON, STEEL, COAL], 7) + torus(
        0.035, 0.009, IRON, 6, 3
    ).turn(x=90).at(0.06, 0.065, 0)
    runner = loft(
        [[(x, y, z) for x in (0.2, -0.2)] for y, z in ((0.55, -0.465), (0.805, -0.457), (0.805, 0.457), (0.55, 0.465))],
        RED,
        closed=False,
    )
    return bench(1.5, 0.9, 0.8, False) + runner.two_sided() + candle.at(0, 0.805, 0) + mug.at(0.48, 0.8, 0.15)


def decor_chair_wood():
    legs = (
        plank((0.22, 0, 0.22), (0.2, 0.44, 0.2), 0.06, 0.06, WOOD_DARK)
        + plank((0.22, 0, -0.24), (0.21, 0.46, -0.2), 0.06, 0.06, WOOD_DARK)
        + plank((0.21, 0.45, -0.2), (0.22, 1.02, -0.28), 0.06, 0.06, WOOD_DARK)
        + rod((0.21, 0.18, -0.22), (0.21, 0.18, 0.21), 0.018, WOOD, 4)
    )
    seat = join(
        plank((x, 0.46, -0.24), (x, 0.46, 0.27), 0.165, 0.045, WOOD, (0, 1, 0), 0.01, 0.2) for x in (-0.172, 0, 0.172)
    )
    crest = (
        extrude([(-0.2, 0), (0.2, 0), (0.2, 0.1), (0.08, 0.15), (-0.08, 0.15), (-0.2, 0.1)], 0.035, WOOD)
        .turn(x=-8)
        .at(0, 0.87, -0.26)
    )
    slats = join(plank((x, 0.48, -0.205), (x, 0.88, -0.26), 0.06, 0.02, WOOD_LIGHT) for x in (-0.11, 0, 0.11))
    return legs.mirrored() + seat + crest + slats


def decor_bed_wood():
    post = lambda z, height: log((0.5, 0, z), (0.5, height, z), 0.065, POLE)
    rails = (
        post(-0.88, 0.95) + post(0.88, 0.62) + plank((0.5, 0.28, -0.88), (0.5, 0.28, 0.88), 0.16, 0.05, WOOD, (1, 0, 0))
    ).mirrored()
    boards = join(
        plank((-0.5, y, z), (0.5, y, z), 0.17, 0.04, WOOD, vary=0.2)
        for y, z in ((0.45, -0.88), (0.63, -0.88), (0.81, -0.88), (0.28, 0.88), (0.46, 0.88))
    )
    drape = [
        (-0.54, 0.3),
        (-0.52, 0.47),
        (-0.36, 0.535),
        (-0.12, 0.55),
        (0.12, 0.55),
        (0.36, 0.535),
        (0.52, 0.47),
        (0.54, 0.3),
    ]
    quilt = sheet(
        lambda u, v: (*drape[round(u * 7)], v * 1.2 - 0.38),
        7,
        6,
        lambda i, j: WHITE if j == 0 else (RED, shade(RED, 0.6))[(i + j) % 2],
    )
    pillow = box(0.6, 0.14, 0.32, WHITE, 0.055).turn(x=14).at(0, 0.55, -0.64)
    return rails + boards + box(0.94, 0.22, 1.7, CLOTH, 0.05).at(0, 0.38, 0) + quilt.jitter(0.008) + pillow


def stake(height):
    stones = join(
        blob((0.14, 0.1, 0.12), shade(ROCK, uniform(0.8, 1.3)), 8).at(0, 0.06, 0.15).turn(y=72 * i) for i in range(5)
    )
    return stones + tube([(0, 0, 0), (0.02, height / 2, 0), (0, height, 0)], [0.06, 0.045], POLE).vary()


def decor_stake_cow():
    head = hull(
        [
            (s * x, y, z)
            for s in (-1, 1)
            for x, y, z in (
                (0.14, 0.18, -0.05),
                (0.12, 0.2, 0.09),
                (0.18, 0.03, 0.07),
                (0.14, -0.02, -0.06),
                (0.08, 0.02, 0.15),
                (0.075, -0.32, 0.16),
                (0.06, -0.34, 0.05),
            )
        ],
        BONE,
    )
    eye = blob((0.045, 0.05, 0.04), BLACK, 8, 0).at(0.125, 0.03, 0.1) + blob((0.018, 0.045, 0.02), BLACK, 6, 0).at(
        0.03, -0.25, 0.152
    )
    horn = tube(
        curve([(0.11, 0.15, 0.02), (0.3, 0.16, 0.03), (0.42, 0.27, 0.08), (0.39, 0.46, 0.13)], 2),
        [0.055, 0.045, 0.03, 0],
        [HIDE] * 4 + [COAL] * 2,
    )
    feathers = join(
        leaf(0.3, 0.08, colour, 0.1, steps=2).two_sided().turn(x=90).turn(z=z).at(0.3, 1.5, 0.04)
        for colour, z in ((RED, 10), (WHITE, -14))
    )
    paint = plank((0, 0.17, 0.106), (0, 0.03, 0.152), 0.05, 0.006, RED)
    return (
        stake(1.45)
        + (head.vary(0.05) + (eye + horn).mirrored() + paint).at(0, 1.4, 0.03)
        + feathers
        + wrap(0.07, 0.85, 0.98, turns=3).at(0.012, 0, 0)
    )


def skull():
    """A man's, about 0.2 m across, facing +z."""
    face = blob((0.028, 0.03, 0.02), BLACK, 8, 0).at(0.042, -0.012, 0.088).mirrored() + disc(0.018, BLACK, 3).at(
        0, -0.055, 0.099
    )
    teeth = join(box(0.004, 0.03, 0.004, COAL).at(x, -0.1, 0.097) for x in (-0.024, 0, 0.024))
    return ball(0.105, BONE, 8, 6) + box(0.11, 0.1, 0.11, BONE, 0.015).at(0, -0.085, 0.042) + face + teeth


def decor_stake_tricorne_blue():
    scarf = wrap(0.075, 1.1, 1.2, RED, 2) + join(
        leaf(0.34, 0.11, RED, 0.2, steps=2).two_sided().turn(x=90).turn(z=z).at(0.03, 1.15, 0.07) for z in (12, 40)
    )
    head = (skull() + tricorne(rgb("#2F5FB4")).at(0, 0.035, 0)).scale(1.55).turn(x=-6, z=8).at(0, 1.42, 0)
    return stake(1.3) + log((-0.36, 1.02, -0.05), (0.36, 1.08, -0.05), 0.035, POLE) + scarf + head


def decor_barrel():
    bulge = lambda y: 0.3 + 0.08 * sin(pi * y / 0.95)
    profile = [(bulge(y), y) for y in (0, 0.25, 0.475, 0.7, 0.95)] + [(0.265, 0.95), (0.265, 0.91)]
    staves, tones = lathe(profile, WOOD, 12, caps=WOOD_LIGHT), [uniform(0.65, 1.2) for _ in range(12)]
    staves.faces[:72] = [f._replace(colour=shade(WOOD, tones[i % 12])) for i, f in enumerate(staves.faces[:72])]
    hoops = join(
        lathe(
            [
                (bulge(y) - 0.01, y),
                (bulge(y) + 0.008, y),
                (bulge(y + 0.06) + 0.008, y + 0.06),
                (bulge(y + 0.06) - 0.01, y + 0.06),
            ],
            IRON_DARK,
            12,
            False,
        )
        for y in (0.05, 0.24, 0.65, 0.84)
    )
    seams = join(box(0.008, 0.004, 0.48, WOOD_DARK).at(x, 0.91, 0) for x in (-0.09, 0.09))
    return staves + hoops + seams + skull_badge(0.17, CLOTH).scale(1, 1, 0.5).at(0, 0.475, 0.364)


def decor_statue_pig_wood():
    carved = rgb("#D19A5C")
    body = tube(
        [
            (0, 0.02, -0.42),
            (0, 0, -0.3),
            (0, 0, -0.02),
            (0, 0.02, 0.22),
            (0, 0, 0.38),
            (0, -0.04, 0.47),
            (0, -0.04, 0.55),
        ],
        [0.1, 0.23, 0.27, 0.23, 0.16, 0.085, 0.095],
        carved,
        8,
        caps=WOOD_RED,
        face=(0, 1, 0),
    )
    legs = join(rod((0.13, -0.12, z), (0.14, -0.38, z), [0.085, 0.05], carved) for z in (-0.24, 0.17))
    ear = hull([(0.06, 0.19, 0.28), (0.18, 0.12, 0.27), (0.12, 0.15, 0.22), (0.21, 0.3, 0.36)], WOOD_RED)
    face = (
        ball(0.024, BLACK, 5, 3).at(0.095, 0.085, 0.4)
        + disc(0.02, BLACK, 5).at(0.035, -0.04, 0.552)
        + rod((0.08, -0.08, 0.45), (0.14, 0.01, 0.52), [0.022, 0], BONE, 4)
    )
    tail = tube([(0.04 * sin(i), 0.09 - 0.04 * cos(i), -0.41 - 0.014 * i) for i in range(8)], 0.015, WOOD_RED, 3)
    plinth = lathe(
        [(0.5, 0), (0.43, 0.08), (0.42, 0.26), (0.37, 0.26), (0, 0.26)], [BARK, BARK, BARK_DARK, WOOD_LIGHT], 10
    )
    return (plinth + (body + (legs + ear + face).mirrored() + tail).at(0, 0.63, 0)).vary(0.12)


def build(make):
    mesh = make()
    save(f"Furniture/{make.__name__}", mesh, ao=0.5)
    item_icon(make.__name__, mesh.turn(y=-20) if make is decor_statue_pig_wood else mesh)


for furnishing in (
    furniture_box_wood,
    furniture_box_copper,
    furniture_box_iron,
    decor_plant_ficus,
    decor_plant_palm,
    decor_plant_flowerbed,
    decor_table_wood,
    decor_chair_wood,
    decor_bed_wood,
    decor_stake_cow,
    decor_stake_tricorne_blue,
    decor_barrel,
    decor_statue_pig_wood,
):
    asset(build, name=furnishing.__name__, args=(furnishing,))
