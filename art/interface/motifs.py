"""The things that icons and emblems show, each drawn in a 128-unit square."""

from interface.paint import flat, glint, inside, line, moved, paired, put, solid, sparkle, sunken, tube
from interface.palette import (BLUE, BONE, BROWN, GOLD, GREEN, GREY, INK, NIGHT, OLIVE, ORANGE, PINK, PURPLE, RED,
                               SHINE, SKIN, SLATE, STEEL, TEAL, WHITE)
from interface.shapes import cog, cross, disc, hexagon, polar, poly, rect, ring, sector, star

WHEEL_HUES = (ORANGE, BLUE, GREEN, PURPLE, RED, TEAL)

# Treasure


def coin():
    emblem = star(64, 62, 29, 15, soft=4)
    return (line(disc(64, 61, 54, 53), INK, 6) + solid(disc(64, 68, 54), ORANGE)
            + solid(disc(64, 61, 54, 53), GOLD, 4, ink=0)
            + sunken(disc(64, 61, 39), GOLD._replace(deep=ORANGE.dark)) + moved(flat(emblem, GOLD.deep, 0.7), 0, 4)
            + solid(emblem, GOLD._replace(base=GOLD.light, light=SHINE, dark=GOLD.base), 3, ink=0)
            + line("M21 48A46 46 0 0 1 44 20", SHINE, 5, 0.85))


def gem():
    body = poly(33, 17, 95, 17, 122, 50, 64, 118, 6, 50, soft=4)
    facets = ((PINK.light, 33, 17, 40, 50, 0, 50), ("#ffe3fb", 33, 17, 64, 17, 40, 50),
              (PINK.light, 64, 17, 88, 50, 40, 50), ("#ff8cec", 64, 17, 95, 17, 88, 50),
              (PINK.dark, 0, 50, 40, 50, 64, 120), (PURPLE.dark, 88, 50, 128, 50, 64, 120))
    return (line(body, INK, 6) + flat(body, PINK.base)
            + inside(body, "".join(flat(poly(*xy), colour) for colour, *xy in facets)
                     + flat(poly(40, 50, 62, 50, 52, 84), SHINE, 0.3) + line("M8 50H120", SHINE, 2, 0.6))
            + sparkle(36, 36, 16))


def coins():
    return put(coin(), 40, 46, 0.58) + put(coin(), 90, 54, 0.58) + put(coin(), 58, 84, 0.68)


def gold_star(hue=GOLD):
    facets = "".join(flat(sector(64, 68, 70, angle, angle + 36), hue.dark, 0.3) for angle in range(0, 360, 72))
    return solid(star(64, 68, 64, 33, soft=8), hue, detail=facets)


def crown():
    points = "".join(solid(disc(x, y, 8), GOLD, 3) for x, y in ((14, 40), (64, 20), (114, 40)))
    return (solid("M28 70Q28 38 64 38T100 70z", RED)
            + solid(poly(13, 42, 42, 66, 64, 22, 86, 66, 115, 42, 104, 100, 24, 100, soft=4), GOLD) + points
            + solid(rect(20, 94, 88, 18, 7), GOLD, 5) + put(gem(), 64, 74, 0.3)
            + paired(solid(disc(36, 82, 4), TEAL, 2, 2)))


def present():
    band = solid(rect(54, 30, 20, 100), GOLD, ink=2)
    return (paired(solid("M64 42C52 4 20 10 28 30Q34 44 64 42z", GOLD, 5)
                   + flat("M58 38Q40 20 38 28Q42 37 58 38z", GOLD.deep))
            + solid(rect(20, 58, 88, 60, 7), RED, detail=band + flat(rect(0, 58, 128, 16), RED.deep, 0.45))
            + solid(rect(12, 42, 104, 24, 6), RED, 4, detail=band) + solid(disc(64, 38, 10, 8), GOLD, 3))


def trophy():
    return (paired(tube("M34 26H13Q9 60 42 66", GOLD, 8)) + solid(rect(55, 74, 18, 26, 3), ORANGE)
            + solid("M29 16H99Q102 80 64 84Q26 80 29 16z", GOLD, 8, 2.5,
                    flat(rect(82, 0, 30, 90), GOLD.dark, 0.35) + line("M39 28Q39 54 47 66", SHINE, 5, 0.8))
            + solid(rect(24, 9, 80, 12, 6), GOLD, 3, 2.5) + solid(star(65, 49, 19, 9.5, soft=2), WHITE, 3, 1.5)
            + solid(rect(43, 94, 42, 12, 5), GOLD, 3, 2.5) + solid(rect(33, 104, 62, 17, 4), BROWN, 4, 2.5)
            + flat(rect(50, 109, 28, 6, 2), GOLD.light))


