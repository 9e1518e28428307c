"""Halls, pagodas, gates and houses, seen from the front with their right side in shade.

Each stands on `x, y`. A storey is about 70 units tall, so a figure beside one takes a quarter of its scale.
"""
from dataclasses import dataclass

from kit.heavens import LAMP
from kit.ink import corners, lerp
from kit.land import STONE
from kit.palette import *

TILE = mix(INDIGO, ASAGI, .3)
COPPER = mix(PINE, ASAGI, .45)
SHINGLE = mix(BARK, SUMI, .15)
THATCH = mix(OCHRE, BARK, .35)
LINE = 1.8


@dataclass(frozen=True)
class Style:
    """The inks of a building. A roof of `SHELL` lies under snow."""
    roof: str = TILE
    post: str = dark(BARK, .15)
    wall: str = WASHI
    door: str = dark(BARK, .6)

    @property
    def ribbed(self):
        return self.roof not in (THATCH, SHINGLE, SHELL)


TEMPLE = Style()
SHRINE = Style(SHINGLE, VERMILION, SHELL, PINE)
VERMILION_TEMPLE = Style(TILE, VERMILION, SHELL, dark(MADDER))
GILDED = Style(SHINGLE, mix(GOLD, OCHRE, .6), mix(GOLD, SHELL, .2), mix(GOLD, BARK, .5))
FARM = Style(THATCH, wall=pale(OCHRE, .5))
LAMPLIT = Style(door=LAMP)
SNOWBOUND = Style(SHELL, wall=pale(OCHRE, .4), door=LAMP)


def project(x, h, z, corner=False):
    return x * .94 - z * .4, (z * .94 + x * .2) * .1 - h, corner


def faces(w, d):
    """For the side and then the front of a block: its projection, its half length and its shade."""
    def side(u, h, out=0, corner=False):
        return project(w + out, h, -u * (d + out), corner)

    def front(u, h, out=0, corner=False):
        return project(u * (w + out), h, d + out, corner)
    return (side, d, .32), (front, w, 0)


def slab(at, left, right, low, high, out=0):
    return corners([at(left, low, out), at(right, low, out), at(right, high, out), at(left, high, out)])


def plinth(p, w, d, low, high, ink=STONE):
    top = [project(x, high, z) for x, z in ((-w, d), (w, d), (w, -d), (-w, -d))]
    p.shape(corners(top), pale(ink, .3), LINE)
    for at, half, shade in faces(w, d):
        p.shape(slab(at, -1, 1, low, high), mix(ink, INDIGO, shade), LINE)
        for u in range(-int(half) + 20, int(half), 26):
            p.line([at(u / half, low), at(u / half, high)], 1, opacity=.5)


