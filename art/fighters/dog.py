"""The dog: a shepherd in the soldier's colours, with his skeleton and clips."""

from mathutils import Vector

from kit.colour import gradient
from kit.forms import box, ellipsoid, limb, spike
from kit.hardware import BLACK, BLUE, GOLD, LEATHER, RED, WHITE, badge, star
from kit.rig import Clip, Rig, footfall, wave
from kit.shape import blend, join, rotation

COAT, CREAM, SADDLE, TONGUE = "#f09436", "#fff0d2", "#5a3320", "#ff6d84"
PACE = 4.25

RIG = Rig(
    ("Hips", None, (0, 0.8, -0.45)), ("Chest", "Hips", (0, 0.82, 0.15)), ("Head", "Chest", (0, 1.12, 0.42)),
    ("Ear_R", "Head", (0.19, 1.5, 0.42)), ("Tongue", "Head", (0, 1.1, 0.78)),
    ("Tail", "Hips", (0, 0.95, -0.66)), ("TailTip", "Tail", (0, 1.17, -0.92)),
    ("Arm_R", "Chest", (0.21, 0.74, 0.24)), ("Forearm_R", "Arm_R", (0.21, 0.4, 0.18)),
    ("Paw_R", "Forearm_R", (0.21, 0.1, 0.24)),
    ("Thigh_R", "Hips", (0.21, 0.74, -0.5)), ("Shin_R", "Thigh_R", (0.23, 0.42, -0.38)),
    ("Foot_R", "Shin_R", (0.23, 0.1, -0.54)))


def head():
    skull = ellipsoid(0.34, 0.3, 0.31, 10, 6).paint(gradient("y", (-0.16, CREAM), (-0.02, COAT)))
    muzzle = limb([(0, -0.05, 0.16), (0, -0.07, 0.36), (0, -0.07, 0.47), (0, -0.07, 0.5)],
                  [(0.19, 0.14), (0.15, 0.11), (0.12, 0.09), (0.06, 0.05)], 8).paint(CREAM)
    jaw = limb([(0, -0.17, 0.1), (0, -0.25, 0.38)], [(0.15, 0.07), (0.09, 0.04)], 6).paint(CREAM)
    nose = ellipsoid(0.075, 0.055, 0.055, 6, 4).at(0, 0, 0.48).paint(BLACK)
    eye = join(ellipsoid(0.075, 0.085, 0.04, 6, 4).paint(WHITE),
               ellipsoid(0.05, 0.06, 0.03, 6, 3).at(-0.01, 0, 0.025).paint(BLACK))
    eye = eye.turn(x=-15, y=28).at(0.14, 0.09, 0.245)
    ruff = spike((0.22, -0.08, 0), (0.44, -0.17, -0.08), 0.14).paint(CREAM)
    return join(skull, muzzle, jaw, nose, eye.mirror(), ruff.mirror()).at(0, 1.3, 0.5).bind("Head")


def ear():
    outer = limb([(0.18, 1.46, 0.42), (0.23, 1.65, 0.42), (0.29, 1.9, 0.44)], [(0.14, 0.08), (0.135, 0.06), 0], 6)
    inner = spike((0.21, 1.55, 0.47), (0.275, 1.81, 0.465), (0.11, 0.04)).paint("#ffb9a8")
    return (outer.paint(gradient("y", (1.55, COAT), (1.85, SADDLE))) + inner).bind("Ear_R")


def trunk():
    back = limb([(0, 0.82, -0.76), (0, 0.82, -0.62), (0, 0.83, -0.3), (0, 0.8, 0.15), (0, 0.84, 0.4), (0, 0.88, 0.52)],
                [0.1, 0.26, 0.27, 0.33, 0.28, 0.13], 8).paint(gradient("y", (0.6, CREAM), (0.8, COAT)))
    vest = limb([(0, 0.84, -0.34), (0, 0.84, -0.26), (0, 0.82, 0.06), (0, 0.82, 0.16)], [0.3, 0.32, 0.36, 0.355], 8)
    vest = vest.paint(BLUE).paint(WHITE, lambda centre, _: not -0.27 < centre.z < 0.07)
    bag = join(box(0.16, 0.26, 0.32, 0.04).paint(LEATHER), box(0.18, 0.07, 0.08).paint(GOLD))
    bag = bag.turn(z=12).at(0.36, 0.86, -0.1)
    emblem = badge(star(0.17, 0.075), 0.05).turn(x=-90, y=180).at(0, 1.15, -0.1).paint(GOLD)
    neck = limb([(0, 0.9, 0.26), (0, 1.2, 0.45)], [0.26, 0.22], 8, caps=False, bones=["Chest", "Head"]).paint(COAT)
    scarf = join(limb([(0, 0.97, 0.32), (0, 1.04, 0.36), (0, 1.11, 0.4)], [0.27, 0.32, 0.25], 8),
                 spike((0, 0.98, 0.56), (0, 0.64, 0.62), (0.28, 0.08))).paint(RED).bind("Chest")
    return join(join(back.stain(CREAM, (0, 0.75, 0.55), 0.35), vest, bag.mirror(), emblem)
                .bind(blend("z", (-0.5, "Hips"), (0.1, "Chest"))), neck, scarf)


