"""Builds assets/Models/guns."""

from guns.arsenal import GUNS, shoulder_mount
from kit.model import Model, build

# The battle camera looks down on the guns, so they are made a little broader than they are drawn.
build("guns", {name: lambda shape=shape: Model(shape().scale(1.18, 1, 1), 1000, reach=0.15, occlusion=0.55,
                                               ground=None)
               for name, shape in {**GUNS, "ShoulderMount": shoulder_mount}.items()})
