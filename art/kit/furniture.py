"""Household goods and stores. Each stands on `x, y`."""
from kit.heavens import LAMP, halo
from kit.ink import along, box, corners, oval, polar
from kit.palette import *
from kit.rooms import TIMBER
from kit.ui import crest
from kit.works import WOOD, post

STRAW = mix(OCHRE, WASHI, .3)


def shadow(p, half):
    p.fill(oval(0, 0, half, half * .11), INDIGO, .4)


def pile(rows, pitch, rise):
    """The places of things stacked in a pyramid, bottom row first."""
    return [((i - (rows - row - 1) / 2) * pitch, -row * rise) for row in range(rows) for i in range(rows - row)]


def bales(p, x, y, scale, rows=3):
    """Rice bales stacked with their round ends toward us."""
    with p.at(x, y, scale):
        shadow(p, rows * 66)
        for bx, by in pile(rows, 102, 84):
            with p.at(bx, by - 50):
                p.shape("0,-50! 44,-56 76,-30 78,16 44,42 0,50!", mix(OCHRE, BARK, .5), 2.2)
                p.cord("26,-53 60,-28 62,18 30,45", 3, STRAW)
                p.shape(oval(0, 0, 51), p.bokashi((0, STRAW), (1, mix(OCHRE, BARK, .3))), 2.4)
                for a in range(0, 360, 9):
                    p.line([polar(0, 0, 10, a), polar(0, 0, 48, a + 8)], .9, BARK, .55)
                p.cord(corners([polar(0, 0, 46, i * 135) for i in range(9)]), 2, STRAW)
                p.shape(oval(0, 0, 12), OCHRE, 1.6)


def casks(p, x, y, scale, rows=2):
    """Straw-wrapped sake casks."""
    with p.at(x, y, scale):
        shadow(p, rows * 42)
        for i, (cx, cy) in enumerate(pile(rows, 68, 64)):
            ink = (MADDER, INDIGO, PINE)[i % 3]
            with p.at(cx, cy):
                p.shape("-28,-62! 0,-66 28,-62! 34,-32 28,-2! 0,2 -28,-2! -34,-32",
                        p.bokashi((.4, pale(OCHRE, .66)), (1, mix(OCHRE, BARK, .3)), across=True), 1.6)
                for level in (-55, -9):
                    p.cord([(-30, level), (0, level + 4), (30, level)], 2, OCHRE)
                p.text(0, -19, "酒福寿"[i % 3], 31, ink, BRUSH, "middle", edge=1, edge_ink=ink)


def chest(p, x, y, scale, ink=WOOD, metal=dark(INDIGO, .6), kind=0):
    with p.at(x, y, scale):
        shadow(p, 140)
        p.shape("100,0! 132,-18! 132,-124! 100,-110!", dark(ink, .4), 2.2)
        p.shape("-100,-110! -64,-124! 132,-124! 100,-110!", pale(ink, .2), 2.2)
        p.shape(box(-100, -110, 200, 110), p.bokashi((0, ink), (1, dark(ink, .25))), 2.4)
        p.line("-100,-84 100,-84! 132,-100", 2.4)
        for u in (-100, -62, 50, 88):
            p.shape(box(u, -110, 12, 110), metal, 1.2)
            p.line([(u + 6, -102), (u + 6, -4)], 3.4, GOLD, dash="3.4 13")
        p.shape(box(-12, -96, 24, 26), GOLD, 1.4)
        crest(p, 0, -38, 23, kind, GOLD)


def jar(p, x, y, scale, ink=BARK):
    with p.at(x, y, scale):
        shadow(p, 56)
        body = "-30,0! -56,-56 -52,-104 -24,-126! -28,-140! 28,-140! 24,-126! 52,-104 56,-56 30,0!"
        p.fill(body, p.bokashi((0, pale(ink, .25)), (.4, ink), (1, dark(ink, .55)), across=True))
        with p.clip(body):
            drips = [(u, -92 + (u * 7 % 38) * (i % 2)) for i, u in enumerate(range(-60, 61, 10))]
            p.fill(drips + corners("60,-150 -60,-150"), dark(ink, .6), .8)
        p.brush("-32,-108 -42,-88 -40,-62", 6, SHELL, opacity=.5)
        p.shape(body, "none", 2.4)


def flask(p, x, y, scale, ink=SHELL):
    with p.at(x, y, scale):
        p.shape("-12,0! -18,-22 -6,-48 -8,-62! 8,-62! 6,-48 18,-22 12,0!",
                p.bokashi((.4, ink), (1, mix(ink, INDIGO, .5)), across=True), 1.6)
        p.brush("-16,-24 0,-20 16,-24", 6, PRUSSIAN, .5, .8, .8)


def low_table(p, x, y, scale):
    """A lacquer tray-table laid for drinking."""
    with p.at(x, y, scale):
        shadow(p, 130)
        for u in (-92, 76):
            p.shape(box(u, -56, 16, 56), LACQUER, 2)
        p.shape("-116,-56! -92,-88! 92,-88! 116,-56!", p.bokashi((0, MADDER), (1, VERMILION)), 2.2)
        p.shape(box(-116, -56, 232, 12), LACQUER, 2)
        flask(p, -56, -70, 1)
        flask(p, -22, -74, .85, ASAGI)
        p.shape(oval(48, -72, 38, 9), SHELL, 1.4)
        p.shape("18,-75! 40,-85 64,-77! 78,-85! 76,-69! 64,-73! 40,-69", PRUSSIAN, 1.2)
        p.shape("-14,-68! 10,-68! 3,-59 -7,-59", GOLD, 1.2)


