"""Plants, rocks and bones."""
import math
from random import choice, randint, uniform

from mathutils import Vector

from .scenery import ORIGIN, mix, prop, rgb, ring, spread, steps, vary

BARK = 0x7a5540
SNOW = 0xf4f8ff
BONE = 0xf5ecd4


def around(count, radius):
    """Points spaced loosely round a circle, as (x, z)."""
    start = uniform(0, math.tau)
    angles = [start + math.tau * (i + spread(0.25)) / count for i in range(count)]
    return [(radius * math.sin(a), radius * math.cos(a)) for a in angles]


@prop
def tuft(p, low, high, height=0.6, blades=5):
    for x, z in around(blades, height * 0.65):
        p.blade([(x * 0.2 - 0.09, 0, z * 0.2), (x * 0.2 + 0.09, 0, z * 0.2), (x, height * uniform(0.7, 1.2), z)],
                [low, low, high])


@prop
def fern(p, low, high, size=1.2, fronds=7):
    for x, z in around(fronds, size):
        waist = [(x * 0.5 + z * side, size * 0.45, z * 0.5 - x * side) for side in (-0.17, 0.17)]
        p.flat([ORIGIN, waist[0], (x, size * 0.55, z), waist[1]], [low, mix(low, high, 0.6), high, mix(low, high, 0.3)])


@prop
def flowers(p, colour):
    p.add(fern(0x3f7a3a, 0x6fae4a, 0.6, 5))
    for x, z in around(3, 0.33):
        p.flat([v + Vector((x, 0, z)) for v in ring(0.17, uniform(0.4, 0.55), 5)], vary(colour))


@prop
def reeds(p):
    p.add(tuft(0x4c7a3c, 0xbdd06a, 1.3, 7))
    for x, z in around(2, 0.35):
        p.rod((x * 0.3, 0, z * 0.3), (x, 1.4, z), 0.04, 0x8fa850, sides=3)
        p.rod((x, 1.4, z), (x * 1.25, 1.9, z * 1.25), 0.11, 0x8a5230)


@prop
def bush(p, low, high):
    p.blob(ORIGIN, 0.85, 1.2, low, high)
    for x, z in around(2, 0.75):
        p.blob((x, 0, z), 0.55, 0.8, low, high, 5)


@prop
def tree(p, low, high):
    p.lathe(ORIGIN, [(0.55, 0), (0.3, 0.5), (0.25, 2.8)], BARK, 5)
    p.blob((0, 3.1, 0), 1.55, 2.3, low, high, 8)
    for x, z in around(4, 1.15):
        p.blob((x, uniform(2.1, 2.8), z), uniform(0.95, 1.2), 1.7, low, vary(high, 0.15), 6)


@prop
def dead_tree(p, bark=BARK):
    p.lathe(ORIGIN, [(0.55, 0), (0.28, 0.6), (0.2, 2.2), (0, 4.2)], bark, 5)
    for (x, z), y in zip(around(4, 1), steps(1.3, 2.7, 4)):
        p.rod((0, y, 0), (x, y + 0.6, z), 0.16, bark, 0.1)
        p.rod((x, y + 0.6, z), (x * 1.2 + z * 0.4, y + 1.7, z * 1.2), 0.1, bark, 0)
        p.rod((x, y + 0.6, z), (x * 1.7 - z * 0.4, y + 0.9, z * 1.7), 0.08, bark, 0)


@prop
def cypress(p):
    bark, moss = 0x806650, 0xb4cc8c
    p.lathe(ORIGIN, [(0.9, 0), (0.5, 1.3), (0.36, 4.4)], bark, 6, rough=0.1)
    for x, z in around(5, 1):
        p.rod((x * 0.3, 1.5, z * 0.3), (x * 1.1, 0.8, z * 1.1), 0.24, bark, 0.2)
        p.rod((x * 1.05, 0.9, z * 1.05), (x * 1.6, -0.3, z * 1.6), 0.2, bark, 0.12)
    p.blob((0, 4.9, 0), 1.4, 1.1, 0x2f6a48, 0x8fbf58)
    for x, z in around(3, 1.35):
        y = uniform(3.7, 4.5)
        p.rod((0, 2.8, 0), (x, y, z), 0.2, bark)
        p.blob((x, y, z), 1.2, 0.9, 0x2a5c46, 0x74ab52)
        for a, b in around(5, 1.1):
            p.blade([(x + a - 0.2, y + 0.3, z + b), (x + a + 0.2, y + 0.3, z + b), (x + a, y - uniform(1, 2), z + b)],
                    [0x5c9450, 0x5c9450, moss])


