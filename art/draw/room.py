"""The saloon car with its roof off, in table units. It is symmetrical about the table, which is the origin here."""

import random

from kit import motifs
from kit.palette import (BRASS, DUSK, FELT, IRON, OUTLINE, OXBLOOD, PARCHMENT, SHADOW, SILVER, SUNSET, WALNUT, Ramp,
                         mix,
                         ramp)
from kit.svg import (FINE_INK, INK, Folder, around, at, blur, circle, clip, glow, group, lettering, line, linear,
                     mirrored, oval, path, pattern, polar, polygon, radial, rect, rounded, sloped, star, words)

SIZE = 1067, 600
TABLE_CENTRE = 398, 262
BLEED = 133  # how far the picture starts to the left of table x 0
# Where the figures sit, as the table layout has them: x, y and turn.
SEATS = [(155, 343, -110), (179, 141, -45), (391, 67, 0), (615, 141, 45), (634, 343, 110), (398, 458, 180)]

# Half sizes. The walls lean outwards, as they do for an eye above the table.
FLOOR = 350, 232
WALL_TOP = 376, 260
WALL_THICKNESS = 11
RUG = 286, 196
TABLE_RADIUS = 172
TABLE_STRAIGHT = 68
RAIL_WIDTH = 21
FELT_RADIUS = 145
SLEEPERS = 412, 456, 500, 544
RAILS = -122, 122
WINDOWS = -285, -150, 150, 285

SUNLIGHT = "#ffc566"
SAND = Ramp("#a9652f", "#cf8c48", "#e9b268")
LEATHER = ramp("#96592c")
dice = random.Random(1869)


def box(half_width, half_height):
    return words("M", -half_width, -half_height, "H", half_width, "V", half_height, "H", -half_width, "Z")


def stadium(radius):
    return words("M", -TABLE_STRAIGHT, -radius, "H", TABLE_STRAIGHT, "A", radius, radius, "0 0 1", TABLE_STRAIGHT,
                 radius,
                 "H", -TABLE_STRAIGHT, "A", radius, radius, "0 0 1", -TABLE_STRAIGHT, -radius, "Z")


def speckles(size, count, length, *colours):
    """A tile of fibres or grit."""
    def fibre():
        return "M", dice.uniform(1, size - 1), dice.uniform(1, size - 1), "l", polar(length, dice.uniform(0, 360))

    return pattern(size, size, [line([fibre() for _ in range(count)], colour, 0.6, opacity=opacity)
                                for colour, opacity in colours])


def plank(x, y, length, width, wood):
    """A board along x, with grain, now and then a knot, and nails."""
    def streak():
        start = dice.uniform(2, length * 0.6)
        run = dice.uniform(0.3, 1) * (length - start - 2)
        level, wave = dice.uniform(2.5, width - 2.5), dice.uniform(-1.5, 1.5)
        return "M", x + start, y + level, "q", run / 4, wave, run / 2, 0, "t", run / 2, 0

    parts = [rect(x, y, length, width,
                  mix(wood.mid, dice.choice((wood.dark, wood.light, wood.light)), dice.uniform(0, 0.6)),
                  **FINE_INK),
             line(("M", x + 1, y + 1.2, "h", length - 2), PARCHMENT.dark, 0.8, opacity=0.2),
             line([streak() for _ in range(5)], wood.dark, 0.7, opacity=0.5),
             line([streak() for _ in range(2)], PARCHMENT.dark, 0.7, opacity=0.13),
             [circle(x + along, y + width * across, 0.9, OUTLINE, opacity=0.7)
              for along in (4, length - 4) for across in (0.28, 0.72)]]
    if dice.random() < 0.3:
        parts.append(at(x + dice.uniform(0.2, 0.8) * length, y + width / 2, path(oval(3, 1.5), wood.dark),
                        line(oval(7, 3.2), wood.dark, 0.7, opacity=0.7)))
    return parts


def scrub():
    blades = [("M 0 0 L", polar(dice.uniform(7, 14), turn + dice.uniform(-8, 8))) for turn in range(0, 360, 24)]
    return [glow(5, 5, 15, 12, opacity=0.3, core=0.3), line(blades, "#3f4a22", 3), line(blades, "#8d9a48", 1.5)]


