"""The four-legged creatures: one skeleton and one set of clips, to each animal's own measure."""
from dataclasses import dataclass

from kit import *

from .motion import Stance, blow_event, charge_clip, eye, footfall, gait_clip, wave

LEGS = {"LeftFore": (0, 0, -1), "RightFore": (0, 0, -1), "LeftHind": (0, 0, 1), "RightHind": (0, 0, 1)}
SIDES = (("Right", 1), ("Left", -1))
HOOF, GUMS = rgb("#33292A"), rgb("#9E3A44")

TROT = {"LeftFore": 0, "RightHind": 0.06, "RightFore": 0.5, "LeftHind": 0.56}
GALLOP = {"LeftFore": 0, "RightFore": 0.12, "LeftHind": 0.48, "RightHind": 0.6}
HOP = {"LeftFore": 0, "RightFore": 0.06, "LeftHind": 0.42, "RightHind": 0.42}


@dataclass
class Gait:
    landings: dict  # the phase at which each foot comes down
    stride: float
    duty: float
    lift: float
    crouch: float
    bound: float = 0.0  # how far the body leaps and rocks; 0 keeps it level


def skeleton(hips, chest, neck, head, jaw, ear, tail, fore, hind):
    """Joints on the middle line are (y, z); ears and legs are given for the right side."""
    rig = Rig()
    for name, parent, (y, z) in (("Hips", None, hips), ("Chest", "Hips", chest), ("Neck", "Chest", neck),
                                 ("Head", "Neck", head), ("Jaw", "Head", jaw), ("Tail", "Hips", tail[0]),
                                 ("TailTip", "Tail", tail[1])):
        rig.bone(name, parent, (0, y, z))
    for side, sign in SIDES:
        rig.bone(side + "Ear", "Head", V(ear) * V(sign, 1, 1))
        for leg, parent, joints in (("Fore", "Chest", fore), ("Hind", "Hips", hind)):
            for part, joint in zip(("Thigh", "Shin", "Foot"), joints):
                parent = rig.bone(side + leg + part, parent, V(joint) * V(sign, 1, 1))
    return rig


def barrel(sections, colour, sides=8):
    """A body along z through sections of (z, y, half width, half height)."""
    return loft([[V(p.x, y - p.z, z) for p in circle((w, h), sides)] for z, y, w, h in sections], colour)


def both(mesh, bone):
    return mesh.bind("Right" + bone) + mesh.scale(-1, 1, 1).bind("Left" + bone)


def legs(rig, leg, radii, colours, foot):
    """`radii` are those of the hip, thigh, knee and ankle; `foot` stands on the origin."""
    def one(side, sign):
        bones = [side + leg + part for part in ("Thigh", "Shin", "Foot")]
        hip, knee, ankle = map(rig.head, bones)
        top = hip + V(-sign * 0.035, (hip.y - knee.y) * 0.4, 0)
        path = [top, hip.lerp(knee, 0.15), hip.lerp(knee, 0.6), knee, ankle]
        limb = tube(path, [tuple(r * 0.55 for r in radii[0]), *radii], colours, 6).vary(0.06)
        return limb.bind(rig.chain(*bones[:2], blend=0.03)) + foot.at(ankle.x, 0, ankle.z).bind(bones[2])
    return join(one(side, sign) for side, sign in SIDES)


def hoof(radius, height):
    return lathe([((radius, radius * 1.25), 0), (radius * 0.85, height)], HOOF, 6).at(0, 0, 0.008)


def paw(width, length, height, colour):
    return barrel([(-width, height * 0.55, width * 0.8, height * 0.6), (length * 0.5, height * 0.5, width, height * 0.55),
                   (length, height * 0.28, width * 0.8, height * 0.3)], colour, 6)


