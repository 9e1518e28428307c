"""Enemies that are not officers, drawn on the 300 x 400 portrait card."""
import random

from kit import faces
from kit import headgear
from kit.costume import robe
from kit.ink import along, oval, polar
from kit.palette import *
from kit.portraits import SKINS, bust, head_space, officer
from kit.ui import leaf


def fist(p, x, y, skin, turn=0, scale=1):
    with p.at(x, y, scale, turn):
        p.shape("-16,-22 -34,-6 -40,30 -58,90! -6,96! -4,40 10,20", skin, 2.8)
        for i in (3, 2, 1, 0):
            p.brush([(-14, -14 + i * 12), (6, -17 + i * 12), (21 - i, -12 + i * 12)], 13, skin, .6, .9, .7, key=2.2)
        p.brush("-26,-2 -16,-24 8,-28", 14, skin, .4, .9, .6, key=2.2)


def spearman(p):
    o = officer("足軽", 33, "fierce", "hat", "armour", eyes="glare", mouth="grim", prop="", beard="stubble", moustache="", lacing=PRUSSIAN, cloth=INDIGO, tilt=-5,
                build="oval", skin=SKINS[2])
    bust(p, o)
    p.brush("52,420 14,130", 11, MADDER, .5, 1, 1, key=2.4)
    p.shape("14,128! 0,100 0,8! 24,96", p.bokashi((0, SHELL), (.5, SHELL), (.5, ASAGI), (1, PRUSSIAN), across=True), 2.4)
    p.brush("17,150 13,122", 15, GOLD, .5, 1, 1, key=2)
    fist(p, 40, 318, o.skin, -8)


def bandit(p):
    o = officer("山賊", 41, "fierce", "wild", "robe", build="square", eyes="stern", mouth="smirk", beard="full", moustache="droop",
                mark="patch", cloth=BARK, weave="lattice", tilt=4, skin=SKINS[3], midface=0)
    bust(p, o)
    rng = random.Random(2)
    for ink in (dark(BARK), OCHRE, pale(OCHRE, .4)):
        faces.strands(p, "232,250 290,286 340,330", "236,296 290,330 340,370", "214,350 280,384 340,410", 15, 13, ink, rng, 16)
    p.shape("34,290! 6,170 -6,40! 16,66! 26,170 52,286!", p.bokashi((0, SHELL), (.5, SHELL), (1, ASAGI), across=True), 2.4)
    p.brush("42,290 66,400", 17, INDIGO, .5, 1, 1, key=2)
    p.shape("16,294 42,280 70,282 46,298", leaf(p), 2.2)
    fist(p, 52, 330, o.skin, -12)


