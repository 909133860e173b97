"""The animals that the plague has reached."""

from enemies.anatomy import (AMBER, BONE, EMBER, GULLET, GUM, PUPIL, VENOM, bands, bead, decal, disc, eye, horn, pinned,
                             plates, scowl, thorn, upward)
from enemies.crawler import (GALLOP, REST, SCUTTLE, TROT, ZERO, Posture, act, breathing, crawl, joints, legs, stilt,
                             swaying)
from enemies.motion import Gait, leg_bones
from kit.colour import gradient, shade
from kit.forms import ellipsoid, lathe, limb, polygon, spike
from kit.model import Model
from kit.rig import Clip, Rig, keys, wave
from kit.shape import join


def paw_leg(rig, leg, radii, fur, paw, sides=4):
    """`radii` are those of the haunch, the knee and the paw."""
    hip, knee, foot = joints(rig, leg)
    haunch, shank, pad = radii
    upper = limb([hip + (hip - knee) * 0.6, hip, knee, foot], [0, haunch, shank, shank * 0.85], sides, caps=False,
                 bones=["Body", "Hip" + leg, ("Hip" + leg, "Knee" + leg), "Foot" + leg]).paint(fur)
    toes = lathe([((pad, pad * 1.3), 0, pad * 0.5), ((pad * 0.8, pad), pad, pad * 0.3)], 5, crease=100)
    return upper + toes.at(foot.x, 0, foot.z).paint(paw).bind("Foot" + leg)


def bounding(height, pitch):
    """The carriage of a gallop."""
    return lambda t: Posture((0, height * (wave(t, 0.3) - 1), 0), (pitch * wave(t, 0.2), 0, 0),
                             (-12 - pitch * wave(t, 0.15), 0, 0), 18 + 10 * wave(t),
                             (12 * wave(t, -0.1), 14 * wave(t), 0), (10 * wave(t, -0.3), 26 * wave(t, -0.25), 0))


def mouse():
    fur, back, pink = "#dca070", "#8f4a2c", "#ff9cb4"
    rig = Rig(("Body", None, (0, 0.62, 0)), ("Head", "Body", (0, 0.75, 0.4)),
              ("Tail0", "Body", (0, 0.6, -0.8)), ("Tail1", "Tail0", (0, 0.85, -1.45)),
              *leg_bones("Fore_R", "Body", (0.3, 0.55, 0.3), (0.38, 0.32, 0.1), (0.38, 0.08, 0.36)),
              *leg_bones("Hind_R", "Body", (0.4, 0.58, -0.45), (0.52, 0.35, -0.22), (0.52, 0.08, -0.5)))
    body = limb([(0, 0.6, -0.95), (0, 0.7, -0.62), (0, 0.76, -0.15), (0, 0.72, 0.5)], [0, 0.48, 0.54, 0.32], 7,
                caps=False).paint(gradient("y", (0.6, fur), (1.2, back)))
    bristles = pinned(thorn(0.3, 0.16, back, BONE, 3), body, (0, 0.7, -0.2), (0, 70), (180, 80), (180, 50))
    head = limb([(0, 0.9, 0.2), (0, 0.92, 0.5), (0, 0.88, 0.9), (0, 0.8, 1.42)], [0, 0.44, 0.36, 0.1], 6).paint(fur)
    ear = bands(lathe([(0, -0.08), (0.36, 0.04), (0.27, 0.05), (0, 0)], 7), 7, back, fur, pink).turn(x=62, y=18)
    whisker = polygon([(0.1, 0.86, 1.3), (0.1, 0.86, 1.2), (0.72, 0.96, 1.3)]).paint(BONE)
    face = join(ear.at(0.5, 1.35, 0.48), pinned(eye(0.125, EMBER), head, (0, 0.88, 0.8), (42, 38)),
                whisker, whisker.turn(y=28, about=(0.1, 0.86, 1.25)),
                decal([(0.01, 0.76), (0.12, 0.76), (0.1, 0.44), (0.01, 0.46)], 1.4, AMBER))
    nose = ellipsoid(0.13, sides=5, rings=3).at(0, 0.84, 1.46).paint(GUM)
    tail = limb([(0, 0.6, -0.8), (0, 0.68, -1.15), (0, 0.85, -1.45), (0, 1.2, -1.7), (0, 1.6, -1.7)],
                [0.13, 0.11, 0.1, 0.07, 0], 4, caps=False,
                bones=["Body", "Tail0", ("Tail0", "Tail1"), "Tail1", "Tail1"])
    limbs = join(paw_leg(rig, "Fore_R", (0.15, 0.09, 0.13), fur, pink, 3),
                 paw_leg(rig, "Hind_R", (0.26, 0.11, 0.16), fur, pink, 3))
    return Model([(body + bristles).bind("Body"), join(head, face.mirror(), nose).bind("Head"), tail.paint(pink),
                  limbs.mirror()], 500, rig, [crawl("Run", Gait(2.0, 0.32, 0.2, 0.36), GALLOP, bounding(0.05, 9))],
                 reach=0.3, occlusion=0.5)


