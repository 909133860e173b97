"""Buttons, pick-ups, rewards and fanfares. The tuned ones are in F major, to suit the menu music."""
from sound.effect import effect
from sound.synth import (bell, burst, chimes, crackle, delay, drive, flutter, hertz, latch, metal, mix, reverb, ring,
                         saw, scatter, series, sine, struck, sweep, swell, thump, uniform, unit, whoosh, wood)


def coin(pitch, decay=0.045):
    return ring(pitch, decay, {1: 1, 1.51: 0.5, 2.32: 0.45, 3.1: 0.2})


def sparkle(seconds):
    return scatter(round(seconds * 26), seconds, lambda: coin(uniform(3500, 7000), 0.035))


def brass(notes, seconds, sag=1.0):
    """A chord of horns, two to a note; `sag` bends its end."""
    horns = sum(saw(seconds, [hertz(note) * detune * bend for bend in (1, 1, 1, sag)])
                for note in notes.split() for detune in (0.997, 1.003))
    blown = sweep(horns, (700, 1900, 1400, 1100, 700), 0.5)
    return swell(blown, (0, 1, 0.9, 0.85, 0.8, 0.8, 0.75, 0.7, 0.6, 0.4, 0.2, 0))


def timpani(note):
    return mix(ring(hertz(note), 0.25, {1: 1, 1.5: 0.6, 1.99: 0.4, 2.44: 0.2}), 0.5 * burst(100, 1500, 0.02))


def bright(*layers):
    return reverb(mix(*layers), 0.7, 0.22, 9000)


@effect("click", -24)
def click():
    return mix(struck(sine(0.07, (620, 1050, 1100)), 0.016), 0.4 * wood(1750, 0.006))


@effect("SlideStage", -27)
def slide():
    return mix(0.6 * whoosh(0.09, (1200, 3600)), delay(0.045, wood(880, 0.012)))


@effect("嘀嘀嘀", -27)
def selector_hop():
    return ring(hertz("A6"), 0.012, {1: 1, 0.5: 0.5, 2: 0.15})


@effect("equip", -21)
def equip():
    return mix(0.5 * whoosh(0.08, (600, 2400)), delay(0.05, drive(mix(latch(820), thump(200, 95, 0.03)), 2)),
               delay(0.13, 0.6 * latch(1900)))


@effect("reload", -23)
def reload():
    scrape = flutter(whoosh(0.12, (1800, 3800)), 90)
    return drive(mix(0.7 * latch(1500), delay(0.02, 0.3 * scrape), delay(0.14, latch(2350))), 2)


@effect("战斗捡钱", -27)
def coin_pickup():
    return series(0.05, [0.7 * coin(hertz("C7"), 0.025), coin(hertz("F7"), 0.05)])


@effect("DropMoney", -21)
def coin_shower():
    return bright(scatter(20, 0.5, lambda: coin(uniform(2300, 4300))), 0.5 * chimes("C6 F6", 0.07))


@effect("购买按钮", -20)
def cash_register():
    return bright(latch(1300), delay(0.06, 0.6 * latch(1900)), delay(0.12, chimes("F6 A6 F7", 0.012, 0.2)),
                  delay(0.14, 0.3 * scatter(7, 0.25, lambda: coin(uniform(3000, 4500)))))


@effect("GetDrop", -23)
def grab():
    return mix(struck(sine(0.16, (260, 620, 900, 1040)), 0.05, 0.004), 0.6 * whoosh(0.16, (800, 4500)), 0.4 * wood(520))


@effect("捡到道具", -21)
def power_up():
    return bright(chimes("F5 A5 C6 F6 A6", 0.045, 0.09), 0.3 * struck(saw(0.35, (175, 350, 700)), 0.14, 0.02))


@effect("Heal", -20)
def heal():
    glow = sum(sine(0.9, hertz(note)) for note in ("F4", "C5", "A5"))
    return bright(swell(flutter(unit(glow), 9, 0.3), (0, 0.8, 0.5, 0.2, 0)), 0.7 * chimes("C6 D6 F6 G6 C7", 0.09))


@effect("BoxShow", -20)
def box_appears():
    return bright(0.8 * whoosh(0.35, (400, 1500, 6000)), delay(0.15, chimes("Bb5 D6 F6 A6", 0.03, 0.25)),
                  delay(0.2, 0.3 * sparkle(0.7)))


