"""What the clips of people and animals share: planted feet, strides and the paces of the game data."""
import csv
from dataclasses import dataclass, field

from kit import *


@dataclass
class Stance:
    """A pose whose feet are placed apart from the body: `feet` maps a leg to (offset from rest, pitch).

    `loose` hands the legs over to the pose's own angles, for a body that leaves its feet.
    """
    pose: Pose
    feet: dict = field(default_factory=dict)
    loose: float = 0.0

    def foot(self, leg):
        offset, pitch = self.feet.get(leg, ((0, 0, 0), 0))
        return V(offset), pitch

    def blend(self, other, t):
        feet = {leg: tuple(lerp(a, b, t) for a, b in zip(self.foot(leg), other.foot(leg)))
                for leg in {**self.feet, **other.feet}}
        return Stance(self.pose.blend(other.pose, t), feet, lerp(self.loose, other.loose, t))

    def turn(self, **turns):
        return Stance(self.pose.turn(**turns), self.feet, self.loose)

    def hips(self, *shift):
        return Stance(self.pose.shift(Hips=shift), self.feet, self.loose)

    def step(self, **feet):
        return Stance(self.pose, {**self.feet, **feet}, self.loose)

    def limp(self, share=1.0):
        return Stance(self.pose, self.feet, share)

    def planted(self, legs):
        """`legs` maps each leg, whose bones are <leg>Thigh, <leg>Shin and <leg>Foot, to where its knee points."""
        pose = self.pose
        for leg, knee in legs.items():
            offset, pitch = self.foot(leg)
            foot = leg + "Foot"
            pose = pose.reach(leg + "Thigh", leg + "Shin", foot, pose.rig.head(foot) + offset, knee)
            pose = pose.face(foot, (pitch, 0, 0))
        return pose.blend(self.pose, self.loose) if self.loose else pose


def wave(phase):
    return sin(tau * phase)


def footfall(phase, stride, duty, lift, flick):
    """A foot that lands at phase 0 and, for `duty` of the cycle, moves back exactly as fast as the ground does."""
    phase, reach = phase % 1, stride * duty / 2
    if phase < duty:
        return V(0, 0, reach - stride * phase), 0
    air = (phase - duty) / (1 - duty)
    swing = lerp(-reach, reach, smoothstep(0, 1, air)) - reach * 0.45 * wave(air)
    return V(0, lift * sin(pi * air ** 0.8), swing), flick * sin(pi * air ** 0.6)


def gait_clip(name, stride, stance, finish):
    """`stance(phase, stride)` as a clip that covers a metre a second, so that its speed is the creature's."""
    return Clip(name, stride, lambda time: finish(stance(time / stride, stride)), rate=32 / stride)


def charge_clip(name, keys, event, mob, stride, running, finish):
    """A blow dealt on the run, with a whole number of strides to the mob's time and speed.

    `running(stance, phase, stride)` puts the legs under the stance that the keys give.
    """
    with open(ROOT / "data/MOBS.csv") as sheet:
        row = next(row for row in csv.DictReader(sheet) if row["Id"] == mob)
    distance = float(row["AttackSpd"]) * float(row["MoveSpeedKoeff"])
    strides, blow = max(1, round(distance / stride)), Clip.keyed(name, keys).pose
    return Clip(name, 1, lambda time: finish(running(blow(time), time * strides, distance / strides)),
                blow_event(event, keys), rate=20 * strides)


def blow_event(name, keys):
    """The blow lands at the key that it gathers speed into."""
    return [(name, next(key[0] for key in keys if key[2:] == ("in",)))]


def eye(radius, iris=BLACK, white=None):
    """Faces +z."""
    spot = lambda r, colour, z, sides=6: polygon(circle(r, sides), colour).turn(x=90).at(0, 0, z)
    if white:
        return spot(radius, white, 0) + spot(radius * 0.58, iris, 0.002)
    dome = lathe([(radius, -radius * 0.4), (radius * 0.7, radius * 0.35)], iris, 6).turn(x=90)
    return dome + spot(radius * 0.28, WHITE, radius * 0.37, 4).at(radius * 0.2, radius * 0.25, 0)
