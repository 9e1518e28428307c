"""Skies by the hour, sun, moon, clouds, weather and fire."""
import math

from kit.ink import box, oval
from kit.palette import *

PEACH = mix(WASHI, VERMILION, .32)
LAMP = mix(GOLD, SHELL, .35)
MOONLIGHT = mix(PRUSSIAN, ASAGI, .5)
SKIES = {
    "dawn": (dark(INDIGO, .2), PRUSSIAN, pale(ASAGI, .45), WASHI, PEACH),
    "morning": (PRUSSIAN, pale(ASAGI, .3), pale(ASAGI, .75), WASHI, pale(GOLD, .55)),
    "day": (mix(INDIGO, PRUSSIAN, .6), mix(PRUSSIAN, ASAGI, .45), ASAGI, pale(ASAGI, .6), SHELL),
    "gold": (mix(MADDER, OCHRE, .4), OCHRE, GOLD, pale(GOLD, .5), WASHI),
    "sunset": (mix(INDIGO, PLUM, .5), mix(PLUM, MADDER, .5), mix(VERMILION, OCHRE, .3), OCHRE, pale(GOLD, .35)),
    "dusk": (dark(INDIGO), mix(INDIGO, PLUM, .5), pale(PLUM, .25), mix(PEACH, PLUM, .2), pale(PEACH, .2)),
    "night": (dark(INDIGO, .6), dark(INDIGO, .2), INDIGO, PRUSSIAN, MOONLIGHT),
    "snow": (dark(INDIGO, .5), pale(INDIGO, .18), pale(INDIGO, .38), pale(INDIGO, .55), pale(INDIGO, .72)),
    "storm": (SUMI, dark(INDIGO, .4), pale(INDIGO, .25), mix(pale(INDIGO, .5), MOSS, .2), pale(MOSS, .5)),
    "fire": (LACQUER, dark(MADDER, .65), dark(MADDER, .15), VERMILION, mix(OCHRE, VERMILION, .2)),
}


def sky(p, hour, horizon=700):
    """Fill the sheet with one of `SKIES`, and return the haze at its horizon."""
    inks = SKIES[hour]
    p.rect(0, 0, 1920, 1080, inks[-1])
    p.fill(box(0, 0, 1920, horizon), p.bokashi(*zip((0, .24, .52, .77, 1), inks)))
    return inks[-1]


def sun(p, x, y, r):
    p.dot(x, y, r, p.bokashi((0, VERMILION), (.6, mix(VERMILION, OCHRE, .3)), (1, mix(VERMILION, GOLD, .7))))


def moon(p, x, y, r):
    p.dot(x, y, r * 2.4, p.glow(ASAGI), .35)
    p.dot(x, y, r, p.bokashi((0, SHELL), (1, pale(GOLD, .4))))


def halo(p, x, y, r, ink=LAMP, opacity=.5):
    p.dot(x, y, r, p.glow(ink), opacity)


def stars(p, depth, rng, count=120):
    for _ in range(count):
        t = rng.random()
        p.dot(rng.uniform(0, 1920), depth * t, rng.uniform(1, 2.8), SHELL, .9 - .7 * t)


def streaks(p, top, foot, ink, rng, count=9, opacity=.6):
    """Long thin clouds."""
    for _ in range(count):
        x, y, run = rng.uniform(-200, 1700), rng.uniform(top, foot), rng.uniform(300, 700)
        for row in range(3):
            x += rng.uniform(20, 110)
            trail = [(x, y + row * 10), (x + run / 2, y + row * 10 - 4), (x + run, y + row * 10)]
            p.brush(trail, rng.uniform(7, 17), ink, rng.uniform(.3, .7), 0, 0, opacity)


def billow(x, y, rx, ry, rng, lobes=11):
    """The scalloped outline of a cloud, a puff of smoke or a tree's crown."""
    outline, start = [], rng.uniform(0, 1)
    for i in range(lobes):
        reach = rng.uniform(.84, 1)
        for step, swell in ((0, .9), (.25, 1.07), (.7, 1.09)):
            a = (start + i + step) / lobes * math.tau
            outline.append((x + math.cos(a) * rx * reach * swell, y + math.sin(a) * ry * reach * swell, step == 0))
    return outline


