"""Tools and weapons. Each is drawn side-on with its edge towards +x, and turned to +z when saved."""
from kit import *

from .parts import COPPER_LIGHT, FLINT, item_icon, to_camera, wrap


def haft(top, wood, grip, bottom=-0.1, bend=0.015):
    path = curve([(0.004, bottom, 0), (0, 0.03, 0), (-bend, top * 0.55, 0), (0, top, 0)], 2)
    knob = lathe([(0.015, -0.018), (0.026, -0.005), (0.018, 0.02)], shade(wood, 0.8), 6).at(0.004, bottom, 0)
    return tube(path, [0.018, 0.017, 0.02], wood, caps=WOOD_LIGHT).vary(0.1) + knob + wrap(0.0225, -0.07, 0.1, grip, 5)


def wedge(outline, thickness, colour, edge, start, end):
    """A head that thins between x = `start` and its bright edge at x = `end`."""
    head = extrude(outline, thickness, colour, 0.014, mix(colour, edge, 0.25))
    head = head.paint(edge, lambda c, n: n.x > 0.15 and c.x > end - 0.04)
    return head.warp(lambda p: V(p.x, p.y, p.z * lerp(1, 0.3, smoothstep(start, end, p.x))))


def blade(sections, colour, edge, double=False, thickness=0.006):
    """Sections are (y, x of the back, x of the edge), from the hilt to the point."""

    def ring(y, back, front):
        t = thickness * min(1, (front - back) / 0.02)
        a, b = (lerp(back, front, share) for share in ((0.3, 0.7) if double else (0.1, 0.62)))
        return [(b, y, t), (front, y, 0), (b, y, -t), (a, y, -t), (back, y, 0), (a, y, t)]

    steel = loft([ring(*section) for section in sections], colour)
    bright = (0, 1, 3, 4) if double else (0, 1)
    steel.faces = [f._replace(colour=edge) if i % 6 in bright else f for i, f in enumerate(steel.faces)]
    return steel.vary(0.06)


def lashing(y, reach=0.042):
    loop = torus(reach, 0.0065, ROPE, 6, 3).scale(1.2, 1, 0.85)
    return join(loop.at(0, gap, 0).turn(z=tilt).at(0, y, 0) for tilt in (45, -45) for gap in (-0.006, 0.006)).vary()


def collar(y, colour, height=0.085):
    return lathe(
        [(0.024, -height / 2), (0.031, 0.01 - height / 2), (0.031, height / 2 - 0.01), (0.024, height / 2)], colour, 6
    ).at(0, y, 0)


def tool_axe_stone():
    points = [
        (x, y * side, z * face)
        for x, y, z in ((-0.07, 0.012, 0.01), (-0.02, 0.03, 0.024), (0.07, 0.054, 0.018), (0.135, 0.066, 0.002))
        for side in (-1, 1)
        for face in (-1, 1)
    ]
    head = hull([V(p) + V(uniform(-0.008, 0.008), uniform(-0.007, 0.007), 0) for p in points] + [(0.17, 0, 0)], FLINT)
    head = head.paint(ROCK_LIGHT, lambda c, n: c.x > 0.085).vary(0.16)
    return haft(0.41, WOOD, STRAW) + head.at(0, 0.33, 0) + lashing(0.33, 0.046)


def tool_axe_copper():
    outline = [
        (0, -0.034),
        (0.06, -0.034),
        (0.13, -0.08),
        (0.158, -0.03),
        (0.158, 0.03),
        (0.13, 0.078),
        (0.06, 0.036),
        (0, 0.034),
    ]
    head = wedge(outline, 0.036, COPPER, COPPER_LIGHT, 0.02, 0.158) + box(0.04, 0.05, 0.04, COPPER, 0.008).at(
        -0.04, 0, 0
    )
    return (
        haft(0.41, WOOD, LEATHER)
        + head.at(0, 0.34, 0)
        + collar(0.34, shade(COPPER, 0.7))
        + wrap(0.024, 0.26, 0.3, VERDIGRIS, 2).at(-0.006, 0, 0)
    )


