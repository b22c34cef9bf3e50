"""The castaway where he fell, and what he may wear there.

`Player/corpse` is the bare castaway in his linen shirt and breeches, barefoot and bareheaded, with the sockets `Weapon`
and `Bag` for what lies beside him. Each piece of armour has a model of its own, `Player/Worn/<item id>`, drawn over the
same pose, so the game dresses him in whatever he wore.
"""
from mathutils import Matrix

from kit import *

from .arms import SLEEVE
from .clothing import BOOTS, armor_hat_copper, armor_hat_iron, armor_hat_leather, belt, pauldrons, stitches, stud
from .parts import COPPER_LIGHT

HAIR, BREECHES, CREAM = rgb("#5A3620"), rgb("#6B5A48"), rgb("#D9BE94")

# He is drawn standing with his back against z = 0, then laid down.
HEAD = dict(turn=dict(y=35, z=-8), at=(0.01, 1.63, 0.11))
ARMS = [((0.17, 1.39, 0.1), (0.44, 1.42, 0.06), (0.52, 1.67, 0.035)),
        ((-0.17, 1.39, 0.1), (-0.33, 1.15, 0.06), (-0.44, 0.92, 0.035))]
LEGS = [((0.08, 0.88, 0.11), (0.17, 0.47, 0.1), (0.23, 0, 0.08), 30),
        ((-0.08, 0.88, 0.11), (-0.3, 0.54, 0.17), (-0.14, 0.1, 0.08), -45)]
# The trunk's half width and half depth by height.
TRUNK = ([((0.17, 0.11), 0.82), ((0.165, 0.11), 0.98)]
         + [((0.165 + 0.007 * i, 0.11 + 0.003 * i), 1.02 + 0.06 * i) for i in range(7)]
         + [((0.17, 0.09), 1.45)])
FRONT = 0.115  # z of the trunk's axis


def laid(mesh):
    return mesh.at(0, -0.9, 0).turn(x=-90)


def on_head(mesh):
    return mesh.turn(**HEAD["turn"]).at(*HEAD["at"])


def head():
    """Upright and facing +z, with its eyes shut."""
    skull = lathe(
        [(0.05, -0.125), (0.088, -0.08), (0.104, 0), (0.1, 0.045), (0.106, 0.05), (0.09, 0.105), (0.04, 0.135)],
        [HAIR, SKIN, SKIN, SKIN, HAIR, HAIR],
        8,
    )
    skull = skull.paint(HAIR, lambda c, n: c.y > 0.02 and n.z < 0.2 or c.y < 0.045 and n.z < -0.3)
    eye = box(0.036, 0.007, 0.006, BLACK).turn(y=15).at(0.04, 0.004, 0.096) + box(0.042, 0.011, 0.008, HAIR).turn(
        y=15
    ).at(0.04, 0.028, 0.094)
    nose = hull([(0, 0.015, 0.094), (0, -0.04, 0.125), (0.022, -0.044, 0.085), (-0.022, -0.044, 0.085)], SKIN)
    return (
        skull
        + (eye + ball(0.024, SKIN, 5, 3).at(0.098, -0.01, 0)).mirrored()
        + nose
        + box(0.07, 0.016, 0.02, HAIR).at(0, -0.058, 0.083)
    )


def sleeve(shoulder, elbow, wrist, colour, cuff, ease=0.0):
    shoulder, elbow, wrist = V(shoulder), V(elbow), V(wrist)
    path = [shoulder.lerp(elbow, i / 4) for i in range(5)] + [elbow.lerp(wrist, 0.3 + ease * 1.5)]
    return tube(path, [0.07 + ease, 0.055 + ease], [colour] * 4 + [cuff], 7 if ease else 6)


