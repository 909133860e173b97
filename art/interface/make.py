"""Renders the interface sprites into assets/Sprites/, with their nine-slice borders and the app icon."""

import io
import json
import subprocess

from PIL import Image, ImageFilter

from interface import icons, showpieces, widgets
from kit.family import ASSETS, selected

SPRITES = ASSETS / "Sprites"
PACKAGING = ASSETS.parent / "packaging"


def catalogue():
    folders = {"ui": widgets.sprites() | showpieces.sprites(), "icons": icons.sprites()}
    found = {f"{folder}/{name}": sprite for folder, group in folders.items() for name, sprite in group.items()}
    return found | {"app_icon": showpieces.app_icon()}


def bleed(picture):
    """Gives clear pixels the colour of their neighbours, so that filtering leaves no dark fringe."""
    spread = picture.convert("RGBa").filter(ImageFilter.BoxBlur(1)).convert("RGBA")
    spread.putalpha(0)
    return Image.composite(picture, spread, picture.getchannel("A").point(lambda alpha: 255 * (alpha > 0)))


def render(sprite, path):
    png = subprocess.run(["rsvg-convert"], input=sprite.svg().encode(), stdout=subprocess.PIPE, check=True).stdout
    path.parent.mkdir(parents=True, exist_ok=True)
    bleed(Image.open(io.BytesIO(png)).convert("RGBA")).save(path, optimize=True)


def write_slices(sprites):
    rows = (f'  "{name}": {json.dumps(sprite.borders)}' for name, sprite in sorted(sprites.items()) if sprite.borders)
    (SPRITES / "slices.json").write_text("{\n" + ",\n".join(rows) + "\n}\n")


def main():
    sprites = catalogue()
    names = selected(list(sprites))
    for name in names:
        render(sprites[name], SPRITES / f"{name}.png")
    if names:
        write_slices(sprites)
    if "app_icon" in names:
        PACKAGING.mkdir(exist_ok=True)
        (PACKAGING / "grimvale.svg").write_text(sprites["app_icon"].svg())


if __name__ == "__main__":
    main()
