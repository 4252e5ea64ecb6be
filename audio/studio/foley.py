"""Things on the table, built from how they vibrate: a blow rings an object's modes, and a slide is shaped noise."""

import numpy as np

from .dsp import RATE, envelope, filtered, in_room, mix, times

# A mode is (hertz, seconds to fall to 1/e, strength).
CLAY_CHIP = [(2350, 0.005, 0.5), (3900, 0.009, 1), (5450, 0.008, 0.8), (7600, 0.005, 0.5), (10300, 0.003, 0.25)]
TABLE_TOP = [(118, 0.035, 0.7), (196, 0.028, 1), (317, 0.02, 0.9), (468, 0.015, 0.8), (705, 0.011, 0.6),
             (1090, 0.007, 0.45), (1730, 0.004, 0.3)]
FELT = [(150, 0.012, 1), (260, 0.009, 0.7), (430, 0.006, 0.4)]
LATCH = [(820, 0.008, 0.7), (1480, 0.007, 1), (2650, 0.004, 0.6), (4300, 0.002, 0.3)]
COIN = [(3120, 0.06, 0.5), (5270, 0.09, 1), (7480, 0.06, 0.6), (11200, 0.03, 0.3)]
TILL_BELL = [(2093, 0.3, 1), (2099, 0.28, 0.5), (5020, 0.14, 0.45), (8650, 0.06, 0.2)]


def noise(chance, seconds, band):
    return filtered(chance.standard_normal(times(seconds).shape), "bandpass", band)


def burst(chance, band, decay):
    t = times(decay * 8)
    return noise(chance, decay * 8, band) * np.exp(-t / decay) * np.minimum(1, t / 0.0004)


def strike(chance, modes, detune=0.03):
    """No two blows land on the same spot, so each rings the modes a little differently."""
    t = times(8 * max(decay for _, decay, _ in modes))
    pitch = 1 + chance.uniform(-detune, detune)
    ring = sum(strength * chance.uniform(0.7, 1) * np.sin(2 * np.pi * hertz * pitch * t) * np.exp(-t / decay)
               for hertz, decay, strength in modes)
    return ring * np.minimum(1, t / 0.0003)


def slide(chance, seconds, loudest, band):
    """Card stock on cloth; the weave makes the hiss flutter."""
    weave = noise(chance, seconds, (40, 300))
    shape = envelope(seconds, (0, 0), (loudest, 1), (seconds, 0)) ** 2
    return noise(chance, seconds, band) * shape * (1 + 0.3 * weave / weave.std())


def card_snap(chance):
    return mix((0, burst(chance, (1400, 7000), 0.004)), (0.001, 0.9 * burst(chance, (350, 1300), 0.009)),
               (0.002, 0.12 * strike(chance, FELT)))


def deal_card(chance):
    """Over before the next card leaves the deck, 0.15 s later."""
    return in_room(mix((0, 0.5 * burst(chance, (2200, 8000), 0.003)),
                       (0.002, 0.5 * slide(chance, 0.1, 0.03, (1300, 6000))),
                       (0.07, 0.6 * card_snap(chance))), 0.12)


def turn_card(chance):
    return in_room(mix((0, 0.35 * slide(chance, 0.17, 0.11, (900, 5000))),
                       (0.125, 0.6 * burst(chance, (2000, 8000), 0.003)),
                       (0.165, card_snap(chance)),
                       (0.18, 0.14 * slide(chance, 0.16, 0.03, (600, 3200)))), 0.18)


def chips(chance):
    """A short stack lands on the felt, and the chips dropped after it rattle to rest."""
    clacks = [(0, 0.8), (0.021, 0.5), (0.074, 1), (0.098, 0.45), (0.113, 0.25), (0.163, 0.85), (0.205, 0.7),
              (0.236, 0.45), (0.26, 0.33), (0.278, 0.22), (0.292, 0.14), (0.303, 0.08)]
    blows = [(start, force * mix((0, strike(chance, CLAY_CHIP, 0.13)), (0, 2 * burst(chance, (1200, 9000), 0.0016))))
             for start, force in clacks]
    return in_room(mix(*blows, (0, 0.45 * strike(chance, FELT)), (0.075, 0.25 * strike(chance, FELT)),
                       (0.02, 0.1 * slide(chance, 0.25, 0.08, (700, 3500)))), 0.22)


def knock(chance):
    def knuckle():
        return mix((0, strike(chance, TABLE_TOP)), (0, 3 * burst(chance, (500, 3200), 0.003)))

    # The second finger lands a moment after the first.
    return in_room(mix((0, knuckle()), (0.006, 0.3 * knuckle()), (0.155, 0.85 * knuckle()), (0.163, 0.25 * knuckle())), 0.25)


def click(chance):
    return in_room(mix((0, strike(chance, LATCH)), (0, burst(chance, (1500, 6000), 0.0015)),
                       (0.045, 0.4 * strike(chance, LATCH, 0.2))), 0.12)


def till(chance):
    coins = [(0.2 + start, 0.35 * (1 - 2 * start) * strike(chance, COIN, 0.15)) for start in chance.uniform(0, 0.35, 8)]
    return in_room(mix((0, strike(chance, LATCH)), (0.05, 0.7 * strike(chance, TABLE_TOP)),
                       (0.1, strike(chance, TILL_BELL, 0)), *coins), 0.2)


def rooster(chance):
    def syllable(seconds, *pitches):
        rasp = noise(chance, seconds, (20, 140))
        phase = 2 * np.pi * np.cumsum(envelope(seconds, *pitches) * (1 + 0.012 * rasp / rasp.std()), axis=0) / RATE
        # A strained throat doubles its period, which adds tones between the harmonics.
        throat = sum(np.sin(n * phase) / n for n in range(1, 12)) * (1 + 0.3 * np.sin(phase / 2))
        beak = filtered(throat, "bandpass", (1100, 1700)) + 1.4 * filtered(throat, "bandpass", (2300, 3200))
        shape = envelope(seconds, (0, 0), (0.025, 1), (seconds * 0.7, 0.85), (seconds, 0))
        return (beak + 0.15 * throat + 0.15 * noise(chance, seconds, (1500, 4500))) * shape

    return in_room(mix((0, 0.7 * syllable(0.14, (0, 430), (0.06, 560), (0.14, 520))),
                       (0.18, 0.8 * syllable(0.13, (0, 540), (0.05, 660), (0.13, 600))),
                       (0.35, 0.9 * syllable(0.24, (0, 580), (0.07, 740), (0.24, 660))),
                       (0.62, syllable(0.95, (0, 620), (0.1, 780), (0.6, 740), (0.8, 640), (0.95, 430)))), 0.35)
