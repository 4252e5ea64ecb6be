"""The music and the jingles. band.py explains the notation."""

from .band import *

GALLOP = [(beat + at, beats, velocity) for beat in range(4)
          for at, beats, velocity in ((0, 0.5, 70 if beat % 2 else 60), (0.5, 0.25, 46), (0.75, 0.25, 52))]
TRAIN_BEAT = [(i / 4, BRUSH_TAP, (44, 28, 66, 32)[i % 4]) for i in range(16)] + [(0, KICK, 56), (2, KICK, 48)]
HOOVES = [(i / 2, LOW_BLOCK if i % 2 else HIGH_BLOCK, 30 if i % 2 else 38) for i in range(8)]
TWO_BEAT = [(0, 1.6, 92), (2, 1.6, 82)]


def sundown_line():
    """The menu's theme. A low guitar states the tune, the harmonica answers, horns cross open country in the minor,
    and a whistler brings it home."""
    score = Score(tempo=112, bars=32)
    opening = "A4:1.5 D5:.5 D5:1 E5:.5 F#5 | A5:3 F#5:1 | G5:1.5 E5:.5 C5:1 E5 | D5:3 B4:1 |"
    opening += "A4:1.5 D5:.5 D5:1 E5:.5 F#5 |"
    question = opening + "B5:2 A5:1 F#5 | G5:1.5 F#5:.5 E5:1 D5 | E5:3 r:1"
    answer = opening + "B5:2 A5:1 G5 | E5 G5 E5 C#5 | D5:3 r:1"
    bridge = """F#5:2 B5:1.5 A5:.5 | A5:1.5 F#5:.5 C#5:2 | D5:1 G5 B5:1.5 A5:.5 | F#5:3 D5:1 |
                E5:1.5 F#5:.5 G5:1 B5 | F#5:2 D5:1 B4 | C5 E5 G5:1.5 E5:.5 | A5:3 r:1"""
    replies = "r:4 | r:1 A2:.5 B2 D3:2 | r:4 | r:1 G2:.5 A2 B2:1 G2 | r:4 | r:1 D3:.5 E3 G3:2 | r:4 | r:2 A2:.5 B2 C#3:1"
    descant = "F#4:4 | F#4:2 A4 | G4:4 | G4:2 B4 | A4:4 | G4:2 B4 | G4 A4 | F#4:3 r:1"
    first = score.chart(0, "D | D | C | G | D | Bm | C | A")
    second, last = (score.chart(bar, "D | D | C | G | D | G | C A | D") for bar in (8, 24))
    middle = score.chart(16, "Bm | F#m | G | D | Em | Bm | C | A7")
    verses = first + second + last

    twang = score.player(TWANG_GUITAR, volume=100, pan=0.1, reverb=90)
    twang.melody(0, question, 108, octave=-2)
    twang.melody(8, replies, 88)
    score.player(HARMONICA, volume=106, pan=-0.1, reverb=70).melody(8, answer, 92)
    horn = score.player(HORN, volume=96, pan=0.2, reverb=85)
    horn.melody(16, bridge, 92, octave=-1)
    horn.melody(24, descant, 64)
    score.player(WHISTLE, volume=80, reverb=95).melody(24, answer, 92)

    guitar = score.player(STEEL_GUITAR, volume=90, pan=-0.5)
    guitar.strum(verses, "G3", GALLOP)
    guitar.pick(middle, "D3", (0, 1, 2, 3, 4, 3, 2, 1), 1, 78)
    score.player(BANJO, volume=96, pan=0.55).pick(second + last, "A3", (0, 1, 3, 0, 2, 3, 1, 2), 0.5, 66)
    strings = score.player(STRINGS, volume=68, pan=-0.2, reverb=80)
    strings.hold(middle, "F#4", 68)
    strings.hold(last, "F#3", 60)
    score.player(UPRIGHT_BASS, volume=104, reverb=15).bass(verses + middle, "F1", TWO_BEAT)
    kit = score.player(BRUSH_KIT, volume=127, reverb=35, drums=True)
    kit.beat(verses, TRAIN_BEAT)
    kit.beat(middle, HOOVES)
    kit.beat(last, [(1, TAMBOURINE, 44), (3, TAMBOURINE, 48)])
    return score.looped()


