"""The armoured elites: the leaping beetle, the brood spider and the scorpion."""

from enemies.anatomy import (AMBER, BONE, EMBER, GULLET, SOCKET, VENOM, bands, bead, decal, horn, pinned, plates, scowl,
                             slit_eye, teeth, thorn)
from enemies.beasts import spider_rig
from enemies.crawler import REST, SCUTTLE, TRIPOD, Posture, act, breathing, crawl, joints, legs, swaying
from enemies.elites import BUDGET
from enemies.motion import Gait, leg_bones
from kit.colour import gradient, mix, shade
from kit.forms import ellipsoid, lathe, limb
from kit.model import Model
from kit.rig import Rig
from kit.shape import join
from mathutils import Vector


def armoured_leg(rig, leg, radius, colour, band, sides=6):
    """A swollen thigh, a spurred knee and a shin like a blade."""
    hip, knee, foot = joints(rig, leg)
    outward, dark = (knee - hip).normalized(), shade(colour, 0.35)
    thigh = limb([hip, hip.lerp(knee, 0.55), knee], [radius * 0.6, radius, radius * 0.6], sides, caps=False,
                 colours=[dark, colour, dark])
    path = [knee + (knee - foot) * 0.14] + [knee.lerp(foot, share) + outward * radius * bow
                                            for share, bow in ((0, 0), (0.28, 0.6), (0.68, 0.7), (1, 0))]
    shin = limb(path, [0, radius * 1.05, radius * 1.15, radius * 0.7, 0], sides, crease=50)
    spur = thorn(radius * 2.4, radius * 0.5, band).turn(x=-90).aim(outward + Vector((0, 0.6, 0))).at(knee)
    return thigh.bind("Hip" + leg) + (bands(shin, sides, band, band, colour, dark) + spur).bind("Knee" + leg)


def face(radii, colour, iris, eye_radius):
    """A head about the origin, with a glare and a row of teeth."""
    head = ellipsoid(*radii, 10, 6).paint(gradient("y", (-radii[1], shade(colour, 0.4)), (radii[1] * 0.5, colour)))
    glare = pinned(scowl(slit_eye(eye_radius, iris, 8), eye_radius * 1.1, SOCKET), head, (0, 0, 0), (30, 24))
    mouth = decal([(-0.5, 0.14), (0, 0.06), (0.5, 0.14), (0.3, -0.3), (-0.3, -0.3)], 0.04, GULLET)
    mouth += teeth(0.9, -0.26, (-21, -7, 7, 21)).at(0, 0.1, -0.78)
    return join(head, glare.mirror(), pinned(mouth.scale(radii[0] * 0.85), head, (0, 0, 0), (0, -8)))


