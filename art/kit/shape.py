"""A piece of coloured, weighted surface in game space. Every operation returns a new shape."""

from collections import namedtuple
from math import radians

from mathutils import Euler, Matrix, Vector, noise

from .colour import colour_at, mix

# `colours` has one entry for each corner. Neighbours that meet at less than `crease` degrees are shaded as one surface.
Face = namedtuple("Face", "corners colours crease glow")
WHITE = (1.0, 1.0, 1.0)


def rotation(x=0, y=0, z=0):
    """Degrees about z, then x, then y. +x tips the top forward, +y turns forward to the right, +z lifts the right."""
    return Euler((radians(x), radians(y), radians(z)), "ZXY").to_quaternion()


def other_side(bone):
    """Paired bones end in _L (at -x) and _R (at +x)."""
    return bone[:-2] + {"_L": "_R", "_R": "_L"}.get(bone[-2:], bone[-2:])


def area_vector(points):
    """Points out of the front of a polygon and is as long as twice its area."""
    return sum((a.cross(b) for a, b in zip(points, points[1:] + points[:1])), Vector())


class Shape:
    def __init__(self, points=(), faces=(), weights=None):
        self.points = [Vector(point) for point in points]
        self.faces = list(faces)
        self.weights = weights or [{}] * len(self.points)

    def __add__(self, other):
        return join(self, other)

    def triangle_count(self):
        return sum(len(face.corners) - 2 for face in self.faces)

    def outline(self, face):
        return [self.points[i] for i in face.corners]

    def centre(self, face):
        return sum(self.outline(face), Vector()) / len(face.corners)

    def normal(self, face):
        return area_vector(self.outline(face)).normalized()

    def _with_faces(self, faces):
        return Shape(self.points, faces, self.weights)

    # Form

    def warp(self, function):
        """Moves every point to function(point)."""
        return Shape([function(point.copy()) for point in self.points], self.faces, self.weights)

    def transform(self, matrix):
        moved = self.warp(lambda point: matrix @ point)
        return moved.inside_out() if matrix.determinant() < 0 else moved

    def at(self, x=0, y=0, z=0):
        """Moves by (x, y, z), or by one vector."""
        return self.transform(Matrix.Translation(x if hasattr(x, "__len__") else (x, y, z)))

    def turn(self, x=0, y=0, z=0, about=(0, 0, 0)):
        return self.at(-Vector(about)).transform(rotation(x, y, z).to_matrix()).at(about)

    def aim(self, direction):
        """Turns the shape's +y to point along `direction`."""
        return self.transform(Vector((0, 1, 0)).rotation_difference(Vector(direction)).to_matrix())

    def scale(self, x, y=None, z=None):
        return self.transform(Matrix.Diagonal((x, x, x) if y is None else (x, y, z)))

    def roughen(self, amount, size=1.0):
        noise.seed_set(1)  # or the clock seeds it, and no two builds are alike
        return self.warp(lambda p: p + amount * noise.noise_vector(p / size, noise_basis="PERLIN_ORIGINAL"))

    def flip(self):
        """The mirror image in x, bound to the other side's bones."""
        image = self.scale(-1, 1, 1)
        image.weights = [{other_side(bone): share for bone, share in weights.items()} for weights in self.weights]
        return image

    def mirror(self):
        """The shape together with its mirror image."""
        return self + self.flip()

    def around(self, count):
        """`count` copies spread evenly about the y axis."""
        return join(self.turn(y=360 * i / count) for i in range(count))

    def inside_out(self):
        return self._with_faces(f._replace(corners=f.corners[::-1], colours=f.colours[::-1]) for f in self.faces)

    def two_sided(self):
        return self + self.inside_out()

    def without(self, test):
        """Drops the faces for which test(centre, normal) holds: those nobody will see."""
        return self._with_faces(f for f in self.faces if not test(self.centre(f), self.normal(f)))

    # Surface

    def paint(self, paint, where=None):
        """Colours corner by corner, so blends are soft; where(centre, normal) picks faces, with a crisp border."""
        return self._with_faces(
            f._replace(colours=[colour_at(paint, point) for point in self.outline(f)])
            if where is None or where(self.centre(f), self.normal(f)) else f for f in self.faces)

    def paint_faces(self, paint):
        """Gives each face the one colour that the paint has at its centre."""
        return self._with_faces(f._replace(colours=[colour_at(paint, self.centre(f))] * len(f.corners))
                                for f in self.faces)

    def stain(self, colour, centre, radius):
        """Blends a colour in, fully within half of `radius` and fading out to it."""
        def stained(old, point):
            return mix(old, colour, 2 - 2 * (point - Vector(centre)).length / radius)
        return self._with_faces(f._replace(colours=list(map(stained, f.colours, self.outline(f)))) for f in self.faces)

    def smooth(self, crease=180):
        return self._with_faces(f._replace(crease=crease) for f in self.faces)

    def flat(self):
        return self.smooth(1)

    def glow(self, where=None):
        """Makes faces unlit: all, or those for which where(centre, normal) holds."""
        return self._with_faces(f._replace(glow=True) if where is None or where(self.centre(f), self.normal(f)) else f
                                for f in self.faces)

    # Skin

    def bind(self, bone):
        """Binds every point to a bone: a name, a {name: share}, or a function of position that gives either."""
        return Shape(self.points, self.faces, [as_weights(bone(p) if callable(bone) else bone) for p in self.points])


def as_weights(bone):
    """A name binds wholly, a pair of names half and half."""
    if isinstance(bone, dict):
        return bone
    return {bone: 1.0} if isinstance(bone, str) else {name: 1 / len(bone) for name in bone}


def blend(axis, low, high):
    """For `bind`: passes from one bone to another along an axis, between two (coordinate, bone) stops."""
    def weights(point):
        share = min(1, max(0, (getattr(point, axis) - low[0]) / (high[0] - low[0])))
        return {low[1]: 1 - share, high[1]: share}
    return weights


def join(*shapes):
    """One shape out of shapes and of any nesting of lists of them."""
    whole = Shape()
    for item in shapes:
        shape = item if isinstance(item, Shape) else join(*item)
        first = len(whole.points)
        whole.points += shape.points
        whole.weights += shape.weights
        whole.faces += [f._replace(corners=[first + i for i in f.corners]) for f in shape.faces]
    return whole
