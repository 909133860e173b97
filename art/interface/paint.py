"""Shading shared by every sprite: light from above, a dark outline, a lit upper lip and a shaded lower one.

Every function returns SVG markup, so a drawing is a sum of calls, back to front.
"""

import hashlib
from typing import NamedTuple, Optional

from interface.palette import INK, SHINE
from interface.shapes import disc, star

MOTIF_SIZE = 128


class Sprite(NamedTuple):
    width: int
    height: int
    markup: str
    borders: Optional[tuple] = None  # nine-slice: left, top, right, bottom

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}" fill-rule="evenodd" clip-rule="evenodd" '
                f'stroke-linejoin="round" stroke-linecap="round">\n{self.markup}</svg>\n')


def _define(tag, attributes, content):
    """A definition named after its content, and the url that refers to it."""
    name = "d" + hashlib.sha1((attributes + content).encode()).hexdigest()[:8]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>\n', f"url(#{name})"


def _group(attribute, definition, markup):
    return f'{definition[0]}<g {attribute}="{definition[1]}">{markup}</g>\n'


def _filtered(steps, markup):
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    return _group("filter", _define("filter", region, steps), markup)


def flat(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>\n'


def line(path, colour=INK, width=4, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>\n'


def _gradient(tag, attributes, path, stops):
    content = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha[0] if alpha else 1}"/>'
                      for at, colour, *alpha in stops)
    definition, url = _define(tag, attributes, content)
    return definition + flat(path, url)


def fade(path, *stops, across=False):
    """A top-to-bottom (or left-to-right) gradient; a stop is (position, colour) or (position, colour, opacity)."""
    return _gradient("linearGradient", f'x2="{int(across)}" y2="{int(not across)}"', path, stops)


def radial(path, *stops, reach=0.5):
    return _gradient("radialGradient", f'r="{reach}"', path, stops)


def halo(cx, cy, radius, colour, opacity=1):
    return radial(disc(cx, cy, radius), (0, colour, opacity), (0.3, colour, opacity * 0.7),
                  (0.65, colour, opacity * 0.2), (1, colour, 0))


def inside(path, markup):
    return _group("clip-path", _define("clipPath", "", f'<path d="{path}"/>'), markup)


def masked(mask, markup):
    return _group("mask", _define("mask", "", mask), markup)


def blurred(markup, radius):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', markup)


def transformed(transform, markup):
    return f'<g transform="{transform}">{markup}</g>\n'


def moved(markup, dx, dy):
    return transformed(f"translate({dx} {dy})", markup)


def put(motif, x=64, y=64, scale=1, turn=0):
    """Places a motif, drawn in its 128-unit square, by its centre."""
    return transformed(f"translate({x} {y}) rotate({turn}) scale({scale}) translate(-64 -64)", motif)


def paired(markup, axis=64):
    """The markup and its mirror image."""
    return markup + transformed(f"translate({2 * axis} 0) scale(-1 1)", markup)


def lip(path, colour, dy, opacity=1):
    """A band inside the shape's upper edge (dy > 0) or lower edge (dy < 0)."""
    return masked(flat(path, "#fff") + moved(flat(path, "#000"), 0, dy), flat(path, colour, opacity))


def solid(path, hue, depth=6, ink=3, detail=""):
    """A raised, outlined form. `detail` is painted on its surface, under the shading."""
    return (line(path, INK, 2 * ink) + fade(path, (0, hue.light), (0.55, hue.base), (1, hue.base))
            + (inside(path, detail) if detail else "")
            + lip(path, hue.dark, -depth, 0.85) + lip(path, SHINE, min(3, depth / 2), 0.55))


def sunken(path, hue, depth=4):
    """A hollow pressed into a surface."""
    return (moved(flat(path, SHINE, 0.22), 0, 2) + fade(path, (0, hue.dark), (1, hue.base))
            + lip(path, hue.deep, depth))


def tube(path, hue, width, ink=3):
    """A raised, outlined stroke."""
    return (line(path, INK, width + 2 * ink) + line(path, hue.dark, width)
            + moved(line(path, hue.base, width * 0.72), 0, -width * 0.13)
            + moved(line(path, hue.light, width * 0.26), 0, -width * 0.24))


def glint(x, y, rx, ry, turn=-35, opacity=0.8):
    return transformed(f"rotate({turn} {x} {y})", flat(disc(x, y, rx, ry), SHINE, opacity))


def sparkle(x, y, radius):
    return flat(star(x, y, radius, radius * 0.27, 4), SHINE)


def sticker(markup, weight=1.5, drop=3):
    """Thickens the outline round a whole drawing and gives it a hard shadow, so that it reads on any ground."""
    return _filtered(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{weight}"/>'
        '<feComponentTransfer result="fat"><feFuncA type="linear" slope="6" intercept="-0.5"/></feComponentTransfer>'
        f'<feFlood flood-color="{INK}"/><feComposite in2="fat" operator="in" result="edge"/>'
        f'<feOffset dy="{drop}" result="drop"/>'
        '<feMerge><feMergeNode in="drop"/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge>', markup)


def square(markup, size):
    """A sprite of the given size from a drawing in the 128-unit square."""
    return Sprite(size, size, transformed(f"scale({size / MOTIF_SIZE})", markup))


def icon(motif, size):
    return square(sticker(put(motif, 64, 62.5, 0.95)), size)
