"""The controls and surfaces of Sprites/ui/: buttons, panels, bars, frames and plain tintable shapes."""

from interface import motifs as m
from interface.paint import (Sprite, blurred, fade, flat, glint, halo, inside, line, lip, masked, moved, paired, put,
                             radial, solid, square, sunken, transformed, tube)
from interface.palette import (BLOOD, BLUE, GOLD, GREEN, GREY, INK, NAMED, NIGHT, ORANGE, PURPLE, QUALITIES, RED, SHINE,
                               SLATE, STEEL, TINTABLE, WHITE)
from interface.shapes import disc, poly, rect, ring, sector, star


def _block(w, h, r, hue, side, tones=None, detail=""):
    """A rounded slab that fills w x h, seen a little from the front: a face above a darker side, and a shadow."""
    body, face = rect(3, 3, w - 6, h - 9, r), rect(3, 3, w - 6, h - 9 - side, r)
    top, bottom = tones or (hue.light, hue.base)
    return (flat(rect(0, 4, w, h - 4, r + 3), INK, 0.4) + line(body, INK, 6) + flat(body, hue.deep)
            + fade(face, (0, top), (1, bottom))
            + inside(face, detail + line(face, hue.light, 4, 0.55)) + lip(face, SHINE, 3, 0.5))


def _glossy(w, h, r, hue, side=9):
    face = h - 9 - side
    sheen = (fade(rect(0, face * 0.5, w, face * 0.5 + 3), (0, hue.dark, 0), (1, hue.dark, 0.75))
             + fade(rect(9, 8, w - 18, face * 0.44, min(r - 5, face * 0.22)), (0, SHINE, 0.42), (1, SHINE, 0.1)))
    return _block(w, h, r, hue, side, detail=fade(rect(0, 0, w, h), (0, hue.base, 0.1), (0.4, hue.base))
                  + sheen) + glint(17, 14, 6, 3)


def _round_button(size, hue, glyph=""):
    face = disc(64, 58, 56, 54)
    return square(flat(disc(64, 67, 61), INK, 0.4) + line(disc(64, 63, 56, 58), INK, 9)
                  + flat(disc(64, 63, 56, 58), hue.deep)
                  + solid(face, hue, 5, 0) + fade(disc(64, 35, 38, 24), (0, SHINE, 0.45), (1, SHINE, 0.05))
                  + glyph, size)


def _buttons():
    for name, hue in NAMED.items():
        yield f"button_{name}", Sprite(160, 96, _glossy(160, 96, 20, hue), (30, 28, 30, 36))
    for name in ("blue", "gold", "green", "red", "slate"):
        yield f"button_round_{name}", _round_button(120, NAMED[name])
    yield "button_close", _round_button(80, RED, put(m.plus(WHITE), 64, 58, 0.62, 45))
    yield "button_back", Sprite(96, 84, _glossy(96, 84, 20, BLUE) + put(m.arrow(WHITE), 47, 36, 0.42, -90))


def _rivet(x, y):
    return solid(disc(x, y, 4.5), STEEL, 2, 1.5)


def _card(w, h, hue, detail=""):
    return _block(w, h, 18, hue, 7, (hue.base, hue.dark), detail)


