"""Helmet ornaments. Each is drawn upwards from its socket at the origin; a pair is drawn as its right half."""
from kit.hair import IRON
from kit.heads import pinned
from kit.ink import along, box, oval, polar
from kit.mon import badge, six_coins
from kit.palette import *
from kit.ui import leaf


def blades(p, _):
    p.shape("2,0! 28,-16 42,-52 64,-84! 54,-88! 56,-102! 40,-96! 26,-104! 26,-58 18,-28 0,-16!", leaf(p), 2)


def fern(p, _):
    for i, (x, y) in enumerate(along("4,-10 42,-40 44,-92", 9)):
        for dx, dy in ((26 - i * 1.6, -6), (-16 + i, -16)):
            p.brush([(x, y), (x + dx, y + dy)], 8, GOLD, key=1)
    p.brush("4,-10 42,-40 44,-102", 4, GOLD, key=1)


def crescent(p, _):
    p.shape("-1,-2! 44,-16 68,-54 58,-100! 50,-60 30,-36 -1,-28!", leaf(p), 2)


def butterfly(p, o):
    p.shape("2,-30! 28,-18 44,-4 26,4 6,-12", leaf(p), 2)
    p.shape("2,-32! 22,-70 66,-84! 62,-50 42,-28", leaf(p), 2)
    p.dot(40, -56, 8, o.lacing)
    p.brush("0,-44 6,-72 18,-88", 3, GOLD, key=.8)
    p.brush("0,-50 0,-6", 10, IRON, key=1)


def dragonfly(p, _):
    for wing in ("2,-56 40,-74 78,-74", "2,-50 36,-48 68,-38"):
        p.brush(wing, 17, pale(GOLD, .4), .7, .2, .3, key=1.6)
        p.brush(wing, 1.2, BARK)
    p.brush("0,-70 0,0", 11, GOLD, .2, .8, .4, key=1.6)
    p.shape(oval(5, -72, 6), VERMILION, 1.3)


def demon(p, _):
    p.shape("12,-46! 32,-60 38,-88! 44,-56 28,-34!", SHELL, 1.8)
    p.shape("-1,-52! 22,-50 34,-32 28,-10 14,4 -1,6!", leaf(p), 2)
    p.shape("5,-30! 22,-40! 20,-28", VERMILION, 1.4)
    p.shape("-1,-16! 22,-20! 14,-4 -1,-2!", SUMI, 1)
    p.fill("10,-18! 17,-19! 13,-6!", SHELL)


def oak_leaves(p, _):
    for turn in (0, 52):
        with p.at(0, -8, 1, turn):
            p.shape("0,0! -13,-24 -19,-40! -12,-44! -16,-60! -8,-62! 0,-80! 8,-62! 16,-60! 12,-44! 19,-40! 13,-24",
                    leaf(p), 1.8)
            p.brush("0,-4 0,-70", 2, BARK)


def moon(p, _):
    p.shape("-104,-62! -60,-18 4,-6 78,-40 122,-122! 66,-56 4,-25 -54,-31", leaf(p), 2)


def sun(p, _):
    for a in range(0, 360, 20):
        p.brush([polar(0, -48, 20, a), polar(0, -48, 52, a)], 10, GOLD, .3, .8, key=1.2)
    p.shape(oval(0, -48, 27, 29), VERMILION, 2.2)


def disc(p, _):
    p.shape(oval(0, -52, 46, 48), leaf(p), 2.2)
    p.line(oval(0, -52, 39, 41), 1.2, BARK, closed=True)


def ring(p, o):
    p.shape(oval(0, -46, 38, 40), leaf(p), 2.2)
    badge(p, o, 0, -46, 31, IRON)


def open_crest(p, o):
    for dx, dy in ((-1.5, -1), (2, 2), (1.5, -1.5), (-1.5, 2)):
        badge(p, o, dx, dy - 48, 42, SUMI)
    badge(p, o, 0, -48, 42, GOLD)


def sun_and_moon(p, _):
    p.shape("-62,-72! -42,-22 0,-6 42,-22 62,-72! 34,-38 0,-28 -34,-38", pale(ASAGI, .7), 2)
    p.shape(oval(0, -58, 25), leaf(p), 2)


def half_moon(p, _):
    p.shape("-66,-72! -48,-24 0,-6 48,-24 66,-72!", p.bokashi((0, SHELL), (1, ASAGI)), 2.2)


def sword(p, _):
    p.shape("-7,-24! -8,-84 -13,-100! 0,-122! 13,-100! 8,-84 7,-24!",
            p.bokashi((.5, SHELL), (.5, GOLD), across=True), 2)
    p.shape("-26,-44! -20,-20 0,-10 20,-20 26,-44! 14,-28 0,-25 -14,-28", leaf(p), 1.8)


def fan(p, _):
    p.shape([(0, -6, 1), *((*polar(0, -6, 78 - 3 * (i % 2), -148 + i * 11.6), 1) for i in range(11))], leaf(p), 2)
    for i in range(1, 10):
        p.line([(0, -6), polar(0, -6, 74, -148 + i * 11.6)], .9, BARK)
    p.dot(0, -54, 16, VERMILION)


def tablet(p, o):
    p.shape("-15,-6! -20,-104! 0,-120! 20,-104! 15,-6!", leaf(p), 2)
    for y in (-88, -58, -30):
        badge(p, o, 0, y, 12, IRON)


def coins(p, _):
    p.shape(box(-42, -58, 84, 54), IRON, 2)
    with p.at(0, -31, .78):
        six_coins(p, GOLD)


