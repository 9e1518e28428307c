"""Ogres, tengu and the restless dead."""
from enemies import gear, grounds
from enemies.anatomy import both_sides, coat, joined, mirrored, shag, stripes, strokes, talon, teeth, wild_eye, wing
from enemies.beasts import MAW
from enemies.figure import bare_chest, behind_head, body, head, sitter, stage
from kit import faces, headgear
from kit.costume import robe
from kit.ink import along, corners, oval, polar
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, MADDER, MOSS, OCHRE, PINE, PRUSSIAN, SHELL, SUMI, VERMILION, WASHI,
                         dark, mix, pale)
from kit.portraits import head_space


def horn(p, outline, rings):
    p.shape(outline, p.bokashi((0, SHELL), (1, OCHRE)), 2.8)
    with p.clip(outline):
        for y in rings:
            p.line([(-60, y + 6), (0, y), (110, y), (170, y + 3), (200, y)], 1.8, BARK)


def ogre_jaws(p):
    maw = "96,224! 116,228 146,224 178,214! 172,246 140,262 108,256"
    p.shape(maw, MAW, 4)
    with p.clip(maw):
        p.fill(oval(136, 258, 24, 11), VERMILION)
        for x in range(102, 176, 10):
            edge = 237 - (x - 102) / 12
            p.shape(corners([(x, 214), (x + 10, 214), (x + 9, edge), (x + 1, edge)]), SHELL, 1.2)
    p.shape("152,256! 158,232 168,206! 170,232 166,250!", SHELL, 2)
    p.shape("106,253! 98,234 95,212! 108,234 117,257!", SHELL, 2)


def red_oni(p, rng):
    o = sitter("red oni", 50, "wild", "robe", build="heavy", eyes="demon", brows="bushy", nose="broad",
               skin=mix(VERMILION, MADDER, .15), sclera=pale(GOLD), eye_size=1.15, gaze=0, tilt=-6)
    grounds.wash(p, pale(PRUSSIAN, .2))
    grounds.cloud(p, "-10,250 100,236 310,226", 7, 38, pale(INDIGO, .2), rng)
    with stage(p):
        behind_head(p, o, rng)
        bare_chest(p, o.skin)
        pelt = joined(shag("246,232 300,256 322,284", rng, 6), "262,356 212,410! 110,410! 196,330")
        coat(p, pelt, GOLD, OCHRE, (300, 220), rng)
        stripes(p, pelt, "276,250 226,334 150,412", 10, 50, 11)
        with head_space(p, o):
            faces.skin(p, o)
            faces.features(p, o, rng)
            headgear.wild(p, o, rng)
            p.shape("202,178 222,150 252,130! 236,176 212,210", o.skin, 2.8)
            p.brush("212,186 222,166 238,150", 2.4)
            horn(p, "156,112! 166,62 200,14! 194,66 190,112! 173,118", (76, 88, 100))
            horn(p, "94,116! 78,76 78,24! 100,68 120,106! 108,115", (76, 88, 100))
            ogre_jaws(p)
        gear.wield(p, gear.iron_club, 36, 296, -6, o.skin, hand=1.3)


