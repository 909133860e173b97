"""The solid parts of traps and enemy shots: dark and spiky, and lit from within in the colour of their harm."""

from math import cos, sin, tau
from random import Random

from kit.colour import gradient, mottled
from kit.forms import box, ellipsoid, hull, lathe, limb, loft, spike, torus
from kit.hardware import BLACK, GUNMETAL, tube, turned
from kit.shape import join
from props.munitions import exhaust, fins

VENOM, SLIME, BILE = "#c8ff3c", "#58d41c", "#1d6420"
FROST, ICE, DEEP_ICE = "#f0fdff", "#7fd8ff", "#2470dc"
SPARK, AMBER, COPPER = "#fff9b0", "#ffd21e", "#b8642a"
BLAZE, EMBER, CINDER = "#ffc23a", "#ff3c14", "#38161a"
BONE = "#f0e2c0"


def _directions(count):
    """Spread evenly over a sphere."""
    for i in range(count):
        y = 1 - (2 * i + 1) / count
        yield (1 - y * y) ** 0.5 * cos(i * 2.4), y, (1 - y * y) ** 0.5 * sin(i * 2.4)


def studded(shape, count):
    """Copies of a shape that points along +y, pointing every way."""
    return join(shape.aim(direction) for direction in _directions(count))


def pylon():
    base = turned((0.56, 0, BLACK), (0.52, 0.2, AMBER), (0.42, 0.42, BLACK), (0.32, 0.62, GUNMETAL),
                  (0.16, 0.75, COPPER), (0.12, 2.3), sides=6)
    claw = limb([(0, 0.45, 0.25), (0, 0.42, 0.62), (0, 0, 0.85)], [0.13, 0.12, 0], 4).paint(GUNMETAL)
    coils = [lathe([(0.1, -0.1), (0.44 - 0.05 * i, 0), (0.1, 0.1)], 8, caps=False,
                   colours=["#c86a00", AMBER, "#c86a00"])
             .at(y=1.05 + 0.38 * i).glow() for i in range(3)]
    prong = limb([(0, 2.1, 0.08), (0, 2.4, 0.5), (0, 3.05, 0.36)], [0.08, 0.1, 0], 4).paint(GUNMETAL)
    bulb = ellipsoid(0.34, sides=8, rings=4).paint(gradient("y", (-0.3, AMBER), (0.25, SPARK))).at(y=2.6).glow()
    return join(base, (claw + prong).around(3), coils, bulb)


def spark_orb():
    core = ellipsoid(0.52, sides=8, rings=5).paint(mottled("#ffb400", "#ffee40", 0.3)).glow()
    terminal = lathe([(0.17, 0.44), (0.12, 0.64)], 4, caps=False).paint(BLACK)
    terminal += spike((0, 0.64, 0), (0, 0.95, 0), 0.12).paint(SPARK).glow()
    return join(core, studded(terminal, 9), torus(0.52, 0.06, 10, 3).paint(BLACK))


def pod():
    sac = ellipsoid(0.56, sides=8, rings=6).roughen(0.12, 0.4).paint(mottled(BILE, SLIME, 0.3))
    blister = ellipsoid(0.21, 0.16, 0.21, 5, 3).paint(gradient("y", (-0.05, SLIME), (0.15, VENOM))).at(y=0.5).glow()
    return join(sac, studded(blister, 8), studded(spike((0, 0.45, 0), (0, 0.88, 0), 0.12, 3).paint(BILE), 9).turn(x=70))


def _blot(radius, y, sides=30):
    """The outline of a splash."""
    return [(r * sin(a), y, r * cos(a)) for i in range(sides) for a in [tau * i / sides]
            for r in [radius * (1 + 0.09 * sin(6 * a + 0.6) + 0.07 * sin(3 * a + 1))]]


def poison_pool():
    crust = loft([_blot(1.55, 0.01), _blot(1.42, 0.13), _blot(1.28, 0.08)], caps=False, colours=["#12301a", BILE, BILE])
    liquid = loft([_blot(1.28, 0.08), _blot(0.85, 0.085), [(0, 0.09, 0)]], caps=False,
                  colours=[VENOM, SLIME, "#2c9418"])
    bubble = lathe([(1, 0), (0.75, 0.65), (0, 1)], 6, caps=False, colours=["#2c9418", VENOM, "#f4ffd0"])
    bubbles = [bubble.scale(size).at(x, 0.08, z)
               for x, z, size in ((0.7, 0.4, 0.26), (-0.75, -0.35, 0.2), (0.5, -0.7, 0.15))]
    rib = limb([(-0.3, 0.05, 0), (-0.26, 0.45, 0), (0.05, 0.62, 0)], [0.08, 0.07, 0], 4).paint(BONE)
    ribs = [rib.scale(size).at(0, 0, z).mirror() for z, size in ((-0.32, 0.8), (0, 1.15), (0.32, 1))]
    drops = [bubble.scale(0.16, 0.06, 0.2).at(z=1.85).turn(y=angle) for angle in (15, 100, 165, 240, 305)]
    return join(crust, join(liquid, bubbles, drops).glow(), join(ribs).turn(y=35).at(-0.15, 0, 0.1))


