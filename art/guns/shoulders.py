"""The five shoulder guns. Each stands on a swivel post; the origin is the middle of its housing and its muzzle is at
(0, 0, MUZZLE), where the mount's fire point is. The battle camera sees them small and from behind, so each is told by
its outline from above and by one strong colour: the flamer's red tank, the gun's olive ammunition box and belt, the
laser's glowing lens, the shotgun's two fat barrels and the rockets' red tips."""

from kit.colour import gradient
from kit.forms import box, ellipsoid, limb, spike, torus
from kit.hardware import (BLACK, BLUE, CYAN, GOLD, GUNMETAL, OLIVE, ORANGE, RED, STEEL, WHITE, WOOD, YELLOW,
                          bore, plate, row, tube, turned)
from kit.shape import join

MUZZLE = 0.4
GROOVE = "#5a3520"


def post():
    return turned((0.03, -0.26, GUNMETAL), (0.035, -0.13, STEEL), (0.07, -0.11), (0.07, -0.07), sides=6)


def flamer():
    """A flared nozzle fed by a hose from a fuel tank that lies along its back."""
    tank = tube((0, -0.29, GOLD), (0.03, -0.29), (0.03, -0.27, RED), (0.07, -0.25), (0.082, -0.2),
                (0.082, -0.14, WHITE), (0.082, -0.1, RED), (0.082, 0.02), (0.06, 0.06, GUNMETAL), (0, 0.07), sides=8)
    nozzle = tube((0.035, 0.04, STEEL), (0.035, 0.2, GUNMETAL), (0.05, 0.22), (0.05, 0.27, ORANGE), (0.085, 0.36),
                  *bore(0.085, MUZZLE), sides=8)
    pilot = spike((0, -0.07, 0.34), (0, -0.06, 0.45), 0.03, 4)
    return join(
        post(), tank.at(0, 0.06, 0),
        plate([(-0.1, -0.08), (0.1, -0.08), (0.16, -0.03), (0.12, 0.04), (-0.1, 0.03)], 0.14, ORANGE),
        nozzle,
        limb([(0, 0.13, 0.02), (0, 0.12, 0.14), (0, 0.05, 0.2)], 0.018, 4).paint(BLACK),
        limb([(0, -0.07, 0.1), (0, -0.07, 0.34)], 0.012, 4).paint(GOLD),
        pilot.paint(gradient("z", (0.34, "#58b8ff"), (0.39, YELLOW), (0.45, ORANGE))).glow())


def gun():
    """A small machine gun with a perforated jacket, fed by a belt from the ammunition box at its side."""
    cartridge = tube((0.018, 0, GOLD), (0.018, 0.05, YELLOW), (0, 0.08), sides=4)
    jacket = tube((0.058, 0.06, STEEL), (0.058, 0.27), (0.03, 0.29, GUNMETAL), (0.026, 0.31), (0.026, 0.34),
                  (0.045, 0.35), *bore(0.045, MUZZLE), sides=6)
    return join(
        post(),
        plate([(-0.18, -0.02), (-0.15, 0.08), (0.08, 0.08), (0.1, -0.02), (0.08, -0.08), (-0.14, -0.08)], 0.14,
              GUNMETAL),
        box(0.1, 0.02, 0.2).at(0, 0.085, -0.05).paint(YELLOW),
        jacket, row(box(0.12, 0.022, 0.03).at(0, 0.04, 0.11).paint(BLACK), 3, (0, 0, 0.05)),
        box(0.11, 0.15, 0.17, 0.015).at(-0.125, -0.01, -0.05).paint(OLIVE),
        box(0.112, 0.025, 0.172).at(-0.125, 0.035, -0.05).paint(YELLOW),
        join(cartridge.turn(y=90).at(-0.15, 0, z) for z in (-0.1, -0.068, -0.036, -0.004)).turn(z=-16).at(0.04, 0.095),
        limb([(0, 0.08, -0.1), (0, 0.14, -0.07), (0, 0.14, 0.03), (0, 0.08, 0.06)], 0.016, 4).paint(BLACK))


def laser():
    """A white emitter with coils along its barrel and a glowing lens in a wide collar."""
    body = tube((0.04, -0.2, GUNMETAL), (0.075, -0.18, WHITE), (0.095, -0.1), (0.095, 0.0, BLUE), (0.095, 0.04, WHITE),
                (0.085, 0.12), (0.05, 0.15, GUNMETAL), sides=8)
    coil = torus(0.058, 0.018, 6, 4).turn(x=90).paint(CYAN).glow()
    return join(
        post(), body,
        ellipsoid(0.05, 0.025, 0.03, 6, 3).at(0, 0, -0.2).paint(CYAN).glow(),
        tube((0.04, 0.15, GUNMETAL), (0.04, 0.32), (0.08, 0.34, WHITE), (0.08, 0.38), (0.06, MUZZLE, BLUE), sides=8),
        row(coil.at(z=0.19), 3, (0, 0, 0.045)),
        ellipsoid(0.058, 0.058, 0.03, 8, 3).at(0, 0, MUZZLE - 0.01).paint("#c8fdff").glow(),
        box(0.08, 0.04, 0.22, 0.01).at(0, 0.085, -0.06).paint(BLUE),
        box(0.05, 0.012, 0.18).at(0, 0.108, -0.06).paint(CYAN).glow())


def shotgun():
    """Short and wide: two fat barrels over a pump, with shells racked across its back."""
    barrel = tube((0.05, 0.04, STEEL), (0.05, 0.33, GUNMETAL), (0.056, 0.34), (0.056, 0.36, GOLD), *bore(0.056, MUZZLE),
                  sides=8)
    shell = tube((0.022, -0.05, GOLD), (0.022, -0.03, RED), (0.02, 0.05), sides=5).turn(y=90)
    return join(
        post(), barrel.at(0.056, 0.02).mirror(),
        box(0.23, 0.14, 0.2, 0.025).at(0, -0.005, -0.02).paint(RED),
        box(0.12, 0.06, 0.14, 0.015).at(0, -0.06, 0.22).paint(WOOD),
        row(box(0.124, 0.012, 0.012).at(0, -0.06, 0.17).paint(GROOVE), 3, (0, 0, 0.04)),
        row(shell.at(0, 0.085, -0.09), 4, (0, 0, 0.045)))


def rockets():
    """A bundle of four tubes in a frame, the red warheads of the next salvo poking out."""
    tubes = [(x, y) for x in (-0.056, 0.056) for y in (-0.052, 0.052)]
    launcher = tube((0.036, -0.05, BLACK), (0.055, -0.05, OLIVE), (0.055, 0.25), (0.036, 0.25, BLACK), (0, 0.24),
                    sides=6)
    warhead = tube((0.03, 0.24, WHITE), (0.03, 0.28, RED), (0.026, 0.32), (0.0, MUZZLE), sides=6)
    band = box(0.24, 0.225, 0.05, 0.015)
    return join(
        post(), join((launcher + warhead).at(x, y) for x, y in tubes),
        band.at(z=0.0).paint(YELLOW), band.at(z=0.2).paint(YELLOW),
        box(0.03, 0.05, 0.06).at(0.075, 0.12, 0.1).paint(GUNMETAL))


SHOULDER_GUNS = {"ShoulderFlamer": flamer, "ShoulderGun": gun, "ShoulderLaser": laser, "ShoulderShotgun": shotgun,
                 "ShoulderRockets": rockets}
