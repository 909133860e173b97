"""The dead that still walk on two legs."""

from enemies import zombie_clips
from enemies.anatomy import BONE, bands, claw_hand, decal, disc, horn, mandible, ragged, skull, thorn
from enemies.biped import Figure
from kit.colour import gradient, shade
from kit.forms import box, ellipsoid, hull, lathe, limb, spike
from kit.hardware import BLACK, GOLD, GUNMETAL, LEATHER, ORANGE, RED, STEEL, WHITE, YELLOW, row
from kit.model import Model
from kit.shape import blend, join

AVERAGE = Figure((0.25, 1.15), 0.2, (0.56, 1.95, 0), 1.0, (0, 2.62, 0.16), 0.6)
STOUT = Figure((0.32, 1.08), 0.2, (0.72, 1.82, 0), 0.95, (0, 2.46, 0.2), 0.6)
SLIGHT = Figure((0.2, 1.1), 0.18, (0.44, 1.82, 0), 0.92, (0, 2.46, 0.14), 0.58)
LANKY = Figure((0.22, 1.35), 0.2, (0.5, 2.18, 0), 1.15, (0, 2.8, 0.18), 0.54)
HULKING = Figure((0.55, 1.55), 0.3, (1.42, 3.45, 0), 2.0, (0, 3.95, 0.72), 0.68)
CLERK_SKIN = "#7fd648"


def arm(figure, radii, colours, sides=5):
    """From the shoulder to the wrist: a sleeve, a cuff, the elbow and the forearm."""
    path = [figure.along_arm(share) for share in (-0.2, 0, 0.36, 0.52, 1.02)]
    bones = ["Arm_R", "Arm_R", "Arm_R", ("Arm_R", "Forearm_R"), "Forearm_R"]
    return bands(limb(path, [0, *radii], sides, caps=False, bones=bones), sides, *colours)


def leg(figure, radii, colours, shoe, sides=5):
    path = [figure.along_leg(share) for share in (-0.12, 0.5, 0.72, 1.05)]
    trouser = limb(path, radii, sides, caps=False, bones=["Hips", ("Hip_R", "Knee_R"), "Knee_R", "Foot_R"])
    foot = hull([(x * side, y, z) for side in (-1, 1)
                 for x, y, z in ((0.8, 0, -1), (1.15, 0, 2.5), (0.9, 0.8, 2.2), (0.7, 1.5, -0.7))], crease=70)
    foot = foot.scale(figure.ankle).at(figure.along_leg(1).x).paint(shoe).bind("Foot_R")
    return bands(trouser, sides, *colours) + foot


def trunk(figure, hem, belly, colours, drop=0.1):
    """Eight-sided and flat in front; `hem` and `belly` are (half width, half depth)."""
    waist, (width, shoulder, _) = figure.hip[1], figure.shoulder
    rings = [(hem, waist - drop), (belly, waist + 0.32), ((width, 0.38), shoulder + 0.04), (0, shoulder + 0.34)]
    shirt = ragged(lathe(rings, 8, caps=False, crease=80), waist - drop, 0.18)
    return bands(shirt, 8, *colours)


def zombie(figure, skin, head, torso, sleeve, trousers, shoe, clips=zombie_clips.WALKER, girth=1.0, held=()):
    """Puts a head and a torso together with limbs. A limb is bare where its cloth is the skin's colour."""
    waist = figure.hip[1]
    limbs = join(arm(figure, [r * girth for r in (0.23, 0.21, 0.12, 0.14)], (sleeve, sleeve, skin)),
                 claw_hand(skin, 0.5).at(figure.along_arm(1)).bind("Hand_R"),
                 leg(figure, [r * girth for r in (0.19, 0.21, 0.2, 0.11)], (trousers, trousers, skin), shoe))
    body = join(figure.fit_head(head, mandible(skin)), limbs.mirror(), held,
                torso.bind(blend("y", (waist - 0.1, "Hips"), (waist + 0.35, "Spine"))))
    return Model(body, 600, figure.rig(), clips, reach=0.35, occlusion=0.55)


def clerk_head():
    lobe = ellipsoid(0.36, 0.36, 0.62, 6, 3).at(0.28).paint(gradient("y", (-0.2, "#c22a5c"), (0.2, "#ff8fb5")))
    return skull(CLERK_SKIN) + lobe.mirror().at(y=0.92).turn(z=-14)


