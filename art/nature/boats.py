"""The raft, a rowing boat and what is left of two ships. Bows point along +z."""
from kit import *

from .camps import barrel, pennant


class Hull:
    """A ship's skin. `t` runs from stern to bow and `v` from keel to rail."""

    def __init__(self, length, beam, depth):
        self.length, self.beam, self.depth = length, beam, depth

    def point(self, t, v, side=1):
        fullness = min(lerp(0.68, 1, smoothstep(0, 0.35, t)), sqrt(max(0.0, 1 - (max(0, t - 0.55) / 0.45) ** 2)))
        sheer = 1 + 1.1 * (t - 0.45) ** 2
        return V(side * self.beam / 2 * fullness * sin(min(v * 1.9, 1.85)) ** 0.8, self.depth * sheer * v**1.35,
                 self.length * (t - 0.5 + 0.1 * v * smoothstep(0.7, 1, t)))

    def planking(self, spans, colours, steps=6, sides=(1, -1)):
        """One strake for each colour, from the keel up; `spans(row)` says from where to where it is left."""
        strakes = []
        for side in sides:
            for row, colour in enumerate(colours):
                start, end = spans(row)
                if end > start:
                    place = lambda u, v: self.point(lerp(start, end, u), (row + v) / len(colours), side)
                    strakes.append(sheet(place, steps, 1, colour).vary(0.1))
        return join(strakes).sway(0)

    def rib(self, t, side, top, radius, colour, steps=4):
        return tube([self.point(t, top * i / steps, side) * V(0.96, 1, 1) for i in range(steps + 1)],
                    [radius, radius * 0.65], colour, 4).vary(0.12)

    def deck(self, start, end, v, colour, steps=4, boards=6):
        place = lambda u, w: self.point(lerp(start, end, w), v) * V(2 * u - 1, 1, 1)
        return sheet(place, boards, steps, lambda column, row: shade(colour, 0.85 + 0.15 * (column % 2))).vary(0.05).sway(0)

    def transom(self, t, colour):
        outline = [self.point(t, i / 4) for i in range(5)]
        return polygon(outline + [p * V(-1, 1, 1) for p in outline[:0:-1]], colour).sway(0)


def sail(width, height, colour, torn=0.0):
    """Hangs from y = 0, bellied towards +z."""
    hems = [1 - uniform(0, torn) for _ in range(7)]
    place = lambda u, v: V((u - 0.5) * width * (0.88 + 0.12 * v), -height * v * hems[round(u * 6)],
                           sin(pi * v * 0.85) * width * 0.14 * (0.5 + sin(pi * u) * 0.5))
    return sheet(place, 6, 3, colour).vary(0.05).sway(lambda p: -p.y / height * 0.45)


def one_material(mesh):
    """Timber that stands still, drawn with the cloth in one call."""
    return mesh.material("Foliage")


@asset
def raft():
    logs = join(rod((x * 0.4, 0.08, -2 + uniform(-0.15, 0.15)), (x * 0.4, 0.08, 2.25 - abs(x) * 0.13), 0.23,
                    shade(WOOD, uniform(0.75, 1.05)), 6, WOOD_LIGHT) for x in range(-3, 4))
    ties = join(rod((-1.55, 0.33, z), (1.55, 0.33, z), 0.08, BARK, 5, WOOD_LIGHT)
                + join(box(0.12, 0.2, 0.2, ROPE).at(x, 0.33, z) for x in (-1.2, 1.2)) for z in (-1.4, 1.4))
    spars = rod((0, 0.2, 0.45), (0, 4.5, 0.45), [0.1, 0.06], BARK, 5) + rod((-1.5, 3.85, 0.55), (1.5, 3.85, 0.55), 0.05, WOOD_DARK, 4)
    canvas = sail(2.9, 2.5, lambda column, row: RED if column in (1, 4) else CLOTH).at(0, 3.85, 0.58)
    stays = join(rod((0, 4.2, 0.45), end, 0.018, ROPE, 3, False) for end in ((-1.3, 0.35, -1.4), (1.3, 0.35, -1.4), (0, 0.3, 2.1)))
    oar = rod((0.5, 1.0, -1.1), (0.6, 0.1, -2.6), 0.04, WOOD_LIGHT, 4) + plank((0.59, 0.25, -2.35), (0.63, -0.2, -3.1), 0.3, 0.04, WOOD_LIGHT, face=(1, 0, 0))
    flag = pennant(0.8, 0.3, YELLOW).turn(y=-70).at(0, 4.5, 0.45)
    far = box(2.8, 0.4, 4.1, WOOD).at(0, 0.1, 0) + spars + canvas
    save("Landmarks/raft", one_material(logs + ties + spars + canvas + stays + oar + flag + barrel().scale(0.7).at(-0.8, 0.3, -0.8)),
         far=one_material(far), ground=False, ao=0.45)


