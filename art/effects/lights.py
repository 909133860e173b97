"""What shines: glows, stars, rings, fire, lightning and beams. White pictures take their colour from the effect."""

import numpy as np

from effects.field import TAU, bell, ease, picture, polar, ramp

FIRE = ((0, "#d8280c"), (0.25, "#ff6a10"), (0.5, "#ffb020"), (0.75, "#ffe668"), (1, "#fffce0"))
ELECTRICITY = ((0, "#f08800"), (0.4, "#ffd810"), (0.9, "#fffff0"))
STUN = ((0, "#1450f0"), (0.4, "#38b4ff"), (0.9, "#ffffff"))
LASER = ((0, "#9018f0"), (0.55, "#f050ff"), (1, "#ffffff"))


def glow(f):
    return picture(bell(f.r, 0.52) * ease(f.r, 1, 0.7))


def dot(f):
    return picture(ease(f.r, 0.95, 0.45))


def star(f):
    points = ease(np.abs(f.x) ** 0.55 + np.abs(f.y) ** 0.55, 0.98, 0.88)
    return picture(np.maximum(points, 0.6 * bell(f.r, 0.36)))


def flash(f):
    """An impact star with spikes of uneven length."""
    spikes = 9
    outline = []
    for i in range(spikes):
        angle = (i + f.random.uniform(-0.2, 0.2)) * TAU / spikes
        outline += [polar(f.random.uniform(0.55, 0.98), angle), polar(0.27, (i + 0.5) * TAU / spikes)]
    return picture(np.maximum(f.polygon(outline) * ease(f.r, 1.3, 0.3), 0.8 * bell(f.r, 0.4) * ease(f.r, 1, 0.7)))


def rays(f):
    fan = ease(np.cos(f.angle * 12), -0.1, 0.45)
    reach = 0.88 + 0.12 * np.cos(f.angle * 6)
    return picture(np.maximum(fan * ease(f.r / reach, 1, 0.15), bell(f.r, 0.33)))


def ring(f):
    return picture(np.maximum(ease(np.abs(f.r - 0.84), 0.04, 0.022), 0.55 * bell(f.r - 0.84, 0.07)))


def shock(f):
    """A blast wave: a hard front with streaks trailing inward."""
    streaks = 0.07 * np.sin(f.angle * 17) + 0.05 * np.sin(f.angle * 29 + 1)
    return picture(ease(f.r, 0.97, 0.93) * ease(f.r + streaks * ease(f.r, 0.92, 0.7), 0.5, 0.93) ** 2)


def halo(f):
    """A ring with three thick arcs around a faint disc, which shows its turning."""
    arcs = ease(np.abs(f.r - 0.89), 0.06, 0.04) * ease(np.cos(f.angle * 3), -0.45, -0.35)
    inner = ease(np.abs(f.r - 0.74), 0.03, 0.015)
    return picture(np.maximum.reduce([arcs, inner, 0.55 * ease(f.r, 0.2, 0.78) * (f.r < 0.74)]))


def bubble(f):
    rim = ease(f.r, 0.95, 0.91) * (0.14 + 0.86 * ease(f.r, 0.55, 0.93) ** 2)
    return picture(np.maximum(rim, 0.9 * ease(f.distance(-0.36, 0.42), 0.2, 0.1)))


def spark(f):
    """A streak with its head at the right."""
    girth = ease(f.x, -1.3, 0.6) * np.sqrt(np.clip((0.97 - f.x) / 0.35, 0, 1)) + 1e-3
    return picture(ease(np.abs(f.y) / girth, 0.95, 0.45) * ease(f.x, -1, -0.2))


