"""A stretch of road being laid out: its ground, the marks on it and the props beside it.

Here x is measured from the middle of the lane and z from the near end.
"""
import math
from random import choice, random, uniform

from mathutils import Vector, noise

from kit.preview import BATTLE_CAMERA
from .scenery import Prop, pose, rgb, ring, spread, steps, vary

LENGTH = 135.93
LANE_MIDDLE = 0.75
EDGE = 4.6  # where the road meets its verge
HORIZON = 26  # where the land ends: out of sight even while the camera is turned
SIDES = (-1, 1)
ROWS = 120
ROAD_COLUMNS = steps(-EDGE, EDGE, 9)
# Marks lie in layers above the road, so that no two of them flicker.
STAIN, PATCH, PAINT, CRACK, LITTER, DRIFT = 0.003, 0.006, 0.009, 0.012, 0.015, 0.019
# The bottom of the view, where the soldier fights, shows nothing but the ground at its sides: no prop that stands
# higher than a tuft comes nearer the camera's x than this, at each height, while it scrolls by under the camera.
CLEAR_BOTTOM = 0.25  # of the screen's height
GROUND_DETAIL = 0.5  # what is lower than this may lie anywhere
ASPECT = 9 / 16
EYE_ACROSS = BATTLE_CAMERA.position[0] - LANE_MIDDLE


def clear_reach(height):
    """How far to either side of the camera the bottom of the view reaches at a height."""
    pitch, half = math.radians(BATTLE_CAMERA.pitch), math.tan(math.radians(BATTLE_CAMERA.field_of_view / 2))
    # Along the upper edge of that strip, how far the sight line falls for each unit it goes ahead.
    fall = math.sin(pitch) - (2 * CLEAR_BOTTOM - 1) * half * math.cos(pitch)
    return (BATTLE_CAMERA.position[1] - height) / fall * half * ASPECT


def waves(x, z, size):
    """Noise from about -1 to 1, in blotches about `size` across, that repeats with the road."""
    angle, radius = math.tau * z / LENGTH, LENGTH / math.tau
    point = Vector((x, radius * math.sin(angle), radius * math.cos(angle)))
    return 1.8 * noise.noise(point / size, noise_basis="PERLIN_ORIGINAL")


def ramp(value, low, high):
    share = min(1, max(0, (value - low) / (high - low)))
    return share * share * (3 - 2 * share)


def blotchy(a, b, size=3):
    """A paint, which here is a function of (x, z)."""
    return lambda x, z: rgb(a).lerp(rgb(b), ramp(waves(x, z, size) + 0.4 * waves(x, z, size / 2.7), -0.9, 0.9))


def out_of_view(prop, placing):
    """How far a prop so placed has to move away from the road to stand clear of the bottom of the view."""
    points = [placing @ point for face in prop.faces for point in face.points]
    if not points or max(point.y for point in points) < GROUND_DETAIL or abs(placing.translation.x) < EDGE:
        return 0
    side = math.copysign(1, placing.translation.x)
    return max(0, max(clear_reach(max(point.y, 0)) - side * (point.x - EYE_ACROSS) for point in points))


def every(count, phase=0.5):
    """Places spread evenly along the road."""
    return [LENGTH * (i + phase) / count for i in range(count)]


def mirrored(columns):
    return [[-x for x in reversed(columns)], list(columns)]