@asset
def rowing_boat():
    boat = Hull(3.8, 1.6, 0.65)
    seats = join(plank(boat.point(t, 0.8, -1), boat.point(t, 0.8), 0.28, 0.05, WOOD_LIGHT, face=(0, 1, 0)) for t in (0.25, 0.6))
    oar = rod((0.3, 0.3, -1.2), (-0.6, 0.85, 1.0), 0.035, WOOD_LIGHT, 4)
    body = boat.planking(lambda row: (0, 1), [WOOD_DARK, WOOD, WOOD, rgb("#3F8F9C")]) + boat.transom(0, WOOD) + seats + oar
    save("Landmarks/rowing_boat", one_material(body.turn(z=12)), ao=0.4)


@asset
def wreck_ribs():
    ship = Hull(17, 6.4, 4.6)
    ribs = join(ship.rib(t, side, uniform(0.75, 1.05) if side > 0 else uniform(0.45, 0.95), 0.26, WOOD_DARK, 5)
                for t in (0.12, 0.22, 0.32, 0.42, 0.52, 0.62, 0.72, 0.82) for side in (1, -1))
    keel = tube([ship.point(0.02, 0), ship.point(0.9, 0)] + [ship.point(1, v) for v in (0.15, 0.5, 0.85, 1.12)], 0.32, BARK_DARK, 4)
    colours = [DRIFTWOOD, WOOD, DRIFTWOOD, WOOD, WOOD, rgb("#3F8F9C"), WOOD]
    bow = ship.planking(lambda row: (0.5 + row * 0.045 + uniform(-0.07, 0.07), 1), colours, 5)
    flank = ship.planking(lambda row: (0.08 + uniform(0, 0.1), 0.5 - row * 0.05) if row < 5 else (0, 0), colours, 3, sides=(1,))
    sprit = rod(ship.point(0.96, 0.85) * V(0, 1, 1), ship.point(1, 1.1) + V(0, 1.4, 3.4), [0.2, 0.1], WOOD, 5)
    mast = rod((0, 0, 0.5), (0.3, 9, 0), [0.3, 0.2], WOOD, 6, WOOD_LIGHT) + rod((-2.6, 7.3, 0.4), (3.0, 8.1, 0.4), 0.11, WOOD_DARK, 4)
    rag = sail(4.8, 3.6, CLOTH, torn=0.6).turn(z=8).at(0.2, 7.7, 0.5)
    lie = lambda mesh: one_material(mesh.turn(x=-4, z=-13).at(0, -0.35, 0))
    far_ribs = join(tube([ship.point(t, v, side) for v in (0.2, 0.55, 0.9)], 0.28, WOOD_DARK, 3, caps=False)
                    for t in (0.12, 0.27, 0.42, 0.57) for side in (1, -1))
    save("Landmarks/wreck_ribs", lie(ribs + keel + bow + flank + sprit + mast + rag), ao=0.45,
         far=lie(far_ribs + ship.planking(lambda row: (0.55 + row * 0.1, 1), [DRIFTWOOD, WOOD, WOOD], 3) + mast + rag))


