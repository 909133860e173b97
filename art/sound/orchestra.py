"""Plays a score: turns it into MIDI, records each player through FluidSynth and mixes a seamless loop.

All lengths are counted in steps; a bar has 16 of them (sixteenths) or 12 (triplets).

Melody    "E4:4 G4 r:2 B4:6 | ..."  note:steps, r rests, a length holds until the next; | ends a bar.
Chords    "Em C G,D"                one a bar, or two joined by a comma.
Figures   "1-.58.x."                a character a step: 1 3 5 7 8 are notes of the chord, t its tenth,
                                    x the chord, p its open fifth; - holds and . rests.
Drums     "X..x..o."                X accent, x hit, o ghost note.
Figures and drum patterns repeat to fill their section.
"""
import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from sound import levels
from sound.synth import RATE, colour, gain, key, passband, resonance, room, samples, seed, uniform, wrap

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOUDNESS = -25  # LUFS, every track
HEADROOM = 11  # dB from a track's loudness up to its peaks

PROGRAMS = dict(
    honky_tonk=3, electric_piano=4, harpsichord=6, clavinet=7, celesta=8, glockenspiel=9,
    vibraphone=11, marimba=12, tubular_bells=14, dulcimer=15, drawbar_organ=16, rock_organ=18,
    church_organ=19, harmonica=22, steel_guitar=25, clean_guitar=27, overdrive=29,
    distortion=30, upright_bass=32, finger_bass=33, pick_bass=34, fretless_bass=35, slap_bass=36, synth_bass=38,
    rubber_bass=39, violin=40, contrabass=43, tremolo_strings=44, pizzicato=45, strings=48,
    choir=52, trumpet=56, horns=60, brass=61, synth_brass=62, tenor_sax=66, oboe=68, clarinet=71,
    flute=73, whistle=78, square_lead=80, saw_lead=81, warm_pad=89, polysynth=90, halo_pad=94, sitar=104, banjo=105)
KITS = dict(standard=0, room=8, power=16, electronic=24, machine=25, jazz=32)
DRUMS = dict(kick=36, rim=37, snare=38, clap=39, floor_tom=41, hat=42, low_tom=45, open_hat=46, high_tom=48, crash=49,
             ride=51, tambourine=54, cowbell=56, bongo=60, conga=63, low_conga=64, shaker=70, block=76, sleigh_bells=83)
FILL = ("snare", "snare", "high_tom", "high_tom", "low_tom", "floor_tom")
CHORDS = {"": (4, 7), "m": (3, 7), "7": (4, 7, 10), "m7": (3, 7, 10), "maj7": (4, 7, 11), "dim": (3, 6), "sus": (5, 7)}

# Each player's place in the mix: level in dB while playing, pan, share of reverb.
DESK = dict(drums=(-1, 0, 0.1), bass=(-2.5, 0, 0), rhythm=(-5, -0.4, 0.2), pad=(-8.5, 0.3, 0.45),
            lead=(0, 0.08, 0.3), answer=(-1, -0.08, 0.35), double=(-6, 0.4, 0.4))


@dataclass
class Section:
    chords: str
    melody: str
    bass: str
    rhythm: str
    drums: dict


def chord_at(symbols, step, steps):
    """The root's pitch class and the intervals above it of the chord that sounds at `step`."""
    halves = symbols[step // steps].split(",")
    root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", halves[step % steps * len(halves) // steps]).groups()
    return key(root + "0") % 12, CHORDS[kind]


def above(lowest, pitch):
    return lowest + (pitch - lowest) % 12


def figure_notes(pattern, chords, steps, lowest):
    """Yields (step, length, key, velocity) for a figure played over the chords, from the key `lowest` up."""
    symbols = chords.split()
    for stroke in re.finditer(r"[^.-]-*", pattern * (len(symbols) * steps // len(pattern))):
        root, intervals = chord_at(symbols, stroke.start(), steps)
        third, fifth, seventh = (*intervals, 10)[:3]
        if stroke[0][0] == "x":
            pitches = [above(lowest + 5, root + interval) for interval in (0, *intervals)]
        else:
            picked = {"1": [0], "3": [third], "5": [fifth], "7": [seventh], "8": [12], "t": [third + 12],
                      "p": [0, fifth, 12]}[stroke[0][0]]
            pitches = [above(lowest, root) + interval for interval in picked]
        for pitch in pitches:
            yield stroke.start(), len(stroke[0]) - 0.15, pitch, 100 if stroke.start() % (steps // 4) == 0 else 88


def melody_notes(melody, steps, shift=0):
    step = length = 0
    for number, bar in enumerate(melody.split("|"), 1):
        for word in bar.split():
            note, _, written = word.partition(":")
            length = int(written or length)
            if note != "r":
                yield step, length - 0.12, key(note) + shift, 94 + min(2 * length, 12)
            step += length
        if step != number * steps:
            raise ValueError(f"the bar '{bar.strip()}' is not {steps} steps long")


def drum_notes(patterns, bars, steps):
    """The groove, opened by a cymbal, with a pick-up halfway and a fill at the end."""
    end = bars * steps
    fill = end - len(FILL)
    yield 0, 4, DRUMS["crash"], 96
    for drum, pattern in patterns.items():
        for step in range(end if drum == "kick" else fill):
            if velocity := {"X": 116, "x": 94, "o": 60}.get(pattern[step % len(pattern)]):
                yield step, 0.5, DRUMS[drum], velocity
    yield end // 2 - 1, 0.5, DRUMS["snare"], 84
    for index, drum in enumerate(FILL):
        yield fill + index, 0.5, DRUMS[drum], 84 + 4 * index


def record(notes, program, channel):
    """Plays (seconds, length, key, velocity) notes on one instrument; returns the left and right channels."""
    events = [(0, [0xC0 | channel, program])]
    for start, length, pitch, velocity in notes:
        events.append((start, [0x90 | channel, pitch, round(velocity + uniform(-6, 6))]))
        events.append((start + length, [0x80 | channel, pitch, 0]))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 3, [0xFF, 0x2F, 0]))
    track, now = b"", 0
    for seconds, message in events:
        wait = round(seconds * 1000) - now  # 500 ticks to MIDI's default half-second beat
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
    with tempfile.TemporaryDirectory() as folder:
        midi, take = Path(folder, "part.mid"), Path(folder, "take.raw")
        midi.write_bytes(struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float",
                        "-o", "synth.dynamic-sample-loading=1", "-F", take, SOUND_FONT, midi],
                       check=True, capture_output=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).T.astype(float)


def limit(loop, ceiling):
    """Turns a loop down smoothly round each peak that would pass the ceiling."""
    needed = ceiling / np.maximum(np.abs(loop).max(axis=0), ceiling)
    window = samples(0.012)
    return loop * ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, window, mode="wrap"), window, mode="wrap")