def clerk():
    shirt = "#e9f0f5"
    tie = decal([(0, 2.0), (0.16, 1.32), (0.02, 1.08), (-0.14, 1.32)], 0.41, RED)
    torso = trunk(AVERAGE, (0.52, 0.4), (0.48, 0.4), [shirt]).stain("#b8323c", (0.45, 1.4, 0.3), 0.35) + tie
    return zombie(AVERAGE, CLERK_SKIN, clerk_head(), torso, shirt, "#3c4f9a", "#4a2a1a")


def road_worker():
    skin = "#56c27a"
    hard_hat = lathe([((1.14, 1.26), 0, 0.1), (0.98, 0.1), (0.85, 0.52), (0, 0.82)], 8, crease=50).paint(YELLOW)
    head = skull(skin, (0.22, 0.29)) + hard_hat.turn(x=-20, z=8).at(0, 0.62, -0.14)
    vest = trunk(STOUT, (0.64, 0.5), (0.76, 0.62), [ORANGE])
    stripe = lathe([((0.78, 0.64), 1.38), ((0.765, 0.55), 1.56)], 8, caps=False).paint(WHITE)
    return zombie(STOUT, skin, head, vest + stripe, ORANGE, "#35507a", LEATHER, girth=1.2)


def bridesmaid():
    skin, dress, hair = "#7fdcc0", "#f0489c", "#8a2fc8"
    locks = ragged(lathe([(1.14, 0), (1.02, 0.6), (0, 1.1)], 8, caps=False, crease=80), 0, 0.3)
    pigtail = limb([(0.7, 0.75, -0.3), (1.35, 0.8, -0.35), (1.7, -0.3, -0.3)], [0.15, 0.42, 0], 4, caps=False)
    head = skull(skin, (0.28, 0.28)) + (locks.turn(x=-42).at(0, 0.32, -0.16) + pigtail.mirror()).paint(hair)
    torso = trunk(SLIGHT, (0.76, 0.72), (0.33, 0.3), [dress, shade(dress, 1.5)], drop=0.3)
    return zombie(SLIGHT, skin, head, torso, dress, skin, hair, girth=0.85)


def farmer():
    skin, shirt, denim, straw = "#b4d44a", "#d8382e", "#2f6fd0", "#e8b95c"
    hat = bands(lathe([(1.6, 0.06), (0.85, 0.05), (0.78, 0.3), (0.6, 0.72)], 8, crease=50), 8, straw, LEATHER, straw)
    head = skull(skin, (0.33, 0.2)) + hat.turn(x=-26, z=-8).at(0, 0.74, -0.22)
    bib = join(decal([(-0.22, 1.6), (0.22, 1.6), (0.22, 2.0), (-0.22, 2.0)], 0.37, denim),
               decal([(0.12, 1.95), (0.24, 1.95), (0.26, 2.24), (0.14, 2.24)], 0.38, GOLD).mirror())
    torso = trunk(LANKY, (0.48, 0.38), (0.42, 0.36), [denim, shirt]) + bib
    return zombie(LANKY, skin, head, torso, shirt, denim, "#3a3026", girth=0.9)


def runner():
    skin, jersey, dye = "#c4dcec", "#20242f", "#ff1f8a"
    blade = thorn(0.95, 0.4, dye, "#ffb0e0").scale(0.7, 1.2, 1).at(z=0.9)
    crest = [blade.turn(x=-pitch) for pitch in (55, 82, 110, 140)]
    spines = row(spike((0, 1.6, -0.26), (0, 1.72, -0.75), 0.15).paint(BONE), 3, (0, 0.27, 0))
    ribs = row(decal([(-0.24, 1.7), (0.24, 1.7), (0.28, 1.79), (-0.28, 1.79)], 0.36, BONE), 3, (0, 0.16, 0))
    torso = join(trunk(LANKY, (0.4, 0.32), (0.3, 0.28), [jersey]), spines, ribs)
    head = join(skull(skin, (0.28, 0.28), "#ff7a50"), crest)
    return zombie(LANKY, skin, head, torso, skin, dye, YELLOW, zombie_clips.RUNNER, girth=0.85)


