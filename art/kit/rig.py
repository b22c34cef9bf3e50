"""Skeletons, poses and clips."""
from collections import namedtuple

from mathutils import Matrix, Quaternion

from .mesh import V, aim, euler, smoothstep

Bone = namedtuple("Bone", "parent head rotation")

EASES = {
    "smooth": lambda t: t * t * (3 - 2 * t),
    "linear": lambda t: t,
    "in": lambda t: t * t,  # gathers speed: a blow
    "out": lambda t: 1 - (1 - t) ** 2,  # loses speed: a follow-through
}


def _rotation(value):
    return value if isinstance(value, Quaternion) else euler(*value)


class Rig:
    """Bones placed in model space. At rest their axes are the model's, so a pose's angles read as `Mesh.turn`'s."""

    def __init__(self):
        self.bones = {}

    def bone(self, name, parent, head, rotation=(0, 0, 0)):
        """Adds a bone. Only a socket, which has no children, should be given a rotation."""
        self.bones[name] = Bone(parent, V(head), _rotation(rotation))
        return name

    def head(self, name):
        return self.bones[name].head

    def offset(self, name):
        bone = self.bones[name]
        return bone.head - self.head(bone.parent) if bone.parent else bone.head

    def chain(self, *names, blend=0.05):
        """Weights for `Mesh.bind`: points follow these bones in turn, shared within `blend` of each joint."""
        heads = [self.head(name) for name in names]

        def weights(point):
            shares, left = {}, 1.0
            for i in range(1, len(names)):
                along = (heads[i] - heads[i - 1]).normalized()
                past = smoothstep(-blend, blend, (point - heads[i]).dot(along))
                shares[names[i - 1]], left = left * (1 - past), left * past
            return {**shares, names[-1]: left}
        return weights

    def pose(self, **turns):
        return Pose(self).turn(**turns)


class Pose:
    """Each bone's turn and shift from rest, in its parent's axes. Every method returns a new pose."""

    def __init__(self, rig, turns=None, shifts=None):
        self.rig, self.turns, self.shifts = rig, turns or {}, shifts or {}

    def turn(self, **turns):
        """Adds Euler degrees or quaternions: `pose.turn(Head=(20, 0, 0))`."""
        added = {name: _rotation(value) @ self._turn(name) for name, value in turns.items()}
        return Pose(self.rig, {**self.turns, **added}, self.shifts)

    def shift(self, **shifts):
        added = {name: V(value) + self._shift(name) for name, value in shifts.items()}
        return Pose(self.rig, self.turns, {**self.shifts, **added})

    def face(self, name, rotation):
        """Gives a bone a rotation in model space, whatever its parents do: a level foot, a steady head."""
        parent = self.world(self.rig.bones[name].parent).to_quaternion()
        return Pose(self.rig, {**self.turns, name: parent.inverted() @ _rotation(rotation)}, self.shifts)

    def reach(self, upper, lower, end, target, pole):
        """Bends a limb so that `end` lies at `target`, with the middle joint pointing along `pole`."""
        first, second = self.rig.offset(lower), self.rig.offset(end)
        start = self.world(upper).translation
        line = V(target) - start
        span = min(line.length, (first.length + second.length) * 0.999)
        line.normalize()
        along = (first.length_squared - second.length_squared + span * span) / (2 * span)
        out = (V(pole) - line * V(pole).dot(line)).normalized()
        joint = line * along + out * max(0.0, first.length_squared - along * along) ** 0.5
        hinge, rest_hinge = out.cross(line), first.cross(second)
        if rest_hinge.length < 1e-5:  # Straight at rest, so nothing says which way it folds but the pole.
            rest_hinge = V(pole).cross(first)
        swing = lambda rest, now: aim(now, hinge) @ aim(rest, rest_hinge.normalized()).inverted()
        return self.face(upper, swing(first, joint)).face(lower, swing(second, line * span - joint))

    def blend(self, other, t):
        turns = {name: self._turn(name).slerp(other._turn(name), t) for name in {**self.turns, **other.turns}}
        shifts = {name: self._shift(name).lerp(other._shift(name), t) for name in {**self.shifts, **other.shifts}}
        return Pose(self.rig, turns, shifts)

    def local(self, name):
        return self.rig.offset(name) + self._shift(name), self._turn(name) @ self.rig.bones[name].rotation

    def world(self, name):
        if name is None:
            return Matrix()
        return self.world(self.rig.bones[name].parent) @ Matrix.LocRotScale(*self.local(name), None)

    def _turn(self, name):
        return self.turns.get(name, Quaternion())

    def _shift(self, name):
        return self.shifts.get(name, V(0, 0, 0))


class Clip:
    """`pose(seconds)` sampled `rate` times a second. `events` is [(name, seconds), ...]."""

    def __init__(self, name, length, pose, events=(), rate=30):
        self.name, self.length, self.pose, self.events, self.rate = name, length, pose, events, rate

    @staticmethod
    def keyed(name, keys, events=(), finish=lambda pose: pose, rate=30):
        """Keys are (seconds, pose) or (seconds, pose, ease); the ease, one of EASES, leads into its key.

        A key may hold anything with a `blend`, such as targets for hands, which `finish` then turns into a pose.
        """
        def pose(time):
            before, after = next((a, b) for a, b in zip(keys, keys[1:]) if time <= b[0] + 1e-6)
            share = min(1.0, (time - before[0]) / (after[0] - before[0]))
            return finish(before[1].blend(after[1], EASES[after[2] if len(after) > 2 else "smooth"](share)))
        return Clip(name, keys[-1][0], pose, events, rate)

    def samples(self):
        count = max(1, round(self.length * self.rate))
        times = [self.length * i / count for i in range(count + 1)]
        return times, [self.pose(time) for time in times]