@prop
def pine(p):
    p.lathe(ORIGIN, [(0.4, 0), (0.28, 1.2)], BARK, 5)
    green = vary(0x2f7566, 0.2)
    for radius, y in ((1.9, 0.8), (1.5, 2.1), (1.05, 3.4)):
        skirt, drift = ring(radius, y, 10), ring(radius * 0.66, y + 0.72, 10)
        for low, high in zip(skirt[::2], drift[::2]):
            low.xz *= 0.8
            high.xz *= 0.72
            high.y += 0.25
        p.loft([skirt, drift, ring(0, y + 2.1, 10)], [green, SNOW], yaw=uniform(0, 360))


@prop
def rock(p, low, high):
    p.blob((0, -0.15, 0), 1, uniform(0.9, 1.4), low, high, 6, 0.22, stretch=uniform(0.8, 1.3))


@prop
def pebbles(p, colour, count=3):
    for x, z in around(count, 0.35):
        size = uniform(0.1, 0.26)
        p.lathe((x, 0, z), [(size, 0), (0, size * 0.7)], vary(colour, 0.2), 4, rough=0.3, smooth=False, yaw=x * 500)


@prop
def pillar(p, strata, top, radius, height):
    """A weathered stack of rock, a colour to each layer, with `top` lying on its ledges."""
    outline, rings = ring(radius, 0, 6, 1.2, 0.22), []
    levels = steps(-0.5, height, len(strata) + 1)
    for i, y in enumerate(levels):
        width = 1 - 0.4 * (i / len(strata)) ** 0.6
        rings.append([v * width * (1 + spread(0.13)) + Vector((0, y + spread(0.18), 0)) for v in outline])
    rings.append([Vector((v.x * 0.7, height + 0.35, v.z * 0.7)) for v in rings[-1]])
    p.loft(rings, [*strata, top], top=top, yaw=uniform(0, 360))


@prop
def crag(p, strata, top, height=4):
    p.add(pillar(strata, top, 2.1, height))
    for (x, z), layers in zip(around(3, 1.7), (3, 2, 1)):
        p.add(pillar(strata[:layers], top, uniform(1.1, 1.5), height * layers / len(strata) * 0.9), (x, 0, z))


@prop
def saguaro(p):
    low, high = 0x3f8050, 0x7cb85e
    def limb(at, radius, height):
        profile = [(radius * 0.85, 0), (radius, height - radius), (radius * 0.65, height - radius * 0.25), (0, height)]
        p.lathe(at, profile, [low, mix(low, high, 0.6), high, high], 7, blend=True, smooth=False)
    limb(ORIGIN, 0.45, 3.9)
    for side in (-1, 1):
        y = uniform(1.1, 2)
        p.rod((0, y, 0), (side * 1.1, y + 0.25, 0), 0.27, low, sides=6)
        limb((side * 1, y + 0.05, 0), 0.31, uniform(1.2, 1.7))
    p.lathe((0.1, 3.82, 0), [(0.2, 0), (0, 0.2)], 0xff7fa0, 5)


@prop
def barrel_cactus(p):
    for (x, z), size in zip(around(2, 0.35), (0.45, 0.3)):
        p.blob((x, 0, z), size, size * 1.7, 0x3f8050, 0x8cbf62, rough=0)
        p.lathe((x, size * 1.6, z), [(0.15, 0), (0, 0.15)], choice((0xff7fa0, 0xffd75a)), 5)


