"""The primitives. Each is white until painted, and centred on the origin unless it is given by its points."""

from itertools import product
from math import cos, pi, sin, tau

import bmesh
from mathutils import Vector

from .colour import linear
from .shape import WHITE, Face, Shape, area_vector, as_weights


def mesh(points, polygons, crease=40):
    """Raw polygons. The front of (a, b, c) is the side that (b - a).cross(c - a) points to."""
    return Shape(points, [Face(list(corners), [WHITE] * len(corners), crease, False) for corners in polygons])


def polygon(points, facing=(0, 1, 0)):
    """One face, seen from the side that `facing` points to."""
    shape = mesh(points, [range(len(points))])
    return shape if area_vector(shape.points).dot(Vector(facing)) >= 0 else shape.inside_out()


def grid(xs, zs, height=lambda x, z: 0):
    """Upward-facing ground with a point at every (x, height(x, z), z); xs and zs rise."""
    n = len(zs)
    return mesh([(x, height(x, z), z) for x in xs for z in zs],
                [(i * n + j, i * n + j + 1, (i + 1) * n + j + 1, (i + 1) * n + j)
                 for i in range(len(xs) - 1) for j in range(n - 1)], crease=180)


def hull(points, crease=1):
    """The convex solid around some points: rocks, crystals, wedges, armour plates."""
    solid = bmesh.new()
    for point in sorted({tuple(point) for point in points}):
        solid.verts.new(point)
    bmesh.ops.convex_hull(solid, input=solid.verts)
    bmesh.ops.recalc_face_normals(solid, faces=solid.faces)
    bmesh.ops.dissolve_limit(solid, angle_limit=0.002, verts=solid.verts, edges=solid.edges)
    solid.verts.index_update()
    polygons = [[vertex.index for vertex in face.verts] for face in solid.faces]
    polygons = sorted(p[p.index(min(p)):] + p[:p.index(min(p))] for p in polygons)  # the same order on every run
    return mesh([vertex.co.copy() for vertex in solid.verts], polygons, crease)


def box(width, height, depth, bevel=0.0, top=(1, 1)):
    """12 triangles, or 44 with a bevel. `top` scales the top's width and depth."""
    half = (width / 2, height / 2, depth / 2)
    corners = [[sign * (half[axis] - (0 if axis == kept else bevel)) for axis, sign in enumerate(signs)]
               for signs in product((-1, 1), repeat=3) for kept in range(3)]

    def taper(p):
        up = p.y / height + 0.5
        return p.x * (1 + (top[0] - 1) * up), p.y, p.z * (1 + (top[1] - 1) * up)
    return hull(corners, crease=60 if bevel else 1).warp(taper)


def loft(rings, caps=True, crease=65, colours=None, bones=None):
    """Skins rings of equally many points; a ring of one point is a tip. `colours` and `bones` go ring by ring."""
    points, indices = [], []
    for ring in rings:
        indices.append(list(range(len(points), len(points) + len(ring))))
        points += ring
    walls = []
    for a, b in zip(indices, indices[1:]):
        for i in range(max(len(a), len(b))):
            quad = (a[i % len(a)], a[(i + 1) % len(a)], b[(i + 1) % len(b)], b[i % len(b)])
            walls.append(list(dict.fromkeys(quad)))
    ends = [end for end in (indices[0][::-1], indices[-1]) if len(end) > 2]
    closed = mesh(points, walls + ends, crease)
    volume = sum(closed.centre(face).dot(area_vector(closed.outline(face))) for face in closed.faces)

    shape = closed if caps else mesh(points, walls, crease)
    ring_of = [number for number, ring in enumerate(rings) for _ in ring]
    if colours:
        shape.faces = [f._replace(colours=[linear(colours[ring_of[i]]) for i in f.corners]) for f in shape.faces]
    if bones:
        shape.weights = [as_weights(bones[number]) for number in ring_of]
    return shape if volume >= 0 else shape.inside_out()


