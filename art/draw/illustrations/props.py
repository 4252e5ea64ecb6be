"""Cards, chips and gold, as the menus show them."""

import random

from kit.motifs import lone_star, suit
from kit.palette import BRASS, DUSK, FELT, OUTLINE, PARCHMENT, SHADOW, Ramp
from kit.svg import FINE_INK, INK, around, at, circle, ellipse, glow, group, line, linear, path, rect, sloped, star

SCARLET = Ramp("#7d2323", "#b8382d", "#dc5a44")
RANKS = {
    "A": "M-3.5 5L0-5L3.5 5M-2.3 2H2.3M-5 5H-2M2 5H5",
    "K": "M-2.8-5V5M3.3-5L-2.8 1M-.7-1L3.5 5M-4-5H-1.5M-4 5H-1.5",
    "Q": "M0-5C5-5 5 5 0 5C-5 5-5-5 0-5M.5 2L4 6",
    "J": "M2-5V2C2 6-3 6-3 2M0-5H4",
}


def suit_colour(name):
    return SCARLET.mid if name in ("hearts", "diamonds") else OUTLINE


def playing_card(rank, name, ink=1.5):
    """A card of 60 by 84 that stands on the origin."""
    colour = suit_colour(name)
    index = [at(-21, -31, line(RANKS[rank], colour, 1.8)), at(-21, -18.5, suit(name, colour), scale=.22)]
    return at(0, -42, rect(-32.5, -41, 62, 84, SHADOW, rx=6, fill_opacity=.2),
              rect(-30, -42, 60, 84, linear("#fffcf0", PARCHMENT.mid, end=(.6, 1)), rx=5, stroke=OUTLINE,
                   stroke_width=ink),
              line("M-12-37H25V10M12 37H-25V-10", BRASS.mid, .8), around(2, index), at(0, 0, suit(name, colour),
                                                                                       scale=.74))


def fan(cards, spread, reach):
    """Cards, as (rank, suit), `spread` degrees apart and `reach` away from the origin."""
    return [at(0, 0, at(0, -reach, playing_card(*card)), turn=spread * (i - (len(cards) - 1) / 2))
            for i, card in enumerate(cards)]


def chip(radius, colours, ink=1.5):
    """A poker chip around the origin, seen from above."""
    return at(0, 0, circle(0, 1.8, 20.5, SHADOW, fill_opacity=.35), circle(0, 0, 20, sloped(colours)),
              around(6, path("M-3.9-19.6Q0-20.4 3.9-19.6L3-14.4Q0-15-3-14.4Z", PARCHMENT.light)),
              circle(0, 0, 20, "none", stroke=OUTLINE, stroke_width=ink),
              circle(0, 0, 11.5, PARCHMENT.light, stroke=OUTLINE, stroke_width=ink * .66),
              circle(0, 0, 9.7, "none", stroke=BRASS.mid), at(0, 0, suit("spades", colours.dark), scale=.31),
              scale=radius / 20)


def chip_stack(count, colours):
    """A stack 60 wide that stands on the origin."""
    edge = "M-30-7V0A30 11 0 0 0 30 0V-7Z"
    side = linear(colours.mid, colours.light, colours.mid, colours.dark, end=(1, 0))
    layers = [at(i * 7 % 3 - 1, -7 * i, path(edge, side),
                 line("M-30-3.5A30 11 0 0 0 30-3.5", PARCHMENT.mid, 6, stroke_linecap="butt",
                      stroke_dasharray="8 15", stroke_dashoffset=i * 9), line(edge, OUTLINE, 1.2))
              for i in range(count)]
    return [layers, at((count - 1) * 7 % 3 - 1, -7 * count, at(0, 0, chip(30, colours, 1.2), scale=(1, .37)))]


def winnings():
    """150 by 130."""
    return [glow(76, 113, 74, 16, opacity=.6), at(62, 92, chip_stack(10, FELT)), at(112, 104, chip_stack(6, DUSK)),
            at(50, 82, circle(4, 1.5, 39.5, SCARLET.dark, **INK), chip(39, SCARLET, .85), turn=-14)]


def winning_hand():
    """230 by 120; its foot is hidden by the bar."""
    return [at(120, 170, at(0, 0, fan([(rank, "hearts") for rank in "JQKA"], 16, 44), scale=1.22, turn=-3)),
            at(34, 114, chip_stack(4, SCARLET)), at(194, 116, chip_stack(3, FELT))]


def _coin(x, y, turn, tilt):
    face = sloped(Ramp(BRASS.mid, BRASS.light, "#fff3c0"))
    stamp = [circle(0, 0, 8.3, "none", stroke=BRASS.dark, stroke_width=.8), at(0, 0, lone_star(BRASS.dark), scale=.27)]
    return at(x, y, ellipse(0, 2.6, 11, 11 * tilt, BRASS.dark, **FINE_INK),
              ellipse(0, 0, 11, 11 * tilt, face, **FINE_INK), at(0, 0, stamp, scale=(1, tilt)), turn=turn)


def _ingot(x, y, turn=0):
    return at(x, y, path("M-22-15L-15-23H27L22-15Z", "#fff0b0", **FINE_INK), path("M22-15L27-23L33-8L27 0Z", BRASS.dark,
                                                                                  **FINE_INK),
              path("M-27 0L-22-15H22L27 0Z", linear(BRASS.light, BRASS.mid), **FINE_INK),
              line("M-12-10H12M-8-6H8", BRASS.dark, 1.2), turn=turn)


def gold_pile():
    """200 by 160; it lies on the line y = 150."""
    chance = random.Random(5)
    sack = path("M34 148Q12 140 20 110Q26 88 46 76L36 56Q48 60 54 52Q62 60 76 55L68 76Q92 90 96 116Q100 146 76 148Z",
                sloped(Ramp("#9a7544", "#cfae74", PARCHMENT.mid)), **INK)
    coins = [_coin(112 + across * (12 + row * 12.5) + chance.uniform(-3, 3), 92 + row * 10.5 + chance.uniform(-2, 2),
                   chance.uniform(-22, 22), chance.uniform(.42, .75))
             for row in range(6) for across in chance.sample([i / (row + 1) * 2 - 1 for i in range(row + 2)], row + 2)]
    sparkles = [at(x, y, path(star(size, size / 6, 4), "#fffbe6")) for x, y, size in ((122, 86, 10), (171, 122, 8),
                                                                                      (84, 122, 7))]
    return group(glow(105, 149, 95, 7), sack, line("M48 82Q36 96 34 112M62 82Q68 90 70 98M50 62L52 72M64 62L62 72",
                                                   "#8a6638", 1.5),
                 line("M45 76Q57 81 69 76M48 78L38 90", OUTLINE, 5), line("M45 76Q57 81 69 76M48 78L38 90", SCARLET.mid,
                                                                          2.8),
                 at(52, 108, lone_star("#6b4226"), scale=.6, turn=-8), path("M48 148Q80 110 112 88Q144 110 180 148Z",
                                                                            "#6e4c14"),
                 coins, _ingot(156, 150), _ingot(148, 133, -4), sparkles)