@effect("获得关卡装备", -22)
def loot_card():
    return bright(0.6 * thump(200, 520, 0.025), delay(0.02, chimes("G5 D6", 0.06, 0.09)))


@effect("飞到背包", -24)
def into_the_bag():
    landing = mix(thump(340, 150, 0.03), 0.6 * burst(300, 2200, 0.02), 0.3 * bell("C6", 0.05))
    return mix(0.7 * whoosh(0.1, (4000, 900)), delay(0.05, landing))


@effect("升级装备", -19)
def upgrade():
    return bright(0.8 * metal(700, 0.09), 0.6 * thump(260, 110, 0.03), delay(0.09, chimes("A5 C6 F6 C7", 0.06)))


@effect("合成装备", -18)
def merge():
    """Charges for the half second that the two items take to fuse."""
    charge = swell(flutter(sweep(saw(0.5, (130, 200, 350, 700)), (400, 4000), 1), (12, 40), 0.6), (0, 0.3, 0.5, 0.8))
    fused = mix(0.7 * thump(240, 80, 0.06), 0.5 * metal(1050, 0.1), chimes("F5 C6 F6 A6", 0.015, 0.25),
                0.3 * sparkle(0.6))
    return bright(charge, delay(0.49, fused))


@effect("Shake", -21)
def chest_rattle():
    knocks = [uniform(0.6, 1) * mix(wood(uniform(210, 340)), 0.4 * latch(uniform(1300, 2400))) for _ in range(9)]
    return drive(series(0.048, knocks), 2)


@effect("宝箱炸裂", -17)
def chest_bursts():
    lid = drive(mix(thump(260, 65, 0.07), burst(400, 8000, 0.06), 0.7 * crackle(14, 0.15, 600, 4000)), 2)
    return bright(lid, delay(0.05, 0.6 * brass("F4 A4 C5 F5", 0.6)),
                  delay(0.08, 0.5 * chimes("C6 F6 A6 C7", 0.05, 0.2)), delay(0.1, 0.3 * sparkle(0.9)))


@effect("转盘", -24)
def wheel():
    """Pegs against the pointer: steady at first, then slowing with the wheel."""
    pegs, time, gap = [], 0, 0.036
    while time < 1.25:
        pegs.append(delay(time, uniform(0.7, 1) * wood(1250 - 280 * time + uniform(-40, 40), 0.009)))
        gap *= 1.22 if time > 0.62 else 1
        time += gap
    return drive(mix(0.25 * whoosh(0.9, (700, 1400, 500), (0, 1, 0.7, 0.3, 0)), *pegs), 2)


@effect("转到奖品", -19)
def prize():
    return bright(chimes("C6 C6 F6", 0.085, 0.07), delay(0.26, chimes("F5 A6 C7", 0.01, 0.24)),
                  delay(0.26, 0.25 * sparkle(0.6)))


@effect("关卡胜利", -17)
def victory():
    call = series(0.12, [brass(chord, 0.13) for chord in ("A3 C4", "C4 F4", "F4 A4")])
    climb = series(0.27, [brass("Db4 Ab4 Db5", 0.3), brass("Eb4 Bb4 Eb5", 0.3), brass("F3 C4 A4 C5 F5", 1.3)])
    finish = mix(0.6 * timpani("F2"), 0.35 * burst(3500, 13000, 0.35),
                 0.3 * chimes("F6 A6 C7 F7", 0.07, 0.25), 0.15 * sparkle(1.1))
    return reverb(mix(call, delay(0.38, mix(climb, 0.4 * timpani("Db2"))), delay(0.92, finish)), 1.3, 0.3, 7000)


@effect("关卡失败", -19)
def defeat():
    fall = series(0.36, [brass("F4 A4", 0.4), brass("E4 G4", 0.4), brass("C#4 E4", 0.4),
                         brass("D3 A3 D4 F4", 1.3, 0.95)])
    return reverb(mix(fall, delay(1.08, 0.7 * timpani("D2"))), 1.4, 0.3)


@effect("lose", -19)
def collapse():
    sinking = struck(sweep(saw(1.0, (294, 170, 90, 55)), (1800, 200), 0.8), 0.4, 0.01)
    return reverb(mix(sinking, 0.7 * thump(150, 45, 0.14), 0.4 * metal(147, 0.3)), 1.0, 0.3, 2500)
