"""A desert highway at noon: bleached asphalt between dunes, cacti and red rock."""
from random import choice, uniform

from . import buildings, nature, props
from .finish import Mood
from .ground import EDGE, HORIZON, SIDES, Road, blotchy, every, ramp, waves
from .scenery import mix, spread

MOOD = Mood(sun=0xfff8ec, shade=0xb8a4b8, fog="#f0cc9c")
STRATA = (0xb05c3c, 0xd88450, 0xc06840, 0xe8a468)
sand = blotchy(0xd8a464, 0xecc888, 4)
asphalt = blotchy(0x706c70, 0x847c7c)


def dunes(x, z):
    return ramp(abs(x), 7, 14) * (0.7 + 0.7 * waves(x, z, 6))


def rocks(road, side, z):
    road.put(nature.crag(STRATA, 0xecb478, uniform(3.6, 5)), side * 10, z, 2.9, yaw=spread(30))
    road.put(nature.pillar(STRATA[:2], 0xecb478, 1.1, 1.2), side * 7.4, z - 4.4, 1.2)
    for offset in (-4, 0, 4):
        road.put(props.guard_rail(), side * 5.6, z + offset)


def wreck(road, side, z):
    car = props.car(choice((0x68b0a8, 0xc86848, 0x6890c8)), choice(("pickup", "van", "saloon")))
    road.put(car, side * 7.3, z, 2.4, y=-0.15, yaw=spread(22), roll=side * 7, scale=0.9)
    road.put(props.tyres(), side * 6.2, z - 3.6, 0.7)
    road.put(props.sign(), side * 5.8, z + 4, 0.4)


def bones(road, side, z):
    road.put(nature.skeleton(), side * 6.7, z, 1.6, yaw=spread(40))
    road.put(nature.saguaro(), side * 7.2, z + 3.6, 1)


def hoarding(road, side, z):
    road.put(buildings.billboard(), side * 8.6, z + 2, 2, yaw=side * 20)
    for offset in (-4, 0):
        road.put(props.rail_fence(), side * 6, z + offset)


def station(road, side, z):
    road.put(buildings.filling_station(), side * 8.2, z, 2.6, y=0, yaw=90 - side * 90)
    road.footprints.append((side * 12, z, 4))
    road.put(props.drums((props.RED, props.RUST)), side * 7, z - 4.6, 1.2)


def lay_out():
    road = Road(lambda x, z: mix(asphalt(x, z), sand(x, z), 0.22 * ramp(abs(x) + waves(x, z, 4), 2.5, 5)), dunes)
    road.surface()
    road.verges((EDGE, 5.5, 6.4, 7.4, 8.6, 10.2, 13, HORIZON), sand)
    road.fringe(sand, 0.35, 4)
    for side in SIDES:
        road.line(side * 0.2, 0.15, 0xccac60, gaps=0.1)
        road.line(side * 3.8, 0.16, 0xc4b8a8, gaps=0.15)
    road.wear(cracks=44, repairs=6, potholes=6, skids=4)

    road.plots(11, (rocks, bones, station, rocks, wreck, hoarding, rocks, bones, wreck, rocks, hoarding))
    for z in every(6):
        road.put(props.power_pole(), 7, z, 0.4)
    road.scatter(lambda: nature.pillar(STRATA, 0xecb478, 2.6, 4), 8, 13.5, 16, 2.4)
    road.scatter(nature.saguaro, 14, 6.8, 12, 0.9, (0.65, 1.1), turn=40)
    road.scatter(lambda: nature.rock(0xa86040, 0xe0a070), 34, 6, 12, 0.7, (0.45, 1.1))
    road.scatter(nature.barrel_cactus, 14, 5.4, 8.5, 0.6)
    road.scatter(lambda: nature.fern(0x4c8468, 0xa8cc98, 0.9, 8), 30, 5.4, 10, 0.6)
    road.scatter(lambda: nature.tuft(0xa07c40, 0xf0dc90, 0.7, 6), 64, 4.8, 10, 0.25)
    road.scatter(lambda: nature.pebbles(0xc08458), 50, 4.7, 8, 0.25)
    return road
