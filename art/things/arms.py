"""The player's arms, seen from the camera at the origin."""
from dataclasses import dataclass, replace

from kit import *

from .parts import item_icon, to_camera, wrap

SHOULDER, ELBOW, WRIST = V(0.24, -0.3, -0.06), V(0.24, -0.36, 0.25), V(0.24, -0.33, 0.53)
GRIP = WRIST + V(-0.026, 0.004, 0.088)
SLEEVE, NAIL = rgb("#DCD3BA"), rgb("#F0C4A6")
# Knuckle, measured from the grip, and length. The right hand rests thumb up, with its palm towards -x.
FINGERS = {
    "Index": (V(0.033, 0.034, 0.008), 0.98),
    "Middle": (V(0.036, 0.011, 0.012), 1.05),
    "Ring": (V(0.034, -0.012, 0.008), 0.98),
    "Little": (V(0.029, -0.033, 0), 0.82),
}
THUMB = [V(0.012, 0.02, -0.068), V(-0.012, 0.046, -0.036), V(-0.022, 0.056, -0.002), V(-0.026, 0.058, 0.028)]
SIDES = {"R": 1, "L": -1}


def skeleton():
    rig = Rig()
    rig.bone("Root", None, (0, 0, 0))
    rig.bone("DeathCamera", "Root", (0, 0, 0))
    for side, sign in SIDES.items():
        add = lambda name, parent, head: rig.bone(name + side, parent, head * V(sign, 1, 1))
        hand = add("Hand", add("Forearm", add("UpperArm", "Root", SHOULDER), ELBOW), WRIST)
        for name, (knuckle, size) in FINGERS.items():
            add(name + "Tip", add(name, hand, GRIP + knuckle), GRIP + knuckle + V(0, 0, 0.044 * size))
        add("ThumbTip", add("Thumb", hand, GRIP + THUMB[0]), GRIP + THUMB[2])
    rig.bone("Tool", "HandR", GRIP)
    return rig


