"""A merchant street at dusk, in one-point perspective."""
from kit import folk
from kit.castle import keep
from kit.ink import box, corners, oval
from kit.palette import *
from kit.scenery import *
from kit.ui import crest

VANISH_X, HORIZON, FOCAL, EYE, KERB = 1130, 650, 1000, 2.3, 4.6
DUSK = mix(WASHI, VERMILION, .42)
LAMP = mix(GOLD, SHELL, .35)
TIMBER = mix(BARK, MADDER, .2)


def spot(x, y, z):
    return VANISH_X + x * FOCAL / z, HORIZON - (y - EYE) * FOCAL / z


def lantern(p, x, y, size, ink):
    with p.at(x, y, size):
        p.fill(oval(0, 30, 70), p.glow(LAMP), .4)
        p.line("0,-16 0,2", 2)
        p.shape("-11,4! -22,16 -23,42 -11,58! 11,58! 23,42 22,16 11,4!",
                p.bokashi((0, ink), (.55, mix(ink, LAMP, .5)), (1, ink)), 2)
        for ry in range(12, 56, 7):
            p.brush([(-20, ry), (0, ry + 2), (20, ry)], 1, opacity=.4)
        crest(p, 0, 31, 12, 2, SHELL if ink == VERMILION else MADDER)
        for ry in (0, 56):
            p.rect(-12, ry, 24, 6, SUMI)


def house(p, side, near, far, tall, curtain, sign, rng):
    line = max(.9, 22 / near)
    haze = min(.5, max(0, near - 12) / 60)

    def ink(colour):
        return mix(colour, DUSK, haze)

    def at(out, y, z):
        return spot(side * (KERB - out), y, z)

    def slab(z0, z1, y0, y1, out=0):
        return corners([at(out, y0, z0), at(out, y0, z1), at(out, y1, z1), at(out, y1, z0)])

    def tiles(out, low, back, high):
        z0, z1 = near - .25, far
        p.shape(corners([at(out, low, z0), at(out, low, z1), at(0, low - .05, z1), at(0, low - .05, z0)]),
                ink(dark(BARK, .55)), line)
        p.shape(corners([at(out, low, z0), at(out, low, z1), at(back, high, z1), at(back, high, z0)]),
                ink(mix(INDIGO, ASAGI, .3)), line)
        for i in range(int((z1 - z0) / .25)):
            z = z0 + i * .25
            p.line([at(out, low, z), at(back, high, z)], line * .8, ink(dark(INDIGO, .5)))
            p.line([at(out, low - .05, z), at(0, low - .08, z)], line * 1.2, ink(mix(BARK, OCHRE, .4)))
        p.shape(slab(z0, z1, low - .06, low + .06, out), ink(INDIGO), line)
        for i in range(int((z1 - z0) / .25)):
            p.shape(oval(*at(out, low, z0 + i * .25), 34 / (z0 + i * .25), 52 / (z0 + i * .25)),
                    ink(mix(ASAGI, INDIGO, .45)), line * .5)
        p.brush([at(out, low, z0), at(back, high, z0)], 170 / near, ink(INDIGO), .5, 1, 1, key=line)

    p.shape(corners([at(0, 0, near), at(0, tall, near), at(-3, tall + 1.7, near), at(-6, tall, near),
                     at(-6, 0, near)]), ink(pale(OCHRE, .68)), line)
    for y in (tall - .1, tall + .7):
        p.line([at(min(0, (tall - y) * 1.8), y, near), at(-5, y, near)], line * 3, ink(TIMBER))
    p.shape(slab(near, far, 2.6, tall), p.bokashi((0, ink(mix(WASHI, INDIGO, .7))), (.75, ink(mix(WASHI, DUSK, .3)))),
            line)
    p.shape(slab(near, far, 0, 2.7), ink(dark(TIMBER, .3)), line)
    bay = (far - near) / 3
    for i in range(3):
        z = near + bay * i
        for y0, y1, bars in ((tall - 1.35, tall - .5, 6), (.6, 2.3, 9) if i != 1 else (0, 2.3, 3)):
            p.shape(slab(z + .18, z + bay - .18, y0, y1), p.bokashi((0, ink(mix(OCHRE, VERMILION, .25))), (1, LAMP)),
                    line)
            for k in range(1, bars):
                bar = z + .18 + (bay - .36) * k / bars
                p.line([at(0, y0, bar), at(0, y1, bar)], line * 1.5, ink(dark(TIMBER, .4)))
            for rail in ((y1 - .3,) if bars > 3 else (.05, .45, .85, 1.25)):
                p.line([at(0, rail, z + .18), at(0, rail, z + bay - .18)], line * 1.2, ink(dark(TIMBER, .4)))
        p.shape(slab(z - .06, z + .08, 0, tall), ink(TIMBER), line * .6)
    p.fill(corners([at(0, 0, near + bay), at(0, 0, near + 2 * bay), at(2, 0, near + 2 * bay),
                    at(2, 0, near + bay * .7)]),
           p.bokashi(*((0, LAMP, .6 * (side < 0)), (1, LAMP, .6 * (side > 0))), across=True))
    for k in range(5):
        z = near + bay * (.7 + k * .34)
        p.shape(slab(z, z + bay * .32, 1.45 + rng.uniform(-.04, .04), 2.55, .25), ink(curtain), line * .8)
    z = near + bay * 1.54
    cx, cy = at(.25, 2, z)
    with p.group(f'transform="matrix({min(1, 5.5 / z):.2f} 0 0 1 {cx:.1f} {cy:.1f})"'):
        crest(p, 0, 0, 380 / z, rng.choice((0, 1, 3, 5, 6)), SHELL)
    tiles(.85, 2.75, 0, 3.35)
    tiles(.7, tall - .1, -3, tall + 1.85)
    lantern(p, *at(.6, 2.6, near - .1), 9 / near, VERMILION if curtain != MADDER else SHELL)
    if sign:
        with p.at(*at(1.05, tall - .55, near + .2), 10 / near):
            p.line([(0, 0), (0, -12, 1), (side * 100, -12)], 4)
            p.shape(box(-29, 0, 58, 124), dark(BARK), 2)
            p.shape(box(-23, 6, 46, 112), pale(OCHRE, .65), 1)
            for i, glyph in enumerate(sign):
                p.text(0, 53 + i * 48, glyph, 42, SUMI, BRUSH, "middle", edge=.8)


