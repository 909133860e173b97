"""Street furniture, vehicles and junk. Long things run along z; things with a front face -z."""
from random import choice, random, uniform

from mathutils import Vector

from .nature import around
from .scenery import ORIGIN, mix, prop, rectangle, rgb, spread, steps, vary

WOOD = 0xb08552
DARK_WOOD = 0x76543a
STEEL = 0xa4aeb8
IRON = 0x4c5464
RUBBER = 0x383a44
RUST = 0xa85a34
CONCRETE = 0xb4b0a8
WHITE = 0xf0ece0
RED = 0xcc4a3c
YELLOW = 0xeebc3c
GLASS = [0x2c4260, 0x7fb0cc]
LAMPLIGHT = 0xffdf94

# A letter is strokes between the points of a keypad: 7 8 9 along the top, 1 2 3 along the bottom.
LETTERS = {"A": "1793 46", "C": "9713", "E": "9713 46", "F": "971 46", "H": "71 93 46", "L": "713", "O": "17931",
           "S": "974631", "T": "79 82", "0": "17931", "1": "82", "2": "796413", "4": "746 93", "5": "974631"}


@prop
def lettering(p, text, colour, glow=False):
    """Upright, facing -z, centred, 1 high."""
    for place, letter in enumerate(text):
        middle = (place - (len(text) - 1) / 2) * 0.9
        for stroke in LETTERS[letter].split():
            points = [(middle + ((int(key) - 1) % 3 - 1) * 0.25, ((int(key) - 1) // 3 - 1) * 0.41) for key in stroke]
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                p.panel(((x0 + x1) / 2, (y0 + y1) / 2, 0), abs(x1 - x0) + 0.18, abs(y1 - y0) + 0.18, colour, glow=glow)


@prop
def wheel(p, radius=0.52):
    p.lathe(ORIGIN, [(radius, 0), (radius, 0.3), (radius * 0.55, 0.36)], RUBBER, top=STEEL)


@prop
def tyres(p, count=2):
    for i in range(count):
        p.lathe((spread(0.12), i * 0.38, spread(0.12)), [(0.62, 0), (0.64, 0.26), (0.48, 0.4), (0.3, 0.3)],
                [RUBBER, 0x585a66, 0x44464e], top=0x1c1c22)


@prop
def car(p, paint, kind="saloon", roof=None):
    """A "saloon", "pickup", "van", "police" car or "taxi", 5 long."""
    length, middle = {"pickup": (1.9, -0.25), "van": (3.7, 0.5)}.get(kind, (2.9, 0.35))
    height = 2.35 if kind == "van" else 2.05
    body = [rectangle(w, d, y, corner=0.3) for w, d, y in ((2.3, 4.9, 0.3), (2.4, 5, 0.95), (2.1, 4.7, 1.25))]
    p.loft(body, [rgb(paint) * 0.8, rgb(paint) * 1.15, paint])
    sill, eave = rectangle(2.05, length, 1.25, middle), rectangle(1.7, length - 0.9, height, middle + 0.1)
    p.loft([sill, eave], GLASS, blend=True)
    for low, high in zip(sill, eave):
        p.rod(low, high, 0.09, paint)
    p.box((0, height - 0.03, middle + 0.1), (1.85, 0.16, length - 0.75), paint, 0.1, top=roof or paint)
    for side in (-1, 1):
        p.rod((side * 1.03, 1.25, middle + 0.15), (side * 0.87, height, middle + 0.15), 0.08, paint)
        p.box((0, 0.35, side * 2.5), (2.3, 0.28, 0.3), STEEL)
        p.panel((side * 0.68, 0.82, -2.52), 0.42, 0.26, 0xfff0b8, glow=True)
        p.panel((side * 0.68, 0.82, 2.52), 0.42, 0.22, 0xe83828, yaw=180, glow=True)
        for z in (-1.5, 1.5):
            p.add(wheel(), (side * 0.95, 0.5, z), roll=-side * 90)
    p.panel((0, 0.8, -2.52), 0.8, 0.26, RUBBER)
    p.patch((0, 1.26, -1.8), 1.2, 0.85, roof or rgb(paint) * 0.78)
    p.patch((spread(0.5), 1.27, -1.9), 0.5, 0.35, mix(paint, RUST, 0.7), yaw=spread(40))
    if kind == "pickup":
        p.patch((0, 1.26, 1.5), 1.7, 1.4, rgb(paint) * 0.3)
        p.add(crate(), (0.3, 1.1, 1.5), yaw=15, scale=0.65)
    if kind == "taxi":
        p.box((0, height + 0.1, middle), (0.8, 0.25, 0.3), 0xfff0b8, glow=True)
    if kind == "police":
        for side, colour in ((-1, 0xff4038), (1, 0x48a0ff)):
            p.box((side * 0.38, height + 0.1, middle), (0.7, 0.22, 0.35), colour, glow=True)
            p.lamp((side * 2, 2.8, middle), colour, 5, 1.6)


@prop
def crate(p, colour=WOOD):
    colour = vary(colour)
    p.box(ORIGIN, (1.3, 1.2, 1.3), colour * 1.15)
    p.patch((0, 1.21, 0), 0.98, 0.98, colour * 0.6)
    p.patch((0, 1.22, 0), 0.2, 1.45, colour * 1.15, yaw=45)
    for yaw, x, z in ((0, 0, -1), (90, -1, 0), (180, 0, 1), (270, 1, 0)):
        p.panel((x * 0.66, 0.6, z * 0.66), 0.98, 0.88, colour * 0.6, yaw)
        p.panel((x * 0.67, 0.6, z * 0.67), 0.2, 1.35, colour * 1.15, yaw, 45)


@prop
def drum(p, colour):
    colour = vary(colour)
    p.lathe(ORIGIN, [(0.5, 0), (0.5, 0.45), (0.5, 0.8), (0.5, 1.25), (0.42, 1.25)],
            [colour, mix(colour, WHITE, 0.45), colour, colour * 1.4], top=colour * 0.7)
    p.patch((0.18, 1.26, 0), 0.16, 0.16, STEEL)


@prop
def drums(p, colours):
    for x, z in around(3, 0.64):
        p.add(drum(choice(colours)), (x, 0, z))


@prop
def fire(p):
    for (x, z), height in zip(around(3, 0.17), (1.2, 0.85, 0.65)):
        p.lathe((x, 0, z), [(0.22, 0), (0.28, height * 0.3), (0, height)], [0xfff0a0, 0xffb030, 0xff5a20], 5,
                blend=True, glow=True)
    p.lamp((0, 1.4, 0), 0xffa848, 5.5, 2)


@prop
def brazier(p):
    p.add(drum(0x7a5444))
    p.add(fire(), (0, 1.25, 0))


@prop
def pallet(p):
    for x in (-0.7, 0.7):
        p.box((x, 0, 0), (0.2, 0.18, 1.7), DARK_WOOD)
    for z in steps(-0.7, 0.7, 4):
        p.box((0, 0.18, z), (1.7, 0.07, 0.32), vary(0xc8a068))


@prop
def cone(p):
    p.box(ORIGIN, (0.65, 0.08, 0.65), 0xd86028)
    p.lathe(ORIGIN, [(0.26, 0.08), (0.18, 0.4), (0.13, 0.6), (0.05, 0.9)], [0xf87830, WHITE, 0xf87830], 6, top=RUBBER)


@prop
def barrier(p, stripe=RED):
    profile = ((0.95, 0), (0.95, 0.2), (0.45, 0.55), (0.36, 1.15))
    for z, colour in zip(steps(-0.9, 0.9, 4), (CONCRETE, stripe) * 2):
        p.loft([rectangle(width, 0.6, y, z) for width, y in profile], [CONCRETE, CONCRETE, colour], top=colour)


@prop
def sandbags(p, count=4, rows=2):
    for row in range(rows):
        for i in range(count - row):
            p.lathe((spread(0.06), row * 0.36, (i + (row - count + 1) / 2) * 0.98),
                    [(0.33, 0), (0.42, 0.2), (0.27, 0.42)], vary(0xdcc898, 0.15), 6, stretch=1.4, yaw=spread(8))


@prop
def picket_fence(p, length=4):
    p.box((0, 0.55, 0), (0.1, 0.16, length), 0xc8c0b8)
    for z in steps(0.25 - length / 2, length / 2 - 0.25, round(length / 0.55)):
        if random() > 0.08:
            p.loft([rectangle(0.16, 0.3, 0), rectangle(0.16, 0.3, 1.05), rectangle(0, 0, 1.3)], WHITE, (0, 0, z),
                   roll=spread(5), pitch=spread(4))


@prop
def rail_fence(p, length=4, colour=WOOD, cap=None):
    p.box((0, -0.8, -length / 2), (0.3, 2.2, 0.3), DARK_WOOD, top=cap or colour, roll=spread(4))
    p.box((0, -0.8, length / 2 - 0.3), (0.3, 2.1, 0.3), DARK_WOOD, top=cap or colour, roll=spread(4))
    for y in (0.5, 1.05):
        p.rod((0, y + spread(0.1), length / 2), (0, y + spread(0.1), -length / 2), 0.1, vary(colour) * 1.3)


@prop
def guard_rail(p, length=4):
    for z in (-length / 4, length / 4):
        p.box((0, -0.2, z), (0.42, 1.25, 0.26), DARK_WOOD, top=WOOD)
    p.box((0, 0.5, 0), (0.26, 0.4, length), mix(0xd8e0e4, RUST, random() ** 3 * 0.5), 0.1)


@prop
def street_lamp(p, colour=LAMPLIGHT, power=2):
    """Its arm reaches toward -z."""
    p.lathe(ORIGIN, [(0.32, 0), (0.26, 0.6), (0.13, 0.8), (0.1, 4.2)], IRON, 6)
    p.rod((0, 4.15, 0), (0, 4.6, -0.6), 0.08, IRON)
    p.lathe((0, 3.7, -0.65), [(0.2, 0), (0.42, 0.3), (0.3, 0.65)], colour, 6, glow=True)
    p.lathe((0, 4.35, -0.65), [(0.3, 0), (0, 0.3)], IRON, 6)
    p.lamp((0, 3.2, -2), colour, 6.5, power)


@prop
def lantern_post(p):
    p.box((0, -0.8, 0), (0.28, 3.7, 0.28), DARK_WOOD, top=WOOD)
    p.rod((0, 2.7, 0.2), (0, 2.8, -0.8), 0.09, DARK_WOOD)
    p.box((0, 1.85, -0.65), (0.36, 0.55, 0.36), 0xffd070, taper=1.3, glow=True)
    p.box((0, 2.4, -0.65), (0.4, 0.25, 0.4), IRON, taper=0.2)
    p.lamp((0, 2.4, -1.4), 0xffc060, 5.5, 1.7)


@prop
def power_pole(p):
    p.rod(ORIGIN, (0, 6, 0), 0.2, DARK_WOOD, 0.15, 5)
    p.box((0, 5.2, -0.15), (2.2, 0.2, 0.2), WOOD)
    for x in (-0.9, -0.45, 0.45, 0.9):
        p.rod((x, 5.4, -0.15), (x, 5.7, -0.15), 0.1, 0x9fd8d0)


@prop
def sign(p, colour=YELLOW):
    p.rod(ORIGIN, (0, 2.6, 0), 0.08, STEEL)
    for i, (size, paint) in enumerate(((1.25, RUBBER), (1.08, colour))):
        p.panel((0, 2.4, -0.1 - i * 0.02), size, size, paint, roll=45)
    p.panel((0, 2.55, -0.15), 0.17, 0.55, RUBBER)
    p.panel((0, 2.08, -0.15), 0.17, 0.17, RUBBER)


@prop
def hydrant(p):
    p.lathe(ORIGIN, [(0.3, 0), (0.21, 0.15), (0.21, 0.7), (0.3, 0.75), (0, 1.05)], RED, 6)
    p.rod((-0.36, 0.52, 0), (0.36, 0.52, 0), 0.12, WHITE)


@prop
def mailbox(p, colour):
    p.box(ORIGIN, (0.16, 1.1, 0.16), DARK_WOOD)
    p.box((0, 1.1, 0), (0.5, 0.45, 0.85), colour, 0.14)
    p.box((0.27, 1.3, 0.2), (0.05, 0.5, 0.2), RED)


@prop
def dustbin(p, colour=0x3f8a68, width=0.85):
    p.box(ORIGIN, (width * 0.88, 1.1, 0.8), colour, taper=1.15)
    p.box((0, 1.1, 0), (width * 1.1, 0.16, 1.02), rgb(colour) * 0.7, 0.1)
    p.blob((width / 2 + 0.55, 0, 0), 0.45, 0.75, RUBBER, 0x626678, 6)


@prop
def bench(p):
    for z in (-0.8, 0.8):
        p.box((0, 0, z), (0.7, 0.5, 0.14), IRON)
    for x, y in ((-0.2, 0.5), (0.13, 0.5), (0.42, 0.9)):
        p.box((x, y, 0), (0.27, 0.14, 2.2), vary(WOOD))


@prop
def paddling_pool(p):
    p.lathe(ORIGIN, [(1.4, 0), (1.5, 0.25), (1.35, 0.45), (1.15, 0.3)], [0xe87890, WHITE, 0xe87890], 12, top=0x68c8e8)
    p.blob((0.3, 0.25, 0.2), 0.3, 0.5, YELLOW, YELLOW, smooth=True)


@prop
def swing(p):
    p.rod((-1.3, 2.3, 0), (1.3, 2.3, 0), 0.11, YELLOW)
    for side in (-1, 1):
        for z in (-0.9, 0.9):
            p.rod((side * 1.25, 0, z), (side * 1.2, 2.35, 0), 0.1, RED)
        p.rod((side * 0.4, 0.7, -0.3), (side * 0.4, 2.3, 0), 0.04, WHITE, sides=3)
    p.box((0, 0.6, -0.3), (1, 0.1, 0.45), 0x50a8d8)


@prop
def rubble(p, colours):
    p.blob((0, -0.1, 0), 1.2, 0.7, rgb(colours[0]) * 0.6, colours[0], 6, 0.25)
    for x, z in around(6, 1):
        far = uniform(0.3, 1.4)
        p.box((x * far, max(0, 0.6 - far * 0.55), z * far), (uniform(0.4, 0.9), 0.3, 0.4), vary(choice(colours), 0.2),
              yaw=spread(90), roll=spread(25))


@prop
def boat(p):
    outline = ((0.25, 1.9), (0.8, 1), (0.85, -0.4), (0, -2.2), (-0.85, -0.4), (-0.8, 1), (-0.25, 1.9))
    rings = [[Vector((x * size, y, z * size)) for x, z in outline]
             for size, y in ((0.8, 0), (1, 0.6), (0.88, 0.6), (0.72, 0.15))]
    p.loft(rings, [0xb85444, WHITE, WOOD], top=DARK_WOOD)
    for z in (-0.4, 0.8):
        p.box((0, 0.4, z), (1.4, 0.1, 0.35), 0xd0a870)
    p.rod((-0.3, 0.6, 0.9), (1.3, 0.6, -1), 0.07, 0xd0a870)


@prop
def container(p, colour):
    colour = vary(colour)
    p.box(ORIGIN, (2.7, 2.6, 6), colour * 0.72)
    for z in steps(-2.45, 2.45, 8):
        p.box((0, 0.1, z), (2.86, 2.58, 0.36), mix(colour, RUST, random() ** 4 * 0.5))
    for side in (-1, 1):
        p.box((side * 1.35, 2.5, 0), (0.22, 0.22, 6.1), colour * 1.2)
        p.panel((side * 0.63, 1.3, -3.02), 1.1, 2.2, colour)
        p.panel((side * 0.3, 1.3, -3.04), 0.08, 2.3, WHITE)
    p.panel((0.8, 1.8, -3.04), 0.5, 0.35, WHITE)


@prop
def pipes(p, length=8):
    for z in (-length / 3, length / 3):
        p.box((0, 0, z), (1.7, 0.6, 0.4), CONCRETE)
    for x, radius, colour in ((-0.4, 0.38, 0x5c9c9c), (0.42, 0.26, 0xd8a040)):
        y = 0.55 + radius
        p.rod((x, y, length / 2), (x, y, -length / 2), radius, colour, sides=8)
        for z in (-length / 2, length / 2):
            p.lathe((x, 0, z), [(radius * 1.15, 0), (radius * 1.15, y + radius * 0.6), (0, y + radius * 1.2)], colour)
        for z in (-length / 5, length / 5):
            p.rod((x, y, z + 0.1), (x, y, z - 0.1), radius * 1.3, STEEL, sides=8)
    p.lathe((-0.4, 1.3, 0), [(0.08, 0), (0.08, 0.3), (0.42, 0.3), (0.42, 0.4), (0.28, 0.4)], RED, top=IRON)


@prop
def forklift(p):
    p.box((0, 0.3, 0.2), (1.6, 0.9, 2.3), YELLOW, 0.2)
    p.box((0, 1.2, 0.4), (0.8, 0.4, 0.7), RUBBER, 0.1)
    for side in (-1, 1):
        p.box((side * 0.45, 0, -1.1), (0.18, 3, 0.2), IRON)
        p.box((side * 0.45, 0.2, -1.9), (0.2, 0.1, 1.6), STEEL)
        for z in (-0.6, 0.8):
            p.add(wheel(0.42), (side * 0.62, 0.42, z), roll=-side * 90)
            p.rod((side * 0.65, 1.1, z), (side * 0.6, 2.4, z), 0.07, IRON)
    for z in steps(-0.6, 0.8, 4):
        p.box((0, 2.4, z), (1.4, 0.1, 0.22), YELLOW)
    p.add(crate(), (0, 0.3, -2))


@prop
def marker_pole(p):
    p.lathe(ORIGIN, [(0.1, y) for y in steps(0, 2, 5)], [RED, WHITE, RED, 0xff9040], 5, roll=spread(6))


@prop
def tent(p, colour):
    p.loft([rectangle(3, 3.6, 0), rectangle(2.5, 3.6, 0.8), rectangle(0.1, 3.6, 2)], [rgb(colour) * 0.8, colour, WHITE])
    p.face([(-0.7, 0, -1.82), (0, 1.6, -1.82), (0.7, 0, -1.82)], 0x30282c)
