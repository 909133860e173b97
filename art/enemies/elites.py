"""Three of the elites: the ogre with his hammer, the walking hand and the pillar. The others are in `bugs`."""

from math import radians

from enemies.anatomy import (AMBER, BONE, EMBER, GULLET, GUM, SOCKET, VENOM, bead, decal, disc, horn, pinned, plates,
                             ragged, scowl, slit_eye, teeth, thorn, upward)
from enemies.biped import Figure, Stance, stand, walk
from enemies.crawler import Posture, act, breathing, crawl, joints, legs, swaying
from enemies.motion import Gait, leg_bones, sequence
from enemies.zombies import arm, fist, leg
from kit.colour import gradient, mix, mottled, shade
from kit.forms import ellipsoid, hull, lathe, limb, torus
from kit.hardware import GOLD, GUNMETAL, LEATHER, STEEL, WOOD, tube, turned
from kit.model import Model
from kit.rig import Clip, Rig, keys, wave
from kit.shape import blend, join, rotation
from mathutils import Quaternion, Vector

BUDGET = 2600
OGRE = Figure((0.8, 2.2), 0.42, (2.05, 4.8, 0), 2.7, (0, 5.7, 0.95), 1.1)


def ogre_head(skin):
    middle = (0, 0, 0)
    cranium = lathe([((0.85, 0.85), -0.42), ((1.02, 0.95), 0), ((0.92, 0.86), 0.5), (0.55, 0.88), (0, 0.98)], 10,
                    crease=80).paint(skin).paint(GULLET, lambda _, normal: normal.y < -0.99)
    side = join(pinned(scowl(slit_eye(0.23, sides=8), 0.27, SOCKET), cranium, middle, (27, 16)),
                horn([(0.7, 0.45, 0), (2.0, 0.4, 0.1), (2.1, 1.3, 0.3), (1.45, 2.0, 0.5)], 0.4, "#8a6a4a", sides=7,
                     steps=6))
    snout = ellipsoid(0.3, 0.2, 0.24, 6, 4).at(0, -0.12, 0.92).paint(shade(skin, 0.6))
    ring = torus(0.17, 0.045, 8, 3).turn(x=70).at(0, -0.32, 1.1).paint(GOLD)
    jaw = lathe([((0.6, 0.55), -1.15, 0.36), ((0.98, 0.95), -0.9, 0.24), ((1.0, 0.98), -0.62, 0.24)], 10)
    jaw = jaw.paint(shade(skin, 0.7)).paint(GULLET, lambda _, normal: normal.y > 0.99)
    tusk = horn([(0.62, -0.7, 0.85), (0.85, -0.3, 1.15), (0.78, 0.15, 1.1)], 0.19, sides=5, steps=3)
    return OGRE.fit_head(join(cranium, side.mirror(), snout, ring, teeth(0.76, -0.24, (-36, -16, 16, 36)).at(y=-0.4)),
                         join(jaw, tusk.mirror(), teeth(0.82, 0.24, (-20, 0, 20)).at(0, -0.64, 0.24)))


def hammer():
    """Upright, gripped at the origin."""
    haft = turned((0.26, -1.0, GOLD), (0.26, -0.75, WOOD), (0.17, -0.7), (0.19, 2.0), sides=6)
    block = tube((0, -1.3, "#ffb02a"), (0.62, -1.3, STEEL), (0.92, -1.1), (0.92, -0.7, GUNMETAL), (0.76, -0.6),
                 (0.76, -0.16, "#ffb02a"), (0.76, 0.16, GUNMETAL), (0.76, 0.6, STEEL), (0.92, 0.7), (0.92, 1.1),
                 (0.62, 1.3, "#ffb02a"), (0, 1.3), sides=8).flat()
    return haft + block.glow(lambda centre, _: not 0.1 < abs(centre.z) < 1.29).at(y=2.5)


