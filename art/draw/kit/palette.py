"""The colours of the game. A ramp runs from dark to light."""

from typing import NamedTuple


class Ramp(NamedTuple):
    dark: str
    mid: str
    light: str


def mix(colour, other, share):
    """`colour` with a share of `other` stirred in."""
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def ramp(colour):
    """The shade and the sunlit side of a colour."""
    return Ramp(mix(colour, "#1d0f14", 0.36), colour, mix(colour, "#fff3d6", 0.27))


OUTLINE = "#2b1a10"
SHADOW = "#140a05"
WALNUT = Ramp("#4a2c17", "#6b4226", "#8f5e36")
BRASS = Ramp("#a87b24", "#d9a940", "#f5d77e")
OXBLOOD = Ramp("#5a1718", "#7d2323", "#a63a30")
FELT = Ramp("#14452f", "#1e6142", "#2c7a54")
PARCHMENT = Ramp("#d9bf8c", "#efdcb0", "#fbf2d9")
SUNSET = Ramp("#c8501e", "#ec7f2b", "#f9b54c")
DUSK = Ramp("#1f3149", "#2f4a6b", "#4f739c")
IRON = Ramp("#24222a", "#45434d", "#7b7883")
SILVER = Ramp("#858a92", "#c4c8cc", "#f4f4ee")
