"""Turns a prop into a model: drops what the camera cannot see, bakes the light and cuts the rest into chunks."""
from collections import defaultdict, namedtuple
from math import cos, radians, sin, tan

import numpy as np
from mathutils import Vector

from kit import preview
from kit.bake import Occlusion, Surface, Vertex, triangulate
from kit.colour import linear
from kit.forms import mesh

from .scenery import normal_of, rgb, ring

# What the baked light multiplies a colour by in the sun and in the shade, and the fog that previews are drawn with.
Mood = namedtuple("Mood", "sun shade fog")

CAMERA = preview.BATTLE_CAMERA
EYE_X, EYE_HEIGHT, EYE_Z = CAMERA.position
FORWARD = Vector((0, -sin(radians(CAMERA.pitch)), cos(radians(CAMERA.pitch))))
SIGHT = 61  # how far up the road the top of the screen reaches
VIEW_SLOPE = tan(radians(33))  # half the view's width, with the turn that the camera makes at the gate
VIEW_DISTANCES = (-2, 0.5, 3, 5.5, 8, 11, 14, 17.5, 21, 25, 29, 33.5, 38, 44, 50)  # where the camera looks from
FOG_START, FOG_END = 30, 43
SUN_RAYS = [(Vector(preview.LIGHTS[0][0]) + offset).normalized() for offset in ring(0.13, 0, 6)]
CHUNK_LENGTH = 5.7
MOST_IN_VIEW = 12000


def centre_of(points):
    return sum(points, Vector()) / len(points)


class Surroundings:
    """What hides, shades and lights the faces of a prop. With a period, the prop repeats along z."""

    def __init__(self, prop, mood, period):
        shifts = [Vector((0, 0, z)) for z in ((-period, 0, period) if period else (0,))]
        points, polygons = [], []
        for shift in shifts:
            for face in (face for face in prop.faces if face.casts and not face.glow):
                polygons.append(range(len(points), len(points) + len(face.points)))
                points += [point + shift for point in face.points]
        self.occlusion = Occlusion(mesh(points, polygons), reach=1.8, strength=0.7, ground=0)
        self.lamps = [lamp._replace(at=lamp.at + shift) for lamp in prop.lamps for shift in shifts]
        self.mood = mood

    def is_clear(self, point, direction):
        return self.occlusion.tree.ray_cast(point, direction)[0] is None

    def shows(self, face):
        """Whether the camera sees any of the face at some time as it scrolls by."""
        centre, normal = centre_of(face.points), normal_of(face.points)
        middles = [(a + b) / 2 for a, b in zip(face.points, face.points[1:] + face.points[:1])]
        samples = [point.lerp(centre, 0.02) + normal * 0.02 for point in [centre] + face.points + middles]
        # The sky would show through a gap in the ground, and a few rays miss what peeps out between two props.
        is_ground = normal.y > 0.9 and centre.y < 0.01
        for sample in samples:
            for distance in VIEW_DISTANCES:
                ray = Vector((EYE_X, EYE_HEIGHT, sample.z - distance)) - sample
                in_view = abs(ray.x) < 1.5 - VIEW_SLOPE * ray.dot(FORWARD)
                if in_view and ray.dot(normal) > -0.4 and (is_ground or self.is_clear(sample, ray.normalized())):
                    return True
        return False

    def light(self, point, normal):
        sunny = sum(self.is_clear(point + normal * 0.15, ray) for ray in SUN_RAYS) / len(SUN_RAYS)
        # A wall has vertices only at its corners, where it is darkest, so it takes less of the shade.
        relief = 0.5 * (1 - abs(normal.y))
        light = rgb(self.mood.shade).lerp(rgb(self.mood.sun), sunny + (1 - sunny) * relief)
        for lamp in self.lamps:
            toward = lamp.at - point
            if toward.length < lamp.reach:
                facing = max(0, 0.3 + 0.7 * toward.normalized().dot(normal))
                light += lamp.colour * facing * (1 - (toward.length / lamp.reach) ** 2) ** 2
        return light * self.occlusion.light(point, normal) ** (1 - relief)


