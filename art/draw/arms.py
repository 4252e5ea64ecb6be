"""The arm rig: a sleeve and a hand for every frame of every move. Arguments: folder, costume, side.

Poses are those of one arm seen from above, measured from the neck: x runs outwards, y towards the table.
"""

import math
import sys
from typing import NamedTuple

from kit.palette import BRASS, OUTLINE, OXBLOOD, PARCHMENT, SHADOW, Ramp, mix, ramp
from kit.svg import (FINE_INK, INK, Folder, at, circle, ellipse, group, line, linear, path, polygon, rect, words)

FRAME_BOX = 200, 190

# From pose to picture, for each way in which the figure places a clip. They put every neck on the same spot,
# so an arm does not jump when a move starts or ends.
AS_LEFT_ARM = "matrix(-1 0 0 -1 132.5 150)"
AS_MIRRORED_RIGHT_ARM = "matrix(-1 0 0 -1 127.5 150)"
AS_RIGHT_ARM = "matrix(1 0 0 -1 112.5 150)"


class Pose(NamedTuple):
    shoulder: complex = 35 - 1j
    elbow: complex = 58 + 23j
    wrist: complex = 44 + 41j
    heading: float = 52  # degrees inwards from straight ahead
    curl: float = 0.22  # 1 is a fist
    spread: float = 0.35
    lift: float = 0  # 1 is a hand's breadth above the table
    drum: float = 0  # how far the fingers ripple
    beat: float = 0  # where the ripple is, in turns
    knock: float = 0  # strength of the marks of a knock


REST = Pose()
POISED = Pose(elbow=59 + 22j, wrist=47 + 42j, heading=30, curl=0.4, spread=0.6, drum=1)
FIST_UP = Pose(elbow=58 + 22j, wrist=48 + 40j, heading=26, curl=1, spread=0, lift=1)
FIST_DOWN = FIST_UP._replace(elbow=56 + 25j, wrist=45 + 48j, heading=22, lift=0, knock=1)
BRACED = REST._replace(curl=0.05, spread=0.7)
HOLDING_DECK = Pose(elbow=58 + 25j, wrist=45 + 45j, heading=66, curl=0.5, spread=0.1)

# A move is its key poses by frame, at 15 frames a second. Play waits for the last frame.
CALL = {
    0: REST,
    3: Pose(34 - 2j, 60 + 19j, 42 + 38j, heading=58, curl=0.65, spread=0.1, lift=0.6),
    5: Pose(34 + 3j, 45 + 31j, 22 + 52j, heading=36, curl=0.5, spread=0.2, lift=0.1),
    8: Pose(33 + 8j, 31 + 44j, 13 + 77j, heading=17, curl=0.1, spread=0.5),
    9: Pose(33 + 8j, 31 + 44j, 13 + 78j, heading=15, curl=0, spread=0.9, lift=0.3),
    13: REST,
}
# The figure itself leans in and twists during a raise, so the arm pushes straight ahead.
RAISE = {
    0: REST,
    3: Pose(35 - 3j, 60 + 12j, 44 + 24j, heading=48, curl=0.7, spread=0.2, lift=0.9),
    5: Pose(35 + 0j, 54 + 22j, 39 + 41j, heading=28, curl=0.4, spread=0.6, lift=0.2),
    8: Pose(35 + 4j, 42 + 37j, 35 + 69j, heading=6, curl=0, spread=1),
    10: Pose(35 + 4j, 42 + 37j, 35 + 70j, heading=2, curl=0, spread=1.2, lift=0.3),
    16: REST,
}
FOLD = {
    0: REST,
    2: Pose(34 + 1j, 50 + 30j, 27 + 54j, heading=42, curl=0.3, spread=0.2, lift=0.4),
    4: Pose(34 + 1j, 47 + 31j, 20 + 53j, heading=66, curl=0.7, spread=0, lift=0.2),
    6: Pose(34 + 6j, 40 + 40j, 28 + 72j, heading=-6, curl=0, spread=1, lift=0.9),
    8: Pose(34 + 6j, 44 + 39j, 40 + 71j, heading=-26, curl=0.05, spread=1.1, lift=1),
    13: REST,
}
CHECK = {0: REST, 2: FIST_UP, 3: FIST_DOWN, 5: FIST_UP, 6: FIST_DOWN, 8: FIST_DOWN._replace(knock=0), 11: REST}
# Frames 4 to 7 repeat for as long as the player thinks.
TAP = {0: REST, 3: POISED._replace(drum=0.5, beat=-0.25), **{4 + i: POISED._replace(beat=i / 4) for i in range(5)}}
# During the deal only the first two frames are shown, so they hold the whole flick.
DEAL = {
    0: Pose(34 + 1j, 45 + 30j, 20 + 49j, heading=62, curl=0.6, spread=0, lift=0.3),
    1: Pose(34 + 5j, 40 + 37j, 20 + 66j, heading=12, curl=0.05, spread=0.8, lift=0.7),
    3: Pose(34 + 6j, 40 + 39j, 26 + 71j, heading=-8, curl=0, spread=1, lift=0.8),
    8: REST,
}
# The first frame stands for a second while the dealer's turning body sweeps it over the felt.
COLLECT = {
    0: Pose(35 + 2j, 58 + 29j, 62 + 58j, heading=12, curl=0.15, spread=0.6),
    3: Pose(35 + 1j, 58 + 26j, 47 + 49j, heading=50, curl=0.6, spread=0.1),
    7: REST,
}


