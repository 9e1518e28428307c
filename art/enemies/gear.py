"""What enemies hold. Each weapon stands upright with its grip at the origin."""
from enemies.anatomy import strokes, tube
from kit.headgear import IRON
from kit.ink import along, box, corners, oval, polar
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, MADDER, MOSS, OCHRE, PINE, PRUSSIAN, SHELL, SUMI, VERMILION, WASHI,
                         dark, pale)
from kit.ui import crest, leaf


def steel(p):
    return p.bokashi((0, SHELL), (.45, SHELL), (.55, ASAGI), (1, PRUSSIAN), across=True)


def shaft(p, top, ink, weight=10, foot=190):
    p.shape(box(-weight / 2, top, weight, foot - top), ink, 2.2)
    p.line([(-weight / 5, top + 4), (-weight / 5, foot)], 1.4, WASHI, .35)


def ferrules(p, *heights, width=14):
    for y in heights:
        p.shape(box(-width / 2, y, width, 8), leaf(p), 1.5)


def fist(p, skin, sleeve=None):
    p.shape("-16,-22 -32,-6 -38,30 -80,240! 4,250! -2,44 10,20", skin, 2.8)
    if sleeve:
        p.shape("-42,26! -20,36 4,38! 20,260! -100,250!", sleeve, 2.8)
        strokes(p, "-40,40 -20,50 3,52|-30,62 -40,100 -46,140|-10,64 -12,100 -12,140", 2.2)
    for i in (3, 2, 1, 0):
        p.shape(tube([(-9, -14 + i * 11.5), (5, -16 + i * 11.5), (15 - i, -13 + i * 11.5)], 12, 13, 11), skin, 1.9)
    p.shape(tube("-24,-8 -16,-22 2,-27", 15, 14, 11), skin, 1.9)
    p.fill(oval(-24, -1, 8, 12), skin)


def wield(p, weapon, x, y, turn, skin, sleeve=None, hand=1):
    with p.at(x, y, 1, turn):
        weapon(p)
        with p.at(scale=hand):
            fist(p, skin, sleeve)


def hilt(p, ink=INDIGO):
    p.shape(box(-8, -36, 16, 104), ink, 2.2)
    for y in range(34, 64, 12):
        p.fill(corners([(0, y - 4), (4.5, y), (0, y + 4), (-4.5, y)]), SHELL)
    p.shape(box(-8, -54, 16, 14), GOLD, 1.6)
    p.shape(oval(0, -38, 26, 7), leaf(p), 2)


def katana(p):
    blade = "-8,-44! -12,-160 -6,-270 14,-304! 8,-170 8,-44!"
    p.shape(blade, p.bokashi((0, SHELL), (.6, pale(ASAGI, .3)), (1, PRUSSIAN), across=True), 2.2)
    p.line([(x + 1.6 * (i % 2), y) for i, (x, y) in enumerate(along("-2,-56 -5,-160 1,-268", 28))], 1, PRUSSIAN, .7)
    hilt(p)


def broken_sword(p):
    p.shape("-8,-44! -11,-110! -5,-116! -11,-124! -11,-176! -3,-166! 1,-186! 7,-172! 8,-44!", pale(ASAGI, .1), 2.2)
    strokes(p, "-4,-170 -3,-150 -4,-130|3,-110 2,-90 3,-64", 6, BARK, opacity=.7)
    hilt(p, dark(BARK))


def spear(p):
    shaft(p, -214, MADDER)
    p.shape("0,-316! 11,-246 6,-216! -6,-216! -11,-246", steel(p), 2.2)
    ferrules(p, -220, -200, -186)


def cross_spear(p):
    shaft(p, -200, IRON)
    p.shape("0,-306! 9,-250 7,-228! 24,-232 34,-256! 30,-222 6,-208! -6,-208! -30,-222 -34,-256! -24,-232 -7,-228! "
            "-9,-250", steel(p), 2.2)
    for x in (-14, 14, -7, 7, 0):
        p.brush([(0, -200), (x * .9, -180), (x, -146 - abs(x))], 8, SHELL, key=1)
    ferrules(p, -210)


