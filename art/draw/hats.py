"""Hats from above, the wearer facing down the picture; with the argument "mini", their profiles for list rows."""

import random
import sys
from typing import NamedTuple

from kit import motifs
from kit.palette import BRASS, FELT, OUTLINE, OXBLOOD, PARCHMENT, SHADOW, SILVER, SUNSET, Ramp, mix, ramp
from kit.svg import (FINE_INK, INK, Folder, around, at, circle, clip, glow, group, line, linear, mirrored, oval,
                     path, polar, rect, rounded, scalloped, sloped, star, words)

BOX = 104
MINI_BOX = 20, 18

MENS_IDS = [*range(1, 20), *range(21, 31), *range(33, 51)]
WOMENS_IDS = [*range(51, 99)]


class Hat(NamedTuple):
    shape: "Shape"
    felt: Ramp
    band: Ramp
    trims: tuple = ()
    seat_turn: float = 0  # how the hat is turned at the table, so that its light still comes from the top left

    @property
    def light(self):
        return polar(1, -135 - self.seat_turn)


class Shape(NamedTuple):
    brim: str
    crown: str
    crown_radius: float
    draw_brim: object
    draw_crown: object
    profile_brim: str
    profile_crown: str


def hollow(d, hat, **attributes):
    """A dent: its shaded wall is the one nearest to the light."""
    x, y = hat.light
    return path(d, sloped((mix(hat.felt.dark, OUTLINE, 0.25), hat.felt.dark, hat.felt.light), (-x, -y)), **attributes)


def piping(hat, scale, colour, width, **attributes):
    return at(0, 0, line(hat.shape.brim, colour, width, **attributes), scale=scale)


def flat_brim(hat):
    return [piping(hat, 0.95, hat.felt.light, 1.6, opacity=0.7), piping(hat, 0.9, hat.felt.dark, 0.8)]


def curled_brim(hat):
    curl = "M27-35C37-29 41-17 40-4C39 12 33 29 22 40C26 27 29 12 30-3C31-15 30-27 27-35Z"
    underside = linear(hat.felt.dark, hat.felt.mid, hat.felt.light, end=(1, 0.15))
    return [piping(hat, 0.95, hat.felt.light, 1.2, opacity=0.6), piping(hat, 0.89, hat.felt.dark, 0.6),
            mirrored([at(-step, 0, path(curl, SHADOW, opacity=0.1)) for step in (2, 4)],
                     path(curl, underside, stroke=OUTLINE, stroke_width=1.2))]


def rolled_brim(hat):
    return [piping(hat, 0.83, SHADOW, 4, opacity=0.2), piping(hat, 0.86, OUTLINE, 1),
            piping(hat, 0.925, hat.felt.light, 2.2, opacity=0.7)]


def woven_brim(hat):
    return [piping(hat, scale / 100, hat.felt.dark, 1, opacity=0.55, stroke_dasharray="3 1.5")
            for scale in range(58, 98, 7)]


def embroidered_brim(hat):
    return [woven_brim(hat), path(star(35, 28, 14), "none", stroke=hat.band.mid, stroke_width=2.2),
            around(14, circle(0, -25.5, 1.4, FELT.light)), rolled_brim(hat),
            piping(hat, 0.93, hat.band.mid, 3, stroke_dasharray="3 3.5", stroke_linecap="butt")]


def pleated_brim(hat):
    return [around(18, line("M24 0Q31 1.5 39 0", hat.felt.dark, 0.9, opacity=0.7)),
            piping(hat, 0.94, PARCHMENT.light, 1.8, stroke_dasharray="0.1 3.2")]


def creased_crown(hat):
    top = "M0-19C10-19 14-13 14-7C14 1 5 7 3 19H-3C-5 7-14 1-14-7C-14-13-10-19 0-19Z"
    pinch = "M17.5 1C11 6 7.5 13 6.5 21.5C12 17 16 9 17.5 1Z"
    return [mirrored(path(pinch, linear(mix(hat.felt.dark, OUTLINE, 0.3), hat.felt.mid, end=(1, 0.6)))),
            path(top, hat.felt.light, stroke=hat.felt.dark, stroke_width=0.8),
            hollow("M0-15.5C7.5-15.5 10.5-11 10.5-7C10.5-2 4 2 0 8C-4 2-10.5-2-10.5-7C-10.5-11-7.5-15.5 0-15.5Z", hat,
                   opacity=0.75)]


