"""Renders shapes into sprites with Cycles: glossy, on a clear ground, and outlined in the interface's ink."""

import tempfile
from collections import namedtuple
from math import radians
from pathlib import Path
from types import SimpleNamespace

import bpy
import numpy as np
from mathutils import Matrix, Vector
from PIL import Image
from scipy import ndimage

from .bake import bake
from .colour import linear
from .family import ASSETS, selected
from .shape import Shape, join

# The shapes face +z. At yaw 180 they face the viewer, at 90 the right; pitch looks down on them, and roll lifts the
# right. `outline` and `margin` are in pixels, and `gloss` runs from 0 (skin) to 1 (lacquer).
Shot = namedtuple("Shot", "shapes size yaw pitch roll outline gloss margin",
                  defaults=((128, 128), 150, 15, 0, 3, 1, 0))

INK = "#10142b"
SUPERSAMPLING, SAMPLES = 2, 24
DISTANCE = 7  # of the camera, in radii of the subject
# Toward the light (x right, y up, z away from the viewer), colour, strength, breadth in degrees.
LIGHTS = [((-0.5, 0.75, -0.65), "#fff3e0", 2.7, 25), ((0.9, 0.35, 0.55), "#a8dcff", 3.2, 20),
          ((-0.8, 0.5, 0.7), "#ffe2b8", 1.6, 20), ((0.5, -0.35, -0.8), "#d0dcff", 0.5, 60)]
SKY = (0.42, 0.44, 0.54, 1)
UNSHADED = SimpleNamespace(light=lambda position, normal: 1)


def posed(shape, pose):
    """A skinned shape, frozen in a pose."""
    skin = {bone: pose.matrix(bone) @ Matrix.Translation(-rest) for bone, rest in pose.rig.rest.items()}
    return Shape([sum((skin[bone] @ point * share for bone, share in weights.items()), Vector())
                  for point, weights in zip(shape.points, shape.weights)], shape.faces)


def _staged(shot):
    """The subject as the camera sees it: turned, centred and of radius 1."""
    shape = join(shot.shapes).turn(y=shot.yaw).turn(x=-shot.pitch).turn(z=shot.roll)
    shape = shape.at(*(-(min(axis) + max(axis)) / 2 for axis in zip(*shape.points)))
    return shape.scale(1 / max(point.length for point in shape.points))


def _add(data):
    thing = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def _add_mesh(points, polygons, material):
    """Blender has z up and is right-handed, so two axes swap and the winding turns round."""
    mesh = bpy.data.meshes.new("Mesh")
    mesh.from_pydata([point.xzy for point in points], [], [corners[::-1] for corners in polygons])
    mesh.materials.append(material)
    return _add(mesh)


def _material(shader):
    """`shader` gets node(kind, **inputs), which makes a node and gives its outputs, and returns the surface."""
    material = bpy.data.materials.new("Material")
    material.use_nodes = True
    tree = material.node_tree

    def node(kind, *values, **named):
        made = tree.nodes.new("ShaderNode" + kind)
        for key, value in [*enumerate(values), *named.items()]:
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, made.inputs[key])
            else:
                made.inputs[key].default_value = value
        return made.outputs
    tree.links.new(shader(node), tree.nodes["Material Output"].inputs[0])
    return material


def _add_subject(shape, gloss):
    def lit(node):
        return node("BsdfPrincipled", node("VertexColor")[0], Roughness=0.55 - 0.25 * gloss,
                    Specular=0.15 + 0.2 * gloss, Normal=node("Bevel", 0.012)[0])[0]

    def unlit(node):
        return node("Emission", node("VertexColor")[0], 1.15)[0]

    for surface in bake(shape, UNSHADED):
        mesh = _add_mesh([vertex.position for vertex in surface.vertices], surface.triangles,
                         _material(unlit if surface.glow else lit)).data
        colours = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "POINT")
        colours.data.foreach_set("color", [c for vertex in surface.vertices for c in (*vertex.colour, 1)])
        mesh.attributes.render_color_index = 0
        mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
        mesh.use_auto_smooth = True
        mesh.normals_split_custom_set_from_vertices([vertex.normal.xzy for vertex in surface.vertices])


