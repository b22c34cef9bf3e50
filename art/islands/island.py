"""An island being furnished: what stands where on its ground, and the files that say so."""
import functools
import json
import subprocess
import tempfile
from collections import namedtuple
from dataclasses import asdict, dataclass
from math import asin

import numpy as np
from mathutils.bvhtree import BVHTree

from kit import *
from kit.assets import output

from . import ground
from .land import blur, heading_to, ramp, step

SEA_LEVEL = 12.0
DRY_ABOVE = 12.25  # creatures keep to ground above this; the player wades below it, down to the barrier
# The player's body, as its controller has it: the graph holds the ground that it stands on and climbs.
WALKER = ["--radius", "0.4", "--height", "1.8", "--climb", "0.5", "--slope", "50"]
VARIANTS = {"tree_palm": 3, "tree_broadleaf": 2, "rock_stone": 2}
Thing = namedtuple("Thing", "name position turn scale")
model = functools.cache(load)


@dataclass
class Mood:
    """An island's light. Colours are sRGB; the sun is `SunHeight` degrees up, at the heading `SunHeading`."""
    SunHeight: float = 46
    SunHeading: float = 235
    Sun: str = "#FFF1D2"
    Ambient: str = "#A9C6E4"
    Zenith: str = "#3F9BE6"
    Horizon: str = "#C4E8F7"
    Cloud: str = "#FFFFFF"
    Shallows: str = "#4FD1C5"
    DeepSea: str = "#14608F"
    FogDistance: float = 330
    Wind: float = 1.0


def text_hash(text):
    """The game's hash of an id; the save compares a map's sum of them to notice that the map has changed."""
    signed = lambda value: (value + 2**31) % 2**32 - 2**31
    value = 0x811C9DC5
    for byte in text.encode("utf-16-be"):
        value = (value ^ byte) * 0x01000193 % 2**32
    value = signed(value + (value << 13))
    value = signed((value ^ value >> 7) * 9)
    return signed((value ^ value >> 17) * 33)


def placed(mesh, thing):
    return mesh.scale(thing.scale).turn(*thing.turn).at(thing.position)