def _surfaces():
    field = rect(15, 15, 162, 149, 20)
    yield "panel", Sprite(192, 192, _block(192, 192, 30, SLATE, 10) + line(field, NIGHT.dark, 4)
                          + fade(field, (0, SLATE.dark), (1, SLATE.deep)) + lip(field, INK, 4, 0.35)
                          + paired(_rivet(32, 34) + _rivet(32, 147), 96), (48, 48, 48, 56))
    yield "well", Sprite(96, 96, sunken(rect(1, 1, 94, 92, 18), NIGHT._replace(base=NIGHT.dark)), (24, 24, 24, 24))
    yield "plate", Sprite(64, 64, flat(rect(0, 0, 64, 64, 16), INK, 0.72), (18, 18, 18, 18))
    for name, hue in NAMED.items():
        yield f"card_{name}", Sprite(128, 160, _card(128, 160, hue), (26, 26, 26, 34))
    bubble = rect(4, 4, 88, 86, 22)
    yield "bubble", Sprite(96, 96, solid(bubble, WHITE), (30, 30, 30, 32))
    yield "bubble_tail", Sprite(40, 30, line("M5 10 20 26 35 10", INK, 6)
                                + flat(poly(0, 0, 40, 0, 35, 10, 20, 26, 5, 10), WHITE.dark))
    yield "divider", Sprite(64, 4, flat(rect(0, 0, 64, 2), INK, 0.6)
                            + flat(rect(0, 2, 64, 2), SLATE.light, 0.4), (4, 0, 4, 0))
    screen = rect(0, 0, 720, 1280)
    skulls = "".join(put(m.skull(), x + (60 if y % 240 else 0), y, 0.42, -18) for y in range(0, 1400, 120)
                     for x in range(0, 800, 120))
    yield "backdrop", Sprite(720, 1280, fade(screen, (0, SLATE.dark), (0.6, NIGHT.base), (1, NIGHT.dark))
                             + halo(360, 330, 560, BLUE.dark, 0.45) + masked(skulls, flat(screen, SLATE.light, 0.075)))


def _bars_of_the_screen():
    yield "top_bar", Sprite(64, 104, fade(rect(0, 94, 64, 10), (0, INK, 0.5), (1, INK, 0))
                            + fade(rect(0, 0, 64, 92), (0, SLATE.base), (1, SLATE.dark))
                            + flat(rect(0, 85, 64, 3), SLATE.light, 0.7)
                            + flat(rect(0, 88, 64, 5), SLATE.deep) + flat(rect(0, 93, 64, 3), INK), (8, 8, 8, 22))
    pill = rect(2, 2, 92, 42, 21)
    yield "pill", Sprite(96, 48, moved(line(pill, SLATE.light, 3, 0.55), 0, 2) + line(pill, INK, 3)
                         + fade(pill, (0, NIGHT.deep), (1, NIGHT.base)), (24, 0, 24, 0))
    yield "tab_bar", Sprite(64, 136, fade(rect(0, 0, 64, 136), (0, SLATE.dark), (1, NIGHT.dark))
                            + flat(rect(0, 0, 64, 4), INK)
                            + flat(rect(0, 4, 64, 3), SLATE.light), (8, 12, 8, 8))
    for name, hue, tones in (("on", GOLD, (GOLD.base, ORANGE.dark)), ("off", SLATE, (SLATE.base, SLATE.deep))):
        yield f"tab_{name}", Sprite(128, 144, _block(128, 190, 20, hue, 0, tones), (28, 28, 28, 4))


def _ribbon(hue):
    tail = (solid(poly(6, 30, 70, 30, 70, 96, 6, 96, 24, 63, soft=4),
                  hue._replace(light=hue.base, base=hue.dark, dark=hue.deep))
            + flat(poly(44, 80, 70, 80, 70, 96), INK, 0.75))
    band = rect(44, 5, 232, 75, 10)
    return Sprite(320, 104, paired(tail, 160)
                  + solid(band, hue, 8, detail=line("M0 15H320M0 64H320", SHINE, 2, 0.35)), (84, 0, 84, 0))


def _banner(height, hue, trim, opacity, ends=0.2):
    strip = rect(0, 0, 720, height)
    ends = fade(strip, (0, "#000"), (ends, "#fff"), (1 - ends, "#fff"), (1, "#000"), across=True)
    edges = f"M0 5H720M0 {height - 5}H720"
    return masked(ends, fade(rect(0, 4, 720, height - 8), (0, hue.deep, opacity), (0.5, hue.base, opacity),
                             (1, hue.deep, opacity))
                  + line(edges, INK, 9) + line(edges, trim, 4))


def _banners():
    for name in ("gold", "orange", "red", "blue", "green", "purple", "grey"):
        yield f"ribbon_{name}", _ribbon(NAMED[name])
    # A notice lies over whatever the screen shows, which must not show through its words.
    yield "banner_notice", Sprite(720, 88, _banner(88, NIGHT, BLUE.light, 1, ends=0.04))
    yield "banner_stage", Sprite(720, 168, _banner(168, NIGHT, GOLD.base, 0.9))
    craters = flat(disc(78, 66, 11) + disc(116, 102, 14) + disc(74, 106, 7) + disc(116, 58, 6), BLOOD.base, 0.5)
    yield "banner_blood_moon", Sprite(720, 168, _banner(168, BLOOD, RED.base, 0.94)
                                      + moved(halo(96, 84, 84, RED.light)
                                              + solid(disc(96, 84, 48), RED, 9, 2, craters), 24, 0))