def telescope_crown(hat):
    return [hollow(oval(15.5, 17.5), hat), path(oval(11.5, 13.5), rounded(hat.felt, hat.light))]


def domed_crown(hat):
    x, y = hat.light
    return glow(9 * x, 10 * y, 9, 9, PARCHMENT.light, 0.35, core=0.1)


def flat_crown(hat):
    return [at(0, 0, path(hat.shape.crown, sloped((hat.felt.mid, hat.felt.light), hat.light), stroke=hat.felt.dark),
               scale=0.85), domed_crown(hat)]


def coiled_crown(hat):
    radius = hat.shape.crown_radius
    return [[circle(0, 0, radius * share, "none", stroke=hat.felt.dark, stroke_width=0.8, opacity=0.6)
             for share in (0.15, 0.38, 0.6, 0.8)], domed_crown(hat)]


def peaked_crown(hat):
    dent = "M2.5 2.5L17 3.5Q15 15 3.5 17Z"
    return around(4, path(dent, linear(hat.felt.dark, hat.felt.mid, end=(1, 1))), line("M0 0H18", hat.felt.light, 2))


CURLED_PROFILE = "M.8 8.5Q4 12.5 10 12.5T19.2 8.5Q19.5 16 10 16T.8 8.5Z"
FLAT_PROFILE = "M.8 13.5Q10 9.5 19.2 13.5Q10 18.5 .8 13.5Z"
BOX_PROFILE = "M5.5 13V6.5Q10 4.5 14.5 6.5V13Z"
DOME_PROFILE = "M5 13C4 1.5 16 1.5 15 13Z"

CATTLEMAN = Shape("M0-44Q15-44 27-35C37-29 41-17 40-4C39 12 33 29 22 40Q11 46 0 46"
                  "Q-11 46-22 40C-33 29-39 12-40-4C-41-17-37-29-27-35Q-15-44 0-44Z",
                  "M0-24C13-24 19-13 19-3C19 11 10 25 0 25C-10 25-19 11-19-3C-19-13-13-24 0-24Z", 20,
                  curled_brim, creased_crown, CURLED_PROFILE, "M5 13L6 4Q7.5 1.5 10 3.8Q12.5 1.5 14 4L15 13Z")
GAMBLER = Shape(oval(39, 42), oval(20, 22), 21, flat_brim, telescope_crown, FLAT_PROFILE, BOX_PROFILE)
BOWLER = Shape(oval(33, 37), oval(20.5, 23.5), 22, rolled_brim, domed_crown, CURLED_PROFILE, DOME_PROFILE)
TOPPER = Shape(oval(34, 38), oval(22, 24), 23, rolled_brim, flat_crown, FLAT_PROFILE, "M6 13L5 2Q10 .3 15 2L14 13Z")
BOATER = Shape(oval(37, 39), oval(20, 21), 20, woven_brim, coiled_crown, FLAT_PROFILE, BOX_PROFILE)
RANGER = Shape(oval(40, 41), oval(20, 21), 20, flat_brim, peaked_crown, FLAT_PROFILE, "M5 13L7 6L10 3L13 6L15 13Z")
SOMBRERO = Shape(oval(43, 43), oval(15, 15), 15, embroidered_brim, coiled_crown, CURLED_PROFILE,
                 "M6 13Q8 1.5 10 1.5T14 13Z")
FRILLED = Shape(scalloped(39, 39, 18, 0.75), oval(18, 18), 18, pleated_brim, domed_crown,
                "M.8 14Q10 8.5 19.2 14Q17.5 16.5 15 15.5Q12.5 17.5 10 16Q7.5 17.5 5 15.5Q2.5 16.5 .8 14Z",
                "M5.5 13C5 3.5 15 3.5 14.5 13Z")


