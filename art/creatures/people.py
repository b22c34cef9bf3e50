"""Pirates and the trader, dressed from one wardrobe."""
from kit import *
from things.parts import skull_badge, tricorne

from .body import SIDES, Person, skeleton
from .motion import eye

TAN, DUSKY, SALLOW = rgb("#C98A5C"), rgb("#96613F"), rgb("#D8B08C")
PITCH, MOUTH = rgb("#2B2A31"), rgb("#5A2222")
FACE = 0.136  # z of the flat of the face

# Half width and half depth of the trunk by height.
TRUNK = [(0.84, 0.175, 0.12), (0.98, 0.18, 0.125), (1.1, 0.18, 0.13), (1.25, 0.205, 0.145), (1.38, 0.22, 0.13),
         (1.45, 0.17, 0.1), (1.49, 0.07, 0.065)]


def ring(width, depth, y, front=0.6, z=0.0):
    """A rounded box whose last side is its front, `front` of its width across."""
    half = [(front, 1), (1, 0.48), (1, -0.48), (0.58, -1)]
    return [V(x * width, y, d * depth + z) for x, d in half + [(-x, d) for x, d in half[::-1]]]


class Figure:
    """Collects skinned parts. `belly` pushes the waist forwards."""

    def __init__(self, skin, girth=1.0, belly=0.0):
        self.rig, self.skin, self.girth, self.belly = skeleton(girth), skin, girth, belly
        self.limb, self.mesh = girth ** 0.9, Mesh()

    def wear(self, mesh, bones=None):
        self.mesh += mesh.bind(bones or self.trunk_weights)

    @staticmethod
    def trunk_weights(p):
        chest, leg = smoothstep(0.98, 1.22, p.y), 0.75 * smoothstep(0.92, 0.55, p.y)
        right = smoothstep(-0.08, 0.08, p.x)
        return {"Chest": chest, "Hips": 1 - chest - leg, "RightThigh": leg * right, "LeftThigh": leg * (1 - right)}

    def around(self, y, ease=0.0, front=0.6):
        """The trunk's outline at a height, `ease` metres clear of the skin."""
        low, high = next(((a, b) for a, b in zip(TRUNK, TRUNK[1:]) if y <= b[0]), TRUNK[-2:])
        t = max(0, (y - low[0]) / (high[0] - low[0]))
        paunch = self.belly * max(0, 1 - ((y - 1.08) / 0.28) ** 2)
        return ring(lerp(low[1], high[1], t) * self.girth + ease + paunch * 0.5,
                    lerp(low[2], high[2], t) * self.girth + ease + paunch * 0.7, y, front, paunch * 0.5)

    def front(self, y, ease=0.0):
        return self.around(y, ease)[0].z

    def shirt(self, colours):
        heights = [0.96, 1.03, 1.1, 1.17, 1.24, 1.31, 1.38, 1.45, 1.49]
        self.wear(loft([self.around(y) for y in heights], colours).vary(0.04))
        self.wear(cylinder(0.066 * self.limb, 0.14, shade(self.skin, 0.85), 6, caps=False).at(0, 1.44, 0.005), "Neck")

    def belt(self, colour, buckle=None, top=1.03):
        self.wear(loft([self.around(y, 0.014) for y in (0.93, top)], colour))
        y = (0.93 + top) / 2
        if buckle:
            plate = box(0.1, 0.095, 0.03, buckle) + box(0.055, 0.05, 0.036, colour)
            self.wear(plate.at(0, y, self.front(y, 0.018)))
        else:
            knot = self.around(y, 0.02)[-1]
            tails = join(plank(knot, knot + V(x, -length, 0.03), 0.07, 0.014, colour)
                         for x, length in ((-0.06, 0.26), (0.02, 0.2)))
            self.wear(tails + blob(0.045, colour, 8).at(knot))

    def coat(self, colour, trim, hem, buttons=None):
        """Open down the front. A hem at the waist makes it a waistcoat."""
        rows = [(1.47, 0.02, 0.7), (1.44, 0.02, 0.5), (1.38, 0.02, 0.46), (1.25, 0.02, 0.42), (1.1, 0.022, 0.42)]
        rows += [(0.98, 0.03, 0.46), (0.8, 0.06, 0.6), (hem + 0.04, 0.1, 0.72), (hem, 0.105, 0.73)] if hem < 0.9 else []
        rings = []
        for y, ease, gap in rows[::-1]:
            shoulders = self.around(y, ease, min(0.9, max(0.62, gap + 0.16)))
            edge = self.around(y, ease + 0.003, gap)
            rings.append([edge[0], *shoulders, edge[-1]])
        cloth = loft(rings, colour, closed=False)
        cloth.faces = [face._replace(colour=trim) if i % 9 in (0, 8) or (hem < 0.9 and i < 9) else face
                       for i, face in enumerate(cloth.faces)]
        self.wear(cloth.vary(0.07) + cloth.flip().tint(BLACK, 0.6).without(lambda c, n: c.y > 1))
        if buttons:
            self.wear(join(ball(0.017, buttons, 4, 2).at(r[1].lerp(r[2], 0.15) + V(0, 0, 0.004))
                           for r in rings[-5:-2]).mirrored())

    def collar(self, colour, height):
        stand = loft([ring(0.115 * self.limb, 0.1 * self.limb, 1.45, 0.8),
                      ring(0.18 * self.limb ** 0.5, 0.165, 1.45 + height, 0.92, -0.025)], colour, closed=False)
        self.wear(stand + stand.flip().tint(BLACK, 0.3), "Chest")

    def baldric(self, colour, ease=0.008):
        slant = lambda y: self.around(y, ease)[0].x * (y - 1.22) / 0.17
        for s in (1, -1):
            edge = lambda y: V(slant(y), y, self.front(y, ease) if s > 0 else self.around(y, ease)[3].z)
            self.wear(tube([edge(y) for y in (1.02, 1.12, 1.25, 1.38, 1.455)], (0.045, 0.012), colour, 4))
        self.wear(box(0.07, 0.07, 0.03, BRASS).turn(z=-35).at(slant(1.27), 1.27, self.front(1.27, ease)))

    def arms(self, sleeve, length, cuff=None, hands=None, hook=False):
        """The sleeve covers `length` of the arm's five stretches."""
        for side, s in SIDES:
            bones = [side + part for part in ("Arm", "Forearm", "Hand")]
            shoulder, elbow, wrist = map(self.rig.head, bones)
            path = [shoulder + V(-0.03 * s, 0.07, 0), shoulder + V(0, 0.01, 0), shoulder.lerp(elbow, 0.55), elbow,
                    elbow.lerp(wrist, 0.4), wrist]
            radii = [r * self.limb + (0.008 if i <= length and length else 0)
                     for i, r in enumerate((0.04, 0.076, 0.068, 0.054, 0.06, 0.04))]
            weights = self.rig.chain(*bones[:2], blend=0.05)
            self.wear(tube(path, radii, [sleeve] * length + [self.skin] * (5 - length), 6).vary(0.05), weights)
            if cuff:
                end, before = path[length], path[length - 1]
                size = radii[length] + 0.014
                self.wear(tube([end + (before - end).normalized() * 0.09, end], [size + 0.014, size], cuff, 6), weights)
            if hook and s < 0:
                bend = curve([(0, -0.04, 0), (0, -0.12, 0), (0, -0.19, 0.04), (0, -0.17, 0.11), (0, -0.11, 0.11)], 2)
                hand = tube(bend, [0.016, 0.015, 0.003], STEEL, 4) + cylinder(0.03, 0.06, BRASS, 6, 0.058).at(0, -0.06, 0)
            else:
                colour = hands or self.skin
                hand = (box(0.078, 0.115, 0.1, colour, 0.022).at(0, -0.055, 0)
                        + rod((-0.02 * s, -0.02, 0.035), (-0.036 * s, -0.08, 0.062), 0.021, colour, 4))
                hand = hand.scale(self.limb ** 0.7)
            self.wear(hand.at(wrist), bones[2])

    def legs(self, cloth, boots=None, cuff=None, shins=None):
        """With `boots`, they reach the knee; otherwise the breeches end there over `shins`."""
        self.wear(loft([self.around(0.8, -0.03), self.around(0.87, 0.004), self.around(0.97)], cloth), "Hips")
        for side, s in SIDES:
            bones = [side + part for part in ("Thigh", "Shin", "Foot")]
            hip, knee, ankle = map(self.rig.head, bones)
            weights, k = self.rig.chain(*bones[:2], blend=0.06), self.limb ** 0.8
            calf = knee.lerp(ankle, 0.28)
            self.wear(tube([hip + V(0, 0.04, 0), hip.lerp(knee, 0.5), knee, calf],
                           [0.095 * k, 0.105 * k, 0.085 * k, (0.068 if boots else 0.09) * k], cloth, 6).vary(0.07), weights)
            self.wear(tube([calf, calf.lerp(ankle, 0.3), ankle - V(0, 0.03, 0)],
                           [r * k for r in ((0.075, 0.072, 0.058) if boots else (0.058, 0.06, 0.042))],
                           boots or shins or self.skin, 6), bones[1])
            if boots:
                self.wear(tube([knee.lerp(ankle, 0.08), knee.lerp(ankle, 0.36)], [0.108 * k, 0.086 * k], cuff, 6), bones[1])
            shoe = boots or (LEATHER_DARK if shins else self.skin)
            foot = loft([ring(0.062 * k, 0.135, 0, z=0.055), ring(0.064 * k, 0.138, 0.025, z=0.055),
                         ring(0.058 * k, 0.125, 0.07, z=0.048), ring(0.046 * k, 0.056, 0.125)],
                        [shade(shoe, 0.5), shoe, shoe])
            self.wear(foot.at(ankle.x, 0, 0), bones[2])

    def head(self, hair, scowl=18, jaw=1.0, nose=1.0, stubble=False, patch=False):
        chin = mix(self.skin, hair, 0.38) if stubble else self.skin
        skull = loft([ring(0.075 * jaw, 0.085, 1.505, z=0.04), ring(0.118 * jaw, 0.118, 1.555, 0.64, 0.018),
                      ring(0.128, 0.126, 1.635, 0.68, 0.01), ring(0.13, 0.126, 1.75, 0.68, 0.01),
                      ring(0.11, 0.11, 1.81, z=0.005), ring(0.06, 0.06, 1.84)], [chin, chin] + [self.skin] * 3)
        ruddy = mix(self.skin, RED, 0.16)
        beak = hull([(-0.012, 0.055, 0), (0.012, 0.055, 0), (-0.03, -0.012, 0), (0.03, -0.012, 0),
                     (-0.013, -0.004, 0.046), (0.013, -0.004, 0.046), (0, -0.022, 0.012)], ruddy)
        look = eye(0.027, rgb("#2A1C16"), WHITE).scale(1, 0.8, 1).at(0.05, 1.692, FACE + 0.002)
        brow = box(0.072, 0.021, 0.022, hair).turn(z=scowl).at(0.052, 1.718 + (scowl < 0) * 0.012, FACE + 0.004)
        ear = ball(0.034, ruddy, 5, 3).scale(0.5, 1.1, 0.8).at(0.135, 1.665, 0)
        parts = skull + beak.scale(nose).at(0, 1.648, FACE) + look + (brow + ear).mirrored()
        if patch:
            strap = loft([ring(0.134, 0.13, y, 0.68, 0.01) for y in (1.706, 1.72)], PITCH, caps=False)
            parts += strap.warp(lambda p: p + V(0, 0.26 * (p.x + 0.03), 0))
            parts += cylinder(0.036, 0.012, PITCH, 6).turn(x=90).at(-0.05, 1.688, FACE)
        else:
            parts += look.scale(-1, 1, 1)
        self.on_head(parts)

    def on_head(self, mesh):
        """Heads are drawn a size up, so that a face reads from across a beach."""
        self.wear(mesh.at(0, -1.52, 0).scale(1.1).at(0, 1.51, 0), "Head")

    def mouth(self, curl, z=FACE, tooth=None):
        """Bared teeth; `curl` lifts the corners."""
        lips = extrude([(-0.05, curl), (-0.03, -0.017), (0.03, -0.017), (0.05, curl), (0.025, 0.012), (-0.025, 0.012)],
                       0.008, MOUTH)
        teeth = box(0.058, 0.013, 0.012, WHITE).at(0, 0.003, 0)
        self.on_head((lips + teeth + (box(0.014, 0.015, 0.015, tooth).at(0.014, 0.003, 0) if tooth else Mesh()))
                     .at(0, 1.592, z + 0.002))

    def hair(self, colour, low=1.58):
        self.on_head(loft([ring(w, d, y)[1:-1] for w, d, y in ((0.125, 0.135, low), (0.138, 0.135, 1.7),
                                                               (0.136, 0.13, 1.77))], colour, closed=False)
                     .without(lambda c, n: c.y < 1.69 and c.z > -0.03).vary(0.15))

    def beard(self, colour, length, width=1.0):
        mass = loft([ring(0.03, 0.025, 1.53 - length, z=0.15), ring(0.1 * width, 0.07, 1.53 - length * 0.5, z=0.115),
                     ring(0.142 * width, 0.105, 1.54, z=0.058), ring(0.142, 0.1, 1.612, z=0.05)], colour)
        whisker = plank((0.128, 1.6, 0.045), (0.13, 1.72, 0.05), 0.05, 0.022, colour, (1, 0, 0))
        self.on_head(mass.jitter(0.005).faceted().vary(0.2) + whisker.mirrored())

    def moustache(self, colour, tip):
        self.on_head(tube([(0.003, 1.622, 0.158), (0.045, 1.617, 0.162), (0.085, 1.605 + tip * 0.3, 0.152),
                           (0.115, 1.6 + tip, 0.14)], [0.014, 0.022, 0.015, 0.003], colour, 4).mirrored())

    def bandana(self, colour, spots=None):
        cap = loft([ring(0.139, 0.136, 1.745, 0.68, 0.01), ring(0.14, 0.137, 1.78, 0.66, 0.01),
                    ring(0.118, 0.118, 1.83, z=0.004), ring(0.06, 0.06, 1.862)], [shade(colour, 0.8), colour, colour])
        cap = cap.warp(lambda p: p + V(0, 0.16 * (p.z - 0.13) * (p.y < 1.8), 0))
        knot = V(0.11, 1.735, -0.11)
        cap += blob(0.036, colour, 8).at(knot) + join(
            tube([knot, knot + d * 0.55, knot + d], [(0.012, 0.008), (0.036, 0.01), (0.003, 0.003)], colour, 4)
            for d in (V(0.11, -0.1, -0.02), V(0.04, -0.17, -0.04)))
        if spots:
            cap += join(box(0.018, 0.018, 0.006, spots).turn(z=45).at(x, 1.763, 0.147) for x in (-0.06, 0, 0.06))
        self.on_head(cap.vary(0.08))

    def earring(self):
        self.on_head(torus(0.026, 0.006, GOLD, 6, 3).turn(x=90, y=30).at(-0.145, 1.615, 0.005))

    def save(self, name, mob=None):
        person = Person(self.rig)
        clips = person.fighter_clips(mob, 0.14 * self.girth) if mob else person.trader_clips()
        save("Creatures/" + name, self.mesh, rig=self.rig, clips=list(clips), ao=0.35)


