"""The soldiers who hold the castles."""
from enemies import gear, grounds
from enemies.anatomy import hatch, joined, shag, strokes, talon, wild_eye
from enemies.figure import back_banner, body, bust, head, sitter, stage
from kit import faces, headgear
from kit.ink import along, box, corners, oval, polar
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, MADDER, OCHRE, PINE, PLUM, PRUSSIAN, SHELL, SUMI, VERMILION, WASHI,
                         dark, mix, pale)
from kit.portraits import SKINS
from kit.ui import crest, leaf


def castle_wall(p, y):
    p.rect(0, y, grounds.WIDTH, grounds.HEIGHT, p.bokashi((0, pale(INDIGO, .6)), (.12, WASHI)))
    p.shape(box(-5, y - 22, 310, 24), mix(INDIGO, PRUSSIAN, .4), 2)
    for x in range(4, 300, 13):
        p.line([(x, y - 20), (x, y)], 1.6)
        p.shape(oval(x, y + 2, 4), ASAGI, 1.2)
    for x in (14, 280):
        p.fill(corners([(x, y + 24), (x + 11, y + 44), (x - 11, y + 44)]), INDIGO)


def ashigaru_spear(p, rng):
    o = sitter("spearman", 31, "hat", "armour", build="oval", eyes="glare", brows="level", nose="straight",
               mouth="grim", beard="stubble", lacing=PRUSSIAN, cloth=INDIGO, trim=PRUSSIAN, band=SHELL, crest=7,
               skin=SKINS[2])
    grounds.wash(p, pale(MADDER, .15))
    castle_wall(p, 210)
    with stage(p):
        back_banner(p, INDIGO, lambda x, y, r: crest(p, x, y, r, o.crest, INDIGO))
        bust(p, o, rng)
        gear.wield(p, gear.spear, 26, 296, -5, o.skin, INDIGO)


def ashigaru_bow(p, rng):
    o = sitter("archer", 26, "band", "armour", build="sharp", eyes="stern", brows="blade", nose="straight",
               mouth="firm", lacing=PINE, cloth=PINE, trim=OCHRE, band=SHELL, crest=7, skin=SKINS[1], gaze=-1, tilt=0)
    grounds.wash(p, mix(GOLD, OCHRE, .4))
    castle_wall(p, 170)
    with stage(p):
        bust(p, o, rng)
        p.line("112,-60! 246,262! 120,470!", 3.6)
        p.line("112,-60! 246,262! 120,470!", 1.6, SHELL)
        gear.bow_stave(p, "112,-60 62,20 24,150 26,286 50,380 120,470", MADDER)
        gear.arrow(p, -2, 262, 0, 250)
        with p.at(28, 294):
            gear.fist(p, o.skin, PINE)
        with p.at(256, 270, .92, -24, flip=True):
            gear.fist(p, pale(BARK, .2), PINE)


def gunners_hat(p, o, rng):
    headgear.side_hair(p, o, rng)
    p.shape("196,122! 250,122! 268,190 280,252! 244,244 208,250! 208,190", p.bokashi((0, INDIGO), (1, PRUSSIAN)), 2.6)
    strokes(p, "220,134 226,190 228,240|238,134 248,190 256,240", 2)
    p.fill("88,124! 204,124! 204,170! 88,160!", p.bokashi((0, INDIGO, .5), (1, INDIGO, 0)))
    hat = "44,132! 84,106 108,68 160,50 212,68 236,108 280,136! 220,132 150,124 90,126"
    p.shape(hat, p.bokashi((0, pale(VERMILION, .2)), (.5, VERMILION), (1, dark(MADDER)), across=True), 3)
    p.brush("48,130 94,121 160,119 276,133", 3.4, GOLD, head=.5, tail=.5)
    p.ring(142, 90, 15, 9, GOLD)
    p.cord("202,136 198,214 170,256 132,274", 4.5, SHELL)


