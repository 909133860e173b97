"""How the walkers, the runner, the shield walker and the giant move. Heads tip back, to show the camera a face."""

from enemies.biped import Stance, stand, walk
from enemies.motion import Gait, sequence
from kit.rig import Clip, wave


def swinging(t, reach=0.5, drop=-0.8, out=0.25):
    """The place of a hand that swings against the leg on its side."""
    return out, drop + 0.15 * reach * wave(2 * t, 0.25), 0.15 - reach * wave(t, 0.25)


def grope(t):
    """Both arms out in front."""
    return Stance((10, 7 * wave(t, 0.25), 5 * wave(t)), (-22, 0, 8 * wave(t, -0.15)),
                  (0.22, 0.1 * wave(t, -0.1), 0.93), (0.22, -0.1 * wave(t, -0.1), 0.93), 14 + 8 * wave(2 * t))


def hobble(t):
    """Lurches over the good leg, one arm dead."""
    return Stance((14 + 8 * wave(t), -14, 9 + 9 * wave(t)), (-20 + 6 * wave(t, -0.15), 0, 20 + 6 * wave(t, -0.2)),
                  (0.2, 0.15 + 0.14 * wave(t, -0.2), 0.92), (0.3, -0.92, 0.2 * wave(t, -0.2)), 22,
                  shift=(0.08 * wave(t), 0, 0))


def prowl(t):
    """Bent double, knuckles swinging."""
    return Stance((34, 14 * wave(t, 0.25), 0), (-20, 12 * wave(t), 0), swinging(t, 0.55, -0.6, 0.45),
                  swinging(t + 0.5, 0.55, -0.6, 0.45), 12 + 10 * wave(2 * t), (-25, -25))


def reel(t):
    """Leans back and sways like a drunk."""
    return Stance((-7, 10 * wave(t, 0.25), -13 * wave(t)), (-26, 0, -20 * wave(t, -0.15)),
                  (0.7, -0.5 - 0.25 * wave(t, -0.15), 0.3), (0.7, -0.5 + 0.25 * wave(t, -0.15), 0.3), 26,
                  shift=(0.12 * wave(t), 0, 0))


def paw(t):
    """Claws at the air, hand over hand."""
    def circling(u):
        return 0.45, 0.4 + 0.32 * wave(u), 0.58 - 0.2 * wave(u, 0.25)
    return Stance((14, 12 * wave(t, 0.25), 6 * wave(t)), (-24 + 5 * wave(2 * t), 0, -10), circling(t),
                  circling(t + 0.5), 18 + 14 * wave(2 * t), (35, 35))


def sprint(t):
    return Stance((40, 16 * wave(t, 0.25), 0), (-16, 0, 5 * wave(t)), swinging(t, 0.75, -0.35, 0.42),
                  swinging(t + 0.5, 0.75, -0.35, 0.42), 28, (0, 0))


def lumber(t):
    return Stance((14, 11 * wave(t, 0.25), -5 * wave(t)), (-20, 0, 3 * wave(t)), swinging(t, 0.36, -0.74, 0.32),
                  swinging(t + 0.5, 0.36, -0.74, 0.32), 10 + 6 * wave(2 * t), (-20, -20), (0.12 * wave(t), 0, 0))


def shove(t):
    """The left hand keeps still behind the shield; the right one shakes a baton."""
    return Stance((8, 0, 0), (-22, 0, 7 * wave(t)), (0.62, 0.2 + 0.2 * wave(t), 0.4), (-0.15, -0.35, 0.62),
                  14 + 8 * wave(2 * t), (20 - 15 * wave(t, -0.1), -20))


def doze(pose, t):
    stand(pose, Stance((12 + 3 * wave(2 * t), 6 * wave(t), 5 * wave(t, 0.25)), (-14, 24 * wave(t), 12 * wave(t, 0.1)),
                       (0.3, -0.88, 0.2 + 0.1 * wave(t)), (0.3, -0.88, 0.2 - 0.1 * wave(t)), 14 + 10 * wave(2 * t)))


READY = grope(0)
SWIPE = sequence(
    "Attack_01", 0.9, stand, (0, READY),
    (0.36, Stance((-10, 38, 10), (-28, 10, 0), (0.6, 0.72, -0.1), (0.3, -0.2, 0.8), 30, (40, 15), (0, 0, -0.15))),
    (0.5, Stance((34, -34, -8), (-8, -10, 0), (-0.35, -0.3, 0.85), (0.6, -0.6, -0.2), 8, shift=(0, -0.1, 0.3))),
    (0.9, READY))
BITE = sequence(
    "Attack_02", 0.9, stand, (0, READY),
    (0.36, Stance((-18, 0, 0), (-42, 0, 0), (0.8, 0.5, 0.2), (0.8, 0.5, 0.2), 42, (40, 40), (0, 0, -0.2))),
    (0.5, Stance((42, 0, 0), (0, 0, 0), (-0.1, -0.1, 0.95), (-0.1, -0.1, 0.95), -6, shift=(0, -0.1, 0.35))),
    (0.9, READY))
OVERHEAD = Stance((-16, 0, 0), (-36, 0, 0), (-0.05, 0.92, 0.05), (-0.05, 0.92, 0.05), 32, (0, 0), (0, 0.05, -0.2))
POUNDED = Stance((50, 0, 0), (-6, 0, 0), (-0.22, -0.66, 0.68), (-0.22, -0.66, 0.68), 6, (-10, -10), (0, -0.3, 0.25))
IDLE = Clip("Idle_1", 2.4, doze)

WALKER = [walk("Walk_01", Gait(1.4, 1.0, 0.22), grope), walk("Walk_02", Gait(1.4, 1.1, 0.3), hobble, 0.06, limp=0.9),
          walk("Walk_03", Gait(1.4, 0.9, 0.18), prowl), walk("Walk_04", Gait(1.4, 1.2, 0.34), reel),
          walk("Walk_05", Gait(1.4, 0.8, 0.26), paw, 0.06), IDLE, SWIPE, BITE]
RUNNER = [walk("Run", Gait(2.2, 0.6, 0.55, 0.36), sprint, 0.07), IDLE, SWIPE, BITE]
SHIELD_WALKER = [walk("weaponWalkdp", Gait(1.4, 0.9, 0.22), shove)]
GIANT = [walk("Walk", Gait(1.4, 1.3, 0.35), lumber),
         sequence("Attack_01", 1.4, stand, (0, lumber(0)), (0.5, OVERHEAD), (0.64, OVERHEAD), (0.8, POUNDED),
                  (1.0, POUNDED), (1.4, lumber(0)))]
