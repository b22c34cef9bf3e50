"""Turns sculpted land into coloured facets, and finds the line that the player may not cross."""
from dataclasses import dataclass

import numpy as np
from mathutils import geometry

from kit import *
from kit.mesh import Face

from .land import CELL, REACH, blur, ramp

WADING_DEPTH = 0.28
STEEPEST_WALK = 37
NARROWEST = 2  # cells of half a metre on either side of the barrier's narrowest part
SHORE = 0.75  # metres above the sea, as high as the beach's spits run


@dataclass
class Soil:
    """The colours of one island's ground."""
    sand: tuple = SAND
    wet: tuple = SAND_WET
    grass: tuple = GRASS
    sunny: tuple = rgb("#A3C655")
    grove: tuple = rgb("#4F9246")
    trail: tuple = rgb("#C9AB72")
    scree: tuple = rgb("#93A077")
    strata: tuple = (ROCK, rgb("#9DA0A4"), rgb("#787D89"))
    bare_above: float = 99  # nothing grows higher up


def paint(land, soil):
    """The colour of every cell, before cliffs are laid over it."""
    blend = lambda under, colour, share: under + (np.array(colour) - under) * np.clip(share, 0, 1)[..., None]
    colours = np.zeros(land.x.shape + (3,)) + soil.grass
    colours = blend(colours, soil.sunny, ramp(land.noise(11, 2), -0.3, 0.8))
    colours = blend(colours, soil.grove, land.grove * (0.8 + land.noise(5) * 0.2))
    colours = blend(colours, soil.scree, land.stony * (0.6 + land.noise(4) * 0.4))
    colours = blend(colours, soil.strata[0], ramp(land.height + land.noise(6) * 2, soil.bare_above - 2, soil.bare_above + 2))
    colours = blend(colours, soil.trail, land.trodden * 0.92)
    sand = np.array(soil.sand) * (1 + land.noise(6, 2)[..., None] * 0.045)
    colours = blend(colours, sand, land.sand())
    colours = blend(colours, soil.wet, ramp(land.height, 0.36, 0.1) * ramp(land.height, -1.0, -0.2))
    hollow = np.clip(blur(land.height, 14) - land.height, -0.2, 0.9)
    return colours * (1 - hollow[..., None] * np.array((0.42, 0.39, 0.3)) * (land.height > 0)[..., None])


def corners(land, spacing):
    """Scattered points, closest together on cliffs and along trails and far apart under the sea."""
    bend = np.abs(blur(land.height, 5) - land.height)
    gap = spacing * (1.12 - 0.4 * ramp(blur(bend, 2), 0.04, 0.25) - 0.3 * ramp(blur(land.trodden, 6), 0, 0.2))
    gap *= 1 + 2.2 * ramp(land.height, -0.35, -1.4)
    free = land.height > -4.6
    cells = land.random.permutation(np.argwhere(free))
    along_trails = [np.rint((point + REACH) / CELL).astype(int) for trail in land.trails
                    for a, b in zip(trail, trail[1:]) for point in np.linspace(a, b, 8)]
    points = []
    for i, j in [*along_trails, *cells.tolist()]:
        if free[i, j]:
            reach = int(gap[i, j] / CELL) + 1
            near = np.s_[max(0, i - reach):i + reach + 1, max(0, j - reach):j + reach + 1]
            free[near] &= np.hypot(land.x[near] - land.x[i, j], land.z[near] - land.z[i, j]) > gap[i, j]
            points.append((land.x[i, j], land.z[i, j]))
    return np.array(points) + land.random.uniform(-0.2, 0.2, (len(points), 2))


def rock_colour(soil, point):
    return soil.strata[int((point.y + point.x * 0.08) / 1.7) % len(soil.strata)]


def facets(land, soil, spacing):
    flat, _, triangles = geometry.delaunay_2d_cdt([V(p) for p in corners(land, spacing)], [], [], 0, 1e-4)[:3]
    flat, triangles = np.array(flat), np.array(sorted(t[::-1] for t in triangles))
    heights = land.sample(land.height, *flat.T)
    heights += land.random.uniform(-1, 1, len(flat)) * np.clip(heights - 0.5, 0, 1) * 0.07
    colours = paint(land, soil)
    at_corner, at_centre = land.sample(colours, *flat.T), land.sample(colours, *flat[triangles].mean(1).T)
    points, faces, extras = [], [], []
    for triangle, middle in zip(triangles, at_centre):
        corner = [V(flat[i][0], heights[i], flat[i][1]) for i in triangle]
        if max(p.y for p in corner) < -3.4:
            continue
        centre = sum(corner, V(0, 0, 0)) / 3
        cliff = smoothstep(0.83, 0.72, geometry.normal(corner).y)
        glint = 1 + uniform(-1, 1) * (0.035 + cliff * 0.08)
        for i in triangle:
            rock = shade(rock_colour(soil, centre), 0.6 + 0.4 * smoothstep(0, 3, heights[i]))
            extras.append({"baked": shade(mix(mix(at_corner[i], middle, 0.45), rock, cliff), glint)})
        faces.append(Face(tuple(range(len(points), len(points) + 3)), tuple(middle), "Ground"))
        points += corner
    return Mesh(points, faces, extras)


