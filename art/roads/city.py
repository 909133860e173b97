"""A ruined city at night: tram lines between burning shells and the last neon signs."""
from random import choice, uniform

from . import buildings, nature, props
from .finish import Mood
from .ground import CRACK, EDGE, HORIZON, PAINT, PATCH, SIDES, Road, blotchy, every, mirrored
from .scenery import spread, vary

MOOD = Mood(sun=0xa0b0dc, shade=0x6c74ac, fog="#242a50")
PAVEMENT_HEIGHT = 0.15
BRICKS = (0xb06c58, 0x9c8478, 0xc09870)
NEON = (0xff58b0, 0x40e0f0, 0xffb040, 0xa878ff)


def tram_lines(road):
    for side in SIDES:
        road.line(side * 1, 0.3, 0.55, PAINT)
        road.line(side * 1, 0.11, 0xa8b0bc, CRACK + 0.001)
    road.footprints += [(0, z, 0.9) for z in every(90)]
    for j, z in enumerate(every(180)):
        for x in ((-0.42, 0.42), (-0.62, 0, 0.62))[j % 2]:
            road.stripe(x, z, 0.42 if abs(x) > 0.5 else 0.72, 0.64, uniform(1.05, 1.4), PATCH + 0.002)


def rubble():
    return props.rubble((props.CONCRETE, choice(BRICKS)))


def shop(road, side, z):
    road.put(buildings.shop(choice(BRICKS + (0x7890a0,)), choice(NEON), uniform(4.4, 5.2)), side * 10.2, z, 3.6)
    road.put(props.dustbin(width=1.7), side * 7.6, z - 4.7, 1.4)


def ruin(road, side, z):
    road.put(buildings.ruin(choice(BRICKS)), side * 10, z, 3.5)
    road.put(rubble(), side * 6.7, z - 2, 1.2)


def abandoned(paint, kind, roof=None):
    def layout(road, side, z):
        road.put(props.car(paint, kind, roof), side * 6.9, z, 2.3, yaw=spread(20), scale=0.88)
        road.put(buildings.broken_wall(6, choice(BRICKS)), side * 11, z + 2, 2)
        road.put(props.barrier(), side * 6, z + 4.2, 1.2, yaw=spread(25))
        road.put(props.cone(), side * 5.5, z - 3.2, 0.4)
    return layout


def camp(road, side, z):
    road.put(props.brazier(), side * 6.1, z - 2, 0.7)
    road.put(props.sandbags(), side * 5.9, z + 1.6, 1.2)
    road.put(props.tent(0x708860), side * 9, z, 2.2, yaw=side * 25)
    road.put(nature.dead_tree(0x706068), side * 8, z + 4, 0.8)


def lay_out():
    road = Road(blotchy(0x6c707c, 0x80828c), lambda x, z: PAVEMENT_HEIGHT)
    road.surface()
    road.kerbs([0xc0c0c4], PAVEMENT_HEIGHT)
    for columns in mirrored((EDGE + 0.3, 6.1, 7.3)):
        road.slabs(columns, blotchy(0x94929c, 0xa8a4a4), PAVEMENT_HEIGHT, unevenness=0.18)
    road.verges((7.3, 9, 12, HORIZON), blotchy(0x5c5860, 0x88807c, 2))
    tram_lines(road)
    for side in SIDES:
        road.line(side * 4.05, 0.14, 0xc0a860, gaps=0.15)
        for z in every(4, 0.45 + side * 0.25):
            road.put(props.street_lamp(power=1.7), side * 5.5, z, 0.4, yaw=side * 90)
            road.arrow(side * 2.6, z + 9, vary(0xb8b8c0))
            road.footprints.append((side * 2.6, z + 9, 1.2))
            road.manhole(side * 2.8, z - 6)
    road.wear(cracks=30, repairs=4, potholes=7, skids=2)
    for x, z in road.spots(10, 3):
        road.puddle(x, z, uniform(0.55, 0.85), 0x68809c, 0x9cb4cc)
    road.litter(130, (0xc0bcb0, 0x986858, 0x585860))

    police, taxi = abandoned(0x485068, "police", props.WHITE), abandoned(props.YELLOW, "taxi")
    road.plots(12, (shop, police, ruin, shop, camp, ruin, shop, taxi, shop, ruin, camp, shop))
    road.scatter(rubble, 20, 6.6, 14, 1.1)
    road.scatter(lambda: choice((props.tyres, props.hydrant, props.crate))(), 12, 5.7, 7, 0.7, (0.75, 0.9))
    road.scatter(lambda: nature.pebbles(choice(BRICKS)), 50, 4.9, 8, 0.2)
    return road