def blue_oni_head(p, rng, skin):
    hair = mix(VERMILION, OCHRE, .35)
    mane = mirrored("0,-96", shag("6,-96 62,-76 94,-20 88,44 50,90", rng, 24, -.7, 15), "0,96")
    coat(p, mane, hair, MADDER, (0, 20), rng, density=1.5)
    for _ in both_sides(p):
        p.shape("58,-12! 78,-26 98,-44! 90,-2 66,28!", skin)
        p.brush("68,10 76,-10 88,-26", 2.6)
        p.ring(72, 34, 10, 6.5, SUMI)
        p.ring(72, 34, 10, 3.5, GOLD)
    p.shape(mirrored("0,-66 42,-58 64,-24 64,10! 72,44 54,84 22,100 0,98"),
            p.bokashi((0, dark(skin, .25)), (.45, pale(skin, .12)), (1, skin)), 3.4)
    p.shape("-50,70! -42,44 -20,44 0,48 20,44 42,44 50,70! 24,76 0,72 -24,76", MAW, 3.4)
    teeth(p, "-24,46 0,50 24,46", 6, 13, 90)
    teeth(p, "-18,73 0,71 18,73", 5, 10, -90)
    for _ in both_sides(p):
        p.dot(32, -6, 30, p.glow(INDIGO), .8)
        wild_eye(p, 31, -5, 40, -16, GOLD, opening=.8)
        p.shape(joined("6,-12!", shag("10,-24 34,-38 62,-42", rng, 9, step=9), "58,-28! 30,-20"), hair, 1.8)
        talon(p, 37, 74, 46, -80, curl=-12, stout=.3)
        strokes(p, "24,22 46,30 58,56|20,14 38,17 54,8|3,-40 5,-28 3,-16|4,86 14,85 26,88", 2.8)
    p.shape(mirrored("0,2 8,8 13,18! 23,24 20,36 9,36! 0,40"), pale(skin, .15), 2.4)
    strokes(p, "-17,33 -12,29 -7,34|17,33 12,29 7,34", 4.4)
    horn(p, "-17,-52! -13,-100 6,-150! 12,-100 17,-52! 0,-46", (-66, -80, -94))


def blue_oni(p, rng):
    skin = mix(PRUSSIAN, ASAGI, .22)
    grounds.wash(p, mix(GOLD, MOSS, .35))
    grounds.rays(p, 176, 170, SHELL, .2)
    with stage(p):
        with p.at(14):
            bare_chest(p, skin)
        for x, y in along("76,268 100,330 170,356 240,326 270,256", 13):
            talon(p, x, y, 26, 90 - (x - 170) / 3, stout=.45)
        p.cord("76,268 100,330 170,356 240,326 270,256", 4, VERMILION)
        with p.at(176, 164, 1.2, 5):
            blue_oni_head(p, rng, skin)
        gear.wield(p, gear.cleaver, 30, 300, -1, skin, hand=1.3)


def ascetic_robe(p, o, pompom):
    robe(p, o)
    for stole, tufts in (("96,290 84,350 86,410", ((86, 332), (85, 382))),
                         ("240,266 222,340 212,410", ((228, 318), (215, 374)))):
        p.brush(stole, 24, o.trim, .5, 1, 1, key=2)
        for x, y in tufts:
            p.shape(corners([polar(x, y, 19 - 3 * (i % 2), i * 12) for i in range(30)]),
                    p.bokashi((0, pale(pompom)), (1, dark(pompom, .2))), 1.5)


def pillbox_cap(p, ink):
    p.shape("104,100! 104,70! 124,56! 148,64! 154,94! 130,102", ink, 2.4)
    for x in (112, 128, 144):
        p.line([(125, 60), (x, 98)], 1.2, GOLD)


def great_tengu(p, rng):
    o = sitter("great tengu", 70, "wild", "robe", build="long", eyes="demon", brows="bushy", nose="straight",
               mouth="grim", skin=mix(VERMILION, OCHRE, .15), beard="sage", moustache="droop", sclera=pale(GOLD),
               cloth=WASHI, weave="kikko", trim=PINE, gaze=-.6, tilt=3)
    grounds.wash(p, GOLD, weave="asanoha")
    with stage(p):
        wing(p, (236, 290), -84, 10, (dark(BARK, .4), BARK, OCHRE))
        wing(p, (70, 300), -96, -190, (dark(BARK, .4), BARK, OCHRE))
        behind_head(p, o, rng)
        ascetic_robe(p, o, VERMILION)
        head(p, o, rng, headgear.full_hair)
        with head_space(p, o):
            nose = "122,176 96,180 50,170 14,162 4,175 22,190 76,208 120,215"
            p.fill(nose, p.bokashi((0, o.skin), (1, mix(o.skin, MADDER, .35))))
            p.brush("121,164 114,177 96,180 50,170 14,162 4,175 22,190 76,208 120,215", 3.8, peak=.7, tail=.5)
            p.brush("16,169 50,177 88,187", 4, WASHI, opacity=.6)
            pillbox_cap(p, headgear.IRON)
        gear.wield(p, gear.feather_fan, 36, 350, -6, o.skin, WASHI)


