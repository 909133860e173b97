"""Builds assets/Models/fighters."""

from fighters import dog, drones, soldier, soldier_clips, vehicle
from kit.model import Model, build


def part(shape, budget, reach=0.3):
    return lambda: Model(shape(), budget, reach=reach, occlusion=0.55, ground=None)


build("fighters", {
    "Soldier": lambda: Model(soldier.body(), 2700, soldier.RIG, soldier_clips.CLIPS, reach=0.22, occlusion=0.6),
    "Dog": lambda: Model(dog.body(), 1400, dog.RIG, dog.CLIPS, reach=0.25, occlusion=0.5),
    "DroneGun": part(drones.gun_drone, 800), "DroneFlame": part(drones.flame_drone, 800),
    "DroneRotor": part(drones.rotor, 150, 0.05),
    "Vehicle": part(vehicle.body, 2000, 0.5), "Wheel": part(vehicle.wheel, 450), "Cannon": part(vehicle.cannon, 700),
    "DozerBlade": part(vehicle.dozer_blade, 300), "DozerWing": part(vehicle.dozer_wing, 120),
    "Saw": part(vehicle.saw, 350, 0.1), "SawArms": part(vehicle.saw_arms, 200),
})