def ground():
    def stone(y, colours):
        x = dice.choice((-1, 1)) * dice.uniform(385, 540)
        size = dice.uniform(1.6, 4)
        corners = [polar(size * dice.uniform(0.7, 1.2), turn) for turn in range(0, 360, 60)]
        return at(x, y, at(1, 1, path(polygon(corners), SHADOW, opacity=0.35)),
                  path(polygon(corners), dice.choice(colours)))

    ballast = ramp("#8d735c")
    tie = ramp("#5d4029")
    ties = [at(x, 0, rect(-156, -16, 318, 22, SHADOW, opacity=0.35), plank(-160, -11, 320, 22, tie),
               turn=90 + dice.uniform(-1, 1))
            for x in SLEEPERS]
    fishplates = [at(x, y, rect(-8, -13, 16, 26, IRON.mid, rx=1.5, **FINE_INK),
                     [circle(0, side, 1.8, IRON.light) for side in (-10, 10)])
                  for x in SLEEPERS for y in RAILS]
    rails = [at(0, y, rect(-540, 4, 1080, 8, SHADOW, opacity=0.35), rect(-540, -7, 1080, 14, "#4d3a34", **INK),
                rect(-540, -3.5, 1080, 7, linear(SILVER.light, SILVER.mid, IRON.light), **FINE_INK)) for y in RAILS]
    bed = linear((0, ballast.mid, 0), (0.08, ballast.mid, 1), (0.92, ballast.mid, 1), (1, ballast.mid, 0))
    return [rect(-540, -270, 1080, 620, linear(SAND.light, SAND.mid, SAND.mid, end=(1, 1))),
            rect(-540, -200, 1080, 400, bed),
            rect(-540, -270, 1080, 620, speckles(64, 70, 0.8, (WALNUT.dark, 0.35), (PARCHMENT.light, 0.35))),
            [stone(dice.gauss(0, 112), (*ballast, "#b9a184")) for _ in range(900)],
            mirrored(ties, fishplates), rails,
            [at(x, y, scrub()) for x,
             y in ((-450, 232), (-505, -226), (-424, -204), (440, 226), (508, 258), (470, -232),
                                            (-300, 312), (-80, 322), (190, 310), (330, 324), (-500, 300))]]


def platform():
    """The open end of the car and its coupling."""
    deck = [at(0, 0, plank(-96, -(386 + 14 * (i + 1)), 192, 14, ramp("#7f5a38")), turn=90) for i in range(3)]
    steps = [rect(387, side * (96 + 15 * i + 7.5) - 7.5, 36, 15, mix("#7f5a38", SHADOW, 0.2 * i + 0.15), **INK)
             for side in (-1, 1) for i in range(2)]
    railing = "M392-94H418Q427-94 427-85V-24M392 94H418Q427 94 427 85V24"
    coupling = [rect(424, -9, 34, 18, linear(*reversed(IRON)), rx=2, **INK),
                rect(486, -9, 60, 18, linear(*reversed(IRON)), **INK),
                [rect(x, -15, 20, 30, sloped(IRON), rx=6, **INK) for x in (446, 478)],
                rect(452, -7, 40, 14, "none", rx=7, stroke=OUTLINE, stroke_width=6.5),
                rect(452, -7, 40, 14, "none", rx=7, stroke=IRON.light, stroke_width=3.5),
                [circle(x, 0, 4, rounded(BRASS), **FINE_INK) for x in (459, 485)]]
    lantern = [glow(0, 0, 24, 24, "#ff6a3c", 0.45, core=0.15), circle(0, 0, 8, radial("#ffd9a0", "#e2402a"), **INK),
               circle(0, 0, 4, rounded(BRASS), **FINE_INK)]
    return [rect(380, -112, 56, 240, SHADOW, opacity=0.4, filter=blur(4)), rect(424, 4, 120, 16, SHADOW, opacity=0.3),
            coupling, steps, deck, line("M428-24Q420 0 428 24", OUTLINE, 3, stroke_dasharray="2.5 3.5"),
            line(railing, OUTLINE, 6), line(railing, BRASS.mid, 3.4), line(railing, BRASS.light, 1),
            [circle(427, side * y, 3.8, rounded(BRASS), **FINE_INK) for side in (-1, 1) for y in (24, 54)],
            [at(425, y, lantern) for y in (-92, 92)]]


