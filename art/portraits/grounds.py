"""What a sitter is seen against: a wash of the house's colour and one quiet motif."""
import random

from kit.ink import along, box, corners, oval, polar
from kit.mon import badge
from kit.palette import *
from kit.scenery import geese
from kit.ui import blossom

WIDTH, HEIGHT = 300, 400


def scattered(rng, step):
    for x in range(10, WIDTH, step):
        for y in range(10, 320, step):
            yield x + rng.uniform(-step, step) * .4, y + rng.uniform(-step, step) * .4


def crest(p, o, _):
    p.rect(0, 0, WIDTH, HEIGHT, p.pattern("asanoha", "none", SHELL), .1)
    badge(p, o, 238 if o.prop else 62, 66, 60, SHELL, .55)


def sun(p, o, _):
    p.dot(150, 140, 132, SHELL if o.ground in (VERMILION, MADDER) else VERMILION, .8)


def moon(p, o, rng):
    p.rect(0, 0, WIDTH, HEIGHT, p.bokashi((0, INDIGO, .75), (.9, INDIGO, 0)))
    p.dot(226, 78, 68, pale(GOLD, .65))
    mist(p, o, rng)


def halo(p, *_):
    p.dot(150, 150, 138, p.glow(SHELL))
    for r, weight in ((132, 6), (121, 2)):
        p.line(oval(150, 150, r), weight, pale(GOLD, .4), closed=True)


def rays(p, *_):
    for a in range(0, 360, 20):
        p.fill(corners([(150, 170), polar(150, 170, 320, a), polar(150, 170, 320, a + 10)]), SHELL, .28)


def waves(p, o, rng):
    sea = mix(o.ground, PRUSSIAN, .65)
    p.rect(0, 0, WIDTH, HEIGHT, p.pattern("seigaiha", sea, pale(sea, .75), 1.7))
    p.rect(0, 0, WIDTH, 190, p.bokashi((.3, o.ground), (1, o.ground, 0)))
    geese(p, "30,60 70,30 130,18", 4, .9, rng, SHELL)


def bamboo(p, o, rng):
    ink = mix(o.ground, PINE, .65)
    for x in (18, 58, 110, 196, 246, 284):
        p.line([(x, -rng.uniform(0, 50)), (x + rng.uniform(-12, 12), 400)], rng.uniform(8, 15), ink, .7, "62 3")
        y = rng.uniform(10, 150)
        for a in (30, 75, 140):
            p.brush([(x, y), polar(x, y, 48, a)], 10, dark(ink, .2))


def pine(p, o, rng):
    ink = mix(o.ground, dark(PINE), .75)
    p.brush("310,190 262,110 190,52 90,40 10,70", 20, mix(o.ground, dark(BARK), .75), .1, 1, .2)
    for x, y in ((26, 62), (70, 32), (130, 26), (214, 40), (268, 60), (284, 128), (20, 120)):
        for dx in (-22, 0, 22):
            for a in range(-170, 0, 16):
                p.brush([(x + dx, y + abs(dx) / 3), polar(x + dx, y + abs(dx) / 3, rng.uniform(19, 25), a)], 3.4, ink)


def blossoms(p, _, rng):
    p.brush("-10,90 50,44 140,18 240,30 310,76", 9, dark(BARK), .2, 1, .3, opacity=.8)
    for x, y in [*along("0,84 50,44 140,18 240,30 300,70", 22), *scattered(rng, 74)]:
        with p.at(x + rng.uniform(-12, 12), y + rng.uniform(-20, 20), 1, rng.uniform(0, 72)):
            blossom(p, 0, 0, rng.uniform(8, 15), mix(SHELL, VERMILION, rng.uniform(.08, .35)), MADDER)


def maple(p, _, rng):
    for x, y in scattered(rng, 56):
        ink = mix(VERMILION, OCHRE, rng.uniform(0, .7))
        with p.at(x, y, rng.uniform(.7, 1.2), rng.uniform(0, 360)):
            for a, reach in ((-90, 22), (-50, 19), (-130, 19), (-5, 14), (-175, 14)):
                p.brush([(0, 0), polar(0, 0, reach, a)], 7.5, ink)


def snow(p, _, rng):
    p.rect(0, 0, WIDTH, HEIGHT, p.bokashi((0, INDIGO, .5), (.8, INDIGO, 0)))
    for x, y in scattered(rng, 30):
        p.dot(x, y, rng.uniform(1.5, 4.5), SHELL, .9)


