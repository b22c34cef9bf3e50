"""Chests of every rarity. The same parts make the boxes of the house and the caskets of the shop."""
from kit import *

from .parts import COPPER_LIGHT, gem, skull_badge, stud

WIDTH, DEPTH, HEIGHT = 1.0, 0.62, 0.42
HINGE = V(0, HEIGHT, -DEPTH / 2)


def chest_body(wood, metal):
    w, d, row = WIDTH / 2 - 0.03, DEPTH / 2 - 0.03, HEIGHT / 3
    boards = join(
        plank((-w, y, s * d), (w, y, s * d), row - 0.006, 0.04, wood, vary=0.2)
        + plank((s * w, y, -d), (s * w, y, d), row - 0.006, 0.04, wood, (1, 0, 0), vary=0.2)
        for y in (row * 0.5, row * 1.5, row * 2.5)
        for s in (-1, 1)
    )
    lining = block((-w + 0.01, 0.1, -d + 0.01), (w - 0.01, HEIGHT, d - 0.01), shade(wood, 0.3)).without(
        lambda c, n: n.y > 0.5
    )
    post = lambda z: box(0.085, HEIGHT, 0.085, metal).at(w - 0.005, HEIGHT / 2, z)
    band = lambda z: box(0.075, HEIGHT - 0.01, 0.02, metal).at(0.25, HEIGHT / 2, z)
    rim = lambda y: lathe(
        [
            (((w + grow) * sqrt(2), (d + grow) * sqrt(2)), y + up)
            for grow, up in ((0.032, 0), (0.032, 0.05), (-0.025, 0.05))
        ],
        shade(metal, 0.85),
        4,
        False,
    )
    fittings = (
        (post(d - 0.005) + post(0.005 - d) + band(d + 0.026) + band(-d - 0.026)).mirrored()
        + rim(0)
        + rim(HEIGHT - 0.052)
    )
    studs = join(stud(0.02, shade(metal, 1.7)).at(0.25, y, d + 0.036) for y in (0.11, 0.21, 0.31)).mirrored()
    handle = torus(0.065, 0.013, metal, 6, 3).turn(z=80).at(w + 0.042, 0.21, 0).mirrored()
    return boards + lining + lining.flip() + fittings + studs + handle


def chest_lid(wood, metal, rise=0.25):
    """Closed, where it lies on the body."""

    def arch(grow):
        return [
            (-(DEPTH / 2 - 0.012 + grow) * cos(i * pi / 6), HEIGHT + (rise + grow) * sin(i * pi / 6) ** 0.8 * (i < 6))
            for i in range(7)
        ]

    slab = lambda grow, width, colour: extrude(arch(grow), width, colour).turn(y=90)
    bands = (slab(0.02, 0.075, metal).at(0.25, 0, 0) + slab(0.022, 0.07, metal).at(WIDTH / 2 - 0.04, 0, 0)).mirrored()
    bands = bands.without(lambda c, n: n.y < -0.9)
    ends = extrude([(x * 0.8, HEIGHT + 0.04 + (y - HEIGHT) * 0.7) for x, y in arch(0)], WIDTH, shade(wood, 0.9)).turn(
        y=90
    )
    return slab(0, WIDTH - 0.06, wood).vary(0.22) + bands + ends


def lock(metal, jewel=None):
    plate = extrude([(-0.085, 0.08), (-0.085, -0.05), (0, -0.12), (0.085, -0.05), (0.085, 0.08)], 0.05, metal, 0.015)
    keyhole = extrude(
        [(-0.02, -0.055), (0.02, -0.055), (0.01, -0.01), (0.024, 0.012), (0, 0.034), (-0.024, 0.012), (-0.01, -0.01)],
        0.056,
        BLACK,
    )
    return (plate + (gem(0.056, jewel).at(0, 0, 0.025) if jewel else keyhole)).at(0, HEIGHT - 0.01, DEPTH / 2 + 0.012)


def chest(wood, metal, trim, jewel=None, rise=0.25):
    return chest_body(wood, metal), chest_lid(wood, metal, rise) + lock(trim, jewel)


