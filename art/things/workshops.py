"""Ovens and factories. Each function draws the working look, or with `broken` the ruin."""
from kit import *

from .parts import POLE, flame, item_icon, log, ringed_log, wrap
from .resources import ingot, pelt

STONE = rgb("#A9A59B")


def weeds(*places):
    tuft = lambda: join(
        leaf(uniform(0.25, 0.4), 0.06, GRASS, 0.5, steps=2).turn(x=-65, y=72 * i + uniform(0, 40)) for i in range(5)
    )
    return join(tuft().two_sided().at(x, 0, z) for x, z in places)


def rubble(count, colour, reach, size=0.12):
    return join(
        box(size * 2, size, size * 1.3, shade(colour, uniform(0.7, 1.1)))
        .jitter(size * 0.15)
        .turn(uniform(-20, 20), uniform(0, 180), uniform(-20, 20))
        .at(0, size * 0.5, reach * uniform(0.8, 1))
        .turn(y=uniform(-80, 80))
        for _ in range(count)
    )


def weathered(mesh):
    return mesh.tint(rgb("#5E5E4C"), 0.3).vary(0.15)


def furniture_campfire(broken):
    stones = join(
        blob((0.15, 0.11, 0.12), shade(ROCK, uniform(0.8, 1.3)), 9)
        .at(0, 0.07, uniform(0.4, 0.75) if broken else 0.46)
        .turn(y=36 * i)
        for i in range(10)
    )
    ash = cone(0.42, 0.07, COAL, 8)
    fork = log((0, 0, 0), (0, 0.92, 0), 0.03, POLE, sides=5) + rod((0, 0.74, 0), (0, 0.92, 0.11), 0.022, POLE, 5)
    if broken:
        charred = join(
            log((0.3, 0.05, 0), (-0.2, 0.1, 0.1), 0.05, COAL, ROCK_DARK, 5).turn(y=110 * i) for i in range(3)
        )
        return stones + ash + charred + fork.turn(z=78, y=30).at(0.6, 0.04, 0.1) + fork.turn(z=18).at(-0.64, 0, 0)
    sticks = join(log((0.33, 0.05, 0), (0.04, 0.27, 0.03), 0.05, sides=5).turn(y=72 * i) for i in range(5))
    roast = (
        lathe([(0.03, -0.15), (0.08, -0.08), (0.09, 0.04), (0.04, 0.14)], rgb("#B5642A"), 6)
        .turn(z=90)
        .at(0, 0.84, 0.03)
    )
    spit = rod((-0.76, 0.84, 0.03), (0.76, 0.84, 0.03), 0.016, WOOD_LIGHT, 5)
    return stones + ash + sticks + fork.at(0.64, 0, 0).mirrored() + spit + roast.vary() + flame(0.62).at(0, 0.08, 0)


def brick_ring(radius, y, height, colour, count, keep=lambda angle: True, shift=0.0):
    width = tau * radius / count

    def brick(angle):
        lump = box(width * 0.98, height * 0.94, 0.2, shade(colour, uniform(0.72, 1.2))).jitter(0.012)
        return lump.turn(x=-5).at(0, y + height / 2, radius - 0.08).turn(y=angle)

    return join(brick(a) for a in ((360 * (i + shift) / count + 180) % 360 - 180 for i in range(count)) if keep(a))


