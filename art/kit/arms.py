"""Arms on display: armour, swords, spears, bows and guns. Each stands on `x, y`."""
from kit.army import IRON
from kit.ink import box, corners, oval
from kit.palette import *
from kit.rooms import TIMBER
from kit.ui import crest
from kit.works import post

STEEL = mix(SHELL, ASAGI, .4)


def lames(p, y, top, foot, h, rows, ink):
    """Overlapping laced plates hanging from `y`, widening from half-width `top` to `foot`."""
    for row in range(rows - 1, -1, -1):
        a, b = top + (foot - top) * row / rows, top + (foot - top) * (row + 1) / rows + 1
        high, low = y + h * row / rows, y + h * (row + 1) / rows
        p.shape([(-a, high - 2, 1), (0, high), (a, high - 2, 1), (b, low, 1), (0, low + 4), (-b, low, 1)], IRON, 1.6)
        middle = (high + low) / 2 + 1
        p.line([(2 - a, middle - 1), (0, middle + 2), (a - 1, middle - 1)], h / rows * .66,
               SHELL if row == rows - 1 else ink, dash="3.6 1.4")
        p.line([(-b, low - 1), (0, low + 3), (b, low - 1)], 1.2, GOLD)


def helmet(p, ink, ornament):
    lames(p, -372, 44, 76, 58, 4, ink)
    p.shape("-28,-372! 28,-372! 27,-338 14,-314 -14,-314 -27,-338", LACQUER, 2)
    p.shape("-27,-350! -8,-347 0,-357! 8,-347 27,-350! 24,-328 11,-310 -11,-310 -24,-328", dark(MADDER, .3), 1.8)
    p.shape("-11,-327! 0,-330 11,-327! 0,-322", SUMI, 1)
    p.shape("-42,-372! -36,-404 0,-422 36,-404 42,-372!", p.bokashi((0, pale(IRON, .3)), (1, IRON), across=True), 2.2)
    for u in range(-3, 4):
        p.line([(0, -421), (u * 9, -402), (u * 12, -374)], 1, GOLD, .6)
    p.shape("-42,-376! 0,-382 42,-376! 28,-364 0,-361 -28,-364", IRON, 1.8)
    for flip in (False, True):
        with p.at(flip=flip):
            p.brush("2,-338 12,-336 24,-326", 5, SHELL)
            p.shape("36,-376! 62,-388! 70,-358! 42,-352!", ink, 1.8)
            p.dot(53, -369, 6, GOLD)
            p.shape(ornament, GOLD, 1.6)
    p.shape(oval(0, -390, 11), GOLD, 1.6)


HORNS = "2,-382! 26,-396 42,-436 62,-476! 46,-468! 40,-486! 28,-438 16,-406 0,-396!"
CRESCENT = "0,-384! 44,-398 78,-436 84,-470! 62,-428 34,-408 0,-402!"


def armour(p, x, y, scale, ink=VERMILION, ornament=HORNS, kind=0):
    """A whole suit seated on its chest, about 480 tall."""
    with p.at(x, y, scale):
        p.fill(oval(0, 0, 130, 14), INDIGO, .4)
        p.shape(box(-84, -130, 168, 130), LACQUER, 2.4)
        p.line(box(-78, -124, 156, 118), 2, GOLD, closed=True)
        crest(p, 0, -42, 24, kind, GOLD)
        for flip in (False, True):
            with p.at(flip=flip):
                p.shape("34,-96! 70,-96! 68,-50 62,-10! 78,4! 30,4! 40,-10! 36,-50", pale(IRON, .12), 2)
                for u in (44, 52, 60):
                    p.line([(u, -84), (u, -14)], 1.4, GOLD)
                p.shape("56,-300! 88,-280 104,-214 88,-160! 64,-166! 74,-214", p.pattern("kikko", INDIGO, GOLD, .35), 2)
                p.shape("64,-170! 90,-164! 82,-142 58,-142", IRON, 1.8)
                with p.at(46, -176, 1, -20):
                    lames(p, 0, 22, 32, 84, 5, ink)
        lames(p, -176, 26, 36, 92, 5, ink)
        lames(p, -276, 58, 48, 100, 6, ink)
        p.shape("-44,-304! 0,-296 44,-304! 56,-268! 0,-262 -56,-268!", IRON, 2)
        lames(p, -314, 20, 30, 26, 2, ink)
        p.cord("-52,-178 0,-171 52,-178", 9, WASHI)
        for flip in (False, True):
            with p.at(flip=flip):
                p.cord("0,-171 20,-182 24,-168 2,-170 14,-138", 4, WASHI)
                p.dot(38, -282, 5, GOLD)
                with p.at(70, -304, 1, -20):
                    lames(p, 0, 25, 31, 88, 6, ink)
        helmet(p, ink, ornament)


