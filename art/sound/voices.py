"""The cries of the creatures and the player. Each call of a function gives another take."""
from synth import *


def phrase(gap, *sounds):
    """One sound after another."""
    layers, start = [], 0
    for sound in sounds:
        layers.append((start, vary(0.85, 0.15), sound))
        start += len(sound) / RATE + vary(gap, 0.3)
    return mix(*layers)


def falling(cry):
    """A last cry, and the body meeting the ground."""
    end = 0.8 * len(cry) / RATE
    return mix((0, 1, cry), (end, 0.6, thump(62, 0.06)), (end, 0.25, rustle(0.25, 400, 3000, 0.15)))


def sniff(low, high):
    seconds = vary(0.09, 0.2)
    return noise(seconds, low, high) * swell(seconds, 0.6)


def hare(seconds, *pitches):
    return voice(vary(seconds), pitches, [EH, AH], size=0.36, rough=0.2)


def goat(seconds, *pitches, rough=0.25):
    return voice(vary(seconds), pitches, [OO, EH, EH, EH, AH], size=0.78, rough=rough, quaver=(vary(10), 0.6), peak=0.25)


def grunt(seconds):
    return voice(vary(seconds, 0.25), [62, 84, 55], [OH, UH, OO], size=1.1, rough=0.9, breath=0.45, quaver=(31, 0.5))


def squeal(seconds, *pitches):
    return voice(vary(seconds), pitches, [UH, EH, EH, OH], size=0.62, rough=0.7, breath=0.4)


def roar(seconds, *pitches, vowels=(OH, AH, AH, OO), breath=0.8):
    return voice(vary(seconds), pitches, vowels, size=1.15, rough=1, breath=breath, quaver=(vary(26), 0.6), peak=0.3)


def man(pitch, size, rough):
    """The sounds of a man with this voice, by event."""
    def say(seconds, shape, *vowels, breath=0.25, peak=0.15):
        return voice(vary(seconds), [pitch * step for step in shape], vowels, size, rough, breath, peak=peak)

    def chuckle():
        return phrase(0.05, *[say(0.12, [1.25 - 0.1 * i, 1.05 - 0.08 * i], UH, AH, breath=0.7, peak=0.4) for i in range(3)])

    def grumble():
        return band(say(0.6, [0.9, 1.05, 0.95, 0.7], AH, ER, ER), 60, 2200)

    return {
        "Hited": lambda: say(0.22, [1.5, 1.6, 1], (UH, AH, OH)[rng.integers(3)], OO),
        "Attack": lambda: say(0.34, [1.2, 1.8, 1.7, 1.2], EH, AH, AH, ER, breath=0.4, peak=0.3),
        "Death": lambda: falling(say(0.95, [1.7, 1.9, 1.4, 0.95, 0.6], AH, AH, UH, OH, breath=0.4)),
        "Periodic": lambda: chuckle() if rng.random() < 0.5 else grumble(),
    }


def whistle():
    """The trader's tune."""
    tunes = [(0, 4, 7, 9, 7), (7, 4, 2, 4, 0), (0, 2, 4, 7, 12)]
    notes = [(1050 * 2 ** (step / 12), seconds) for step, seconds in zip(tunes[rng.integers(3)], (0.2, 0.14, 0.2, 0.14, 0.5))]
    return phrase(0.02, *[(tone(pitch * curve(s, 0.94, 1, 1, 1, 0.99) * (1 + 0.008 * np.sin(38 * clock(s))))
                           + 0.12 * noise(s, pitch, 2 * pitch)) * swell(s, 0.3) ** 0.6 for pitch, s in notes])


CREATURES = {
    "Hare": {
        "Hited": lambda: hare(0.14, 1100, 1500, 1150),
        "Attack": lambda: phrase(0.01, thump(110, 0.02), thump(120, 0.02), hare(0.08, 700, 900)),
        "Death": lambda: falling(hare(0.4, 1400, 1550, 1100, 750)),
        "Periodic": lambda: phrase(0.05, sniff(2500, 6000), sniff(2500, 6000), sniff(2800, 6000), 0.7 * rustle(0.25)),
    },
    "Goat": {
        "Hited": lambda: goat(0.3, 380, 450, 350, rough=0.45),
        "Attack": lambda: phrase(0.02, sniff(500, 2800), goat(0.3, 230, 270, 220)),
        "Death": lambda: falling(goat(0.9, 400, 420, 310, 190, rough=0.5)),
        "Periodic": lambda: goat(0.8, 255, 300, 295, 285, 250),
    },
    "Boar": {
        "Hited": lambda: squeal(0.3, 480, 820, 560),
        "Attack": lambda: phrase(0.01, grunt(0.14), squeal(0.32, 190, 380, 240)),
        "Death": lambda: falling(phrase(0.02, squeal(0.7, 600, 900, 700, 300), 0.7 * grunt(0.3))),
        "Periodic": lambda: phrase(0.1, grunt(0.18), grunt(0.14), sniff(400, 2200), grunt(0.28)),
    },
    "Panther": {
        "Hited": lambda: roar(0.32, 190, 270, 150, vowels=(EH, AH, OH)),
        "Attack": lambda: roar(0.6, 95, 190, 170, 90, vowels=(OH, EH, AH, OH)),
        "Death": lambda: falling(roar(1.2, 200, 230, 140, 80, 50)),
        "Periodic": lambda: band(roar(1.3, 52, 68, 62, 46, vowels=(OO, OH, OO), breath=0.3), 50, 1400),
    },
    "Pirate": man(pitch=128, size=1, rough=0.45),
    "Brute": man(pitch=88, size=1.14, rough=0.7),
}
TAKES = {"Hited": 3, "Attack": 3, "Death": 2, "Periodic": 3}
LOUDNESS = {"Hited": -19, "Attack": -18, "Death": -18, "Periodic": -24}
PLAYER = man(pitch=145, size=0.96, rough=0.2)

# group: (takes, loudness in dBFS, maker)
GROUPS = {f"{name}_{event}": (TAKES[event], LOUDNESS[event], make)
          for name, events in CREATURES.items() for event, make in events.items()}
GROUPS["Trader_Periodic"] = (3, -27, whistle)
GROUPS["Player_Hurt"] = (4, -20, PLAYER["Hited"])
GROUPS["Player_Death"] = (1, -18, PLAYER["Death"])