def crate():
    bars = "".join(line(f"M16 {y}H112", BROWN.deep, 2.5, 0.7) for y in (58, 76, 94))
    return (solid(poly(28, 14, 100, 14, 116, 40, 12, 40, soft=4), BROWN, 2,
                  detail=line("M52 14 46 40M76 14 82 40", BROWN.dark, 3))
            + solid(rect(12, 38, 104, 78, 6), BROWN, detail=bars) + paired(solid(rect(10, 36, 17, 82, 4), STEEL, 4, 2.5)
            + flat(disc(18.5, 47, 3) + disc(18.5, 105, 3), STEEL.deep)) + put(gold_star(), 64, 76, 0.44))


def backpack():
    return (tube("M48 26Q48 10 64 10T80 26", BROWN, 7) + paired(solid(rect(10, 66, 24, 42, 9), OLIVE))
            + solid(rect(24, 24, 80, 94, 22), OLIVE) + solid(rect(40, 82, 48, 26, 7), OLIVE, 4, 2.5)
            + solid("M22 44Q22 22 44 22H84Q106 22 106 44V52Q106 68 90 68H38Q22 68 22 52z", BROWN)
            + paired(solid(rect(38, 56, 14, 20, 4), GOLD, 3, 2.5)))

# Arms and armour


def heart():
    return (solid("M64 116C30 92 8 72 8 45C8 12 50 6 64 35C78 6 120 12 120 45C120 72 98 92 64 116z", RED, 10)
            + glint(31, 37, 13, 7, -45))


def shield(hue=BLUE):
    plate = "M64 8Q86 22 112 22C114 70 100 102 64 120C28 102 14 70 16 22Q42 22 64 8z"
    return solid(plate, STEEL) + put(solid(plate, hue, 8, detail=flat(rect(64, 0, 64, 128), hue.deep, 0.28)), 64, 63,
                                     0.73)


def sword():
    return (solid(poly(64, -6, 79, 13, 76, 86, 52, 86, 49, 13, soft=2), WHITE, 2,
                  detail=flat(rect(64, -9, 20, 99), STEEL.dark, 0.55))
            + solid(rect(57, 92, 14, 28, 3), BROWN, 3) + solid(rect(36, 82, 56, 14, 7), GOLD, 4)
            + solid(disc(64, 124, 9), GOLD, 4))


def cartridge():
    return (solid("M49 52Q48 24 64 8Q80 24 79 52z", STEEL, 3) + solid(rect(46, 50, 36, 60, 4), GOLD, 4)
            + solid(rect(43, 108, 42, 11, 4), GOLD, 4) + line("M55 60V98", SHINE, 5, 0.75))


def cartridges():
    return "".join(put(cartridge(), x, y, 0.8, 28) for x, y in ((31, 49), (64, 64), (97, 79)))


def shot_shell():
    return (solid(rect(42, 14, 44, 76, 8), RED, detail=line("M53 26V74", SHINE, 6, 0.55))
            + solid(rect(41, 82, 46, 26, 2), GOLD, 3) + solid(rect(37, 106, 54, 11, 4), GOLD, 4))


def flame():
    tongue = "M62 6C92 22 86 44 92 52Q100 46 100 36C126 76 104 120 64 120C22 120 6 80 30 44Q33 56 41 58C38 38 66 32 62 6z"
    return solid(tongue, ORANGE, 8) + put(solid(tongue, GOLD, ink=0), 64, 86, 0.54) + flat(disc(64, 101, 11, 12), SHINE, 0.9)


def missile():
    return (solid("M51 98Q48 120 64 140Q80 120 77 98z", GOLD, 3)
            + paired(solid(poly(48, 62, 26, 88, 26, 108, 50, 94, soft=4), RED, 4))
            + solid("M64 -10C90 14 88 60 80 100H48C40 60 38 14 64 -10z", WHITE,
                    detail=solid(rect(30, -20, 70, 44), RED, 2, 2) + flat(rect(30, 70, 70, 9), ORANGE.base)
                    + flat(rect(72, -10, 20, 120), INK, 0.16)) + solid(disc(64, 46, 8), BLUE, 3, 2.5))


