"""A suburb at dusk: lawns, picket fences and autumn trees under the first street lamps."""
from random import choice

from . import buildings, nature, props
from .finish import Mood
from .ground import EDGE, HORIZON, SIDES, Road, blotchy, every, mirrored
from .scenery import spread

MOOD = Mood(sun=0xf4dcd4, shade=0x9c94c8, fog="#c98a8c")
LAWN_HEIGHT = 0.15
HOUSE_COLOURS = ((0xf0dcb0, 0xc05c48), (0xa8d0d8, 0x586c98), (0xf0b8a8, 0x7c5c78), (0xc8dca8, 0x4c8480))
CAR_COLOURS = (0x50a8b8, 0xd86850, 0xe8c868, 0x8898d8)
FOLIAGE = ((0xb04c2c, 0xffa840), (0x3c7448, 0x9cc454), (0xb87c28, 0xffd858), (0x983844, 0xf07c58))
LEAVES = (0xd88838, 0xb85c38, 0xd0a848)


def tree():
    return nature.tree(*choice(FOLIAGE))


def bush():
    return nature.bush(0x2f6844, 0x7cb450)


def home(road, side, z):
    road.put(buildings.house(*choice(HOUSE_COLOURS)), side * 10.9, z, 3.4)
    road.put(props.picket_fence(3), side * 6.5, z - 2.3)
    road.put(props.picket_fence(2.4), side * 6.5, z + 2.8)
    road.put(props.mailbox(choice(CAR_COLOURS)), side * 6.2, z + 1.3, 0.5, yaw=90)
    for x in (6.6, 7.4):
        road.patch((side * x, LAWN_HEIGHT + 0.02, z + 0.2), 0.65, 1, props.CONCRETE, spread(8))


def home_with_car(road, side, z):
    home(road, side, z + 1)
    for x in (7, 9, 11):
        road.patch((side * x, LAWN_HEIGHT + 0.02, z - 4.6), 1.92, 3.2, 0xa09aa0)
    car = props.car(choice(CAR_COLOURS), choice(("saloon", "pickup", "van")))
    road.put(car, side * 8.3, z - 4.6, 2.2, yaw=side * 90 + spread(14), scale=0.85)


def garden(road, side, z):
    road.put(choice((props.paddling_pool, props.swing))(), side * 8.2, z - 1.5, 1.6)
    road.put(tree(), side * 8.4, z + 2.6, 1.3)
    road.put(props.dustbin(), side * 6.1, z - 4.4, 1, yaw=90)


def park(road, side, z):
    road.put(props.bench(), side * 6.7, z, 1.1, yaw=90 - side * 90)
    road.put(props.hydrant(), side * 5.5, z - 3)
    for x, offset in ((8, -3.2), (9.4, 2)):
        road.put(tree(), side * x, z + offset, 1.3)


def lay_out():
    road = Road(blotchy(0x606478, 0x727484), lambda x, z: LAWN_HEIGHT)
    road.surface()
    road.kerbs([0xd0c8c4], LAWN_HEIGHT)
    for columns in mirrored((EDGE + 0.3, 6.1)):
        road.slabs(columns, blotchy(0xb0a4a4, 0xbcb0a8), LAWN_HEIGHT)
    road.verges((6.1, 7.2, 8.4, 10, 13, HORIZON), blotchy(0x568c48, 0x88ac50))

    crossings = (24, 92)
    road.dashes(0, 0xc8a858, clear_of=crossings)
    for z in crossings:
        road.crossing(z, 0xb0a8b0)
    road.wear(cracks=26, repairs=9, potholes=4, skids=3)
    for x, z in road.spots(5, 2.6):
        road.manhole(x, z)
    road.litter(220, LEAVES)
    for side in SIDES:
        for z in every(5, 0.4 + side * 0.25):
            road.put(props.street_lamp(power=1.5), side * 5.6, z, 0.4, yaw=side * 90)
            road.grate(side * 4.15, z + 5)

    road.plots(12, (home_with_car, garden, home, park))
    road.scatter(lambda: choice((props.dustbin, props.cone, props.tyres))(), 14, 5.4, 5.8, 0.6, (0.7, 0.9))
    road.scatter(tree, 10, 10.5, 15, 1.4, (0.9, 1.1))
    road.scatter(bush, 20, 6.9, 12, 0.8)
    road.scatter(lambda: nature.flowers(choice((0xff90b0, 0xfff0d0, 0xffd050))), 36, 6.6, 8, 0.4)
    road.scatter(lambda: nature.tuft(0x4c8440, 0xa8c860), 70, 6.3, 10, 0.2)
    return road