def sword(p, x, y, scale, turn=0, sheath=LACQUER):
    """About 400 long and centred on `x, y`; with no `sheath` it is a bare blade."""
    with p.at(x, y, scale, turn):
        if sheath:
            p.brush("-100,-6 50,-8 200,12", 14, sheath, .3, 1, .85, key=1.6)
            p.brush("-90,-9 50,-11 190,7", 2, SHELL, opacity=.45)
            p.cord("-66,-12 -58,10 -44,24 -36,6 -44,-12", 3, OCHRE)
        else:
            p.shape("-100,-12! 50,-14 204,4! 186,12! 50,-1 -100,0!", STEEL, 1.6)
            p.line("-98,-8 50,-10 190,5", 3, PRUSSIAN, .6)
        p.brush("-196,6 -104,-6", 15, INDIGO, .5, 1, 1, key=1.6)
        p.line("-190,5 -108,-5", 6, WASHI, dash="5 6")
        p.shape(oval(-102, -6, 4.5, 19), GOLD, 1.5)


def sword_stand(p, x, y, scale, sheaths=(LACQUER, MADDER, PRUSSIAN)):
    with p.at(x, y, scale):
        p.shape(box(-130, -14, 260, 14), LACQUER, 2, GOLD)
        for u in (-84, 84):
            p.shape(box(u - 7, -54 * len(sheaths) - 34, 14, 54 * len(sheaths) + 20), TIMBER, 2)
            for i in range(len(sheaths)):
                p.shape(oval(u, -50 - i * 54, 13, 8), GOLD, 1.4)
        for i, sheath in enumerate(sheaths):
            sword(p, 0, -58 - i * 54, 1 - i * .06, sheath=sheath)


def polearm(p, x, y, h, kind):
    """Kind 0 is a spear, 1 a glaive and 2 a cross-bladed spear."""
    post(p, (x, y), (x, y - h), 7, (MADDER, LACQUER, BARK)[kind])
    with p.at(x, y - h):
        if kind == 2:
            p.shape("-34,-44! -18,-24 18,-24 34,-44! 22,-13 -22,-13", STEEL, 1.5)
        p.shape("-5,0! -6,-60 -22,-124! 4,-84 7,0!" if kind == 1 else "-4,0! -9,-30 0,-92! 9,-30 4,0!", STEEL, 1.6)
        p.line("0,0 0,46", 9, GOLD, dash="8 6")


def spear_rack(p, x, y, scale, count=6):
    with p.at(x, y, scale):
        for i in range(count):
            polearm(p, (i - (count - 1) / 2) * 48, 0, 440 + i * 37 % 50, i % 3)
        half = count * 24 + 10
        for u in (-half, half):
            post(p, (u, 0), (u, -320), 14, TIMBER)
        for h in (30, 290):
            p.shape(box(-half - 16, -h - 9, half * 2 + 32, 18), TIMBER, 2)


def bow(p, x, y, scale, turn=0):
    with p.at(x, y, scale, turn):
        p.line("0,0 0,-520", 1.4, WASHI)
        stave = "-3,6 10,-40 44,-130 42,-190 54,-320 14,-470 -3,-526"
        p.brush(stave, 10, LACQUER, .4, .6, .5, key=1)
        p.line(stave, 7, OCHRE, dash="9 34")


def gun(p, x, y, scale, turn=0):
    with p.at(x, y, scale, turn):
        p.shape(box(-90, -12, 300, 10), pale(IRON, .2), 1.6)
        p.shape("-100,-10! 190,-3! 190,4! -80,10 -140,22 -176,50! -198,28! -156,0", mix(BARK, MADDER, .4), 1.8)
        p.brush("-112,4 -104,-20 -84,-22", 5, GOLD, .3, 1, .6, key=1)
        for u in (-20, 70, 160):
            p.shape(box(u, -13, 7, 19), GOLD, 1)


def target(p, x, y, scale):
    """An archery butt on its stand, with two arrows in it."""
    with p.at(x, y, scale):
        for side in (-1, 1):
            post(p, (side * 60, 0), (side * 14, -150), 8, BARK)
        for i, r in enumerate((70, 58, 44, 34, 22, 12)):
            p.shape(oval(0, -160, r), SHELL if i % 2 else SUMI, 1.6)
        for ax, ay in ((6, -164), (-26, -138)):
            p.line([(ax, ay), (ax + 96, ay - 24)], 3, OCHRE)
            p.shape(corners([(ax + 66, ay - 17), (ax + 76, ay - 29), (ax + 102, ay - 35), (ax + 96, ay - 24),
                             (ax + 106, ay - 16), (ax + 80, ay - 11)]), SHELL, 1.2)


def straw_post(p, x, y, scale):
    """A roll of straw for cutting practice."""
    with p.at(x, y, scale):
        p.shape(box(-50, -12, 100, 12), TIMBER, 2)
        post(p, (0, -12), (0, -90), 14, BARK)
        p.shape("-22,-80! -22,-270! 22,-236! 22,-80!", p.bokashi((0, GOLD), (1, mix(OCHRE, BARK, .5)), across=True),
                2.2)
        for u in range(-16, 20, 6):
            p.line([(u, -82), (u, -252 + u * .75)], 1, BARK, .6)
        for h in (104, 160, 216):
            p.cord([(-23, -h), (0, -h + 4), (23, -h)], 3, BARK)
