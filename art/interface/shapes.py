"""Outlines, as SVG path data. y points down; angles are degrees clockwise from straight up."""

import math


def polar(cx, cy, radius, angle):
    turn = math.radians(angle)
    return cx + radius * math.sin(turn), cy - radius * math.cos(turn)


def rect(x, y, w, h, r=0):
    corner = f"a{r} {r} 0 0 1"
    across, down = w - 2 * r, h - 2 * r
    return (f"M{x + r} {y}h{across}{corner} {r} {r}v{down}{corner} {-r} {r}"
            f"h{-across}{corner} {-r} {-r}v{-down}{corner} {r} {-r}z")


def disc(cx, cy, rx, ry=None):
    half = f"a{rx} {ry or rx} 0 1 1"
    return f"M{cx - rx} {cy}{half} {2 * rx} 0{half} {-2 * rx} 0z"


def ring(cx, cy, outer, inner):
    return disc(cx, cy, outer) + disc(cx, cy, inner)


def sector(cx, cy, radius, start, end):
    (x0, y0), (x1, y1) = polar(cx, cy, radius, start), polar(cx, cy, radius, end)
    return f"M{cx} {cy}L{x0:.2f} {y0:.2f}A{radius} {radius} 0 0 1 {x1:.2f} {y1:.2f}z"


def poly(*xy, soft=0):
    """A polygon through x, y, x, y, ...; each corner is rounded off `soft` units before its tip."""
    points = list(zip(xy[::2], xy[1::2]))

    def towards(tip, other):
        share = min(0.5, soft / math.dist(tip, other))
        return " ".join(f"{a + (b - a) * share:.2f}" for a, b in zip(tip, other))

    corners = (f"{towards(tip, before)}Q{tip[0]:.2f} {tip[1]:.2f} {towards(tip, after)}"
               for before, tip, after in zip(points[-1:] + points, points, points[1:] + points[:1]))
    return "M" + "L".join(corners) + "z"


def around(cx, cy, spokes, soft=0):
    """A polygon through (radius, angle) pairs."""
    return poly(*(v for radius, angle in spokes for v in polar(cx, cy, radius, angle)), soft=soft)


def star(cx, cy, outer, inner, tips=5, soft=0):
    return around(cx, cy, [(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)], soft)


def hexagon(cx, cy, radius, soft=0):
    return around(cx, cy, [(radius, angle) for angle in range(0, 360, 60)], soft)


def cog(cx, cy, outer, inner):
    tooth = ((inner, -14), (outer, -10), (outer, 10), (inner, 14))
    return around(cx, cy, [(r, angle + a) for angle in range(0, 360, 45) for r, a in tooth], 3)


def cross(cx, cy, reach, half, soft=4):
    arm = ((-half, -half), (-half, -reach), (half, -reach))
    points = []
    for _ in range(4):
        points += [v for x, y in arm for v in (cx + x, cy + y)]
        arm = [(-y, x) for x, y in arm]
    return poly(*points, soft=soft)
