"""Every clip of the game, by name."""
from kit.family import ASSETS
from sound import creatures, interface, weapons  # noqa: F401 (importing the recipes registers them)
from sound.effect import EFFECTS
from sound.scores import TRACKS

CLIPS = EFFECTS | TRACKS
FOLDER = ASSETS / "Audio"


def path(name):
    return FOLDER / f"{name}.ogg"
