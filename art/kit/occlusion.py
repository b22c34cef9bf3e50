"""Ambient occlusion, baked into the corners of faces."""
from math import cos, pi, sin, sqrt

from mathutils import Vector
from mathutils.bvhtree import BVHTree

RAYS = 14
_FAN = [Vector((sqrt(share) * cos(turn), sqrt(share) * sin(turn), sqrt(1 - share)))
        for share, turn in (((i + 0.5) / RAYS, i * pi * (3 - sqrt(5))) for i in range(RAYS))]
_SHADOW = (1.0, 0.97, 0.88)  # Blue is lost last, which keeps creases cool.


class Occluder:
    """Answers how much of the sky a point of `mesh` sees. With `ground`, the plane y = 0 shades it too."""

    def __init__(self, mesh, strength, ground):
        low, high = mesh.bounds()
        self.reach = min(2.0, 0.25 * (high - low).length)
        self.strength, self.ground = strength, ground
        self.tree = BVHTree.FromPolygons(mesh.points, [f.corners for f in mesh.faces if f.material != "Glow"])

    def shade(self, colour, corner, centre, normal):
        # Sampled a little way into the face: a corner buried in another part would blacken all of it.
        origin = corner.lerp(centre, 0.25) + normal * (self.reach * 0.004)
        frame = normal.to_track_quat("Z", "Y")
        blocked = 0.0
        for ray in _FAN:
            direction = frame @ ray
            distance = self.tree.ray_cast(origin, direction, self.reach)[3]
            if distance is None and self.ground and direction.y < 0 <= origin.y:
                distance = origin.y / -direction.y
            if distance is not None:
                blocked += max(0.0, 1 - distance / self.reach)
        return tuple(c * (1 - self.strength * s * blocked / RAYS) for c, s in zip(colour, _SHADOW))
