"""Writes and reads binary glTF. Files are right-handed, so x is negated and windings reversed both ways."""
import json
import struct

import numpy as np
from mathutils import Matrix, Quaternion, geometry

from .assets import RESOURCES, output
from .mesh import Face, Mesh, V, euler, join
from .occlusion import Occluder

_COMPONENTS = {"u1": 5121, "u2": 5123, "u4": 5125, "f4": 5126}
_SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTICES, _INDICES = 34962, 34963
_MIRROR = Matrix.Diagonal((-1, 1, 1, 1))


class Node:
    """A named part, or a socket when it has no mesh. Its mesh and children are given relative to `at` and `turn`."""

    def __init__(self, name, mesh=None, at=(0, 0, 0), turn=(0, 0, 0), children=()):
        self.name, self.mesh, self.children = name, mesh, children
        self.position, self.rotation = V(at), turn if isinstance(turn, Quaternion) else euler(*turn)

    def place(self, mesh):
        return mesh.turn(self.rotation).at(self.position)

    def flattened(self):
        return self.place(join([self.mesh or Mesh()] + [child.flattened() for child in self.children]))


def _position(p):
    return [round(-p[0], 5) + 0.0, round(p[1], 5), round(p[2], 5)]


def _rotation(q):
    q = q.normalized()
    return [round(c, 7) + 0.0 for c in (q.x, -q.y, -q.z, q.w)]


def _polygons(mesh):
    """Each face with its triangles, less the corners that coincide at a cone's tip."""
    for face in mesh.faces:
        ring = face.corners
        ring = [i for i, j in zip(ring, ring[1:] + ring[:1]) if (mesh.points[i] - mesh.points[j]).length > 1e-6]
        points = [mesh.points[i] for i in ring]
        if len(ring) < 3 or geometry.normal(points).length < 0.5:
            continue
        normal = geometry.normal(points)
        triangles = [(0, 1, 2)] if len(ring) == 3 else geometry.tessellate_polygon([points])
        outward = lambda t: geometry.normal([points[i] for i in t]).dot(normal) >= 0
        yield face, ring, normal, [t if outward(t) else t[::-1] for t in triangles]


