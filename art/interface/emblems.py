"""The objects that icons show. Each fits a circle of radius 30 about the origin."""
from kit.ink import along, box, corners, oval, polar
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, MADDER, MOSS, OCHRE, PLUM, PRUSSIAN, SHELL, SUMI, VERMILION, WASHI,
                         dark, mix, pale)
from kit.ui import blossom, leaf

KEY = 1.6


def steel(p):
    return p.bokashi((.5, SHELL), (.5, pale(ASAGI, .3)), across=True)


def rod(p, trail, weight, ink):
    p.line(trail, weight + 2 * KEY)
    p.line(trail, weight, ink)


def sword(p):
    with p.at(turn=42):
        p.shape("-3.6,13! -5,-10 -2.6,-29! 4.4,-37! 2.4,-12 3.6,13!", steel(p), KEY)
        p.shape(box(-3.8, 14, 7.6, 19), VERMILION, KEY)
        for y in (19, 26):
            p.fill(corners([(0, y - 2.6), (2.6, y), (0, y + 2.6), (-2.6, y)]), SHELL)
        p.shape(oval(0, 13, 9, 3), GOLD, KEY)


def hammer(p):
    with p.at(turn=40):
        rod(p, "0,-14 0,31", 5, OCHRE)
        p.shape("-19,-29! 19,-29! 21,-19 19,-9! -19,-9! -21,-19", steel(p), KEY)
        for x in (-13, 13):
            p.line(f"{x},-29 {x},-9", 1.2)


def flame(p):
    p.shape("2,-32! 9,-16 15,-6! 19,-15! 24,4 18,22 0,30 -18,22 -24,5 -17,-13! -11,-3! -8,-19", VERMILION, KEY)
    p.fill("1,-12! 7,2 13,13 9,24 0,27 -10,23 -13,12 -5,2", GOLD)
    p.fill("0,7! 5,17 0,25 -5,17", SHELL)


def spear(p):
    with p.at(turn=42):
        rod(p, "0,0 0,32", 4.5, OCHRE)
        p.shape("0,-37! 6,-22 5,-15! 11,-16 18,-23! 14,-11 4,-6! -4,-6! -14,-11 -18,-23! -11,-16 -5,-15! -6,-22",
                steel(p), KEY)
        p.shape("-4,-4! 4,-4! 9,12! 3,9! 0,14! -3,9! -9,12!", VERMILION, KEY)
        p.shape(box(-5, -7, 10, 4.5), GOLD, 1.2)


def bow(p):
    with p.at(turn=45):
        p.line("-28,-1! 0,17! 28,-1!", 1.6, SHELL)
        rod(p, "-30,-3 -23,-4 -13,-12 0,-15 13,-12 23,-4 30,-3", 4.2, OCHRE)
        rod(p, "0,26 0,-22", 2.4, SHELL)
        p.shape("0,-35! 7,-20! 0,-22! -7,-20!", steel(p), KEY)
        p.shape("0,14! 6,20! 6,30! 0,25! -6,30! -6,20!", VERMILION, KEY)


def gun(p):
    with p.at(turn=-36):
        p.shape(box(-10, -8, 43, 6), pale(ASAGI, .4), KEY)
        p.shape("26,-3! 25,3! -6,5 -18,8 -25,17! -34,12! -27,-1 -12,-5!", OCHRE, KEY)
        p.shape(box(29, -9.5, 5, 9), GOLD, 1.2)
        rod(p, "-16,-2 -19,-11 -11,-14", 2.2, GOLD)
        p.dot(-8, -14, 3.4, VERMILION)
        rod(p, "-13,8 -12,13 -5,11 -4,6", 1.4, GOLD)


def horse(p):
    p.shape("-2,-24! 12,-23! 10,-20! 22,-14! 19,-11! 28,-1! 23,0! 29,13! 24,12! 25,23! 8,20!", VERMILION, KEY)
    p.shape("-9,-20! -9,-30! -2,-22! 2,-28! 5,-19! 16,-4 20,22! 4,27 -10,25! -3,12 -3,3! -11,7 -18,13 -26,9 -26,1 "
            "-18,-10", p.bokashi((0, SHELL), (1, pale(OCHRE, .55))), KEY)
    p.line("-22,-3! -15,10!", 2.2, MADDER)
    p.line("-18,4! -2,-9! 1,-18!", 1.8, MADDER)
    p.dot(-11, -10, 2, SUMI)
    p.dot(-23, 4, 1.2, SUMI)


