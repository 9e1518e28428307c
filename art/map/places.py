"""The icons of castles, towns, landmarks and caves. Each stands on the origin, at the size shown on the map."""
from kit import castle
from kit.ink import box, corners, oval, polar
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, LACQUER, MADDER, OCHRE, PINE, PLUM, PRUSSIAN, SHELL, SUMI,
                         TEXT_CYAN, VERMILION, WASHI, dark, mix, pale)
from map import highlands, woods
from map.inks import KEY, MALACHITE, THATCH, TIMBER

OWN = mix(PRUSSIAN, TEXT_CYAN, .28)
SLATE = mix(INDIGO, ASAGI, .35)
STONE = mix(pale(BARK, .6), ASAGI, .3)
LINE = 5.5
FACES = ((castle.view(True), .3), (castle.view(False), 0))


def shadow(p, w):
    p.fill(oval(3, 0, w, w * .17), dark(PINE), .35)


def storey(p, h, half, plaster, window):
    for at, shade in FACES:
        def slab(left, right, low, high):
            return corners([at(u, v, half) for u, v in ((left, low), (right, low), (right, high), (left, high))])
        p.shape(slab(-half, half, h, h + 74), mix(plaster, INDIGO, shade), LINE)
        count = max(2, half // 36)
        for i in range(count):
            u = half * (2 * (i + .5) / count - 1)
            p.fill(slab(u - 10, u + 10, h + 22, h + 44), window)


def keep(p, rng, halves, tiles, plaster, window=SUMI, base=70):
    """A tower of one storey for each half width, in units about four times the map's."""
    for at, shade in FACES:
        castle.stonework(p, at, 0, base, halves[0] + base * .5, halves[0] + 4, shade, LINE, rng)
    h = base
    for tier, half in enumerate(halves):
        storey(p, h, half, plaster, window)
        if tier:
            for at, shade in FACES:
                castle.gable(p, at, 0, h - 24, half + 40, half * .6, 50, tiles, shade, LINE)
        above = halves[tier + 1] if tier + 1 < len(halves) else half * .66
        for at, shade in FACES:
            castle.roof(p, at, h + 60, half + 40, above, 36, dark(tiles, shade * .7), LINE)
        h += 96
    castle.crown(p, h, halves[-1] * .66, tiles, LINE)


def banner(p, x, y, h, ink, mark):
    p.line([(x, y), (x, y - h)], 2, KEY)
    side = 1 if x > 0 else -1
    p.shape([(x, y - h + 3, True), (x + side * 12, y - h + 3, True), (x + side * 13, y - h * .7),
             (x + side * 11, y - h * .4, True), (x, y - h * .42, True)], ink, 1.2, KEY)
    p.dot(x + side * 6, y - h + 12, 3.2, mark)


def castle_red(p, rng):
    """Tall and dark, behind a stockade and war banners."""
    shadow(p, 62)
    for x in (-55, 55):
        banner(p, x, -4, 88, VERMILION, SHELL)
    with p.at(0, -4, .275):
        keep(p, rng, (108, 84, 60), VERMILION, mix(SUMI, BARK, .45), pale(OCHRE, .4))
    for x in [*range(-57, -12, 6), *range(15, 60, 6)]:
        y, h = 8 - x * x / 520, rng.uniform(15, 20)
        p.shape(corners([(x - 2.6, y), (x - 2.6, y - h + 4), (x, y - h), (x + 2.6, y - h + 4), (x + 2.6, y)]), TIMBER,
                1, KEY)


def castle_blue(p, rng):
    """Broad and white between two turrets, under a golden sun standard."""
    shadow(p, 68)
    p.line("0,-80 0,-116", 2.2, KEY)
    p.shape([(*polar(0, -120, 12.5 - 3.5 * (i % 2), i * 15), True) for i in range(24)], GOLD, 1.1, KEY)
    p.shape(oval(0, -120, 6), OWN, 1, KEY)
    with p.at(0, -7, .28):
        keep(p, rng, (116, 80), OWN, SHELL, base=80)
    p.shape(box(-44, -10, 88, 15), SHELL, 1.3, KEY)
    p.shape("-46,-9! -44,-15! 44,-15! 46,-9!", OWN, 1.2, KEY)
    p.shape(box(-8, -11, 16, 17), BARK, 1.3, KEY)
    p.shape("-16,-10! -10,-14 -8,-21! 8,-21! 10,-14 16,-10!", OWN, 1.3, KEY)
    for x in (-49, 49):
        with p.at(x, 5, .2):
            keep(p, rng, (46,), OWN, SHELL, base=60)


def castle_final(p, rng):
    """Black and gold, against a halo of dark flame."""
    shadow(p, 74)
    for reach, ink in ((1, PLUM), (.84, mix(MADDER, VERMILION, .35))):
        tongues = [polar(0, 0, reach * (rng.uniform(.92, 1) if i % 2 else .7), 165 + i * 210 / 22) for i in range(23)]
        flame = [(x * 81, y * 122 - 48, i % 2) for i, (x, y) in enumerate(tongues)] + corners("50,0 -50,0")
        p.shape(flame, p.bokashi((0, ink), (1, dark(ink, .5))), 1.4, KEY)
    with p.at(0, -2, .27):
        keep(p, rng, (136, 112, 88, 62), mix(GOLD, OCHRE, .3), LACQUER, VERMILION, 84)
    for x in (-64, 64):
        banner(p, x, 8, 62, LACQUER, GOLD)


def shop(p, x, y, w, h, tiles, curtain):
    with p.at(x, y):
        p.shape(box(-w, -h, 2 * w, h), SHELL, 1.3, KEY)
        p.rect(1 - w, -13, 2 * w - 2, 13, dark(BARK, .2))
        for bar in range(3, w - 1, 3):
            p.line([(bar, -11), (bar, -1)], .9, pale(TIMBER))
        for panel in (2 - w, 2 - w / 2):
            p.rect(panel, -13, w / 2 - 1, 9, curtain)
        if h > 24:
            p.rect(-w * .5, 6 - h, w, 5, KEY)
            p.shape(corners([(-w - 4, -13), (-w, -18), (w, -18), (w + 4, -13)]), tiles, 1.1, KEY)
        eaves = [(-w - 6, 2 - h, True), (-w, -4 - h), (3 - w, -14 - h, True), (w - 3, -14 - h, True), (w, -4 - h),
                 (w + 6, 2 - h, True)]
        p.shape(eaves, p.bokashi((0, dark(tiles, .25)), (1, pale(tiles, .2))), 1.4, KEY)
        for rib in range(4 - w, w - 2, 4):
            p.line([(rib * .9, -13 - h), (rib * 1.2, 1 - h)], .7, KEY, .6)
        p.line([(2 - w, -14 - h), (w - 2, -14 - h)], 2.8, KEY)


def pagoda(p, x, y):
    p.line([(x, y - 50), (x, y - 68)], 2, GOLD)
    for tier in range(3):
        w, foot = 9 - tier * 1.4, y - tier * 17
        p.shape(box(x - w, foot - 13, 2 * w, 13), VERMILION, 1.1, KEY)
        p.shape([(x - w - 9, foot - 13, True), (x - w, foot - 15), (x, foot - 22, True), (x + w, foot - 15),
                 (x + w + 9, foot - 13, True), (x, foot - 10)], SLATE, 1.2, KEY)


def town(p, rng):
    shadow(p, 68)
    pagoda(p, 26, -26)
    with p.at(-50, -24, .9):
        woods.broadleaf(p, rng, woods.CHERRY)
    shop(p, -17, -24, 19, 30, SLATE, INDIGO)
    shop(p, 47, -10, 17, 18, THATCH, PINE)
    shop(p, -46, 0, 19, 18, THATCH, MADDER)
    shop(p, 8, 7, 22, 30, SLATE, OCHRE)
    for x in (-19, 35):
        p.line([(x, 8), (x, -12)], 1.5, KEY)
        p.shape(oval(x, -9, 3.6, 5), VERMILION, 1, KEY)


def landmark(p, rng):
    """A shrine gate, a pine and an inscribed stone."""
    shadow(p, 46)
    with p.at(25, -10, 1.55):
        woods.pine(p, rng)
    with p.at(-9, 2):
        for side in (-1, 1):
            p.brush([(side * 22, 0), (side * 18, -54)], 7.5, VERMILION, .5, 1, .9, key=1.4)
            p.rect(side * 22 - 5, -6, 10, 8, SUMI)
        p.shape(box(-30, -42, 60, 6), VERMILION, 1.3, KEY)
        p.brush("-34,-57 0,-53 34,-57", 7, VERMILION, .5, .9, .9, key=1.3)
        p.brush("-40,-65 -20,-60 20,-60 40,-65", 6, SUMI, .5, .7, .7)
        p.shape(box(-4, -53, 8, 12), GOLD, 1.1, KEY)
    p.shape("28,7! 27,-12 32,-23 41,-20 44,-6 44,7!", STONE, 1.4, KEY)
    p.brush("35,-17 37,-12 34,-8 37,-4 35,2", 1.6, KEY, head=.6, tail=.4)


def dungeon(p, rng):
    shadow(p, 50)
    highlands.mass(p, rng, 0, 2, 52, 78, mix(MALACHITE, BARK, .5))
    p.shape("-18,6! -18,-18 -8,-34 8,-35 18,-18 19,6!", p.bokashi((0, LACQUER), (1, INDIGO)), 2, KEY)
    p.cord("-21,-27 0,-21 21,-27", 2.6, THATCH)
    for x in (-10, 0, 10):
        p.line(corners([(x, -21), (x + 2, -17), (x - 1, -16), (x + 1, -11)]), 2, SHELL)


def tower_mark(p, ink):
    for part in ("-8.5,-6.5! -4.5,-7.5 -4,-11! 0,-9.5 4,-11! 4.5,-7.5 8.5,-6.5! 6,-4.5! -6,-4.5!",
                 "-11.5,-1! -6,-1.5 -4,-3.4! 4,-3.4! 6,-1.5 11.5,-1! 8.5,1.6! -8.5,1.6!",
                 "-6.5,2.8! 6.5,2.8! 8.5,9! 2,9! 2,5! -2,5! -2,9! -8.5,9!"):
        p.fill(part, ink)


def badge(p, outline, ink, rim=SHELL):
    p.line(outline, 4.4, SUMI, closed=True)
    p.fill(outline, ink)
    p.line(outline, 1.6, rim, closed=True)


def castle_red_small(p, _):
    badge(p, corners("0,-15.5 15.5,0 0,15.5 -15.5,0"), VERMILION)
    with p.at(0, -.5, .8):
        tower_mark(p, SHELL)


def castle_blue_small(p, _):
    badge(p, oval(0, 0, 14), mix(PRUSSIAN, TEXT_CYAN, .15))
    with p.at(0, 0, .9):
        tower_mark(p, SHELL)


def castle_final_small(p, _):
    badge(p, corners([polar(0, 0, 15.6 - 4 * (i % 2), i * 22.5) for i in range(16)]), dark(PLUM, .4), GOLD)
    with p.at(0, 0, .8):
        tower_mark(p, GOLD)


def town_small(p, _):
    badge(p, corners("0,-9 9.5,-1 7,-1 7,8 -7,8 -7,-1 -9.5,-1"), OCHRE)
    p.rect(-2, 1, 4, 6, SUMI)


def landmark_small(p, _):
    badge(p, oval(0, 0, 9.5), PINE)
    for bar in ("-6,-4 6,-4", "-4.5,-1 4.5,-1", "-3,-4 -3.4,5.5", "3,-4 3.4,5.5"):
        p.line(bar, 1.6, WASHI)