def _ring(centre, across, along, radius, sides):
    a, b = radius if hasattr(radius, "__len__") else (radius, radius)
    if a == 0 and b == 0:
        return [centre]
    angles = (tau * (i + 0.5) / sides for i in range(sides))
    return [centre + across * a * sin(angle) + along * b * cos(angle) for angle in angles]


def lathe(profile, sides=8, **options):
    """Rings about y from (radius, y) or (radius, y, z shift); a radius may be (in x, in z). Options as for `loft`."""
    return loft([_ring(Vector((0, y, sum(shift))), Vector((1, 0, 0)), Vector((0, 0, 1)), radius, sides)
                 for radius, y, *shift in profile], **options)


def cylinder(radius, height, sides=8, top=None, bevel=0.0):
    """Along y; `top` is the upper radius (0 makes a cone)."""
    top, y = radius if top is None else top, height / 2
    if not bevel:
        return lathe([(radius, -y), (top, y)], sides)
    return lathe([(radius - bevel, -y), (radius, bevel - y), (top, y - bevel), (top - bevel, y)], sides)


def ellipsoid(x, y=None, z=None, sides=8, rings=5):
    """By its radii; 2 * sides * (rings - 1) triangles."""
    inner = [(sin(pi * i / rings), -cos(pi * i / rings)) for i in range(1, rings)]
    return lathe([(0, -1), *inner, (0, 1)], sides, crease=180).scale(x, y, z)


def torus(radius, thickness, sides=12, rings=5):
    """Lying flat, about y."""
    angles = (tau * i / rings for i in range(rings + 1))
    return lathe([(radius - thickness * cos(a), thickness * sin(a)) for a in angles], sides, caps=False, crease=180)


def limb(path, radii, sides=6, across=(1, 0, 0), crease=100, **options):
    """A tube along a path. A radius of 0 is a tip; a pair is (toward `across`, the other way).

    Options as for `loft`.
    """
    path = [Vector(point) for point in path]
    radii = radii if isinstance(radii, list) else [radii] * len(path)
    across, rings = Vector(across), []
    for i, (point, radius) in enumerate(zip(path, radii, strict=True)):
        ahead = ((point - path[max(i - 1, 0)]).normalized()
                 + (path[min(i + 1, len(path) - 1)] - point).normalized()).normalized()
        across = across - ahead * across.dot(ahead)
        across = (across if across.length > 1e-3 else ahead.orthogonal()).normalized()
        rings.append(_ring(point, across, across.cross(ahead), radius, sides))
    return loft(rings, crease=crease, **options)


def spike(base, tip, radius, sides=4, **options):
    """An open-based cone: a tooth, claw or thorn."""
    return limb([base, tip], [radius, 0], sides, caps=False, **options)


def extrude(outline, thickness, axis="z", bevel=0.0):
    """A slab from a 2-D outline, which may be concave: (x, y) for axis "z", (z, y) for "x", (x, z) for "y"."""
    place = {"z": lambda u, v, w: (u, v, w), "x": lambda u, v, w: (w, v, u), "y": lambda u, v, w: (u, w, v)}[axis]
    flat = [Vector((u, v, 0)) for u, v in outline]
    up = area_vector(flat).normalized()

    def ring(inset, w):
        for before, point, after in zip(flat[-1:] + flat, flat, flat[1:] + flat[:1]):
            a, b = up.cross(point - before).normalized(), up.cross(after - point).normalized()
            yield Vector(place(*(point + (a + b) * inset / max(0.4, 1 + a.dot(b))).xy, w))
    half = thickness / 2
    layers = [(bevel, -half), (0, bevel - half), (0, half - bevel), (bevel, half)] if bevel else [(0, -half), (0, half)]
    return loft([list(ring(*layer)) for layer in layers], crease=50)


def curve(controls, count):
    """`count` points along the Bezier curve of some control points, for `limb`."""
    def point(points, t):
        return points[0] if len(points) == 1 else point([a.lerp(b, t) for a, b in zip(points, points[1:])], t)
    return [point([Vector(control) for control in controls], i / (count - 1)) for i in range(count)]