def crystal(height, radius):
    shard = lathe([(radius * 0.7, -0.1), (radius, height * 0.62), (0, height)], 5, caps=False,
                  colours=[DEEP_ICE, ICE, FROST])
    return shard.flat().glow(lambda _, normal: normal.x < -0.5)


def ice_shards(clusters=9):
    chance = Random(4)

    def cluster():
        height = chance.uniform(0.9, 1.45)
        return join(crystal(height, 0.24).turn(x=24), crystal(height * 0.6, 0.18).turn(x=30, z=-35).at(0.2),
                    crystal(height * 0.5, 0.16).turn(x=10, z=40).at(-0.2))
    frost = loft([_blot(0.55, 0.01, 6), [(0, 0.14, 0)]], caps=False, colours=[ICE, FROST]).scale(1.25, 1, 0.8)
    return join((cluster() + frost).at(z=2).turn(y=360 * i / clusters + chance.uniform(-5, 5)) for i in range(clusters))


def fireball():
    """Plates of cinder adrift on a molten core."""
    core = ellipsoid(0.72, sides=10, rings=6).paint(mottled("#ff6a14", BLAZE, 0.4)).glow()
    plate = lathe([(0.33, 0.6), (0.25, 0.78), (0, 0.88)], 5, caps=False, colours=[EMBER, "#8a1c14", CINDER]).flat()
    return core + studded(plate, 13).roughen(0.08, 0.3)


def dart(dark, glow, hot):
    head = hull([(0, 0, 1.0), (0.36, 0, 0.05), (-0.36, 0, 0.05), (0, 0.26, 0.1), (0, -0.26, 0.1), (0, 0, -0.3)])
    trail = spike((0, 0, 0), (0, 0, -1.4), 0.2, 5, colours=[hot, glow])
    barb = limb([(0.12, 0, 0.2), (0.42, 0, -0.1), (0.52, 0, -0.75)], [0.14, 0.13, 0], 4).paint(dark).flat()
    return join((head.paint(gradient("z", (-0.1, glow), (0.9, hot))) + trail).glow(),
                [barb.turn(z=90 + 120 * i) for i in range(3)])


def crescent(tongues=7):
    """A wave of fire, bowed toward +z, with flames streaming behind it."""
    def arc(t):
        return 1.3 * t, 0, 0.7 - 1.1 * t * t
    spread = [2 * i / (tongues + 1) - 1 for i in range(tongues + 2)]
    edge = limb(map(arc, spread), [0.19 * (1 - t * t) ** 0.5 for t in spread], 5, across=(0, 1, 0))
    flames = [lathe([(0.12, 0), (0.17, 0.35), (0, (2.3 if i % 2 else 1.4) - 1.2 * abs(t))], 5, caps=False,
                    colours=[AMBER, EMBER, "#a00c10"]).turn(x=-90).at(arc(t)) for i, t in enumerate(spread[1:-1])]
    return join(edge.paint(gradient("z", (-0.4, EMBER), (0.2, "#ff9a14"), (0.9, "#ffe83c"))), flames).glow()


def enemy_missile():
    casing = tube((0.2, -0.95, BLACK), (0.3, -0.7, "#4a2c34"), (0.4, -0.15, EMBER), (0.42, 0.05, "#4a2c34"),
                 (0.42, 0.3, "#d8201c"), (0.3, 0.8, BONE), (0, 1.25), sides=8)
    eye = box(0.1, 0.08, 0.3).turn(x=12, y=-28).at(0.15, 0.33, 0.52).paint(BLAZE).glow()
    barbs = fins([(-0.1, 0.3), (-0.75, 0.2), (-1.25, 0.85), (-0.7, 0.62), (-0.62, 0.75)], 0.08, "#d8201c")
    return join(casing.glow(lambda centre, _: -0.15 < centre.z < 0.05), eye.mirror(), barbs, exhaust(0.28, -0.95, 1.1))


def spider_egg():
    sac = ellipsoid(0.5, 0.62, 0.5, 8, 6).paint(mottled("#5a2a78", "#a45cc8", 0.3))
    silk = [torus(0.55, 0.045, 10, 3).turn(x=tilt, y=turn).paint(BONE)
            for tilt, turn in ((25, 0), (60, 120), (75, 250))]
    return join(sac, silk, studded(ellipsoid(0.12, sides=5, rings=3).at(y=0.5).paint(VENOM).glow(), 7))
