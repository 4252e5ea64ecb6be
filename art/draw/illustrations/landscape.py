"""The desert at sunset and at nightfall, and the timber that frames it. All are 1067 by 600."""

import math
import random

from illustrations import train
from illustrations.brush import cord, flicks, form, wash, within
from kit.motifs import horseshoe, locomotive
from kit.palette import BRASS, IRON, OUTLINE, SHADOW, SUNSET, WALNUT, Ramp, mix
from kit.svg import FINE_INK, INK, at, circle, ellipse, glow, line, linear, path, polar, polygon, rect, words

WIDTH, HEIGHT = 1067, 600
SILL = 534, 84
SUNLIGHT = "#fff3c4"
LAMPLIGHT = "#ffd66e"
SIGN_TILT = math.degrees(-.12)


def _stars(count, depth):
    chance = random.Random(count)
    spots = ((WIDTH * chance.random() ** .6, chance.random() ** 1.5) for _ in range(count))
    return [circle(x, y * depth, chance.uniform(.5, 1.3), SUNLIGHT, fill_opacity=.85 * (1 - y)) for x, y in spots]


def _cloud(x, y, length, body, lining):
    """A long flat cloud, lit from below."""
    chance = random.Random(x)
    bumps, left = [], -length / 2
    while left < length / 2 - 12:
        step = chance.uniform(.06, .12) * length
        rise = max(1 - abs(left + step / 2) / (length / 2), .05) * length * chance.uniform(.08, .14)
        bumps.append(words("M", left - step * .45, "0a", step, rise, "0 0 1", step * 2, "0Z"))
        left += step
    outline = " ".join(bumps)
    reach = length * .62
    return at(x, y, path(outline, linear(body, mix(body, lining, .25), lining)),
              flicks(f"{-reach},0 0,0 {reach},0;{-reach * .1},8 {reach * .4},8 {reach * .9},8", 3.5, lining))


def _butte(x, base, width, height, colours):
    """A sandstone tower on its slope of rubble."""
    chance = random.Random(x)
    foot, half = -height * .42, width / 2
    columns = max(int(width / 13), 2)
    edges = [-half + width * (i + (chance.uniform(-.3, .3) if 0 < i < columns else 0)) / columns
             for i in range(columns + 1)]
    tops = [-height * (chance.uniform(.8, .9) if i in (0, columns - 1) else chance.uniform(.96, 1))
            for i in range(columns)]
    skyline = [point for i, top in enumerate(tops)
               for point in ((edges[i] + 1, top), (edges[i + 1] - 1, top + chance.uniform(-1, 1)))]
    spread = half + height * .75
    outline = polygon([(-spread, 0), (-half - height * .32, foot * .42), (-half - height * .22, foot * .48),
                       (-half - 5, foot), *skyline,
                       (half + 5, foot), (half + height * .25, foot * .52), (half + height * .36, foot * .44),
                       (spread, 0)])
    clefts = [path(polygon([(edge, -height), (edge + chance.uniform(2, 8), -height * chance.uniform(.6, .9)),
                            (edge + 3, foot + chance.uniform(-6, 3)), (edge - 1, foot)]),
                   colours.dark, opacity=chance.uniform(.35, .8)) for edge in edges[1:-1]]
    gullies = [path(polygon([(edge, foot + 2), (edge * 1.9 + 9, 0), (edge * 1.9 - 3, 0)]), colours.dark, opacity=.28)
               for edge in edges]
    sunny = polygon([(-spread, 0), (-spread, -height), (-half * .6, -height), (-half * .66, foot),
                     (-half * .9, foot * .6), (-half - height * .3, 0)])
    shady = polygon([(half * .42, -height), (spread, -height), (spread, 0), (half * .9, 0), (half * .7, foot * .5),
                     (half * .36, foot)])
    strata = line(" ".join(words("M", -spread, -height * level, "H", spread) for level in (.2, .4, .45, .78)),
                  colours.dark, 1.4, opacity=.35)
    haze = rect(-spread, foot, 2 * spread, -foot, linear((0, colours.light, 0), (1, colours.light, .55)))
    return at(x, base, path(outline, colours.mid), within(outline, path(sunny, colours.light),
                                                          path(shady, colours.dark), clefts, gullies, strata, haze))


