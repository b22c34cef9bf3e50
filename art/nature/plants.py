"""Undergrowth and ground cover: what fills the gaps and cannot be gathered."""
from kit import *

from .rocks import stone
from .trees import sunlit


def blade(height, width, lean, colour, tip=None):
    """One blade of grass, bent towards +z: a triangle, or three when its tip has a colour of its own."""
    left, right, top = V(-width / 2, -0.04, 0), V(width / 2, -0.04, 0), V(0, height, lean * height)
    if tip is None:
        return polygon([left, top, right], colour)
    knee = V(0, height * 0.62, lean * height * 0.35)
    return polygon([left * 0.6, knee + left, knee + right, right * 0.6], colour) + polygon([knee + left, top, knee + right], tip)


def tuft(count, height, colours, spread=0.12, width=0.09, tip=None):
    return join(blade(height * uniform(0.65, 1.1), width, uniform(0.25, 0.75), mix(*colours, random.random()), tip)
                .at(0, 0, uniform(0.2, 1) * spread).turn(y=360 * i / count + uniform(-20, 20)) for i in range(count))


def rooted(mesh, freedom=0.6):
    top = mesh.bounds()[1].y
    return mesh.sway(lambda p: max(0, p.y / top) * freedom)


def blossom(radius, colour, heart=YELLOW):
    petals = polygon([V(sin(tau * i / 5), 0, cos(tau * i / 5)) * radius for i in range(5)], colour)
    return petals + polygon([V(sin(tau * i / 3), 0.2, cos(tau * i / 3)) * radius * 0.42 for i in range(3)], heart)


def grass(name, colours):
    clumps = join(tuft(5, height, colours).at(x, 0, z) for x, z, height in ((0, 0, 0.42), (0.5, 0.25, 0.28), (-0.3, 0.5, 0.3)))
    save(f"Nature/{name}", rooted(clumps), ao=0)


asset(grass, name="grass_green", args=("grass_green", (rgb("#7DB845"), rgb("#B0D65C"))))
asset(grass, name="grass_dry", args=("grass_dry", (rgb("#BDB254"), rgb("#E3CF7C"))))
asset(grass, name="grass_dark", args=("grass_dark", (rgb("#3F8A4C"), rgb("#6CAE58"))))


def flowers(name, colours):
    def flower(i):
        height = uniform(0.25, 0.45)
        head = blossom(0.085, colours[i % len(colours)], ORANGE).turn(x=35).at(0, height, height * 0.25)
        return (blade(height, 0.04, 0.25, LEAF_LIGHT) + head).at(0, 0, uniform(0.1, 0.45)).turn(y=i * 72 + uniform(-25, 25))
    save(f"Nature/{name}", rooted(join(flower(i) for i in range(5)) + tuft(4, 0.25, (GRASS, LEAF_LIGHT))), ao=0)


asset(flowers, name="flowers_white", args=("flowers_white", (WHITE, WHITE, YELLOW)))
asset(flowers, name="flowers_pink", args=("flowers_pink", (PINK, rgb("#F7B1C8"))))


@asset
def fern():
    frond = lambda steps, notch: lambda i: leaf(1.15, 0.36, mix(LEAF, LEAF_LIGHT, i % 3 / 2), 0.6, -0.2, steps, notch).turn(
        x=-58 + i % 2 * 20, y=i * 360 / 7)
    save("Nature/fern", rooted(join(map(frond(4, 0.5), range(7)))), far=rooted(join(map(frond(2, 0), range(0, 7, 2)))), ao=0.3)


@asset
def banana():
    def plant(steps, count):
        leaves = join(leaf(1.9 - i * 0.07, 0.75, mix(LEAF, rgb("#8FCB52"), i / count), 0.55, 0.2, steps)
                      .turn(x=-38 - i * 42 / count, y=i * 137).at(0, 0.8 + i * 0.7 / count, 0) for i in range(count))
        return rooted(cylinder(0.14, 1.7, rgb("#8FA84E"), 4, top=0.06, caps=False).at(0, -0.2, 0) + leaves)
    save("Nature/banana", plant(4, 7), far=plant(2, 5), ao=0.3)