def ogre():
    skin, belly, hide = "#e8402e", "#ffa868", "#3a2c48"
    torso = lathe([((1.25, 1.0), 1.9), ((1.45, 1.3), 2.6, 0.15), ((1.6, 1.42), 3.3, 0.2), ((2.0, 1.35), 4.4, 0.1),
                   ((1.8, 1.2), 5.3, -0.1), ((0.8, 0.7), 5.9, -0.1)], 12, crease=100).paint(skin)
    torso = torso.stain(belly, (0, 3.2, 1.6), 1.4).stain(shade(skin, 0.4), (0, 5.4, -1), 1.8)
    breast = ellipsoid(0.85, 0.62, 0.5, 8, 4).at(0.78, 4.3, 1.15).paint(mix(skin, belly, 0.25)).mirror()
    mane = pinned(thorn(1.0, 0.36, hide, "#6a5480"), torso, (0, 4.5, 0), (180, 15), (180, 45), (145, 35), (-145, 35))
    buckle = tube((0.52, 0, GOLD), (0.52, 0.16), (0.32, 0.22, EMBER), (0, 0.36), sides=8).at(0, 2.45, 1.42)
    kilt = join(ragged(lathe([((1.7, 1.45), 1.6), ((1.45, 1.25), 2.3, 0.1)], 14, caps=False), 1.6, 0.4).paint(hide),
                lathe([((1.55, 1.36), 2.2, 0.12), ((1.58, 1.42), 2.65, 0.15), ((1.4, 1.2), 2.7, 0.15)], 12, caps=False)
                .paint(LEATHER), buckle)
    dome = lathe([(1.2, 0), (0.95, 0.6), (0.4, 0.92)], 6).without(lambda _, normal: normal.y < -0.9)
    pauldron = join(dome.paint(GOLD), plates(dome, 0.1, STEEL, GUNMETAL),
                    turned((1.2, -0.15, GOLD), (1.24, 0.02), sides=6),
                    horn([(0, 0.9, 0), (0, 1.5, 0), (-0.3, 1.9, 0)], 0.3, steps=2)).turn(z=-32).at(2.2, 5.1)
    bracer = tube((0.78, 0, GOLD), (0.8, 0.15, hide), (0.76, 0.7, GOLD), (0.8, 0.85), sides=8).at(OGRE.along_arm(0.68))
    limbs = join(arm(OGRE, [0.95, 0.8, 0.6, 0.68], [skin], 9), bracer.bind("Forearm_R"), pauldron.bind("Spine"),
                 fist(skin, 1.25).at(OGRE.along_arm(1)).bind("Hand_R"),
                 leg(OGRE, [0.7, 0.66, 0.6, 0.44], (hide, skin, LEATHER), LEATHER, 8))
    body = join(ogre_head(skin), limbs.mirror(), kilt.bind("Hips"), hammer().at(OGRE.along_arm(1.3)).bind("Hand_R"),
                join(torso, breast, mane).bind(blend("y", (2.4, "Hips"), (3.4, "Spine"))))

    def stomp(t):
        return Stance((8, 8 * wave(t, 0.25), -4 * wave(t)), (-16, 0, 3 * wave(t)),
                      (0.45, -0.5 + 0.04 * wave(2 * t), 0.4),
                      (0.34, -0.76, 0.15 + 0.34 * wave(t, 0.25)), 8 + 6 * wave(2 * t),
                      (-52 + 5 * wave(2 * t, -0.2), -20),
                      (0.15 * wave(t), 0, 0))
    raised = Stance((-18, 22, 8), (-34, 0, 0), (0.1, 0.88, 0.05), (0.7, 0.1, 0.5), 30, (20, 0), (0, 0.1, -0.4))
    struck = Stance((36, -22, 0), (-12, 0, 0), (-0.4, -0.6, 0.42), (0.6, -0.4, -0.4), 24, (42, 0), (0, -0.45, -0.2))
    smash = sequence("Attack_01", 2.0, stand, (0, stomp(0)), (0.6, raised), (0.82, raised), (1.0, struck),
                     (1.35, struck), (2.0, stomp(0)))
    return Model(body, BUDGET, OGRE.rig(), [walk("Walk", Gait(1.6, 1.3, 0.5), stomp), smash], reach=0.8, occlusion=0.6)


def finger(rig, name, skin, nail):
    hip, knee, tip = joints(rig, name)
    root, ground, ahead = hip.lerp(rig["Body"], 0.3), Vector((tip.x, 0, tip.z)), (tip - hip) * Vector((1, 0, 1))
    ahead.normalize()
    upper, lower, last = "Hip" + name, "Knee" + name, "Foot" + name
    flushed = mix(skin, "#f0ffd0", 0.5)
    flesh = limb([root, hip, hip.lerp(knee, 0.55), knee, knee.lerp(tip, 0.5), tip, tip.lerp(ground, 0.6), ground],
                 [0.5, 0.66, 0.5, 0.62, 0.46, 0.54, 0.46, 0.2], 8, ahead.cross(Vector((0, 1, 0))),
                 colours=[skin, skin, shade(skin, 0.55), flushed, shade(skin, 0.55), flushed, skin, skin],
                 bones=["Body", ("Body", upper), upper, (upper, lower), lower, (lower, last), last, last])
    talon = horn([tip + ahead * 0.2, tip + ahead * 0.7 - Vector((0, 0.4, 0)), ground + ahead * 0.9], 0.38, nail,
                 shade(nail, 2.5), steps=3)
    return flesh + talon.bind(last)


