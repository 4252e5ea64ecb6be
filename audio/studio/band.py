"""A small notation for scores, played by FluidSynth.

Bars are divided by "|". A melody's bar holds notes such as "F#4:1.5" (pitch and beats; the length carries on to the
notes that follow), "C4+E4" (together) and "r" (a rest). A chart's bar holds one chord, or several of equal length.
"""

import random
import re
import subprocess
import tempfile
from dataclasses import dataclass

import mido

from . import dsp

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_BEAT = 960
DRUM_CHANNEL = 9
RING_OUT_SECONDS = 5

# General MIDI programs.
PIANO, HONKY_TONK, CELESTA, GLOCKENSPIEL = 0, 3, 8, 9
HARMONICA, NYLON_GUITAR, STEEL_GUITAR, TWANG_GUITAR, UPRIGHT_BASS = 22, 24, 25, 27, 32
BRUSH_KIT, STRINGS, TRUMPET, HORN, CLARINET, WHISTLE, BANJO, FIDDLE = 40, 49, 56, 60, 71, 78, 105, 110

# Keys of the brush kit.
KICK, BRUSH_TAP, BRUSH_SWIRL, PEDAL_HAT, TAMBOURINE, HIGH_BLOCK, LOW_BLOCK = 36, 38, 40, 44, 54, 76, 77

CHORD_STEPS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "dim": (0, 3, 6, 9)}


def split_name(name):
    """"Bb7" gives (10, "7")."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return "C.D.EF.G.A.B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental], rest


def key_of(note):
    step, octave = split_name(note)
    return step + 12 * (int(octave) + 1)


@dataclass
class Chord:
    name: str
    start: float
    beats: float

    def tones(self, lowest):
        """Root, third, fifth and seventh, each in the octave that begins at the given note."""
        root, quality = split_name(self.name)
        floor = key_of(lowest)
        return [floor + (root + step - floor) % 12 for step in CHORD_STEPS[quality]]

    def voicing(self, lowest):
        """Close position; a fixed floor makes each voice move by a small step from chord to chord."""
        return sorted(self.tones(lowest))


class Player:
    """One instrument. Its timing and touch waver a little, the same way at every rendering."""

    def __init__(self, score, channel):
        self._score = score
        self._channel = channel

    def note(self, key, start, beats, velocity):
        score = self._score
        begin = max(0, score.swung(start) + score.chance.uniform(-0.008, 0.008))
        velocity = round(velocity + score.chance.uniform(-4, 4))
        score.add(begin, "note_on", channel=self._channel, note=key, velocity=velocity)
        score.add(score.swung(start + beats) - 0.02, "note_off", channel=self._channel, note=key)

    def melody(self, first_bar, text, velocity, octave=0):
        start, beats = first_bar * self._score.meter, 1
        for number, bar in enumerate(text.split("|"), first_bar + 1):
            for word in bar.split():
                notes, _, length = word.partition(":")
                beats = float(length or beats)
                accent = 4 if beats > 1 else -6 if start % 1 else 0
                for note in notes.split("+") if notes != "r" else ():
                    self.note(key_of(note) + 12 * octave, start, beats, velocity + accent)
                start += beats
            if start != number * self._score.meter:
                raise ValueError(f"bar {number} does not add up: {bar}")

    def strum(self, chords, lowest, strokes, spread=0.02):
        """Strokes are (beat in the bar, beats, velocity); those off the beat go from the top string down."""
        for chord, start, _, beats, velocity in self._pattern(chords, strokes):
            for string, key in enumerate(chord.voicing(lowest)[:: -1 if start % 1 else 1]):
                self.note(key, start + string * spread, beats - string * spread, velocity)

    def pick(self, chords, lowest, strings, beats, velocity):
        """A broken chord over each bar; string 3 is string 0 an octave up."""
        step = self._score.meter / len(strings)
        for chord, start, _, string in self._pattern(chords, [(i * step, s) for i, s in enumerate(strings)]):
            key = sorted(chord.tones(lowest)[:3])[string % 3] + 12 * (string // 3)
            self.note(key, start, min(beats, chord.start + chord.beats - start), velocity - (8 if start % 1 else 0))

    def bass(self, chords, lowest, strokes):
        """The root when a chord arrives, the fifth after that."""
        for chord, start, _, beats, velocity in self._pattern(chords, strokes):
            self.note(chord.tones(lowest)[0 if start == chord.start else 2], start, beats, velocity)

    def hold(self, chords, lowest, velocity):
        for chord in chords:
            for key in chord.voicing(lowest):
                self.note(key, chord.start, chord.beats, velocity)

    def beat(self, chords, hits):
        """Hits are (beat in the bar, drum, velocity)."""
        for _, start, _, drum, velocity in self._pattern(chords, hits):
            self.note(drum, start, 0.25, velocity)

    def _pattern(self, chords, rows):
        for chord in chords:
            bar = chord.start - chord.start % self._score.meter
            for row in rows:
                if chord.start <= bar + row[0] < chord.start + chord.beats:
                    yield chord, bar + row[0], *row


class Score:
    def __init__(self, tempo, bars, meter=4, swing=0.5):
        """Swing is where in the beat its second half falls."""
        self.meter = meter
        self.chance = random.Random(tempo)
        self._tempo = tempo
        self._beats = bars * meter
        self._swing = swing
        self._events = []
        self._free_channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)

    def player(self, program, volume=100, pan=0, reverb=45, drums=False):
        channel = DRUM_CHANNEL if drums else next(self._free_channels)
        self.add(0, "program_change", channel=channel, program=program)
        for control, value in {7: volume, 10: round(64 + 63 * pan), 91: reverb}.items():
            self.add(0, "control_change", channel=channel, control=control, value=value)
        return Player(self, channel)

    def chart(self, first_bar, text):
        chords = []
        for number, bar in enumerate(text.split("|"), first_bar):
            beats = self.meter / len(bar.split())
            chords += [Chord(name, number * self.meter + i * beats, beats) for i, name in enumerate(bar.split())]
        return chords

    def swung(self, beat):
        part = beat % 1
        return beat + (2 * self._swing - 1) * min(part, 1 - part)

    def add(self, beat, kind, **fields):
        self._events.append((round(beat * TICKS_PER_BEAT), mido.Message(kind, **fields)))

    def once(self):
        """The piece, with its last notes ringing out."""
        with tempfile.TemporaryDirectory() as folder:
            self._midi().save(f"{folder}/score.mid")
            room = ["-osynth.reverb.room-size=0.62", "-osynth.reverb.damp=0.4", "-osynth.reverb.level=0.7"]
            subprocess.run(["fluidsynth", "-niq", "-C0", "-g0.4", f"-r{dsp.RATE}", "-Ofloat", *room,
                            "-F", f"{folder}/score.wav", SOUND_FONT, f"{folder}/score.mid"], check=True)
            return dsp.read(f"{folder}/score.wav", 2, "highpass", 35)

    def looped(self):
        """Exactly one pass, with what rings on past its end laid under its beginning."""
        sound = self.once()
        length = dsp.frames(self._beats * 60 / self._tempo)
        return dsp.mix((0, sound[:length]), (0, sound[length:]))

    def _midi(self):
        track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self._tempo))])
        now = 0
        for tick, message in sorted(self._events, key=lambda event: event[0]):
            track.append(message.copy(time=tick - now))
            now = tick
        end = round((self._beats + RING_OUT_SECONDS * self._tempo / 60) * TICKS_PER_BEAT)
        track.append(mido.MetaMessage("end_of_track", time=end - now))
        return mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track])
