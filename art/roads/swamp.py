"""A swamp: a rutted causeway and plank bridges over still water, lit by lanterns and fungus."""
from random import choice, uniform

from . import buildings, nature, props
from .finish import Mood
from .ground import CRACK, DRIFT, EDGE, HORIZON, LITTER, SIDES, Road, blotchy, every, mirrored, ramp, waves
from .scenery import mix, spread, steps, vary

MOOD = Mood(sun=0xdcecdc, shade=0x88a8b4, fog="#6c9c8c")
WATER_LEVEL = -0.4
BRIDGES = ((22, 38), (88, 108))
mud = blotchy(0x706454, 0x887860, 2.5)
moss = blotchy(0x446c48, 0x70904c, 2)
water = blotchy(0x205c60, 0x3c8878, 4)


def shore(x, z):
    """How far from the middle the water begins."""
    return 5.9 + 0.9 * waves(7 if x > 0 else -7, z, 5) - 0.9 * any(a < z < b for a, b in BRIDGES)


def banks(x, z):
    return max(WATER_LEVEL - 0.3, min(0, (shore(x, z) - abs(x) - 0.4) * 0.6) * ramp(abs(x), EDGE, 5.2))


def track(x, z):
    return mud(x, z) * (1 - 0.35 * ramp(abs(x), 2.4, 4.2))


def bridge(road, start, end):
    for z in steps(start, end, round((end - start) / 0.8) + 1):
        cuts = (-4.6 + spread(0.25), -1.6 + spread(1), 1.6 + spread(1), 4.6 + spread(0.25))
        for left, right in zip(cuts, cuts[1:]):
            plank = vary(choice((0x94805c, 0x887858, 0x84805c)), 0.14)
            road.stripe((left + right) / 2, z, right - left - 0.07, 0.72, plank, DRIFT + 0.004, spread(0.5))
        road.stripe(0, z, 8.6, 0.8, 0x302c24, DRIFT + 0.002)
        road.footprints.append((0, z, 2.5))
    for side in SIDES:
        for z in steps(start + 2, end - 2, round((end - start) / 4)):
            road.put(props.rail_fence(), side * 4.9, z, y=0)


def island(road, x, z, radius):
    road.blob((x, WATER_LEVEL - 0.25, z), radius, 0.75, 0x3c5c38, 0x749848, 8, smooth=True)


def grove(road, side, z):
    road.put(nature.cypress(), side * 8.8, z, 1.7, y=WATER_LEVEL, yaw=spread(180))
    island(road, side * 6.6, z - 4, 1.4)
    road.put(nature.mushrooms(choice((0x70e8e0, 0xd890ff))), side * 6.4, z - 4, 1, y=0, scale=1.25)


def hut(road, side, z):
    road.put(buildings.stilt_hut(), side * 10, z + 1, 3.2, y=WATER_LEVEL, yaw=spread(10))
    road.put(props.boat(), side * 7.7, z - 4.4, 1.7, y=WATER_LEVEL, yaw=side * 50, scale=0.85)


def deadwood(road, side, z):
    island(road, side * 7.8, z, 1.8)
    road.put(nature.dead_tree(0x8c8070), side * 7.8, z, 1.5, y=0, yaw=spread(180))
    road.put(nature.log(), side * 7.4, z - 3.6, 1.2, y=WATER_LEVEL - 0.15, yaw=spread(60))


def sunken_car(road, side, z):
    road.put(props.car(0xb87848, "pickup"), side * 8, z, 2.3, y=-0.9, yaw=spread(35), pitch=11, roll=8, scale=0.9)


def lay_out():
    road = Road(track, banks)
    road.surface(steps(-EDGE, EDGE, 7))
    road.fringe(moss, 0.75, 2.6)
    road.verges((EDGE, 5.3, 6.1, 7.2), lambda x, z: mix(moss(x, z), 0x383c2c, -banks(x, z) * 1.8))
    for columns in mirrored((4.9, 6.5, 8, 10.5, HORIZON)):
        road.land(columns, lambda x, z: mix(0x68a884, water(x, z), ramp(abs(x) - shore(x, z), 0, 1.6)),
                  lambda x, z: WATER_LEVEL)
    for x in (-1.6, 1.6):
        road.rut(x, 0.7)
    for span in BRIDGES:
        bridge(road, *span)
    for x, z in road.spots(15, 2.6):
        road.puddle(x, z, uniform(0.55, 1), 0x54685c, 0x7c9484)
    for x, z in road.spots(30, 3.3, 0.5):
        for a, b in nature.around(2, 0.22):
            stone = uniform(0.1, 0.22)
            road.blot(x + a, z + b - 0.05, stone * 1.15, 0.65, CRACK, 1, sides=5)
            road.blot(x + a, z + b, stone, vary(0x989080, 0.15), LITTER, 1, sides=5)
    road.wear(cracks=22, repairs=0, potholes=0, skids=0)
    road.litter(60, (0x7c9848, 0x9c9850, 0x587c40))

    for side in SIDES:
        for z in every(5, 0.5 + side * 0.25):
            road.put(props.lantern_post(), side * 5.5, z, 0.4, y=0, yaw=side * 90)
    road.plots(11, (grove, hut, deadwood, grove, sunken_car, grove, hut, grove, deadwood))
    road.scatter(nature.cypress, 6, 11.5, 15, 1.8, (0.85, 1.05), WATER_LEVEL)
    road.scatter(nature.reeds, 30, 5.7, 8.5, 0.4, y=WATER_LEVEL)
    road.scatter(nature.lily_pads, 46, 6.8, 10.5, 0.7, y=WATER_LEVEL)
    road.scatter(lambda: nature.ripples(0x78b8a4), 70, 6.6, 12, 0.2, y=WATER_LEVEL, turn=4)
    road.scatter(lambda: nature.rock(0x50605c, 0x98ac88), 20, 5.2, 6.2, 0.4, (0.35, 0.6))
    road.scatter(lambda: nature.fern(0x2c6040, 0x8cc458), 44, 5, 5.8, 0.4, (0.6, 1))
    road.scatter(lambda: nature.tuft(0x4c7440, 0xa8c060, 0.5), 50, 4.4, 5.2, 0.1)
    return road
