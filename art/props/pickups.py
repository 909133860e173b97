"""The pick-ups: white-rimmed tokens like the buffs' icons. Each emblem faces +z and fits a circle of radius 0.8."""

from math import cos, radians, sin

from kit.colour import gradient, shade
from kit.forms import box, extrude, loft, polygon, torus
from kit.hardware import CYAN, GOLD, LEATHER, ORANGE, WHITE, YELLOW, badge, row, star, turned
from kit.shape import join
from props import munitions, treasure

LEAN, HEIGHT = 52, 1.05
CRIMSON, PURPLE, AMBER, PINK, AZURE = "#d8253c", "#8a3cf0", "#f06a10", "#ff4f9c", "#1c74e8"


def _rounded_square(half, z):
    radius = half * 0.42
    return [((half - radius) * sx + radius * cos(radians(a)), (half - radius) * sy + radius * sin(radians(a)), z)
            for quarter, (sx, sy) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1)))
            for a in range(90 * quarter, 90 * quarter + 91, 30)]


def token(emblem, colour):
    """Leans back to face the battle camera. The face is unlit, so that it is as bright on every road."""
    edge = loft([_rounded_square(1.1, -0.22), _rounded_square(1.1, 0.04)], crease=50).paint(GOLD)
    rim = loft([_rounded_square(1.1, 0.04), _rounded_square(1.04, 0.12), _rounded_square(0.92, 0.12)], caps=False)
    field = loft([_rounded_square(0.92, 0.12), [(0, 0, 0.13)]], caps=False, colours=[shade(colour, 0.5), colour])
    return join(edge, (rim.paint(WHITE) + field).glow(), emblem.at(z=0.24)).turn(x=-LEAN, y=180).at(y=HEIGHT)


def sword():
    blade = badge([(-0.21, -0.3), (0.21, -0.3), (0.23, 0.66), (0, 1.02), (-0.23, 0.66)], 0.14).paint(WHITE)
    hilt = join(box(0.86, 0.19, 0.22, 0.05).at(y=-0.36).paint(YELLOW), box(0.17, 0.4, 0.15).at(y=-0.6).paint(LEATHER),
                box(0.27, 0.2, 0.2).at(y=-0.84).paint(YELLOW))
    return (blade + hilt).turn(z=45)


def crosshair():
    sights = torus(0.54, 0.1, 14, 4) + box(0.15, 0.2, 0.46).at(z=0.58).around(4)
    return (sights.paint(WHITE) + turned((0.19, 0, YELLOW), (0, 0.16), sides=8)).turn(x=90)


def heart():
    half = [(0.3, -0.46), (0.58, -0.16), (0.72, 0.14), (0.68, 0.44), (0.48, 0.62), (0.22, 0.6)]
    outline = [(0, -0.7), *half, (0, 0.38), *((-x, y) for x, y in reversed(half))]
    return extrude(outline, 0.24, bevel=0.06).paint(gradient("y", (-0.7, "#ffd0e4"), (0.3, WHITE))).glow()


def flame():
    outline = [(0, -0.75), (0.38, -0.64), (0.6, -0.3), (0.58, 0.08), (0.42, 0.42), (0.28, 0.2), (0.14, 0.55),
               (-0.12, 0.85), (-0.2, 0.45), (-0.48, 0.14), (-0.6, -0.26), (-0.4, -0.63)]
    tongue = polygon([(x, y, 0) for x, y in outline], (0, 0, 1))
    return join(tongue.paint(gradient("y", (-0.7, ORANGE), (0.8, "#ff5a2a"))),
                tongue.scale(-0.66, 0.64, 1).at(0, -0.22, 0.04).paint(YELLOW),
                tongue.scale(0.34).at(0, -0.42, 0.08).paint(WHITE)).glow()


def cartridges():
    cartridge = turned((0.2, -0.62, ORANGE), (0.2, -0.5, YELLOW), (0.19, 0.16, WHITE), (0.15, 0.42), (0, 0.7), sides=6)
    return row(cartridge.at(-0.46), 3, (0.46, 0, 0)).turn(z=14)


def beam():
    ray = polygon([(-0.2, -0.9, 0), (0.2, -0.9, 0), (0.13, 0.3, 0), (-0.13, 0.3, 0)], (0, 0, 1))
    ray += polygon([(x, y + 0.3, 0) for x, y in star(0.66, 0.3, 8)], (0, 0, 1))
    return (ray.paint(CYAN) + ray.scale(0.55, 0.7, 1).at(0, 0.07, 0.05).paint(WHITE)).turn(z=45).glow()


def shot_shells():
    case = turned((0.31, -0.62, YELLOW), (0.31, -0.52), (0.27, -0.5), (0.27, -0.22, "#ff4a3c"), (0.27, 0.42, WHITE),
                  (0.25, 0.6), sides=8)
    return case.scale(1, 1, 0.7).turn(z=-10).at(0.36).mirror()


def missile():
    return munitions.missile().scale(0.75, 0.75, 0.58).turn(x=-90).scale(1, 1, 0.6).turn(z=45).at(z=0.08)


def coin():
    return treasure.coin().without(lambda centre, _: centre.z < 0).scale(0.72)


# The letters are those of the shoulder guns: flamer, heavy gun, laser, shotgun and rocket.
TOKENS = {"Damage": (sword, CRIMSON), "Cash": (coin, PURPLE), "Crit": (crosshair, AMBER), "Heal": (heart, PINK),
          "F": (flame, AZURE), "H": (cartridges, AZURE), "L": (beam, PURPLE), "S": (shot_shells, AZURE),
          "R": (missile, AZURE)}
