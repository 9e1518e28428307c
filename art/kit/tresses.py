"""Women's hair and headdresses, laid out from the edges of the face so that they suit every angle."""
from kit.faces import strands
from kit.hair import full_hair, headband, horsetail, lock, sheen
from kit.heads import AXIS, VIEWS, on_skull, pinned
from kit.ink import along, oval, polar
from kit.palette import *
from kit.ui import leaf


def flower(p, x, y, r, ink):
    for a in range(-90, 270, 72):
        p.shape(oval(*polar(x, y, r, a), r * .8), ink, .9)
    p.dot(x, y, r * .45, GOLD)


def posy(p, o):
    for x, y, r, ink in ((232, 112, 6, SHELL), (232, 86, 6, pale(VERMILION, .5)), (214, 94, 9, o.trim)):
        flower(p, x, y, r, ink)
    for x in (224, 232, 240):
        for y in range(124, 190 - abs(x - 232) * 2, 9):
            p.dot(x, y, 3, pale(VERMILION, .55))


@on_skull
def long_back(p, o, _):
    p.shape("156,52 102,70 78,130 74,210 58,310! 150,310 272,320! 256,230 246,130 216,68", o.hair_ink, 2)


@on_skull
def parted(p, o, rng, length=262):
    """Parted in the middle, with side locks cut square at `length`."""
    part, left, right, _ = VIEWS[o.view]
    inner = left + (6 if o.view != "side" else 0)
    far_end = length if o.view != "side" else 150
    p.shape([(part, 94, 1), ((part + inner) / 2 - 5, 113), (inner + 1, 150), (inner - 3, far_end, 1),
             (76, far_end - 5, 1), (78, 124), (106, 68), (160, 52), (216, 68), (246, 124), (252, length - 4, 1),
             (right - 8, length + 2, 1), (right - 6, 196), (right - 13, 148), ((part + right) / 2 + 2, 111)],
            o.hair_ink, 2)
    crown = f"{part + 4},88 {(part + AXIS) / 2 + 4},58"
    strands(p, crown, f"{right - 12},128 238,116", f"{right - 2},{length - 4} 247,{length - 8}", 11, 1.1, sheen(o), rng)
    strands(p, f"{part - 4},88 {(part + AXIS) / 2 - 8},60", f"{inner},126 86,116",
            f"{inner - 7},{far_end - 8} 79,{far_end - 12}", 5, 1, sheen(o), rng)


@on_skull
def over_shoulder(p, o, rng):
    p.shape("226,230! 251,220! 268,320 264,440! 226,440! 230,320", o.hair_ink, 2)
    strands(p, "230,200 248,200", "234,310 262,310", "230,430 258,430", 7, 1.1, sheen(o), rng)


@on_skull
def bangs(p, o, rng):
    part, left, right, _ = VIEWS[o.view]
    p.shape([(left, 136, 1), (left + 8, 98), (part, 78), (right - 12, 96), (right - 2, 136, 1), (part, 133)],
            o.hair_ink, 1.5)
    strands(p, f"{part - 10},76 {part + 22},76", f"{left + 8},104 {right - 16},104", f"{left + 4},132 {right - 8},132",
            14, 1, sheen(o), rng)


@on_skull
def long_hair(p, o, rng):
    parted(p, o, rng)
    over_shoulder(p, o, rng)
    posy(p, o)


@on_skull
def princess(p, o, rng):
    parted(p, o, rng, 232)
    bangs(p, o, rng)
    for x in (VIEWS[o.view].right + 10, 84)[:1 if o.view == "side" else 2]:
        p.cord([(x - 9, 196), (x + 9, 196)], 5, o.trim)
        p.cord([(x, 196), (x + 12, 182), (x + 16, 196), (x, 198), (x + 8, 232)], 2, o.trim)
    flower(p, 220, 92, 10, o.band)


@on_skull
def bob(p, o, rng):
    parted(p, o, rng, 226)
    bangs(p, o, rng)
    p.cord("92,98 124,72 176,64 232,92", 6, o.trim)