def floor_lamp(p, x, y, scale):
    with p.at(x, y, scale):
        halo(p, 0, -170, 260)
        shadow(p, 70)
        p.shape(box(-46, -30, 92, 30), LACQUER, 2)
        p.shape(box(-42, -240, 84, 130), p.bokashi((0, OCHRE), (.65, SHELL), (1, LAMP)), 2)
        for u in (-42, 42):
            post(p, (u, 0), (u, -256), 5, LACQUER, 1)
        for rail in ("-42,-240 42,-240", "-42,-110 42,-110", "-42,-216 42,-216", "-42,-256 0,-284 42,-256"):
            p.line(rail, 4, LACQUER)


def shelf(p, x, y, w):
    for u in (.12, .88):
        p.shape(corners([(x + w * u - 6, y), (x + w * u + 6, y), (x + w * u + 6, y + 44), (x + w * u - 6, y + 24)]),
                TIMBER, 1.6)
    p.shape(box(x, y, w, 13), WOOD, 2)


def books(p, x, y, scale, count=5):
    with p.at(x, y, scale):
        for i in range(count):
            shift = i * 13 % 17 - 8
            p.shape(box(shift - 50, -16 * i - 16, 100, 16), (INDIGO, MADDER, PINE, OCHRE)[i % 4], 1.6)
            p.rect(shift - 40, -16 * i - 12, 88, 8, WASHI)


def hanging_scroll(p, x, y, scale, words):
    """Hangs from `x, y`."""
    with p.at(x, y, scale):
        p.line("-40,20 0,0! 40,20", 1.6)
        p.shape(box(-60, 20, 120, 130 + 72 * len(words)), p.pattern("shippo", PINE, GOLD, .5), 2)
        p.shape(box(-46, 70, 92, 40 + 72 * len(words)), WASHI, 1.2)
        for i, glyph in enumerate(words):
            p.text(0, 148 + i * 72, glyph, 72, SUMI, BRUSH, "middle", edge=1.2)
        p.shape(box(-70, 146 + 72 * len(words), 140, 10), LACQUER, 1.4)


def noren(p, left, right, top, h, ink, kind):
    """A split shop curtain."""
    count = round((right - left) / 150)
    w = (right - left) / count
    for i in range(count):
        x, sway = left + i * w, i * 5 % 9 - 4
        p.shape([(x, top, 1), (x + w, top, 1), (x + w - 4 + sway, top + h, 1), (x + w / 2, top + h + 6),
                 (x + 4 + sway, top + h + sway, 1)], p.bokashi((0, dark(ink)), (1, ink)), 2.4)
        if i % 2 == 0:
            crest(p, x + w / 2, top + h * .56, h * .28, kind, WASHI)


def sacred_rope(p, trail, weight):
    """A twisted straw rope hung with zigzags of paper."""
    for x, y in along(trail, 7)[1:-1]:
        with p.at(x, y, weight / 20):
            p.shape("-6,0! 8,0! 8,24! 18,24! 14,48! 25,48! 19,80! 2,76! 7,58! -5,56! -1,36! -10,34!", SHELL, 1.3)
    for x, y in along(trail, int(abs(along(trail, 2)[1][0] - along(trail, 2)[0][0]) / weight * 1.5) + 3):
        with p.at(x, y, weight / 20, 35):
            p.shape(oval(0, 0, 7.5, 14), p.bokashi((0, STRAW), (1, mix(OCHRE, BARK, .4))), min(1.4, 40 / weight))


def drum(p, x, y, scale):
    with p.at(x, y, scale):
        shadow(p, 120)
        for side in (-1, 1):
            post(p, (side * 86, 0), (-side * 50, -150), 16, LACQUER)
        p.shape("0,-270! 70,-272 128,-236 140,-180 128,-124 70,-88 0,-90!",
                p.bokashi((0, mix(BARK, VERMILION, .5)), (1, dark(BARK))), 2.6)
        p.shape(oval(8, -180, 90, 96), pale(OCHRE, .3), 2.2)
        for a in range(-84, 90, 12):
            p.dot(*polar(8, -180, 87, a), 3, SUMI)
        p.shape(oval(-6, -180, 84, 90), WASHI, 2.4)
        crest(p, -6, -180, 60, 5, MADDER)


def camp_stool(p, x, y, scale):
    with p.at(x, y, scale):
        shadow(p, 80)
        for side in (-1, 1):
            post(p, (side * 52, 0), (-side * 52, -96), 9, LACQUER)
        p.shape("-62,-106! 0,-98 62,-106! 62,-88! 0,-80 -62,-88!", MADDER, 2)
        p.dot(0, -48, 5, GOLD)


def folding_screen(p, left, right, top, foot, leaves, paint):
    """A gold screen standing in zigzag; `paint()` draws its picture."""
    w = (right - left) / leaves
    heads = [(left + i * w, top + 16 * (i % 2)) for i in range(leaves + 1)]
    feet = [(left + i * w, foot - 30 * (i % 2)) for i in range(leaves + 1)]
    outline = corners(heads + feet[::-1])
    with p.clip(outline):
        p.fill(outline, p.bokashi((0, mix(GOLD, BARK, .3)), (.5, GOLD), (1, mix(GOLD, OCHRE, .7))))
        for x in range(int(left), int(right), 64):
            for y in range(int(top), int(foot), 64):
                p.rect(x, y, 63, 63, SHELL, (x * 7 + y * 13) % 11 / 70)
        paint()
        for i in range(leaves):
            p.rect(left + i * w, top, w, foot - top,
                   p.bokashi((0, BARK, .42 * (i % 2)), (1, BARK, .14), across=True))
            p.line([heads[i], feet[i]], 2.4, dark(BARK))
    p.line(outline, 26, dark(PINE, .2), closed=True)
    p.line(outline, 12, LACQUER, closed=True)