def muzzle(f):
    """A tongue of fire from a barrel at the left edge, with two barbs to each side."""
    def side(sign):
        reach = f.random.uniform(0.7, 0.95)
        return [(-0.93, sign * 0.22), (-0.72, sign * 0.48), (f.random.uniform(-0.2, 0), sign * reach),
                (-0.3, sign * 0.46), (f.random.uniform(0.35, 0.55), sign * reach * 0.62), (0.25, sign * 0.26)]

    mask = f.polygon([(-0.97, 0), *side(1), (0.97, 0), *side(-1)[::-1]])
    heat = f.depth(mask) / 0.3 + 0.3 - 0.12 * f.x
    return picture(np.maximum(mask, 0.7 * f.blur(mask, 0.07)) * ease(np.abs(f.y), 1, 0.9), ramp(heat, *FIRE))


def flame(f):
    """A licking flame that stands on the lower edge."""
    rise = np.clip((f.y + 0.95) / 1.9, 0, 1)
    sway = 0.2 * rise * np.sin(rise * 7 + f.random.uniform(0, TAU))
    mask = np.abs(f.x - sway) < 2.1 * np.sqrt(rise) * (1 - rise) ** 1.25 * (1 + 0.1 * f.noise(0.25))
    heat = f.depth(mask) / 0.55 * (1.15 - rise) + 0.15
    return picture(f.blur(mask * 1.0, 0.03), ramp(heat, *FIRE))


def _lightning(f, paths, width, colours):
    """A white core in a sheath whose edge is dark enough to show on snow."""
    core = np.maximum.reduce([f.stroke(path, width * 0.6**i) for i, path in enumerate(paths)])
    sheath = f.blur(core, width * 0.9)
    alpha = np.maximum(core, ease(sheath, 0.01, 0.24)) * ease(np.abs(f.y), 1, 0.85)
    return picture(alpha, ramp(np.maximum(f.blur(core, width * 0.15), 1.4 * sheath), *colours))


def _arc(f, colours):
    """A forked spark that leaps from the left edge to the right."""
    trunk = [(x, (-1) ** i * f.random.uniform(0, 0.3)) for i, x in enumerate(np.linspace(-0.8, 0.8, 6))]
    x, y = trunk[f.random.integers(1, 4)]
    away = np.sign(y)
    branch = [(x, y), (x + 0.1, away * 0.52), (x + 0.33, away * 0.46), (x + 0.5, away * 0.75)]
    return _lightning(f, [trunk, branch], 0.075, colours)


def _bolt(f, colours):
    """A length of lightning that repeats."""
    def strand(stray):
        inner = [(x, f.random.uniform(-stray, stray)) for x in np.linspace(-0.7, 0.7, 5)]
        return [(-1.1, 0), (-0.97, 0), *inner, (0.97, 0), (1.1, 0)]

    return _lightning(f, [strand(0.25), strand(0.6)], 0.22, colours)


def yellow_arc(f):
    return _arc(f, ELECTRICITY)


def blue_arc(f):
    return _arc(f, STUN)


def yellow_bolt(f):
    return _bolt(f, ELECTRICITY)


def blue_bolt(f):
    return _bolt(f, STUN)


def beam(f):
    return picture(ease(np.abs(f.y), 0.9, 0.35))


def laser(f):
    """A beam that repeats, swelling a little along its length."""
    off_centre = np.abs(f.y) * (1.14 + 0.14 * np.sin(f.x * np.pi))
    return picture(ease(off_centre, 1, 0.3), ramp(ease(off_centre, 0.75, 0.1), *LASER))


def tracer(f):
    """A bullet's streak with its head at the left, where a trail starts."""
    heat = bell(f.y, 0.5) * (0.95 - 0.15 * f.x) + 0.25
    return picture(ease(np.abs(f.y), 1, 0.5) * ease(f.x, -1, -0.96), ramp(heat, *FIRE))


def shaft(f):
    """Light that rises from the left edge and thins out."""
    return picture(bell(f.y, 0.55) * ease(np.abs(f.y), 1, 0.7) * ease(f.x, -1, -0.85) * ease(f.x, 1, -0.7))