def laser():
    return (solid(poly(4, 54, 84, 50, 84, 78, 4, 74, soft=6), TEAL, 4) + solid(star(88, 64, 42, 19, 8, 2), TEAL, 3)
            + line("M12 64H88", SHINE, 8) + flat(star(88, 64, 27, 11, 8), SHINE))


def turret():
    return (solid(poly(38, 74, 66, 74, 72, 104, 32, 104), SLATE) + solid(rect(16, 98, 72, 19, 8), STEEL, 5)
            + put("".join(solid(rect(70, y, 44, 11, 2), STEEL, 3) + solid(rect(108, y - 2, 13, 15, 3), SLATE, 3)
                          for y in (38, 59))
                  + solid(rect(12, 28, 70, 52, 16), ORANGE, 8) + solid(disc(42, 54, 12), STEEL, 4)
                  + flat(disc(42, 54, 4), INK)
                  + line("M66 42V62", ORANGE.deep), 64, 60, 1, -14))


def rifle():
    return (solid(rect(98, 49, 34, 9, 2), STEEL, 3) + solid(poly(114, 50, 118, 38, 124, 38, 124, 50), STEEL, 2)
            + solid(poly(-2, 52, 34, 48, 34, 66, 0, 82, soft=4), BROWN, 4)
            + solid(poly(38, 64, 52, 64, 45, 94, 30, 91, soft=3), BROWN, 4)
            + solid("M60 64H77Q77 84 88 94L73 102Q60 88 60 64z", SLATE, 4) + solid(rect(42, 33, 30, 11, 4), SLATE, 3)
            + solid(rect(28, 44, 58, 24, 5), STEEL, 5) + solid(rect(82, 45, 26, 19, 5), BROWN, 4) + line("M50 54H70"))


def helmet():
    return (tube("M32 80Q36 112 64 112T96 80", BROWN, 7) + solid(rect(54, 104, 20, 15, 4), GOLD, 3)
            + solid("M14 78C12 0 116 0 114 78z", OLIVE) + solid("M6 78Q64 58 122 78L120 91Q64 74 8 91z", OLIVE, 4)
            + flat(star(64, 46, 17, 7.5), SHINE) + glint(36, 40, 11, 4, -50, 0.6))


def vest():
    return (solid(poly(28, 10, 47, 10, 54, 30, 74, 30, 81, 10, 100, 10, 101, 44, 114, 56, 110, 118, 18, 118, 14, 56,
                       27, 44, soft=6), BLUE, 8)
            + line("M64 32V116") + paired(solid(rect(27, 78, 27, 27, 5), SLATE, 4, 2.5)
                                          + solid(rect(33, 50, 21, 10, 3), GOLD, 3, 2.5)))


def drone():
    return (paired(tube("M50 66 24 58", SLATE, 9) + tube("M46 84 34 102H26", SLATE, 6)
                   + solid(rect(16, 36, 16, 28, 6), ORANGE, 4)
                   + solid(disc(26, 31, 24, 6), WHITE, 3))
            + solid(rect(58, 86, 12, 22, 3), STEEL, 3) + solid(disc(64, 70, 30, 25), WHITE, 8)
            + solid(disc(64, 70, 13), TEAL, 4, 4) + glint(60, 65, 4, 3))


def crosshair():
    return (solid(disc(64, 64, 42), WHITE) + solid(ring(64, 64, 49, 36), RED, 4)
            + "".join(put(solid(rect(58, 5, 12, 34, 5), RED, 3), turn=turn) for turn in range(0, 360, 90))
            + solid(disc(64, 64, 11), RED, 4))


def medkit():
    return (tube("M44 34V18H84V34", SLATE, 9) + solid(rect(8, 32, 112, 82, 16), WHITE, 10)
            + solid(cross(64, 70, 28, 10), GREEN, 4, 2.5))


def snail():
    return (tube("M102 62 96 36M112 62 118 38", TEAL, 5) + solid(disc(96, 32, 7) + disc(118, 35, 7), WHITE, 3)
            + flat(disc(98, 32, 3) + disc(120, 35, 3), INK)
            + solid("M4 110Q20 90 50 90H88V70Q90 54 106 54T122 74Q122 112 90 112z", TEAL)
            + solid(disc(50, 62, 38), ORANGE, 8)
            + line("M50 62q10 -2 9 8t-15 9t-16 -20t26 -20t24 40", ORANGE.deep, 5))


