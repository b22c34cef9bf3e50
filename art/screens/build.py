"""Renders the screen drawings into resources/, with a sprites.json in each folder that has nine-slice frames."""

import json
import subprocess
from collections import defaultdict
from pathlib import Path

import frames
import glyphs
import icons
import pictures

RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def main():
    folders = defaultdict(dict)
    for drawing in frames.drawings() + glyphs.drawings() + icons.drawings() + pictures.drawings():
        target = RESOURCES / (drawing.path + ".png")
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "-o", target], input=drawing.svg().encode(), check=True)
        if drawing.border:
            folders[target.parent][target.stem] = {"density": drawing.density, "border": drawing.border}
    for folder, entries in folders.items():
        lines = ",\n".join(f"  {json.dumps(name)}: {json.dumps(entry)}" for name, entry in sorted(entries.items()))
        (folder / "sprites.json").write_text("{\n" + lines + "\n}\n")


if __name__ == "__main__":
    main()