def other_arm(move, pose):
    """What the left arm does while the right one makes a move."""
    last = max(move)
    return {0: REST, 2: pose, last - 2: pose, last: REST}


PLAYER_MOVES = {
    "left": {
        "initstate": ({0: REST}, AS_LEFT_ARM),
        "call": (CALL, AS_MIRRORED_RIGHT_ARM),
        "bet": (CALL, AS_MIRRORED_RIGHT_ARM),
        "raise": (RAISE, AS_MIRRORED_RIGHT_ARM),
        "tap": (TAP, AS_MIRRORED_RIGHT_ARM),
        "check": (other_arm(CHECK, BRACED), AS_LEFT_ARM),
        "fold": (other_arm(FOLD, REST._replace(curl=0.8, spread=0)), AS_LEFT_ARM),
    },
    "right": {"check": (CHECK, AS_RIGHT_ARM), "fold": (FOLD, AS_RIGHT_ARM)},
}
DEALER_MOVES = {
    "left": {
        "initstate": ({0: REST}, AS_LEFT_ARM),
        "deal": ({0: HOLDING_DECK, 5: HOLDING_DECK, max(DEAL): REST}, AS_LEFT_ARM),
        "collect": (COLLECT, AS_MIRRORED_RIGHT_ARM),
    },
    "right": {"deal": (DEAL, AS_RIGHT_ARM)},
}


def frames(move):
    """The pose of every frame, eased from key to key."""
    keys = sorted(move)
    for start, end in zip(keys, keys[1:]):
        for frame in range(start, end):
            time = (frame - start) / (end - start)
            share = (time + time * time * (3 - 2 * time)) / 2
            yield Pose(*(a + (b - a) * share for a, b in zip(move[start], move[end])))
    yield move[keys[-1]]


def xy(point):
    return point.real, point.imag


class Bone:
    """A tapering limb between two joints."""

    def __init__(self, start, end, start_radius, end_radius):
        self.start, self.end, self.radii = start, end, (start_radius, end_radius)
        self.direction = (end - start) / abs(end - start)
        self.turn = math.degrees(math.atan2(-self.direction.real, self.direction.imag))

    def point(self, along, across):
        """`along` runs from 0 to 1, `across` from -1 on the inner edge to 1 on the outer."""
        radius = self.radii[0] + (self.radii[1] - self.radii[0]) * along
        return xy(self.start + (self.end - self.start) * along - 1j * self.direction * radius * across)

    def outline(self, round_end=True):
        first, last = self.radii
        end = ("A", last, last, "0 0 1") if round_end else "L"
        return words("M", self.point(0, 1), "Q", self.point(0.5, 1.12), self.point(1, 1), end, self.point(1, -1),
                     "Q", self.point(0.5, -1.12), self.point(0, -1), "A", first, first, "0 0 1", self.point(0, 1), "Z")

    def crease(self, along, start, end, sag=0.1):
        return words("M", self.point(along, start), "Q", self.point(along + sag, (start + end) / 2),
                     self.point(along, end))


class Hand(NamedTuple):
    skin: Ramp
    size: tuple
    nails: str


# Knuckle, length and fan angle, from the index finger to the little one.
FINGERS = [(-5.4 + 12j, 11.5, -11), (-1.6 + 13j, 12.8, -2), (2.2 + 12.5j, 11.8, 7), (5.7 + 11j, 9.2, 19)]
FINGER_WIDTH = 3.5
PALM = "M-5.5-6L-5.8 1Q-8.2 6-7.3 12.5Q0 16 7.5 11.5Q8.2 5 5.6 0L5.5-6Z"


