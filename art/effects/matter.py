"""What has a body: smoke, drops, debris, and the marks they leave on the road."""

import numpy as np

from effects.field import TAU, bell, ease, picture, polar, ramp
from effects.lights import FIRE

GOLD = ((0, "#9a5208"), (0.4, "#f0a818"), (0.75, "#ffd840"), (1, "#fff8c0"))


def _billow(f):
    """The relief of a heap of balls."""
    lobes = 7
    balls = [(0, 0, 0.58, 0.1)]
    for i in range(lobes):
        radius = f.random.uniform(0.27, 0.42)
        balls.append((*polar(0.9 - radius - f.random.uniform(0, 0.08), (i + f.random.uniform(-0.2, 0.2)) * TAU / lobes),
                      radius, 0.2))
    domes = [(radius**2 - f.distance(x, y) ** 2, lift) for x, y, radius, lift in balls]
    return np.maximum.reduce([(np.sqrt(np.maximum(dome, 0)) + lift) * (dome > 0) for dome, lift in domes])


def puff(f):
    height = _billow(f)
    shade = 0.72 + 0.28 * ease(f.lit(f.blur(height, 0.05)) + 0.25 * f.y, -0.1, 0.8)
    return picture(ease(f.blur((height > 0) * 1.0, 0.06), 0.3, 0.98), shade)


def fireball(f):
    height = _billow(f)
    creases = np.minimum(height - f.blur(height, 0.09), 0)
    heat = 1.5 * f.blur(height, 0.025) + 2.2 * f.blur(creases, 0.02) - 0.3 * f.r + 0.04 * f.noise(0.15)
    return picture(ease(f.blur((height > 0) * 1.0, 0.035), 0.3, 0.9), ramp(heat, *FIRE))


def mist(f):
    return picture(ease(f.r + 0.09 * f.noise(0.3), 0.85, 0.1) * ease(f.r, 1, 0.8))


def _wet(f, mask, roundness):
    """A liquid in greys, darker at its rim and with a gleam."""
    depth = f.depth(mask)
    light = f.lit(f.blur(np.sqrt(np.minimum(depth, roundness) * roundness), 0.02))
    return picture(mask * 1.0, 0.68 + 0.2 * ease(depth, 0, roundness) + 0.12 * ease(light, 0.7, 0.95))


def drop(f):
    """A drop that flies to the right."""
    tail = np.abs(f.y) < 0.62 * (f.x + 0.95) / 1.1
    return _wet(f, (f.distance(0.25, 0) < 0.68) | (tail & (f.x < 0.15)), 0.5)


def gib(f):
    """A soft lump of flesh."""
    mass = sum(bell(f.distance(*polar(0.36, (i + f.random.uniform(-0.3, 0.3)) * TAU / 3)), f.random.uniform(0.3, 0.55))
               for i in range(3))
    return _wet(f, (mass > 0.45) & (f.r < 0.95), 0.4)


def bone(f):
    knuckles = np.hypot(np.abs(f.x) - 0.66, np.abs(f.y) - 0.19) < 0.26
    return _wet(f, knuckles | ((np.abs(f.x) < 0.66) & (np.abs(f.y) < 0.17)), 0.14)


def splat(f):
    """A puddle with arms and stray drops."""
    mass = 1.6 * bell(f.r, 0.36)
    arms = 9
    for i in range(arms):
        angle = (i + f.random.uniform(-0.4, 0.4)) * TAU / arms
        reach = f.random.uniform(0.38, 0.8)
        for along in np.linspace(0.3, reach, 9):
            mass += 0.36 * bell(f.distance(*polar(along, angle)), 0.06 + 0.2 * (reach - along))
        mass += bell(f.distance(*polar(reach, angle)), f.random.uniform(0.05, 0.09))
    for _ in range(12):
        stray = polar(f.random.uniform(0.6, 0.9), f.random.uniform(0, TAU))
        mass += bell(f.distance(*stray), f.random.uniform(0.025, 0.06))
    return _wet(f, mass > 0.55, 0.09)


