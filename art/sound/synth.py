"""The synthesis kit. A sound is a NumPy array at RATE; times are seconds and pitches hertz.

A *curve* is a number, or a sequence of values spread evenly over the length of the sound.
"""
import re
import zlib

import numpy as np
from scipy import signal

RATE = 44100
_random = np.random.RandomState()


def seed(name):
    """Ties all chance to a name, so that a clip comes out the same however it is built."""
    _random.seed(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(points, count):
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(sound):
    return sound / np.abs(sound).max()


def key(note):
    """The MIDI key of a note name such as "F#4" or "Bb2"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return "C.D.EF.G.A.B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def hertz(note):
    return 440 * 2 ** ((key(note) - 69) / 12)


# Sources

def cycles(seconds, pitch):
    return np.cumsum(curve(pitch, samples(seconds))) / RATE


def sine(seconds, pitch):
    return np.sin(2 * np.pi * cycles(seconds, pitch))


def saw(seconds, pitch, top=9000):
    """A sawtooth summed from its harmonics below `top`, so that it does not alias."""
    phase = 2 * np.pi * cycles(seconds, pitch)
    return unit(sum(np.sin(n * phase) / n for n in range(1, int(top / np.max(pitch)) + 1)))


def noise(seconds, low, high):
    """Pink noise between two frequencies. It loops without a seam."""
    white = _random.standard_normal(samples(seconds))
    return unit(colour(white, lambda f: passband(f, low, high) / np.sqrt(f)))


def wobble(seconds, rate):
    """A random drift between -1 and 1 that turns about `rate` times a second."""
    return noise(seconds, rate / 3, rate)


# Envelopes

def struck(sound, decay, attack=0.0006):
    time = np.arange(len(sound)) / RATE
    return release(sound * np.minimum(time / attack, 1) * np.exp(-time / decay), len(sound) / RATE / 4)


def swell(sound, points):
    return sound * curve(points, len(sound))


def release(sound, seconds):
    return sound * np.minimum(np.arange(len(sound))[::-1] / samples(seconds), 1)


def flutter(sound, rate, depth=1.0):
    return sound * (1 - depth * (0.5 + 0.5 * sine(len(sound) / RATE, rate)))


# Filters and effects

def passband(frequency, low, high):
    return 1 / np.sqrt((1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 6))


def resonance(frequency, centre, sharpness):
    return 1 / np.sqrt(1 + (sharpness * (frequency / centre - centre / frequency)) ** 2)


def colour(sound, response):
    """Filters a sound as if it repeated for ever; `response` maps frequency to gain."""
    count = sound.shape[-1]
    frequency = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 0.01)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequency), count)


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), sound)


def sweep(sound, centre, sharpness=2.0):
    """A resonant band-pass filter whose centre follows a curve."""
    frequency, time, frames = signal.stft(sound, RATE, nperseg=512, noverlap=384)
    frames *= resonance(frequency[:, None] + 1, curve(centre, len(time)), sharpness) ** 2
    return unit(signal.istft(frames, RATE, nperseg=512, noverlap=384)[1][:len(sound)])


def drive(sound, amount):
    return unit(np.tanh(unit(sound) * amount))


def room(seconds, top):
    """The echo of a space that falls by 60 dB in `seconds`, with unit energy."""
    echo = delay(0.012, struck(noise(seconds, 220, top), seconds / 6.9, 0.004))
    return echo / np.linalg.norm(echo)


def reverb(sound, seconds, wet, top=5000):
    return mix(sound, wet * signal.fftconvolve(sound, room(seconds, top)))


# Assembly

def delay(seconds, sound):
    return np.pad(sound, (samples(seconds), 0))


def mix(*layers):
    total = np.zeros(max(map(len, layers)))
    for layer in layers:
        total[:len(layer)] += layer
    return total


def series(gap, sounds):
    return mix(*(delay(index * gap, sound) for index, sound in enumerate(sounds)))


def scatter(count, seconds, grain):
    """`count` results of grain(), thinning out and fading over `seconds`."""
    places = [uniform(0, 1) ** 1.6 for _ in range(count)]
    return unit(mix(*(delay(place * seconds, grain() * (1 - 0.85 * place)) for place in places)))


def wrap(sound, seconds):
    """Makes a loop: whatever rings on past its end is laid over its beginning."""
    count = samples(seconds)
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(axis=0)


# Building blocks

def burst(low, high, decay, attack=0.0006):
    return struck(noise(decay * 6 + attack, low, high), decay, attack)


def thump(start, end, decay):
    """A falling sine: the weight of a shot or a blow."""
    pitch = end + (start - end) * np.exp(-clock(decay * 6) / (decay * 0.6))
    return struck(sine(decay * 6, pitch), decay)


def ring(pitch, decay, partials):
    """A struck object. `partials` maps frequency ratios to strengths; the high ones die first."""
    return unit(sum(strength * struck(sine(decay * 6, pitch * ratio), decay / ratio ** 0.6)
                    for ratio, strength in partials.items() if pitch * ratio < 16000))


def metal(pitch, decay):
    return ring(pitch, decay, {1: 1, 1.47: 0.8, 2.09: 0.7, 2.56: 0.5, 3.39: 0.4, 4.83: 0.25})


def wood(pitch, decay=0.02):
    return mix(ring(pitch, decay, {1: 1, 1.72: 0.5, 2.83: 0.4, 4.4: 0.2}), 0.6 * burst(600, 5000, 0.004))


def latch(pitch):
    """One steel piece snapping against another."""
    return mix(0.6 * metal(pitch, 0.012), burst(1200, 9000, 0.005), 0.5 * thump(420, 190, 0.012))


def bell(note, decay=0.14):
    return ring(hertz(note), decay, {1: 1, 1.004: 0.3, 2: 0.35, 3.01: 0.18, 4.2: 0.12})


def chimes(notes, gap, decay=0.14):
    return unit(series(gap, [bell(note, decay) for note in notes.split()]))


def whoosh(seconds, centre, shape=(0, 0.5, 1, 0.3, 0)):
    return swell(sweep(noise(seconds, 80, 12000), centre, 1.4), shape)


def crackle(count, seconds, low=1500, high=8000):
    return scatter(count, seconds, lambda: uniform(0.3, 1) * burst(low, high, uniform(0.001, 0.005)))


def bubbles(count, seconds, low, high):
    def bubble():
        pitch = uniform(low, high)
        return struck(sine(0.05, (pitch, pitch * 2.2)), 0.014, 0.002)
    return scatter(count, seconds, bubble)


VOWELS = {"a": (730, 1090, 2440), "e": (530, 1840, 2480), "i": (300, 2200, 2950),
          "o": (500, 840, 2410), "u": (320, 800, 2240), "r": (470, 1270, 1600)}


def voice(seconds, pitch, vowels, size=1.0, rasp=0.5, breath=0.3, shape=(0, 1, 0.9, 0.8, 0.6, 0.25, 0)):
    """A throat gliding through `vowels`. `size` 1 is a man's; `rasp` turns speech into a growl."""
    unsteady = curve(pitch, samples(seconds)) * (1 + 0.04 * wobble(seconds, 12) + 0.07 * rasp * wobble(seconds, 90))
    # Slack vocal folds close unevenly, which adds the octave below and a rattle.
    folds = saw(seconds, unsteady, 7000) * (1 + rasp * sine(seconds, unsteady / 2)) * (1 + rasp * wobble(seconds, 45))
    source = unit(folds) + breath * flutter(noise(seconds, 400, 7000), unsteady, 0.7)
    tracks = np.array([VOWELS[vowel] for vowel in vowels]).T / size
    mouth = sum(strength * sweep(source, track, 4) for strength, track in zip((1, 0.8, 0.45), tracks))
    return unit(band(swell(drive(mouth + 0.45 * source, 1 + 1.5 * rasp), shape), 70, 6500))
