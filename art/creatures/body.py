"""The human skeleton and its clips. People differ in `girth`, which widens the trunk and moves the limbs out."""
from kit import *

from .motion import Stance, blow_event, charge_clip, footfall, gait_clip, wave

LEGS = {"Left": (-0.15, 0, 1), "Right": (0.15, 0, 1)}
SIDES = (("Right", 1), ("Left", -1))
WALK_STRIDE, RUN_STRIDE = 1.2, 2.3


def skeleton(girth):
    rig = Rig()
    rig.bone("Hips", None, (0, 0.92, 0))
    rig.bone("Chest", "Hips", (0, 1.1, 0))
    rig.bone("Neck", "Chest", (0, 1.45, 0))
    rig.bone("Head", "Neck", (0, 1.54, 0.01))
    shoulder, hip = 0.06 + 0.19 * girth, 0.105 * girth ** 0.7
    for side, s in SIDES:
        rig.bone(side + "Arm", "Chest", (s * shoulder, 1.38, 0))
        rig.bone(side + "Forearm", side + "Arm", (s * (shoulder + 0.03), 1.11, -0.01))
        rig.bone(side + "Hand", side + "Forearm", (s * (shoulder + 0.04), 0.86, 0))
        rig.bone(side + "Thigh", "Hips", (s * hip, 0.88, 0))
        rig.bone(side + "Shin", side + "Thigh", (s * (hip + 0.01), 0.49, 0.03))
        rig.bone(side + "Foot", side + "Shin", (s * (hip + 0.015), 0.1, 0))
    return rig


def finish(stance):
    return stance.planted(LEGS)


def arm(side, upper, elbow=0, wrist=0, twist=0):
    """Turns for one arm, given as for the right: -x swings it forwards, +z lifts it outwards."""
    s = dict(SIDES)[side]
    return {side + "Arm": (upper[0], s * upper[1], s * upper[2]), side + "Forearm": (-elbow, 0, 0),
            side + "Hand": (wrist, s * twist, 0)}


def arms(right, left=None):
    return {**arm("Right", *right), **arm("Left", *(left or right))}


