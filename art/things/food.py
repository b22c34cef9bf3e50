"""Food, drink and medicine."""
from kit import *

from .parts import PAPER, disc, item, skull_badge, to_camera
from .resources import bone, gourd

ROAST, CHAR = rgb("#B5642A"), rgb("#4E2A16")


def steam(height):
    wisp = tube(
        curve([(0, 0, 0), (0.022, 0.3 * height, 0), (-0.018, 0.65 * height, 0), (0.012, height, 0)]),
        [0.004, 0.016, 0.012, 0.002],
        WHITE,
        4,
    ).glow()
    return (wisp.at(-0.035, 0, 0) + wisp.scale(0.8).at(0.04, 0, 0)).turn(y=30)


@item
def food_berries():
    places = ((0, 0, -0.07), (-0.1, 0.05, 0), (0.1, 0.055, 0), (-0.06, -0.095, 0), (0.065, -0.09, 0), (0, 0.12, -0.01))
    shine = disc(0.013, rgb("#FFC9C0"), 5).at(0, 0, 0.067).turn(y=155).turn(x=25).glow()
    berries = join((ball(0.068, shade(rgb("#DB2C44"), uniform(0.7, 1.15)), 8, 6) + shine).at(p) for p in places)
    leaves = join(
        leaf(0.22, 0.13, LEAF_LIGHT, 0.1).two_sided().turn(x=-90).turn(z=z).at(0, 0.12, 0.04) for z in (50, -40)
    )
    return to_camera(berries + leaves)


@item
def food_coconut():
    husk = rgb("#7A4A28")
    profile = [
        (0, -0.125),
        (0.08, -0.105),
        (0.128, -0.05),
        (0.14, 0.01),
        (0.122, 0.012),
        (0.092, 0.012),
        (0.07, -0.05),
        (0, -0.07),
    ]
    half = lathe(profile, [husk] * 4 + [WHITE, CLOTH, CLOTH], 10, False).vary(0.06)
    eyes = disc(0.014, BLACK, 5).turn(x=-90).at(0, 0.15, 0.03).around(3)
    whole = (ball(0.135, husk, 9, 6).scale(1, 1.12, 1).jitter(0.005).vary(0.2) + eyes).turn(x=45, y=40)
    return whole.at(0.06, 0.08, -0.14) + half.turn(x=32, y=20).at(-0.02, 0, 0.1)


def cob(colour):
    radii = (0.04, 0.058, 0.066, 0.068, 0.067, 0.064, 0.058, 0.048, 0.03)
    kernel = (
        lambda r, y, turn: hull(circle(0.024, 4) + circle(0.015, 4, 0.015), colour(y, turn))
        .turn(x=90)
        .at(0, y, r - 0.012)
        .turn(y=turn)
    )
    return lathe([(r - 0.01, i * 0.036) for i, r in enumerate(radii)] + [(0, 0.32)], colour(0.1, 0)) + join(
        kernel(r, i * 0.036, k * 40) for i, r in enumerate(radii) for k in range(9)
    )


@item
def food_corn():
    husk = leaf(0.3, 0.15, LEAF_LIGHT, 0.3, 0.7).two_sided().turn(x=-78).at(0, -0.05, 0.05)
    return to_camera(
        (
            cob(lambda y, t: shade(YELLOW, uniform(0.85, 1.1)))
            + join(husk.turn(y=y) for y in (100, 260, 0))
            + lathe([(0.02, -0.11), (0.022, -0.06), (0.062, -0.03), (0.066, 0.02)], LEAF, 7)
        ).turn(z=-40)
    )


@item
def food_corn_roasted():
    colour = lambda y, turn: mix(
        rgb("#EDA52E"), CHAR, uniform(0.6, 1) if (y * 28 + turn / 80) % 3 < 1 else uniform(0, 0.3)
    )
    return to_camera((cob(colour) + rod((0, -0.14, 0), (0, 0, 0), 0.014, WOOD_LIGHT)).turn(z=-40))


