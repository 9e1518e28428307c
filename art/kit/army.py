"""Banners, camp curtains, foot soldiers, horses and riders. Figures face right and stand about 200 tall."""
import math

from kit.folk import SKIN, STRAW
from kit.ink import along, corners, oval, points
from kit.palette import *
from kit.ui import crest

IRON = dark(INDIGO, .55)
GAITS = {  # far hind, far fore, near hind, near fore
    "stand": ("-58,-124 -56,-84 -70,-52 -64,-12", "44,-120 44,-84 42,-50 42,-12",
              "-70,-130 -72,-86 -92,-54 -90,-12", "58,-124 62,-84 64,-50 64,-12"),
    "walk": ("-58,-124 -46,-84 -52,-50 -34,-12", "44,-120 38,-84 30,-50 18,-12",
             "-70,-130 -76,-86 -102,-58 -108,-12", "58,-124 80,-98 104,-76 92,-40"),
    "gallop": ("-58,-124 -62,-84 -96,-60 -116,-20", "44,-120 78,-92 112,-74 146,-50",
               "-70,-130 -88,-92 -126,-82 -160,-52", "58,-124 92,-116 124,-112 118,-72"),
}


def limb(p, joints, widths, ink, weight=1.8):
    """An arm or a leg through `joints`, as wide as `widths` at each."""
    joints, left, right = points(joints), [], []
    for i, ((x, y, _), w) in enumerate(zip(joints, widths)):
        a, b = joints[max(0, i - 1)], joints[min(len(joints) - 1, i + 1)]
        reach = w / 2 / math.dist(a[:2], b[:2])
        dx, dy = (b[1] - a[1]) * reach, (a[0] - b[0]) * reach
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    p.shape(left + right[::-1], ink, weight)


def banner(p, x, y, h, ink, kind, lean=3, flip=False):
    """A tall war banner bearing the crest `kind`."""
    mark = SUMI if ink in (WASHI, SHELL, GOLD) else WASHI
    with p.at(x, y, h / 200, lean, flip):
        weight = min(1.6, 500 / h)
        p.line("0,0 0,-204! 40,-204", weight * 1.6)
        p.shape("2,-200! 38,-200! 42,-150 38,-110 46,-60! 6,-58! 2,-120", ink, weight)
        p.line("1,-66 1,-202! 39,-202", 4, ink, dash="2.5 7")
        p.brush("12,-146 14,-110 22,-62", 9, INDIGO, opacity=.14)
        crest(p, 21, -170, 14, kind, mark)
        for sy in (-92, -78):
            p.line([(5, sy), (41, sy - 2)], 6, mark, dash="99")


def curtain(p, left, right, top, foot, kind, cloth=WASHI, ink=INDIGO):
    """A camp curtain slung between poles."""
    h = foot - top
    count = max(1, round((right - left) / h / 1.2))
    w = (right - left) / count
    for i in range(count):
        x = left + i * w
        drape = [(x, top, 1), (x + w / 2, top + h * .07), (x + w, top, 1), (x + w, foot, 1),
                 (x + w * .7, foot + h * .03), (x + w * .3, foot + h * .01), (x, foot, 1)]
        p.shape(drape, p.bokashi((0, cloth), (1, mix(cloth, INDIGO, .3))), 1.6 + h / 300)
        with p.clip(drape):
            for level in (.08, .84):
                p.line([(x - 9, top + h * level), (x + w / 2, top + h * (level + .06)), (x + w + 9, top + h * level)],
                       h * .1, ink)
            for u in (.05, .14, .86, .95):
                p.brush([(x + w * round(u), top), (x + w * u, top + h * .4), (x + w * (u * .8 + .1), foot)], h * .035,
                        INDIGO, opacity=.2)
        crest(p, x + w / 2, top + h * .52, h * .23, kind, ink)
    for i in range(count + 1):
        p.brush([(left + i * w, top - h * .12), (left + i * w, foot + h * .08)], 2 + h / 40, dark(BARK), .5, 1, 1,
                key=1)


def laced(p, outline, ink, rows):
    """A piece of armour: plates of `ink` laced in rows."""
    p.shape(outline, ink, 1.8)
    with p.clip(outline):
        for y in rows:
            p.line([(-60, y - 2), (0, y + 2), (60, y - 2)], 1.6)
            p.line([(-60, y + 2), (0, y + 6), (60, y + 2)], 3, pale(ink, .55), .8, "1.2 3")