def leopard():
    fur, cream, spot = "#ffb01f", "#fff0c8", "#47200f"
    rig = Rig(("Body", None, (0, 1.3, 0)), ("Head", "Body", (0, 1.6, 0.95)), ("Jaw", "Head", (0, 1.55, 1.35)),
              ("Tail0", "Body", (0, 1.45, -1.2)), ("Tail1", "Tail0", (0, 1.7, -2.0)),
              *leg_bones("Fore_R", "Body", (0.46, 1.25, 0.6), (0.55, 0.68, 0.32), (0.55, 0.16, 0.7)),
              *leg_bones("Hind_R", "Body", (0.4, 1.25, -0.9), (0.55, 0.72, -0.55), (0.55, 0.16, -1.0)))
    body = limb([(0, 1.35, -1.4), (0, 1.38, -0.95), (0, 1.38, -0.3), (0, 1.35, 0.5), (0, 1.65, 1.15)],
                [0, 0.5, 0.42, 0.64, 0.36], 8, caps=False).paint(gradient("y", (0.8, cream), (1.3, fur)))
    spots = [pinned(disc(0.13, spot, 5), body, (0, 1.35, z), *((90, pitch) for pitch in pitches))
             for z, pitches in ((0.62, (48, 132)), (0.3, (8, 90, 172)), (-0.05, (48, 132)), (-0.45, (5, 90, 175)),
                                (-0.8, (48, 132)), (-1.05, (90,)))]
    middle = (0, 1.85, 1.35)
    head = ellipsoid(0.62, 0.5, 0.52, 8, 4).at(middle).paint(fur)
    muzzle = limb([(0, 1.74, 1.6), (0, 1.72, 2.04)], [(0.4, 0.22), (0.3, 0.16)], 6).paint(cream)
    face = join(scowl(eye(0.14, VENOM), 0.14, spot).turn(x=-22, y=24).at(0.26, 2.02, 1.8),
                spike((0.38, 2.12, 1.25), (0.62, 2.62, 1.2), 0.26, 3, colours=[fur, spot]),
                spike((0.45, 1.72, 1.35), (0.92, 1.6, 1.2), 0.24, 3).paint(cream),
                spike((0.2, 1.66, 1.96), (0.22, 1.16, 2.02), 0.085, 3).paint(BONE),
                pinned(disc(0.08, spot, 4), head, middle, (30, 62)))
    nose = spike((0, 1.85, 1.98), (0, 1.76, 2.14), 0.16, 3).paint(PUPIL)
    jaw = limb([(0, 1.48, 1.35), (0, 1.46, 1.92)], [(0.4, 0.16), (0.24, 0.1)], 4).paint(cream)
    tail = limb([(0, 1.45, -1.2), (0, 1.5, -1.6), (0, 1.7, -2.0), (0, 2.1, -2.25), (0, 2.45, -2.2), (0, 2.7, -2.1)],
                [0.14, 0.12, 0.12, 0.13, 0.15, 0], 4, caps=False,
                bones=["Body", "Tail0", ("Tail0", "Tail1"), "Tail1", "Tail1", "Tail1"])
    limbs = join(paw_leg(rig, leg, (0.32, 0.17, 0.24), fur, cream) for leg in legs(rig))
    shapes = [join(body, spots).bind("Body"), join(head, muzzle, face.mirror(), nose).bind("Head"), limbs.mirror(),
              jaw.paint(GUM, upward).bind("Jaw"), bands(tail, 4, fur, spot, fur, spot)]
    pounce = act("Attack_01", 1.0,
                 (0.1, Posture((0, -0.4, -0.2), (6, 0, 0), (-20, 0, 0), 10, (30, 0, 0))),
                 (0.25, Posture(ZERO, (-24, 0, 0), (6, 0, 0), 42, (-15, 0, 0), (-30, 0, 0), fore=(0.35, 0.7, 0.8),
                                hind=(0, 0.45, -0.8), airborne=1)),
                 (0.42, Posture(ZERO, (14, 0, 0), (-24, 0, 0), 42, fore=(0.25, 0.45, 0.7), hind=(0, 0.4, -0.6),
                                airborne=1)),
                 (0.54, Posture((0, -0.42, 0.15), (10, 0, 0), (-8, 0, 0), 0, (25, 0, 0))), (0.75, REST))
    return Model(shapes, 620, rig, [crawl("Run", Gait(2.4, 0.5, 0.5, 0.33), GALLOP, bounding(0.09, 8)), pounce],
                 reach=0.35, occlusion=0.5)


