"""Wood, skin, bronze, paper and air, synthesised as mono sounds."""
import numpy as np

from .studio import RATE, clock, layer, noise


def struck(pitch, modes, seconds, bend=0):
    """A body ringing in (frequency ratio, strength, share of the duration) modes; a skin starts `bend` sharp."""
    time = clock(seconds)
    phase = 2 * np.pi * pitch * np.cumsum(1 + bend * np.exp(-time / 0.035)) / RATE
    ring = sum(strength * np.sin(ratio * phase) * np.exp(-7 * time / (seconds * life))
               for ratio, strength, life in modes if ratio * pitch < 16000)
    return ring * np.minimum(1, time / 0.0008)


def burst(seconds, low, high, seed=0):
    time = clock(seconds)
    return noise(seconds, low, high, seed) * np.exp(-7 * time / seconds) * np.minimum(1, time / 0.0005)


def wood(pitch, seconds=0.09):
    body = struck(pitch, [(1, 1, 1), (1.58, 0.3, 0.6), (2.71, 0.22, 0.4), (4.3, 0.07, 0.25)], seconds)
    return layer((0, 1, body), (0, 0.12, burst(0.012, pitch, pitch * 4)))


def bell(pitch, seconds=0.6):
    return struck(pitch, [(1, 1, 1), (1.004, 0.35, 1), (2.76, 0.2, 0.45), (5.4, 0.06, 0.2)], seconds)


def bronze(pitch, seconds):
    modes = [(1, 1, 1), (1.012, 0.6, 1), (2.01, 0.6, 0.8), (2.68, 0.5, 0.6), (3.98, 0.3, 0.45), (5.4, 0.2, 0.25)]
    return 0.5 * struck(pitch, modes, seconds)


def drum(pitch, seconds):
    modes = [(1, 1, 1), (1.59, 0.55, 0.6), (2.14, 0.4, 0.45), (2.65, 0.25, 0.3), (3.5, 0.15, 0.2)]
    return layer((0, 0.7, struck(pitch, modes, seconds, bend=0.3)), (0, 0.25, burst(0.06, pitch * 2, 3000)))


def tsuzumi():
    skin = struck(294, [(1, 1, 1), (2, 0.35, 0.6), (3.02, 0.15, 0.35)], 0.45, bend=0.14)
    return layer((0, 1, skin), (0, 0.15, burst(0.02, 800, 3500)))


def bell_tree():
    chance = np.random.RandomState(5)
    return layer(*((shake * 0.022, 0.3 * 0.88 ** shake, bell(chance.uniform(3600, 5600), 0.7)) for shake in range(20)))


def whoosh(seconds, start, end, crest=0.5):
    """Air whose pitch glides from `start` to `end` hertz, loudest at the share `crest` of its length."""
    progress, bands = clock(seconds) / seconds, np.geomspace(start, end, 6)
    air = sum(noise(seconds, hertz * 0.8, hertz * 1.25, index) * np.maximum(0, 1 - np.abs(progress * 5 - index))
              for index, hertz in enumerate(bands))
    return 0.4 * air * np.interp(progress, [0, crest, 1], [0.25, 1, 0]) ** 2


def blade(pitch, seconds=0.45):
    modes = [(1, 1, 1), (1.34, 0.7, 0.8), (1.93, 0.6, 0.7), (2.47, 0.4, 0.5), (3.31, 0.3, 0.4)]
    return layer((0, 0.3, struck(pitch, modes, seconds)), (0, 0.3, burst(0.05, 2000, 8000)))


def blow(pitch):
    """A weapon landing on armour."""
    return np.tanh(1.5 * layer((0, 1, drum(pitch, 0.3)), (0, 0.4, burst(0.14, 400, 3200, seed=7))))


def matchlock(seed):
    return np.tanh(layer((0, 1, burst(0.09, 500, 6000, seed)), (0, 0.6, burst(0.5, 70, 700, seed))))


def chimes(pitches, spacing, seconds=0.6):
    return layer(*((index * spacing, 1, bell(pitch, seconds)) for index, pitch in enumerate(pitches)))
