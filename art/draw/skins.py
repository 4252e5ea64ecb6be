"""The interface skins that come in families: buttons, frames, sheets and medallions.

Most of them are stretched as three or nine slices. Whatever lies in a stretching band must be
even along it, so those skins are shaded from top to bottom only and keep their ornaments in
the fixed ends.
"""

import math
import random
import sys
from pathlib import Path
from typing import NamedTuple

INK = "#2b1a10"
OUTLINE = f'stroke="{INK}" stroke-width="1.5"'


class Paint(NamedTuple):
    light: str
    mid: str
    dark: str
    lip: str


BRASS = Paint("#fbe9a8", "#d9a940", "#a87b24", "#6e4c14")
GOLD = Paint("#fdeeb0", "#f8d468", "#edb644", "#a87b24")
IVORY = Paint("#fffaea", "#f6e8c6", "#e4cd9e", "#a98a58")
WALNUT = Paint("#7d5030", "#5c381f", "#402513", "#2b1a10")
OXBLOOD = Paint("#b23f33", "#8c2725", "#681a1a", "#3f0f10")
FELT = Paint("#2f8458", "#1e6a45", "#154a31", "#0c2e1f")
DUSK = Paint("#44689a", "#2f4f78", "#223854", "#152438")
EMBER = Paint("#c4581c", "#a34014", "#7d2e0f", "#4d1b09")
PEWTER = Paint("#d9d2c4", "#a59c8c", "#766d60", "#4a433a")

SPADE = "M0-10C3-5 9-2 9 2.5C9 7 3.5 8 1.2 4.5Q1.5 8.5 4 10H-4Q-1.5 8.5-1.2 4.5C-3.5 8-9 7-9 2.5C-9-2-3-5 0-10Z"
HEART = "M0 9C-4 4.5-10 1-10-4C-10-10-2-11 0-5C2-11 10-10 10-4C10 1 4 4.5 0 9Z"
LOZENGE = "M0-10Q3-4 8 0Q3 4 0 10Q-3 4-8 0Q-3-4 0-10Z"
CLUB = "M-1 3A4.6 4.6 0 1 1-3.6-2.8A4.6 4.6 0 1 1 3.6-2.8A4.6 4.6 0 1 1 1 3Q1.5 8.5 4 10H-4Q-1.5 8.5-1 3Z"
SUITS = ((SPADE, INK), (HEART, "#a63a30"), (CLUB, INK), (LOZENGE, "#a63a30"))


def svg(width, height, *parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" stroke-linejoin="round" stroke-linecap="round">'
            + "".join(parts) + "</svg>")


def gradient(name, *colours):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}"/>'
                    for i, colour in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def lit(name, paint):
    return gradient(name, paint.light, paint.mid, paint.dark)


def path(outline, fill, extra=""):
    return f'<path d="{outline}" fill="{fill}" {extra}/>'


def line(outline, colour, width, opacity=1, extra=""):
    return path(outline, "none", f'stroke="{colour}" stroke-width="{width}" opacity="{opacity}" {extra}')


def placed(x, y, content, scale=1, angle=0):
    return f'<g transform="translate({x} {y}) rotate({angle}) scale({scale})">{content}</g>'


class Box(NamedTuple):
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
        return self._replace(top=self.top + by, bottom=self.bottom + by)

    def __str__(self):
        left, top, right, bottom, r, scooped = self
        arc = f"A{r} {r} 0 0 {0 if scooped else 1}"
        return (f"M{left + r} {top}H{right - r}{arc} {right} {top + r}V{bottom - r}{arc} {right - r} {bottom}"
                f"H{left + r}{arc} {left} {bottom - r}V{top + r}{arc} {left + r} {top}Z")


def whole(width, height, radius, scooped=False):
    return Box(0.75, 0.75, width - 0.75, height - 0.75, radius, scooped)


def rivet(x, y, radius=2.2):
    return (f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{BRASS.mid}" stroke="{INK}" stroke-width=".8"/>'
            f'<circle cx="{x - radius * .3}" cy="{y - radius * .3}" r="{radius * .35}" fill="#fff6d0"/>')


