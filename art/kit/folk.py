"""Small whole figures. Each stands on its origin, about 200 units tall."""
from kit.ink import oval
from kit.palette import *
from kit.ui import crest

SKIN = mix(WASHI, OCHRE, .25)
STRAW = mix(OCHRE, WASHI, .4)


def sedge_hat(p):
    p.shape("-42,-166! -20,-186 2,-202! 24,-186 44,-164! 0,-159", STRAW, 2)
    for x in range(-32, 40, 11):
        p.brush([(2, -200), (x * .6, -180), (x, -162)], 1.2, BARK)


def legs(p):
    for leg, foot in (("-8,-70 -19,-38 -18,-6", "-16,-4 -34,-1"), ("10,-70 13,-38 28,-12", "30,-11 18,0")):
        p.brush(leg, 17, dark(INDIGO), .3, 1, .5, key=1.4)
        p.brush(foot, 8, WASHI, .3, .9, .6, key=1.4)


def lady(p, ink, weave, parasol=None):
    if parasol:
        p.line("-34,-126 14,-222", 2.2, BARK)
    p.shape("-10,-166! -22,-150 -21,-110 -17,-60 -25,-6! -2,0 34,-3! 20,-40 22,-100 18,-148 8,-166!",
            p.pattern(weave, ink, pale(ink, .6), .42), 2)
    p.shape("-25,-6! -14,-36! -6,0!", VERMILION, 1.3)
    p.shape("-21,-122! 21,-122! 22,-102! -20,-102!", GOLD, 1.5)
    p.shape("-4,-154! -18,-136 -32,-128! -30,-92 -20,-78 -6,-84 4,-122",
            p.pattern(weave, pale(ink, .12), pale(ink, .6), .42), 1.8)
    p.shape(oval(-33, -129, 4.5), SHELL, .9)
    p.brush("4,-96 2,-50 12,-8", 1.8)
    p.shape("-12,-188 -15,-180 -17.5,-174! -15,-172 -11,-164 2,-166 6,-186", SHELL, 1)
    p.brush("-13.5,-178 -8,-179", 1.3)
    p.brush("-14,-181.5 -8,-183", .9)
    p.dot(-13.4, -169.5, 1.2, VERMILION)
    p.brush("6,-165 -6,-154 -18,-134", 4, SHELL, head=.8, key=.9)
    p.shape("-15,-184! -8,-196 8,-195 14,-176 14,-148 19,-108! 7,-128 0,-162 -5,-180", SUMI, 1)
    p.brush("5,-148 16,-150", 4, SHELL, head=1, tail=1)
    if parasol:
        with p.at(10, -210, 1, 20):
            p.shape("-62,6! -34,-14 0,-24! 34,-14 62,6! 0,13", parasol, 2)
            p.brush("-42,-6 0,-3 42,-6", 7, SHELL, head=.6, tail=.6)
            for x in range(-54, 60, 12):
                p.line([(0, -23), (x, 11 - abs(x) / 12)], .8)


def porter(p, ink):
    legs(p)
    p.shape("-12,-164! -28,-144 -24,-104 -24,-62! 0,-66 26,-60! 20,-104 22,-146 8,-166!",
            p.pattern("lattice", ink, pale(ink, .5), .4), 2)
    p.brush("-24,-102 0,-98 21,-102", 9, WASHI, .5, 1, 1, key=1.4)
    p.shape(oval(-4, -166, 12, 13), SKIN, 1.4)
    p.brush("-88,-140 0,-153 88,-142", 5, BARK, .5, .8, .8, key=1.2)
    p.brush("-12,-146 -34,-122 -46,-146", 13, ink, .2, 1, .5, key=1.4)
    for x in (-76, 76):
        p.line([(x - 22, -62), (x, -142, 1), (x + 22, -62)], 1.3)
        for dx in (-13, 12, 0):
            p.shape(oval(x + dx, -66 - 5 * (dx == 0), 11, 9), MOSS if x < 0 else VERMILION, 1.2)
        p.shape([(x - 28, -63, 1), (x + 28, -63, 1), (x + 19, -38), (x - 19, -38)],
                p.pattern("kikko", STRAW, BARK, .3), 1.8)
    sedge_hat(p)