def _add_inner_lines(shape, width):
    """A slightly swollen copy of which only the far side shows: a line wherever one part passes before another."""
    outward = [Vector() for _ in shape.points]
    for face in shape.faces:
        for index in face.corners:
            outward[index] += shape.normal(face)
    ink = _material(lambda node: node("MixShader", node("NewGeometry")["Backfacing"], node("BsdfTransparent")[0],
                                      node("Emission", (*linear(INK), 1))[0])[0])
    shell = _add_mesh([point + out.normalized() * width for point, out in zip(shape.points, outward)],
                      [face.corners for face in shape.faces if not face.glow], ink)
    shell.visible_diffuse = shell.visible_glossy = shell.visible_shadow = False


def _add_lights():
    world = bpy.context.scene.world = bpy.data.worlds.new("Sky")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs[0].default_value = SKY
    for toward, colour, strength, breadth in LIGHTS:
        sun = bpy.data.lights.new("Sun", "SUN")
        sun.color, sun.energy, sun.angle = linear(colour), strength, radians(breadth)
        _add(sun).rotation_euler = Vector(toward).xzy.to_track_quat("Z", "Y").to_euler()


def _add_camera(shape, size, margin):
    """Fits the subject into the picture, and returns the length in the scene that one pixel covers."""
    seen = np.array([point.xy / (DISTANCE + point.z) for point in shape.points])
    low, high = seen.min(0), seen.max(0)
    pixel = ((high - low) / (np.array(size) - 2 * margin)).max()
    lens = bpy.data.cameras.new("Camera")
    lens.lens = lens.sensor_width / (pixel * max(size))
    lens.shift_x, lens.shift_y = (low + high) / 2 / (pixel * max(size))
    camera = bpy.context.scene.camera = _add(lens)
    camera.location, camera.rotation_euler = (0, -DISTANCE, 0), (radians(90), 0, 0)
    return pixel * DISTANCE


def _expose(size):
    scene = bpy.context.scene
    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.render.resolution_x, scene.render.resolution_y = (side * SUPERSAMPLING for side in size)
    scene.cycles.samples, scene.cycles.use_denoising = SAMPLES, False
    scene.cycles.max_bounces, scene.cycles.transparent_max_bounces = 2, 32
    scene.cycles.sample_clamp_indirect = 1.5
    scene.view_settings.view_transform = "Standard"
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = str(Path(folder, "render.png"))
        bpy.ops.render.render(write_still=True)
        return Image.open(scene.render.filepath).convert("RGBA")


def _outlined(picture, width):
    """Ink all round, and a little heavier below, as on the drawn icons."""
    distance = ndimage.distance_transform_edt(np.array(picture)[..., 3] < 128)
    cover = np.clip(width + 0.5 - distance, 0, 1)
    cover = np.maximum(cover, ndimage.shift(cover, (width * 0.6, 0), order=1))
    ink = Image.new("RGBA", picture.size, INK)
    ink.putalpha(Image.fromarray((cover * 255).astype("u1")))
    return Image.alpha_composite(ink, picture)


def render(shot):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    shape = _staged(shot)
    pixel = _add_camera(shape, shot.size, margin=shot.margin + 2 * shot.outline + 1)
    _add_lights()
    _add_subject(shape, shot.gloss)
    _add_inner_lines(shape, pixel * shot.outline * 0.4)
    return _outlined(_expose(shot.size), shot.outline * 0.8 * SUPERSAMPLING).resize(shot.size, Image.LANCZOS)


def build_sprites(shots):
    """Writes assets/Sprites/<name>.png for each wanted entry of {"folder/name": function that returns a Shot}."""
    for name in selected(shots):
        path = ASSETS / "Sprites" / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        render(shots[name]()).save(path, optimize=True)
        print(f"sprite {name}", flush=True)