def on_band(hat, degrees, *children, **attributes):
    return at(*polar(hat.shape.crown_radius + 2, degrees), *children, **attributes)


def conchos(hat):
    return at(0, 0, line(hat.shape.crown, SILVER.light, 2.6, stroke_dasharray="0.1 8.5"), scale=1.125)


def stitching(hat):
    return piping(hat, 0.92, PARCHMENT.light, 1.1, stroke_dasharray="2.2 2.8")


def badge(hat):
    return on_band(hat, 90, path(star(7.5, 3.4), rounded(BRASS), **FINE_INK, transform="translate(0 4) rotate(180)"))


def feather(hat):
    vane = "M0 0C-8-9-7-26 1-37C8-25 7-9 0 0Z"
    return on_band(hat, 20, at(1.5, 1.5, path(vane, SHADOW, opacity=0.25)), path(vane, PARCHMENT.light),
                   group(path("M-9-20L0-15L9-21V-40H-9Z", SUNSET.dark), path("M-9-30L0-26L9-31V-40H-9Z", OUTLINE),
                         clip_path=clip(vane)),
                   path(vane, "none", **FINE_INK), line("M0 4Q-1-15 .8-31", OUTLINE, 0.8), turn=12)


def ace(hat):
    return on_band(hat, -15, rect(-1, -7, 15, 12, PARCHMENT.light, rx=1.5, **FINE_INK),
                   at(7.5, -1, motifs.suit("hearts", OXBLOOD.light), scale=0.19, turn=90), turn=-28)


def plume(hat):
    spine = [(-27 + 44 * t * t, 12 - 66 * t + 24 * t * t) for t in (i / 13 for i in range(14))]
    tufts = [(x, y, 3 + 5.5 * (4 * i / 14 * (1 - i / 14)) ** 0.6, 7 * i) for i, (x, y) in enumerate(spine)]
    barbs = "M-1 1Q-.8-.4 0-.3Q.8-.4 1 1Q.9-1.1 0-1.1Q-.9-1.1-1 1Z"

    def layer(fill, grow):
        return [at(x, y, path(barbs, fill, stroke=fill, stroke_width=grow / size), scale=size, turn=turn + 180)
                for x, y, size, turn in tufts]

    return [layer(OUTLINE, 3), layer(PARCHMENT.light, 1.2),
            [at(x, y, line("M-.8-.7Q-.6 .2 0 .6Q.6 .2 .8-.7", PARCHMENT.dark, 0.1), scale=size, turn=turn)
             for x, y, size, turn in tufts[1::2]], line(words("M", spine), BRASS.dark, 0.9)]


def flowers(hat):
    def bloom(colours):
        return [path(scalloped(5, 5, 6, 0.52), rounded(colours, hat.light), **FINE_INK),
                line("M0 0a1 1 0 0 1 1.5 1a2.2 2.2 0 0 1-4-.8a3 3 0 0 1 5-2.4", colours.dark, 0.8)]

    leaf = path("M0 0Q8-6 15 0Q8 6 0 0Z", "#5c9a4c", **FINE_INK)
    return [[on_band(hat, degrees, leaf, turn=turn) for degrees, turn in ((105, 35), (140, 118), (150, 165))],
            on_band(hat, 105, bloom(ramp(SUNSET.light))), on_band(hat, 168, bloom(ramp("#f1a7a0"))),
            on_band(hat, 136, bloom(ramp("#d4463f")), scale=1.3)]


def bow(hat):
    ribbon = CREAM if hat.band == CHARCOAL else hat.band
    paint = sloped(ribbon, hat.light)
    return on_band(hat, -90, mirrored(path("M0 0Q8-10 10-23L5-20L1.5-24Q2-10-1-1Z", paint, **FINE_INK),
                                      path("M0 0C6-11 17-10 16-2C15 5 6 3 0 0Z", paint, **FINE_INK),
                                      line("M3-1L9-3", ribbon.dark, 1)),
                   circle(0, -0.5, 3, ribbon.light, **FINE_INK))