@asset
def pirate_deckhand():
    hair, man = rgb("#3B2A20"), Figure(TAN)
    man.shirt([WHITE, NAVY])
    man.belt(RED)
    man.arms(WHITE, 2, NAVY)
    man.legs(rgb("#7D6448"), LEATHER_DARK, LEATHER)
    man.head(hair, stubble=True)
    man.mouth(-0.012, tooth=GOLD)
    man.hair(hair)
    man.bandana(RED, WHITE)
    man.earring()
    man.save("pirate_deckhand", "mob_pirate_deckhand")


@asset
def pirate_tutor():
    """The ragged scout of the first fight."""
    hair, man = rgb("#B5602C"), Figure(SKIN, 0.9)
    man.shirt(CLOTH)
    man.coat(rgb("#7B4B32"), rgb("#A87850"), 1)
    man.belt(ROPE)
    man.arms(CLOTH, 3, shade(CLOTH, 0.8))
    man.legs(rgb("#4F7590"))
    man.head(hair, nose=1.25, stubble=True, patch=True)
    man.mouth(0.012, tooth=MOUTH)
    man.hair(hair)
    man.on_head(cone((0.04, 0.03), 0.09, hair, 5).turn(x=165).at(0, 1.535, 0.115))
    man.bandana(rgb("#D9482F"))
    man.earring()
    man.save("pirate_tutor", "mob_pirate_deckhand")


