"""The pieces of a house: lashed logs, then planks, then stone and ironwood."""
from kit import *

from .parts import POLE, item_icon, log

STOREY, HALF = 2.67, 1.335
# Just short of the floor above, whose top lies exactly a storey up.
GAP = 0.02
POST = 0.9
WINDOW, DOOR = (0.45, 1.1, 2.0), (0.6, 0.0, 2.2)
PLANK = rgb("#C4965A")
STONE, MORTAR, IRONWOOD = rgb("#B3AEA2"), rgb("#6F6A62"), rgb("#6E3A28")


def spans(low, high, opening, reach=POST):
    """The stretches of wall, from left to right, in a course between two heights."""
    if opening and opening[1] < (low + high) / 2 < opening[2]:
        return [(-reach, -opening[0]), (opening[0], reach)]
    return [(-reach, reach)]


def courses(height, opening, size):
    """(low, high) of rows about `size` high that break at the opening's edges."""
    edges = sorted({0.0, height, *(opening[1:] if opening else ())})
    for low, high in zip(edges, edges[1:]):
        count = max(1, round((high - low) / size))
        yield from ((lerp(low, high, i / count), lerp(low, high, (i + 1) / count)) for i in range(count))


def surround(opening, member):
    """Jambs, head and sill, each made by `member(start, end)`."""
    if not opening:
        return Mesh()
    half, low, high = opening
    x = half + 0.05
    across = lambda y: member((-x - 0.14, y, 0), (x + 0.14, y, 0), 1.15)
    return (
        member((x, low, 0), (x, high, 0), 1).mirrored() + across(high + 0.05) + (across(low - 0.05) if low else Mesh())
    )


def lashing(radius, y):
    return lathe(
        [
            (radius * 0.85, y - 0.07),
            (radius, y - 0.03),
            (radius * 0.9, y),
            (radius, y + 0.03),
            (radius * 0.85, y + 0.07),
        ],
        [ROPE, shade(ROPE, 0.65)],
        6,
        False,
    )


def log_wall(height, opening):
    logs = join(
        tube(
            [
                (a, (low + high) / 2, 0),
                ((a + b) / 2, (low + high) / 2, uniform(-0.012, 0.012)),
                (b, (low + high) / 2, 0),
            ],
            ((high - low) * 0.56, 0.095),
            shade(POLE, uniform(0.75, 1.25)),
            6,
            False,
        ).vary(0.08)
        for low, high in courses(height - 0.03, opening, 0.23)
        for a, b in spans(low, high, opening)
    )
    post = log((0, 0, 0), (0, height, 0), 0.135, sides=6) + lashing(0.16, 0.35) + lashing(0.155, height - 0.4)
    return (
        logs + post.at(POST, 0, 0).mirrored() + surround(opening, lambda a, b, size: log(a, b, 0.105 * size, sides=6))
    )


def frame(height, colour, depth):
    post = plank((POST + 0.01, 0, 0), (POST + 0.01, height - 0.002, 0), 0.18, depth, colour, bevel=0.025, vary=0.06)
    return post.mirrored() + plank(
        (-POST, height - 0.085, 0), (POST, height - 0.085, 0), 0.16, depth - 0.03, colour, vary=0.06
    )


def plank_wall(height, opening):
    boards = join(
        plank((a, (low + high) / 2, 0), (b, (low + high) / 2, 0), high - low + 0.03, 0.05, PLANK, vary=0.2).turn(
            x=-7, about=(0, (low + high) / 2, 0)
        )
        for low, high in courses(height - 0.1, opening, 0.27)
        for a, b in spans(low, high, opening)
    )
    member = lambda a, b, size=1: plank(a, b, 0.11 * size, 0.16 * size, WOOD_DARK, vary=0.06)
    sill = join(member((a, 0.055, 0), (b, 0.055, 0)) for a, b in spans(0, 0.1, opening))
    brace = Mesh() if opening else plank((-POST, 0.1, 0), (POST, height - 0.15, 0), 0.12, 0.13, WOOD)
    return boards + frame(height, WOOD_DARK, 0.22) + sill + brace + surround(opening, member)


def stone_face(left, right, low, high, depth):
    """One dressed stone standing proud of its mortar, towards +z."""
    ring = lambda inset, z: [
        (x + uniform(-0.008, 0.008), y + uniform(-0.008, 0.008), z)
        for x, y in (
            (left + inset, low + inset),
            (right - inset, low + inset),
            (right - inset, high - inset),
            (left + inset, high - inset),
        )
    ]
    colour = shade(mix(STONE, choice([SAND, ROCK, STONE]), 0.35), uniform(0.8, 1.15))
    stone = loft([ring(0.008, depth - 0.04), ring(0.04, depth + uniform(-0.008, 0.012))], colour)
    return stone.without(lambda c, n: n.z < -0.5)


