"""The interface skins that come in families: buttons, frames, sheets and medallions.

Most of them are stretched as three or nine slices. Whatever lies in a stretching band must be
even along it, so those skins are shaded from top to bottom only and keep their ornaments in
the fixed ends. Each function returns the width, the height and the parts of its picture.
"""

import math
import random
from dataclasses import astuple, dataclass, replace
from typing import NamedTuple

from illustrations.props import SCARLET, chip, suit_colour
from kit.motifs import SUITS, suit
from kit.palette import OUTLINE
from kit.svg import (FINE_INK, INK, Folder, at, circle, clip, define, group, line, linear, path, polar, polygon, radial,
                     star, tag)


class Paint(NamedTuple):
    """The face of a skin from top to bottom, and the edge that shows under it."""

    light: str
    mid: str
    dark: str
    lip: str

    def lit(self):
        return linear(self.light, self.mid, self.dark)


BRASS = Paint("#fbe9a8", "#d9a940", "#a87b24", "#6e4c14")
GOLD = Paint("#fdeeb0", "#f8d468", "#edb644", "#a87b24")
IVORY = Paint("#fffaea", "#f6e8c6", "#e4cd9e", "#a98a58")
WALNUT = Paint("#7d5030", "#5c381f", "#402513", OUTLINE)
OXBLOOD = Paint("#b23f33", "#8c2725", "#681a1a", "#3f0f10")
FELT = Paint("#2f8458", "#1e6a45", "#154a31", "#0c2e1f")
DUSK = Paint("#44689a", "#2f4f78", "#223854", "#152438")
EMBER = Paint("#ba5018", "#9c3c12", "#7d2e0f", "#4d1b09")
PEWTER = Paint("#d9d2c4", "#a59c8c", "#766d60", "#4a433a")


@dataclass(frozen=True)
class Box:
    """A rectangle whose corners are rounded, or scooped out like those of a railway ticket."""

    left: float
    top: float
    right: float
    bottom: float
    radius: float
    scooped: bool = False

    def inset(self, by):
        radius = self.radius + by * 0.1 if self.scooped else max(self.radius - by, 1)
        return Box(self.left + by, self.top + by, self.right - by, self.bottom - by, radius, self.scooped)

    def lowered(self, by):
        return self.but(top=self.top + by, bottom=self.bottom + by)

    def but(self, **changes):
        return replace(self, **changes)

    @property
    def edge(self):
        left, top, right, bottom, r, scooped = astuple(self)
        arc = f"A{r} {r} 0 0 {0 if scooped else 1}"
        return (f"M{left + r} {top}H{right - r}{arc} {right} {top + r}V{bottom - r}{arc} {right - r} {bottom}"
                f"H{left + r}{arc} {left} {bottom - r}V{top + r}{arc} {left + r} {top}Z")


def whole(width, height, radius, scooped=False):
    return Box(0.75, 0.75, width - 0.75, height - 0.75, radius, scooped)


def rivet(x, y, radius=2.2):
    return [circle(x, y, radius, BRASS.mid, **FINE_INK), circle(x - radius * .3, y - radius * .3, radius * .35,
                                                                "#fff6d0")]


def grain(outline, frequency, opacity):
    """Brown flecks over a shape that is never sliced."""
    flecks = define("filter", tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=2),
                    tag("feColorMatrix", values="0 0 0 0 .1  0 0 0 0 .04  0 0 0 0 0  2.4 0 0 0 -.95"),
                    tag("feComposite", in2="SourceAlpha", operator="in"), x=0, y=0, width=1, height=1)
    return path(outline, "#000", filter=flecks, opacity=opacity)


def shadow(box, drop, opacity):
    return path(box.lowered(drop).edge, "#0e0603", fill_opacity=opacity)


def brass_rimmed(box, paint, rim):
    face = box.inset(rim)
    gleam = f"M{face.left + face.radius + 1} {face.top + 1.4}H{face.right - face.radius - 1}"
    return [path(box.edge, BRASS.lit(), **INK), path(face.edge, paint.lit(), **FINE_INK),
            line(gleam, "#fff", 1.2, opacity=.25)]


