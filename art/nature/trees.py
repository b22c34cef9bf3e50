"""Trees to fell. A trunk starts below the ground, so that it stands on any slope, and rises from the origin."""
from kit import *

PALM_BARK = [rgb("#A5804F"), rgb("#86623C")]
IRONWOOD_BARK, IRONWOOD_LEAF = rgb("#74362A"), rgb("#1F5A48")


def palm(name, height, lean, fronds):
    spine = lambda t: V(0, height * t - 0.3 * (1 - t), lean * t**1.9)
    top = spine(1)
    rings = 10
    girth = [(0.3 if i == 0 else lerp(0.21, 0.13, i / rings)) * (1.12 if i % 2 else 0.95) for i in range(rings + 1)]
    trunk = tube([spine(i / rings) for i in range(rings + 1)], girth, PALM_BARK, 5, caps=False).vary(0.06)
    blades = [(360 * i / fronds + uniform(-10, 10), uniform(-20, -2) if i % 2 else uniform(-48, -32),
               uniform(2.9, 3.5), mix(LEAF, LEAF_LIGHT, uniform(0.1, 0.5) if i % 2 else uniform(0.6, 1)))
              for i in range(fronds)]

    def crown(steps, width, notch):
        return join(leaf(length, width, colour, droop=0.62, fold=-0.5, steps=steps, notch=notch).turn(x=lift, y=turn)
                    for turn, lift, length, colour in blades).at(top)

    shoots = leaf(1.7, 0.5, rgb("#93CB55"), droop=0.35, fold=-0.4, steps=2).turn(x=-72).around(3).at(top)
    nuts = blob(0.19, rgb("#6B4A26"), 6, 0.03).at(0.22, -0.25, 0).around(3).at(top)
    sway = lambda p: max(0, p.y / height) ** 2 * 0.25 + (min(1, (p - top).length / 3) * 0.75 if p.y > height * 0.5 and (
        hypot(p.x, p.z - spine(min(1, p.y / height)).z) > 0.45) else 0)
    far_trunk = tube([spine(0), spine(0.55), top], [0.3, 0.21, 0.16], mix(*PALM_BARK, 0.5), 3, caps=False)
    save(f"Nature/{name}", (trunk + crown(6, 1.4, 0.5).vary(0.07) + shoots + nuts).sway(sway),
         far=(far_trunk + crown(2, 1.25, 0)).sway(sway), ao=0.35)


def sunlit(crown, dark, light):
    """Lighter towards the top and on the faces that see the sky."""
    low, high = crown.bounds()
    return crown.paint(lambda c, n: mix(dark, light, 0.6 * (c.y - low.y) / (high.y - low.y) + 0.35 * n.y)).vary(0.08)


def leafy(name, fork, clumps, bark, dark, light, girth=0.3):
    """`clumps` are (centre, radii) of the crown's masses, the largest first."""
    height = max(centre[1] + radii[1] for centre, radii in clumps)
    fork = V(fork)
    trunk = tube([(0, -0.4, 0), (0, 0.35, 0), (-fork.x * 0.3, fork.y * 0.5, 0.06), fork],
                 [girth * 1.9, girth * 1.1, girth * 0.9, girth * 0.85], bark, 6, caps=False).jitter(0.03)
    limbs = join(tube([fork - V(0, 0.3, 0), lerp(fork, V(centre), 0.55) - V(0, 0.3, 0), centre],
                      [girth * 0.7, girth * 0.25], bark, 4, caps=False) for centre, _ in clumps[:4])
    crown = join(blob(radii, light, 24 if i == 0 else 17, 0.11).at(centre) for i, (centre, radii) in enumerate(clumps))
    far_crown = join(blob(tuple(V(radii) * 1.13), light, 11 if i == 0 else 8, 0.04).at(centre)
                     for i, (centre, radii) in enumerate(clumps[:4]))
    far_trunk = tube([(0, -0.4, 0), clumps[0][0]], [girth * 1.5, girth * 0.8], bark, 3, caps=False)
    sway = lambda p: smoothstep(fork.y, height, p.y) * 0.45
    save(f"Nature/{name}", ((trunk + limbs).vary(0.1) + sunlit(crown, dark, light)).sway(sway),
         far=(far_trunk + sunlit(far_crown, dark, light)).sway(sway), ao=0.45)


asset(palm, name="tree_palm_1", args=("tree_palm_1", 6.4, 1.5, 9))
asset(palm, name="tree_palm_2", args=("tree_palm_2", 8.2, 2.9, 10))
asset(palm, name="tree_palm_3", args=("tree_palm_3", 4.9, 0.7, 9))


@asset
def tree_broadleaf():
    leafy("tree_broadleaf_1", (0.15, 2.5, 0),
          [((0, 5.5, 0), (2.3, 1.8, 2.3)), ((1.9, 4.2, 0.5), (1.7, 1.25, 1.7)), ((-1.6, 4.3, 1.2), (1.6, 1.2, 1.6)),
           ((-0.4, 4.1, -1.9), (1.7, 1.2, 1.6)), ((0.7, 6.7, 0.5), (1.2, 0.9, 1.2))], BARK, LEAF_DARK, rgb("#86C24C"))
    leafy("tree_broadleaf_2", (-0.3, 3.1, 0.1),
          [((-0.5, 7.0, 0), (2.1, 1.6, 2.1)), ((1.7, 5.4, 0.2), (1.9, 1.25, 1.8)), ((-2.1, 5.0, -0.7), (1.6, 1.1, 1.6)),
           ((-0.3, 5.5, 1.9), (1.5, 1.1, 1.5)), ((0.4, 5.9, -1.6), (1.3, 1.0, 1.3))], BARK, LEAF, rgb("#A6CC4E"))


@asset
def tree_ironwood():
    leafy("tree_ironwood_1", (0.3, 3.8, 0),
          [((0.3, 8.2, 0), (3.3, 1.0, 3.3)), ((3.0, 6.6, 0.6), (2.3, 0.75, 2.2)), ((-2.6, 6.9, 1.3), (2.3, 0.75, 2.3)),
           ((-0.6, 6.1, -2.6), (2.1, 0.7, 2.0)), ((0, 9.1, 0.3), (1.8, 0.6, 1.8))],
          IRONWOOD_BARK, shade(IRONWOOD_LEAF, 0.7), rgb("#47905A"), girth=0.42)
