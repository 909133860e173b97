"""Buildings. The camera only sees the -z wall and the wall toward the road, so the +z wall is left plain."""
from random import choice, random, uniform

from . import props
from .nature import SNOW
from .props import CONCRETE, DARK_WOOD, GLASS, IRON, LAMPLIGHT, RED, RUST, STEEL, WHITE, WOOD, YELLOW
from .scenery import ORIGIN, mix, prop, rgb, spread, steps, vary

SHOP_SIGNS = ("HOTEL", "CAFE", "EAT", "SALE", "24H")


def walls(width, depth):
    """The three walls that can be seen, as (middle of the foot, yaw, length)."""
    return (((0, 0, -depth / 2), 0, width), ((-width / 2, 0, 0), 90, depth), ((width / 2, 0, 0), -90, depth))


@prop
def window(p, frame=WHITE, lit=0.6):
    p.panel((0, 0, -0.04), 1.2, 1.3, frame)
    light = random() < lit
    low, high = (0xffb850, LAMPLIGHT) if light else GLASS
    p.panel((0, 0, -0.06), 0.95, 1.05, [low, high, high, low], glow=light)
    p.panel((0, 0, -0.08), 0.09, 1.05, frame)
    p.panel((0, 0, -0.08), 0.95, 0.09, frame)
    if not light and random() < 0.6:
        for y in (-0.2, 0.25):
            p.panel((0, y, -0.11 + y * 0.02), 1.45, 0.24, vary(WOOD), roll=spread(18))


@prop
def facade(p, length, colour, height, boards, door=None, **glazing):
    """Boards, windows and perhaps a door for one wall."""
    for y in steps(0, height, boards + 1)[1:]:
        p.panel((0, y - 0.05, -0.02), length, 0.08, rgb(colour) * 0.65)
    count = max(2, int(length / 1.9))
    for i in range(count):
        x = (i + 0.5) * length / count - length / 2
        if door and i == count // 2:
            p.panel((x, 1.1, -0.04), 1.3, 2.2, glazing.get("frame", WHITE))
            p.panel((x, 1.05, -0.06), 1, 2, door)
            p.box((x, 0, -0.4), (1.6, 0.25, 0.8), CONCRETE)
        else:
            p.add(window(**glazing), (x, 1.6, 0))


@prop
def gable_roof(p, width, depth, rise, colour, wall, tiles=6, trim=WHITE, unevenness=0.13):
    """Rows of shingles either side of a ridge along z."""
    half, end = width / 2 + 0.4, depth / 2 + 0.35
    for z, order in ((-depth / 2, 1), (depth / 2, -1)):
        p.face([(-width / 2, 0, z), (0, rise, z), (width / 2, 0, z)][::order], wall)
    rows = [(half * (1 - t), -0.2 + (rise + 0.3) * t) for t in steps(0, 1, 5)]
    for side in (-1, 1):
        for row, ((x0, y0), (x1, y1)) in enumerate(zip(rows, rows[1:])):
            cuts = [-end] + [z + (row % 2 - 0.5) * end / tiles for z in steps(-end, end, tiles + 1)[1:-1]] + [end]
            for z0, z1 in zip(cuts, cuts[1:]):
                tile = vary(colour, unevenness)
                corners = [(side * x0, y0, z0), (side * x1, y1, z0), (side * x1, y1, z1), (side * x0, y0, z1)]
                p.face(corners[::side], [tile * 1.1, tile * 0.72, tile * 0.72, tile * 1.1][::side])
        for z in (-end, end):
            p.rod((side * half, -0.25, z), (0, rise + 0.05, z), 0.15, trim)
    p.rod((0, rise + 0.1, end), (0, rise + 0.1, -end), 0.16, rgb(colour) * 1.2)


@prop
def house(p, wall, roof, width=5, depth=6.2, trim=WHITE, chimney=0xb06a54, **roofing):
    p.box((0, -0.6, 0), (width, 3.4, depth), wall)
    door = choice((RED, 0x3c7ca8, 0x3f8a68))
    for at, yaw, length in walls(width, depth):
        p.add(facade(length, wall, 2.8, 5, door if yaw else None, frame=trim), at, yaw=yaw)
    p.add(gable_roof(width, depth, 1.9, roof, wall, trim=trim, **roofing), (0, 2.8, 0))
    p.add(window(trim, 1), (0, 3.4, -depth / 2), scale=0.6)
    x = choice((-1.1, 1.1))
    p.box((x, 3.3, 1.2), (0.8, 1.8, 0.8), chimney)
    p.box((x, 5.1, 1.2), (1, 0.2, 1), CONCRETE)
    p.patch((x, 5.31, 1.2), 0.55, 0.55, 0x30282c)
    p.lamp((0, 1.6, -depth / 2 - 1.2), LAMPLIGHT, 3.5, 0.9)