def masonry(left, right, low, high, row, depth, size=0.56):
    cuts = [
        x + uniform(-0.06, 0.06)
        for x in (size * (i + row % 2 / 2) for i in range(-3, 4))
        if left + 0.18 < x < right - 0.18
    ]
    return join(stone_face(a, b, low, high, depth) for a, b in zip([left] + cuts, cuts + [right]))


def stone_wall(height, opening):
    parts = []
    for row, (low, high) in enumerate(courses(height - 0.15, opening, 0.42)):
        for a, b in spans(low, high, opening, POST - 0.06):
            core = polygon([(a, low, 0.06), (b, low, 0.06), (b, high, 0.06), (a, high, 0.06)], MORTAR)
            parts += [
                side
                for side in (
                    core + masonry(a, b, low, high, row, 0.1),
                    (core + masonry(a, b, low, high, row + 1, 0.1)).scale(1, 1, -1),
                )
            ]
    straps = join(box(0.19, 0.08, 0.275, IRON_DARK).at(POST + 0.008, y, 0) for y in (0.25, height - 0.35)).mirrored()
    member = lambda a, b, size: plank(a, b, 0.12 * size, 0.23 * size, IRONWOOD, vary=0.06)
    return join(parts) + frame(height, IRONWOOD, 0.26) + straps + surround(opening, member)


def wall(level, height=STOREY, opening=None):
    return (log_wall, plank_wall, stone_wall)[level - 1](height - GAP, opening)


def rim(colour, top):
    """Four beams round a floor."""
    return join(
        block((-1, -0.25, 0.87), (0.87, top, 1), shade(colour, uniform(0.9, 1.1))).turn(y=90 * i) for i in range(4)
    )


def foundation(level):
    joists = join(block((-0.87, -0.22, z - 0.06), (0.87, -0.07, z + 0.06), WOOD_DARK) for z in (-0.3, 0.3))
    if level == 1:
        section = [(-0.125, -0.06), (-0.08, -0.14), (0.08, -0.14), (0.125, -0.06), (0.085, 0), (-0.085, 0)]
        split = lambda: extrude(section, uniform(1.95, 2), WOOD_LIGHT, rim=shade(POLE, uniform(0.75, 1.1))).paint(
            shade(WOOD, uniform(0.85, 1.3)), lambda c, n: n.y > 0.9
        )
        return join(split().at(i * 0.25 - 0.875, 0, 0) for i in range(8)) + join(
            log((-0.99, -0.19, z), (0.99, -0.19, z), 0.09, sides=6) for z in (-0.8, 0, 0.8)
        )
    if level == 2:

        def board(x):
            joint = choice((-0.3, 0.3))
            return join(
                plank((x, -0.035, a), (x, -0.035, b), 0.274, 0.07, PLANK, (0, 1, 0), vary=0.2)
                for a, b in ((-0.997, joint - 0.005), (joint + 0.005, 0.997))
            )

        under = box(1.9, 0.02, 1.9, shade(WOOD, 0.7)).at(0, -0.062, 0)
        return join(board((i - 3) * 2 / 7) for i in range(7)) + under + rim(WOOD_DARK, -0.07) + joists
    flags = join(masonry(-0.87, 0.87, -0.87 + i * 0.58, -0.29 + i * 0.58, i, 0, 0.7) for i in range(3)).turn(x=-90)
    corners = box(0.2, 0.2, 0.2, IRON_DARK).at(0.903, -0.095, 0.903).around(4)
    return flags + box(1.76, 0.06, 1.76, MORTAR).at(0, -0.06, 0) + rim(IRONWOOD, 0) + joists + corners


