"""Shoulders and chests for the portrait card."""
import random

from kit.headgear import IRON, lames
from kit.heads import pinned
from kit.ink import along, oval, polar
from kit.mon import badge
from kit.palette import *
from kit.ui import blossom, leaf

TORSO = "-10,410! -6,350 34,312 112,280 216,252 272,284 312,320! 312,410!"
PENDANT_CROSS = "-4,-22! 4,-22! 4,-10! 15,-10! 15,-2! 4,-2! 4,24! -4,24! -4,-2! -15,-2! -15,-10! -4,-10!"


def cloth(p, o, ink):
    return p.pattern(o.weave, ink, mix(ink, GOLD, .62), .9) if o.weave else ink


def brocade(p, o):
    return p.pattern(o.weave or "shippo", GOLD, dark(o.trim, .2), .55)


def contrast(ink):
    """An ink for a crest on cloth of this one."""
    return SUMI if sum(int(ink[i:i + 2], 16) for i in (1, 3, 5)) > 460 else GOLD


def neck(p, o):
    column = ("136,236! 204,196! 208,250 224,286! 150,350! 126,300! 136,276" if o.woman else
              "124,236! 214,190! 220,246 234,284! 146,356! 122,296")
    p.shape(column, p.bokashi((.25, mix(o.skin, BARK, .38)), (.75, o.skin)), 2.4)
    if not o.woman:
        p.brush("196,250 178,284 160,312", 1.6, opacity=.55)


def collars(p, inks, drop=0, flipped=False):
    """Nested collars, innermost first, the wearer's left over right even on a card that will be `flipped`."""
    def far(d):
        trail = [(124 - d, 274 + d * .5), (122 - d, 300 + d * .6), (148 - d * .6, 332 + d * 1.2 + drop)]
        return trail + [(210 - d * 1.5, 412)] * flipped

    def near(d):
        trail = [(218 + d * .8, 240 + d * .7), (204 + d, 280 + d * .5 + drop * .5), (148 + d * .6, 326 + d + drop)]
        return trail + [(134 + d * .4, 340 + d * 1.2 + drop) if flipped else (84 + d * 1.5, 412)]
    for side in (near, far) if flipped else (far, near):
        for i, ink in enumerate(inks):
            p.brush(side(i * 11), 15, ink, .5, .7, 1, key=1.8)


def robe(p, o, inks=None):
    p.shape(TORSO, cloth(p, o, o.cloth), 3.4)
    p.fill(TORSO, p.bokashi((.4, SUMI, 0), (1, SUMI, .35)))
    neck(p, o)
    collars(p, inks or (SHELL, o.trim, dark(o.cloth, .35)), flipped=o.flip)
    for fold in ("40,318 54,356 46,404", "268,296 256,346 266,404", "22,350 26,380 18,404", "232,344 214,376 210,404"):
        p.brush(fold, 4.2)


def winged(p, o):
    robe(p, o, (SHELL, dark(o.cloth, .3)))
    for wing, *pleats in (("104,280! -14,296! 22,350 52,410! 106,410! 92,340", "20,298 66,408", "50,294 78,408"),
                          ("234,252! 322,270! 290,340 262,410! 176,410! 222,326",
                           "300,272 244,408", "276,268 226,408")):
        p.shape(wing, p.pattern("shippo", o.trim, pale(o.trim, .25), .36), 3.2)
        for pleat in pleats:
            p.brush(pleat, 2)
    p.brush("238,254 226,326 182,410", 13, dark(o.trim, .3), .5, .9, 1, key=1.6)
    for x, y, r in ((262, 314, 19), (58, 328, 15)):
        p.dot(x, y, r + 2, dark(o.trim, .5))
        badge(p, o, x, y, r, SHELL)


def arming_coat(p, o):
    p.shape(TORSO, cloth(p, o, dark(o.cloth)), 3.4)
    neck(p, o)
    collars(p, (SHELL, o.trim), -16, o.flip)


