"""Prints the flat colours of one chunk: sea, shore, grass, paddies and roads."""
import math
import random
from functools import cache

import numpy as np
from PIL import Image, ImageColor

from kit.ink import Pen, corners
from kit.palette import ASAGI, BARK, GOLD, INDIGO, MOSS, OCHRE, PINE, PRUSSIAN, SHELL, mix, pale
from map import ways
from map.atlas import CHUNK
from map.fields import STEP, blur, resample
from map.inks import DEEP, DRY_GRASS, GRASS, KEY, LUSH_GRASS, SAND, SCREE, SHALLOW, TRACK
from map.stamps import framed, picture
from map.survey import WAY_REACH

SHELF = 210  # beyond this many pixels from land, all sea is alike
SURF = ((13, 3.2, .8), (25, 2.6, .6), (42, 2.2, .42), (66, 2, .28), (98, 2, .18))  # distance out, weight, opacity
BANK_HEIGHT = 6
PLOT_WIDTH, PLOT_HEIGHT = 42, 22
CROPS = (mix(MOSS, GOLD, .55), mix(MOSS, PINE, .16), mix(MOSS, GOLD, .2), mix(MOSS, ASAGI, .5), pale(GOLD, .08), MOSS)


def rgb(ink):
    return np.array(ImageColor.getrgb(ink), np.float32)


def ramp(value, start, end):
    """0 at `start`, easing to 1 at `end`."""
    t = ((value - start) / (end - start)).clip(0, 1)
    return t * t * (3 - 2 * t)


def inside(distance):
    return (distance + .5).clip(0, 1)


def stroke(distance, weight):
    return inside(weight / 2 - np.abs(distance)) * np.clip(weight, 0, 1)


@cache
def swell():
    """Rows of combed waves that repeat at the edges of a chunk."""
    rng, p = random.Random(1), Pen()
    rows, columns = 20, 5
    waves = [((column + row % 2 / 2 + rng.uniform(-.2, .2)) * CHUNK / columns,
              (row + rng.uniform(-.15, .15)) * CHUNK / rows, rng.uniform(88, 112), rng.uniform(32, 42))
             for row in range(rows) for column in range(columns)]
    repeated = [(x + i * CHUNK, y + j * CHUNK, w, h) for x, y, w, h in waves for i in (-1, 0, 1) for j in (-1, 0, 1)]
    p.rect(0, 0, CHUNK, CHUNK, DEEP)
    for x, y, w, h in sorted(repeated, key=lambda wave: wave[1]):
        if -120 < x < CHUNK + 120 and -60 < y < CHUNK + 60:
            crest = [(x + w * u / 6, y - h * math.cos(u * math.pi / 12) ** 2) for u in range(-6, 7)]
            p.fill(crest + corners([(x, y + 24)]), p.bokashi((0, mix(DEEP, PRUSSIAN, .5)), (.7, mix(DEEP, INDIGO, .2))))
            for line in range(4):
                p.brush([(cx, cy + line * 7.5) for cx, cy in crest], 2.6 - line * .35, ASAGI, .5,
                        opacity=.24 - line * .04)
    return np.asarray(picture(framed(p, 0, 0, CHUNK, CHUNK)).convert("RGB"), np.float32)


