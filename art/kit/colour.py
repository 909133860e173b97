"""Colours are written as sRGB "#rrggbb" and held as linear (r, g, b). A paint is a colour or a function of position."""

from mathutils import Vector, noise


def linear(colour):
    if not isinstance(colour, str):
        return tuple(colour)
    channels = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)


def colour_at(paint, point):
    return colour_at(paint(point), point) if callable(paint) else linear(paint)


def mix(a, b, amount):
    amount = min(1, max(0, amount))
    return tuple(x + (y - x) * amount for x, y in zip(linear(a), linear(b)))


def shade(colour, factor):
    return tuple(min(1, c * factor) for c in linear(colour))


def gradient(axis, *stops):
    """A paint that blends along "x", "y" or "z" through rising (coordinate, paint) stops."""
    def paint(point):
        at = getattr(point, axis)
        for (low, a), (high, b) in zip(stops, stops[1:]):
            if at <= high:
                return mix(colour_at(a, point), colour_at(b, point), (at - low) / (high - low))
        return stops[-1][1]
    return paint


def mottled(a, b, size=1.0):
    """A paint of soft blotches about `size` across."""
    return lambda point: mix(colour_at(a, point), colour_at(b, point),
                             0.5 + 1.2 * noise.noise(Vector(point) / size, noise_basis="PERLIN_ORIGINAL"))