def straps_and_guards(p, o):
    for strap, x, y in (("104,282 88,302 84,332", 84, 330), ("240,262 224,290 214,326", 214, 324)):
        p.brush(strap, 22, dark(BARK, .3), .5, .9, .9, key=2.2)
        p.cord(strap, 3, o.band)
        p.shape(oval(x, y - 8, 11, 4), leaf(p), 1.4)
    lames(p, "2,314 34,300 68,298", "-34,408 6,412 48,412", o.lacing, 5, o.metal, o.sparse)
    lames(p, "246,272 284,276 318,296", "254,408 300,410 346,414", o.lacing, 6, o.metal, o.sparse)
    for cap in ("0,314 34,299 69,297", "244,271 284,275 318,295"):
        p.brush(cap, 8, GOLD, .5, .9, .9, key=1.8)


def armour(p, o):
    arming_coat(p, o)
    lames(p, "62,346 140,356 244,338", "56,420 140,430 248,416", o.lacing, 3, o.metal, o.sparse)
    breast = "70,322! 96,328 142,332 200,324 232,310! 244,342! 140,360 62,348!"
    p.shape(breast, p.pattern("kikko", o.metal, dark(GOLD, .4), .45), 4.5)
    p.line(breast, 1.8, GOLD, closed=True)
    badge(p, o, 142, 345, 11, contrast(o.metal))
    straps_and_guards(p, o)


def plate(p, o):
    """A smooth cuirass with the crest lacquered large upon it."""
    arming_coat(p, o)
    cuirass = "70,316! 100,320 142,324 200,316 234,304! 250,412! 54,412!"
    p.shape(cuirass, p.bokashi((0, pale(o.metal, .3)), (.4, o.metal), (1, dark(o.metal, .45)), across=True), 4.5)
    p.line(cuirass, 1.8, GOLD, closed=True)
    badge(p, o, 144, 358, 30, contrast(o.metal))
    straps_and_guards(p, o)


def coat_fronts(p, o, ink, lapel_ink):
    for side in ("108,278! 50,292 6,312! 26,360 30,410! 92,410! 88,340",
                 "228,250! 274,264 312,288! 292,350 292,410! 196,410! 218,330"):
        p.shape(side, ink, 3.2)
    for lapel in ("110,276! 76,290! 62,344! 74,352! 72,410! 98,410! 94,340",
                  "224,246! 256,264! 254,330! 238,340! 224,410! 190,410! 214,326"):
        p.shape(lapel, lapel_ink, 2.4)
    badge(p, o, 274, 322, 15, contrast(ink))


def surcoat(p, o):
    armour(p, o)
    coat_fronts(p, o, o.cloth, brocade(p, o))
    p.cord("96,372 144,386 200,370", 3.5, SHELL)


def overcoat(p, o):
    """A loose plain coat over the robe, for tea masters and the retired."""
    robe(p, o, (SHELL, dark(o.cloth, .3)))
    ink = dark(o.trim, .3)
    p.shape("112,276! 34,310 -8,350 -12,410! 92,410! 92,340", ink, 3.2)
    p.shape("226,250! 274,282 314,318! 314,410! 204,410! 220,330", ink, 3.2)
    for lapel in ("110,278 90,340 90,412", "228,252 222,330 206,412"):
        p.brush(lapel, 17, dark(ink, .4), .5, .8, 1, key=1.8)
    p.cord("98,366 146,380 206,364", 3.5, SHELL)
    for x, y in ((50, 342), (264, 324)):
        badge(p, o, x, y, 15, SHELL)


def hitatare(p, o):
    """A warrior's formal robe with great crests and a chest cord."""
    robe(p, o, (SHELL, dark(o.cloth, .3)))
    for x, y, r in ((56, 350, 27), (256, 336, 31)):
        p.dot(x, y, r + 4, dark(o.cloth, .35))
        badge(p, o, x, y, r, SHELL)
    p.cord("100,350 146,372 120,388 112,372 146,372 182,368 176,386 146,372 200,344", 3.4, o.band)


def courtly(p, o):
    """The round-necked robe of the court."""
    p.shape(TORSO, cloth(p, o, o.cloth), 3.4)
    neck(p, o)
    collars(p, (SHELL, VERMILION), -22, o.flip)
    p.shape("104,284! 122,312 170,314 214,290 232,256! 272,286 300,410! 30,410! 50,308", cloth(p, o, o.cloth), 2.6)
    p.brush("110,278 120,308 168,314 214,290 230,252", 17, dark(o.cloth, .3), .5, .7, .7, key=2)
    p.shape(oval(122, 310, 5), GOLD, 1.4)
    for seam in ("50,310 56,360 46,410", "272,288 262,350 268,410"):
        p.brush(seam, 9, o.trim, .5, .6, 1, key=1.6)
    badge(p, o, 152, 362, 26, contrast(o.cloth))