def head(p, helmet):
    p.shape("-8,-182! 14,-182! 15,-172 18,-167! 14,-165 12,-156 -6,-158", SKIN, 1.4)
    p.brush("6,-174 14,-173", 2.2)
    p.brush("0,-178 2,-162 11,-155", 1.8, SHELL, head=1, tail=1)
    if not helmet:
        p.shape("-18,-178! 0,-178! -4,-156! -22,-154!", INDIGO, 1.4)
        p.shape("-32,-174! 2,-200! 36,-178! 2,-176", IRON, 1.6)
        return p.dot(6, -186, 4, GOLD)
    laced(p, "-14,-184! 4,-182! 0,-160! -32,-154!", helmet, (-176, -167))
    p.shape("-16,-181! -12,-197 4,-202 16,-192 25,-179!", IRON, 1.6)
    for horn in ("13,-190 2,-208 4,-230", "15,-190 28,-206 30,-228"):
        p.brush(horn, 6, GOLD, .6, .6, .2, key=1)


def cuirass(p, ink):
    laced(p, "-18,-108! 18,-108! 28,-72! 2,-68 -28,-72!", ink, (-100, -90, -80))
    laced(p, "-14,-158! 12,-157! 21,-134 17,-106! -17,-106! -21,-134", ink, (-142, -131, -120))
    p.brush("-19,-108 0,-105 19,-108", 6, WASHI, .5, 1, 1, key=1.2)


def back_flag(p, ink, kind):
    p.line("-19,-110 -27,-286! -66,-284", 2.2)
    p.shape("-28,-282! -66,-281! -62,-246 -66,-212! -25,-214!", ink, 1.6)
    crest(p, -45, -252, 13, kind, SUMI if ink in (WASHI, SHELL, GOLD) else WASHI)


def spear(p, butt, tip):
    p.line([butt, tip], 3.4, dark(BARK, .4))
    reach = 34 / math.dist(butt, tip)
    p.brush([tip, (tip[0] + (tip[0] - butt[0]) * reach, tip[1] + (tip[1] - butt[1]) * reach)], 7, SHELL, .25, .5, 0,
            key=1.1)


def arm(p, ink):
    limb(p, "-2,-148 6,-122 32,-124", (18, 14, 10), INDIGO)
    p.shape(oval(35, -125, 6), SKIN, 1.2)
    laced(p, "-16,-156! 8,-158! 13,-126! -15,-122!", ink, (-149, -140, -131))


def soldier(p, ink=MADDER, flag=None, kind=0, charging=False, helmet=False):
    """A spearman; `flag` is the colour of the small banner on his back."""
    strides = (("-8,-84 -22,-48 -52,-24", "6,-84 34,-54 28,-8") if charging else
               ("-8,-84 -13,-46 -20,-8", "8,-84 15,-46 14,-8"))
    for leg in strides:
        x, y, _ = points(leg)[-1]
        p.brush([(x - 5, y + 4), (x + 15, y + 6)], 8, STRAW, .3, .9, .6, key=1.3)
        limb(p, leg, (26, 20, 11), dark(INDIGO, .1))
        limb(p, points(leg)[1:], (16, 11), IRON, 1.2)
    with p.at(12 * charging * -1.4, 0, 1, 12 * charging):
        if flag:
            back_flag(p, flag, kind)
        cuirass(p, ink)
        head(p, ink if helmet else None)
        spear(p, *(((-90, -84), (190, -176)) if charging else ((30, 0), (42, -310))))
        arm(p, ink)


def horse(p, coat=BARK, gait="walk", trappings=VERMILION):
    for i, leg in enumerate(GAITS[gait]):
        if i == 2:
            horse_body(p, coat, gait)
        shade = dark(coat, .3 if i < 2 else 0)
        (kx, ky, _), (x, y, _) = points(leg)[-2:]
        limb(p, leg, (34, 21, 13, 10) if i % 2 else (50, 30, 14, 10), shade)
        limb(p, [(x, y), (x + (x - kx) * .25, y + (y - ky) * .25)], (12, 16), SUMI, 1)
        if i >= 2:
            p.fill(oval(points(leg)[0][0], -130, 26 if i == 2 else 21, 21), coat)
    if trappings:
        for strap in ("24,-160 56,-134 84,-134", "-30,-156 -64,-140 -96,-138"):
            p.line([(x, y + 9) for x, y, _ in points(strap)], 18, trappings, dash="3 1.5")
            p.line(strap, 4, GOLD)
        p.shape("-34,-160! 26,-164! 28,-108 18,-100 -26,-100 -36,-108", IRON, 1.8)
        for strap in ("112,-226 118,-190", "142,-196 132,-174", "116,-208 138,-186", "136,-178 90,-164 40,-188"):
            p.line(strap, 2.8, trappings)