def grain(outline, frequency, opacity):
    """Brown flecks over a shape that is never sliced."""
    return (f'<filter id="grain" x="0" y="0" width="1" height="1">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="2"/>'
            f'<feColorMatrix values="0 0 0 0 .1 0 0 0 0 .04 0 0 0 0 0 2.4 0 0 0 -.95"/>'
            f'<feComposite in2="SourceAlpha" operator="in"/></filter>'
            + path(outline, "#000", f'filter="url(#grain)" opacity="{opacity}"'))


def brass_rimmed(box, paint, rim):
    face = box.inset(rim)
    return (lit("rim", BRASS) + lit("face", paint) + path(box, "url(#rim)", OUTLINE)
            + path(face, "url(#face)", f'stroke="{INK}" stroke-width="1"')
            + line(f"M{face.left + face.radius + 1} {face.top + 1.4}H{face.right - face.radius - 1}", "#fff", 1.2, .25))


def stitches(box):
    return line(box, "#f5d77e", .8, .5, 'stroke-dasharray="2.6 2.4"')


# Buttons

def action_button(paint):
    box = whole(142, 44, 8)
    return svg(142, 44, brass_rimmed(box, paint, 2.8), grain(box.inset(3), .55, .22), stitches(box.inset(5.8)))


def key_button(width, height, paint, studs=False):
    """A raised key; its face stands two units above the middle, as its label does."""
    face = Box(1, 1, width - 1, height - 6, min(height / 6, 9))
    middle = (face.top + face.bottom) / 2
    return svg(width, height, lit("face", paint),
               path(face.lowered(5), "#000", 'opacity=".25"'),
               path(face._replace(bottom=face.bottom + 3.2), paint.lip, OUTLINE),
               path(face.inset(.75), "url(#face)"),
               line(face.inset(1.4), "#fff", 1, .4),
               line(face.inset(4.2), paint.lip, .9, .55),
               rivet(10, middle, 2) + rivet(width - 10, middle, 2) if studs else "")


def plaque_button(width, height, paint, pressed, emblem=None):
    """A brass-bound enamel sign; its face stands six units above the middle, as its label does."""
    rest = Box(1.5, 1, width - 1.5, height - 13, height / 8, scooped=True)
    face = rest.lowered(3) if pressed else rest
    if pressed:
        paint = Paint(paint.dark, paint.mid, paint.mid, paint.lip)
    middle = (face.top + face.bottom) / 2
    rim = height / 17
    parts = [path(rest.lowered(drop), "#1a0c06", 'opacity=".16"') for drop in (12, 10.5, 9)]
    parts += [path(rest._replace(bottom=rest.bottom + 6), BRASS.lip, OUTLINE), brass_rimmed(face, paint, rim),
              line(face.inset(rim + 4), "#f5d77e", 1, .55), rivet(rim + 14, middle, rim * .6)]
    if emblem:
        parts.append(placed(width - 39, middle, path(emblem, "url(#rim)", f'stroke="{INK}"'), 1.6))
    else:
        parts.append(rivet(width - rim - 14, middle, rim * .6))
    return svg(width, height, *parts)


def flag_frame(width, height, paint, rim):
    box = whole(width, height, 3.5)
    return svg(width, height, lit("rim", paint),
               path(f"{box}{box.inset(rim)}", "url(#rim)", f'fill-rule="evenodd" stroke="{INK}" stroke-width="1.2"'))


def groove(paint):
    """Half of a volume slider. The thumb covers the seam, so both ends are drawn nearly square."""
    return svg(128, 30, gradient("face", paint.dark, paint.mid, paint.light),
               path(Box(.75, 9, 127.25, 23, 2), "#fff", 'opacity=".7"'),
               path(Box(.75, 8.5, 127.25, 21.5, 2), "url(#face)", OUTLINE))


def chip(radius, paint):
    """A poker chip around the origin."""
    spot = math.pi * 17 / 6
    return placed(0, 0, scale=radius / 20, content=(
        lit("chip", paint) + '<circle cy="1.8" r="20.5" opacity=".35"/><circle r="20" fill="url(#chip)"/>'
        f'<circle r="17" fill="none" stroke="#fbf2d9" stroke-width="5.5" stroke-linecap="butt" '
        f'stroke-dasharray="{spot * .8:.3f} {spot * 1.2:.3f}" stroke-dashoffset="{spot * .4:.3f}"/>'
        f'<circle r="20" fill="none" {OUTLINE}/><circle r="11.5" fill="#fbf2d9" stroke="{INK}"/>'
        f'<circle r="9.7" fill="none" stroke="#d9a940"/>' + placed(0, -.3, path(SPADE, paint.dark), .66)))


