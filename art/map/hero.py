"""The hero on the map: a commander in laced armour and a surcoat, with his banner on his back.

He stands on the origin and is drawn at twice the size shown.
"""
from kit.folk import SKIN
from kit.ink import corners, lerp, oval, points
from kit.palette import BARK, GOLD, INDIGO, LACQUER, MADDER, SHELL, SUMI, VERMILION, dark, mix, pale
from kit.ui import crest

IRON = mix(LACQUER, INDIGO, .55)
CLOTH = mix(INDIGO, SHELL, .14)
LINE = 2.2


def mirrored(trail, side):
    return [(x * side, y, corner) for x, y, corner in points(trail)]


def lames(p, quad, rows, lacing=VERMILION):
    """A panel of laced plates; `quad` runs clockwise from its top left."""
    a, b, c, d = (point[:2] for point in points(quad))
    p.shape(corners(quad), lacing, LINE)
    for row in range(1, rows):
        p.line([lerp(a, d, row / rows), lerp(b, c, row / rows)], 1.7, dark(lacing, .7))
    p.line([lerp(a, d, .93), lerp(b, c, .93)], 2.2, GOLD)


def banner(p, x, side):
    p.line([(x, -80), (x, -202)], 3.2)
    cloth = [(x, -198, True), (x + side * 36, -198, True), (x + side * 39, -166), (x + side * 35, -132, True),
             (x, -136, True)]
    p.shape(cloth, SHELL, LINE)
    p.line([(x, -194), (x + side * 36, -194)], 5, VERMILION, dash="99")
    crest(p, x + side * 19, -170, 13, 0, MADDER)


def leg(p, hip, knee, heel, toe):
    p.brush([knee, heel], 13, IRON, .3, 1, .8, key=LINE)
    p.line([lerp(knee, heel, .3), lerp(knee, heel, .8)], 1.8, GOLD)
    p.brush([hip, lerp(hip, knee, .6), knee], 23, CLOTH, .65, .8, .6, key=LINE)
    p.brush([(heel[0] - toe * .4, heel[1] + 2), (heel[0] + toe, heel[1] + 4)], 8, dark(BARK), .4, .9, .6, key=1.6)


def sword(p, pommel, guard, tip):
    p.brush([guard, (lerp(guard, tip, .5)[0], lerp(guard, tip, .5)[1] + 2), tip], 5.5, LACQUER, .5, 1, .85, key=1)
    p.line([lerp(guard, tip, .9), tip], 3.6, GOLD)
    p.line([pommel, guard], 6.4)
    p.line([pommel, guard], 3.2, SHELL)
    p.shape(oval(*guard, 3.6, 4.6), GOLD, 1.2)


def stance(p):
    """The legs, skirt and arms, which look the same from before and behind."""
    for side in (-1, 1):
        leg(p, (side * 10, -66), (side * 17, -30), (side * 18, -6), side * 8)
        p.brush(mirrored("26,-110 36,-88 27,-73", side), 12, IRON, .4, 1, .75, key=LINE)
        p.shape(oval(side * 26, -72, 4.5), SKIN, 1.4)
        lames(p, mirrored("8,-76 20,-78 32,-50 13,-44", side), 4, dark(VERMILION, .15))
    lames(p, "-10,-76 10,-76 13,-43 -13,-43", 4)


def shoulder_guards(p):
    for side in (-1, 1):
        lames(p, mirrored("21,-123 36,-119 46,-93 29,-91", side), 4)


def helmet_bowl(p):
    p.shape("-16,-144! -13,-157 0,-163 13,-157 16,-144!", p.bokashi((0, pale(IRON, .3)), (1, IRON)), LINE)


def horns(p):
    for side in (-1, 1):
        p.shape(mirrored("0,-148! 12,-153 20,-167 23,-186! 16,-180! 13,-166 8,-159 0,-156!", side), GOLD, 1.5)


def front(p):
    banner(p, -27, -1)
    sword(p, (4, -86), (20, -76), (58, -46))
    stance(p)
    p.shape("-19,-122! 19,-122! 20,-98 17,-76! -17,-76! -20,-98", IRON, LINE)
    lames(p, "-13,-104 13,-104 12,-78 -12,-78", 4)
    p.dot(0, -112, 4.2, GOLD)
    shoulder_guards(p)
    for side in (-1, 1):
        p.shape(mirrored("9,-126! 29,-126! 22,-102 25,-62! 15,-60! 12,-96", side), SHELL, LINE)
        p.line(mirrored("11,-123 14,-96 17,-63", side), 2.6, GOLD)
    p.brush("-14,-78 0,-76 14,-78", 5, SHELL, .5, 1, 1, key=1.4)
    sword(p, (-2, -88), (13, -79), (22, -73))
    lames(p, "-15,-148 15,-148 27,-125 -27,-125", 3, MADDER)
    p.shape("-11,-146! 11,-146! 10,-131 5,-122 -5,-122 -10,-131", SKIN, 1.6)
    for side in (-1, 1):
        p.brush(mirrored("2,-137 8.5,-139.5", side), 3, head=.9, tail=.5)
        p.brush(mirrored("0,-130 4,-129 6,-126.5", side), 1.9, head=.8)
        p.shape(mirrored("13,-148! 24,-152! 24,-140! 14,-138!", side), GOLD, 1.5)
    helmet_bowl(p)
    p.brush("-16,-145 0,-144 16,-145", 5, SUMI, .5, .6, .6)
    horns(p)
    p.shape(oval(0, -153, 4.6), VERMILION, 1.3)