def gatehouse(p, x, y):
    with p.at(x, y):
        p.shape(box(-130, -36, 260, 36), pale(DUSK, .6), 1.2)
        p.shape(box(-130, -44, 260, 9), mix(INDIGO, ASAGI, .3), 1.2)
        p.shape(box(-42, -62, 84, 62), TIMBER, 1.4)
        p.shape(box(-26, -46, 52, 46), p.bokashi((0, OCHRE), (1, LAMP)), 1.4)
        p.shape("-68,-62! -50,-68 -38,-86! 38,-86! 50,-68 68,-62! 50,-56 -50,-56", mix(INDIGO, ASAGI, .3), 1.6)
        for u in range(-6, 7):
            p.line([(u * 6, -85), (u * 8.4, -57)], .8)


def casks(p, x, z):
    """Straw-wrapped sake casks stacked by a door."""
    with p.at(*spot(x, 0, z), 9 / z):
        p.fill(oval(0, 0, 84, 10), INDIGO, .3)
        for cx, cy in ((-34, 0), (34, 0), (0, -64)):
            with p.at(cx, cy):
                p.shape("-28,-62! 0,-66 28,-62! 34,-32 28,-2! 0,2 -28,-2! -34,-32", pale(OCHRE, .62), 2.2)
                for y in (-55, -9):
                    p.cord([(-30, y), (0, y + 4), (30, y)], 3, OCHRE)
                p.text(0, -18, "酒", 32, MADDER, BRUSH, "middle", edge=1, edge_ink=MADDER)


