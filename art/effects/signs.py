"""What tells the player something: markers, arrows and the hit-point bar."""

import numpy as np

from effects.field import TAU, ease, picture, polar, ramp


def _outlined(f, mask, width, wash=0.0):
    """White with a dark edge, so that it reads on snow and on asphalt alike."""
    edge = f.depth(1 - mask) < width
    return picture(np.maximum(edge, wash), np.where(edge, 0.3 + 0.7 * f.blur(mask, 0.006), 1))


def target(f):
    """A sight with four teeth that point at its middle."""
    mask = ((np.abs(f.r - 0.8) < 0.055) & (np.cos(f.angle * 4) < 0.8)) | (np.abs(f.r - 0.36) < 0.025) | (f.r < 0.1)
    for i in range(4):
        angle = i * TAU / 4
        mask = mask | (f.polygon([polar(0.5, angle), polar(0.95, angle - 0.14), polar(0.95, angle + 0.14)]) > 0.5)
    return _outlined(f, mask * 1.0, 0.025, wash=(f.r < 0.8) * (0.2 + 0.25 * ease(f.r, 0.3, 0.8)))


def chevron(f):
    """One repeat of an arrow that points to the right."""
    outline = [(-0.7, 0.8), (0, 0.8), (0.75, 0), (0, -0.8), (-0.7, -0.8), (0.02, 0)]
    return _outlined(f, f.polygon(outline), 0.12)


def arrow(f):
    half = [(0.75, 0.05), (0.3, 0.05), (0.3, -0.85)]
    mask = f.polygon([(0, 0.88), *half, *[(-x, y) for x, y in half[::-1]]])
    return picture(np.maximum(mask, 0.8 * f.blur(mask, 0.06)) * ease(f.y, -1, -0.1))


def bar(f):
    """A glossy bar with round corners, eight times as wide as it is high."""
    corner = np.hypot(np.maximum(np.abs(f.x) * 8 - 7.4, 0), np.maximum(np.abs(f.y) - 0.4, 0))
    return picture(ease(corner, 0.6, 0.52), ramp(f.y, (-1, "#a0a0a0"), (0.1, "#d8d8d8"), (0.3, "#ffffff")))