def bet_plate():
    box = whole(496, 47, 9)
    ticks = "".join(f"M{27 + i * 33.9:.1f} 11v3M{27 + i * 33.9:.1f} 33v3" for i in range(11))
    return svg(496, 47, brass_rimmed(box, WALNUT, 2.8), grain(box.inset(3), ".012 .5", .5),
               line(ticks, "#f5d77e", 1.2, .7),
               path(Box(16, 19.5, 378, 29.5, 5), "#b98552"), path(Box(16, 18.5, 378, 28.5, 5), "#1b0f08", OUTLINE),
               path("M22 23.5L372 21.3V25.7Z", "#d9a940", 'opacity=".75"'),
               rivet(394, 23.5, 2.6),
               path(Box(407, 8, 488, 40, 5), "#1b0f08", 'stroke="#a87b24" stroke-width="1.4"'))


def button_shade():
    layers = (path(Box(10 + i, 7 + i, 72 - i, 63 - i, 16 - i), "#0e0603", 'opacity=".07"') for i in range(9))
    return svg(82, 64, *layers)


# Symbols, drawn around the origin in a square of about 36 units.

def star(outer, inner, points=5):
    corners = ((i * math.pi / points, inner if i % 2 else outer) for i in range(2 * points))
    return "M" + "L".join(f"{r * math.sin(a):.2f} {-r * math.cos(a):.2f}" for a, r in corners) + "Z"


def cog():
    tooth = ((-15, 12.5), (-9, 17.5), (9, 17.5), (15, 12.5))
    corners = ((math.radians(45 * i + a), r) for i in range(8) for a, r in tooth)
    rim = "L".join(f"{r * math.sin(a):.2f} {-r * math.cos(a):.2f}" for a, r in corners)
    return f"M{rim}ZM0-5.5A5.5 5.5 0 1 0 0 5.5A5.5 5.5 0 1 0 0-5.5Z"


THUMB = ("M-16-3H-9V14H-16ZM-7-3Q-1-8-1-16Q6-18 5-9L4-5H13Q17-4 15.5 0Q17 3 14.5 5Q15.5 8 12.5 9.5"
         "Q13 14 8 14H-2L-7 12Z")
GAMEPAD = ("M-10-10H10Q16-10 18 2Q20 12 14 12Q11 12 7 6H-7Q-11 12-14 12Q-20 12-18 2Q-16-10-10-10Z"
           "M-10.5-6.5V-3.5H-13.5V-.5H-10.5V2.5H-7.5V-.5H-4.5V-3.5H-7.5V-6.5Z"
           "M9.5-4.5a2 2 0 1 0 4 0a2 2 0 1 0-4 0ZM5 0a2 2 0 1 0 4 0a2 2 0 1 0-4 0Z")
TROPHY = ("M-10-15H10V-12H17Q17 0 7 2Q5 4 2.5 5V10Q8 10 9 16H-9Q-8 10-2.5 10V5Q-5 4-7 2Q-17 0-17-12H-10Z"
          "M10-8.5Q10-5 9-2.5Q13-4 13.5-8.5ZM-10-8.5Q-10-5-9-2.5Q-13-4-13.5-8.5Z")
CROSS = "M0-5L9-14L14-9L5 0L14 9L9 14L0 5L-9 14L-14 9L-5 0L-14-9L-9-14Z"
PODIUM = "M-17 3H-6V15H-17ZM-6-3H6V15H-6ZM6 7H17V15H6ZM0-18L2-13.5L7-13L3.3-9.7L4.3-5L0-7.5L-4.3-5L-3.3-9.7L-7-13L-2-13.5Z"
REWIND = "M-9-11A14.5 14.5 0 1 1-14 5L-8.5 3A8.7 8.7 0 1 0-5-7L-1-3H-15V-17Z"
EYE = "M-18 0Q0-20 18 0Q0 20-18 0ZM0-7A7 7 0 1 0 0 7A7 7 0 1 0 0-7ZM0-3A3 3 0 1 0 0 3A3 3 0 1 0 0-3Z"