def big_hand():
    skin, bruise = "#5fd0b0", "#7a48c8"
    rig = Rig(("Body", None, (0, 2.7, -0.4)), ("Head", "Body", (0, 3.55, 0.1)), ("Tail0", "Body", (0, 3.3, -1.4)),
              *leg_bones("ForeIndex", "Body", (-1.35, 2.6, 0.9), (-1.9, 2.6, 2.3), (-2.1, 1.1, 2.7)),
              *leg_bones("ForeMiddle", "Body", (-0.3, 2.65, 1.2), (-0.45, 2.7, 2.75), (-0.5, 1.1, 3.2)),
              *leg_bones("ForeRing", "Body", (0.8, 2.6, 1.0), (1.15, 2.6, 2.5), (1.3, 1.1, 2.9)),
              *leg_bones("HindLittle", "Body", (1.6, 2.5, 0.2), (2.75, 2.4, 0.8), (3.0, 1.0, 0.8)),
              *leg_bones("HindThumb", "Body", (-1.5, 2.5, -0.8), (-2.85, 2.3, -0.7), (-3.2, 1.0, -0.3)))
    middle = (0, 2.8, -0.2)
    palm = limb([(0, 2.45, 1.5), (0, 2.6, 1.1), (0, 2.8, 0.1), (0, 3.0, -0.9), (0, 3.5, -1.7), (0, 4.3, -2.2),
                 (0, 5.2, -2.5)],
                [(1.3, 0.3), (1.95, 0.75), (2.1, 1.0), (1.85, 1.05), (1.25, 0.95), (1.1, 0.95), (1.2, 1.05)], 12,
                bones=["Body"] * 4 + [("Body", "Tail0"), "Tail0", "Tail0"])
    palm = palm.paint(gradient("y", (3.4, mottled(skin, shade(skin, 0.75))), (5.2, bruise)))
    palm = palm.stain(bruise, (0, 3.8, 0.2), 1.7)
    palm = palm.paint(GUM, lambda centre, normal: centre.y > 5 and normal.y > 0.8)
    lid = limb([(-1.35, 0.1, -0.1), (-0.8, 0.85, 0.25), (0, 0.78, 0.55), (0.8, 0.85, 0.25), (1.35, 0.1, -0.1)],
               [0.12, 0.3, 0.3, 0.3, 0.12], 6).paint(shade(bruise, 0.6))
    lashes = join(thorn(0.7, 0.16, SOCKET, SOCKET).turn(x=-70).at(0, 1.0, 0.3).turn(z=angle)
                  for angle in range(-50, 51, 25))
    white = tube((1.25, -0.3, GUM), (1.08, 0.15, "#fff6e0"), (0.9, 0.45), (0.62, 0.62), sides=14).smooth()
    stare = join((white + slit_eye(0.58, EMBER, 14).at(z=0.72)).scale(1.12, 0.95, 1), lid, lashes)
    shackle = join(turned((1.3, -0.35, GUNMETAL), (1.42, -0.25, STEEL), (1.42, 0.25, GUNMETAL), (1.3, 0.35),
                          (1.0, 0.35), sides=10), thorn(0.6, 0.24, GOLD, GOLD).at(z=1.4).around(8))
    link = torus(0.3, 0.1, 6, 4).scale(1.35, 1, 1).paint(STEEL)
    chain = join(link.turn(x=90 * i).at(0.55 * i) for i in range(3)).turn(z=-35).at(1.65)
    knob = ellipsoid(0.38, sides=6, rings=4).at(0.26, 2.0)
    stump = (lathe([(0.38, 0.5), (0.28, 1.9)], 6) + knob.mirror()).paint(BONE)
    stitches = pinned(decal([(-0.25, -0.05), (0.25, -0.05), (0.25, 0.05), (-0.25, 0.05)], 0.02, SOCKET), palm, middle,
                      (62, 22), (76, 26), (92, 28), (108, 30))
    shapes = [palm, stare.turn(x=-48).at(rig["Head"]).bind("Head"), stitches.bind("Body"),
              [finger(rig, name, skin, "#4a2470") for name in legs(rig)],
              join(shackle, chain, stump).turn(x=-22).at(0, 4.45, -2.25).bind("Tail0")]
    drumming = {"HindThumb": 0, "ForeIndex": 0.4, "ForeMiddle": 0.8, "ForeRing": 0.2, "HindLittle": 0.6}
    reared = Posture((0, 0.9, -0.8), (-48, 0, 0), (38, 0, 0), tail=(20, 0, 0), fore=(0.5, 1.2, 1.2), hind=(0.3, 0, 0),
                     airborne=0.85)
    flat = Posture((0, -1.4, 0.4), (4, 0, 0), tail=(-12, 0, 0), fore=(0.6, 0, 1.4), hind=(0.9, 0, 0.5))
    slap = act("Attack", 2.0, (0.15, Posture((0, -0.5, 0))), (0.5, reared), (0.82, reared._replace(shift=(0, 1.5, 0))),
               (0.98, flat), (1.12, flat), (1.45, Posture()))
    clips = [crawl("Walk", Gait(1.6, 0.8, 0.7, 0.62), drumming, swaying(3)), breathing(3), slap]
    return Model(shapes, BUDGET, rig, clips, reach=0.8, occlusion=0.6)