def bake(faces, surroundings, pivot):
    surfaces, known = {glow: Surface(glow, [], []) for glow in (False, True)}, {}
    for face in faces:
        surface, corners = surfaces[face.glow], []
        for point, colour, normal in zip(face.points, face.colours, face.normals):
            key = (face.glow, point.to_tuple(3), normal.to_tuple(2), colour.to_tuple(3))
            if key not in known:
                known[key] = len(surface.vertices)
                lit = colour if face.glow else colour * surroundings.light(point, normal)
                surface.vertices.append(Vertex(point - Vector(pivot), normal, lit / max(1, *lit), {}))
            corners.append(known[key])
        surface.triangles.extend([corners[i] for i in triangle]
                                 for triangle in triangulate(face.points, normal_of(face.points)))
    return [surface for surface in surfaces.values() if surface.triangles]


class Scenery:
    """Stands in for `kit.model.Model`. A prop that moves across the road is kept `whole`: one node, every face."""
    rig, clips = None, ()

    def __init__(self, prop, mood, budget, period=None, whole=False, pivot=(0, 0, 0)):
        self.mood, self.budget, self.period = mood, budget, period
        surroundings = Surroundings(prop, mood, period)
        chunks = defaultdict(list)
        for face in prop.faces:
            if normal_of(face.points).length and (whole or surroundings.shows(face)):
                chunks[0 if whole else centre_of(face.points).z // CHUNK_LENGTH].append(face)
        self.nodes = {f"Chunk{number}": bake(chunks[place], surroundings, pivot)
                      for number, place in enumerate(sorted(chunks))}

    def chunks(self):
        """(nearest z, farthest z, triangles) of each node."""
        for surfaces in self.nodes.values():
            zs = [vertex.position.z for surface in surfaces for vertex in surface.vertices]
            yield min(zs), max(zs), sum(len(surface.triangles) for surface in surfaces)

    def triangle_count(self):
        return sum(count for _, _, count in self.chunks())

    def most_in_view(self):
        shifts = (0, self.period) if self.period else (0,)
        chunks = [(near + shift, far + shift, count) for near, far, count in self.chunks() for shift in shifts]
        return max(sum(count for near, far, count in chunks if far >= eye and near <= eye + SIGHT)
                   for _, eye, _ in chunks)

    def summary(self):
        return f"{self.triangle_count()} of {self.budget} triangles, at most {self.most_in_view()} in view"

    def within_limits(self):
        return self.triangle_count() <= self.budget and self.most_in_view() <= MOST_IN_VIEW

    def picture(self):
        """A road as it scrolls by, its seam in the last view; anything else, once."""
        if not self.period:
            return battle_view([preview.triangles(self)], self.mood)
        piece = preview.triangles(self)
        pieces = np.concatenate([piece, piece + (0, 0, self.period, 0, 0, 0)])
        return np.hstack([battle_view([pieces - (0, 0, self.period * share, 0, 0, 0)], self.mood)
                          for share in (0, 0.3, 0.6, 0.88)])


def battle_view(scene, mood, camera=CAMERA):
    corners = np.concatenate(scene)
    ahead = corners[:, 0, 2] - EYE_Z
    corners = corners[(ahead > -8) & (ahead < SIGHT + 4)]
    depth = (corners[..., :3] - camera.position) @ np.array(FORWARD)
    fog = np.clip((depth - FOG_START) / (FOG_END - FOG_START), 0, 1)[..., None]
    corners[..., 3:] += (np.array(linear(mood.fog)) - corners[..., 3:]) * fog
    sky = np.array([[(x, -2, z, *linear(mood.fog)) for x, z in ((-900, EYE_Z), (0, 900), (900, EYE_Z))]])
    return preview.draw([corners, sky], camera, 540, 960)