def spider_rig(size):
    """A spider whose legs span about 3 at size 1."""
    def leg(name, root, knee, foot):
        return leg_bones(name + "_R", "Body", (0.28, 0.6, root), (knee[0], 1.2, knee[1]), (foot[0], 0, foot[1]))
    bones = [("Body", None, (0, 0.62, 0)), ("Head", "Body", (0, 0.68, 0.2)), ("Fang_R", "Head", (0.17, 0.56, 0.72)),
             ("Tail0", "Body", (0, 0.75, -0.2)), *leg("Fore", 0.3, (0.72, 0.8), (0.9, 1.35)),
             *leg("Mid", 0.14, (0.98, 0.34), (1.45, 0.58)), *leg("MidRear", 0, (1.0, -0.16), (1.48, -0.36)),
             *leg("Hind", -0.14, (0.82, -0.62), (1.1, -1.2))]
    return Rig(*((name, parent, [size * c for c in place]) for name, parent, place in bones))


def small_spider():
    hide, shell = "#4a2c78", "#f0286e"
    rig, middle, rump = spider_rig(1), (0, 0.72, 0.35), (0, 1.0, -0.62)
    head = ellipsoid(0.46, 0.38, 0.5, 7, 4).at(middle).paint(shade(hide, 1.6))
    eyes = join(eye(0.14, VENOM).turn(x=-28, y=18).at(0.17, 0.88, 0.75),
                pinned(bead(0.08, VENOM, 4), head, middle, (55, 48)))
    abdomen = ellipsoid(0.6, 0.56, 0.68, 8, 5).at(rump).paint(gradient("y", (0.6, hide), (1.2, shell)))
    marks = pinned(disc(0.17, AMBER, 4), abdomen, rump, (0, 42), (0, 70), (180, 68))
    fang = horn([rig["Fang_R"], (0.28, 0.5, 1.05), (0.08, 0.22, 1.1)], 0.11, shell, sides=4, steps=2).bind("Fang_R")
    limbs = join(stilt(rig, leg, 0.1, hide, "#ff7a9c") for leg in legs(rig))
    bite = act("Attack", 0.7,
               (0.28, Posture((0, 0.2, -0.2), (-32, 0, 0), jaw=40, tail=(25, 0, 0), fore=(0, 1.4, -0.1))),
               (0.4, Posture((0, -0.1, 0.35), (14, 0, 0), jaw=-14, fore=(-0.3, 0, 0.35))))
    return Model([(head + eyes.mirror()).bind("Head"), (abdomen + marks).bind("Tail0"), (fang + limbs).mirror()], 500,
                 rig, [crawl("Walk", Gait(1.6, 0.44, 0.25, 0.5), SCUTTLE, swaying(1.2)), breathing(1.2, 1.2), bite],
                 reach=0.3, occlusion=0.5)


