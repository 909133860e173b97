"""The soldier's body and skeleton. He is modelled with his arms straight out."""

from kit.colour import gradient
from kit.forms import box, ellipsoid, extrude, lathe, limb
from kit.hardware import (BLACK, BLUE, CYAN, GOLD, GUNMETAL, LEATHER, ORANGE, RED, STEEL, WHITE, YELLOW, axle, badge,
                          plate, row, star, tube, turned)
from kit.rig import Rig
from kit.shape import blend, join

SKIN, BEARD, NAVY, KHAKI = "#ffbd8c", "#6e3a1c", "#24397c", "#c9a55f"

RIG = Rig(
    ("Hips", None, (0, 0.62, 0)),
    ("Thigh_R", "Hips", (0.14, 0.6, 0)), ("Shin_R", "Thigh_R", (0.15, 0.37, 0.02)),
          ("Foot_R", "Shin_R", (0.16, 0.14, 0)),
    ("Spine", "Hips", (0, 0.68, 0)), ("Head", "Spine", (0, 1.12, 0.02)),
    ("Scarf", "Spine", (0.12, 1.15, -0.16)), ("ScarfTip", "Scarf", (0.2, 1.19, -0.44)),
    ("Arm_R", "Spine", (0.32, 1.0, 0)), ("Forearm_R", "Arm_R", (0.6, 1.0, 0)), ("Hand_R", "Forearm_R", (0.89, 1.0, 0)),
    ("Gun", "Spine", (0, 0.68, 0)))


def helmet(shell=BLUE, stripe=WHITE, lens=ORANGE):
    """About the middle of the head."""
    dome = lathe([(0.24, 0.03), (0.325, 0.0), (0.33, 0.035), (0.3, 0.07), (0.29, 0.16), (0.235, 0.26), (0.13, 0.325),
                  (0, 0.34)], 16, caps=False).paint(shell).paint(NAVY, lambda centre, _: centre.y < 0.03)
    arc = [(0, 0.25, 0.235), (0, 0.318, 0.13), (0, 0.337, 0), (0, 0.318, -0.13), (0, 0.255, -0.232), (0, 0.16, -0.287),
           (0, 0.07, -0.298)]
    crest = limb(arc, (0.075, 0.026), 4, crease=50).paint(stripe)
    strap = lathe([(0.305, 0.085), (0.297, 0.155)], 16, caps=False).paint(BLACK)
    goggle = tube((0.085, -0.03, GUNMETAL), (0.085, 0.04, GOLD), (0.062, 0.05, lens), (0, 0.065), sides=8)
    ear = axle((0.105, 0, GUNMETAL), (0.105, 0.06), (0.07, 0.085, YELLOW), (0, 0.095), sides=8).at(0.21, -0.05, -0.02)
    top = join(dome, crest, strap, goggle.scale(1.15, 0.9, 1).turn(x=-15, y=20).at(0.1, 0.14, 0.275).mirror())
    return top.turn(x=-10).at(y=0.025) + ear.mirror()


def head():
    skull = lathe([((0.13, 0.13), -0.235, 0.05), ((0.215, 0.2), -0.19, 0.03), ((0.24, 0.23), -0.09, 0.01),
                   ((0.24, 0.235), 0.02), ((0.22, 0.22), 0.12)], 10).paint(SKIN)
    skull = skull.paint(BEARD, lambda centre, _: centre.z < -0.05)
    beard = limb([(-0.225, -0.04, 0.06), (-0.19, -0.15, 0.13), (-0.09, -0.205, 0.205), (0.09, -0.205, 0.205),
                  (0.19, -0.15, 0.13), (0.225, -0.04, 0.06)], [0.025, 0.052, 0.066, 0.066, 0.052, 0.025],
                 5).paint(BEARD)
    eye = join(ellipsoid(0.056, 0.05, 0.022, 8, 3).paint("#ffffff"),
               ellipsoid(0.028, 0.034, 0.014, 6, 3).at(-0.012, -0.002, 0.016).paint("#15254a"),
               box(0.135, 0.04, 0.04).turn(z=14).at(0, 0.052, 0.016).paint(BEARD)).turn(y=22).at(0.098, -0.005, 0.208)
    nose = ellipsoid(0.046, 0.04, 0.045, 6, 4).at(0, -0.06, 0.24).paint("#ff9f78")
    grin = extrude([(-0.075, 0.012), (0, 0.006), (0.09, 0.026), (0.055, -0.024), (-0.04, -0.026)], 0.05)
    return join(skull, beard, eye.mirror(), nose, grin.at(0, -0.128, 0.222).paint("#ffffff"), helmet()).at(0, 1.34,
                                                                                                           0.03)


def cuirass(shell=BLUE, trim=GOLD, cloth=NAVY):
    """The torso with its plates, where it sits on the soldier."""
    trunk = lathe([((0.21, 0.16), 0.64), ((0.25, 0.19), 0.8), ((0.32, 0.21), 0.97), ((0.28, 0.18), 1.08),
                   ((0.12, 0.11), 1.13)], 10).paint(cloth)
    breast = extrude([(-0.13, 0.76), (0.13, 0.76), (0.24, 0.88), (0.25, 1.05), (0, 1.02), (-0.25, 1.05), (-0.24, 0.88)],
                     0.14, bevel=0.035).paint(shell).warp(lambda p: (p.x, p.y, p.z + 0.18 - 0.25 * abs(p.x)))
    pauldron = turned((0.175, -0.045, shell), (0.19, 0.0, trim), (0.16, 0.08), (0.095, 0.135, shell), (0.075, 0.16),
                      (0, 0.17), sides=12).smooth(55)
    return join(trunk, breast, badge(star(0.095, 0.043), 0.04).at(0, 0.9, 0.232).paint(trim),
                pauldron.scale(1, 1, 1.08).turn(z=-26).at(0.385, 1.035).mirror())


