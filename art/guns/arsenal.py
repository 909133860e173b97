"""The soldier's guns, in his model space: the right fist closes round the origin and the muzzle points along +z."""

from kit.colour import gradient
from kit.forms import box, curve, ellipsoid, extrude, limb, spike, torus
from kit.hardware import (BLACK, BLUE, BOLT, CHROME, CYAN, GOLD, GUNMETAL, OLIVE, ORANGE, RED, STEEL, WHITE, WOOD,
                          YELLOW, axle, badge, bore, plate, row, star, tube, turned)
from kit.shape import join


def grip(colour=GUNMETAL, top=0.07):
    handle = plate([(-0.03, top), (0.08, top), (0.05, -0.02), (0.03, -0.16), (-0.1, -0.14), (-0.06, -0.02)], 0.09,
                   colour)
    guard = limb([(0, -0.04, 0.04), (0, -0.05, 0.13), (0, -0.01, 0.17), (0, top, 0.17)], (0.022, 0.012), 4)
    return handle + guard.paint(GUNMETAL) + spike((0, top, 0.09), (0, -0.025, 0.115), 0.022).paint(CHROME)


def stock(y, colour, back=-0.3):
    body = plate([(0, y + 0.05), (-0.1, y + 0.03), (back, y + 0.04), (back, y - 0.18), (-0.12, y - 0.07),
                  (0, y - 0.07)],
                 0.11, colour)
    return body + box(0.125, 0.25, 0.05, 0.015).at(0, y - 0.07, back).paint(BLACK)


def sight(y, z, colour=GUNMETAL):
    return box(0.035, 0.07, 0.07, top=(0.7, 0.4)).at(0, y, z).paint(colour)


def on_flanks(shape, x, y, z):
    """Puts a shape that faces +z on both sides of a gun."""
    return shape.turn(y=90).at(x, y, z).mirror()


def vents(count, x, y, z, step=0.06, height=0.06, colour=BLACK):
    return row(box(2 * x, height, 0.025).turn(x=15).at(0, y, z).paint(colour), count, (0, 0, step))


def pistol():
    return join(
        grip(WOOD),
        plate([(-0.08, 0.03), (0.2, 0.03), (0.24, -0.02), (0.54, -0.02), (0.58, 0.07), (-0.1, 0.07)], 0.12, GUNMETAL),
        plate([(-0.1, 0.06), (0.58, 0.04), (0.6, 0.17), (0.55, 0.2), (-0.06, 0.2)], 0.155, CHROME),
        box(0.06, 0.025, 0.46).at(0, 0.205, 0.26).paint(ORANGE),
        box(0.162, 0.045, 0.24).at(0, 0.125, 0.38).paint(ORANGE),
        tube((0.052, 0.56, GOLD), *bore(0.052, 0.66)).at(y=0.096),
        vents(3, 0.081, 0.13, -0.02, 0.05, 0.08, GUNMETAL),
        sight(0.23, 0.52), sight(0.22, -0.02).scale(2.4, 1, 1),
        spike((0, 0.1, -0.07), (0, 0.2, -0.16), 0.04).paint(GOLD),
        box(0.105, 0.04, 0.16, 0.012).turn(x=8).at(0, -0.16, -0.035).paint(GOLD))


def rifle():
    return join(
        grip(), stock(0.15, WOOD),
        plate([(-0.05, 0.05), (0.42, 0.05), (0.42, 0.24), (0.02, 0.24), (-0.05, 0.19)], 0.15, GUNMETAL),
        plate([(0.42, 0.04), (0.72, 0.06), (0.76, 0.11), (0.76, 0.21), (0.72, 0.24), (0.42, 0.25)], 0.18, WOOD),
        plate([(0.22, 0.07), (0.37, 0.07), (0.39, -0.08), (0.48, -0.21), (0.35, -0.29), (0.25, -0.12)], 0.1, ORANGE),
        vents(3, 0.094, 0.17, 0.51, 0.08),
        box(0.16, 0.05, 0.2).at(0, 0.16, 0.22).paint(STEEL),
        tube((0.04, 0.74, STEEL), (0.04, 0.93, GUNMETAL), (0.062, 0.95), *bore(0.062, 1.09)).at(y=0.144),
        limb([(0, 0.215, 0.74), (0, 0.215, 0.86), (0, 0.16, 0.91)], 0.026).paint(GUNMETAL),
        sight(0.235, 1.0, ORANGE),
        tube((0.045, 0.1, BLACK), (0.06, 0.12, STEEL), (0.06, 0.28, ORANGE), (0.07, 0.29), (0.07, 0.33),
             (0.05, 0.33, CYAN), (0, 0.34), sides=8).at(y=0.29))


