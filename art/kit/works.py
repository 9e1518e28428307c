"""Torii, bridges, walls, stairs, stockades, stone lanterns and ships."""
import math

from kit.buildings import TILE
from kit.heavens import LAMP, flames, halo
from kit.ink import along, box, corners, lerp, oval
from kit.land import STONE
from kit.palette import *
from kit.ui import crest

WOOD = mix(BARK, OCHRE, .35)


def post(p, foot, head, w, ink, weight=1.6):
    """A round timber between two points."""
    p.line([foot, head], w + weight * 2, dash="9999")
    p.line([foot, head], w, ink, dash="9999")
    p.line([(foot[0] + w * .3, foot[1]), (head[0] + w * .3, head[1])], w * .36, INDIGO, .3, "9999")


def torii(p, x, y, scale, ink=VERMILION, cap=dark(INDIGO, .5), braced=False):
    """About 300 tall; a `braced` one has the four extra legs of a gate that stands in the sea."""
    def legs(dx, drop):
        for side in (-1, 1) * braced:
            lx = side * 104 + dx
            post(p, (lx, drop), (lx, drop - 112), 15, ink)
            p.shape(corners([(lx - 17, drop - 110), (lx, drop - 126), (lx + 17, drop - 110)]), cap, 1.4)
            for h in (42, 88):
                post(p, (lx + dx * .25, drop - h), (side * 102, -h), 8, ink, 1.2)
    with p.at(x, y, scale):
        legs(44, -8)
        p.shape(box(-148, -212, 296, 18), ink, 1.8)
        for side in (-1, 1):
            post(p, (side * 106, 0), (side * 94, -256), 25, ink)
            p.shape(box(side * 105.5 - 15, -24, 30, 26), cap, 1.6)
        p.shape("-164,-276! -90,-266 0,-263 90,-266 164,-276! 158,-254! 90,-248 0,-246 -90,-248 -158,-254!", ink, 1.8)
        p.shape("-190,-302! -100,-284 0,-280 100,-284 190,-302! 178,-279! 96,-266 0,-263 -96,-266 -178,-279!", cap, 1.8)
        p.shape(box(-15, -256, 30, 48), GOLD, 1.4)
        p.shape(box(-10, -251, 20, 38), dark(INDIGO), .8)
        legs(-44, 12)


def bridge(p, left, right, y, rise, ink=WOOD, piers=120, scale=1):
    """An arched timber bridge seen from the side. Returns the height of its deck at a given x."""
    def deck(x):
        return y - rise * math.sin(math.pi * (x - left) / (right - left))

    def run(lift):
        return [(x, deck(x) - lift * scale) for x, _ in along([(left, 0), (right, 0)], 15)]
    stations = [x for x, _ in along([(left, 0), (right, 0)], int((right - left) / 42 / scale) + 2)]
    for x in stations[2:-1:4] if piers else ():
        for dx in (16, -16):
            post(p, (x + dx * 1.4 * scale, y + piers), (x + dx * scale, deck(x)), 9 * scale, dark(BARK, .35))
        for t in (.35, .65):
            level = deck(x) + (y + piers - deck(x)) * t
            post(p, (x - 32 * scale, level), (x + 32 * scale, level), 5 * scale, dark(BARK, .2), 1.2)
    for x in stations:
        post(p, (x, deck(x)), (x, deck(x) - 38 * scale), 5 * scale, ink, 1.1)
    for lift, weight, shade in ((-16, 12, .5), (-3, 15, 0), (19, 4, 0), (37, 6, 0)):
        p.brush(run(lift), weight * scale, dark(ink, shade), .5, 1, 1, key=1.6)
    p.line(run(-3), 5 * scale, pale(ink, .5), dash=f"{3 * scale} {11 * scale}")
    for x in (left, right):
        post(p, (x, y + 14 * scale), (x, y - 52 * scale), 11 * scale, ink)
        with p.at(x, y - 52 * scale, scale):
            p.shape("-6,0! -8,-10 0,-22! 8,-10 6,0!", GOLD, 1.3)
    return deck