def ashigaru_gun(p, rng):
    o = sitter("gunner", 39, "hat", "armour", build="round", eyes="narrow", brows="fierce", nose="snub", mouth="grit",
               moustache="thin", lacing=OCHRE, cloth=BARK, trim=MADDER, band=SHELL, crest=7, skin=SKINS[3], tilt=3)
    grounds.wash(p, mix(PRUSSIAN, ASAGI, .4))
    castle_wall(p, 230)
    grounds.cloud(p, "300,50 220,24 130,34 62,26", 7, 25, pale(ASAGI, .75), rng)
    with stage(p):
        body(p, o, rng)
        p.cord("90,300 150,356 250,400", 3, WASHI)
        for x, y in along("112,326 150,356 226,390", 6):
            p.shape(box(x - 6, y, 12, 30), MADDER, 1.8)
            p.shape(box(x - 7, y - 2, 14, 7), GOLD, 1.4)
        head(p, o, rng, gunners_hat)
        p.brush("42,190 54,168 42,146 56,120 46,96", 7, SHELL, opacity=.85)
        gear.wield(p, gear.matchlock, 30, 300, -4, o.skin, BARK)


def samurai(p, rng):
    o = sitter("samurai", 35, "helmet", "armour", build="long", eyes="stern", brows="fierce", nose="hawk", mouth="grim",
               moustache="thin", lacing=PLUM, cloth=INDIGO, trim=PLUM, band=SHELL, crest=4, skin=SKINS[0])
    grounds.wash(p, pale(PINE, .3), weave="kikko")
    grounds.moon(p, 190, 110, 96, pale(GOLD, .4))
    with stage(p):
        bust(p, o, rng)
        gear.wield(p, gear.katana, 36, 300, -8, o.skin, INDIGO)


def horse_head(p, rng):
    hide = mix(WASHI, ASAGI, .14)
    mane = joined(shag("112,130 170,168 214,250 236,350", rng, 26, step=13), "150,340!")
    p.shape(mane, SUMI, 2)
    hatch(p, mane, (60, 200), ASAGI, rng, 1, 22, .4)
    neck = "110,140! 160,184 196,264 224,350 236,410! 84,410! 96,330 92,260"
    p.shape(neck, p.bokashi((0, hide), (1, mix(hide, INDIGO, .4)), across=True), 3)
    with p.clip(neck):
        for _ in range(40):
            p.dot(rng.uniform(110, 230), rng.uniform(240, 400), rng.uniform(2, 5), SHELL, .45)
    p.shape("76,150! 70,124 76,102! 94,126 96,146!", dark(hide, .2), 2.4)
    p.shape("46,296! 78,280! 74,308 56,318 42,312", hide, 2.4)
    p.shape("80,144 112,140 136,176 140,222 116,256 84,272! 70,292 44,302 20,300 12,278 28,240 50,186",
            p.bokashi((0, SHELL), (.7, hide), (1, pale(SUMI, .5))), 3)
    p.shape("106,152! 110,122 126,102! 134,130 126,160!", hide, 2.4)
    strokes(p, "122,116 122,136 116,150|24,280 26,268 36,266 34,278", 5)
    strokes(p, "104,140 80,150 58,180|100,140 84,162 80,184|96,138 70,144 52,160", 11)
    strokes(p, "112,204 96,226 100,254|70,212 56,240 48,256", 2)
    wild_eye(p, 90, 194, 28, -24, WASHI, opening=.65)
    for strap in ("128,160 112,214 70,284", "32,236 58,248 84,270", "62,166 96,168 128,162", "70,286 130,300 214,236"):
        p.cord(strap, 5, VERMILION)
    p.ring(70, 284, 8, 6.5, SUMI)
    p.ring(70, 284, 8, 3.5, GOLD)
    for x, y in along("92,350 150,366 222,338", 15):
        p.brush([(x, y), (x - 1, y + 20), (x + 2, y + 42)], 11, VERMILION, head=.7, key=1.2)
    p.cord("92,350 150,366 222,338", 8, GOLD)


