"""Paints the sheet that every effect draws from, and the list of where its pictures lie."""

import json
import zlib

import numpy as np
from PIL import Image
from scipy import ndimage

from effects import lights, matter, signs
from effects.field import OVERSAMPLING, Field
from kit.family import ASSETS, selected

SHEET_WIDTH, SHEET_HEIGHT = 1024, 1024
# Each frame's edge is drawn out this far, so that its neighbours never bleed in when the sheet is shrunk.
GUTTER = 4
# Of 255. What is no more opaque than this cannot be seen.
FAINTEST = 2

# painter: (width, height, frames), gutters included. A picture is named for its painter.
CELS = {
    lights.rays: (256, 256, 1),
    signs.target: (192, 192, 1),
    lights.halo: (192, 192, 1),
    lights.ring: (192, 192, 1),
    lights.shock: (192, 192, 1),
    matter.splat: (128, 128, 4),
    matter.crack: (128, 128, 1),
    matter.frost: (128, 128, 1),
    matter.puff: (128, 128, 4),
    matter.fireball: (128, 128, 4),
    lights.flash: (128, 128, 3),
    lights.bubble: (128, 128, 1),
    lights.yellow_arc: (96, 96, 4),
    lights.blue_arc: (96, 96, 4),
    matter.scorch: (96, 96, 1),
    lights.glow: (96, 96, 1),
    lights.star: (96, 96, 1),
    lights.muzzle: (128, 64, 3),
    lights.flame: (64, 64, 4),
    matter.mist: (64, 64, 2),
    signs.chevron: (64, 64, 1),
    signs.arrow: (64, 64, 1),
    matter.coin: (64, 64, 1),
    matter.bone: (64, 64, 1),
    matter.snowflake: (64, 64, 1),
    lights.yellow_bolt: (128, 48, 1),
    lights.blue_bolt: (128, 48, 8),
    matter.chunk: (48, 48, 4),
    matter.gib: (48, 48, 3),
    matter.shard: (48, 48, 3),
    matter.drop: (48, 48, 1),
    lights.dot: (32, 32, 1),
    lights.spark: (64, 32, 1),
    lights.beam: (32, 32, 1),
    lights.laser: (64, 32, 1),
    lights.tracer: (64, 32, 1),
    lights.shaft: (64, 32, 1),
    matter.plume: (96, 32, 1),
    signs.bar: (200, 32, 1),
    matter.casing: (48, 24, 1),
    matter.paper: (24, 24, 1),
}


def paint(painter, width, height, frame):
    """One frame with its gutter, as bytes."""
    field = Field(width - 2 * GUTTER, height - 2 * GUTTER, zlib.crc32(painter.__name__.encode()) + frame)
    fine = painter(field)
    blocks = fine.reshape(-1, OVERSAMPLING, width - 2 * GUTTER, OVERSAMPLING, 4)
    alpha = blocks[..., 3:].mean(axis=(1, 3))
    colour = (blocks[..., :3] * blocks[..., 3:]).mean(axis=(1, 3)) / np.maximum(alpha, 1e-9)
    # Clear pixels take the nearest colour, or filtering would give every shape a dark fringe.
    nearest = ndimage.distance_transform_edt(alpha[..., 0] < 0.004, return_distances=False, return_indices=True)
    pixels = np.dstack([colour[tuple(nearest)], alpha])
    return np.pad(np.round(pixels * 255).astype(np.uint8), ((GUTTER,) * 2, (GUTTER,) * 2, (0, 0)), mode="edge")


def inked_part(alpha):
    """The x, y, width and height of what shows of a frame, with a pixel all round for the filter to fade out in."""
    rows, columns = np.nonzero(ndimage.binary_dilation(alpha > FAINTEST, np.ones((3, 3))))
    return [int(n) for n in (columns.min(), rows.min(), np.ptp(columns) + 1, np.ptp(rows) + 1)]


def lowest_place(skyline, width):
    """The corner at which something that wide rests nearest the top of the sheet."""
    y, x = min((skyline[x:x + width].max(), x) for x in range(0, SHEET_WIDTH - width + 1, 8))
    return x, int(y)


def build_sheet():
    sheet = np.zeros((SHEET_HEIGHT, SHEET_WIDTH, 4), np.uint8)
    skyline = np.zeros(SHEET_WIDTH, int)
    places = {}
    for painter, (width, height, frames) in CELS.items():
        for frame in range(frames):
            x, y = lowest_place(skyline, width)
            skyline[x:x + width] = y + height
            sheet[y:y + height, x:x + width] = paint(painter, width, height, frame)
            left, top, wide, high = x + GUTTER, y + GUTTER, width - 2 * GUTTER, height - 2 * GUTTER
            ink = inked_part(sheet[top:top + high, left:left + wide, 3])
            places.setdefault(painter.__name__, []).append({"frame": [left, top, wide, high], "ink": ink})
    folder = ASSETS / "Sprites" / "effects"
    folder.mkdir(parents=True, exist_ok=True)
    Image.fromarray(sheet[:skyline.max()]).save(folder / "sheet.png", optimize=True)
    lines = [f'  "{name}": {json.dumps(frames)}' for name, frames in sorted(places.items())]
    (folder / "sheet.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")


if selected(["sheet"]):
    build_sheet()