def ear(length, width, colour, inside, tip=None):
    """Stands on the origin, open towards +z."""
    outline = [(width * 0.3, 0), (width * 0.5, length * 0.45), (width * 0.28, length * 0.8), (0, length)]
    shell = lathe([((w, w * 0.4), y) for w, y in outline], [colour, colour, tip or colour], 4)
    return shell.paint(inside, lambda c, n: n.z > 0.6 and c.y < length * 0.8)


def spine(rig, blend):
    return rig.chain("Hips", "Chest", "Neck", "Head", blend=blend)


class Beast:
    """`size` scales how far the body shifts; `flank` is half its width, on which it lies when dead."""

    def __init__(self, rig, size, flank, walk, run, graze):
        self.rig, self.size, self.flank, self.walk, self.run, self.graze = rig, size, flank, walk, run, graze
        self.rest = Stance(rig.pose())

    @staticmethod
    def finish(stance):
        return stance.planted(LEGS)

    def moving(self, gait, stance, phase, stride):
        feet = {leg: footfall(phase - start, stride, gait.duty, gait.lift, 55) for leg, start in gait.landings.items()}
        stance = stance.step(**feet).hips(0, -gait.crouch, 0)
        if not gait.bound:
            sway, nod = wave(phase), wave(2 * phase + 0.1)
            return stance.hips(0, 0.012 * self.size * nod, 0).turn(
                Hips=(0, 3 * sway, 2 * sway), Chest=(0, -6 * sway, -3 * sway), Neck=(6 + 3 * nod, 3 * sway, 0),
                Head=(-3 * wave(2 * phase), 0, 0), Tail=(0, 14 * wave(phase - 0.2), 0),
                TailTip=(0, 18 * wave(phase - 0.4), 0), LeftEar=(5 * nod, 0, 0), RightEar=(5 * nod, 0, 0))
        rock, ears = wave(phase + 0.12), (-32 + 12 * wave(phase - 0.3), 0, 0)
        return stance.hips(0, gait.bound * (0.5 + 0.5 * wave(phase - 0.65)), 0).turn(
            Hips=(6 * rock, 0, 0), Chest=(7 * wave(phase - 0.1), 0, 0), Neck=(8 - 8 * rock, 0, 0),
            Head=(-6 - 4 * wave(phase - 0.1), 0, 0), Tail=(18 + 14 * wave(phase - 0.2), 0, 0),
            TailTip=(16 * wave(phase - 0.4), 0, 0), LeftEar=ears, RightEar=ears)

    def idle(self):
        rest, sink = self.rest, -0.05 * self.size
        left = rest.turn(Neck=(-6, -20, 0), Head=(0, -18, 6), RightEar=(0, 35, -14))
        right = rest.turn(Neck=(-8, 18, 0), Head=(-4, 20, -6), LeftEar=(0, -35, 14))
        down = rest.hips(0, sink * 0.4, 0).turn(Hips=(5, 0, 0), Neck=(self.graze, 0, 0), Head=(40 - self.graze, 0, 0))
        nibble = down.turn(Head=(-7, 5, 0), Jaw=(12, 0, 0))
        looks = Clip.keyed("", [(0, rest), (0.6, rest), (1, left), (1.9, left), (2.4, right), (3.2, right), (4, down),
                                (4.25, nibble), (4.5, down), (4.75, nibble), (5, down), (5.25, nibble), (5.6, down),
                                (6.2, rest.turn(Neck=(-7, 0, 0))), (6.6, rest), (7, rest)]).pose
        return Clip("Idle", 7, lambda time: self.finish(looks(time).hips(0, 0.005 * wave(time * 3 / 7), 0).turn(
            Tail=(0, 16 * wave(time * 3 / 7), 0), TailTip=(0, 24 * wave(time * 3 / 7 - 0.2), 0))), rate=12)

    def hit(self):
        ears = (-45, 0, 0)
        struck = self.rest.hips(0.03 * self.size, -0.05 * self.size, -0.09 * self.size).turn(
            Chest=(0, 8, 5), Neck=(-18, 16, 0), Head=(-14, 12, 14), Jaw=(26, 0, 0), LeftEar=ears, RightEar=ears)
        shaken = self.rest.turn(Neck=(7, -7, 0), Head=(4, -6, -6))
        return Clip.keyed("Hit", [(0, self.rest), (0.07, struck, "out"), (0.26, shaken), (0.4, self.rest)],
                          finish=self.finish)

    def death(self):
        rest, hips = self.rest, self.rig.head("Hips")
        cry = rest.hips(0, -0.02, -0.05 * self.size).turn(
            Hips=(-7, 0, 0), Neck=(-26, 0, 0), Head=(-16, 0, 0), Jaw=(30, 0, 0))
        buckle = rest.hips(0.05 * self.size, -0.2 * hips.y, 0).turn(Hips=(9, 0, -14), Neck=(12, 8, 0), Jaw=(14, 0, 0))
        fallen = rest.limp().hips(0.12 * self.size, self.flank - hips.y, 0).turn(
            Hips=(0, 0, -86), Neck=(14, 14, 0), Head=(0, 8, 0), Jaw=(16, 0, 0), Tail=(-12, 16, 0),
            LeftForeThigh=(-28, 0, 26), RightForeThigh=(8, 0, 4), LeftHindThigh=(26, 0, 24), RightHindThigh=(-8, 0, 4),
            LeftForeShin=(40, 0, 0), LeftForeFoot=(35, 0, 0), RightForeFoot=(35, 0, 0), LeftEar=(-30, 0, -30))
        bounce = fallen.hips(0, 0.05 * self.size, 0).turn(
            Hips=(0, 0, -14), Neck=(0, -20, 0), LeftForeThigh=(0, 0, -30), LeftHindThigh=(0, 0, -30))
        twitch = fallen.turn(LeftHindThigh=(-22, 0, -8), LeftHindShin=(25, 0, 0), Tail=(0, -20, 0))
        return Clip.keyed("Death", [(0, rest), (0.16, cry, "out"), (0.45, buckle), (0.75, fallen, "in"),
                                    (0.9, bounce, "out"), (1.12, fallen), (1.3, twitch), (1.6, fallen)],
                          finish=self.finish)

    def threat(self):
        return self.rest.hips(0, -0.05 * self.size, 0).turn(
            Hips=(3, 0, 0), Neck=(8, 0, 0), Head=(-14, 0, 0), Jaw=(10, 0, 0), LeftEar=(-25, 0, 0), RightEar=(-25, 0, 0))

    def butt(self):
        """Gathers itself with its head down, then lunges and tosses."""
        ready, s = self.threat(), self.size
        coiled = ready.hips(0, -0.05 * s, -0.15 * s).turn(Hips=(5, 0, 0), Neck=(18, -8, 0), Head=(18, 0, 10))
        air = lambda y, z: (V(0, y, z) * s, 35)
        tossed = ready.hips(0, 0.02 * s, 0.24 * s).step(LeftFore=air(0.24, 0.42), RightFore=air(0.3, 0.34)).turn(
            Hips=(-19, 0, 0), Neck=(-14, 8, 0), Head=(-10, 0, -18), Jaw=(24, 0, 0), Tail=(40, 0, 0))
        over = tossed.hips(0, 0.01, -0.02 * s).turn(Hips=(-3, 0, 0), Neck=(-10, 5, 0), Head=(-10, 0, -8))
        landed = ready.hips(0, -0.05 * s, 0.04 * s).turn(Hips=(4, 0, 0), Neck=(9, 0, 0))
        return [(0, ready), (0.27, coiled), (0.33, coiled.hips(0, 0, -0.015)), (0.44, tossed, "in"),
                (0.54, over, "out"), (0.76, landed), (1, ready)]

    def maul(self):
        """Sinks on its haunches, rears, and rakes with a forepaw."""
        ready = self.threat()
        coiled = ready.hips(0, -0.14, -0.16).turn(Hips=(4, 0, 0), Head=(-8, 0, 0), Jaw=(14, 0, 0), Tail=(35, 0, 0))
        reared = ready.hips(0, -0.03, 0.1).step(LeftFore=((-0.05, 0.5, 0.25), 10), RightFore=((0.25, 1.0, 0.15), -70))
        reared = reared.turn(Hips=(-36, 6, 0), Neck=(14, 0, 0), Head=(14, 0, 0), Jaw=(32, 0, 0), Tail=(50, 0, 0))
        raked = ready.hips(0, -0.04, 0.26).step(LeftFore=((-0.08, 0.4, 0.4), 20), RightFore=((-0.14, 0.66, 0.72), -20))
        raked = raked.turn(Hips=(-27, -6, 0), Chest=(0, -8, 10), Neck=(10, 0, 0), Head=(10, 0, 0), Jaw=(36, 0, 0))
        landed = ready.hips(0, -0.1, 0.05).turn(Hips=(4, 0, 0), Neck=(8, 0, 0), Tail=(20, 0, 0))
        return [(0, ready), (0.22, coiled), (0.39, reared), (0.48, raked, "in"), (0.72, landed), (1, ready)]

    def save(self, name, mesh, blow):
        gait = lambda clip, g: gait_clip(clip, g.stride, lambda *at: self.moving(g, self.rest, *at), self.finish)
        running = lambda stance, *at: self.moving(self.run, Stance(self.rest.pose.blend(stance.pose, 0.55)), *at)
        pant = lambda time: self.threat().hips(0, 0.008 * wave(time), 0).turn(
            Jaw=(5 * wave(time), 0, 0), Tail=(15, 20 * wave(time), 0))
        clips = [self.idle(), gait("Walk", self.walk), gait("Run", self.run), self.hit(), self.death(),
                 Clip("Guard", 1, lambda time: self.finish(pant(time)), rate=10),
                 Clip.keyed("Attack", blow, blow_event("SendEvent", blow), self.finish, rate=40),
                 charge_clip("RunAttack", blow, "SendEvent", "mob_" + name, self.run.stride, running, self.finish)]
        save("Creatures/" + name, mesh, rig=self.rig, clips=clips, ao=0.45)


