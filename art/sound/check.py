"""Measures the encoded clips, one by one and mixed into battles."""
import itertools
import sys

import numpy as np
from scipy import signal

from sound import levels
from sound.clips import CLIPS, FOLDER, TRACKS, path
from sound.orchestra import LOUDNESS
from sound.synth import RATE, samples, seed, uniform

BUDGET = 7_000_000  # bytes
BATTLE_SECONDS = 30

# What a battle plays: (clips to choose from, times a second, copies at the same instant, volume).
HORDE = [("zombieHurt1", 25, 1, 1), ("zombieHurt1", 2, 4, 1), ("zombieDie", 5, 1, 1), ("zombieDie", 0.3, 8, 1),
         ("zombieDie0 zombieDie1 zombieDie2", 1.2, 1, 1), ("zombieBirth0 zombieBirth1", 1, 1, 1),
         ("zombieAttack0 zombieAttack3 zombieAttack5", 1, 1, 1), ("zombieAttack11 ScorpionAtk", 0.3, 1, 1),
         ("hit_metal", 3, 1, 1), ("战斗捡钱", 3, 1, 1), ("Game_Explosion_Car ShieldBreak", 0.3, 1, 1),
         ("人物受伤0 捡到道具", 0.3, 1, 1)]
BATTLES = {
    "heavy gun": [("shoot", 12, 1, 1), ("JiQiang", 3.3, 1, 1), ("JiQiang", 4, 1, 0.5), ("PenZi", 1, 1, 1)],
    "lasers": [("LaserShot", 20, 1, 1), ("LaserShot", 20, 1, 1), ("FireBurning", 5, 1, 0.5)],
    "rockets": [("TankAtk", 1.5, 1, 1), ("TankAtk", 1.4, 1, 1), ("BigBoom", 2.9, 1, 1)],
    "vehicle": [("CarEngine", 0.5, 1, 1), ("TankAtk", 2, 1, 1), ("BigBoom", 2, 2, 1)],
}


def seam(sound):
    """The kink where a loop meets itself, as a multiple of the sharpest kinks within 20 ms on either side."""
    reach = samples(0.02)
    kinks = np.abs(np.diff(np.hstack([sound[:, -reach:], sound[:, :reach]]), 2)).max(axis=0)
    return kinks[reach - 2:reach].max() / max(np.percentile(kinks, 99), 1e-4)


def likeness(first, second):
    """The best correlation of two waveforms at any offset; 1 for a copy at any volume."""
    return np.abs(signal.correlate(first, second, method="fft")).max() / np.linalg.norm(first) / np.linalg.norm(second)


def battle(sounds, cues):
    """The effects of a busy half minute."""
    total = np.zeros((2, samples(BATTLE_SECONDS + 5)))
    for names, rate, copies, volume in cues:
        for beat in range(round(BATTLE_SECONDS * rate)):
            choices = names.split()
            sound = sounds[choices[beat % len(choices)]]
            start = samples((beat + uniform(0, 0.5)) / rate)
            total[:, start:start + sound.shape[1]] += sound * copies * volume
    return total[:, :samples(BATTLE_SECONDS)]


def clip_faults(name, sound):
    clip, seconds, peak = CLIPS[name], sound.shape[1] / RATE, levels.peak(sound)
    level, wanted = (levels.loudness(sound), LOUDNESS) if name in TRACKS else (levels.punch(sound), clip.level)
    joint = f"seam {seam(sound):.2f}" if clip.loops else ""
    print(f"{seconds:6.2f} s  peak {peak:5.1f} dB  {level:5.1f} LUFS  {joint:9}  {name}")
    if abs(level - wanted) > 1:
        yield f"measures {level:.1f} LUFS, not {wanted}"
    if peak > -3:
        yield f"peaks at {peak:.1f} dB"
    if clip.loops and seam(sound) > 2:
        yield "clicks at its seam"
    if not clip.loops and levels.peak(sound[:, -16:]) > -55:
        yield "is cut off"
    if name in TRACKS and not 30 <= seconds <= 45:
        yield f"lasts {seconds:.1f} s"


def faults():
    files = {file.stem: file.stat().st_size for file in FOLDER.glob("*.ogg")}
    for name in sorted(files.keys() ^ CLIPS.keys()):
        yield f"{name} has no {'recipe' if name in files else 'file'}"
    print(f"{len(files)} clips, {sum(files.values()) / 1e6:.2f} MB")
    if sum(files.values()) > BUDGET:
        yield "the clips are over their size budget"
    if CLIPS.keys() - files.keys():
        return

    sounds = {name: levels.read(path(name)) for name in CLIPS}
    for name, sound in sounds.items():
        yield from (f"{name} {fault}" for fault in clip_faults(name, sound))

    openings = {name: signal.resample_poly(sound[0, :RATE], 1, 3) for name, sound in sounds.items()}
    score, *pair = max((likeness(openings[a], openings[b]), a, b) for a, b in itertools.combinations(openings, 2))
    print(f"most alike: {' and '.join(pair)}, {score:.2f}")
    if score > 0.9:
        yield f"{' and '.join(pair)} are the same sound"

    for name, cues in BATTLES.items():
        seed(name)
        effects = battle(sounds, HORDE + cues)
        peak = max(levels.peak(effects + sounds[track][:, :effects.shape[1]]) for track in TRACKS)
        print(f"battle with {name}: effects {levels.loudness(effects):.1f} LUFS, peak with music {peak:.1f} dB")
        if peak >= 0:
            yield f"the battle with {name} clips"


def main():
    found = list(faults())
    if found:
        sys.exit("\n".join(found))
