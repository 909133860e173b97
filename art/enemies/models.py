"""Builds assets/Models/enemies."""

from enemies import beasts, bugs, elites, obstacles, zombies
from kit.model import build

build("enemies", zombies.MODELS | beasts.MODELS | elites.MODELS | bugs.MODELS | obstacles.MODELS)
