"""Things held in a figure's hand, each drawn about the grip."""
import random

from kit import arms, heavens, works
from kit.ink import box, oval, polar
from kit.palette import *


def tilted(thing, degrees):
    def draw(p):
        with p.at(turn=degrees):
            thing(p)
    return draw


def sword(p):
    arms.sword(p, 0, -140, .95, -90, None)


def spear(p):
    arms.polearm(p, 0, 400, 680, 0)


def club(p):
    p.brush("0,40 0,-260", 40, dark(INDIGO, .4), .92, .35, .8, key=2.4)
    for y in range(-240, -90, 26):
        for x in (-9, 9):
            p.dot(x, y + x, 4, GOLD)


def hammer(p):
    works.post(p, (0, 30), (0, -130), 11, works.WOOD)
    p.shape(box(-44, -164, 78, 42), p.bokashi((0, pale(INDIGO, .45)), (1, dark(INDIGO))), 2.6)


def hoe(p):
    works.post(p, (0, 130), (0, -260), 10, works.WOOD)
    p.shape("8,-266! -96,-240! -92,-212! 8,-244!", pale(INDIGO, .3), 2.2)


def drumstick(p):
    works.post(p, (0, 24), (0, -130), 13, WASHI)


def torch(p):
    works.post(p, (0, 50), (0, -110), 16, BARK)
    heavens.flames(p, 0, -96, 50, 150, random.Random(3))


def fan(p):
    rim = [polar(0, 0, 124, a) for a in range(-150, -29, 10)]
    p.shape([(0, 0, 1), (*rim[0], 1), *rim[1:-1], (*rim[-1], 1)], GOLD, 2.2)
    p.dot(0, -82, 25, VERMILION)
    for spot in rim[1:-1]:
        p.line([(0, 0), spot], 1.1, BARK, .7)


def letter(p):
    with p.at(-44, -8, 1, 8):
        p.shape(box(-62, -22, 124, 44), SHELL, 2)
        p.line("-62,-22 -42,0! -62,22", 1.4)
        p.rect(-16, -22, 14, 44, SUMI)
        p.shape(oval(-9, 0, 12), VERMILION, 1.4)


def writing(p, left, right, top, h):
    """Columns of running script, too loose to read."""
    rng = random.Random(left)
    for x in range(left, right, 17):
        run = int(h * rng.uniform(.6, 1))
        p.brush([(x + rng.uniform(-4, 4), y) for y in range(top, top + run, 7)], 2.8, head=.7, tail=.3)


def scroll(p):
    """Held open between this hand and the other."""
    p.shape("-214,-84! -104,-66 0,-50! 0,52! -104,38 -214,18!", SHELL, 2.2)
    with p.at(0, 0, 1, 9):
        writing(p, -170, -20, -38, 78)
        p.rect(-200, 8, 20, 20, VERMILION)
    for x, y in ((-214, -34), (0, 0)):
        works.post(p, (x, y + 62), (x, y - 62), 13, PINE)


def bowl(p, ink=mix(VERMILION, OCHRE, .3)):
    p.shape("-44,-44! 20,-44! 16,-14 2,-4! -26,-4! -40,-14", ink, 2)
    p.shape(oval(-12, -44, 32, 7), MOSS, 1.8)


def phial(p):
    heavens.halo(p, 0, -50, 110, MOSS, .8)
    p.shape("-8,-104! 8,-104! 7,-88 19,-72 10,-54! 31,-30 18,-2 -18,-2 -31,-30 -10,-54! -19,-72 -7,-88", OCHRE, 2.2)
    p.cord("-11,-54 11,-54 22,-36", 3, VERMILION)


def basket(p):
    for x, y in ((-56, -50), (-20, -54), (16, -50), (-38, -74), (0, -76)):
        p.shape(oval(x, y, 20, 17), mix(VERMILION, OCHRE, .45), 1.8)
        p.brush([(x - 8, y - 13), (x, y - 11), (x + 8, y - 14)], 6, PINE)
    p.shape("-92,-48! -20,-40 52,-48! 30,-4 -20,2 -70,-4", p.pattern("kikko", pale(OCHRE), BARK, .45), 2.4)


def coins(p):
    """A string of copper coins, threaded into a roll, its cord's ends hanging."""
    p.cord("-86,-34 -104,-6 -96,18", 3, MADDER)
    for x in range(-84, 44, 8):
        p.shape(oval(x, -34, 7, 19), p.bokashi((0, pale(OCHRE, .3)), (1, mix(OCHRE, BARK, .5))), 1.4)
    p.cord("42,-34 60,-10 52,14", 3, MADDER)


def dumplings(p):
    p.shape("-84,-22! 40,-22! 30,-8! -74,-8!", LACQUER, 2)
    for i, ink in enumerate((MOSS, SHELL, pale(VERMILION, .55))):
        p.shape(oval(-62 + i * 20, -33, 11), ink, 1.5)
    p.shape("0,-52! 28,-52! 24,-23! 4,-23!", ASAGI, 1.8)


def short_spear(p):
    arms.polearm(p, 0, 200, 400, 0)


def gun(p):
    with p.at(flip=True):
        arms.gun(p, -10, -16, .95)


def nothing(_):
    """Closes the hand on something that the scene draws itself."""