def oni(p):
    red, rng = mix(VERMILION, MADDER, .15), random.Random(4)
    o = officer("鬼", 50, "fierce", "wild", "robe", build="heavy", eyes="demon", brows="bushy", nose="broad", skin=red, beard="",
                mark="", sclera=pale(GOLD), eye_size=1.15, midface=0, hair_ink=SUMI, gaze=0, tilt=-6)
    with head_space(p, o):
        headgear.mane(p, o, rng)
    p.shape("-50,410! -36,320 20,276 110,244 220,226 296,258 346,316 354,410!", p.bokashi((.2, red), (1, dark(MADDER))), 4)
    for muscle in ("40,312 90,312 134,330", "160,328 210,302 268,302", "146,336 142,370 146,404", "30,316 22,360 36,404", "280,304 292,350 280,404"):
        p.brush(muscle, 5)
    pelt = "246,232! 300,256 322,284! 262,356 212,410! 110,410! 196,330"
    p.shape(pelt, OCHRE, 3)
    with p.clip(pelt):
        for i, (x, y) in enumerate(along("276,250 226,334 150,412", 10)):
            s = 1 if i % 2 else -1
            p.brush([(x + s * 44, y + s * 26), (x + s * 16, y + s * 2), (x - s * 14, y - s * 4)], 11, peak=.2, head=.8)
    with head_space(p, o):
        faces.skin(p, o)
        faces.features(p, o, rng)
        headgear.wild(p, o, rng)
        p.shape("202,178 222,150 252,130! 236,176 212,210", red, 2.8)
        p.brush("212,186 222,166 238,150", 2.4)
        for horn in ("156,112! 166,62 200,14! 194,66 190,112! 173,118", "94,116! 78,76 78,24! 100,68 120,106! 108,115"):
            p.shape(horn, p.bokashi((0, SHELL), (1, OCHRE)), 2.8)
            with p.clip(horn):
                for y in (76, 88, 100):
                    p.brush([(70, y + 6), (110, y), (170, y + 3), (200, y)], 1.8, BARK, head=1, tail=1)
        maw = "96,224! 116,228 146,224 178,214! 172,246 140,262 108,256"
        p.shape(maw, dark(MADDER, .7), 4)
        with p.clip(maw):
            p.fill(oval(136, 258, 24, 11), VERMILION)
            for x in range(102, 176, 10):
                p.shape([(x, 214, 1), (x + 10, 214, 1), (x + 9, 237 - (x - 102) / 12), (x + 1, 237 - (x - 102) / 12)], SHELL, 1.2)
        for fang in ("152,256! 158,232 168,206! 170,232 166,250!", "106,253! 98,234 95,212! 108,234 117,257!"):
            p.shape(fang, SHELL, 2)
    p.shape("44,400! -26,50! 0,26! 32,38! 66,396!", p.bokashi((0, pale(INDIGO, .35)), (.5, headgear.IRON), (1, SUMI), across=True), 3)
    for guide in ("-18,66 26,280", "8,52 42,266", "34,64 54,276"):
        for x, y in along(guide, 7):
            p.shape(oval(x, y, 5.5), GOLD, 1.4)
    fist(p, 54, 332, red, -8, 1.3)


def tengu(p):
    skin, rng = mix(VERMILION, OCHRE, .22), random.Random(6)
    o = officer("天狗", 70, "fierce", "wild", "robe", build="long", eyes="demon", brows="bushy", mouth="grim", skin=skin, beard="sage",
                moustache="droop", mark="", sclera=pale(GOLD), cloth=WASHI, weave="kikko", trim=PINE, gaze=-.6, tilt=3)
    for root, start, end in (((236, 290), -84, 10), ((70, 300), -96, -190)):
        for reach, ink in ((270, SUMI), (190, headgear.IRON), (120, INDIGO)):
            for i in range(11):
                a = start + (end - start) * i / 10
                quill = [root, polar(*root, reach * .6, a + (end - start) * .08), polar(*root, reach * (1 - i * .035), a)]
                p.brush(quill, 30, ink, .7, key=1.5)
                p.brush(quill, 1.6, ASAGI, .7, opacity=.6)
    with head_space(p, o):
        headgear.mane(p, o, rng)
    robe(p, o)
    for stole, tufts in (("96,290 84,350 86,410", ((86, 332), (85, 382))), ("240,266 222,340 212,410", ((228, 318), (215, 374)))):
        p.brush(stole, 24, PINE, .5, 1, 1, key=2)
        for x, y in tufts:
            p.shape([(*polar(x, y, 19 - 3 * (i % 2), i * 12), 1) for i in range(30)], p.bokashi((0, pale(VERMILION)), (1, MADDER)), 1.5)
    with head_space(p, o):
        faces.skin(p, o)
        faces.features(p, o, rng)
        headgear.full_hair(p, o, rng)
        faces.whiskers(p, o, rng)
        snout = "122,176 96,180 50,174 20,170 12,183 28,196 76,208 120,215"
        p.fill(snout, p.bokashi((0, skin), (1, mix(skin, MADDER, .35))))
        p.brush("121,164 114,177 96,180 50,174 20,170 12,183 28,196 76,208 120,215", 3.8, peak=.7, tail=.5)
        p.brush("24,177 50,181 88,187", 4, WASHI, opacity=.6)
        p.shape("104,100! 104,70! 124,56! 148,64! 154,94! 130,102", headgear.IRON, 2.4)
        for x in (112, 128, 144):
            p.line([(125, 60), (x, 98)], 1.2, GOLD)
