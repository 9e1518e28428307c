"""Things held up in one hand, each drawn about the fist."""
from kit.hair import IRON
from kit.ink import box, oval, polar
from kit.mon import badge
from kit.palette import *
from kit.props import STEEL
from kit.ui import leaf


def grip(p, o):
    """A fist closed round an upright haft at the origin."""
    size = .82 if o.woman else 1
    with p.at(scale=size):
        p.shape("-10,-20 -28,-6 -34,24 -40,50! 2,54! 6,24", o.skin, 2.4)
        p.shape("-46,34! -16,34 12,46! 16,120! -66,120!", dark(o.cloth, .15), 2.8)
        for i in (3, 2, 1, 0):
            p.brush([(-12, -11 + i * 11), (5, -14 + i * 11), (19 - i, -10 + i * 11)], 12, o.skin, .6, .9, .7, key=1.9)
        p.brush("-24,0 -15,-20 6,-24", 13, o.skin, .4, .9, .6, key=1.9)


def open_fan(p, o):
    p.shape([(0, 0, 1), *((*polar(0, 0, 100 - 3 * (i % 2), -142 + i * 8), 1) for i in range(13))], leaf(p), 2)
    for i in range(1, 12):
        p.line([(0, 0), polar(0, 0, 96, -142 + i * 8)], .9, BARK)
    p.dot(-4, -68, 18, VERMILION)
    grip(p, o)


def shut_fan(p, o):
    p.shape("-4,34! -10,-96! 10,-96! 4,34!", SHELL, 2)
    p.brush("0,34 0,-96", 6, IRON, .9, .6, 1)
    grip(p, o)


def war_fan(p, o):
    blade = "0,-40 -30,-46 -40,-70 -31,-92 -38,-118 -24,-140 0,-144 24,-140 38,-118 31,-92 40,-70 30,-46"
    p.shape(blade, IRON, 5)
    p.line(blade, 2.2, GOLD, closed=True)
    p.brush("0,40 0,-150", 7, BARK, .5, 1, 1, key=1.4)
    p.dot(0, -94, 24, IRON)
    badge(p, o, 0, -94, 22, GOLD)
    grip(p, o)


def baton(p, o):
    p.brush("0,40 0,-124", 8, IRON, .5, 1, 1, key=1.4)
    for i in range(9):
        p.brush([(0, -120), (-16 - i * 2, -122 + i * 2), (-14 - i * 4, -46 - i * 3)], 7, pale(GOLD, .7 * (i % 2)),
                .6, .4, .6, key=.9)
    grip(p, o)


def blade(p, o):
    p.shape("-6,-34! -10,-150 -6,-250 8,-290! 7,-246 4,-150 7,-34!", p.bokashi(*STEEL, across=True), 2)
    p.brush("0,-30 0,54", 15, dark(o.trim), .5, 1, 1, key=2)
    p.shape(oval(0, -33, 23, 6), leaf(p), 2)
    grip(p, o)


def dagger(p, o):
    p.shape("-4,-26! -15,-52! 0,-116! 15,-52! 4,-26!", p.bokashi((.5, ASAGI), (.5, IRON), across=True), 2)
    p.brush("0,-30 0,40", 9, MADDER, .5, 1, 1, key=1.6)
    grip(p, o)


def scroll(p, o):
    p.brush("0,48 0,-92", 9, IRON, .5, 1, 1, key=1.4)
    p.shape(box(-13, -82, 26, 120), p.pattern("shippo", o.trim, GOLD, .4), 2)
    p.shape(box(-6, -74, 11, 38), SHELL, 1)
    grip(p, o)


def sprig(p, o):
    p.brush("0,40 -2,-50 -16,-100 -8,-146", 5, BARK, .2, 1, .3, key=1)
    for x, y in ((-4, -56), (12, -78), (-22, -88), (-8, -112), (-24, -126), (-6, -146)):
        for a in range(0, 360, 72):
            p.shape(oval(*polar(x, y, 6, a + x), 5), mix(SHELL, VERMILION, .25), .8)
        p.dot(x, y, 2.6, MADDER)
    grip(p, o)


def wand(p, o):
    """A shrine's purifying wand with its paper lightning."""
    p.brush("0,40 0,-150", 6, pale(OCHRE), .5, 1, 1, key=1.4)
    for side in (-1, 1):
        for i in range(4):
            p.shape(box(side * (10 + i * 6) - 7, -144 + i * 21, 14, 25), SHELL, 1.3)
    grip(p, o)


def palm(p, o):
    """A hand cupped under something that rests at the origin."""
    p.shape("-40,30! -10,28 14,42! 16,120! -66,120!", dark(o.cloth, .15), 2.8)
    p.shape("-30,34! -34,8 -28,-10 -20,-2! 0,2 30,-10 36,-4 18,18 2,38!", o.skin, 2.2)
    for finger in ("2,9 18,4 31,-5", "2,17 14,13 25,6"):
        p.brush(finger, 1.4)


def tea_bowl(p, o):
    p.shape("-32,-44! -30,-12 -14,0! 14,0! 30,-12 33,-46! 0,-40", p.bokashi((0, o.metal), (1, SUMI)), 2.2)
    p.shape(oval(0, -44, 32, 8), MOSS, 2.4)
    palm(p, o)


def sake_cup(p, o):
    p.shape("-52,-24! -28,-6 -12,0! 12,0! 28,-6 52,-24!", MADDER, 2)
    p.shape(oval(0, -24, 52, 11), VERMILION, 2)
    p.fill(oval(0, -22, 34, 6), pale(GOLD, .6))
    palm(p, o)


