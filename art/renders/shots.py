"""Renders assets/Sprites/EquipIcon and assets/Sprites/render."""

from guns.arsenal import GUNS
from kit.studio import Shot, build_sprites


def gun_icon(gun):
    """Long guns are drawn stouter than they are, so that they fill their frame."""
    length = max(point.z for point in gun.points) - min(point.z for point in gun.points)
    return Shot(gun.scale(1.1, 1, min(1, (0.85 / length) ** 0.45)), yaw=112, pitch=14, roll=32)


build_sprites({f"EquipIcon/{name.lower()}": lambda gun=gun: gun_icon(gun()) for name, gun in GUNS.items()})