def cloud(p, x, y, w, h, rng, ink=SHELL, shade=pale(ASAGI, .4)):
    """A heaped cloud standing on `y` and melting away there."""
    for tall, wide, shift in ((1, .7, 0), (.62, .62, -.2), (.5, .6, .22)):
        skyline, u, phase = [], -1, rng.uniform(0, math.tau)
        while u < 1:
            rise = (1 - u * u) ** 1.3 * (.8 + .16 * math.sin(u * 6 + phase))
            skyline.append((x + w * (shift + u * wide / 2), y - h * tall * (.08 + rise)))
            u += rng.uniform(.07, .2)
        lobes = []
        for (ax, ay), (bx, by) in zip(skyline, skyline[1:]):
            dx, dy = bx - ax, by - ay
            lobes += [(ax, ay, 1)] + [(ax + dx * t + dy * .27, ay + dy * t - dx * .27) for t in (.25, .75)]
        p.fill(lobes + [(*skyline[-1], 1), (skyline[-1][0], y, 1), (skyline[0][0], y, 1)],
               p.bokashi((.12, ink), (.62, shade, .9), (.97, shade, 0)))


def fog(p, y, h, ink, opacity=.9):
    """A soft band across the whole sheet, centred on `y`."""
    p.rect(0, y - h / 2, 1920, h, p.bokashi((0, ink, 0), (.5, ink), (1, ink, 0)), opacity)


def rain(p, rng, ink=WASHI, lean=-.22, count=420):
    for _ in range(count):
        x, y, run = rng.uniform(-200, 2200), rng.uniform(-300, 900), rng.uniform(200, 520)
        p.line([(x, y), (x + run * lean, y + run)], rng.uniform(.9, 1.8), ink, rng.uniform(.15, .45))


def snowfall(p, rng, count=520):
    for _ in range(count):
        p.dot(rng.uniform(0, 1920), rng.uniform(0, 1080), 2 + 4.5 * rng.random() ** 3, SHELL, .92)


def drift(p, area, inks, rng, count=60, size=1):
    """Petals, leaves or sparks blown across `area` (x, y, w, h)."""
    x, y, w, h = area
    for _ in range(count):
        with p.at(x + rng.uniform(0, w), y + rng.uniform(0, h), size * rng.uniform(.5, 1.3), rng.uniform(0, 360)):
            p.fill("0,8! -4,-1 0,-8! 4,-1", rng.choice(inks))


def smoke(p, x, y, h, lean, rng, ink=dark(PLUM, .6), under=MADDER):
    """A column of puffs that widens as it rises and is lit from below."""
    for i in range(13, -1, -1):
        t = i / 13
        r = h * (.04 + .2 * t) * rng.uniform(.85, 1.15)
        cx = x + lean * t * t + rng.uniform(-.4, .4) * r
        p.shape(billow(cx, y - h * t ** 1.3, r * 1.25, r, rng), p.bokashi((.3, ink), (1, mix(ink, under, .9 - .6 * t))),
                1.8, dark(ink, .35))


def flames(p, x, y, w, h, rng):
    """A blaze standing on `y`, in three printings from red to pale gold."""
    p.fill(oval(x, y - h * .3, w * .6 + h * .6, h), p.glow(OCHRE), .45)
    for ink, share in ((VERMILION, 1), (mix(OCHRE, VERMILION, .25), .68), (LAMP, .38)):
        count = max(3, int(w / h * 7))
        for i in range(count):
            u = i / (count - 1) - .5
            tall = h * share * rng.uniform(.65, 1.05) * (1 - 1.7 * u * u)
            with p.at(x + u * w * (.45 + .4 * share), y, tall / 100, rng.uniform(-4, 14), rng.random() < .25):
                p.shape("-14,0! -23,-22 -14,-44 -17,-60! -7,-49! 2,-68 1,-84 14,-104! 11,-84 18,-64 14,-44! 26,-56! "
                        "24,-24 14,0!", ink, 160 / tall * (share == 1), MADDER)
