"""An island seen from outside: its illustration, and its miniature for the world map."""
import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFilter

from kit import *
from kit.assets import output

from . import ground
from .island import VARIANTS, Thing, model, placed
from .land import ramp, step

MAP_SCALE = 0.095
MAP_RELIEF = 1.35  # heights are stretched, and what stands on them is enlarged, to be read from far above
MAP_TREES = 2.1


def look_of(thing):
    if thing.name.startswith("pickup"):
        return f"Nature/{thing.name}"
    if not thing.name.startswith(("mob", "chest")):
        return f"Nature/{thing.name}_{random.randint(1, VARIANTS.get(thing.name, 1))}"
    return None


def sea(island):
    """Rings of facets round the island, out to the horizon."""
    land, mood = island.land, island.mood
    radii = np.concatenate([np.arange(0.01, 100, 0.8), 100 * 1.09**np.arange(45)])
    mesh = sheet(lambda u, v: V(sin(u * tau), 0, cos(u * tau)) * radii[round(v * (len(radii) - 1))], 360, len(radii) - 1, WHITE)
    x, _, z = np.array(mesh.points).T
    depth, chop = -land.sample(land.height, x, z), land.sample(land.noise(2.5), x % 190 - 95, z % 190 - 95)
    blend = lambda under, colour, share: under + (np.array(colour) - under) * share[:, None]
    colours = blend(np.array([mix(rgb(mood.Shallows), island.soil.sand, 0.4)]), rgb(mood.Shallows), ramp(depth, 0.1, 0.9))
    colours = blend(colours, shade(mix(rgb(mood.DeepSea), rgb(mood.Zenith), 0.22), 1.15), ramp(depth, 0.7, 5.5)) * (0.8 + chop[:, None] * 0.04)
    surf = np.maximum(ramp(depth + chop * 0.05, 0.2, 0.1), ramp(np.abs(depth + chop * 0.12 - 0.6), 0.09, 0.02) * 0.4)
    mesh.extras = [{"baked": tuple(c)} for c in blend(colours, shade(WHITE, 0.85), surf).tolist()]
    return mesh


def sky(mood, size, horizon):
    width, height = size
    share = np.clip(1 - np.arange(height) / max(horizon, 1), 0, 1)[:, None, None] ** 0.8 * min(1, horizon / height * 2.2)
    low, high = (np.array(ImageColor.getrgb(colour)) for colour in (mood.Horizon, mood.Zenith))
    image = Image.fromarray(np.repeat(low + (high - low) * share, width, 1).astype("u1")).convert("RGBA")
    clouds = Image.new("L", size)
    for i in range(7):
        x, rise = width * (i + random.random()) / 7, uniform(0.12, 0.8)
        base, span = horizon * (1 - rise), width * (0.025 + rise * 0.06)
        for along in np.linspace(-1, 1, 6):
            radius = span * uniform(0.3, 0.5) * (1.25 - abs(along) * 0.7)
            ImageDraw.Draw(clouds).pieslice((x + along * span - radius * 1.3, base - radius, x + along * span + radius * 1.3, base + radius), 180, 360, 215)
    image.paste(mood.Cloud, mask=clouds.filter(ImageFilter.GaussianBlur(width / 900)))
    return image


def view(island, size, eye, target, fov):
    """A picture from `eye` towards `target`, in the island's own light and haze."""
    eye, mood = V(eye), island.mood
    things = island.landmarks + [thing for thing in island.decor if (thing.position - eye).length < 45 or "grass" not in thing.name]
    things += [thing._replace(name=look) for thing in island.objects if (look := look_of(thing))]
    if "RaftSpawn" in island.markers:
        things.append(island.markers["RaftSpawn"]._replace(name="Landmarks/raft"))
    scene = join([island.ground_mesh(), sea(island), *(placed(model(thing.name), thing) for thing in things)])

    light = np.array(mix(rgb(mood.Sun), (1, 1, 1), 0.6)) * 0.95
    haze = 1 - np.exp(-(np.linalg.norm(np.array(scene.points) - np.array(eye), axis=1) / (mood.FogDistance * 5)) ** 1.8)[:, None]
    colours = np.array([extra["baked"] for extra in scene.extras]) * light * (1 - haze) + np.array(rgb(mood.Horizon)) * 0.77 * haze
    scene.extras = [{"baked": tuple(colour)} for colour in colours.tolist()]

    ahead = V(target) - eye
    pitch, double = degrees(atan2(-ahead.y, hypot(ahead.x, ahead.z))), (size[0] * 2, size[1] * 2)
    image = sky(mood, double, size[1] * (1 - np.tan(radians(pitch)) / np.tan(radians(fov / 2))))
    image.alpha_composite(render(scene, double, pitch, degrees(atan2(ahead.x, ahead.z)), eye, fov, samples=2, ao=0))
    return image.resize(size, Image.Resampling.LANCZOS).convert("RGB")


def illustrate(island, name, target, heading, distance, height):
    x, z = step((target[0], target[2]), heading, distance)
    view(island, (768, 432), (x, height, z), target, 34).save(output(f"ILLUSTRATIONS/{name}.png"), optimize=True)


def miniature(island, name, sights, scale=MAP_SCALE):
    """`sights` maps the landmarks that show on the map to how much they are enlarged."""
    def shrunk(p):
        # The sea bed falls away as steeply as a real island's, because the sea takes its colour from the depth.
        return V(p.x * scale, p.y * scale * MAP_RELIEF + min(p.y, 0.6) * 0.25 + min(p.y, 0) * 0.4, p.z * scale)

    def small(thing, mesh, enlarged):
        return placed(mesh, Thing("", shrunk(thing.position), (0, thing.turn[1], 0), thing.scale * scale * enlarged))

    earth = ground.facets(island.land, island.soil, 4.3)
    tall = [crag for crag in island.crags if crag.bounds()[1].y - max(0, crag.bounds()[0].y) > 6.5]
    trees = [thing for thing in island.objects if thing.name.startswith("tree")]
    standing = [small(thing, model(look_of(thing), skip=("Near",)), MAP_TREES) for thing in random.sample(trees, min(13, len(trees)))]
    for thing in island.landmarks:
        if enlarged := sights.get(thing.name.split("/")[1]):
            whole, far = model(thing.name), model(thing.name, skip=("Near",))
            standing.append(small(thing, far if len(far.faces) < len(whole.faces) else whole, enlarged))
    still = join(standing)
    still.faces = [face if face.material == "Glow" else face._replace(material="Foliage") for face in still.faces]
    save(f"Map/{name}", join([earth, *tall[:6]]).warp(shrunk) + still, ao=0)


@asset
def cloud_banks():
    """Heaps of cloud about 16 units wide, to hide a closed region under."""
    for number in (1, 2, 3):
        puffs = join(blob((size, size * 0.62, size), WHITE, 16, 0.08).at(sin(i * 2.4 + number) * reach, size * 0.3, cos(i * 2.4 + number) * reach * 0.75)
                     for i, (size, reach) in enumerate((uniform(4.2, 4.8) - i * 0.36, sqrt(i) * 2.7) for i in range(7)))
        puffs = puffs.without(lambda c, n: n.y < -0.5).paint(lambda c, n: mix(rgb("#B8C8DC"), WHITE, 0.3 + c.y * 0.12 + n.y * 0.3))
        save(f"Map/cloud_bank_{number}", puffs, ao=0)