def rampart(p, left, right, top, foot, rng, course=22, ink=STONE):
    """A battered wall of fitted stones."""
    flare = (foot - top) * .36
    face = [(left, top, 1), (right, top, 1), (right + flare * .3, (top + foot) / 2), (right + flare, foot, 1),
            (left - flare, foot, 1), (left - flare * .3, (top + foot) / 2)]
    p.fill(face, dark(ink, .6))
    with p.clip(face):
        for y in range(int(top), int(foot), course):
            x = left - flare - rng.uniform(0, course)
            while x < right + flare:
                w = course * rng.uniform(1, 2.1)
                block = [(bx + rng.uniform(-.1, .1) * course, by + rng.uniform(-.14, .14) * course, rng.random() < .85)
                         for bx, by, _ in box(x, y, w, course)]
                p.shape(block, mix(ink, rng.choice((WASHI, SUMI, OCHRE)), rng.uniform(0, .24)), 1.3)
                x += w
        p.fill(face, p.bokashi((.3, INDIGO, 0), (1, INDIGO, .4)))
    p.shape(face, "none", 2.8)


def parapet(p, left, right, y, scale=1, roof=TILE):
    """A tiled plaster wall with loopholes, standing on `y`."""
    w = (right - left) / scale
    with p.at(left, y, scale):
        p.shape(box(0, -44, w, 44), p.bokashi((0, mix(SHELL, INDIGO, .55)), (.5, SHELL)), 1.8)
        p.shape(box(0, -11, w, 11), dark(INDIGO, .5), 1)
        for i, x in enumerate(range(20, int(w) - 10, 36)):
            p.fill((box(x - 3, -28, 6, 11), corners([(x - 5, -18), (x, -28), (x + 5, -18)]), oval(x, -22, 4))[i % 3],
                   SUMI)
        p.shape(corners([(-8, -38), (0, -56), (w, -56), (w + 8, -38)]), roof, 1.8)
        p.line([(0, -46), (w, -46)], 15, SUMI, .55 * (roof != SHELL), "1.2 6")
        p.brush([(-2, -56), (w + 2, -56)], 5, pale(roof, .2), .5, 1, 1, key=1.2)


def stairs(p, top, foot, far, near, count, ink=STONE):
    """A flight from the point `top`, `far` wide, down to the point `foot`, `near` wide."""
    def tread(i):
        t = (i / count) * (.55 + .45 * i / count)
        return *lerp(top, foot, t), (far + (near - far) * t) / 2
    for i in range(count):
        (ax, ay, a), (bx, by, b) = tread(i), tread(i + 1)
        p.shape(corners([(ax - a, ay), (ax + a, ay), (bx + b, by), (bx - b, by)]),
                p.bokashi((.36, pale(ink, .45)), (.4, mix(ink, INDIGO, .35)), (1, ink)), 1.5)
    for side in (-1, 1):
        p.brush([(top[0] + side * far / 2, top[1]), (foot[0] + side * near / 2, foot[1])], near * .06, ink, .95, .35, 1,
                key=2)


def stockade(p, trail, h, rng, ink=WOOD):
    """A fence of sharpened logs, `h` tall, along a curve."""
    w = h / 7
    feet = along(trail, int(math.dist(*along(trail, 2)) / w * 1.05) + 2)
    for x, y in feet:
        top = y - h * rng.uniform(.88, 1.08)
        p.shape(corners([(x - w / 2, y), (x - w / 2, top + w), (x, top), (x + w / 2, top + w), (x + w / 2, y)]),
                mix(ink, rng.choice((SUMI, OCHRE)), rng.uniform(0, .3)), 1.2 + h / 200)
    for share in (.25, .65):
        p.brush([(x, y - h * share) for x, y in feet[::3] + feet[-1:]], w * .5, dark(ink, .3), .5, 1, 1, key=1.2)


def watchtower(p, x, y, scale, ink=WOOD):
    with p.at(x, y, scale):
        for low, high, wide, narrow in ((0, -90, 56, 47), (-90, -180, 47, 38)):
            for side in (-1, 1):
                post(p, (side * wide, low), (-side * narrow, high), 4, dark(ink), 1.1)
            post(p, (-narrow - 10, high), (narrow + 10, high), 5, ink, 1.1)
        for side in (-1, 1):
            post(p, (side * 56, 0), (side * 32, -262), 8, ink)
        for i in range(6):
            p.shape(box(-51 + i * 17, -220, 17, 44), pale(ink, .3 - .1 * (i % 2)), 1.4)
        p.line("-51,-206 51,-206", 7, dash="999")
        p.shape("-70,-252! -34,-288! 34,-288! 70,-252!", dark(ink, .35), 2)
        for i in range(-4, 5):
            p.line([(i * 7.5, -287), (i * 15, -253)], 1)