def shield_walker():
    skin, uniform = "#8fcf6a", "#2b449c"
    cap = lathe([((0.95, 1.15), -0.06, 0.3), (0.92, 0.04), (0.9, 0.24), (1.25, 0.58, 0.1), (0, 0.7)], 8, crease=45)
    cap = bands(cap, 8, BLACK, WHITE, uniform) + disc(0.27, GOLD, 5).turn(x=25).at(0, 0.38, 1.12)
    head = skull(skin, (0.26, 0.26)) + cap.turn(x=-14).at(0, 0.62, -0.06)
    baton = limb([(0, -0.25, 0.35), (0, 1.1, 0.35)], [0.07, 0.13], 4).paint(STEEL).at(STOUT.along_arm(1))
    torso = trunk(STOUT, (0.6, 0.46), (0.66, 0.5), [BLACK, uniform])
    return zombie(STOUT, skin, head, torso, uniform, uniform, BLACK, zombie_clips.SHIELD_WALKER, 1.2,
                  baton.bind("Hand_R"))


def fist(skin, size):
    """A right fist ahead of its wrist at the origin."""
    knuckle = limb([(0, 0.3, 0.6), (0, 0.26, 1.08), (0, -0.36, 1.02)], [0.17, 0.2, 0.16], 4)
    thumb = limb([(-0.4, 0, 0.3), (-0.66, -0.2, 0.6), (-0.4, -0.42, 0.85)], [0.2, 0.2, 0.14], 4)
    hand = lathe([((0.36, 0.34), -0.05), ((0.56, 0.46), 0.35), ((0.54, 0.42), 0.95)], 6, crease=100).turn(x=90)
    return join(hand, row(knuckle.at(-0.34), 3, (0.34, 0, 0)), thumb).scale(size).paint(skin)


def giant():
    figure, skin, pale, shorts = HULKING, "#9a62e0", "#d9b4f5", "#5c7a2e"
    torso = lathe([((0.85, 0.7), 1.3), ((1.0, 0.9), 1.75, 0.1), ((1.12, 1.0), 2.3, 0.15), ((1.45, 0.95), 3.2),
                   ((1.2, 0.85), 3.85, -0.1), ((0.5, 0.45), 4.25, -0.1)], 10, crease=100)
    torso = bands(torso, 10, shorts, skin).stain(pale, (0, 2.4, 1.1), 1.1).stain(shade(skin, 0.5), (0, 4, -0.7), 1.2)
    spines = [horn([(x, y, z), (x * 1.2, y + 0.6, z - 0.1), (x * 1.5, y + 0.9, z - 0.5)], 0.24, sides=4, steps=2)
              for x, y, z in ((0.4, 4.05, -0.3), (1.0, 3.75, -0.2), (0.5, 3.4, -0.8))]
    buckle = box(0.5, 0.36, 0.14).at(0, 1.72, 0.98).paint(GOLD)
    shackle = limb([figure.along_arm(0.8), figure.along_arm(1)], 0.6, 7, crease=60).paint(GUNMETAL)
    limbs = join(arm(figure, [0.72, 0.54, 0.42, 0.52], [skin], 7), shackle.bind("Forearm_R"),
                 fist(pale, 1.0).at(figure.along_arm(1)).bind("Hand_R"),
                 leg(figure, [0.55, 0.46, 0.42, 0.28], (shorts, shorts, skin), skin, 6))
    tusks = spike((0.52, -0.7, 0.7), (0.8, 0.05, 1.05), 0.2).paint(BONE).mirror()
    head = figure.fit_head(skull(pale, (0.24, 0.24)), mandible(skin).scale(1.25, 1.05, 1.1) + tusks)
    body = join(head, limbs.mirror(),
                join(torso, join(spines).mirror(), buckle).bind(blend("y", (1.5, "Hips"), (2.3, "Spine"))))
    return Model(body, 900, figure.rig(), zombie_clips.GIANT, reach=0.6, occlusion=0.6)


MODELS = {"Walker_A": clerk, "Walker_B": road_worker, "Walker_C": bridesmaid, "Walker_D": farmer, "Runner": runner,
          "ShieldWalker": shield_walker, "Giant": giant}
