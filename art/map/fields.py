"""Smooth fields over the whole map, which turn square cells into natural outlines."""
import numpy as np
from PIL import Image

from map.atlas import CELL

STEP = 10  # pixels between two samples of a field
PER_CELL = CELL // STEP
REACH = 300  # distances are known up to this many pixels


def resample(field, width, height, box=None):
    return np.asarray(Image.fromarray(field.astype(np.float32)).resize((width, height), Image.BICUBIC, box))


def blur(field, sigma):
    """A Gaussian blur that wraps round the edges."""
    offsets = range(-int(sigma * 3 + 1), int(sigma * 3 + 1) + 1)
    weights = np.exp(-.5 * (np.array(offsets) / sigma) ** 2).astype(np.float32)
    for axis in (0, 1):
        field = sum(np.roll(field, offset, axis) * weight for offset, weight in zip(offsets, weights / weights.sum()))
    return field


def noise(shape, size, seed):
    """Values of about -1 to 1, in blotches `size` samples across."""
    coarse = np.random.default_rng(seed).uniform(-1, 1, (int(shape[0] / size), int(shape[1] / size)))
    return resample(coarse, shape[1], shape[0])


def spread(cells):
    """One value a cell, as a field."""
    return resample(cells, cells.shape[1] * PER_CELL, cells.shape[0] * PER_CELL)


def rounded(mask, sigma):
    """Positive inside `mask`. Steps are smoothed away, yet every cell's centre stays well on its own side."""
    side = np.where(mask, 1, -1).astype(np.float32)
    field = blur(side, sigma)
    for _ in range(12):
        field += blur(side * np.maximum(0, .5 - field * side), .45)
    return blur(spread(field), 1.5)


def signed_distance(field):
    """Pixels to the nearest zero of `field`, with the field's sign. Found by jump flooding."""
    slope_y, slope_x = np.gradient(field)
    slope = np.hypot(slope_x, slope_y) + 1e-6
    estimate = field / slope
    rows, columns = np.indices(field.shape, np.float32)
    here = (columns + 1j * rows).astype(np.complex64)
    inside = field > 0
    on_edge = (inside != np.roll(inside, 1, 0)) | (inside != np.roll(inside, 1, 1))
    nearest = np.where(on_edge, here - estimate.clip(-1, 1) * (slope_x + 1j * slope_y) / slope, np.complex64(-1e4))
    distance = np.abs(nearest - here)
    for jump in (16, 8, 4, 2, 1, 1):
        for shift in ((0, 1), (0, -1), (1, 0), (-1, 0), (1, 1), (1, -1), (-1, 1), (-1, -1)):
            offered = np.roll(nearest, (shift[0] * jump, shift[1] * jump), (0, 1))
            offered_distance = np.abs(offered - here)
            np.copyto(nearest, offered, where=offered_distance < distance)
            np.minimum(distance, offered_distance, out=distance)
    distance = np.where(distance < 1.5, estimate.clip(-1.5, 1.5), np.where(inside, distance, -distance))
    return blur((distance * STEP).clip(-REACH, REACH), .6)


def outline(mask, roughness, seed):
    """The distance in pixels to the ragged edge of `mask`, positive inside."""
    field = rounded(mask, .75)
    ragged = noise(field.shape, 5.3, seed) + .7 * noise(field.shape, 2.1, seed + 1)
    return signed_distance(field + roughness * ragged)


def at(field, x, y):
    return field[int(y / STEP), int(x / STEP)]
