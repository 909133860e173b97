"""The register of sound effects. The game plays clips at full volume, so the levels given here are its mix."""
from dataclasses import dataclass
from functools import partial
from typing import Callable

import numpy as np

from sound import levels
from sound.synth import band, colour, gain, passband, release, seed, unit

EFFECTS = {}


@dataclass
class Effect:
    name: str
    recipe: Callable
    level: float  # see levels.punch
    loops: bool
    quality = 5

    def render(self):
        seed(self.name)
        sound = self.recipe()
        if self.loops:
            sound = colour(sound, lambda frequency: passband(frequency, 30, 15000))
        else:
            sound = unit(band(sound, 35, 15000))
            sound = release(sound[:np.flatnonzero(np.abs(sound) > gain(-52))[-1]], 0.008)
        return sound * gain(self.level - levels.punch(sound))


def effect(name, level, loops=False):
    """Decorates the recipe of one clip."""
    def register(recipe):
        EFFECTS[name] = Effect(name, recipe, level, loops)
        return recipe
    return register


def variants(recipe, table):
    """Registers clips that share a recipe; a row of `table` is name: (level, *arguments)."""
    for name, (level, *arguments) in table.items():
        effect(name, level)(partial(recipe, *arguments))
