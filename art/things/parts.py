"""Small parts that many things share."""
from kit import *

TURQUOISE, FLINT, POLE = rgb("#2FD6C8"), rgb("#7C8594"), rgb("#96693F")
COPPER_LIGHT, PAPER = rgb("#F7B67E"), rgb("#EFDFB4")


def to_camera(mesh):
    """Turns something laid out to be seen from -z so that it faces the camera of the icons."""
    return mesh.turn(25, 210, 0)


def item_icon(name, mesh):
    icon(f"Atlasses/GameItems/{name}_icon", mesh)


def wrap(radius, bottom, top, colour=ROPE, turns=4, sides=6):
    """Cord or a strap wound round the y axis."""
    steps = turns * 2
    return lathe([(radius * (1.0 if i % 2 else 0.84), lerp(bottom, top, i / steps)) for i in range(steps + 1)],
                 [shade(colour, 0.7), colour], sides)


def log(start, end, radius, bark=BARK, wood=WOOD_LIGHT, sides=7):
    """A trunk with pale sawn ends."""
    tone = shade(bark, uniform(0.85, 1.2))
    return tube([start, end], [radius, radius * uniform(0.9, 1)], tone, sides, caps=wood).vary(0.12)


def ringed_log(length, radius, bark=BARK, wood=WOOD_LIGHT):
    """A log seen close, along z: its ends show bark and growth rings."""
    end = [(radius * share, length / 2) for share in (1, 0.84, 0.55, 0.42, 0.14, 0)]
    rings = [shade(bark, 0.8), wood, shade(wood, 0.62), wood, shade(wood, 0.55)]
    profile = [(r, -y) for r, y in end[::-1]] + [(radius * 1.04, 0)] + end
    return lathe(profile, rings[::-1] + [bark, bark] + rings, 8, caps=False).vary(0.14).turn(x=90)


def stud(radius, colour):
    """A rivet's head, facing +z."""
    return cylinder(radius, radius * 0.7, colour, 4, top=0, caps=False).turn(x=90)


def gem(radius, colour, sides=6):
    """A cut stone, facing +z."""
    return lathe([(radius, 0), (radius * 0.55, radius * 0.5)], colour, sides, caps=mix(colour, WHITE, 0.3)).turn(x=90)


def disc(radius, colour, sides=8):
    """A flat spot, facing +z."""
    return polygon(circle(radius, sides), colour).turn(x=90)


def skull_badge(size, colour=BONE, holes=BLACK):
    """A skull over crossed bones, in relief, facing +z."""
    half = [(0.16, -0.36), (0.2, -0.15), (0.33, -0.07), (0.37, 0.14), (0.29, 0.34), (0.12, 0.43)]
    head = extrude(half + [(-x, y) for x, y in half[::-1]], 0.16, colour, 0.04)
    face = disc(0.1, holes, 6).at(0.15, 0.05, 0.085).mirrored() + disc(0.055, holes, 3).at(0, -0.12, 0.085)
    knob = [(0.62, 0.05), (0.7, 0.12), (0.78, 0.08), (0.74, 0), (0.78, -0.08), (0.7, -0.12), (0.62, -0.05)]
    bone = extrude(knob + [(-x, -y) for x, y in knob], 0.06, shade(colour, 0.85))
    return (head + face + bone.turn(z=38) + bone.turn(z=-38).at(0, 0, 0.005)).scale(size)


def flame(height):
    tongue = lambda r, h, colours: lathe([(r * 0.6, 0), (r, h * 0.25), (r * 0.55, h * 0.6), (0, h)], colours, 5, False)
    outer = join(tongue(0.17, uniform(0.5, 0.75), [EMBER, EMBER, ORANGE]).turn(x=8).at(0, 0, 0.17).turn(y=72 * i)
                 for i in range(5))
    return (tongue(0.24, 1, [ORANGE, FLAME, FLAME]) + outer).jitter(0.03).vary(0.12).scale(height).glow()


def flower(radius, colour, petals=5):
    """Faces up."""
    petal = polygon([(0, 0, 0), (-0.42, 0.2, 0.65), (0, 0.3, 1), (0.42, 0.2, 0.65)], colour)
    return (petal.around(petals).two_sided() + cone(0.26, 0.25, YELLOW, 4).at(0, 0.05, 0)).scale(radius)


def tricorne(colour, trim=GOLD):
    """A cocked hat for a head 0.2 m across, with a corner towards +z."""
    def ring(share):
        for i in range(18):
            fold = abs(sin(1.5 * tau * i / 18))
            reach = lerp(0.115, lerp(0.25, 0.145, fold ** 0.7), share ** 0.6)
            yield V(reach * sin(tau * i / 18), lerp(0.035, 0.125, fold) * share ** 1.6, reach * cos(tau * i / 18))
    brim = loft([list(ring(share)) for share in (0, 0.45, 0.88, 1)], [colour, colour, trim], caps=False)
    crown = lathe([(0.115, 0), (0.105, 0.09), (0.06, 0.135), (0, 0.145)], shade(colour, 1.25), 9)
    return brim + brim.flip().at(0, 0.004, 0) + crown


def item(make):
    """Registers a function that returns an item's mesh and is named after its id."""
    def build():
        mesh = make()
        save(f"Items/{make.__name__}", mesh.grounded())
        item_icon(make.__name__, mesh)
    build.__module__ = make.__module__
    asset(build, name=make.__name__)
    return make
