"""The freight train that runs towards the right front of the landscape."""

import math
import random

from kit.motifs import suit
from kit.palette import BRASS, FELT, IRON, OUTLINE, OXBLOOD, SHADOW, SUNSET, WALNUT, Ramp, mix, ramp
from kit.svg import INK, around, at, circle, ellipse, glow, group, line, linear, path, polar, polygon, rect, words

HORIZON = 398
VANISHING_X = 130
NEAR = (930, 438)  # where the rail lies at full scale
HAZE = "#d9804e"
SLOPE = (NEAR[1] - HORIZON) / (NEAR[0] - VANISHING_X)
LAMPLIGHT = "#ffe9a0"


def _scale(x):
    return (x - VANISHING_X) / (NEAR[0] - VANISHING_X)


def _above(x, height):
    """The point at a height over the rail, in perspective."""
    return x, HORIZON + (NEAR[1] - HORIZON - height) * _scale(x)


def _barrel(colours, end=(0, 1)):
    return linear(colours.mid, colours.light, colours.mid, colours.dark, colours.dark, end=end)


def _wheel(x, radius, spokes):
    return at(x, -radius, circle(0, 0, radius, SHADOW, fill_opacity=.55),
              around(spokes, line(words("M0 0V", radius - 2), OXBLOOD.light, 1.9)),
              circle(0, 0, radius - 3, "none", stroke=OXBLOOD.light, stroke_width=3),
              circle(0, 0, radius - .8, "none", stroke=OUTLINE, stroke_width=3),
              circle(0, 0, radius - .8, "none", stroke=IRON.light, stroke_width=1.2),
              circle(0, 0, radius / 5, BRASS.mid, **INK))


def _locomotive():
    """250 long, from the back of the cab, on the rail y = 0."""
    brass, iron = _barrel(BRASS, (1, 0)), _barrel(IRON, (1, 0))
    dome = path("M-12 0Q-9-2-9-6V-14H-11V-17H-8Q0-29 8-17H11V-14H9V-6Q9-2 12 0Z", brass)
    fittings = [at(88, -91, dome), at(128, -91, dome, scale=.85),
                path("M146-91Q149-94 149-101Q153-108 157-101Q157-94 160-91Z", brass),
                path("M176-90L179-96V-112L163-140L172-152H202L211-140L195-112V-96L198-90Z", iron),
                rect(162, -143, 50, 5, brass, rx=2), rect(177, -114, 20, 4, brass, rx=1.5),
                path("M204-92V-116L209-121H221L226-116V-92Z", OXBLOOD.light), rect(211, -127, 8, 6, brass),
                ellipse(226, -105, 5, 11, LAMPLIGHT), at(213, -104, suit("spades", BRASS.light), scale=.27,
                                                         stroke="none")]
    boiler = [rect(60, -92, 118, 42, _barrel(FELT._replace(light="#5fae7c"))),
              [rect(x, -93, 4, 44, _barrel(BRASS), stroke_width=.9) for x in (72, 106, 142, 172)],
              rect(176, -93, 32, 44, _barrel(IRON)), ellipse(208, -71, 9, 22, IRON.mid),
              ellipse(211, -71, 5.5, 15, IRON.dark),
              ellipse(214, -71, 2.5, 5, BRASS.light), line("M66-76H200", BRASS.light, 1.4)]
    cab = [rect(4, -118, 60, 70, linear(OXBLOOD.light, OXBLOOD.mid)), path("M64-118L72-115V-92H64Z", OXBLOOD.dark),
           [path(words("M", x, "-86V-104Q", x + 9, -114, x + 18, "-104V-86Z"),
                 linear(LAMPLIGHT, SUNSET.light)) for x in (12, 38)],
           path("M40-86Q40-93 45-94Q42-97 44-100H41L45-102Q47-106 51-102L55-100H51Q52-96 50-94Q55-92 55-86Z", OUTLINE,
                stroke="none"),
           rect(12, -78, 44, 21, OXBLOOD.dark, rx=2, stroke=BRASS.mid, stroke_width=1.1),
           at(34, -67.5, suit("spades", BRASS.light), scale=.33, stroke="none"),
           path("M-6-116V-120Q34-131 76-120V-116Z", IRON.mid)]
    gear = [rect(0, -52, 216, 5, BRASS.mid), rect(168, -46, 38, 21, _barrel(IRON), rx=3), rect(166, -47, 5, 23, brass),
            rect(203, -47, 5, 23, brass),
            line("M52-20H112L166-35", OUTLINE, 5.5), line("M52-20H112L166-35", "#d8d2c8", 3),
            circle(52, -20, 3.2, BRASS.light), circle(112, -20, 3.2, BRASS.light),
            path("M212-36H224L256-2L232 2L212-3Z", OXBLOOD.dark),
            line("M215-32L217-4M217-32L225-2M219-32L233-1M221-32L241-2M223-32L249-3", "#d0583f", 2.2),
            rect(208, -40, 19, 6, OXBLOOD.light),
            line("M206-58L222-40", IRON.mid, 2)]
    return [path("M228-113L330-140V-50L228-97Z", linear((0, LAMPLIGHT, .6), (1, LAMPLIGHT, 0), end=(1, 0))),
            group(rect(6, -52, 208, 32, "#1d1618"), **INK), _wheel(42, 27, 12), _wheel(102, 27, 12), _wheel(164, 12, 8),
            _wheel(198, 12, 8),
            group(fittings, boiler, cab, gear, **INK), glow(228, -105, 24, 24, LAMPLIGHT, .8, .1)]