def leather(box, paint):
    return [brass_rimmed(box, paint, 2.8), grain(box.inset(3).edge, .55, .22),
            line(box.inset(5.2).edge, "#f5d77e", .8, opacity=.45, stroke_dasharray="2.6 2.4")]


# Buttons

def action_button(paint):
    return 142, 44, leather(whole(142, 44, 8), paint)


def key_button(width, height, paint, studs=False):
    """A raised key; its face stands two units above the middle, as its label does."""
    face = Box(1, 1, width - 1, height - 6, min(height / 6, 9))
    middle = (face.top + face.bottom) / 2
    return (width, height, shadow(face, 5, .25), path(face.but(bottom=face.bottom + 3.2).edge, paint.lip, **INK),
            path(face.inset(.75).edge, paint.lit()), line(face.inset(1.4).edge, "#fff", 1, opacity=.4),
            line(face.inset(4.2).edge, paint.lip, .9, opacity=.55),
            [rivet(x, middle, 2) for x in (10, width - 10) if studs])


def plaque_button(width, height, paint, pressed, emblem=None):
    """A brass-bound enamel sign; its face stands six units above the middle, as its label does."""
    rest = Box(1.5, 1, width - 1.5, height - 13, height / 8, scooped=True)
    face = rest.lowered(3) if pressed else rest
    if pressed:
        paint = Paint(paint.dark, paint.mid, paint.mid, paint.lip)
    middle = (face.top + face.bottom) / 2
    rim = height / 17
    right_end = (at(width - 39, middle, path(emblem, BRASS.lit(), **INK), scale=.75) if emblem
                 else rivet(width - rim - 14, middle, rim * .6))
    return (width, height, [shadow(rest, drop, .16) for drop in (12, 10.5, 9)],
            path(rest.but(bottom=rest.bottom + 6).edge, BRASS.lip, **INK), brass_rimmed(face, paint, rim),
            line(face.inset(rim + 4).edge, "#f5d77e", 1, opacity=.55), rivet(rim + 14, middle, rim * .6), right_end)


def open_frame(width, height, paint, rim, radius=3.5):
    box = whole(width, height, radius)
    return width, height, path(box.edge + box.inset(rim).edge, paint.lit(), fill_rule="evenodd", **FINE_INK)


def groove(*colours):
    """Half of a volume slider. The thumb covers the seam, so both ends are drawn nearly square."""
    box = Box(.75, 8.5, 127.25, 21.5, 2)
    return 128, 30, path(box.lowered(1.5).edge, "#fff", opacity=.7), path(box.edge, linear(*colours), **INK)


def bet_plate():
    box = whole(496, 47, 9)
    slot = Box(16, 18.5, 378, 28.5, 5)
    ticks = "".join(f"M{27 + i * 33.9:.1f} 11v3m0 19v3" for i in range(11))
    return (496, 47, brass_rimmed(box, WALNUT, 2.8), grain(box.inset(3).edge, ".012 .5", .5),
            line(ticks, "#f5d77e", 1.2, opacity=.7),
            path(slot.lowered(1).edge, "#b98552"), path(slot.edge, "#1b0f08", **INK),
            path("M22 23.5L372 21.3V25.7Z", BRASS.mid, opacity=.75), rivet(394, 23.5, 2.6),
            path(Box(407, 8, 488, 40, 5).edge, "#1b0f08", stroke=BRASS.dark, stroke_width=1.4))


def button_shade():
    return 82, 64, [shadow(Box(10, 7, 72, 63, 16).inset(i), 0, .07) for i in range(9)]


# Symbols, drawn around the origin in a square of about 36 units

THUMB = ("M-16-3H-9V14H-16ZM-7-3Q-1-8-1-16Q6-18 5-9L4-5H13Q17-4 15.5 0Q17 3 14.5 5Q15.5 8 12.5 9.5"
         "Q13 14 8 14H-2L-7 12Z")