@item
def food_meat_raw():
    outline = curve(
        [
            (0.2, 0, 0),
            (0.13, 0.12, 0),
            (-0.04, 0.15, 0),
            (-0.19, 0.08, 0),
            (-0.19, -0.08, 0),
            (-0.07, -0.12, 0),
            (0.03, -0.06, 0),
            (0.15, -0.08, 0),
            (0.2, 0, 0),
        ],
        2,
    )[:-1]
    ring = lambda share, z: [(p.x * share, p.y * share, z) for p in outline]
    fat = rgb("#F7D9CC")
    steak = loft(
        [ring(0.96, -0.07), ring(1, -0.02), ring(0.97, 0), ring(0.86, 0.003)], [shade(MEAT, 0.7), fat, fat], caps=MEAT
    )
    marbling = join(
        plank((-0.07, 0.01, 0.004), end, 0.011, 0.003, rgb("#EE9C94"), vary=0)
        for end in ((0.14, 0.02, 0.004), (-0.01, 0.115, 0.004), (-0.12, -0.08, 0.004))
    )
    return (
        (steak + marbling + disc(0.04, BONE).at(-0.07, 0.01, 0.008) + disc(0.019, PINK).at(-0.07, 0.01, 0.009))
        .turn(z=-20)
        .turn(x=-52, y=25)
    )


@item
def food_meat_fried():
    meat = lathe([(0.034, -0.03), (0.06, 0.02), (0.11, 0.1), (0.125, 0.17), (0.1, 0.245), (0.04, 0.285)], ROAST, 9)
    return to_camera(
        (meat.jitter(0.005).gradient(shade(ROAST, 0.6), rgb("#DC8A38")).vary(0.14) + bone(0.28).scale(0.8)).turn(z=-45)
    )


@item
def food_meat_dried():
    def strip(colour):
        path = [(0.014 * sin(i * 1.9), i * 0.06 - 0.18, 0.014 * cos(i * 2.3)) for i in range(7)]
        meat = tube(path, [(0.03, 0.01), (0.052, 0.016), (0.046, 0.016), (0.034, 0.01)], colour, 6)
        meat.faces = [
            f._replace(colour=rgb("#C98461")) if i % 6 == 3 and i < 36 else f for i, f in enumerate(meat.faces)
        ]
        return meat.jitter(0.005).vary(0.2)

    strips = join(
        strip(rgb(code)).turn(z=z).at(x, 0, depth)
        for code, z, x, depth in (("#7C3024", 16, -0.05, 0.03), ("#8E3A28", -18, 0.05, 0.02), ("#A0452E", 0, 0, -0.01))
    )
    return to_camera((strips + torus(0.075, 0.011, ROPE, 8).scale(1, 1.3, 0.6).at(0, -0.07, 0.01)).turn(z=-35))


def fish(back, belly, fins, eye):
    """Swims along +y with its back towards -x."""
    body = tube(
        [(0, y, 0) for y in (-0.17, -0.1, 0, 0.08, 0.14, 0.19, 0.22)],
        [(0.018, 0.01), (0.05, 0.024), (0.082, 0.036), (0.084, 0.04), (0.066, 0.034), (0.038, 0.022), (0.01, 0.008)],
        back,
        8,
    )
    body = body.paint(lambda c, n: shade(mix(back, belly, 0.5 + n.x * 0.8), 1.25 if c.y > 0.14 else 1))
    blades = (
        [(0.014, -0.15), (0.085, -0.27), (0, -0.225), (-0.085, -0.27), (-0.014, -0.15)],
        [(-0.07, 0.09), (-0.13, 0.02), (-0.1, -0.07), (-0.04, -0.08)],
        [(0.06, -0.02), (0.1, -0.08), (0.04, -0.08)],
    )
    eyes = (disc(0.017, eye).at(0, 0, 0.001) + disc(0.009, BLACK).at(0, 0, 0.002)).at(-0.012, 0.16, 0.031)
    flipper = extrude([(0.01, 0.1), (0, 0.03), (0.045, 0.04)], 0.084, fins)
    return body.vary(0.08) + join(extrude(b, 0.008, fins) for b in blades) + flipper + eyes + eyes.scale(1, 1, -1)


@item
def food_fish_raw():
    return to_camera(fish(rgb("#2F74B8"), STEEL, rgb("#4FA8D4"), WHITE).turn(y=180).turn(z=55))


