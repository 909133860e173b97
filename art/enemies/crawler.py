"""How everything on four legs or more is posed.

A crawler's rig has the bone Body and legs whose names start with Fore, Mid or Hind. It may have Head, Jaw, a pair of
Fangs, a pair of Arms with Pincers, and a chain Tail0, Tail1 and so on.
"""

from collections import namedtuple

from enemies.motion import plant, sequence
from kit.colour import mix
from kit.forms import limb
from kit.rig import Clip, wave
from mathutils import Vector

ZERO = (0, 0, 0)
# `shift` moves the body and `tilt` turns it. `tail` turns the tail's root, `curl` each later joint, and `swell` blows
# it up. `fore` and `hind` move feet, with x outward. The feet leave the road with the body as `airborne` goes to 1.
Posture = namedtuple("Posture", "shift tilt head jaw tail curl swell arms fore hind airborne",
                     defaults=[ZERO, ZERO, ZERO, 0, ZERO, ZERO, 0, ZERO, ZERO, ZERO, 0])
REST = Posture()

TROT = {"Fore_R": 0, "Fore_L": 0.5, "Hind_R": 0.5, "Hind_L": 0}
GALLOP = {"Fore_R": 0, "Fore_L": 0.1, "Hind_R": 0.5, "Hind_L": 0.6}
TRIPOD = {"Fore_R": 0, "Fore_L": 0.5, "Mid_R": 0.55, "Mid_L": 0.05, "Hind_R": 0.1, "Hind_L": 0.6}
SCUTTLE = {**TRIPOD, "MidRear_R": 0.1, "MidRear_L": 0.6, "Hind_R": 0.65, "Hind_L": 0.15}


def hold(pose, posture, step=lambda leg: Vector()):
    """Takes up a posture; step(leg) is a further offset for each foot."""
    pose.move("Body", *posture.shift)
    turns = {"Body": posture.tilt, "Head": posture.head, "Jaw": (posture.jaw, 0, 0), "Tail0": posture.tail}
    mirrored = {"Fang": (0, posture.jaw, 0), "Pincer": (0, -posture.jaw, 0), "Arm": posture.arms}
    for bone in pose.rig.rest:
        if bone in turns or bone.startswith("Tail"):
            pose.turn(bone, *turns.get(bone, posture.curl))
        elif bone.removesuffix("_R") in mirrored:
            pose.turn_both(bone[:-2], *mirrored[bone[:-2]])
    if "Tail0" in pose.rig.rest:
        pose.scale("Tail0", 1 + posture.swell)
    for leg in (bone.removeprefix("Foot") for bone in pose.rig.rest if bone.startswith("Foot")):
        x, y, z = {"Fore": posture.fore, "Hind": posture.hind}.get(leg[:4], ZERO)
        outward = 1 if pose.rig["Foot" + leg].x > 0 else -1
        plant(pose, leg, step(leg) + Vector((x * outward, y, z)), posture.airborne)


def crawl(name, gait, phases, carriage):
    """A loop in which carriage(t) is the Posture and each leg of {leg: phase} steps."""
    return Clip(name, gait.seconds, lambda pose, t: hold(pose, carriage(t), lambda leg: gait.foot(t + phases[leg])))


def act(name, seconds, *stops):
    """From rest, through (second, Posture) stops, to rest again."""
    return sequence(name, seconds, hold, (0, REST), *stops, (seconds, REST))


def swaying(size):
    """The carriage of a creature about `size` high that rolls from leg to leg."""
    return lambda t: Posture((0, 0.02 * size * wave(2 * t), 0), (0, 3 * wave(t, 0.25), 2.5 * wave(t)),
                             (2 * wave(2 * t, -0.2), -4 * wave(t, 0.25), 0), 12 + 10 * wave(2 * t),
                             (3 * wave(2 * t, -0.25), 7 * wave(t), 0), (0, 0, 3 * wave(t, -0.2)),
                             arms=(5 * wave(t), 6 * wave(t, 0.25), 0))


def breathing(size, seconds=1.8):
    """The Idle clip of a creature about `size` high."""
    return Clip("Idle", seconds, lambda pose, t: hold(pose, Posture(
        (0, 0.03 * size * (wave(t) - 1), 0), (2 * wave(t, 0.25), 0, 0), (0, 9 * wave(t), 0), 16 + 14 * wave(3 * t),
        (4 * wave(t, -0.15), 0, 0), (2 * wave(t, -0.3), 0, 0), 0.03 * wave(2 * t), (-6 * wave(t), 0, 0))))


def joints(rig, leg):
    return [rig[joint + leg] for joint in ("Hip", "Knee", "Foot")]


def legs(rig):
    """The names of the legs that have to be modelled: all but the mirror images."""
    return [bone.removeprefix("Foot") for bone in rig.rest if bone.startswith("Foot") and not bone.endswith("_L")]


def stilt(rig, leg, radius, colour, band, sides=4):
    """A thin jointed leg that ends in a point, with a band at the knee."""
    hip, knee, foot = joints(rig, leg)
    return limb([hip, knee, knee.lerp(foot, 0.5) + (knee - hip) * 0.14, foot], [radius * 0.8, radius * 1.2, radius, 0],
                sides, caps=False, colours=[colour, band, colour, mix(colour, band, 0.3)],
                bones=["Hip" + leg, ("Hip" + leg, "Knee" + leg), "Knee" + leg, "Knee" + leg])