def floor():
    boards = []
    for y in range(-FLOOR[1], FLOOR[1], 20):
        x = -FLOOR[0] - dice.uniform(0, 120)
        while x < FLOOR[0]:
            length = dice.uniform(130, 220)
            boards.append(plank(x, y, length, 20, ramp("#7a4b29")))
            x += length
    return boards


def rug():
    width, height = RUG

    def border(half_length, distance):
        count = round(half_length / 12)
        return [at((2 * i / count - 1) * half_length, -distance,
                   path(star(9, 6.4, 2), PARCHMENT.dark if i % 2 else BRASS.dark, transform="rotate(90)"),
                   path(star(3.4, 3.4, 2), OXBLOOD.dark)) for i in range(count + 1)]

    field = pattern(36, 36, line("M0 18L18 0L36 18L18 36Z", DUSK.light, 1, opacity=0.45),
                    at(18, 18, path(star(7, 2.6, 4), BRASS.dark, opacity=0.75), circle(0, 0, 1.4, OXBLOOD.light)),
                    [circle(x, y, 2.4, OXBLOOD.light, opacity=0.8) for x in (0, 36) for y in (0, 36)], x=-18, y=-18)
    fringe = [("M", width, y, "l", dice.uniform(6, 9), dice.uniform(-1.3, 1.3)) for y in range(2 - height, height, 3)]
    return [at(1.5, 2, path(box(width, height), SHADOW, opacity=0.4)),
            mirrored(line(fringe, PARCHMENT.dark, 1.3, opacity=0.85)),
            path(box(width, height), OXBLOOD.mid, **INK), line(box(width - 4, height - 4), BRASS.dark, 1.6),
            around(2, border(width - 16, height - 16), at(0, 0, border(height - 16, width - 16)[1:-1], turn=90)),
            path(box(width - 28, height - 28), mix(DUSK.dark, DUSK.mid, 0.5), stroke=BRASS.dark, stroke_width=2.4),
            path(box(width - 30, height - 30), field),
            path(box(width, height), speckles(48, 110, 1.4, (SHADOW, 0.2), (PARCHMENT.light, 0.07)))]


def wall(half_length, top_half_length, distance, top_distance, *fittings):
    """The inner face of the wall at -y. Fittings are drawn upright, with y 0 on the floor."""
    height = top_distance - distance
    flare = top_half_length / half_length
    face = polygon([(-half_length, 0), (half_length, 0), (top_half_length, -height), (-top_half_length, -height)])
    joints = [("M", x, 0, "L", x * flare, -height) for x in range(12 - half_length, half_length, 13)]
    return at(0, -distance, path(face, linear(WALNUT.light, WALNUT.mid, WALNUT.dark), **INK),
              line(joints, OUTLINE, 0.7, opacity=0.5),
              rect(-half_length, -3.5, 2 * half_length, 3.5, WALNUT.dark, **FINE_INK),
              fittings)


def window(x):
    curtain = [path("M47-27H24Q27-16 41-12L38-5H47Z", linear(OXBLOOD.light, OXBLOOD.mid), **FINE_INK),
               line("M32-26Q34-18 42-13M40-26L44-14", OXBLOOD.dark, 1), line("M40-12H47", BRASS.light, 1.8)]
    lean = -x * 0.15
    return group(rect(-42, -26, 84, 19, linear("#fff0bd", SUNSET.light, SUNSET.mid), stroke=OUTLINE, stroke_width=1.2),
                 line("M0-26V-7M-42-17H42", WALNUT.dark, 1.8), rect(-45, -8, 90, 3, BRASS.mid, rx=1, **FINE_INK),
                 mirrored(curtain), transform=f"translate({x} 0) skewX({words(lean)})")


def door():
    return [path("M-32 0L-35-26H35L32 0Z", OXBLOOD.dark, **INK),
            path("M-26 0L-28-24H28L26 0Z", OXBLOOD.mid, **FINE_INK),
            path("M-19-12L-20-21H20L19-12Z", linear("#fff0bd", SUNSET.light), **FINE_INK),
            circle(20, -7, 2.2, BRASS.light, **FINE_INK)]


