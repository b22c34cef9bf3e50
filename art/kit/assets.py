"""The list of things that can be built, filled in as the scripts are imported."""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "resources"

registry = {}
written = []


def asset(make=None, *, name=None, args=()):
    """Registers a function that writes files, under its own name or `name`. The name also seeds `random`.

    Use it as `@asset`, or for a family: `asset(palm, name="palm_tall", args=(9.0,))`.
    """
    name = name or make.__name__
    if name in registry:
        raise ValueError(f"two assets are called {name}")
    registry[name] = (make, args)
    return make


def output(path):
    """The file for a path under resources/, with its folder made."""
    file = RESOURCES / path
    file.parent.mkdir(parents=True, exist_ok=True)
    written.append(file)
    return file