def shotgun():
    barrel = tube((0.06, 0.3, STEEL), (0.06, 1.08, GUNMETAL), (0.078, 1.11), *bore(0.078, 1.226)).at(0.062, 0.176)
    shell = turned((0.032, -0.075, GOLD), (0.032, -0.035, YELLOW), (0.027, 0.07), sides=6)
    return join(
        grip(), stock(0.16, RED), barrel.mirror(),
        plate([(-0.06, 0.05), (0.42, 0.03), (0.46, 0.27), (0.06, 0.28), (-0.06, 0.2)], 0.22, RED),
        box(0.07, 0.03, 1.0).at(0, 0.255, 0.6).paint(BLACK), box(0.08, 0.02, 0.34).at(0, 0.282, 0.25).paint(WHITE),
        tube((0.045, 0.4, GUNMETAL), (0.045, 1.02), (0, 1.05), sides=8).at(y=0.06),
        box(0.24, 0.17, 0.36, 0.04).at(0, 0.06, 0.72).paint(RED), vents(4, 0.124, 0.06, 0.615, 0.07, 0.1),
        row(shell.at(0.115, 0.16, 0.14), 3, (0, 0, 0.085)).mirror(), sight(0.275, 1.15, GOLD))


def machine_gun():
    drum = axle((0, -0.11, YELLOW), (0.07, -0.11, STEEL), (0.08, -0.09, GUNMETAL), (0.15, -0.09), (0.17, -0.06),
                (0.17, 0.06), (0.15, 0.09, STEEL), (0.08, 0.09, YELLOW), (0.07, 0.11), (0, 0.11), sides=12)
    return join(
        grip(top=0.14), drum.at(0, 0.0, 0.36),
        plate([(-0.12, 0.12), (0.5, 0.12), (0.56, 0.2), (0.56, 0.33), (-0.04, 0.35), (-0.12, 0.28)], 0.19, YELLOW),
        tube((0.078, 0.54, GUNMETAL), (0.078, 0.76), (0.04, 0.78, STEEL), (0.04, 0.81, YELLOW), (0.058, 0.82),
             *bore(0.058, 0.901)).at(y=0.244),
        vents(3, 0.082, 0.244, 0.6, 0.058, 0.05, STEEL), vents(3, 0.099, 0.24, 0.3, 0.065, 0.12),
        box(0.2, 0.06, 0.18).at(0, 0.25, 0.08).paint(GUNMETAL),
        row(box(0.11, 0.035, 0.04).at(0, 0.355, 0.06).paint(BLACK), 5, (0, -0.002, 0.09)), sight(0.345, 0.72),
        limb([(0, 0.27, -0.1), (0, 0.27, -0.3), (0, 0.08, -0.31), (0, 0.17, -0.1)], (0.04, 0.026), 4).paint(GUNMETAL))


def sniper():
    teal = "#1fb892"
    scope = tube((0.06, -0.02, BLACK), (0.07, 0, GUNMETAL), (0.048, 0.1, GOLD), (0.052, 0.14, GUNMETAL), (0.048, 0.36),
                 (0.09, 0.46, GOLD), (0.09, 0.54), (0.07, 0.54, CYAN), (0, 0.56))
    return join(
        grip(), stock(0.14, teal, -0.32), scope.at(y=0.35),
        plate([(-0.05, 0.05), (0.5, 0.02), (0.86, 0.08), (0.9, 0.18), (0.5, 0.23), (-0.05, 0.22)], 0.17, teal),
        row(box(0.05, 0.1, 0.05).at(0, 0.26, 0.13).paint(BLACK), 2, (0, 0, 0.2)),
        plate([(0.22, 0.05), (0.38, 0.05), (0.39, -0.09), (0.24, -0.12)], 0.1, GUNMETAL),
        tube((0.052, 0.85, GUNMETAL), (0.052, 1.0, STEEL), (0.038, 1.02), (0.038, 1.36), sides=8).at(y=0.142),
        box(0.17, 0.12, 0.17, 0.025).at(0, 0.142, 1.425).paint(teal), vents(2, 0.088, 0.142, 1.395),
        vents(3, 0.088, 0.14, 0.58, 0.08, colour=WHITE),
        limb([(0.05, 0.07, 0.8), (0.08, -0.02, 1.12)], 0.02, 4).paint(GUNMETAL).mirror(),
        (limb([(0, 0, 0), (0.07, 0.03, 0)], 0.015, 4) + ellipsoid(0.035, sides=6, rings=4).at(0.08, 0.03))
        .paint(CHROME).at(0.07, 0.16, 0.08))