def flask():
    glass = "M50 16H78V48L110 98Q118 118 96 118H32Q10 118 18 98L50 48z"
    brew = (solid("M0 72Q30 58 62 70T128 64V128H0z", GREEN, ink=1.5)
            + flat(disc(54, 96, 7) + disc(80, 86, 5) + disc(74, 105, 3.5), SHINE, 0.75)
            + flat(disc(66, 52, 5) + disc(60, 37, 3), GREEN.base))
    return solid(glass, WHITE._replace(dark=GREEN.dark), detail=brew) + solid(rect(42, 8, 44, 16, 7), BROWN, 4) + line("M42 76 30 98", SHINE, 5, 0.8)

# The dead


def skull(eyes=None):
    face = ("M64 12C98 12 114 34 114 58Q114 80 94 88V104Q94 116 82 116H46Q34 116 34 104V88Q14 80 14 58C14 34 30 12 64 12z")
    socket = flat("M27 50 57 61Q57 78 42 78T27 50z", INK) + (flat(disc(43, 66, 6), eyes) if eyes else "")
    return (solid(face, BONE, 7) + paired(socket + line("M54 101V114"))
            + flat(poly(64, 74, 73, 92, 55, 92, soft=4), INK)
            + line("M76 14 71 26 79 33 75 42", BONE.deep, 3))


def boss():
    return paired(solid("M38 54Q0 46 12 6Q22 28 50 30z", RED, 5)) + put(skull(RED.base), 64, 72, 0.88)


def zombie():
    head = "M64 10C100 10 110 32 108 60Q107 76 100 86Q102 120 64 120T28 86Q21 76 20 60C18 32 28 10 64 10z"
    brain = (solid("M66 0 68 22 78 20 82 33 93 29 100 41 120 36V0z", PINK._replace(base="#ff7fa8", dark="#d1487c"), 3,
                   2)
             + line("M78 12q8 -2 7 7q8 -3 10 4q6 0 6 7", RED.deep, 2, 0.7))
    mouth = "M39 93Q44 82 64 85T90 90Q92 111 64 110T39 93z"
    teeth = "".join(solid(rect(x, y, 9, h, 2), BONE, 2, 1.2)
                    for x, y, h in ((45, 80, 14), (56, 80, 16), (75, 80, 14), (49, 103, 10), (72, 101, 12)))
    return (paired(solid(disc(18, 66, 9, 13), GREEN, 5, 2.5) + flat(disc(17, 66, 3, 6), GREEN.deep))
            + solid(head, GREEN, 8, 2.5, brain + flat(disc(44, 60, 20, 19) + disc(86, 62, 15), GREEN.dark, 0.6))
            + solid(disc(44, 57, 15), BONE, 4, 2) + solid(disc(85, 61, 10), GOLD, 3, 2)
            + flat(disc(47, 59, 6), RED.base) + flat(disc(47, 59, 3.2) + disc(83, 62, 3), INK)
            + flat(disc(44.5, 56, 2), SHINE)
            + line("M28 39 59 48M72 54 98 48", INK, 5.5) + line("M61 73 60 77M68 73 69 77", GREEN.deep, 3.5)
            + line(mouth, INK, 4) + flat(mouth, RED.deep) + inside(mouth, flat(disc(64, 110, 14, 8), RED.base) + teeth)
            + line("M36 28 56 21M41 22 44 30M49 19 52 27", GREEN.deep, 2.2))


def tombstone():
    stone = "M26 114V48C26 -4 102 -4 102 48V114z"
    cracks = line("M88 16 80 28 88 35 84 44M26 84 38 88 36 97", GREY.deep, 2.5) + flat(rect(92, 0, 20, 128), INK, 0.15)
    return (solid(stone, GREY, 4, 2.5, cracks) + put(skull(), 62, 54, 0.44) + line("M46 88H80M52 96H74", GREY.deep, 3.5)
            + solid("M8 120Q14 102 36 106Q64 98 92 106Q114 102 120 120z", BROWN, 4, 2.5)
            + paired(solid(poly(16, 113, 10, 94, 21, 103, 25, 86, 30, 103, 39, 97, 34, 113), GREEN, 3, 2)))

# Places and pastimes