def _ridge(y, swell, fill):
    chance = random.Random(y)
    crest = " ".join(f"{x},{y - chance.uniform(0, swell):.0f}" for x in range(-60, WIDTH + 120, 70))
    return wash(f"{crest} {WIDTH + 99},{HEIGHT}! -99,{HEIGHT}!", fill)


def _saguaro(x, y, size, colours):
    trunk = ("-13,0! -14,-62! -34,-68 -45,-86 -46,-124 -37,-135 -28,-124 -26,-94 -14,-86! -14,-166 "
             "0,-185 14,-166 14,-112! "
             "25,-120 27,-146 36,-156 44,-146 43,-112 32,-95 14,-89! 13,0!")
    ribs = flicks("-5,-4 -6,-90 -4,-176;4,-4 5,-90 4,-176;-16,-74 -34,-86 -37,-128;16,-100 33,-114 36,-150", 2,
                  colours.dark)
    return at(x, y, path("M-13 0L110 16L150 12L13-4Z", SHADOW, opacity=.2), form(trunk, colours, ribs, depth=7,
                                                                                 ink=1.6), scale=size)


def _tuft(x, y, size, colour):
    blades = ";".join(f"{lean * .15},1 {lean * .45},{-tall * .6} {lean},{-tall}"
                      for lean, tall in ((-15, 9), (-9, 16), (-3, 21), (4, 19), (10, 15), (16, 8)))
    return at(x, y, flicks(blades, 2.4, colour), scale=size)


def _boulder(x, y, size):
    return at(x, y, ellipse(14, 0, 40, 4, SHADOW, opacity=.25),
              form("-30,0! -26,-16! -10,-27! 12,-24! 26,-12! 30,0!", Ramp("#552822", "#84402c", "#cf7540"),
                   wash("-4,-14! 12,-24! 30,-12! 30,0! 2,0!", "#552822"), depth=7, ink=1.4), scale=size)


def _plain():
    chance = random.Random(8)
    rows = sorted(chance.random() ** 1.5 for _ in range(110))
    scrub = []
    for depth in rows:
        x, y = chance.uniform(0, WIDTH), 404 + depth * 190
        reach = 16 + depth * 90
        scrub.append(flicks(f"{x - reach},{y} {x},{y - 1} {x + reach},{y}", 1.5 + depth * 5,
                            chance.choice(("#f7a857", "#6d3026")), .3))
        if y > 416 + x * .06:  # clear of the track
            scrub.append(_tuft(x, y, .2 + depth * 1.1, mix("#9a5634", "#3d2a1a", min(depth * 2, 1))))
    return [rect(0, train.HORIZON, WIDTH, 202, linear("#ea9650", "#c0622f", "#8c3f24", "#55261a")),
            glow(95, 402, 300, 40, "#ffd77a", .6, .05), scrub]


def _sunset_sky():
    sun = (96, 338)
    rays = [path(polygon([(0, 0), polar(1000, angle), polar(1000, angle + 5.5)]), SUNLIGHT, fill_opacity=.045)
            for angle in range(-178, 6, 13)]
    birds = [at(x, y, flicks("-10,-2 -5,-4 0,1;0,1 5,-5 11,-4", 2.2, "#4a2534"), scale=size, turn=turn)
             for x, y, size, turn in ((70, 176, 1, -8), (104, 160, .75, 6), (122, 186, .6, -4))]
    return [rect(0, 0, WIDTH, 402, linear("#2f4a6b", "#5d4a72", "#a8525a", "#e0702f", "#f59b3c", "#fbc966")),
            glow(*sun, 520, 330, SUNSET.light, .6, 0), at(*sun, rays), _stars(70, 130),
            _cloud(150, 104, 280, "#94587a", "#ee9566"), _cloud(944, 116, 240, "#85547a", "#cf7468"),
            _cloud(40, 236, 220, "#d9694a", "#ffd98a"), _cloud(1010, 232, 200, "#bd5a4c", "#f5a050"),
            glow(*sun, 140, 140, SUNLIGHT, .75, .2), circle(*sun, 54, linear("#fffbe6", "#ffe9a0")),
            flicks("-10,322 60,321 130,322;70,336 140,335 220,336", 5, "#f9b54c", .85), birds]


