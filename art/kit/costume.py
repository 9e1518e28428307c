"""Shoulders and chests for the portrait card."""
from kit.headgear import IRON, lames
from kit.ink import along, oval
from kit.palette import *
from kit.ui import crest, leaf

TORSO = "-10,410! -6,350 34,312 112,280 216,252 272,284 312,320! 312,410!"


def cloth(p, o, ink):
    return p.pattern(o.weave, ink, mix(ink, GOLD, .62), .9)


def neck(p, o):
    column = "136,240! 204,196! 208,250 220,290! 150,350! 134,296" if o.woman else "124,240! 214,190! 220,246 234,284! 146,356! 122,296"
    p.shape(column, p.bokashi((.25, mix(o.skin, BARK, .38)), (.75, o.skin)), 2.4)
    if not o.woman:
        p.brush("196,250 178,284 160,312", 1.6, opacity=.55)


def collars(p, inks, drop=0):
    """Nested collars, innermost first, the wearer's left over right."""
    for i, ink in enumerate(inks):
        d = i * 11
        p.brush([(124 - d, 274 + d * .5), (122 - d, 300 + d * .6), (148 - d * .4, 336 + d * 1.5 + drop)], 14, ink, .5, .7, 1, key=1.8)
    for i, ink in enumerate(inks):
        d = i * 11
        p.brush([(218 + d * .8, 240 + d * .7), (204 + d, 280 + d * .5 + drop * .5), (148 + d * .6, 326 + d + drop),
                 (84 + d * 1.5, 412)], 15, ink, .5, .7, 1, key=1.8)


def robe(p, o, inks=None):
    p.shape(TORSO, cloth(p, o, o.cloth), 3.4)
    p.fill(TORSO, p.bokashi((.4, SUMI, 0), (1, SUMI, .35)))
    neck(p, o)
    p.fill("110,330! 200,300! 130,410! 70,410!", o.cloth)
    collars(p, inks or (SHELL, o.trim, dark(o.cloth, .35)))
    for fold in ("40,318 54,356 46,404", "268,296 256,346 266,404", "22,350 26,380 18,404", "232,344 214,376 210,404"):
        p.brush(fold, 4.2)


def winged(p, o):
    robe(p, o, (SHELL, dark(o.cloth, .3)))
    for wing, pleats in (("104,280! -14,296! 22,350 52,410! 106,410! 92,340", ("20,298 66,408", "50,294 78,408")),
                         ("234,252! 322,270! 290,340 262,410! 176,410! 222,326", ("300,272 244,408", "276,268 226,408"))):
        p.shape(wing, p.pattern("shippo", o.trim, pale(o.trim, .25), .36), 3.2)
        for pleat in pleats:
            p.brush(pleat, 2)
    p.brush("238,254 226,326 182,410", 13, dark(o.trim, .3), .5, .9, 1, key=1.6)
    for x, y, r in ((262, 314, 19), (58, 328, 15)):
        p.dot(x, y, r + 2, dark(o.trim, .5))
        crest(p, x, y, r, o.crest, SHELL)


def armour(p, o):
    p.shape(TORSO, cloth(p, o, dark(o.cloth)), 3.4)
    neck(p, o)
    collars(p, (SHELL, o.trim), -16)
    lames(p, "62,346 140,356 244,338", "56,420 140,430 248,416", o.lacing, 3)
    plate = "70,322! 96,328 142,332 200,324 232,310! 244,342! 140,360 62,348!"
    p.shape(plate, p.pattern("kikko", IRON, dark(GOLD, .4), .45), 4.5)
    p.line(plate, 1.8, GOLD, closed=True)
    crest(p, 142, 345, 11, o.crest, GOLD)
    for strap, x, y in (("104,282 88,302 84,332", 84, 330), ("240,262 224,290 214,326", 214, 324)):
        p.brush(strap, 22, dark(BARK, .3), .5, .9, .9, key=2.2)
        p.cord(strap, 3, o.band)
        p.shape(oval(x, y - 8, 11, 4), leaf(p), 1.4)
    lames(p, "2,314 34,300 68,298", "-34,408 6,412 48,412", o.lacing, 5)
    lames(p, "246,272 284,276 318,296", "254,408 300,410 346,414", o.lacing, 6)
    for cap in ("0,314 34,299 69,297", "244,271 284,275 318,295"):
        p.brush(cap, 8, GOLD, .5, .9, .9, key=1.8)


def surcoat(p, o):
    armour(p, o)
    for side in ("108,278! 50,292 6,312! 26,360 30,410! 92,410! 88,340", "228,250! 274,264 312,288! 292,350 292,410! 196,410! 218,330"):
        p.shape(side, o.cloth, 3.2)
    for lapel in ("110,276! 76,290! 62,344! 74,352! 72,410! 98,410! 94,340", "224,246! 256,264! 254,330! 238,340! 224,410! 190,410! 214,326"):
        p.shape(lapel, p.pattern(o.weave, GOLD, dark(o.trim, .2), .55), 2.4)
    crest(p, 276, 322, 14, o.crest, GOLD if o.cloth != SHELL else SUMI)
    p.cord("96,372 144,386 200,370", 3.5, SHELL)


def beads(p, ink=BARK):
    for x, y in along("104,300 100,350 140,388 206,344 240,268", 19):
        p.shape(oval(x, y, 6.8), ink, 1.5)
        p.dot(x - 2, y - 2, 1.6, WASHI, .7)


def priest(p, o):
    robe(p, o, (SHELL, SHELL, IRON))
    p.shape("250,268! 312,310! 270,370 220,410! 110,410! 200,346", p.pattern("lattice", OCHRE, MADDER, 1.4), 3)
    beads(p)


def layered(p, o):
    with p.at(14, -2, .96):
        robe(p, o, (SHELL, VERMILION, SHELL, GOLD, o.trim))


COSTUMES = {"robe": robe, "winged": winged, "armour": armour, "surcoat": surcoat, "priest": priest, "layered": layered}
