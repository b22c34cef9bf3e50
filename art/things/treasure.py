"""Money, caskets and the things that quests ask for."""
from kit import *

from .chests import chest, mythical
from .parts import PAPER, TURQUOISE, disc, gem, item, skull_badge, stud, to_camera


def coin(sides=10):
    deep = rgb("#D9951E")
    return lathe(
        [(0.07, 0), (0.07, 0.02), (0.056, 0.02), (0.054, 0.016), (0, 0.016)], [deep, rgb("#FFE47A"), deep, GOLD], sides
    )


def coin_stack(count, piece=None):
    piece = piece or coin()
    step = piece.bounds()[1].y * 1.1
    return join(
        piece.turn(y=uniform(0, 36)).at(uniform(-0.006, 0.006), i * step, uniform(-0.006, 0.006)) for i in range(count)
    )


def coin_face():
    """A coin on edge, showing its star towards +z."""
    star = [(r * sin(i * pi / 5), r * cos(i * pi / 5)) for i, r in enumerate((0.042, 0.018) * 5)]
    return coin(12).turn(x=90) + extrude(star, 0.01, rgb("#C98514")).at(0, 0, 0.016)


@item
def coins():
    return (
        coin_stack(7).at(-0.01, 0, -0.08)
        + coin_stack(4).at(0.11, 0, -0.01)
        + coin_stack(2).at(0.07, 0, 0.12)
        + coin_face().scale(1.15).turn(x=-22, y=18).at(-0.07, 0.08, 0.07)
    )


def black_mark():
    """Faces +z."""
    token = lathe(
        [(0.15, -0.02), (0.16, 0), (0.15, 0.022), (0.132, 0.022), (0.128, 0.012), (0, 0.012)],
        [IRON_DARK, IRON_DARK, rgb("#8E2A2A"), BLACK, COAL],
        14,
    ).turn(x=90)
    return token + skull_badge(0.165).at(0, 0, 0.022)


@item
def blackMark():
    return black_mark().turn(x=-18, y=14)


@item
def amulet():
    rays = extrude(
        [(r * sin(i * pi / 10), r * cos(i * pi / 10)) for i, r in enumerate((0.145, 0.11) * 10)], 0.016, rgb("#DD9E26")
    )
    boss = lathe([(0.108, 0), (0.1, 0.022), (0.08, 0.022), (0.074, 0.01)], [GOLD, rgb("#FFE47A"), BRASS], 12).turn(x=90)
    cord = tube(
        curve(
            [
                (0, 0.16, 0),
                (0.1, 0.22, -0.01),
                (0.1, 0.3, -0.02),
                (0, 0.31, -0.02),
                (-0.12, 0.28, -0.02),
                (-0.09, 0.21, -0.01),
                (0, 0.16, 0),
            ],
            2,
        ),
        0.009,
        LEATHER,
        4,
    )
    beads = ball(0.018, TURQUOISE, 6, 4).at(0.05, 0.183, 0).mirrored()
    return (
        (
            rays
            + boss
            + gem(0.074, TURQUOISE, 8).vary(0.2).at(0, 0, 0.012)
            + cord
            + beads
            + torus(0.02, 0.009, GOLD, 6).turn(z=90).at(0, 0.155, 0)
        )
        .turn(z=12)
        .turn(x=-18, y=16)
    )


def casket(parts):
    return join(parts).scale(0.36, 0.44, 0.44)


@item
def lootbox_common():
    return casket(chest(rgb("#3F9A4A"), BRASS, GOLD, rgb("#8BFF8A")))


@item
def lootbox_rare():
    return casket(chest(rgb("#2F6FD0"), STEEL, STEEL, rgb("#62E0FF")))


@item
def lootbox_mythical():
    return casket(mythical(rgb("#7A38BC"), rgb("#FF5CD0")))


