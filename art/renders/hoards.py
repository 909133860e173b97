"""What the store sells: heaps of coins and gems, and the things that hold them."""

from math import cos, sin, sqrt
from random import Random

from kit.colour import gradient
from kit.forms import box, curve, cylinder, ellipsoid, extrude, lathe, limb, torus
from kit.hardware import BLUE, GOLD, RED, WHITE, badge, star, turned
from kit.shape import join
from props.treasure import BRIGHT_GOLD, CHEST_RIM, DARK_GOLD, ROYAL, WOODEN, chest, coin, gem, gold_star

COIN = coin(20)
GEM = gem()
BURLAP, VELVET = "#d9a05c", "#3f6cf0"


def upright(piece, size, x, z, lean=0):
    """A coin or gem that stands on the ground and shows its face."""
    return piece.at(y=1).scale(size).turn(x=-14, z=lean).at(x, 0, z)


def stack(count, x, z, size=0.36):
    chance = Random(count)
    flat = COIN.turn(x=-90).scale(size)
    return join(flat.at(x + chance.uniform(-0.03, 0.03), (i + 0.5) * 0.34 * size, z + chance.uniform(-0.03, 0.03))
                for i in range(count))


def heap(piece, size, count, width, depth, height):
    """A mound of coins or gems, by its radii."""
    chance = Random(count)
    pieces = [ellipsoid(width * 0.92, height * 0.8, depth * 0.92, 12, 6).without(lambda centre, _: centre.y < 0)
              .paint(DARK_GOLD if piece is COIN else "#8c1fb0")]
    for i in range(count):
        out, angle = sqrt(i / count), i * 2.4
        x, z = out * cos(angle), out * sin(angle)
        tilt = -62 + 30 * z if piece is COIN else -8
        pieces.append(piece.scale(size).turn(tilt + chance.uniform(-18, 18), 25 * x, chance.uniform(-35, 35))
                      .at(x * width, height * (1 - out * out) + size * 0.2, z * depth))
    return join(pieces)


def sack(cloth, piece):
    def gathered(p):
        fold = 1 + 0.07 * min(1, max(0.15, p.y - 0.3)) * sin(9 * p.xz.angle_signed((0, 1), 0))
        return p.x * fold, p.y, p.z * fold
    bag = lathe([(0.5, 0), (0.82, 0.12), (0.95, 0.42), (0.9, 0.78), (0.7, 1.08), (0.52, 1.25), (0.6, 1.38),
                 (0.78, 1.52), (0.7, 1.56), (0.4, 1.45)], 36, crease=180).warp(gathered).paint(cloth)
    cord = torus(0.56, 0.075, 16, 6).at(y=1.24).paint(RED if piece is COIN else GOLD)
    filling = heap(COIN, 0.3, 10, 0.5, 0.48, 0.36) if piece is COIN else heap(GEM, 0.38, 5, 0.5, 0.45, 0.36)
    return join(bag, cord, gold_star(0.38).turn(x=-8).at(0, 0.6, 0.97), filling.at(y=1.55))


def barrel(piece):
    stave = turned((0.78, 0, "#c8762f"), (0.94, 0.45), (0.97, 0.8), (0.9, 1.3), (0.8, 1.3), sides=14).flat()
    hoops = [cylinder(radius, 0.17, 28, bevel=0.03).at(y=y).paint(WOODEN.metal)
             for radius, y in ((0.91, 0.2), (0.98, 1.08))]
    filling = heap(COIN, 0.33, 20, 0.76, 0.72, 0.65) if piece is COIN else heap(GEM, 0.4, 10, 0.74, 0.7, 0.6)
    return join(stave, hoops, gold_star(0.3).at(0, 0.64, 0.96), filling.at(y=1.33))


def lock_ornament(finish):
    return gem().scale(0.31, 0.31, 0.16).at(y=0.04) if finish is ROYAL else gold_star()


def shut_chest(finish):
    crest = gem().scale(0.26).at(y=CHEST_RIM + 0.9)
    crest += cylinder(0.24, 0.12, 8, top=0.2).at(y=CHEST_RIM + 0.76).paint(GOLD)
    return join(chest(finish, lock_ornament(finish)), [crest] if finish is ROYAL else [])