def start_quietly(loop):
    """Moves the seam to the calmest instant shortly before the first beat, where the encoder disturbs it least."""
    power = ndimage.uniform_filter1d((loop[:, -samples(0.12):] ** 2).sum(axis=0), samples(0.003))
    return np.roll(loop, len(power) - power[:-samples(0.025)].argmin(), axis=1)


@dataclass
class Track:
    """The form is theme, bridge and, with `reprise`, the theme again, doubled at the octave over the bridge's drums."""
    name: str
    tempo: float  # beats a minute, counting four to the bar
    players: dict  # a kit or an instrument for each place at the DESK
    theme: Section
    bridge: Section
    reprise: bool = False
    steps: int = 16
    swing: float = 0  # how late every second step falls, in steps
    rhythm_from: str = "E3"
    quality: float = 4  # of the encoder; raise it for a track whose seam fails the check
    loops = True

    def parts(self):
        """Yields (player, first step of the section, notes)."""
        form = [(self.theme, self.theme.drums, "lead"), (self.bridge, self.bridge.drums, "answer")]
        if self.reprise:
            form.append((self.theme, self.bridge.drums, "lead"))
        for index, (section, drums, soloist) in enumerate(form):
            start = index * 8 * self.steps
            tune = list(melody_notes(section.melody, self.steps))
            yield soloist, start, tune
            yield "drums", start, drum_notes(drums, 8, self.steps)
            yield "bass", start, figure_notes(section.bass, section.chords, self.steps, key("E1"))
            yield "rhythm", start, figure_notes(section.rhythm, section.chords, self.steps, key(self.rhythm_from))
            held = self.steps // 2 if "," in section.chords else self.steps
            pad = figure_notes("x".ljust(held, "-"), section.chords, self.steps, key("D3"))
            # The opening four bars are left bare, so that the track has somewhere to grow.
            yield "pad", start, [note for note in pad if start + note[0] >= 4 * self.steps]
            if section is self.theme and (index or not self.reprise):
                octave = melody_notes(section.melody, self.steps, 12)
                yield "double", start, [note for note in octave if start + note[0] >= 4 * self.steps]

    def seconds(self, step):
        return (step + self.swing * (1 - abs(step % 2 - 1))) * 240 / self.tempo / self.steps

    def render(self):
        seed(self.name)
        length = self.seconds((24 if self.reprise else 16) * self.steps)
        played = {player: [] for player in DESK}
        for player, start, notes in self.parts():
            for step, held, pitch, velocity in notes:
                duration = self.seconds(step + held) - self.seconds(step)
                played[player].append((self.seconds(start + step), duration, pitch, velocity))
        dry = send = 0
        for player, (level, pan, wet) in DESK.items():
            programs, channel = (KITS, 9) if player == "drums" else (PROGRAMS, 0)
            sides = record(played[player], programs[self.players[player]], channel)
            take = np.array([wrap(side, length) for side in sides])
            if player not in ("drums", "bass"):
                take = colour(take, lambda frequency: passband(frequency, 130, 12000))
            starts = np.array(played[player])[:, 0]
            bar = self.seconds(self.steps)
            share = len(set((starts + 0.01) // bar)) * bar / length
            take *= gain(level - levels.loudness(take)) * np.sqrt(share) * np.sqrt([[1 - pan], [1 + pan]])
            dry, send = dry + take, send + wet * take
        loop = dry + np.array([wrap(signal.fftconvolve(side, room(1.6, 6500)), length) for side in send])
        # A shallow dip leaves room for gunfire and growls.
        loop = colour(loop, lambda f: passband(f, 35, 15000) * (1 - 0.2 * resonance(f, 1800, 1)))
        loop = limit(loop, gain(levels.loudness(loop) + HEADROOM))
        return start_quietly(loop) * gain(LOUDNESS - levels.loudness(loop))