def sunset():
    far, near = Ramp("#c56a4e", "#d47c50", "#e99a58"), Ramp("#74343c", "#a14a3c", "#dd7c44")
    cactus = Ramp("#1c3324", "#35563a", "#a5a04e")
    return [_sunset_sky(), _ridge(390, 18, "#e69455"),
            [_butte(x, 400, width, height, far) for x, width, height in ((178, 26, 62), (440, 90, 70), (590, 130, 84),
                                                                         (720, 30, 100), (1050, 90, 92))],
            [_butte(x, 402, width, height, near) for x, width, height in ((-6, 62, 112), (346, 58, 104), (928, 22, 138),
                                                                          (836, 112, 158))],
            _plain(), train.track(), train.smoke(), train.train(),
            _saguaro(150, 432, .3, Ramp("#6a4530", "#7d5c38", "#c79a4c")), _saguaro(62, 512, 1.05, cactus),
            _boulder(112, 516, .95), _boulder(20, 520, .7),
            _boulder(770, 500, .7), _boulder(806, 506, .4), _tuft(84, 518, 1.4, "#33301c"),
            _tuft(742, 504, 1.2, "#33301c"),
            rect(0, 0, WIDTH, HEIGHT, linear((0, SHADOW, .12), (.2, SHADOW, 0), (.75, SHADOW, 0), (1, SHADOW, .3)))]


def _town():
    """False fronts with their lamps lit, standing on y = 0."""
    fronts, x = [], 0
    for i, (width, height) in enumerate(((38, 34), (52, 50), (34, 30), (70, 60), (40, 40), (48, 52), (36, 32))):
        facade = words("M0 0V", 8 - height, "h7v-4L", width / 2, -height - i % 2 * 4, "L", width - 7, 4 - height,
                       "v4h7V0Z")
        windows = [rect(left, top, 5, 8, LAMPLIGHT, opacity=.55 + left * top % 5 / 10)
                   for left in range(8, width - 8, 12) for top in ((-13, -33) if height >= 48 else (-13,))]
        fronts.append(at(x, 0, glow(width / 2, 2, width * .8, 9, LAMPLIGHT, .3, .1), path(facade, "#1c1626"), windows,
                         line(words("M-2-18h", width + 4), "#5b4050", 2)))
        x += width + 5
    return fronts


def nightfall():
    """The sky stays dark and plain down to y 430, where the splash screen's captions end."""
    far, near = Ramp("#5c3048", "#703a4a", "#964a48"), Ramp("#232640", "#2e304e", "#463a58")
    cars = [[rect(-52 - i * 33, -8, 30, 21, "#23141c"), circle(-45 - i * 33, 14.5, 2.6, "#23141c"),
             circle(-29 - i * 33, 14.5, 2.6, "#23141c")] for i in range(5)]
    return [rect(0, 0, WIDTH, 490, linear("#141f38", "#1f3149", "#2f4a6b", "#4a4a72", "#6f4a6a")),
            glow(230, 500, 640, 400, "#a63a30", .95, .05), glow(260, 500, 460, 150, SUNSET.mid, .95, .1),
            glow(280, 492, 230, 60, "#ffd77a", .9, .1),
            _stars(220, 340), glow(915, 128, 80, 80, "#cfe0f5", .22, .1),
            path("M911 102A27 27 0 1 0 941 138A24 24 0 0 1 911 102Z", SUNLIGHT),
            _cloud(380, 252, 220, "#54405e", "#a8565a"), _cloud(850, 206, 260, "#2f4262", "#586288"),
            [_butte(x, 490, width, height, far) for x, width, height in ((60, 110, 130), (178, 24, 74), (480, 60, 46))],
            [_butte(x, 490, width, height, near) for x, width, height in ((640, 80, 52), (860, 40, 70),
                                                                          (1010, 120, 150))],
            _ridge(492, 5, linear("#4a2226", "#1a1a2c", end=(1, 0))), rect(0, 488, WIDTH, 6, "#23141c", opacity=.5),
            at(400, 472, cars, locomotive("#23141c"), glow(20, -4, 12, 12, LAMPLIGHT, .9, .1)), at(566, 506, _town())]