SEGMENTS, SEGMENT_HEIGHT, PETALS, ROOTS = 4, 1.3, 6, 6
SEGMENT_TRAVEL = 1.04  # drawn in by this much each, the pillar is under 3 high and can hide below the road
MAW_HEIGHT = SEGMENTS * SEGMENT_HEIGHT + 0.5


def about_y(place, index, count):
    """Where the `index`th of `count` copies of a place lies, when they are spread about y."""
    return rotation(y=360 * (index + 0.5) / count) @ Vector(place)


def pose_pillar(pose, t, height, lean, bloom, swell=0.0):
    """The trunk slides out of itself as `height` goes to 1; the petals shut as `bloom` goes to 0."""
    for i in range(1, SEGMENTS + 1):
        bone = f"Trunk{i}" if i < SEGMENTS else "Maw"
        pose.move(bone, y=-SEGMENT_TRAVEL * (1 - height))
        pose.turn(bone, x=lean * i / 10, z=2 * wave(t, -0.1 * i))
    pose.scale("Maw", 1.25 + swell, 1 + swell, 1.25 + swell)
    for i in range(PETALS):
        pose.rotations[f"Petal{i}"] = Quaternion(about_y((1, 0, 0), i, PETALS),
                                                 radians(-105 * (1 - bloom) + 5 * wave(t, i / 3)))
    for i in range(ROOTS):
        for bone, lag in ((f"Root{i}", 0), (f"RootTip{i}", 0.2)):
            pose.rotations[bone] = Quaternion(about_y((1, 0, 0.6), i, ROOTS).normalized(),
                                              radians(16 * wave(t, i * 0.37 - lag)))