GAMEPAD = ("M-10-10H10Q16-10 18 2Q20 12 14 12Q11 12 7 6H-7Q-11 12-14 12Q-20 12-18 2Q-16-10-10-10Z"
           "M-10.5-6.5V-3.5H-13.5V-.5H-10.5V2.5H-7.5V-.5H-4.5V-3.5H-7.5V-6.5Z"
           "M9.5-4.5a2 2 0 1 0 4 0a2 2 0 1 0-4 0ZM5 0a2 2 0 1 0 4 0a2 2 0 1 0-4 0Z")
TROPHY = ("M-10-15H10V-12H17Q17 0 7 2Q5 4 2.5 5V10Q8 10 9 16H-9Q-8 10-2.5 10V5Q-5 4-7 2Q-17 0-17-12H-10Z"
          "M10-8.5Q10-5 9-2.5Q13-4 13.5-8.5ZM-10-8.5Q-10-5-9-2.5Q-13-4-13.5-8.5Z")
CROSS = "M0-5L9-14L14-9L5 0L14 9L9 14L0 5L-9 14L-14 9L-5 0L-14-9L-9-14Z"
PODIUM = ("M-17 3H-6V15H-17ZM-6-3H6V15H-6ZM6 7H17V15H6Z"
          "M0-18L2-13.5L7-13L3.3-9.7L4.3-5L0-7.5L-4.3-5L-3.3-9.7L-7-13L-2-13.5Z")
REWIND = "M-9-11A14.5 14.5 0 1 1-14 5L-8.5 3A8.7 8.7 0 1 0-5-7L-1-3H-15V-17Z"
EYE = "M-18 0Q0-20 18 0Q0 20-18 0ZM0-7A7 7 0 1 0 0 7A7 7 0 1 0 0-7ZM0-3A3 3 0 1 0 0 3A3 3 0 1 0 0-3Z"


def cog():
    tooth = ((-15, 12.5), (-9, 17.5), (9, 17.5), (15, 12.5))
    rim = polygon(polar(radius, 45 * i + angle) for i in range(8) for angle, radius in tooth)
    return rim + "M0-5.5A5.5 5.5 0 1 0 0 5.5A5.5 5.5 0 1 0 0-5.5Z"


def embossed(symbol, paint=GOLD):
    return [at(.6, 1.8, path(symbol, "#000", fill_rule="evenodd", fill_opacity=.4)),
            path(symbol, paint.lit(), fill_rule="evenodd", stroke=OUTLINE, stroke_width=1.2)]


def medallion(size, symbol, paint=WALNUT, metal=GOLD, fill=1.0):
    disc = [circle(0, 2, 31.5, "#000", fill_opacity=.35), circle(0, 0, 31, BRASS.lit(), **INK),
            circle(0, 0, 28.5, "none", stroke=BRASS.lip, stroke_width=1.3, stroke_dasharray="0 3.73"),
            circle(0, 0, 26, linear(paint.mid, paint.light, paint.mid, paint.dark), **FINE_INK),
            at(0, 0, embossed(symbol, metal), scale=fill)]
    return size, size + 2, at(size / 2, size / 2, disc, scale=size / 64)


def small_card(name, face="#fbf2d9", colour=None):
    """A card of 20 by 28 around the origin."""
    return [path(Box(-10, -14, 10, 14, 2.5).edge, face, **FINE_INK), at(0, 0, suit(name, colour or suit_colour(name)),
                                                                        scale=.3)]


def card_fan():
    return [at(x, y, small_card(name), turn=turn)
            for x, y, turn, name in ((-9, 2, -20, "diamonds"), (-1, -1, -3, "hearts"), (8, 1, 16, "spades"))]


def edge_tab(width, height, box, content=""):
    """A leather tab; the box runs out of the picture on the side that meets the screen's edge."""
    return width, height, shadow(box, 2.5, .35), leather(box, OXBLOOD), content


def right_tab(content):
    return edge_tab(62, 56, Box(1, 1, 80, 52.5, 12), at(34, 27, content))


# Frames and sheets

