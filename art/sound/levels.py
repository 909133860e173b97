"""Measuring loudness, and reading and writing clips."""
import subprocess

import numpy as np
from scipy import ndimage, signal

from sound.synth import RATE, samples

# The K-weighting of ITU-R BS.1770 at 44.1 kHz: a shelf for the head, then a high-pass.
K_WEIGHTING = [[1.53084123, -2.65097999, 1.16907908, 1, -1.66365511, 0.71259543],
               [1, -2, 1, 1, -1.98916967, 0.98919904]]


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(sound):
    return decibels(np.abs(sound).max())


def _power(sound):
    """Weighted power through time. A mono sound counts as played on both speakers."""
    return 2 * (signal.sosfilt(K_WEIGHTING, np.atleast_2d(sound)) ** 2).mean(axis=0)


def _lufs(power):
    return decibels(np.sqrt(power)) - 0.691


def loudness(sound):
    """LUFS over the whole sound: the measure for music."""
    return _lufs(_power(sound).mean())


def punch(sound):
    """LUFS of the loudest tenth of a second: the measure for effects."""
    return _lufs(ndimage.uniform_filter1d(_power(sound), samples(0.1), mode="constant").max())


def write(path, sound, quality):
    channels = np.atleast_2d(sound)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}",
                    f"--quality={quality}", "--serial=1", f"--output={path}", "-"],
                   input=np.round(np.clip(channels.T, -1, 1) * 32767).astype("<i2").tobytes(), check=True)


def read(path):
    """A clip as two rows, left and right, as the game plays it."""
    data = subprocess.run(["sox", path, "-t", "f32", "-c", "2", "-r", str(RATE), "-"],
                          stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(data, np.float32).reshape(-1, 2).T.astype(float)
