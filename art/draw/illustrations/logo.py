"""The lettering of the game's name, and the logos made of it."""

import re

from illustrations.props import SCARLET, chip, fan
from kit.motifs import lone_star, suit
from kit.palette import BRASS, FELT, IRON, OUTLINE, OXBLOOD, PARCHMENT, SHADOW, WALNUT, mix
from kit.svg import FINE_INK, INK, at, circle, clip, group, line, linear, mirrored, path, rect, words

# Spurred slab capitals, 100 high: (width, outline). STEM closes a letter up its left side.
STEM = "H0V84Q10 84 10 75V58L2 50L10 42V25Q10 16 0 16Z"
LETTERS = {
    "A": (84, "M16 0H57L73 76Q75 84 84 84V100H45V86Q52 85 50 77L49 72H31L30 77Q28 85 35 86V100H0V84Q9 84 11 76L24 24"
              "Q26 16 16 16ZM40 28L34 57H46Z"),
    "B": (77, f"M0 0H46Q72 0 72 25Q72 42 58 48Q77 53 77 73Q77 100 48 100{STEM}"
              "M33 16V41H39Q49 41 49 28Q49 16 39 16ZM33 56V84H40Q53 84 53 70Q53 56 40 56Z"),
    "C": (74, "M38 -2Q50 -2 56 6L60 0H73V39H56Q55 15 42 15Q29 15 29 50Q29 85 42 85Q55 85 56 64H74Q73 102 41 102"
              "Q8 102 6 58L-2 50L6 42Q8 -2 38 -2Z"),
    "D": (80, f"M0 0H40Q73 0 75 42L82 50L75 58Q73 100 40 100{STEM}M33 17V83H37Q52 83 52 50Q52 17 37 17Z"),
    "E": (73, f"M0 0H72V32H58Q57 17 44 17H33V41Q42 41 43 33H53V65H43Q42 57 33 57V83H44Q58 83 59 66H73V100{STEM}"),
    "H": (88, "M0 0H40V15Q33 16 33 24V41H55V24Q55 16 48 15V0H88V16Q78 16 78 25V42L86 50L78 58V75Q78 84 88 84V100H48V85"
              f"Q55 84 55 76V58H33V76Q33 84 40 85V100{STEM}"),
    "L": (70, f"M0 0H43V16Q33 16 33 25V83H41Q55 83 56 62H70V100{STEM}"),
    "M": (106, "M0 0H39L52 48L65 0H106V16Q96 16 96 25V42L104 50L96 58V75Q96 84 106 84V100H66V85Q73 84 73 76V36L57 92H45"
               f"L28 36V76Q28 84 36 85V100{STEM}"),
    "O": (78, "M39 -2Q71 -2 73 42L81 50L73 58Q71 102 39 102Q7 102 5 58L-3 50L5 42Q7 -2 39 -2Z"
              "M39 15Q28 15 28 50Q28 85 39 85Q50 85 50 50Q50 15 39 15Z"),
    "R": (82, "M0 0H46Q74 0 74 27Q74 45 59 51Q73 56 73 74Q73 84 82 84V100H68Q51 100 51 78Q51 59 39 59H33V76Q33 84 41 85"
              f"V100{STEM}M33 16V44H39Q51 44 51 30Q51 16 39 16Z"),
    "X": (82, "M0 0H38V14Q33 16 36 22L42 33L48 22Q51 16 46 14V0H81V16Q72 16 68 24L55 49L69 76Q73 84 82 84V100H44V86"
              "Q49 84 46 78L40 66L34 78Q31 84 36 86V100H0V84Q9 84 13 76L27 50L13 24Q9 16 0 16Z"),
    "'": (21, "M0 -2H21V18Q21 36 4 42L1 34Q9 29 9 21H0Z"),
}
TRACKING = 5
GILT = ("#fffbe6", "#fbe28c", "#f9b54c", "#e8822c")
IVORY = ("#ffffff", PARCHMENT.light, PARCHMENT.mid)


def _word(text, place):
    """The outline of a word. `place` maps (-1..1 across the word, 0..1 down it) to a point."""
    half = (sum(LETTERS[letter][0] + TRACKING for letter in text) - TRACKING) / 2
    left, steps = -half, []
    for letter in text:
        width, outline = LETTERS[letter]
        x = y = 0
        for command, operands in re.findall(r"([A-Z])([^A-Z]*)", outline):
            numbers = [float(number) for number in operands.split()]
            numbers = {"H": numbers + [y], "V": [x] + numbers}.get(command, numbers)
            steps.append("L" if command in "HV" else command)
            for x, y in zip(numbers[::2], numbers[1::2]):
                steps.append(place((left + x) / half, y / 100))
        left += width + TRACKING
    return words(steps)