def furniture_smelter(broken):
    radii = (0.7, 0.68, 0.65, 0.61, 0.55)
    fallen = lambda row, angle: broken and row >= 3 and -20 < angle < 50 + 30 * (row - 3)
    walls = join(
        brick_ring(
            r,
            0.22 * i,
            0.22,
            STONE if i < 1 else BRICK,
            11,
            shift=i % 2 / 2,
            keep=lambda a, i=i: not (i in (1, 2) and abs(a) < 25) and not fallen(i, a),
        )
        for i, r in enumerate(radii)
    )
    core = lathe([(0.62, 0), (0.56, 0.6)] + ([] if broken else [(0.48, 1.1)]), shade(COAL, 0.8), 11)
    arch = join(
        box(0.17, 0.16, 0.26, shade(STONE, uniform(0.85, 1.2))).at(0, 0.3, 0).turn(z=a).at(0, 0.38, 0.62)
        for a in (-105, -70, -35, 0, 35, 70, 105)
        if not (broken and a == -35)
    )
    hearth = box(0.72, 0.2, 0.36, STONE, 0.03).at(0, 0.11, 0.72)
    chimney = (
        lathe(
            [
                (0.56, 1.08),
                (0.52, 1.2),
                (0.33, 1.5),
                (0.25, 1.62),
                (0.22, 2.08),
                (0.28, 2.1),
                (0.28, 2.22),
                (0.18, 2.22),
                (0.16, 1.9),
            ],
            [shade(CLAY, 0.8), CLAY, CLAY, CLAY, IRON_DARK, IRON_DARK, IRON_DARK, BLACK],
            9,
        )
        .jitter(0.012)
        .vary(0.12)
    )
    if broken:
        stump = lathe(
            [(0.56, 1.08), (0.52, 1.2), (0.36, 1.46), (0.28, 1.44), (0.44, 1.08)], [CLAY, CLAY, BRICK, COAL], 9, False
        )
        stump = stump.jitter(0.04).without(lambda c, n: c.z > 0.05 and c.x > -0.2)
        flue = lathe(
            [(0.2, 0), (0.18, 0.5), (0.23, 0.52), (0.23, 0.62), (0.15, 0.62), (0.12, 0.1)],
            [CLAY] + [RUST] * 3 + [BLACK],
            8,
        )
        return (
            weathered(
                walls
                + arch
                + hearth
                + stump.two_sided()
                + flue.turn(x=84, y=-20).at(-0.62, 0.2, 0.3)
                + rubble(7, BRICK, 0.92, 0.1)
            )
            + core
            + weeds((0.62, 0.55), (-0.72, -0.2))
        )
    mouth = extrude(
        [(0.26 * cos(a), 0.38 + 0.26 * sin(a)) for a in (i * pi / 5 for i in range(6))] + [(-0.26, 0.2), (0.26, 0.2)],
        0.04,
        EMBER,
    )
    bellows = join(
        cylinder((0.2 - 0.03 * (i % 2), 0.13), 0.05, (LEATHER, LEATHER_DARK)[i % 2], 7)
        .turn(z=5 * i)
        .at(0, 0.045 * i, 0)
        for i in range(5)
    )
    bellows += plank((-0.2, 0.17, 0), (0.26, 0.35, 0), 0.2, 0.03, WOOD, (0, 1, 0)) + box(
        0.36, 0.24, 0.26, WOOD_DARK
    ).at(0, -0.12, 0)
    return (
        walls
        + core
        + arch
        + hearth
        + chimney
        + cylinder(0.265, 0.06, IRON_DARK, 9).at(0, 1.6, 0)
        + mouth.glow().at(0, 0, 0.6)
        + flame(0.36).scale(1.3, 1, 0.5).at(0, 0.21, 0.67)
        + bellows.at(0.8, 0.24, 0).turn(y=-28)
        + ingot(COPPER, GOLD).scale(0.7).turn(y=60).at(-0.55, 0, 0.68)
    )


def bench(length, depth, height, broken):
    leg = lambda x, z: plank((x * 1.08, 0, z * 1.2), (x, height - 0.06, z), 0.11, 0.11, WOOD_DARK)
    x, z = length / 2 - 0.18, depth / 2 - 0.1
    trestle = (
        lambda at: leg(at, z)
        + leg(at, -z)
        + plank((at * 1.05, 0.26, -z * 1.1), (at * 1.05, 0.26, z * 1.1), 0.09, 0.06, WOOD, (1, 0, 0))
    )
    top = join(
        plank(
            (-length / 2, height - 0.04, at),
            (length / 2, height - 0.04, at),
            depth / 4 - 0.012,
            0.08,
            WOOD,
            (0, 1, 0),
            0.012,
            0.2,
        )
        for at in (depth * (i - 1.5) / 4 for i in ((0, 1, 3) if broken else range(4)))
    )
    if broken:
        # Snapped in the middle: each half sags from its trestle.
        half = lambda sag: top.scale(0.5, 1, 1).at(-length / 4, 0, 0).turn(z=-sag, about=(-x, height - 0.08, 0))
        return trestle(-x) + half(16) + (trestle(-x).turn(z=-6, about=(-x, 0, 0)) + half(48)).turn(y=180)
    return trestle(x) + trestle(-x) + top + plank((-x, 0.26, 0), (x, 0.26, 0), 0.09, 0.06, WOOD)