def arm(shoulder, elbow, wrist):
    """The forearm and the hand; the sleeve is the shirt's."""
    elbow, wrist = V(elbow), V(wrist)
    fingers = join(
        tube([(x, 0.08, 0), (x * 1.3, 0.13, 0.008), (x * 1.4, 0.16, 0.035)], 0.012, SKIN, 4)
        for x in (-0.033, -0.011, 0.011, 0.033)
    )
    hand = (
        box(0.088, 0.1, 0.034, SKIN, 0.012).at(0, 0.045, 0)
        + fingers
        + rod((0.035, 0.02, 0), (0.08, 0.07, 0.02), 0.014, SKIN, 4)
    )
    return rod(elbow, wrist, [0.048, 0.032], SKIN) + hand.turn(aim(wrist - elbow)).at(wrist)


def bare_foot():
    """Stands on the origin, toes to +z."""
    foot = tube(
        [(0, 0.05, -0.05), (0, 0.05, 0.02), (0, 0.04, 0.1), (0, 0.03, 0.15), (0, 0.025, 0.17)],
        [(0.04, 0.045), (0.048, 0.045), (0.05, 0.03), (0.042, 0.022), (0.02, 0.015)],
        SKIN,
        7,
        face=(0, 1, 0),
    )
    return foot + cylinder(0.042, 0.1, SKIN, 7).at(0, 0.05, -0.01)


def on_foot(mesh, knee, heel, splay):
    return mesh.turn(y=splay).turn(aim(V(knee) - V(heel))).at(heel)


def shin_and_foot(hip, knee, heel, splay):
    shin = rod(V(knee).lerp(V(heel), 0.4), V(heel) + V(0, 0.08, 0), [0.052, 0.044], SKIN, 7)
    return shin + on_foot(bare_foot(), knee, heel, splay)


def thigh(hip, knee, heel, splay):
    return tube([hip, knee, V(knee).lerp(V(heel), 0.5)], [0.1, 0.078, 0.058], BREECHES, 7)


def trunk(ease, colour, collar):
    """The shirt over the trunk, `ease` metres out, from the belt up to the neck."""
    rings = [((x + ease, z + ease), y) for (x, z), y in TRUNK if y >= 0.98]
    rings += [(0.07 + ease, 1.48), (0.05, 1.485), (0.048, 1.54)]
    return lathe(rings, [colour] * 8 + [collar, collar, SKIN], 10).at(0, 0, FRONT)


def front(y, ease):
    """Where the trunk's front is at a height, `ease` metres out."""
    low, high = next((a, b) for a, b in zip(TRUNK, TRUNK[1:]) if y <= b[1])
    t = (y - low[1]) / (high[1] - low[1])
    return FRONT + low[0][1] + (high[0][1] - low[0][1]) * t + ease


@asset
def corpse():
    # What a piece of armour covers is a node of its own, which the game hides under the piece.
    shirt = trunk(0, SLEEVE, SLEEVE)
    shirt += join(sleeve(*points, SLEEVE, CLOTH) for points in ARMS)
    breeches = lathe([((0.17, 0.11), 0.82), ((0.165, 0.11), 0.98)], BREECHES, 10).at(0, 0, FRONT)
    breeches += belt((0.178, 0.12), 0.95).at(0, 0, FRONT) + join(thigh(*points) for points in LEGS)
    feet = join(shin_and_foot(*points) for points in LEGS)
    body = on_head(head()) + join(arm(*points) for points in ARMS)
    # The weapon lies by the raised right hand, flat, its blade towards his head; the bag by his left shoulder.
    out = V(0.75, 0, -0.66).normalized()
    blade = Matrix(((0, 1, 0), tuple(out), tuple(V(0, 1, 0).cross(out)))).transposed().to_quaternion()
    parts = [Node(name, laid(mesh.vary(0.06))) for name, mesh in (("Trunk", shirt), ("Breeches", breeches),
                                                                  ("Feet", feet))]
    parts += [Node("Weapon", at=(0.58, 0.045, -0.86), turn=blade), Node("Bag", at=(-0.55, 0, -0.58), turn=(0, 25, 0))]
    save("Player/corpse", laid(body.vary(0.06)), nodes=parts, ao=0.5)
    for name, make in (("armor_hat_leather", armor_hat_leather), ("armor_hat_copper", armor_hat_copper),
                       ("armor_hat_iron", armor_hat_iron)):
        worn(name, on_head(make().at(0, 0.03, -0.004)))
    for name, boot_of in BOOTS.items():
        worn(name, join(on_foot(boot_of(), knee, heel, splay) for hip, knee, heel, splay in LEGS))
    shirts()
    trousers()