def column(level):
    top = STOREY - GAP
    if level == 1:
        trunk = tube(
            [(uniform(-0.015, 0.015), top * i / 4, 0) for i in range(5)], [0.16, 0.135], POLE, 7, caps=WOOD_LIGHT
        )
        return trunk.vary(0.16) + lashing(0.19, 0.4) + lashing(0.175, top - 0.5)
    if level == 2:
        cap = lambda y: box(0.32, 0.2, 0.32, WOOD_DARK, 0.03).at(0, y, 0)
        return (
            plank((0, 0, 0), (0, top - 0.3, 0), 0.22, 0.22, PLANK, bevel=0.035)
            + cap(0.1)
            + cap(top - 0.3)
            + box(0.2, 0.22, 0.2, WOOD_DARK).at(0, top - 0.11, 0)
        )
    drums = join(
        box(0.3, 0.34, 0.3, shade(STONE, uniform(0.75, 1.1)), 0.025).turn(y=uniform(-4, 4)).at(0, 0.37 + 0.34 * i, 0)
        for i in range(6)
    )
    return (
        drums
        + box(0.38, 0.2, 0.38, ROCK, 0.03).at(0, 0.1, 0)
        + box(0.36, 0.41, 0.36, IRONWOOD, 0.03).at(0, top - 0.205, 0)
    )


def stair(level, count=6):
    run = 2 / count
    steps = [(HALF * (i + 1) / count - 0.004, -run * (i + 0.5)) for i in range(count)]
    if level == 1:
        tread = lambda y, z: join(
            log((-0.97, y - 0.08, z + d), (0.97, y - 0.08, z + d), 0.088, POLE, sides=6) for d in (-0.083, 0.083)
        )
        side = log((0.75, -0.02, -0.12), (0.75, HALF - 0.24, -1.85), 0.11) + log(
            (0.75, 0, -1.82), (0.75, HALF - 0.2, -1.82), 0.1
        )
        return join(tread(*step) for step in steps) + side.mirrored()
    if level == 2:
        treads = join(
            plank((-0.9, y - 0.035, z), (0.9, y - 0.035, z), run, 0.07, PLANK, (0, 1, 0), 0.015, 0.2)
            + plank((-0.9, y - 0.15, z + run / 2 - 0.05), (0.9, y - 0.15, z + run / 2 - 0.05), 0.17, 0.03, WOOD)
            for y, z in steps
        )
        string = extrude(
            [(0, 0), (0.4, 0), (2, HALF - 0.3), (2, HALF + 0.02), (1.62, HALF + 0.02), (0, 0.28)], 0.1, WOOD_DARK
        )
        return (
            treads
            + (
                string.turn(y=90).at(0.94, 0, 0) + box(0.12, HALF - 0.2, 0.12, WOOD_DARK).at(0.92, HALF / 2 - 0.1, -1.9)
            ).mirrored()
        )

    def course(i, y, z):
        cuts = [-0.87, uniform(-0.4, -0.2) if i % 2 else uniform(0.2, 0.4), 0.87]
        return join(
            block((a, y - 0.24, z - run / 2), (b, y, z + run / 2), shade(STONE, uniform(0.8, 1.15)), 0.02)
            for a, b in zip(cuts, cuts[1:])
        )

    fill = extrude([(0.3, 0), (1.96, 0), (1.96, HALF - 0.2)], 1.8, MORTAR).turn(y=90)
    rows = [(i * 0.28, 0.28 * (i + 1)) for i in range(4)]
    flank = (
        join(masonry(high * 1.5 - 1.05, 0.97, low, high, i, 0.94) for i, (low, high) in enumerate(rows))
        .turn(y=90)
        .at(0, 0, -1)
    )
    back = join(masonry(-0.9, 0.9, low, high, i, 1.99) for i, (low, high) in enumerate(rows)).turn(y=180)
    string = extrude(
        [(0, 0), (0.4, 0), (2, HALF - 0.25), (2, HALF + 0.02), (1.62, HALF + 0.02), (0, 0.28)], 0.13, IRONWOOD
    )
    return (
        join(course(i, *step) for i, step in enumerate(steps))
        + fill
        + back
        + (flank + string.turn(y=90).at(0.93, 0, 0)).mirrored()
    )


KINDS = {
    "Found": foundation,
    "Wall": wall,
    "HalfWall": lambda level: wall(level, HALF),
    "Column": column,
    "Stair": stair,
    "Window": lambda level: wall(level, opening=WINDOW),
    "Door": lambda level: wall(level, opening=DOOR),
}


def build(kind, level):
    mesh = KINDS[kind](level)
    save(f"Builds/{kind}_{level}", mesh, ao=0.5, ground=kind != "Found")
    item_icon(f"{kind}_{level}", {"Column": mesh.scale(1.7, 1, 1.7), "Found": mesh.turn(x=14, y=8)}.get(kind, mesh))


for kind_name in KINDS:
    for built in (1, 2, 3):
        asset(build, name=f"{kind_name}_{built}", args=(kind_name, built))
