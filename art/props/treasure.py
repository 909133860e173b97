"""Coins, gems and chests: on the road, and heaped up in the store's pictures."""

from collections import namedtuple
from math import cos, pi, sin

from kit.colour import shade
from kit.forms import box, ellipsoid, extrude, lathe
from kit.hardware import BLACK, GOLD, badge, plate, star, tube
from kit.shape import join

BRIGHT_GOLD, DARK_GOLD = "#ffe45c", "#ee8a0c"
FACETS = ("#ff7aea", "#f03cd4", "#ffaef4", "#c22ad0", "#f655dc", "#8c22c0")

Finish = namedtuple("Finish", "boards metal studs")
WOODEN = Finish("#c8762f", "#a9bbd8", "#5a6c96")
ROYAL = Finish("#8a3cf0", GOLD, "#fff3b0")
CHEST_RIM, CHEST_DEPTH = 0.95, 1.4


def coin(sides=12):
    """Of radius 1, facing ±z."""
    face = tube((1, 0, GOLD), (1, 0.1, BRIGHT_GOLD), (0.93, 0.16), (0.78, 0.16, DARK_GOLD), (0.72, 0.09, "#ffa914"),
                (0, 0.09), sides=sides).without(lambda centre, _: abs(centre.z) < 0.01)
    face += badge(star(0.56, 0.28), 0.13).at(z=0.09).paint(BRIGHT_GOLD)
    return face + face.turn(y=180)


def gem():
    """Of radius 1, with its point down."""
    cut = lathe([(0, -1.05), (1, 0.1), (1, 0.16), (0.6, 0.6)], 8).flat()
    cut.faces = [face._replace(colours=cut.paint(FACETS[i * 5 % 6]).faces[i].colours)
                 for i, face in enumerate(cut.faces)]
    return cut.paint(FACETS[2], lambda _, normal: normal.y > 0.99)


def _arch(radius, height, steps):
    return [(radius * cos(pi * i / steps), height * sin(pi * i / steps)) for i in range(steps + 1)]


def _stud(finish):
    return ellipsoid(0.06, 0.06, 0.045, 8, 4).paint(finish.studs)


def _rim(finish, bevel):
    long_side = box(2.1, 0.17, 0.2, bevel).at(z=0.65)
    return join(long_side, long_side.turn(y=180), box(0.2, 0.168, 1.3, bevel).at(0.948).mirror()).paint(finish.metal)


def _lid(finish, fine):
    """With its rim resting on y 0. Only a `fine` one has separate boards, bevels and studs."""
    bevel, arch = 0.03 * fine, _arch(0.68, 0.62, 6)
    boards = [plate([a, b, (0, 0.1)], 1.92, shade(finish.boards, 1.15 if i % 2 else 0.92), bevel * 0.6)
              for i, (a, b) in enumerate(zip(arch, arch[1:]))]
    band = plate(_arch(0.74, 0.69, 6), 0.3, finish.metal, bevel).at(0.72)
    studs = [_stud(finish).turn(x=-a).at(0.72, 0.67 * sin(a * pi / 180), 0.715 * cos(a * pi / 180))
             for a in (15, 45, 75, 105) if fine]
    lining = box(1.8, 0.02, 1.2).at(y=-0.03).paint(shade(finish.boards, 0.45))
    return join(join(boards, join(band, studs).mirror(), lining).at(y=0.12), _rim(finish, bevel).at(y=0.085))


def chest(finish, ornament, opening=0, fine=True):
    """2.1 wide, standing on y 0. `ornament` is set on the lock, and the lid is raised by `opening` degrees."""
    bevel = 0.03 * fine
    boards = [box(1.94, 0.27, 1.36, bevel).at(y=0.2 + 0.26 * i).paint(shade(finish.boards, 0.8 + 0.25 * (i % 2)))
              for i in range(3)]
    post = box(0.32, 0.82, 0.32, bevel * 1.5).at(0.88, 0.41, 0.58).paint(finish.metal)
    post = join(post, [_stud(finish).at(0.88, y, 0.74) for y in (0.2, 0.58) if fine])
    lock = extrude([(-0.36, 0.3), (-0.36, -0.14), (0, -0.44), (0.36, -0.14), (0.36, 0.3)], 0.16, bevel=bevel * 1.5)
    lock = lock.paint(finish.metal) + ornament.at(z=0.08)
    handle = box(0.08, 0.1, 0.5, bevel).at(1.0, 0.52).paint(finish.studs if fine else BLACK)
    lid = _lid(finish, fine).at(y=CHEST_RIM).turn(x=-opening, about=(0, CHEST_RIM, -CHEST_DEPTH / 2))
    return join(boards, join(post, post.scale(1, 1, -1), handle).mirror(), _rim(finish, bevel).at(y=CHEST_RIM - 0.085),
                lock.at(0, 0.72, 0.78), lid)


def gold_star(radius=0.33):
    return badge(star(radius, radius * 0.5), radius * 0.45).paint(GOLD)


def drop_box():
    """The battle camera sees mostly the lid, so that carries a star too."""
    return chest(WOODEN, gold_star(), fine=False) + gold_star(0.52).turn(x=-90).at(y=CHEST_RIM + 0.73)
