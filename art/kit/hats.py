"""Caps, hats and hoods."""
from kit.faces import ear
from kit.hair import IRON, headband, shoulder_length, side_hair
from kit.heads import AXIS, VIEWS, mirrored, on_skull, symmetric
from kit.ink import along, oval
from kit.mon import badge
from kit.palette import *


@symmetric
def chin_cord(p, _, ink, weight=2.4):
    p.cord("196,112 201,170 192,232 164,263 128,275", weight, ink)


def lacquered(p, outline, rng):
    """Black gauze, stiffened and crinkled."""
    p.shape(outline, IRON, 3)
    with p.clip(outline):
        for y in range(-10, 110, 9):
            p.brush([(84, y + 10), (140, y - rng.uniform(0, 5)), (190, y + rng.uniform(0, 4)), (280, y + 8)], 1.6,
                    ASAGI, opacity=.25)


@on_skull
def eboshi(p, o, rng, outline):
    side_hair(p, o, rng)
    chin_cord(p, o, SHELL)
    lacquered(p, f"90,112! {outline} 236,112! 190,100 140,98", rng)
    p.brush("89,111 140,98 190,100 237,112", 7, o.trim, .5, .8, .8, key=1.2)


def court_cap(p, o, rng):
    eboshi(p, o, rng, "100,66 122,18 160,2 204,14 224,56")
    p.brush("140,24 128,60 134,92", 7)


def folded_cap(p, o, rng):
    eboshi(p, o, rng, "104,74 136,34! 176,44 214,18! 252,52! 230,76")


@on_skull
def war_cap(p, o, rng):
    """The soft cap worn under a helmet, bound on with a headband."""
    side_hair(p, o, rng)
    lacquered(p, "90,112! 104,62 146,22 206,8 256,30 268,62! 234,56! 236,112!", rng)
    p.brush("170,34 206,38 234,56", 4)
    headband(p, o, rng)


@on_skull
def coronet(p, o, rng):
    """A courtier's cap with its upright case and trailing ribbon."""
    x = AXIS if o.view == "front" else 196
    side_hair(p, o, rng)
    chin_cord(p, o, SHELL)
    p.brush([(x + 6, 70), (x + 30, 16), (x + 74, 16), (x + 92, 90), (x + 90, 170)], 20, IRON, .7, .4, .9, .9, 1.6)
    p.shape([(x - 20, 70, 1), (x - 20, 26), (x, 14), (x + 20, 26), (x + 20, 76, 1)], IRON, 2.6)
    p.brush([(x - 46, 54), (x + 46, 58)], 6, GOLD, .5, .7, .7, key=1.4)
    lacquered(p, "90,112! 102,76 160,58 220,74 238,114! 190,102 140,99", rng)


@on_skull
def soft_cap(p, o, rng):
    side_hair(p, o, rng)
    p.shape("92,104 80,78 112,48 176,38 238,58 262,104 240,128 170,100",
            p.pattern("shippo", o.trim, dark(o.trim, .35), .7), 3)
    p.shape("88,98! 140,86 196,92 240,108! 240,126! 192,112 138,105 86,116!", dark(o.trim, .45), 2.4)
    p.brush("150,52 200,62 236,92", 2.4)


@on_skull
def tea_cap(p, o, _):
    ear(p, o)
    ink = dark(o.trim, .45)
    p.shape("88,118! 92,76 102,46! 164,50 222,44! 234,80 238,124! 164,108", ink, 3)
    p.brush("104,48 130,68 164,72 200,66 220,46", 2.6)
    p.brush("90,104 164,94 237,108", 2, pale(ink, .4))


@on_skull
def mitre(p, o, _):
    """An abbot's brocade hood."""
    ear(p, o)
    brocade = p.pattern("kikko", o.trim, GOLD, .6)
    for flap in ("214,110! 240,110! 262,260! 228,268!", "86,110! 104,110! 96,262! 66,254!")[:1 + (o.view == "front")]:
        p.shape(flap, brocade, 2.6)
    p.shape("86,120! 98,72 160,14! 226,70 241,122! 162,106", brocade, 3)
    p.brush("87,116 162,102 240,118", 10, GOLD, .5, .9, .9, key=1.6)
    badge(p, o, (VIEWS[o.view].brow + AXIS) / 2, 70, 19, SHELL)


@on_skull
def cowl_back(p, o, _):
    p.shape("160,48 102,66 78,130 72,210 58,290 150,320 268,300! 256,220 248,130 220,66", dark(o.band, .18), 3)


@on_skull
def cowl(p, o, _):
    brow, left, right, _ = VIEWS[o.view]
    chin = brow + 2
    far = left - (24 if o.view == "side" else 3)
    p.shape([(78, 132, 1), (84, 92), (112, 56, 1), (162, 46), (214, 56, 1), (242, 120), (252, 200), (280, 284, 1),
             (252, 282, 1), (236, 312, 1), (chin + 46, 320), (chin + 6, 340, 1), (90, 304), (min(far, 80) - 8, 244),
             (min(far, 80) - 6, 186), (78, 132, 1), (left, 131, 1), (far, 190), (far + 12, 244), (chin, 274),
             (right - 24, 254), (right - 3, 212), (right + 1, 170), (right - 5, 128, 1), (brow + 6, 119),
             (left, 131, 1)], p.bokashi((.45, o.band), (1, mix(o.band, INDIGO, .4)), across=True), 3)
    for fold in ("86,112 140,98 204,108 238,140", "100,80 150,70 214,84", "236,170 240,234! 252,282",
                 [(right + 6, 136), (right + 16, 196), (right + 2, 258), (chin + 26, 294), (chin - 30, 288)],
                 [(230, 262), (chin + 52, 302), (chin + 6, 322)], "78,236 92,284 120,314"):
        with p.at(2, 4):
            p.brush(fold, 13, INDIGO, opacity=.2)
        p.brush(fold, 3.2, peak=.25)