class _Writer:
    def __init__(self, rig):
        self.rig, self.data = rig, bytearray()
        self.document = {"asset": {"version": "2.0", "generator": "Wrackholt art kit"}, "scene": 0}

    def add(self, kind, entry):
        entries = self.document.setdefault(kind, [])
        entries.append(entry)
        return len(entries) - 1

    def accessor(self, rows, kind, target=None, bounded=False, **more):
        array = np.array(rows, kind).reshape(len(rows), -1)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": array.nbytes}
        self.data += array.tobytes() + bytes(-array.nbytes % 4)
        if target:
            view["target"] = target
        if bounded:
            more.update(min=array.min(0).tolist(), max=array.max(0).tolist())
        return self.add("accessors", {"bufferView": self.add("bufferViews", view), "count": len(array),
                                      "componentType": _COMPONENTS[kind], "type": _SHAPES[array.shape[1]], **more})

    def material(self, name):
        names = [m["name"] for m in self.document.get("materials", [])]
        return names.index(name) if name in names else self.add("materials", {
            "name": name, "doubleSided": name == "Foliage", "pbrMetallicRoughness": {"metallicFactor": 0}})

    def influences(self, bones):
        shares = sorted(({bones: 1} if isinstance(bones, str) else bones).items(), key=lambda s: -s[1])[:4]
        shares = [(list(self.rig.bones).index(name), weight) for name, weight in shares if weight > 1e-3]
        total, spare = sum(weight for _, weight in shares), (0,) * (4 - len(shares))
        return tuple(j for j, _ in shares) + spare, tuple(weight / total for _, weight in shares) + spare

    def mesh(self, name, mesh, placed, occluder):
        """`placed` is the same mesh where it stands in the model, which is where it is shaded."""
        groups, skinned = {}, "bones" in mesh.extras[0]
        for face, ring, normal, triangles in _polygons(mesh):
            vertices, indices = groups.setdefault(face.material, ({}, []))
            centre, facing, numbers = placed.centre(face), placed.normal(face), []
            for i in ring:
                colour = mesh.extras[i].get("baked", face.colour)
                if occluder and face.material != "Glow":
                    colour = occluder.shade(colour, placed.points[i], centre, facing)
                alpha = mesh.extras[i].get("sway", 0) if face.material == "Foliage" else 1
                vertex = (tuple(_position(mesh.points[i])), tuple(_position(normal)),
                          tuple(round(min(1, max(0, c)) * 65535) for c in (*colour, alpha)),
                          *(self.influences(mesh.extras[i]["bones"]) if skinned else ()))
                numbers.append(vertices.setdefault(vertex, len(vertices)))
            indices += [numbers[i] for triangle in triangles for i in triangle[::-1]]
        primitives = []
        for material, (vertices, indices) in groups.items():
            columns = list(zip(*vertices))
            attributes = {"POSITION": self.accessor(columns[0], "f4", _VERTICES, bounded=True),
                          "NORMAL": self.accessor(columns[1], "f4", _VERTICES),
                          "COLOR_0": self.accessor(columns[2], "u2", _VERTICES, normalized=True)}
            if skinned:
                attributes["JOINTS_0"] = self.accessor(columns[3], "u1", _VERTICES)
                attributes["WEIGHTS_0"] = self.accessor(columns[4], "f4", _VERTICES)
            primitives.append({"attributes": attributes, "material": self.material(material),
                               "indices": self.accessor(indices, "u2" if len(vertices) < 65535 else "u4", _INDICES)})
        entry = {"mesh": self.add("meshes", {"name": name, "primitives": primitives})}
        return {**entry, "skin": 0} if skinned else entry

    def node(self, node, occluder, place=lambda mesh: mesh):
        entry, inside = {"name": node.name}, lambda mesh: place(node.place(mesh))
        if node.position.length:
            entry["translation"] = _position(node.position)
        if node.rotation.angle:
            entry["rotation"] = _rotation(node.rotation)
        if node.mesh:
            entry.update(self.mesh(node.name, node.mesh, inside(node.mesh), occluder))
        if node.children:
            entry["children"] = [self.node(child, occluder, inside) for child in node.children]
        return self.add("nodes", entry)

    def skeleton(self):
        """Writes the bones as the first nodes and returns the roots among them."""
        names, rest = list(self.rig.bones), self.rig.pose()
        under = lambda parent: [i for i, name in enumerate(names) if self.rig.bones[name].parent == parent]
        for name in names:
            position, rotation = rest.local(name)
            self.add("nodes", {"name": name, "translation": _position(position), "rotation": _rotation(rotation),
                               **({"children": under(name)} if under(name) else {})})
        unbind = [np.array((_MIRROR @ rest.world(name).inverted() @ _MIRROR).transposed()).round(6) for name in names]
        self.add("skins", {"joints": list(range(len(names))), "inverseBindMatrices": self.accessor(unbind, "f4")})
        return under(None)

    def clips(self, clips):
        """Every clip keys every channel that any of them moves, so that they blend into one another."""
        sampled, rest = [clip.samples() for clip in clips], self.rig.pose()
        poses = [pose for _, clip_poses in sampled for pose in clip_poses]
        moved = {"translation": {n for p in poses for n in p.shifts}, "rotation": {n for p in poses for n in p.turns}}
        for name in (moved["translation"] | moved["rotation"]) - set(rest.rig.bones):
            raise ValueError(f"a clip moves {name}, which is not a bone")
        for clip, (times, poses) in zip(clips, sampled):
            clocks, samplers, channels = {}, [], []
            for index, name in enumerate(self.rig.bones):
                for path in (path for path in moved if name in moved[path]):
                    if path == "translation":
                        values = np.array([_position(pose.local(name)[0]) for pose in poses])
                    else:
                        values = np.array([_rotation(pose.local(name)[1]) for pose in poses])
                        for before, value in zip(values, values[1:]):
                            value *= 1 if before @ value >= 0 else -1
                    still = np.allclose(values, values[0], atol=1e-5)
                    keys = (0, clip.length) if still else tuple(times)
                    if keys not in clocks:
                        clocks[keys] = self.accessor(keys, "f4", bounded=True)
                    channels.append({"sampler": len(samplers), "target": {"node": index, "path": path}})
                    samplers.append({"input": clocks[keys], "output": self.accessor(values[:len(keys)], "f4")})
            events = [{"name": name, "time": time} for name, time in clip.events]
            self.add("animations", {"name": clip.name, "samplers": samplers, "channels": channels,
                                    "extras": {"events": events}})

    def write(self, file, roots):
        self.add("scenes", {"nodes": roots})
        self.add("buffers", {"byteLength": len(self.data)})
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = b"".join(struct.pack("<I4s", len(body), kind) + body
                          for kind, body in ((b"JSON", text), (b"BIN", self.data)))
        file.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def save(path, mesh=None, far=None, sockets=None, nodes=(), rig=None, clips=(), ao=0.6, ground=True):
    """Writes resources/Models/<path>.glb.

    `mesh` becomes the node "Body", or "Near" when there is a `far`. `sockets` maps names to positions; `nodes` are
    further parts. `ao` is the strength of the baked occlusion; `ground` says that the model stands on y = 0.
    """
    writer = _Writer(rig)
    roots = writer.skeleton() if rig else []
    near = [Node("Near" if far else "Body", mesh)] if mesh else []
    near += [*nodes, *(Node(name, at=position) for name, position in (sockets or {}).items())]
    for group in [near] + ([[Node("Far", far)]] if far else []):
        occluder = Occluder(join(node.flattened() for node in group), ao, ground) if ao else None
        roots += [writer.node(node, occluder) for node in group]
    if clips:
        writer.clips(clips)
    writer.write(output(f"Models/{path}.glb"), roots)