def shop():
    awning = "".join(solid(f"M{22 + i * 16.8} 16h16.8L{29.6 + i * 23} 50v6a11.5 11.5 0 0 1 -23 0v-6z",
                           WHITE if i % 2 else RED, 5, 2)
                     for i in range(5))
    return (solid(rect(17, 50, 94, 62, 4), BONE) + solid(rect(28, 76, 26, 36, 3), BROWN, 3, 2.5)
            + solid(rect(64, 76, 36, 22, 3), BLUE, 3, 2.5, line("M74 98 88 74", SHINE, 6, 0.6))
            + solid(rect(9, 108, 110, 11, 4), STEEL, 4) + awning + solid(rect(17, 9, 94, 11, 5), GOLD, 3))


def calendar():
    return (solid(rect(12, 20, 104, 98, 14), WHITE, 8, detail=solid(rect(0, 10, 128, 40), RED, 4, 2))
            + paired(solid(rect(32, 8, 13, 26, 6), STEEL, 3)) + put(tick(), 64, 82, 0.52))


def little_wheel():
    sectors = "".join(flat(sector(64, 68, 44, i * 60 + 30, i * 60 + 90), hue.base) for i, hue in enumerate(WHEEL_HUES))
    spokes = "".join(put(line("M64 22V106", SHINE, 2.5), 64, 68, 1, turn) for turn in (30, 90, 150))
    bulbs = "".join(flat(disc(*polar(64, 68, 47.5, angle), 2.8), SHINE) for angle in range(0, 360, 30))
    return (sectors + spokes + solid(ring(64, 68, 53, 42), GOLD, 3, 2.5) + bulbs + solid(disc(64, 68, 10), GOLD, 4)
            + solid(poly(49, 6, 79, 6, 64, 40, soft=5), RED, 5))


def slot_machine():
    reels = "".join(solid(rect(18 + 26 * i, 46, 23, 36, 3), WHITE, 5, 2)
                    + flat(star(29.5 + 26 * i, 63, 11, 5.5), RED.base) for i in range(3))
    return (tube("M102 82H116V42", STEEL, 6) + solid(disc(116, 34, 9), RED, 4) + solid(rect(26, 10, 60, 30, 14), GOLD)
            + solid(rect(8, 30, 96, 76, 12), PURPLE) + reels + solid(rect(4, 94, 104, 23, 7), PURPLE)
            + solid(rect(36, 100, 40, 9, 4), GOLD, 3, 2)
            + flat(disc(42, 20, 3) + disc(56, 19, 3) + disc(70, 20, 3), SHINE))


def clover():
    leaf = solid("M64 64C26 44 36 8 56 14Q62 16 64 22Q66 16 72 14C92 8 102 44 64 64z", GREEN, 4)
    return tube("M64 70Q62 104 72 122", GREEN, 8) + "".join(put(leaf, turn=turn) for turn in range(45, 360, 90))


def playing_cards():
    card = rect(30, 16, 68, 96, 10)
    return (put(solid(card, BLUE, detail=line(rect(38, 24, 52, 78, 5), SHINE, 3, 0.7)), 46, 62, 0.94, -17)
            + put(solid(card, WHITE) + put(clover(), 64, 60, 0.52), 79, 67, 0.98, 12))


def flag():
    return (solid("M30 20Q52 6 72 20T118 20L104 46 118 72Q94 86 72 72T30 72z", RED) + flat(star(64, 45, 17, 8), SHINE)
            + solid(rect(21, 14, 11, 106, 5), STEEL, 3) + solid(disc(26.5, 14, 9), GOLD, 4))


def rank_badge():
    return solid(hexagon(64, 64, 62, 9), GOLD) + solid(hexagon(64, 63, 47, 7),
                                                       BLUE._replace(light=BLUE.base, base=BLUE.dark, dark=BLUE.deep),
                                                       5, 2)

# Signs


def gear():
    return solid(cog(64, 64, 58, 43) + disc(64, 64, 17), STEEL, 7) + line(disc(64, 63, 28), STEEL.dark, 3, 0.7)


def note():
    return (solid("M42 22 112 8V88A20 17 0 1 1 99 72V38L55 47V101A21 17 0 1 1 42 85z", PINK, 7) + glint(28, 95, 7, 3)
            + glint(86, 82, 7, 3))


def speaker():
    return (solid(poly(8, 44, 32, 44, 68, 12, 68, 116, 32, 84, 8, 84, soft=7), BLUE, 8)
            + tube("M85 46Q97 64 85 82M100 26Q128 64 100 102", WHITE, 9))