def crank(reach):
    """A spoked wheel with a handle, facing +z."""
    spokes = join(box(reach * 2, 0.04, 0.03, WOOD).turn(z=a) for a in (20, 80, 140))
    return (
        torus(reach, 0.035, WOOD_DARK, 10).turn(x=90)
        + spokes
        + rod((0, 0, -0.45), (0, 0, 0.05), 0.04, IRON_DARK)
        + rod((reach * 0.7, reach * 0.7, 0), (reach * 0.7, reach * 0.7, 0.18), 0.028, RED)
    )


def furniture_sawmill(broken):
    teeth = [
        (r * cos(a), r * sin(a)) for i in range(14) for r, a in ((0.33, tau * i / 14), (0.41, tau * (i + 0.15) / 14))
    ]
    saw = extrude(teeth, 0.02, RUST if broken else STEEL, rim=IRON) + rod(
        (0, 0, -0.025), (0, 0, 0.025), 0.13, IRON_DARK, 8
    )
    table = bench(1.8, 0.8, 0.85, broken)
    if broken:
        loose = plank((-0.1, 0.03, 0.82), (0.8, 0.03, 0.62), 0.18, 0.05, WOOD, (0, 1, 0))
        return (
            weathered(table + loose + crank(0.26).turn(x=-25, y=20).at(0.4, 0.28, 0.5))
            + saw.turn(x=-16, y=-12).at(-0.42, 0.38, 0.58)
            + weeds((-0.8, 0.45), (0.75, 0.5))
        )
    boards = join(
        plank((-0.6, 0.33 + 0.05 * i, z), (0.7, 0.33 + 0.05 * i, z + 0.03), 0.17, 0.045, WOOD_LIGHT, (0, 1, 0))
        for i, z in enumerate((-0.15, -0.12))
    )
    fence = plank((-0.85, 0.9, -0.3), (0.85, 0.9, -0.3), 0.1, 0.05, WOOD_DARK)
    return (
        table
        + saw.at(-0.22, 0.83, 0)
        + ringed_log(0.75, 0.16).turn(y=90).at(0.48, 1, 0)
        + crank(0.26).at(-0.22, 0.62, 0.47)
        + boards
        + fence
        + cone(0.26, 0.17, WOOD_LIGHT, 7).jitter(0.015).at(0.3, 0, 0.4)
    )


def furniture_stonecutter(broken):
    wheel = lathe(
        [(0.08, -0.09), (0.36, -0.09), (0.4, -0.05), (0.4, 0.05), (0.36, 0.09), (0.08, 0.09)],
        [ROCK_LIGHT, ROCK, ROCK, ROCK, ROCK_LIGHT],
        12,
    )
    wheel = wheel.vary(0.1).turn(x=90)
    stand = join(plank((x, 0, z), (0, 0.92, z), 0.09, 0.07, WOOD_DARK) for x in (-0.32, 0.32) for z in (-0.17, 0.17))
    slab = box(0.75, 0.16, 0.7, ROCK, 0.03).at(0, 0.6, 0) + box(0.55, 0.54, 0.5, ROCK_DARK, 0.04).at(0, 0.27, 0)
    if broken:
        half = hull([p for p in wheel.points if p.x > -0.01], ROCK_LIGHT).turn(x=80)
        return weathered(
            stand.turn(z=8).at(-0.45, 0, 0)
            + half.at(-0.35, 0.12, 0.55)
            + half.turn(y=150).at(-0.2, 0.1, -0.45)
            + slab.jitter(0.03).turn(z=-14).at(0.4, -0.05, 0)
            + rubble(6, ROCK, 0.85, 0.09)
        ) + weeds((0.1, 0.4), (0.8, -0.3))
    mallet = rod((0, 0, 0), (0.3, 0, 0.08), 0.018, WOOD_LIGHT) + rod(
        (0.02, 0.02, -0.08), (-0.02, 0.02, 0.08), 0.05, WOOD_DARK
    )
    work = box(0.36, 0.27, 0.3, ROCK_LIGHT, 0.02).turn(y=15).at(0.05, 0.81, -0.1) + rod(
        (0.05, 0.92, -0.08), (0.14, 1.14, 0), [0.012, 0.024], STEEL, 4
    )
    trough = box(0.6, 0.2, 0.26, WOOD).at(0, 0.38, 0) + box(0.54, 0.01, 0.2, WATER).at(0, 0.48, 0)
    blocks = join(
        box(0.3, 0.18, 0.2, ROCK_LIGHT, 0.02).turn(y=a).at(x, y, 0.58)
        for x, y, a in ((0.3, 0.09, 5), (0.63, 0.09, -10), (0.46, 0.27, 12))
    )
    return (
        (stand + trough + wheel.at(0, 0.85, 0) + crank(0.17).at(0, 0.85, 0.25)).at(-0.45, 0, 0)
        + (slab + work + mallet.at(-0.15, 0.71, 0.2)).at(0.48, 0, 0)
        + blocks
    )


