"""Contact sheets of finished files, for looking over."""
from PIL import Image

from .gltf import Model
from .render import contact_sheet, render

FRAMES = 7


def files_sheet(files, page):
    cells = []
    for file in files:
        if file.suffix == ".png":
            image = Image.open(file).convert("RGBA")
            image.thumbnail((256, 256))
            cells.append((file.stem, image))
        elif file.suffix == ".glb":
            model = Model(file)
            has_far = any(node["name"] == "Far" for node in model.document["nodes"])
            for mesh in [model.mesh()] + ([model.mesh(skip=("Near",))] if has_far else []):
                cells.append((f"{file.stem} {mesh.triangles()}", render(mesh)))
    contact_sheet(cells, page)


def poses_sheet(file, page):
    """One row for each clip of a skinned model."""
    model, cells = Model(file), []
    for clip in model.clips:
        for time in (model.length(clip) * i / (FRAMES - 1) for i in range(FRAMES)):
            cells.append((f"{clip} {time:.2f}", render(model.mesh(clip, time), (200, 200), pitch=12, yaw=240)))
    contact_sheet(cells, page, FRAMES)
