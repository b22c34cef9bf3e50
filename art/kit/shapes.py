"""Low-poly shapes. Where a colour may be a list, it holds one colour for each band and repeats."""
import random
from math import cos, pi, sin, sqrt, tau

import bmesh

from .mesh import Face, Mesh, V, aim, join, lerp
from .palette import shade


def _band(value, index):
    return value[index % len(value)] if isinstance(value, list) else value


def polygon(points, colour):
    """One face, seen from the side on which its points run clockwise."""
    return Mesh(points, [Face(tuple(range(len(points))), colour)])


def loft(rings, colour, caps=True, closed=True):
    """Skins rings of equally many points, ordered as by `circle` when the rings climb. `caps` may be a colour."""
    n = len(rings[0])
    faces = [Face((r * n + i, r * n + (i + 1) % n, (r + 1) * n + (i + 1) % n, (r + 1) * n + i), _band(colour, r))
             for r in range(len(rings) - 1) for i in range(n if closed else n - 1)]
    if caps and closed:
        last = len(rings) - 1
        faces.append(Face(tuple(range(n))[::-1], _band(colour, 0) if caps is True else caps))
        faces.append(Face(tuple(range(last * n, last * n + n)), _band(colour, last - 1) if caps is True else caps))
    return Mesh([p for ring in rings for p in ring], faces)


def circle(radius, sides, y=0.0):
    """Points about the y axis, with a flat side facing +z. `radius` may be (x, z)."""
    rx, rz = radius if isinstance(radius, tuple) else (radius, radius)
    return [V(rx * sin(tau * (i + 0.5) / sides), y, rz * cos(tau * (i + 0.5) / sides)) for i in range(sides)]


def lathe(profile, colour, sides=8, caps=True):
    """Spins [(radius, y), ...] about the y axis. List the outside from the bottom up."""
    return loft([circle(r, sides, y) for r, y in profile], colour, caps)


def cylinder(radius, height, colour, sides=8, top=None, caps=True):
    """Stands on the origin; `top` is the upper radius."""
    return lathe([(radius, 0), (radius if top is None else top, height)], colour, sides, caps)


def cone(radius, height, colour, sides=6):
    return cylinder(radius, height, colour, sides, top=0)


def ball(radius, colour, sides=8, bands=5):
    return lathe([(radius * sin(pi * i / bands), -radius * cos(pi * i / bands)) for i in range(bands + 1)],
                 colour, sides, caps=False)


def torus(radius, thickness, colour, sides=10, around=4):
    """Lies flat about the y axis; `thickness` is the radius of its section."""
    return lathe([(radius + thickness * sin(tau * i / around), -thickness * cos(tau * i / around))
                  for i in range(around + 1)], colour, sides, caps=False)


def hull(points, colour):
    """The convex solid around some points."""
    solid = bmesh.new()
    for p in points:
        solid.verts.new(p)
    solid.verts.index_update()
    bmesh.ops.convex_hull(solid, input=solid.verts)
    bmesh.ops.recalc_face_normals(solid, faces=solid.faces)
    lowest_first = lambda c: min(c[i:] + c[:i] for i in range(len(c)))
    corners = sorted(lowest_first(tuple(v.index for v in f.verts)) for f in solid.faces)
    solid.free()
    return Mesh(points, [Face(c, colour) for c in corners])


def box(x, y, z, colour, bevel=0.0):
    """Centred on the origin: 12 triangles, or 44 with a bevel."""
    if not bevel:
        return lathe([((x / sqrt(2), z / sqrt(2)), h) for h in (-y / 2, y / 2)], colour, 4)
    signs = [(a, b, c) for a in (-1, 1) for b in (-1, 1) for c in (-1, 1)]
    half = (x / 2, y / 2, z / 2)
    return hull([[s[k] * (half[k] - (0 if k == axis else bevel)) for k in range(3)]
                 for s in signs for axis in range(3)], colour)


def block(low, high, colour, bevel=0.0):
    """A box between two corners."""
    return box(*(V(high) - V(low)), colour, bevel).at((V(low) + V(high)) / 2)


def plank(start, end, width, thickness, colour, face=(0, 0, 1), bevel=0.0, vary=0.12):
    """A board between two points with its broad side towards `face`, in a shade of its own.

    A bevel takes off the four long edges (28 triangles in place of 12).
    """
    along = V(end) - V(start)
    w, t, b = width / 2, thickness / 2, bevel
    half = [(w - b, t), (w, t - b), (w, b - t), (w - b, -t)] if b else [(w, t), (w, -t)]
    section = half + [(-x, -z) for x, z in half]
    board = loft([[(x, y, z) for x, z in section] for y in (0, along.length)],
                 shade(colour, 1 + random.uniform(-vary, vary)))
    return board.turn(aim(along, face)).at(start)