def love(p, o):
    with pinned(p, 0, 0, flip=o.flip):
        p.text(0, -26, "愛", 88, GOLD, MINCHO, "middle", edge=5)
    p.shape("-46,-10! -36,-24 -20,-20! 0,-28 20,-20! 36,-24 46,-10! 0,-2", SHELL, 1.8)


def cross(p, _):
    p.shape("-6,-6! -5,-56! -34,-52! -34,-76! -5,-70! -10,-102! 10,-102! 5,-70! 34,-76! 34,-52! 5,-56! 6,-6!",
            leaf(p), 2)


def centipede(p, _):
    for x, y in along("0,-6 -14,-36 12,-70 0,-104", 11):
        p.brush([(x - 22, y + 6), (x, y - 2), (x + 22, y + 6)], 4, GOLD, key=1)
        p.shape(oval(x, y, 9, 7), leaf(p), 1.4)


def gourd(p, _):
    p.shape("0,-4 -27,-16 -28,-42 -11,-58 -17,-76 -4,-92! -4,-102! 4,-102! 4,-92! 17,-76 11,-58 28,-42 27,-16",
            leaf(p), 2)
    p.cord("-12,-58 12,-58 24,-44", 3, VERMILION)


def caterpillar(p, _):
    spine = "-78,-58 -48,-22 0,-12 48,-22 78,-58"
    for x, y in along(spine, 30):
        p.brush([(x * 1.16, y + 15), (x * .86, y - 22)], 5, GOLD, .5, key=.8)
    p.brush(spine, 17, SUMI, .5, .5, .5)


def fuji(p, _):
    p.shape("-58,-8! -28,-40 -13,-84! 13,-84! 28,-40 58,-8!", leaf(p), 2)
    p.shape("-13,-84! 13,-84! 23,-52! 11,-60! 0,-48! -11,-60! -23,-52!", SHELL, 1.4)


def turnip(p, _):
    for x in (-30, 0, 30):
        p.brush([(0, -44), (x * .5, -76), (x, -108 + abs(x) / 2)], 20, MOSS, .7, key=1.6)
    p.shape("0,0! -12,-12 -29,-26 -22,-48 0,-52 22,-48 29,-26 12,-12", SHELL, 2)


def fox(p, _):
    p.shape("0,-6! -14,-24 -32,-40! -28,-90! -10,-62! 10,-62! 28,-90! 32,-40! 14,-24", SHELL, 2)
    for side in (-1, 1):
        p.brush([(side * 6, -36), (side * 22, -48)], 5, VERMILION)
        p.brush([(side * 19, -60), (side * 25, -78)], 6, VERMILION)
    p.dot(0, -11, 3.4, SUMI)


def level_wings(p, o):
    p.shape("56,-16! 110,-16 176,-30 180,-46 110,-42 56,-30!", o.metal, 2.4, GOLD)


def swallow_tail(p, o):
    p.shape("0,-40! 22,-90 66,-140! 62,-80 60,-30!", o.metal, 2.4)


def horns(p, _):
    p.shape("56,-6 104,-20 126,-62 100,-118! 102,-70 86,-48 56,-40", p.bokashi((0, SHELL), (1, OCHRE)), 2.4)


def antlers(p, _):
    for tine, weight in (("54,-20 88,-50 94,-90 76,-128", 16), ("84,-46 112,-52 128,-76", 11),
                         ("92,-78 116,-92 122,-118", 10), ("80,-42 62,-66 60,-92", 10)):
        p.brush(tine, weight + 2.5, pale(GOLD, .2), .15, .9, .2)
        p.brush(tine, weight, IRON, .15, .9, .15)


def spires(p, _):
    p.shape("56,-8! 84,-26 92,-80 94,-150! 76,-84 70,-44 54,-32!", leaf(p), 2)


def hare_ears(p, _):
    p.shape("34,-40! 38,-90 72,-136! 78,-88 58,-34!", pale(ASAGI, .75), 2.2)
    p.brush("48,-44 56,-86 69,-118", 11, pale(VERMILION, .3))


def wings(p, o):
    for i in range(6):
        quill = [(56, -22), polar(56, -22, 50, -14 - i * 12), polar(56, -22, 72 + i * 7, -24 - i * 12)]
        p.brush(quill, 19, SHELL if o.crest % 2 else GOLD, .6, key=1.5)
        p.brush(quill, 1.2, BARK)


def claws(p, _):
    p.shape("56,-14! 98,-30 116,-72 100,-116! 96,-84 86,-70! 78,-88 80,-110! 64,-80 70,-52 54,-40!", VERMILION, 2.4)


def iris_rays(p, _):
    for a in range(-90, 10, 12):
        p.brush([polar(0, -8, 50, a), polar(0, -8, 142, a)], 12, leaf(p), .7, .5, .1, key=1.4)


def pheasant_tails(p, _):
    for quill in ("8,-50 16,-100 40,-144", "14,-48 44,-96 88,-122"):
        p.brush(quill, 15, OCHRE, .5, .4, key=1.4)
        p.line(quill, 8, dark(BARK), .8, "3 7")


FRONT_PAIRS = {f.__name__: f for f in (blades, fern, crescent, butterfly, dragonfly, demon, oak_leaves)}
FRONT_SINGLES = {f.__name__: f for f in (moon, sun, disc, ring, open_crest, sun_and_moon, half_moon, sword, fan, tablet,
                                         coins, love, cross, centipede, gourd, caterpillar, fuji, turnip, fox)}
SIDE_PAIRS = {f.__name__: f for f in (horns, antlers, spires, hare_ears, wings, claws, iris_rays, pheasant_tails,
                                      level_wings, swallow_tail)}
