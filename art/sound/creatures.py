"""Zombies, beasts and the soldier."""
from sound.effect import effect, variants
from sound.synth import (bubbles, burst, colour, crackle, delay, drive, flutter, metal, mix, noise, resonance, reverb,
                         saw, scatter, series, sine, struck, swell, thump, uniform, voice, whoosh, wobble, wood, wrap)
from sound.weapons import explosion


def growl(*throat):
    return reverb(voice(*throat), 0.35, 0.15)


variants(growl, {
    #                  level seconds  pitch           vowels size  rasp breath
    "zombieBirth0":   (-25, 1.15, (72, 98, 92, 66),    "uoar", 1.15, 0.5, 0.3),
    "zombieBirth1":   (-25, 0.95, (118, 104, 126, 80), "reau", 1.00, 0.6, 0.5),
    "zombieAttack0":  (-22, 0.50, (105, 165, 110),     "raa",  1.00, 0.8, 0.5),
    "zombieAttack1":  (-22, 0.42, (150, 205, 130),     "ear",  0.90, 0.7, 0.7),
    "zombieAttack2":  (-22, 0.62, (80, 120, 112, 70),  "uoa",  1.20, 0.9, 0.4),
    "zombieAttack3":  (-23, 0.46, (230, 310, 190),     "iea",  0.85, 0.6, 1.3),
    "zombieAttack4":  (-22, 0.34, (170, 125, 88),      "ao",   1.10, 0.8, 0.4),
    "zombieAttack5":  (-22, 0.66, (92, 100, 170, 140), "rrea", 1.05, 1.0, 0.5),
    "zombieAttack6":  (-22, 0.56, (140, 95, 160, 90),  "auau", 0.95, 0.6, 0.4),
    "zombieAttack7":  (-23, 0.52, (70, 85, 60),        "aer",  0.92, 1.0, 1.8),
    "zombieAttack8":  (-22, 0.40, (96, 150, 180),      "oae",  1.15, 0.7, 0.6),
    "zombieAttack10": (-22, 0.72, (195, 220, 150, 95), "eaor", 1.00, 0.9, 0.8),
    "人物受伤0":      (-18, 0.22, (175, 150, 112),     "aru",  1.00, 0.12, 0.3),
    "人物受伤1":      (-18, 0.32, (160, 205, 165, 120), "eaa", 0.97, 0.2, 0.4),
})


def roar(seconds, pitch, vowels):
    """Three throats at once: something far bigger than a man."""
    throats = [strength * voice(seconds, [step * ratio for step in pitch], vowels, size, 0.75, 0.5)
               for strength, ratio, size in ((1, 1, 1.2), (0.6, 0.5, 1.7), (0.35, 2, 1.1))]
    return reverb(drive(mix(*throats), 1.2), 0.9, 0.2)


variants(roar, {
    "zombieAttack9":  (-18, 0.7, (120, 150, 84), "aao"),
    "zombieAttack11": (-17, 1.25, (70, 122, 128, 108, 62), "roaaou"),
})


def death_rattle(seconds, pitch, vowels, size):
    fading = (0, 1, 0.9, 0.7, 0.5, 0.4, 0.2, 0.1, 0)
    groan = flutter(voice(seconds, pitch, vowels, size, 0.7, 0.5, fading), (34, 13), 0.5)
    return reverb(mix(groan, delay(seconds / 2, 0.15 * bubbles(9, seconds / 2, 180, 500))), 0.35, 0.15)


variants(death_rattle, {
    "zombieDie0": (-25, 0.70, (150, 110, 55), "aou", 1.05),
    "zombieDie1": (-25, 0.55, (240, 170, 80), "ear", 0.9),
    "zombieDie2": (-25, 0.85, (95, 105, 70, 44), "oru", 1.25),
    "zombieDie3": (-25, 0.45, (130, 190, 70), "iau", 1.0),
    "zombieDie4": (-25, 0.75, (180, 120, 135, 60), "aero", 1.12),
})


@effect("zombieHurt1", -33)
def flesh_hit():
    """Heard on every hit, often many at once: a short wet slap with no voice."""
    return drive(mix(burst(350, 2800, 0.013), 0.5 * thump(280, 120, 0.014), 0.3 * bubbles(2, 0.02, 400, 700)), 4)


@effect("zombieDie", -30)
def splat():
    """Heard on every kill. It peaks just after the hit that comes with it, so that the two do not pile up."""
    return delay(0.025, drive(mix(struck(whoosh(0.22, (2200, 600, 300), 1), 0.06, 0.006), 0.4 * thump(170, 70, 0.03),
                                  0.5 * bubbles(9, 0.18, 250, 900), 0.4 * crackle(5, 0.06, 900, 4000)), 3))