def _board(x, y, length, breadth, turn=0, shade=0):
    """A nailed plank whose top left corner is at (x, y)."""
    chance = random.Random(int(x * 7 + y))
    colours = [mix(colour, SHADOW, shade + chance.uniform(0, .08)) for colour in (WALNUT.light, WALNUT.mid, WALNUT.mid,
                                                                                  WALNUT.dark)]
    streaks = []
    for _ in range(int(length * breadth / 700)):
        left, top, run = chance.uniform(-40, length), chance.uniform(3, breadth - 3), chance.uniform(30, 90)
        streaks.append(f"{left},{top} {left + run},{top + chance.uniform(-2, 2)} {left + 2 * run},{top}")
    outline = words("M0 0h", length, "v", breadth, "H0Z")
    knot = at(chance.uniform(.1, .9) * length, breadth * chance.uniform(.3, .7),
              ellipse(0, 0, 11, 4, "none", stroke=WALNUT.dark), ellipse(0, 0, 4.5, 1.8, "#35200f"))
    return at(x, y, path(outline, linear(*colours)),
              within(outline, flicks(";".join(streaks[::2]), 1.5, "#2f1a0c", .45), flicks(";".join(streaks[1::2]), 1.2,
                                                                                          "#b98552", .3), knot,
                     line(words("M0 2h", length), "#c89560", 1.4, opacity=.5)),
              line(outline, OUTLINE, 1.5),
              [circle(end, breadth / 2, 2.8, IRON.light, **FINE_INK) for end in (13, length - 13)], turn=turn)


def timber():
    """The boxcar's doorway, a shelf for the gold, and a sign that leans as the logo on it does."""
    rope = Ramp("#8f5e36", "#d9bf8c", "#efdcb0")
    sign = [rect(-296, -72, 604, 166, SHADOW, rx=6, opacity=.35),
            [_board(-300 - i % 2 * 8, -80 + i * 41, 604 + i * 5 % 9, 41, shade=.2) for i in range(4)],
            [at(side * 268, -20, horseshoe(BRASS.mid), scale=.75, turn=side * 10, **INK) for side in (-1, 1)]]
    return [_board(0, 600, 600, 26, -90), _board(WIDTH - 26, 600, 600, 26, -90),
            cord("290,0 290,72", 4, rope, 1.2), _board(-20, -4, WIDTH + 40, 24),
            path("M26 176L76 126H94L26 194Z", WALNUT.dark, **INK), _board(-20, 114, 236, 15),
            at(536, 110, sign, turn=SIGN_TILT), _board(-20, 507, WIDTH + 40, 40, shade=.1)]


def sill():
    """The dark planks under the doorway, edged with brass. They are stretched along their grain."""
    width, height = SILL
    return [[_board(-20, 4 + i * 27, width + 40, 27, shade=.2) for i in range(3)],
            rect(0, 0, width, height, linear((0, SHADOW, .7), (.2, SHADOW, .4), (1, SHADOW, .6))),
            rect(-2, .75, width + 4, 5, linear(BRASS.light, BRASS.mid, BRASS.dark), **INK)]