def furniture_tanning_rack(broken):
    pole = lambda a, b: log(a, b, 0.05, POLE, sides=6)
    knot = lambda x, y: wrap(0.075, -0.06, 0.06, turns=2).at(x, y, 0.02)
    posts = (
        pole((0.75, 0, 0), (0.75, 1.9, 0)).mirrored()
        + pole((-0.9, 0.3, 0.06), (0.9, 0.3, 0.06))
        + knot(0.75, 0.3).mirrored()
    )
    props = pole((0.75, 0, -0.7), (0.75, 1.5, -0.27)).mirrored()
    if broken:
        rag = pelt(ROCK_DARK, DRIFTWOOD).scale(0.6, 0.8, 1).jitter(0.04).turn(z=25).at(-0.45, 1.1, 0.08)
        return weathered(
            (posts + pole((-0.88, 1.8, 0.08), (0.6, 0.1, 0.35)) + knot(-0.75, 1.7) + rag).turn(x=-10) + props
        ) + weeds((0.7, 0.1), (-0.5, 0.2))
    cords = join(
        rod((x, 1.02 + y, 0.03), (tx, ty, 0.03), 0.011, ROPE, 3, False)
        for x, y, tx, ty in (
            (0.52, 0.42, 0.75, 1.68),
            (0.54, -0.5, 0.75, 0.35),
            (0.34, 0, 0.75, 1.02),
            (0.1, 0.58, 0.2, 1.75),
            (0.08, -0.58, 0.15, 0.3),
        )
    ).mirrored()
    rack = (
        posts
        + pole((-0.9, 1.75, 0.06), (0.9, 1.75, 0.06))
        + knot(0.75, 1.75).mirrored()
        + cords
        + pelt(HIDE, WOOD_LIGHT).scale(1.2).at(0, 1.02, 0.02)
    )
    return rack.turn(x=-10) + props + tub(0.22, 0.3, rgb("#6B4A22")).at(0.45, 0, 0.42)


def tub(radius, height, filling, sides=10):
    """Open staves and hoops."""
    staves = lathe(
        [
            (radius * 0.84, 0),
            (radius, height * 0.6),
            (radius, height),
            (radius * 0.88, height),
            (radius * 0.86, height * 0.82),
            (0, height * 0.82),
        ],
        [WOOD, WOOD, WOOD_LIGHT, WOOD_DARK, filling],
        sides,
    )
    tones = [uniform(0.75, 1.2) for _ in range(sides)]
    staves.faces[: sides * 2] = [
        f._replace(colour=shade(WOOD, tones[i % sides])) for i, f in enumerate(staves.faces[: sides * 2])
    ]
    hoop = lambda share, y, grow: cylinder(
        radius * share, height * 0.08, IRON_DARK, sides, radius * (share + grow), False
    ).at(0, height * y, 0)
    return staves + hoop(0.905, 0.18, 0.022) + hoop(1.018, 0.74, 0)