@asset
def pirate_brute():
    hair, man = rgb("#2E2624"), Figure(DUSKY, 1.42, 0.04)
    man.shirt(DUSKY)
    man.coat(rgb("#3F5A4A"), rgb("#2B3A32"), 1)
    man.baldric(LEATHER, 0.028)
    man.belt(LEATHER_DARK, IRON, 1.06)
    man.arms(DUSKY, 0)
    for side, _ in SIDES:
        elbow, wrist = man.rig.head(side + "Forearm"), man.rig.head(side + "Hand")
        man.wear(tube([elbow.lerp(wrist, t) for t in (0.5, 0.62, 0.88, 1)], [0.09, 0.07], [IRON, LEATHER_DARK], 6),
                 side + "Forearm")
    guard = lathe([(0.15, 0), (0.135, 0.06), (0.07, 0.115), (0.028, 0.12), (0, 0.22)], [IRON_DARK, IRON, IRON, STEEL], 6)
    man.wear(guard.turn(z=32).at(man.rig.head("LeftArm") + V(-0.02, 0, 0)), "LeftArm")
    man.legs(rgb("#8A3B32"), PITCH, LEATHER_DARK)
    man.head(hair, 24, 1.1, 1.2)
    man.beard(hair, 0.17, 1.08)
    man.moustache(hair, -0.05)
    man.mouth(-0.014, 0.158)
    man.on_head(box(0.011, 0.12, 0.006, rgb("#D9A08A")).turn(z=-12).at(0.072, 1.705, FACE + 0.001))
    man.earring()
    man.save("pirate_brute", "mob_pirate_brute")