def curve(points, steps=3):
    """A smooth path through the points, with `steps` stretches between each two."""
    p = [V(q) for q in points]
    p = [2 * p[0] - p[1]] + p + [2 * p[-1] - p[-2]]
    return [0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t ** 3)
            for a, b, c, d in zip(p, p[1:], p[2:], p[3:]) for t in (i / steps for i in range(steps))] + [p[-2]]


def tube(path, radius, colour, sides=6, caps=True, face=(0, 0, 1)):
    """Follows a path. `radius` is a number, a (side, face) pair, or a list of either spread along the path."""
    path = [V(p) for p in path]
    radii = [V(r) if isinstance(r, tuple) else V(r, r) for r in (radius if isinstance(radius, list) else [radius])]
    rings, face = [], V(face)
    for i, point in enumerate(path):
        frame = aim(path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)], face)
        face = frame @ V(0, 0, 1)
        place = i * (len(radii) - 1) / (len(path) - 1)
        size = lerp(radii[int(place)], radii[min(int(place) + 1, len(radii) - 1)], place % 1)
        rings.append([point + frame @ p for p in circle(tuple(size), sides)])
    return loft(rings, colour, caps)


def rod(start, end, radius, colour, sides=6, caps=True):
    return tube([start, end], radius, colour, sides, caps)


def blob(radius, colour, points=14, rough=0.15):
    """A faceted lump of about 2 x `points` triangles: a stone, a crown of leaves. `radius` may be (x, y, z)."""
    size = V(radius) if isinstance(radius, tuple) else V(radius, radius, radius)
    spin, cloud = random.uniform(0, tau), []
    for i in range(points):
        y = 1 - (2 * i + 1) / points
        angle = spin + i * pi * (3 - sqrt(5)) + random.uniform(-rough, rough) * 2
        ring = sqrt(1 - y * y)
        cloud.append(V(ring * cos(angle), y, ring * sin(angle)) * (1 + random.uniform(-rough, rough)) * size)
    return hull(cloud, colour)


def leaf(length, width, colour, droop=0.3, fold=0.25, steps=4, notch=0.0):
    """Grows from the origin along +z, facing up. One-sided: follow it with `sway` or `two_sided`.

    `droop` lowers the tip by that share of the length, `fold` raises the edges, `notch` cuts them like a frond's.
    """
    spine = lambda t: V(0, -droop * length * t * t, length * t)
    reach = lambda t: width / 2 * max(0.0, sin(pi * (0.04 + 0.96 * t) ** 0.8)) ** 0.8
    edge = lambda t, share: spine(t) + V(1, fold, 0) * reach(t) * share
    half = join(polygon([spine(a), spine(b), edge(b, 1), edge(a, 1 - notch)], colour)
                for a, b in ((i / steps, (i + 1) / steps) for i in range(steps)))
    return half + half.scale(-1, 1, 1).paint(shade(colour, 0.85))


def extrude(outline, depth, colour, bevel=0.0, rim=None):
    """An outline [(x, y), ...] given thickness in z. A bevel sharpens it all round; `rim` colours the edge."""
    flat = [V(p) for p in outline]
    if sum(a.cross(b) for a, b in zip(flat, flat[1:] + flat[:1])) < 0:
        flat.reverse()
    inner = []
    for before, point, after in zip(flat[-1:] + flat, flat, flat[1:] + flat[:1]):
        a, b = (point - before).normalized(), (after - point).normalized()
        inner.append(point + V(-a.y - b.y, a.x + b.x) * (bevel / max(0.6, 1 + a.dot(b))))
    layers = [(inner, -depth / 2), (flat, 0), (inner, depth / 2)] if bevel else [(flat, -depth / 2), (flat, depth / 2)]
    return loft([[(p.x, p.y, z) for p in ring] for ring, z in layers], rim or colour, caps=colour)


def sheet(place, columns, rows, colour):
    """A surface of `place(u, v)` for u, v in 0..1; it faces up when u runs along +x and v along +z.

    `colour` may be `colour(column, row)`.
    """
    n = columns + 1
    return Mesh([place(i / columns, j / rows) for j in range(rows + 1) for i in range(n)],
                [Face((j * n + i, (j + 1) * n + i, (j + 1) * n + i + 1, j * n + i + 1),
                      colour(i, j) if callable(colour) else colour) for j in range(rows) for i in range(columns)])