def tool_axe_iron():
    outline = [
        (0, -0.03),
        (0.05, -0.028),
        (0.078, -0.06),
        (0.075, -0.125),
        (0.135, -0.105),
        (0.172, -0.04),
        (0.178, 0.02),
        (0.16, 0.075),
        (0.07, 0.04),
        (0, 0.036),
    ]
    spike = rod((-0.02, 0, 0), (-0.095, -0.008, 0), [0.028, 0.004], IRON, 4)
    head = wedge(outline, 0.034, IRON, STEEL, 0.02, 0.172) + spike
    return (
        haft(0.43, WOOD_RED, LEATHER_DARK, bend=0.022)
        + head.at(0, 0.36, 0)
        + collar(0.36, IRON_DARK)
        + collar(0.11, BRASS, 0.022).scale(0.8, 1, 0.8).at(-0.006, 0, 0)
    )


def pick(reach, tail, radius, colour, tip, sides=4):
    path = curve(
        [
            (-tail, -0.25 * tail, 0),
            (-tail / 2, -0.06 * tail, 0),
            (0, 0, 0),
            (reach / 2, -0.08 * reach, 0),
            (reach, -0.32 * reach, 0),
        ],
        2,
    )
    head = tube(path, [0.003, radius * 0.8, radius, radius * 0.75, 0.002], colour, sides)
    return head.paint(tip, lambda c, n: c.x > reach * 0.72 or c.x < -tail * 0.72)


def tool_pickaxe_stone():
    head = pick(0.19, 0.14, 0.038, FLINT, ROCK_LIGHT, 5).jitter(0.004).faceted().vary(0.16)
    return haft(0.42, WOOD, STRAW, bend=0.006) + head.at(0, 0.36, 0) + lashing(0.36, 0.048)


def tool_pickaxe_copper():
    return (
        haft(0.42, WOOD, LEATHER, bend=0.006)
        + pick(0.2, 0.17, 0.03, COPPER, COPPER_LIGHT).at(0, 0.37, 0)
        + collar(0.365, shade(COPPER, 0.7), 0.075)
        + wrap(0.024, 0.29, 0.33, VERDIGRIS, 2)
    )


def tool_pickaxe_iron():
    return (
        haft(0.43, WOOD_RED, LEATHER_DARK, bend=0.006)
        + pick(0.23, 0.22, 0.03, IRON, STEEL, 6).at(0, 0.39, 0)
        + collar(0.38, IRON_DARK)
        + cone(0.018, 0.04, STEEL, 4).at(0, 0.428, 0)
        + collar(0.11, BRASS, 0.022).scale(0.8, 1, 0.8)
    )


def grip(radius, butt, colour):
    return wrap(radius, -0.07, 0.08, colour) if butt < 0 else Mesh()


def tool_fishing_spear(butt=-0.55):
    shaft = cylinder(0.016, 0.55 - butt, BAMBOO, 6).at(0, butt, 0)
    knots = join(wrap(0.021, y, y + 0.014, shade(BAMBOO, 0.6), 1) for y in (-0.4, -0.14, 0.14, 0.34) if y > butt)
    barb = lambda x, y: extrude([(0, 0.075), (-0.026, -0.01), (0, 0), (0.01, 0)], 0.012, BONE, 0.003).at(x, y, 0)
    side = tube(curve([(0, 0.52, 0), (0.05, 0.6, 0), (0.062, 0.72, 0)], 2), [0.012, 0.008], BONE, 4) + barb(0.06, 0.7)
    middle = rod((0, 0.52, 0), (0, 0.76, 0), [0.012, 0.008], BONE, 4) + barb(0, 0.75).mirrored()
    return shaft + knots + side.mirrored() + middle + wrap(0.026, 0.47, 0.56) + grip(0.021, butt, ROPE)


def weapon_spear_stone(butt=-0.55):
    point = (
        blade(
            [(0.55, -0.015, 0.015), (0.61, -0.047, 0.045), (0.68, -0.04, 0.042), (0.75, -0.02, 0.023), (0.81, 0, 0)],
            FLINT,
            ROCK_LIGHT,
            True,
            0.012,
        )
        .jitter(0.003)
        .faceted()
        .vary(0.15)
    )
    feather = (
        lambda colour, swing: leaf(0.13, 0.035, colour, 0.1).two_sided().turn(x=90).turn(z=swing).at(0, 0.5, -0.02)
    )
    return (
        tube([(0, butt, 0), (0.003, 0.3, 0), (0, 0.56, 0)], 0.017, WOOD).vary()
        + point
        + wrap(0.025, 0.49, 0.575)
        + feather(RED, 35)
        + feather(WHITE, 58)
        + grip(0.022, butt, LEATHER)
    )


