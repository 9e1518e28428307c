"""Broad-leaved trees by the season, great cedars, bamboo, willows and grasses."""
import math

from kit.heavens import billow
from kit.ink import along, corners, path, polar
from kit.palette import *
from kit.scenery import blossoms, bough

PINK = mix(SHELL, VERMILION, .24)
LEAF = mix(PINE, MOSS, .45)
SNOW_SHADE = mix(SHELL, PRUSSIAN, .3)
FOLIAGE = {
    "spring": (PINK, mix(PINK, SHELL, .5), LEAF, MOSS, PINE),
    "cherry": (PINK, mix(PINK, SHELL, .55), mix(PINK, VERMILION, .14)),
    "summer": (PINE, LEAF, mix(PINE, MOSS, .2), mix(PINE, PRUSSIAN, .3), mix(PINE, MOSS, .7)),
    "autumn": (VERMILION, OCHRE, mix(VERMILION, OCHRE, .5), mix(MADDER, VERMILION, .4), LEAF, PINE),
    "maple": (VERMILION, mix(VERMILION, OCHRE, .45), mix(MADDER, VERMILION, .5)),
    "winter": (SHELL, mix(SHELL, ASAGI, .2)),
}


def crown(p, x, y, r, ink, rng):
    """One mass of leaves, lit from above and flecked with small cuts."""
    under = mix(ink, INDIGO, .42)
    p.shape(billow(x, y, r, r * .66, rng, 9 if r < 36 else 15), p.bokashi((.1, pale(ink, .1)), (.45, ink), (1, under)),
            1.3 + r / 90, dark(under, .35))
    for shade in (pale(ink, .45), under):
        cuts = ""
        for _ in range(int(r * r / 110) + 2):
            dx, dy = polar(0, 0, r * .8 * math.sqrt(rng.random()), rng.uniform(0, 360))
            cuts += f"M{x + dx - 4:.0f} {y + dy * .6 + (r * .08 if shade == under else -r * .06):.0f}q4 -5 8 0"
        p.add(f'<path d="{cuts}" fill="none" stroke="{shade}" stroke-width="1.8" opacity=".7"/>')


def grove(p, trail, count, r, season, rng):
    """Crowns strung along a curve, to bed a building in or line a bank."""
    spots = [(x + rng.uniform(-r, r) * .4, y + rng.uniform(-r, r) * .4) for x, y in along(trail, count)]
    for x, y in sorted(spots, key=lambda spot: spot[1]):
        crown(p, x, y, r * rng.uniform(.75, 1.2), rng.choice(FOLIAGE[season]), rng)


def tree(p, x, y, scale, season, rng, flip=False):
    """A spreading tree about 300 tall."""
    with p.at(x, y, scale, flip=flip):
        for cx, cy in ((-40, -252), (44, -262), (-104, -206), (108, -214), (0, -214)):
            crown(p, cx, cy, rng.uniform(48, 62), dark(rng.choice(FOLIAGE[season]), .08), rng)
        for limb, weight in (("-2,-70 -44,-124 -116,-156", 12), ("4,-90 56,-140 124,-160", 11),
                             ("0,0 -8,-60 8,-130 -6,-210", 24)):
            bough(p, limb, weight, rng, dark(BARK, .45))
        for cx, cy in ((-2, -236), (-66, -192), (70, -196), (-136, -160), (140, -166)):
            crown(p, cx, cy, rng.uniform(38, 50), rng.choice(FOLIAGE[season]), rng)


def fir(p, x, y, h, rng, ink=PINE, snow=False):
    """A cedar with drooping, ragged tiers."""
    p.brush([(x, y), (x, y - h * .5)], h * .05, dark(BARK, .35), .1, 1, .6)
    tiers = 4 if h < 110 else 7
    wipe = p.bokashi((.55, SHELL), (.72, SNOW_SHADE), (.76, dark(ink))) if snow else p.bokashi(
        (.2, dark(ink, .35)), (1, mix(ink, MOSS, .22)))
    for tier in range(tiers):
        t = tier / tiers
        low, half = y - h * (.16 + .78 * t), h * .2 * (1 - t * .86) * rng.uniform(.88, 1.12)
        hem = [(x + half * (1 - i / 5), low + h * (.03 * math.sin(i * .314) - .028 * (i % 2)), 1) for i in range(11)]
        top = low - h * 1.25 / tiers
        flank = low - h * .42 / tiers
        p.shape([(x, top, 1), (x + half * .5, flank)] + hem + [(x - half * .5, flank)], wipe, 1 + h / 400,
                dark(ink, .65))


def trunk(p, x, foot, w, rng, ink=mix(BARK, MADDER, .2), lean=0):
    """A great cedar's trunk that runs off the top of the sheet."""
    body = [(x - w * .8, foot, 1), (x - w * .54, foot - w * .7), (x - w * .48 + lean / 2, foot / 2),
            (x - w * .42 + lean, -20, 1), (x + w * .42 + lean, -20, 1), (x + w * .48 + lean / 2, foot / 2),
            (x + w * .54, foot - w * .7), (x + w * .8, foot, 1), (x, foot + w * .1)]
    p.shape(body, p.bokashi((0, mix(ink, OCHRE, .3)), (.45, ink), (1, mix(dark(ink), INDIGO, .45)), across=True),
            1.5 + w / 50)
    with p.clip(body):
        for _ in range(int(w * foot / 650)):
            y, run = rng.uniform(-80, foot), rng.uniform(60, 200)
            sx = x + rng.uniform(-.55, .55) * w + lean * (1 - y / foot)
            p.brush([(sx, y), (sx + rng.uniform(-3, 3), y + run / 2), (sx - lean * run / foot, y + run)], 2.6,
                    rng.choice((SUMI, SUMI, mix(ink, OCHRE, .6))), opacity=.55)


