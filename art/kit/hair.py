"""Men's hair. A style is drawn in two parts: one behind the body, one over the face."""
from kit.faces import ear, is_fair_haired, sheen, strands
from kit.heads import AXIS, VIEWS, on_skull, symmetric, unturned
from kit.ink import along, oval, polar
from kit.mon import badge
from kit.palette import *

IRON = mix(SUMI, INDIGO, .35)


def lock(p, o, trail, weight):
    """One loose lock with a line of light down it."""
    p.brush(trail, weight, o.hair_ink, .3, .6, key=.9 * is_fair_haired(o))
    p.brush(trail, 1, sheen(o))


def at_crown(p, o):
    """A knot tied at the back of the crown stands over its middle when seen from the front."""
    return unturned(p, o, -40 if o.view == "front" else 0)


@symmetric
def side_hair(p, o, rng):
    p.shape("176,84! 182,112 178,130! 192,152 196,190! 205,170 222,166 218,216! 238,190 246,148 236,106 208,74!",
            o.hair_ink, 1.4)
    strands(p, "178,92 176,128 192,170", "204,88 208,118 214,150", "222,88 238,112 243,150", 17, 1.1, sheen(o), rng)
    strands(p, "177,104 173,130 189,160 191,184", "183,101 183,127 196,154 196,176", "194,98 196,124 204,148 202,168",
            26, 1.3, o.hair_ink, rng)
    if o.view == "quarter":
        p.brush("108,82 94,102 86,134", 8, o.hair_ink, key=.8)
    ear(p, o)


@symmetric
def full_hair(p, o, rng):
    side_hair(p, o, rng)
    p.shape("88,132! 88,100 110,68 154,54 204,66 236,106! 200,128 180,130! 172,108 150,101 122,108! 106,104 95,114",
            o.hair_ink, 2, dark(o.hair_ink, .6))
    strands(p, "92,112 122,104 160,100 182,126", "100,84 136,76 178,84 208,108", "140,60 178,62 206,72 232,104",
            24, 1.1, sheen(o), rng)
    strands(p, "98,118 122,114 156,107 173,120", "99,108 124,104 160,99 180,114", "103,98 129,94 168,92 190,108",
            34, 1.4, o.hair_ink, rng)


def whisk(p, o, rng):
    guides = "204,44 212,50", "214,20 236,40", "226,4 258,16 268,52"
    with at_crown(p, o):
        strands(p, *guides, 14, 8, o.hair_ink, rng, 5)
        strands(p, *guides, 7, 1, sheen(o), rng, 5)
        p.brush("190,76 200,58 211,42", 17, o.trim, .5, 1, .9, key=1.8)
        p.line("190,76 200,58 211,42", 16, SUMI, .7, "1.2 4")


@on_skull
def folded_knot(p, o, rng):
    if o.view == "front":
        p.shape("150,74! 147,52 154,38 172,38 179,52 176,74! 163,78", o.hair_ink, 2)
        strands(p, "154,72 172,72", "152,56 174,56", "157,42 169,42", 5, 1.1, sheen(o), rng)
        p.brush("148,52 163,49 178,52", 7, SHELL, .5, 1, 1, key=1.2)
        return
    p.shape("220,92! 234,74 226,54 196,48 154,54! 148,60 152,69! 182,68 202,76", o.hair_ink, 2)
    strands(p, "156,58 156,65", "194,53 192,63", "228,68 214,78", 3, 1.1, sheen(o), rng)
    p.brush("211,50 206,60 201,72", 9, SHELL, .5, 1, 1, key=1.2)


@on_skull
def headband(p, o, _):
    p.shape("238,112! 262,92 292,96! 276,104 270,116! 256,112", o.band, 2)
    p.shape("238,114! 268,130 282,172! 266,160 254,164! 252,138", o.band, 2)
    p.shape("86,108! 130,100 190,101 239,106! 242,124! 190,121 130,119 84,127!", o.band, 2.2)
    p.brush("150,110 196,113 236,114", 1.3, opacity=.6)
    p.shape(oval(241, 114, 8, 10), o.band, 2)
    x = max(VIEWS[o.view].brow, 112)
    p.shape([(x - 24, 103, 1), (x, 100), (x + 24, 101, 1), (x + 24, 120, 1), (x, 119), (x - 25, 122, 1)], IRON, 1.6)
    badge(p, o, x, 110, 8, GOLD)


@on_skull
def fringe(p, o, rng):
    """Locks that fall to either side of a parting."""
    view = VIEWS[o.view]
    part = view.brow + rng.choice((-8, 12))
    for edge in (view.left, view.right)[o.view == "side":]:
        for share, drop in ((1, 196), (.86, 156), (.6, 138), (.3, 134)):
            reach = (edge - part) * share
            lock(p, o, [(part, 80), (part + reach * .7, 102 - share * 6), (part + reach, drop - 26),
                        (part + reach * .98, drop + rng.uniform(-5, 5))], 15 - 4 * share)


def shaved(p, o, rng):
    side_hair(p, o, rng)
    folded_knot(p, o, rng)


def swept(p, o, rng):
    full_hair(p, o, rng)
    with p.at(0, -6):
        folded_knot(p, o, rng)


def tea_whisk(p, o, rng):
    whisk(p, o, rng)
    full_hair(p, o, rng)
    if o.view == "quarter":
        p.brush("108,104 90,124 82,156 86,184", 2.6, o.hair_ink)