@asset
def boar():
    fur, dark, pale, snout = rgb("#7A5640"), rgb("#3F2E29"), rgb("#A88968"), rgb("#D98E86")
    rig = skeleton((0.6, -0.36), (0.64, 0.05), (0.66, 0.36), (0.64, 0.52), (0.47, 0.62), (0.15, 0.8, 0.53),
                   [(0.7, -0.66), (0.6, -0.77)], [(0.19, 0.52, 0.24), (0.19, 0.28, 0.16), (0.18, 0.08, 0.24)],
                   [(0.17, 0.54, -0.42), (0.18, 0.3, -0.33), (0.17, 0.08, -0.47)])
    coat = lambda c, n: mix(pale, fur, n.y + 1.1) if n.y < 0.8 else mix(fur, dark, 0.6)
    body = barrel([(-0.69, 0.6, 0.1, 0.11), (-0.58, 0.58, 0.21, 0.22), (-0.35, 0.58, 0.26, 0.27),
                   (-0.1, 0.61, 0.29, 0.32), (0.14, 0.66, 0.32, 0.38), (0.36, 0.66, 0.29, 0.34),
                   (0.52, 0.63, 0.23, 0.26)], fur, 10).jitter(0.012).faceted().paint(coat).vary(0.12)
    crest = [(-0.4, 0.82, 0.08), (-0.25, 0.86, 0.12), (-0.1, 0.9, 0.16), (0.04, 0.96, 0.19), (0.18, 1, 0.2),
             (0.31, 0.97, 0.19), (0.43, 0.91, 0.16), (0.54, 0.84, 0.12)]
    mane = join(cone((0.06, 0.13), h * 1.15, dark, 4).turn(x=-28, z=uniform(-9, 9)).at(0, y - 0.03, z)
                for z, y, h in crest).vary(0.2)
    head = barrel([(0.46, 0.63, 0.23, 0.25), (0.62, 0.62, 0.22, 0.22), (0.76, 0.56, 0.14, 0.135),
                   (0.92, 0.5, 0.085, 0.08), (0.97, 0.49, 0.1, 0.09), (1.0, 0.485, 0.09, 0.08)],
                  [fur, fur, mix(fur, dark, 0.6), shade(snout, 0.7), snout]).vary(0.08)
    face = (eye(0.026, rgb("#C2381E")).turn(y=48, x=-14).at(0.148, 0.668, 0.7)
            + plank((0.09, 0.69, 0.745), (0.18, 0.735, 0.65), 0.035, 0.035, dark)
            + box(0.03, 0.048, 0.01, HOOF).at(0.036, 0.487, 1.0)
            + join(cone(0.07, 0.17, pale, 4).turn(x=-65, z=-a).turn(y=-35).at(0.17, y, 0.62)
                   for y, a in ((0.56, 20), (0.48, 50))))
    tusk = tube(curve([(0.06, 0.42, 0.84), (0.14, 0.46, 0.89), (0.18, 0.56, 0.9), (0.165, 0.66, 0.86)], 2),
                [0.03, 0.028, 0.02, 0.002], BONE, 5)
    jaw = barrel([(0.56, 0.46, 0.15, 0.08), (0.76, 0.43, 0.1, 0.05), (0.93, 0.415, 0.055, 0.025)], pale, 6)
    tail = tube([(0, 0.7, -0.64), (0, 0.68, -0.73), (0, 0.58, -0.78), (0, 0.5, -0.79), (0, 0.4, -0.78)],
                [0.025, 0.018, 0.014, 0.036, 0.004], [fur, fur, dark, dark], 4)
    mesh = ((body + mane).bind(spine(rig, 0.12)) + (head + face.mirrored()).bind("Head")
            + (jaw.paint(GUMS, lambda c, n: n.y > 0.7) + tusk.mirrored()).bind("Jaw")
            + both(ear(0.22, 0.2, dark, shade(snout, 0.45)).turn(x=8, z=-34).turn(y=18).at(0.13, 0.77, 0.55), "Ear")
            + tail.bind(rig.chain("Tail", "TailTip"))
            + legs(rig, "Fore", [(0.12, 0.16), (0.09, 0.11), (0.06, 0.065), (0.045, 0.048)], [fur] * 3 + [dark],
                   hoof(0.055, 0.09))
            + legs(rig, "Hind", [(0.12, 0.19), (0.095, 0.14), (0.06, 0.07), (0.042, 0.046)], [fur] * 3 + [dark],
                   hoof(0.052, 0.09)))
    beast = Beast(rig, 1, 0.28, Gait(TROT, 0.74, 0.54, 0.08, 0.03), Gait(GALLOP, 1.55, 0.27, 0.16, 0.08, 0.07), 30)
    beast.save("boar", mesh, beast.butt())