def swordsman(p, ink, trousers):
    """Walking away from us, in a crested coat and a sedge hat."""
    p.brush("-40,-122 10,-96 70,-76", 5, SUMI, .5, .9, .8)
    p.brush("-12,-14 -15,-2", 10, SHELL, .5, .9, .9, key=1.3)
    p.brush("19,-26 22,-11", 10, STRAW, .5, .9, .9, key=1.3)
    p.shape("0,-104! 19,-104! 27,-64 36,-24! 20,-20 4,-24!", dark(trousers, .2), 2)
    p.shape("-19,-104! 8,-104! 5,-54 3,-10! -16,-7 -33,-12! -25,-58", trousers, 2)
    for pleat in ("-13,-84 -18,-46 -24,-12", "-4,-80 -7,-44 -10,-10", "16,-80 20,-50 24,-24"):
        p.brush(pleat, 1.8)
    p.shape("18,-158 34,-140 45,-114! 42,-90 28,-88 18,-110", dark(ink, .2), 2)
    p.shape("-18,-158 -33,-142 -41,-120! -42,-98 -28,-93 -18,-112", dark(ink, .1), 2)
    p.shape("-9,-166! -25,-155 -23,-118 -29,-74! -2,-69! 1,-92! 7,-70! 33,-78! 23,-118 25,-155 9,-166!", ink, 2.2)
    for fold in ("-16,-126 -13,-104 -19,-78", "14,-130 13,-106 21,-82", "-22,-146 -15,-136 -13,-126"):
        p.brush(fold, 2)
    crest(p, 0, -141, 8, 2, SHELL)
    p.brush("-10,-163 0,-160 10,-163", 4, SHELL, head=.8, tail=.8)
    with p.at(0, -12, .94):
        sedge_hat(p)


def hero(p):
    """The map figure: a large head and bold colours so that it reads at one cell tall."""
    p.line("-40,-60 -54,-236", 5)
    p.shape("-54,-232! -100,-226! -92,-184 -94,-136! -46,-140!", SHELL, 4)
    crest(p, -73, -194, 16, 0, VERMILION)
    p.brush("10,-70 -30,-56 -72,-36", 9, SUMI, .5, 1, .8)
    for leg in ("-14,-56 -24,-28 -22,-4", "14,-56 20,-28 26,-4"):
        p.brush(leg, 26, INDIGO, .35, 1, .7, key=4)
    p.shape("-26,-72! 26,-72! 40,-36! 0,-30 -40,-36!", VERMILION, 4.5)
    p.shape("-26,-122! 26,-122! 28,-70! -28,-70!", VERMILION, 4.5)
    for s in (-1, 1):
        p.brush([(s * 36, -96), (s * 44, -78), (s * 34, -62)], 15, INDIGO, .4, 1, .8, key=3)
        p.shape([(s * 24, -124, 1), (s * 46, -120, 1), (s * 58, -88, 1), (s * 32, -86, 1)], VERMILION, 4)
    for y, half in ((-104, 50), (-90, 26), (-50, 32)):
        p.line([(-half, y), (0, y + 3), (half, y)], 3.4, GOLD)
    p.line("-27,-72 0,-69 27,-72", 8, SHELL)
    p.shape("-34,-164! 34,-164! 52,-124! 0,-120 -50,-124!", INDIGO, 4)
    p.shape("-22,-158! 26,-158! 26,-134 20,-119 6,-113 -16,-124", SKIN, 3.4)
    for stroke, weight in (("-13,-151 3,-146", 4), ("13,-146 24,-150", 4), ("-3,-144 -3,-135", 5.5),
                           ("17,-144 17,-135", 5), ("3,-124 14,-124", 2.6)):
        p.brush(stroke, weight, head=.7, tail=.7)
    for s in (-1, 1):
        p.shape([(s * 30, -162, 1), (s * 48, -168, 1), (s * 48, -146, 1), (s * 30, -144, 1)], VERMILION, 3)
    p.shape("-40,-152! -28,-180 0,-190 28,-180 38,-152! 0,-157", dark(INDIGO), 4)
    p.shape("-36,-206! -22,-176 4,-164 30,-176 42,-206! 26,-186 4,-179 -18,-186", GOLD, 2.6)
    p.shape(oval(4, -190, 9), VERMILION, 2.4)