def weapon_club_wood():
    profile = [
        (0.016, -0.115),
        (0.027, -0.1),
        (0.018, -0.07),
        (0.019, 0.1),
        (0.03, 0.2),
        (0.05, 0.31),
        (0.062, 0.39),
        (0.05, 0.45),
        (0.02, 0.47),
    ]
    knots = join(
        cylinder(0.022, 0.045, WOOD, 5, top=0.011, caps=WOOD_LIGHT).turn(x=75).at(0, y, (y - 0.1) * 0.13).turn(y=a)
        for y, a in ((0.25, 80), (0.3, 200), (0.33, 300), (0.37, 100), (0.4, 185), (0.41, 10), (0.42, 265))
    )
    body = lathe(profile, BARK, 7).jitter(0.003).gradient(WOOD, BARK).vary(0.18)
    return body + knots + wrap(0.0225, -0.07, 0.1, STRAW, 5)


def weapon_machete_iron():
    steel = blade(
        [
            (0.07, -0.016, 0.024),
            (0.2, -0.018, 0.034),
            (0.27, -0.02, 0.044),
            (0.282, -0.02, 0.032),
            (0.295, -0.021, 0.048),
            (0.4, -0.026, 0.062),
            (0.46, -0.03, 0.04),
            (0.51, -0.036, -0.034),
        ],
        IRON,
        STEEL,
    )
    rust = extrude([(-0.012, 0.1), (0.006, 0.09), (0.01, 0.14), (0, 0.16), (-0.004, 0.2), (-0.013, 0.21)], 0.0128, RUST)
    handle = tube(
        [(0.012, -0.095, 0), (0, -0.06, 0), (0, 0.06, 0)], [(0.026, 0.015), (0.019, 0.015), (0.021, 0.016)], WOOD_DARK
    )
    rivets = join(rod((0, y, -0.017), (0, y, 0.017), 0.005, BRASS, 5) for y in (-0.045, -0.005, 0.035))
    return steel + rust + handle + rivets + box(0.066, 0.016, 0.034, IRON_DARK, 0.005).at(0.004, 0.066, 0)


def weapon_sword_copper():
    steel = blade(
        [(y, -w, w) for y, w in ((0.07, 0.03), (0.14, 0.024), (0.26, 0.036), (0.36, 0.044), (0.45, 0.03), (0.54, 0))],
        COPPER,
        COPPER_LIGHT,
        True,
        0.008,
    )
    guard = tube(
        curve([(-0.072, 0.095, 0), (0, 0.068, 0), (0.072, 0.095, 0)], 2), [0.01, 0.021, 0.01], shade(COPPER, 0.6)
    )
    return (
        steel
        + guard
        + wrap(0.021, -0.065, 0.06, LEATHER_DARK)
        + ball(0.027, COPPER, 6, 4).at(0, -0.085, 0)
        + ball(0.014, VERDIGRIS, 5, 3).scale(1, 1, 1.9).at(0, 0.07, 0)
    )


def weapon_cutlass_iron():
    steel = blade(
        [
            (0.07, -0.016, 0.024),
            (0.2, -0.012, 0.03),
            (0.32, -0.02, 0.028),
            (0.42, -0.038, 0.022),
            (0.48, -0.06, 0.01),
            (0.54, -0.066, -0.026),
            (0.6, -0.098, -0.096),
        ],
        mix(IRON, STEEL, 0.3),
        STEEL,
    )
    bow = tube(
        curve(
            [(-0.06, 0.095, 0), (-0.02, 0.07, 0), (0.05, 0.065, 0), (0.08, 0, 0), (0.055, -0.07, 0), (0, -0.08, 0)], 2
        ),
        [(0.006, 0.01), (0.007, 0.04), (0.007, 0.036), (0.006, 0.018), (0.006, 0.01)],
        GOLD,
    )
    return steel + bow.vary() + wrap(0.021, -0.07, 0.065, shade(RED, 0.6)) + ball(0.023, GOLD, 6, 4).at(0, -0.085, 0)


def barrel(start, end, y, radius, flare, colour):
    profile = [
        (radius * 1.15, start),
        (radius, end - 0.05),
        (flare, end - 0.012),
        (flare, end),
        (flare * 0.68, end),
        (radius * 0.5, end - 0.03),
    ]
    return lathe(profile, [colour, BRASS, BRASS, BRASS, BLACK]).turn(z=-90).at(0, y, 0)


