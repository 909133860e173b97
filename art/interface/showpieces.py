"""The large, one-off pictures: the wheel, the result emblems, the pointers, the logo and the app icon."""

from interface import motifs as m
from interface.paint import (Sprite, fade, flat, halo, icon, inside, line, lip, moved, paired, put, radial, solid,
                             sparkle, square, sticker, transformed)
from interface.palette import BLOOD, BONE, GOLD, GREEN, INK, ORANGE, PURPLE, RED, SHINE, WHITE
from interface.shapes import disc, polar, poly, rect, ring, sector

# The logo's capitals, 100 high: advance, then the corners of the outline and of any counter.
LETTERS = {
    "G": (72, (14, 0, 70, 0, 70, 25, 26, 25, 26, 76, 47, 76, 47, 63, 37, 63, 37, 42, 72, 42, 72, 100, 14, 100, 0, 86,
               0, 14)),
    "R": (72, (0, 0, 55, 0, 69, 14, 69, 48, 57, 59, 74, 100, 46, 100, 33, 66, 26, 66, 26, 100, 0, 100),
          (26, 22, 44, 22, 44, 45, 26, 45)),
    "I": (27, (0, 0, 27, 0, 27, 100, 0, 100)),
    "M": (90, (0, 0, 27, 0, 45, 38, 63, 0, 90, 0, 90, 100, 65, 100, 65, 50, 45, 86, 25, 50, 25, 100, 0, 100)),
    "V": (66, (-2, 0, 26, 0, 38, 60, 50, 0, 78, 0, 53, 100, 23, 100)),
    "A": (76, (23, 0, 53, 0, 77, 100, 50, 100, 47, 82, 29, 82, 26, 100, -1, 100), (38, 32, 44, 62, 32, 62)),
    "L": (56, (0, 0, 26, 0, 26, 74, 56, 74, 56, 100, 0, 100)),
    "E": (62, (0, 0, 62, 0, 62, 25, 26, 25, 26, 38, 54, 38, 54, 61, 26, 61, 26, 75, 62, 75, 62, 100, 0, 100)),
}
LETTER_GAP = 8


def _wheel():
    """Six sectors with a border straight up."""
    sectors = "".join(inside(sector(260, 260, 258, i * 60, i * 60 + 60),
                             radial(disc(260, 260, 258), (0.1, hue.light), (0.6, hue.base), (1, hue.dark))
                             + halo(*polar(260, 260, 165, i * 60 + 30), 85, SHINE, 0.4))
                      for i, hue in enumerate(m.WHEEL_HUES))
    spokes = "".join("M260 260L{:.1f} {:.1f}".format(*polar(260, 260, 254, angle)) for angle in range(0, 360, 60))
    return Sprite(520, 520, sectors + line(spokes, INK, 10) + line(spokes, GOLD.light, 4))


def _wheel_rim():
    bulbs = ""
    for i in range(18):
        x, y = polar(300, 300, 270, i * 20)
        bulbs += halo(x, y, 24, GOLD.light, 0.9) + solid(disc(x, y, 9), WHITE if i % 2 else GOLD, 3, 1.5)
    return Sprite(600, 600, line(disc(300, 303, 244), INK, 16, 0.25) + solid(ring(300, 300, 294, 247), GOLD, 4, 4)
                  + line(disc(300, 300, 270), RED.deep, 30) + line(disc(300, 300, 270), RED.dark, 25) + bulbs)


def _win_emblem():
    feathers = "".join(transformed(f"rotate({turn} 200 190)",
                                   solid(f"M200 166H{90 - reach}Q{100 - reach} 208 {150 - reach} 210H200z", WHITE, 9,
                                         4))
                       for turn, reach in ((-14, 14), (5, 44), (24, 68)))
    stars = paired(put(m.gold_star(), 62, 52, 0.46, -20), 220)
    return Sprite(440, 300, sticker(paired(feathers, 220) + stars + put(m.trophy(), 220, 156, 2.2), 2, 5)
                  + sparkle(170, 66, 22) + sparkle(282, 150, 14))