class Model:
    """A file that `save` wrote, read back for pictures."""

    def __init__(self, file):
        raw = file.read_bytes()
        size, = struct.unpack_from("<I", raw, 12)
        self.document, self.data = json.loads(raw[20:20 + size]), raw[28 + size:]
        self.clips = {clip["name"]: clip for clip in self.document.get("animations", [])}

    def array(self, index):
        accessor = self.document["accessors"][index]
        kind = next(k for k, code in _COMPONENTS.items() if code == accessor["componentType"])
        width = next(w for w, name in _SHAPES.items() if name == accessor["type"])
        start = self.document["bufferViews"][accessor["bufferView"]]["byteOffset"]
        return np.frombuffer(self.data, kind, accessor["count"] * width, start).reshape(-1, width)

    def length(self, clip):
        return float(self.array(self.clips[clip]["samplers"][0]["input"])[-1, 0])

    def matrices(self, clip=None, time=0.0):
        """Each node's place in the file's own axes, at the sample of `clip` nearest to `time`."""
        nodes = [dict(node) for node in self.document["nodes"]]
        for channel in self.clips[clip]["channels"] if clip else ():
            sampler = self.clips[clip]["samplers"][channel["sampler"]]
            key = np.abs(self.array(sampler["input"]) - time).argmin()
            nodes[channel["target"]["node"]][channel["target"]["path"]] = self.array(sampler["output"])[key]
        places = {}

        def visit(index, parent):
            x, y, z, w = nodes[index].get("rotation", (0, 0, 0, 1))
            local = Matrix.LocRotScale(V(nodes[index].get("translation", (0, 0, 0))), Quaternion((w, x, y, z)), None)
            places[index] = parent @ local
            for child in nodes[index].get("children", ()):
                visit(child, places[index])
        for root in self.document["scenes"][0]["nodes"]:
            visit(root, Matrix())
        return places

    def socket(self, name, clip=None, time=0.0):
        index = [node["name"] for node in self.document["nodes"]].index(name)
        return _MIRROR @ self.matrices(clip, time)[index] @ _MIRROR

    def mesh(self, clip=None, time=0.0, skip=("Far",)):
        """The model as one posed mesh, with its baked colours in each point's extras."""
        parts, places = [], self.matrices(clip, time)
        for index, place in places.items():
            node = self.document["nodes"][index]
            if "mesh" not in node or node["name"] in skip:
                continue
            for primitive in self.document["meshes"][node["mesh"]]["primitives"]:
                read = lambda name: self.array(primitive["attributes"][name])
                points = np.insert(read("POSITION"), 3, 1, axis=1)
                if "skin" in node:
                    skin = self.document["skins"][0]
                    unbind = self.array(skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
                    bones = np.array([places[joint] for joint in skin["joints"]]) @ unbind
                    points = np.einsum("vk,vkij,vj->vi", read("WEIGHTS_0"), bones[read("JOINTS_0")], points)
                else:
                    points = points @ np.array(place).T
                colours = [tuple(c) for c in (read("COLOR_0")[:, :3] / 65535).tolist()]
                material = self.document["materials"][primitive["material"]]["name"]
                faces = [Face(tuple(t[::-1]), colours[t[0]], material)
                         for t in self.array(primitive["indices"]).reshape(-1, 3).tolist()]
                parts.append(Mesh((points[:, :3] * (-1, 1, 1)).tolist(), faces, [{"baked": c} for c in colours]))
        return join(parts)


def load(path, **options):
    """The mesh of resources/Models/<path>.glb; the options are those of `Model.mesh`."""
    return Model(RESOURCES / f"Models/{path}.glb").mesh(**options)
