"""Helmets: a bowl, a laced neck guard, turned-back wings and the ornaments named by the sitter."""
from kit.faces import strands
from kit.hair import IRON
from kit.heads import AXIS, VIEWS, mirrored, on_skull, pinned, turned
from kit.ink import along, oval
from kit.mon import badge
from kit.ornaments import FRONT_PAIRS, FRONT_SINGLES, SIDE_PAIRS
from kit.palette import *
from kit.ui import leaf

DOME = "94,80 128,52 170,46 214,66"
# name: the outline from the left of the rim to its right
BOWLS = {"ribbed": DOME, "riveted": DOME, "smooth": "90,84 122,58 166,54 216,66", "fur": DOME,
         "peach": "92,80 126,46 166,16! 204,46 230,84", "tall": "98,70 130,16 176,-2! 204,30 226,80",
         "catfish": "100,60 124,0 166,-36 204,-30! 206,20 226,76", "cone": "112,72 162,0! 212,72",
         "morion": "96,78 130,50! 140,30 166,22 192,32 200,52! 226,82",
         "cup": "84,84 110,52 136,42! 132,22! 192,22! 188,42! 216,52 238,86",
         "cliff": "96,84! 76,40 70,-4! 160,8 250,-4! 244,44 226,84!",
         "cushion": "88,96! 70,78 100,44 166,32 232,46 254,82 234,98!",
         "conch": "90,88 78,66! 104,64! 104,34! 132,40! 164,4! 190,42! 220,34! 218,66! 246,68! 232,90"}


def lames(p, top, bottom, lacing, rows=4, metal=IRON, sparse=False):
    """Overlapping laced plates between an upper and a lower edge."""
    tops, bottoms = along(top, 7), along(bottom, 7)

    def course(t):
        return [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(tops, bottoms)]
    height = abs(bottoms[3][1] - tops[3][1]) / rows
    for i in reversed(range(rows)):
        upper, lower = course(i / rows), course((i + 1) / rows)
        plate = [(*upper[0], 1), *upper[1:-1], (*upper[-1], 1), (*lower[-1], 1), *lower[-2:0:-1], (*lower[0], 1)]
        p.shape(plate, metal, 2.2)
        with p.clip(plate):
            p.line(course((i + .45) / rows), height * (.9 if sparse else .64), pale(lacing, .28 * (i % 2)),
                   dash="3.4 1.4 3.4 17" if sparse else "4.2 1.7")
            p.line(course((i + .88) / rows), 1.4, GOLD)


def yak_hair(p, o, rng, guides, count):
    ink = SHELL if o.band == SHELL else o.band
    strands(p, *guides, count, 17, dark(ink, .75), rng, 6)
    strands(p, *guides, count, 14, ink, rng, 6)
    strands(p, *guides, count + 5, 1.2, dark(ink, .45), rng, 9)


@on_skull
def helmet_back(p, o, rng):
    left = 76 if o.view == "side" else 40
    lames(p, "84,122 160,104 236,118", f"{left},226 166,250 288,226", o.lacing, 4, o.metal, o.sparse)
    if o.bowl == "fur":
        yak_hair(p, o, rng, ("110,70 216,70", "60,150 266,150", "26,276 160,250 300,276"), 26)
    with turned(p, o):
        if o.view == "quarter":
            p.cord("84,140 85,200 98,254 130,275", 5, o.band)


def both_halves(p, o, draw, far_share):
    for share in (-far_share, 1):
        with p.group(f'transform="scale({share} 1)"'):
            draw(p, o)


@on_skull
def side_ornaments(p, o):
    for name in o.ornament.split("+"):
        if name in SIDE_PAIRS:
            with pinned(p, 161, 104):
                both_halves(p, o, SIDE_PAIRS[name], 1)


@on_skull
def ornament(p, o):
    view = VIEWS[o.view]
    with pinned(p, view.brow, 104):
        p.shape(oval(0, -2, 13), leaf(p), 1.8)
        badge(p, o, 0, -2, 9, IRON)
        for name in o.ornament.split("+"):
            if name in FRONT_PAIRS:
                both_halves(p, o, FRONT_PAIRS[name], view.far_share)
            elif name in FRONT_SINGLES:
                with p.group(f'transform="scale({(1 + view.far_share) / 2} 1)"'):
                    FRONT_SINGLES[name](p, o)