def _faceted(f, outline):
    """A solid whose faces all meet near its middle."""
    peak = tuple(f.random.uniform(-0.15, 0.15, 2))
    shade = np.full(f.shape, 0.7)
    for a, b in zip(outline, outline[1:] + outline[:1]):
        facing = np.arctan2(a[1] + b[1], a[0] + b[0])
        shade[f.polygon([a, b, peak]) > 0.5] = 0.78 + 0.22 * np.cos(facing - 2.2)
    return picture(f.polygon(outline), shade)


def chunk(f):
    corners = 6
    return _faceted(f, [polar(f.random.uniform(0.6, 0.95), (i + f.random.uniform(-0.3, 0.3)) * TAU / corners)
                        for i in range(corners)])


def shard(f):
    waist = f.random.uniform(-0.5, 0.1)
    return _faceted(f, [(0.96, 0), (waist, f.random.uniform(0.25, 0.45)), (-0.92, 0), (waist - 0.15, -0.36)])


def crack(f):
    """Broken ground: jagged splits around a dent."""
    mask = 0.55 * ease(f.r + 0.05 * f.noise(0.15), 0.55, 0.1)
    splits = 8
    for i in range(splits):
        angle = (i + f.random.uniform(-0.3, 0.3)) * TAU / splits
        path = [polar(r, angle + f.random.uniform(-0.07, 0.07) / (r + 0.1))
                for r in np.linspace(0.05, f.random.uniform(0.7, 0.95), 6)]
        for step in range(5):
            mask = np.maximum(mask, f.stroke(path[step:step + 2], 0.07 - 0.013 * step))
    return picture(mask)


def scorch(f):
    streaks = 0.06 * np.sin(f.angle * 11) + 0.05 * np.sin(f.angle * 19 + 2)
    return picture(ease(f.r + streaks * f.r + 0.04 * f.noise(0.1), 0.9, 0.2) * ease(f.r, 1, 0.9))


def frost(f):
    """A sheet of ice with a bright edge, which shows just how far it reaches."""
    edge = f.r + 0.03 * np.abs(np.sin(f.angle * 9))
    veins = ease(np.abs(f.noise(0.2)), 0.1, 0.02)
    shine = np.maximum(ease(edge, 0.7, 0.95), 0.6 * veins)
    return picture(ease(edge, 0.98, 0.95) * (0.55 + 0.4 * shine), ramp(shine, (0, "#2c94f0"), (1, "#d8f6ff")))


def snowflake(f):
    mask = np.zeros(f.shape)
    for i in range(6):
        angle = i * TAU / 6
        barb = [polar(0.75, angle - 0.33), polar(0.48, angle), polar(0.75, angle + 0.33)]
        mask = np.maximum.reduce([mask, f.stroke([(0, 0), polar(0.92, angle)], 0.15), f.stroke(barb, 0.12)])
    return picture(mask)


def casing(f):
    mask = (np.abs(f.x) < 0.9) & (np.abs(f.y) < np.where(f.x > 0.5, 0.55, 0.8))
    return picture(mask * 1.0, ramp(0.25 + 0.75 * bell(f.y - 0.25, 0.5), *GOLD))


def coin(f):
    relief = f.blur(0.12 * (f.r < 0.92) - 0.06 * (f.r < 0.68) + 0.06 * (np.abs(f.x) + 0.7 * np.abs(f.y) < 0.33), 0.04)
    return picture(ease(f.r, 0.95, 0.9), ramp(1.3 * f.lit(relief) - 0.18, *GOLD))


def paper(f):
    return picture(((np.abs(f.x) < 0.85) & (np.abs(f.y) < 0.85)) * 1.0, 0.92 + 0.08 * f.y)


def plume(f):
    """A smoke trail that repeats."""
    lumps = f.noise(0.4)
    return picture(ease(np.abs(f.y) + 0.12 * lumps, 0.8, 0.3) * ease(np.abs(f.y), 1, 0.8), 0.88 + 0.06 * lumps)