def six_feet():
    shell, sheen, hide = "#2260f0", "#4fe0ff", "#2a2c6a"
    rig = Rig(("Body", None, (0, 2.1, 0)), ("Head", "Body", (0, 2.3, 1.2)), ("Fang_R", "Head", (0.85, 1.9, 2.5)),
              ("Arm_R", "Body", (0.3, 3.6, 0.3)),  # the wing cases
              *leg_bones("Fore_R", "Body", (1.1, 1.8, 1.0), (2.4, 2.3, 1.9), (2.7, 0, 2.7)),
              *leg_bones("Mid_R", "Body", (1.4, 1.7, 0), (3.0, 2.3, 0.2), (3.6, 0, 0.4)),
              *leg_bones("Hind_R", "Body", (1.3, 1.8, -1.2), (3.0, 3.4, -1.8), (3.3, 0, -2.6)))
    belly = ellipsoid(1.6, 1.3, 2.3, 8, 6).at(0, 2.3, -1.0).paint(hide)
    belly = belly.paint(AMBER, lambda centre, _: centre.y > 3).glow(lambda centre, _: centre.y > 3)
    case = ellipsoid(1.15, 1.25, 2.2, 10, 6).paint(gradient("y", (-0.7, hide), (0.3, shell), (1.25, sheen)))
    case = join(case, pinned(thorn(0.8, 0.3, AMBER), case, (0, 0, 0), (25, 45), (90, 62), (160, 40)),
                pinned(bead(0.24, AMBER), case, (0, 0, 0), (35, 18), (90, 25), (145, 16)))
    collar = lathe([((1.85, 1.4), -0.6), ((1.7, 1.35), 0.35), ((1.0, 0.85), 1.0)], 8).turn(x=80).at(0, 2.75, 0.7)
    collar = collar.paint(hide) + plates(collar.without(lambda _, n: n.y < -0.5 or abs(n.z) > 0.95), 0.16,
                                         mix(shell, sheen, 0.25), shell)
    lance = horn([(0, 2.9, 2.3), (0, 3.7, 3.3), (0, 5.0, 3.1), (0, 5.7, 2.4)], 0.42, shell, AMBER, 7, 6)
    tine = horn([(0, 4.4, 3.0), (0.8, 4.8, 3.0), (0.95, 5.6, 2.6)], 0.24, mix(shell, AMBER, 0.8), AMBER, 5, 3)
    mandible = join(horn([rig["Fang_R"], (1.8, 1.8, 3.3), (1.3, 1.7, 4.3), (0.3, 1.7, 4.6)], 0.42, hide, AMBER, 6, 6),
                    horn([(1.3, 1.77, 3.5), (0.9, 1.77, 3.7), (0.55, 1.77, 3.6)], 0.2, AMBER, sides=4, steps=2))
    limbs = join(armoured_leg(rig, leg, 0.58 if leg == "Hind_R" else 0.42, shell, sheen) for leg in legs(rig))
    head = join(face((1.25, 0.95, 1.05), shell, AMBER, 0.33).at(0, 2.3, 2.1), lance, tine.mirror())
    shapes = [(belly + collar).bind("Body"), head.bind("Head"),
              join(limbs, mandible.bind("Fang_R"), case.turn(x=6, y=-5).at(1.0, 3.0, -1.3).bind("Arm_R")).mirror()]
    flying = Posture((0, 0.3, 0), (-22, 0, 0), jaw=35, arms=(38, -38, 30), fore=(0.3, 1.8, 1.0), hind=(0, 0.2, -1.6),
                     airborne=1)
    landed = Posture((0, -0.8, 0.3), (2, 0, 0), (-6, 0, 0), -14, fore=(0.3, 0, 0.3))
    leap = act("Attack_02", 2.0, (0.17, Posture((0, -0.8, -0.4), (2, 0, 0), jaw=10)), (0.4, flying),
               (0.85, flying._replace(tilt=(10, 0, 0), hind=(0.3, 1.0, -0.8))), (1.02, landed), (1.12, landed),
               (1.45, REST))
    return Model(shapes, BUDGET, rig, [crawl("Walk", Gait(1.6, 0.9, 0.6), TRIPOD, swaying(3)), breathing(3, 0.9), leap],
                 reach=0.7, occlusion=0.55)