def crow_head(p, rng):
    plumage = mix(SUMI, PRUSSIAN, .3)
    skull = joined("96,150 112,104 156,82", shag("196,88 232,130 240,200 236,262", rng, 22, step=15),
                   shag("220,280 170,304 124,286", rng, 16, .1, 14), "116,230")
    coat(p, skull, mix(plumage, PRUSSIAN, .5), dark(plumage), (70, 170), rng, density=1.4)
    p.shape("56,200! 150,186! 160,200! 110,226! 66,232!", MAW, 1.5)
    p.brush("140,202 104,212 76,212", 8, VERMILION)
    p.shape("162,196! 146,228 100,242 50,234! 100,222", p.bokashi((0, GOLD), (1, dark(OCHRE))), 2.6)
    p.shape("116,148! 134,172 166,194! 110,194 60,198 30,216! 42,180 76,156",
            p.bokashi((0, pale(GOLD, .4)), (1, OCHRE)), 3)
    strokes(p, "92,170 100,167 108,171", 5)
    p.brush("48,186 70,166 98,158", 3, SHELL)
    p.brush("128,160 158,150 200,124", 34, MADDER)
    wild_eye(p, 160, 148, 44, -20, GOLD, opening=.7)
    p.brush("126,146 154,126 204,108", 10, WASHI, key=1.4)
    p.cord("166,100 206,160 196,240 150,300", 3, SHELL)
    with p.at(14, 4):
        pillbox_cap(p, VERMILION)


def karasu_tengu(p, rng):
    o = sitter("karasu tengu", 30, "wild", "robe", cloth=mix(OCHRE, VERMILION, .25), trim=INDIGO, weave="lattice",
               skin=mix(SUMI, PRUSSIAN, .3))
    grounds.wash(p, mix(ASAGI, MOSS, .3), WASHI)
    grounds.moon(p, 170, 110, 92, SHELL)
    with stage(p):
        wing(p, (250, 300), -84, 10, (SUMI, headgear.IRON, INDIGO))
        wing(p, (76, 330), -104, -190, (SUMI, headgear.IRON, INDIGO))
        ascetic_robe(p, o, SHELL)
        with p.at(8, 0):
            crow_head(p, rng)
        gear.wield(p, gear.ringed_staff, 20, 300, -1, mix(GOLD, OCHRE, .5), o.cloth)


def lank_hair(p, o, rng):
    p.fill("150,68 113,82 97,110! 140,116 186,120! 204,84", p.bokashi((0, PRUSSIAN, .8), (1, PRUSSIAN, 0)))
    for guides in (("180,76 206,74 226,104", "196,170 226,160 256,170", "178,300 230,320 290,290"),
                   ("122,74 102,92", "88,160 70,160", "92,290 44,270")):
        faces.strands(p, *guides, 18, 10, SUMI, rng, 22)
        faces.strands(p, *guides, 9, 1.1, ASAGI, rng, 22, .6)
    strokes(p, "150,68 132,120 128,180 136,226|166,70 176,110 186,170", 3)
    strokes(p, "150,82 152,104 148,130|158,88 161,104 160,118|148,246 150,258 148,274", 5, MADDER)


