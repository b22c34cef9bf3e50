"""Pictures of meshes. One sun and a painted-on sky light, with no bounces, so a few samples leave no noise."""
import functools
import tempfile
from math import radians, tan
from pathlib import Path

import bpy
from mathutils import Matrix
from PIL import Image, ImageDraw, ImageFilter

from .assets import output
from .mesh import Mesh, V, euler
from .occlusion import Occluder

OUTLINE = (30, 22, 16)


def _swap(p):
    """Blender is right-handed with z up."""
    return V(p[0], p[2], p[1])


def _material(name, lit):
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    colour = nodes.new("ShaderNodeVertexColor")
    colour.layer_name = "Colour"
    surface = glow = nodes.new("ShaderNodeEmission")
    link(colour.outputs[0], glow.inputs[0])
    if lit:
        facing, sky = nodes.new("ShaderNodeSeparateXYZ"), nodes.new("ShaderNodeMath")
        link(nodes.new("ShaderNodeNewGeometry").outputs["Normal"], facing.inputs[0])
        link(facing.outputs[2], sky.inputs[0])
        sky.operation, sky.inputs[1].default_value, sky.inputs[2].default_value = "MULTIPLY_ADD", 0.14, 0.46
        link(sky.outputs[0], glow.inputs[1])
        matte, surface = nodes.new("ShaderNodeBsdfDiffuse"), nodes.new("ShaderNodeAddShader")
        link(colour.outputs[0], matte.inputs[0])
        link(matte.outputs[0], surface.inputs[0])
        link(glow.outputs[0], surface.inputs[1])
    link(surface.outputs[0], nodes["Material Output"].inputs[0])
    material.cycles.sample_as_light = False
    return material


@functools.cache
def _studio():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.view_settings.view_transform, scene.render.dither_intensity = "Standard", 0
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    scene.cycles.max_bounces, scene.cycles.filter_width = 0, 1.0
    scene.camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy, sun.data.angle, sun.data.color = 3.0, 0, (1.0, 0.95, 0.86)
    model = bpy.data.objects.new("Model", bpy.data.meshes.new("Model"))
    for thing in (scene.camera, sun, model):
        scene.collection.objects.link(thing)
    return scene, sun, model, [_material("Lit", True), _material("Glow", False)]


def _place(thing, position, rotation):
    axes = [_swap(rotation @ V(axis)) for axis in ((1, 0, 0), (0, 1, 0), (0, 0, -1))]
    thing.matrix_world = Matrix.Translation(_swap(position)) @ Matrix(axes).transposed().to_4x4()


def _corner_colours(mesh, ao):
    occluder = Occluder(mesh, ao, False) if ao and any("baked" not in e for e in mesh.extras) else None
    for face in mesh.faces:
        centre, normal = mesh.centre(face), mesh.normal(face)
        for i in face.corners[::-1]:
            colour = mesh.extras[i].get("baked")
            if not colour and occluder and face.material != "Glow":
                colour = occluder.shade(face.colour, mesh.points[i], centre, normal)
            yield from (*(colour or face.colour), 1)


def render(mesh, size=(256, 256), pitch=25, yaw=210, eye=None, fov=60, margin=0.06, samples=3, ao=0.6):
    """An RGBA image, looking `pitch` degrees down and `yaw` round from +z (the default sees a model's front).

    Without `eye` the view is parallel and fitted to the mesh; with it, in perspective with `fov` from top to bottom.
    """
    scene, sun, model, materials = _studio()
    # Blender draws both sides of a face, and two faces in one place would shadow each other.
    unique = {frozenset(mesh.points[i].to_tuple(5) for i in face.corners): face for face in mesh.faces[::-1]}
    mesh = Mesh(mesh.points, unique.values(), mesh.extras)
    old, model.data = model.data, bpy.data.meshes.new("Model")
    bpy.data.meshes.remove(old)
    model.data.from_pydata([_swap(p) for p in mesh.points], [], [f.corners[::-1] for f in mesh.faces])
    model.data.color_attributes.new("Colour", "FLOAT_COLOR", "CORNER").data.foreach_set(
        "color", list(_corner_colours(mesh, ao)))
    for material in materials:
        model.data.materials.append(material)
    model.data.polygons.foreach_set("material_index", [int(f.material == "Glow") for f in mesh.faces])

    view, lens = euler(pitch, yaw, 0), scene.camera.data
    lens.sensor_fit, lens.clip_start, lens.clip_end = "VERTICAL", 0.02, 5000
    if eye is None:
        low, high = mesh.turn(view.inverted()).bounds()
        lens.type = "ORTHO"
        lens.ortho_scale = max(high.y - low.y, (high.x - low.x) * size[1] / size[0]) / (1 - 2 * margin)
        eye = view @ V((low.x + high.x) / 2, (low.y + high.y) / 2, low.z - 1)
    else:
        lens.type, lens.lens = "PERSP", lens.sensor_height / 2 / tan(radians(fov / 2))
    _place(scene.camera, V(eye), view)
    _place(sun, V(0, 0, 0), euler(48, yaw - 52, 0))

    scene.render.resolution_x, scene.render.resolution_y = size
    scene.cycles.samples = samples
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = str(Path(folder) / "picture.png")
        bpy.ops.render.render(write_still=True)
        return Image.open(scene.render.filepath).convert("RGBA")


def picture(path, mesh, size, **view):
    """Writes resources/<path>.png; the options are those of `render`."""
    render(mesh, size, **view).save(output(f"{path}.png"), optimize=True)


def icon(path, mesh, size=128):
    """Writes resources/<path>.png from the one angle that all icons share, with a soft outline."""
    image = render(mesh, (size * 2, size * 2), samples=2)
    outlined = Image.new("RGBA", image.size, OUTLINE)
    outlined.putalpha(image.getchannel("A").filter(ImageFilter.GaussianBlur(1.6 + size / 128)).point(
        lambda alpha: min(235, alpha * 5)))
    outlined.alpha_composite(image)
    outlined.resize((size, size), Image.Resampling.LANCZOS).save(output(f"{path}.png"), optimize=True)


def contact_sheet(cells, file, columns=None, background=(96, 122, 140)):
    """Lays out [(caption, image), ...] in a grid."""
    width, height = max(image.width for _, image in cells), max(image.height for _, image in cells) + 12
    columns = columns or max(1, min(len(cells), 1800 // width))
    page = Image.new("RGBA", (columns * width, -(-len(cells) // columns) * height), background)
    for i, (caption, image) in enumerate(cells):
        x, y = i % columns * width, i // columns * height
        page.alpha_composite(image, (x, y))
        ImageDraw.Draw(page).text((x + 2, y + height - 12), caption[-(width // 6):])
    file.parent.mkdir(parents=True, exist_ok=True)
    page.convert("RGB").save(file)
