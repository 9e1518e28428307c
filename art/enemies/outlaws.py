"""The people met on the roads and in the hills."""
from enemies import gear, grounds
from enemies.anatomy import coat, joined, shag, strokes
from enemies.figure import bare_chest, body, bust, fur_vest, head, sitter, stage, straw_cape
from kit import faces, headgear, scenery
from kit.costume import beads
from kit.ink import along, box, corners, oval, polar
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, MADDER, MOSS, OCHRE, PINE, PLUM, PRUSSIAN, SHELL, SUMI, VERMILION,
                         WASHI, dark, mix, pale)
from kit.portraits import SKINS, head_space
from kit.ui import blossom, crest


def bandit(p, rng):
    o = sitter("bandit", 41, "wild", "robe", build="square", eyes="stern", brows="bushy", nose="broad", mouth="grit",
               beard="full", moustache="droop", mark="patch", cloth=BARK, trim=MADDER, weave="lattice", tilt=4,
               skin=SKINS[3])
    grounds.wash(p, pale(PLUM, .2), pale(OCHRE, .4))
    grounds.moon(p, 96, 74, 50)
    grounds.cedars(p, rng, mix(PLUM, INDIGO, .3), 290)
    with stage(p):
        body(p, o, rng)
        fur_vest(p, rng, OCHRE)
        head(p, o, rng)
        gear.wield(p, gear.hatchet, 36, 296, -3, o.skin)


def dented_hat(p, o, rng):
    headgear.side_hair(p, o, rng)
    faces.strands(p, "190,130 236,130", "200,180 246,180", "190,226 262,232", 7, 4, SUMI, rng, 14)
    p.fill("88,124! 204,124! 204,170! 88,160!", p.bokashi((0, INDIGO, .5), (1, INDIGO, 0)))
    with p.group('transform="rotate(9 156 110)"'):
        hat = ("28,134! 84,92! 104,88! 112,68! 152,42! 200,70! 204,88! 228,90! 286,132! 250,130! 240,116! 228,129! "
               "150,124 96,127! 84,116! 74,129!")
        p.shape(hat, p.bokashi((0, pale(BARK, .25)), (.5, dark(BARK, .35)), (1, SUMI), across=True), 3)
        crest(p, 146, 94, 19, 3, GOLD, .4)
        strokes(p, "104,88 114,98 112,114|204,88 192,96 190,110|124,80! 150,98! 146,104! 170,114!", 2.6)
        gear.arrow(p, 196, 76, -38, 96, head=False)
    p.cord("202,142 198,214 186,262 192,290", 3.5, pale(BARK, .5))


def deserter(p, rng):
    o = sitter("deserter", 36, "hat", "armour", build="gaunt", eyes="weary", brows="sad", nose="snub", mouth="grit",
               beard="stubble", mark="scar", cloth=BARK, trim=pale(BARK), lacing=mix(BARK, MOSS, .3), weave="lattice",
               band=pale(BARK, .5), skin=SKINS[1], gaze=1, tilt=-9, eye_size=1.12)
    grounds.wash(p, mix(pale(SUMI, .45), MOSS, .25), pale(MOSS, .5))
    grounds.rain(p, rng)
    with stage(p):
        body(p, o, rng)
        rag = joined("220,246! 280,266 322,300!", shag("322,390 270,396 216,370", rng, 20, .1, 17), "226,310")
        p.shape(rag, p.pattern("lattice", mix(BARK, OCHRE, .4), BARK, .5), 2.6)
        p.shape("252,300! 290,308! 284,344! 248,336!", pale(INDIGO, .25), 1.4)
        p.line("255,304! 286,311! 281,340! 252,333!", 1.4, WASHI, dash="4 4", closed=True)
        head(p, o, rng, dented_hat)
        gear.wield(p, gear.bamboo_spear, 30, 296, -6, o.skin)