def embossed(symbol, paint=GOLD):
    return (lit("symbol", paint) + placed(.6, 1.8, path(symbol, "#000", 'fill-rule="evenodd" opacity=".4"'))
            + path(symbol, "url(#symbol)", f'fill-rule="evenodd" stroke="{INK}" stroke-width="1.2"'))


def medallion(size, symbol, paint=WALNUT, metal=GOLD, fill=1.0):
    beads = f'stroke="{BRASS.lip}" stroke-width="1.3" stroke-dasharray="0 3.73"'
    disc = (lit("rim", BRASS) + gradient("face", paint.mid, paint.light, paint.mid, paint.dark)
            + f'<circle cy="2" r="31.5" opacity=".35"/><circle r="31" fill="url(#rim)" {OUTLINE}/>'
            f'<circle r="28.5" fill="none" {beads}/><circle r="26" fill="url(#face)" stroke="{INK}"/>'
            + placed(0, 0, embossed(symbol, metal), fill))
    return svg(size, size + 2, placed(size / 2, size / 2, disc, size / 64))


def small_card(suit, face="#fbf2d9", edge=INK):
    """A card of 20 by 28 around the origin."""
    outline, colour = suit
    return (path(Box(-10, -14, 10, 14, 2.5), face, f'stroke="{edge}" stroke-width="1.1"')
            + placed(0, 0, path(outline, colour), .62))


def card_fan():
    return "".join(placed(x, y, small_card(SUITS[suit]), 1, angle)
                   for x, y, angle, suit in ((-9, 2, -20, 3), (-1, -1, -3, 1), (8, 1, 16, 0)))


def edge_tab(width, height, box, paint, content=""):
    """A leather tab; the box runs out of the picture on the side that meets the screen's edge."""
    return svg(width, height, path(box.lowered(2.5), "#000", 'opacity=".35"'), brass_rimmed(box, paint, 2.8),
               grain(box.inset(3), .55, .22), stitches(box.inset(5.8)), content)


def right_tab(content):
    return edge_tab(62, 56, Box(1, 1, 80, 52.5, 12), OXBLOOD, placed(34, 27, content))


# Frames and sheets

def framed_panel(band):
    """Nine slices around (16, 53, 9, 6). With a paint for it, the top 52 units are a title band."""
    box = whole(41, 99, 9)
    inner = box.inset(4.5)
    parts = [lit("band", band or IVORY), gradient("foot", "#fbf2d9", "#fbf2d9", "#ecd7a8"),
             path(box, "#6b4226", OUTLINE), line(box.inset(1.6), "#a8734a", 1),
             path(inner, "#fbf2d9"), path(inner._replace(top=62), "url(#foot)"),
             line(inner.inset(1.5), "#d9bf8c", 3, .55)]
    if band:
        parts += [path(inner._replace(bottom=48), "url(#band)"), path("M5.25 42H35.75V48H5.25Z", band.dark),
                  line("M9 7.5H32", "#f9b54c", 1.2, .6),
                  path("M5.25 47.5H35.75V51H5.25Z", "#d9a940", f'stroke="{INK}" stroke-width=".9"')]
    parts.append(line(inner, INK, 1.1))
    corner = path("M.8 15V9Q.8 .8 9 .8H15Q15 6.5 10.5 7Q10.5 10.5 7 10.5Q6.5 15 .8 15Z", "#d9a940",
                  f'stroke="{INK}" stroke-width="1.1"') + line("M2.6 11V9Q2.6 2.6 9 2.6H11", "#fbe9a8", 1)
    corner += f'<circle cx="6.3" cy="6.3" r="1.4" fill="{BRASS.lip}"/>'
    parts += [f'<g transform="matrix({sx} 0 0 {sy} {x} {y})">{corner}</g>'
              for sx, x in ((1, 0), (-1, 41)) for sy, y in ((1, 0), (-1, 99))]
    return svg(41, 99, *parts)


