"""Static scenery as a list of loose faces, cheap to copy by the hundred and to thin out face by face.

Everything is in game space. Solids stand on their `at` point and have no underside.
"""
import math
import random
from collections import namedtuple

from mathutils import Matrix, Vector

from kit.colour import linear
from kit.shape import area_vector, rotation

Face = namedtuple("Face", "points colours normals glow casts")
Lamp = namedtuple("Lamp", "at colour reach")

UP = Vector((0, 1, 0))
ORIGIN = (0, 0, 0)


def rgb(colour):
    """A linear colour from 0xRRGGBB; a colour that is linear already passes through."""
    return Vector(linear(f"#{colour:06x}")) if isinstance(colour, int) else colour


def mix(a, b, amount):
    return rgb(a).lerp(rgb(b), min(1, max(0, amount)))


def vary(colour, amount=0.1):
    return rgb(colour) * random.uniform(1 - amount, 1 + amount)


def spread(amount):
    return random.uniform(-amount, amount)


def steps(start, end, count):
    return [start + (end - start) * i / (count - 1) for i in range(count)]


def normal_of(points):
    return area_vector([point - points[0] for point in points]).normalized()


def pose(at, yaw=0, pitch=0, roll=0, scale=1):
    return Matrix.LocRotScale(Vector(at), rotation(pitch, yaw, roll), Vector((scale,) * 3))


def ring(radius, y, sides, stretch=1, rough=0):
    angles = [math.tau * (i + 0.5) / sides for i in range(sides)]
    radii = [radius * (1 + spread(rough)) for _ in angles]
    return [Vector((r * math.sin(a), y, r * math.cos(a) * stretch)) for r, a in zip(radii, angles)]


def rectangle(width, depth, y, z=0, corner=0):
    x, d = width / 2, depth / 2
    outline = [(x, d), (x, -d), (-x, -d), (-x, d)]
    if corner:
        half = [(x - corner, d), (x, d - corner), (x, corner - d), (x - corner, -d)]
        outline = half + [(-a, -b) for a, b in half]
    return [Vector((a, y, b + z)) for a, b in outline]


class Prop:
    def __init__(self):
        self.faces = []
        self.lamps = []

    def face(self, points, colour, normals=None, glow=False, casts=True):
        """One polygon; `colour` may be a list with an entry for each corner."""
        points = [Vector(p) for p in points]
        colours = [rgb(c) for c in colour] if isinstance(colour, list) else [rgb(colour)] * len(points)
        self.faces.append(Face(points, colours, normals or [normal_of(points)] * len(points), glow, casts))

    def flat(self, points, colour, glow=False):
        """A polygon that faces up whichever way its corners run, and casts no shadow."""
        points = [Vector(p) for p in points]
        if normal_of(points).y < 0:
            points.reverse()
            colour = colour[::-1] if isinstance(colour, list) else colour
        self.face(points, colour, [UP] * len(points), glow, casts=False)

    def patch(self, at, width, depth, colour, yaw=0, glow=False):
        self.flat([pose(at, yaw) @ p for p in rectangle(width, depth, 0)], colour, glow)

    def blade(self, points, colour):
        """A leaf or a cloth: seen from both sides and lit like the ground."""
        self.face(points, colour, [UP] * len(points), casts=False)
        self.face(points[::-1], colour[::-1] if isinstance(colour, list) else colour, [UP] * len(points), casts=False)

    def panel(self, at, width, height, colour, yaw=0, roll=0, glow=False):
        """An upright rectangle centred on `at`, facing -z before it is turned."""
        corners = [Vector((x * width / 2, y * height / 2, 0)) for x, y in ((-1, -1), (-1, 1), (1, 1), (1, -1))]
        self.face([pose(at, yaw, 0, roll) @ p for p in corners], colour, glow=glow, casts=False)

    def loft(self, rings, colour, at=ORIGIN, top=None, smooth=False, blend=False, glow=False, **turn):
        """A skin over rings, bottom to top. A list of colours gives one a band or, with `blend`, one a ring."""
        matrix = pose(at, **turn)
        rings = [[matrix @ p for p in r] for r in rings]
        colours = colour if isinstance(colour, list) else [colour] * len(rings)
        sides = len(rings[0])
        quads = [[(j, i), (j, (i + 1) % sides), (j + 1, (i + 1) % sides), (j + 1, i)]
                 for j in range(len(rings) - 1) for i in range(sides)]
        normals = {}
        for quad in quads if smooth else ():
            normal = normal_of([rings[j][i] for j, i in quad])
            for corner in quad:
                normals[corner] = normals.get(corner, Vector()) + normal
        pointed = (rings[-1][0] - rings[-1][1]).length < 1e-4
        for quad in quads:
            if pointed and quad[2][0] == len(rings) - 1:
                quad = quad[:3]
            self.face([rings[j][i] for j, i in quad], [colours[j if blend else quad[0][0]] for j, _ in quad],
                      [normals[corner].normalized() for corner in quad] if smooth else None, glow)
        if not pointed:
            self.face(rings[-1], colours[-1] if top is None else top, glow=glow)

    def box(self, at, size, colour, bevel=0, taper=1, **options):
        width, height, depth = size
        rings = [rectangle(width, depth, 0), rectangle(width * taper, depth * taper, height - bevel)]
        if bevel:
            rings.append(rectangle(width * taper - 2 * bevel, depth * taper - 2 * bevel, height))
            colour = [colour, rgb(options.get("top", colour)) * 1.2, colour]
        self.loft(rings, colour, at, **options)

    def lathe(self, at, profile, colour, sides=8, stretch=1, rough=0, smooth=True, **options):
        self.loft([ring(r, y, sides, stretch, rough) for r, y in profile], colour, at, smooth=smooth, **options)

    def rod(self, start, end, radius, colour, tip=None, sides=4, **options):
        along = Vector(end) - Vector(start)
        turn = UP.rotation_difference(along)
        ends = ((radius, 0), (radius if tip is None else tip, along.length))
        self.loft([[turn @ p for p in ring(r, y, sides)] for r, y in ends], colour, start, smooth=True, **options)

    def blob(self, at, radius, height, low, high, sides=7, rough=0.12, **options):
        """A lump shaded from `low` at its foot to `high` at its crown."""
        profile = [(radius * r, height * y) for r, y in ((0.75, 0), (1, 0.35), (0.68, 0.8), (0, 1))]
        colours = [mix(low, high, t) for t in (0, 0.25, 0.8, 1)]
        self.lathe(at, profile, colours, sides, rough=rough, blend=True, **{"smooth": False, **options})

    def lamp(self, at, colour, reach, power=1):
        self.lamps.append(Lamp(Vector(at), rgb(colour) * power, reach))

    def add(self, prop, at=ORIGIN, **turn):
        matrix = pose(at, **turn)
        basis = matrix.to_3x3().normalized()
        self.faces += [face._replace(points=[matrix @ p for p in face.points],
                                     normals=[basis @ n for n in face.normals]) for face in prop.faces]
        self.lamps += [lamp._replace(at=matrix @ lamp.at) for lamp in prop.lamps]


def prop(build):
    """Turns `build(p, ...)`, which fills a prop, into a function that returns a new one."""
    def make(*arguments, **options):
        made = Prop()
        build(made, *arguments, **options)
        return made
    return make
