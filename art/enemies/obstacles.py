"""Things that can be shot but are not alive."""

from enemies.anatomy import AMBER, BONE, PUPIL, bands, decal, disc, ragged
from kit.colour import gradient, mottled
from kit.forms import box, curve, ellipsoid, extrude, hull, lathe, limb, spike
from kit.hardware import (BLACK, CHROME, GUNMETAL, LEATHER, RED, STEEL, WHITE, WOOD, YELLOW, badge, row, star, tube,
                          turned)
from kit.model import Model
from kit.shape import join

FLAME = [(0, -0.5), (0.3, -0.38), (0.42, -0.08), (0.3, 0.26), (0.18, 0.08), (0.04, 0.58), (-0.2, 0.16), (-0.3, 0.3),
         (-0.42, -0.08), (-0.3, -0.38)]


def both_sides(shape):
    return shape.around(2)


def shield():
    outline = [(-0.72, 0.15), (0.72, 0.15), (0.98, 0.45), (0.98, 1.85), (0.72, 2.1), (-0.72, 2.1), (-0.98, 1.85),
               (-0.98, 0.45)]
    frame = extrude(outline, 0.2, bevel=0.06).smooth(20).paint(CHROME)
    face = decal([(x * 0.85, 1.125 + (y - 1.125) * 0.85) for x, y in outline], 0.11,
                 gradient("y", (0.3, GUNMETAL), (2, STEEL)))
    stripe = decal([(-0.8, 0.5), (-0.62, 0.5), (-0.42, 0.85), (-0.6, 0.85)], 0.15, BLACK)
    hazard = decal([(-0.83, 0.5), (0.83, 0.5), (0.83, 0.85), (-0.83, 0.85)], 0.13, YELLOW) + row(stripe, 4, (0.4, 0, 0))
    slit = box(1.1, 0.2, 0.08).at(0, 1.75, 0.12).paint("#6fe0ff")
    rivet = spike((0.68, 1.1, 0.1), (0.68, 1.1, 0.36), 0.11).paint(CHROME)
    whole = join(frame, face, hazard, slit, badge(star(0.34, 0.16), 0.12).at(0, 1.24, 0.12).paint(YELLOW),
                 row(rivet, 2, (0, 0.35, 0)).mirror())
    return Model(whole.scale(1.05, 1.08, 1).turn(x=-12, about=(0, 1.2, 0)), 200, reach=0.2, occlusion=0.4)


def ice_wall():
    def crystal(x, z, radius, height, lean):
        prism = lathe([(radius * 0.8, -0.1), (radius, height * 0.72), (0, height, radius * 0.25)], 5, caps=False).flat()
        ice = prism.paint(gradient("y", (0, "#1c64d8"), (height * 0.6, "#62d0ff"), (height, "#f0feff")))
        return ice.turn(y=x * 130).turn(x=z * 22, z=lean).at(x, 0.1, z)
    wall = [(-1.55, 0, 0.55, 2.3, 12), (-0.8, 0.05, 0.66, 3.0, 5), (0.05, -0.05, 0.74, 3.5, -1),
            (0.9, 0.05, 0.62, 2.8, -7), (1.55, 0, 0.52, 2.1, -15)]
    shards = [(-1.25, 0.6, 0.3, 1.2, 18), (-0.35, 0.68, 0.38, 1.6, 6), (0.55, 0.7, 0.28, 1.0, -10),
              (1.3, 0.55, 0.32, 1.4, -20)]
    drift = lathe([((2.45, 1.3), 0), ((2.1, 0.95), 0.26), (0, 0.4)], 12, caps=False).roughen(0.12, 0.7).paint("#e4f4ff")
    return Model([[crystal(*c) for c in wall], both_sides(join(crystal(*c) for c in shards)), drift], 400,
                 reach=0.5, occlusion=0.45)


def fuel_drum():
    drum = turned((0.82, 0, GUNMETAL), (0.82, 0.12, RED), (0.76, 0.16), (0.76, 0.5), (0.83, 0.57), (0.76, 0.64, YELLOW),
                  (0.76, 1.46, RED), (0.83, 1.53), (0.76, 1.6), (0.76, 1.94, CHROME), (0.83, 1.98), (0.83, 2.1),
                  (0.72, 2.1, RED), (0.7, 2.0), (0, 2.0), sides=10)
    emblem = decal(FLAME, 0, "#c81818")
    bung = turned((0.13, 2.0, CHROME), (0.13, 2.14), sides=6).at(0.45, 0, 0.2)
    return Model([drum, both_sides(emblem.scale(0.55, 0.68, 1).at(0, 1.03, 0.735)), bung,
                  emblem.paint(YELLOW).scale(0.85).turn(x=-90, y=180).at(-0.08, 2.02)], 400, reach=0.3, occlusion=0.5)


