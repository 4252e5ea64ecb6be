"""The illustrations of the main menu ("main") or of the splash and upsell screens ("upsell")."""

import sys

from illustrations import cowhands, landscape, logo, props
from kit.svg import Folder

SCREEN = (landscape.WIDTH, landscape.HEIGHT)
PICTURES = {
    "main": (
        ("MM_back", SCREEN, landscape.sunset),
        ("MM_logo", (460, 272), logo.logo),
        ("MM_cowboy", (330, 460), cowhands.cowboy),
        ("MM_chip", (150, 130), props.winnings),
    ),
    "upsell": (
        ("upsell_back", SCREEN, landscape.nightfall),
        ("upsell_wood", SCREEN, landscape.timber),
        ("upsell_bar", landscape.SILL, landscape.sill),
        ("upsell_gold", (200, 160), props.gold_pile),
        ("upsell_KOT", (480, 80), logo.wordmark),
        ("upsell_cowgirl", (250, 375), cowhands.cowgirl),
        ("upsell_cards", (230, 120), props.winning_hand),
    ),
}


def main():
    folder = Folder()
    for name, size, draw in PICTURES[sys.argv[2]]:
        folder.save(name, *size, draw())


main()