def bubble(width, height, titled):
    box = Box(1, 1, width - 1, height - 3, 10)
    inner = box.inset(3)
    band = (path(inner._replace(bottom=41), "url(#band)") + path(f"M4 33H{width - 4}V41H4Z", GOLD.dark)
            + line(f"M4 41H{width - 4}", "#a87b24", 1.4))
    return svg(width, height, gradient("band", GOLD.light, GOLD.mid, GOLD.dark, GOLD.dark).replace('y2="1"', 'y2="1.18"'),
               path(box.lowered(3), "#000", 'opacity=".3"'), path(box, "#d9a940", OUTLINE),
               line(box.inset(1.3), "#f5d77e", .9), path(inner, "#fbf2d9"), band if titled else "",
               line(inner, BRASS.lip, .9))


def chapter_tile():
    """Nine slices around (15, 15, 10, 5); the tall fixed foot is the key under the tile's caption."""
    box = Box(1, 1, 39, 146, 9)
    return svg(40, 150, lit("key", GOLD), gradient("body", "#f5e5bd", "#ead3a0"),
               path(box.lowered(4), "#000", 'opacity=".2"'), path(box._replace(bottom=148), GOLD.lip, OUTLINE),
               path(box.inset(.75)._replace(bottom=110), "#f5e5bd"), path("M1.75 24H38.25V96H1.75Z", "url(#body)"),
               path("M1.75 94H38.25V136Q38.25 144 30 144H10Q1.75 144 1.75 136Z", "url(#key)"),
               line("M2 94H38", "#a87b24", 1.2), line(box.inset(1.5)._replace(bottom=143.4), "#fff", 1, .5))


def deckle(width, height):
    """The uneven edge of hand-made paper."""
    rough = random.Random(width)
    corners = ((2.5, 2), (width - 3.5, 2), (width - 3.5, height - 4.5), (2.5, height - 4.5))
    points = []
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        steps = int(math.hypot(x1 - x0, y1 - y0) / 7)
        points += [(x0 + (x1 - x0) * i / steps + rough.uniform(-.55, .55),
                    y0 + (y1 - y0) * i / steps + rough.uniform(-.55, .55)) for i in range(steps)]
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def sheet(width, height):
    edge = deckle(width, height)
    rule = Box(6.5, 6, width - 7.5, height - 8.5, 5, scooped=True)
    return svg(width, height,
               '<radialGradient id="paper" cx=".46" cy=".44" r=".76"><stop offset=".45" stop-color="#fbf2d9"/>'
               '<stop offset=".8" stop-color="#f1dfb4"/><stop offset="1" stop-color="#dcc08a"/></radialGradient>',
               placed(1.5, 2.5, path(edge, "#000", 'opacity=".35"')),
               path(edge, "url(#paper)", 'stroke="#4a2c17" stroke-width=".9"'), grain(edge, .7, .06),
               line(rule, "#8f5e36", .9, .8), line(rule.inset(1.8), "#8f5e36", .45, .6))


def card_strip(face_up):
    def card(i):
        content = small_card(SUITS[i % 4]) if face_up else small_card((LOZENGE, "#5c381f"), "#3a2212", "#1b0f08")
        return placed(30 + i * 50, 40, content, 2.3, (-4, 3, -2, 4)[i % 4])
    return svg(410, 80, *map(card, range(8)))


def loading_board():
    def plank(i):
        box = Box(6 + 5 * (i % 2), 132 + 49 * i, 514 - 6 * (i % 3), 180 + 49 * i, 4)
        return (path(box, "url(#wood)", OUTLINE) + line(f"M{box.left + 4} {box.top + 2}H{box.right - 4}", "#b98552", 1.2, .6)
                + rivet(30, box.top + 24, 3.5) + rivet(486, box.top + 24, 3.5))
    ropes = "M90 0V146M430 0V146"
    return svg(520, 332, lit("wood", WALNUT), *map(plank, range(4)), grain(Box(11, 133, 502, 326, 3), ".008 .3", .55),
               line(ropes, INK, 9), line(ropes, "#d9bf8c", 6),
               line(ropes, "#8f5e36", 6, 1, 'stroke-linecap="butt" stroke-dasharray="1.5 5"'),
               rivet(90, 148, 7), rivet(430, 148, 7))