def small_stakes():
    """The table's loop: a lazy saloon piano that leaves room for voices, with a clarinet in the middle eight."""
    score = Score(tempo=84, bars=32, swing=0.64)
    opening = """r:.5 A4 C5 D5 C5:1 A4 | r:.5 A4 C#5 E5 G5:1 E5 | F5:1.5 E5:.5 D5:1 A4 | C5:.5 D5 A4+Eb5:2 r:1 |
                 D5:.5 F5:1 D5:.5 F5 D5 B4:1 | C5:.5 A4:1 C5:.5 D5 C5 A4:1 |"""
    in_sixths = """r:.5 A4 C5 D5 A4+F5:1 C5+A5 | C#5+A5:1.5 G5:.5 E5:1 C#5 | r:.5 D5 F5 A5 F5+D6:1 A5 |
                   C5+A5:.5 G5 Eb5:2 r:1 | D5+Bb5:1.5 F5:.5 D5+Ab5:1 F5 | C5+A5:1.5 F5:.5 A4+F#5:1 D5 |"""
    half_close = "B4:.5 D5 A4 G4:2.5 | r:1 G4:.5 A4 Bb4 A4 G4:1"
    full_close = "B4:.5 D5 A4 G4 Bb4 A4 G4 E4 | F4:3 r:1"
    bridge = """D5:1.5 C5:.5 Bb4:1 F4 | Db5:1.5 C5:.5 Bb4:2 | A4:.5 C5 A4 G4 F4:1 C4 | A4:3 r:1 |
                B4:1.5 A4:.5 G4:1 D4 | F4:.5 G4 B4 D5:2.5 | E5:1 D5:.5 C5 Bb4:1 G4 | C5:2 r"""
    changes = "F | A7 | Dm | F7 | Bb Bdim | F D7 |"
    chords = (score.chart(0, changes + "G7 | C7") + score.chart(8, changes + "G7 C7 | F")
              + score.chart(16, "Bb | Bbm | F | D7 | G7 | G7 | C7 | C7") + score.chart(24, changes + "G7 C7 | F"))

    right_hand = score.player(HONKY_TONK, volume=124, pan=0.15, reverb=60)
    right_hand.melody(0, opening + half_close, 70)
    right_hand.melody(8, in_sixths + full_close, 64)
    right_hand.melody(19, "r:1.5 D5:.5 F#5 A5 C6:1 | B5:1 r:3 | r:4 | r:4 | r:2 G5:.5 E5 C5 Bb4", 54)
    right_hand.melody(24, opening + full_close, 70)
    clarinet = score.player(CLARINET, volume=62, pan=-0.25, reverb=65)
    clarinet.melody(16, bridge, 72)
    clarinet.melody(24, "A3:4 | G3 | F3:2 A3 | C4:3 r:1 | D4:4 | C4:2 F#3 | G3 Bb3 | A3:3 r:1", 54)

    left_hand = score.player(PIANO, volume=96, pan=-0.1, reverb=55)
    left_hand.bass(chords, "F2", [(0, 0.9, 54), (2, 0.9, 48)])
    left_hand.strum(chords, "F3", [(1, 0.6, 48), (3, 0.6, 46)], spread=0.008)
    score.player(UPRIGHT_BASS, volume=72, reverb=15).bass(chords, "F1", TWO_BEAT)
    score.player(BRUSH_KIT, volume=127, drums=True).beat(
        chords, [(0, BRUSH_SWIRL, 36), (1, BRUSH_TAP, 44), (1, PEDAL_HAT, 36), (2, BRUSH_SWIRL, 34),
                 (3, BRUSH_TAP, 46), (3, PEDAL_HAT, 36), (3.5, BRUSH_TAP, 28)])
    return score.looped()


def making_time():
    """Travel: fiddle and banjo over the wheels of the train."""
    score = Score(tempo=126, bars=24)
    opening = "D5:.5 E5 G5:1 G5:.5 A5 B5:1 | A5:.5 G5 E5:1 D5:2 | E5:.5 G5 C6:1 B5:.5 A5 G5:1 | B5:1.5 A5:.5 G5:2 |"
    reel = opening + "E5:.5 G5 B5:1 B5:.5 A5 G5:1 | E5:.5 G5 A5 G5 E5:1 C5 | D5:.5 F#5 A5:1 F#5:.5 E5 F#5:1 | G5:3 r:1"
    whistle_stop = "G4+B4:3 r:1 | G4+B4 G4+B4:3 | E4+C5:4 | D4+B4:3 r:1 | E4+C5:2 G4+E5 | G4+D5 G4+B4 | A4+C#5:4 | A4+D5"
    verses = [chord for bar in (0, 16) for chord in score.chart(bar, "G | G | C | G | Em | C | D | G")]
    chords = verses + score.chart(8, "Em | Em | C | G | C | G | A7 | D7")

    fiddle = score.player(FIDDLE, volume=98, pan=0.15, reverb=60)
    fiddle.melody(0, reel, 90)
    fiddle.melody(16, reel, 94)
    harmonica = score.player(HARMONICA, volume=104, pan=-0.2, reverb=70)
    harmonica.melody(8, whistle_stop, 84)
    harmonica.melody(16, reel, 66, octave=-1)
    score.player(BANJO, volume=78, pan=0.5).pick(chords, "G3", (0, 2, 3, 1, 2, 3, 0, 3) * 2, 0.25, 68)
    score.player(STEEL_GUITAR, volume=84, pan=-0.5).strum(chords, "G3", [(i + 0.5, 0.4, 66) for i in range(4)])
    score.player(UPRIGHT_BASS, reverb=15).bass(chords, "F1", TWO_BEAT)
    score.player(BRUSH_KIT, volume=120, drums=True).beat(chords, TRAIN_BEAT)
    return score.looped()


