"""Builds assets/Models/enemies."""

from enemies import beasts, obstacles, zombies
from kit.model import build

build("enemies", zombies.MODELS | beasts.MODELS | obstacles.MODELS)