@asset
def agave():
    spike = lambda i: leaf(1.1, 0.26, mix(rgb("#5E9C7C"), rgb("#9CC08A"), i / 11), 0.1, 0.6, 2).turn(x=-22 - i * 5.5, y=i * 137)
    save("Nature/agave", join(map(spike, range(11))).sway(0), ao=0.35)


def bush(name, dark, light, bloom=None):
    lumps = (((0, 0.5, 0), (0.95, 0.8, 0.9)), ((0.85, 0.3, 0.25), (0.65, 0.55, 0.65)), ((-0.65, 0.25, 0.5), (0.6, 0.5, 0.6)))
    body = join(blob(size, light, 16 - 2 * i, 0.12).at(centre) for i, (centre, size) in enumerate(lumps))
    body = sunlit(body.without(lambda c, n: c.y < 0), dark, light)
    upper = random.sample([f for f in body.faces if body.centre(f).y > 0.45 and body.normal(f).y > 0], 9)
    ornament = blossom(0.13, bloom).at(0, 0.04, 0) if bloom else leaf(0.45, 0.26, light, 0.2, 0.3, 2).turn(x=-50)
    trim = join(ornament.turn(y=uniform(0, 360)).turn(aim(body.normal(f))).at(body.centre(f)) for f in upper[:9 if bloom else 5])
    far = sunlit(blob((1.4, 0.95, 1.05), light, 10, 0.05).at(0.1, 0.35, 0.15).without(lambda c, n: c.y < 0), dark, light)
    save(f"Nature/{name}", rooted(body + trim, 0.2), far=rooted(far, 0.2), ao=0.45)


asset(bush, name="bush_green", args=("bush_green", LEAF_DARK, rgb("#7DBB4C")))
asset(bush, name="bush_bloom", args=("bush_bloom", LEAF_DARK, LEAF_LIGHT, rgb("#FF8FB4")))
asset(bush, name="bush_dry", args=("bush_dry", rgb("#6F7A38"), rgb("#B9B558")))
asset(bush, name="bush_dark", args=("bush_dark", rgb("#1B4A3A"), rgb("#43905A")))


@asset
def snag():
    """A burnt shrub."""
    twig = lambda i: tube([(0, -0.1, 0), (0, 0.6, 0.15), (0.1, uniform(1, 1.7), uniform(0.4, 0.8))], [0.09, 0.05, 0],
                          rgb("#3B3230"), 3, caps=False).turn(y=i * 90 + uniform(-25, 25))
    save("Nature/snag", join(map(twig, range(4))).vary(0.15))


@asset
def toadstools():
    cap = lathe([(0.035, 0), (0.03, 0.16), (0.14, 0.15), (0, 0.26)], [BONE, BONE, ORANGE], 5, caps=False)
    save("Nature/toadstools", cap + cap.scale(0.7).turn(z=15).at(-0.17, 0, 0.08))


@asset
def pebbles():
    save("Nature/pebbles", join(stone((size, size * 0.45, size * 0.8), ROCK_LIGHT, 6).at(x, 0, z)
                                for x, z, size in ((0, 0, 0.13), (0.4, 0.15, 0.08), (-0.2, 0.45, 0.09))), ao=0.3)


@asset
def shells():
    star = [V(sin(tau * i / 10), 0, cos(tau * i / 10)) * (0.07 if i % 2 else 0.18) + V(0, 0.015, 0) for i in range(10)]
    starfish = join(polygon([V(0, 0.06, 0), a, b], rgb("#F2744C")) for a, b in zip(star, star[1:] + star[:1]))
    conch = lathe([(0, -0.1), (0.06, 0), (0, 0.16)], [rgb("#F7C9B8"), WHITE], 4, caps=False).turn(x=85, y=40)
    save("Nature/shells", starfish + conch.at(0.7, 0.035, 0.4), ao=0)