def finger(path, radii, base, tip, parent):
    """Skinned ring by ring, so that the knuckles stay sharp. The last stretch bears the nail."""
    digit = tube(path, radii, SKIN, 6, face=(1, 0, 0))
    weights = [{parent: 1}, {parent: 0.4, base: 0.6}, {base: 0.5, tip: 0.5}] + [{tip: 1}] * 3
    digit.extras = [{"bones": weights[i // 6]} for i in range(len(digit.points))]
    nail = (len(path) - 2) * 6 - 1
    digit.faces[nail] = digit.faces[nail]._replace(colour=NAIL)
    return digit


def hand_mesh(side):
    """The right hand about its grip, bound to the bones of `side`."""
    hand = "Hand" + side
    palm = tube(
        [
            (0.026, -0.004, -0.1),
            (0.025, -0.002, -0.07),
            (0.027, 0.002, -0.04),
            (0.033, 0.001, 0.002),
            (0.033, 0.002, 0.014),
        ],
        [(0.022, 0.029), (0.024, 0.036), (0.023, 0.048), (0.017, 0.05), (0.009, 0.042)],
        SKIN,
        8,
        face=(0, 1, 0),
    )
    web = hull(
        [
            (0.012, 0.036, -0.062),
            (0.036, 0.043, -0.004),
            (0.02, 0.044, -0.014),
            (-0.012, 0.052, -0.03),
            (-0.008, 0.02, -0.034),
            (0.01, -0.01, -0.07),
            (0.02, 0, -0.02),
            (0.036, 0.03, -0.06),
        ],
        SKIN,
    )
    parts = [(palm + web).bind(hand)]
    for name, (knuckle, size) in FINGERS.items():
        steps = ((0, -0.022), (0.002, 0), (0, 0.044), (0, 0.074), (-0.013, 0.088), (-0.018, 0.092))
        path = [knuckle + V(x, 0, z) * size for x, z in steps]
        radii = [r * size**0.5 for r in (0.011, 0.0145, 0.0138, 0.012, 0.0105, 0.006)]
        parts.append(finger(path, radii, name + side, name + "Tip" + side, hand))
    path = THUMB + [THUMB[3] + V(0, -0.001, 0.007)]
    parts.append(finger(path, [0.02, 0.02, 0.0155, 0.013, 0.007], "Thumb" + side, "ThumbTip" + side, hand))
    return join(parts).vary(0.035)


def arm_mesh(rig, side):
    along = lambda share: WRIST.lerp(ELBOW, share)
    round_arm = lambda mesh: mesh.turn(aim(ELBOW - WRIST, (0, 1, 0))).at(WRIST)
    forearm = tube(
        [along(t) for t in (0.6, 0.35, 0.1, -0.04)],
        [(0.04, 0.046), (0.034, 0.041), (0.025, 0.031), (0.022, 0.03)],
        SKIN,
        8,
        face=(0, 1, 0),
    ).vary(0.035)
    cuff = lathe([(0.034, 0.125), (0.051, 0.112), (0.058, 0.13), (0.056, 0.155), (0.05, 0.163)], WHITE, 8, False)
    sleeve = tube(
        [SHOULDER, SHOULDER.lerp(ELBOW, 0.6), ELBOW] + [along(t) for t in (0.88, 0.8, 0.72, 0.64, 0.56)],
        [0.065, 0.064, 0.06, 0.055, 0.05],
        [SLEEVE, SLEEVE, NAVY, SLEEVE, NAVY, SLEEVE, NAVY],
        8,
        face=(0, 1, 0),
    )
    if side == "R":
        band = wrap(0.038, 0.022, 0.07, LEATHER, 3, 8).scale(0.88, 1, 1.04)
    else:
        band = torus(0.033, 0.0055, RED, 8).scale(0.88, 1, 1.04).at(0, 0.035, 0) + ball(0.009, BONE, 5, 3).at(
            0, 0.035, 0.039
        )
    limb = forearm + sleeve.vary(0.06) + round_arm(cuff.jitter(0.003).vary(0.06) + band)
    limb = limb.scale(SIDES[side], 1, 1).bind(
        rig.chain("UpperArm" + side, "Forearm" + side, "Hand" + side, blend=0.025)
    )
    return limb + hand_mesh(side).at(GRIP).scale(SIDES[side], 1, 1)


@dataclass(frozen=True)
class Hand:
    """Where a hand's grip is and how it is turned, written for the right hand; the left one is its mirror image."""

    at: tuple
    turn: tuple
    curl: float = 1.0  # 0 is open, 1 fits a haft, more makes a fist
    slant: float = 0.0  # degrees that the tool leans forwards within the hand

    def blend(self, other, t):
        return Hand(
            V(self.at).lerp(V(other.at), t),
            V(self.turn).lerp(V(other.turn), t),
            lerp(self.curl, other.curl, t),
            lerp(self.slant, other.slant, t),
        )

    def nudged(self, at=(0, 0, 0), turn=(0, 0, 0), curl=0.0):
        return replace(self, at=V(self.at) + V(at), turn=V(self.turn) + V(turn), curl=self.curl + curl)


@dataclass(frozen=True)
class Stance:
    right: Hand
    left: Hand
    fall: float = 0.0  # 1 is lying on the ground

    def blend(self, other, t):
        return Stance(self.right.blend(other.right, t), self.left.blend(other.left, t), lerp(self.fall, other.fall, t))

    def nudged(self, at=(0, 0, 0), turn=(0, 0, 0)):
        """Moves both hands the same way on the screen."""
        return Stance(self.right.nudged(at, turn), self.left.nudged(V(at) * V(-1, 1, 1), V(turn) * V(1, -1, -1)))


def pose_arm(pose, side, hand):
    sign, rig = SIDES[side], pose.rig
    flip = V(sign, 1, 1)
    upper, lower, end = ("UpperArm" + side, "Forearm" + side, "Hand" + side)
    rotation = euler(*(V(hand.turn) * V(1, sign, sign)))
    wrist = V(hand.at) * flip - rotation @ ((GRIP - WRIST) * flip)
    # The shoulder is out of sight, so it goes after a hand that would otherwise be out of reach.
    stretch = wrist - rig.head(upper)
    pose = pose.shift(**{upper: stretch.normalized() * max(0.0, stretch.length - 0.56)})
    pose = pose.reach(upper, lower, end, wrist, V(0.5, -1, 0) * flip - rotation @ V(0, 0, 1))
    # The forearm rolls with the hand, which keeps the wrist from wringing.
    heading = wrist - pose.world(lower).translation
    pose = pose.face(lower, (rotation @ rig.offset(end)).rotation_difference(heading) @ rotation).face(end, rotation)

    turns = {}
    for i, name in enumerate(FINGERS):
        curl = hand.curl + max(0.0, 1 - hand.curl) * 0.09 * i
        spread = max(0.0, 1 - hand.curl) * (i - 1.2) * 9
        turns[name + side] = euler(y=-sign * 56 * curl) @ euler(x=spread)
        turns[name + "Tip" + side] = (0, -sign * 76 * curl, 0)
    turns["Thumb" + side] = (lerp(-16, 6, hand.curl), sign * lerp(-9, 8, max(0, hand.curl - 1) * 3), 0)
    turns["ThumbTip" + side] = (lerp(-10, 36, hand.curl), sign * 14 * hand.curl**2, 0)
    return pose.turn(**turns)


def posed(rig, stance):
    pose = pose_arm(pose_arm(rig.pose(), "R", stance.right), "L", stance.left).turn(Tool=(stance.right.slant, 0, 0))
    return pose.shift(Root=V(-0.25, -1.25, -0.2) * stance.fall).turn(Root=V(-12, 0, 62) * stance.fall)


LOOSE = Hand((0.25, -0.235, 0.5), (-30, -8, 82), 0.22)
LOWERED = Hand((0.3, -0.52, 0.32), (35, -15, 20), 0.6)
TOOL = Stance(Hand((0.28, -0.185, 0.54), (-2, -32, -6), slant=14), LOOSE)
FIST = Stance(Hand((0.19, -0.15, 0.46), (-42, -30, -18), 1.35), Hand((0.18, -0.135, 0.5), (-44, -28, -18), 1.35))
SPEAR = Stance(Hand((0.26, -0.215, 0.5), (30, -16, 0), slant=36), LOOSE)
AIM = Stance(Hand((0.22, -0.2, 0.47), (-4, -13, -4)), Hand((-0.19, -0.165, 0.62), (-14, -52, -78), 0.75))


def breathing(stance, time):
    beat = tau * time / 3
    return stance.nudged((0.002 * sin(beat), 0.005 * sin(beat + 1), 0), (1.2 * sin(beat), 0, 0.6 * cos(beat)))


def walking(stance, swing, time):
    """Two steps: the hands trace a figure of eight, and `swing` apart like a runner's."""
    beat = tau * time / 0.8
    both = stance.nudged(
        (0.014 * sin(beat), 0.009 * cos(2 * beat) - 0.008, 0), (1.8 * sin(2 * beat), 0, -1.8 * sin(beat))
    )
    stride = V(0, 0.012, 0.025) * swing * sin(beat)
    return Stance(both.right.nudged(stride), both.left.nudged(-stride))


def actions():
    """(name, keys, event) of every clip that plays once. An event falls on the key that eases "in"."""

    def right(at, turn, slant=10, left=LOOSE, curl=1.0):
        return Stance(Hand(at, turn, curl, slant), left)

    back, brace = LOOSE.nudged((0.06, -0.12, -0.1)), LOOSE.nudged((-0.02, 0.04, 0.04), (-10, 0, 0), -0.2)
    guard = FIST.left.nudged((0.04, -0.05, -0.1))
    yield "Punch", [
        (0, FIST),
        (0.22, right((0.29, -0.2, 0.36), (-40, -18, -20), 0, FIST.left.nudged((0, 0.02, 0.03)), 1.3)),
        (0.36, right((0.06, -0.08, 0.66), (-22, -14, 80), 0, guard, 1.35), "in"),
        (0.48, right((0.035, -0.09, 0.69), (-16, -18, 88), 0, guard, 1.35), "out"),
        (0.82, FIST.nudged((0, -0.015, -0.015))),
        (1, FIST),
    ], "SendEvent"
    yield "Swing", [
        (0, TOOL),
        (0.24, right((0.33, -0.04, 0.5), (-24, -5, -24), 0, brace)),
        (0.28, right((0.34, -0.025, 0.49), (-28, -2, -27), 0, brace)),
        (0.4, right((0.07, -0.13, 0.62), (26, -38, -32), 30, back), "in"),
        (0.54, right((-0.17, -0.3, 0.52), (42, -78, -30), 38, LOWERED), "out"),
        (0.84, TOOL.nudged((-0.01, -0.03, 0), (6, 0, 0))),
        (1, TOOL),
    ], "SendEvent"
    yield "Thrust", [
        (0, SPEAR),
        (0.26, right((0.32, -0.17, 0.33), (36, -10, 0), 42, brace)),
        (0.4, right((0.12, -0.14, 0.76), (32, -9, 12), 50, back), "in"),
        (0.52, right((0.1, -0.145, 0.8), (33, -9, 22), 50, back), "out"),
        (0.85, SPEAR.nudged((0, -0.015, -0.02))),
        (1, SPEAR),
    ], "SendEvent"
    steady = AIM.nudged((-0.03, 0.02, 0.01), (0, 2, 0))
    kicked = Stance(
        steady.right.nudged((0.01, 0.035, -0.08), (-20, 2, -5)), steady.left.nudged((0, 0.07, -0.09), (-14, 0, 0))
    )
    yield "Shoot", [
        (0, AIM),
        (0.14, steady, "in"),
        (0.21, kicked, "out"),
        (0.55, AIM.nudged((0, -0.018, 0), (3, 0, 0))),
        (1, AIM),
    ], "SendEvent"
    bite = right((0.12, -0.17, 0.62), (20, -36, -38), 22, back)
    yield "Chop", [
        (0, TOOL),
        (0.28, right((0.33, -0.08, 0.5), (-22, 0, -30), 0, brace)),
        (0.42, bite, "in"),
        (0.47, bite.nudged((0.015, 0.008, -0.012), (-5, 3, 0)), "out"),
        (0.56, bite.nudged((0, -0.01, 0), (2, 0, 5))),
        (0.9, TOOL),
    ], "UseEvent"
    blow = right((0.11, -0.22, 0.6), (32, -20, 2), 24, back)
    yield "Mine", [
        (0, TOOL),
        (0.3, right((0.27, 0.07, 0.44), (-44, -16, -6), 0, brace)),
        (0.44, blow, "in"),
        (0.52, blow.nudged((0, 0.04, -0.015), (-14, 0, 0)), "out"),
        (0.62, blow.nudged((0.02, 0.01, -0.02), (-6, 0, 0))),
        (0.9, TOOL),
    ], "UseEvent"
    yield "Fish", [
        (0, SPEAR),
        (0.3, right((0.31, -0.04, 0.4), (44, -16, 0), 50, brace)),
        (0.44, right((0.13, -0.17, 0.7), (46, -10, 8), 52, back), "in"),
        (0.56, right((0.12, -0.2, 0.72), (48, -10, 20), 52, back), "out"),
        (0.9, SPEAR),
    ], "UseEvent"
    aside = TOOL.right.nudged((0.06, -0.07, -0.04), (0, 8, -10))
    yield "PickUp", [
        (0, TOOL),
        (0.2, Stance(aside, Hand((0.1, -0.12, 0.62), (-30, -12, 88), 0))),
        (0.32, Stance(aside, Hand((0.06, -0.22, 0.7), (22, -16, 78), 1.15)), "in"),
        (0.52, Stance(aside, Hand((0.2, -0.26, 0.38), (-20, -35, -10), 1.2))),
        (0.7, TOOL),
    ], "PickUp"
    stowed = Stance(Hand((0.34, -0.62, 0.3), (62, -20, -10), slant=30), LOWERED)
    yield "Change", [
        (0, TOOL),
        (0.07, TOOL.nudged((0, 0.015, 0), (-4, 0, 0))),
        (0.26, stowed, "in"),
        (0.49, TOOL.nudged((0, 0.018, 0), (-6, 0, 0)), "out"),
        (0.6, TOOL),
    ], "ChangeWeapon"
    flinch = Stance(
        TOOL.right.nudged((0.03, 0.03, -0.07), (-14, 0, -12)), Hand((0.2, -0.12, 0.42), (-48, -32, 55), 0.15)
    )
    yield "Impact", [(0, TOOL), (0.08, flinch, "out"), (0.3, TOOL.nudged((0, -0.012, 0))), (0.4, TOOL)], None
    flung = Stance(Hand((0.3, -0.08, 0.46), (-44, -10, -25), 0.9), Hand((0.22, -0.06, 0.44), (-55, -15, 60), 0))
    limp = Stance(Hand((0.16, -0.56, 0.4), (50, -50, 10), 0.8, 30), Hand((0.27, -0.14, 0.52), (-8, 4, -8), 0.35), 1)
    grasping = replace(limp, left=Hand((0.12, -0.07, 0.58), (-28, -8, 40), 0.05))
    yield "Death", [
        (0, TOOL),
        (0.18, flung, "out"),
        (0.4, replace(flung.nudged((0, -0.03, 0)), fall=0.06)),
        (0.9, limp, "in"),
        (1.03, replace(limp, fall=0.95), "out"),
        (1.2, limp),
        (1.7, grasping),
        (2.3, limp),
        (3, limp),
    ], None


def clips(rig):
    finish = lambda stance: posed(rig, stance)
    for prefix, stance, swing in (("", TOOL, 1), ("Fist", FIST, 1), ("Spear", SPEAR, 1), ("Aim", AIM, 0)):
        yield Clip(prefix + "Idle", 3, lambda time, s=stance: finish(breathing(s, time)), rate=8)
        yield Clip(prefix + "Walk", 0.8, lambda time, s=stance, w=swing: finish(walking(s, w, time)))
    for name, keys, event in actions():
        events = [(event, next(key[0] for key in keys if key[2:] == ("in",)))] if event else []
        yield Clip.keyed(name, keys, events, finish, rate=50 if event else 30)


@asset
def arms():
    rig = skeleton()
    save("Player/arms", arm_mesh(rig, "R") + arm_mesh(rig, "L"), rig=rig, clips=list(clips(rig)), ao=0.25, ground=False)
    fist = load("Player/arms", clip="FistIdle").without(lambda c, n: c.x < 0)
    grip = posed(rig, FIST).world("Tool").inverted()
    fist = fist.warp(lambda p: grip @ p).without(lambda c, n: c.z < -0.165)
    item_icon("weapon_hand", to_camera(fist.turn(x=-90).turn(y=-108).turn(x=-12, z=-20)))
