"""Builds assets/Models/fighters."""

from fighters import soldier, soldier_clips
from kit.model import Model, build

build("fighters", {
    "Soldier": lambda: Model(soldier.body(), 2700, soldier.RIG, soldier_clips.CLIPS, reach=0.22, occlusion=0.6),
})