def porch_waltz():
    """Town: a harmonica and a guitar in the noon heat."""
    score = Score(tempo=92, bars=24, meter=3)
    opening = "E5:2 G5:1 | E5:1.5 D5:.5 C5:1 | A4:2 C5:1 | G4:3 |"
    verse = opening + "A4:1 C5 E5 | F5:1.5 E5:.5 D5:1 | B4 D5 B4 | C5:2 r:1"
    middle = "A5:2 F5:1 | C5 F5 A5 | G5:2 E5:1 | B4:2 G#4:1 | A4 C5 E5 | F#5:2 D5:1 | G5:1.5 F5:.5 D5:1 | B4:2 r:1"
    verses = [chord for bar in (0, 16) for chord in score.chart(bar, "C | C | F | C | Am | Dm | G7 | C")]
    bridge = score.chart(8, "F | F | C | E7 | Am | D7 | G7 | G7")

    harmonica = score.player(HARMONICA, volume=100, pan=0.15, reverb=80)
    harmonica.melody(0, verse, 78)
    harmonica.melody(16, verse, 82)
    score.player(STEEL_GUITAR, volume=116, pan=0.25, reverb=70).melody(8, middle, 88, octave=-1)
    score.player(NYLON_GUITAR, volume=86, pan=-0.4).pick(verses + bridge, "E3", (0, 1, 2, 3, 2, 1), 1, 68)
    score.player(STRINGS, volume=60, reverb=80).hold(bridge + verses[8:], "G3", 54)
    score.player(UPRIGHT_BASS, volume=84, reverb=15).bass(verses + bridge, "F1", [(0, 2.6, 84)])
    return score.looped()


def jingle(tempo, *parts):
    """Parts are (program, pan, velocity, melody)."""
    score = Score(tempo, bars=parts[0][3].count("|") + 1)
    for program, pan, velocity, melody in parts:
        score.player(program, pan=pan, reverb=70).melody(0, melody, velocity)
    return score.once()


def win():
    return jingle(168,
                  (HONKY_TONK, 0.1, 100, "A4:.5 D5 F#5 A5 G5+B5:1 G5+C#6 | F#5+A5+D6:3 r:1"),
                  (BANJO, 0.5, 80, "F#4:.5 A4 D5 F#5 D5 B4 E5 C#5 | D5:.25 A4 D5 A4 D5 A4 D5:1.5 r:1"),
                  (STEEL_GUITAR, -0.5, 84, "D3+A3+F#4:2 G3+B3+D4:1 A3+C#4+E4 | D3+A3+D4+F#4:3 r:1"),
                  (UPRIGHT_BASS, 0, 100, "D2:2 G1:1 A1 | D2:3 r:1"))


def lose():
    return jingle(120,
                  (HARMONICA, 0.1, 84, "A4:1 G4:.5 F4 E4:1 C#4 | D4:2 r"),
                  (NYLON_GUITAR, -0.3, 76, "G3+Bb3+D4:2 G3+A3+E4 | D3+F3+A3:3 r:1"),
                  (UPRIGHT_BASS, 0, 84, "G1:2 A1 | D2:3 r:1"))


def trophy():
    return jingle(144,
                  (TRUMPET, 0.2, 96, "D5:.5 D5:.25 D5 G5:.5 A5 B5:2"),
                  (HORN, -0.3, 92, "B3+G4:1 D4+G4:.5 D4+F#4 D4+G4:2"),
                  (GLOCKENSPIEL, 0.4, 70, "r:2 G5:.25 B5 D6 G6:1.25"))


def sparkles():
    return jingle(200,
                  (CELESTA, -0.4, 88, "D6:.25 F#6 A6 E6 A6 B6 F#6 D7:2.25"),
                  (GLOCKENSPIEL, 0.4, 60, "r:.5 A5 D6 F#6 A6:2"))


def logo():
    """The first bars of the theme."""
    return jingle(132,
                  (TWANG_GUITAR, 0.1, 120, "A2:1.5 D3:.5 D3:1 E3:.5 F#3 | A3:3 r:1"),
                  (WHISTLE, -0.1, 76, "r:4 | A5:3 r:1"),
                  (STEEL_GUITAR, -0.4, 76, "r:4 | D3+D4+F#4:3 r:1"))
