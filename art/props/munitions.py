"""What flies from the soldier's side, centred on the origin with its nose toward +z."""

from kit.colour import gradient
from kit.forms import lathe
from kit.hardware import BLUE, CHROME, GOLD, GUNMETAL, OLIVE, ORANGE, RED, WHITE, YELLOW, plate, tube
from kit.shape import join


def fins(outline, thickness, colour, count=4):
    """Set crosswise about z, from the side view of one."""
    return join(plate(outline, thickness, colour, 0).turn(z=45 + 360 * i / count) for i in range(count))


def exhaust(radius, start, length):
    flame = lathe([(0, start - length), (radius, start - length * 0.3), (radius * 0.7, start)], 6,
                  caps=False).turn(x=90)
    return flame.paint(gradient("z", (start - length, "#ff5a1e"), (start - length * 0.3, YELLOW),
                                (start, WHITE))).glow()


def missile():
    hull = tube((0.28, -1.4, GUNMETAL), (0.22, -1.2, WHITE), (0.36, -0.9), (0.44, -0.2, BLUE), (0.45, 0.1, WHITE),
                (0.43, 0.6, RED), (0.3, 1.1), (0, 1.55))
    return hull + fins([(-0.45, 0.35), (-1.1, 0.25), (-1.5, 0.85), (-1.05, 0.85)], 0.08, RED)


def rocket():
    hull = tube((0.13, -0.6, GUNMETAL), (0.11, -0.48, OLIVE), (0.13, -0.05, CHROME), (0.25, 0.14, RED), (0.23, 0.36),
                (0, 0.66), sides=8)
    return join(hull, fins([(-0.25, 0.1), (-0.55, 0.1), (-0.68, 0.36), (-0.5, 0.36)], 0.04, YELLOW),
                exhaust(0.17, -0.6, 0.7))


def shell():
    hull = tube((0.25, -0.45, GOLD), (0.3, -0.38), (0.3, -0.15, GUNMETAL), (0.31, -0.04, ORANGE), (0.3, 0.16),
                (0.19, 0.4, CHROME), (0, 0.56), sides=8)
    return hull + exhaust(0.24, -0.45, 0.6)