def _lose_emblem():
    knuckles = disc(-22, 53, 13) + disc(150, 53, 13)
    bone = (line(knuckles, INK, 5) + moved(line(knuckles, INK, 5), 0, 22) + solid(rect(-20, 54, 168, 20), BONE, 5, 2.5)
            + solid(knuckles, BONE, 2, 0) + moved(solid(knuckles, BONE, 5, 0), 0, 22))
    return Sprite(440, 300, sticker(put(bone, 220, 156, 1.75, 26) + put(bone, 220, 156, 1.75, -26)
                                    + put(m.tombstone(), 220, 150, 2.25), 2, 5))


def _word(text, hue, ooze=False):
    """Extruded capitals centred on x 0, their tops at y 0."""
    x = -(sum(LETTERS[c][0] + LETTER_GAP for c in text) - LETTER_GAP) / 2
    sides = faces = ""
    for i, character in enumerate(text):
        advance, *contours = LETTERS[character]
        shape = "".join(poly(*corners, soft=3) for corners in contours)
        place = f"translate({x} {3 if i % 2 else -2}) rotate({2 if i % 2 else -2} 35 50)"
        depth = range(0, 13, 2)
        sides += transformed(place, "".join(moved(line(shape, INK, 14), 0, dy) for dy in depth))
        face = ("".join(moved(flat(shape, hue.deep), 0, dy) for dy in depth)
                + fade(shape, (0, hue.light), (0.55, hue.base), (1, hue.dark))
                + inside(shape, flat(poly(-5, 0, 95, 0, 95, 34, -5, 48), SHINE, 0.2)
                         + line(f"M{advance - 12} 100l-6 -11l7 -7M0 {24 + 13 * i}l11 5l-3 8", hue.deep, 2, 0.6))
                + lip(shape, SHINE, 3, 0.8))
        if ooze:
            fall = 8 + 7 * (i % 3)
            face += flat(f"M13 96q6 2 6 10v{fall}a5 5 0 0 0 10 0v{-fall}q0 -8 3 -10z" if character == "G"
                         else f"M3 96q5 2 5 10v{fall}a5 5 0 0 0 10 0v{-fall}q0 -8 5 -10z", hue.dark)
            sides += transformed(place, line(f"M{24 if character == 'G' else 13} 104v{fall + 2}", INK, 22))
        faces += transformed(place, face)
        x += advance + LETTER_GAP
    return sides + faces


def _logo():
    lettering = transformed("translate(176 0)", _word("VALE", GOLD)) + transformed("translate(-117 0)", _word("GRIM", GREEN, True))
    return Sprite(660, 290, sticker(paired(put(m.rifle(), 424, 92, 1.3, -20), 330) + put(m.zombie(), 330, 80, 1.22)
                                    + transformed("translate(313 152) skewX(-5)", lettering), 2, 4))


def app_icon():
    tile = rect(3, 3, 122, 122, 27)
    rays = "".join(flat(sector(64, 70, 110, angle, angle + 15), GOLD.light, 0.22) for angle in range(0, 360, 30))
    shoulders = solid("M14 132Q18 102 64 102T114 132z", PURPLE, 2, 2.5)
    return square(line(tile, INK, 5) + radial(tile, (0.2, GOLD.base), (0.65, ORANGE.dark), (1, BLOOD.base), reach=0.72)
                  + inside(tile, rays + shoulders + put(m.zombie(), 64, 63, 0.9, -6)) + lip(tile, SHINE, 2, 0.45), 128)


def sprites():
    blade = poly(4, 26, 76, 26, 40, 106, soft=8)
    return {
        "wheel": _wheel(),
        "wheel_rim": _wheel_rim(),
        "wheel_hub": icon(solid(disc(64, 64, 58), GOLD) + solid(disc(64, 63, 44), RED, 6, 2)
                          + put(m.gold_star(), 64, 60, 0.56), 120),
        "wheel_pointer": Sprite(80, 110, sticker(solid(blade, WHITE, detail=flat(rect(40, 0, 40, 110), WHITE.dark, 0.7))
                                                 + solid(disc(40, 28, 20), GOLD) + solid(disc(40, 27, 9), RED, 3, 2))),
        "emblem_win": _win_emblem(),
        "emblem_lose": _lose_emblem(),
        "finger": icon(m.pointing_hand(), 128),
        "cursor": Sprite(48, 48, solid(poly(4, 3, 39, 26, 25, 29, 31, 41, 23, 45, 17, 33, 6, 41, soft=2), GOLD, 3,
                                       2.5)),
        "logo": _logo(),
    }