def horseman(p, rng):
    o = sitter("horseman", 33, "helmet", "armour", build="square", eyes="glare", brows="fierce", nose="straight",
               mouth="shout", ornament="moon", lacing=PRUSSIAN, cloth=INDIGO, trim=GOLD, band=SHELL, crest=2,
               skin=SKINS[2])
    grounds.wash(p, mix(OCHRE, VERMILION, .3), pale(GOLD))
    grounds.rays(p, 200, 120, SHELL, .18)
    with p.at(112, 6, .64):
        headgear.lames(p, "40,400 170,410 320,400", "20,640 170,650 330,640", o.lacing, 8)
        bust(p, o, rng)
    with p.at(172, 232, .8, -27):
        gear.cross_spear(p)
    with p.at(204, 254, .7, -43, flip=True):
        gear.fist(p, o.skin, INDIGO)
    with p.at(-4, 50, .88):
        horse_head(p, rng)


def masked_helmet(p, o, rng):
    mask = "84,184! 104,186! 120,178! 140,190 176,188 206,172! 208,226 172,268 124,284 102,268 92,224"
    headgear.lames(p, "106,268 150,270 198,240", "96,316 156,322 222,290", o.lacing, 3)
    p.shape(mask, p.bokashi((0, VERMILION), (1, dark(MADDER)), across=True), 3)
    p.shape("120,178! 108,194 97,208 104,216 132,214! 130,198", VERMILION, 2.4)
    p.shape("104,246! 112,232 136,232 158,246! 136,252 116,252", SUMI, 2)
    p.line("110,238 124,235 150,240", 5, GOLD, dash="5 1.6")
    strokes(p, "146,204 166,222 168,250|164,200 182,216 182,240|116,264 128,262 144,264", 2.6)
    for guides in (("120,220 134,220", "140,228 152,218", "160,240 182,216"),
                   ("116,220 108,219", "102,228 96,219", "88,240 74,218")):
        faces.strands(p, *guides, 8, 3, SHELL, rng, 3)
    headgear.helmet(p, o, rng)


def hatamoto(p, rng):
    o = sitter("hatamoto", 40, "helmet", "armour", build="square", eyes="demon", brows="fierce", nose="straight",
               ornament="horns", lacing=VERMILION, cloth=MADDER, trim=MADDER, metal=MADDER, band=GOLD, crest=1,
               skin=SKINS[2])
    grounds.wash(p, INDIGO, PRUSSIAN, "asanoha")
    with stage(p):
        cape = oval(190, 170, 140, 164)
        p.shape(cape, p.bokashi((0, SHELL), (1, pale(OCHRE, .3))), 3)
        with p.clip(cape):
            for x in (-110, -40, 40, 110):
                p.brush([(190 + x * .1, 4), (190 + x, 130), (190 + x * .7, 330)], 34, mix(GOLD, OCHRE, .6), key=1.4)
        body(p, o, rng)
        head(p, o, rng, masked_helmet, whiskers=False)
        gear.wield(p, gear.cross_spear, 26, 296, -3, o.skin, MADDER)


def crested_helmet(p, o, rng):
    for way in range(-170, -9, 16):
        p.shape(corners([polar(150, 96, 30, way - 12), polar(150, 96, 112, way - 4), polar(150, 96, 130, way),
                         polar(150, 96, 112, way + 4), polar(150, 96, 30, way + 12)]), leaf(p), 1.8)
    headgear.helmet(p, o, rng)
    for x, way, curl in ((112, -118, -16), (140, -62, 16)):
        talon(p, x, 98, 44, way, GOLD, curl, .3)
    p.shape(oval(126, 96, 19), leaf(p), 2)
    crest(p, 126, 96, 15, o.crest, MADDER)


def war_captain(p, rng):
    o = sitter("war captain", 52, "helmet", "surcoat", build="heavy", eyes="stern", brows="bushy", nose="hawk",
               mouth="grim", beard="full", moustache="flick", lacing=dark(GOLD, .15), cloth=mix(SUMI, INDIGO, .2),
               trim=MADDER, weave="kikko", band=VERMILION, crest=0, skin=SKINS[1], tilt=2)
    grounds.wash(p, MADDER, VERMILION, "shippo")
    with stage(p):
        bust(p, o, rng, crested_helmet)
        gear.wield(p, gear.command_fan, 30, 326, -5, o.skin, o.cloth)


CAST = ashigaru_spear, ashigaru_bow, ashigaru_gun, samurai, horseman, hatamoto, war_captain