def _sign_writing(outline, colours, depth, edge):
    """Letters with a bevel, a dark border and a block shadow."""
    def solid(colour, width):
        return path(outline, colour, fill_rule="evenodd", stroke=colour, stroke_width=width)

    bevel = group(at(-1, -1.2, line(outline, "#b5601c", 1.6, stroke_opacity=.55)),
                  at(1, 1.2, line(outline, "#fff", 1.4, stroke_opacity=.85)),
                  clip_path=clip(outline))
    return [[at(step * .5, step, solid("#1b0d07", edge)) for step in range(depth + 1)],
            [at(step * .5, step, solid("#9c4a16", .5)) for step in range(1, depth)],
            solid(OUTLINE, 2.2), path(outline, linear(*colours), fill_rule="evenodd"), bevel]


def _boxcar():
    """The car's side, around x = 0, from the roof at y 62 to the wheels at 276."""
    planks = [[rect(x, 70, 20, 160, mix(OXBLOOD.mid, OXBLOOD.light, x * 7 % 9 / 16)),
               line(words("M", x, 70, "v160"), "#3f0f10", 1.3), line(words("M", x + 1.6, 70, "v160"), "#c9594a", .7,
                                                                     opacity=.5)]
              for x in range(-220, 220, 20)]
    truck = [at(120, 251, chip(25, FELT, 1.3)), at(178, 251, chip(25, SCARLET, 1.3)),
             path("M126 228H172L162 242H136Z", IRON.mid, **INK), circle(149, 235, 2.6, BRASS.mid, **FINE_INK)]
    post = [rect(214, 72, 15, 158, linear(*reversed(BRASS), end=(1, 0)), **INK),
            [circle(221.5, y, 2, BRASS.light, **FINE_INK) for y in range(88, 225, 21)]]
    return [mirrored(line("M96 232L60 252H0M40 232V252", OUTLINE, 4), truck),
            rect(-150, 64, 300, 8, "#3f0f10"), planks,
            rect(-220, 70, 440, 160, linear((0, SHADOW, .55), (.25, SHADOW, .05), (1, SHADOW, .35))),
            mirrored(post),
            rect(-233, 221, 466, 12, linear(*reversed(WALNUT)), rx=2, **INK),
            path("M-240 80V70Q0 42 240 70V80Q0 56-240 80Z", linear(*reversed(BRASS)), **INK),
            line("M-236 72Q0 45 236 72", "#fff6d0", 1.2, opacity=.8)]


def _ribbon():
    tail = [path("M150 190H208L196 212L212 236H150Z", FELT.dark, **INK), path("M150 236L176 226H150Z", "#0a2418",
                                                                              **INK)]
    return [mirrored(tail), path("M-174 184Q0 166 178 184V232Q0 222-174 232Z", SHADOW, opacity=.4),
            path("M-176 176Q0 156 176 176V228Q0 212-176 228Z", linear(*reversed(FELT)), **INK),
            line("M-175 180Q0 160 175 180M-175 224Q0 208 175 224", BRASS.light, 1.3),
            mirrored(at(158, 200, lone_star(BRASS.light), scale=.48, stroke=OUTLINE, stroke_width=2))]


def logo():
    """460 by 272: the name painted on a boxcar that rolls on chips."""
    aces = fan([("A", name) for name in ("diamonds", "clubs", "hearts", "spades")], 15, 110)
    title = _word("BOXCAR", lambda u, v: (u * 206 - 1, 75 + 9 * u * u + v * 76))
    subtitle = _word("HOLD'EM", lambda u, v: (u * 138, 174 + 5.5 * u * u + v * 37))
    return at(230, 10, at(0, 197, aces), _boxcar(), _ribbon(), _sign_writing(title, GILT, 6, 7),
              _sign_writing(subtitle, IVORY, 2, 4.5), scale=.92)


def wordmark():
    """480 by 80: the name on one line."""
    first = _word("BOXCAR", lambda u, v: (111 + u * 105, 16 + v * 54))
    second = _word("HOLD'EM", lambda u, v: (361 + u * 113, 16 + v * 54))
    return [_sign_writing(first, GILT, 4, 5.5), _sign_writing(second, IVORY, 4, 5.5),
            at(233, 45, suit("spades", SCARLET.light), scale=.58, stroke=OUTLINE, stroke_width=3)]