CREAM, STRAW, TAN, BROWN, CHARCOAL, GREY = map(ramp, ("#ecdcb4", "#e0b662", "#bd8a50", "#7c4d2b", "#3c3840", "#8a8580"))
RED, ROSE, TEAL, NAVY, MOSS, VIOLET = map(ramp, ("#b8372d", "#dd8b8b", "#2f9090", "#3b5a86", "#62763c", "#7d4d8c"))

# The hats at the lesson table.
CAST = {
    16: Hat(BOWLER, GREY, CHARCOAL, (feather,), 180),
    33: Hat(CATTLEMAN, CREAM, BROWN, (badge,)),
    67: Hat(CATTLEMAN, ramp("#dd7430"), CHARCOAL, (conchos, stitching, bow), -110),
    73: Hat(FRILLED, TEAL, VIOLET, (plume, flowers), -45),
    18: Hat(GAMBLER, CHARCOAL, RED, (ace, badge), 45),
    12: Hat(SOMBRERO, STRAW, RED, (), 110),
    79: Hat(CATTLEMAN, CREAM, ROSE, (flowers,)),
}


def wardrobe(ids, shapes, felts, trims):
    """A different hat for each id, the same at every build."""
    choices = [(shape, felt, trim) for shape in shapes for felt in felts for trim in trims]
    dice = random.Random(ids[0])
    for number, (shape, felt, trim) in zip(ids, dice.sample(choices, len(ids))):
        band = dice.choice([colours for colours in (RED, CHARCOAL, CREAM, TEAL, BROWN) if colours != felt])
        yield number, CAST.get(number, Hat(shape, felt, band, trim))


def from_above(hat):
    shape, (x, y) = hat.shape, hat.light
    brim_paint = sloped((mix(hat.felt.mid, hat.felt.dark, 0.6), hat.felt.mid, hat.felt.light), hat.light)
    return at(BOX / 2, BOX / 2,
              [at(-x * step, -y * step, path(shape.brim, SHADOW, opacity=0.11), scale=1 + step / 90)
               for step in (1, 2.5, 4)],
              path(shape.brim, brim_paint), shape.draw_brim(hat), path(shape.brim, "none", **INK),
              glow(-5 * x, -5 * y, shape.crown_radius + 9, shape.crown_radius + 11, opacity=0.42),
              at(0, 0, path(shape.crown, sloped(hat.band, hat.light), **FINE_INK), scale=1.22),
              path(shape.crown, rounded(hat.felt, hat.light), stroke=OUTLINE, stroke_width=1.2), shape.draw_crown(hat),
              [trim(hat) for trim in hat.trims])


def in_profile(hat):
    crown = hat.shape.profile_crown
    brim = path(hat.shape.profile_brim, sloped(hat.felt), **FINE_INK)
    body = [path(crown, rounded(hat.felt)), rect(0, 9.6, 20, 4, hat.band.mid, clip_path=clip(crown)),
            path(crown, "none", **FINE_INK)]
    posy = circle(13.5, 11, 2, ROSE.mid, stroke=OUTLINE, stroke_width=0.6) if flowers in hat.trims else ""
    return [body, brim, posy] if hat.shape.profile_brim == CURLED_PROFILE else [brim, body, posy]


def main(mini):
    folder = Folder()
    men = wardrobe(MENS_IDS, (CATTLEMAN, GAMBLER, BOWLER, TOPPER, RANGER, SOMBRERO),
                   (CREAM, STRAW, TAN, BROWN, CHARCOAL, GREY, NAVY, MOSS),
                   ((conchos,), (feather,), (badge,), (ace,), (stitching,)))
    women = wardrobe(WOMENS_IDS, (CATTLEMAN, FRILLED, BOATER, TOPPER), (CREAM, STRAW, RED, ROSE, TEAL, NAVY, VIOLET),
                     ((flowers,), (bow,), (plume, flowers), (stitching, bow), (feather, flowers)))
    for number, hat in (*men, *women):
        if mini:
            folder.save(f"minihat.{number:03}", *MINI_BOX, in_profile(hat))
        else:
            folder.save(f"hat.{number:03}", BOX, BOX, from_above(hat))


main(mini="mini" in sys.argv[2:])