def bamboo_spear(p):
    p.shape("-8,-290! 8,-246! 8,190! -8,190!", p.bokashi((0, pale(MOSS)), (1, PINE), across=True), 2.2)
    p.shape("-8,-290! 3,-270 8,-246! -3,-260", WASHI, 1.5)
    for y in range(-214, 190, 56):
        p.brush([(-10, y), (0, y + 3), (10, y)], 4.5, dark(PINE), head=.7, tail=.7)


def naginata(p):
    shaft(p, -170, IRON)
    p.shape("-6,-176! -14,-230 -10,-280 26,-322! 10,-270 7,-176!", steel(p), 2.2)
    p.shape(oval(0, -174, 16, 5), leaf(p), 1.8)
    ferrules(p, -160, -140, -120)


def hatchet(p):
    shaft(p, -190, OCHRE, 13, 80)
    p.shape("16,-180! 16,-142! -12,-142 -28,-128 -38,-108! -50,-134! -42,-141! -52,-150! -53,-170! -45,-175! "
            "-52,-182! -46,-204! -26,-186", p.bokashi((0, SHELL), (.25, ASAGI), (.3, IRON), across=True), 2.6)
    for y in (-128, -120, -112):
        p.cord([(-7, y), (7, y - 3)], 3.4, WASHI)


def boarding_hook(p):
    shaft(p, -200, OCHRE)
    p.shape("0,-300! 7,-236! 26,-250 44,-232 42,-192! 33,-224 22,-231 7,-214! 7,-186! -7,-186! -7,-222! -24,-216! "
            "-7,-240!", p.bokashi((0, ASAGI), (1, IRON), across=True), 2.2)
    for y in range(-180, -140, 8):
        p.cord([(-6, y), (6, y - 3)], 4, WASHI)


def kunai(p):
    p.shape("0,-150! 19,-68! 6,-36! -6,-36! -19,-68!", p.bokashi((.5, pale(ASAGI)), (.5, IRON), across=True), 2.4)
    p.shape(box(-6, -38, 12, 80), MADDER, 2)
    p.ring(0, 52, 10, 7, SUMI)
    p.ring(0, 52, 10, 3, ASAGI)


def throwing_star(p, x, y, turn):
    p.shape(corners([polar(x, y, 6 if i % 2 else 21, turn + i * 45) for i in range(8)]), pale(ASAGI, .3), 1.8)
    p.dot(x, y, 2.6, SUMI)


def needle_fan(p):
    ways = range(-140, -29, 10)
    for way in ways[:-2:2]:
        p.brush(along([(0, -14), polar(0, -14, 138, way)], 3), 5, SHELL, .6, .8, key=1.2)
    rim, foot = [[polar(0, -14, r - i % 2 * 3, way) for i, way in enumerate(ways)] for r in (104, 44)]
    p.shape(corners(rim + foot[::-1]), p.bokashi((0, IRON), (1, INDIGO)), 2.2)
    for a, b in zip(rim, foot):
        p.line([a, b], 1, GOLD, .6)
    crest(p, 4, -88, 19, 0, GOLD)
    p.shape(box(-5, -20, 10, 56), IRON, 2)


def charm(p, x, y, turn):
    with p.at(x, y, 1, turn):
        p.shape(box(-13, -70, 26, 70), WASHI, 1.8)
        p.line(corners([polar(0, -52, 10, -90 + 144 * i) for i in range(5)]), 1.6, VERMILION, closed=True)
        p.brush("0,-38 -6,-32 6,-28 -6,-22 5,-17 0,-6", 3.4, head=.6)


def charms(p):
    for turn in (-28, 28, 0):
        charm(p, *polar(0, 0, 22, turn - 90), turn)


def arrow(p, x, y, way, length, head=True):
    """Its point, or the place where it is lodged, is at x, y; the shaft runs off towards `way`."""
    with p.at(x, y, 1, way):
        p.line([(0, 0), (length, 0)], 6)
        p.line([(0, 0), (length, 0)], 3, pale(OCHRE))
        with p.at(length - 4):
            p.shape("-50,0! -38,-9! 0,-9! -8,0! 0,9! -38,9!", SHELL, 1.6)
            for bar in (-32, -18):
                p.line(corners([(bar + 6, -8), (bar, 0), (bar + 6, 8)]), 4.6, dark(BARK), dash="99")
        if head:
            p.shape("-24,0! 4,-9! 0,0! 4,9!", SHELL, 1.8)


