"""Pieces that several views share."""
from kit import land, scenery, trees, works
from kit.ink import along, box, corners, oval, polar
from kit.palette import *

CYPRESS = mix(OCHRE, WASHI, .42)
DEEP_GREEN = mix(PINE, INDIGO, .45)


def pine_bough(p, trail, rng, weight=34):
    """A near limb of pine, to frame a view."""
    scenery.bough(p, trail, weight, rng)
    for i, (x, y) in enumerate(along(trail, 5)[1:]):
        pad = (x + rng.uniform(-30, 30), y + (70 if i % 2 == 0 else -20))
        scenery.bough(p, [(x, y), (x + 12, (y + pad[1]) / 2), pad], 12, rng)
        scenery.needles(p, *pad, rng.uniform(140, 200), rng, tuft=26)


def pines(p, trail, count, scale, rng, ink=PINE):
    for x, y in sorted(along(trail, count), key=lambda spot: spot[1]):
        with p.at(x + rng.uniform(-30, 30) * scale, y, 1, rng.uniform(-12, 12)):
            scenery.pine(p, 0, 0, scale * rng.uniform(.8, 1.15), rng, rng.random() < .5, ink, 19 if scale > .4 else 30)


def undergrowth(p, x, y, w, rng):
    """Stones and grass that bed a near trunk in the ground."""
    land.rock(p, x + w * .3, y + 14, w * .7, w * .3, rng, mix(land.STONE, MOSS, .3))
    trees.grass(p, (x - w * .7, y, w * 1.4, 22), int(w / 9), 30 + w * .25, dark(PINE, .15), rng)


def surf(p, x, y, w, rng):
    for row in range(3):
        half = w * (.56 + .12 * row)
        wave = [(x + half * (i / 4 - 1), y + row * w * .022 + rng.uniform(-3, 3) + w * .03 * (1 - (i / 4 - 1) ** 2))
                for i in range(9)]
        p.brush(wave, (7 - 2 * row) * (.4 + w / 400), SHELL, opacity=.85 - .2 * row)


def islet(p, x, y, w, h, rng, ink=pale(OCHRE, .45)):
    """A sea-worn rock under a cap of pines."""
    outline = [(x - w * .42, y), (x - w * .36, y - h * .3), (x - w * .5, y - h * .75), (x - w * .2, y - h),
               (x + w * .3, y - h * .95), (x + w * .48, y - h * .6), (x + w * .38, y - h * .25), (x + w * .46, y)]
    surf(p, x, y - 2, w, rng)
    land.cliff(p, outline, ink, rng, rough=w / 50)
    top = [(x - w * .4, y - h * .84), (x, y - h * .98), (x + w * .38, y - h * .82)]
    pines(p, top, 3 + int(w / 150), .12 + w / 700, rng)
    for cx, cy in along(top, 6):
        trees.crown(p, cx, cy, w * .11, PINE, rng)


def columns(p, brink, foot, w, ink, rng, deep=dark(INDIGO, .3)):
    """A cliff of basalt columns, each about `w` wide, falling from the curve `brink`."""
    ends = along(brink, 2)
    for x, y in sorted(along(brink, int(abs(ends[1][0] - ends[0][0]) / w * 1.25) + 2), key=lambda spot: spot[1]):
        top, low = y + rng.uniform(-.7, .7) * w, foot + rng.uniform(-.3, .3) * w
        half, lean = w * rng.uniform(.5, .7), rng.uniform(-6, 6)
        tone = mix(ink, rng.choice((WASHI, SUMI, PLUM)), rng.uniform(0, .25))
        p.shape(corners([(x - half, top), (x + half, top - 4), (x + half + lean, low), (x - half + lean, low)]),
                p.bokashi((0, tone), (1, mix(tone, deep, .8))), 2.8)
        p.fill(corners([(x + half * .25, top), (x + half, top - 4), (x + half + lean, low),
                        (x + lean + half * .25, low)]),
               deep, .42)
        p.shape(corners([(x - half, top), (x - half * .4, top - w * .26), (x + half * .6, top - w * .28),
                         (x + half, top - 4), (x + half * .25, top + w * .13)]), pale(tone, .35), 2)
        for _ in range(int((low - top) / 90)):
            level = rng.uniform(top + w * .4, low)
            p.brush([(x - half, level), (x + half * .25, level + 8, 1), (x + half, level - 2)], 3, opacity=.7)


def plain_torii(p, x, y, scale, ink=CYPRESS):
    """The old form: straight, unpainted logs."""
    with p.at(x, y, scale):
        weight = min(1.6, 3.4 / scale)
        p.shape(box(-100, -232, 200, 18), dark(ink, .12), weight)
        for side in (-1, 1):
            works.post(p, (side * 106, 0), (side * 100, -276), 24, ink, weight)
            for u in (-7, -2, 4):
                p.brush([(side * 105 + u, -20 + u * 2), (side * 101 + u, -250 + u * 6)], .9, BARK, opacity=.6)
        p.shape("-168,-298! 168,-298! 160,-272! -160,-272!", p.bokashi((0, pale(ink)), (1, dark(ink, .2))), weight)
        p.line("-165,-289 165,-289", .8, BARK)


