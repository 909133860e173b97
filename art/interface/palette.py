"""The colours of the interface. A hue is a ramp of four tones, from its lit side to its deepest shadow."""

from typing import NamedTuple


class Hue(NamedTuple):
    light: str
    base: str
    dark: str
    deep: str


INK = "#10142b"
SHINE = "#ffffff"

GOLD = Hue("#ffee70", "#ffbb1c", "#ee850c", "#a64d08")
ORANGE = Hue("#ffbd59", "#ff821f", "#d9520f", "#8f2f0c")
RED = Hue("#ff8a75", "#f0403c", "#bd1f35", "#761230")
PINK = Hue("#ffb3f4", "#f655dc", "#b52cc9", "#6c1a99")
PURPLE = Hue("#cf9bff", "#9b52f2", "#6d30c9", "#411c87")
BLUE = Hue("#7fdcff", "#2c9cf5", "#1968cf", "#14408c")
TEAL = Hue("#9dfbe9", "#2fd3c4", "#14979f", "#0d5c6e")
GREEN = Hue("#c8fa5a", "#6fd325", "#35a021", "#1c6424")
OLIVE = Hue("#b4cc6c", "#7c9c42", "#527030", "#324821")
BROWN = Hue("#e6ab66", "#bd763a", "#8a4b27", "#572c1c")
SKIN = Hue("#ffe6c7", "#ffc494", "#e08f63", "#a25a40")
BONE = Hue("#ffffff", "#f5eed9", "#c9b99a", "#8a7a66")
WHITE = Hue("#ffffff", "#f0f5ff", "#b4c3e3", "#7887ad")
STEEL = Hue("#e3edfa", "#a6b8d4", "#6d80a6", "#445278")
GREY = Hue("#bcc3d1", "#8b94a8", "#646c82", "#41475c")
SLATE = Hue("#6f89c7", "#445b97", "#2f4073", "#202b52")
NIGHT = Hue("#33437a", "#232e58", "#19213f", "#121831")
BLOOD = Hue("#d5303c", "#951529", "#5e0c22", "#33071a")
# Neutral tones for sprites that the game multiplies by a colour of its own.
TINTABLE = Hue("#ffffff", "#e4e4e4", "#b9b9b9", "#7d7d7d")

NAMED = {"green": GREEN, "gold": GOLD, "orange": ORANGE, "blue": BLUE, "red": RED, "purple": PURPLE, "grey": GREY,
         "slate": SLATE}
QUALITIES = (GREY, GREEN, BLUE, PURPLE, ORANGE)