@item
def food_fish_fried():
    marks = join(
        box(0.1, 0.012, 0.076 - abs(y - 0.04) * 0.2, CHAR).turn(z=20).at(0, y, 0) for y in (-0.06, -0.015, 0.03)
    )
    cooked = fish(shade(ROAST, 0.8), rgb("#EBB05A"), shade(ROAST, 0.5), CLOTH) + marks
    return to_camera(
        (cooked + rod((0, -0.36, 0), (0, 0.3, 0), [0.011, 0.011, 0.004], WOOD_LIGHT, 5)).turn(y=180).turn(z=48)
    )


@item
def food_water():
    drop = extrude(
        [(0, 0.06), (-0.034, -0.005), (-0.026, -0.032), (0, -0.044), (0.026, -0.032), (0.034, -0.005)], 0.03, WHITE
    )
    return (
        gourd(rgb("#3FA9E6"), WATER)
        + cylinder(0.026, 0.065, WOOD_LIGHT, 7, top=0.034).at(0, 0.35, 0)
        + drop.at(0, 0.11, 0.122).turn(y=30)
    ).turn(z=12)


@item
def food_tea():
    profile = [
        (0.085, 0),
        (0.104, 0.03),
        (0.106, 0.09),
        (0.107, 0.125),
        (0.11, 0.19),
        (0.092, 0.19),
        (0.09, 0.165),
        (0, 0.165),
    ]
    mug = lathe(profile, [CLAY, CLAY, CLOTH, CLAY, shade(CLAY, 1.4), shade(CLAY, 0.6), rgb("#8FA632")], 10)
    handle = torus(0.052, 0.016, CLAY, 8).turn(x=90).at(-0.125, 0.1, 0).turn(y=25)
    return (
        mug
        + handle
        + leaf(0.12, 0.06, LEAF_LIGHT).two_sided().turn(x=-30, y=100).at(0.04, 0.17, 0)
        + steam(0.15).at(0, 0.2, 0)
    )


@item
def food_stew():
    profile = [(0.08, 0), (0.085, 0.02), (0.16, 0.065), (0.19, 0.135), (0.168, 0.135), (0.16, 0.115), (0, 0.12)]
    bowl = lathe(profile, [WOOD_DARK, WOOD, WOOD, WOOD_LIGHT, WOOD, rgb("#C4601E")], 11)
    bits = join(
        blob(0.032, (CHAR, ORANGE, YELLOW, LEAF_LIGHT, ROAST)[i % 5], 8)
        .at(0, 0.125, 0.04 * sqrt(i + 0.4))
        .turn(y=137 * i)
        for i in range(10)
    )
    return (
        bowl
        + bits
        + rod((-0.06, 0.11, 0), (-0.22, 0.25, 0.02), [0.012, 0.018], WOOD_LIGHT)
        + steam(0.14).at(0, 0.17, 0)
    ).turn(x=8)


@item
def food_rum():
    glass = rgb("#8A4414")
    profile = [
        (0.08, 0),
        (0.098, 0.02),
        (0.1, 0.055),
        (0.1, 0.19),
        (0.098, 0.22),
        (0.04, 0.28),
        (0.032, 0.37),
        (0.044, 0.375),
        (0.044, 0.4),
        (0.026, 0.4),
        (0.03, 0.445),
    ]
    bottle = lathe(profile, [glass, glass, PAPER, glass, shade(glass, 1.5), glass, RED, RED, RED, WOOD_LIGHT], 10)
    return (bottle + skull_badge(0.085, BLACK, PAPER).at(0, 0.122, 0.098)).turn(y=30).turn(z=14)


@item
def med_bandage():
    gauze = [WHITE, shade(CLOTH, 0.8)]
    roll = lathe([(0.062 + 0.006 * (i % 2), i * 0.03 - 0.15) for i in range(11)], gauze, 10, caps=CLOTH)
    coil = join(torus(r, 0.007, WHITE, 10).at(0, -0.15, 0) for r in (0.018, 0.043))
    band = cylinder(0.073, 0.12, GREEN, 10).at(0, -0.06, 0)
    cross = (box(0.08, 0.026, 0.012, WHITE) + box(0.026, 0.08, 0.013, WHITE)).at(0, 0, -0.07)
    tail = tube(
        curve([(0.05, 0.105, 0.02), (0.12, 0.1, 0), (0.17, 0.02, 0), (0.16, -0.08, 0), (0.2, -0.15, 0)]),
        (0.04, 0.005),
        gauze,
        4,
    )
    return to_camera((roll + coil + band + cross + tail).turn(x=24).turn(z=-42))