def bowl(p, o, rng):
    kind = o.bowl or ("tall" if o.ornament == "tall" else "ribbed")
    outline = f"85,124! {BOWLS[kind]} 238,128!"
    p.shape(outline, p.bokashi((0, pale(o.metal, .34)), (.45, o.metal), (1, dark(o.metal, .4)), across=True), 3)
    trim = BARK if o.metal == GOLD else GOLD
    with p.clip(outline):
        for x in range(92, 240, 17):
            rib = [(174, 0) if kind == "tall" else (164, 46), (164 + (x - 164) * .78, 76), (x, 126)]
            if kind in ("ribbed", "tall"):
                p.brush(rib, 1.8, trim, .7, opacity=.7)
            elif kind == "riveted":
                for stud in along(rib, 8)[2:]:
                    p.dot(*stud, 2.2, trim)
        if kind in ("peach", "morion", "cone"):
            p.brush([(165, 10), ((VIEWS[o.view].brow + AXIS) / 2, 60), (VIEWS[o.view].brow, 112)], 3, trim)
        elif kind in ("catfish", "conch", "cliff", "cushion", "cup"):
            for y in range(-20, 100, 11 if kind == "catfish" else 26):
                p.brush([(70, y + 14), (160, y), (256, y + 14)], 1.8, trim, opacity=.6)
        p.brush("104,104 114,78 136,62", 6, SHELL, opacity=.22)
    if kind == "fur":
        yak_hair(p, o, rng, ("150,44 176,44", "98,66 162,60 228,66", "70,128 162,100 254,130"), 16)


def visor_and_wings(p, o):
    brow, _, right, _ = VIEWS[o.view]
    tip, end = min(brow - 64, 84), right + 16
    p.shape([(tip, 134, 1), (tip + 24, 113), (brow + 8, 104), (end - 24, 112), (end, 134, 1), (end - 44, 126),
             (brow - 8, 123)], dark(o.metal, .25), 2.6)
    p.brush([(tip + 2, 133), (brow - 8, 122), (end - 44, 125), (end - 2, 133)], 3.2, GOLD, head=.5, tail=.5)
    size = .72 if o.sparse else 1
    wings = {"front": ((226, 1, .82), (100, -1, .82)), "quarter": ((198, 1, 1), (86, -1, .62)), "side": ((178, 1, 1),)}
    for x, side, width in wings[o.view]:
        wing = [(x + side * dx * width * size, 128 + dy * size, corner) for dx, dy, corner in (
            (0, -12, 1), (28, -26, 0), (56, -24, 1), (58, 2, 0), (48, 28, 1), (26, 24, 0), (6, 32, 1), (6, 8, 0))]
        p.shape(wing, dark(o.lacing, .25), 5)
        p.line(wing, 2, GOLD, closed=True)
        badge(p, o, x + side * 31 * width * size, 129, 15 * width * size, GOLD)


@on_skull
def helmet(p, o, rng):
    view = VIEWS[o.view]
    p.fill([(view.left, 126, 1), (view.right + 4, 126, 1), (view.right + 4, 158, 1), (view.left, 152, 1)],
           p.bokashi((0, INDIGO, .35), (1, INDIGO, 0)))
    with mirrored(p, o):
        p.shape("200,126! 232,126! 230,190 208,222! 202,180", IRON, 1.5)
        if o.woman:
            p.brush("190,124 196,190 186,262", 15, o.hair_ink, .3, .8)
        p.cord("205,150 200,214 172,254 128,275", 5, o.band)
    side_ornaments(p, o)
    bowl(p, o, rng)
    visor_and_wings(p, o)
    ornament(p, o)
    with pinned(p, view.brow + 2, 275):
        p.cord("0,0 -22,5 -24,17 0,1 24,18 27,6 0,0", 4.4, o.band)