def sedge_hat(p, *_):
    brim = "26,128! 54,66 130,24 214,24 278,72 300,150! 230,178 150,170 80,160"
    p.shape(brim, p.bokashi((0, pale(OCHRE, .45)), (.5, OCHRE), (1, dark(BARK, .2))), 3)
    with p.clip(brim):
        for way in range(160, 390, 5):
            p.line([(166, 130), polar(166, 130, 190, way)], .9, BARK, .7)
        for r in (96, 112):
            p.line(oval(166, 124, r * 1.16, r * .82), 2, BARK, closed=True)


def loose_hair(p, o, rng):
    headgear.full_hair(p, o, rng)
    strokes(p, "122,100 104,130 100,176 88,214|134,98 128,126 134,150|106,100 84,140 78,196|184,116 194,180 184,240", 5)


def ronin(p, rng):
    o = sitter("ronin", 38, "whisk", "robe", build="gaunt", eyes="narrow", brows="blade", nose="hawk", mouth="grim",
               beard="stubble", cloth=mix(SUMI, ASAGI, .22), trim=MADDER, weave="lattice", skin=SKINS[1], gaze=1)
    grounds.wash(p, mix(VERMILION, PLUM, .35), pale(OCHRE, .3))
    scenery.geese(p, "24,74 50,40 98,24", 3, .6, rng)
    grounds.grass(p, rng, dark(PLUM, .2), 400, 220, 40)
    with stage(p):
        with head_space(p, o):
            sedge_hat(p)
        bust(p, o, rng, loose_hair)
        p.brush("116,252 90,256 62,272", 3, pale(OCHRE), head=.8, key=.8)
        with p.at(26, 196, 1, 172):
            p.shape(box(-10, -300, 20, 216), MADDER, 2.4)
            p.shape(box(-7, -86, 14, 44), gear.steel(p), 1.8)
            gear.hilt(p)
        with p.at(24, 190, .94, 6):
            gear.fist(p, o.skin, o.cloth)


def fur_cap(p, o, rng):
    headgear.side_hair(p, o, rng)
    coat(p, joined(shag("214,110 244,170 250,236", rng, 9), shag("240,240 214,196 200,120", rng, 7, -1)),
         BARK, dark(BARK, .5), (200, 40), rng)
    cap = joined(shag("80,116 100,62 160,42 220,62 244,122", rng, 10), shag("236,130 170,116 90,124", rng, 6, -.4, 9))
    coat(p, cap, pale(BARK, .35), dark(BARK, .25), (160, 30), rng, density=2)
    p.brush("214,96 246,46 292,4", 15, p.pattern("lattice", pale(OCHRE), BARK, .4), key=1.6)


def poacher(p, rng):
    o = sitter("poacher", 52, "cap", "robe", build="round", eyes="narrow", brows="bushy", nose="broad", mouth="smirk",
               beard="goatee", moustache="droop", cloth=PINE, trim=BARK, weave="scales", skin=SKINS[2], gaze=-1, tilt=2)
    grounds.wash(p, mix(PINE, MOSS, .45), pale(MOSS, .6))
    grounds.bamboo(p, rng, mix(PINE, MOSS, .15))
    with stage(p):
        for way in (-84, -76, -68):
            gear.arrow(p, 244, 300, way, 150, head=False)
        body(p, o, rng)
        straw_cape(p, rng)
        head(p, o, rng, fur_cap)
        gear.wield(p, gear.short_bow, 16, 262, -4, o.skin, PINE)


def twisted_band(p, o, rng):
    headgear.bald(p, o, rng)
    strokes(p, "232,112 262,84 286,84|232,114 266,124 282,150", 15, VERMILION, head=.5, tail=.3, key=2)
    for i, (x, y) in enumerate(along("92,118 140,108 190,110 230,114", 12)):
        p.brush([(x - 9, y + 9), (x, y), (x + 9, y - 9)], 13, (VERMILION, SHELL)[i % 2], .5, .4, .4, key=1.6)
    p.ring(213, 218, 10, 6, SUMI)
    p.ring(213, 218, 10, 3, GOLD)


