"""Things carried on the back: they change a portrait's silhouette and tell the sitter's trade."""
from kit.hair import IRON
from kit.ink import along, box, oval, polar
from kit.mon import badge
from kit.palette import *
from kit.ui import leaf

STEEL = ((.5, SHELL), (.5, ASAGI))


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
        badge(p, o, -32, -214, 24, dark(o.trim, .2))
        p.brush("0,0 0,-290", 5, BARK, .5, 1, 1, key=1.6)


def staff(p, _):
    with p.at(52, 330, 1, -3):
        p.brush("0,0 0,-150", 8, BARK, .5, 1, 1, key=2)
        for ring in ("0,-150! -22,-176 -16,-204 0,-216! 16,-204 22,-176",
                     oval(-18, -160, 8, 12), oval(18, -160, 8, 12)):
            p.line(ring, 6.5, closed=True)
            p.line(ring, 3.4, GOLD, closed=True)
        p.brush("0,-130 0,-236", 9, GOLD, .2, .8, key=1.4)


def glaive(p, o):
    with p.at(50, 340, 1, -3):
        p.brush("0,0 0,-170", 9, dark(o.trim), .5, 1, 1, key=2)
        p.shape("-6,-172! -12,-226 -10,-266 12,-304! 6,-262 7,-220 6,-172!", p.bokashi(*STEEL, across=True), 2)
        p.shape(oval(0, -170, 15, 5), leaf(p), 1.6)
        p.line("0,-160 0,-120", 9, GOLD, dash="4 6")


def cross_spear(p, o):
    with p.at(56, 330, 1, -4):
        p.shape("-38,-222! -26,-196 0,-188 26,-196 38,-222! 22,-207 0,-203 -22,-207", pale(ASAGI, .6), 2)
    spear(p, o)


def bow(p, _):
    p.line("58,14 66,400", 1.3, SHELL)
    stave = "60,10 44,50 20,130 16,230 34,340"
    p.brush(stave, 10, IRON, .6, .5, 1, key=1.6)
    p.line(stave, 8, OCHRE, dash="9 30")


def musket(p, _):
    with p.at(66, 340, 1, -8):
        p.shape(box(-8, -280, 10, 280), p.bokashi((0, pale(IRON, .5)), (1, IRON), across=True), 1.8)
        p.shape("1,-256! 9,-254! 14,0! -4,0! -2,-70!", BARK, 1.8)
        for y in (-282, -222, -160, -96):
            p.shape(box(-10, y, 14 if y < -280 else 21, 7), GOLD, 1.2)
        p.cord("10,-84 -18,-96 -28,-72 -14,-50", 2.4, VERMILION)


def club(p, _):
    with p.at(62, 340, 1, -8):
        p.shape("-9,0! -20,-236! 0,-248! 20,-236! 9,0!", p.bokashi((0, pale(IRON, .4)), (1, SUMI), across=True), 2.4)
        for x in (-13, 0, 13):
            for stud in along([(x, -226), (x * .6, -80)], 7):
                p.shape(oval(*stud, 3.8), GOLD, 1.1)


def axe(p, _):
    with p.at(66, 340, 1, -5):
        p.brush("0,0 0,-256", 10, BARK, .5, 1, 1, key=2)
        p.shape("8,-232! -18,-234 -42,-256! -54,-214 -44,-170! -20,-196 8,-200!",
                p.bokashi((0, SHELL), (.3, ASAGI), (1, IRON), across=True), 2.2)


def oar(p, o):
    with p.at(58, 340, 1, -5):
        p.shape("-5,0! -5,-140 -19,-180 -18,-286! 18,-286! 19,-180 5,-140 5,0!", pale(OCHRE, .15), 2.2)
        badge(p, o, 0, -246, 14, SUMI)


def standard(p, o):
    """A commander's gilt emblem over a skirt of streamers."""
    with p.at(46, 340, 1, -2):
        p.brush("0,0 0,-240", 6, IRON, .5, 1, 1, key=1.4)
        for x in range(-24, 25, 8):
            p.brush([(0, -222), (x * .8, -196), (x, -136)], 9, o.trim, .6, .5, .5, key=1)
        p.shape(oval(0, -252, 29), leaf(p), 2)
        badge(p, o, 0, -252, 22, IRON)


def long_sword(p, o):
    p.brush("74,330 52,220", 17, MADDER, .5, 1, 1, key=2)
    with p.at(-24, -120, 1.2, 0):
        hilt(p, o)

def bamboo(p, _):
    p.brush("66,340 50,200 40,70", 6, MOSS, .2, 1, .4, key=1.4)
    for x, y in along("50,200 40,70", 4):
        for a in (-170, -125, -60):
            p.brush([(x, y), polar(x, y, 48, a)], 12, PINE if a % 2 else MOSS, key=1)


PROPS = {f.__name__: f for f in (arrows, hilt, spear, flag, staff, glaive, cross_spear, bow, musket, club, axe, oar,
                                 standard, long_sword, bamboo)}