def walls():
    outer = box(*(side + WALL_THICKNESS for side in WALL_TOP))
    middle = box(*(side + WALL_THICKNESS / 2 for side in WALL_TOP))
    side_wall = wall(FLOOR[0], WALL_TOP[0], FLOOR[1], WALL_TOP[1], [window(x) for x in WINDOWS])
    end_wall = at(0, 0, wall(FLOOR[1], WALL_TOP[1], FLOOR[0], WALL_TOP[0], door(), window(-135), window(135)), turn=90)
    corners = [at(x * (WALL_TOP[0] + 5.5), y * (WALL_TOP[1] + 5.5), rect(-8, -8, 16, 16, sloped(BRASS), rx=3, **INK),
                  circle(0, 0, 2.5, BRASS.dark)) for x in (-1, 1) for y in (-1, 1)]
    return [around(2, side_wall, end_wall), path(outer + box(*WALL_TOP), OXBLOOD.mid, fill_rule="evenodd", **INK),
            line(middle, OXBLOOD.light, 5), line(middle, BRASS.light, 2.2, stroke_dasharray="0.1 14"), corners]


def sunbeams():
    """The panes of the sunny side, thrown across the floor."""
    panes = [rect(x + left, top, 36, 44, SUNLIGHT) for x in WINDOWS for left in (-38, 2) for top in (10, 58)]
    return group(group(panes, transform=f"translate(6 {-FLOOR[1]}) skewX(28)"), opacity=0.25, filter=blur(1.6))


def chair():
    """A captain's chair; the sitter's neck is at the origin."""
    back = "M-49 14V-6A49 48 0 0 1 49-6V14"
    tufts = [at(0, -6, circle(*polar(38.5, turn), 1.3, OXBLOOD.dark)) for turn in range(-180, 1, 20)]
    return [path("M-44 34V-6A44 44 0 0 1 44-6V34Q0 44-44 34Z",
                 radial(OXBLOOD.light, OXBLOOD.mid, OXBLOOD.dark, radius=0.65), **INK),
            line("M-33 28V-6A33 33 0 0 1 33-6V28Q0 35-33 28", OXBLOOD.dark, 1.2), tufts,
            line(back, OUTLINE, 13), line(back, WALNUT.light, 10), line(back, "#b47c48", 4.5),
            line(back, BRASS.light, 2.2, stroke_dasharray="0.1 12.050"),
            path("M-24-53Q0-65 24-53L20-43Q0-52-20-43Z", linear("#b47c48", WALNUT.mid), **INK),
            at(0, -53, motifs.lone_star(BRASS.light), scale=0.17)]


def chairs():
    for x, y, turn in SEATS:
        x, y = x - TABLE_CENTRE[0], y - TABLE_CENTRE[1]
        yield at(x + 5, y + 6, glow(-6, -6, 66, 62, opacity=0.55), turn=turn)
        yield at(x, y, at(-6, 0, chair()), turn=turn)


def table():
    rail = TABLE_RADIUS - RAIL_WIDTH / 2
    inner = TABLE_RADIUS - RAIL_WIDTH
    seams = [line(("M", TABLE_STRAIGHT + polar(inner, turn)[0], polar(inner, turn)[1], "l", polar(RAIL_WIDTH, turn)),
                  OUTLINE, 1, opacity=0.6) for turn in (-90, -54, -18, 18, 54, 90)]
    padding = [line(stadium(rail), mix(OXBLOOD.dark, OXBLOOD.light, step / 6), RAIL_WIDTH * (1 - (step / 7) ** 1.6),
                    transform=f"translate({words(-step * 0.3, -step * 0.4)})") for step in range(7)]
    felt = stadium(FELT_RADIUS)
    return [at(8, 11, path(stadium(TABLE_RADIUS + 2), SHADOW, opacity=0.65, filter=blur(7))),
            path(stadium(inner), WALNUT.light), line(stadium(inner - 3), BRASS.light, 2.2, stroke_dasharray="0.1 9"),
            path(felt, radial("#31855b", FELT.light, FELT.mid, FELT.dark, centre=(0.47, 0.44), radius=0.64)),
            path(felt, speckles(56, 260, 1.3, (SHADOW, 0.1), ("#bfe8c0", 0.06))), felt_print(),
            group(at(3, 4, line(stadium(FELT_RADIUS + 3), SHADOW, 13, opacity=0.5, filter=blur(4))),
                  clip_path=clip(felt)),
            path(felt, "none", **INK), padding,
            at(-2.5, -3.5, line(stadium(rail), linear((0, "#ffcfa8", 0.55), (1, "#ffcfa8", 0.12), end=(1, 1)), 2)),
            [line(stadium(radius), BRASS.mid, 0.7, stroke_dasharray="2.5 2.5", opacity=0.5)
             for radius in (inner + 3, TABLE_RADIUS - 3)],
            mirrored(seams), path(stadium(TABLE_RADIUS), "none", **INK), path(stadium(inner), "none", **INK)]