def big_spider():
    hide, shell, rig, rump = "#5a34a0", "#e8246e", spider_rig(2.7), (0, 3.3, -2.0)
    head = face((1.35, 1.05, 1.3), shade(hide, 1.5), VENOM, 0.34)
    head += join(pinned(bead(0.17, VENOM), head, (0, 0, 0), (14, 55), (48, 52), (64, 26)),
                 pinned(thorn(0.9, 0.26, hide, shell), head, (0, 0, 0), (120, 70), (100, 42))).mirror()
    abdomen = ellipsoid(2.1, 2.0, 2.3, 12, 8).at(rump)
    abdomen = abdomen.paint(gradient("y", (1.6, shade(hide, 0.5)), (3.2, hide), (4.4, shell)))
    egg = egg_sac()
    death_mark = join(decal([(0, 0.62), (0.5, 0.5), (0.7, 0.05), (0.38, -0.3), (0.32, -0.68), (0, -0.68)], 0.08, BONE),
                      decal([(0.12, -0.05), (0.48, 0), (0.5, 0.3), (0.14, 0.14)], 0.11, SOCKET),
                      decal([(0.08, -0.68), (0.16, -0.68), (0.16, -0.4), (0.08, -0.4)], 0.11, SOCKET)).mirror()
    brood = join(pinned(egg.scale(0.55), abdomen, rump, (55, 35), (105, 45), (150, 20)),
                 pinned(egg.scale(0.4), abdomen, rump, (40, 68), (88, 12), (160, 55)),
                 pinned(thorn(0.9, 0.2, hide), abdomen, rump, (78, 55), (75, 24), (125, 25)))
    fang = horn([rig["Fang_R"] + Vector((0.25, 0.1, 0)), (1.15, 1.7, 3.0), (0.8, 0.9, 3.3), (0.3, 0.5, 3.1)], 0.34,
                shell, steps=5)
    limbs = join(armoured_leg(rig, leg, 0.3, hide, shell, 5) for leg in legs(rig))
    shapes = [head.at(0, 1.95, 1.15).bind("Head"),
              ellipsoid(1.1, 0.7, 1.2, 8, 4).at(rig["Body"]).paint(hide).bind("Body"),
              join(abdomen, brood.mirror(), pinned(death_mark.scale(1.2), abdomen, rump, (0, 33))).bind("Tail0"),
              (limbs + fang.bind("Fang_R")).mirror()]
    throw = act("Spawn", 0.8, (0.42, Posture((0, -0.45, -0.3), (-10, 0, 0), jaw=10, tail=(-10, 0, 0), swell=0.22)),
                (0.58, Posture((0, 0.45, 0.2), (10, 0, 0), (-18, 0, 0), 40, (38, 0, 0), swell=-0.16,
                               fore=(0, 1.2, 0.3))))
    return Model(shapes, BUDGET, rig, [crawl("Walk", Gait(1.6, 0.9, 0.6), SCUTTLE, swaying(3)), breathing(3), throw],
                 reach=0.7, occlusion=0.55)


def egg_sac():
    """Of radius 1, facing +z."""
    return lathe([(0.9, -0.2), (1, 0.3), (0.65, 0.9), (0, 1.15)], 7, caps=False,
                 colours=["#1f6a20", "#58c020", VENOM, "#f4ffb0"]).turn(x=90).glow()