def digits(pose):
    """The root, middle joint and tip of each finger and of the thumb, and how far each is bent."""
    for index, (root, length, fan) in enumerate(FINGERS):
        curl = pose.curl + 0.42 * pose.drum * math.cos(math.tau * (pose.beat + index / 4))
        angle = math.radians(fan * pose.spread * 1.3)
        reach = complex(math.sin(angle), math.cos(angle)) * length * (1 - 0.72 * curl)
        yield root, root + reach * 0.55 + 0.4, root + reach, curl
    opening = pose.spread * 0.7 - pose.curl * 0.6
    yield -4.5 + 2j, complex(-10 - opening * 1.5, 5.5), complex(-10.8 - opening * 5, 12.5 - opening * 2), pose.curl / 2


def draw_hand(pose, hand):
    skin = hand.skin
    fingers = [(words("M", xy(root), "Q", xy(joint), xy(tip)), joint, tip, curl)
               for root, joint, tip, curl in digits(pose)]
    shadow = group(path(PALM, SHADOW), [line(d, SHADOW, 6.5) for d, *_ in fingers], opacity=0.28 - 0.08 * pose.lift)
    parts = [at(1.2 + 2.5 * pose.lift, 1 + 3 * pose.lift, shadow), path(PALM, "none", stroke=OUTLINE, stroke_width=2.4)]
    parts += [line(d, OUTLINE, FINGER_WIDTH + 2.4) for d, *_ in fingers]
    for d, joint, tip, curl in fingers:
        parts += [line(d, mix(skin.dark, OUTLINE, 0.5), FINGER_WIDTH + 1), line(d, skin.mid, FINGER_WIDTH),
                  line(d, skin.light, 1.2, opacity=0.7)]
        if curl < 0.45:
            parts.append(circle(*xy(tip + (joint - tip) * 0.06), 1.15, hand.nails))
    parts += [path(PALM, skin.mid), ellipse(-0.5, 7, 5, 5.5, skin.light, opacity=0.55),
              line("M6 1Q7.3 6 6.7 10.5", skin.dark, 1.4, opacity=0.5),
              line("M-3.3 11L-2.6 7.5M.3 11.8V7.8M3.8 11L3.1 7.5", skin.dark, 0.7, opacity=0.7)]
    if pose.knock > 0.6:
        parts.append(line("M-12 20L-16 24M-5 23L-6.5 28.5M4 23L5.5 28.5M11 19L15 23", PARCHMENT.light, 1.6))
    nearness = 1 + 0.16 * pose.lift
    return at(*xy(pose.wrist), parts, turn=pose.heading, scale=[side * nearness for side in hand.size])


def draw_sleeve(pose, cloth, radii, trimmings):
    """The sleeve carries its half of the shoulders, so the arms stay joined when the figure leans."""
    upper = Bone(pose.shoulder, pose.elbow, *radii[:2])
    fore = Bone(pose.elbow, pose.wrist, radii[1], radii[2] * (1 + 0.12 * pose.lift))
    x, y = xy(pose.shoulder)
    trunk = words("M -3 -22 Q 22 -22", x + 3, y - radii[0] + 0.5, "L", x, y + radii[0], "Q 15 17 -3 17")
    shapes = [trunk, upper.outline(), fore.outline(round_end=False)]

    def ridge(across):
        return words("M 0", -2 - 14 * across, "L", upper.point(0.1, across), upper.point(0.92, across),
                     fore.point(0.15, across), fore.point(0.75, across))

    creases = [upper.crease(0.62, -0.95, -0.1), upper.crease(0.8, -0.8, 0.3), fore.crease(0.36, -0.9, 0.1, -0.1),
               fore.crease(0.55, 0, 0.9)]
    return [group([path(d, SHADOW, stroke=SHADOW, stroke_width=7) for d in shapes[1:]], opacity=0.2),
            [line(d, OUTLINE, 3) for d in shapes], [path(d, cloth.dark) for d in shapes],
            line(ridge(0.12), cloth.mid, radii[1] * 1.45), line(ridge(0.25), cloth.light, radii[1] * 0.5, opacity=0.6),
            line(creases, mix(cloth.dark, OUTLINE, 0.3), 0.9), trimmings(upper, fore)]


def at_wrist(fore, *children):
    return at(*xy(fore.end), *children, turn=fore.turn, scale=(fore.radii[1] / 8, 1))


def shirt_cuff(stud):
    return [rect(-7.6, -4, 15.2, 6, linear(PARCHMENT.dark, "#fffdf5", PARCHMENT.mid, end=(1, 0)), rx=1.5, **INK),
            circle(4, -0.6, 1.3, stud)]


