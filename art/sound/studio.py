"""Mixing and measuring. A sound is an array of samples; a stereo one has two columns."""
import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def padded(sound, length):
    return np.concatenate([sound[:length], np.zeros((max(0, length - len(sound)), *sound.shape[1:]))])


def layer(*cues):
    """Mix (start in seconds, volume, sound) cues."""
    mix = np.zeros((max(samples(start) + len(sound) for start, _, sound in cues), *cues[0][2].shape[1:]))
    for start, volume, sound in cues:
        mix[samples(start):samples(start) + len(sound)] += volume * sound
    return mix


def panned(sound, position=0):
    """Place a mono sound between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, [np.cos(angle), np.sin(angle)])


def filtered(sound, response):
    """Shape a mono sound by `response`, a function from hertz to gain."""
    size = 1 << len(sound).bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * response(np.fft.rfftfreq(size, 1 / RATE)))[:len(sound)]


def highpass(hertz, corner):
    return hertz ** 2 / np.sqrt(hertz ** 4 + corner ** 4)


def lowpass(hertz, corner):
    return corner ** 2 / np.sqrt(hertz ** 4 + corner ** 4)


def noise(seconds, low, high, seed=0):
    white = np.random.RandomState(seed).standard_normal(samples(seconds))
    band = filtered(white, lambda hertz: highpass(hertz, low) * lowpass(hertz, high))
    return band / band.std()


def hall(sound, seconds):
    """The stereo echo of a mono sound in a wooden hall, in which the highs die first."""
    time, size = clock(seconds), 1 << (len(sound) + samples(seconds)).bit_length()
    spectrum, sides = np.fft.rfft(sound, size), []
    for seed in (1, 2):
        response = (noise(seconds, 180, 2200, seed) * gain(-60 * time / seconds)
                    + 0.7 * noise(seconds, 2200, 7000, seed + 2) * gain(-130 * time / seconds))
        response *= np.clip((time - 0.015) / 0.02, 0, 1)
        sides.append(np.fft.irfft(spectrum * np.fft.rfft(response / np.linalg.norm(response), size)))
    return np.stack(sides, axis=1)[:len(sound) + len(time)]


def block_powers(stereo, seconds):
    """Power in overlapping blocks, weighted for the ear by a close fit to the K curve of ITU-R BS.1770."""
    def weighting(hertz):
        return hertz ** 2 / (hertz ** 2 + 38 ** 2) * np.sqrt(1 + 1.51 * highpass(hertz, 1680) ** 2)

    block = samples(seconds)
    power = sum(filtered(side, weighting) ** 2 for side in stereo.T)
    energy = np.cumsum(np.concatenate([[0], padded(power, max(len(power), block))]))
    return (energy[block::block // 4] - energy[:-block:block // 4]) / block


def loudness(stereo):
    """Of the whole, in LUFS; rests do not count."""
    powers = block_powers(stereo, 0.4)
    powers = powers[powers > 1e-7]
    return 10 * np.log10(powers[powers > powers.mean() / 10].mean()) - 0.691


def punch(stereo):
    """The loudness of the loudest fifth of a second: the measure for a short sound."""
    return 10 * np.log10(block_powers(stereo, 0.2).max()) - 0.691


def folded(stereo, length):
    """Make a loop: what rings past the end sounds over the beginning."""
    laps = -(-len(stereo) // length)
    return padded(stereo, laps * length).reshape(laps, length, 2).sum(axis=0)


def ducking(loop, ceiling):
    """The volume that ducks smoothly around each peak above the ceiling, across the loop's seam as anywhere else."""
    volume = ceiling / np.maximum(np.abs(loop).max(axis=1), ceiling)
    steps = [1 << power for power in range(9)]
    for step in steps:
        volume = np.minimum(volume, np.minimum(np.roll(volume, step), np.roll(volume, -step)))
    for step in steps:
        volume = (np.roll(volume, step) + 2 * volume + np.roll(volume, -step)) / 4
    return volume[:, None]


def trimmed(stereo, longest):
    """Drop the silence at both ends, keep at most `longest` seconds and fade the last fifth."""
    level = np.abs(stereo).max(axis=1) / np.abs(stereo).max()
    cut = stereo[np.argmax(level > gain(-40)):np.flatnonzero(level > gain(-54))[-1]][:samples(longest)]
    fade = np.minimum(1, np.linspace(5, 0, len(cut))) ** 2
    return cut * fade[:, None]