def cedar_wood(p, foot, haze, rng):
    """Trunks behind trunks, fading into `haze`."""
    for share, w, step in ((.8, 26, 95), (.6, 44, 170)):
        for x in range(0, 1920, step):
            x, half = x + rng.uniform(-40, 40), w * rng.uniform(.35, .6)
            p.fill(corners([(x - half * .8, 0), (x + half * .8, 0), (x + half * 1.2, foot), (x - half * 1.2, foot)]),
                   p.bokashi((0, mix(DEEP_GREEN, haze, share - .35)), (1, mix(dark(BARK), haze, share))))


def canopy(p, rng, ink=DEEP_GREEN):
    """Cedar foliage hanging along the top of the sheet."""
    for x in range(-40, 2000, 120):
        hang = 150 * abs(x / 960 - 1) ** 1.5
        for y in (hang * .3, hang):
            scenery.needles(p, x + rng.uniform(-40, 40), y + rng.uniform(0, 40), 130, rng, ink, 26)


def five_ring_stupa(p, x, y, scale, rng):
    stone = mix(land.STONE, MOSS, rng.uniform(.05, .4))
    wipe = p.bokashi((0, pale(stone, .2)), (1, mix(stone, INDIGO, .55)), across=True)
    with p.at(x, y, scale, rng.uniform(-2, 2)):
        for piece in (box(-50, -14, 100, 14), box(-38, -64, 76, 50), oval(0, -94, 38, 33),
                      "-46,-134! -26,-140 -14,-164! 14,-164! 26,-140 46,-134! 42,-120! -42,-120!",
                      "-19,-180! 19,-180! 10,-164 -10,-164", "-11,-180! -14,-194 0,-210! 14,-194 11,-180!"):
            p.shape(piece, wipe, 2)
        p.brush("-42,-134 -22,-143 -12,-162", 9, land.TURF)
        p.brush("-38,-62 -10,-60 20,-63", 8, land.TURF)


def volcano(p, outline, ink, foot_ink, rng, gullies=46):
    """A bare cone scored by gullies. `outline` runs from its left foot over the crater to its right foot."""
    crest = scenery.craggy(outline, rng, 24, 5)
    foot, top = crest[0][1], min(spot[1] for spot in crest)
    middle = sum(x for x, y, _ in crest if y < top + 60) / sum(y < top + 60 for _, y, _ in crest)
    body = land.down_to(crest, foot + 4)
    p.fill(body, p.bokashi((0, dark(ink, .25)), (.35, ink), (.95, foot_ink)))
    with p.clip(body):
        for x, y in along([spot for spot in crest if spot[1] < top + (foot - top) * .4], gullies):
            run, spread = (foot - y) * rng.uniform(.35, .9), (x - middle) / 260
            gully = [(x + spread * run * t ** 1.5 + rng.uniform(-9, 9), y + run * t, 1) for t in (0, .2, .4, .6, .8, 1)]
            p.brush(gully, rng.uniform(8, 26), INDIGO, .35, opacity=.26)
            p.brush([(gx - 6, gy, 1) for gx, gy, _ in gully], 2.6, dark(ink, .6), .2, opacity=.7)
    p.brush(crest, 3.6, dark(ink, .7), .5, .4, .4)


def camellia(p, x, y, r, rng):
    for _ in range(4):
        tip = polar(x, y, r * rng.uniform(2.1, 2.7), rng.uniform(0, 360))
        p.brush([(x, y), tip], r * 1.05, dark(PINE, rng.uniform(0, .35)), .6, .1, 0, key=2)
        p.line([(x, y), tip], 1.4, MOSS)
    turn = rng.uniform(0, 72)
    for i in range(5):
        p.shape(oval(*polar(x, y, r * .55, turn + i * 72), r * .56), mix(VERMILION, MADDER, .12 * (i % 3)), 2, MADDER)
    p.dot(x, y, r * .3, WASHI)
    for a in range(0, 360, 30):
        p.dot(*polar(x, y, r * .28, a), r * .07, GOLD)


def gulls(p, area, count, rng):
    left, top, w, h = area
    for _ in range(count):
        with p.at(left + rng.uniform(0, w), top + rng.uniform(0, h), rng.uniform(.6, 1.1), rng.uniform(-20, 20)):
            for wing in ("0,0 -16,-15 -42,-8", "0,0 14,-17 40,-14"):
                p.brush(wing, 8, SHELL, .3, .7, key=1.1)
            p.brush("-9,5 0,0 12,1", 7, SHELL, .5, .3, .4, key=1)