def _gauges():
    for suffix, height in (("", 32), ("_small", 14)):
        edge = height // 7
        trough = rect(edge, edge, 64 - 2 * edge, height - 2 * edge, height / 2 - edge)
        yield f"bar_trough{suffix}", Sprite(64, height, line(trough, INK, 2 * edge)
                                            + fade(trough, (0, NIGHT.deep), (1, NIGHT.light)),
                                            (height // 2, 0, height // 2, 0))
    fills = (("exp", BLUE, 160, 24), ("progress", GOLD, 360, 24), ("elite_hp", RED, 360, 24), ("green", GREEN, 160, 24),
             ("hp", RED, 76, 10), ("hp_green", GREEN, 76, 10))
    for name, hue, w, h in fills:
        yield f"bar_{name}", Sprite(w, h, fade(rect(0, 0, w, h, h / 2), (0, hue.light), (0.45, hue.base), (1, hue.dark))
                                    + flat(rect(h / 3, h / 8, w - h * 2 / 3, h / 4, h / 8), SHINE, 0.45),
                                    (h // 2, 0, h // 2, 0))


def _inputs():
    track = rect(4, 8, 128, 56, 28)
    for name, hue, knob, x in (("on", GREEN, WHITE, 102), ("off", NIGHT, GREY, 34)):
        mark = line("M32 37 42 46 56 28", SHINE, 7) if name == "on" else line(disc(98, 37, 10), SLATE.light, 5)
        yield f"switch_{name}", Sprite(136, 72, line(track, INK, 6) + sunken(track, hue) + mark
                                       + solid(disc(x, 35, 30), knob, 7))
    yield "dropdown", Sprite(160, 76, _block(160, 76, 16, SLATE, 6) + line("M104 12V52", SLATE.deep, 2, 0.6)
                             + solid(poly(114, 23, 146, 23, 130, 45, soft=4), GOLD, 4, 2.5), (24, 0, 60, 0))
    field = rect(3, 3, 90, 58, 14)
    yield "input_field", Sprite(96, 64, line(field, INK, 6) + fade(field, (0, NIGHT.deep), (1, NIGHT.base))
                                + line(field, SLATE.light, 2),
                                (20, 20, 20, 20))
    yield "slider_knob", _round_button(56, GOLD)


def _quality(rank, hue):
    field = rect(10, 10, 108, 102, 13)
    studs = paired(solid(poly(4, 4, 30, 4, 4, 30, soft=7), GOLD if rank == 4 else WHITE, 3, 1.5)) if rank >= 3 else ""
    return Sprite(128, 128, _block(128, 128, 19, hue, 3) + line(field, hue.deep, 2)
                  + fade(field, (0, hue.deep), (1, hue.dark))
                  + inside(field, halo(64, 70, 68, hue.light, 0.6)) + lip(field, INK, 3, 0.25)
                  + studs, (32, 32, 32, 32))


def _lit_frame(hue, wash):
    frame = rect(14, 14, 116, 116, 20)
    return Sprite(144, 144, flat(frame, hue.light, wash) + blurred(line(frame, hue.base, 14), 4)
                  + line(frame, hue.base, 8)
                  + line(frame, hue.light, 5) + line(frame, SHINE, 2), (44, 44, 44, 44))


def _cells():
    slot = rect(3, 3, 122, 120, 19)
    yield "slot", Sprite(128, 128, line(slot, SLATE.base, 5) + sunken(slot, NIGHT, 6), (28, 28, 28, 28))
    for rank, hue in enumerate(QUALITIES):
        yield f"quality_{rank}", _quality(rank, hue)
    bracket = tube("M10 40V26Q10 10 26 10H40", GOLD, 9)
    yield "select", Sprite(144, 144, paired(bracket + transformed("translate(0 144) scale(1 -1)", bracket), 72),
                           (50, 50, 50, 50))
    yield "highlight_merge", _lit_frame(GREEN, 0.06)
    yield "light_frame", _lit_frame(GOLD, 0.06)
    yield "stage_cell", Sprite(104, 104, _glossy(104, 104, 22, TINTABLE), (30, 30, 30, 38))
    yield "stage_select", _lit_frame(GOLD, 0)
    rays = "".join(flat(sector(66, 60, 100, angle, angle + 15), SHINE, 0.09) for angle in range(0, 360, 30))
    yield "grid_card", Sprite(132, 132, _card(132, 132, BLUE, rays + halo(66, 58, 60, BLUE.light, 0.6)))
    lattice = "".join(line(f"M{x} 0l140 140M{x + 140} 0l-140 140", PURPLE.light, 2, 0.25) for x in range(-132, 140, 22))
    yield "lucky_back", Sprite(132, 132, _card(132, 132, PURPLE, lattice)
                               + line(rect(13, 13, 106, 96, 10), GOLD.base, 3)
                               + halo(66, 50, 44, PURPLE.light) + put(m.clover(), 66, 48, 0.5))
    yield "lucky_face", Sprite(132, 132, _block(132, 132, 18, GOLD, 7, detail=rays + halo(66, 56, 62, SHINE, 0.8))
                               + line(rect(13, 13, 106, 96, 10), GOLD.dark, 2))
    yield "taken", Sprite(132, 132, flat(rect(0, 0, 132, 129, 21), INK, 0.62) + put(m.tick(), 66, 64, 0.6))


def _labels():
    yield "red_point", Sprite(40, 40, solid(disc(20, 20, 16), RED, 4) + line("M20 11V21M20 28v.1", SHINE, 5))
    yield "price_tag", Sprite(128, 52,
                              solid(poly(4, 26, 26, 4, 124, 4, 124, 48, 26, 48, soft=6) + disc(25, 26, 4), GOLD, 5),
                              (38, 0, 14, 0))
    yield "corner_badge", Sprite(96, 96, solid(star(48, 48, 46, 36, 12, 3), RED, 5)
                                 + line(disc(48, 47, 29), SHINE, 2, 0.4))
    for name in ("red", "green", "gold"):
        yield f"tag_{name}", Sprite(64, 40, solid(rect(3, 3, 58, 34, 11), NAMED[name], 4), (16, 16, 16, 16))
    yield "merge_arrow", Sprite(40, 40, put(solid(m.CHEVRON, GREEN, 10, 8), 20, 20, 0.27))


def _tintables():
    yield "white", Sprite(4, 4, flat(rect(0, 0, 4, 4), SHINE))
    yield "rounded", Sprite(48, 48, flat(rect(0, 0, 48, 48, 18), SHINE), (20, 20, 20, 20))
    yield "circle", Sprite(128, 128, flat(disc(64, 64, 63), SHINE))
    yield "ring", Sprite(224, 224, flat(ring(112, 112, 110, 88), SHINE))
    yield "glow", Sprite(192, 192, halo(96, 96, 96, SHINE))
    yield "sparkle", Sprite(64, 64, halo(32, 32, 24, SHINE, 0.7) + flat(star(32, 32, 31, 7, 4), SHINE))
    rays = "".join(flat(sector(256, 256, 256, angle - 7, angle + 7), SHINE) for angle in range(0, 360, 30))
    yield "rays", Sprite(512, 512, masked(radial(disc(256, 256, 256), (0.15, "#fff"), (1, "#000")), rays)
                         + halo(256, 256, 150, SHINE, 0.7))
    yield "vignette", Sprite(180, 320,
                             radial(rect(0, 0, 180, 320), (0.45, SHINE, 0), (0.75, SHINE, 0.4), (1, SHINE), reach=0.72))
    yield "fade", Sprite(4, 128, fade(rect(0, 0, 4, 128), (0, SHINE, 0), (1, SHINE)))


def sprites():
    groups = (_buttons, _surfaces, _bars_of_the_screen, _banners, _gauges, _inputs, _cells, _labels, _tintables)
    return {name: sprite for group in groups for name, sprite in group()}
