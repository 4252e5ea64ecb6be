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
        return dsp.in_room(dsp.trimmed(speech, floor=-52), 0.07)


DEALER = Speaker("rms", size=0.97, drawl=1.0)
DEALER_LINES = {
    "flop": "The flop.",
    "turn": "Here comes the turn.",
    "river": "And the river.",
    "male_call": "The gentleman calls.",
    "female_call": "The lady calls.",
}

ACTIONS = ("fold", "raise", "check", "bet", "allin", "win")
PLAYERS = {
    "male_1": (Speaker("awb", size=1.0, drawl=1.1, hertz=132),
               ("I fold.", "I raise you.", "Check to you.", "I'll bet.", "I'm all in!", "That one's mine!")),
    "male_2": (Speaker("rms", size=1.08, drawl=1.1),
               ("I'm out.", "I'll raise.", "I'll check.", "I bet.", "Going all in.", "Much obliged.")),
    "male_3": (Speaker("awb", size=1.04, drawl=1.1, hertz=108),
               ("Too rich for me.", "I raise.", "I check.", "Here's my bet.", "All of it!", "I'll take that!")),
    "female_1": (Speaker("slt", size=0.96, drawl=1.0, hertz=205),
                 ("Not for me.", "Let's raise!", "Just a check.", "I'll bet!", "All in, boys!", "Lucky me!")),
    "female_2": (Speaker("slt", size=1.05, drawl=1.2, hertz=165),
                 ("I'm done.", "I raise.", "I check.", "My bet.", "Every last chip.", "As I thought.")),
    "female_3": (Speaker("slt", size=1.0, drawl=1.08, hertz=186),
                 ("Not this time.", "I raise.", "I check.", "I bet.", "All in!", "Why, thank you!")),
}