def crag(soil, radius, height, green):
    """A pillar of rock that reaches 2 m below its origin."""
    ring = lambda y, share, count: [V(sin(a), 0, cos(a)) * radius * share * uniform(0.8, 1.1) + V(0, y + uniform(-0.08, 0.08) * height, 0)
                                    for a in (tau * (i + uniform(0, 0.6)) / count for i in range(count))]
    rock = hull(ring(-2, 1.05, 6) + ring(height * 0.55, 0.95, 6) + ring(height, 0.55, 4), ROCK).without(lambda c, n: n.y < -0.7)
    tone = choice(soil.strata)
    rock = rock.paint(lambda c, n: soil.grass if green and n.y > 0.8 else shade(tone, 1 + n.y * 0.18)).vary(0.08)
    foot = lambda face: Mesh([rock.points[i] for i in face.corners], [Face((0, 1, 2), face.colour, "Ground")], [
        {"baked": shade(face.colour, 0.55 + 0.45 * smoothstep(-1, height * 0.6, rock.points[i].y))} for i in face.corners])
    return join(map(foot, rock.faces))


def tiles(mesh, cuts):
    """The mesh cut along x and z at `cuts`, so that what lies behind the camera is not drawn."""
    groups = {}
    for face in mesh.faces:
        centre = mesh.centre(face)
        groups.setdefault((sum(centre.x > c for c in cuts), sum(centre.z > c for c in cuts)), []).append(face)
    return [Node(f"Tile_{i}_{j}", Mesh(mesh.points, faces, mesh.extras)) for (i, j), faces in sorted(groups.items())]


def spread(seeds, within):
    """All cells of `within` that are joined to `seeds`."""
    while True:
        grown = (seeds | np.roll(seeds, 1, 0) | np.roll(seeds, -1, 0) | np.roll(seeds, 1, 1) | np.roll(seeds, -1, 1)) & within
        if np.array_equal(grown, seeds):
            return grown
        seeds = grown


def walkable(land, start, decks):
    """The cells that can be reached on foot from `start`, and those with the inland cliffs between them filled in."""
    dry = land.height > -WADING_DEPTH
    gentle = blur((dry & (land.slope() < STEEPEST_WALK)).astype(float), 3) > 0.6
    reached = spread(land.distance(start) < 1, gentle | decks)
    enclosed = ~spread(~dry & ~reached & (land.height < -WADING_DEPTH - 0.15), ~reached)
    # The walkable graph keeps a cell and more from the barrier and from what stands in the way, so a spit or a neck of
    # the wet shore narrower than that and the player's body together would be ground that he stands on and the graph
    # leaves out; higher ground, where things grow, and the decks, no wider, stay.
    kept = opened(enclosed, NARROWEST) | (enclosed & ((land.height > SHORE) | decks))
    return reached, spread(land.distance(start) < 1, kept)


def opened(region, cells):
    """The region without its parts narrower than twice `cells` and a cell."""
    neighbours = lambda field: [np.roll(field, shift, axis) for shift in (1, -1) for axis in (0, 1)]
    for _ in range(cells):
        region = region & np.logical_and.reduce(neighbours(region))
    for _ in range(cells):
        region = region | np.logical_or.reduce(neighbours(region))
    return region


def outlines(region):
    """The closed lines round a region of cells, as lists of (x, z)."""
    following = {}
    for (di, dj), start, end in (((1, 0), (1, 0), (1, 1)), ((0, 1), (1, 1), (0, 1)), ((-1, 0), (0, 1), (0, 0)), ((0, -1), (0, 0), (1, 0))):
        for i, j in np.argwhere(region & ~np.roll(region, (-di, -dj), (0, 1))).tolist():
            following.setdefault((i + start[0], j + start[1]), []).append((i + end[0], j + end[1]))
    loops = []
    for first in sorted(following):
        loop, here = [], first
        while following[here]:
            loop.append(here)
            here = following[here].pop()
        if len(loop) > 12:
            line = (np.array(loop) - 0.5) * CELL - REACH
            line = (np.roll(line, 1, 0) + line + np.roll(line, -1, 0)) / 3
            half = len(line) // 2
            loops.append(simplified(line[:half + 1]) + simplified(np.vstack([line[half:], line[:1]])))
    return loops


def simplified(line, tolerance=0.22):
    """The corners of a line that matter, without its last."""
    chord = line[-1] - line[0]
    offsets = np.abs(np.cross(chord, line - line[0])) / max(np.hypot(*chord), 1e-6)
    worst = int(offsets.argmax())
    return [tuple(line[0])] if offsets[worst] < tolerance else simplified(line[:worst + 1]) + simplified(line[worst:])