@asset
def goat():
    fur, patch, dark, horn = rgb("#EFE5D0"), rgb("#B9824E"), rgb("#5A4030"), rgb("#8C7B66")
    rig = skeleton((0.68, -0.28), (0.69, 0.04), (0.76, 0.27), (1.04, 0.44), (0.99, 0.5), (0.075, 1.1, 0.43),
                   [(0.79, -0.47), (0.85, -0.53)], [(0.115, 0.6, 0.21), (0.115, 0.33, 0.15), (0.105, 0.07, 0.21)],
                   [(0.115, 0.62, -0.33), (0.125, 0.38, -0.24), (0.11, 0.07, -0.39)])
    body = barrel([(-0.5, 0.7, 0.07, 0.08), (-0.42, 0.68, 0.15, 0.16), (-0.25, 0.66, 0.185, 0.19),
                   (-0.05, 0.64, 0.21, 0.22), (0.14, 0.66, 0.19, 0.22), (0.29, 0.68, 0.15, 0.19),
                   (0.37, 0.68, 0.07, 0.1)], fur, 10).jitter(0.008).faceted()
    body = body.paint(patch, lambda c, n: c.y + 1.3 * c.z > 0.83 or (c - V(0, 0.86, -0.3)).length < 0.19).vary(0.06)
    neck = tube([(0, 0.7, 0.22), (0, 0.84, 0.33), (0, 0.97, 0.4), (0, 1.07, 0.44)],
                [(0.125, 0.15), (0.1, 0.12), (0.075, 0.09), (0.07, 0.08)], patch, 8).vary(0.07)
    shag = join(cone(0.06, 0.17, fur, 4).turn(x=170).at(x, y, z)
                for x, y, z in ((0, 0.82, 0.41), (0.05, 0.72, 0.36), (-0.05, 0.72, 0.36), (0, 0.62, 0.33)))
    head = barrel([(0.37, 1.07, 0.05, 0.05), (0.43, 1.07, 0.092, 0.1), (0.53, 1.06, 0.09, 0.092),
                   (0.63, 1.015, 0.056, 0.058), (0.71, 0.99, 0.045, 0.04)], [patch, patch, patch, fur])
    head = head.paint(fur, lambda c, n: n.y > 0.8 and c.z > 0.45) + box(0.045, 0.025, 0.02, dark).at(0, 1.005, 0.712)
    horns = tube(curve([(0.04, 1.13, 0.48), (0.055, 1.27, 0.44), (0.09, 1.35, 0.32), (0.14, 1.31, 0.19),
                        (0.18, 1.22, 0.15)], 2), [0.038, 0.034, 0.026, 0.016, 0.003], [horn, shade(horn, 0.7)], 5)
    face = horns + eye(0.021).turn(y=66).at(0.08, 1.085, 0.545)
    jaw = barrel([(0.48, 0.985, 0.06, 0.03), (0.69, 0.95, 0.034, 0.016)], fur, 6)
    beard = cone((0.028, 0.045), 0.16, dark, 4).turn(x=186).at(0, 0.95, 0.63)
    tail = tube([(0, 0.77, -0.45), (0, 0.85, -0.52), (0, 0.95, -0.53)], [0.03, 0.042, 0.004], [patch, fur], 5)
    mesh = (body.bind(rig.chain("Hips", "Chest", blend=0.15)) + shag.bind("Chest")
            + neck.bind(lambda p: {"Chest": 1 - smoothstep(0.68, 0.86, p.y), "Neck": smoothstep(0.68, 0.86, p.y)})
            + (head + face.mirrored()).bind("Head") + (jaw + beard).bind("Jaw") + tail.bind("Tail")
            + both(ear(0.17, 0.11, patch, rgb("#E5B3A0")).turn(z=-98).at(0.07, 1.1, 0.43), "Ear")
            + legs(rig, "Fore", [(0.07, 0.105), (0.05, 0.062), (0.036, 0.04), (0.026, 0.028)],
                   [patch, patch, patch, fur], hoof(0.036, 0.08))
            + legs(rig, "Hind", [(0.08, 0.14), (0.06, 0.095), (0.038, 0.046), (0.026, 0.028)], [fur, fur, fur, patch],
                   hoof(0.036, 0.08)))
    beast = Beast(rig, 0.8, 0.19, Gait(TROT, 0.8, 0.55, 0.09, 0.035), Gait(GALLOP, 1.55, 0.28, 0.2, 0.08, 0.1), 92)
    beast.save("goat", mesh, beast.butt())