def horse_body(p, coat, gait):
    hair = dark(coat, .75) if coat != SHELL else pale(INDIGO, .5)
    for i in range(7):
        end = (-176 + i * 3, -160 + i * 9) if gait == "gallop" else (-132 + i * 4, -66 + i * 3)
        p.brush([(-88, -152), (-118, -156 + i * 3), end], 9, hair)
    p.shape("104,-228! 102,-250! 117,-230!", coat, 1.6)
    p.shape("80,-116 88,-150 102,-184! 118,-183 138,-168 151,-170 153,-184 132,-218 112,-233 84,-222 56,-188 30,-165 "
            "-10,-156 -56,-166 -90,-152 -98,-120 -80,-96 -50,-98 0,-88 52,-94", coat, 2.2)
    for x, y in along("116,-232 84,-222 56,-188 34,-168", 15):
        p.brush([(x + 5, y + 3), (x - 10, y - 5), (x - 27, y + 4)], 9, hair)
    p.brush("103,-184 104,-198 113,-203", 1.8)
    p.brush("121,-212 130,-207", 4.6)
    p.dot(147, -181, 1.8, SUMI)


def rider(p, ink=VERMILION, coat=BARK, gait="walk", flag=None, kind=0):
    """A mounted samurai, about 300 tall."""
    horse(p, coat, gait)
    limb(p, "-4,-170 24,-140 12,-100", (28, 22, 13), INDIGO)
    p.brush("4,-97 32,-96", 9, SUMI, .4, .9, .6)
    with p.at(-8, -72, 1, 5 * (gait == "gallop")):
        if flag:
            back_flag(p, flag, kind)
        p.brush("-64,-84 -20,-104 24,-116", 5, SUMI, .5, .8, .8)
        cuirass(p, ink)
        head(p, ink)
        spear(p, *(((-80, -92), (220, -176)) if gait == "gallop" else ((26, -30), (52, -300))))
        arm(p, ink)


def ranks(p, trail, count, scale, rng, ink=MADDER, flag=VERMILION, kind=0, flip=False, charging=False):
    """A line of spearmen along a curve, with a great banner behind every few."""
    spots = sorted(((x + rng.uniform(-14, 14) * scale, y + rng.uniform(-16, 16) * scale)
                    for x, y in along(trail, count)), key=lambda spot: spot[1])
    for x, y in along(trail, max(2, count // 4)):
        banner(p, x + rng.uniform(-30, 30) * scale, y - 20 * scale, scale * rng.uniform(430, 520), flag, kind,
               rng.uniform(-4, 6), not flip)
    for x, y in spots:
        with p.at(x, y, scale * rng.uniform(.94, 1.05), rng.uniform(-3, 3), flip):
            soldier(p, ink, flag if rng.random() < .4 else None, kind, charging, rng.random() < .2)


def host(p, trail, count, scale, ink, flag, rng):
    """A far army in silhouette, a hedge of spears and flags; each man is about 42 tall."""
    for i, (x, y) in enumerate(along(trail, count)):
        with p.at(x + rng.uniform(-5, 5) * scale, y + rng.uniform(-7, 7) * scale, scale):
            shade = dark(ink, rng.uniform(0, .35))
            p.brush([(5, -8), (5 - rng.uniform(-4, 12), -rng.uniform(66, 90))], 1.8, shade, .9, .8)
            if flag and i % 4 == 0:
                top = -rng.uniform(80, 110)
                p.line([(-4, -20), (-4, top)], 1.4, shade)
                p.shape(corners([(-4, top), (9, top), (11, top + 46), (-3, top + 47)]), flag, 1, shade)
            p.fill("-6,0! -5,-12! -8,-14! -7,-28! -3,-31! -3,-35! -10,-35! 0,-42! 10,-35! 3,-35! 3,-31! 7,-28! 8,-14! "
                   "5,-12! 6,0! 0,-10!", shade)