def carapace(floor):
    """The tortoise's shell, with its underside at height `floor`: cooled lava that still glows in the cracks."""
    dome = lathe([((1.3, 1.5), 0.3), ((1.08, 1.25), 1.05), ((0.52, 0.6), 1.55)], 7).without(lambda _, n: n.y < -0.9)
    rim = lathe([((1.0, 1.2), 0), ((1.52, 1.72), 0.2), ((1.26, 1.46), 0.38)], 7, caps=False, crease=30).paint("#e8c27a")
    spines = spike((0, 1.2, 0.85), (0, 1.95, 1.3), 0.2).paint(BONE).around(7)
    return join(dome.paint("#ff9a1f").glow(), plates(dome, 0.16, "#a8402c", "#4a1c22", gap=0.13), rim,
                spines).at(y=floor)


def tortoise():
    skin, beak = "#2fb89a", "#ffd86a"
    rig = Rig(("Body", None, (0, 0.9, 0)), ("Head", "Body", (0, 1.0, 1.1)), ("Jaw", "Head", (0, 1.25, 1.85)),
              ("Mouth", "Head", (0, 1.4, 2.7)),
              *leg_bones("Fore_R", "Body", (0.8, 0.85, 0.8), (1.35, 0.72, 1.0), (1.3, 0.2, 1.15)),
              *leg_bones("Hind_R", "Body", (0.8, 0.85, -0.8), (1.35, 0.72, -0.9), (1.3, 0.2, -1.0)))
    head = limb([(0, 0.95, 1.0), (0, 1.35, 1.6), (0, 1.62, 2.0), (0, 1.6, 2.45), (0, 1.32, 2.85)],
                [0.4, 0.34, (0.62, 0.46), (0.44, 0.3), 0], 6, caps=False)
    eyes = scowl(eye(0.17), 0.17, shade(skin, 0.2)).turn(x=-30, y=32).at(0.33, 1.9, 2.27).mirror()
    jaw = limb([(0, 1.2, 1.8), (0, 1.14, 2.35), (0, 1.2, 2.66)], [(0.55, 0.2), (0.45, 0.16), 0], 4).paint(beak)
    limbs = join(paw_leg(rig, leg, (0.36, 0.34, 0.36), skin, beak) for leg in legs(rig))
    spit = act("Attack", 0.8, (0.34, Posture((0, 0.15, -0.3), (-12, 0, 0), (-32, 0, 0), 8)),
               (0.46, Posture((0, -0.1, 0.25), (3, 0, 0), (2, 0, 0), 48)), (0.58, Posture(jaw=40)))
    return Model([carapace(0.62).bind("Body"), (bands(head, 6, skin, skin, skin, beak) + eyes).bind("Head"),
                  jaw.paint(EMBER, upward).glow(upward).bind("Jaw"), limbs.mirror()], 620, rig,
                 [crawl("Walk", Gait(1.4, 0.7, 0.25), TROT, swaying(1.5)), spit], reach=0.4, occlusion=0.55)


def tortoise_shell():
    hollow = lathe([(0, 0.02), ((1.0, 1.2), 0)], 7, caps=False).paint(GULLET)
    return Model([carapace(0), hollow], 300, reach=0.4, occlusion=0.55)


def hover(pose, t, beats, pitch=0.0, curl=0.0, lunge=0.0):
    pose.move("Body", y=0.12 * wave(t) + max(0, -curl) / 100, z=lunge)
    pose.turn("Body", x=pitch, z=4 * wave(t, 0.25))
    pose.turn_both("ForeWing", z=8 + 26 * wave(beats * t))
    pose.turn_both("HindWing", z=4 + 26 * wave(beats * t, 0.35))
    for joint in range(3):
        pose.turn(f"Tail{joint}", x=curl + 5 * wave(t, -0.15 * joint))