def war_fan(p):
    turns = range(-140, -39, 10)
    for turn in turns[::2]:
        rod(p, [polar(0, 19, -6, turn), polar(0, 19, 22, turn)], 1.6, OCHRE)
    rim = [polar(0, 19, 42 - i % 2 * 1.6, turn) for i, turn in enumerate(turns)]
    foot = [polar(0, 19, 17, turn) for turn in reversed(turns)]
    p.shape(corners(rim + foot), p.bokashi((0, pale(GOLD, .6)), (1, GOLD)), KEY)
    p.dot(0, -10, 8.6, VERMILION)
    for outer, inner in zip(rim, reversed(foot)):
        p.line([outer, inner], .6, BARK, .5)
    p.dot(0, 19, 2.2, VERMILION)


def banner(p):
    p.shape("-12,-25! 18,-25! 16,-4 20,17! -12,17!", SHELL, KEY)
    blossom(p, 3, -11, 10, VERMILION, SHELL)
    p.line("-11,7 17,7", 4.5, INDIGO, dash="99")
    rod(p, "-14,-28 -14,28", 3, OCHRE)


def pennant(p):
    p.shape("-11,-24! 8,-21 27,-17! 14,-8! 26,4! 8,2 -11,6!", SHELL, KEY)
    blossom(p, 1, -9, 8.5, PRUSSIAN, SHELL)
    rod(p, "-13,-27 -13,27", 3, OCHRE)


def talisman(p):
    with p.at(turn=14):
        p.shape(box(-13, -27, 26, 54), WASHI, KEY)
        p.line(corners([polar(0, -13, 10, -90 + 144 * i) for i in range(5)]), 1.8, MADDER, closed=True)
        p.brush("0,0 -6,5 6,9 -6,14 5,18 0,24", 3.6, SUMI, head=.6, tail=.3)


def gourd(p):
    with p.at(turn=16):
        p.shape(box(-3.5, -30, 7, 9), BARK, KEY)
        p.shape("0,-24 10,-18 10,-9 6,-4! 17,5 17,20 0,28 -17,20 -17,5 -6,-4! -10,-9 -10,-18",
                p.bokashi((0, pale(OCHRE, .6)), (1, OCHRE), across=True), KEY)
        rod(p, "-7,-4 7,-4 18,-7 22,2", 2.4, VERMILION)
        blossom(p, 0, 12, 9, MADDER, WASHI)


def drum(p):
    for flip in (False, True):
        with p.at(flip=flip):
            rod(p, "10,12 20,26", 4, BARK)
    p.shape(oval(0, -3, 25), VERMILION, KEY)
    p.shape(oval(0, -3, 18.5), WASHI, KEY)
    for turn in range(0, 360, 30):
        p.dot(*polar(0, -3, 21.8, turn), 1.3, GOLD)
    for turn in (0, 120, 240):
        with p.at(0, -3, 1, turn):
            p.fill("-2,-1 -7,-5 -5,-12 4,-14 12,-8 15,1! 9,-6 4,-7! 3,-3", SUMI)


def feather(p):
    with p.at(turn=42):
        p.shape("0,-34! 11,-18 13,-4! 7,-1! 12,3! 7,14 0,19! -8,12 -12,-1! -6,-3! -12,-8! -9,-20", steel(p), KEY)
        p.brush("0,32 0,0 0,-26", 3, SUMI, .1, .8)


def cuirass(p):
    for x, turn in ((-13, 14), (13, -14), (0, 0)):
        with p.at(x, 11, 1, turn):
            p.shape("-6,0! 6,0! 8,17! -8,17!", VERMILION, KEY)
            p.line("-7,9 7,9", 1.4, GOLD)
    for flip in (False, True):
        with p.at(flip=flip):
            p.shape("14,-22! 23,-23! 30,-1! 20,2!", VERMILION, KEY)
            p.line("17,-14 25,-16", 1.4, GOLD)
            p.line("19,-6 27,-8", 1.4, GOLD)
    p.shape("-15,-26! -8,-26! 0,-18 8,-26! 15,-26! 15,-12! 18,-8! 14,12! -14,12! -18,-8! -15,-12!",
            p.bokashi((0, pale(PRUSSIAN, .35)), (1, PRUSSIAN), across=True), KEY)
    for y in (0, 6):
        p.line([(-15, y), (0, y + 1.5), (15, y)], 1.4, GOLD)
    blossom(p, 0, -9, 6.5, GOLD, INDIGO)


def mantlet(p):
    board = "-18,-24! 0,-29! 18,-24! 20,27! -20,27!"
    p.shape(board, p.bokashi((0, pale(OCHRE, .6)), (1, OCHRE), across=True), KEY)
    for y in (9, 18):
        p.line([(-19, y), (19, y)], 5, INDIGO, dash="99")
    p.dot(0, -10, 12, MADDER)
    blossom(p, 0, -10, 10, SHELL, MADDER)


def tortoiseshell(p):
    for r, ink in ((27, SHELL), (19, GOLD), (10, SHELL)):
        p.shape(corners([polar(0, 0, r, 30 + 60 * i) for i in range(6)]), ink, KEY)


