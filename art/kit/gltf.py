"""Writes a model as binary glTF. glTF is right-handed, so x is negated and triangles are turned over."""

import json
import struct

import numpy as np
from mathutils import Matrix

COMPONENT_TYPES = {"u1": 5121, "<u2": 5123, "<u4": 5125, "<f4": 5126}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


def _mirrored(vector):
    return [-vector[0], vector[1], vector[2]]


class _Document:
    def __init__(self):
        self.json = {"asset": {"version": "2.0", "generator": "Grimvale art kit"}, "scene": 0,
                     "scenes": [{"nodes": []}]}
        self.binary = bytearray()

    def add(self, section, item):
        self.json.setdefault(section, []).append(item)
        return len(self.json[section]) - 1

    def add_root(self, node):
        self.json["scenes"][0]["nodes"].append(self.add("nodes", node))

    def accessor(self, values, kind, component="<f4", target=None, bounded=False):
        array = np.array(values, dtype=component)
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": array.nbytes}
        if target:
            view["target"] = target
        self.binary += array.tobytes() + bytes(-array.nbytes % 4)
        accessor = {"bufferView": self.add("bufferViews", view), "componentType": COMPONENT_TYPES[component],
                    "count": len(array), "type": kind}
        if bounded:
            accessor.update(min=np.atleast_1d(array.min(0)).tolist(), max=np.atleast_1d(array.max(0)).tolist())
        return self.add("accessors", accessor)

    def material(self, glow):
        material = {"name": "Glow" if glow else "Lit", "pbrMetallicRoughness": {"metallicFactor": 0}}
        known = self.json.get("materials", [])
        return known.index(material) if material in known else self.add("materials", material)

    def encode(self):
        self.add("buffers", {"byteLength": len(self.binary)})
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def _skin_attributes(document, vertices, bones):
    joints, weights = np.zeros((2, len(vertices), 4))
    for row, vertex in enumerate(vertices):
        shares = sorted(((share, bone) for bone, share in vertex.weights.items() if share > 0), reverse=True)[:4]
        if not shares:
            raise ValueError(f"the point at {vertex.position} is bound to no bone")
        for column, (share, bone) in enumerate(shares):
            joints[row, column], weights[row, column] = bones.index(bone), share
    return {"JOINTS_0": document.accessor(joints, "VEC4", "u1", VERTEX_BUFFER),
            "WEIGHTS_0": document.accessor(weights / weights.sum(1, keepdims=True), "VEC4", target=VERTEX_BUFFER)}


def _primitive(document, surface, bones):
    positions, normals, colours, _ = zip(*surface.vertices)
    attributes = {
        "POSITION": document.accessor([_mirrored(p) for p in positions], "VEC3", target=VERTEX_BUFFER, bounded=True),
        "NORMAL": document.accessor([_mirrored(n) for n in normals], "VEC3", target=VERTEX_BUFFER),
        "COLOR_0": document.accessor(np.clip(colours, 0, 1), "VEC3", target=VERTEX_BUFFER)}
    if bones:
        attributes.update(_skin_attributes(document, surface.vertices, bones))
    indices = [index for triangle in surface.triangles for index in reversed(triangle)]
    return {"attributes": attributes, "material": document.material(surface.glow),
            "indices": document.accessor(indices, "SCALAR", "<u2" if len(positions) < 0xFFFF else "<u4", INDEX_BUFFER)}


def _add_skeleton(document, rig):
    """Bones are the first nodes, so a bone's number is its node's too."""
    bones = list(rig.rest)
    for bone in bones:
        node = {"name": bone, "translation": _mirrored(rig.offset(bone))}
        children = [number for number, child in enumerate(bones) if rig.parent[child] == bone]
        if children:
            node["children"] = children
        if rig.parent[bone]:
            document.add("nodes", node)
        else:
            document.add_root(node)
    inverses = [np.array(Matrix.Translation(_mirrored(-rig[bone]))).T.ravel() for bone in bones]
    document.add("skins",
                 {"joints": list(range(len(bones))), "inverseBindMatrices": document.accessor(inverses, "MAT4")})


def _tracks(poses, bone):
    rotations = np.array([(q.x, -q.y, -q.z, q.w) for q in (pose.rotations[bone].normalized() for pose in poses)])
    for i in range(1, len(rotations)):
        if rotations[i] @ rotations[i - 1] < 0:
            rotations[i] *= -1
    return {"translation": np.array([_mirrored(pose.positions[bone]) for pose in poses]), "rotation": rotations,
            "scale": np.array([pose.scales[bone] for pose in poses])}


def _add_clip(document, rig, clip):
    """A clip has a channel for whatever leaves the rest pose, and always one for the first bone's rotation."""
    phases = clip.phases()
    poses = [clip.pose(rig, t) for t in phases]
    times = document.accessor([t * clip.seconds for t in phases], "SCALAR", bounded=True)
    samplers, channels = [], []
    for node, bone in enumerate(rig.rest):
        rest = {"translation": _mirrored(rig.offset(bone)), "rotation": (0, 0, 0, 1), "scale": (1, 1, 1)}
        for path, values in _tracks(poses, bone).items():
            if (node, path) == (0, "rotation") or not np.allclose(values, rest[path], atol=1e-5):
                channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
                samplers.append({"input": times, "output": document.accessor(values, f"VEC{values.shape[1]}")})
    document.add("animations", {"name": clip.name, "samplers": samplers, "channels": channels})


def encode(model):
    document = _Document()
    document.json["asset"]["extras"] = {"triangleBudget": model.budget}
    bones = list(model.rig.rest) if model.rig else []
    if bones:
        _add_skeleton(document, model.rig)
    for name, surfaces in model.nodes.items():
        primitives = [_primitive(document, surface, bones) for surface in surfaces]
        node = {"name": name, "mesh": document.add("meshes", {"name": name, "primitives": primitives})}
        document.add_root({**node, "skin": 0} if bones else node)
    for clip in model.clips:
        _add_clip(document, model.rig, clip)
    return document.encode()
