"""Renders assets/Sprites/EquipIcon and assets/Sprites/render."""

from functools import partial

from fighters import drones, soldier, soldier_clips
from guns.arsenal import GUNS
from kit.studio import Shot, build_sprites, posed
from props import gear
from props.treasure import ROYAL, WOODEN
from renders import hoards

icon = partial(Shot, size=(192, 192), outline=4.5)
pack = partial(Shot, size=(200, 200), yaw=194, pitch=20, outline=3.5)
box = partial(Shot, size=(320, 320), yaw=204, pitch=20, outline=5)
# The smaller packs leave more of their picture empty.
PACK_MARGINS = {1: 24, 2: 15, 3: 7, 4: 0}


def gun_icon(name):
    """Long guns are drawn stouter than they are, so that they fill their frame."""
    gun = GUNS[name]()
    length = max(point.z for point in gun.points) - min(point.z for point in gun.points)
    return icon(gun.scale(1.1, 1, min(1, (0.85 / length) ** 0.45)), yaw=112, pitch=14, roll=36)


def drone_icon(drone):
    return icon([drone(), drones.rotor().turn(y=20).at(y=drones.ROTOR_HEIGHT + 0.06)], yaw=148, pitch=16, roll=6)


def open_box(finish, light):
    glints = hoards.sparkles((0.35, 0.5, 0.6, 0.34), (-0.45, 0.65, 0.5, 0.22), (-0.15, 0.3, 0.6, 0.14))
    return box(hoards.open_chest(finish, hoards.shining(light) + glints, opening=52), pitch=15)


def graded_pack(packs, grade):
    return pack(packs()[grade - 1], margin=PACK_MARGINS[grade])


def hero():
    clip = next(clip for clip in soldier_clips.CLIPS if clip.name == "Rifle_JM")
    armed = soldier.body() + GUNS["Rifle"]().at(soldier.RIG["Gun"]).bind("Gun")
    return Shot(posed(armed, clip.pose(soldier.RIG, 0)), (512, 512), yaw=172, pitch=6, outline=5, gloss=0.5)


def gun_poster(name):
    return Shot(GUNS[name](), (560, 320), yaw=114, pitch=14, roll=12, outline=5)


build_sprites({
    **{f"EquipIcon/{name.lower()}": partial(gun_icon, name) for name in GUNS},
    "EquipIcon/helmet_a": lambda: icon(gear.field_helmet(), yaw=155, pitch=6, margin=6),
    "EquipIcon/helmet_b": lambda: icon(gear.power_helmet(), yaw=158, pitch=6, margin=4),
    "EquipIcon/armor_a": lambda: icon(gear.field_vest(), yaw=192, pitch=8, margin=6),
    "EquipIcon/armor_b": lambda: icon(gear.power_armour(), yaw=168, pitch=10),
    "EquipIcon/drone_gun": partial(drone_icon, drones.gun_drone),
    "EquipIcon/drone_flame": partial(drone_icon, drones.flame_drone),
    "render/box_normal": lambda: box(hoards.shut_chest(WOODEN)),
    "render/box_super": lambda: box(hoards.shut_chest(ROYAL)),
    "render/box_normal_open": partial(open_box, WOODEN, "#ffb81f"),
    "render/box_super_open": partial(open_box, ROYAL, "#f655dc"),
    **{f"render/pack_money_{i}": partial(graded_pack, hoards.coin_packs, i) for i in PACK_MARGINS},
    **{f"render/pack_gold_{i}": partial(graded_pack, hoards.gem_packs, i) for i in PACK_MARGINS},
    "render/pack_daily": lambda: pack(hoards.daily_pack()),
    "render/gift": lambda: pack(hoards.present(), yaw=208),
    "render/soldier": hero,
    **{f"render/gun_{name.lower()}": partial(gun_poster, name) for name in ("Sniper", "Flamer", "Rocket")},
})