def stars(p, _, rng):
    p.rect(0, 0, WIDTH, HEIGHT, p.bokashi((0, INDIGO), (1, INDIGO, .2)))
    for figure in ("14,130 30,84 22,44 62,24 96,36", "214,20 250,34 284,24 280,76 256,92 284,150"):
        p.line(corners(figure), 1, GOLD)
        for x, y, _ in corners(figure):
            p.dot(x, y, rng.uniform(3, 5), pale(GOLD))


def rain(p, _, rng):
    for x in range(0, 400, 9):
        p.line([(x, rng.uniform(-60, 40)), (x - 90, 400)], 1, rng.choice((SHELL, INDIGO)), .4)


def clouds(p, o, rng):
    ink = SHELL if o.ground == GOLD else GOLD
    for x, y in ((20, 44), (270, 96), (0, 196), (300, 226)):
        with p.group('opacity=".8"'):
            for lobe in along([*oval(x, y, 74, 15), (x + 74, y)], 20):
                p.dot(*lobe, rng.uniform(12, 17), ink)
            p.fill(oval(x, y, 74, 15), ink)


def mist(p, *_):
    for x, y, w in ((-20, 60, 130), (20, 80, 120), (190, 122, 140), (226, 142, 100), (-30, 200, 130)):
        p.rect(x, y, w, 14, SHELL, .4, 7)


def curtain(p, o, _):
    """The striped curtain of a field headquarters."""
    p.rect(0, 40, WIDTH, 360, WASHI, .75)
    for y in (40, 152, 264):
        p.rect(0, y, WIDTH, 40, dark(o.ground, .35))
    for x in (36, 264):
        badge(p, o, x, 116, 27, dark(o.ground, .6))
    p.cord("-4,38 150,41 304,38", 3, SHELL)


def mountains(p, o, _):
    for skyline, depth in (("-10,110! 40,40! 76,70! 110,52! 190,110! 252,26! 310,90!", .35),
                           ("-10,170! 30,130! 110,200! 220,170! 276,124! 310,150!", .6)):
        ink = mix(o.ground, INDIGO, depth)
        p.fill(f"{skyline} 310,300! -10,300!", p.bokashi((0, ink), (.7, ink, 0)))


def screen(p, o, _):
    p.rect(0, 0, WIDTH, HEIGHT, WASHI, .4)
    for x in range(22, WIDTH, 64):
        p.rect(x, 0, 4, HEIGHT, dark(o.ground, .5), .7)
    for y in range(24, HEIGHT, 46):
        p.rect(0, y, WIDTH, 3, dark(o.ground, .5), .7)


def banners(p, o, _):
    for x, top in ((4, 30), (62, 8), (196, 14), (252, 40)):
        p.fill(box(x, top, 42, 250), mix(o.ground, o.cloth, .6))
        p.line([(x, top - 12), (x, 400)], 2.4, dark(o.ground, .6))
        badge(p, o, x + 22, top + 30, 16, SHELL, .85)


def pampas(p, o, rng):
    p.dot(64, 70, 48, SHELL, .6)
    for x in range(-10, 320, 22):
        tip = (x + rng.uniform(10, 40), rng.uniform(80, 200))
        p.brush([(x, 400), (x + 4, tip[1] + 70), tip], 3, dark(o.ground, .5), .2, 1)
        for a in (-20, 5, 30):
            p.brush([tip, polar(*tip, 30, a)], 4.4, WASHI)


def flames(p, _, rng):
    for ink, top in ((MADDER, 0), (VERMILION, 60), (OCHRE, 150)):
        for x in range(-10, 330, 38):
            y = top + rng.uniform(-20, 50)
            p.brush([(x, 420), (x - 14, y + 150), (x + 14, y + 80), (x - 6, y + 30), (x + 8, y)], 54, ink, .3, 1, 0)


def lightning(p, *_):
    for bolt in ("70,-6 30,50 62,62 14,140 44,146 4,230", "226,-6 270,44 240,62 290,120 262,134 298,210"):
        p.brush(corners(bolt), 20, GOLD, .2, 1, opacity=.3)
        p.brush(corners(bolt), 8, pale(GOLD, .6), .2, 1)


MOTIFS = {"blossom": blossoms} | {f.__name__: f for f in (
    crest, sun, moon, halo, rays, waves, bamboo, pine, maple, snow, stars, rain, clouds, mist, curtain, mountains,
    screen, banners, pampas, flames, lightning)}


def ground(p, o):
    p.rect(0, 0, WIDTH, HEIGHT, p.bokashi((0, dark(o.ground, .3)), (.28, o.ground), (.85, pale(o.ground, .45))))
    MOTIFS[o.motif](p, o, random.Random(o.name))