class Island:
    """Made from finished land. Lay out crags, landmarks and the landing first, then `survey`, then scatter."""

    def __init__(self, land, soil=None, mood=None, origin=(0, 0), spacing=1.75):
        self.land, self.soil, self.mood = land, soil or ground.Soil(), mood or Mood()
        self.origin = V(origin[0], SEA_LEVEL, origin[1])
        self.earth = ground.facets(land, self.soil, spacing)
        self._tree = BVHTree.FromPolygons(self.earth.points, [f.corners for f in self.earth.faces])
        self.crags, self.landmarks, self.solid, self.objects, self.decor = [], [], [], [], []
        self.hollow = set()  # landmarks that the graph runs under
        self.markers, self.borders, self.hunter_points, self.streams = {}, {}, [], []
        self.decks = np.zeros(land.x.shape, bool)
        self.room = np.full(land.x.shape, 99.0)  # metres to the nearest thing
        self.buried = np.zeros(land.x.shape, bool)  # inside rock, where no path may begin
        self.renewal = 1_800_000

    def footing(self, point, radius=0.0):
        """The ground at a point, lowered to its lowest within `radius`, and its normal."""
        drop = lambda p: self._tree.ray_cast(V(p[0], 99, p[1]), V(0, -1, 0))
        hits = [drop(p) for p in [point] + [step(point, turn, radius) for turn in (0, 90, 180, 270) if radius]]
        if any(hit[0] is None for hit in hits):
            return V(point[0], -3.4, point[1]), V(0, 1, 0)
        return V(point[0], min(hit[0].y for hit in hits), point[1]), hits[0][1]

    def claim(self, point, radius):
        self.room = np.minimum(self.room, self.land.distance(point) - radius)

    def _thing(self, name, point, yaw, radius=0.0, scale=1.0, lying=False):
        position, normal = self.footing(point, 0 if lying else radius)
        up = euler(y=-yaw) @ normal if lying else V(0, 1, 0)
        return Thing(name, position, (degrees(atan2(up.z, up.y)), yaw % 360, -degrees(asin(up.x))), scale)

    # Placed by hand.

    def crag(self, point, radius, height, green=False):
        base = self.footing(point, radius * 0.8)[0]
        self.crags.append(ground.crag(self.soil, radius, height + max(0, -base.y), green).at(base))
        if radius > 3.3:
            for share, turn in ((0.62, uniform(0, 120)), (0.36, uniform(180, 300))):
                self.crag(step(point, turn, radius * 0.8), min(3.3, radius * share * 0.5 + 1), height * share)
        self.claim(point, radius)
        self.buried |= self.land.distance(point) < radius * 0.6

    def lava(self, course):
        """A glowing stream down a slope, tapering to its end."""
        def bank(u, v):
            i = round(v * (len(course) - 1))
            across = heading_to(course[max(i - 1, 0)], course[min(i + 1, len(course) - 1)]) + 90
            return self.footing(step(course[i], across, (u - 0.5) * (2.2 - 2 * v)))[0] + V(0, 0.4 - abs(u - 0.5) * 0.5, 0)
        stream = sheet(bank, 2, len(course) - 1, WHITE).glow()
        stream.extras = [{"baked": mix(ORANGE, FLAME, random.random()) if i % 3 == 1 else rgb("#E2401A")} for i in range(len(stream.points))]
        self.streams.append(stream)
        self.room = np.minimum(self.room, self.land.distance(*course) - 1)

    def landmark(self, name, point, yaw=0, radius=1.0, height=None, scale=1.0, solid=True, length=0, hollow=False):
        """Keeps `radius` clear, along `length` metres of its z axis. `height` overrides the ground's. A `hollow` one,
        such as a boat in the shallows that the player steps into, is too small inside for a piece of the walkable
        graph that leads anywhere: the graph runs under it instead."""
        thing = self._thing(f"Landmarks/{name}", point, yaw, min(radius, 1.0), scale)
        if height is not None:
            thing.position.y = height
        self.landmarks.append(thing)
        self.solid.append(solid)
        if hollow:
            self.hollow.add(len(self.landmarks) - 1)
        ends = [step(point, yaw, length / 2), step(point, yaw, -length / 2)] if length else [point]
        self.room = np.minimum(self.room, self.land.distance(*ends) - radius)

    def deck(self, name, start, yaw, width, length):
        self.landmark(name, start, yaw, radius=width / 2 + 1.5, height=0)
        x, z, angle = self.land.x - start[0], self.land.z - start[1], radians(yaw)
        along, across = x * sin(angle) + z * cos(angle), x * cos(angle) - z * sin(angle)
        self.decks |= (along > -1.6) & (along < length - 0.2) & (np.abs(across) < width / 2 - 0.05)
        self.room[self.decks] = 0

    def marker(self, name, point, yaw=0, height=None, clear=1.5):
        thing = self._thing(name, point, yaw)
        if height is not None:
            thing.position.y = height
        self.markers[name] = thing
        self.claim(point, clear)

    def landing(self, inland, heading, facing):
        """Beaches the raft where a walk from `inland` meets the sea, and puts the player ashore looking at `facing`."""
        raft = self.land.walk_down(inland, heading, -0.36)
        self.marker("RaftSpawn", raft, heading + 20, height=0, clear=5)
        ashore = step(raft, heading, -8.5)
        self.marker("PlayerSpawn", ashore, heading_to(ashore, facing), clear=4)

    def put(self, name, point, yaw=None, clear=1.6, height=None):
        """One entry of the object map. Entries are numbered in this order, which saves remember."""
        lying = not name.startswith(("tree", "rock", "vein", "mob")) and name not in ("pickup_corn", "pickup_berries")
        radius = 0.6 if name.startswith(("rock", "vein")) else 0.15
        thing = self._thing(name, point, uniform(0, 360) if yaw is None else yaw, radius, lying=lying and height is None)
        if height is not None:
            thing.position.y = height
        self.objects.append(thing)
        self.claim(point, clear)

    def border(self, name, centre, radius):
        self.borders[name] = [step(centre, turn, radius) for turn in range(0, 360, 18)]

    # Scattered.

    def survey(self):
        """Finds what can be walked on, and the kinds of place that things are scattered over."""
        land, spawn = self.land, self.markers["PlayerSpawn"].position
        self.reached, self.enclosed = ground.walkable(land, (spawn.x, spawn.z), self.decks)
        self.slope = blur(land.slope(), 2)
        self.open = (blur(self.reached.astype(float), 8) > 0.97) * (land.height > 0.34) * (self.slope < 21) * (land.trodden < 0.05)
        self.beach = land.sand() * (land.height > 0.2)
        self.green = (1 - land.sand())**3 * (land.height < self.soil.bare_above) * (land.trodden < 0.3)
        self.meadow, self.grove = self.green * (1 - land.grove), self.green * land.grove**2
        self.fringe = ramp(np.abs(land.inland - land.beach), 5.5, 2.5)
        self.screes = ramp(blur((land.slope() > 40) * (land.height > 1.0), 40), 0.01, 0.1)
        self.away = ramp(land.distance((spawn.x, spawn.z)), 26, 34)

    def _spots(self, weights, count, clump):
        """Random points, likelier where `weights` is high, gathered into patches `clump` metres across."""
        if clump:
            weights = weights * (ramp(self.land.noise(clump), -0.1, 0.6)**2 + 0.01)
        weights = np.asarray(weights, float).ravel()
        cells = self.land.random.choice(len(weights), count, p=weights / weights.sum())
        jitter = self.land.random.uniform(-0.25, 0.25, (2, count))
        return zip(self.land.x.ravel()[cells] + jitter[0], self.land.z.ravel()[cells] + jitter[1])

    def scatter(self, name, count, where, clump=0):
        """Things to gather and creatures, where the player can walk up to them from every side."""
        size = {"tree": 1.9, "rock": 1.9, "vein": 1.9, "wrec": 2.0, "tide": 2.0, "mob_": 1.6, "ches": 1.6}.get(name[:4], 0.9)
        flat = self.slope < (7 if name == "tide_pool" else 21)
        for point in self._spots(where * self.open * flat * (self.room > size), count * 60, clump):
            if self.land.sample(self.room, *point) > size:
                self.put(name, point, clear=size * (0.3 if name.startswith("mob") else 0.75))
                count -= 1
                if not count:
                    return
        raise ValueError(f"no room for {count} more of {name}")

    def plant(self, name, count, where, clump=9, size=0.0, scale=(0.75, 1.3)):
        """Decor. With a `size` it keeps that far from everything else; without, it may grow at the foot of a tree."""
        least = size * 0.7 if size else -0.9
        where = where * (self.slope < 30) * (self.land.height > 0.12) * (self.room > least) * ~self.buried * ~self.decks
        for point in self._spots(where, count * 4, clump):
            if count and self.land.sample(self.room, *point) > least:
                self.decor.append(self._thing(f"Nature/{name}", point, uniform(0, 360), size * 0.5, uniform(*scale), not size))
                count -= 1
                if size:
                    self.claim(point, size * 0.6)

    def boulders(self, count, where, radius=(1.2, 2.8), tall=(0.9, 1.9), green=False):
        clear = 1
        for trail in self.land.trails:
            clear = clear * (self.land.distance(*trail) > radius[1] + 1.5)
        for point in self._spots(where * clear * (self.room > radius[1]), count, 12):
            size = uniform(*radius)
            self.crag(point, size, size * uniform(*tall), green)

    def cliff_rocks(self, count, **options):
        self.boulders(count, (self.land.slope() > 48) * 1.0, radius=(1.6, 3.2), tall=(1.3, 2.4), **options)

    def skerries(self, count, where=1.0):
        self.boulders(count, (self.land.height < -0.5) * (self.land.height > -1.7) * (self.room > 9) * where * 1.0, radius=(0.8, 2.4), tall=(0.5, 1.3))

    def hunters(self, count):
        spots = list(self._spots(self.open * (self.room > 1.5), 200, 0))
        chosen = spots[:1]
        while len(chosen) < count:
            chosen.append(max(spots, key=lambda p: min(hypot(p[0] - q[0], p[1] - q[1]) for q in chosen)))
        self.hunter_points = [self._thing("", point, 0) for point in chosen]

    # Written out.

    def ground_mesh(self):
        return join([self.earth, *self.crags, *self.streams])

    def _row(self, thing):
        tidy = lambda value, digits: int(value) if round(value, digits) == int(value) else round(value, digits)
        return [*(tidy(c, 3 if thing.name in self.markers else 2) for c in thing.position + self.origin),
                *(tidy(c, 4 if thing.name in self.markers else 0) for c in thing.turn), tidy(thing.scale, 2)]

    def _line(self, points):
        return [[round(x + self.origin.x, 2), round(z + self.origin.z, 2)] for x, z in points]

    def write(self, scene):
        cuts = (-17, 17) if len(self.earth.faces) > 3000 else (0,)
        nodes = [Node(tile.name, tile.mesh.at(self.origin)) for tile in ground.tiles(self.ground_mesh(), cuts)]
        save(f"Islands/{scene}", nodes=nodes, ao=0)
        self._write_layout(scene)
        self._write_map(scene)
        self._bake_graph(scene)

    def _write_layout(self, scene):
        decor = {}
        for thing in self.decor:
            decor.setdefault(thing.name, []).append(self._row(thing))
        layout = {
            "Mood": asdict(self.mood),
            "Markers": {name: self._row(thing) for name, thing in self.markers.items()},
            "HunterPoints": [self._row(thing) for thing in self.hunter_points],
            "Borders": {name: self._line(loop) for name, loop in self.borders.items()},
            "Barrier": [self._line(loop) for loop in ground.outlines(self.enclosed)],
            "Landmarks": [{"Model": thing.name, "At": self._row(thing), "Solid": solid}
                          for thing, solid in zip(self.landmarks, self.solid)],
            "Decor": decor}
        output(f"Islands/{scene}.json").write_text(by_lines(layout) + "\n")

    def _write_map(self, scene):
        vector = lambda values: dict(zip("XYZ", map(float, values)))
        entries, stamp = {}, 0
        for number, thing in enumerate(self.objects, 1):
            row, renews = self._row(thing), not thing.name.startswith("chest")
            entries[str(number)] = {
                "ObjectID": number, "SpawnPosition": vector(row[:3]), "SpawnRotation": vector(c % 360 for c in row[3:6]),
                "ConfigID": thing.name, "DropID": f"drop_{thing.name.split('_')[-1]}" if thing.name.startswith("mob") else "",
                "IsActive": True, "IsRenewable": renews, "TimeToRenew": self.renewal if renews else 0}
            stamp += number + text_hash(thing.name)
        document = {"Hash": (stamp + 2**31) % 2**32 - 2**31, "Objects": entries}
        output(f"Def/IslandsMaps/{scene}.json").write_text(by_lines(document) + "\n")

    def _bake_graph(self, scene):
        # Ground a little beyond the barrier too, so that the graph runs right up to it, as the player does.
        usable = (blur(self.enclosed.astype(float), 2) > 0.1) & ~self.buried
        parts = [self.earth.without(lambda c, n: self.land.sample(usable, c.x, c.z) < 0.5), *self.crags]
        # What a landmark sinks into the ground, as a wreck's hull in the sand, would leave floors under the ground.
        buried = lambda c, n: c.y < self.footing((c.x, c.z))[0].y - 0.3
        parts += [placed(model(thing.name), thing).without(buried)
                  for i, (thing, solid) in enumerate(zip(self.landmarks, self.solid)) if solid and i not in self.hollow]
        for thing in self.objects:
            if not thing.name.startswith(("pickup", "mob")):
                parts.append(stand_in(thing.name).at(thing.position))
        solids = join(parts).at(self.origin).faceted()
        with tempfile.NamedTemporaryFile("w", suffix=".obj") as source:
            source.writelines(f"v {p.x:.3f} {p.y:.3f} {p.z:.3f}\n" for p in solids.points)
            source.writelines("f " + " ".join(str(i + 1) for i in face.corners) + "\n" for face in solids.faces)
            # The barrier stands in the way as a wall does, so that no way runs through it or drops over it, and the
            # graph ends at it.
            source.write("g barrier\n")
            for loop in ground.outlines(self.enclosed):
                for (ax, az), (bx, bz) in zip(loop, loop[1:] + loop[:1]):
                    ax, az, bx, bz = ax + self.origin.x, az + self.origin.z, bx + self.origin.x, bz + self.origin.z
                    source.write(f"v {ax:.3f} 8 {az:.3f}\nv {ax:.3f} 60 {az:.3f}\nv {bx:.3f} 60 {bz:.3f}\nv {bx:.3f} 8 {bz:.3f}\nf -4 -3 -2 -1\n")
            source.flush()
            subprocess.run([graph_baker(), source.name, output(f"Islands/{scene}.graph"), "--cell", "0.2", *WALKER,
                            "--lowest", str(SEA_LEVEL - 1), "--dry-above", str(DRY_ABOVE)], check=True)


