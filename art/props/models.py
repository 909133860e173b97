"""Builds assets/Models/props."""

from kit.model import Model, build
from props import hazards, munitions, pickups, treasure


def prop(shape, budget, occlusion=0.5):
    return lambda: Model(shape(), budget, reach=0.25, occlusion=occlusion, ground=None)


def road_coin():
    """Unlit, to glint on the darkest road, and leaning back to face the battle camera."""
    return treasure.coin(10).scale(0.55).turn(x=-55, y=180).glow()


build("props", {
    "Coin": prop(road_coin, 200), "DropBox": prop(treasure.drop_box, 500),
    **{f"Pickup{name}": prop(lambda emblem=emblem, colour=colour: pickups.token(emblem(), colour), 450, 0.15)
       for name, (emblem, colour) in pickups.TOKENS.items()},
    "Missile": prop(munitions.missile, 200), "Rocket": prop(munitions.rocket, 150), "Shell": prop(munitions.shell, 120),
    "EnemyMissile": prop(hazards.enemy_missile, 220), "Pylon": prop(hazards.pylon, 300),
    "SparkOrb": prop(hazards.spark_orb, 250), "Pod": prop(hazards.pod, 300), "SpiderEgg": prop(hazards.spider_egg, 420),
    "PoisonPool": prop(hazards.poison_pool, 450), "IceShards": prop(hazards.ice_shards, 500, 0.2),
    "FireBall": prop(hazards.fireball, 300), "Crescent": prop(hazards.crescent, 200),
    "Spike": prop(lambda: hazards.dart(hazards.CINDER, hazards.EMBER, hazards.BLAZE), 100),
    "Stinger": prop(lambda: hazards.dart(hazards.BILE, hazards.SLIME, hazards.VENOM), 100),
})