def jewel_ring(p):
    p.ring(0, 8, 17, 9.5, SUMI)
    p.ring(0, 8, 17, 6.2, leaf(p))
    p.shape("-14,-14! 14,-14! 8,-4! -8,-4!", GOLD, KEY)
    p.shape(oval(0, -17, 12, 10.5), p.bokashi((0, pale(MOSS, .3)), (1, mix(MOSS, PRUSSIAN, .5))), KEY)
    p.dot(-4, -21, 2.6, SHELL)


def crystal(p):
    for x, y, scale, turn in ((-13, 11, .55, -30), (14, 12, .5, 32), (0, -1, 1, 0)):
        with p.at(x, y, scale, turn):
            gem = "0,-29! 13,-14! 11,18! 0,28! -11,18! -13,-14!"
            p.fill(gem, p.bokashi((0, SHELL), (.4, ASAGI), (1, pale(PLUM, .3))))
            p.fill("0,-29! 13,-14! 11,18! 0,28! 4,16! 5,-11!", PRUSSIAN, .55)
            p.line("0,-28! -5,-11! -4,16! 0,27!", 1.2, SHELL)
            p.shape(gem, "none", KEY / scale)


def scroll(p):
    with p.at(turn=-10):
        p.shape(box(-20, -17, 40, 34), WASHI, KEY)
        for x, foot in ((-9, 2), (-1, 11), (7, 7)):
            p.brush([(x, -11), (x + 1.5, -4), (x - 1, foot)], 3, SUMI, head=.7)
        for x in (-20, 20):
            rod(p, [(x, -23), (x, 23)], 3, GOLD)
            p.shape(box(x - 5, -19, 10, 38), PLUM, KEY)


def rice(p):
    for trail in ("-8,28 -14,4 -27,-8", "-6,28 4,12 18,12"):
        p.brush(trail, 6, MOSS, key=1.2)
    ear = "-9,-8 -3,-21 10,-22 20,-10 22,2"
    rod(p, "-7,27 -10,6 " + ear, 1.8, MOSS)
    for i, (x, y) in enumerate(along(ear, 7)):
        for side in (-34, 34):
            with p.at(x, y, 1, 10 + i * 28 + side):
                p.shape("0,0! -4.4,-6 0,-13! 4.4,-6", pale(GOLD, .5), 1)


def koban(p):
    p.shape("0,-28 14,-23 19,0 14,23 0,28 -14,23 -19,0 -14,-23", leaf(p), KEY)
    for y in range(-18, 20, 6):
        p.line([(-13, y), (13, y)], .9, BARK, .45)
    p.shape(box(-4.5, -9, 9, 18), pale(GOLD, .4), 1.1, BARK)
    for y in (-18, 18):
        blossom(p, 0, y, 5.5, BARK, GOLD)


def lantern(p):
    p.shape("-11,-21! 11,-21! 21,-9 21,9 11,21! -11,21! -21,9 -21,-9", p.bokashi((0, SHELL), (1, pale(OCHRE))), KEY)
    for y in (-14, -7, 0, 7, 14):
        p.line([(-20 + abs(y) / 4, y), (0, y * 1.15), (20 - abs(y) / 4, y)], .8, BARK, .5)
    blossom(p, 0, 0, 12, VERMILION, SHELL)
    for y in (-27, 20):
        p.shape(box(-11, y, 22, 7), BARK, KEY)


def practice_swords(p):
    for turn in (-42, 42):
        with p.at(turn=turn):
            p.shape("-3.6,30! -4.4,-6 -3,-27! 3,-33! 3,-6 3.6,30!", pale(OCHRE, .4), KEY)
            p.shape(oval(0, 14, 8.5, 2.8), VERMILION, 1.3)


def teacup(p):
    for x in (-7, 6):
        p.brush([(x, -9), (x - 4, -15), (x + 3, -21), (x, -28)], 3.6, SHELL)
    p.shape(box(-8, 18, 16, 7), BARK, KEY)
    p.shape("-22,-3! 22,-3! 18,14 8,21! -8,21! -18,14", p.bokashi((0, SHELL), (1, ASAGI)), KEY)
    p.shape(oval(0, -3, 22, 5), MOSS, KEY)


def burst(p):
    p.shape(corners([polar(0, 0, (28, 11, 21, 11)[i % 4], i * 22.5) for i in range(16)]), SHELL, KEY)
    p.dot(0, 0, 6, GOLD)


def magnifier(p):
    rod(p, "8,8 24,24", 6, dark(OCHRE, .1))
    p.shape(oval(-6, -6, 20), GOLD, KEY)
    p.shape(oval(-6, -6, 15), pale(ASAGI, .5), 1.2)
    p.line("-14,-6 2,-6", 3.4, INDIGO)
    p.line("-6,-14 -6,2", 3.4, INDIGO)
