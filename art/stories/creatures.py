"""Animals of the story pictures, and the things that they draw or that sail. Each stands on `x, y`."""
import random

from kit import land, works
from kit.army import limb
from kit.ink import box, corners, oval, points, polar
from kit.palette import *
from kit.ui import crest

FUR = mix(pale(BARK, .5), OCHRE, .15)


def stone_fox(p, x, y, scale, flip=False):
    stone = p.bokashi((0, SHELL), (1, pale(land.STONE, .3)))
    with p.at(x, y, scale, flip=flip):
        works.rampart(p, -64, 76, -110, 0, random.Random(x), 36)
        p.shape(box(-80, -130, 172, 22), land.STONE, 2.4)
        p.shape("44,-134! 90,-170 96,-240 66,-316! 58,-256 40,-206", stone, 2.4)
        p.shape("-20,-338! -6,-390! 10,-332!", stone, 2.2)
        p.shape("-56,-130! -42,-144 -44,-220 -40,-282! -88,-298! -90,-307! -52,-326 -40,-340! -36,-392! -12,-342! "
                "12,-316 14,-270 36,-214 62,-166 54,-130!", stone, 2.6)
        for line in ("-14,-224 -20,-170 -22,-132", "34,-196 2,-176 6,-134", "-84,-299 -66,-298 -50,-302"):
            p.brush(line, 2.6)
        p.brush("-54,-316 -42,-322 -30,-328", 5, VERMILION)
        p.brush("-32,-346 -32,-376", 7, VERMILION)
        p.dot(-89, -303, 4, SUMI)
        p.shape("-44,-280! -14,-272 16,-284! 6,-244 -30,-212! -52,-244", VERMILION, 2.2)


def monkey(p, x, y, scale, rng, flip=False, snowy=True):
    """A mountain monkey up to its chest in water, snow on its crown if `snowy`."""
    with p.at(x, y, scale, flip=flip):
        for rx in (170, 130):
            p.line(oval(0, 0, rx, rx * .13), 2.4, SHELL, .7, closed=True)
        fur = p.bokashi((0, pale(FUR, .4)), (1, mix(FUR, INDIGO, .3)))
        p.shape("-104,2! -92,-56 -50,-92 50,-92 92,-56 104,2! 0,16", fur, 2.6)
        for side in (-1, 1):
            p.brush([(side * 62, -50), (side * 56, -20), (side * 60, 8)], 3)
        ruff = [(*polar(-4, -128, 76 if i % 2 else 68, i * 9), 1) for i in range(40)]
        p.shape(ruff, fur, 2.2)
        for _ in range(90):
            angle, reach = rng.uniform(0, 360), rng.uniform(44, 56)
            p.brush([polar(-4, -128, reach, angle), polar(-4, -128, reach + 15, angle + 3)], 1.6, BARK, opacity=.7)
        p.shape("-10,-154! 12,-164 32,-148 26,-120 18,-92 -10,-78 -36,-92 -42,-120 -48,-148 -30,-164",
                p.bokashi((0, mix(VERMILION, SHELL, .2)), (1, mix(VERMILION, SHELL, .5))), 2)
        for line, weight in (("-38,-136 -28,-131 -17,-135", 4), ("-2,-135 10,-131 22,-136", 4),
                             ("-40,-147 -28,-151 -14,-145", 2), ("-4,-145 10,-151 24,-147", 2),
                             ("-30,-99 -10,-94 12,-99", 2.8), ("-19,-117 -12,-110", 3.4), ("-2,-117 -8,-110", 3.4)):
            p.brush(line, weight, head=.5, tail=.5)
        if snowy:
            p.shape("-56,-178! -36,-204 0,-214 36,-202 50,-178! 20,-186 -20,-184", SHELL, 1.8)


def ox(p):
    for i, leg in enumerate(("-70,-116 -54,-78 -68,-46 -52,-10", "56,-110 50,-76 40,-44 26,-10",
                             "-92,-124 -90,-80 -116,-50 -120,-10", "70,-116 82,-78 96,-48 94,-10")):
        limb(p, leg, (54, 30, 17, 13), dark(BARK, .7 if i < 2 else .45))
        x, y, _ = points(leg)[-1]
        p.shape(corners([(x - 8, y - 2), (x + 7, y - 2), (x + 14, 0), (x - 9, 0)]), WASHI, 1.4)
    p.brush("-122,-160 -138,-110 -134,-56", 7)
    p.shape("-124,-160 -70,-176 10,-172 60,-194 110,-172 150,-166 186,-116 170,-98 130,-112 100,-80 0,-68 -104,-84",
            p.bokashi((0, dark(BARK, .15)), (1, dark(BARK, .5))), 2.2)
    for fold in ("52,-170 44,-130 60,-96", "-76,-160 -66,-124 -78,-92", "96,-160 92,-126 100,-96",
                 "112,-158 110,-130 116,-108", "132,-146 134,-126 152,-110"):
        p.brush(fold, 2.6)
    p.shape("134,-158! 108,-166! 118,-146", BARK, 1.4)
    p.line("144,-164 146,-112! 176,-134", 3.4, VERMILION)
    for horn in ("138,-166 130,-190 146,-208", "150,-164 166,-184 164,-204"):
        p.brush(horn, 9, WASHI, .1, 1, key=1.2)
    p.dot(156, -142, 3, SHELL)
    p.shape("-60,-178! 24,-176! 28,-104! -62,-104!", VERMILION, 2)
    crest(p, -18, -140, 22, 2, GOLD)