def banded(p, o, rng):
    whisk(p, o, rng)
    full_hair(p, o, rng)
    headband(p, o, rng)


def forelocks(p, o, rng):
    full_hair(p, o, rng)
    fringe(p, o, rng)


def banded_forelocks(p, o, rng):
    full_hair(p, o, rng)
    headband(p, o, rng)
    with unturned(p, o, VIEWS[o.view].brow):
        for trail in ("8,76 -20,98 -32,142", "10,76 34,98 44,140", "14,74 52,98 64,170"):
            lock(p, o, trail, 14)


@on_skull
def horsetail(p, o, rng):
    p.shape("180,66! 204,28 250,28 278,90 274,190 296,280! 272,256! 270,290! 250,230 242,150 232,80", o.hair_ink, 2)
    strands(p, "204,50 212,34", "246,80 270,76", "258,230 274,220", 7, 1.1, sheen(o), rng)
    p.cord("188,46 202,50 212,62", 8, o.trim)


@on_skull
def mane(p, o, rng):
    start, sweep = (128, 280) if o.view == "front" else (175, 250)
    for ink, count, weight, reach in ((o.hair_ink, 46, 22, 128), (sheen(o), 40, 1.4, 120)):
        for i in range(count):
            a = start + sweep * i / count
            tip = polar(170, 138, reach + rng.uniform(-18, 6), a + 17)
            p.brush([polar(166, 138, 60, a - 8), polar(166, 138, 92, a), tip], weight, ink, .25, .8, 0,
                    key=.9 if weight > 2 else 0)


def wild(p, o, rng):
    full_hair(p, o, rng)
    with unturned(p, o, max(0, VIEWS[o.view].brow - 134)):
        strands(p, "112,84 180,84", "96,102 176,106", "78,130 126,128 186,132", 8, 9, o.hair_ink, rng, 9)


@on_skull
def shoulder_length(p, o, rng):
    left = 72 if o.view == "front" else 110
    p.shape([(150, 62), (left + 18, 110), (left + 4, 200), (left - 8, 290, 1), (268, 284, 1), (254, 210), (244, 120),
             (210, 72)], o.hair_ink, 2)
    for root, tip in (("222,110 242,130", "226,296 276,290"), (f"{left + 14},130 116,130", f"{left - 12},294 116,298")):
        middle = [((a[0] + b[0]) / 2, 210) for a, b in zip(along(root, 2), along(tip, 2))]
        strands(p, root, middle, tip, 8, 9, o.hair_ink, rng, 10)
        strands(p, root, middle, tip, 7, 1.1, sheen(o), rng, 10)


def bald(p, o, _):
    ear(p, o)


@on_skull
def spikes(p, o, rng):
    for a in range(186, 372, 9):
        p.brush([polar(AXIS, 130, 62, a), polar(AXIS, 130, rng.uniform(90, 104), a + 7)], 17, o.hair_ink, .2, .9, 0,
                key=.8)


def roped(p, o, rng):
    """A sailor's twisted towel."""
    wild(p, o, rng)
    with unturned(p, o):
        for x, y in along("88,116 130,104 190,104 240,118", 12):
            p.brush([(x - 9, y + 8), (x, y), (x + 9, y - 8)], 13, o.band, .5, .5, .5, key=1.6)
        for end in ("226,108 238,86 232,64", "228,110 250,98 268,100"):
            p.brush(end, 13, o.band, .6, .5, .3, key=1.6)


def browguard(p, o, rng):
    """An iron plate over the brow, the hair let down for battle."""
    full_hair(p, o, rng)
    with unturned(p, o):
        x = VIEWS[o.view].brow
        p.shape("86,110! 160,100 239,108! 242,126! 160,119 84,128!", o.band, 2.2)
        left = max(84, x - 50)
        plate = [(left, 100, 1), (x, 86, 1), (x + 50, 98, 1), (x + 50, 124, 1), (x, 128, 1), (left, 126, 1)]
        p.shape(plate, o.metal, 4)
        p.line(plate, 1.6, GOLD, closed=True)
        badge(p, o, x, 108, 14, GOLD)


@on_skull
def curls(p, o, rng):
    full_hair(p, o, rng)
    for reach in (50, 62, 74):
        for a in range(196, 366, 9):
            x, y = polar(AXIS, 128, reach + rng.uniform(-2, 2), a)
            if y < 104 or x > 204:
                p.dot(x, y, 8.5, o.hair_ink)
                p.brush([(x - 4, y + 1), (x, y - 3), (x + 4, y + 1)], 1.3, sheen(o))


# name: (back, front)
STYLES = {"topknot": (None, shaved), "tuft": (whisk, side_hair), "swept": (None, swept),
          "whisk": (None, tea_whisk), "band": (None, banded), "wild": (mane, wild), "bald": (None, bald),
          "youth": (horsetail, forelocks), "dashing": (horsetail, banded_forelocks), "shaggy": (spikes, forelocks),
          "flowing": (shoulder_length, forelocks), "scholar": (shoulder_length, full_hair),
          "unbound": (shoulder_length, side_hair), "rope": (spikes, roped),
          "browguard": (shoulder_length, browguard), "curls": (None, curls), "cropped": (None, full_hair),
          "balding": (None, side_hair)}
