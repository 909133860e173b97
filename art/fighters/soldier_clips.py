"""How the soldier moves. A pose places the gun, and the arms reach for it."""

from collections import namedtuple

from kit.rig import Clip, footfall, keys, wave
from kit.shape import rotation
from mathutils import Vector

# `grip` and `angles` place the gun; `support` is where on it the left fist goes; `spine` and `head` are angles.
Hold = namedtuple("Hold", "grip angles support spine head shift", defaults=[(0, 0, 0)])

FOREGRIP, ROCKET_GRIP, TOP_HANDLE = (-0.03, -0.01, 0.25), (-0.02, -0.01, 0.26), (0, 0.21, 0.36)
AIM = Hold((0.05, 0.88, 0.48), (0, 0, 0), FOREGRIP, (12, 24, 0), (0, 0, 0))
AIM_ROCKET = Hold((0.182, 0.97, 0.45), (0, 0, 0), ROCKET_GRIP, (8, 34, 10), (0, 0, 14), (-0.08, -0.02, 0.06))
AIM_HEAVY = Hold((0.32, 0.74, 0.1), (0, 0, 0), TOP_HANDLE, (4, 42, 0), (0, 0, 0), (-0.03, 0, 0))
CARRY = Hold((0.2, 0.78, 0.38), (-22, -58, 0), (0, 0.0, 0.36), (14, 0, 0), (-2, 0, 0))
STOW = Hold((0.44, 1.14, 0.16), (-118, 10, 0), FOREGRIP, (0, 32, 4), (0, 18, 0))
SHOW_PISTOL = Hold((0.52, 1.06, 0.3), (-66, 40, 0), FOREGRIP, (-3, -6, 0), (-3, 4, -4))
SHOW_RIFLE = Hold((0.27, 0.68, 0.3), (-20, -76, 0), (0, 0.01, 0.54), (-2, -6, 0), (-3, 6, 3))
SHOW_ROCKET = Hold((0.56, 0.96, 0.3), (-40, 42, -8), ROCKET_GRIP, (-3, 0, 3), (-4, 0, 7))
SHOW_HEAVY = Hold((0.3, 0.66, 0.26), (-8, -42, 0), TOP_HANDLE, (-4, 4, 0), (0, 0, 0))
ON_HIP = (-0.33, 0.7, 0.06)

WALK_SECONDS, WALK_STANCE = 0.42, 0.36
# The road passes at 4.25 a second while the clip plays at 0.6 and the model stands at scale 2.
WALK_STRIDE = 4.25 / 0.6 / 2 * WALK_STANCE * WALK_SECONDS


def between(a, b, amount):
    return Hold(*(Vector(x) + (Vector(y) - Vector(x)) * amount for x, y in zip(a, b)))


def hold_gun(pose, hold, left_hand=None, let_go=1.0):
    """Poses everything above the hips, which carry it along. The left fist may leave the gun for `left_hand`."""
    carried = pose.positions["Hips"] - pose.rig["Hips"]
    pose.move("Spine", *hold.shift)
    pose.turn("Spine", *hold.spine)
    pose.orient("Head", rotation(*hold.head))
    grip, aim = Vector(hold.grip) + carried, rotation(*hold.angles)
    pose.positions["Gun"] = pose.matrix("Spine").inverted() @ grip
    pose.orient("Gun", aim)
    support, left_turn = grip + aim @ Vector(hold.support), aim
    if left_hand:
        support, left_turn = support.lerp(Vector(left_hand) + carried, let_go), aim.slerp(rotation(40, 50), let_go)
    pose.reach("Hand_R", grip, (1, -0.9, -0.3))
    pose.reach("Hand_L", support, (-1, -0.6, -0.3))
    pose.orient("Hand_R", aim)
    pose.orient("Hand_L", left_turn)


def flutter(pose, t, droop=0):
    pose.turn("Scarf", x=8 * wave(t) - droop * 0.1, y=12 * wave(t, 0.2) - 16)
    pose.turn("ScarfTip", x=16 * wave(t, -0.25) - droop, y=22 * wave(t, -0.05))