def stone_lantern(p, x, y, scale, glowing=True, cap=STONE):
    wipe = p.bokashi((0, pale(STONE, .25)), (1, mix(STONE, INDIGO, .45)), across=True)
    with p.at(x, y, scale):
        for piece in ("-34,0! -30,-16! 30,-16! 34,0!", "-15,-16! -11,-50 -14,-84! 14,-84! 11,-50 15,-16!",
                      "-16,-84! -32,-96! -32,-104! 32,-104! 32,-96! 16,-84!", box(-20, -138, 40, 34)):
            p.shape(piece, wipe, 2)
        p.shape(box(-11, -132, 22, 22), LAMP if glowing else SUMI, 1.4)
        p.shape("-50,-148! -28,-150 -8,-168! 8,-168! 28,-150 50,-148! 40,-136! -40,-136!", cap, 2)
        p.shape("-7,-168! -10,-178 0,-192! 10,-178 7,-168!", cap, 1.8)
        if glowing:
            halo(p, 0, -120, 70, opacity=.4)


def brazier(p, x, y, scale, rng):
    """An iron fire basket on three legs."""
    with p.at(x, y, scale):
        for foot in (-34, 4, 34):
            post(p, (foot, 0), (-foot * .45, -124), 4, dark(BARK), 1)
        flames(p, 0, -124, 56, 100, rng)
        for u in range(-3, 4):
            p.line([(u * 5, -108), (u * 9, -120), (u * 11, -146)], 2.8)
        p.line("-31,-136 0,-133 31,-136", 3)
        p.line("-22,-114 0,-111 22,-114", 3)


def ship(p, x, y, scale, flip=False, kind=None, ink=INDIGO, battened=False):
    """A coasting ship under a square sail, which bears the crest `kind` when one is given; a battened sail of
    tanned matting is a sea-going junk's."""
    with p.at(x, y, scale, flip=flip):
        post(p, (0, -30), (0, -300), 6, BARK)
        for stay in ("0,-296 186,-84", "0,-296 -150,-80"):
            p.line(stay, 1.2)
        tan = mix(MADDER, OCHRE, .35)
        p.shape("-72,-278! 80,-284! 106,-190 88,-88! 14,-100 -62,-84! -50,-180",
                p.bokashi((0, pale(tan, .25)), (.5, tan), (1, dark(tan, .2)), across=True) if battened else
                p.bokashi((0, pale(OCHRE, .6)), (.4, SHELL), across=True), 2.2)
        if battened:
            for v in range(-256, -90, 24):
                p.line([(-64 + (v + 180) ** 2 / 900, v), (86 + (v + 190) ** 2 / 400, v - 4 + (v + 280) / 40)], 3,
                       dark(BARK, .3))
        for u in range(-52, 76, 19) if not battened else ():
            p.brush([(u, -280), (u + 24, -186), (u + 10, -94)], 1.5, BARK, .5, .6, .6)
        if kind is not None:
            crest(p, 26, -196, 42, kind, ink)
        post(p, (-82, -278), (90, -285), 4, BARK, 1.2)
        p.shape(box(-128, -78, 84, 36), WOOD, 1.8)
        p.shape("-138,-76! -122,-94! -50,-94! -34,-76!", dark(BARK), 1.8)
        p.shape("-168,-76! -110,-46 0,-38 110,-48 192,-92! 160,-36 124,4! -124,4! -152,-30",
                p.bokashi((0, pale(WOOD, .2)), (1, dark(BARK))), 2.4)
        for drop in (14, 28):
            p.brush([(-156 + drop * .6, -62 + drop), (0, -38 + drop), (168 - drop, -68 + drop)], 2, head=.6, tail=.6)
        p.line("-120,-54 0,-44 110,-54", 10, dark(BARK), dash="3 6")
        p.brush("-190,10 -80,2 30,9 130,1 190,8", 9, SHELL)


def skiff(p, x, y, scale, flip=False):
    """A ferry poled by one hatted boatman."""
    with p.at(x, y, scale, flip=flip):
        p.line("-104,22 -46,-112", 2.4)
        p.shape("-86,-12! -82,-44 -76,-66 -62,-66 -54,-56! -62,-48 -62,-12!", INDIGO, 1.4)
        p.shape("-90,-68! -68,-84! -48,-66!", pale(OCHRE, .4), 1.4)
        p.shape("-34,-12! -28,-40 10,-44 44,-38 50,-12!", p.pattern("lattice", OCHRE, BARK, .25), 1.6)
        p.shape("-118,-24! -60,-14 50,-14 128,-36! 92,4! -100,4!", WOOD, 2)
        p.brush("-106,-10 0,-4 106,-14", 1.6)
        p.brush("-140,10 0,8 130,9", 4, SHELL, opacity=.8)
