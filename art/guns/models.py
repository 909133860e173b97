"""Builds assets/Models/guns."""

from guns.arsenal import GUNS
from guns.shoulders import MUZZLE, SHOULDER_GUNS
from kit.model import Model, build

# The battle camera looks down on the guns, so they are made a little broader than they are drawn.
BROADER = 1.18
# The shoulder guns are seen smaller still, so they grow about their muzzles. Three can be on the soldier at once, so
# they get fewer triangles.
SHOULDER_GROWTH = 1.3


def hand_gun(shape):
    return Model(shape().scale(BROADER, 1, 1), 1000, reach=0.15, occlusion=0.55, ground=None)


def shoulder_gun(shape):
    grown = shape().at(z=-MUZZLE).scale(BROADER * SHOULDER_GROWTH, SHOULDER_GROWTH, SHOULDER_GROWTH).at(z=MUZZLE)
    return Model(grown, 500, reach=0.15 * SHOULDER_GROWTH, occlusion=0.55, ground=None)


build("guns", {**{name: lambda shape=shape: hand_gun(shape) for name, shape in GUNS.items()},
               **{name: lambda shape=shape: shoulder_gun(shape) for name, shape in SHOULDER_GUNS.items()}})