@effect("BigSpider", -19)
def spider_screech():
    screech = flutter(voice(0.85, (420, 690, 620, 330), "ieea", 0.7, 0.8, 1.2), (22, 38), 0.7)
    fangs = series(0.045, [wood(900 + 60 * (index % 3), 0.006) for index in range(16)])
    return reverb(mix(screech, swell(fangs, (0.35, 0.2, 0)), 0.5 * voice(0.8, (70, 90, 55), "ro", 1.6, 1)), 0.6, 0.25)


@effect("MouseDie", -25)
def squeal():
    """A rat's death and a leopard's pounce."""
    return mix(voice(0.09, (900, 1450, 1250), "ie", 0.6, 0.15),
               delay(0.09, voice(0.24, (1300, 1500, 1000, 620), "iea", 0.62, 0.45, 0.7)))


@effect("DragonFly", -34, loops=True)
def wings():
    pairs = sum(saw(2, pitch * (1 + 0.05 * wobble(2, 5)), 4500) for pitch in (124, 131.5))
    return colour(flutter(pairs + 0.6 * noise(2, 500, 3500), 31, 0.6), lambda frequency: resonance(frequency, 650, 0.6))


@effect("DragonflyAtk", -22)
def dragonfly_spit():
    return mix(struck(flutter(saw(0.28, (1250, 620, 300)), 70), 0.09, 0.004),
               whoosh(0.3, (5200, 1700), (0, 1, 0.4, 0.1, 0)))


@effect("ScorpionAtk", -18)
def scorpion_strike():
    return mix(0.8 * whoosh(0.13, (700, 4200), (0, 0.5, 1, 0)), delay(0.09, 0.7 * explosion(0.45, 70, wood(700))),
               delay(0.14, 0.9 * whoosh(0.75, (450, 1500, 600), (0, 1, 0.6, 0.25, 0))),
               delay(0.2, 0.3 * crackle(20, 0.6)))


@effect("Penshe", -20)
def poison_spray():
    jet = flutter(whoosh(0.65, (700, 3400, 2200), (0, 1, 0.7, 0.3, 0)), 26, 0.5)
    return reverb(mix(0.7 * thump(90, 210, 0.04), jet, 0.5 * bubbles(28, 0.65, 200, 900)), 0.4, 0.2)


@effect("Trap_Poison", -21)
def poison_trap():
    splat = mix(thump(260, 70, 0.05), 0.8 * burst(300, 2600, 0.04))
    hiss = whoosh(0.7, (5200, 3600), (0, 1, 0.5, 0.2, 0))
    return reverb(mix(splat, delay(0.04, 0.9 * bubbles(36, 0.75, 140, 620)), delay(0.06, 0.25 * hiss)), 0.4, 0.15)


@effect("Trap_Ice", -22)
def ice_trap():
    """Water that freezes all at once: a rising creak, and crystals that set."""
    crystals = scatter(18, 0.45, lambda: metal(uniform(2600, 6000), uniform(0.02, 0.05)))
    return reverb(mix(0.7 * whoosh(0.3, (1200, 7500), (0, 0.5, 1, 0)), 0.6 * crackle(34, 0.3, 2000, 9000),
                      delay(0.22, 0.6 * thump(300, 110, 0.03)), delay(0.22, 0.6 * crystals)), 0.6, 0.3, 9000)


@effect("Trap_Electric", -22)
def electric_trap():
    hum = drive(saw(0.7, (55, 120, 100, 100, 96), 4000) + 0.5 * noise(0.7, 1500, 8000), 4)
    return mix(0.7 * thump(3200, 180, 0.03), 0.6 * swell(flutter(hum, 24, 0.6), (0, 1, 0.8, 0.5, 0.2, 0)),
               0.7 * crackle(40, 0.6))


@effect("Trap_Fire", -21)
def fire_trap():
    flare = whoosh(0.8, (180, 1300, 500, 260), (0, 1, 0.7, 0.35, 0.12, 0)) * (1 + 0.5 * wobble(0.8, 30))
    return reverb(mix(0.7 * thump(130, 55, 0.07), flare, delay(0.12, 0.35 * crackle(24, 0.6))), 0.4, 0.15)


@effect("heartbeat_lowhp", -19, loops=True)
def heartbeat():
    def beat(pitch):
        return drive(mix(thump(pitch * 2.2, pitch, 0.04), 0.3 * burst(80, 400, 0.02, 0.004)), 2.5)
    return wrap(mix(delay(0.02, beat(52)), delay(0.22, 0.7 * beat(64))), 0.62)


@effect("蜂鸣", -33, loops=True)
def ringing_ears():
    """Low enough to get through the muffling of the grey screen."""
    return sine(1, 2200) + 0.35 * sine(1, 2206) + 0.2 * sine(1, 1101) + 0.1 * noise(1, 1900, 2600)
