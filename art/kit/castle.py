"""A castle keep seen from one corner: a lit front and a shaded right side."""
from kit.ink import corners, lerp
from kit.palette import *


def view(side):
    """Project (across, height, distance from the axis) on the front or side face."""
    def at(u, h, d, corner=False):
        x, near = (d * .86 + u * .5, d * .5 - u * .86) if side else (u * .86 - d * .5, d * .86 + u * .5)
        return x, near * .07 - h, corner
    return at


def stonework(p, at, low, high, foot, top, shade, line, rng):
    def half(t):
        return top + (foot - top) * max(0, 1 - t) ** 1.9

    def spot(u, t, corner=False):
        return at(u * half(t), low + (high - low) * t, half(t), corner)
    face = [spot(-1, t / 4, t in (0, 4)) for t in range(5)] + [spot(1, 1 - t / 4, t in (0, 4)) for t in range(5)]
    stone = mix(pale(BARK, .55), INDIGO, .18 + shade)
    p.fill(face, dark(stone, .6))
    rows = 7 if line < 4 else 3
    with p.clip(face):
        for row in range(rows):
            u, t0, t1 = -1 - rng.random() * .1, row / rows, (row + 1) / rows
            while u < 1:
                v = u + rng.uniform(.7, 1.5) / rows
                block = [spot(a + rng.uniform(-.012, .012), b + rng.uniform(-.02, .02), rng.random() < .8)
                         for a, b in ((u, t0), (v, t0), (v, t1), (u, t1))]
                p.shape(block, mix(stone, rng.choice((WASHI, SUMI, OCHRE)), rng.uniform(0, .22)), line * .6)
                u = v
    p.shape(face, "none", line * 1.3)


def wall(p, at, low, high, d, shade, line, cladding=20):
    def slab(u0, u1, h0, h1):
        return corners([at(u0, h0, d), at(u1, h0, d), at(u1, h1, d), at(u0, h1, d)])
    plaster = mix(SHELL, INDIGO, shade)
    p.shape(slab(-d, d, low, high), p.bokashi((.1, mix(plaster, INDIGO, .5)), (.55, plaster)), line)
    if line < 4:
        p.shape(slab(-d, d, low, low + cladding), dark(INDIGO, .55), line * .7)
        for u in range(int(-d) + 6, int(d), 11):
            p.line([at(u, low + 2, d), at(u, low + cladding - 2, d)], .8, ASAGI, .4)
    count = max(2, int(d / (24 if line < 4 else 40)))
    for i in range(count):
        u = d * (2 * (i + .5) / count - 1)
        p.fill(slab(u - 10, u + 10, low + 26, low + 45), SUMI)
        for bar in (-3.5, 3.5) * (line < 4):
            p.line([at(u + bar, low + 26, d), at(u + bar, low + 45, d)], 1.6, plaster)


def roof(p, at, h, eave, inner, rise, ink, line, snow=False):
    def spot(u, t, corner=False):
        d = eave + (inner - eave) * t
        return at(u * d, h + rise * (.45 * t + .55 * t * t) + 19 * abs(u) ** 3.2 * (1 - t) ** 2, d, corner)
    steps = (-1, -.85, -.6, 0, .6, .85, 1)
    edge = [spot(u, 0, abs(u) == 1) for u in steps]
    under = [(x, y + 8, c) for x, y, c in edge]
    p.shape(edge + under[::-1], WASHI, line * .8)
    if line < 4:
        p.line([(x, y + 5.5, c) for x, y, c in edge], 4, dark(BARK), dash="2.5 5")
    p.shape(edge + [spot(1, .5), spot(1, 1, True), spot(-1, 1, True), spot(-1, .5)],
            SHELL if snow else p.bokashi((0, dark(ink, .4)), (1, pale(ink, .14))), line * 1.15)
    ribs = 0 if snow else int(eave / (9 if line < 4 else 34))
    for i in range(1 - ribs, ribs):
        p.line([spot(i / ribs, t) for t in (0, .5, 1)], line * .5, dark(ink, .7), .8)
    for u in (-1, 1):
        p.brush([spot(u, t) for t in (1, .5, 0)], 6, pale(ink, .25), .5, .8, .9, key=line * .6)
        p.dot(*spot(u, 0)[:2], 3.6, GOLD)


def gable(p, at, u, h, d, half, rise, ink, shade, line):
    rake = [at(u - half, h + 3, d, True), at(u - half * .48, h + rise * .36, d), at(u, h + rise, d, True),
            at(u + half * .48, h + rise * .36, d), at(u + half, h + 3, d, True)]
    p.shape(rake, mix(SHELL, INDIGO, shade + .1), line)
    for bar in (-.16, -.08, 0, .08, .16):
        p.line([at(u + half * bar, h + 7, d), at(u + half * bar, h + rise * .34, d)], 2.2)
    p.line(rake, 13 + line)
    p.line(rake, 11, ink)
    p.line([(x, y + 5, c) for x, y, c in rake], 3.4, SHELL)
    x, y, _ = at(u, h + rise * .64, d)
    p.shape([(x, y - 8, 1), (x + 7, y), (x, y + 9, 1), (x - 7, y)], GOLD, 1)
    p.dot(*at(u, h + rise + 8, d)[:2], 4.5, GOLD)


def keep(p, x, y, scale, rng, tiles=mix(PINE, PRUSSIAN, .55), halves=(170, 136, 104, 74), line=2.2, cladding=20,
         snow=False):
    """`x, y` is the centre of the foot of the stone base; a `line` of 4 or more gives the icon version.

    `cladding` is the height of the black boards on each storey: 50 makes a black keep.
    """
    faces = ((view(True), .3), (view(False), 0))
    h = 130 if line < 4 else 70
    with p.at(x, y, scale):
        for at, shade in faces:
            stonework(p, at, 0, h, halves[0] + h * .5, halves[0] + 4, shade, line, rng)
        for tier, d in enumerate(halves):
            top = tier == len(halves) - 1
            for at, shade in faces:
                wall(p, at, h, h + 72, d, shade, line, cladding)
            if tier:
                for side, (at, shade) in enumerate(faces):
                    pair = (tier + side) % 2 == 0 and d > 120
                    for u in ((-d * .55, d * .55) if pair else (0,)):
                        gable(p, at, u, h - 24, d + 40, d * (.44 if pair else .66), 44 if pair else 58, tiles, shade,
                              line)
            for at, shade in faces:
                roof(p, at, h + 60, d + 40, d * .66 if top else halves[tier + 1], 36, dark(tiles, shade * .7), line,
                     snow)
            h += 96
        crown(p, h, halves[-1] * .66, tiles, line, snow)


def crown(p, h, d, tiles, line, snow=False):
    """The topmost gabled roof with its pair of golden fish."""
    front, side = view(False), view(True)
    ends = front(-d, h + 50, 0), front(d, h + 50, 0)
    feet = front(-d, h, d), front(d, h, d)
    p.shape(corners([ends[0], ends[1], feet[1], feet[0]]), SHELL if snow else dark(tiles, .25), line)
    for i in range(1, 0 if snow else 10):
        p.line([lerp(*ends, i / 10), lerp(*feet, i / 10)], line * .5, dark(tiles, .7))
    gable(p, side, 0, h - 2, d, d * 1.1, 50, tiles, .25, line)
    p.line(ends, 8)
    for (x, y, _), flip in zip(ends, (False, True)):
        with p.at(x, y, flip=flip):
            p.shape("14,0! -4,0 -9,-14 -3,-26! -10,-38! 2,-33! 10,-42! 8,-26 4,-16 14,-9", GOLD, 1.5)
