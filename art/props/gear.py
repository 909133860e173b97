"""The helmets and armours that the soldier can own, centred on the origin. A is field kit, B is powered."""

from kit.forms import box, curve, ellipsoid, extrude, lathe, limb, torus
from kit.hardware import (BLACK, CHROME, CYAN, GOLD, GUNMETAL, LEATHER, ORANGE, RED, STEEL, WHITE, YELLOW, axle,
                          badge, centred, plate, row, star, tube, turned)
from kit.shape import join

KHAKI, MOSS, OLIVE = "#ecc878", "#5c8c30", "#8cb83e"


def field_helmet():
    dome = lathe([(0.46, 0), (0.56, -0.05), (0.58, 0.0), (0.51, 0.08), (0.5, 0.24), (0.45, 0.4), (0.34, 0.54),
                  (0.18, 0.62), (0, 0.64)], 20).paint(OLIVE).paint(MOSS, lambda centre, _: centre.y < 0.02)

    def skirted(p):
        """The brim drops over the ears and the neck."""
        return p.x, p.y - 0.16 * max(0, 1 - p.y * 12) * min(1, max(0, 0.9 - 2 * p.z)), p.z
    band = lathe([(0.51, 0.1), (0.53, 0.11), (0.52, 0.22), (0.5, 0.23)], 20, caps=False).paint(LEATHER)
    goggle = tube((0.16, -0.06, GUNMETAL), (0.16, 0.06, CHROME), (0.125, 0.08, ORANGE), (0.08, 0.1), (0, 0.11),
                  sides=12)
    strap = limb(curve([(0.46, -0.05, 0.05), (0.44, -0.5, 0.2), (0, -0.5, 0.24)], 6), (0.02, 0.055), 4).paint(LEATHER)
    chin = box(0.26, 0.1, 0.16, 0.03).at(0, -0.49, 0.24).paint(KHAKI)
    emblem = badge(star(0.14, 0.065), 0.04).turn(x=-42).at(0, 0.48, 0.42).paint(WHITE)
    return centred(join(dome.warp(skirted), band,
                        (goggle.scale(1.1, 0.9, 1).turn(y=20).at(0.18, 0.18, 0.48) + strap).mirror(), chin, emblem))


def power_helmet():
    shell = lathe([(0.3, -0.46), (0.43, -0.34), (0.49, -0.1), (0.5, 0.1), (0.45, 0.3), (0.33, 0.45), (0.17, 0.53),
                   (0, 0.55)],
                  16).paint(RED)

    def wrapped(outline, depth):
        """Half of a piece of the face, swept back from the nose."""
        return extrude(outline, depth, bevel=0.015).warp(lambda p: (p.x, p.y, p.z + 0.47 - 0.5 * p.x)).mirror()
    socket = wrapped([(0, -0.2), (0.38, -0.12), (0.42, 0.2), (0, 0.12)], 0.14).paint(BLACK)
    visor = wrapped([(0, -0.11), (0.3, -0.06), (0.36, 0.11), (0, 0.02)], 0.18).paint(CYAN).glow()
    brow = wrapped([(0, 0.05), (0.42, 0.15), (0.6, 0.56), (0.32, 0.28), (0, 0.21)], 0.22).paint(GOLD)
    jaw = wrapped([(0, -0.54), (0.24, -0.46), (0.4, -0.12), (0.16, -0.2), (0, -0.13)], 0.22).paint(CHROME)
    vent = wrapped([(0.05, -0.44), (0.11, -0.42), (0.11, -0.26), (0.05, -0.25)], 0.24).paint(GUNMETAL)
    crest = plate([(0.46, 0.2), (0.4, 0.52), (0.1, 0.72), (-0.42, 0.7), (-0.3, 0.52), (-0.45, 0.2)], 0.13, GOLD)
    ear = axle((0.21, 0.4, GUNMETAL), (0.21, 0.55, GOLD), (0.15, 0.59, CYAN), (0, 0.6), sides=12).at(0, -0.08, -0.04)
    return centred(join(shell, socket, visor, brow, jaw, vent, crest, ear.mirror()))


