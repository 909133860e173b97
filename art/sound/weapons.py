"""Guns, explosions, impacts and the vehicles."""
import numpy as np

from sound.effect import effect, variants
from sound.synth import (band, burst, clock, crackle, delay, drive, flutter, latch, metal, mix, noise, reverb, saw,
                         scatter, series, sine, struck, sweep, swell, thump, uniform, unit, whoosh, wobble, wood, wrap)


def gunshot(bark, weight, decay, tail, action):
    """The crack, the muzzle blast round `bark` Hz, a thump at `weight` Hz, the mechanism and the street's echo."""
    blast = drive(mix(1.3 * burst(2500, 11000, decay / 2.5),
                      1.8 * burst(bark / 2, bark * 3, decay),
                      0.5 * thump(weight * 3, weight, decay * 0.9)), 4)
    mechanism = [delay(time, 0.22 * latch(pitch)) for time, pitch in action]
    return mix(reverb(blast, tail, 0.25, bark * 2.5), *mechanism)


variants(gunshot, {
    #             level  bark weight decay  tail  action: (time, pitch)
    "fire":      (-21,   1100, 130, 0.016, 0.25, []),
    "ShouQiang": (-18,   1700, 160, 0.017, 0.35, [(0.06, 2900)]),
    "BuQiang":   (-18.5, 1200, 105, 0.023, 0.40, [(0.045, 2100)]),
    "JiQiang":   (-21,   2100, 125, 0.012, 0.20, [(0.03, 3400)]),
    "shoot":     (-20.5,  640,  72, 0.026, 0.30, [(0.035, 1150), (0.065, 1600)]),
    "PenZi":     (-16.5,  800,  62, 0.050, 0.55, [(0.24, 1250), (0.33, 1750)]),
    "Ju":        (-16,   1900,  80, 0.042, 1.20, [(0.36, 2300), (0.48, 1500)]),
})


@effect("TankAtk", -19.5)
def cannon():
    return mix(gunshot(380, 48, 0.06, 0.6, []), 0.6 * whoosh(0.5, (3200, 1500, 700), (0, 1, 0.5, 0.2, 0.07, 0)))


@effect("LaserShot", -24.5)
def laser():
    """Fired twenty times a second: soft-edged, so that the shots fuse into one beam."""
    fall = (2300, 1250, 820, 620, 520)
    return struck(sweep(saw(0.1, fall), (3600, 1100)) + 0.6 * sine(0.1, fall) + 0.4 * sine(0.1, 200), 0.032, 0.003)


@effect("StunGun", -22)
def stun_gun():
    arc = band(drive(saw(0.26, 115 + 50 * wobble(0.26, 60)) + noise(0.26, 900, 9000), 7), 450, 7000)
    return mix(struck(flutter(arc, 62, 0.7), 0.09), 0.7 * crackle(26, 0.22), 0.4 * thump(2600, 240, 0.02))


@effect("FireBurning", -26)
def flame():
    """One breath of fire. The breaths overlap into a steady roar."""
    roar = noise(0.42, 70, 900) * (1 + 0.7 * wobble(0.42, 35)) + 0.3 * noise(0.42, 1200, 6000)
    return mix(swell(roar, (0, 1, 0.9, 0.6, 0.25, 0)), delay(0.03, 0.35 * crackle(9, 0.3)))


def explosion(seconds, weight, debris):
    fireball = sweep(noise(seconds, 40, 9000), np.geomspace(1100, 70, 6), 0.5) * (1 + 0.6 * wobble(seconds, 28))
    blast = mix(burst(700, 9000, 0.025), 0.8 * thump(weight * 3.2, weight, seconds / 8),
                1.6 * struck(fireball, seconds / 4.5, 0.004))
    return reverb(mix(drive(blast, 3.5), delay(0.09, 0.2 * debris)), seconds, 0.25, 2200)


@effect("BigBoom", -21)
def shell_burst():
    return explosion(0.85, 50, crackle(24, 0.5, 700, 5000))


@effect("Game_Explosion_Car", -20)
def great_explosion():
    return explosion(1.5, 38, scatter(16, 1.0, lambda: metal(uniform(500, 2300), 0.035)))


@effect("hit_metal", -28)
def bullet_on_steel():
    return drive(mix(metal(1130, 0.035), 0.9 * burst(1500, 9000, 0.006), 0.4 * thump(500, 260, 0.012)), 1.5)


@effect("ShieldBreak", -19)
def shatter():
    shards = scatter(34, 0.45, lambda: metal(uniform(1500, 5200), uniform(0.015, 0.05)))
    blow = mix(burst(500, 9000, 0.05), 0.7 * metal(410, 0.1), 0.7 * thump(220, 75, 0.04))
    return reverb(mix(drive(blow, 2), delay(0.02, 0.7 * shards)), 0.5, 0.2)


@effect("box", -21)
def crate_hit():
    return drive(mix(wood(190, 0.04), delay(0.03, 0.5 * wood(310)), 0.5 * crackle(10, 0.12, 700, 4000)), 2)


@effect("CarEngine", -28, loops=True)
def diesel():
    """Six cylinders, no two alike, over the tracks' rumble and the turbo."""
    strokes = [uniform(0.85, 1) * strength * mix(thump(150, 66, 0.014), 0.9 * burst(140, 1100, 0.01),
                                                 0.1 * burst(1800, 4500, 0.003))
               for strength in (1, 0.6, 0.85, 0.55, 0.95, 0.7) * 12]
    return drive(wrap(series(2 / 72, strokes), 2), 2) + 0.3 * noise(2, 40, 300) + 0.012 * sine(2, 1260)


def circular_saw(seconds, pitch, teeth):
    """`pitch` and `teeth` must each fit a whole number of cycles into the loop."""
    strain = 1 + 0.025 * np.sin(2 * np.pi * clock(seconds) / seconds) + 0.015 * wobble(seconds, 9)
    return (saw(seconds, pitch * strain, 5000) + 0.3 * saw(seconds, teeth * strain, 7000)
            + 0.7 * flutter(noise(seconds, 1200, 6000), pitch * strain, 0.8))


@effect("Sow", -30, loops=True)
def low_saw():
    return flutter(circular_saw(2, 98, 784), 14, 0.35)


@effect("Sow1", -32, loops=True)
def high_saw():
    blade = circular_saw(1.5, 222, 1554)
    chatter = series(0.125, [latch(uniform(2000, 3200)) for _ in range(12)])
    return blade + 0.3 * unit(wrap(chatter, 1.5))