def _panel(left, right, low, high):
    return polygon((_above(left, low), _above(left, high), _above(right, high), _above(right, low)))


def _chassis(left, right, ink):
    length = right - left
    wheels = [at(*_above(x, 0), _wheel(0, 11, 8), scale=(_scale(x) * .85, _scale(x)))
              for x in (left + length * share for share in (.13, .31, .68, .87))]
    return [wheels, path(_panel(left - 5, right + 9, 20, 25), IRON.dark, **ink)]


def _tender(left, right):
    logs = [at(*_above(left + 10 + column * 10 + row * 5, 72 + row * 9), circle(0, 0, 5, "#d9a566", stroke=OUTLINE),
               circle(0, 0, 2, "none", stroke=WALNUT.light))
            for row in range(2) for column in range(6 - row * 2)]
    return [_chassis(left, right, INK), logs, path(_panel(left, right, 25, 66), linear(*reversed(FELT)), **INK),
            path(_panel(left - 2, right + 2, 66, 71), BRASS.mid, **INK), line(_panel(left + 7, right - 7, 33, 58),
                                                                              BRASS.light, 1)]


def _boxcar(left, right, colour, emblem):
    size = _scale(right)
    fade = max(.95 - size, 0) * .75
    wood = Ramp(*(mix(shade, HAZE, fade) for shade in ramp(colour)))
    ink = {"stroke": mix(OUTLINE, HAZE, fade * .7), "stroke_width": 1.5 * size}

    def along(share):
        return left + (right - left) * share

    def stroke(a, low, b, high):
        return words("M", _above(along(a), low), "L", _above(along(b), high))

    return [_chassis(left, right, ink), path(_panel(right, right + 12 * size, 25, 108), wood.dark, **ink),
            path(_panel(left, right, 25, 110), linear(wood.light, wood.mid, wood.mid), **ink),
            line(" ".join(stroke(i / 16, 26, i / 16, 109) for i in range(1, 16)), wood.dark, .8 * size),
            line(stroke(.03, 28, .31, 106) + stroke(.97, 28, .69, 106), wood.dark, 3 * size),
            path(_panel(along(.34), along(.66), 28, 102), wood.dark, **ink),
            at(*_above(along(.5), 66), suit(emblem, mix("#fbf2d9", HAZE, fade)), scale=(size * .55, size * .68)),
            path(_panel(left - 3, right + 14 * size, 109, 116), mix(IRON.mid, HAZE, fade), **ink)]


def smoke():
    """The plume, which drifts back from the stack."""
    chance = random.Random(3)
    puffs = []
    for i in range(90):
        age = i / 89
        girth = (7 + 40 * age ** .8) * (1 + .3 * math.sin(age * 24))
        dx, dy = polar(girth * chance.uniform(.2, .75), chance.uniform(0, 360))
        puffs.append((992 - 300 * age ** 1.7 + dx, 284 - 135 * age ** .8 + dy, girth * chance.uniform(.45, .7), age))

    def coat(fresh, faded, size, some):
        inset = (1 - size) * .75
        return [circle(x - radius * inset, y - radius * inset, radius * size, mix(fresh, faded, age)) for x, y, radius,
                age in some[::-1]]

    return [coat("#cf8468", "#8f5270", 1, puffs), coat("#f6cda2", "#c9807a", .8, puffs), coat("#fff1d2", "#e8a888", .5,
                                                                                              puffs[::2])]


def track():
    ties, x = [], 1090
    while x > 230:
        ties.append(line(words("M", _above(x + 5 * _scale(x), 0), "L", _above(x - 6 * _scale(x), -8)), WALNUT.dark,
                         4.5 * _scale(x)))
        x -= 15 * _scale(x)
    far = VANISHING_X + 20
    return [path(_panel(far, 1100, -19, 1), linear("#8a4a34", "#6d3528")), ties,
            path(_panel(far, 1100, -3.5, .5), IRON.dark), path(_panel(far, 1100, -.6, .6), SUNSET.light)]


def train():
    cars, right = [], 738
    loads = ((OXBLOOD.light, "hearts"), ("#b9822e", "clubs"), ("#3f6088", "diamonds"), (OXBLOOD.light, "spades"))
    for i in range(9):
        left = right - 150 * _scale(right)
        cars.append(_boxcar(left, right, *loads[i % len(loads)]))
        right = left - 14 * _scale(left)
    x, y = _above(826, 0)
    return [path(_panel(right, 1040, -1, 22), SHADOW, opacity=.25), cars[::-1], _tender(750, 820),
            group(_locomotive(), transform=f"matrix(.89 {.89 * SLOPE} 0 1 {x} {y})")]