def phone():
    return (paired(tube("M20 38 9 51 20 64 9 77 20 90", GOLD, 6)) + solid(rect(35, 10, 58, 108, 12), STEEL)
            + solid(rect(43, 22, 42, 74, 3), TEAL, 2, 2, line("M40 70 90 30", SHINE, 12, 0.4))
            + flat(disc(64, 106, 4), INK))


def hourglass():
    sand = flat(poly(20, 40, 108, 40, 67, 66, 67, 84, 100, 108, 28, 108, 61, 84, 61, 66), GOLD.base)
    return (solid("M32 18H96Q98 50 73 64Q98 78 96 110H32Q30 78 55 64Q30 50 32 18z", WHITE._replace(base=BLUE.light),
                  2, detail=sand)
            + solid(rect(22, 8, 84, 15, 7), ORANGE, 4) + solid(rect(22, 105, 84, 15, 7), ORANGE, 4))


def globe():
    land = flat("M20 22Q50 6 58 26T44 48T52 66T62 88T44 116Q34 94 32 78T6 54zM84 12Q68 32 82 42T78 62T96 78T102 104L128 70V30z", GREEN.base)
    return solid(disc(64, 64, 54), BLUE, 9, detail=land) + glint(38, 30, 13, 5, -38, 0.7)


def video():
    stripes = "".join(flat(poly(x, 0, x + 14, 0, x + 2, 50, x - 12, 50), INK, 0.85) for x in (32, 62, 92))
    return (solid(rect(12, 44, 104, 72, 11), WHITE, 8)
            + put(solid(rect(11, 24, 105, 20, 5), WHITE, 3, detail=stripes), 62, 58, 1, -9)
            + solid(poly(48, 55, 90, 78, 48, 101, soft=6), BLUE, 4, 2.5))


def forbidden(motif):
    return put(motif, 64, 62, 0.68) + tube(disc(64, 64, 50) + "M29 29 99 99", RED, 12)


def padlock(hue=GOLD):
    return (tube("M40 60V38C40 6 88 6 88 38V60", STEEL, 13) + solid(rect(18, 54, 92, 64, 14), hue, 9)
            + flat(disc(64, 78, 10), INK) + line("M64 82V97", INK, 9))


def tick():
    return solid(poly(4, 66, 25, 45, 49, 69, 103, 14, 124, 35, 49, 112, soft=7), GREEN, 9)


def clock():
    marks = "".join(flat(disc(*polar(64, 71, 30, angle), 2.8), STEEL.dark) for angle in range(0, 360, 90))
    return (solid(rect(50, 6, 28, 18, 5), RED, 4) + solid(disc(64, 71, 49), GOLD)
            + solid(disc(64, 71, 37), WHITE, 3, 2.5)
            + marks + line("M64 49V71L80 81", INK, 7))


def arrow(hue):
    """Points up."""
    return solid(poly(64, 4, 120, 68, 87, 68, 87, 118, 41, 118, 41, 68, 8, 68, soft=8), hue, 8)


CHEVRON = poly(24, 28, 48, 4, 110, 64, 48, 124, 24, 100, 61, 64, soft=9)


def plus(hue=GREEN):
    return solid(cross(64, 64, 52, 18, 8), hue, 8)


def info():
    return solid(disc(64, 64, 54), BLUE, 9) + solid(disc(64, 35, 10) + rect(55, 54, 18, 46, 7), WHITE, 4, 2.5)


def pointing_hand():
    """The fingertip is at (50, 6)."""
    hand = ("M39 17C39 2 61 2 61 17V46C64 37 78 39 79 50C83 42 95 45 96 56C101 50 112 53 112 64V80Q112 96 100 108H48"
            "Q36 98 17 72C9 60 23 50 32 60L39 68z")
    return (solid(hand, SKIN, 7, 2.5, flat(rect(102, 40, 20, 80), SKIN.dark, 0.4))
            + line("M61 46V62M79 50V64M96 56V67", SKIN.deep, 2.5)
            + flat(rect(44, 10, 12, 13, 5), SHINE, 0.65) + solid(rect(43, 104, 62, 18, 5), ORANGE, 5, 2.5))


def hollow_star():
    return solid(star(64, 68, 64, 33, soft=8), NIGHT._replace(light=SLATE.base, base=SLATE.dark))