@asset
def pirate_captain():
    hair, red, man = rgb("#24222B"), rgb("#B02A2A"), Figure(TAN, 1.32, 0.03)
    man.shirt(CLOTH)
    man.belt(PITCH, GOLD, 1.05)
    man.coat(red, GOLD, 0.52, GOLD)
    man.collar(red, 0.12)
    man.arms(red, 5, GOLD, hook=True)
    for side, s in SIDES:
        board = lathe([(0.115, -0.045), (0.105, 0.01), (0.07, 0.035)], [shade(GOLD, 0.6), GOLD], 8)
        man.wear(board.turn(z=-16 * s).at(man.rig.head(side + "Arm") + V(0, 0.065, 0)), "Chest")
    man.legs(rgb("#35323F"), PITCH, LEATHER)
    man.head(hair, 24, 1.08, 1.2, patch=True)
    man.hair(hair, 1.5)
    man.beard(hair, 0.24)
    man.moustache(hair, 0.05)
    man.mouth(0.012, 0.158, GOLD)
    plume = tube(curve([(0.1, 0.08, 0.02), (0.17, 0.22, -0.06), (0.21, 0.26, -0.2), (0.23, 0.17, -0.32)], 2),
                 [(0.01, 0.01), (0.05, 0.016), (0.055, 0.016), (0.004, 0.004)], WHITE, 4)
    hat = tricorne(PITCH).scale(1.32) + plume + skull_badge(0.085).turn(x=-14).at(0, 0.125, 0.155)
    man.on_head(hat.turn(x=-7).at(0, 1.755, 0.005))
    man.save("pirate_captain", "mob_pirate_captain")