def cape(p, o):
    """A foreign cloak with a standing collar, over a cuirass."""
    p.shape("92,296! 62,214! 130,236 210,214 278,176! 262,282!", dark(o.trim, .2), 3)
    p.line("92,296! 62,214! 130,236 210,214 278,176! 262,282!", 2, GOLD)
    plate(p, o)
    for side in ("112,280! 40,296 -12,336! -14,412! 62,412! 84,340",
                 "228,254! 282,268 330,304! 330,412! 238,412! 218,330"):
        p.shape(side, p.bokashi((0, o.cloth), (1, dark(o.cloth, .35))), 3.2)
    for hem in ("110,282 84,340 62,412", "228,256 218,330 238,412"):
        p.brush(hem, 8, GOLD, .5, .9, 1, key=1.4)
    for fold in ("56,310 32,360 22,408", "266,286 274,350 286,408"):
        p.brush(fold, 4)
    p.cord("98,308 150,326 220,300", 3.4, GOLD)


def ruffed(p, o):
    """A convert's pleated ruff and cross."""
    surcoat(p, o)
    for x, y in along("108,276 122,300 166,306 212,284 234,246", 15):
        p.shape(oval(x, y, 8, 14), SHELL, 1.5)
    with pinned(p, 146, 352):
        p.shape(PENDANT_CROSS, leaf(p), 1.8)


def shoulder_tufts(p, o, ink, weight):
    rng = random.Random(o.name)
    for guides in (("112,276 60,292 4,320", "98,310 48,326 -6,352", "90,362 40,372 -14,392"),
                   ("224,246 268,262 316,296", "224,290 274,302 324,330", "212,350 274,360 330,380")):
        for rise in (26, 0, -12):
            root, middle, tip = (along(guide, 12) for guide in guides)
            for a, b, c in zip(root, middle, tip):
                end = (c[0] + rng.uniform(-7, 7), c[1] + rise * 1.4 - 16 + rng.uniform(-8, 8))
                tuft = [(a[0], a[1] + max(0, rise)), (b[0] + rng.uniform(-5, 5), b[1] + rise - 6), end]
                p.brush(tuft, weight, mix(ink, WASHI, rng.uniform(0, .25)), .35, .5, 0, key=.9)


def furred(p, o):
    armour(p, o)
    shoulder_tufts(p, o, (BARK, pale(OCHRE, .75), pale(SUMI, .1))[o.crest % 3], 17)


def straw_cape(p, o):
    robe(p, o)
    shoulder_tufts(p, o, OCHRE, 10)


def mail(p, o):
    """A dark jacket open over chain."""
    p.shape(TORSO, dark(o.cloth, .4), 3.4)
    neck(p, o)
    p.shape("118,288! 164,298 224,266! 200,340 146,390! 112,330", p.pattern("shippo", IRON, pale(IRON, .6), .3), 2)
    collars(p, (dark(o.cloth, .6),), 34, o.flip)
    p.brush("268,284 170,366 90,414", 15, BARK, .5, 1, 1, key=2)
    p.brush("108,280 130,302 186,294 230,252", 24, o.trim, .5, .6, .6, key=2)
    p.brush("226,262 268,246 318,262", 26, o.trim, .6, .5, .3, key=2)


def bare(p, o):
    """A sleeveless coat on a bare chest."""
    p.shape(TORSO, p.bokashi((0, o.skin), (1, mix(o.skin, BARK, .3))), 3.4)
    p.fill("124,236! 214,190! 222,262! 160,300 122,290!", p.bokashi((.3, mix(o.skin, BARK, .38)), (1, o.skin)))
    for muscle in ("124,240 122,270 114,284", "214,196 218,236 226,258", "96,308 120,310 138,320",
                   "152,320 180,304 214,298", "145,334 142,364 146,396", "196,250 178,284 160,312"):
        p.brush(muscle, 2.8)
    coat_fronts(p, o, o.cloth, p.pattern("seigaiha", o.trim, SHELL, .5))
    p.cord("116,290 140,344 216,270", 2, BARK)
    p.shape("136,342! 148,342! 146,360 134,372!", SHELL, 1.5)