@on_skull
def bun_back(p, o, rng):
    x = AXIS if o.view == "front" else 192
    for pin in ((-78, 22, 60, 62), (80, 20, -50, 64), (-62, 2, 30, 56)):
        p.brush([(x + pin[0], pin[1] + 12), (x + pin[2], pin[3])], 6, GOLD, .1, 1, .5, key=1.3)
        p.shape(oval(x + pin[0], pin[1] + 12, 6), VERMILION, 1.3)
    p.shape(oval(x, 42, 40, 29), o.hair_ink, 2)
    for r in (12, 20, 28, 35):
        p.brush([polar(x, 50, r, a) for a in range(170, 380, 35)], 1.1, sheen(o))


@on_skull
def bun(p, o, rng):
    full_hair(p, o, rng)
    x, view = AXIS if o.view == "front" else 178, VIEWS[o.view]
    p.shape([(x - 28, 70, 1), (x - 18, 53), (x + 18, 53), (x + 28, 72, 1), (x, 65)], o.trim, 1.8)
    lock(p, o, [(view.right - 18, 116), (view.right - 6, 170), (view.right - 10, 232)], 7)
    if o.view != "side":
        lock(p, o, [(view.left + 10, 110), (view.left, 150), (view.left + 1, 200)], 5)
    posy(p, o)


@on_skull
def ponytail(p, o, rng):
    full_hair(p, o, rng)
    headband(p, o, rng)
    view = VIEWS[o.view]
    lock(p, o, [(view.right - 24, 88), (view.right - 6, 160), (view.right - 10, 250)], 14)
    if o.view != "side":
        lock(p, o, [(view.left + 18, 88), (view.left - 1, 150), (view.left + 1, 236)], 10)


@on_skull
def crowned(p, o, rng):
    """A shrine dancer's gilt crown."""
    parted(p, o, rng, 244)
    x = (VIEWS[o.view].brow + AXIS) / 2
    with pinned(p, x, 90):
        for side in (-1, 1):
            for reach, drop in ((60, 66), (68, 84)):
                p.line([(side * reach, -12), (side * reach, drop)], 3.4, GOLD, dash="5 2")
            p.brush([(0, -10), (side * 44, -26), (side * 72, -12)], 6, GOLD, key=1.2)
        p.shape("-50,6! -46,-18! -30,-12! -22,-36! -12,-26! 0,-62! 12,-26! 22,-36! 30,-12! 46,-18! 50,6! 0,-2",
                leaf(p), 1.8)
        p.shape(oval(0, -20, 9), VERMILION, 1.4)


@on_skull
def wrapped(p, o, rng):
    """A townswoman's white cloth, knotted over the brow."""
    parted(p, o, rng, 214)
    x = VIEWS[o.view].brow
    p.shape([(78, 128, 1), (92, 76), (160, 46), (226, 68), (250, 134, 1), ((x + 250) / 2, 110), (x, 96, 1)],
            o.band, 2.4)
    for fold in ((196, 70, 238, 98), (176, 62, 200, 58), (200, 92, 244, 120)):
        p.brush([(x, 92), fold[:2], fold[2:]], 1.8, opacity=.7)
    for side in (-1, 1):
        p.brush([(x, 90), (x + side * 16, 68), (x + side * 34, 60)], 17, o.band, .6, .4, .1, key=1.8)
    p.shape(oval(x, 90, 9, 8), o.band, 1.8)


@on_skull
def travelling(p, o, rng):
    """A broad sedge hat hung with gauze."""
    parted(p, o, rng)
    for gauze in ("26,108! 76,108! 66,230 44,380! 4,380!", "250,108! 300,108! 320,380! 276,380! 258,230"):
        p.fill(gauze, SHELL, .55)
    hat = "18,112! 90,76 138,60! 144,26 163,20 182,26 188,60! 236,76 308,112! 163,104"
    p.shape(hat, p.bokashi((0, pale(OCHRE, .5)), (1, OCHRE), across=True), 2.6)
    for x, y in along("30,108 163,102 296,108", 17):
        p.brush([(AXIS + (x - AXIS) * .18, 62), (x, y)], 1.2, BARK)
    for x in (52, 274):
        p.cord([(x, 110), (x, 270)], 3, VERMILION)


# name: (back, front)
STYLES = {"long": (long_back, long_hair), "princess": (long_back, princess), "bob": (None, bob), "bun": (bun_back, bun),
          "tail": (horsetail, ponytail), "crowned": (long_back, crowned), "wrapped": (long_back, wrapped),
          "travelling": (long_back, travelling)}