def framed_panel(band):
    """Nine slices around (16, 53, 9, 6). With a paint for it, the top 52 units are a title band."""
    box = whole(41, 99, 9)
    inner = box.inset(4.5)
    title = [path("M5.25 5.25H35.75V50H5.25Z", band.lit()), line("M9 7.5H32", "#f9b54c", 1.2, opacity=.6),
             path("M5.25 49.5H35.75V52H5.25Z", BRASS.mid, **FINE_INK)] if band else []
    corner = [path("M.8 15V9Q.8 .8 9 .8H15Q15 6.5 10.5 7Q10.5 10.5 7 10.5Q6.5 15 .8 15Z", BRASS.mid, **FINE_INK),
              line("M2.6 11V9Q2.6 2.6 9 2.6H11", BRASS.light, 1), circle(6.3, 6.3, 1.4, BRASS.lip)]
    return (41, 99, path(box.edge, "#6b4226", **INK), line(box.inset(1.6).edge, "#a8734a", 1),
            path(inner.edge, "#fbf2d9"), path(inner.but(top=62).edge, linear("#fbf2d9", "#fbf2d9", "#ecd7a8")),
            line(inner.inset(1.5).edge, "#d9bf8c", 3, opacity=.55), title, line(inner.edge, OUTLINE, 1.1),
            [at(x, y, corner, scale=(across, down)) for across, x in ((1, 0), (-1, 41)) for down,
             y in ((1, 0), (-1, 99))])


def bubble(width, height, titled):
    box = Box(1, 1, width - 1, height - 3, 10)
    inner = box.inset(3)
    band = [path(f"M4 41.5V11Q4 4 11 4H{width - 11}Q{width - 4} 4 {width - 4} 11V41.5Z", GOLD.lit()),
            line(f"M4 41.5H{width - 4}", GOLD.lip, 1.4)] if titled else []
    return (width, height, shadow(box, 3, .3), path(box.edge, BRASS.mid, **INK), line(box.inset(1.3).edge, "#f5d77e",
                                                                                      .9),
            path(inner.edge, "#fbf2d9"), band, line(inner.edge, BRASS.lip, .9))


def paper_wash():
    """Laid over the body of a frame, whose slices can hold no grain: flecks, and edges browned with age."""
    edge = Box(0, 0, 300, 170, 2).edge
    tan = "#b8843c"
    fade = ((0, tan, .3), (.035, tan, .12), (.16, tan, 0), (.84, tan, 0), (.965, tan, .12), (1, tan, .3))
    return (300, 170, path(edge, linear(*fade)), path(edge, linear(*fade, end=(1, 0)), opacity=.8),
            path(edge, radial((.35, tan, 0), (1, tan, .16), centre=(.45, .42), radius=.75)),
            grain(edge, .9, .055))


def chapter_tile():
    """A railway ticket, drawn at the size it is shown in: a felt head for the title, a stub for the caption."""
    box = Box(1, 1, 209, 184, 9, scooped=True)
    face = box.inset(3)
    head, stub = Box(0, 0, 210, 48, 0), Box(0, 134, 210, 190, 0)
    body = radial((.3, "#fffdf5", 1), (1, "#f3e3bb", 1), centre=(.45, .45), radius=.7)
    printing = group(path(head.edge, FELT.lit()), grain(head.edge, .8, .25), path(stub.edge, GOLD.lit()),
                     line("M0 50.5H210", OUTLINE, 3, opacity=.12), line("M0 48H210", OUTLINE, 3.6),
                     line("M0 48H210", BRASS.mid, 2), line("M0 136H210", "#fff", 1.5, opacity=.55),
                     line("M9 134H204", GOLD.lip, 2.4, stroke_dasharray="0 6"), clip_path=clip(face.edge))
    return (210, 190, shadow(box, 6, .22), path(box.but(bottom=187).edge, BRASS.lip, **INK),
            path(box.edge, BRASS.lit(), **INK), path(face.edge, body), grain(face.edge, .7, .05), printing,
            line(face.edge, OUTLINE, .9))