def street(p, rng):
    sky(p, (0, dark(INDIGO)), (.22, PRUSSIAN), (.5, pale(ASAGI, .55)), (.7, pale(DUSK, .4)), (1, DUSK), h=700)
    ridge(p, "600,520 800,400 940,440 1100,470 1340,380 1600,470", 640, mix(PRUSSIAN, DUSK, .45), DUSK, rng)
    geese(p, "860,190 950,150 1050,140", 5, .6, rng)
    keep(p, 1140, 560, .6, rng)
    ridge(p, "860,640 990,566 1140,556 1290,566 1420,640", 700, PINE, DUSK, rng, wooded=True)
    for x, size in ((1030, .42), (1236, .46)):
        pine(p, x, 660, size, rng, x > VANISH_X)
    for x, y in ((1010, 572), (1100, 590), (1180, 584), (1262, 566)):
        blossoms(p, x, y, 44, 18, rng, 5)
    gatehouse(p, VANISH_X, 690)
    p.rect(0, 684, 1920, 400,
           p.bokashi((0, DUSK), (.25, pale(OCHRE, .45)), (.7, mix(OCHRE, BARK, .35)), (1, mix(BARK, INDIGO, .55))))
    z = 44
    while z > 4.5:
        step, x = .42 + z / 40, -1.5 + rng.uniform(-.2, .2)
        while x < 1.2:
            w = rng.uniform(.55, .95)
            p.shape(corners([spot(x, 0, z), spot(x + w - .05, 0, z), spot(x + w - .05, 0, z - step + .07),
                             spot(x, 0, z - step + .07)]),
                    mix(pale(OCHRE, .6), INDIGO, rng.uniform(.02, .14) + 1.3 / z), 9 / z, mix(BARK, DUSK, z / 60))
            x += w
        z -= step
    for side, rows in ((-1, ((38, 50, 5, INDIGO, ""), (28, 38, 5.6, OCHRE, ""), (21, 28, 4.9, MADDER, ""),
                             (15.5, 21, 5.7, PINE, "鍛冶"),
                             (10.5, 15.5, 5, MADDER, "茶屋"), (6.8, 10.5, 5.5, PRUSSIAN, ""), (3.6, 6.8, 5.2, PLUM, ""))),
                       (1, ((36, 50, 5.4, INDIGO, ""), (26, 36, 4.9, MADDER, ""), (19, 26, 5.7, PRUSSIAN, ""),
                            (13.5, 19, 5, PLUM, "呉服"),
                            (9, 13.5, 5.6, MADDER, "酒場"), (5.2, 9, 5.1, INDIGO, "")))):
        for row in rows:
            house(p, side, *row, rng)
    casks(p, 3.75, 14.5)
    casks(p, -4, 8.6)
    crowd = ((.6, 34, folk.swordsman, BARK, INDIGO), (-1.8, 28, folk.lady, PLUM, "kikko"), (2.2, 23, folk.porter, PINE),
             (-.5, 18, folk.lady, PRUSSIAN, "shippo", OCHRE), (-2.7, 14, folk.swordsman, PINE, pale(BARK)),
             (3.1, 17, folk.lady, PINE, "shippo"),
             (1, 8.6, folk.porter, PRUSSIAN), (-2.2, 7.9, folk.lady, MADDER, "asanoha", pale(PLUM, .25)),
             (-.85, 7.2, folk.swordsman, INDIGO, pale(BARK, .25)))
    for x, z, figure, *dress in crowd:
        with p.at(*spot(x, 0, z), 8.8 / z, flip=x < -2):
            p.fill(oval(0, 0, 46, 7), INDIGO, .3)
            figure(p, *dress)
    for twig, weight in (("1940,30 1780,92 1640,80 1470,140", 26), ("1790,90 1730,170 1650,214", 12),
                         ("1640,80 1560,40 1440,36", 10)):
        bough(p, twig, weight, rng, dark(BARK, .5))
    for x, y, rx in ((1850, 40, 110), (1700, 50, 90), (1560, 100, 80), (1460, 142, 54), (1470, 34, 70),
                     (1670, 200, 62), (1790, 140, 64)):
        blossoms(p, x, y, rx, rx * .5, rng, 13)
    for _ in range(46):
        t = rng.random()
        with p.at(1700 - 900 * t + rng.uniform(-140, 140), 120 + 640 * t * t + rng.uniform(-70, 120),
                  rng.uniform(.6, 1.2), rng.uniform(0, 360)):
            p.fill("0,6! -4,-1 -1,-7! 0,-5! 2,-7! 4,-1", mix(SHELL, VERMILION, .2))