def maple_leaf(p, x, y, r, ink, turn):
    lobes = []
    for angle, reach in ((-125, .5), (-82, .78), (-40, .95), (0, 1.1), (40, .95), (82, .78), (125, .5)):
        lobes += [polar(x, y, r * .34, turn + angle - 20), polar(x, y, r * reach, turn + angle)]
    p.add(f'<path d="{path(lobes + [(x, y)])}" fill="{ink}" stroke="{dark(ink, .55)}" stroke-width=".9"/>')


def spray(p, trail, season, rng, weight=22, size=20):
    """A near branch of maple leaves, or of blossom in the "cherry" season, to frame a view."""
    tips = []
    for i, (x, y) in enumerate(along(trail, 8)[1:]):
        ahead = 1 if along(trail, 2)[1][0] > along(trail, 2)[0][0] else -1
        tip = (x + ahead * rng.uniform(30, 90), y + rng.uniform(40, 100) * (1 if i % 2 else -.7))
        bough(p, [(x, y), ((x + tip[0]) / 2 - ahead * 10, (y + tip[1]) / 2), tip], weight * .36, rng, dark(BARK, .5))
        tips.append(tip)
    bough(p, trail, weight, rng, dark(BARK, .5))
    for x, y in tips + along(trail, 2)[1:]:
        if season == "cherry":
            blossoms(p, x, y, size * 3.8, size * 2, rng, size * .7)
            continue
        for _ in range(24):
            maple_leaf(p, x + rng.gauss(0, size * 2.1), y + rng.gauss(0, size), size * rng.uniform(.8, 1.25),
                       rng.choice(FOLIAGE[season]), rng.uniform(40, 140))


def bamboo(p, x, foot, w, rng, ink=LEAF):
    """One stalk from `foot` to the top of the sheet, with its sprays of leaves."""
    lean, joint = rng.uniform(-.05, .07), 90 + w * 3
    wipe = p.bokashi((0, pale(ink, .3)), (.5, ink), (1, dark(ink, .4)), across=True)
    y = foot
    while y > -20:
        top, step = x + lean * joint, joint * rng.uniform(.9, 1.1)
        p.shape(corners([(x - w / 2, y), (top - w / 2, y - step), (top + w / 2, y - step), (x + w / 2, y)]), wipe,
                1 + w / 24, dark(ink, .7))
        p.brush([(x - w * .62, y), (x, y + w * .1), (x + w * .62, y)], 2 + w / 7, dark(ink, .7), .5, .6, .6)
        if y < foot * .62 and rng.random() < .7:
            side = rng.choice((-1, 1))
            twig = [(x, y), (x + side * 50, y - 34), (x + side * 130, y - 36)]
            p.brush(twig, 3, dark(ink, .5), .1, 1)
            for lx, ly in along(twig, 4)[1:]:
                for a in (25, 60, 100):
                    tip = polar(lx, ly, rng.uniform(46, 76), 90 - side * (90 - a) + rng.uniform(-14, 14))
                    p.brush([(lx, ly), tip], 12, dark(ink, rng.uniform(0, .4)), .35, 0, 0, key=.8)
        x, y = top, y - step


def willow(p, x, y, scale, rng, flip=False, ink=MOSS):
    with p.at(x, y, scale, flip=flip):
        limbs = ("0,0 -14,-90 10,-190 50,-290 110,-320", "0,-160 -40,-250 -100,-284", "20,-220 80,-240 150,-230")
        for limb, weight in zip(limbs[::-1], (10, 13, 30)):
            bough(p, limb, weight, rng, dark(BARK, .45))
        for limb in limbs:
            for sx, sy in along(limb, 30)[17:]:
                reach, drop = math.copysign(rng.uniform(10, 60), sx), rng.uniform(110, 230)
                wand = [(sx, sy), (sx + reach * .6, sy - 8), (sx + reach, sy + 50), (sx + reach + 14, sy + drop)]
                shade = mix(ink, PINE, rng.uniform(0, .7))
                p.line(wand, 1.1, dark(shade, .4))
                p.line(wand, 4, shade, dash="7 4")


def grass(p, area, count, h, ink, rng):
    """Tufts scattered over `area` (x, y, w, h), taller toward its near edge."""
    left, top, w, depth = area
    for _ in range(count):
        t = rng.random()
        x, y, tall = left + rng.uniform(0, w), top + depth * t, h * (.45 + .55 * t)
        for lean in (-.5, -.15, .2, .6):
            reach = tall * rng.uniform(.6, 1)
            p.brush([(x + lean * 8, y), (x + lean * reach * .4, y - reach * .6), (x + lean * reach * 1.2, y - reach)],
                    1.6 + tall / 26, ink, .2, .7)