def leg(bones, girth):
    upper, lower, end = (RIG[bone] for bone in bones)
    bare = limb([upper + Vector((-0.04, 0.2, 0)), upper, lower, end], [0.08, girth, 0.105, 0.085], 6,
                bones=[bones[0], bones[0], bones[:2], bones[2]]).paint(gradient("y", (0.15, CREAM), (0.45, COAT)))
    return bare + ellipsoid(0.125, 0.095, 0.16, 6, 4).at(end + Vector((0, -0.01, 0.05))).paint(CREAM).bind(bones[2])


def body():
    tail = limb([(0, 0.9, -0.62), (0, 1.02, -0.82), (0, 1.19, -0.93), (0, 1.38, -0.95), (0, 1.56, -0.86)],
                [0.07, 0.12, 0.155, 0.13, 0], 6, colours=[COAT, SADDLE, COAT, CREAM, CREAM],
                bones=["Hips", "Tail", ("Tail", "TailTip"), "TailTip", "TailTip"])
    tongue = limb([(0, 1.12, 0.76), (0, 1.1, 0.93), (0, 1.0, 0.99)], [(0.06, 0.02), (0.085, 0.025), (0.06, 0.02)], 4)
    return join(head(), ear().mirror(), tongue.paint(TONGUE).bind("Tongue"), trunk(), tail,
                leg(("Arm_R", "Forearm_R", "Paw_R"), 0.14).mirror(), leg(("Thigh_R", "Shin_R", "Foot_R"), 0.2).mirror())


def plant(pose, step=lambda paw: Vector()):
    """Puts each paw where it rests, moved by step(paw). Elbows bend back and knees forward."""
    for paw in ("Paw_L", "Paw_R", "Foot_L", "Foot_R"):
        pose.reach(paw, RIG[paw] + step(paw), (0, 0, -1 if paw.startswith("Paw") else 1))
        pose.orient(paw, rotation(x=160 * step(paw).y))


def wag(pose, t, swing):
    pose.turn("Tail", z=swing * wave(t))
    pose.turn("TailTip", z=swing * wave(t, -0.2))
    pose.turn("Tongue", x=9 * wave(t))


def idle(pose, t):
    pose.move("Hips", y=-0.03 + 0.012 * wave(3 * t))
    pose.turn("Head", y=14 * wave(t), z=6 * wave(t, 0.25))
    wag(pose, 3 * t, 26)
    plant(pose)


def sit(pose, t):
    pose.move("Hips", y=-0.47, z=0.12)
    pose.turn("Hips", x=-44 + wave(3 * t))
    pose.turn("Head", x=36, z=11 * wave(t))
    pose.turn("Tail", x=-5)
    wag(pose, 3 * t, 30)
    plant(pose, lambda paw: Vector((0.1 if paw == "Foot_R" else -0.1, 0, 0.42) if "Foot" in paw else (0, 0, 0)))


def trot(pose, t, seconds=0.4, stance=0.4):
    pose.move("Hips", y=-0.1 + 0.03 * wave(2 * t, -0.6))
    pose.turn("Hips", z=3 * wave(t))
    pose.turn("Head", x=4 * wave(2 * t))
    pose.turn_both("Ear", x=-8 + 9 * wave(2 * t, -0.2))
    wag(pose, t, 20)
    plant(pose, lambda paw: footfall(t + 0.5 * (paw in ("Paw_L", "Foot_R")), PACE * seconds * stance, 0.2, stance))


def gallop(pose, t):
    landings = {"Paw_L": 0, "Paw_R": 0.1, "Foot_L": 0.5, "Foot_R": 0.6}
    pose.move("Hips", y=-0.08 + 0.08 * wave(t, 0.05))
    pose.turn("Hips", x=11 * wave(t, 0.1))
    pose.turn("Chest", x=-5 * wave(t, 0.1))
    pose.turn("Head", x=8 - 6 * wave(t, 0.1))
    pose.turn_both("Ear", x=-38 + 12 * wave(t, -0.2))
    pose.turn("Tail", x=-35 + 16 * wave(t, -0.2))
    wag(pose, t, 6)
    plant(pose, lambda paw: footfall(t - landings[paw], 0.82, 0.3, 0.3))


CLIPS = [Clip("Idle", 1.2, idle), Clip("Sit", 1.2, sit), Clip("Walk", 0.4, trot), Clip("Run", 0.33, gallop)]
