"""Steam and fire on a player's hat, and the towns' logos on the felt."""

import math

from kit import motifs
from kit.palette import BRASS, OXBLOOD, SUNSET
from kit.svg import Folder, at, circle, glow, group, lettering, line, mirrored, oval, path, words

LOOP_FRAMES = 16
STEAM_BOX = 66, 56
FIRE_BOX = 64, 108
LOGO_BOX = 150, 84

TOWNS = ["El Paso", "Amarillo", "Lubbock", "Fort Stockton", "Abilene", "San Angelo", "Killeen", "San Antonio",
         "Wichita Falls", "Fort Worth", "Arlington", "Waco", "Austin", "Dallas", "Victoria", "Rockport", "Longview",
         "Houston", "Galveston", "Coal Mine", "National Park", "Copper Mine", "Gold Mine", "Oil Field"]
TOWN_EMBLEMS = [motifs.sun, motifs.longhorn, motifs.wheel, motifs.sheriff_star, motifs.locomotive, motifs.horseshoe,
                motifs.cactus, motifs.lone_star]


def steam(time):
    """Puffs that leave the brim on the right, swell and thin out."""
    count = 6
    puffs = []
    for index in range(count):
        age = (time + index / count) % 1
        radius = (2.5 + 11 * age) * min(1, (1 - age) * 4) ** 0.7
        x, y = 62 - 47 * age ** 0.8, 30 - 13 * age * age + 6 * age * math.sin(index * 2.4)
        puffs += [(x + dx * radius, y + dy * radius, radius * size)
                  for dx, dy, size in ((0, 0, 0.8), (-0.5, 0.45, 0.52), (0.45, -0.5, 0.55))]
    return group([circle(x, y, radius + 0.9, "#7d8ea3") for x, y, radius in puffs],
                 [circle(x, y, radius, "#cfdbe6") for x, y, radius in puffs],
                 [circle(x - radius * 0.12, y - radius * 0.16, radius * 0.8, "#fff") for x, y, radius in puffs],
                 opacity=0.92)


def tongue(x, width, height, phase):
    sway = math.sin(math.tau * phase) * width * 0.45
    height *= 1 + 0.14 * math.sin(math.tau * 2 * phase + x)
    return words("M", x, 0, "C", x - width * 1.5, 0, x - width * 1.1, -height * 0.36, x - width * 0.45 - sway * 0.5,
                 -height * 0.58,
                 "Q", x - sway * 0.4, -height * 0.78, x + sway, -height,
                 "Q", x + width * 0.45 - sway * 0.2, -height * 0.76, x + width * 0.7 - sway * 0.5, -height * 0.52,
                 "C", x + width * 1.2, -height * 0.28, x + width * 1.3, 0, x, 0, "Z")


def fire(time):
    tongues = [(-12, 9, 38, time + 0.35), (12, 9, 43, time + 0.7), (0, 14, 62, time)]

    def layer(scale, colour, **attributes):
        return at(0, scale * 3 - 3, [path(tongue(*shape), colour, **attributes) for shape in tongues], scale=scale)

    sparks = [(x + 3 * math.sin(age * 6), -34 - 38 * age, 1.9 * (1 - age))
              for x, age in ((-16, time), (15, (time + 0.4) % 1), (-7, (time + 0.7) % 1))]
    # It starts at the front of the crown: the seat boxes cover the backs of some hats.
    return at(32, 104, glow(0, -24, 31, 27, SUNSET.mid, 0.4, core=0.3),
              layer(1, OXBLOOD.mid, stroke=OXBLOOD.mid, stroke_width=2.4),
              layer(1, "#e2511f"), layer(0.78, "#f8922c"), layer(0.55, "#ffd257"), layer(0.3, "#fff8d6"),
              [circle(*spark, "#ffd257") for spark in sparks])


def logo(number, town):
    ink = BRASS.light
    emblem = motifs.pickaxes if town.endswith("Mine") else TOWN_EMBLEMS[number % len(TOWN_EMBLEMS)]
    return at(LOGO_BOX[0] / 2, 0,
              at(0, 26, line(oval(23, 23), ink, 1.6), at(0, 0, emblem(ink), scale=0.78),
                 mirrored(line("M29 4H62M29 9H50", ink, 1.2), at(68, 4, motifs.lone_star(ink), scale=0.2))),
              lettering(0, 68, town.upper(), 16, ink), lettering(0, 81, "SALOON", 9, ink, letter_spacing=4),
              opacity=0.35)


def main():
    folder = Folder()
    for frame in range(LOOP_FRAMES):
        folder.save(f"emotion_steamy_{frame:02}", *STEAM_BOX, steam(frame / LOOP_FRAMES))
        folder.save(f"emotion_fire_{frame:02}", *FIRE_BOX, fire(frame / LOOP_FRAMES))
    for number, town in enumerate(TOWNS):
        folder.save(f"saloonLogo_{number}", *LOGO_BOX, logo(number, town))


main()
