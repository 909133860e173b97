"""Renders the enemies' portraits into assets/Sprites/render."""

from enemies import bugs, elites, zombies
from enemies.anatomy import mandible
from kit.studio import Shot, build_sprites, posed


def zombie_head():
    jaw = mandible(zombies.CLERK_SKIN).turn(x=12, about=(0, -0.45, -0.2))
    return Shot([zombies.clerk_head(), jaw], yaw=168, pitch=8, roll=-6, gloss=0.3)


def in_action(model, clip_name, second, yaw, pitch):
    clip = next(clip for clip in model.clips if clip.name == clip_name)
    pose = clip.pose(model.rig, second / clip.seconds)
    return Shot(posed(model.shape, pose), (512, 512), yaw, pitch, outline=5, gloss=0.5)


build_sprites({
    "render/zombie_head": zombie_head,
    "render/elite_1": lambda: in_action(elites.ogre(), "Walk", 0.3, yaw=192, pitch=14),
    "render/elite_2": lambda: in_action(bugs.big_spider(), "Spawn", 0.1, yaw=164, pitch=22),
    "render/elite_3": lambda: in_action(bugs.scorpion(), "Idle", 0.15, yaw=208, pitch=32),
})
