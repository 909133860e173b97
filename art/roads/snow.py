"""A snowy pass: wheel tracks through packed snow, between drifts, pines and lamplit cabins."""
from random import uniform

from . import buildings, nature, props
from .finish import Mood
from .ground import CRACK, EDGE, HORIZON, SIDES, Road, blotchy, every, ramp, waves
from .nature import SNOW
from .scenery import mix, spread

MOOD = Mood(sun=0xf0f6ff, shade=0x9cb4e4, fog="#c4d6ec")
GRANITE = (0x78809c, 0x9098ac, 0x8088a0, 0xa0a4b8)
snow = blotchy(0xd0e0f4, SNOW, 3)
slush = blotchy(0x78849c, 0x909cb4, 2.6)


def drifts(x, z):
    ploughed = ramp(abs(x), EDGE, 5.5) * (1 - 0.7 * ramp(abs(x), 5.5, 7)) * (0.5 + 0.25 * waves(x, z, 1.8))
    return ploughed + ramp(abs(x), 9, 18) * (1 + 0.6 * waves(x, z, 5))


def tracks(road):
    for x in (-1.9, 1.9):
        road.rut(x, 0.6)
    road.dashes(0, 0xb8b49c)
    for start in every(3):
        for i in range(13):
            road.blot(-3.3 + i * 0.55, start + i * 0.5 + i % 2 * 0.45, 0.12, 0.62, CRACK, 1.6, sides=5)


def pines(road, side, z):
    for x, offset in ((7.6, -3), (9.8, 0.4), (7.8, 3.4)):
        road.put(nature.pine(), side * (x + spread(0.4)), z + offset, 1.3, scale=uniform(0.75, 1.05))


def cliff(road, side, z):
    road.put(nature.crag(GRANITE, SNOW, uniform(3.5, 5)), side * 9.8, z, 2.9, yaw=spread(30))
    for offset in (-2, 2):
        road.put(props.guard_rail(), side * 5.7, z + offset, y=0.35)
    road.put(props.sign(), side * 6.2, z - 4.6, 0.4)


def lodge(road, side, z):
    road.put(buildings.cabin(), side * 10, z + 1, 3.3)
    road.put(nature.snowman(), side * 6.9, z - 3.8, 1, yaw=side * 25, scale=0.85)
    road.put(props.lantern_post(), side * 5.7, z, 0.4, yaw=side * 90)


def timber(road, side, z):
    road.put(nature.log_pile(), side * 7.8, z, 1.8, yaw=spread(25))
    road.put(nature.stump(SNOW), side * 6.9, z - 3.2, 0.8)
    road.put(props.rail_fence(cap=SNOW), side * 5.9, z + 3)


def stranded(road, side, z):
    road.put(props.car(props.RED, "van", SNOW), side * 7.4, z, 2.3, y=0, yaw=spread(25), roll=side * 6, scale=0.9)
    road.put(props.brazier(), side * 6.4, z - 4, 0.8, scale=0.85)


def lay_out():
    road = Road(lambda x, z: mix(slush(x, z), snow(x, z), 0.4 * ramp(abs(x) + waves(x, z, 2), 2.4, 5)), drifts)
    road.surface()
    road.verges((EDGE, 5.05, 5.5, 6.2, 7, 8.2, 9.8, 13, HORIZON), snow)
    road.fringe(snow, 0.7, 3)
    tracks(road)
    for x, z in road.spots(11, 2.6):
        road.puddle(x, z, uniform(0.6, 1.1), 0x8ca8c8, 0xb8d0e8)
    road.wear(cracks=20, repairs=0, potholes=0, skids=0)
    road.litter(170, (0xc4d4e8,), 0.13)
    for side in SIDES:
        for z in every(12, 0.5 + side * 0.2):
            road.put(props.marker_pole(), side * 5.1, z)

    road.plots(12, (pines, lodge, cliff, pines, timber, cliff, pines, stranded, lodge, pines, cliff, timber))
    road.scatter(nature.pine, 32, 8, 15.5, 1.3, (0.6, 0.95))
    road.scatter(lambda: nature.rock(0x505c78, 0xc8d4e8), 36, 5.9, 11, 0.7, (0.5, 1))
    road.scatter(lambda: nature.bush(0x386860, SNOW), 14, 6.4, 9, 0.8, (0.6, 0.9))
    road.scatter(lambda: nature.tuft(0x806850, 0xd0b888, 0.7), 50, 5.4, 9, 0.2)
    road.scatter(nature.snow_lump, 36, 4.8, 5.6, 0.3, (0.6, 1.3))
    return road
