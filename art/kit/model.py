"""A finished model, and the step that builds a family's models into assets/Models."""

import os
from pathlib import Path

from . import gltf, preview
from .bake import Occlusion, bake
from .family import ASSETS, selected
from .shape import join

MAX_BONES = 32


class Model:
    def __init__(self, shapes, budget, rig=None, clips=(), reach=0.8, occlusion=0.75, ground=0.0):
        """`shapes` is a shape, a list of them, or {node name: shapes} for nodes that are culled separately.

        `budget` is the most triangles allowed. Whatever lies within `reach` of a vertex darkens it by up to
        `occlusion`; so does a floor at height `ground`, unless that is None.
        """
        named = shapes if isinstance(shapes, dict) else {"Mesh": shapes}
        parts = {name: join(part) for name, part in named.items()}
        self.shape = join(parts.values())
        self.budget, self.rig, self.clips = budget, rig, list(clips)
        shadows = Occlusion(self.shape, reach, occlusion, ground)
        self.nodes = {name: bake(part, shadows) for name, part in parts.items() if part.faces}

    def summary(self):
        size = " x ".join(f"{max(axis) - min(axis):.1f}" for axis in zip(*self.shape.points))
        vertices = sum(len(surface.vertices) for surfaces in self.nodes.values() for surface in surfaces)
        return f"{self.shape.triangle_count()} of {self.budget} triangles, {vertices} vertices, {size}"

    def picture(self):
        return preview.portrait(self)

    def within_limits(self):
        return self.shape.triangle_count() <= self.budget and (not self.rig or len(self.rig.rest) <= MAX_BONES)


def build(group, makers):
    """Writes assets/Models/<group>/<name>.glb for each wanted entry of {name: function that returns a Model}."""
    pictures = os.environ.get("ART_PREVIEW")
    refused = []
    for name in selected(makers):
        model = makers[name]()
        print(f"{group}/{name}: {model.summary()}", flush=True)
        if pictures:
            preview.save(model.picture(), Path(pictures, f"{name}.png"))
            if model.clips:
                preview.save(preview.strips(model), Path(pictures, f"{name}_clips.png"))
        if not model.within_limits():
            refused.append(name)
            continue
        path = ASSETS / "Models" / group / f"{name}.glb"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(gltf.encode(model))
    if refused:
        raise ValueError(f"too many triangles or bones: {', '.join(refused)}")
