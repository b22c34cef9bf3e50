"""Building blocks of the game's sounds. A sound is a mono NumPy array at RATE; times are seconds, pitches hertz."""
import numpy as np

RATE = 44100
rng = np.random.default_rng()


def seed(name):
    rng.bit_generator.state = np.random.PCG64(list(name.encode())).state


def vary(value, share=0.1):
    return value * rng.uniform(1 - share, 1 + share)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *points):
    """A line through evenly spaced points."""
    time = clock(seconds)
    return np.interp(time, np.linspace(0, seconds, len(points)), points)


def decay(seconds, fall, rise=0.001):
    """Rises in `rise`, loses two thirds in every `fall`, and ends on zero."""
    time = clock(seconds)
    return np.minimum(time / rise, 1) * np.exp(-time / fall) * np.minimum((seconds - time) / (0.1 * seconds), 1)


def swell(seconds, peak=0.5):
    """A smooth hump whose top lies at the share `peak` of its length."""
    return np.sin(np.interp(clock(seconds), [0, peak * seconds, seconds], [0, np.pi / 2, np.pi])) ** 2


def unit(sound):
    return sound / np.abs(sound).max()


def band(sound, low, high):
    """Filters over the sound as a whole, so noise comes out able to loop."""
    pitch = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-3
    gain = ((1 + (low / pitch) ** 4) * (1 + (pitch / high) ** 4)) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, low, high):
    sound = band(rng.standard_normal(len(clock(seconds))), low, high)
    return sound / (3 * sound.std())


def wander(seconds, rate):
    """A slow random drift of about -1 to 1."""
    return unit(band(rng.standard_normal(len(clock(seconds))), 0, rate))


def sweep(seconds, *centres):
    """Noise whose pitch glides through the centres."""
    centre = np.log2(curve(seconds, *centres))
    octaves = np.arange(centre.min() - 1, centre.max() + 1, 0.33)
    return unit(sum(noise(seconds, 2 ** o / 1.15, 2 ** o * 1.15) * np.exp(-((centre - o) / 0.5) ** 2) for o in octaves))


def tone(pitch):
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE)


def burst(fall, low, high, rise=0.001):
    return noise(6 * fall + rise, low, high) * decay(6 * fall + rise, fall, rise)


def thump(pitch, fall):
    """A low blow, whose pitch sags as it dies."""
    return tone(pitch * (1 + np.exp(-clock(6 * fall) / (0.4 * fall)))) * decay(6 * fall, fall, 0.002)


WOOD = (1, 1.58, 2.31, 3.2, 4.4, 5.9)
STONE = (1, 1.33, 1.87, 2.49, 3.1)
METAL = (1, 2.76, 4.07, 5.4)


def strike(material, pitch, fall):
    """A struck body: a click, then its modes, of which the higher die sooner."""
    time = clock(6 * fall)
    modes = sum(np.sin(2 * np.pi * vary(pitch * ratio, 0.04) * time) * decay(6 * fall, fall / ratio ** 0.7) / ratio ** 0.6
                for ratio in material if pitch * ratio < 16000)
    return mix((0, 1, unit(modes)), (0, 0.7, burst(min(fall / 3, 0.012), pitch, min(pitch * 8, 12000))))


def bubble(pitch, fall):
    return tone(pitch * (1 + clock(5 * fall) / (4 * fall))) * decay(5 * fall, fall, 0.002)


def mix(*layers):
    """Adds layers given as (start, gain, sound)."""
    starts = [round(start * RATE) for start, _, _ in layers]
    total = np.zeros(max(start + len(layer[2]) for start, layer in zip(starts, layers)))
    for start, (_, gain, sound) in zip(starts, layers):
        total[start:start + len(sound)] += gain * sound
    return total


def scatter(seconds, count, make):
    """Many small sounds that thin out and fade: debris, crumbs, drops."""
    shares = rng.random(count) ** 1.6
    return unit(mix(*[(share * seconds, rng.uniform(0.3, 1) * (1 - 0.8 * share), make()) for share in shares]))


def rustle(seconds, low=1500, high=7000, peak=0.3):
    return unit(noise(seconds, low, high) * (0.25 + np.abs(wander(seconds, 70))) ** 2 * swell(seconds, peak))


def creak(seconds, pitch, *rates):
    """Wood that sticks and slips, `rates` times a second."""
    turns = np.cumsum(curve(seconds, *rates) * (1 + 0.3 * wander(seconds, 14))) / RATE
    slips = np.diff(np.floor(turns), prepend=0) * rng.uniform(0.5, 1, len(turns))
    return unit(convolve(slips * swell(seconds, 0.6) ** 0.5, strike(WOOD, pitch, 0.008)))


def convolve(sound, response):
    length = len(sound) + len(response)
    return np.fft.irfft(np.fft.rfft(sound, length) * np.fft.rfft(response, length), length)


def echo(sound, fall, share):
    tail = burst(fall, 150, 3000, rise=0.02)
    return mix((0, 1, sound), (0.015, share, convolve(sound, tail / np.sqrt(np.sum(tail ** 2)))))


# A vowel is the pitches of its three resonances, for a grown man; `size` scales them for other throats.
AH, EH, UH, OH, OO, ER = ((760, 1200, 2550), (560, 1800, 2550), (620, 1150, 2450), (480, 860, 2500),
                          (330, 800, 2300), (470, 1300, 1650))


def voice(seconds, pitches, vowels, size=1, rough=0.2, breath=0.15, quaver=(0, 0), peak=0.2):
    """A cry that glides through pitches and vowels. `quaver` is the rate and the depth of a bleat or a growl."""
    wobble = np.sin(2 * np.pi * quaver[0] * clock(seconds))
    pitch = curve(seconds, *pitches) * vary(1, 0.07)
    pitch *= 1 + 0.02 * wander(seconds, 9) + 0.15 * rough * wander(seconds, 120) + 0.08 * quaver[1] * wobble
    resonances = [curve(seconds, *[vowel[i] / size for vowel in vowels]) for i in range(3)]
    phase = 2 * np.pi * np.cumsum(pitch) / RATE

    sound = 0
    for harmonic in range(1, int(6000 / pitch.min())):
        height = pitch * harmonic
        gain = sum(weight / np.hypot(1, (height - centre) / (0.05 * centre + 30))
                   for weight, centre in zip((1, 0.8, 0.5), resonances))
        sound = sound + np.sin(harmonic * phase) * gain * (height < 9000) / harmonic ** 0.8
    sound = unit(sound) * (1 + rough * np.sin(phase / 2)) * (1 + rough * wander(seconds, 60))
    air = sum(sweep(seconds, *[vowel[i] / size for vowel in vowels]) / (i + 1) for i in range(3))
    return unit((sound + breath * air) * (1 + quaver[1] * wobble) * swell(seconds, peak) ** 0.5)
