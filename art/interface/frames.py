"""Nine-slice frames. Each keeps a clear margin for its shadow, and all its ornament within the slice border."""
from interface.sheet import Catalogue
from kit.ink import box
from kit.palette import ASAGI, BARK, GOLD, INDIGO, LACQUER, MADDER, PRUSSIAN, SHELL, VERMILION, dark, mix
from kit.ui import leaf, notched

PICTURES = Catalogue("Images/UI")

MARGIN = 12
PANEL_BORDER = 60
PANEL_MIDDLE = 245, 240  # seven by four periods of the hemp-leaf pattern, so that the middle tiles
PANEL_SIZE = tuple(side + 2 * PANEL_BORDER for side in PANEL_MIDDLE)
SMALL_BORDER = 28
SMALL_SIZE = 120, 96

WARM_BLACK = mix(LACQUER, BARK, .24)
BRIGHT_GOLD = mix(GOLD, SHELL, .5)


def body(p, inset=0):
    edge = MARGIN + inset
    return edge, edge, p.width - 2 * edge, p.height - 2 * edge


def drop_shadow(p, scoop):
    with p.blurred(1.6), p.at(2, 5):
        p.fill(notched(*body(p), scoop), LACQUER, .45)


def small_wipe(p, top, foot):
    """Nearly level across the stretched middle, so that a squat button shows no band."""
    edge = (SMALL_BORDER - MARGIN) / (p.height - 2 * MARGIN)
    return p.bokashi((0, top), (edge, mix(top, foot, .36)), (1 - edge, mix(top, foot, .6)), (1, foot))


def fitting(p):
    p.shape("-3,-3! 38,-3! 32,3 22,4! 19,10 11,11! 10,19 4,22! 3,32 -3,38!", leaf(p), 1.3)
    p.line("10,0.5 27,0.5", .9, BARK, .7)
    p.line("0.5,10 0.5,27", .9, BARK, .7)
    p.dot(4.5, 4.5, 2.3, LACQUER)


@PICTURES.picture(*PANEL_SIZE)
def panel_plain(p):
    outline = notched(*body(p), 10)
    wipe_end = (PANEL_BORDER - MARGIN - 1) / (p.height - 2 * MARGIN)
    ground = mix(LACQUER, BARK, .04)
    drop_shadow(p, 10)
    p.fill(outline, p.bokashi((0, WARM_BLACK), (wipe_end / 2, mix(WARM_BLACK, ground, .68)), (wipe_end, ground)))
    p.fill(outline, p.pattern("asanoha", "none", GOLD, 1.25), .05)
    p.line(outline, 5.5, LACQUER, closed=True)
    p.line(outline, 2.2, GOLD, closed=True)
    p.line(notched(*body(p, 6.5), 9), 1, GOLD, .45, closed=True)


@PICTURES.picture(*PANEL_SIZE)
def panel(p):
    panel_plain(p)
    x, y, w, h = body(p)
    for cx, cy, turn in ((x, y, 0), (x + w, y, 90), (x + w, y + h, 180), (x, y + h, 270)):
        with p.at(cx, cy, 1, turn):
            fitting(p)


def tray(p, top, foot, rim, rim_weight=2.2):
    outline = notched(*body(p), 8)
    p.fill(outline, small_wipe(p, top, foot))
    p.line(outline, 5.5, LACQUER, closed=True)
    p.line(outline, rim_weight, rim, closed=True)
    p.line(notched(*body(p, 5.5), 7), 1, rim, .42, closed=True)


@PICTURES.picture(*SMALL_SIZE)
def button(p):
    drop_shadow(p, 8)
    tray(p, WARM_BLACK, LACQUER, GOLD)


@PICTURES.picture(*SMALL_SIZE)
def button_lit(p):
    drop_shadow(p, 8)
    with p.blurred(3.2):
        p.line(notched(*body(p), 8), 8, GOLD, .6, closed=True)
    tray(p, VERMILION, dark(MADDER, .25), BRIGHT_GOLD, 3)


def tile(p, top, foot, rim, rim_weight):
    outline = notched(*body(p, 1), 5)
    p.fill(outline, small_wipe(p, top, foot))
    p.line(outline, rim_weight, rim, closed=True)


@PICTURES.picture(*SMALL_SIZE)
def cell(p):
    tile(p, mix(LACQUER, BARK, .22), mix(LACQUER, BARK, .08), mix(LACQUER, GOLD, .36), 1.4)


@PICTURES.picture(*SMALL_SIZE)
def cell_lit(p):
    with p.blurred(2.6):
        p.line(box(*body(p)), 5, VERMILION, .7, closed=True)
    tile(p, dark(VERMILION, .1), dark(MADDER, .35), BRIGHT_GOLD, 2.2)


@PICTURES.picture(*SMALL_SIZE)
def cell_chosen(p):
    tile(p, mix(INDIGO, PRUSSIAN, .55), dark(INDIGO, .25), ASAGI, 2)


@PICTURES.picture(*SMALL_SIZE)
def plate(p):
    x, y, w, h = body(p)
    drop_shadow(p, 2)
    p.fill(box(x, y, w, h), small_wipe(p, WARM_BLACK, LACQUER))
    p.line(box(x, y, w, h), 4, LACQUER, closed=True)
    p.line(box(x, y, w, h), 1.6, mix(GOLD, BARK, .25), closed=True)
    for cx, cy, turn in ((x, y, 0), (x + w, y, 90), (x + w, y + h, 180), (x, y + h, 270)):
        with p.at(cx, cy, 1, turn):
            p.fill("-1,-1! 11,-1! 8,2.5! 2.5,2.5! 2.5,8! -1,11!", BRIGHT_GOLD)


@PICTURES.picture(*SMALL_SIZE)
def frame(p):
    p.line(box(*body(p)), 6, LACQUER, closed=True)
    p.line(box(*body(p)), 2, GOLD, closed=True)


@PICTURES.picture(*SMALL_SIZE)
def outline(p):
    with p.blurred(3):
        p.line(box(*body(p, -1.5)), 7, "white", .6, closed=True)
    p.line(box(*body(p, -1.5)), 3, "white", closed=True)


@PICTURES.picture(32, 20)
def gauge_track(p):
    p.rect(0, 0, 32, 20, mix(GOLD, LACQUER, .45), radius=3)
    p.rect(1, 1, 30, 18, p.bokashi((0, LACQUER), (1, mix(LACQUER, INDIGO, .3))), radius=2)


@PICTURES.picture(32, 16)
def gauge_fill(p):
    p.rect(0, 0, 32, 16, p.bokashi((0, "#E8E8E8"), (.2, "white"), (.5, "#E4E4E4"), (1, "#ACACAC")), radius=1.5)