def pirate(p, rng):
    o = sitter("pirate", 40, "bald", "robe", build="heavy", eyes="glare", brows="fierce", nose="broad", mouth="shout",
               beard="stubble", moustache="flick", mark="scar", tilt=5,
               skin=mix(SKINS[3], mix(BARK, VERMILION, .4), .25))
    grounds.wash(p, mix(ASAGI, PRUSSIAN, .4), WASHI)
    grounds.moon(p, 250, 62, 38, VERMILION)
    grounds.water(p, 204)
    with stage(p):
        bare_chest(p, o.skin)
        tattoo = "246,236! 296,261 346,318 354,410! 250,410! 226,350 236,290"
        p.fill(tattoo, p.pattern("scales", mix(PINE, o.skin, .3), dark(PINE, .6), .5))
        for x, y in ((262, 282), (284, 326), (252, 344), (280, 384)):
            blossom(p, x, y, 15, VERMILION, GOLD)
        for strand in (0, 9):
            with p.at(strand, strand * .5):
                p.cord("84,256 110,330 200,412", 7, pale(OCHRE))
        head(p, o, rng, twisted_band)
        gear.wield(p, gear.boarding_hook, 28, 296, -3, o.skin, hand=1.1)


def warrior_monk(p, rng):
    o = sitter("warrior monk", 44, "cowl", "priest", build="square", eyes="glare", brows="bushy", nose="straight",
               mouth="grim", moustache="droop", band=SHELL, cloth=mix(SUMI, INDIGO, .3), weave="kikko", skin=SKINS[2])
    grounds.wash(p, mix(MADDER, VERMILION, .3), OCHRE)
    grounds.rays(p, 176, 170, GOLD)
    with stage(p):
        bust(p, o, rng)
        for x, y in along("84,296 104,350 160,368 226,340 264,286", 10):
            p.shape(oval(x, y, 14), p.bokashi((0, mix(BARK, VERMILION, .4)), (1, dark(BARK, .5))), 2)
            p.dot(x - 4, y - 5, 3, WASHI, .7)
        gear.wield(p, gear.naginata, 22, 298, -2, o.skin, o.cloth)


def hood(p, o, _):
    cloth = p.bokashi((0, pale(o.band, .12)), (1, dark(o.band, .35)), across=True)
    p.shape("232,112! 266,84 306,92! 280,104 274,120!", o.band, 2.2)
    p.shape("232,118! 270,130 304,176! 276,160 260,164!", o.band, 2.2)
    p.shape("82,140! 88,96 120,62 170,54 216,72 238,124 232,190 214,250! 196,236 200,170! 190,134 140,132", cloth, 3)
    strokes(p, "100,90 160,76 224,100|210,140 220,180 210,226", 2.4)
    p.shape("84,106! 136,98 190,104! 192,130! 136,126 81,134!", p.bokashi((0, ASAGI), (1, headgear.IRON)), 2.4)
    for x, y in along("94,119 136,112 180,116", 5):
        p.shape(oval(x, y, 2.6), GOLD, 1)


def ninja(p, rng):
    o = sitter("ninja", 27, "bald", "robe", build="sharp", eyes="stern", brows="blade", nose="straight", mark="veil",
               band=INDIGO, cloth=dark(INDIGO, .25), skin=SKINS[1], tilt=-10, gaze=1)
    grounds.wash(p, PRUSSIAN, INDIGO)
    grounds.moon(p, 160, 140, 118)
    with stage(p):
        with p.at(268, 250, 1, 204):
            p.shape(box(-9, -120, 18, 70), headgear.IRON, 2)
            gear.hilt(p, headgear.IRON)
        p.shape("-14,410! -6,340 40,304 112,270 130,220! 214,200! 230,248 280,280 316,320! 316,410!", o.cloth, 3.4)
        p.shape("116,280! 216,256! 146,366!", p.pattern("shippo", SUMI, pale(SUMI, .5), .3), 2)
        strokes(p, "112,276 120,320 148,366|224,250 190,320 110,412", 16, INDIGO, peak=.5, head=.8, tail=1, key=2)
        strokes(p, "268,296 256,346 266,404|232,344 214,376 210,404", 4)
        head(p, o, rng, hood)
        gear.wield(p, gear.kunai, 40, 292, -8, o.skin, INDIGO)
        gear.throwing_star(p, 4, 70, 10)
        gear.throwing_star(p, 44, 10, 40)


