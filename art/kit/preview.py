"""Quick pictures of models, drawn by a small rasteriser that culls and lights much as the game does."""

import struct
import zlib
from collections import namedtuple
from math import radians, tan

import numpy as np
from mathutils import Matrix, Vector

from .shape import rotation

Camera = namedtuple("Camera", "position pitch yaw field_of_view")
BATTLE_CAMERA = Camera((0.953, 16.36, -45.43), 52.531, 0, 75)
BACKGROUND = (0.13, 0.135, 0.15)
LIGHTS = [((-0.45, 0.8, -0.4), (0.85, 0.76, 0.62)), ((0.7, 0.2, -0.3), (0.12, 0.16, 0.24))]
AMBIENT = (0.33, 0.35, 0.42)
SUPERSAMPLING = 2


def triangles(model, pose=None, at=(0, 0, 0), yaw=0, scale=1):
    """The model, posed and placed, as an array of [triangle, corner, (position, lit colour)]."""
    place = Matrix.LocRotScale(Vector(at), rotation(y=yaw), Vector((scale,) * 3))
    skin = {bone: place @ pose.matrix(bone) @ Matrix.Translation(-rest)
            for bone, rest in pose.rig.rest.items()} if pose else {}
    batches = []
    for surface in (surface for surfaces in model.nodes.values() for surface in surfaces):
        rows = []
        for position, normal, colour, weights in surface.vertices:
            shares = [(skin[bone], share) for bone, share in weights.items()] if pose else [(place, 1)]
            rows.append([*sum((m @ position * share for m, share in shares), Vector()),
                         *sum((m.to_3x3() @ normal * share for m, share in shares), Vector()).normalized(), *colour])
        positions, normals, colours = np.hsplit(np.array(rows), 3)
        if not surface.glow:
            colours = colours * (AMBIENT + sum(np.outer(np.maximum(0, normals @ to), tint) for to, tint in LIGHTS))
        batches.append(np.hstack([positions, colours])[np.array(surface.triangles)])
    return np.concatenate(batches)


def draw(scene, camera, width, height):
    """A linear picture of a list of `triangles` arrays. Triangles that reach behind the camera are left out."""
    w, h = width * SUPERSAMPLING, height * SUPERSAMPLING
    corners = np.concatenate(scene)
    view = (corners[..., :3] - camera.position) @ np.array(rotation(camera.pitch, camera.yaw).to_matrix())
    ahead = (view[..., 2] > 0.1).all(1)
    zoom = h / 2 / tan(radians(camera.field_of_view / 2))
    picture, nearest = np.full((h, w, 3), BACKGROUND), np.zeros((h, w))
    for points, colours in zip(view[ahead], corners[ahead, :, 3:]):
        nearness = 1 / points[:, 2]
        xs, ys = w / 2 + points[:, 0] * zoom * nearness, h / 2 - points[:, 1] * zoom * nearness
        area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0])
        left, right = max(0, int(min(xs))), min(w, int(max(xs)) + 1)
        top, bottom = max(0, int(min(ys))), min(h, int(max(ys)) + 1)
        if area <= 0 or left >= right or top >= bottom:
            continue
        x, y = np.arange(left, right) + 0.5, np.arange(top, bottom)[:, None] + 0.5
        shares = np.stack([(xs[a] - x) * (ys[b] - y) - (xs[b] - x) * (ys[a] - y)
                           for a, b in ((1, 2), (2, 0), (0, 1))], -1) * (nearness / area)
        depth = shares.sum(-1)
        window = np.s_[top:bottom, left:right]
        seen = (shares >= 0).all(-1) & (depth > nearest[window])
        nearest[window][seen] = depth[seen]
        picture[window][seen] = shares[seen] @ colours / depth[seen, None]
    return picture.reshape(height, SUPERSAMPLING, width, SUPERSAMPLING, 3).mean((1, 3))


def framing(scene, pitch, yaw):
    """A long lens that just holds the scene."""
    points = np.concatenate(scene)[..., :3].reshape(-1, 3)
    centre = (points.min(0) + points.max(0)) / 2
    radius = np.linalg.norm(points - centre, axis=1).max()
    return Camera(centre - np.array(rotation(pitch, yaw) @ Vector((0, 0, 5.6 * radius))), pitch, yaw, 20)


def save(picture, path):
    pixels = (np.clip(picture, 0, 1) ** (1 / 2.2) * 255).astype("u1")
    chunks = [(b"IHDR", struct.pack(">IIBBBBB", pixels.shape[1], pixels.shape[0], 8, 2, 0, 0, 0)),
              (b"IDAT", zlib.compress(b"".join(b"\0" + row.tobytes() for row in pixels))), (b"IEND", b"")]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
                                                     for kind, data in chunks))


def portrait(model, size=320):
    """Close up from the front, the side and behind; then at true size from the battle camera, both ways round."""
    pose = model.clips[0].pose(model.rig, 0) if model.clips else None
    views = []
    for pitch, yaw in ((35, 205), (8, 110), (45, 20)):
        scene = [triangles(model, pose, yaw=yaw)]
        views.append(draw(scene, framing(scene, pitch, 0), size, size))
    battle = draw([triangles(model, pose, (-2, 0, -28), 180), triangles(model, pose, (4, 0, -32))], BATTLE_CAMERA, 540,
                  960)
    return np.hstack(views + [battle[230:230 + size, 110:110 + size]])


def strips(model, frames=8, size=160):
    """A row of frames for each clip."""
    rows = []
    for clip in model.clips:
        scene = [triangles(model, clip.pose(model.rig, i / frames), yaw=125) for i in range(frames)]
        camera = framing(scene, 18, 0)
        rows.append(np.hstack([draw([frame], camera, size, size) for frame in scene]))
    return np.vstack(rows)