def furniture_rain_catcher(broken):
    pole = lambda i: log((0.6, 0, 0.6), (0.74, 1.85, 0.74), 0.045, POLE, sides=5).turn(y=90 * i)

    def canvas(u, v):
        x, z = 2 * u - 1, 2 * v - 1
        return V(x * 0.72 * (0.86 + 0.14 * z * z), 1.18 + 0.4 * hypot(x, z), z * 0.72 * (0.86 + 0.14 * x * x))

    stripes = lambda i, j: BLUE if i in (1, 4) else CLOTH
    if broken:
        sag = lambda u, v: canvas(u, v) - V(0, 1.5 * (u * v) ** 1.2, 0)
        torn = (
            sheet(sag, 6, 6, stripes)
            .faceted()
            .without(lambda c, n: abs(c.x - 0.1) < 0.12 and c.z > -0.1)
            .jitter(0.03)
            .two_sided()
        )
        stump = log((0.6, 0, 0.6), (0.64, 0.45, 0.64), 0.045, POLE, sides=5)
        return weathered(
            join(pole(i) for i in (1, 2, 3))
            + stump
            + torn
            + tub(0.36, 0.75, COAL).turn(x=88, y=-20).at(-0.1, 0.35, -0.1)
        ) + weeds((0.55, 0.7))
    ties = wrap(0.066, 1.68, 1.78, turns=2).at(0.73, 0, 0.73).around(4)
    spout = cylinder(0.03, 0.24, BAMBOO, 6, top=0.07).at(0, 0.96, 0) + ball(0.03, WATER, 5, 3).scale(1, 1.6, 1).at(
        0, 0.88, 0
    )
    return (
        join(pole(i) for i in range(4))
        + sheet(canvas, 6, 6, stripes).vary(0.05).two_sided()
        + ties
        + spout
        + tub(0.4, 0.75, WATER)
    )


def maize(height, colour, ripe):
    blades = join(
        leaf(height * 0.55, 0.15, shade(colour, uniform(0.8, 1.2)), 0.7, steps=2)
        .turn(x=-55, y=140 * i)
        .at(0, height * (0.15 + 0.17 * i), 0)
        for i in range(4)
    )
    ear = (
        lathe([(0.03, 0), (0.06, 0.09), (0.05, 0.2), (0, 0.3)], [colour, YELLOW, YELLOW], 4, False)
        .turn(x=28)
        .at(0, height * 0.45, 0)
    )
    return blades.two_sided() + cylinder(0.032, height, colour, 3, top=0.012, caps=False) + (ear if ripe else Mesh())


def furniture_garden(broken):
    edge = lambda i, y: log((-0.93, y, 0.82), (0.93, y, 0.82), 0.1, POLE, sides=6).turn(y=90 * i)
    soil = (
        sheet(lambda u, v: (1.6 * u - 0.8, 0.24 + 0.05 * cos((v * 3 - 0.5) * tau), 1.6 * v - 0.8), 3, 6, SOIL)
        .jitter(0.012)
        .vary(0.2)
    )
    if broken:
        dead = join(
            maize(0.5, STRAW, False).turn(x=uniform(20, 60), y=uniform(0, 360)).at(x, 0.25, z)
            for x, z in ((-0.4, -0.5), (0.4, 0), (0, 0.5))
        )
        return weathered(
            join(edge(i, 0.09) for i in range(4))
            + edge(2, 0.25)
            + edge(1, 0.2).turn(y=14, x=5)
            + soil.at(0, -0.08, 0)
            + dead.at(0, -0.08, 0)
        )
    cabbage = lambda: blob(0.085, rgb("#B4DC7C"), 8).at(0, 0.07, 0) + leaf(0.2, 0.2, LEAF_LIGHT, 0.3, steps=2).turn(
        x=-35
    ).around(4, uniform(0, 90))
    corn = join(
        maize(uniform(0.9, 1.1) - 0.35 * row, LEAF_LIGHT if row else GRASS, not row)
        .turn(y=uniform(-60, 60))
        .at(x, 0.26, 0.53 * row - 0.53)
        for row in (0, 1)
        for x in (-0.5, 0, 0.5)
    )
    return (
        join(edge(i, y + 0.03 * (i % 2)) for i in range(4) for y in (0.08, 0.24))
        + soil
        + corn
        + join(cabbage().scale(1.35).at(x, 0.28, 0.5) for x in (-0.48, 0, 0.48))
    )


FIRES = {furniture_campfire: (0, 0.25, 0), furniture_smelter: (0, 0.35, 0.67)}


def build(make):
    name, working = make.__name__, make(False)
    save(f"Furniture/{name}", working, sockets={"Fire": FIRES[make]} if make in FIRES else None, ao=0.5)
    save(f"Furniture/{name}_broken", make(True), ao=0.5)
    item_icon(name, working)


for workshop in (
    furniture_campfire,
    furniture_smelter,
    furniture_sawmill,
    furniture_stonecutter,
    furniture_tanning_rack,
    furniture_rain_catcher,
    furniture_garden,
):
    asset(build, name=workshop.__name__, args=(workshop,))
