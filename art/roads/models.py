"""Builds assets/Models/roads."""

import random
from functools import partial

from kit.model import build
from roads import city, desert, gate, shooting_range, snow, suburb, swamp, yard
from roads.finish import Scenery
from roads.ground import LENGTH


def scenery(theme, budget, **options):
    random.seed(theme.__name__)
    return Scenery(theme.lay_out().in_world(), theme.MOOD, budget, **options)


def gate_leaf(side):
    random.seed(side)
    return Scenery(gate.leaf(side), gate.MOOD, 400, whole=True, pivot=(0, gate.LEAF_HEIGHT / 2, 0))


THEMES = (suburb, desert, swamp, city, yard, snow)
build("roads", {
    **{f"Road{number}": partial(scenery, theme, 22000, period=LENGTH) for number, theme in enumerate(THEMES)},
    "Gate": partial(scenery, gate, 4500),
    "GateLeafLeft": partial(gate_leaf, -1),
    "GateLeafRight": partial(gate_leaf, 1),
    "Range": partial(scenery, shooting_range, 9000),
})
