"""What lies about to be picked up. Each is larger and brighter than the ground cover that it could be taken for."""
from kit import *

from .plants import blade, rooted, tuft
from .rocks import stone, studs
from .trees import sunlit


@asset
def pickup_wood():
    branch = tube([(-0.7, 0.08, 0), (-0.15, 0.13, 0.08), (0.3, 0.1, -0.04), (0.75, 0.16, 0.06)], [0.11, 0.07], WOOD, 5, WOOD_LIGHT)
    twig = rod((-0.1, 0.13, 0.06), (0.25, 0.38, 0.3), [0.055, 0.03], WOOD, 4, WOOD_LIGHT)
    stick = rod((-0.4, 0.05, -0.4), (0.35, 0.26, 0.35), [0.075, 0.055], BARK, 5, WOOD_LIGHT)
    save("Nature/pickup_wood", (branch + twig + stick).vary())


@asset
def pickup_stone():
    save("Nature/pickup_stone", stone((0.27, 0.26, 0.24), ROCK, 11) + stone((0.2, 0.17, 0.18), ROCK_LIGHT, 9).at(0.33, 0, 0.12)
         + stone((0.17, 0.14, 0.17), ROCK, 8).at(-0.12, 0, 0.33))


@asset
def pickup_grass():
    sheaf = tuft(14, 1.0, (rgb("#C5CE62"), rgb("#DCD978")), 0.14, 0.08, tip=rgb("#F3E7A6"))
    plume = blade(1.15, 0.03, 0.2, STRAW) + blob((0.05, 0.17, 0.05), rgb("#FBF1CB"), 5, 0).turn(x=15).at(0, 1.15, 0.23)
    save("Nature/pickup_grass", rooted(sheaf + plume.around(3)), far=rooted(tuft(7, 1.1, (rgb("#DCD978"), rgb("#F3E7A6")), 0.1, 0.2)), ao=0.15)


@asset
def pickup_berries():
    body = sunlit(blob((0.62, 0.55, 0.62), LEAF, 20, 0.1).at(0, 0.42, 0), LEAF_DARK, LEAF)
    skirt = leaf(0.6, 0.32, LEAF_LIGHT, 0.4, 0.2, 2).turn(x=-25).at(0, 0.1, 0.3).around(5)
    berries = studs(body, 16, lambda i: blob(0.085, rgb("#EA3340"), 6, 0).at(0, 0.03, 0))
    far = sunlit(blob((0.7, 0.6, 0.7), LEAF, 9, 0).at(0, 0.4, 0), LEAF_DARK, LEAF)
    save("Nature/pickup_berries", rooted(body + skirt + berries, 0.12),
         far=rooted(far + studs(far, 4, lambda i: cone(0.16, 0.14, RED, 3)), 0.12), ao=0.4)


@asset
def pickup_coconut():
    nut = lambda colour: blob((0.19, 0.18, 0.22), colour, 13, 0.03).vary().at(0, 0.17, 0)
    frond = leaf(1.2, 0.55, rgb("#A9B552"), 0, 0.15, 4, 0.5).at(0, 0.04, -0.6).turn(y=40).two_sided()
    save("Nature/pickup_coconut", frond + nut(BARK).at(-0.17, 0, 0) + nut(rgb("#8B6134")).turn(y=70).at(0.2, 0, 0.1))


@asset
def pickup_herb():
    def spire(i):
        height = uniform(0.5, 0.75)
        bells = lathe([(0, 0), (0.075, 0.07), (0, 0.32)], [rgb("#4C74E8"), rgb("#7FA6FF")], 4, caps=False)
        return (blade(height, 0.04, 0, LEAF) + bells.at(0, height - 0.15, 0)).turn(x=uniform(8, 24), y=i * 60)
    leaves = leaf(0.5, 0.22, rgb("#5FAE72"), 0.4, 0.2, 2).turn(x=-40).around(5)
    save("Nature/pickup_herb", rooted(join(map(spire, range(6))) + leaves, 0.4), ao=0.2)


@asset
def pickup_corn():
    def stalk(height):
        leaves = join(leaf(0.75, 0.15, LEAF_LIGHT, 0.7, 0.2, 2).turn(x=-55, y=i * 140).at(0, height * (0.2 + 0.17 * i), 0) for i in range(4))
        cob = lathe([(0, 0), (0.07, 0.1), (0.06, 0.28), (0, 0.36)], [LEAF_LIGHT, YELLOW, YELLOW], 4, caps=False)
        return (cylinder(0.035, height, GRASS, 3, top=0.015, caps=False) + leaves + cob.turn(x=28, y=60).at(0, height * 0.5, 0)
                + tuft(3, 0.25, (STRAW, STRAW), 0, 0.04).at(0, height, 0))
    save("Nature/pickup_corn", rooted(stalk(1.6).at(0.15, 0, 0) + stalk(1.25).turn(x=8, y=170).at(-0.2, 0, 0.1), 0.35), ao=0.2)


@asset
def pickup_scrap():
    hoop = lathe([(0.36, 0), (0.36, 0.09)], RUST, 9, caps=False).two_sided().turn(x=-32).at(0, 0.16, 0)
    plate = plank((-0.5, 0.03, 0.25), (0.1, 0.16, 0.4), 0.34, 0.03, IRON_DARK, face=(0, 1, 0))
    link = torus(0.07, 0.025, IRON, 4, 3).turn(y=45).scale(1.4, 1, 1)
    chain = join(link.turn(x=70 * (i % 2)).at(0.25 + i * 0.14, 0.06, -0.1) for i in range(3))
    save("Nature/pickup_scrap", (hoop + plate + chain).vary(0.2))


@asset
def pickup_clam():
    def valve(inside):
        lip = [V(sin(a) * 0.45, 0.05 * (i % 2), 0.2 + cos(a) * 0.42) for i, a in ((i, radians(-110 + i * 27.5)) for i in range(9))]
        fan = lambda hub, colours: join(polygon([hub, a, b], colours[i % 2])
                                        for i, (a, b) in enumerate(zip([V(0, 0, 0)] + lip, lip + [V(0, 0, 0)])))
        return fan(V(0, -0.06, 0.22), inside) + fan(V(0, -0.18, 0.22), (BONE, rgb("#CDBFB0"))).flip()
    bowl = valve((rgb("#F4A9C0"), rgb("#D98AC4")))
    shell = bowl + bowl.scale(1, -1, 1).turn(x=-52) + ball(0.085, WHITE, 5, 3).at(0, 0.04, 0.3)
    save("Nature/pickup_clam", shell.at(0, 0.15, -0.25), ao=0.3)