def bow_stave(p, trail, ink):
    p.line(trail, 12)
    p.line(trail, 8, ink)
    p.line(trail, 8, WASHI, dash="9 30")


def short_bow(p):
    p.line("34,-176 34,170", 1.8, SHELL)
    bow_stave(p, "38,-186 26,-160 -4,-100 0,0 -4,100 34,170", BARK)


def matchlock(p):
    p.shape(box(-3, -272, 11, 250), p.bokashi((0, pale(ASAGI)), (.6, IRON), across=True), 2.2)
    p.shape("-10,-250! 0,-250! 2,-70! 12,-40 10,40 -4,110! -28,100! -12,30 -12,-60", p.bokashi(
        (0, OCHRE), (1, MADDER), across=True), 2.4)
    p.shape(box(-6, -284, 17, 15), IRON, 2)
    ferrules(p, -220, -150, width=21)
    p.shape("-3,-100! 7,-100! 8,-44! -3,-44!", leaf(p), 1.4)
    p.cord("6,-50 24,-62 20,-88", 4, GOLD)
    p.cord("20,-94 34,-70 42,-20 26,24 34,70", 3.4, WASHI)
    p.dot(19, -97, 15, p.glow(GOLD))
    p.dot(19, -97, 4.5, VERMILION)


def command_fan(p):
    paddle = "0,-178! 26,-184 46,-164 36,-128! 44,-98 28,-68 0,-64! -28,-68 -44,-98 -36,-128! -46,-164 -26,-184"
    p.shape(paddle, p.bokashi((0, VERMILION), (1, MADDER)), 6)
    p.line(paddle, 2.6, GOLD, closed=True)
    p.dot(0, -124, 25, leaf(p))
    shaft(p, -190, IRON, 8, 60)
    ferrules(p, -196, -66, width=12)


def iron_club(p):
    p.shape("-11,90! -30,-262! -2,-282! 28,-266! 11,90!",
            p.bokashi((0, pale(INDIGO, .35)), (.5, IRON), (1, SUMI), across=True), 3)
    for guide in ("-25,-246 -13,-56", "-1,-258 0,-70", "24,-246 13,-56"):
        for x, y in along(guide, 7):
            p.shape(oval(x, y, 5.5), GOLD, 1.4)


def cleaver(p):
    p.shape("14,-50! 16,-270! -40,-296! -44,-220! -34,-212! -43,-202! -40,-130! -33,-124! -38,-116! -32,-50!",
            p.bokashi((0, SHELL), (.28, pale(ASAGI)), (.34, PRUSSIAN), (1, IRON), across=True), 3)
    p.ring(0, -252, 7, 3.5, GOLD)
    shaft(p, -52, MADDER, 18, 80)
    ferrules(p, -54, width=30)


def ringed_staff(p):
    shaft(p, -190, BARK, 9)
    for ring in ("0,-190! -27,-218 -20,-252 0,-264! 20,-252 27,-218", oval(-22, -198, 9, 14), oval(22, -198, 9, 14),
                 oval(-31, -208, 9, 14), oval(31, -208, 9, 14)):
        p.line(ring, 6.5, closed=True)
        p.line(ring, 3.4, GOLD, closed=True)
    p.brush("0,-166 0,-220 0,-290", 10, GOLD, .2, .8, key=1.4)


def feather_fan(p):
    for spread in (-72, 72, -48, 48, -24, 24, 0):
        quill = along([(0, -44), polar(0, -44, 86 - abs(spread) * .3, spread - 90)], 3)
        p.brush(quill, 24, p.bokashi((0, BARK), (.45, WASHI)), .62, key=1.8)
        p.brush(quill, 1.6)
    shaft(p, -44, IRON, 9, 50)
    p.shape(oval(0, -46, 10), leaf(p), 1.8)