def kunoichi(p, rng):
    o = sitter("kunoichi", 24, "tail", "robe", woman=True, eyes="narrow", brows="blade", band=VERMILION, cloth=PLUM,
               trim=headgear.IRON, weave="asanoha", eye_size=1.12, tilt=-8, gaze=1)
    grounds.wash(p, mix(INDIGO, PLUM, .4), pale(PLUM, .4))
    grounds.moon(p, 66, 70, 48)
    grounds.flecks(p, rng, mix(SHELL, VERMILION, .3), 40, 3.4)
    with stage(p):
        strokes(p, "210,262 256,226 284,236 320,190|210,270 260,270 290,290 326,268", 30, VERMILION, head=.6, key=2.2)
        body(p, o, rng)
        scarf = "112,256! 160,262 214,226! 234,256 220,296 160,326 108,306"
        p.shape(scarf, p.bokashi((0, VERMILION), (1, MADDER)), 2.6)
        strokes(p, "116,282 164,290 222,252|124,304 170,306 220,278", 2.4)
        head(p, o, rng)
        gear.wield(p, gear.needle_fan, 40, 336, -26, o.skin, PLUM, .8)


def tall_cap(p, o, rng):
    headgear.side_hair(p, o, rng)
    strokes(p, "186,118 196,190 190,286|92,116 80,180 86,262", 12, peak=.3, head=.7)
    cap = "92,114! 96,50 116,-14 156,-40 200,-24 220,40 232,114! 190,102 140,100"
    p.shape(cap, headgear.IRON, 3)
    with p.clip(cap):
        for y in range(-30, 110, 9):
            p.brush([(90, y + 10), (140, y - rng.uniform(0, 5)), (250, y + 8)], 1.6, ASAGI, opacity=.25)
    p.line(corners([polar(142, 54, 26, -90 + 144 * i) for i in range(5)]), 2.6, GOLD, closed=True)
    p.brush("92,113 140,100 190,102 232,114", 7, PLUM, .5, .8, .8, key=1.2)


def sorcerer(p, rng):
    o = sitter("sorcerer", 34, "court", "robe", build="long", eyes="narrow", brows="court", nose="fine", mouth="smirk",
               moustache="thin", mark="paint", cloth=WASHI, trim=PLUM, weave="kikko", skin=mix(SHELL, ASAGI, .14))
    grounds.wash(p, dark(PLUM, .2), mix(PLUM, VERMILION, .3))
    p.ring(170, 170, 138, 3, GOLD, .5)
    p.line(corners([polar(170, 170, 138, -78 + 144 * i) for i in range(5)]), 2.4, GOLD, .5, closed=True)
    with stage(p):
        body(p, o, rng)
        beads(p, PLUM)
        head(p, o, rng, tall_cap)
        for x, y, turn in ((24, 120, -12), (258, 130, 12)):
            grounds.flame(p, *polar(x, y, 70, turn - 90), 1, grounds.GHOST_FIRE, turn)
            gear.charm(p, x, y, turn)
        for x, y in ((-20, 232), (54, 220), (16, 212)):
            grounds.flame(p, x, y, .9)
        gear.wield(p, gear.charms, 28, 312, -8, o.skin, WASHI, .9)


CAST = bandit, deserter, ronin, poacher, pirate, warrior_monk, ninja, kunoichi, sorcerer
