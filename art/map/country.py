"""The whole country in the manner of an old provincial map: a wash for each region, red highways, gold cloud."""
import io
import random

import numpy as np
from PIL import Image

from kit.ink import Pen, corners, oval, path, polar
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, MADDER, MOSS, OCHRE, PINE, PLUM, PRUSSIAN, SHELL, VERMILION, WASHI,
                         mix, pale)
from kit.press import write
from kit.scenery import boat, gold_cloud
from map.atlas import CELL, RANGE, centre, patches
from map.fields import blur, resample
from map.ground import as_image, inside, ramp, rgb, stroke
from map.inks import AZURITE, DEEP, KEY, MALACHITE, SHALLOW
from map.stamps import framed, picture

ROSE, SAGE, STRAW = pale(VERMILION, .66), pale(MOSS, .4), pale(GOLD, .35)
APRICOT, LILAC = pale(OCHRE, .42), pale(PLUM, .72)
WASHES = (SAGE, SAGE, APRICOT, ROSE, STRAW, LILAC, SAGE, ROSE, APRICOT, STRAW, SAGE, LILAC, APRICOT)  # by region
WAVE = ((-2, 0), (-1, -2), (0, -5.5), (1, -2), (2, 0))
UNIT = 5  # pen units to a cell


def claimed(regions):
    """Every cell given to the nearest region, so that borders run on through ranges and out to sea."""
    regions = regions.copy()
    for _ in range(12):
        for shift, axis in ((1, 0), (-1, 0), (1, 1), (-1, 1)):
            regions = np.where(regions == 0, np.roll(regions, shift, axis), regions)
    return regions


def washes(survey, size, weight):
    """Sea, provinces and coast. `weight` is the width of a key line in pixels."""
    pixel = survey.atlas.terrain.shape[1] * CELL / size[0]
    coast = resample(survey.coast, *size)
    land = inside(coast / pixel)
    sheet = np.tile(rgb(DEEP), (size[1], size[0], 1))

    def ink(colour, share):
        sheet[:] += (rgb(colour) - sheet) * share[..., None]

    ink(mix(PRUSSIAN, ASAGI, .15), ramp(resample(blur((survey.coast[::8, ::8] > 0) * 1., 3.2), *size), 0, .4))
    ink(SHALLOW, .7 * ramp(coast, -150, 20) ** 1.5)
    for out, opacity in ((110, .3), (220, .16)):
        ink(SHELL, opacity * stroke((coast + out) / pixel, weight * .7))
    regions = claimed(survey.atlas.regions)
    shares = np.stack([resample(blur((regions == region) * 1., .9), *size) for region in range(len(WASHES))])
    second, first = np.sort(shares, 0)[-2:]
    from_border = (first - second) * CELL * 1.15
    colours = np.array([rgb(wash) for wash in WASHES])[shares.argmax(0)]
    sheet += (colours - sheet) * land[..., None]
    ink(WASHI, land * .4 * ramp(np.minimum(coast, from_border * 3), 30, 260))
    ink(MALACHITE, land * .3 * ramp(resample(survey.highland, *size), -70, 40))
    ink(BARK, land * .8 * stroke(from_border / pixel, weight * 1.1))
    ink(KEY, stroke(coast / pixel, weight))
    return as_image(sheet)


def draw_ways(p, runs, weight, ink):
    lines = "".join(path(run[:, :2] * UNIT / CELL, False) for run in runs)
    p.add(f'<path d="{lines}" fill="none" stroke="{ink}" stroke-width="{weight}" stroke-linecap="round"/>')


def draw_peak(p, x, y, w, h, ink, snowy):
    with p.at(x, y):
        skyline = [(-w, 0), (-w * .45, -h * .5), (0, -h, snowy), (w * .5, -h * .45), (w, 0)]
        crest = ((0, SHELL), (.3, SHELL), (.36, ink)) if snowy else ((0, ink),)
        p.fill(skyline, p.bokashi(*crest, (.7, mix(ink, MOSS, .6)), (1, MOSS, .2)))
        p.brush(skyline, w / 9, KEY, .5)