def _torso(colour):
    trunk = lathe([((0.38, 0.26), -0.52), ((0.39, 0.28), -0.2), ((0.48, 0.3), 0.15), ((0.46, 0.25), 0.38),
                   ((0.22, 0.18), 0.5)],
                  14).paint(colour).paint(BLACK, lambda _, normal: normal.y > 0.99)
    return trunk + ellipsoid(0.08, 0.19, 0.17, 8, 4).at(0.44, 0.16).paint(BLACK).mirror()


def _belt(colour, buckle):
    return join(lathe([((0.41, 0.3), -0.56), ((0.42, 0.31), -0.42)], 14).paint(colour),
                box(0.2, 0.17, 0.07, 0.025).at(0, -0.49, 0.31).paint(buckle))


def field_vest():
    collar = torus(0.23, 0.07, 12, 5).turn(x=14).at(y=0.5).paint(MOSS)
    strap = limb(curve([(0.29, 0.15, 0.29), (0.35, 0.64, 0.26), (0.35, 0.64, -0.26), (0.29, 0.15, -0.26)], 7),
                 (0.12, 0.045), 4)
    pad = turned((0.21, -0.05, MOSS), (0.22, 0.01, OLIVE), (0.15, 0.11), (0, 0.14), sides=12).turn(z=-38).at(0.5, 0.3)
    clasp = box(0.17, 0.1, 0.06, 0.02).at(0.29, 0.25, 0.32).paint(STEEL)
    breast = extrude([(-0.3, -0.08), (0.3, -0.08), (0.34, 0.14), (0.18, 0.34), (-0.18, 0.34), (-0.34, 0.14)], 0.12,
                     bevel=0.03)
    pouch = join(box(0.22, 0.28, 0.14, 0.035).paint(KHAKI), box(0.235, 0.12, 0.17, 0.03).at(y=0.1).paint(LEATHER),
                 box(0.05, 0.06, 0.03).at(0, 0.05, 0.09).paint(YELLOW))
    return centred(join(_torso(OLIVE), collar, (strap.paint(KHAKI) + clasp + pad).mirror(),
                        breast.at(z=0.27).paint(MOSS), badge(star(0.16, 0.075), 0.05).at(0, 0.13, 0.33).paint(WHITE),
                        row(pouch.at(-0.25, -0.25, 0.3), 3, (0.25, 0, 0)), _belt(LEATHER, STEEL)))


def power_armour():
    collar = lathe([(0.3, 0.4), (0.28, 0.58), (0.22, 0.58), (0.2, 0.48)], 12, caps=False).turn(x=8).paint(GOLD)
    pectoral = extrude([(0, -0.12), (0.3, -0.06), (0.45, 0.14), (0.38, 0.38), (0, 0.32)], 0.18, bevel=0.045).paint(RED)
    ribs = [box(0.52 - 0.07 * i, 0.13, 0.14, 0.035).at(0, -0.19 - 0.13 * i, 0.25).paint(CHROME) for i in range(2)]
    reactor = tube((0.19, 0, GOLD), (0.19, 0.08), (0.14, 0.11), sides=12)
    reactor += tube((0.125, 0.11, CYAN), (0, 0.15), sides=12).glow()
    pauldron = turned((0.27, -0.08, GOLD), (0.3, -0.05), (0.29, 0.02, RED), (0.25, 0.14), (0.15, 0.23), (0, 0.26),
                      sides=12)
    pauldron = pauldron.smooth(60) + turned((0.085, 0.22, CHROME), (0, 0.44), sides=8)
    tasset = box(0.26, 0.24, 0.34, 0.05, top=(0.7, 0.9)).turn(z=14).at(0.35, -0.57, 0.08).paint(RED)
    side = join(pectoral.warp(lambda p: (p.x, p.y, p.z + 0.31 - 0.28 * p.x)), pauldron.turn(z=-30).at(0.54, 0.32),
                tasset)
    return centred(join(_torso(GUNMETAL), collar, side.mirror(), ribs, reactor.at(0, 0.1, 0.35), _belt(BLACK, GOLD)))
