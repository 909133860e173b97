"""The parts that monsters share: eyes, teeth, horns, skulls and hands."""

from math import atan2, cos, degrees, sin, tau

from kit.colour import gradient, mix, shade
from kit.forms import box, curve, lathe, limb, loft, polygon, spike
from kit.hardware import tube
from kit.shape import join, rotation
from mathutils import Vector
from mathutils.bvhtree import BVHTree

BONE, GULLET, GUM, PUPIL, SOCKET = "#fff3d0", "#47081c", "#e0456b", "#1a0d1e", "#2c1740"
AMBER, VENOM, EMBER = "#ffe94d", "#a8ff2e", "#ff4a26"


def bands(shape, sides, *colours):
    """Gives each segment of a `limb` or `lathe` its own colour; the last colour goes on to the end and the caps."""
    painted = {colour: shape.paint(colour) for colour in colours}
    shape = join(shape)
    shape.faces = [painted[colours[min(i // sides, len(colours) - 1)]].faces[i] for i in range(len(shape.faces))]
    return shape


def disc(radius, colour, sides=6):
    """Facing +z."""
    outline = [(radius * sin(tau * i / sides), radius * cos(tau * i / sides), 0) for i in range(sides)]
    return polygon(outline, (0, 0, 1)).paint(colour)


def decal(outline, z, colour):
    """A flat patch from an outline in (x, y), facing +z."""
    return polygon([(x, y, z) for x, y in outline], (0, 0, 1)).paint(colour)


def bead(radius, colour, sides=6):
    """A low glowing dome, facing +z."""
    return lathe([(radius, 0), (0, radius * 0.5)], sides, caps=False).turn(x=90).paint(colour).glow()


def eye(radius, colour=AMBER):
    """The cheapest eye that still stares. Faces +z."""
    return join(disc(radius * 1.38, SOCKET), bead(radius, colour, 7).at(z=radius * 0.05),
                disc(radius * 0.34, PUPIL, 5).at(z=radius * 0.56))


def slit_eye(radius, colour=AMBER, sides=10):
    """A rimmed eyeball with an upright pupil, for the large monsters. Faces +z."""
    ball = tube((1.25, -0.2, SOCKET), (1, 0.15, colour), (0.65, 0.5), (0, 0.66), sides=sides)
    pupil = [polygon([(0, 0.68 * up, 0.54), (0.24, 0, 0.68), (-0.24, 0, 0.68)], (0, 0, 1)) for up in (1, -1)]
    return join(ball.glow(), join(pupil).paint(PUPIL)).scale(radius)


def scowl(eyeball, radius, colour, slant=22):
    """A right eye under a slanting brow."""
    brow = limb([(-1.3, 0, 0.1), (0.1, 0.1, 0.3), (1.7, 0.1, -0.4)], [0.4, 0.5, 0], 4, (0, 1, 0))
    return eyeball + brow.at(y=1).turn(z=slant).scale(radius).paint(colour)


def horn(controls, radius, root=BONE, tip=BONE, sides=6, steps=4):
    """A curved taper along the Bezier curve of `controls`."""
    shares = [i / steps for i in range(steps + 1)]
    return limb(curve(controls, steps + 1), [radius * (1 - u ** 1.6) for u in shares], sides, caps=False,
                colours=[mix(root, tip, u * 1.3) for u in shares])


def teeth(radius, length, angles, sides=3):
    """Spikes that stand on a circle about y, at angles from +z; a negative length hangs them."""
    tooth = spike((0, 0, radius), (0, length, radius * 1.04), abs(length) * 0.5, sides).paint(BONE)
    return join(tooth.turn(y=angle) for angle in angles)


def pinned(part, host, centre, *bearings):
    """Copies of a part that faces +z, set onto `host` where rays leave it from `centre` at each (yaw, pitch)."""
    surface = BVHTree.FromPolygons(host.points, [face.corners for face in host.faces])
    copies = []
    for yaw, pitch in bearings:
        place, normal, _, _ = surface.ray_cast(Vector(centre), rotation(-pitch, yaw) @ Vector((0, 0, 1)))
        facing = part.turn(x=-degrees(atan2(normal.y, normal.xz.length)), y=degrees(atan2(normal.x, normal.z)))
        copies.append(facing.at(place + normal * 0.02))
    return join(copies)


def plates(shape, height, colour, edge, gap=0.1, top=0.62):
    """A raised scute on every face of a shape, which shows in the gaps between them."""
    scutes = []
    for face in shape.faces:
        centre, rise = shape.centre(face), shape.normal(face) * height
        rings = [[centre.lerp(point, share) + lift for point in shape.outline(face)]
                 for share, lift in ((1 - gap, Vector()), (top, rise))]
        scutes += [loft(rings, caps=False, crease=20, colours=[edge, colour]), polygon(rings[1], rise).paint(colour)]
    return join(scutes)


def thorn(length, radius, root=BONE, tip=BONE, sides=4):
    """Points along +z, with its base a little sunk."""
    return spike((0, 0, -0.2 * length), (0, 0, length), radius, sides, colours=[root, tip])


def skull(skin, eyes=(0.3, 0.22), iris=AMBER):
    """A zombie's head without its jaw, of radius 1 about the origin. `eyes` are the right and left radii."""
    cranium = lathe([((0.76, 0.8), -0.42), ((1, 0.92), 0.05), ((0.97, 0.9), 0.58), (0.58, 0.95), (0, 1.05)], 8,
                    crease=75).paint(gradient("y", (-0.42, shade(skin, 0.7)), (0.5, skin)))
    brow = decal([(-0.36, 0.1), (0.36, 0.36), (0.32, 0.52), (-0.38, 0.3)], 0.17, shade(skin, 0.12))
    right, left = ((eye(radius, iris) + brow.at(y=radius - 0.24)).turn(y=18).at(0.4, 0.16, 0.86) for radius in eyes)
    ear = spike((0.82, 0.02, 0), (1.3, 0.25, -0.15), 0.26, 3).paint(skin)
    throat = decal([(-0.6, -0.3), (0.6, -0.3), (0.5, -0.85), (-0.5, -0.85)], 0.25, GULLET)
    return join(cranium.paint(GULLET, lambda _, normal: normal.y < -0.99), right, left.flip(), ear.mirror(), throat,
                decal([(-0.11, -0.24), (0.11, -0.24), (0, -0.02)], 0.87, SOCKET),
                teeth(0.7, -0.3, (-32, -8, 20)).at(y=-0.38))


def mandible(skin):
    """The underbite that goes with `skull`; it hinges at (0, -0.45, -0.2)."""
    chin = lathe([((0.45, 0.45), -1.02, 0.34), ((0.76, 0.8), -0.66, 0.2)], 6).paint(shade(skin, 0.85))
    return chin.paint(GULLET, lambda _, normal: normal.y > 0.99) + teeth(0.62, 0.3, (-30, 34)).at(0, -0.67, 0.24)


def claw_hand(skin, size):
    """A right hand, palm down, reaching along +z from its wrist at the origin."""
    def finger(*path):
        return limb(path, [0.19, 0.19, 0], 3, caps=False, colours=[skin, skin, mix(skin, BONE, 0.6)])
    palm = box(0.5, 0.7, 0.36, top=(1.9, 0.9)).turn(x=90).at(z=0.28).paint(skin).smooth(100)
    fingers = [finger((x, 0, 0.55), (x * 1.45, 0.05, 1), (x * 1.6, -0.36, 1.36)) for x in (-0.3, 0, 0.3)]
    return join(palm, fingers, finger((-0.2, 0, 0.2), (-0.62, -0.08, 0.36), (-0.8, -0.3, 0.68))).scale(size)


def ragged(shape, height, depth):
    """Tears the ring of points at `height` into a zigzag."""
    shape = join(shape)
    hem = [i for i, point in enumerate(shape.points) if abs(point.y - height) < 1e-4]
    for i in hem[::2]:
        shape.points[i] = shape.points[i] - Vector((0, depth, 0))
    return shape


def upward(_, normal):
    """Picks the faces that look up, for `paint` and `glow`."""
    return normal.y > 0.55
