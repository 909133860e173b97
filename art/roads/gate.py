"""The checkpoint that a level ends in: a yard between two bunkers, closed at each end by a pair of sliding leaves.

It stands anywhere on any road, so the bunkers are tall and wide enough to swallow whatever is on the verges.
"""
import math

from . import buildings, props
from .finish import Mood
from .ground import SIDES, Road, blotchy
from .props import CONCRETE, IRON, LAMPLIGHT, RUBBER, STEEL, WHITE, YELLOW
from .scenery import ORIGIN, prop, rgb, spread, steps, vary

MOOD = Mood(sun=0xfffaf0, shade=0xb8c0dc, fog="#8890a8")
LEAF_WIDTH, LEAF_HEIGHT = 7.68, 5.028
START, LENGTH = -12, 27.2
NEAR_LEAVES, FAR_LEAVES = -9.32 - START, 12.78 - START
MIDDLE = -START
WALL, ROOF, OUTER = 5.2, 6.3, 20
FLOOR = 0.026
TEAL, GREEN_LIGHT = 0x38908c, 0x70ff90


@prop
def leaf(p, side):
    """The two sides run on tracks of their own, because the far pair overlaps when it is shut."""
    track, inner = side * 0.24, -side * LEAF_WIDTH / 2
    front = track - 0.16
    p.box((0, 0, track), (LEAF_WIDTH, LEAF_HEIGHT - 0.3, 0.3), TEAL)
    for x in steps(-3.2, 3.2, 7):
        p.box((x, 1.3, track), (0.42, LEAF_HEIGHT - 1.7, 0.4), vary(TEAL) * 1.45)
    for y in (0, 1.1):
        p.box((0, y, track), (LEAF_WIDTH, 0.2, 0.44), IRON)
    p.box((inner + side * 0.2, 0, track), (0.42, LEAF_HEIGHT - 0.3, 0.46), YELLOW)
    cuts = steps(-LEAF_WIDTH / 2, LEAF_WIDTH / 2, 11)
    for i, (a, b) in enumerate(zip(cuts, cuts[1:])):
        colour = (YELLOW, RUBBER)[i % 2]
        p.box(((a + b) / 2, LEAF_HEIGHT - 0.3, track), (b - a, 0.3, 0.46), colour)
        p.panel(((a + b) / 2, 0.65, front), b - a, 0.9, colour)
    plate = inner + side * 2.3
    p.panel((plate, 3, front - 0.06), 2.2, 1.7, RUBBER)
    for offset in (-0.35, 0.35):
        for up in SIDES:
            stroke = (plate + offset, 3 + up * 0.25, front - 0.08)
            p.panel(stroke, 0.2, 0.8, GREEN_LIGHT, roll=side * up * 40, glow=True)


@prop
def gate_post(p):
    """A tower that the leaves slide through, with a beacon."""
    p.box(ORIGIN, (2, 1.2, 2.7), YELLOW)
    p.box((0, 1.2, 0), (1.85, ROOF - 0.7, 2.5), CONCRETE)
    p.box((0, ROOF + 0.5, 0), (2.2, 0.5, 2.8), TEAL, 0.18)
    p.lathe((0, ROOF + 1, 0), [(0.5, 0), (0.45, 0.15)], IRON)
    p.blob((0, ROOF + 1.15, 0), 0.36, 0.65, 0x28c860, 0xc8ffd0, rough=0, glow=True)
    for yaw, x in ((90, -1.01), (-90, 1.01)):
        p.panel((x, LEAF_HEIGHT / 2 + 0.1, 0), 1.05, LEAF_HEIGHT + 0.2, 0x20242c, yaw)
    for y in (2.6, 3.6, 4.6):
        p.panel((0, y, -1.27), 1.1, 0.3, GREEN_LIGHT, glow=True)


@prop
def bay(p, length, door=False):
    """A length of bunker wall, facing -z."""
    half = length / 2
    for low, high, colour in ((0, 1.3, TEAL), (1.3, 1.55, WHITE), (1.55, 4, CONCRETE), (4, ROOF, CONCRETE)):
        for a, b in ((-half, 0), (0, half)):
            p.face([(a, low, 0), (a, high, 0), (b, high, 0), (b, low, 0)], rgb(colour) * 1.4)
    p.box((-half, 0, 0), (0.5, ROOF, 0.55), rgb(CONCRETE) * 0.9)
    p.box((0, ROOF, 0.2), (length, 0.4, 0.75), vary(CONCRETE) * 1.25, 0.1)
    p.panel((0, 4.6, -0.03), length - 1.5, 0.9, IRON)
    for x in (-0.55, 0.55):
        p.panel((x, 4.6, -0.05), 0.9, 0.6, [0xffb850, LAMPLIGHT, LAMPLIGHT, 0xffb850], glow=True)
    if door:
        p.panel((0, 1.45, -0.03), 2, 2.9, YELLOW)
        p.panel((0, 1.35, -0.05), 1.6, 2.6, IRON)
        p.box((0, 3.1, -0.15), (0.8, 0.22, 0.3), LAMPLIGHT, glow=True)
        p.lamp((0, 2.6, -1.4), LAMPLIGHT, 4.5, 0.7)