def flintlock():
    cock = tube(
        [(0, 0.075, 0), (-0.016, 0.112, 0), (-0.004, 0.135, 0), (0.022, 0.128, 0)], [0.009, 0.007, 0.01], IRON, 4
    )
    pan = plank((0.045, 0.1, 0), (0.056, 0.135, 0), 0.007, 0.016, STEEL)
    guard = tube(curve([(0.02, 0.012, 0), (0.055, 0.004, 0), (0.078, 0.025, 0), (0.075, 0.06, 0)], 2), 0.005, BRASS, 4)
    trigger = rod((0.046, 0.06, 0), (0.05, 0.022, 0), [0.006, 0.003], IRON_DARK, 4)
    return cock + pan + guard + trigger + box(0.08, 0.022, 0.046, BRASS, 0.007).at(0.03, 0.072, 0)


def firearm_handmade_pistol_iron():
    stock = tube(
        curve([(-0.022, -0.065, 0), (-0.004, 0.01, 0), (0.03, 0.064, 0), (0.12, 0.072, 0), (0.24, 0.076, 0)], 2),
        [(0.026, 0.02), (0.021, 0.018), (0.026, 0.021), (0.02, 0.02), (0.013, 0.015)],
        WOOD_RED,
    ).vary()
    ropes = join(wrap(0.03, x, x + 0.036, turns=3).scale(1.1, 1, 0.9).turn(z=-90).at(0, 0.086, 0) for x in (0.11, 0.19))
    return (
        stock
        + barrel(0.02, 0.32, 0.097, 0.016, 0.027, IRON)
        + flintlock()
        + ropes
        + ball(0.03, BRASS, 6, 4).at(-0.024, -0.07, 0)
    )


def firearm_musket_iron(muzzle=0.72):
    stock = tube(
        [
            (-0.24, -0.045, 0),
            (-0.225, -0.04, 0),
            (-0.07, 0.005, 0),
            (-0.015, 0.02, 0),
            (0.04, 0.062, 0),
            (0.2, 0.072, 0),
            (muzzle - 0.1, 0.078, 0),
        ],
        [(0.06, 0.024), (0.06, 0.024), (0.03, 0.02), (0.024, 0.018), (0.03, 0.023), (0.024, 0.022), (0.014, 0.016)],
        [BRASS] + [WOOD_RED] * 5,
    ).vary()
    bands = join(
        cylinder((0.032, 0.024), 0.018, BRASS).turn(z=-90).at(muzzle * share, 0.084, 0) for share in (0.3, 0.55, 0.8)
    )
    sight = box(0.014, 0.016, 0.004, BRASS).at(muzzle - 0.06, 0.117, 0)
    return stock + barrel(0.02, muzzle, 0.097, 0.015, 0.021, IRON) + flintlock() + bands + sight


TOOLS = (
    tool_axe_stone,
    tool_axe_copper,
    tool_axe_iron,
    tool_pickaxe_stone,
    tool_pickaxe_copper,
    tool_pickaxe_iron,
    tool_fishing_spear,
    weapon_spear_stone,
    weapon_club_wood,
    weapon_machete_iron,
    weapon_sword_copper,
    weapon_cutlass_iron,
    firearm_handmade_pistol_iron,
    firearm_musket_iron,
)
MUZZLES = {firearm_handmade_pistol_iron: 0.32, firearm_musket_iron: 0.72}
# At full length these would be a thin line in an icon.
SHORTENED = {tool_fishing_spear: 0.2, weapon_spear_stone: 0.2, firearm_musket_iron: 0.5}


def build(make):
    sockets = {"Muzzle": (0, 0.097, MUZZLES[make])} if make in MUZZLES else {}
    save(f"Tools/{make.__name__}", make().turn(y=-90), sockets=sockets, ao=0.45, ground=False)
    shown = make(SHORTENED[make]) if make in SHORTENED else make()
    if make in MUZZLES:
        shown = shown.scale(1, 1.25, 1.25).turn(y=12).turn(z=32)
    else:
        shown = shown.scale(1.25, 1, 1.25).turn(y=165).turn(z=-40)
    item_icon(make.__name__, to_camera(shown))


for tool in TOOLS:
    asset(build, name=tool.__name__, args=(tool,))