def ornaments(wood, jewel):
    """What a mythical chest has besides: (on the body, on the lid)."""
    feet = join(blob(0.075, GOLD, 10, 0.05).at(0.47, 0.05, z) for z in (-0.28, 0.28)).mirrored()
    jewels = gem(0.042, jewel).at(0.36, 0.21, DEPTH / 2 - 0.01).mirrored()
    spikes = join(cone(0.035, 0.08, GOLD, 4).at(x, HEIGHT + 0.26, 0) for x in (0.25, 0.46)).mirrored()
    return feet + jewels, spikes + skull_badge(0.24, GOLD, jewel).turn(x=-48).at(0, HEIGHT + 0.195, 0.2)


def mythical(wood=rgb("#352C44"), jewel=rgb("#C05CFF")):
    return [a + b for a, b in zip(chest(wood, GOLD, GOLD, jewel), ornaments(wood, jewel))]


def crate(x, y, z, wood, frame):
    """(body, lid) of a slatted box with braced sides."""

    def side(width):
        half = width / 2
        slats = join(
            plank(
                (-half, y * (i + 0.5) / 4, -0.03), (half, y * (i + 0.5) / 4, -0.03), y / 4 - 0.008, 0.03, wood, vary=0.2
            )
            for i in range(4)
        )
        rails = join(plank((-half, h, -0.008), (half, h, -0.008), 0.09, 0.03, frame) for h in (0.045, y - 0.045))
        return slats + rails + plank((0.05 - half, 0.07, -0.012), (half - 0.05, y - 0.07, -0.012), 0.08, 0.03, frame)

    lining = box(x - 0.08, y - 0.1, z - 0.08, shade(wood, 0.25)).at(0, y / 2 + 0.05, 0).without(lambda c, n: n.y > 0.5)
    posts = join(
        box(0.09, y - 0.004, 0.09, frame).at(a * (x / 2 - 0.03), y / 2, b * (z / 2 - 0.03))
        for a in (-1, 1)
        for b in (-1, 1)
    )
    body = side(x).at(0, 0, z / 2).around(2) + side(z).at(0, 0, x / 2).around(2, 90) + posts + lining + lining.flip()
    lid = join(
        plank(
            (-x / 2 - 0.02, y + 0.02, at), (x / 2 + 0.02, y + 0.02, at), z / 4 - 0.004, 0.04, wood, (0, 1, 0), vary=0.2
        )
        for at in (z * 1.03 * (i - 1.5) / 4 for i in range(4))
    )
    return (
        body,
        lid + plank((x * 0.36, y + 0.05, -z / 2), (x * 0.36, y + 0.05, z / 2), 0.09, 0.03, frame, (0, 1, 0)).mirrored(),
    )


def save_chest(name, body, lid, hinge=HINGE):
    save(f"Chests/{name}", body, nodes=[Node("Lid", lid.at(-hinge), hinge)], ao=0.5)


@asset
def chests():
    save_chest("Common", *chest(WOOD, WOOD_DARK, BRASS))
    save_chest("Uncommon", *chest(rgb("#5C7A45"), COPPER, COPPER_LIGHT, rgb("#4BE06A")))
    save_chest("Rare", *chest(rgb("#38598C"), IRON, STEEL, rgb("#48B8FF")))
    save_chest("Mythical", *mythical())
    body, lid = crate(0.86, 0.8, 0.86, mix(WOOD_LIGHT, DRIFTWOOD, 0.4), WOOD)
    cord = lambda *path: join(rod(a, b, 0.02, ROPE, 5) for a, b in zip(path, path[1:]))
    knot = blob(0.05, ROPE, 8) + torus(0.06, 0.016, ROPE, 6, 3).turn(z=25).at(0.08, 0.03, 0).mirrored()
    tag = (
        extrude([(0, 0), (0.06, -0.05), (0.06, -0.2), (-0.06, -0.2), (-0.06, -0.05)], 0.01, RED)
        .turn(z=20)
        .at(0.02, 0.68, 0.47)
    )
    save_chest(
        "Supply",
        body + cord((0, 0, 0.45), (0, 0.8, 0.45)).around(4) + tag,
        lid + cord((0, 0.8, 0.45), (0, 0.865, 0.44), (0, 0.875, 0)).around(4) + knot.at(0, 0.89, 0),
        V(0, 0.8, -0.43),
    )