def stride(pose, t, length, lift, stance):
    pose.move("Hips", y=-0.055 - 0.022 * wave(2 * t, 0.25 - stance))
    for side, phase in (("_R", t % 1), ("_L", (t + 0.5) % 1)):
        pitch = keys(phase, (0, -12), (0.1, 0), (stance * 0.6, 0), (stance + 0.16, 60), (0.88, -18), (1, -12))
        heel = Vector((0, max(0, pitch) * 0.0022, 0))
        pose.reach("Foot" + side, pose.rig["Foot" + side] + footfall(phase, length, lift, stance) + heel, (0, 0, 1))
        pose.orient("Foot" + side, rotation(x=pitch))


def run(pose, t):
    stride(pose, t, 0.62, 0.2, 0.3)
    swing = wave(t, 0.25)
    hold_gun(pose, CARRY._replace(grip=Vector(CARRY.grip) + Vector((0.06 * swing, 0, 0)), spine=(16, 12 * swing, 0)))
    flutter(pose, t)


def walk(pose, t):
    stride(pose, t, WALK_STRIDE, 0.13, WALK_STANCE)
    hold_gun(pose, AIM)
    flutter(pose, t)


def standing(hold, left_hand=None):
    def animate(pose, t):
        pose.move("Hips", x=0.012 * wave(t, 0.25), y=-0.025 + 0.008 * wave(t))
        for side, x, z in (("_R", 1, -0.04), ("_L", -1, 0.05)):
            pose.reach("Foot" + side, (0.25 * x, 0.14, z), (0.4 * x, 0, 1))
            pose.orient("Foot" + side, rotation(y=20 * x))
        breath = Vector((2 * wave(t, -0.12), 0, 0))
        hold_gun(pose, hold._replace(spine=Vector(hold.spine) - breath, angles=Vector(hold.angles) - breath,
                                     head=Vector(hold.head) + Vector((0, 7 * wave(t, 0.4), 0))), left_hand)
        flutter(pose, t, droop=62)
    return animate


def aiming(hold):
    def animate(pose, t):
        hold_gun(pose, hold._replace(spine=Vector(hold.spine) + Vector((wave(t), 2.5 * wave(t, 0.25), 0))))
        flutter(pose, 2 * t)
    return animate


def firing(hold, kick, climb):
    """The shot leaves just past the middle of the clip, so the kick comes there."""
    kicked = hold._replace(grip=Vector(hold.grip) + Vector((0, 0.01, -kick)), angles=(-climb, 0, 0),
                           head=(-climb, 0, hold.head[2]),
                           spine=Vector(hold.spine) + Vector((-60 * kick, 30 * kick, 0)))

    def animate(pose, t):
        hold_gun(pose, between(hold, kicked, keys(t, (0, 0), (0.5, 0), (0.66, 1), (1, 0))))
        flutter(pose, t)
    return animate


def swap(pose, t):
    """The gun goes back over the shoulder; the next comes down and is cocked."""
    away = keys(t, (0, 0), (0.24, 1), (0.31, 1), (0.56, -0.06), (0.66, 0))
    cock = keys(t, (0.62, 0), (0.74, 1), (0.86, 0))
    hold = between(AIM, STOW, away)
    hold_gun(pose, hold._replace(support=hold.support - Vector((0, 0, 0.13 * cock)),
                                 angles=hold.angles - Vector((9 * cock, 0, 0))),
             (-0.25, 0.8, 0.42), min(1, max(0, 2 * away)))
    flutter(pose, 3 * t)


CLIPS = [
    Clip("Idle", 2.4, standing(CARRY._replace(spine=(2, 0, 0)))), Clip("Run", 0.5, run),
         Clip("Walk", WALK_SECONDS, walk),
    Clip("Aim", 1.0, aiming(AIM)), Clip("Fire", 0.24, firing(AIM, 0.1, 5)),
    Clip("Aim_RPG", 1.0, aiming(AIM_ROCKET)), Clip("Fire_RPG", 0.24, firing(AIM_ROCKET, 0.16, 9)),
    Clip("Aim_HMG", 1.0, aiming(AIM_HEAVY)), Clip("Fire_HMG", 0.24, firing(AIM_HEAVY, 0.07, 2)),
    Clip("Swap", 1.2, swap),
    Clip("USP_JM", 2.4, standing(SHOW_PISTOL, ON_HIP)), Clip("Rifle_JM", 2.4, standing(SHOW_RIFLE)),
    Clip("RPG_JM", 2.4, standing(SHOW_ROCKET, ON_HIP)), Clip("HMG_JM", 2.4, standing(SHOW_HEAVY))]
