"""Skeletons, poses and clips. At rest every bone has the game's axes, so a pose is written in game directions."""

from collections import namedtuple
from math import sin, sqrt, tau

from mathutils import Matrix, Quaternion, Vector

from .shape import other_side, rotation

FRAME_RATE = 30


class Rig:
    def __init__(self, *bones):
        """Bones are (name, parent or None, position in the model), parents first. A bone in _R brings its _L twin."""
        self.parent, self.rest = {}, {}
        for name, parent, (x, y, z) in bones:
            self.parent[name], self.rest[name] = parent, Vector((x, y, z))
            if name.endswith("_R"):
                self.parent[other_side(name)] = parent and other_side(parent)
                self.rest[other_side(name)] = Vector((-x, y, z))

    def __getitem__(self, bone):
        return self.rest[bone].copy()

    def offset(self, bone):
        parent = self.parent[bone]
        return self.rest[bone] - self.rest[parent] if parent else self[bone]


class Pose:
    """Starts at rest. Calls add up; pose parents before reaching with their children."""

    def __init__(self, rig):
        self.rig = rig
        self.positions = {bone: rig.offset(bone) for bone in rig.rest}
        self.rotations = {bone: Quaternion() for bone in rig.rest}
        self.scales = {bone: Vector((1, 1, 1)) for bone in rig.rest}

    def turn(self, bone, x=0, y=0, z=0):
        self.rotations[bone] = rotation(x, y, z) @ self.rotations[bone]

    def turn_both(self, bone, x=0, y=0, z=0):
        """Turns bone_R, and bone_L as its mirror image."""
        self.turn(bone + "_R", x, y, z)
        self.turn(bone + "_L", x, -y, -z)

    def move(self, bone, x=0, y=0, z=0):
        self.positions[bone] += Vector((x, y, z))

    def scale(self, bone, x, y=None, z=None):
        self.scales[bone] = self.scales[bone] * Vector((x, x, x) if y is None else (x, y, z))

    def matrix(self, bone):
        """From the bone's space to the model's."""
        if bone is None:
            return Matrix()
        local = Matrix.LocRotScale(self.positions[bone], self.rotations[bone], self.scales[bone])
        return self.matrix(self.rig.parent[bone]) @ local

    def orient(self, bone, turned):
        """Gives a bone a rotation in the model's space, whatever its parents do."""
        self.rotations[bone] = self.matrix(self.rig.parent[bone]).to_quaternion().inverted() @ turned

    def point(self, bone, child_offset, target):
        """Swings a bone so that what lies at `child_offset` from it points at `target`."""
        origin, turned, _ = self.matrix(bone).decompose()
        self.orient(bone, (turned @ child_offset).rotation_difference(Vector(target) - origin) @ turned)

    def reach(self, end, target, bend):
        """Puts bone `end` at `target` by turning its parent and grandparent; the joint between bends toward `bend`."""
        lower = self.rig.parent[end]
        upper = self.rig.parent[lower]
        root, joint, tip = (self.matrix(bone).translation for bone in (upper, lower, end))
        a, b = (joint - root).length, (tip - joint).length
        line = Vector(target) - root
        span = min(max(line.length, abs(a - b) + 1e-3), a + b - 1e-3)
        line.normalize()
        along = (a * a - b * b + span * span) / (2 * span)
        aside = (Vector(bend) - line * line.dot(Vector(bend))).normalized()
        self.point(upper, self.rig.offset(lower), root + line * along + aside * sqrt(max(0, a * a - along * along)))
        self.point(lower, self.rig.offset(end), target)


class Clip(namedtuple("Clip", "name seconds animate")):
    """animate(pose, t) poses the rig for t from 0 to 1; a loop gives the same pose at both ends."""

    def pose(self, rig, t):
        pose = Pose(rig)
        self.animate(pose, t)
        return pose

    def phases(self):
        frames = max(12, round(self.seconds * FRAME_RATE))
        return [i / frames for i in range(frames + 1)]


def wave(t, phase=0.0):
    """A sine with period 1."""
    return sin(tau * (t + phase))


def keys(t, *stops):
    """Eases through rising (t, value) stops; values are numbers or triples."""
    stops = [(at, Vector(value) if hasattr(value, "__len__") else value) for at, value in stops]
    for (start, a), (end, b) in zip(stops, stops[1:]):
        if t <= end:
            u = max(0, (t - start) / (end - start))
            return a + (b - a) * (u * u * (3 - 2 * u))
    return stops[-1][1]


def footfall(t, stride, lift, stance=0.55):
    """A foot's offset in a gait of period 1: it slides back by `stride` on the ground, then swings forward.

    The foot keeps its place on the road at a speed of stride / (stance * the clip's seconds).
    """
    t %= 1
    if t < stance:
        return Vector((0, 0, stride * (0.5 - t / stance)))
    u = (t - stance) / (1 - stance)
    return Vector((0, lift * sin(u * tau / 2), stride * keys(u, (0, -0.5), (1, 0.5))))