def open_chest(finish, contents, opening):
    return chest(finish, lock_ornament(finish), opening) + contents.at(y=CHEST_RIM)


def shining(colour):
    """Light that fills a chest to the brim."""
    profile = [((1.22, 0.8), -0.05), ((0.6, 0.4), -0.04), (0, -0.03)]
    return lathe(profile, 4, caps=False, colours=[colour, "#fffbe0", WHITE]).glow()


def sparkles(*places):
    glint = badge(star(1, 0.26, 4), 0.1).paint("#fffbe0").glow()
    return join(glint.scale(size).at(x, y, z) for x, y, z, size in places)


def present(paper=RED, ribbon=GOLD):
    parcel = join(box(1.5, 1.1, 1.5, 0.05).at(y=0.55).paint(paper), box(1.72, 0.38, 1.72, 0.06).at(y=1.2).paint(paper))
    band = join(box(0.38, 1.1, 1.55, 0.02).at(y=0.54), box(0.4, 0.43, 1.77, 0.04).at(y=1.2))
    loop = limb(curve([(0, 1.45, 0), (0.45, 2.5, 0), (1.5, 1.45, 0), (0, 1.44, 0)], 14),
                [(0.1 + 0.16 * sin(i * 0.24), 0.07) for i in range(14)], 8, across=(0, 0, 1))
    knot = ellipsoid(0.22, 0.2, 0.24, 12, 8).at(y=1.53)
    return parcel + join(band, band.turn(y=90), loop.mirror().turn(y=25), knot).paint(
        gradient("y", (0.2, ribbon), (2, BRIGHT_GOLD)))


def coin_packs():
    hoard = open_chest(WOODEN, heap(COIN, 0.34, 26, 0.82, 0.55, 0.75), opening=70)
    return [join(stack(6, 0.3, -0.2), stack(4, -0.44, -0.05), stack(2, 0.55, 0.5), upright(COIN, 0.42, -0.15, 0.62)),
            join(sack(BURLAP, COIN), stack(3, 0.9, 0.7), upright(COIN, 0.38, -0.7, 0.95)),
            join(barrel(COIN), stack(6, -0.95, 0.75), stack(3, 0.85, 0.9)),
            join(hoard, stack(7, -1.0, 1.1), stack(4, 1.0, 1.15), stack(2, -0.4, 1.45), upright(COIN, 0.36, 0.6, 1.6))]


def gem_packs():
    hoard = open_chest(ROYAL, heap(GEM, 0.42, 11, 0.78, 0.48, 0.72), opening=70)
    spill = join(upright(GEM, 0.44, 0.85, 1.0, -14), upright(GEM, 0.4, -0.7, 1.05, 16))
    return [join(upright(GEM, 0.72, 0, 0), upright(GEM, 0.42, 0.5, 0.55, -18), upright(GEM, 0.36, -0.45, 0.6, 20)),
            join(sack(VELVET, GEM), upright(GEM, 0.38, -0.7, 0.9, 16)),
            join(barrel(GEM), spill),
            join(hoard, spill.at(z=0.25), upright(GEM, 0.26, 0.2, 1.4, -8))]


def daily_pack():
    """A supply crate, brimming with a little of everything."""
    slats = [box(1.7, 0.3, 1.2, 0.03).at(y=0.17 + 0.3 * i).paint(BLUE) for i in range(3)]
    frame = join(box(0.24, 0.96, 0.24, 0.04).at(0.78, 0.47, 0.53),
                 box(0.24, 0.96, 0.24, 0.04).at(0.78, 0.47, -0.53)).mirror()
    label = extrude(star(0.42, 0.34, 10), 0.08, bevel=0.02).paint(WHITE) + gold_star(0.28).at(z=0.04)
    return join(slats, frame.paint(WHITE), label.at(0, 0.46, 0.63), heap(COIN, 0.28, 18, 0.68, 0.45, 0.4).at(y=0.95),
                upright(GEM, 0.42, -0.3, 0.15, 16).at(y=1.15), upright(GEM, 0.3, 0.5, 0.4, -20).at(y=1.0),
                stack(3, 1.15, 0.7, 0.32))