@prop
def searchlight(p):
    p.lathe(ORIGIN, [(0.5, 0), (0.15, 0.25), (0.15, 0.9)], IRON, 6)
    p.rod((0, 1, 0.45), (0, 1.25, -0.45), 0.36, STEEL, 0.55, 8)
    p.rod((0, 1.25, -0.45), (0, 1.27, -0.52), 0.45, 0xfff4c8, sides=8, glow=True)


@prop
def solar_panel(p):
    p.box((0, 0.4, 0), (2.3, 0.1, 1.6), WHITE, pitch=-18)
    for x in (-0.73, 0, 0.73):
        p.box((x, 0.47, 0), (0.64, 0.06, 1.4), vary(0x3860a8), pitch=-18)


def bunker(yard, side):
    ends = (NEAR_LEAVES - 0.9, FAR_LEAVES + 0.9)
    cuts = steps(NEAR_LEAVES + 1, FAR_LEAVES - 1, 6)
    for i, (a, b) in enumerate(zip(cuts, cuts[1:])):
        yard.put(bay(b - a, door=i % 2), side * WALL, (a + b) / 2, yaw=side * 90)
    for x in steps(WALL + 3.4, OUTER - 1.9, 4):
        yard.put(bay(3.2), side * x, ends[0])
        yard.box((side * x, ROOF - 0.4, ends[1]), (3.2, 0.8, 0.75), vary(CONCRETE) * 1.25, 0.1)
    for z in (NEAR_LEAVES, FAR_LEAVES):
        yard.put(gate_post(), side * (WALL + 0.7), z)
    xs, zs = steps(WALL, OUTER, 9), steps(*ends, 13)
    for x0, x1 in zip(xs, xs[1:]):
        for z0, z1 in zip(zs, zs[1:]):
            yard.flat([(side * x, ROOF, z) for x, z in ((x0, z0), (x1, z0), (x1, z1), (x0, z1))], vary(0x78848c))
    for z0, z1 in zip(steps(0, LENGTH, 9), steps(0, LENGTH, 9)[1:]):
        yard.box((side * 5, 0, (z0 + z1) / 2), (1.1, 0.3, z1 - z0 - 0.06), vary(CONCRETE), 0.08)

    equipment = [(searchlight(), 6.6, 5.2), (props.sandbags(), 6.4, 9), (buildings.roof_unit(), 6.9, 13),
                 (props.drums((TEAL, STEEL)), 7, 17), (searchlight(), 6.6, 21.5), (solar_panel(), 9.6, 21),
                 (solar_panel(), 9.6, 18.6), (props.crate(), 9, 14.5), (props.tent(0x708860), 10, 7),
                 (props.crate(0x708860), 8.6, 3.6)]
    for piece, x, z in equipment:
        yard.put(piece, side * x, z + side * 0.4, y=ROOF, yaw=spread(12))


def landing_mark(yard):
    """A ring and a star where the soldier comes to rest."""
    def circle(radius, count):
        return [(radius * math.sin(a), MIDDLE + radius * math.cos(a)) for a in steps(0, math.tau, count + 1)]
    outer, inner = circle(3.1, 32), circle(2.75, 32)
    for i in range(32):
        if i % 4 != 3:
            yard.mark([outer[i], outer[i + 1], inner[i + 1], inner[i]], 0xe0c060, FLOOR + 0.012)
    tips, notches = circle(2.2, 10), circle(0.9, 10)
    for i in range(10):
        edge = (notches[i], tips[i + 1]) if i % 2 else (tips[i], notches[i + 1])
        yard.mark([(0, MIDDLE), *edge], (0xc8d0cc, 0xb0bcbc)[i % 2], FLOOR + 0.012)


def lay_out():
    yard = Road(blotchy(0x7c8c94, 0x8c989c), length=LENGTH, start=START, scrolls=False)
    yard.slabs(steps(-4.6, 4.6, 9), yard.paint, FLOOR, size=2, unevenness=0.07)
    for z in (NEAR_LEAVES, FAR_LEAVES):
        for offset in (-1.6, 1.6):
            yard.hazard_band(z + offset, (YELLOW, 0x484850), 4.5, FLOOR + 0.012)
        for offset in (-0.24, 0.24):
            yard.ribbon([(x, z + offset) for x in steps(-4.6, 4.6, 5)], 0.2, 0x383c48, FLOOR + 0.012)
    landing_mark(yard)
    for z in (6.2, 17.5, 19, 20.5):
        yard.ribbon([(-1.2, z), (0, z + 0.9), (1.2, z)], 0.36, 0x70c898, FLOOR + 0.012)
    for side in SIDES:
        bunker(yard, side)
        for z in steps(5.5, 22, 7):
            yard.patch((side * 4.7, 0.31, z), 0.2, 0.5, GREEN_LIGHT, glow=True)
    return yard