@asset
def hare():
    fur, dark, cream = rgb("#C2925C"), rgb("#5B4130"), rgb("#F4EAD6")
    rig = skeleton((0.25, -0.11), (0.27, 0.03), (0.31, 0.12), (0.39, 0.18), (0.365, 0.25), (0.035, 0.47, 0.17),
                   [(0.25, -0.26), (0.27, -0.3)], [(0.06, 0.23, 0.11), (0.06, 0.125, 0.065), (0.052, 0.03, 0.12)],
                   [(0.1, 0.23, -0.14), (0.12, 0.14, -0.04), (0.11, 0.035, -0.18)])
    coat = lambda c, n: cream if n.y < -0.5 or n.z > 0.7 else mix(fur, dark, (n.y - 0.5) * 0.8)
    body = barrel([(-0.28, 0.22, 0.05, 0.06), (-0.22, 0.235, 0.115, 0.125), (-0.11, 0.255, 0.14, 0.155),
                   (0.01, 0.26, 0.12, 0.135), (0.11, 0.28, 0.1, 0.12), (0.19, 0.32, 0.065, 0.09)], fur, 10)
    body = body.jitter(0.005).faceted().paint(coat).vary(0.1)
    head = barrel([(0.11, 0.41, 0.035, 0.04), (0.155, 0.415, 0.078, 0.078), (0.23, 0.41, 0.082, 0.08),
                   (0.3, 0.39, 0.052, 0.052), (0.335, 0.38, 0.028, 0.028)], fur)
    head = head.paint(cream, lambda c, n: n.y < -0.4).vary(0.06) + box(0.026, 0.018, 0.014, PINK).at(0, 0.393, 0.338)
    face = (eye(0.02).turn(y=62).at(0.069, 0.428, 0.252) + ball(0.026, cream, 6, 3).at(0.02, 0.366, 0.318)
            + join(rod((0.03, 0.372, 0.325), (0.13, y, 0.31), 0.002, WHITE, 3, False) for y in (0.39, 0.355)))
    mesh = (body.bind(rig.chain("Hips", "Chest", "Neck", blend=0.06)) + (head + face.mirrored()).bind("Head")
            + box(0.02, 0.024, 0.008, WHITE).at(0, 0.338, 0.322).bind("Jaw")
            + blob(0.058, cream, 12).at(0, 0.26, -0.3).bind("Tail")
            + both(ear(0.3, 0.11, fur, rgb("#EDAFA6"), dark).turn(y=25).turn(x=-12, z=-13).at(0.035, 0.46, 0.17), "Ear")
            + legs(rig, "Fore", [(0.04, 0.055), (0.03, 0.036), (0.023, 0.025), (0.018, 0.02)], fur,
                   paw(0.024, 0.05, 0.036, cream))
            + legs(rig, "Hind", [(0.06, 0.11), (0.058, 0.09), (0.036, 0.045), (0.022, 0.025)], fur,
                   paw(0.03, 0.15, 0.04, cream)))
    beast = Beast(rig, 0.4, 0.13, Gait(HOP, 0.56, 0.32, 0.08, 0.025, 0.06), Gait(HOP, 1.2, 0.17, 0.17, 0.04, 0.13), 42)
    beast.save("hare", mesh, beast.butt())