class Person:
    def __init__(self, rig):
        self.rest = Stance(rig.pose())
        self.easy = self.rest.hips(0, -0.015, 0).step(Left=((-0.03, 0, 0.04), 0), Right=((0.03, 0, -0.03), 0))
        self.standing = self.easy.turn(**arms(((4, 0, 9), 26, 32), ((4, 0, 9), 18)))
        self.braced = self.rest.hips(0, -0.07, 0).step(Left=((-0.06, 0, 0.2), 0), Right=((0.07, 0, -0.18), 0))
        self.guard = self.braced.turn(Hips=(0, 14, 0), Chest=(8, -4, 0), Head=(-6, -9, 0),
                                      **arms(((-12, 8, 22), 72, 26), ((-24, -8, 18), 78)))

    def idle(self):
        left = self.standing.hips(-0.03, 0, 0).turn(Hips=(0, 0, -3), Chest=(0, -8, 5), Head=(0, -30, 0))
        right = self.standing.hips(0.03, 0, 0).turn(Hips=(0, 0, 3), Chest=(0, 8, -5), Head=(-5, 32, 0))
        looks = Clip.keyed("", [(0, self.standing), (0.8, self.standing), (1.5, left), (2.7, left), (3.6, right),
                                (4.8, right), (5.6, self.standing), (6, self.standing)]).pose
        return Clip("Idle", 6, lambda time: finish(self.breathing(looks(time), time / 3)), rate=10)

    @staticmethod
    def breathing(stance, phase, depth=1):
        breath = depth * wave(phase)
        return stance.hips(0, 0.005 * breath, 0).turn(
            Chest=(-1.5 * breath, 0, 0), Head=(1.2 * breath, 0, 0), **arms(((0, 0, 1.5 * breath), 2 * breath)))

    def walking(self, phase, stride):
        swing, lag = wave(phase + 0.25), wave(phase + 0.15)
        feet = {leg: footfall(phase + start, stride, 0.56, 0.1, 26) for leg, start in (("Left", 0), ("Right", 0.5))}
        return self.rest.step(**feet).hips(-0.025 * wave(phase), -0.05 - 0.028 * wave(2 * phase + 0.2), 0).turn(
            Hips=(2, 8 * swing, -3 * wave(phase)), Chest=(2, -15 * swing, 5 * wave(phase)), Head=(-3, 6 * swing, 0),
            **arms(((-14 * swing, 0, 10), 32 + 8 * lag, 28), ((24 * swing, 0, 10), 22 - 12 * lag)))

    @staticmethod
    def running_legs(stance, phase, stride):
        feet = {}
        for leg, start in (("Left", 0), ("Right", 0.5)):
            offset, pitch = footfall(phase + start, stride, 0.3, 0.3, 60)
            feet[leg] = offset - V(0, 0, 0.06), pitch
        pose = stance.pose
        level = Stance(Pose(pose.rig, pose.turns))
        return level.step(**feet).hips(0, -0.075 - 0.04 * wave(2 * phase - 0.05), 0).turn(Hips=(9, 0, 0))

    def running(self, phase, stride):
        swing, lag = wave(phase + 0.33), wave(phase + 0.23)
        return self.running_legs(self.rest.turn(
            Hips=(0, 9 * swing, 0), Chest=(7, -22 * swing, 0), Head=(-14, 12 * swing, 0),
            **arms(((-14 - 26 * swing, 0, 20), 82 + 10 * lag, 20), ((44 * swing, 0, 14), 78 - 18 * lag))), phase, stride)

    def chop(self):
        raised = self.braced.hips(0.02, 0.02, -0.1).turn(
            Hips=(-4, 24, 0), Chest=(-12, 16, 6), Head=(10, -34, 0), **arms(((-142, 0, 24), 62, 8), ((-62, 0, 20), 36)))
        poised = raised.turn(Chest=(-3, 4, 0), RightForearm=(-10, 0, 0))
        struck = self.braced.hips(-0.02, -0.05, 0.15).turn(
            Hips=(6, -12, 0), Chest=(12, -14, -4), Head=(-14, 22, 0), **arms(((-92, 12, 0), 12, 58), ((24, 0, 26), 56)))
        through = self.braced.hips(-0.03, -0.09, 0.17).turn(
            Hips=(9, -18, 0), Chest=(20, -20, -6), Head=(-22, 30, 0), **arms(((-48, -6, -8), 8, 62), ((36, 0, 30), 46)))
        return [(0, self.guard), (0.27, raised), (0.37, poised), (0.46, struck, "in"), (0.56, through, "out"),
                (0.66, through.hips(0, 0.01, -0.02)), (1, self.guard)]

    def slash(self):
        """A backhand cut."""
        wound = self.braced.hips(-0.03, -0.02, -0.07).turn(
            Hips=(0, -14, 0), Chest=(2, -30, 4), Head=(0, 40, 0), **arms(((0, -112, 98), 82, 0), ((20, 0, 20), 50)))
        poised = wound.turn(Chest=(0, -6, 0))
        struck = self.braced.hips(0.02, -0.05, 0.14).turn(
            Hips=(5, 2, 0), Chest=(8, 2, 0), Head=(-10, -4, 0), **arms(((0, -92, 90), 8, 56), ((6, 0, 36), 46)))
        through = self.braced.hips(0.04, -0.07, 0.14).turn(
            Hips=(5, 20, 0), Chest=(8, 18, -5), Head=(-10, -32, 0), **arms(((0, -24, 68), 6, 62), ((-30, 0, 40), 56)))
        return [(0, self.guard), (0.27, wound), (0.37, poised), (0.46, struck, "in"), (0.56, through, "out"),
                (0.66, through.hips(0, 0.01, -0.02)), (1, self.guard)]

    def hit(self):
        struck = self.guard.hips(0, -0.02, -0.1).turn(
            Chest=(-20, 10, 5), Neck=(-10, 0, 0), Head=(-16, 18, 10), **arms(((0, 0, 22), -14)))
        return Clip.keyed("Hit", [(0, self.guard), (0.07, struck, "out"),
                                  (0.26, self.guard.turn(Chest=(5, 0, 0), Head=(7, -4, 0))), (0.4, self.guard)],
                          finish=finish)

    def deaths(self, back):
        """Three falls, each to either side. All end with the body over the origin; `back` is half its depth."""
        for index, s in enumerate((1, -1)):
            lead, trail = ("Left", "Right")[::s]
            reel = self.braced.hips(0, 0.03, -0.08).turn(
                Chest=(-22, 12 * s, 0), Head=(-24, 0, 8 * s), **arms(((-40, 0, 50), 40)))
            slack = {lead + "Thigh": (-14, 0, -12 * s), lead + "Shin": (26, 0, 0), trail + "Thigh": (4, 0, 9 * s),
                     "LeftFoot": (30, 0, 0), "RightFoot": (30, 0, 0)}
            lying = self.rest.limp().hips(0, back - 0.92, 0)

            sag = self.braced.hips(0, -0.26, -0.2).turn(Hips=(-26, 0, 0), Head=(16, 0, 0), **arms(((-70, 0, 36), 24)))
            supine = lying.hips(0, 0, -0.2).turn(Hips=(-90, 8 * s, 0), Head=(4, 38 * s, 0), **slack,
                                                 **arm(lead, (8, 0, 112), 8, 0, 80), **arm(trail, (10, 0, 38), 6, 0, 80))
            jolt = supine.hips(0, 0.05, 0).turn(Head=(18, 0, 0), LeftThigh=(-24, 0, 0), RightThigh=(-34, 0, 0))
            yield self.fall(index, [(0.14, reel, "out"), (0.46, sag), (0.76, supine, "in"), (0.9, jolt, "out"),
                                    (1.2, supine)])

            kneel = self.rest.hips(0, -0.4, -0.02).step(Left=((0, 0.02, -0.36), 70), Right=((0, 0.02, -0.36), 70)).turn(
                Chest=(12, 0, 4 * s), Head=(26, 0, 0), **arms(((-8, 0, 12), 16, 40)))
            prone = lying.hips(0, 0, 0.12).turn(
                Hips=(88, -8 * s, 0), Head=(-8, 62 * s, 0), LeftFoot=(65, 0, 0), RightFoot=(65, 0, 0),
                **{lead + "Thigh": (-6, 0, -18 * s), lead + "Shin": (12, 0, 0)},
                **arm(lead, (-8, 0, 135), 10, 0, -80), **arm(trail, (-10, 0, 26), 4, 0, -80))
            kick = prone.hips(0, 0.04, 0).turn(LeftShin=(46, 0, 0), RightShin=(30, 0, 0))
            yield self.fall(2 + index, [(0.14, reel, "out"), (0.52, kneel, "in"), (0.8, kneel.turn(Chest=(-8, 0, 0))),
                                        (1.16, prone, "in"), (1.3, kick, "out"), (1.6, prone)])

            spun = self.braced.hips(0, -0.18, -0.05).turn(
                Hips=(-12, 55 * s, 0), Chest=(-10, 24 * s, 0), Head=(-14, 20 * s, 0), **arms(((-10, 0, 72), 24)))
            sprawled = lying.turn(Hips=(-90, 95 * s, 0), Head=(4, -34 * s, 0), **slack, **arms(((8, 0, 76), 8, 0, 80)))
            yield self.fall(4 + index, [(0.14, reel, "out"), (0.48, spun), (0.84, sprawled, "in"),
                                        (0.98, sprawled.hips(0, 0.05, 0).turn(LeftThigh=(-26, 0, 0)), "out"),
                                        (1.25, sprawled)])

    def fall(self, number, keys):
        return Clip.keyed(f"Death{number}", [(0, self.guard), *keys], finish=finish, rate=24)

    def fighter_clips(self, mob, back):
        yield self.idle()
        yield Clip("Guard", 1.2, lambda time: finish(self.breathing(self.guard, time / 1.2, 2.5)), rate=12)
        yield gait_clip("Walk", WALK_STRIDE, self.walking, finish)
        yield gait_clip("Run", RUN_STRIDE, self.running, finish)
        for name, keys in (("Chop", self.chop()), ("Slash", self.slash())):
            yield Clip.keyed(name, keys, blow_event("MobAttackEvent", keys), finish, rate=50)
            yield charge_clip("Run" + name, keys, "MobAttackEvent", mob, RUN_STRIDE, self.running_legs, finish)
        yield self.hit()
        yield from self.deaths(back)

    def greeting(self):
        hand = lambda tilt: self.easy.hips(-0.02, 0, 0).turn(
            Chest=(-3, 0, 6), Head=(-4, 0, -8), **arm("Left", (4, 0, 9), 18),
            RightArm=(-18, 0, 104 + tilt * 0.2), RightForearm=(0, 0, 58 + tilt), RightHand=(0, 0, tilt * 0.5))
        dip = self.standing.hips(0, -0.025, 0).turn(Chest=(5, 0, 0))
        return Clip.keyed("Wave", [(0, self.standing), (0.15, dip), (0.5, hand(24)), (0.74, hand(-26)), (0.98, hand(24)),
                                   (1.22, hand(-26)), (1.46, hand(20)), (1.95, dip), (2.2, self.standing)],
                          finish=finish)

    def jig(self, time):
        """A hornpipe: a kick to either side with the elbows out."""
        phase = time / 1.1
        kick = lambda start, s: (V(0.08 * s, 0.24, 0.3) * max(0, wave(phase + start)) ** 1.5,
                                 -30 * max(0, wave(phase + start)))
        sway, late = wave(phase), wave(phase - 0.08)
        return finish(self.rest.step(Left=kick(0, -1), Right=kick(0.5, 1))
                      .hips(0.06 * sway, -0.07 + 0.045 * wave(2 * phase - 0.25), 0).turn(
            Hips=(-3, 8 * sway, 4 * sway), Chest=(0, -16 * late, -11 * late), Head=(-6, 0, 12 * wave(phase - 0.16)),
            **arms(((-24 - 30 * late, -20, 44), 92), ((-24 + 30 * late, -20, 44), 92))))

    def trader_clips(self):
        return [self.idle(), self.greeting(), Clip("Dance", 1.1, self.jig)]