@item
def quest_bellows():
    half = [(0.025, -0.16), (0.1, -0.06), (0.135, 0.04), (0.11, 0.12), (0.025, 0.17)]
    outline = [(-x, y) for x, y in half[::-1]] + half
    spread = lambda mesh, angle: mesh.turn(x=angle, about=(0, -0.2, 0))
    board = extrude(outline, 0.018, WOOD, rim=WOOD_LIGHT) + plank(
        (0, 0.16, 0), (0, 0.29, 0), 0.044, 0.02, WOOD, bevel=0.006
    )
    pleats = loft(
        [
            spread(
                Mesh([(x * (1 - 0.2 * (i % 2)), y - 0.03 * (i % 2) * (y > 0), 0) for x, y in outline]), 5 * i - 15
            ).points
            for i in range(7)
        ],
        [LEATHER_DARK, shade(RED, 0.6)],
    )
    tacks = join(stud(0.011, GOLD).at(x * 0.8, y * 0.85, 0.009) for x, y in outline)
    nozzle = lathe([(0.01, -0.32), (0.02, -0.21), (0.036, -0.2), (0.036, -0.14)], GOLD, 7)
    return to_camera((spread(board + tacks, 16) + spread(board, -16) + pleats + nozzle).turn(y=140).turn(z=-48))


def page():
    """Faces +z."""
    place = lambda u, v: V(0.15 - 0.3 * u, 0.4 * v - 0.2, 0.035 * (2 * v - 1) ** 3 + 0.02 * (2 * u - 1) ** 2)
    paper = sheet(place, 6, 8, lambda i, j: PAPER if 0 < i < 5 and 0 < j < 7 else shade(PAPER, 0.82))
    paper = paper.warp(lambda p: p + V(uniform(-0.016, 0.008) * (p.x > 0.14), 0, 0))
    stroke = lambda a, b, width, colour: plank(
        place(*a) + V(0, 0, 0.004), place(*b) + V(0, 0, 0.004), width, 0.002, colour
    )
    words = join(
        stroke((u, v), (u + uniform(0.15, 0.21), v), 0.011, LEATHER_DARK)
        for v in (0.84, 0.74, 0.64, 0.54)
        for u in (0.15, 0.4, 0.65)
    )
    trail = join(
        stroke((u, 0.22 + 0.08 * sin(u * 14)), (u + 0.06, 0.22 + 0.08 * sin(u * 14 + 0.8)), 0.009, NAVY)
        for u in (0.16, 0.28, 0.4, 0.52)
    )
    return (
        paper.two_sided()
        + words
        + trail
        + stroke((0.66, 0.17), (0.86, 0.35), 0.016, RED)
        + stroke((0.66, 0.35), (0.86, 0.17), 0.017, RED)
    )


@item
def quest_logbook_page():
    return page().turn(z=10).turn(x=-25, y=16)


@item
def quest_compass():
    case = lathe(
        [(0.14, -0.04), (0.16, -0.02), (0.16, 0.02), (0.148, 0.034), (0.128, 0.03), (0.125, 0.01), (0, 0.01)],
        [BRASS, BRASS, GOLD, GOLD, shade(BRASS, 0.5), WHITE],
        14,
    ).turn(x=90)
    rose = extrude(
        [(r * sin(i * pi / 8), r * cos(i * pi / 8)) for i, r in enumerate((0.115, 0.025, 0.075, 0.025) * 4)],
        0.004,
        IRON,
    )
    needle = lambda colour: extrude([(-0.022, 0), (0.022, 0), (0, 0.11)], 0.008, colour).at(0, 0, 0.022)
    return (
        (
            case
            + rose.at(0, 0, 0.012)
            + needle(RED).turn(z=35)
            + needle(NAVY).turn(z=215)
            + disc(0.015, GOLD).at(0, 0, 0.028)
            + torus(0.04, 0.011, GOLD, 8).turn(x=90).at(0, 0.205, 0)
            + cylinder(0.022, 0.03, BRASS).at(0, 0.15, 0)
        )
        .turn(z=-15)
        .turn(x=-25, y=10)
    )
