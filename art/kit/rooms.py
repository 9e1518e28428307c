"""Interiors in one-point perspective. A wall is a row of bays, each drawn flat by a function of (p, x, y, w, h)."""
from contextlib import contextmanager

from kit.heavens import LAMP, MOONLIGHT
from kit.ink import box, corners
from kit.palette import *

TIMBER = dark(mix(BARK, MADDER, .15), .25)
LEFT, RIGHT, CEILING, LINTEL, FLOOR = 360, 1560, 150, 290, 740
EYE_X, EYE_Y, DISTANCE, DEPTH = 960, 470, 1500, 900


def spot(x, y, forward):
    """Where a point of the back wall appears when it is brought `forward` into the room."""
    k = DISTANCE / (DISTANCE - forward)
    return EYE_X + (x - EYE_X) * k, EYE_Y + (y - EYE_Y) * k


@contextmanager
def warped(p, warp):
    p.warp = warp
    yield
    p.warp = None


def grained(p, x, y, w, h, ink, upright=True):
    """One board or beam."""
    p.shape(box(x, y, w, h), ink, 2)
    for i in range(1, 4):
        start, u = (x * .37 + y * .21 + i * .29) % .5, i / 4
        grain = [(u, start), (u + .06, start + .25), (u - .03, start + .5)]
        p.brush([(x + w * (a if upright else b), y + h * (b if upright else a)) for a, b in grain], 1.6, opacity=.35)


def plaster(p, x, y, w, h):
    p.fill(box(x, y, w, h), p.bokashi((0, mix(WASHI, INDIGO, .5)), (.5, pale(OCHRE, .6))))
    boards(p, x, y + h * .68, w, h * .32)
    grained(p, x, y + h * .66, w, 14, TIMBER, False)


def boards(p, x, y, w, h):
    for i in range(6):
        grained(p, x + w * i / 6, y, w / 6, h, dark(BARK, .1 + (x * .013 + i * .37) % .25))


def shoji(p, x, y, w, h, paper=LAMP):
    p.fill(box(x, y, w, h), p.bokashi((0, mix(paper, BARK, .3)), (.7, paper)))
    for i in range(1, 8):
        p.line([(x + w * i / 8, y), (x + w * i / 8, y + h)], 8 if i == 4 else 2.4, TIMBER)
        p.line([(x, y + h * i / 9), (x + w, y + h * i / 9)], 2.4, TIMBER)
    grained(p, x, y + h * .86, w, h * .14, BARK, False)


def moonlit_shoji(p, x, y, w, h):
    shoji(p, x, y, w, h, pale(MOONLIGHT, .4))


def barred_window(p, x, y, w, h):
    plaster(p, x, y, w, h)
    p.shape(box(x + w * .16, y + h * .12, w * .68, h * .42), p.bokashi((0, PRUSSIAN), (1, pale(ASAGI, .4))), 7, TIMBER)
    for i in range(1, 6):
        p.shape(box(x + w * (.16 + .68 * i / 6) - 6, y + h * .12, 12, h * .42), TIMBER, 1.4)


def gold_doors(p, x, y, w, h):
    """Sliding doors of gold leaf, painted with far hills."""
    p.fill(box(x, y, w, h), p.bokashi((0, mix(GOLD, BARK, .4)), (.5, GOLD), (1, mix(GOLD, OCHRE, .6))))
    for i in range(1, 9):
        p.line([(x, y + h * i / 9), (x + w, y + h * i / 9)], 1, BARK, .25)
        p.line([(x + w * i / 9, y), (x + w * i / 9, y + h)], 1, BARK, .25)
    for level, ink in ((.6, PRUSSIAN), (.76, PINE)):
        hills = [(x + w * i / 4, y + h * (level + .09 * ((x / 97 + i * 1.3 + level * 9) % 2 - 1)), i in (0, 4))
                 for i in range(5)]
        p.fill(hills + corners([(x + w, y + h), (x, y + h)]), p.bokashi((0, ink), (.7, ink, 0)), .8)
    p.line([(x + w / 2, y), (x + w / 2, y + h)], 7, LACQUER)
    for side in (-1, 1):
        p.dot(x + w / 2 + side * 20, y + h * .55, 7, LACQUER)


def opening(*_):
    """A bay left open on whatever was drawn before the room."""


def wall(p, bays, left, right):
    w = (right - left) / len(bays)
    p.fill(box(left, CEILING, right - left, LINTEL - CEILING),
           p.bokashi((0, mix(BARK, INDIGO, .7)), (1, mix(pale(OCHRE, .5), INDIGO, .3))))
    for i, bay in enumerate(bays):
        bay(p, left + i * w, LINTEL, w, FLOOR - LINTEL)
    for i in range(len(bays) + 1):
        grained(p, left + i * w - 12, CEILING, 24, FLOOR - CEILING, TIMBER)
    for y, h in ((CEILING, 22), (LINTEL - 24, 26), (FLOOR - 10, 12)):
        grained(p, left, y, right - left, h, TIMBER, False)
    for i in range(len(bays) + 1):
        p.dot(left + i * w, LINTEL - 11, 6, GOLD)


def planks(p):
    for i, x in enumerate(range(LEFT, RIGHT, 60)):
        joint = 120 + i * 237 % 520
        for start, run in ((0, joint), (joint, DEPTH - joint)):
            grained(p, x, start, 60, run, mix(mix(BARK, OCHRE, .25), SUMI, (i * .37 + start * .01) % .3))


def tatami(p):
    for row, y in enumerate(range(0, DEPTH, 150)):
        for i, x in enumerate(range(LEFT - 150 * (row % 2), RIGHT, 300)):
            p.shape(box(x, y, 300, 150), mix(mix(MOSS, GOLD, .55), BARK, .1 + .08 * ((i + row) % 3)), 1.6)
            for weave in range(10, 300, 10):
                p.line([(x + weave, y), (x + weave, y + 150)], .8, BARK, .25)
        p.fill(box(LEFT, y - 6, RIGHT - LEFT, 12), dark(PINE, .4))


def earth(p):
    p.fill(box(LEFT, 0, RIGHT - LEFT, DEPTH), p.bokashi((0, mix(BARK, INDIGO, .3)), (1, mix(BARK, OCHRE, .3))))
    for i in range(260):
        x, y = LEFT + i * 467.3 % (RIGHT - LEFT), i * i * 7.7 % DEPTH
        p.brush([(x, y), (x + 6 + i % 22, y + i % 3)], 2.6, (SUMI, OCHRE)[i % 2], opacity=.35)


def room(p, back, side, floor=planks):
    """A room whose back wall holds the bays `back`, and each side wall the bays `side`."""
    with warped(p, lambda x, forward: spot(x, FLOOR, forward)):
        floor(p)
        p.fill(box(LEFT, 0, RIGHT - LEFT, 420), p.bokashi((0, INDIGO, .5), (1, INDIGO, 0)))
    with warped(p, lambda x, forward: spot(x, CEILING, forward)):
        for x in range(LEFT, RIGHT, 75):
            grained(p, x, 0, 75, DEPTH, dark(BARK, .55 + x * .011 % .12))
        for forward in range(90, DEPTH, 130):
            grained(p, LEFT, forward, RIGHT - LEFT, 44, TIMBER, False)
    wall(p, back, LEFT, RIGHT)
    for x in (LEFT, RIGHT):
        with warped(p, lambda forward, y: spot(x, y, forward)):
            wall(p, side, 0, 600)
            p.fill(box(0, CEILING, 600, FLOOR - CEILING), INDIGO, .2)