def message_plaque():
    """Nine slices around (40, 30, 8, 4)."""
    box = Box(1, 1, 87, 60, 12, scooped=True)
    face = box.inset(5)
    return (88, 64, shadow(box, 4, .3), path(box.edge, BRASS.lit(), **INK),
            path(face.edge, linear(WALNUT.dark, "#2f1b0e", "#1f1109"), **FINE_INK),
            line(face.inset(4).edge, "#f5d77e", 1, opacity=.6),
            [at(x, y, path(star(4.5, 2), BRASS.mid)) for x in (27, 61) for y in (20, 41)])


def deckle(width, height):
    """The uneven edge of hand-made paper."""
    rough = random.Random(width)
    corners = ((2.5, 2), (width - 3.5, 2), (width - 3.5, height - 4.5), (2.5, height - 4.5))
    points = []
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        steps = int(math.hypot(x1 - x0, y1 - y0) / 7)
        points += [(x0 + (x1 - x0) * i / steps + rough.uniform(-.55, .55),
                    y0 + (y1 - y0) * i / steps + rough.uniform(-.55, .55)) for i in range(steps)]
    return polygon(points)


def sheet(width, height):
    edge = deckle(width, height)
    rule = Box(6.5, 6, width - 7.5, height - 8.5, 5, scooped=True)
    paper = radial((.45, "#fbf2d9", 1), (.8, "#f1dfb4", 1), (1, "#dcc08a", 1), centre=(.46, .44), radius=.76)
    return (width, height, at(1.5, 2.5, path(edge, "#000", fill_opacity=.35)), path(edge, paper, **FINE_INK),
            grain(edge, .7, .06),
            line(rule.edge, "#8f5e36", .9, opacity=.8), line(rule.inset(1.8).edge, "#8f5e36", .45, opacity=.6))


def card_strip(face_up):
    cards = [small_card(name) if face_up else small_card(name, "#3a2212", WALNUT.mid)
             for name in ("spades", "hearts", "clubs", "diamonds") * 2]
    return 410, 80, [at(30 + i * 50, 40, card, scale=2.3, turn=(-4, 3, -2, 4)[i % 4]) for i, card in enumerate(cards)]


def loading_board():
    def plank(i):
        box = Box(6 + 5 * (i % 2), 132 + 49 * i, 514 - 6 * (i % 3), 180 + 49 * i, 4)
        return [path(box.edge, WALNUT.lit(), **INK), line(f"M{box.left + 4} {box.top + 2}H{box.right - 4}", "#b98552",
                                                          1.2, opacity=.6),
                rivet(30, box.top + 24, 3.5), rivet(486, box.top + 24, 3.5)]

    ropes = "M90 0V146M430 0V146"
    return (520, 332, [plank(i) for i in range(4)], grain(Box(11, 133, 502, 326, 3).edge, ".008 .3", .55),
            line(ropes, OUTLINE, 9), line(ropes, "#d9bf8c", 6), line(ropes, "#8f5e36", 6, stroke_linecap="butt",
                                                                     stroke_dasharray="1.5 5"),
            rivet(90, 148, 7), rivet(430, 148, 7))