@prop
def cabin(p):
    p.add(house(0x9a6440, SNOW, 4.6, 5.2, DARK_WOOD, 0x8c8c9c, tiles=2, unevenness=0.02))
    for x in (-2.3, 2.3):
        for y in steps(0.3, 2.4, 5):
            p.rod((x, y, -2.3), (x, y, -3), 0.26, DARK_WOOD, sides=5, top=0xe0b880)


@prop
def stilt_hut(p):
    for z in steps(-3.3, 2.4, 9):
        p.box((spread(0.12), 1.2, z), (5.2, 0.15, 0.64), vary(0xa08860, 0.2))
    for x in (-2.4, 2.4):
        for z in (-3.3, -0.4, 2.4):
            p.rod((x, -0.4, z), (x, 2, z), 0.17, DARK_WOOD, sides=5, top=WOOD)
    hut = house(0xb0a880, choice((0xb87448, 0xb8a058)), 4.4, 4.6, DARK_WOOD, IRON, tiles=4, unevenness=0.3)
    p.add(hut, (0, 1.5, 0.3), scale=0.85)
    p.add(props.drum(0x5c8c9c), (1.5, 1.35, -2.7), scale=0.8)


@prop
def roof_unit(p):
    p.box(ORIGIN, (1.5, 0.8, 1.3), STEEL, 0.08)
    p.lathe((0, 0.8, 0), [(0.5, 0), (0.48, 0.1)], IRON, top=0x2c303c)
    for yaw in (30, 120):
        p.patch((0, 0.92, 0), 0.16, 0.85, STEEL, yaw)


@prop
def flat_roof(p, width, depth, rim, felt=0x7c8090):
    for x in steps(-width / 3, width / 3, 3):
        for z in steps(-depth * 3 / 8, depth * 3 / 8, 4):
            p.patch((x, 0.02, z), width / 3, depth / 4, vary(felt))
    for side in (-1, 1):
        p.box((side * width / 2, -0.1, 0), (0.45, 0.55, depth + 0.45), rim)
        p.box((0, -0.1, side * depth / 2), (width, 0.54, 0.45), rim)
    p.add(roof_unit(), (spread(width / 4), 0, -depth / 5))
    p.lathe((spread(width / 4), 0, depth / 4), [(0.2, 0), (0.2, 0.6), (0.42, 0.6), (0, 0.95)], STEEL, 6)


@prop
def awning(p, length, colour):
    cuts = steps(-length / 2, length / 2, 9)
    for x0, x1, paint in zip(cuts, cuts[1:], (colour, WHITE) * 4):
        p.face([(x0, 0, -1.2), (x0, 0.6, 0), (x1, 0.6, 0), (x1, 0, -1.2)], paint)
        p.panel(((x0 + x1) / 2, -0.13, -1.2), x1 - x0, 0.26, paint)


@prop
def neon(p, colour, power):
    p.box(ORIGIN, (3.2, 1.1, 0.2), 0x2c2c40)
    for y in (0.06, 1.04):
        p.panel((0, y, -0.12), 3.1, 0.07, colour, glow=True)
    p.add(props.lettering(choice(SHOP_SIGNS), mix(colour, WHITE, 0.35), glow=True), (0, 0.55, -0.12), scale=0.62)
    p.lamp((0, -1, -2.4), colour, 6, power)


@prop
def shop(p, wall, colour, height=4.6, width=5.6, depth=7, glare=1.4):
    p.box(ORIGIN, (width, height, depth), wall)
    for at, yaw, length in walls(width, depth):
        front = facade(length, wall, height, 6, IRON if yaw else None, frame=CONCRETE)
        front.add(neon(colour, glare), (0, height - 1.3, -0.15))
        if yaw:
            front.add(awning(length - 1, mix(colour, wall, 0.4)), (0, 2.5, 0))
        p.add(front, at, yaw=yaw)
    p.add(flat_roof(width, depth, CONCRETE), (0, height, 0))


