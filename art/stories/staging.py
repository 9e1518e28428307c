"""Settings and lighting that several story pictures share."""
import base64
import random

from kit import heavens, land, rooms, scenery, trees, works
from kit.castle import keep
from kit.ink import box, corners
from kit.palette import *
from kit.press import DATA
from kit.rooms import gold_doors, shoji, tatami

FIRELIGHT = mix(VERMILION, OCHRE, .6)
DRY_GRASS = mix(OCHRE, MOSS, .3)


def far_range(p, foot, h, ink, haze, rng, snow=0):
    """Mountains of chance heights across the whole sheet."""
    skyline = [(x + rng.uniform(-50, 50), foot - h * (rng.uniform(.7, 1) if i % 2 else rng.uniform(.3, .5)))
               for i, x in enumerate(range(-100, 2200, 230))]
    land.mountain(p, skyline, foot, ink, haze, rng, snow)


def hills(p, foot, h, ink, haze, rng):
    skyline = [(x, foot - h * rng.uniform(.35, 1)) for x in range(-40, 2200, 330)]
    scenery.ridge(p, skyline, foot, ink, haze, rng, wooded=True)


def plain(p, y, ink, rng, deep=None, tufts=90):
    land.ground(p, [(-20, y), (640, y - 10), (1300, y + 6), (1940, y - 6)], ink, rng, deep=deep, tufts=tufts)


def countryside(p, hour, horizon, turf, rng, snow=0):
    """Sky, two ranges and an open plain."""
    haze = heavens.sky(p, hour, horizon)
    heavens.streaks(p, horizon * .2, horizon * .55, haze, rng, 5, .4)
    far_range(p, horizon, 290, mix(PRUSSIAN, haze, .3), haze, rng, snow)
    hills(p, horizon + 20, 130, mix(PINE, haze, .3), haze, rng)
    plain(p, horizon + 6, turf, rng)


def cedar_wood(p, foot, haze, rng):
    for fade, count, w in ((.72, 15, 34), (.42, 8, 62)):
        for i in range(count):
            trees.trunk(p, (i + rng.uniform(.1, .9)) * 1920 / count, foot, w * rng.uniform(.8, 1.2), rng, PINE)
        p.rect(0, 0, 1920, 1080, haze, fade * .8)


def pampas_field(p, top, foot, count, rng, ink=dark(PINE), plume=WASHI, span=(0, 1920)):
    for i in range(count):
        t = (i / count) ** 1.4
        scenery.pampas(p, rng.uniform(*span), top + (foot - top) * t, 70 + (top + (foot - top) * t - 600) * .42, rng,
                       ink, plume)


def castle_hill(p, x, y, scale, season, rng):
    with p.at(x, y, scale):
        keep(p, 0, 0, 1, rng)
        land.forest(p, "-620,210 -400,60 -200,0 0,14 200,0 400,60 620,210", 220, season, rng, 44)


def castle_wall(p, y, rng):
    works.rampart(p, -60, 1980, y - 170, y, rng, 42)
    works.parapet(p, -20, 1960, y - 170, 2.6)


def audience_hall(p):
    rooms.room(p, (gold_doors,) * 4, (shoji, shoji), tatami)
    for x, flip in ((520, False), (1400, True)):
        painted_pine(p, x, 720, 1.35, flip)


def painted_pine(p, x, y, scale, flip=False):
    with p.group('opacity=".8"'):
        scenery.pine(p, x, y, scale, random.Random(x), flip)


def dais(p, left, right, y):
    p.shape(corners([(left + 30, y - 60), (right - 30, y - 60), (right, y), (left, y)]), mix(MOSS, GOLD, .5), 2.4)
    p.shape(box(left, y, right - left, 30), p.pattern("shippo", WASHI, MADDER, .8), 2.4)


def darkness(p, x, y, r, depth=.85):
    """Night closing in on one light."""
    wipe = p.define("radialGradient", f'gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{r}">'
                                      f'<stop offset="0" stop-color="{heavens.LAMP}" stop-opacity="0"/>'
                                      f'<stop offset=".4" stop-color="{OCHRE}" stop-opacity="{depth * .4}"/>'
                                      f'<stop offset="1" stop-color="{INDIGO}" stop-opacity="{depth}"/>')
    with p.group('style="mix-blend-mode:multiply"'):
        p.rect(0, 0, 1920, 1080, wipe)


def paste(p, name, x, y, w, h):
    """Lay one of the game's finished pictures, named by its resource path, on the sheet."""
    file = next((DATA / name).parent.glob(f"{(DATA / name).name}.*"))
    kind, content = "png" if file.suffix == ".png" else "jpeg", base64.b64encode(file.read_bytes()).decode()
    p.add(f'<image x="{x:.0f}" y="{y:.0f}" width="{w:.0f}" height="{h:.0f}" '
          f'href="data:image/{kind};base64,{content}"/>')
