"""The armoured car, and the parts that make it a gun carrier or a bulldozer."""

from math import cos, sin, tau

from kit.forms import box, cylinder, ellipsoid, extrude, limb, polygon, spike
from kit.hardware import (BLACK, BLUE, CHROME, CYAN, GOLD, GUNMETAL, OLIVE, ORANGE, RED, STEEL, WHITE, YELLOW, axle,
                          badge, bore, plate, row, star, tube, turned)
from kit.shape import join

NAVY, GLASS, TYRE = "#24397c", "#8fe6ff", "#2b2d38"
# The wheels sit half under the body, so that the car stays narrow enough to be seen whole at either side of the road.
TRACK = 1.02
# The saws ride on the rear deck, inside the wheels.
SAW_X, SAW_Y, SAW_Z = 0.96, 2.1, -0.9


def cab():
    shell = box(1.9, 0.62, 1.35, 0.09, top=(0.84, 0.62)).at(0, 1.85, 0.42).paint(BLUE)
    roof = box(1.66, 0.1, 0.95, 0.04).at(0, 2.17, 0.42).paint(WHITE)
    windscreen = box(0.66, 0.4, 0.06).turn(x=-22.5).at(0.38, 1.88, 0.95).paint(GLASS)
    window = box(0.06, 0.32, 0.8, top=(1, 0.75)).turn(z=14).at(0.85, 1.88, 0.42).paint(GLASS)
    lamp = cylinder(0.12, 0.16, 6, top=0.08).at(0.64, 2.29, 0.6).paint(ORANGE).glow()
    return join(shell, roof, join(windscreen, window, lamp).mirror())


def nose():
    stripe = polygon([(0.08, 1.607, 1.05), (0.3, 1.607, 1.05), (0.3, 1.43, 1.98), (0.08, 1.43, 1.98)]).at(y=0.01)
    intake = box(0.36, 0.14, 0.55, 0.04).turn(x=11).at(0.62, 1.55, 1.5).paint(GUNMETAL)
    headlight = tube((0.2, 1.95, GUNMETAL), (0.2, 2.16), sides=8)
    headlight += tube((0.15, 2.16, "#fff2b0"), (0, 2.22), sides=8).glow()
    grille = row(box(0.08, 0.36, 0.1).at(-0.3, 1.05, 2.13).paint(CHROME), 5, (0.15, 0, 0))
    bumper = box(2.3, 0.3, 0.3, 0.08).at(0, 0.68, 2.15).paint(STEEL)
    return join(join(stripe.paint(WHITE), intake, headlight.at(0.72, 1.1)).mirror(), grille, bumper)


def tail():
    deck = box(1.8, 0.4, 1.7, 0.08, top=(0.9, 0.92)).at(0, 1.72, -1.0).paint(NAVY)
    hatch = turned((0.68, 1.9, STEEL), (0.66, 1.97, GUNMETAL), (0.5, 1.97, BLUE), (0.44, 2.05), (0, 2.08), sides=12)
    emblem = badge(star(0.36, 0.16), 0.08).turn(x=-90, y=180).at(y=2.07).paint(GOLD)
    exhaust = limb([(1.02, 1.3, -1.75), (1.02, 2.0, -1.85), (1.02, 2.25, -2.1)], 0.12, 6).paint(CHROME)
    soot = cylinder(0.085, 0.02, 6).aim((0, 1, -1)).at(1.02, 2.255, -2.105).paint(BLACK)
    light = box(0.3, 0.16, 0.14).at(0.8, 1.22, -2.12).paint("#ff4434").glow()
    drum = axle((0.27, -0.55, ORANGE), (0.3, -0.5), (0.3, -0.3, BLACK), (0.3, -0.2, ORANGE), (0.3, 0.2, BLACK),
                (0.3, 0.3, ORANGE), (0.3, 0.5), (0.27, 0.55), sides=8).at(0, 1.6, -2.02)
    bumper = box(2.3, 0.26, 0.3, 0.07).at(0, 0.75, -2.15).paint(STEEL)
    return join(deck, (hatch + emblem).at(z=-0.95), join(exhaust, soot, light).mirror(), drum, bumper)


def flank():
    mudguard = plate([(-0.78, 0.98), (-0.66, 0.98), (-0.38, 1.3), (0.38, 1.3), (0.62, 1.1), (0.72, 1.16), (0.45, 1.47),
                      (-0.45, 1.47)], 0.56, BLUE, 0.05) + box(0.4, 0.03, 0.22).at(y=1.48).paint(YELLOW)
    locker = box(0.42, 0.42, 0.86, 0.06).at(1.04, 1.2).paint(OLIVE) + box(0.45, 0.45, 0.12).at(1.04, 1.2).paint(BLACK)
    return join(mudguard.at(TRACK - 0.04, 0, 1.3), mudguard.turn(y=180).at(TRACK - 0.04, 0, -1.3), locker)


