"""Surf, wind and birds. Everything is laid round a circle of time, so the track has no seam."""
from synth import *

SECONDS = 72


def wave():
    seconds = vary(9, 0.15)
    body = noise(seconds, 70, 600) * swell(seconds, 0.3) ** 2
    breaker = sweep(seconds, 300, 500, 1300, 1100, 900, 700, 600) * swell(seconds, 0.32) ** 3
    backwash = noise(seconds, 1800, 6000) * swell(seconds, 0.5) ** 2 * (1 + 0.5 * wander(seconds, 25))
    return body + 0.9 * breaker + 0.16 * backwash


def wind():
    gusts = 0.55 + 0.45 * wander(SECONDS, 0.12)
    leaves = noise(SECONDS, 2500, 7000) * (1 + 0.6 * wander(SECONDS, 18))
    return 0.22 * noise(SECONDS, 50, 320) + 0.16 * noise(SECONDS, 300, 750) * gusts + 0.05 * leaves * gusts ** 3


def chirp(seconds, *pitches):
    pitch = curve(seconds, *pitches)
    return (tone(pitch) + 0.1 * tone(2 * pitch)) * swell(seconds, 0.35)


def warbler():
    base = vary(3300)
    return mix(*[(0.13 * i, vary(0.8, 0.25), chirp(0.09, *(base * rng.uniform(0.8, 1.3, 3)))) for i in range(rng.integers(4, 9))])


def trill():
    base, count = vary(4300), rng.integers(9, 16)
    return mix(*[(0.06 * i, np.sin(np.pi * (i + 1) / (count + 1)), chirp(0.04, base - 25 * i, 0.75 * base)) for i in range(count)])


def whistler():
    base = vary(1900, 0.06)
    return mix((0, 0.8, chirp(0.25, base, 1.3 * base, 1.33 * base)), (0.33, 1, chirp(0.4, 1.15 * base, 1.1 * base, 0.85 * base)))


def gull():
    def cry(seconds):
        return voice(seconds, [850, 1350, 1200, 950, 760], [EH, AH, OH], size=0.4, rough=0.2, breath=0.05)
    return mix((0, 1, cry(0.5)), *[(0.62 + 0.3 * i, 0.8 - 0.15 * i, cry(0.22)) for i in range(rng.integers(1, 4))])


def shore():
    """Answers the left and the right channel."""
    track = np.array([wind(), wind()])

    def lay(start, gain, pan, left, right):
        places = (round(start * RATE) + np.arange(len(left))) % track.shape[1]
        track[0, places] += gain * np.cos(pan * np.pi / 2) * left
        track[1, places] += gain * np.sin(pan * np.pi / 2) * right

    for start in np.arange(0, SECONDS, 6):
        surf, gain = wave(), rng.uniform(0.55, 1)
        # The far ear hears the wave a moment later, which gives it width.
        lay(start + rng.uniform(-1, 1), gain, rng.uniform(0.3, 0.7), surf, np.roll(surf, rng.integers(-1500, 1500)))
    for bird, count in ((warbler, 7), (trill, 4), (whistler, 4), (gull, 3)):
        for i in range(count):
            song = echo(bird(), 0.2, 0.45)
            lay((i + rng.random()) * SECONDS / count, rng.uniform(0.09, 0.18), rng.uniform(0.1, 0.9), song, song)
    return track