def belt():
    pouch = box(0.11, 0.13, 0.09, top=(1.1, 1.15)).at(0, 0.64, 0.215).paint(LEATHER)
    return join(lathe([((0.235, 0.185), 0.62), ((0.24, 0.19), 0.71)], 10).paint(BLACK),
                box(0.11, 0.09, 0.04).at(0, 0.665, 0.185).paint(GOLD), pouch.turn(y=50).mirror(),
                pouch.turn(y=120).mirror())


def backpack():
    bedroll = axle((0, -0.23, LEATHER), (0.09, -0.25, ORANGE), (0.09, -0.14, LEATHER), (0.09, -0.09, ORANGE),
                   (0.09, 0.09, LEATHER), (0.09, 0.14, ORANGE), (0.09, 0.25, LEATHER), (0, 0.23), sides=7)
    return join(box(0.42, 0.4, 0.24, 0.05, top=(0.92, 0.9)).at(0, 0.9, -0.29).paint(KHAKI),
                box(0.3, 0.15, 0.06, top=(1.1, 1)).at(0, 0.99, -0.41).paint(LEATHER), bedroll.at(0, 0.76, -0.46),
                limb([(-0.1, 1.05, -0.36), (-0.1, 1.42, -0.42)], [0.022, 0.012], 4).paint(STEEL),
                ellipsoid(0.032, sides=5, rings=3).at(-0.1, 1.43, -0.42).paint(CYAN).glow())


def scarf():
    collar = lathe([(0.17, 1.05, 0.04), (0.235, 1.1, 0.02), (0.19, 1.17)], 10, caps=False, crease=180).bind("Spine")
    tail = limb([(0.1, 1.14, -0.14), (0.15, 1.18, -0.3), (0.2, 1.19, -0.44), (0.24, 1.18, -0.6), (0.3, 1.17, -0.76)],
                [(0.05, 0.03), (0.085, 0.025), (0.105, 0.02), (0.1, 0.02), 0], 4,
                bones=["Spine", "Scarf", ("Scarf", "ScarfTip"), "ScarfTip", "ScarfTip"])
    return (collar + tail).paint(gradient("z", (-0.76, "#ff5a3c"), (-0.2, RED)))


def arm():
    def along(*stations):
        return limb([(x, 1, 0) for x, _ in stations], [radius for _, radius in stations], 7, across=(0, 1, 0))
    sleeve = along((0.28, 0.1), (0.42, 0.12), (0.5, 0.118)).paint(NAVY).bind("Arm_R")
    bare = along((0.48, 0.098), (0.6, 0.085), (0.69, 0.1), (0.76, 0.088)).paint(SKIN)
    cuff = along((0.73, 0.112), (0.85, 0.085)).paint(BLUE).bind("Forearm_R")
    finger = limb([(0.07, 0, -0.01), (0.03, 0, 0.02), (-0.06, 0, 0.015), (-0.09, 0, -0.04)], 0.032, 4,
                  (0, 1, 0)).paint(SKIN)
    fist = join(box(0.17, 0.17, 0.18, 0.045).paint(GUNMETAL), row(finger.at(0, -0.052, 0.075), 3, (0, 0.052, 0)))
    return join(sleeve, bare.bind(blend("x", (0.53, "Arm_R"), (0.67, "Forearm_R"))), cuff,
                fist.at(RIG["Hand_R"]).bind("Hand_R"))


def leg():
    trouser = limb([(0.11, 0.66, 0), (0.145, 0.52, 0.005), (0.15, 0.37, 0.02), (0.158, 0.27, 0), (0.16, 0.21, 0)],
                   [0.12, 0.14, 0.115, 0.122, 0.085], 7, caps=False,
                   bones=["Hips", "Thigh_R", ("Thigh_R", "Shin_R"), "Shin_R", "Shin_R"]).paint(KHAKI)
    kneepad = ellipsoid(0.088, 0.095, 0.06, 6, 4).at(0.15, 0.37, 0.115).paint(BLUE).bind("Shin_R")
    boot = join(plate([(-0.11, 0.03), (0.23, 0.03), (0.22, 0.11), (0.1, 0.155), (0.085, 0.24), (-0.1, 0.24)], 0.21,
                      LEATHER)
                .smooth(60), box(0.225, 0.045, 0.37).at(0, 0.0225, 0.06).paint(BLACK))
    return join(trouser, kneepad, boot.at(0.16).bind("Foot_R"))


def body():
    seat = lathe([((0.1, 0.1), 0.48), ((0.22, 0.17), 0.56), ((0.22, 0.17), 0.63)], 8).paint(KHAKI)
    return join(head().bind("Head"), (cuirass() + backpack()).bind("Spine"), (belt() + seat).bind("Hips"), scarf(),
                arm().mirror(), leg().mirror())
