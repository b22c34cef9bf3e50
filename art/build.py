#!/usr/bin/python3
"""Builds the game's art into resources/. See docs/art.md."""
import argparse
import fnmatch
import importlib
import os
import random
import subprocess
import sys
import time
from pathlib import Path

ART = Path(__file__).resolve().parent
RESOURCES = ART.parent / "resources"
SCRATCH = ART.parent / "build" / "art"
VALIDATOR = "gltf-validator@2.0.0-dev.3.10"


def parse(arguments):
    parser = argparse.ArgumentParser(prog="./dev art", description=__doc__)
    parser.add_argument("names", nargs="*", help="assets, scripts or folders; wildcards allowed; none means all")
    parser.add_argument("--sheet", action="store_true", help="also draw what was built to build/art/sheet.png")
    parser.add_argument("--show", nargs="+", metavar="GLOB", help="only draw these files of resources/ to the sheet")
    parser.add_argument("--poses", metavar="MODEL", help="only draw the clips of a model, such as Creatures/boar")
    parser.add_argument("--check", action="store_true", help="only validate every model")
    return parser.parse_args(arguments)


def scripts(marker):
    return [file for file in sorted(ART.glob("*/*.py")) if file.parent.name != "kit" and marker in file.read_text()]


def wanted(options, *labels):
    return not options.names or any(fnmatch.filter(labels, name) for name in options.names)


def validate(models):
    modules = SCRATCH / "node_modules"
    if not (modules / "gltf-validator").exists():
        subprocess.run(["npm", "install", "--silent", "--no-save", "--prefix", SCRATCH, VALIDATOR], check=True)
    return subprocess.run(["node", ART / "validate.js", *models], env={**os.environ, "NODE_PATH": modules}).returncode


def inside_blender(options):
    sys.path.insert(0, str(ART))
    sys.stdout = sys.stderr  # Blender's own chatter goes to standard output, which is thrown away.
    from kit import assets, sheets
    page = SCRATCH / "sheet.png"
    if options.poses:
        return sheets.poses_sheet(RESOURCES / f"Models/{options.poses}.glb", page)
    if options.show:
        return sheets.files_sheet([file for glob in options.show for file in sorted(RESOURCES.glob(glob))], page)

    for script in scripts("from kit"):
        importlib.import_module(f"{script.parent.name}.{script.stem}")
    started, count = time.monotonic(), 0
    for name, (make, args) in assets.registry.items():
        if wanted(options, name, *make.__module__.split(".")):
            random.seed(name)
            make(*args)
            count += 1
    if not count:
        raise LookupError(f"no asset is called {' or '.join(options.names)}")
    print(f"{count} assets, {len(assets.written)} files, {time.monotonic() - started:.0f} s")
    if options.sheet:
        sheets.files_sheet(assets.written, page)


def main():
    options, started = parse(sys.argv[1:]), time.time()
    models = lambda: sorted(RESOURCES.glob("Models/**/*.glb"))
    if options.check:
        return validate(models())

    programs = [] if options.show or options.poses else [
        file for file in scripts('__name__ == "__main__"') if wanted(options, file.stem, file.parent.name)]
    for program in programs:
        subprocess.run(["/usr/bin/python3", program], check=True)
    if programs and options.names and set(options.names) <= {n for p in programs for n in (p.stem, p.parent.name)}:
        return 0

    blender = ["blender", "-b", "--factory-startup", "-t", os.environ.get("JOBS", "2"), "--python-exit-code", "1"]
    # Blender takes its standard library from the first Python on the path, which has to be the system's.
    environment = {**os.environ, "PATH": "/usr/bin:" + os.environ["PATH"]}
    command = [*blender, "-P", __file__, "--", *sys.argv[1:]]
    if subprocess.run(command, stdout=subprocess.DEVNULL, env=environment).returncode:
        return 1
    fresh = [model for model in models() if model.stat().st_mtime >= started]
    return validate(fresh) if fresh else 0


if __name__ == "__main__":
    if "bpy" in sys.modules:
        inside_blender(parse(sys.argv[sys.argv.index("--") + 1:]))
    else:
        sys.exit(main())