def pillar():
    bark, rind, petal = "#2f8a4a", "#9fdc3a", "#ff3d7a"
    trunk_bones = [(f"Trunk{i}", f"Trunk{i - 1}" if i else "Base", (0, i * SEGMENT_HEIGHT, 0)) for i in range(SEGMENTS)]
    rig = Rig(("Base", None, (0, 0, 0)), *trunk_bones, ("Maw", f"Trunk{SEGMENTS - 1}", (0, MAW_HEIGHT - 0.5, 0)),
              *((f"Petal{i}", "Maw", about_y((0, MAW_HEIGHT + 0.3, 1.35), i, PETALS)) for i in range(PETALS)),
              *(bone for i in range(ROOTS) for bone in (
                  (f"Root{i}", "Base", about_y((0, -0.4, 2.2), i, ROOTS)),
                  (f"RootTip{i}", f"Root{i}", about_y((0, 0.7, 3.5), i, ROOTS)))))
    rubble = hull([(-0.8, -0.6, -0.5), (0.8, -0.6, -0.5), (0.7, -0.6, 0.6), (-0.6, -0.6, 0.7), (-0.5, 0.35, -0.45),
                   (0.55, 0.2, -0.45), (0.1, -0.15, 0.4)]).paint(gradient("y", (-0.6, "#4a3428"), (0.3, "#a08468")))
    shapes = [rubble.at(z=2.2).around(ROOTS).bind("Base")]
    for i in range(SEGMENTS):
        r = 1.75 - 0.16 * i
        drum = lathe([(r * 0.8, -0.6), (r, 0.25), (r * 0.86, 0.6), (r * 0.7, 1.3)], 10, caps=False,
                     colours=[shade(bark, 0.4), rind, bark, shade(bark, 0.5)])
        warts = join(thorn(0.6, 0.22, petal).turn(x=-20).at(0, 0.25, r * 0.95),
                     bead(0.26, VENOM).turn(x=-20).at(0, 0.36, r * 0.93).turn(y=36)).turn(y=36 * i).around(5)
        shapes.append((drum + warts).at(rig[f"Trunk{i}"]).bind(f"Trunk{i}"))
    maw = turned((1.0, -0.9, bark), (1.55, -0.2), (1.58, 0.3, AMBER), (1.4, 0.5, GUM), (1.15, 0.35, GULLET),
                 (0.6, 0.0, VENOM), (0, 0.1), sides=12).smooth(70)
    maw = maw.glow(lambda centre, _: centre.xz.length < 0.5 and centre.y > -0.5)
    fang = horn([(0, 0.35, 1.32), (0, 0.8, 1.1), (0, 0.68, 0.62)], 0.2, sides=4, steps=2)
    shapes.append((maw + fang.around(12)).at(y=MAW_HEIGHT).bind("Maw"))
    blade = limb([(0, 0, -0.1), (0, 0.06, 0.45), (0, 0, 1.0), (0, -0.25, 1.65)],
                 [(0.6, 0.15), (0.98, 0.2), (0.75, 0.15), 0], 6,
                 caps=False).paint(bark).paint(gradient("z", (0, "#8a0f48"), (0.6, petal), (1.65, "#ffb060")), upward)
    blade += pinned(disc(0.14, BONE, 5), blade, (0, 0, 0.7), (90, 22), (-90, 22), (0, 20))
    shapes += [blade.turn(y=360 * (i + 0.5) / PETALS).at(rig[f"Petal{i}"]).bind(f"Petal{i}") for i in range(PETALS)]
    for i in range(ROOTS):
        root, tip = f"Root{i}", f"RootTip{i}"
        tendril = limb([(0, -0.5, 1.6), (0, -0.25, 2.7), (0, 0.7, 3.5), (0, 1.5, 3.9), (0, 2.0, 3.6)],
                       [0.5, 0.42, 0.3, 0.22, 0], 5, caps=False, colours=[shade(bark, 0.5), bark, bark, rind, petal],
                       bones=["Base", root, (root, tip), tip, tip])
        bud = ellipsoid(0.48, sides=8, rings=4).paint(rind) + scowl(slit_eye(0.36, sides=8), 0.3, SOCKET, 0).at(z=0.32)
        shapes += [tendril.turn(y=360 * (i + 0.5) / ROOTS),
                   bud.turn(x=-25).at(about_y((0, 1.75, 3.8), i, ROOTS)).bind(tip)]

    def rise(pose, t):
        pose_pillar(pose, t, keys(t, (0, 0), (0.4, 1.2), (0.62, 0.94), (0.8, 1)), keys(t, (0.4, 0), (1, 35)),
                    keys(t, (0.35, 0.1), (0.75, 1.12), (1, 1)))

    def spit(pose, t):
        pose_pillar(pose, t, keys(t, (0, 1), (0.3, 0.62), (0.44, 1.2), (0.62, 1), (1, 0)),
                    keys(t, (0, 35), (0.3, -20), (0.44, 55), (1, 16)), keys(t, (0, 1), (0.3, 0.3), (0.42, 1.2), (1, 1)),
                    keys(t, (0, 0), (0.3, 0.25), (0.46, -0.05), (0.7, 0)))
    clips = [Clip("Idle", 1.6, lambda pose, t: pose_pillar(pose, t, 0.01 * wave(t), 16, 1.04, 0.03 * wave(2 * t))),
             Clip("Born", 1.3, rise), Clip("Attack", 0.8, spit)]
    return Model(shapes, BUDGET, rig, clips, reach=0.6, occlusion=0.5, ground=-0.59)


MODELS = {"Elite": ogre, "BigHand": big_hand, "Pillar": pillar}
