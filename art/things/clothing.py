"""Armour in three materials, and bags. All of it faces +z."""
from kit import *

from .parts import COPPER_LIGHT, item, stud, wrap


def stitches(start, end, count):
    return join(
        box(0.026, 0.007, 0.008, ROPE).turn(z=25 * (-1) ** i).at(V(start).lerp(V(end), i / (count - 1)))
        for i in range(count)
    )


def belt(radius, y, buckle=BRASS):
    front = radius[1] * cos(pi / 10)
    return (
        cylinder(radius, 0.045, LEATHER_DARK, 10).at(0, y, 0)
        + box(0.064, 0.058, 0.014, buckle, 0.005).at(0, y + 0.022, front)
        + box(0.032, 0.026, 0.016, BLACK).at(0, y + 0.022, front + 0.001)
    )


def rivets(radius, y, colour, count=10):
    return stud(0.011, colour).at(0, y, radius).around(count)


def dome(colour, height=0.15):
    return lathe(
        [(0.125, 0), (0.122, height * 0.35), (0.095, height * 0.72), (0.045, height * 0.95), (0, height)], colour, 10
    )


def flaps(colour):
    return (
        extrude([(-0.06, 0.02), (-0.05, -0.09), (0, -0.125), (0.045, -0.08), (0.06, 0.02)], 0.018, colour, 0.006)
        .turn(x=-8, y=90)
        .at(0.115, 0, 0.01)
        .mirrored()
    )


@item
def armor_hat_leather():
    seam = join(
        box(0.03, 0.008, 0.008, ROPE).at(0, 0, 0.132).turn(x=-a).scale(1, 1.1, 0.94) for a in range(24, 100, 14)
    )
    fur = torus(0.124, 0.026, rgb("#D9BE94"), 12).jitter(0.005).faceted()
    return (dome(LEATHER) + flaps(HIDE) + fur).vary() + seam


@item
def armor_hat_copper():
    rib = tube(
        [(0, 0.165 * sin(a), 0.127 * cos(a)) for a in (i * pi / 8 for i in range(9))],
        (0.02, 0.008),
        COPPER_LIGHT,
        4,
        face=(0, 0, 1),
    )
    nose = plank((0, 0.02, 0.128), (0, -0.075, 0.135), 0.03, 0.012, COPPER_LIGHT)
    return (
        dome(COPPER, 0.16).vary()
        + rib
        + cylinder(0.132, 0.04, shade(COPPER, 0.6), 10)
        + rivets(0.126, 0.02, GOLD)
        + nose
        + flaps(LEATHER)
        + cone(0.02, 0.05, COPPER_LIGHT).at(0, 0.16, 0)
    )


@item
def armor_hat_iron():
    brim = lathe(
        [(0.12, 0.005), ((0.165, 0.23), -0.02), ((0.172, 0.24), -0.012), (0.12, 0.02)],
        [IRON_DARK, BRASS, IRON],
        14,
        False,
    )
    brim = brim.warp(lambda p: p + V(0, 9 * max(0, abs(p.z) - 0.1) ** 2.3, 0))
    comb = extrude(
        [(0.125 * cos(i * pi / 8), 0.06 + 0.165 * sin(i * pi / 8)) for i in range(9)], 0.022, STEEL, 0.012
    ).turn(y=90)
    plume = join(
        leaf(0.24, 0.08, RED, 0.5).two_sided().turn(x=-80 + 18 * i, y=170).turn(z=-20).at(0.07, 0.06, -0.08)
        for i in range(3)
    )
    return (dome(IRON, 0.17).vary() + brim + comb + rivets(0.118, 0.04, GOLD) + plume).turn(y=-22)


def torso(colour, sleeves, collar):
    body = lathe(
        [
            ((0.19, 0.115), -0.08),
            ((0.155, 0.1), 0.05),
            ((0.185, 0.12), 0.22),
            ((0.195, 0.1), 0.33),
            ((0.085, 0.07), 0.39),
            ((0.085, 0.07), 0.41),
            ((0.065, 0.052), 0.41),
            (0.04, 0.37),
        ],
        [colour] * 4 + [collar, collar, BLACK],
        10,
    )
    sleeve = tube(
        [(0.14, 0.31, 0), (0.225, 0.27, 0), (0.275, 0.16, 0), (0.285, 0.135, 0)],
        [0.06, 0.068, 0.058, 0.064],
        [sleeves, sleeves, collar],
        7,
    )
    return (body + sleeve.mirrored()).vary(0.08)


@item
def armor_shirt_leather():
    patch = box(0.07, 0.06, 0.006, HIDE).turn(z=10, y=28).at(0.1, 0.17, 0.098)
    return (
        torso(LEATHER, HIDE, rgb("#D9BE94"))
        + plank((0, 0.12, 0.104), (0, 0.23, 0.116), 0.012, 0.004, LEATHER_DARK)
        + patch
        + stitches((0, 0.12, 0.107), (0, 0.22, 0.118), 4)
        + stitches((0, 0.25, 0.112), (0, 0.33, 0.098), 3)
        + belt((0.166, 0.11), 0.03)
    ).turn(y=14)