def back(p):
    sword(p, (-4, -86), (-20, -76), (-58, -46))
    stance(p)
    shoulder_guards(p)
    p.shape("-29,-126! 29,-126! 22,-100 28,-54! 4,-52! 0,-72! -4,-52! -28,-54! -22,-100", SHELL, LINE)
    for side in (-1, 1):
        p.line(mirrored("6,-56 25,-58", side), 4, GOLD)
        p.brush(mirrored("15,-92 15,-76 18,-62", side), 1.5, opacity=.5)
    crest(p, 0, -101, 13, 0, MADDER)
    horns(p)
    lames(p, "-15,-147 15,-147 27,-123 -27,-123", 4)
    helmet_bowl(p)
    for x in (-8, 0, 8):
        p.line([(x * .3, -161), (x, -147)], 1.1, GOLD, .8)
    with p.at(-2, 0, turn=3):
        banner(p, 27, 1)


def profile(p):
    """Striding to the right."""
    with p.at(-4, 0, turn=-3):
        banner(p, -16, -1)
    leg(p, (-2, -66), (-12, -32), (-24, -8), 10)
    leg(p, (4, -66), (16, -33), (17, -6), 13)
    lames(p, "2,-77 15,-77 26,-49 6,-44", 4, dark(VERMILION, .15))
    lames(p, "-13,-77 4,-77 8,-44 -17,-45", 4)
    p.shape("-12,-123! 11,-123! 19,-102 15,-76! -13,-76!", IRON, LINE)
    lames(p, "6,-104 18,-104 15,-78 5,-78", 4)
    p.shape("-15,-126! 8,-126! 7,-98 2,-60! -14,-57 -34,-60! -21,-92", SHELL, LINE)
    p.line("-30,-63 -14,-60.5 0,-63", 3.6, GOLD)
    sword(p, (38, -90), (21, -80), (-44, -50))
    p.brush("-2,-110 2,-88 19,-82", 12, IRON, .4, 1, .75, key=LINE)
    p.shape(oval(22, -82, 4.6), SKIN, 1.4)
    lames(p, "-12,-122 8,-122 10,-94 -14,-93", 4)
    p.shape("0,-146! 15,-146! 15.5,-139! 19,-133! 15.5,-131! 14,-123 6,-122 -2,-130", SKIN, 1.6)
    p.brush("14,-137.5 8,-139.5", 3, head=.9, tail=.5)
    p.brush("16,-130 12,-129 10,-126", 1.9, head=.8)
    lames(p, "-14,-147 4,-147 1,-125 -26,-124", 3)
    with p.at(1, 0):
        helmet_bowl(p)
    p.brush("0,-146 14,-146 24,-143", 5, SUMI, .5, .8, .4)
    p.shape("-2,-151! 7,-149! 5,-138! -3,-140!", GOLD, 1.5)
    p.shape("14,-149! 24,-158 28,-170 29,-186! 23,-179! 21,-166 14,-157!", dark(GOLD, .15), 1.5)
    p.shape("16,-149! 9,-158 5,-170 3,-187! 10,-180! 13,-167 19,-156!", GOLD, 1.5)


def hero(p, _, facing):
    p.fill(oval(0, -1, 23, 6), SUMI, .35)
    rim = p.define("filter", f'><feMorphology in="SourceAlpha" operator="dilate" radius="2.4" result="edge"/>'
                             f'<feFlood flood-color="{SHELL}" flood-opacity=".8"/>'
                             '<feComposite in2="edge" operator="in"/>'
                             '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')
    with p.at(scale=.49, flip=facing == "left"), p.group(f'filter="{rim}"'):
        {"down": front, "up": back}.get(facing, profile)(p)


def halo(p, _):
    """A pale mist, centred on the origin, that lies between the hero and whatever he stands before."""
    blur = p.define("filter", 'x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="8"/>')
    with p.group(f'filter="{blur}"'):
        p.fill(oval(0, 0, 48, 59), SHELL, .95)