def fallen_warrior(p, rng):
    o = sitter("fallen warrior", 50, "bald", "armour", build="gaunt", eyes="demon", brows="fierce", nose="hawk",
               mouth="shout", skin=mix(ASAGI, WASHI, .42), sclera=pale(GOLD, .3), lacing=mix(MADDER, ASAGI, .25),
               cloth=INDIGO, trim=INDIGO, band=pale(INDIGO, .5), gaze=0, tilt=9)
    grounds.wash(p, mix(INDIGO, PINE, .5), mix(PINE, ASAGI, .5))
    grounds.moon(p, 186, 130, 104, mix(ASAGI, PINE, .25))
    grounds.grave_boards(p, dark(PINE, .5))
    with stage(p):
        for x, y, way, length in ((250, 290, -80, 220), (270, 300, -78, 130), (90, 300, -104, 250)):
            gear.arrow(p, x, y, way, length, head=False)
        body(p, o, rng)
        head(p, o, rng, lank_hair)
        gear.arrow(p, 190, 366, -24, 110, head=False)
        gear.wield(p, gear.broken_sword, 34, 310, -12, o.skin, INDIGO)
    grounds.flame(p, 30, 84, .8, grounds.GHOST_FIRE)
    p.rect(0, 300, 300, 100, p.bokashi((0, ASAGI, 0), (1, pale(ASAGI), .85)))


def snowflake(p, x, y, r):
    for way in range(30, 390, 60):
        p.line([(x, y), polar(x, y, r, way)], 1.5, SHELL)
        fork = polar(x, y, r * .58, way)
        p.line(corners([polar(*fork, r * .32, way - 50), fork, polar(*fork, r * .32, way + 50)]), 1.2, SHELL)


def yuki_onna(p, rng):
    frost = pale(ASAGI, .55)
    o = sitter("yuki onna", 24, "long", "robe", woman=True, eyes="narrow", brows="willow", skin=mix(SHELL, ASAGI, .16),
               cloth=SHELL, trim=ASAGI, hair_ink=mix(SUMI, INDIGO, .5), sclera=frost, eye_size=1.15, tilt=-11)
    grounds.wash(p, INDIGO, mix(PRUSSIAN, ASAGI, .6))
    grounds.moon(p, 160, 130, 112, mix(ASAGI, PRUSSIAN, .25))
    with stage(p):
        streaming = "170,66 220,130 230,240", "250,50 280,150 280,260", "330,-10 340,130 340,300"
        faces.strands(p, *streaming, 22, 15, o.hair_ink, rng, 24)
        faces.strands(p, *streaming, 18, 1.2, frost, rng, 24, .7)
        behind_head(p, o, rng)
        p.shape("10,410! 20,350 60,312 124,280 216,256 268,290 306,340 312,410!",
                p.bokashi((0, SHELL), (1, frost)), 2.4)
        p.shape("136,240! 204,196! 216,280! 160,344! 132,296", p.bokashi((.3, ASAGI), (.75, o.skin)), 2)
        strokes(p, "218,252 196,306 150,356|128,278 142,330 206,412", 15, frost, peak=.5, head=.7, tail=1, key=1.6)
        strokes(p, "66,322 76,360 70,404|108,330 116,370 130,404", 2.6, PRUSSIAN)
        with head_space(p, o):
            faces.skin(p, o)
            faces.features(p, o, rng)
            p.shape("126,92! 104,110 93,150 90,200 84,290! 72,200 78,120 104,68 156,52 212,66 244,124 256,220 "
                    "290,330! 250,300! 258,380! 214,290 194,210 184,150 160,112", o.hair_ink, 2)
            faces.strands(p, "130,88 150,60", "190,134 240,124", "214,276 260,270", 13, 1.1, ASAGI, rng, opacity=.6)
            p.shape("112,232! 118,226 123,228! 128,226 137,232! 129,240 119,240", PRUSSIAN, 1)
            p.fill(oval(122, 233, 5, 2.2), SUMI)
        for spread in range(-3, 4):
            p.brush([(108, 252), (64, 256 + spread * 5), (18, 250 + spread * 15), (-26, 226 + spread * 26)],
                    11 - abs(spread) * 2, SHELL, .7, opacity=.6)
    for x, y, r in ((34, 70, 20), (66, 160, 11), (26, 196, 14), (44, 300, 16), (96, 26, 10), (252, 356, 15)):
        snowflake(p, x, y, r)
    grounds.flecks(p, rng, SHELL, 60, 2.2)


CAST = red_oni, blue_oni, great_tengu, karasu_tengu, fallen_warrior, yuki_onna
