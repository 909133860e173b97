"""The shooting range of the weapon test scene: a firing deck, a mown lane marked by distance, and an earth bank."""
from random import choice

from . import nature, props
from .finish import Mood
from .ground import EDGE, HORIZON, PAINT, SIDES, Road, blotchy, mirrored
from .props import DARK_WOOD, RED, WHITE, WOOD
from .scenery import ORIGIN, Prop, prop, spread, steps, vary

MOOD = Mood(sun=0xfffcf0, shade=0xa0b4d0, fog="#b4d4dc")
GUNNER = 5.57  # from the near end
BANK = 40
OLIVE = 0x708850


@prop
def target(p):
    for x in (-0.7, 0.7):
        p.box((x, 0, 0.25), (0.2, 2.2, 0.2), DARK_WOOD)
    p.lathe((0, 2, 0.1), [(1.15, 0), (1.15, 0.2), (0.9, 0.21), (0.65, 0.22), (0.4, 0.23), (0.2, 0.24)],
            [WOOD, WHITE, RED, WHITE, RED, props.YELLOW], 14, smooth=False, pitch=-70)


@prop
def flag(p):
    p.rod(ORIGIN, (0, 3.6, 0), 0.07, WHITE)
    p.blade([(0, 3.55, 0), (0, 2.7, 0), (1.3, 3, -0.3)], RED)


@prop
def ammunition_table(p):
    for z in (-0.9, 0.9):
        p.box((0, 0, z), (0.9, 0.9, 0.15), DARK_WOOD)
    p.box((0, 0.9, 0), (1.1, 0.12, 2.4), WOOD)
    for z in (-0.6, 0.5):
        p.box((0, 1, z), (0.55, 0.4, 0.8), vary(OLIVE), 0.06, yaw=spread(15))
        p.patch((0, 1.41, z), 0.3, 0.16, props.YELLOW)


def distance_marks(field):
    for distance in (5, 10, 15, 20, 25):
        z = GUNNER + distance
        field.ribbon([(x, z) for x in steps(-4.3, 4.3, 5)], 0.14, 0xe0e0d0)
        for side in SIDES:
            figures = Prop()
            figures.add(props.lettering(str(distance), 0xe0e0d0), pitch=90)
            field.put(figures, side * 3.2, z + 0.8, y=PAINT)


def lay_out():
    field = Road(blotchy(0x6c9058, 0x7c9c60), length=54.4, scrolls=False)
    rows = field.rows
    for first in range(8, len(rows) - 1, 2):
        field.rows, tone = rows[first:first + 3], (0.92, 1.06)[first // 2 % 2]
        field.land(steps(-EDGE, EDGE, 7), lambda x, z: field.paint(x, z) * tone)
    field.rows = rows
    for columns in mirrored((EDGE, 5.4, 6.2, 7)):
        field.land(columns, blotchy(0xb8a078, 0xd0b88c, 2))
    field.verges((7, 8.2, 10, 13, HORIZON), blotchy(0x50844c, 0x80a858))
    for z in steps(0.3, rows[8] - 0.3, 14):
        joint = spread(2.5)
        for left, right in ((-EDGE, joint), (joint, EDGE)):
            field.stripe((left + right) / 2, z, right - left - 0.06, 0.6, vary(0xa88860), PAINT)
    field.stripe(0, rows[4], 2 * EDGE, rows[8], 0x483828, 0)
    field.hazard_band(rows[8], (props.YELLOW, 0x484850), y=PAINT + 0.005)
    distance_marks(field)

    for x in steps(-15, 15, 9):
        field.blob((x, -0.3, BANK + 2.6), 3.2, 3.6 + spread(0.4), 0x987048, 0x88a858, 8, smooth=True)
    for x in (-6.4, -3.2, 0, 3.2, 6.4):
        field.put(target(), x, BANK - 2, 1.2)
    for side in SIDES:
        field.put(ammunition_table(), side * 5.5, 6.5, 1.2)
        field.put(props.sandbags(3), side * 5.3, 10.5, 1.2)
        for z in steps(14, 34, 6):
            field.put(props.rail_fence(), side * 7, z, 1)
        for z in (15.5, 30.5):
            field.put(flag(), side * 5.6, z, 0.4)
        field.put(props.tyres(3), side * 5.8, 20 + side * 2, 0.8)
        field.put(props.crate(OLIVE), side * 5.9, 26 - side * 2, 1, yaw=spread(20), scale=0.85)
        field.put(props.tent(OLIVE), side * 10, 25 + side * 4, 2.4, yaw=side * 20)
    field.scatter(lambda: nature.tree(0x3c7448, 0x9cc454), 16, 9.4, 14, 1.4)
    field.scatter(lambda: nature.bush(0x2f6844, 0x7cb450), 18, 7.9, 11, 0.8)
    field.scatter(lambda: nature.flowers(choice((0xfff0d0, 0xffd050))), 20, 7.2, 9, 0.4)
    field.scatter(lambda: nature.tuft(0x6c9048, 0xb0c870, 0.5), 30, 4.8, 6.8, 0.2)
    return field