@asset
def panther():
    fur, sheen, muzzle = rgb("#33334A"), rgb("#4D5273"), rgb("#77778F")
    rig = skeleton((0.7, -0.45), (0.7, 0.02), (0.76, 0.42), (0.84, 0.63), (0.775, 0.7), (0.1, 0.95, 0.66),
                   [(0.77, -0.7), (0.56, -1.08)], [(0.15, 0.64, 0.3), (0.155, 0.35, 0.19), (0.135, 0.08, 0.31)],
                   [(0.135, 0.66, -0.52), (0.15, 0.4, -0.37), (0.135, 0.08, -0.6)])
    coat = lambda c, n: mix(fur, sheen, n.y)
    body = barrel([(-0.73, 0.72, 0.07, 0.07), (-0.63, 0.7, 0.15, 0.15), (-0.45, 0.7, 0.17, 0.165),
                   (-0.22, 0.69, 0.15, 0.145), (0.02, 0.66, 0.185, 0.195), (0.26, 0.67, 0.21, 0.24),
                   (0.43, 0.73, 0.17, 0.19), (0.56, 0.8, 0.125, 0.135), (0.66, 0.84, 0.11, 0.115)], fur, 10)
    body = body.jitter(0.007).faceted().paint(coat).vary(0.16)
    head = barrel([(0.57, 0.85, 0.09, 0.09), (0.65, 0.855, 0.158, 0.135), (0.76, 0.865, 0.145, 0.118),
                   (0.83, 0.84, 0.088, 0.068), (0.915, 0.82, 0.072, 0.048)], fur).paint(coat).vary(0.08)
    head += hull([(-0.032, 0.858, 0.915), (0.032, 0.858, 0.915), (0, 0.82, 0.932), (0, 0.872, 0.88)], rgb("#B9737E"))
    glare = eye(0.029, BLACK, rgb("#FFD93C")).scale(1.15, 0.72, 1).turn(z=16).turn(x=-30, y=28).at(0.075, 0.908, 0.806)
    face = (glare + plank((0.03, 0.918, 0.815), (0.12, 0.955, 0.765), 0.024, 0.03, shade(fur, 0.6))
            + ball(0.043, muzzle, 6, 3).at(0.037, 0.805, 0.89)
            + cone(0.014, 0.075, WHITE, 4).turn(x=180).at(0.048, 0.785, 0.89)
            + cone(0.06, 0.11, fur, 4).turn(z=-112).turn(y=25).at(0.12, 0.82, 0.7)
            + join(rod((0.06, 0.81, 0.9), (0.21, y, 0.87), 0.0025, WHITE, 3, False) for y in (0.83, 0.78)))
    jaw = barrel([(0.66, 0.765, 0.095, 0.04), (0.8, 0.757, 0.066, 0.03), (0.89, 0.757, 0.048, 0.02)], muzzle, 6)
    jaw = jaw.paint(GUMS, lambda c, n: n.y > 0.7) + cone(0.01, 0.04, WHITE, 4).at(0.028, 0.77, 0.87).mirrored()
    tail = tube(curve([(0, 0.76, -0.68), (0, 0.66, -0.9), (0, 0.54, -1.1), (0, 0.56, -1.3), (0, 0.7, -1.4)], 2),
                [0.048, 0.036, 0.034, 0.04, 0.03], fur, 5).paint(coat)
    foot = paw(0.066, 0.125, 0.095, fur) + join(
        cone(0.011, 0.04, BONE, 3).turn(x=105).at(x, 0.028, 0.12) for x in (-0.032, 0, 0.032))
    mesh = (body.bind(spine(rig, 0.12)) + (head + face.mirrored()).bind("Head") + jaw.bind("Jaw")
            + both(ear(0.115, 0.15, fur, rgb("#5E4A60")).turn(z=-24).turn(y=15).at(0.095, 0.945, 0.67), "Ear")
            + tail.bind(rig.chain("Tail", "TailTip", blend=0.15))
            + legs(rig, "Fore", [(0.095, 0.14), (0.078, 0.1), (0.062, 0.07), (0.05, 0.054)], [sheen] + [fur] * 3, foot)
            + legs(rig, "Hind", [(0.095, 0.17), (0.082, 0.135), (0.056, 0.07), (0.044, 0.05)], [sheen] + [fur] * 3, foot))
    beast = Beast(rig, 1, 0.2, Gait(TROT, 1.05, 0.56, 0.1, 0.06), Gait(GALLOP, 2.3, 0.25, 0.22, 0.12, 0.1), 34)
    beast.save("panther", mesh, beast.maul())