def jacket_trimmings(upper, fore):
    leather = ramp("#9a6434")
    seam = upper.crease(0.12, -0.95, 0.95, 0.22)
    return [line(seam, OUTLINE, 0.9),
            line(upper.crease(0.19, -0.9, 0.9, 0.22), BRASS.light, 0.7, stroke_dasharray="1.4 1.6"),
            at_wrist(fore, shirt_cuff(PARCHMENT.light),
                     path("M-9.6-9Q0-7 9.6-9L8.6-1.5Q0 0-8.6-1.5Z",
                          linear(leather.dark, leather.light, leather.mid, end=(1, 0)), **INK),
                     [circle(x, -4.4, 1.1, BRASS.light) for x in (-4.5, 0, 4.5)])]


def dress_trimmings(upper, fore):
    puff = Bone(upper.start, upper.start + upper.direction * 9, 13, 12)
    gathers = [("M", puff.point(0.2, across), "Q", puff.point(1.3, across * 1.1),
                puff.point(2.1 - abs(across), across * 0.7))
               for across in (-0.6, -0.2, 0.2, 0.6)]
    lace = "M-8-3L-10 2" + "a2 2.3 0 0 0 4 .6a2 2.3 0 0 0 4 .3a2 2.3 0 0 0 4 0a2 2.3 0 0 0 4-.3a2 2.3 0 0 0 4-.6L8-3Z"
    return [path(puff.outline(), PLUM.mid, **INK), circle(*puff.point(0.6, 0.2), 7.5, PLUM.light, opacity=0.6),
            line(gathers, PLUM.dark, 0.9),
            [circle(*fore.point(along, 0.45), 0.9, PARCHMENT.light) for along in (0.3, 0.47, 0.64)],
            at_wrist(fore, path(lace, PARCHMENT.light, **FINE_INK),
                     line("M-5-2L-6 2M-1.7-2L-2 2.5M1.7-2L2 2.5M5-2L6 2", PARCHMENT.dark, 0.7),
                     rect(-8.8, -5, 17.6, 3.2, BRASS.mid, rx=1.2, **FINE_INK))]


def dealer_trimmings(upper, fore):
    stripes = [("M", upper.point(-0.12, across), "L", upper.point(0.9, across), fore.point(0.2, across),
                fore.point(0.95, across)) for across in (-0.7, -0.24, 0.24, 0.7)]
    garter = polygon([upper.point(0.46, -1.12), upper.point(0.46, 1.12), upper.point(0.6, 1.12),
                      upper.point(0.6, -1.12)])
    x, y = xy(upper.start)
    waistcoat = words("M -3 -22 Q 20 -22", x, y - 13, "Q", x + 5, y, x - 5, y + 13, "Q 15 17 -3 17")
    return [line(stripes, OXBLOOD.light, 1.7, opacity=0.9), path(garter, "#2e2a30", **FINE_INK),
            circle(*upper.point(0.53, 0.3), 1.4, BRASS.light), path(waistcoat, "#37323b", **INK),
            at_wrist(fore, shirt_cuff(BRASS.dark))]


DENIM = Ramp("#35557c", "#4f769f", "#83a6c6")
PLUM = Ramp("#66385f", "#90588a", "#bf8cb0")
LINEN = Ramp("#cdb78c", "#f4e8c8", "#fffdf5")
MANS_HAND = Hand(Ramp("#b0714a", "#dea072", "#f2c396"), (1.06, 1), "#f7d9bb")
WOMANS_HAND = Hand(Ramp("#c58660", "#efbb93", "#fbd9b8"), (0.88, 0.95), "#c02f35")


class Costume(NamedTuple):
    gender: str
    layer: str
    cloth: Ramp
    radii: tuple  # at the shoulder, elbow and wrist
    trimmings: object
    hand: Hand
    moves: dict


COSTUMES = {
    "boy": Costume("boy", "cloth", DENIM, (13, 10.5, 8), jacket_trimmings, MANS_HAND, PLAYER_MOVES),
    "girl": Costume("girl", "cloth", PLUM, (10.5, 8.3, 6), dress_trimmings, WOMANS_HAND, PLAYER_MOVES),
    "dealer": Costume("boy", "stripes", LINEN, (12.5, 10.5, 7.8), dealer_trimmings, MANS_HAND, DEALER_MOVES),
}


def main(wearer, side):
    folder = Folder()
    costume = COSTUMES[wearer]
    for name, (move, placement) in costume.moves[side].items():
        for number, pose in enumerate(frames(move)):
            layers = {costume.layer: draw_sleeve(pose, costume.cloth, costume.radii, costume.trimmings)}
            # The dealer rests the same hands as the other men.
            if (wearer, name) != ("dealer", "initstate"):
                layers["skin"] = draw_hand(pose, costume.hand)
            for layer, drawing in layers.items():
                folder.save(f"{costume.gender}_{layer}_{side}_{name}_{number:02}", *FRAME_BOX,
                            group(drawing, transform=placement))


main(*sys.argv[2:])
