"""The shape of an island, sculpted on a raster: first its outline, then its relief, then what covers it.

Positions are (x, z) in metres from the island's middle and heights are counted from the sea. A heading is in degrees,
0 towards +z and 90 towards +x.
"""
import math

import numpy as np

CELL = 0.5
REACH = 104
# Height by distance from the waterline: sea bed, a shelf to wade on, the beach, the meadow.
PROFILE = ((-40, -7.0), (-22, -3.6), (-9, -1.25), (-2, -0.3), (0, 0.0), (2.2, 0.34), (8, 0.75), (14, 1.2), (34, 2.0))


def ramp(value, start, end):
    """0 at `start`, 1 at `end`, eased between."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def step(point, heading, distance):
    angle = math.radians(heading)
    return point[0] + math.sin(angle) * distance, point[1] + math.cos(angle) * distance


def heading_to(start, end):
    return math.degrees(math.atan2(end[0] - start[0], end[1] - start[1])) % 360


def blur(field, passes):
    for _ in range(passes):
        for axis in (0, 1):
            field = (np.roll(field, 1, axis) + field + np.roll(field, -1, axis)) / 3
    return field


def rounded(points):
    """The polyline with its corners cut away."""
    points = np.array(points, float)
    for _ in range(2):
        cuts = np.stack([points[:-1] * 0.75 + points[1:] * 0.25, points[:-1] * 0.25 + points[1:] * 0.75], 1)
        points = np.vstack([points[:1], cuts.reshape(-1, 2), points[-1:]])
    return points


class Land:
    def __init__(self, seed):
        self.random = np.random.default_rng(seed)
        axis = np.arange(-REACH, REACH + CELL, CELL)
        self.x, self.z = np.meshgrid(axis, axis, indexing="ij")
        # Outlines and cliffs are measured in a warped plane, so that no circle shows.
        self._warped = self.x + self.noise(17, 3) * 4.2, self.z + self.noise(17, 3) * 4.2
        self.inland = np.full(self.x.shape, -200.0)
        self.height = None
        self.beach = 9 + self.noise(24, 2) * 4.5
        self.grove = np.zeros(self.x.shape)
        self.trodden = np.zeros(self.x.shape)
        self.stony = np.zeros(self.x.shape)
        self.trails = []

    def noise(self, size, octaves=1):
        """Smooth noise of about -1 to 1 whose largest features are `size` metres across."""
        total = np.zeros(self.x.shape)
        for octave in range(octaves):
            along = (self.x[:, 0] + REACH) / size * 2**octave + self.random.random()
            cell = along.astype(int)
            blend = ramp(along - cell, 0, 1)
            lattice = self.random.uniform(-1, 1, (cell[-1] + 2,) * 2)
            rows = lattice[cell] * (1 - blend[:, None]) + lattice[cell + 1] * blend[:, None]
            total += (rows[:, cell] * (1 - blend) + rows[:, cell + 1] * blend) * 0.5**octave
        return total

    def sample(self, field, x, z):
        u = np.clip((np.asarray(x) + REACH) / CELL, 0, len(field) - 1.001)
        v = np.clip((np.asarray(z) + REACH) / CELL, 0, len(field) - 1.001)
        i, j = u.astype(int), v.astype(int)
        u, v = u - i, v - j
        if field.ndim == 3:
            u, v = u[..., None], v[..., None]
        near = field[i, j] * (1 - u) + field[i + 1, j] * u
        far = field[i, j + 1] * (1 - u) + field[i + 1, j + 1] * u
        return near * (1 - v) + far * v

    def distance(self, *points, warped=False):
        """Distance of every cell from a point or a polyline."""
        x, z = self._warped if warped else (self.x, self.z)
        nearest = np.hypot(x - points[0][0], z - points[0][1])
        for (ax, az), (bx, bz) in zip(points, points[1:]):
            dx, dz = bx - ax, bz - az
            t = np.clip(((x - ax) * dx + (z - az) * dz) / (dx * dx + dz * dz), 0, 1)
            nearest = np.minimum(nearest, np.hypot(x - ax - dx * t, z - az - dz * t))
        return nearest

    def around(self, radius, *points):
        """1 near a point or a polyline, fading to 0 at `radius`."""
        return ramp(self.distance(*points), radius, radius * 0.6)

    def slope(self):
        """Steepness in degrees."""
        return np.degrees(np.arctan(np.hypot(*np.gradient(self.height, CELL))))

    def walk_down(self, start, heading, height):
        """The first place on a straight walk where the ground has sunk to `height`."""
        for distance in np.arange(0, REACH * 2, 0.1):
            point = step(start, heading, distance)
            if self.sample(self.height, *point) <= height:
                return point
        raise ValueError(f"no ground as low as {height} from {start} towards {heading}")

    # The outline.

    def add(self, radius, *points):
        self.inland = np.logaddexp(self.inland / 3, (radius - self.distance(*points, warped=True)) / 3) * 3

    def carve(self, radius, *points):
        self.inland = -np.logaddexp(-self.inland / 2, (radius - self.distance(*points, warped=True)) / 2) * 2

    def rise(self, rolling=0.9, lagoon=None):
        """Ends the outline and lifts the land out of the sea. `lagoon` is a field where the water stays shallow."""
        self.height = blur(np.interp(self.inland, *zip(*PROFILE)), 2)
        self.height += (self.noise(19, 2) * 0.6 + 0.45) * rolling * ramp(self.inland, 5, 18)
        self.height += self.noise(9) * 0.35 * ramp(self.inland, -5, -12)
        if lagoon is not None:
            self.height += (np.maximum(self.height, -1.1 + self.noise(8) * 0.35) - self.height) * lagoon

    # The relief.

    def hill(self, radius, height, *points):
        self.height += ramp(self.distance(*points, warped=True), radius, 0) * height * ramp(self.inland, -2, 12)

    def cliff(self, radius, height, *points):
        """A table of rock with a steep face all round. It may stand in the sea."""
        distance = self.distance(*points, warped=True) + self.noise(4.5) * 1.1
        top = height + self.noise(9, 2) * 0.5 + ramp(distance, radius, 0) * radius * 0.1
        share = ramp(distance, radius + 1.4 + height * 0.17, radius)
        self.height += np.maximum(top - self.height, 0) * share
        self.stony = np.maximum(self.stony, ramp(distance, radius + 6, radius + 1) * ramp(distance, radius - 3, radius))

    def peak(self, radius, height, point, crater=0.0):
        """A gullied mountain, hollow at the top when `crater` is a radius."""
        distance = self.distance(point)
        bearing = np.arctan2(self.x - point[0], self.z - point[1]) + self.noise(14) * 0.16
        gullies = np.abs(np.sin(bearing * 4.5)) * 0.2 * ramp(distance, crater, crater + 6)
        share = np.clip((radius - distance * (1 + gullies)) / (radius - crater), 0, 1)
        self.height += share**1.6 * height * (1 + self.noise(6) * 0.05)
        if crater:
            self.height -= ramp(distance, crater, crater * 0.45) * 3.5
        self.stony = np.maximum(self.stony, ramp(share, 0.1, 0.35))

    def level(self, radius, point, height=None, verge=7):
        if height is None:
            height = float(self.sample(self.height, *point))
        share = ramp(self.distance(point), radius + verge, radius) * ramp(self.inland, -1, 3)
        self.height += (height - self.height) * share

    # The cover.

    def wood(self, radius, *points):
        self.grove = np.maximum(self.grove, ramp(self.distance(*points, warped=True), radius + 3, radius - 4))

    def trail(self, *points):
        curve = rounded(points)
        self.trails.append(curve)
        self.trodden = np.maximum(self.trodden, ramp(self.distance(*curve), 1.7, 0.5))

    def yard(self, radius, point):
        self.trodden = np.maximum(self.trodden, self.around(radius, point) * (0.8 + self.noise(3) * 0.2))

    def sand(self):
        return ramp(self.inland + self.ripple * 1.2, self.beach + 1.8, self.beach - 1.8) * ramp(self.height, 3.4, 2.2)

    @property
    def ripple(self):
        return np.sin(self._warped[0] * 0.9) * np.cos(self._warped[1] * 0.8)
