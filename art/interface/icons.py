"""The sprites of Sprites/icons/."""

from interface import motifs as m
from interface.paint import fade, flat, halo, icon, inside, line, lip, masked, put, solid, square, sticker, transformed
from interface.palette import BLUE, GOLD, GREEN, GREY, NIGHT, ORANGE, PURPLE, RED, SHINE, SLATE, STEEL, TEAL, WHITE
from interface.shapes import hexagon, rect, sector, star


def _medal(motif, hue, outer, inner, rim, scale):
    rays = "".join(flat(sector(64, 64, 70, angle - 8, angle + 8), SHINE, 0.1) for angle in range(0, 360, 36))
    return (solid(outer, rim, 4, 2) + line(inner, hue.deep, 3) + fade(inner, (0, hue.deep), (1, hue.dark))
            + inside(inner, halo(64, 68, 60, hue.base) + rays) + lip(inner, hue.deep, 3)
            + sticker(put(motif, 64, 63, scale), 0.8, 2))


def _talent(motif, hue, rim=GOLD):
    return _medal(motif, hue, hexagon(64, 64, 65, 9), hexagon(64, 64, 56, 7), rim, 0.6)


def _buff(motif, hue):
    return _medal(motif, hue, rect(5, 5, 118, 118, 28), rect(13, 13, 102, 101, 21), WHITE, 0.72)


def _raised(motif):
    return put(motif, 57, 60, 0.92) + put(m.arrow(GREEN), 100, 98, 0.48)


def _talents():
    """In the order of TalentType."""
    aura = solid(star(64, 64, 72, 52, 10, 3), WHITE, 3) + put(m.shield(GOLD), 64, 66, 0.84) + put(m.gold_star(WHITE), 64, 62, 0.36)
    return ((m.heart(), GREEN), (m.turret(), BLUE), (put(m.missile(), turn=215), ORANGE), (m.cartridges(), RED),
            (m.shield(), TEAL), (m.coins(), PURPLE), (m.drone(), BLUE), (m.medkit(), RED), (aura, PURPLE))


def _buffs():
    """In the order of BuffType."""
    shells = put(m.shot_shell(), 38, 64, 0.92, -12) + put(m.shot_shell(), 88, 66, 0.92, 12)
    return ((_raised(put(m.sword(), turn=45)), RED), (_raised(m.coin()), PURPLE), (m.crosshair(), ORANGE),
            (_raised(m.heart()), TEAL), (m.snail(), GREY), (m.flame(), BLUE), (m.cartridges(), BLUE),
            (put(m.laser(), turn=-40), PURPLE), (shells, BLUE), (put(m.missile(), turn=45), BLUE), (m.medkit(), GREEN))


def sprites():
    mirrored = "translate(128 0) scale(-1 1)"
    sword = put(m.sword(), turn=45)
    chevron = solid(m.CHEVRON, GOLD, 8)
    by_size = {
        128: {"tab_store": m.shop(), "tab_equip": put(m.helmet(), 64, 52, 0.86) + put(m.rifle(), 64, 92, 0.9, -8),
              "tab_battle": transformed(mirrored, sword) + sword, "tab_talent": m.flask(), "tab_settings": m.gear()},
        112: {"signin": m.calendar(), "wheel": m.little_wheel(), "slots": m.slot_machine(), "cards": m.playing_cards(),
              "new_player_gift": m.present(), "super_gift": m.crown(), "no_ads": m.forbidden(m.video()),
              "air_strike": put(m.missile(), 30, 44, 0.56, 205) + put(m.missile(), 78, 66, 0.86, 205)},
        96: {"money": m.coin(), "gold": m.gem(), "bag": m.backpack(), "box": m.crate(), "star_on": m.gold_star(),
             "star_off": m.hollow_star(), "tick": m.tick(), "level_badge": m.rank_badge(), "trophy": m.trophy()},
        80: {"music": m.note(), "sound": m.speaker(), "vibration": m.phone(), "slow_motion": m.hourglass(),
             "language": m.globe(), "lock": m.padlock(), "skull": m.skull(), "boss": m.boss(), "zombie": m.zombie(),
             "arrow_left": transformed(mirrored, chevron), "arrow_right": chevron},
        64: {"stat_attack": sword, "stat_defence": m.shield(), "stat_hp": m.heart(), "stat_drone": m.drone(),
             "video": m.video(), "clock": m.clock(), "plus": m.plus(),
             "minus": solid(rect(12, 46, 104, 36, 9), WHITE, 8),
             "plus_white": m.plus(WHITE), "heart": m.heart(), "flag": m.flag(), "flame": m.flame(), "info": m.info(),
             "arrow_up": m.arrow(GREEN), "arrow_next": put(m.arrow(GREEN), turn=90),
             "arrow_down": put(solid(m.CHEVRON, WHITE), turn=90)},
        48: {"money_small": m.coin(), "gold_small": m.gem(), "star_small": m.gold_star()},
    }
    found = {name: icon(motif, size) for size, group in by_size.items() for name, motif in group.items()}
    found |= {f"talent_{i}": icon(_talent(*talent), 160) for i, talent in enumerate(_talents())}
    found["talent_locked"] = icon(_talent(m.padlock(GREY), NIGHT._replace(base=SLATE.base), STEEL), 160)
    found |= {f"buff_{i}": icon(_buff(*buff), 80) for i, buff in enumerate(_buffs())}
    empty = {"weapon": put(m.rifle(), 64, 62, 0.92, -25), "helmet": m.helmet(), "armour": m.vest(), "drone": m.drone()}
    found |= {f"empty_{name}": square(masked(put(motif, scale=0.92), flat(rect(0, 0, 128, 128), SLATE.light, 0.8)),
                                      96) for name, motif in empty.items()}
    return found