def kettle(p, o):
    p.shape("-16,0! -40,-14 -44,-30 -22,-48! 22,-48! 44,-30 40,-14 16,0!", p.pattern("kikko", IRON, BARK, .3), 2.4)
    p.shape(oval(0, -48, 22, 6), BARK, 1.8)
    p.shape(oval(0, -56, 5), GOLD, 1.4)
    palm(p, o)


def ball(p, o):
    p.shape(oval(0, -32, 36, 33), SHELL, 2.2)
    p.brush("-6,-64 4,-32 -4,0", 7, BARK, .5, .7, .7)
    palm(p, o)


def pipe(p, o):
    p.brush("0,44 0,-104", 6, VERMILION, .5, 1, 1, key=1.4)
    p.brush("0,-92 0,-116 -14,-124", 9, GOLD, .9, .7, 1, key=1.4)
    p.brush("-18,-130 -28,-152 -12,-176 -26,-206", 7, SHELL, opacity=.75)
    grip(p, o)


def flute(p, o):
    p.brush("0,54 0,-120", 12, OCHRE, .5, 1, 1, key=1.8)
    p.line("0,-40 0,-118", 12, IRON, dash="5 17")
    for y in (-54, -76, -98):
        p.dot(0, y, 2.6, SUMI)
    grip(p, o)


def ink_brush(p, o):
    p.brush("0,40 0,-70", 7, OCHRE, .5, 1, 1, key=1.5)
    p.brush("0,-66 0,-84 2,-108", 13, p.bokashi((.4, SUMI), (.7, SHELL)), .3, .6, 0, key=1.4)
    grip(p, o)


def poem(p, o):
    p.shape(box(-14, -124, 30, 140), p.bokashi((0, ASAGI), (.3, SHELL), (.8, SHELL), (1, GOLD)), 1.8)
    p.brush("2,-114 -3,-104 6,-98 -2,-88 5,-76 -3,-68 4,-56 0,-36", 2.4)
    grip(p, o)


def mirror(p, o):
    p.brush("0,40 0,-40", 10, IRON, .5, 1, 1, key=1.4)
    p.shape(oval(0, -68, 34), leaf(p), 2)
    p.shape(oval(0, -68, 27), p.bokashi((0, SHELL), (1, ASAGI)), 1.2)
    grip(p, o)


def bells(p, o):
    p.brush("0,40 0,-100", 7, VERMILION, .5, 1, 1, key=1.4)
    for y, count in ((-50, 4), (-72, 3), (-94, 2)):
        for i in range(count):
            p.shape(oval((i - (count - 1) / 2) * 17, y, 8.5), leaf(p), 1.4)
    grip(p, o)


def three_arrows(p, o):
    for turn in (-10, 0, 10):
        with p.at(turn=turn):
            p.cord("0,50 0,-150", 2, OCHRE)
            p.shape("0,-96! -8,-108 -8,-148! 0,-140! 8,-148! 8,-108", SHELL, 1.5)
            p.line("-7,-130 0,-123! 7,-130", 6, dark(BARK), dash="99")
    grip(p, o)


def crucifix(p, o):
    p.shape("-4,30! -4,-62! -24,-62! -24,-72! -4,-72! -4,-96! 5,-96! 5,-72! 25,-72! 25,-62! 5,-62! 5,30!", leaf(p), 1.8)
    grip(p, o)


def buckler(p, o):
    p.shape(oval(0, -4, 56, 60), o.lacing, 6)
    p.line(oval(0, -4, 55, 59), 3, GOLD, closed=True)
    badge(p, o, 0, -4, 36, SHELL)


def hawk(p, o):
    coat = SHELL if o.age > 55 else BARK
    p.shape("-14,-40! -40,6! -22,8! 0,-24!", dark(coat, .3), 1.8)
    p.shape("0,-22 -22,-40 -22,-82 -12,-112 6,-118 16,-104 20,-70 14,-38", WASHI, 2)
    for y in range(-84, -34, 9):
        p.line([(2, y), (16, y - 1)], 1.6, BARK, dash="4 3")
    p.shape("-34,-20! -28,-70 -14,-110 4,-119 14,-110! -2,-98 0,-66 -12,-38", coat, 1.8)
    p.shape("13,-111! 25,-106 23,-96! 15,-101!", GOLD, 1.2)
    p.dot(6, -108, 3.4, GOLD)
    p.dot(6, -108, 2, SUMI)
    grip(p, o)


def cat(p, o):
    p.shape("-30,2 -36,-30 -18,-60 18,-60 30,-28 26,2", SHELL, 2)
    p.shape("0,-44 -26,-52 -30,-76! -27,-102! -10,-88! 10,-88! 27,-102! 30,-76! 26,-52", SHELL, 2)
    p.fill("8,-87! 26,-99! 28,-76! 16,-74", OCHRE)
    for side in (-1, 1):
        p.brush([(side * 6, -69), (side * 12, -72), (side * 19, -68)], 2.6)
        p.line([(side * 14, -58), (side * 38, -60)], .9)
    p.dot(0, -61, 2.6, MADDER)
    p.cord("-18,-45 0,-40 18,-45", 3, VERMILION)
    palm(p, o)


HELD = {f.__name__: f for f in (open_fan, shut_fan, war_fan, baton, blade, dagger, scroll, sprig, wand, tea_bowl,
                                sake_cup, kettle, ball, pipe, flute, ink_brush, poem, mirror, bells, three_arrows,
                                crucifix, buckler, hawk, cat)}