GALLEON = Hull(30, 8.5, 6.2)
STRAKES = [rgb("#4E5A48"), WOOD_DARK, BARK, WOOD_DARK, BARK, BRASS, rgb("#8E2F2A"), rgb("#8E2F2A"), BRASS]


def galleon_half(spans, ribs, ports, deck):
    gun_ports = join(box(0.16, 0.7, 0.8, BLACK).at(GALLEON.point(t, 0.76, side)) for t in ports for side in (1, -1))
    frames = join(GALLEON.rib(t, side, uniform(0.7, 1.05), 0.26, BARK_DARK) for t in ribs for side in (1, -1))
    return GALLEON.planking(spans, STRAKES, 5) + frames + gun_ports + GALLEON.deck(*deck, 0.87, WOOD)


def rigged_mast(z, height, width):
    mast = rod((0, 1, z), (0, height, z), [0.4, 0.17], WOOD_DARK, 6) + cylinder(0.7, 0.7, BARK, 7, top=0.95).at(0, height * 0.8, z)
    yard = rod((-width / 2, 0, 0), (width / 2, 0, 0), 0.14, BARK, 4) + sail(width * 0.92, height * 0.33, CLOTH, torn=0.55)
    shrouds = join(rod((0, height * 0.8, z), (side * 3.5, 6.3, z + along), 0.04, BARK_DARK, 3, False)
                   for side in (1, -1) for along in (-1.6, -0.5))
    return mast + yard.turn(z=uniform(-9, 9)).at(0, height * 0.76, z + 0.35) + shrouds


@asset
def galleon():
    bow = galleon_half(lambda row: (0.55 + uniform(-0.05, 0.06), 1), (0.48, 0.54, 0.6), (0.68, 0.77), (0.62, 1))
    bow += rod((0, 7, 14), (0, 10.5, 23.5), [0.3, 0.12], WOOD_DARK, 5) + rigged_mast(7.5, 17, 9)
    bow += tube([GALLEON.point(1, v) for v in (0, 0.3, 0.6, 1.08)], 0.3, BRASS, 4)
    save("Landmarks/galleon_bow", one_material(bow.at(0, 0, -7).turn(x=-11, z=15).at(0, -1.1, 0)), ao=0.45)

    stern = galleon_half(lambda row: (0, 0.42 + uniform(-0.06, 0.05)), (0.37, 0.43, 0.49), (0.13, 0.22, 0.31), (0, 0.36))
    castle = block((-3.0, 5.6, -15.3), (3.0, 9.3, -10), rgb("#8E2F2A")) + block((-3.3, 9.3, -15.7), (3.3, 9.6, -9.5), BRASS)
    windows = join(box(0.95, 1.3, 5.45, NAVY).at(x, 7.9, -12.65) for x in (-1.8, 0, 1.8)) + join(
        box(6.1, 1.1, 0.9, NAVY).at(0, 8.1, z) for z in (-14, -12))
    rail = join(box(0.16, 0.9, 0.16, WOOD_DARK).at(x, 10, z) for x in (-3, 3) for z in (-15.4, -12.6, -9.8)) + join(
        box(0.2, 0.14, 5.9, WOOD).at(x, 10.5, -12.6) for x in (-3, 3)) + box(6.2, 0.14, 0.2, WOOD).at(0, 10.5, -15.4)
    stern += GALLEON.transom(0, BARK) + castle + windows + rail + rigged_mast(-7, 19, 10) + pennant(3.4, 1.1, RED).at(0, 19, -7)
    save("Landmarks/galleon_stern", one_material(stern.at(0, 0, 8).turn(x=7, z=-10).at(0, -1.2, 0)), ao=0.45)


@asset
def raft_arrow():
    """Points down at the raft from high above. Its tip is 2.4 m below its origin."""
    arrow = lathe([(0, -2.4), (0.75, -1.35), (0.3, -1.35), (0.3, -0.2)], [GOLD, ORANGE, YELLOW], 6).vary(0.15)
    save("Landmarks/raft_arrow", arrow.glow(), ao=0)