@asset
def pirate_hunter():
    coat, scarf, man = rgb("#363C4E"), rgb("#8E2436"), Figure(SALLOW, 1.04)
    man.shirt(rgb("#5C5560"))
    man.belt(LEATHER_DARK, STEEL)
    man.coat(coat, rgb("#6B7488"), 0.42, STEEL)
    man.baldric(LEATHER, 0.03)
    man.collar(coat, 0.17)
    man.arms(coat, 5, LEATHER_DARK, PITCH)
    man.legs(PITCH, LEATHER_DARK, PITCH)
    man.head(PITCH, 26, nose=0.6)
    man.hair(rgb("#C9CCD2"), 1.52)
    mask = loft([ring(0.02, 0.02, 1.4, z=0.15), ring(0.122, 0.125, 1.53, 0.5, 0.03), ring(0.136, 0.146, 1.62, 0.45, 0.022),
                 ring(0.136, 0.146, 1.66, 0.4, 0.022)], scarf)
    man.on_head(mask.vary(0.12) + join(box(0.012, 0.036, 0.004, BONE).at(x, 1.61, 0.168) for x in (-0.036, -0.012, 0.012, 0.036)))
    hat = lathe([(0.13, 0), (0.28, -0.004), (0.28, 0.008), (0.142, 0.025), (0.136, 0.065), (0.115, 0.17), (0, 0.18)],
                [PITCH, coat, coat, scarf, coat, coat], 10, caps=False)
    hat = hat.warp(lambda p: p + V(0, 1.3 * max(0, p.x) ** 2, 0))
    feather = tube([(0.13, 0.05, 0), (0.17, 0.18, -0.1), (0.17, 0.26, -0.26)], [0.006, (0.04, 0.01), 0.003], scarf, 4)
    man.on_head((hat + feather).turn(x=-6).at(0, 1.765, 0.005))
    man.save("pirate_hunter", "mob_pirate_hunter")