def pictures():
    """Every skin as SVG text, by texture name."""
    skins = {
        "IF_poker_button01": action_button(OXBLOOD),
        "IF_poker_button02": action_button(DUSK),
        "IF_poker_button03": action_button(FELT),
        "IF_poker_button04": action_button(EMBER),
        "IF_poker_button_shade": button_shade(),
        "IF_poker_slider": bet_plate(),
        "IF_slider_button": svg(37, 37, placed(18.5, 18, chip(17, OXBLOOD))),
        "IF_playerinfo_dialog_outline02": svg(28, 28, brass_rimmed(whole(28, 28, 7), WALNUT._replace(light=WALNUT.mid, dark=WALNUT.mid), 2.6)),
        "Poker_IF_but_hands": right_tab(card_fan()),
        "Poker_IF_but_overview": right_tab(embossed(PODIUM)),
        "Last-hand": right_tab(embossed(REWIND)),
        "button_peek01": edge_tab(72, 56, Box(-20, 1, 71, 52.5, 12), OXBLOOD, placed(38, 27, embossed(EYE))),
        "menu_button_bg": edge_tab(128, 45, Box(-20, -20, 127, 41.5, 12), OXBLOOD),
        "_0013_Shape-2-copy-8": svg(63, 23, line(whole(63, 23, 10.5).inset(.75), INK, 3), line(whole(63, 23, 10.5).inset(.75), BRASS.mid, 1.4)),

        "prompt_orange01": framed_panel(Paint("#c8501e", "#b5451a", "#9c3814", INK)),
        "prompt_ivory": framed_panel(None),
        "prompt_yellow_small": bubble(41, 63, titled=True),
        "tutorialtip": bubble(33, 34, titled=False),
        "freechips_button_yellow": chapter_tile(),
        "MM_button_close02": svg(24, 24, placed(12, 11.5, embossed(CROSS, IVORY), .76)),
        "MM_button01_yellow": key_button(65, 64, GOLD, studs=True),
        "MM_button02_yellow": key_button(58, 46, GOLD),
        "MM_button02_blue": key_button(78, 46, DUSK),
        "MM_button02_ivory": key_button(78, 46, IVORY),
        "button": key_button(90, 35, GOLD),
        "_0030_Shape-3-copy-21": key_button(115, 46, GOLD, studs=True),
        "_0014_Shape-2-copy-24": svg(110, 42, brass_rimmed(whole(110, 42, 7, scooped=True), IVORY, 3)),
        "MM_inputfield02": svg(65, 46, brass_rimmed(whole(65, 46, 8), Paint("#e9dcbc", "#fffaea", "#fffaea", INK), 2.6)),
        "Poker_IF_overviewpaper_small": sheet(230, 275),
        "IF_menu_paper01": sheet(420, 480),
        "IF_menu_paper_small": sheet(340, 240),
        "map_background": sheet(520, 400),
        "loader_wood03": loading_board(),
        "Loader_cards01": card_strip(face_up=True),
        "Loader_cards02": card_strip(face_up=False),

        "MM_slider_full": groove(Paint("#f9b54c", "#ec7f2b", "#c8501e", INK)),
        "MM_slider_empty": groove(Paint("#d9bf8c", "#bfa06c", "#8f6e44", INK)),
        "MM_slider_button": svg(36, 36, placed(18, 17.5, chip(16.5, OXBLOOD))),
        "MM_button02_flagborder": flag_frame(78, 49, BRASS, 3),
        "MM_button01_flagborder": flag_frame(100, 66, GOLD, 4.5),
        "MM_button01_flagborder_inactive": flag_frame(100, 66, Paint("#e4cd9e", "#d9bf8c", "#c2a56f", INK), 2.6),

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
        skins["MM_button_play01" + suffix] = plaque_button(111, 75, OXBLOOD, pressed, SPADE)
        skins["upsell_button_SP_small" + suffix] = plaque_button(83, 75, FELT, pressed)
        skins["upsell_button_MP_small" + suffix] = plaque_button(83, 75, OXBLOOD, pressed)
    return skins


if __name__ == "__main__":
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in pictures().items():
        (folder / f"{name}.svg").write_text(text)