@functools.cache
def stand_in(name):
    """What stands in a thing's place in the graph's bake: the upright capsule that the game gives it to collide with,
    whose dome a walker may stand on, or a box for a chest."""
    if name.startswith("chest"):
        return box(1.1, 0.95, 0.9, ROCK).at(0, 0.475, 0)
    radius, height = {"tree_ironwood": (0.52, 4.5), "tree_broadleaf": (0.42, 4.0), "tree_palm": (0.38, 4.0),
                      "tide_pool": (1.05, 0.8), "wreck_timbers": (1.0, 1.4)}.get(name, (1.0, 1.5))
    dome = [(radius * cos(radians(turn)), height - radius + radius * sin(radians(turn))) for turn in (0, 40, 65, 90)]
    return lathe([(radius, -0.5), *dome], ROCK, 6, caps=False)


@functools.cache
def graph_baker():
    subprocess.run([ROOT / "dev", "build", "bake_graph"], check=True)
    return ROOT / "build/debug/bake_graph"


def by_lines(value, depth=0):
    """JSON with one line for each member of the two outer levels, which keeps diffs readable."""
    if depth == 2 or not value or not isinstance(value, (dict, list)):
        return json.dumps(value, separators=(",", ":"))
    indent = "\n" + "  " * (depth + 1)
    if isinstance(value, dict):
        return "{" + ",".join(f'{indent}"{key}": {by_lines(item, depth + 1)}' for key, item in value.items()) + indent[:-2] + "}"
    return "[" + ",".join(indent + by_lines(item, depth + 1) for item in value) + indent[:-2] + "]"
