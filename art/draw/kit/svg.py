"""Just enough SVG to draw with. Elements are strings; keyword arguments become attributes."""

import hashlib
import math
import re
import shutil
import sys
from pathlib import Path

from kit.palette import OUTLINE, SHADOW

INK = {"stroke": OUTLINE, "stroke_width": 1.5}
FINE_INK = {"stroke": OUTLINE, "stroke_width": 0.9}

_definitions = {}


def _text(value):
    if isinstance(value, str):
        return value
    if isinstance(value, (int, float)):
        return f"{round(value, 3) + 0:g}"
    return "".join(map(_text, value))


def words(*values):
    """Commands, numbers and points as one attribute value, such as a path."""
    return " ".join(words(*value) if isinstance(value, (tuple, list)) else _text(value) for value in values)


def tag(name, *children, **attributes):
    """An element. Children may be nested in lists."""
    listed = "".join(f' {key.replace("_", "-")}="{_text(value)}"' for key, value in attributes.items())
    return f"<{name}{listed}>{_text(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, turn=0, scale=1, **attributes):
    """A group that is moved, turned clockwise by degrees and scaled by a number or a pair."""
    transform = f"translate({words(x, y)}) rotate({words(turn)}) scale({words(scale)})"
    return group(*children, transform=transform, **attributes)


def mirrored(*children):
    """The children and their mirror image across x = 0."""
    return [children, at(0, 0, *children, scale=(-1, 1))]


def around(count, *children):
    """The children repeated in a circle about the origin."""
    return [at(0, 0, *children, turn=360 * i / count) for i in range(count)]


def path(d, fill, **attributes):
    return tag("path", d=words(d), fill=fill, **attributes)


def line(d, colour, width, **attributes):
    return path(d, "none", stroke=colour, stroke_width=width, **attributes)


def rect(x, y, width, height, fill, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return ellipse(x, y, radius, radius, fill, **attributes)


def lettering(x, y, content, size, fill, **attributes):
    return tag("text", content, x=x, y=y, fill=fill, font_size=size, font_family="Roboto Slab", font_weight="bold",
               text_anchor="middle", **attributes)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def polygon(points):
    return words("M", list(points), "Z")


def oval(rx, ry):
    return words("M", -rx, 0, "A", rx, ry, "0 0 1", rx, 0, "A", rx, ry, "0 0 1", -rx, 0, "Z")


def star(outer, inner, points=5):
    return polygon(polar(inner if i % 2 else outer, 180 * i / points - 90) for i in range(2 * points))


def scalloped(rx, ry, count, bulge=0.62):
    """An oval with a frilled edge."""
    points = [(rx * x, ry * y) for x, y in (polar(1, 360 * i / count) for i in range(count + 1))]
    radius = math.dist(*points[:2]) * bulge
    return words("M", points[0], [("A", radius, radius, "0 0 1", point) for point in points[1:]], "Z")


def define(name, *children, **attributes):
    """A reference to a gradient, pattern, clip or filter; pictures that use it get its definition."""
    key = "d" + hashlib.md5(tag(name, *children, **attributes).encode()).hexdigest()[:8]
    _definitions[key] = tag(name, *children, id=key, **attributes)
    return f"url(#{key})"


def _stops(stops):
    """Stops are colours, evenly spread, or (offset, colour, opacity)."""
    full = [(i / (len(stops) - 1), stop, 1) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return [tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity) for offset, colour, opacity in full]


def linear(*stops, start=(0, 0), end=(0, 1)):
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def rounded(colours, light=(-0.7, -0.7)):
    """The paint of a ball or a dome that is lit from the given direction."""
    return radial(*reversed(colours), centre=(0.5 + 0.27 * light[0], 0.5 + 0.27 * light[1]), radius=0.78)


def sloped(colours, light=(-0.7, -0.7)):
    """The paint of a flat face that is brightest towards the light."""
    x, y = 0.6 * light[0], 0.6 * light[1]
    return linear(*reversed(colours), start=(0.5 + x, 0.5 + y), end=(0.5 - x, 0.5 - y))


def pattern(width, height, *children, **attributes):
    return define("pattern", *children, width=width, height=height, patternUnits="userSpaceOnUse", **attributes)


def clip(d):
    return define("clipPath", path(d, "#000"))


def blur(radius):
    """Costly: keep it for pictures that are drawn once."""
    return define("filter", tag("feGaussianBlur", stdDeviation=radius), x=-0.3, y=-0.3, width=1.6, height=1.6)


def glow(x, y, rx, ry, colour=SHADOW, opacity=0.5, core=0.7):
    """A soft spot of shadow or light that needs no filter."""
    return ellipse(x, y, rx, ry,
                   radial((core, colour, opacity), ((core + 1) / 2, colour, opacity * 0.35), (1, colour, 0)))


class Folder:
    """The emptied output folder, which the first command-line argument names."""

    def __init__(self):
        self._path = Path(sys.argv[1])
        shutil.rmtree(self._path, ignore_errors=True)
        self._path.mkdir(parents=True)

    def save(self, name, width, height, *children):
        body = _text(children)
        used = [_definitions[key] for key in sorted(set(re.findall(r"url\(#(\w+)\)", body)))]
        picture = tag("svg", tag("defs", used), body, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                      stroke_linecap="round", stroke_linejoin="round")
        (self._path / f"{name}.svg").write_text(picture, encoding="utf-8")
