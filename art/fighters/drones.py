"""The two drones and the rotor they share."""

from kit.forms import box, ellipsoid, extrude, limb, spike
from kit.hardware import (BLACK, BLUE, CHROME, CYAN, GOLD, GUNMETAL, ORANGE, RED, STEEL, WHITE, YELLOW, bore, plate,
                          tube, turned)
from kit.shape import join

ROTOR_HEIGHT, MUZZLE_HEIGHT = 0.42, -0.18


def airframe(shell, trim, eye):
    hull = tube((0, -0.46, GUNMETAL), (0.18, -0.42, shell), (0.31, -0.24), (0.35, -0.06, trim), (0.35, 0.08, shell),
                (0.32, 0.24), (0.25, 0.35, GUNMETAL), (0.21, 0.38, BLACK), (0, 0.4), sides=12).scale(1.08, 0.88, 1)
    eyes = ellipsoid(0.055, 0.075, 0.03, 6, 4).turn(z=-12).at(0.09, 0.04, 0.39).paint(eye).glow().mirror()
    mast = turned((0.15, 0.26, GUNMETAL), (0.11, 0.34, STEEL), (0.04, 0.35), (0.04, ROTOR_HEIGHT), sides=8)
    fin = plate([(-0.25, 0.05), (-0.42, -0.05), (-0.74, 0.12), (-0.76, 0.32), (-0.62, 0.32)], 0.07, trim)
    pylon = box(0.3, 0.08, 0.22).at(0.42, -0.03, -0.04).paint(GUNMETAL)
    return join(hull, eyes, mast, fin, pylon.mirror())


def gun_drone():
    pod = tube((0.07, -0.34, GUNMETAL), (0.135, -0.26, BLUE), (0.135, 0.12, GOLD), (0.14, 0.13), *bore(0.14, 0.24),
               sides=8)
    barrel = tube((0.045, 0.4, STEEL), (0.045, 0.7, GUNMETAL), (0.062, 0.72), *bore(0.062, 0.85), sides=6)
    breech = box(0.28, 0.17, 0.46, 0.04).at(0, -0.23, 0.26).paint(GUNMETAL)
    return join(airframe(WHITE, BLUE, CYAN), pod.at(0.52, -0.05).mirror(), barrel.at(0.062, MUZZLE_HEIGHT).mirror(),
                breech)


def flame_drone():
    tank = tube((0, -0.4, RED), (0.11, -0.35), (0.155, -0.24), (0.155, -0.1, WHITE), (0.155, 0.02, RED), (0.155, 0.12),
                (0.1, 0.23, GOLD), (0.05, 0.25), (0.05, 0.31), sides=8)
    hose = limb([(0.5, -0.05, 0.28), (0.44, -0.12, 0.43), (0.26, -0.2, 0.48), (0.05, -0.2, 0.44)], 0.035,
                4).paint(BLACK)
    nozzle = tube((0.1, 0.15, GUNMETAL), (0.085, 0.52, CHROME), (0.09, 0.62, RED), (0.15, 0.74), *bore(0.15, 0.85),
                  sides=8)
    pilot = spike((0, 0, 0.8), (0, 0, 0.98), 0.08, 5).paint(YELLOW).glow()
    return join(airframe(ORANGE, GUNMETAL, YELLOW), (tank.at(0.5, -0.05) + hose).mirror(),
                (nozzle + pilot).at(y=MUZZLE_HEIGHT))


def rotor():
    blade = extrude([(-0.035, 0.05), (0.035, 0.05), (0.09, 0.3), (0.085, 0.5), (-0.06, 0.5)], 0.03, "y").paint(STEEL)
    tip = extrude([(-0.06, 0.5), (0.085, 0.5), (0.05, 0.64), (-0.04, 0.64)], 0.03, "y").paint(YELLOW)
    hub = turned((0.09, -0.03, GOLD), (0.09, 0.03), (0, 0.1), sides=8)
    return (blade + tip).turn(z=10).around(3) + hub
