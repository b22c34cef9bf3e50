"""A bag of coloured polygons. Every method returns a new mesh, so one part can be placed many times."""
import random
from collections import namedtuple
from math import radians

from mathutils import Matrix, Quaternion, Vector, geometry

from .palette import mix, shade

# The cross product of a face's first two edges points outwards.
Face = namedtuple("Face", "corners colour material", defaults=("Lit",))


def V(*xyz):
    return Vector(xyz[0] if len(xyz) == 1 else xyz)


def lerp(a, b, t):
    return a + (b - a) * t


def smoothstep(low, high, x):
    t = min(1.0, max(0.0, (x - low) / (high - low)))
    return t * t * (3 - 2 * t)


def euler(x=0, y=0, z=0):
    """Degrees, in the engine's order z, x, y. +x tips the top forwards, +y turns right, +z tips the top left."""
    return Quaternion((0, 1, 0), radians(y)) @ Quaternion((1, 0, 0), radians(x)) @ Quaternion((0, 0, 1), radians(z))


def aim(up, forward=(0, 0, 1)):
    """The rotation that lays +y along `up` and +z as near to `forward` as it can."""
    y = V(up).normalized()
    x = y.cross(V(forward))
    x = x.normalized() if x.length > 1e-4 else y.cross(V(0, -1, 0.01)).normalized()
    return Matrix((x, y, x.cross(y))).transposed().to_quaternion()


class Mesh:
    """Points, faces, and for each point a dictionary of extras ("sway", "bones")."""

    def __init__(self, points=(), faces=(), extras=None):
        self.points = [Vector(p) for p in points]
        self.faces = list(faces)
        self.extras = list(extras) if extras else [{}] * len(self.points)

    def __add__(self, other):
        return join([self, other])

    def triangles(self):
        return sum(len(f.corners) - 2 for f in self.faces)

    def bounds(self):
        axes = list(zip(*(self.points[i] for face in self.faces for i in face.corners)))
        return V([min(a) for a in axes]), V([max(a) for a in axes])

    def centre(self, face):
        return sum((self.points[i] for i in face.corners), Vector()) / len(face.corners)

    def normal(self, face):
        return geometry.normal([self.points[i] for i in face.corners])

    # Placing

    def warp(self, move):
        """Moves every point to `move(point)`."""
        return Mesh([move(p) for p in self.points], self.faces, self.extras)

    def at(self, *offset):
        offset = V(*offset)
        return self.warp(lambda p: p + offset)

    def turn(self, x=0, y=0, z=0, about=(0, 0, 0)):
        """Rotates by Euler degrees, or by a quaternion given as the first argument."""
        rotation, about = x if isinstance(x, Quaternion) else euler(x, y, z), V(about)
        return self.warp(lambda p: rotation @ (p - about) + about)

    def scale(self, x, y=None, z=None):
        factors = V(x, x, x) if y is None else V(x, y, z)
        scaled = self.warp(lambda p: p * factors)
        return scaled.flip() if factors.x * factors.y * factors.z < 0 else scaled

    def flip(self):
        return self._faces(lambda f: f._replace(corners=f.corners[::-1]))

    def two_sided(self):
        return self + self.flip()

    def mirrored(self):
        """This mesh and its reflection in x."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, start=0):
        """Copies spaced evenly about the y axis."""
        return join(self.turn(y=start + 360 * i / count) for i in range(count))

    def grounded(self):
        """Centred over the origin, with the lowest point at y = 0."""
        low, high = self.bounds()
        return self.at(-(low.x + high.x) / 2, -low.y, -(low.z + high.z) / 2)

    def jitter(self, amount):
        """Shakes the points; those that coincide stay together."""
        moves = {}
        return self.warp(lambda p: p + moves.setdefault(
            p.to_tuple(4), V([random.uniform(-amount, amount) for _ in range(3)])))

    def faceted(self):
        """Splits quads, so that a shaken surface shows every triangle."""
        halves = lambda c: [c[:3], (c[0], c[2], c[3])] if len(c) == 4 else [c]
        return Mesh(self.points, [f._replace(corners=c) for f in self.faces for c in halves(f.corners)], self.extras)

    def without(self, hidden):
        """Drops the faces for which `hidden(centre, normal)` holds."""
        return Mesh(self.points, [f for f in self.faces if not hidden(self.centre(f), self.normal(f))], self.extras)

    # Colouring

    def paint(self, colour, where=None):
        """`colour` is a colour or `colour(centre, normal)`; `where(centre, normal)` picks the faces."""
        def painted(face):
            place = self.centre(face), self.normal(face)
            if where and not where(*place):
                return face
            return face._replace(colour=colour(*place) if callable(colour) else colour)
        return self._faces(painted)

    def gradient(self, bottom, top):
        low, high = self.bounds()
        return self.paint(lambda c, n: mix(bottom, top, (c.y - low.y) / (high.y - low.y)))

    def tint(self, colour, amount):
        return self._faces(lambda f: f._replace(colour=mix(f.colour, colour, amount)))

    def vary(self, amount=0.1):
        """Makes each face a little lighter or darker."""
        return self._faces(lambda f: f._replace(colour=shade(f.colour, 1 + random.uniform(-amount, amount))))

    def material(self, name):
        return self._faces(lambda f: f._replace(material=name))

    def glow(self):
        return self.material("Glow")

    def sway(self, weight):
        """Makes it foliage. `weight` is a number or `weight(point)`: 0 is rooted, 1 moves freely."""
        return self._extra("sway", weight).material("Foliage")

    def bind(self, bones):
        """Skins it to a bone's name, to {name: weight}, or to what `bones(point)` gives of either."""
        return self._extra("bones", bones)

    def _faces(self, change):
        return Mesh(self.points, [change(f) for f in self.faces], self.extras)

    def _extra(self, key, value):
        extras = [{**e, key: value(p) if callable(value) else value} for p, e in zip(self.points, self.extras)]
        return Mesh(self.points, self.faces, extras)


def join(meshes):
    whole = Mesh()
    for mesh in meshes:
        base = len(whole.points)
        whole.points += mesh.points
        whole.extras += mesh.extras
        whole.faces += [f._replace(corners=tuple(i + base for i in f.corners)) for f in mesh.faces]
    return whole
