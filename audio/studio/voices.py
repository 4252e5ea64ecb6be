"""Who says what at the table, spoken by Flite."""

import subprocess
import tempfile
from dataclasses import dataclass

from . import dsp


@dataclass
class Speaker:
    voice: str
    size: float  # Above 1 the whole throat is larger: a lower pitch and a darker timbre.
    drawl: float  # Above 1 is slower.
    hertz: int = 0  # Mean pitch before `size`; 0 keeps the voice's own.

    def say(self, words):
        settings = {"duration_stretch": self.drawl / self.size}
        if self.hertz:
            settings |= {"int_f0_target_mean": self.hertz, "int_f0_target_stddev": self.hertz / 7}
        options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value}")]
        with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
            subprocess.run(["flite", "-voice", self.voice, *options, "-t", words, "-o", wave.name], check=True)
            speech = dsp.read(wave.name, 1, "gain", -12, "speed", 1 / self.size, "rate", dsp.RATE,
                              "highpass", 85, "equalizer", 220, "1q", -4, "equalizer", 3400, "0.8q", 4)
        return dsp.in_room(dsp.trimmed(speech, floor=-40, window=0.01), 0.07)


# A line ends before the game's next request can come at the normal speed: 0.8 s after a check, 0.9 s after a call
# or a fold, 1 s after a street; `measure` holds each action to its share.
DEALER = Speaker("rms", size=0.97, drawl=0.85)
DEALER_LINES = {
    "flop": "The flop.",
    "turn": "The turn.",
    "river": "And the river.",
    "male_call": "He calls.",
    "female_call": "She calls.",
}

ACTIONS = ("fold", "raise", "check", "bet", "allin", "win")
PLAYERS = {
    "male_1": (Speaker("awb", size=1.0, drawl=1.0, hertz=132),
               ("I fold.", "I raise you.", "Check to you.", "I'll bet.", "I'm all in!", "That one's mine!")),
    "male_2": (Speaker("kal16", size=1.0, drawl=1.0, hertz=112),
               ("I'm out.", "I'll raise.", "I'll check.", "I bet.", "Going all in.", "Much obliged.")),
    "male_3": (Speaker("awb", size=1.04, drawl=1.0, hertz=108),
               ("Too rich.", "I raise.", "I check.", "Here's my bet.", "All of it!", "I'll take that!")),
    "female_1": (Speaker("slt", size=0.96, drawl=0.95, hertz=205),
                 ("Not for me.", "Let's raise!", "Just a check.", "I'll bet!", "All in, boys!", "Lucky me!")),
    "female_2": (Speaker("slt", size=1.05, drawl=1.0, hertz=165),
                 ("I'm done.", "I raise.", "I check.", "My bet.", "All my chips.", "As I thought.")),
    "female_3": (Speaker("slt", size=1.0, drawl=1.0, hertz=186),
                 ("Not now.", "I raise.", "I check.", "I bet.", "All in!", "Why, thank you!")),
}