def draw_peaks(p, atlas, gap, rng):
    """One peak for every `gap` cells or so of a range."""
    peaks = []
    cells = atlas.cells(*RANGE)
    for cell in rng.sample(cells, len(cells)):
        x, y = (value * UNIT / CELL + rng.uniform(-1, 1) for value in centre(cell))
        if all(abs(x - ox) > gap * UNIT or abs(y + 3 - oy) > gap * UNIT * .6 for ox, oy, *_ in peaks):
            w, snowy = gap * UNIT * rng.uniform(.7, 1), atlas.kind(cell) == "peak"
            peaks.append((x, y + 3, w, w * (1.1 + .25 * snowy), AZURITE if snowy else rng.choice((PINE, MALACHITE)),
                          snowy))
    for patch in patches(atlas.cells("volcano")):
        x, y = np.mean([centre(cell) for cell in patch], 0) * UNIT / CELL
        great = len(patch) > 6
        peaks.append((x, y + 5, *((16, 19, PRUSSIAN) if great else (8, 10, BARK)), great))
    for peak in sorted(peaks, key=lambda peak: peak[1]):
        draw_peak(p, *peak)


def draw_waves(p, survey, rng):
    open_water = blur((survey.coast[::8, ::8] > 0) * 1., 3) < .004
    rows, columns = open_water.shape
    for row in range(6, rows - 5, 6):
        for column in range(8 + row % 12, columns - 7, 12):
            if open_water[row, column] and rng.random() < .7:
                with p.at((column + rng.uniform(-3, 3)) * UNIT, (row + rng.uniform(-1, 1)) * UNIT):
                    for line in range(3):
                        p.brush([(x * (9 - line), y + line * 2.8) for x, y in WAVE], 1, ASAGI, opacity=.3)


def draw_compass(p, x, y):
    with p.at(x, y):
        for radius, weight in ((40, 1.8), (35, .7)):
            p.line(oval(0, 0, radius), weight, GOLD, closed=True)
        for i in (1, 3, 5, 7, 2, 4, 6, 0):
            tip, inks = polar(0, 0, 30 if i % 2 else 54, i * 45 - 90), (GOLD, OCHRE) if i else (VERMILION, MADDER)
            for side, ink in zip((-45, 45), inks):
                p.shape(corners([(0, 0), polar(0, 0, 10, i * 45 - 90 + side), tip]), ink, .6, INDIGO)


def draw_ornaments(p, rng):
    for x, y, w, h in ((50, 84, 300, 80), (170, 14, 520, 96), (970, 880, 260, 76), (830, 945, 520, 96)):
        gold_cloud(p, x, y, w, h, rng)
    draw_compass(p, 250, 300)
    for x, y in ((520, 290), (560, 310), (600, 720), (900, 480), (330, 830)):
        boat(p, x, y, .24)


def print_country(survey, name, pixels_per_cell, close_up):
    """A `close_up` is seen a part at a time: its marks are finer, and its edges are left as plain sea."""
    rng, p = random.Random(4), Pen()
    rows, columns = survey.atlas.terrain.shape
    draw_waves(p, survey, rng)
    draw_ways(p, survey.river_runs, 1.6, mix(PRUSSIAN, ASAGI, .3))
    draw_ways(p, survey.road_runs, .6 if close_up else .8, mix(VERMILION, BARK, .3))
    draw_peaks(p, survey.atlas, 1.4 if close_up else 1.9, rng)
    if not close_up:
        draw_ornaments(p, rng)
    marks = picture(framed(p, 0, 0, columns * UNIT, rows * UNIT, pixels_per_cell / UNIT))
    oversampling = 1 if close_up else 2
    sheet = washes(survey, (marks.width * oversampling, marks.height * oversampling), 2.2)
    sheet = sheet.resize(marks.size, Image.LANCZOS)
    sheet.paste(marks, (0, 0), marks)
    out = io.BytesIO()
    sheet.save(out, "JPEG", quality=90, optimize=True, subsampling=0)
    write(f"Images/Map/{name}.jpg", out.getvalue())