@prop
def skeleton(p):
    p.box((0, 0.05, -1.5), (0.6, 0.4, 0.55), BONE, 0.1)
    p.box((0, 0, -1.95), (0.36, 0.3, 0.55), BONE, taper=0.8)
    p.rod((0, 0.75, -0.9), (0, 0.3, 1.3), 0.09, BONE)
    for side in (-1, 1):
        p.patch((side * 0.13, 0.46, -1.6), 0.15, 0.18, 0x54382c)
        p.rod((side * 0.25, 0.3, -1.35), (side * 0.75, 0.4, -1.3), 0.11, BONE, 0.08)
        p.rod((side * 0.72, 0.4, -1.3), (side * 0.95, 0.75, -1.6), 0.08, BONE, 0)
        for z in steps(-0.7, 0.6, 4):
            knee = (side * (0.5 - z * 0.15), 0.48 - z * 0.2, z)
            p.rod((0, 0.57 - z * 0.2, z), knee, 0.07, BONE, sides=3)
            p.rod(knee, (side * 0.65, -0.1, z), 0.07, BONE, 0.04, sides=3)


@prop
def log(p, length=3.2, radius=0.4):
    p.rod((0, radius * 0.8, length / 2), (0, radius * 0.8, -length / 2), radius, vary(BARK, 0.2), sides=7, top=0xe0b880)


@prop
def log_pile(p):
    for x, y in ((-0.72, 0), (0, 0), (0.72, 0), (-0.36, 0.62), (0.36, 0.62)):
        p.add(log(), (x, y, spread(0.2)))
    p.blob((0, 1.15, 0.2), 0.75, 0.45, SNOW, SNOW, stretch=1.8, smooth=True)


@prop
def stump(p, top=0xd8b27c):
    p.lathe(ORIGIN, [(0.8, 0), (0.5, 0.35), (0.46, 1)], BARK, 7, rough=0.12, top=top)


@prop
def mushrooms(p, colour):
    for (x, z), size in zip(around(3, 0.4), (0.42, 0.3, 0.22)):
        p.rod((x, 0, z), (x, size * 2, z), size * 0.3, BONE)
        p.lathe((x, size * 2, z), [(size, 0), (size * 0.7, size * 0.45), (0, size * 0.65)],
                [rgb(colour) * 0.45, colour, mix(colour, SNOW, 0.6)], 6, blend=True, glow=True)
    p.lamp((0, 1.3, 0), colour, 3, 1.3)


@prop
def lily_pads(p):
    for i, (x, z) in enumerate(around(randint(2, 4), 0.6)):
        centre = (x, 0.03 + i * 0.01, z)
        rim = [v + Vector(centre) for v in ring(uniform(0.28, 0.52), 0, 8)]
        leaf = vary(0x84b858, 0.25)
        p.flat([centre] + rim, [leaf * 0.65] + [leaf] * 8)
    if uniform(0, 1) < 0.3:
        p.add(fern(0xffe9a0, 0xff9cc8, 0.36, 6), (x, 0.1, z))


@prop
def ripples(p, colour):
    for z in (0, 0.3):
        x, half = spread(0.3), uniform(0.3, 0.6)
        p.flat([(x - half, 0.01, z), (x, 0.01, z + 0.06), (x + half, 0.01, z), (x, 0.01, z - 0.06)], colour)


@prop
def snow_lump(p):
    p.blob((0, -0.15, 0), 0.42, 0.55, 0xd8e4f8, SNOW, 5, smooth=True, stretch=1.3)


@prop
def snowman(p):
    for y, radius in ((0, 0.8), (0.95, 0.6), (1.75, 0.45)):
        p.blob((0, y, 0), radius, radius * 1.7, 0xd8e4f8, SNOW, 8, 0, smooth=True)
    p.lathe((0, 1.72, 0), [(0.55, 0), (0.45, 0.2)], 0xd84a40)
    p.lathe((0, 2.4, 0.1), [(0.42, 0), (0.27, 0.05), (0.3, 0.5)], 0x3c4050, pitch=18)
    p.rod((0, 2.1, -0.35), (0, 2.15, -0.95), 0.1, 0xff8a2a, 0)
    for side in (-1, 1):
        p.rod((side * 0.5, 1.4, 0), (side * 1.3, 1.9, 0), 0.06, BARK)
        p.panel((side * 0.16, 2.26, -0.43), 0.1, 0.1, 0x202028)