def felt_print():
    """Faint, and clear of the places where cards and numbers lie."""
    ink = BRASS.light
    return [group(line(stadium(FELT_RADIUS - 11), ink, 1.2), line(stadium(FELT_RADIUS - 14), ink, 0.5), opacity=0.22),
            group(lettering(2, 104, "BOXCAR HOLD’EM", 14, ink, letter_spacing=2),
                  at(2, 116, motifs.lone_star(ink), scale=0.26), at(2, 116, mirrored(line("M11 0H52", ink, 1))),
                  opacity=0.3)]


def stove():
    return [rect(-34, -34, 68, 68, sloped(ramp("#7a6a5c")), rx=7, **INK),
            [circle(x, y, 1.6, BRASS.mid) for x in (-28, 28) for y in (-28, 28)],
            glow(16, 16, 38, 38, SUNSET.mid, 0.6, core=0.2), glow(3, 4, 33, 33),
            circle(0, 0, 27, rounded(IRON), **INK),
            [at(0, 0, line("M22.5-2.5V2.5", SUNSET.light, 3), turn=turn) for turn in (13, 34, 55, 76)],
            circle(-1, -1, 19, sloped(IRON), **INK), circle(-1, -1, 14, "none", stroke=IRON.dark, stroke_width=1.2),
            at(2, 2, path("M8-4L20 0L8 4Z", DUSK.light, **FINE_INK), line("M-10 0H-17", OUTLINE, 4),
               circle(0, 0, 11, rounded(ramp("#5f8cb8")), **INK), circle(0, 0, 6, "none", **FINE_INK),
               circle(0, 0, 2, PARCHMENT.light, **FINE_INK), turn=-40)]


def tumbler():
    return [glow(2, 2, 8, 8, opacity=0.4), circle(0, 0, 5.5, "#e9e2cd", **FINE_INK), circle(0, 0, 3.8, rounded(SUNSET)),
            circle(-1.5, -1.5, 1, "#fff")]


def drinks_table():
    glass = "M-6.5 15V-3Q-6.5-8-2.4-10V-19H2.4V-10Q6.5-8 6.5-3V15Q0 17.5-6.5 15Z"
    bottle = [at(2, 1, path(glass, SHADOW, opacity=0.4)), rect(-1.8, -23, 3.6, 5, PARCHMENT.dark, **FINE_INK),
              path(glass, linear("#6fa552", "#35692f", "#21451f", end=(1, 0)), **INK),
              rect(-6, 0, 12, 10, PARCHMENT.mid), at(0, 5, motifs.lone_star(OXBLOOD.light), scale=0.19),
              line("M-4-2Q-4-6-1-8", "#e5ffd9", 1.1)]
    return [glow(5, 6, 43, 43, opacity=0.6), circle(0, 0, 35, sloped(LEATHER), **INK),
            circle(0, 0, 30, sloped(WALNUT, (0.7, 0.7)), stroke=BRASS.mid, stroke_width=1.4),
            at(-7, -3, bottle, turn=32), at(6, 15, tumbler()), at(17, 2, tumbler())]


def firewood():
    bark = linear(WALNUT.light, WALNUT.mid, WALNUT.dark)
    log = [rect(-20, -5, 40, 10, bark, rx=2.5, **INK), line("M-15-2H2M-6 2H12", OUTLINE, 0.7),
           at(19, 0, path(oval(3, 5), PARCHMENT.dark, **FINE_INK), line(oval(1.2, 2.4), WALNUT.light, 0.6))]
    return [glow(3, 4, 30, 20), at(0, -6, log, turn=-3), at(2, 5, log, turn=4), at(-1, -1, log, turn=-14)]