@prop
def broken_wall(p, length, colour):
    count = round(length / 0.93)
    height = uniform(3, 5.5)
    for i, x in enumerate(steps(0.46 - length / 2, length / 2 - 0.46, count)):
        height = min(6, max(1.2, height + spread(1.3)))
        spans = ((0, 1.1), (2.6, height)) if i % 3 == 1 else ((0, height),)
        for low, high in spans:
            if high > low + 0.2:
                p.box((x, low, 0), (length / count, high - low, 0.5), vary(colour, 0.08), top=CONCRETE)
        for _ in range(int(height) if i % 3 != 1 else 0):
            brick = (x + spread(0.15), uniform(0.3, height - 0.3), -0.27 + spread(0.01))
            p.panel(brick, 0.55, 0.24, vary(colour, 0.45))


@prop
def ruin(p, colour):
    for at, yaw, length in walls(5.6, 6.6) + (((0, 0, 3.3), 0, 5.6),):
        p.add(broken_wall(length, colour), at, yaw=yaw)
    p.box((0, 1.6, 1.6), (5, 0.3, 3), CONCRETE, roll=18)
    for x in (-1.5, 0, 1.4):
        p.rod((x, 3, 3), (x + spread(1), uniform(0.5, 3), -2), 0.15, DARK_WOOD)
    p.add(props.rubble((CONCRETE, colour)), (0, 0, -1.2), scale=1.5)
    p.add(props.fire(), (0.3, 0.7, -1.3), scale=1.7)


@prop
def filling_station(p):
    """Pumps toward -x, the kiosk behind them."""
    p.add(shop(0xecd8b0, 0x40d8c8, 4.2, 4.6, 6, glare=0), (3.6, 0, 1))
    p.box((-1.6, 0, 0), (1.5, 0.25, 5), CONCRETE, 0.08)
    for z in (-1.3, 1.3):
        p.box((-1.6, 0.25, z), (0.95, 1.8, 0.75), RED, 0.15)
        p.panel((-1.6, 1.45, z - 0.39), 0.65, 0.5, WHITE)
        p.blob((-1.6, 2.05, z), 0.3, 0.55, LAMPLIGHT, WHITE, rough=0, glow=True)
        p.rod((-2.1, 1.5, z), (-2.35, 0.3, z - 0.2), 0.07, props.RUBBER)


@prop
def billboard(p):
    """A weathered picture of the sun setting behind hills."""
    for x in (-1.5, 1.5):
        p.box((x, 0, 0.2), (0.25, 4, 0.25), DARK_WOOD)
    p.box((0, 1.9, 0), (4.6, 2.6, 0.2), WHITE)
    p.panel((0, 3.2, -0.12), 4.3, 2.3, [0xffb860, 0x48b0c0, 0x48b0c0, 0xffb860])
    p.lathe((0.4, 3.2, -0.1), [(0.7, 0), (0.7, 0.04)], 0xfff0a0, 10, pitch=-90)
    for x, y in ((-1, 3.4), (1, 2.9)):
        p.face([(x - 1.15, 2.05, -0.16), (x, y, -0.16), (x + 1.15, 2.05, -0.16)], RUST)


@prop
def tank(p, colour, stripe=RED):
    p.lathe(ORIGIN, [(2.6, 0), (2.55, 0.35)], CONCRETE, 14)
    p.lathe(ORIGIN, [(2.3, y) for y in (0.35, 2.2, 2.8, 3.7)], [colour, stripe, colour, colour], 14)
    p.lathe((0, 3.7, 0), [(2.4, 0), (2.15, 0.15), (1.3, 0.55), (0.55, 0.7), (0.55, 0.95)],
            [STEEL, colour, rgb(colour) * 0.85, IRON], 14, smooth=False, top=stripe)
    for x in (-0.3, 0.3):
        p.rod((x, 0, -2.45), (x, 4.3, -2.45), 0.06, YELLOW)
    for y in steps(0.6, 3.8, 7):
        p.panel((0, y, -2.46), 0.6, 0.1, YELLOW)


@prop
def warehouse(p, wall, roof):
    p.box(ORIGIN, (6, 3.4, 8), wall)
    p.add(gable_roof(6, 8, 1.2, roof, wall, 9, STEEL, 0.22), (0, 3.4, 0))
    for at, yaw, length in walls(6, 8)[1:]:
        p.add(facade(length, wall, 3.4, 4, frame=IRON), at, yaw=yaw)
    p.panel((0, 1.45, -4.02), 3.9, 2.9, YELLOW)
    for i, y in enumerate(steps(0.2, 2.45, 6)):
        p.panel((0, y, -4.04), 3.4, 0.45, rgb(STEEL) * (1 - i % 2 * 0.3))
    for z in (-2, 0, 2):
        p.lathe((0, 4.6, z), [(0.3, 0), (0.3, 0.4), (0.55, 0.45), (0, 0.85)], STEEL)
