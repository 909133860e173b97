"""Parts and finishes for things made in a factory: guns, vehicles, kit."""

from math import cos, sin, tau

from .forms import extrude, lathe, loft
from .shape import join

BLACK, GUNMETAL, STEEL, CHROME, WHITE = "#1e212c", "#3d4456", "#8793a8", "#d3dde9", "#f4f3ec"
RED, ORANGE, YELLOW, GOLD, BLUE, CYAN = "#e8342e", "#ff8420", "#ffd22e", "#ffb81f", "#2472ee", "#5cf2ff"
OLIVE, WOOD, LEATHER = "#6b9a35", "#c06f30", "#7a4524"


def turned(*stations, sides=10):
    """A banded solid about y from (radius, y[, colour]); a colour holds from its station until the next is given."""
    shape = lathe([station[:2] for station in stations], sides, crease=42 if sides > 8 else 62)
    faces, colour = [], None
    for start, end in zip(stations, stations[1:]):
        colour = start[2] if len(start) > 2 else colour
        count = sides if start[0] or end[0] else 0
        faces += shape.paint(colour).faces[len(faces):len(faces) + count]
    caps = shape.paint(colour).paint(stations[0][2], lambda _, normal: normal.y < 0).faces[len(faces):]
    shape.faces = faces + caps
    return shape


def tube(*stations, sides=10):
    """As `turned`, but along z."""
    return turned(*stations, sides=sides).turn(x=90)


def axle(*stations, sides=10):
    """As `turned`, but along x."""
    return turned(*stations, sides=sides).turn(z=-90)


def bore(radius, end):
    """The last stations of a `tube` whose mouth, at `end`, is hollow."""
    return (radius, end), (radius * 0.68, end, BLACK), (0, end - radius)


def plate(outline, width, colour, bevel=None):
    """A bevelled slab from its side view, in (z, y)."""
    return extrude(outline, width, "x", width * 0.16 if bevel is None else bevel).smooth(30).paint(colour)


def star(radius, inner, points=5):
    """An outline with one point upward."""
    return [(r * sin(tau * i / (2 * points)), r * cos(tau * i / (2 * points)))
            for i in range(2 * points) for r in [inner if i % 2 else radius]]


def badge(outline, height):
    """A faceted emblem that rises from an outline in (x, y) to a peak at z = `height`."""
    return loft([[(x, y, 0) for x, y in outline], [(0, 0, height)]], caps=False).flat()


def row(shape, count, step):
    """`count` copies, each a `step` (x, y, z) beyond the last."""
    return join(shape.at(*(i * s for s in step)) for i in range(count))


def centred(shape):
    """Moved so that the middle of its bounds is at the origin."""
    return shape.at(*(-(min(axis) + max(axis)) / 2 for axis in zip(*shape.points)))


BOLT = [(0.28, 1), (-0.55, -0.14), (-0.08, -0.14), (-0.28, -1), (0.55, 0.2), (0.08, 0.2)]
