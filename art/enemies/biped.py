"""The skeleton of whatever walks upright, and how it is posed. It is modelled with its arms straight ahead."""

from collections import namedtuple
from math import atan2, degrees, sqrt

from enemies.motion import leg_bones, plant
from kit.rig import Clip, Rig, keys, wave
from kit.shape import rotation
from mathutils import Vector

SIDES = (("_R", 1), ("_L", -1))

# `spine` and `head` are angles. A hand's place is measured from its shoulder in arm lengths, with x outward.
# `wrists` bends the right and left hands down, `jaw` opens the mouth and `shift` moves the hips.
Stance = namedtuple("Stance", "spine head right left jaw wrists shift", defaults=[12, (15, 15), (0, 0, 0)])


class Figure(namedtuple("Figure", "hip ankle shoulder arm head head_size")):
    """`hip` is the right hip's (x, y), `ankle` a height, `arm` a length and `head` the middle of the skull."""

    def rig(self):
        (x, y), shoulder = self.hip, Vector(self.shoulder)
        return Rig(("Hips", None, (0, y, 0)), ("Spine", "Hips", (0, y * 1.08, 0)),
                   ("Head", "Spine", self.on_head((0, -0.7, -0.3))), ("Jaw", "Head", self.on_head((0, -0.45, -0.2))),
                   ("Arm_R", "Spine", shoulder), ("Forearm_R", "Arm_R", self.along_arm(0.5)),
                   ("Hand_R", "Forearm_R", self.along_arm(1)),
                   *leg_bones("_R", "Hips", (x, y, 0), self.along_leg(0.5), self.along_leg(1)))

    def on_head(self, point):
        return Vector(self.head) + Vector(point) * self.head_size

    def along_arm(self, share):
        return Vector(self.shoulder) + Vector((0, 0, self.arm * share))

    def along_leg(self, share):
        x, y = self.hip
        return Vector((x * (1 + 0.2 * share), y + (self.ankle - y) * share, 0.3 * share * (1 - share)))

    def fit_head(self, upper, lower):
        """Places and binds a head and its jaw that were modelled at radius 1."""
        return (upper.bind("Head") + lower.bind("Jaw")).scale(self.head_size).at(self.head)


def hold(pose, stance):
    """Poses everything but the legs."""
    pose.move("Hips", *stance.shift)
    pose.turn("Spine", *stance.spine)
    pose.orient("Head", rotation(*stance.head))
    pose.turn("Jaw", x=stance.jaw)
    length = (pose.rig["Hand_R"] - pose.rig["Arm_R"]).length
    for (side, out), (x, y, z), wrist in zip(SIDES, (stance.right, stance.left), stance.wrists):
        shoulder = pose.matrix("Arm" + side).translation
        pose.reach("Hand" + side, shoulder + Vector((x * out, y, z)) * length, (out, -0.4, -0.5))
        pose.orient("Hand" + side, rotation(x=degrees(atan2(-y, z)) + wrist))


def stand(pose, stance):
    """Holds a stance with the feet planted apart."""
    height = pose.rig["Hips"].y
    pose.move("Hips", y=-0.09 * height)
    hold(pose, stance)
    for side, out in SIDES:
        plant(pose, side, Vector((0.08 * out, 0, -0.14 * out)) * height)


def walk(name, gait, carriage, bounce=0.04, limp=0.0):
    """A loop in which carriage(t) is the Stance. The right foot lands at t = 0; `limp` drags the left."""
    def animate(pose, t):
        leg = pose.rig["Hip_R"].y - pose.rig["Foot_R"].y
        crouch = leg - sqrt(leg ** 2 - (gait.stride / 2) ** 2)
        pose.move("Hips", y=-crouch + leg * bounce * (wave(2 * t, -0.3) - 0.3))
        hold(pose, carriage(t))
        for side, phase, spring in (("_R", t % 1, 1), ("_L", (t + 0.5) % 1, 1 - limp)):
            offset = gait.foot(phase)
            pitch = keys(phase, (gait.stance, 0), (0.65 * gait.stance + 0.35, 30), (0.92, -10), (1, 0))
            plant(pose, side, (0, offset.y * spring + max(0, pitch) * 0.005 * leg, offset.z))
            pose.orient("Foot" + side, rotation(x=pitch, y=-45 * (1 - spring)))
    return Clip(name, gait.seconds, animate)
