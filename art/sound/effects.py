"""The sounds of tools, things and screens. Each call of a function gives another take."""
from synth import *


def click():
    return mix((0, 1, strike(WOOD, 720, 0.014)), (0.028, 0.45, strike(WOOD, 1080, 0.012)))


def drink():
    def gulp():
        return mix((0, 1, bubble(vary(170), 0.035)), (0.05, 0.5, bubble(vary(390), 0.025)), (0, 0.25, burst(0.03, 300, 1600)))
    slosh = scatter(0.7, 16, lambda: bubble(rng.uniform(500, 1400), 0.012))
    return mix((0, 0.25, slosh), *[(0.1 + 0.29 * i, 1, gulp()) for i in range(3)])


def eat():
    def bite():
        return mix((0, 1, scatter(0.11, 26, lambda: burst(0.003, vary(1300, 0.5), 7000))), (0, 0.35, thump(120, 0.025)))
    return mix(*[(vary(0.23 * i, 0.05), 1 - 0.17 * i, band(bite(), 60, 8000 - 1700 * i)) for i in range(4)])


def knock(pitch):
    return mix((0, 1, strike(WOOD, vary(pitch), 0.03)), (0, 0.5, thump(vary(110), 0.03)))


def craft():
    def tap(pitch):
        return mix((0, 1, knock(pitch)), (0, 0.2, strike(METAL, 2100, 0.04)))
    return echo(mix((0, 0.8, tap(380)), (0.2, 0.8, tap(410)), (0.4, 1, tap(470))), 0.08, 0.2)


def build():
    return echo(mix((0, 1, thump(70, 0.07)), (0, 0.8, knock(170)), (0.16, 0.6, knock(340)), (0.3, 0.7, knock(380))), 0.1, 0.25)


def demolish():
    planks = scatter(0.6, 13, lambda: strike(WOOD, rng.uniform(160, 520), 0.035))
    return mix((0, 0.5, creak(0.2, 420, 40, 110)), (0.16, 0.7, splinter()), (0.22, 1, planks), (0.3, 0.7, thump(60, 0.09)))


def swing():
    seconds = vary(0.28)
    return sweep(seconds, 280, vary(700), vary(1500), 450) * swell(seconds, 0.55) ** 2


def hit():
    return mix((0, 1, thump(vary(85), 0.05)), (0, 1, burst(0.022, 250, vary(1800))), (0.004, 0.5, burst(0.008, 1500, 5000)))


def shot():
    blast = mix((0, 1, burst(0.012, 600, 9000)), (0, 1.3, burst(0.07, 90, vary(1300))), (0, 0.9, thump(vary(62), 0.09)))
    return echo(mix((0, 0.12, strike(METAL, 1900, 0.008)), (0.025, 1, np.tanh(2.5 * blast))), 0.28, 0.4)


def splinter():
    return scatter(0.16, 18, lambda: burst(0.003, vary(1100, 0.5), 6000))


def chop():
    return echo(mix((0, 1, knock(270)), (0, 0.8, burst(0.014, 700, 4200)), (0.015, 0.3, splinter())), 0.1, 0.2)


def pebbles(seconds, count):
    return scatter(seconds, count, lambda: strike(STONE, rng.uniform(700, 2800), 0.006))


def mine():
    return echo(mix((0, 1, strike(STONE, vary(1050), 0.018)), (0, 0.35, strike(METAL, vary(2300), 0.06)),
                    (0, 0.6, thump(130, 0.025)), (0.04, 0.25, pebbles(0.3, 9))), 0.08, 0.2)


def splash():
    drops = scatter(0.5, 30, lambda: bubble(rng.uniform(600, 2400), 0.01))
    return mix((0, 0.7, bubble(vary(190), 0.04)), (0, 1, burst(0.09, 600, 6000, rise=0.02)), (0.08, 0.45, drops))


def pick_up():
    return mix((0, 0.6, rustle(0.2)), (0.1, 0.7, bubble(vary(380), 0.022)), (0.11, 0.3, burst(0.02, 150, 900)))


def tree_fall():
    crash = mix((0, 1, thump(52, 0.13)), (0, 0.6, knock(130)), (0, 0.5, splinter()), (0, 0.4, rustle(0.8, peak=0.1)))
    return echo(mix((0, 0.5, splinter()), (0, 0.5, creak(0.55, vary(260), 16, 40, 85)), (0.2, 0.25, rustle(0.6, peak=0.8)),
                    (0.65, 1, crash)), 0.18, 0.25)


def rock_break():
    boulders = scatter(0.4, 8, lambda: strike(STONE, rng.uniform(220, 600), 0.018))
    return mix((0, 1, thump(65, 0.08)), (0, 0.8, burst(0.12, 120, 1500)), (0, 0.9, boulders), (0.08, 0.45, pebbles(0.7, 36)))


def chest_open():
    return mix((0, 0.5, strike(METAL, 1250, 0.025)), (0.06, 0.4, strike(METAL, 1600, 0.03)),
               (0.13, 0.55, creak(0.5, vary(560), 45, 130, 90, 170)), (0.64, 0.9, knock(190)))


def steps(count=6, pace=0.4):
    """A whole number of paces long, so that one take follows another in step."""
    def step():
        grit = scatter(0.1, 22, lambda: burst(0.003, 900, vary(3800, 0.3)))
        return mix((0, 0.6, thump(vary(75), 0.022)), (0, 0.8, burst(0.03, 140, vary(900), rise=0.008)),
                   (0.01, 0.3, grit), (0.07, 0.3, burst(0.035, 400, 2400, rise=0.02)))
    walk = mix((0, 0, clock(count * pace)), *[(i * pace + rng.uniform(0, 0.02), vary(0.9), step()) for i in range(count)])
    return walk[:len(clock(count * pace))]


# group: (takes, loudness in dBFS, maker)
GROUPS = {
    "GUI (1)": (1, -27, click),
    "Using_Drink": (1, -21, drink),
    "Using_Eat_Chips": (2, -24, eat),
    "Craft_Stuk_stuk": (2, -21, craft),
    "Build_Wood": (3, -19, build),
    "Build_Remove": (2, -19, demolish),
    "Swing": (4, -24, swing),
    "Hit_Universal": (4, -19, hit),
    "Hit_firearm": (3, -14, shot),
    "Chop": (4, -20, chop),
    "Mine": (4, -21, mine),
    "Splash": (3, -21, splash),
    "PickUp": (3, -24, pick_up),
    "Tree_Fall": (2, -17, tree_fall),
    "Rock_Break": (2, -18, rock_break),
    "Chest_Open": (2, -22, chest_open),
    "Steps": (4, -30, steps),
}