def body():
    tub = plate([(-1.8, 0.55), (1.8, 0.55), (2.12, 0.85), (2.12, 1.3), (1.98, 1.43), (1.05, 1.607), (-1.9, 1.607),
                 (-2.12, 1.35), (-2.12, 0.85)], 2.1, BLUE, 0.1)
    axles = row(axle((0.14, -TRACK, BLACK), (0.14, TRACK), sides=5).at(0, 0.62, -1.3), 2, (0, 0, 2.6))
    return join(tub, axles, cab(), nose(), tail(), flank().mirror())


def wheel():
    half = axle((0.57, 0, TYRE), (0.57, 0.16), (0.48, 0.25), (0.36, 0.25, GOLD), (0.3, 0.22, GUNMETAL),
                (0.15, 0.17, CHROME), (0.11, 0.26), (0, 0.27), sides=10)
    lug = box(0.2, 0.25, 0.1).at(0, 0.125, 0.57).paint("#4b4f60").without(lambda _, normal: normal.z < -0.5)
    return half.mirror() + (lug + lug.at(y=-0.25).turn(y=22.5)).around(8).turn(z=90)


def cannon():
    ring = turned((0.7, 0, GUNMETAL), (0.7, 0.14), (0.5, 0.26), sides=12)
    turret = box(1.45, 0.78, 1.5, 0.16, top=(0.82, 0.78)).at(0, 0.62, -0.02).paint(ORANGE)
    lid = turned((0.36, 1.0, GUNMETAL), (0.36, 1.07, WHITE), (0.3, 1.11), (0, 1.13)).at(z=-0.08)
    emblem = badge(star(0.27, 0.12), 0.06).turn(x=-90, y=180).at(0, 1.125, -0.08).paint(BLUE)
    barrel = tube((0.23, 0.55, GUNMETAL), (0.23, 1.0, GOLD), (0.19, 1.1, STEEL), (0.15, 1.12), (0.15, 1.7, GUNMETAL),
                  (0.22, 1.76), (0.22, 1.88, ORANGE), (0.22, 1.97, GUNMETAL), *bore(0.22, 2.1), sides=8).at(0.3, 0.7)
    magazine = axle((0.33, 0.6, GUNMETAL), (0.33, 0.86), (0.25, 0.93, GOLD), (0, 0.95), sides=8).at(0, 0.6, -0.1)
    aerial = limb([(-0.45, 0.9, -0.5), (-0.5, 1.8, -0.75)], [0.035, 0.02], 4).paint(STEEL)
    beacon = ellipsoid(0.08, sides=5, rings=3).at(-0.5, 1.8, -0.75).paint(CYAN).glow()
    return join(ring, turret, lid, emblem, (barrel + magazine).mirror(), aerial, beacon)


def scoop(width, height, stripes):
    """A curved blade with teeth below and warning stripes along its top."""
    curved = plate([(0.45, 0.04), (0.1, 0.3), (-0.02, 0.62), (0.1, 0.94), (-0.22, 0.94), (-0.3, 0.55), (-0.18, 0.06)],
                   width, YELLOW, 0.04).scale(1, height / 1.1, 1)
    pitch = width / stripes
    rail = [box(pitch, 0.2, 0.46).warp(lambda p: (p.x + 0.35 * p.z, p.y, p.z)).paint(BLACK if i % 2 else YELLOW)
            .at((i + 0.5) * pitch - width / 2, height - 0.1, -0.05) for i in range(stripes)]
    teeth = round(width / 0.53)
    tooth = spike((0, 0.16, 0.22), (0, 0.05, 0.95), (0.24, 0.16)).paint(CHROME).flat()
    return join(curved, rail, row(tooth.at((width / teeth - width) / 2), teeth, (width / teeth, 0, 0)))


def dozer_blade():
    ram = tube((0.13, -0.8, GUNMETAL), (0.13, -0.45, CHROME), (0.08, -0.45), (0.08, -0.2), sides=6).at(0.8, 0.9)
    return scoop(2.7, 1.3, 9) + ram.mirror()


def dozer_wing():
    return scoop(0.72, 1.0, 2)


def saw(teeth=12):
    outline = [(radius * sin(tau * (i + lead) / teeth), radius * cos(tau * (i + lead) / teeth))
               for i in range(teeth) for radius, lead in ((0.72, 0), (0.88, 0.45), (0.95, 0.95))]
    disc = turned((0.64, 0.03, STEEL), (0.6, 0.05), (0.36, 0.05, RED), (0.32, 0.13), (0.14, 0.13, GOLD), (0.12, 0.2),
                  (0, 0.21), sides=12)
    slot = box(0.09, 0.02, 0.2).turn(y=25).at(0, 0.05, 0.49).paint(BLACK)
    return join(extrude(outline, 0.06, "y").flat().paint(CHROME), disc, slot.around(4))


def saw_arms():
    arm = box(0.7, 0.16, 0.3, 0.04).at(SAW_X - 0.3, SAW_Y - 0.2, SAW_Z).paint(YELLOW)
    motor = turned((0.22, -0.4, GUNMETAL), (0.22, -0.06), (0.15, -0.01, ORANGE), (0, 0), sides=8)
    return (arm + motor.at(SAW_X, SAW_Y, SAW_Z)).mirror()