def sting(pose, t):
    """Cocks its tail, then whips it under its body."""
    hover(pose, t, 5, pitch=keys(t, (0, 0), (0.4, 18), (0.56, -20), (0.7, -20), (1, 0)),
          curl=keys(t, (0, 0), (0.4, 26), (0.56, -58), (0.7, -54), (1, 0)),
          lunge=keys(t, (0, 0), (0.4, -0.4), (0.56, 0.3), (1, 0)))


def dragonfly():
    teal, navy, height = "#12c8d8", "#1c3488", 2.3
    rig = Rig(("Body", None, (0, height, 0)), ("ForeWing_R", "Body", (0.2, height + 0.35, 0.25)),
              ("HindWing_R", "Body", (0.2, height + 0.35, -0.15)), ("Tail0", "Body", (0, height, -0.45)),
              ("Tail1", "Tail0", (0, height + 0.1, -1.15)), ("Tail2", "Tail1", (0, height + 0.25, -1.85)))
    thorax = ellipsoid(0.46, 0.46, 0.66, 7, 4).paint(gradient("y", (-0.3, navy), (0.3, teal)))
    globe = ellipsoid(0.36, sides=7, rings=4).paint(gradient("y", (-0.3, "#b81438"), (0.3, "#ff6a3c")))
    side = join((globe + pinned(bead(0.1, "#fff6d8", 5), globe, (0, 0, 0), (0, 35))).at(0.3, 0.2, 0.85),
                horn([(0.2, -0.15, 1.0), (0.36, -0.25, 1.4), (0.05, -0.3, 1.55)], 0.11, AMBER, sides=3, steps=2),
                [limb([(0.25, -0.25, z), (0.62, -0.5, z + 0.2), (0.4, -1.0, z + 0.35)], [0.07, 0.07, 0], 3, caps=False)
                 .paint(navy) for z in (-0.3, 0, 0.3)])
    face = ellipsoid(0.34, 0.3, 0.36, 6, 3).at(0, -0.05, 0.88).paint(teal)
    stations = [(0.27, 0, -0.45), (0.25, 0.06, -0.95), (0.2, 0.1, -1.15), (0.23, 0.2, -1.65), (0.18, 0.25, -1.85),
                (0.3, 0.38, -2.35), (0, 0.55, -3.0)]
    tail = limb([(0, height + y, z) for _, y, z in stations], [radius for radius, _, _ in stations], 5, caps=False,
                bones=["Body", "Tail0", ("Tail0", "Tail1"), "Tail1", ("Tail1", "Tail2"), "Tail2", "Tail2"])
    tail = bands(tail, 5, teal, navy, teal, navy, teal, AMBER).glow(lambda centre, _: centre.z < -2.35)
    membrane = polygon([(0, 0, 0.06), (0.9, 0, 0.24), (1.8, 0, 0.26), (2.2, 0, 0), (1.85, 0, -0.32), (0.8, 0, -0.3)])
    wing = join(membrane.paint(gradient("x", (0, "#5aa8f0"), (1.4, "#eafcff"))).two_sided(),
                polygon([(0, 0.02, 0.08), (2.0, 0.02, 0.02), (0, 0.02, -0.02)]).paint(navy),
                polygon([(1.45, 0.02, 0.26), (1.8, 0.02, 0.27), (1.9, 0.02, 0.1), (1.5, 0.02, 0.12)]).paint(navy))
    wings = join(wing.turn(y=sweep).at(rig[bone]).bind(bone)
                 for bone, sweep in (("ForeWing_R", -16), ("HindWing_R", 22)))
    clips = [Clip("Walk", 0.8, lambda pose, t: hover(pose, t, 5, pitch=12)),
             Clip("Idle", 1.0, lambda pose, t: hover(pose, t, 6, curl=5)), Clip("Attack_01", 0.8, sting)]
    return Model([join(thorax, face, side.mirror()).at(y=height).bind("Body"), tail, wings.mirror()], 500, rig, clips,
                 reach=0.25, occlusion=0.4, ground=None)


MODELS = {"Mouse": mouse, "SmallSpider": small_spider, "Leopard": leopard, "Dragonfly": dragonfly, "Tortoise": tortoise,
          "TortoiseShell": tortoise_shell}