def ox_carriage(p, x, y, scale):
    with p.at(x, y, scale):
        with p.at(370, 0):
            ox(p)
        works.post(p, (-170, -130), (440, -178), 9, LACQUER)
        p.shape(box(-130, -340, 260, 200), p.pattern("kikko", LACQUER, GOLD, .7), 2.6)
        p.shape(box(-84, -316, 168, 70), mix(MOSS, GOLD, .5), 2, GOLD)
        p.line("0,-314 0,-248", 164, BARK, .6, "1.4 4")
        p.shape("-180,-330! -110,-376 0,-392 110,-376 186,-330! 0,-346", PINE, 2.6)
        p.brush("-178,-330 0,-346 184,-330", 8, GOLD, .5, .8, .8, key=1.4)
        p.shape("130,-328! 152,-326! 168,-110! 138,-120!", VERMILION, 2)
        for angle in range(0, 360, 18):
            p.line([(0, -116), polar(0, -116, 106, angle)], 5, mix(MADDER, VERMILION, .4))
        p.line(oval(0, -116, 108), 20, LACQUER, closed=True)
        p.line(oval(0, -116, 108), 2.4, GOLD, closed=True)
        p.shape(oval(0, -116, 20), GOLD, 2)


def square_sail(p, x, top, half, h, cross):
    p.shape([(x - half * .85, top, 1), (x + half * .85, top - 8, 1), (x + half * .8, top + h * .5),
             (x + half, top + h, 1), (x - half * .2, top + h * .84), (x - half, top + h + 6, 1),
             (x - half * 1.16, top + h * .5)],
            p.bokashi((0, SHELL), (1, pale(OCHRE, .45)), across=True), 2.4)
    for u in (-.6, -.2, .2, .55):
        p.brush([(x + half * u, top), (x + half * (u - .16), top + h * .45), (x + half * u, top + h * .85)], 1.6, BARK)
    if cross:
        for a, b in (((-.14, .18), (-.18, .68)), ((-.52, .42), (.2, .4))):
            p.line([(x + half * u, top + h * v) for u, v in (a, b)], h * .11, VERMILION, dash="999")
    works.post(p, (x - half, top + 1), (x + half, top - 9), 5, BARK)


def carrack(p, x, y, scale):
    """A black ship from over the southern sea, about 900 long."""
    with p.at(x, y, scale):
        works.post(p, (-330, -200), (-560, -310), 8, BARK)
        for mx, tall, half in ((250, 560, 70), (-250, 620, 104), (0, 760, 140)):
            for u in range(30, 110, 18):
                p.line([(mx, -tall * .72), (mx + u, -130)], 1.3)
            p.line([(mx, -tall), (mx - 290, -tall * .45)], 1.4)
            works.post(p, (mx, -100), (mx, -tall), 10, BARK)
            square_sail(p, mx, -tall * .68, half, tall * .33, half > 100)
            square_sail(p, mx, -tall * .93, half * .66, tall * .18, False)
            p.shape(corners([(mx - 28, -tall * .745), (mx + 28, -tall * .745), (mx + 18, -tall * .7),
                             (mx - 18, -tall * .7)]), MADDER, 2)
            p.brush([(mx, -tall), (mx - 50, -tall - 12), (mx - 90, -tall + 2), (mx - 140, -tall - 10)], 20, VERMILION,
                    .05, 1, key=1.4)
        hull = ("-420,-226! -220,-200! -206,-140! 0,-126 150,-140! 160,-200! 270,-214! 276,-262! 410,-286! 380,-120 "
                "330,10! -280,10! -350,-100")
        p.shape(hull, p.bokashi((0, dark(INDIGO, .4)), (1, LACQUER)), 3)
        with p.clip(hull):
            for level, weight, ink in ((-30, 2, BARK), (-56, 5, GOLD), (-108, 12, MADDER), (-160, 5, GOLD),
                                       (-206, 12, MADDER)):
                p.line([(-430, level - 44), (0, level), (420, level - 50)], weight, ink)
            for u in range(-260, 340, 66):
                p.shape(box(u, -92 - u * u / 3700, 22, 19), OCHRE, 1.6, MADDER)
            for u in (296, 326, 356):
                p.shape(box(u, -226, 16, 24), GOLD, 1.4)