@on_skull
def shadow_hood(p, o, _):
    """A spy's close hood with an iron brow plate."""
    for tail in ("236,110 268,96 298,108", "236,116 266,140 280,186"):
        p.brush(tail, 20, o.band, .6, .4, .1, key=2)
    with mirrored(p, o):
        p.shape("85,136! 90,96 116,66 156,54 208,68 240,112 244,170 226,232 190,262! 198,200 194,138! 140,128",
                o.band, 2.8)
        for fold in ("120,80 180,80 230,116", "204,140 222,180 210,232"):
            p.brush(fold, 2.4)
    x = max(VIEWS[o.view].brow, 120)
    p.shape([(x - 35, 104, 1), (x, 98), (x + 38, 102, 1), (x + 38, 126, 1), (x, 123), (x - 37, 129, 1)],
            pale(IRON, .45), 2)
    badge(p, o, x, 111, 10, SUMI)


@on_skull
def kerchief(p, o, rng):
    side_hair(p, o, rng)
    spotted = p.pattern("shippo", o.trim, pale(o.trim, .6), .5)
    for tail in ("238,124 266,120 290,140", "238,128 258,156 258,196"):
        p.brush(tail, 20, spotted, .6, .4, .1, key=2)
    p.shape("84,126! 94,84 130,58 176,54 220,74 244,134! 170,112 124,112", spotted, 2.8)
    for fold in ("100,98 170,92 238,126", "140,68 196,80 236,120"):
        p.brush(fold, 2)


@on_skull
def under_brim(p, o, rng):
    side_hair(p, o, rng)
    view = VIEWS[o.view]
    p.fill([(view.left + 2, 120, 1), (view.right, 120, 1), (view.right, 164, 1), (view.left + 2, 160, 1)],
           p.bokashi((0, INDIGO, .45), (1, INDIGO, 0)))
    chin_cord(p, o, SHELL, 4.5)


@on_skull
def field_hat(p, o, rng):
    under_brim(p, o, rng)
    p.shape("26,132! 96,86 160,36! 226,86 298,136! 230,132 154,126 84,128",
            p.bokashi((0, pale(o.metal, .3)), (.5, o.metal), (1, dark(o.metal, .6)), across=True), 3)
    p.brush("30,130 94,122 164,121 294,133", 3, GOLD, head=.5, tail=.5)
    badge(p, o, (VIEWS[o.view].brow + AXIS) / 2 - 2, 90, 21, GOLD)


@on_skull
def straw_hat(p, o, rng):
    under_brim(p, o, rng)
    hat = "34,136! 62,84 112,48 163,38 214,48 264,84 292,136! 226,128 163,123 100,128"
    p.shape(hat, p.bokashi((0, pale(OCHRE, .55)), (1, mix(OCHRE, BARK, .3)), across=True), 3)
    with p.clip(hat):
        for x, y in along("34,136 163,124 292,136", 26):
            p.brush([(AXIS, 36), (AXIS + (x - AXIS) * .66, 76), (x, y)], 1.3, BARK, .7)
        for y in (66, 92, 114):
            p.brush([(30, y + 22), (AXIS, y), (296, y + 22)], 2, BARK, head=1, tail=1)


@on_skull
def southern_hat(p, o, rng):
    """A plumed felt hat off a foreign ship."""
    side_hair(p, o, rng)
    p.shape("46,112 100,94 163,90 226,96 280,116 226,122 163,116 100,120", IRON, 2.8)
    p.shape("104,102! 112,44 163,28 214,44 222,104! 163,108", IRON, 2.8)
    p.brush("105,92 163,98 221,94", 13, o.trim, .5, 1, 1, key=1.4)
    for i, (x, y) in enumerate(along("206,94 232,46 276,26", 14)):
        p.brush([(x, y), (x + 18, y + 4), (x + 26 - i, y + 20)], 9, SHELL, key=.8)


@on_skull
def pillbox(p, o, rng):
    """The little black cap of a mountain ascetic."""
    side_hair(p, o, rng)
    chin_cord(p, o, SHELL)
    x = VIEWS[o.view].brow + 4
    p.shape([(x - 24, 102, 1), (x - 20, 70, 1), (x, 58, 1), (x + 20, 68, 1), (x + 26, 100, 1), (x, 106)], IRON, 2.4)
    for dx in (-14, 0, 15):
        p.line([(x, 62), (x + dx, 102)], 1.2, GOLD)
    p.shape(oval(x, 60, 4), GOLD, 1)


# name: (back, front)
STYLES = {"court": (None, court_cap), "folded": (None, folded_cap), "war_cap": (None, war_cap),
          "coronet": (None, coronet), "cap": (None, soft_cap), "tea_cap": (None, tea_cap), "mitre": (None, mitre),
          "cowl": (cowl_back, cowl), "hood": (None, shadow_hood), "kerchief": (None, kerchief),
          "hat": (None, field_hat), "straw": (None, straw_hat), "southern": (None, southern_hat),
          "pillbox": (shoulder_length, pillbox)}
