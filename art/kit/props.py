"""Things carried on the back: they change a portrait's silhouette and tell the sitter's trade."""
from kit.ink import box, oval
from kit.palette import *
from kit.ui import crest, leaf


def arrows(p, o):
    for turn in (-13, -6, 1):
        with p.at(70, 400, 1, turn - 3):
            p.cord("0,0 0,-236", 2, OCHRE)
            p.shape("0,-172! -9,-188 -9,-234! 0,-224! 9,-234! 9,-188", SHELL, 1.6)
            for y in (-214, -196):
                p.line([(-8, y - 7), (0, y, 1), (8, y - 7)], 6, dark(BARK), dash="99")
            p.line("0,-172 0,-226", 1.4)


def hilt(p, o):
    with p.at(66, 300, 1, -20):
        p.shape(box(-9, -34, 18, 60), MADDER, 2)
        p.shape(box(-8.5, -128, 17, 90), dark(o.trim), 2.2)
        for y in range(-114, -44, 13):
            p.fill([(0, y - 4.5, 1), (5, y, 1), (0, y + 4.5, 1), (-5, y, 1)], SHELL)
        p.shape("-9,-124! -7,-134 7,-134 9,-124!", GOLD, 1.8)
        p.shape(oval(0, -37, 25, 7), leaf(p), 2)


def spear(p, o):
    with p.at(56, 330, 1, -4):
        p.brush("0,0 0,-170", 9, MADDER, .5, 1, 1, key=2)
        p.shape("0,-168! -9,-192 0,-280! 9,-192", p.bokashi((.5, SHELL), (.5, ASAGI), across=True), 2)
        for x in range(-14, 15, 4):
            p.brush([(0, -160), (x * .8, -140), (x, -108 - abs(x))], 6, VERMILION, key=.8)
        p.brush("0,-154 0,-172", 12, GOLD, .5, 1, 1, key=1.6)


def flag(p, o):
    with p.at(70, 320, 1, -3):
        p.shape("0,-270! -76,-270! -80,-170 -72,-60! 0,-64!", SHELL, 2.4)
        for y in (-116, -92):
            p.line([(-75, y), (0, y - 2)], 13, o.trim, dash="99")
        crest(p, -30, -214, 24, o.crest, o.trim)
        p.brush("0,0 0,-290", 5, BARK, .5, 1, 1, key=1.6)


def staff(p, _):
    with p.at(52, 330, 1, -3):
        p.brush("0,0 0,-150", 8, BARK, .5, 1, 1, key=2)
        for ring in ("0,-150! -22,-176 -16,-204 0,-216! 16,-204 22,-176", oval(-18, -160, 8, 12), oval(18, -160, 8, 12)):
            p.line(ring, 6.5, closed=True)
            p.line(ring, 3.4, GOLD, closed=True)
        p.brush("0,-130 0,-236", 9, GOLD, .2, .8, key=1.4)


PROPS = {f.__name__: f for f in (arrows, hilt, spear, flag, staff)}