def rocket():
    launcher = tube((0, -0.4, BLACK), (0.12, -0.52, GUNMETAL), (0.155, -0.52), (0.11, -0.34, OLIVE),
                    (0.11, 0.2, YELLOW),
                    (0.115, 0.21), (0.115, 0.28, OLIVE), (0.11, 0.29), (0.11, 0.42, GUNMETAL), (0.15, 0.47),
                    (0.15, 0.56), (0.08, 0.56, WHITE), (0.145, 0.66, RED), (0.145, 0.73), (0.1, 0.82), (0, 0.892),
                    sides=12)
    return join(
        grip(top=0.14), launcher.at(y=0.22), box(0.13, 0.08, 0.46, 0.02).at(0, 0.11, 0.1).paint(GUNMETAL),
        box(0.075, 0.2, 0.08, 0.02).at(0, 0.0, 0.28).paint(WOOD),
        box(0.1, 0.11, 0.2, 0.025).at(0, 0.37, 0.3).paint(GUNMETAL),
        box(0.06, 0.06, 0.21).at(0, 0.375, 0.3).paint(CYAN).glow(),
        on_flanks(badge(star(0.075, 0.033), 0.02).paint(WHITE), 0.107, 0.22, -0.05))


def laser():
    coil = torus(0.085, 0.028, 8, 4).turn(x=90).paint(CYAN).glow()
    prong = plate([(1.1, 0.04), (1.16, 0.15), (1.32, 0.14), (1.51, 0.05), (1.3, 0.07)], 0.07, WHITE)
    return join(
        grip(BLUE), stock(0.15, WHITE),
        plate([(-0.08, 0.06), (0.3, 0.03), (0.42, -0.04), (0.62, 0.02), (0.7, 0.14), (0.62, 0.26), (0.2, 0.31),
               (-0.02, 0.26)], 0.2, WHITE),
        plate([(0.05, 0.26), (0.55, 0.25), (0.42, 0.34), (-0.04, 0.39)], 0.09, BLUE),
        plate([(0.12, 0.12), (0.52, 0.1), (0.57, 0.19), (0.17, 0.21)], 0.215, CYAN, 0).glow(),
        tube((0.1, 0.62, BLUE), (0.11, 0.72), (0.055, 0.74, GUNMETAL), (0.055, 1.08, BLUE), (0.1, 1.1), (0.1, 1.2),
             (0.04, 1.26), sides=8).at(y=0.142),
        row(coil.at(0, 0.142, 0.81), 3, (0, 0, 0.105)),
        join(prong.turn(z=angle) for angle in (0, 120, 240)).at(y=0.142),
        ellipsoid(0.045, 0.045, 0.12, 6, 4).at(0, 0.142, 1.32).paint(CYAN).glow())


def stun_gun():
    violet, copper = "#8f45f0", "#f08a45"
    electrode = limb([(0, 0.06, 0.56), (0, 0.17, 0.66), (0, 0.16, 0.78), (0, 0.09, 0.87)], 0.028, 5).paint(CHROME)
    electrode += ellipsoid(0.045, sides=6, rings=4).at(0, 0.085, 0.875).paint(YELLOW).glow()
    return join(
        grip(top=0.14),
        tube((0.05, -0.22, YELLOW), (0.1, -0.19, GUNMETAL), (0.1, -0.12, violet), (0.15, -0.05), (0.165, 0.12),
             (0.15, 0.28, GUNMETAL), (0.11, 0.34), (0.06, 0.35), (0.06, 0.56, violet), (0.11, 0.57), (0.11, 0.63),
             (0, 0.67)).at(y=0.244),
        row(torus(0.09, 0.032, 8, 4).turn(x=90).at(0, 0.244, 0.39).paint(copper), 3, (0, 0, 0.07)),
        join(electrode.turn(z=angle) for angle in (60, 180, 300)).at(y=0.244),
        ellipsoid(0.07, sides=6, rings=4).at(0, 0.244, 0.72).paint("#fff7a8").glow(),
        join(extrude(BOLT, 0.3).scale(0.12).turn(z=90).at(z=0.155).turn(y=90).turn(z=angle) for angle in (0, 90, 180))
        .at(0, 0.244, 0.12).paint(YELLOW).glow(),
        box(0.08, 0.14, 0.09, 0.02).at(0, 0.06, 0.26).paint(GUNMETAL))


