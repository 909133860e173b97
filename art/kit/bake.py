"""Turns shapes into indexed triangles with normals, and darkens their colours by ambient occlusion."""

from collections import defaultdict, namedtuple
from math import cos, pi, radians, sin, sqrt

from mathutils import Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import tessellate_polygon

from .shape import area_vector

Vertex = namedtuple("Vertex", "position normal colour weights")
Surface = namedtuple("Surface", "glow vertices triangles")

RAY_COUNT = 48
GOLDEN_ANGLE = pi * (3 - sqrt(5))
# Directions about +z, denser where they count for more light.
RAYS = [Vector((sqrt(u) * cos(i * GOLDEN_ANGLE), sqrt(u) * sin(i * GOLDEN_ANGLE), sqrt(1 - u)))
        for i in range(RAY_COUNT) for u in [(i + 0.5) / RAY_COUNT]]


class Occlusion:
    def __init__(self, shape, reach, strength, ground):
        self.tree = BVHTree.FromPolygons(shape.points, [face.corners for face in shape.faces])
        self.reach, self.strength, self.ground = reach, strength, ground

    def light(self, position, normal):
        frame = normal.to_track_quat("Z", "Y")
        origin = position + normal * self.reach * 0.03
        blocked = 0
        for ray in RAYS:
            direction = frame @ ray
            _, facing, _, distance = self.tree.ray_cast(origin, direction, self.reach)
            if distance is not None:
                # A corner buried in a neighbour also colours the part of its face that shows, so it counts for less.
                blocked += (1 - (distance / self.reach) ** 2) * (0.6 if facing.dot(direction) > 0 else 1)
            elif self.ground is not None and direction.y < 0:
                blocked += 0.6 * min(1, max(0, 1 - (origin.y - self.ground) / -direction.y / self.reach))
        return 1 - self.strength * blocked / RAY_COUNT


def triangulate(outline, normal):
    if len(outline) == 3:
        return [(0, 1, 2)]
    return [(a, b, c) if area_vector([outline[a], outline[b], outline[c]]).dot(normal) >= 0 else (a, c, b)
            for a, b, c in tessellate_polygon([outline])]


def bake(shape, occlusion):
    """The shape's lit surface and its glowing one, where it has them."""
    faces = [(face, area) for face in shape.faces for area in [area_vector(shape.outline(face))] if area.length > 1e-7]
    areas_at = defaultdict(list)
    for face, area in faces:
        for index in face.corners:
            areas_at[index].append(area)

    surfaces = {glow: Surface(glow, [], []) for glow in (False, True)}
    known = {}
    for face, area in faces:
        surface, facing, limit = surfaces[face.glow], area.normalized(), cos(radians(face.crease)) - 1e-5
        corners = []
        for index, colour in zip(face.corners, face.colours):
            normal = sum((a for a in areas_at[index] if a.normalized().dot(facing) >= limit), Vector())
            normal = normal.normalized() if normal.length > 1e-7 else facing
            key = (face.glow, index, normal.to_tuple(3), colour)
            if key not in known:
                known[key] = len(surface.vertices)
                light = 1 if face.glow else occlusion.light(shape.points[index], normal)
                surface.vertices.append(Vertex(shape.points[index], normal, [c * light for c in colour],
                                               shape.weights[index]))
            corners.append(known[key])
        surface.triangles.extend([corners[i] for i in triangle]
                                 for triangle in triangulate(shape.outline(face), facing))
    return [surface for surface in surfaces.values() if surface.triangles]
