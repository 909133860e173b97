"""Gaits and keyed poses. A gait is made for a speed over the road, so that planted feet keep their place on it."""

from collections import namedtuple

from kit.rig import Clip, footfall, keys
from mathutils import Quaternion, Vector

ROAD_SPEED = 4.25


class Gait(namedtuple("Gait", "walk_speed seconds lift stance", defaults=[0.55])):
    """`walk_speed` is the enemy's WalkSpeed: a multiple of the road's speed, which it includes."""

    @property
    def stride(self):
        return (self.walk_speed - 1) * ROAD_SPEED * self.stance * self.seconds

    def foot(self, t):
        return footfall(t, self.stride, self.lift, self.stance)


def keyed(t, *stops):
    """As `keys`, for named tuples of numbers and triples."""
    kind = type(stops[0][1])
    return kind(*(keys(t, *((at, value[i]) for at, value in stops)) for i in range(len(kind._fields))))


def sequence(name, seconds, apply, *stops):
    """A clip that passes through (second, named tuple) stops, each posed by apply(pose, named tuple)."""
    return Clip(name, seconds, lambda pose, t: apply(pose, keyed(t * seconds, *stops)))


def leg_bones(name, parent, hip, knee, foot):
    """The three bones of a leg, for `Rig`."""
    return [("Hip" + name, parent, hip), ("Knee" + name, "Hip" + name, knee), ("Foot" + name, "Knee" + name, foot)]


def plant(pose, leg, offset=(0, 0, 0), airborne=0.0):
    """Puts a foot at an offset from where it rests: on the road, or, when `airborne` is 1, carried by the body."""
    rig = pose.rig
    hip, knee, foot = (rig[joint + leg] for joint in ("Hip", "Knee", "Foot"))
    body = rig.parent["Hip" + leg]
    carried, target = pose.matrix(body), foot + Vector(offset)
    pose.reach("Foot" + leg, target.lerp(carried @ (target - rig[body]), airborne),
               carried.to_quaternion() @ (knee - (hip + foot) / 2))
    pose.orient("Foot" + leg, Quaternion().slerp(carried.to_quaternion(), airborne))