def storey(p, w, d, low, high, style):
    """Plaster between posts, with latticed doors and a course of brackets under the eaves."""
    for at, half, shade in faces(w, d):
        wall, post = mix(style.wall, INDIGO, shade), mix(style.post, INDIGO, shade)
        p.shape(slab(at, -1, 1, low, high), p.bokashi((0, mix(wall, INDIGO, .6)), (.55, wall)), LINE)
        bays, lintel = int(half / 40) * 2 + 1, low + (high - low) * .64
        bays = max(3, bays) if half > 24 else 1
        for i in range(bays):
            a, b = 2 * i / bays - 1, 2 * (i + 1) / bays - 1
            sill = low if abs(i - bays // 2) <= bays // 5 else low + (high - low) * .26
            p.shape(slab(at, a + .3 / bays, b - .3 / bays, sill, lintel), style.door, 1)
            for k in range(2, 6):
                p.line([at(a + (b - a) * k / 7, sill), at(a + (b - a) * k / 7, lintel)], 1.1, post)
        for h in (low + 2, lintel + 2, high - 14):
            p.shape(slab(at, -1, 1, h - 2, h + 2), post, .8)
        for i in range(bays + 1):
            u = 2 * i / bays - 1
            p.shape(slab(at, u - 2.8 / half, u + 2.8 / half, low, high), post, 1)
            p.shape(slab(at, u - 8 / half, u + 8 / half, high - 11, high - 5), post, .8)


def veranda(p, w, d, h, ink, out=14):
    for at, half, shade in faces(w, d):
        wood = mix(ink, INDIGO, shade)
        p.shape(slab(at, -1, 1, h - 5, h, out), wood, 1.2)
        posts = int(half / 10) + 2
        for i in range(posts + 1):
            p.shape(slab(at, 2 * i / posts - 1 - 1 / half, 2 * i / posts - 1 + 1 / half, h, h + 15, out), wood, .7)
        p.shape(slab(at, -1.04, 1.04, h + 12, h + 15, out), wood, .9)


def eaves(p, w, d, h, style, inset, rise, over=34):
    """A skirt of roof from `over` outside the walls to `inset` inside them, curling up at the corners."""
    thatched = style.roof == THATCH
    curl, sag, thick = (2, -.25, 9) if thatched else (over * .45, .5, 7)
    for at, half, shade in faces(w, d):
        def spot(u, t, corner=False):
            lift = rise * (t - sag * t * (1 - t)) + curl * abs(u) ** 3.2 * (1 - t) ** 2
            return at(u, h + lift, over - (over + inset) * t, corner)
        ink = mix(style.roof, INDIGO, shade * .8)
        edge = [spot(u, 0, abs(u) == 1) for u in (-1, -.85, -.6, 0, .6, .85, 1)]
        p.shape(edge + [(x, y + thick, c) for x, y, c in edge[::-1]], dark(THATCH if thatched else style.post), 1.4)
        if not thatched:
            p.line([(x, y + 4.5, c) for x, y, c in edge], 3, pale(style.post, .6), dash="2.2 4.5")
        wipe = p.bokashi((0, dark(ink, .05 if style.roof == SHELL else .35)), (1, pale(ink, .14)))
        p.shape(edge + [spot(1, .5), spot(1, 1, True), spot(-1, 1, True), spot(-1, .5)], wipe, LINE * 1.15)
        ribs = int((half + over) / (7 if style.ribbed else 4)) * (style.roof != SHELL)
        for i in range(1 - ribs, ribs):
            span = (0, .5, 1) if style.ribbed else [(i * .37 % .6) + t for t in (0, .2, .4)]
            p.line([spot(i / ribs, t) for t in span], 1 if style.ribbed else .7, dark(ink, .7), .7)
        for u in (-1, 1) * style.ribbed:
            p.brush([spot(u, t) for t in (1, .5, 0)], 5, pale(ink, .25), .5, .8, .9, key=1)


def ridged_roof(p, w, d, h, style, over=34):
    """A hipped roof under a gable."""
    inset, rise = d * .42, d * .42 + 18
    eaves(p, w, d, h, style, inset, rise, over)
    w, d, low = w - inset, d - inset, h + rise - 1
    top = low + d * 1.15 + 6
    ends, feet = [project(u * (w + 3), top, 0) for u in (-1, 1)], [project(u * w, low, d) for u in (-1, 1)]
    rake = corners([feet[1], ends[1], project(w, low, -d)])
    p.shape(rake, mix(style.wall, INDIGO, .4), LINE)
    p.line([ends[1], project(w, low, 0)], 2.4, style.post)
    p.fill(corners(ends + feet[::-1]), dark(style.roof, .05 if style.roof == SHELL else .35))
    ribs = int(w / 3) * (style.roof != SHELL)
    for i in range(1, ribs):
        p.line([lerp(*ends, i / ribs), lerp(*feet, i / ribs)], .9, dark(style.roof, .75), .7)
    for trail, weight in ((rake, 4.5), ([feet[0], ends[0]], 4), (ends, 7)):
        p.line(trail, weight + 2.6)
        p.line(trail, weight, dark(BARK, .4) if style.roof == THATCH else pale(style.roof, .15))
    for x, y, _ in ends * (style.roof != THATCH):
        p.shape(corners([(x - 4, y + 2), (x - 3, y - 9), (x, y - 14), (x + 3, y - 9), (x + 4, y + 2)]), GOLD, 1)


def finial(p, h, tall=110):
    p.line([(0, -h), (0, -h - tall)], 3.4)
    p.shape([(-11, -h + 4, 1), (-8, -h - 8), (8, -h - 8), (11, -h + 4, 1)], GOLD, 1.2)
    for i in range(int(tall / 13)):
        p.brush([(-9 + i * .5, -h - 18 - i * 8), (9 - i * .5, -h - 18 - i * 8)], 4.4, GOLD, .5, .7, .7, key=.9)
    p.shape([(0, -h - tall - 10, 1), (5, -h - tall + 6), (0, -h - tall + 14), (-5, -h - tall + 6)], GOLD, 1)


def hall(p, x, y, scale, style=TEMPLE, w=150, d=80, storeys=1):
    """A temple or shrine hall; `w` and `d` are half its width and depth."""
    with p.at(x, y, scale):
        plinth(p, w + 22, d + 22, 0, 14)
        h = 14
        for level in range(storeys):
            storey(p, w, d, h, h + 76, style)
            veranda(p, w, d, h + 4, style.post)
            if level < storeys - 1:
                eaves(p, w, d, h + 70, style, 16, 26, 40)
                w, d, h = w - 16, d - 16, h + 92
        ridged_roof(p, w, d, h + 70, style, 44)


def pagoda(p, x, y, scale, style=VERMILION_TEMPLE, storeys=5, w=50):
    with p.at(x, y, scale):
        plinth(p, w + 18, w + 18, 0, 12)
        h = 12
        for level in range(storeys):
            last = level == storeys - 1
            storey(p, w, w, h, h + 56, style)
            if level:
                veranda(p, w, w, h + 3, style.post, 9)
            eaves(p, w, w, h + 50, style, w if last else 4, 54 if last else 22, 42)
            w, h = w - 4, h + 70
        finial(p, h + 32, 24 * storeys)


def house(p, x, y, scale, style=FARM, w=80, d=52):
    with p.at(x, y, scale):
        storey(p, w, d, 0, 60, style)
        ridged_roof(p, w, d, 50, style, 20)


def gate(p, x, y, scale, style=TEMPLE, w=100, beyond=LAMP):
    """A two-storeyed gate; `beyond` is the colour seen through it."""
    with p.at(x, y, scale):
        storey(p, w, 44, 0, 96, style)
        front = faces(w, 44)[1][0]
        p.shape(slab(front, -.36, .36, 0, 66), dark(style.post, .5), LINE)
        p.shape(slab(front, -.24, .24, 0, 62), p.bokashi((0, mix(beyond, INDIGO, .5)), (1, beyond)), 1.2)
        eaves(p, w, 44, 88, style, 8, 20, 34)
        storey(p, w - 8, 36, 106, 166, style)
        veranda(p, w - 8, 36, 110, style.post)
        ridged_roof(p, w - 8, 36, 158, style, 44)


def village(p, spots, scale, rng, styles=(FARM,)):
    """Houses of mixed sizes on `spots`, the farthest first."""
    for x, y in sorted(spots, key=lambda spot: spot[1]):
        house(p, x, y + rng.uniform(-8, 8) * scale, scale * rng.uniform(.85, 1.1), rng.choice(styles),
              rng.uniform(62, 104), rng.uniform(40, 54))