def beads(p, ink=BARK):
    for x, y in along("104,300 100,350 140,388 206,344 240,268", 19):
        p.shape(oval(x, y, 6.8), ink, 1.5)
        p.dot(x - 2, y - 2, 1.6, WASHI, .7)


def stole(p, o):
    p.shape("250,268! 312,310! 270,370 220,410! 110,410! 200,346",
            p.pattern("lattice", OCHRE, dark(o.trim, .1), 1.4), 3)
    p.line(oval(226, 336, 10), 4.5, SHELL, closed=True)


def priest(p, o):
    robe(p, o, (SHELL, SHELL, IRON))
    stole(p, o)
    beads(p)


def war_priest(p, o):
    armour(p, o)
    stole(p, o)
    beads(p, dark(BARK, .2))


def beaded(p, o):
    """Armour with a great gilt rosary slung from the shoulder."""
    armour(p, o)
    for x, y in along("250,270 206,340 110,400", 10):
        p.shape(oval(x, y, 12), leaf(p), 1.8)


def cassock(p, o):
    p.shape(TORSO, p.bokashi((0, IRON), (1, SUMI)), 3.4)
    neck(p, o)
    p.shape("110,290! 160,304 232,268! 240,330! 140,380! 104,330!", IRON, 0, IRON)
    p.brush("120,280 150,298 196,286 224,254", 12, SHELL, .5, .8, .8, key=1.6)
    p.brush("118,292 150,311 200,298 229,265", 18, IRON, .5, .8, .8, key=1.6)
    for y in range(328, 410, 18):
        p.dot(146, y, 3, pale(IRON, .5))
    with pinned(p, 196, 352):
        p.shape(PENDANT_CROSS, leaf(p), 1.8)


def ascetic(p, o):
    robe(p, o)
    for band, tufts in (("96,290 84,350 86,410", ((86, 326), (85, 370))),
                        ("240,266 222,340 212,410", ((228, 314), (216, 362)))):
        p.brush(band, 22, brocade(p, o), .5, 1, 1, key=2)
        for x, y in tufts:
            p.shape([(*polar(x, y, 17 - 3 * (i % 2), i * 12), 1) for i in range(30)], o.band, 1.5)


def layered(p, o):
    robe(p, o, (SHELL, VERMILION, SHELL, GOLD, o.trim))


def flowered(p, o):
    """A lady's trailing gown, strewn with blossom, over a white robe."""
    rng = random.Random(o.name)
    p.shape(TORSO, SHELL, 3.4)
    neck(p, o)
    collars(p, (SHELL, o.trim, SHELL), flipped=o.flip)
    for side in ("110,278! 34,312 -8,350 -12,410! 100,410! 88,340",
                 "232,254! 274,284 314,320! 314,410! 196,410! 226,330"):
        p.shape(side, p.bokashi((0, o.cloth), (1, dark(o.cloth, .25))), 3.2)
        with p.clip(side):
            for x in range(0, 320, 34):
                for y in range(290, 410, 36):
                    with pinned(p, x + rng.uniform(-9, 9), y + rng.uniform(-12, 12), 1, rng.uniform(0, 72)):
                        blossom(p, 0, 0, rng.uniform(8, 15), rng.choice((SHELL, GOLD, pale(VERMILION, .55))), MADDER)
    for hem in ("110,278 88,340 100,412", "232,254 226,330 196,412"):
        p.brush(hem, 16, brocade(p, o), .5, .7, 1, key=1.8)


def shrine(p, o):
    p.shape(TORSO, p.pattern("kikko", SHELL, pale(GOLD, .5), 1.2), 3.4)
    neck(p, o)
    collars(p, (SHELL, VERMILION, SHELL), flipped=o.flip)
    for seam in ("48,310 56,360 46,410", "270,288 260,350 268,410"):
        p.line(seam, 4, VERMILION, dash="12 7")
    p.cord("96,346 146,368 120,386 110,368 146,368 184,364 178,384 146,368 206,340", 4, VERMILION)


COSTUMES = {f.__name__: f for f in (robe, winged, armour, plate, surcoat, overcoat, hitatare, courtly, cape, ruffed,
                                    furred, straw_cape, mail, bare, priest, war_priest, ascetic, layered, flowered,
                                    shrine, beaded, cassock)}