@asset
def trader():
    hair, teal, man = rgb("#E4E1DA"), rgb("#1F9A94"), Figure(TAN, 1.15, 0.08)
    man.shirt(WHITE)
    man.coat(teal, GOLD, 1, GOLD)
    man.belt(ORANGE, top=1.06)
    purse = lathe([(0.03, 0), (0.07, 0.04), (0.06, 0.1), (0.025, 0.13), (0.045, 0.16)], [LEATHER] * 3 + [GOLD], 6)
    man.wear(purse.at(0.17, 0.79, 0.2), "Hips")
    man.arms(WHITE, 4, teal)
    man.legs(rgb("#6C4A8C"), shins=CLOTH)
    man.head(hair, -10, 1.08, 1.3)
    man.hair(hair)
    man.moustache(hair, 0.06)
    man.mouth(0.018, tooth=GOLD)
    man.earring()
    hat = lathe([(0.13, 0), (0.3, -0.03), (0.3, -0.018), (0.145, 0.025), (0.138, 0.065), (0.115, 0.13), (0, 0.15)],
                [shade(STRAW, 0.7), STRAW, STRAW, RED, STRAW, STRAW], 10, caps=False)
    man.on_head(hat.vary(0.08).turn(x=-14).at(0, 1.785, -0.005))
    parrot = (tube([(0, -0.16, -0.13), (0, 0.02, -0.03), (0, 0.09, 0), (0, 0.16, 0.015), (0, 0.2, 0.025), (0, 0.23, 0.02)],
                   [0.008, 0.032, 0.052, 0.036, 0.04, 0.018], [BLUE, RED, RED, RED, RED], 6)
              + cone(0.02, 0.055, YELLOW, 4).turn(x=118).at(0, 0.195, 0.052)
              + (tube([(0.04, 0.14, 0), (0.05, 0.07, -0.02), (0.03, -0.03, -0.08)], [0.01, (0.014, 0.042), 0.004],
                      [YELLOW, BLUE], 4) + eye(0.011, BLACK, WHITE).turn(y=60).at(0.032, 0.203, 0.046)).mirrored())
    man.wear(parrot.turn(y=-15).at(-0.27, 1.45, 0), "Chest")
    man.save("trader")
