"""Signal tools. A signal is a float array of frames: one column for mono, two for stereo."""

import subprocess

import numpy as np
from scipy import ndimage, signal

RATE = 48000


def frames(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(frames(seconds))[:, None] / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(ratio):
    return 20 * np.log10(max(ratio, 1e-9))


def read(path, channels, *effects):
    """Any file that sox reads, after the given sox effects."""
    command = ["sox", "-V1", "-R", path, "-t", "f32", "-r", RATE, "-c", channels, "-", *effects]
    raw = subprocess.run(list(map(str, command)), check=True, stdout=subprocess.PIPE).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, channels).astype(float)


def write_ogg(path, sound):
    path.parent.mkdir(exist_ok=True)
    command = ["oggenc", "-Q", "-q4", "--serial=1", "-r", f"-C{sound.shape[1]}", f"-R{RATE}", "-o", path, "-"]
    subprocess.run(command, check=True, input=np.round(sound * 32767).astype("<i2").tobytes())


def filtered(sound, kind, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def envelope(seconds, *points):
    """Straight lines through (second, value) points."""
    return np.interp(times(seconds), *zip(*points))


def mix(*placed):
    """The sum of (start second, sound) pairs."""
    length = max(frames(start) + len(sound) for start, sound in placed)
    total = np.zeros((length, max(sound.shape[1] for _, sound in placed)))
    for start, sound in placed:
        total[frames(start) : frames(start) + len(sound)] += sound
    return total


def faded(sound, fade_in, fade_out):
    seconds = len(sound) / RATE
    ramp = envelope(seconds, (0, 0), (fade_in, 1), (seconds - fade_out, 1), (seconds, 0))
    return sound * np.sin(ramp * np.pi / 2) ** 2


def trimmed(sound, floor=-50, window=0.0):
    """Without the silence at either end, and beginning and ending on zero. Over a window (in seconds) the level is
    the mean power, so that scattered specks of noise under the floor's level do not count as sound."""
    level = np.abs(sound).max(axis=1)
    if window:
        level = np.sqrt(np.convolve(level**2, np.ones(frames(window)) / frames(window), "same"))
    heard = np.flatnonzero(level > level.max() * gain(floor))
    margin = frames(0.003)
    return faded(np.pad(sound[heard[0] : heard[-1]], ((margin, margin), (0, 0))), 0.003, 0.03)


def in_room(sound, wet):
    """The sound in a small wooden room, the same one for effects and voices."""
    t = times(0.3)
    tail = np.random.default_rng(1).standard_normal(t.shape) * np.exp(-t / 0.045) * (t > 0.007)
    tail = filtered(tail, "bandpass", (180, 4500))
    return mix((0, sound), (0, wet * signal.fftconvolve(sound, tail / np.linalg.norm(tail), axes=0)))


def peak(sound):
    """The true peak in dBFS, which may lie between two samples."""
    return decibels(np.abs(signal.resample_poly(sound, 4, 1, axis=0)).max())


def loudness(sound):
    """Gated loudness in LUFS (ITU-R BS.1770). Mono counts twice, since it plays from both speakers."""
    shelf = [1.53512486, -2.69169619, 1.19839281, 1, -1.69065929, 0.73248077]
    high_pass = [1, -2, 1, 1, -1.99004745, 0.99007225]
    power = 2 * (signal.sosfilt([shelf, high_pass], sound, axis=0) ** 2).mean(axis=1)
    block = frames(0.4)
    power = np.pad(power, (0, max(0, block - len(power))))
    blocks = np.array([power[at : at + block].mean() for at in range(0, len(power) - block + 1, block // 4)])
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.691


def limited(sound, ceiling, seconds=0.03, loop=False):
    """With its true peaks under the ceiling, in dBTP. The gain falls over `seconds` before a peak and rises as slowly after
    it, smoothly enough not to be heard as distortion; a loop's gain runs on across its seam."""
    # What lies between the samples counts too.
    between = np.abs(signal.resample_poly(sound, 4, 1, axis=0)).max(axis=1)[: 4 * len(sound)].reshape(-1, 4).max(axis=1)
    wanted = np.minimum(1, gain(ceiling) / np.maximum(between, 1e-9))
    width = frames(seconds) | 1
    mode = "wrap" if loop else "nearest"
    # Every gain that the mean takes in is the least wanted over a window holding the middle, so the mean stays under
    # what the middle wants.
    lowest = ndimage.minimum_filter1d(wanted, width, mode=mode)
    window = np.hanning(width + 2)[1:-1]
    return sound * ndimage.convolve1d(lowest, window / window.sum(), mode=mode)[:, None]


def levelled(sound, lufs, ceiling, limit=False, loop=False):
    """At the given loudness, or as near as the peak ceiling allows. Limited, the loudest peaks are pressed down to
    reach the loudness."""
    for _ in range(12 if limit else 0):
        if loudness(sound) > lufs - 0.1:
            break
        sound = limited(sound * gain(lufs - loudness(sound)), ceiling - 0.1, loop=loop)
    return sound * gain(min(lufs - loudness(sound), ceiling - peak(sound)))