def pauldrons(plate, bright):
    cap = lathe([(0.095, 0), (0.088, 0.016), (0.06, 0.05), (0, 0.066)], [bright, plate, plate], 8)
    return (cap.turn(z=-32).at(0.2, 0.32, 0) + cap.scale(0.85).turn(z=-52).at(0.245, 0.265, 0)).mirrored()


@item
def armor_shirt_copper():
    scale = box(0.078, 0.072, 0.014, COPPER, 0.006) + stud(0.008, GOLD).at(0, 0.02, 0.007)
    plates = join(
        scale.turn(x=-9, y=x * 260).at(x, y, z - 2.1 * x * x)
        for y, z in ((0.125, 0.114), (0.2, 0.124), (0.275, 0.117))
        for x in (-0.118, -0.041, 0.041, 0.118)
    )
    return (
        torso(LEATHER_DARK, LEATHER, LEATHER)
        + plates.vary(0.15)
        + pauldrons(COPPER, COPPER_LIGHT)
        + belt((0.166, 0.11), 0.03)
    ).turn(y=14)


@item
def armor_shirt_iron():
    keel = hull(
        [(0, 0.08, 0.125), (0, 0.2, 0.165), (0, 0.34, 0.105)]
        + [
            (s * x, y, z)
            for s in (-1, 1)
            for x, y, z in ((0.12, 0.08, 0.06), (0.15, 0.23, 0.08), (0.13, 0.335, 0.07), (0.08, 0.22, 0.135))
        ],
        mix(IRON, STEEL, 0.4),
    )
    skirt = join(
        lathe(
            [((0.2 - i * 0.013, 0.13 - i * 0.007), -0.085 + i * 0.04), ((0.18 - i * 0.012, 0.112), -0.04 + i * 0.04)],
            IRON,
            10,
        )
        for i in range(3)
    )
    return (
        torso(IRON, NAVY, BRASS) + keel.vary() + skirt.vary() + pauldrons(IRON, BRASS) + belt((0.17, 0.116), 0.03, GOLD)
    ).turn(y=14)


def trousers(colour, cuff):
    leg = tube(
        [(0.07, 0.42, 0), (0.095, 0.28, 0), (0.115, 0.12, 0.01), (0.125, -0.02, 0), (0.127, -0.06, 0)],
        [0.088, 0.092, 0.076, 0.06, 0.068],
        [colour] * 3 + [cuff],
        8,
    )
    hips = lathe(
        [((0.165, 0.095), 0.34), ((0.15, 0.1), 0.48), ((0.125, 0.08), 0.48), (0.05, 0.44)], [colour, colour, BLACK], 10
    )
    return (leg.mirrored() + hips).vary(0.08) + belt((0.164, 0.108), 0.425)


@item
def armor_pants_leather():
    patch = box(0.07, 0.08, 0.008, HIDE).turn(z=8).at(-0.113, 0.13, 0.082)
    return (trousers(LEATHER, rgb("#D9BE94")) + patch + stitches((0.095, 0.3, 0.087), (0.12, 0.04, 0.07), 7)).turn(y=14)


def greaves(plate, bright, bands):
    shell = (
        lambda r, x, y, height: lathe([(r, 0), (r + 0.002, 0.012), (r - 0.004, height)], [bright, plate], 8)
        .without(lambda c, n: n.z < -0.5)
        .at(x, y, 0.008)
    )
    knee = ball(0.05, bright, 7, 4).scale(1, 1.1, 0.7).at(0.115, 0.125, 0.075) + stud(0.012, GOLD).at(
        0.115, 0.125, 0.108
    )
    return (join(shell(*band) for band in bands) + knee).mirrored().vary()


@item
def armor_pants_copper():
    return (
        trousers(LEATHER_DARK, LEATHER)
        + greaves(COPPER, COPPER_LIGHT, ((0.097, 0.097, 0.26, 0.08), (0.093, 0.104, 0.19, 0.075)))
    ).turn(y=14)


@item
def armor_pants_iron():
    bands = (
        (0.1, 0.09, 0.32, 0.08),
        (0.098, 0.097, 0.25, 0.08),
        (0.093, 0.104, 0.18, 0.08),
        (0.079, 0.122, -0.05, 0.15),
    )
    return (trousers(NAVY, IRON_DARK) + greaves(IRON, STEEL, bands)).turn(y=14)