def luggage(width, height, colours, *labels):
    x, y = width / 2, height / 2
    straps = [rect(x * 0.5, -y - 0.5, 6, height + 1, WALNUT.dark, **FINE_INK),
              rect(x * 0.5 - 1, y * 0.3, 8, 6, "none", rx=1, stroke=BRASS.light, stroke_width=1.4),
              [path(words("M", x, side * y, "h-9Q", x - 8, side * (y - 8), x, side * (y - 9), "Z"), BRASS.mid,
                    **FINE_INK)
               for side in (-1, 1)]]
    return [rect(3 - x, 4 - y, width + 2, height + 2, SHADOW, opacity=0.55, filter=blur(2.5)),
            rect(-8, -y - 4, 16, 8, "none", rx=3, stroke=OUTLINE, stroke_width=2.6),
            rect(-x, -y, width, height, sloped(colours), rx=3, **INK),
            line(box(x - 4, y - 4), colours.light, 0.8, stroke_dasharray="2 2"), mirrored(straps), labels]


def barrel():
    staves = [line(("M", x, -20, "V", 20), WALNUT.dark, 0.9) for x in (-12, -4, 4, 12)]
    return [glow(4, 5, 34, 34, opacity=0.6), circle(0, 0, 27, rounded(LEATHER), **INK),
            around(16, line("M21 0H27", OUTLINE, 0.7)),
            circle(0, 0, 22.5, "none", stroke=IRON.mid, stroke_width=3),
            circle(0, 0, 20, sloped(ramp("#b07a44"), (0.7, 0.7)), **INK),
            group(staves, clip_path=clip(oval(20, 20))),
            at(0, 0, motifs.longhorn(WALNUT.dark), scale=0.62, opacity=0.85)]


def lasso():
    loops = [at(x, y, line(oval(rx, ry), OUTLINE, 4.2), line(oval(rx, ry), PARCHMENT.dark, 2.6),
                line(oval(rx, ry), WALNUT.light, 2.6, stroke_dasharray="0.7 2.3", stroke_linecap="butt"))
             for x, y, rx, ry in ((0, 0, 17, 15), (2, 1, 13, 13), (-1, 1, 15, 11))]
    return [line("M0 15Q-18 20-34 12", OUTLINE, 4.2), line("M0 15Q-18 20-34 12", PARCHMENT.dark, 2.6), loops]


def spittoon():
    return [glow(3, 4, 17, 17, opacity=0.6), circle(0, 0, 13, rounded(BRASS), **INK),
            circle(0, 0, 9, sloped(BRASS, (0.7, 0.7)), **FINE_INK), circle(0, 0, 4, OUTLINE)]


def props():
    label = at(0, 0, circle(0, 0, 7, PARCHMENT.mid, **FINE_INK), at(0, 0, motifs.lone_star(OXBLOOD.light), scale=0.26))
    return [at(-311, -192, stove()), at(-248, -212, firewood()),
            at(308, -190, drinks_table()),
            at(-301, 200, luggage(84, 50, ramp("#3d6a55")), at(-2, -3, luggage(54, 34, LEATHER, label), turn=-16),
               turn=5),
            at(317, 199, barrel()), at(264, 210, lasso()), at(-326, 138, spittoon())]


def room():
    outer = box(*(side + WALL_THICKNESS for side in WALL_TOP))
    gloom = path(box(*FLOOR), radial((0.55, SHADOW, 0), (1, SHADOW, 0.4), centre=(0.46, 0.44), radius=0.75))
    contact = [line(box(*FLOOR), SHADOW, width, opacity=0.11) for width in (6, 14, 24)]
    return [ground(), [at(step, step * 1.1, path(outer, SHADOW, opacity=0.1)) for step in (2, 14, 16, 18, 20)],
            mirrored(platform()), group(floor(), rug(), sunbeams(), contact, gloom, clip_path=clip(box(*FLOOR))),
            walls(), props(), chairs(), table()]


Folder().save("cashtable_train", *SIZE, at(BLEED + TABLE_CENTRE[0], TABLE_CENTRE[1], room()))