def scorpion():
    shell, edge, hide = "#3a3470", "#ffc428", "#16122c"
    tail = [Vector(point) for point in ((0, 1.7, -2.4), (0, 2.5, -3.6), (0, 3.9, -4.1), (0, 5.3, -3.6), (0, 6.1, -2.4))]
    rig = Rig(("Body", None, (0, 1.5, -0.5)), ("Head", "Body", (0, 1.7, 0.4)),
              ("Arm_R", "Body", (1.0, 1.5, 0.5)), ("Pincer_R", "Arm_R", (1.95, 1.7, 2.9)),
              *((f"Tail{i}", f"Tail{i - 1}" if i else "Body", point) for i, point in enumerate(tail)),
              *leg_bones("Fore_R", "Body", (1.1, 1.3, -0.2), (2.6, 2.0, -0.1), (3.4, 0, 0.2)),
              *leg_bones("Mid_R", "Body", (1.1, 1.3, -1.0), (2.6, 2.0, -1.3), (3.4, 0, -1.5)),
              *leg_bones("Hind_R", "Body", (1.0, 1.3, -1.7), (2.2, 2.0, -2.4), (2.8, 0, -3.2)))

    def segment(start, end, radius, sides):
        shape = limb([start, start.lerp(end, 0.3), start.lerp(end, 0.8), start.lerp(end, 1.08)],
                     [radius * 0.62, radius * 0.95, radius, radius * 0.6], sides, caps=False, crease=50)
        return bands(shape, sides, hide, shell, edge)
    back = limb([(0, 1.6, z) for z in (0.6, -0.2, -1.0, -1.8, -2.6)],
                [(1.2, 0.8), (1.6, 1.05), (1.55, 1.0), (1.25, 0.85), (0.65, 0.55)], 8)
    back = join(back.paint(hide), plates(back.without(lambda _, normal: normal.y < -0.1), 0.18, shell, edge, 0.04),
                [thorn(0.7, 0.24, edge).turn(x=-110).at(0, 2.7, z) for z in (0.1, -0.6, -1.4)])
    links = [join(segment(a, b, 0.72 - 0.05 * i, 8),
                  thorn(0.6, 0.2, edge).turn(y=90).at(a.lerp(b, 0.65)).at(0.55).mirror())
             .bind(f"Tail{i}") for i, (a, b) in enumerate(zip(tail, tail[1:]))]
    bulb = ellipsoid(0.85, 0.8, 1.0, 10, 6).at(0, 6.2, -1.7)
    bulb = bulb.paint(gradient("z", (-2.6, "#c81818"), (-1.6, EMBER), (-0.7, AMBER)))
    sting = bulb.glow() + horn([(0, 6.3, -0.95), (0, 6.3, 0.1), (0, 5.1, 0.4)], 0.36, hide)
    elbow = Vector((2.4, 1.6, 1.2))
    hand = ellipsoid(0.85, 0.62, 1.05, 8, 5).at(2.35, 1.7, 2.3).paint(gradient("y", (1.2, edge), (2.1, shell)))
    claw = join(segment(rig["Arm_R"], elbow, 0.48, 6), hand, ellipsoid(0.45, sides=6, rings=4).at(elbow).paint(hide),
                pinned(thorn(0.5, 0.18, edge), hand, (2.35, 1.7, 2.3), (90, 45), (170, 55), (20, 60)),
                horn([(2.6, 1.7, 2.8), (3.1, 1.7, 4.0), (1.9, 1.6, 4.8)], 0.56, shell, hide, steps=5)).bind("Arm_R")
    pincer = horn([rig["Pincer_R"], (1.3, 1.7, 3.7), (1.7, 1.6, 4.4)], 0.38, shell, hide).bind("Pincer_R")
    head = face((1.2, 0.9, 1.0), shell, "#7af4ff", 0.3)
    head += horn([(0.6, 0.6, 0), (1.1, 1.0, 0), (1.0, 1.6, -0.4)], 0.24, edge).mirror()
    limbs = join(armoured_leg(rig, leg, 0.3, edge, shell, 5) for leg in legs(rig))
    shapes = [back.bind("Body"), head.at(0, 1.85, 0.9).bind("Head"), links, sting.bind("Tail4"),
              join(limbs, claw, pincer).mirror()]

    def strike(name, side):
        drawn = Posture((0, -0.2, -0.4), (-8, 0, 0), jaw=35, tail=(-20, 0, -22 * side), curl=(-4, 0, 0),
                        arms=(-32, 28, 0))
        struck = Posture((0, 0.1, 0.3), (12, 0, 0), (-14, 0, 0), -8, (58, 6 * side, 0), (-6, 0, 0), arms=(-10, 16, 0))
        return act(name, 0.93, (0.36, drawn), (0.42, drawn), (0.55, struck), (0.64, struck))
    clips = [crawl("Run", Gait(1.6, 0.8, 0.5), TRIPOD, swaying(2.5)), breathing(2.5), strike("Attack_01", -1),
             strike("Attack_02", 1)]
    return Model(shapes, BUDGET, rig, clips, reach=0.7, occlusion=0.55)


MODELS = {"SixFeet": six_feet, "BigSpider": big_spider, "Scorpion": scorpion}
