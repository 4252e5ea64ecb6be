"""Card faces and backs."""

from kit import motifs
from kit.palette import BRASS, DUSK, OUTLINE, OXBLOOD, PARCHMENT, SHADOW, SUNSET, WALNUT, ramp
from kit.svg import Folder, at, circle, line, linear, pattern, rect, sloped

BOX = 91, 105
WIDTH, HEIGHT = 68, 92
# The game draws a face a little to the right of a back and above it; these corners make the two coincide.
FACE_CORNER = 2.5, 10.3
BACK_CORNER = 9.5, 2.5
HELD_CORNER = 9.5, 10.3

SUIT_COLOURS = {"clubs": "#1c1a1a", "diamonds": "#c22f20", "hearts": "#b3261e", "spades": "#1c1a1a"}

LATTICE = "M0 0L12 12M12 0L0 12"
ZIGZAG = "M0 9L6 3L12 9"
SCALES = "M0 0A6 6 0 0 0 12 0M-6 6A6 6 0 0 0 6 6A6 6 0 0 0 18 6"
DECKS = [
    (DUSK, LATTICE, motifs.lone_star),
    (OXBLOOD, SCALES, motifs.horseshoe),
    (ramp("#1f6f78"), ZIGZAG, motifs.longhorn),
    (ramp("#a82e26"), LATTICE, motifs.locomotive),
    (ramp("#63386f"), SCALES, motifs.sheriff_star),
    (WALNUT, LATTICE, motifs.wheel),
    (ramp(SUNSET.dark), ZIGZAG, motifs.cactus),
    (ramp("#35313a"), SCALES, motifs.sun),
    (ramp("#2c5d9c"), ZIGZAG, motifs.pickaxes),
]


def card(corner, *printing):
    paper = linear("#fffdf5", PARCHMENT.light, "#f3e6c4", end=(0.6, 1))
    # The faint halo keeps the outline off the edge of the trimmed picture, where a turned card would show steps.
    return at(*corner, rect(-2.5, -2.5, WIDTH + 5, HEIGHT + 5, SHADOW, rx=9, opacity=0.08),
              [rect(1, 1, WIDTH + spread, HEIGHT + spread / 2.5, SHADOW, rx=9, opacity=0.18) for spread in (2, 4)],
              rect(0, 0, WIDTH, HEIGHT, paper, rx=7, stroke=WALNUT.dark, stroke_width=1.8), printing)


def back(colours, weave, emblem):
    panel = 5.5, 5.5, WIDTH - 11, HEIGHT - 11
    return [rect(*panel, sloped(colours), rx=3),
            rect(*panel, pattern(12, 12, line(weave, PARCHMENT.light, 1.5, opacity=0.3)), rx=3),
            rect(9, 9, WIDTH - 18, HEIGHT - 18, "none", rx=2, stroke=BRASS.light, stroke_width=1.5),
            at(WIDTH / 2, HEIGHT / 2, circle(0, 0, 21, colours.dark, stroke=BRASS.light, stroke_width=2),
               at(0, 0, emblem(PARCHMENT.light), scale=0.72))]


def card_case():
    """What the dealer deals from. It shows no back, since each game has a design of its own."""
    leather = ramp("#8a5228")
    lip = HEIGHT - 16
    return [line([f"M4 {y}H{WIDTH - 4}" for y in (lip + 5, lip + 10)], PARCHMENT.dark, 1.6),
            rect(-2, -2, WIDTH + 4, lip + 2, sloped(leather), rx=6, stroke=OUTLINE, stroke_width=3),
            rect(5, 5, WIDTH - 10, lip - 12, "none", rx=3, stroke=BRASS.light, stroke_width=1.6, stroke_dasharray="4 4"),
            at(WIDTH / 2, lip - 28, motifs.suit("spades", BRASS.light), turn=180, scale=0.7)]


def main():
    folder = Folder()
    for name, colour in SUIT_COLOURS.items():
        # The game sets the rank as text, top left. The small sign shows the suit when a bubble covers the large one.
        signs = [at(x, y, motifs.suit(name, colour), scale=scale) for x, y, scale in ((41, 66.5, 0.98), (58.5, 13, 0.33))]
        folder.save(f"card_bg_{name}", *BOX, card(FACE_CORNER, *signs))
    for number, deck in enumerate(DECKS):
        folder.save(f"deck_{number}", *BOX, card(BACK_CORNER, back(*deck)))
    folder.save("card_bg_back", *BOX, card(HELD_CORNER, card_case()))


main()
