"""An industrial yard: oily concrete between containers, tanks and pipework."""
from random import choice, uniform

from . import buildings, nature, props
from .finish import Mood
from .ground import CRACK, EDGE, HORIZON, LITTER, PAINT, ROAD_COLUMNS, SIDES, Road, blotchy, every
from .scenery import spread, steps, vary

MOOD = Mood(sun=0xfcf4e4, shade=0x9ca8c0, fog="#b8b098")
LIVERIES = (0xc85840, 0x3c88b0, 0xe0a038, 0x489878)
HAZARD = (0xc8a848, 0x505058)
SIDINGS = (39.6, 107.6)


def siding(road, z):
    """A railway track across the yard."""
    for x in steps(-15, 15, 34):
        road.stripe(x, z, 0.45, 2.6, vary(0x6c5c50, 0.15), CRACK + 0.001)
    for offset in (-0.8, 0.8):
        path = [(x, z + offset) for x in steps(-20, 20, 17)]
        road.ribbon(path, 0.3, 0x484044, LITTER)
        road.ribbon(path, 0.13, 0xc0c4c8, LITTER + 0.003)
    road.footprints += [(x, z, 2) for x in (-2.5, 0, 2.5)]
    for offset in (-2.2, 2.2):
        road.hazard_band(z + offset, HAZARD)
    for side in SIDES:
        road.put(props.sign(), side * 5.6, z - 2, 0.4)
        road.footprints += [(side * x, z, 1.3) for x in (6, 8, 10, 12)]


def containers(road, side, z):
    for x in (7.6, 10.6):
        road.put(props.container(choice(LIVERIES)), side * x, z + spread(0.8), 2.8, yaw=spread(3))
    road.put(props.container(choice(LIVERIES)), side * 9.9, z, y=2.7, yaw=spread(12))


def tanks(road, side, z):
    road.put(buildings.tank(choice((0xe0dcd0, 0x88b0b0)), choice(LIVERIES)), side * 9.8, z, 2.8)
    road.put(props.pipes(7), side * 6.2, z, 1)
    road.footprints += [(side * 6.2, z + offset, 1) for offset in (-2.5, 2.5)]


def shed(road, side, z):
    road.put(buildings.warehouse(0xc0b098, choice((0x6888a0, 0xa86850))), side * 10.6, z, 4, scale=0.9)
    road.put(props.barrier(props.YELLOW), side * 5.7, z - 2, 1.1)
    road.put(props.street_lamp(power=0.6), side * 5.7, z + 2, 0.4, yaw=side * 90)


def loading_bay(road, side, z):
    road.put(props.forklift(), side * 7, z, 2, yaw=spread(30))
    for x, offset in ((9.8, -1), (10, 1)):
        road.put(props.pallet(), side * x, z + offset, 1)
        road.put(props.crate(), side * x, z + offset, y=0.25, yaw=spread(10))


def lay_out():
    road = Road(blotchy(0x747c84, 0x888c90))
    road.slabs(ROAD_COLUMNS, road.paint, size=2, unevenness=0.08)
    road.kerbs((props.YELLOW, 0x484850), 0.18)
    road.verges((EDGE, 5.8, 7.2, 9.5, HORIZON), blotchy(0x7c6c5c, 0xa08c70, 2))
    for side in SIDES:
        road.line(side * 3.7, 0.18, HAZARD[0], gaps=0.08)
        for z in every(6, 0.1):
            road.grate(side * 4.2, z, 7)
    for z in SIDINGS:
        siding(road, z)
    for z in every(4, 0.6):
        for offset in (0, 1.3, 2.6):
            road.ribbon([(-1.2, z + offset), (0, z + offset + 0.9), (1.2, z + offset)], 0.36, 0xa4a8a4, PAINT)
    for x, z in road.spots(20):
        road.blot(x, z, uniform(0.5, 1.1), 0.9, middle=0.5)
        road.blot(x + spread(1), z + 1.3, 0.2, 0.65, sides=6)
    road.wear(cracks=24, repairs=0, potholes=3, skids=5)
    road.litter(70, (0x8c6448, 0x686460), 0.12)

    layouts = (containers, loading_bay, tanks, shed, containers, tanks)
    for side in SIDES:
        places = [start + offset for start in SIDINGS for offset in steps(7, 61, 6)]
        for i, z in enumerate(places):
            layouts[(i + side + i // 6) % len(layouts)](road, side, z % road.length)
    road.scatter(lambda: props.drums(LIVERIES[1::2] + (props.STEEL,)), 8, 6.2, 9, 1, (0.8, 0.9))
    road.scatter(lambda: choice((props.tyres, props.pallet, props.crate))(), 12, 5.8, 10, 0.8, (0.8, 1))
    road.scatter(props.cone, 10, 5.2, 5.8, 0.3)
    road.scatter(lambda: nature.tuft(0x687840, 0xb8b868), 50, 5, 9, 0.15)
    road.scatter(lambda: nature.pebbles(0x989088), 40, 5.1, 9, 0.2)
    return road
