"""Drawing by formula. A picture is an RGBA array of floats; a mask is one channel of it."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

OVERSAMPLING = 2
TAU = 2 * np.pi


class Field:
    """The pixels of one frame. y runs from -1 at the bottom to 1 at the top, and so does x from left to right."""

    def __init__(self, width, height, seed):
        self.shape = (height * OVERSAMPLING, width * OVERSAMPLING)
        rows, columns = np.indices(self.shape) + 0.5
        self.x = columns / self.shape[1] * 2 - 1
        self.y = 1 - rows / self.shape[0] * 2
        self.r = np.hypot(self.x, self.y)
        self.angle = np.arctan2(self.y, self.x)
        self.random = np.random.default_rng(seed)

    def distance(self, x, y):
        return np.hypot(self.x - x, self.y - y)

    def noise(self, size):
        """Smooth, tiling noise of unit deviation, with features about `size` across."""
        values = ndimage.gaussian_filter(self.random.normal(size=self.shape), size * self.shape[0] / 4, mode="wrap")
        return (values - values.mean()) / values.std()

    def blur(self, mask, size):
        return ndimage.gaussian_filter(mask, size * self.shape[0] / 2)

    def _mask(self, draw):
        image = Image.new("L", self.shape[::-1])
        draw(ImageDraw.Draw(image))
        return np.asarray(image) / 255

    def _pixels(self, points):
        return [((x + 1) / 2 * self.shape[1], (1 - y) / 2 * self.shape[0]) for x, y in points]

    def polygon(self, points):
        return self._mask(lambda pen: pen.polygon(self._pixels(points), fill=255))

    def stroke(self, points, width):
        pixels = max(1, round(width * self.shape[0] / 2))
        return self._mask(lambda pen: pen.line(self._pixels(points), fill=255, width=pixels, joint="curve"))

    def depth(self, mask):
        """How far each pixel lies inside the mask."""
        return ndimage.distance_transform_edt(mask > 0.5) * 2 / self.shape[0]

    def lit(self, height):
        """How squarely a relief faces a light at the upper left, from -1 to 1."""
        down, across = np.gradient(height * self.shape[0] / 2)
        return (0.45 * across + 0.6 * down + 0.66) / np.sqrt(across**2 + down**2 + 1)


def ease(value, start, end):
    """0 at `start`, 1 at `end` and smooth between; either may be the greater."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(value, width):
    return np.exp(-((value / width) ** 2))


def polar(radius, angle):
    return radius * np.cos(angle), radius * np.sin(angle)


def ramp(value, *stops):
    """Colours by value, from (value, "#rrggbb") stops."""
    places = [place for place, _ in stops]
    channels = [[int(colour[i:i + 2], 16) / 255 for _, colour in stops] for i in (1, 3, 5)]
    return np.dstack([np.interp(value, places, channel) for channel in channels])


def picture(alpha, colour=1.0):
    """`colour` is a grey level, a mask of them, or the result of `ramp`."""
    colour = np.asarray(colour, dtype=float)
    colour = np.broadcast_to(colour if colour.ndim == 3 else colour[..., None], alpha.shape + (3,))
    return np.clip(np.dstack([colour, alpha]), 0, 1)