def boot(colour, cuff, toe):
    """Stands on the origin, toes to +z."""
    leg = lathe(
        [(0.058, 0.03), (0.054, 0.12), (0.068, 0.24), (0.084, 0.225), (0.088, 0.3), (0.062, 0.3), (0.05, 0.24)],
        [colour, colour, cuff, cuff, cuff, BLACK],
        8,
    )
    foot = tube(
        [(0, 0.06, -0.06), (0, 0.068, 0.02), (0, 0.055, 0.1), (0, 0.048, 0.16), (0, 0.04, 0.19)],
        [(0.045, 0.045), (0.06, 0.064), (0.062, 0.046), (0.052, 0.04), (0.028, 0.02)],
        [colour, colour, toe, toe],
        8,
        face=(0, 1, 0),
    )
    return (leg + foot).vary(0.08) + cylinder((0.068, 0.138), 0.024, shade(LEATHER_DARK, 0.6), 10).at(0, 0, 0.062)


def pair(one):
    return one.turn(y=-22).at(-0.1, 0, -0.03) + one.turn(y=-14).at(0.1, 0, 0.03)


def leather_boot():
    return boot(LEATHER, rgb("#D9BE94"), LEATHER) + stitches((0, 0.13, 0.056), (0, 0.2, 0.062), 3)


def copper_boot():
    shin = box(0.075, 0.11, 0.03, COPPER, 0.012).at(0, 0.17, 0.052) + stud(0.01, GOLD).at(0, 0.17, 0.067)
    return boot(LEATHER_DARK, LEATHER, COPPER) + shin + cylinder(0.062, 0.02, COPPER_LIGHT).at(0, 0.11, 0)


def iron_boot():
    lames = join(
        torus(0.056 - 0.004 * i, 0.008, STEEL, 8).turn(x=70).at(0, 0.058 - 0.01 * i, 0.05 + 0.04 * i) for i in range(3)
    )
    return (
        boot(IRON, mix(IRON, STEEL, 0.5), IRON)
        + lames.without(lambda c, n: c.y < 0.02)
        + cylinder(0.062, 0.02, BRASS).at(0, 0.12, 0)
    )


# One boot of each pair, for the player's corpse.
BOOTS = {"armor_boots_leather": leather_boot, "armor_boots_copper": copper_boot, "armor_boots_iron": iron_boot}


@item
def armor_boots_leather():
    return pair(leather_boot())


@item
def armor_boots_copper():
    return pair(copper_boot())


@item
def armor_boots_iron():
    return pair(iron_boot())


@item
def bag_grass():
    basket = lathe([(0.12 + 0.06 * sin(i * 0.3), i * 0.04) for i in range(7)] + [(0.16, 0.24), (0.11, 0.08)], STRAW, 14)
    basket.faces = [
        f._replace(colour=shade(STRAW, 0.55)) if (i + i // 14) % 2 else f for i, f in enumerate(basket.faces)
    ]
    handle = tube(
        [(0.17 * cos(i * pi / 8), 0.24 + 0.2 * sin(i * pi / 8), 0) for i in range(9)], 0.016, [GRASS, LEAF], 5
    )
    return (basket.vary() + torus(0.172, 0.019, GRASS, 14).at(0, 0.245, 0).vary(0.2) + handle).turn(y=15)


@item
def bag_leather():
    flap = extrude(
        [(-0.18, 0.13), (-0.18, 0.02), (-0.11, -0.04), (0.11, -0.04), (0.18, 0.02), (0.18, 0.13)], 0.17, HIDE
    )
    strap = box(0.04, 0.24, 0.178, LEATHER_DARK).at(0.085, 0.018, 0) + box(0.06, 0.05, 0.014, GOLD, 0.005).at(
        0.085, -0.04, 0.09
    )
    sling = tube(
        [(0.18 * cos(i * pi / 8), 0.08 + 0.23 * sin(i * pi / 8), 0) for i in range(9)], (0.008, 0.028), LEATHER_DARK, 4
    )
    return (
        (box(0.37, 0.28, 0.15, LEATHER, 0.035).at(0, -0.02, 0) + flap + strap.mirrored() + sling).vary(0.06).turn(y=8)
    )


@item
def bag_sailor():
    profile = [
        (0.12, 0),
        (0.165, 0.03),
        (0.172, 0.09),
        (0.174, 0.15),
        (0.174, 0.19),
        (0.172, 0.24),
        (0.168, 0.28),
        (0.15, 0.37),
        (0.055, 0.45),
        (0.1, 0.53),
        (0.03, 0.5),
    ]
    bag = (
        lathe(profile, [LEATHER, LEATHER, CLOTH, NAVY, CLOTH, NAVY, CLOTH, CLOTH, CLOTH, ROCK], 10)
        .jitter(0.007)
        .vary(0.07)
    )
    sling = tube(
        curve([(-0.05, 0.45, 0), (-0.22, 0.38, 0), (-0.26, 0.2, 0), (-0.16, 0.05, 0)]),
        0.015,
        [ROPE, shade(ROPE, 0.7)],
        5,
    )
    return (bag + wrap(0.072, 0.43, 0.475, HIDE, 2, 8) + sling).turn(y=30).turn(z=8)