def traveller(p, ink=INDIGO):
    """Striding to the left with a staff, his striped cape blown out behind."""
    p.brush("-4,-104 34,-88 78,-76", 5, SUMI, .5, .9, .8)
    legs(p)
    p.shape("-20,-110! 20,-110! 26,-58! 0,-62 -26,-58!", dark(BARK, .2), 1.8)
    p.line("-44,-178 -58,0", 3.4, dark(BARK, .3))
    p.brush("-14,-140 -30,-120 -46,-128", 14, dark(BARK, .2), .2, 1, .6, key=1.4)
    p.shape(oval(-48, -129, 5.5), SKIN, 1.2)
    p.shape("-14,-172! -15,-160 -9,-151 6,-154 8,-172!", SKIN, 1.3)
    cape = "-14,-154! 10,-161! 32,-138 66,-100! 44,-92 22,-80 -4,-84 -25,-88! -25,-128"
    p.shape(cape, ink, 2.2)
    with p.clip(cape):
        for i in range(9):
            p.brush([(-13 + i * 3, -158), (-21 + i * 6.4, -126), (-21 + i * 11, -80)], 2, pale(ink, .6), .7, .4, .8)
    with p.at(-16, 0, 1, 4):
        sedge_hat(p)


def monk(p, ink=dark(INDIGO, .6), stole=OCHRE):
    """A pilgrim monk facing left, under a bowl hat, with a ringed staff."""
    legs(p)
    p.line("-42,-200 -46,0", 3, BARK)
    for x, y, r in ((-42, -210, 10), (-52, -200, 4), (-32, -200, 4)):
        p.line(oval(x, y, r), 2, GOLD, closed=True)
    p.shape("-22,-70! 22,-70! 27,-28! -27,-26!", WASHI, 1.6)
    p.shape("-10,-164! -24,-146 -24,-100 -30,-42! 0,-38 32,-44! 24,-100 24,-146 10,-165!", ink, 2)
    p.shape("8,-162! 22,-152! 24,-84! -24,-76! -23,-112!", p.pattern("lattice", stole, dark(stole), .6), 1.5)
    p.shape("-8,-152! -24,-136 -40,-130! -38,-88 -22,-78 -8,-112", ink, 1.8)
    p.shape(oval(-43, -131, 5), SKIN, 1)
    p.shape("-36,-162! -26,-186 0,-197 26,-186 36,-162! 0,-158", STRAW, 2)
    for y, half in ((-170, 31), (-179, 27), (-188, 17)):
        p.brush([(-half, y), (0, y + 3), (half, y)], 1.3, BARK)


def seated(p, ink=INDIGO, kind=0):
    """A retainer on the floor with his back to us, in a winged vest; about 130 tall."""
    p.shape("-34,-50! -60,-22 -66,-2! 0,5 66,-2! 60,-22 34,-50!", dark(ink, .2), 2)
    for side in (-1, 1):
        p.shape([(side * 26, -90), (side * 46, -76), (side * 58, -36, 1), (side * 40, -22), (side * 24, -40)],
                p.pattern("lattice", dark(ink, .45), pale(ink, .4), .35), 1.8)
    p.shape(oval(0, -108, 13, 16), SKIN, 1.4)
    p.shape("-14,-116! 0,-110 14,-116! 12,-101 0,-96 -12,-101", SUMI, 1)
    p.brush("0,-108 0,-122 2,-134", 7, SUMI, .5, .7, .8)
    p.shape("-9,-95! -52,-90! -30,-66 -22,-36! 22,-36! 30,-66 52,-90! 9,-95!", ink, 2)
    p.shape("-18,-46! 18,-46! 23,-30! -23,-30!", dark(ink, .3), 1.5)
    crest(p, 0, -76, 8, kind, SHELL)


def put(p, x, y, scale, figure, *dress, flip=False, **more):
    """Stand any figure on `x, y`, over its shadow."""
    with p.at(x, y, scale, flip=flip):
        p.fill(oval(0, 0, 50, 7), INDIGO, .28)
        figure(p, *dress, **more)