def flamer():
    bottle = tube((0, 0.2, RED), (0.08, 0.22), (0.115, 0.28), (0.115, 0.38, WHITE), (0.115, 0.46, RED), (0.115, 0.56),
                  (0.08, 0.62, GOLD), (0.035, 0.64), (0.035, 0.69))
    flame = limb([(0, 0, 0), (0, 0.02, 0.05), (0, 0.08, 0.14)], [0.015, 0.04, 0], 5)
    return join(
        grip(), stock(0.17, GUNMETAL, -0.26), bottle.at(y=-0.05),
        plate([(-0.06, 0.06), (0.5, 0.06), (0.56, 0.16), (0.5, 0.28), (0.04, 0.3), (-0.06, 0.22)], 0.2, ORANGE),
        tube((0.06, 0.5, STEEL), (0.06, 0.68, GUNMETAL), (0.11, 0.7), (0.11, 0.94, RED), (0.145, 1.0),
             *bore(0.145, 1.07)).at(y=0.17),
        vents(3, 0.112, 0.17, 0.76, 0.06, 0.08, "#ffb030").glow(),
        row(box(0.08, 0.02, 0.03).at(0, 0.275, 0.76).paint("#ffb030").glow(), 3, (0, 0, 0.06)),
        limb(curve([(0, -0.05, 0.68), (0, -0.1, 0.85), (0, 0, 1.06)], 4), 0.022, 5).paint(GOLD),
        flame.paint(gradient("z", (0, "#58b8ff"), (0.06, YELLOW), (0.14, ORANGE))).glow().at(0, 0, 1.06),
        limb(curve([(0, 0.28, 0.08), (0, 0.48, 0.14), (0, 0.48, 0.4), (0, 0.26, 0.46)], 6), 0.028, 5).paint(BLACK),
        axle((0, -0.125, WHITE), (0.05, -0.125, GOLD), (0.07, -0.115), (0.07, 0.115), (0.05, 0.125, WHITE), (0, 0.125),
             sides=8).at(0, 0.18, 0.22))


def heavy_machine_gun():
    barrels = turned((0.04, 0.6, STEEL), *bore(0.04, 1.411), sides=6).at(z=0.088).around(5).turn(x=90)
    collar = tube((0.13, 0, GOLD), (0.15, 0.015), (0.15, 0.065), (0.13, 0.08))
    cartridge = tube((0.026, 0, GOLD), (0.026, 0.12, ORANGE), (0, 0.18), sides=5)
    motor = tube((0.1, 0.08, GUNMETAL), (0.17, 0.13, "#3558c8"), (0.185, 0.2), (0.185, 0.46, GOLD),
                 (0.185, 0.52, GUNMETAL), (0.16, 0.56), (0.14, 0.68))
    return join(
        join(barrels, motor, row(collar.at(z=0.9), 2, (0, 0, 0.33))).at(y=-0.079),
        limb([(0, 0.06, 0.18), (0, 0.1, 0), (0, -0.12, -0.04), (0, -0.14, 0.12)], 0.036, 5).paint(BLACK),
        limb([(0, 0.08, 0.22), (0, 0.21, 0.28), (0, 0.21, 0.44), (0, 0.08, 0.5)], 0.032, 5).paint(BLACK),
        box(0.26, 0.2, 0.3, 0.03).at(0.04, -0.33, 0.34).paint(OLIVE),
        join(cartridge.at(0.205, 0, 0.24).turn(z=angle) for angle in range(-30, 50, 15)).at(y=-0.079))


GUNS = {"Pistol": pistol, "Rifle": rifle, "Shotgun": shotgun, "MachineGun": machine_gun, "Sniper": sniper,
        "Rocket": rocket, "Laser": laser, "StunGun": stun_gun, "Flamer": flamer, "HeavyMachineGun": heavy_machine_gun}