@cache
def paper():
    """Wood grain and fibre, as a factor on brightness that repeats at the edges of a chunk."""
    rng = np.random.default_rng(2)
    fibre = blur(rng.normal(size=(CHUNK, CHUNK)), 1.1)
    streaks = blur(rng.normal(size=(CHUNK, CHUNK // 32)), .9)
    grain = resample(np.tile(streaks, 3), CHUNK * 3, CHUNK)[:, CHUNK:2 * CHUNK]
    return (1 + .011 * fibre / fibre.std() + .008 * grain / grain.std())[..., None]


class Block:
    """One chunk on the press, with the survey's fields enlarged to its pixels."""

    def __init__(self, survey, left, top):
        self.survey, self.left, self.top = survey, left, top
        self.xs, self.ys = (np.arange(start, start + CHUNK, dtype=np.float32) + .5 for start in (left, top))
        self.pixels = swell().copy()
        self.drift, self.ripple, self.fleck = map(self.enlarge, (survey.drift, survey.ripple, survey.fleck))
        self.coast, self.river, self.shore = self.waterline(0)
        self.road = ways.distance_to(survey.road_runs, self.xs, self.ys, WAY_REACH) + 1.2 * self.fleck + self.ripple

    def enlarge(self, field, rise=0):
        top = max(0, self.top - rise)
        edges = self.left, top, self.left + CHUNK, top + CHUNK
        return resample(field, CHUNK, CHUNK, tuple(edge / STEP for edge in edges))

    def waterline(self, rise):
        """Distances to the coast, to a river and to either, taken `rise` pixels further north."""
        coast = self.enlarge(self.survey.coast, rise)
        river = ways.distance_to(self.survey.river_runs, self.xs, self.ys - rise, WAY_REACH) + 3 * self.ripple
        fillet = (1 - np.abs(coast - river) / 20).clip(0, 1) ** 2 * 5
        return coast, river, np.minimum(coast, river) - fillet

    def ink(self, colour, share):
        colour = rgb(colour) if isinstance(colour, str) else colour
        self.pixels += (colour - self.pixels) * share[..., None]


def print_water(block):
    depth = -block.shore
    offing = depth * (1 + .16 * block.drift)
    block.ink(mix(PRUSSIAN, ASAGI, .14), .92 * ramp(offing, 165, 40))
    block.ink(SHALLOW, .9 * ramp(offing, 85, -12) ** 1.3)
    salt = ramp(block.coast, 4, -14) * ramp(block.enlarge(block.survey.lake), .1, .02)
    block.ink(mix(PRUSSIAN, ASAGI, .3), .75 * ramp(depth, 2, 24) * (1 - salt))
    for i, (out, weight, opacity) in enumerate(SURF):
        swelling = np.sin(block.drift * 5 + block.ripple * 1.3 + i * 2.1) * .7 + .45
        wander = block.ripple * (2 + i * 1.5)
        block.ink(SHELL, opacity * (.6 + .4 * salt) * stroke(depth - out + wander, weight * swelling.clip(0, 1)))
    block.ink(SHELL, .9 * salt * inside(5.5 + 3.5 * block.fleck + 3 * block.ripple - depth))


def print_land(block):
    survey, land = block.survey, inside(block.shore)
    bank = block.waterline(BANK_HEIGHT)[2] + 1.5 * block.fleck - 1
    block.ink(KEY, .85 * inside(bank + 1))
    block.ink(mix(BARK, OCHRE, .3), inside(bank - .6))
    block.ink(GRASS, land)
    meadow = block.enlarge(survey.meadow)
    block.ink(DRY_GRASS, land * .8 * ramp(meadow, -.05, -1))
    block.ink(LUSH_GRASS, land * .6 * ramp(meadow, 0, 1.1))
    # Low swells of ground, each a crisp edge wiped away on one side.
    for level in (-.45, .35):
        block.ink(LUSH_GRASS, land * .3 * ramp(meadow, level - .012, level) * ramp(meadow, level + .3, level))
    block.ink(mix(MOSS, PINE, .5), land * .55 * ramp(block.enlarge(survey.forest), -.7, .7))
    block.ink(mix(MOSS, PINE, .3), land * .4 * ramp(block.river, 38, 0))
    highland = block.enlarge(survey.highland)
    block.ink(SCREE, land * (.3 * ramp(highland, -40, 0) + .6 * ramp(highland + 6 * block.fleck, -4, 22)))
    beach = np.maximum(11 + 15 * block.drift + 4 * block.ripple - block.coast, 2 + 8 * block.drift - block.river)
    block.ink(SAND, land * (.35 * ramp(beach, -22, 0) + .65 * ramp(beach + 2 * block.fleck, -2, 1)))


def print_paddies(block):
    """Plots in rows that bend with the land. A plot is planted whole or not at all, and stops short of any way."""
    v = (block.ys[:, None] + 15 * block.drift + 4 * block.ripple + .09 * block.xs) / PLOT_HEIGHT
    row = np.floor(v)
    width = PLOT_WIDTH * (1 + .25 * np.sin(row * 2.4))
    u = (block.xs + 5 * block.ripple + .25 * (v - row) * PLOT_HEIGHT) / width + row * .37
    column = np.floor(u)
    x = (column + .5 - row * .37) * width
    y = (row + .5) * PLOT_HEIGHT - .09 * x
    field = block.survey.paddy
    planted = field[(y / STEP).astype(int) % field.shape[0], (x / STEP).astype(int) % field.shape[1]] > -.1
    baulk = np.minimum((.5 - np.abs(u - column - .5)) * width, (.5 - np.abs(v - row - .5)) * PLOT_HEIGHT)
    margin = np.minimum.reduce((baulk, block.road - 7, block.shore - 14))
    margin = np.where(planted, margin, -9)
    crop = ((np.sin(column * 12.9 + row * 78.2) * 437.5) % 1 * len(CROPS)).astype(int)
    block.ink(pale(DRY_GRASS, .2), .8 * inside(margin + 2))
    block.ink(np.array([rgb(ink) for ink in CROPS])[crop], .72 * inside(margin - 1.4))
    seedlings = ramp(np.sin(u * width * 1.15), .1, .9) * ramp(np.sin((v - row) * 6 * np.pi - 1.6), -.2, .6)
    block.ink(PINE, .3 * seedlings * inside(margin - 3))
    block.ink(mix(PINE, BARK, .4), .42 * stroke(margin - 1.6, 1.2))


def print_roads(block):
    land = inside(block.shore)
    bare = block.road
    yard = block.enlarge(block.survey.place) + 9 * block.ripple + 4 * block.fleck
    block.ink(DRY_GRASS, land * .55 * ramp(bare, 18, 0))
    block.ink(TRACK, land * inside(-bare))
    block.ink(OCHRE, land * .26 * inside(-bare) * ramp(bare + 3 * block.fleck, -8, 2))
    block.ink(BARK, land * .6 * stroke(bare, (1.1 + 1.4 * block.ripple + .7 * block.fleck).clip(0, 2)))
    block.ink(mix(TRACK, DRY_GRASS, .3), land * (.3 * ramp(yard, 64, 30) + .7 * ramp(yard, 35, 31)))


def print_ground(survey, left, top):
    block = Block(survey, left, top)
    for layer in (print_water, print_land, print_paddies, print_roads):
        layer(block)
    block.ink(KEY, .92 * stroke(block.shore, 2.1 + .8 * block.ripple))
    return as_image(block.pixels)


def print_open_sea():
    return as_image(swell())


def on_paper(sheet):
    return as_image(np.asarray(sheet) * paper())


def as_image(pixels):
    return Image.fromarray(pixels.round().clip(0, 255).astype(np.uint8))