def pictures():
    """Every skin by its texture name."""
    skins = {
        "IF_poker_button01": action_button(OXBLOOD),
        "IF_poker_button02": action_button(DUSK),
        "IF_poker_button03": action_button(FELT),
        "IF_poker_button04": action_button(EMBER),
        "IF_poker_button_shade": button_shade(),
        "IF_poker_slider": bet_plate(),
        "IF_slider_button": (37, 37, at(18.5, 18, chip(17, SCARLET))),
        "IF_playerinfo_dialog_outline02": (28, 28, brass_rimmed(whole(28, 28, 7), WALNUT._replace(light=WALNUT.mid,
                                                                                                  dark=WALNUT.mid),
                                                                2.6)),
        "Poker_IF_but_hands": right_tab(card_fan()),
        "Poker_IF_but_overview": right_tab(embossed(PODIUM)),
        "Last-hand": right_tab(embossed(REWIND)),
        "button_peek01": edge_tab(72, 56, Box(-20, 1, 71, 52.5, 12), at(38, 27, embossed(EYE))),
        "menu_button_bg": edge_tab(128, 45, Box(-20, -20, 127, 41.5, 12)),
        "_0013_Shape-2-copy-8": open_frame(63, 23, BRASS, 2.4, radius=10.5),

        "prompt_orange01": framed_panel(Paint("#c04a1b", "#ac4018", "#943412", OUTLINE)),
        "prompt_ivory": framed_panel(None),
        "prompt_yellow_small": bubble(41, 63, titled=True),
        "tutorialtip": bubble(33, 34, titled=False),
        "message_plaque": message_plaque(),
        "paper_wash": paper_wash(),
        "freechips_button_yellow": chapter_tile(),
        "MM_button_close02": (24, 24, at(12, 11.5, embossed(CROSS, IVORY), scale=.76)),
        "MM_button01_yellow": key_button(65, 64, GOLD, studs=True),
        "MM_button02_yellow": key_button(58, 46, GOLD),
        "MM_button02_blue": key_button(78, 46, DUSK),
        "MM_button02_ivory": key_button(78, 46, IVORY),
        "button": key_button(90, 35, GOLD),
        "_0030_Shape-3-copy-21": key_button(115, 46, GOLD, studs=True),
        "_0014_Shape-2-copy-24": (110, 42, brass_rimmed(whole(110, 42, 7, scooped=True), IVORY, 3)),
        "MM_inputfield02": (65, 46, brass_rimmed(whole(65, 46, 8), Paint("#e9dcbc", "#fffaea", "#fffaea", OUTLINE),
                                                 2.6)),
        "Poker_IF_overviewpaper_small": sheet(230, 275),
        "IF_menu_paper01": sheet(420, 480),
        "IF_menu_paper_small": sheet(340, 240),
        "map_background": sheet(364, 280),
        "loader_wood03": loading_board(),
        "Loader_cards01": card_strip(face_up=True),
        "Loader_cards02": card_strip(face_up=False),

        "MM_slider_full": groove("#c8501e", "#ec7f2b", "#f9b54c"),
        "MM_slider_empty": groove("#8f6e44", "#bfa06c", "#d9bf8c"),
        "MM_slider_button": (36, 36, at(18, 17.5, chip(16.5, SCARLET))),
        "MM_button02_flagborder": open_frame(78, 49, BRASS, 3),
        "MM_button01_flagborder": open_frame(100, 66, Paint("#f9b54c", "#ec7f2b", "#c8501e", OUTLINE), 5.5),
        "MM_button01_flagborder_inactive": open_frame(100, 66, Paint("#e4cd9e", "#d9bf8c", "#c2a56f", OUTLINE), 2.6),

        "MM_button_rate": medallion(64, star(19, 8.6)),
        "MM_button_like": medallion(64, THUMB),
        "MM_button_settings": medallion(64, cog()),
        "MM_button_GP_inactive": medallion(64, GAMEPAD, metal=PEWTER),
        "MM_button_GP_active": medallion(64, GAMEPAD, FELT),
        "icon_achievements": medallion(52, TROPHY, metal=PEWTER),
        "icon_achievements_active": medallion(52, TROPHY, FELT),
        "MM_button_close01": medallion(52, CROSS, OXBLOOD, IVORY, fill=.9),
    }
    for suffix, pressed in (("", False), ("_tap", True)):
        skins["MM_button_learn01" + suffix] = plaque_button(112, 100, FELT, pressed)
        skins["MM_button_play01" + suffix] = plaque_button(111, 75, OXBLOOD, pressed, SUITS["spades"])
        skins["upsell_button_SP_small" + suffix] = plaque_button(83, 75, FELT, pressed)
        skins["upsell_button_MP_small" + suffix] = plaque_button(83, 75, OXBLOOD, pressed)
    return skins


def main():
    folder = Folder()
    for name, picture in pictures().items():
        folder.save(name, *picture)


main()