def powder_keg():
    keg = turned((0.68, 0, WOOD), (0.77, 0.25, GUNMETAL), (0.84, 0.45, RED), (0.9, 0.95), (0.84, 1.45, GUNMETAL),
                 (0.77, 1.65, WOOD), (0.7, 1.85), (0.6, 1.85, BLACK), (0.58, 1.72), (0, 1.72), sides=10).flat()
    stick = turned((0.19, 1.6, RED), (0.19, 2.0, BONE), (0.19, 2.12, RED), (0.19, 2.35), sides=6)
    sticks = stick.turn(x=12, about=(0, 1.7, 0)).at(z=0.24).around(3)
    fuse = limb(curve([(0, 2.2, 0), (0, 2.8, 0), (0.4, 2.75, 0)], 4), 0.04, 3).paint(BONE)
    spark = hull([(0, 0.13, 0), (0, -0.13, 0), (0.13, 0, 0), (-0.13, 0, 0), (0, 0, 0.13), (0, 0, -0.13)])
    death_mark = join(disc(0.27, WHITE, 8).at(y=0.08),
                      decal([(-0.15, 0), (0.15, 0), (0.13, -0.3), (-0.13, -0.3)], 0.005, WHITE),
                      disc(0.075, PUPIL, 5).at(0.11, 0.05, 0.02).mirror())
    return Model([keg, sticks, fuse, spark.at(0.42, 2.76).paint(AMBER).glow(),
                  both_sides(death_mark.at(0, 0.97, 0.87))], 400, reach=0.3, occlusion=0.5)


def dummy():
    sacking, straw = mottled("#d8b078", "#b88c58", 0.5), "#ffd84a"
    stand = join(box(1.7, 0.2, 0.34).at(y=0.1).turn(y=45), box(1.7, 0.22, 0.34).at(y=0.11).turn(y=-45),
                 box(0.24, 1.2, 0.24).at(y=0.7), box(2.5, 0.18, 0.18).at(y=2.05)).paint(WOOD)
    sack = lathe([((0.3, 0.2), 0.95), ((0.62, 0.4), 1.2), ((0.68, 0.42), 2.05), ((0.18, 0.18), 2.4)], 8).paint(sacking)
    skirt = ragged(lathe([(0.55, 0.8), (0.25, 1.1)], 10, caps=False), 0.8, 0.22).paint(straw)
    sleeve = limb([(0.55, 2.05, 0), (1.0, 2.05, 0), (1.1, 2.05, 0)], [0.28, 0.24, 0.15], 6, (0, 1, 0))
    tuft = join(spike((1.05, 2.05, 0), (1.6, 2.05 + rise, 0), 0.13, 3) for rise in (-0.3, 0, 0.3)).paint(straw)
    target = tube((0.58, 0.38, WOOD), (0.58, 0.48, RED), (0.42, 0.49, WHITE), (0.24, 0.5, RED), (0, 0.51), sides=10)
    stitch = decal([(-0.13, -0.025), (0.13, -0.025), (0.13, 0.025), (-0.13, 0.025)], 0, PUPIL)
    face = join((stitch.turn(z=45) + stitch.turn(z=-45)).turn(y=18).at(0.18, 2.88, 0.46).mirror(),
                stitch.scale(1.6, 1.2, 1).at(0, 2.62, 0.46))
    head = ellipsoid(0.5, 0.48, 0.48, 8, 5).at(y=2.78).paint(sacking)
    knot = lathe([(0.1, 3.2), (0.24, 3.45)], 5).paint(straw)
    return Model([stand, sack, skirt, (bands(sleeve, 6, sacking, LEATHER) + tuft).mirror(), head, knot,
                  both_sides(target.at(y=1.65) + face)], 500, reach=0.35, occlusion=0.55)


MODELS = {"Shield": shield, "IceWall": ice_wall, "BarrelA": fuel_drum, "BarrelB": powder_keg, "Dummy": dummy}
