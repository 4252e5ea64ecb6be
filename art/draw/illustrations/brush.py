"""Freehand drawing for the illustrations: smooth shapes, cel shading and tapered ink.

A curve is written as the points it passes through, "x,y x,y ...". It is smooth at each of them,
except those marked as corners with "!".
"""

import math

from kit.palette import OUTLINE
from kit.svg import at, circle, clip, group, line, path


def _segments(curve, closed):
    """The curve as cubic Béziers; points are complex numbers."""
    words = curve.split()
    points = [complex(*map(float, word.rstrip("!").split(","))) for word in words]
    count = len(points)

    def heading(i):
        if words[i].endswith("!") or (not closed and i in (0, count - 1)):
            return 0
        across = points[(i + 1) % count] - points[i - 1]
        return across / abs(across)

    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        reach = abs(points[j] - points[i]) * .36
        yield points[i], points[i] + heading(i) * reach, points[j] - heading(j) * reach, points[j]


def _text(*points):
    return " ".join(f"{point.real:.1f} {point.imag:.1f}" for point in points)


def trace(curve, closed=True):
    """The curve as SVG path data."""
    segments = list(_segments(curve, closed))
    return f"M{_text(segments[0][0])}" + "".join(f"C{_text(*s[1:])}" for s in segments) + ("Z" if closed else "")


def along(curve, steps=8):
    """Points along an open curve, `steps` to each of its stretches."""
    segments = list(_segments(curve, False))
    return [a * (1 - t) ** 3 + 3 * b * t * (1 - t) ** 2 + 3 * c * t * t * (1 - t) + d * t ** 3
            for a, b, c, d in segments for t in (i / steps for i in range(steps))] + [segments[-1][3]]


def wash(curve, colour, opacity=1):
    """A shape without an outline."""
    return path(trace(curve), colour, fill_opacity=opacity)


def pen(curve, width, colour=OUTLINE, dashes="none", opacity=1):
    """A line of even width."""
    return line(trace(curve, False), colour, width, stroke_dasharray=dashes, stroke_opacity=opacity)


def flicks(curves, width, colour=OUTLINE, opacity=1):
    """Brush strokes, separated by ";", that swell in the middle and end in points."""
    outlines = []
    for curve in curves.split(";"):
        spine = along(curve)
        last = len(spine) - 1
        left, right = [], []
        for i, point in enumerate(spine):
            heading = spine[min(i + 1, last)] - spine[max(i - 1, 0)]
            side = heading / abs(heading) * .5j * width * abs(math.sin(math.pi * i / last)) ** .75
            left.append(point + side)
            right.append(point - side)
        outlines.append(f"M{_text(*left, *reversed(right))}Z")
    return path("".join(outlines), colour, fill_opacity=opacity)


def dot(x, y, radius, colour, opacity=1, outline=0):
    return circle(x, y, radius, colour, fill_opacity=opacity, stroke=OUTLINE, stroke_width=outline)


def within(outline, *parts):
    return group(*parts, clip_path=clip(outline))


def form(curve, colours, *details, depth=10, ink=3):
    """An outlined solid lit from the top left; `depth` is the width of its shaded side.

    Give a negative depth inside a mirrored group, to keep the light on the left.
    """
    outline = trace(curve)
    outside = "M-2000-2000H3000V3000H-2000Z" + outline
    lit_edge = at(depth * .5, abs(depth) * .3, path(outside, colours.light, fill_rule="evenodd"))
    shaded_edge = at(-depth, abs(depth) * -.3, path(outside, colours.dark, fill_rule="evenodd"))
    return group(path(outline, colours.mid), within(outline, lit_edge, shaded_edge, details),
                 line(outline, OUTLINE, ink))


def cord(curve, width, colours, ink=2.4):
    """An outlined round strand: a finger, a rope, a fringe."""
    return group(pen(curve, width + 2 * ink), pen(curve, width, colours.dark),
                 at(-width * .12, -width * .12, pen(curve, width * .68, colours.mid)))
