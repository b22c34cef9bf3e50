"""Synthesises every sound group and playlist, and encodes them as Ogg Vorbis."""
import shutil
import subprocess
from pathlib import Path

import numpy as np

import ambience
import effects
import synth
import voices

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
CEILING = 10 ** (-3 / 20)  # leaves room for what the encoder adds


def level(sound, decibels):
    """Brings the loudest fifth of a second to a level, and rounds off the peaks that would pass the ceiling.

    The bass is left out of the measure, since small loudspeakers leave it out too.
    """
    window = synth.RATE // 5
    heard = np.mean([synth.band(channel, 120, 16000) ** 2 for channel in np.atleast_2d(sound)], axis=0)
    energy = np.cumsum(np.pad(heard, window))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return CEILING * np.tanh(sound * 10 ** (decibels / 20) / loudest / CEILING)


def tidy(sound):
    """Takes out rumble, and makes sure that neither end clicks."""
    sound = synth.band(np.pad(sound, 4096), 60, 16000)[4096:-4096]
    samples = np.arange(len(sound))
    return sound * np.minimum(samples / 16, 1) * np.minimum(samples[::-1] / 256, 1)


def encode(sound, path):
    channels = np.atleast_2d(sound)
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={synth.RATE}",
                    "--quality=4", "--serial=1", "-o", path, "-"],
                   input=np.round(channels.T * 32767).astype("<i2").tobytes(), check=True)


if __name__ == "__main__":
    for group, (takes, loudness, make) in {**effects.GROUPS, **voices.GROUPS}.items():
        folder = RESOURCES / "Sounds" / group
        shutil.rmtree(folder, ignore_errors=True)
        synth.seed(group)
        for take in range(1, takes + 1):
            encode(level(tidy(make()), loudness), folder / f"{take}.ogg")
    synth.seed("Ambient")
    encode(level(ambience.shore(), -25), RESOURCES / "Playlists/Ambient/shore.ogg")