class Road(Prop):
    def __init__(self, paint, height=lambda x, z: 0, length=LENGTH, start=-48, scrolls=True):
        """`paint` colours the road's surface and `height` shapes the land beside it; the near end is at z `start`.
        A road that `scrolls` passes under the camera, and keeps its props out of the bottom of the view."""
        super().__init__()
        self.paint, self.height, self.length, self.start, self.scrolls = paint, height, length, start, scrolls
        self.rows = steps(0, length, round(ROWS * length / LENGTH) + 1)
        self.footprints = []  # (x, z, radius) of what has been put down

    # Ground

    def land(self, columns, paint, height=None):
        height = height or self.height

        def corner(x, z):
            slope = Vector((height(x - 0.3, z) - height(x + 0.3, z), 0.6, height(x, z - 0.3) - height(x, z + 0.3)))
            return (x, height(x, z), z), paint(x, z), slope.normalized()
        grid = [[corner(x, z) for z in self.rows] for x in columns]
        for left, right in zip(grid, grid[1:]):
            for j in range(len(left) - 1):
                points, colours, normals = map(list, zip(left[j], left[j + 1], right[j + 1], right[j]))
                self.face(points, colours, normals, casts=False)

    def surface(self, columns=ROAD_COLUMNS):
        self.land(columns, self.paint, lambda x, z: 0)

    def verges(self, columns, paint):
        for side in mirrored(columns):
            self.land(side, paint)

    def slabs(self, columns, paint, y=0, size=1, unevenness=0.1):
        """Paving of slabs that are `size` cells each way, with dark joints."""
        for i in range(0, len(columns) - 1, size):
            for j in range(0, len(self.rows) - 1, size):
                xs, zs = columns[i:i + size + 1], self.rows[j:j + size + 1]
                tone = 1 + spread(unevenness)
                for x0, x1 in zip(xs, xs[1:]):
                    for z0, z1 in zip(zs, zs[1:]):
                        cell = [(x0, y, z0), (x0, y, z1), (x1, y, z1), (x1, y, z0)]
                        self.flat(cell, [paint(x, z) * tone for x, _, z in cell])
                joint = paint(xs[0], zs[0]) * 0.6
                self.ribbon([(xs[0], zs[0]), (xs[-1], zs[0])], 0.07, joint, y + PATCH)
                if i:
                    self.ribbon([(xs[0], zs[0]), (xs[0], zs[-1])], 0.07, joint, y + PATCH)

    def kerbs(self, colours, y):
        for side in SIDES:
            for j, (z0, z1) in enumerate(zip(self.rows[::2], self.rows[2::2])):
                colour = vary(colours[j % len(colours)])
                inner, outer, top = side * EDGE, side * (EDGE + 0.3), y + 0.03
                self.flat([(inner, top, z0), (outer, top, z0), (outer, top, z1), (inner, top, z1)], colour)
                wall = [(inner, 0, z0), (inner, 0, z1), (inner, top, z1), (inner, top, z0)]
                self.face(wall[::side], colour * 0.6, casts=False)

    # Marks

    def tinted(self, colour, x, z):
        """A mark's colour is a colour, or a float by which it darkens or lightens the road."""
        return self.paint(x, z) * colour if isinstance(colour, float) else rgb(colour)

    def mark(self, outline, colour, y):
        self.flat([(x, y, z) for x, z in outline], [self.tinted(colour, x, z) for x, z in outline])

    def ribbon(self, path, width, colour, y=PAINT, taper=False):
        path, edges = [Vector(point) for point in path], []
        for i, point in enumerate(path):
            across = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized().orthogonal() * width / 2
            across *= 0.15 if taper and i in (0, len(path) - 1) else 1
            edges.append((point - across, point + across))
        for (a, b), (d, c) in zip(edges, edges[1:]):
            self.mark([a, b, c, d], colour, y)

    def line(self, x, width, colour, y=PAINT, wander=0, gaps=0):
        """A line down the whole road, which may wander, and be worn away for a share of its length."""
        path = [(x + wander * waves(0, z, 14), z) for z in self.rows[::2]]
        for start, end in zip(path, path[1:]):
            if random() >= gaps:
                self.mark([(a + side * width / 2, z) for (a, z), side in
                           ((start, -1), (start, 1), (end, 1), (end, -1))], colour, y)

    def rut(self, x, wander, darkness=0.78):
        """A wheel track with the print of a tyre in it."""
        self.line(x, 0.6, darkness, STAIN, wander)
        for z in every(200):
            if waves(x, z, 5) > -0.1:
                self.stripe(x + wander * waves(0, z, 14), z, 0.46, 0.17, darkness * 0.8, PATCH, math.copysign(22, x))

    def stripe(self, x, z, width, depth, colour, y=PAINT, yaw=0):
        self.patch((x, y, z), width, depth, self.tinted(colour, x, z), yaw)

    def dashes(self, x, colour, count=24, clear_of=()):
        for z in every(count):
            if all(abs(z - other) > 4 for other in clear_of):
                self.stripe(x, z, 0.22, 2.4, vary(colour, 0.15))

    def crossing(self, z, colour):
        for x in steps(-3.6, 3.6, 7):
            self.stripe(x, z, 0.62, 2.8, vary(colour, 0.15))
            self.footprints.append((x, z, 0.9))

    def arrow(self, x, z, colour):
        outline = ((-0.16, -1.3), (-0.16, 0.2), (-0.55, 0.2), (0, 1.4), (0.55, 0.2), (0.16, 0.2), (0.16, -1.3))
        self.mark([(x + a, z + b) for a, b in outline], colour, PAINT)

    def hazard_band(self, z, colours, half_width=EDGE, y=PAINT):
        cuts = steps(-half_width, half_width - 0.5, 16)
        for i, (a, b) in enumerate(zip(cuts, cuts[1:])):
            self.mark([(a, z - 0.35), (b, z - 0.35), (b + 0.5, z + 0.35), (a + 0.5, z + 0.35)], colours[i % 2], y)

    def blot(self, x, z, radius, colour, y=STAIN, stretch=1.3, middle=None, sides=9, rough=0.2):
        """A ragged round mark, shaded toward its `middle` if that is given."""
        rim = [(x + v.x, y, z + v.z) for v in ring(radius, 0, sides, stretch, rough)]
        colours = [self.tinted(colour, a, b) for a, _, b in rim]
        if middle is None:
            self.flat(rim, colours)
            return
        for i in range(sides):
            self.flat([(x, y, z), rim[i - 1], rim[i]], [self.tinted(middle, x, z), colours[i - 1], colours[i]])

    def puddle(self, x, z, radius, water, shine):
        """A lobed pool with a damp rim and two streaks of reflected sky."""
        phases = uniform(0, math.tau), uniform(0, math.tau)
        angles = steps(0, math.tau, 17)[1:]
        radii = [radius * (1 + 0.24 * math.sin(2 * a + phases[0]) + 0.2 * math.sin(3 * a + phases[1])) for a in angles]
        for rim, colour, y in ((0.12, 0.8, PAINT + 0.001), (0, water, CRACK + 0.002)):
            self.mark([(x + (r + rim) * math.sin(a), z + (r + rim) * math.cos(a)) for r, a in zip(radii, angles)],
                      colour, y)
        for offset, length in ((-0.1, 0.9), (0.16, 0.5)):
            self.stripe(x + offset * radius, z - offset * radius, 0.09, length * radius, shine, LITTER + 0.001, 45)

    def fringe(self, paint, width, size):
        """Tongues of sand, moss or snow, about `size` long, that break the edges of the road."""
        for side in SIDES:
            def reach(z):
                ragged = 0.7 * waves(side * 9, z, size) + 0.3 * waves(side, z, size / 3.5)
                return side * (EDGE - max(0.05, width + ragged))
            rows = steps(0, LENGTH, 2 * ROWS + 1)
            for z0, z1 in zip(rows, rows[1:]):
                outline = [(side * EDGE, z0), (reach(z0), z0), (reach(z1), z1), (side * EDGE, z1)]
                self.flat([(x, DRIFT, z) for x, z in outline], [paint(x, z) for x, z in outline])

    def pothole(self, x, z):
        radius = uniform(0.35, 0.6)
        self.blot(x, z - 0.06, radius * 1.2, 1.25, CRACK, 1, sides=7)
        self.blot(x, z, radius, 0.42, LITTER, 1, middle=0.65, sides=7)
        for heading in (0, 2, 4):
            self.crack(x, z, heading + spread(0.6), 3, y=PATCH)

    def crack(self, x, z, heading=None, joints=5, colour=0.5, y=CRACK):
        heading, path = uniform(0, math.tau) if heading is None else heading, [(x, z)]
        for i in range(joints):
            turn, step = heading + (-1) ** i * uniform(0.2, 0.8), uniform(0.3, 0.65)
            x, z = min(EDGE, max(-EDGE, x + step * math.sin(turn))), z + step * math.cos(turn)
            path.append((x, z))
        self.ribbon(path, 0.08, colour, y, taper=True)
        if joints > 3:
            self.crack(*path[2], heading + choice(SIDES), 2, colour, y)

    def repair(self, x, z):
        width, depth, yaw = uniform(1, 1.9), uniform(1.2, 2.4), spread(5)
        self.stripe(x, z, width + 0.14, depth + 0.14, 0.66, STAIN + 0.001, yaw)
        self.stripe(x, z, width, depth, choice((0.82, 1.14)), PATCH, yaw)

    def skid(self, x, z):
        bend = spread(1.6)
        for offset in (-0.75, 0.75):
            path = [(x + offset + bend * t * t, z + 7 * t) for t in steps(0, 1, 7)]
            self.ribbon(path, 0.28, 0.76, PATCH + 0.001, taper=True)

    def manhole(self, x, z):
        self.footprints.append((x, z, 0.7))
        self.blot(x, z, 0.68, 0.5, CRACK, 1, sides=12, rough=0)
        self.blot(x, z, 0.56, 1.2, CRACK + 0.002, 1, sides=12, rough=0)
        for offset, width in ((-0.28, 0.65), (0, 0.9), (0.28, 0.65)):
            self.stripe(x, z + offset, width, 0.1, 0.55, LITTER + 0.001)

    def grate(self, x, z, bars=4):
        self.stripe(x, z, 0.75, bars * 0.3 + 0.2, 1.25, CRACK)
        for i in range(bars):
            self.stripe(x, z + (i + 0.5 - bars / 2) * 0.3, 0.55, 0.16, 0.25, LITTER)

    def litter(self, count, colours, size=0.16):
        """Leaves, grit or paper, most of it blown into the gutters."""
        for _ in range(count):
            at = (choice(SIDES) * (EDGE - 0.15 - 4 * random() ** 3.5), LITTER + 0.002, uniform(0, self.length))
            shape = [(0, 0, size * 1.3), (size * 0.8, 0, 0), (0, 0, -size), (-size * 0.7, 0, 0)]
            place = pose(at, spread(180), scale=uniform(0.6, 1.2))
            self.flat([place @ Vector(point) for point in shape], vary(choice(colours), 0.2))

    def spots(self, count, reach=3.5, room=1.1):
        """Up to `count` places on the road, as (x, z), clear of those given out before."""
        for middle in every(count):
            tries = [(spread(reach), middle + spread(LENGTH / count / 2)) for _ in range(6)]
            spot = next((spot for spot in tries if self.is_free(*spot, room)), None)
            if spot:
                self.footprints.append((*spot, room))
                yield spot

    def wear(self, cracks, repairs, potholes, skids):
        for make, count in ((self.repair, repairs), (self.pothole, potholes), (self.crack, cracks)):
            for x, z in self.spots(count, 3.2):
                make(x, z)
        for x, z in self.spots(skids, 1.5, 0):
            self.skid(x, z)

    # Props

    def put(self, prop, x, z, room=0, y=None, **turn):
        """Stands a prop on the land; nothing is scattered within `room` of it. One that would stand in the bottom of
        the view is moved away from the road until it does not."""
        at = Vector((x, self.height(x, z) if y is None else y, z))
        if self.scrolls:
            x += math.copysign(out_of_view(prop, pose(at, **turn)), x)
        self.add(prop, (x, self.height(x, z) if y is None else y, z), **turn)
        if room:
            self.footprints.append((x, z, room))

    def is_free(self, x, z, room):
        return all(math.hypot(x - a, math.remainder(z - b, LENGTH)) > room + taken for a, b, taken in self.footprints)

    def scatter(self, make, count, near, far, room, size=(0.8, 1.2), y=None, turn=180):
        """Up to `count` props on both sides, between `near` and `far` from the middle, wherever there is room."""
        for i in range(count):
            for _ in range(12):
                x, z = SIDES[i % 2] * uniform(near, far), (i + spread(2.5)) * self.length / count % self.length
                if self.is_free(x, z, room):
                    self.put(make(), x, z, room, y, yaw=spread(turn), scale=uniform(*size))
                    break

    def plots(self, count, layouts):
        """Calls the layouts in turn, as layout(road, side, z), down each side. The sides are out of step."""
        for side, phase, first in ((-1, 0.3, 0), (1, 0.8, len(layouts) // 2)):
            for i, z in enumerate(every(count, phase)):
                layouts[(first + i) % len(layouts)](self, side, z)

    def in_world(self):
        placed = Prop()
        placed.add(self, (LANE_MIDDLE, 0, self.start))
        return placed
