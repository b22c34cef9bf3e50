"""The castaway where he fell, with his sea bag beside him."""
from kit import *

from .arms import SLEEVE
from .clothing import bag_sailor, belt, boot

HAIR, BREECHES = rgb("#5A3620"), rgb("#6B5A48")


def head():
    """Upright and facing +z, with its eyes shut."""
    skull = lathe(
        [(0.05, -0.125), (0.088, -0.08), (0.104, 0), (0.1, 0.045), (0.106, 0.05), (0.09, 0.105), (0.04, 0.135)],
        [HAIR, SKIN, SKIN, RED, RED, RED],
        8,
    )
    skull = skull.paint(HAIR, lambda c, n: c.y < 0.045 and n.z < -0.3)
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


def arm(shoulder, elbow, wrist):
    shoulder, elbow, wrist = V(shoulder), V(elbow), V(wrist)
    sleeve = tube(
        [shoulder.lerp(elbow, i / 4) for i in range(5)] + [elbow.lerp(wrist, 0.3)],
        [0.07, 0.055],
        [SLEEVE, NAVY] * 2 + [WHITE],
    )
    fingers = join(
        tube([(x, 0.08, 0), (x * 1.3, 0.13, 0.008), (x * 1.4, 0.16, 0.035)], 0.012, SKIN, 4)
        for x in (-0.033, -0.011, 0.011, 0.033)
    )
    hand = (
        box(0.088, 0.1, 0.034, SKIN, 0.012).at(0, 0.045, 0)
        + fingers
        + rod((0.035, 0.02, 0), (0.08, 0.07, 0.02), 0.014, SKIN, 4)
    )
    return sleeve + rod(elbow, wrist, [0.048, 0.032], SKIN) + hand.turn(aim(wrist - elbow)).at(wrist)


def leg(hip, knee, heel, splay):
    shoe = boot(LEATHER_DARK, LEATHER, LEATHER_DARK).turn(y=splay).turn(aim(V(knee) - V(heel))).at(heel)
    return tube([hip, knee, V(knee).lerp(V(heel), 0.5)], [0.1, 0.078, 0.058], BREECHES, 7) + shoe


@asset
def corpse():
    # Drawn standing with his back against z = 0, then laid down.
    trunk = lathe(
        [((0.17, 0.11), 0.82), ((0.165, 0.11), 0.98)]
        + [((0.165 + 0.007 * i, 0.11 + 0.003 * i), 1.02 + 0.06 * i) for i in range(7)]
        + [((0.17, 0.09), 1.45), (0.05, 1.48), (0.048, 1.54)],
        [BREECHES, SLEEVE] + [NAVY, SLEEVE] * 3 + [SLEEVE, SLEEVE, SKIN],
        10,
    )
    body = (trunk + belt((0.178, 0.12), 0.95)).at(0, 0, 0.115) + head().turn(y=35, z=-8).at(0.01, 1.63, 0.11)
    body += arm((0.17, 1.39, 0.1), (0.44, 1.42, 0.06), (0.52, 1.67, 0.035)) + arm(
        (-0.17, 1.39, 0.1), (-0.33, 1.15, 0.06), (-0.44, 0.92, 0.035)
    )
    body += leg((0.08, 0.88, 0.11), (0.17, 0.47, 0.1), (0.23, 0, 0.08), 30) + leg(
        (-0.08, 0.88, 0.11), (-0.3, 0.54, 0.17), (-0.14, 0.1, 0.08), -45
    )
    save(
        "Player/corpse",
        body.vary(0.06).at(0, -0.9, 0).turn(x=-90) + bag_sailor().turn(z=-14).at(-0.52, 0.01, -0.6),
        ao=0.5,
    )