def worn(name, mesh):
    save(f"Player/Worn/{name}", laid(mesh), ao=0.4)


def sleeves(colour, cuff):
    return join(sleeve(*points, colour, cuff, 0.014) for points in ARMS)


def plate_rows(scale, heights, columns, ease):
    return join(scale.turn(x=-8, y=x * 220).at(x, y, front(y, ease) - 1.6 * x * x) for y in heights for x in columns)


def shirts():
    leather = trunk(0.016, LEATHER, CREAM) + sleeves(HIDE, CREAM)
    lacing = plank((0, 1.15, front(1.15, 0.016)), (0, 1.35, front(1.35, 0.016)), 0.012, 0.005, LEATHER_DARK)
    lacing += stitches((0, 1.16, front(1.16, 0.02)), (0, 1.34, front(1.34, 0.02)), 4)
    worn("armor_shirt_leather", (leather + lacing).vary(0.08))

    scale = box(0.078, 0.072, 0.014, COPPER)
    copper = trunk(0.016, LEATHER_DARK, LEATHER) + sleeves(LEATHER, LEATHER_DARK)
    plates = plate_rows(scale, (1.12, 1.21, 1.3), (-0.12, -0.04, 0.04, 0.12), 0.02)
    shoulders = pauldrons(COPPER, COPPER_LIGHT).scale(1.05).at(0, 1.08, FRONT - 0.01)
    worn("armor_shirt_copper", copper.vary(0.08) + plates.vary(0.15) + shoulders)

    edge = ((0.16, 1.0, 0), (0.19, 1.22, 0), (0.16, 1.4, 0), (0.1, 1.2, 0.05))
    keel = hull(
        [(0, 1.0, 0.03), (0, 1.2, 0.075), (0, 1.4, 0.02)] + [(s * x, y, z) for s in (-1, 1) for x, y, z in edge],
        mix(IRON, STEEL, 0.4),
    ).at(0, 0, front(1.2, 0))
    iron = trunk(0.016, IRON, BRASS) + sleeves(NAVY, BRASS)
    shoulders = pauldrons(IRON, BRASS).scale(1.05).at(0, 1.08, FRONT - 0.01)
    worn("armor_shirt_iron", iron.vary(0.06) + keel.vary() + shoulders)


def trousers():
    def pair(colour, cuff, shin=None):
        # Over the shirt's hem and the breeches' belt.
        made = lathe([((0.19, 0.132), 0.8), ((0.19, 0.134), 1.0)], colour, 10, False).at(0, 0, FRONT)
        for hip, knee, heel, splay in LEGS:
            hip, knee, heel = V(hip), V(knee), V(heel)
            made += tube([hip, knee, knee.lerp(heel, 0.55), knee.lerp(heel, 0.62)], [0.112, 0.09, 0.072, 0.078],
                         [colour, colour, cuff], 7)
            if shin:
                made += shin(knee, heel)
        return made.vary(0.08) + belt((0.198, 0.142), 0.955).at(0, 0, FRONT)

    def guard(plate, bright):
        def shin(knee, heel):
            down = (heel - knee).normalized()
            cap = ball(0.05, bright, 7, 4).scale(1, 1, 0.7).at(knee + V(0, 0, 0.07))
            shell = box(0.085, 0.2, 0.03, plate, 0.01).turn(aim(down)).at(knee.lerp(heel, 0.3) + V(0, 0, 0.072))
            return cap + shell + stud(0.012, GOLD).at(knee + V(0, 0, 0.108))
        return shin

    patch = box(0.07, 0.08, 0.01, HIDE).turn(z=8).at(-0.18, 0.72, 0.25)
    worn("armor_pants_leather", pair(LEATHER, CREAM) + patch)
    worn("armor_pants_copper", pair(LEATHER_DARK, LEATHER, guard(COPPER, COPPER_LIGHT)))
    worn("armor_pants_iron", pair(NAVY, IRON_DARK, guard(IRON, STEEL)))
