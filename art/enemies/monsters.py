"""The great monsters of the old tales."""
from enemies import grounds
from enemies.anatomy import (both_sides, coat, hatch, heading, joined, mirrored, paw, serpent_body, shag, stripes,
                             strokes, talon, teeth, tube, wild_eye)
from enemies.beasts import MAW
from kit.ink import along, oval, polar
from kit.palette import (BARK, GOLD, INDIGO, MADDER, MOSS, OCHRE, PINE, PLUM, PRUSSIAN, SUMI, TEXT_RED, VERMILION,
                         WASHI, dark, mix, pale)


def web(p, x, y):
    for way in range(0, 360, 24):
        p.line([(x, y), polar(x, y, 420, way)], 1, WASHI, .5)
        for r in range(40, 330, 26):
            p.line([polar(x, y, r, way), polar(x, y, r * .95, way + 12), polar(x, y, r, way + 24)], .9, WASHI, .4)


def spider_leg(p, rng, hip, knee, foot):
    talon(p, *foot, 26, heading(knee, foot) + 16, stout=.34)
    for segment, widths in (([knee, foot], (17, 15, 9)), ([hip, knee], (18, 22, 16))):
        outline = tube(segment, *widths)
        for x, y in along(segment, 9):
            p.brush(along([(x, y), polar(x, y, 19, heading(*segment) + rng.choice((-50, 50)))], 3), 2)
        p.fill(outline, OCHRE)
        with p.clip(outline):
            p.line(segment, 30, SUMI, dash="11 13")
        p.shape(outline, "none", 2.4)


def spider_face(p, rng):
    skin = mix(BARK, MADDER, .5)
    ruff = mirrored("0,-66", shag("6,-66 48,-52 70,-8 58,40 20,64", rng, 15, .5, 11), "0,66")
    coat(p, ruff, pale(SUMI, .75), pale(SUMI, .4), (0, 0), rng, 2.2)
    p.shape(mirrored("0,-46 34,-42 52,-12 50,24 32,54 0,64"), p.bokashi((0, dark(skin)), (.6, mix(skin, OCHRE, .35))))
    p.shape("-40,22! -18,26 0,22 18,26 40,22! 26,50 0,56 -26,50", MAW, 2.6)
    teeth(p, "-24,26 0,24 24,26", 6, 11, 90)
    teeth(p, "-16,52 16,52", 4, 10, -90)
    for _ in both_sides(p):
        talon(p, 30, -40, 42, -66, curl=-18, stout=.32)
        wild_eye(p, 25, -8, 36, -18, GOLD, opening=.85)
        strokes(p, "4,-12 22,-25 50,-30", 8)
        strokes(p, "14,12 30,12 44,22|4,-2 8,8 12,14 4,17", 2.4)
        for x, y, r in ((8, -34, 5), (21, -37, 3.6)):
            p.shape(oval(x, y, r), mix(VERMILION, GOLD, .3), 1.4)
        talon(p, 36, 26, 56, 106, curl=26, stout=.26)


def tsuchigumo(p, rng):
    grounds.wash(p, dark(PINE, .35), mix(PLUM, INDIGO, .4))
    web(p, 150, 110)
    grounds.earth(p, 336, dark(PLUM, .45))
    with p.at(150, 0):
        abdomen = oval(0, 112, 80, 86)
        p.fill(abdomen, p.bokashi((0, pale(GOLD, .2)), (.8, mix(OCHRE, BARK, .5))))
        with p.clip(abdomen):
            for _ in both_sides(p):
                for y in range(34, 170, 24):
                    p.brush([(90, y + 34), (44, y + 4), (3, y + 8)], 15, peak=.3, head=.8)
            p.brush("0,24 0,80 0,150", 12, VERMILION)
        hatch(p, abdomen, (0, 200), WASHI, rng, .8, 10, .4)
        p.shape(abdomen, "none", 3.2)
        for _ in both_sides(p):
            for leg in (((40, 180), (98, 58), (136, 112)), ((46, 196), (122, 128), (140, 216)),
                        ((46, 216), (118, 200), (128, 306)), ((36, 240), (88, 252), (76, 340))):
                spider_leg(p, rng, *leg)
    with p.at(150, 216, 1.06):
        spider_face(p, rng)


def serpent_head(p, ink, belly, horned=True):
    """Faces left, jaws open, with the neck joining at the origin."""
    if horned:
        for x, y, size, way in ((8, -6, 30, -8), (6, 8, 26, 20), (-6, -18, 40, -34)):
            talon(p, x, y, size, way, belly, -14, .3)
    p.shape("-54,-2! -4,-2! -6,14! -48,28! -36,12", MAW, 1.4)
    strokes(p, "-16,10 -44,13 -62,9 -78,15|-62,10 -70,6 -78,4", 3.4, VERMILION, head=.8, key=.7)
    talon(p, -44, 27, 13, -100)
    p.shape("-10,6! 12,4! 8,20 -20,30 -46,35 -52,28! -28,20", belly, 2.2)
    talon(p, -52, -2, 19, 84, curl=-12, stout=.3)
    teeth(p, "-40,-1 -22,2", 3, 8, 90)
    p.shape("-67,-6! -58,-15 -40,-18 -24,-25 0,-23 16,-8 13,10 -2,13 -12,5! -36,-1 -58,-1",
            p.bokashi((0, dark(ink, .2)), (1, pale(ink, .2))), 2.4)
    strokes(p, "-57,-12 -54,-13 -51,-10|-8,-6 -2,-2 -3,4|2,-12 8,-7 7,0|-46,-15 -42,-11 -42,-6", 1.8)
    p.dot(-25, -13, 14, p.glow(VERMILION), .7)
    p.shape("-36,-10! -26,-17 -13,-20! -17,-11 -26,-8", TEXT_RED, 1.4)
    p.brush("-24,-18 -24,-13 -24,-8", 2.6)
    p.brush("-40,-9 -27,-18 -6,-23", 4.6)


def orochi(p, rng):
    grounds.wash(p, dark(MADDER, .2), mix(VERMILION, OCHRE, .55))
    grounds.lightning(p, "164,-6! 150,14! 158,26! 142,44! 148,56! 134,90!|158,26! 172,40! 168,58!")
    far, near = dark(mix(PINE, INDIGO, .5), .2), mix(PINE, MOSS, .22)
    # neck, size and tilt of the head, whether it faces right
    necks = (("130,360 110,200 112,100 76,48", .74, -4, False), ("170,360 196,200 190,90 226,42", .74, 2, True),
             ("110,380 84,260 94,170 64,128", .8, -14, False), ("190,380 222,260 212,170 238,116", .8, 14, True),
             ("90,400 70,340 92,270 68,222", .9, -16, False), ("210,400 236,340 210,270 232,208", .9, 18, True),
             ("120,410 176,320 150,240 196,170 176,112", 1.2, -14, False),
             ("220,420 200,360 196,310 166,278", 1.1, -12, False))
    for i, (neck, scale, tilt, rightward) in enumerate(necks):
        ink = mix(far, near, i // 2 / 3)
        belly = mix(mix(OCHRE, BARK, .5), pale(GOLD, .3), i // 2 / 3)
        spine = along(neck, 12)
        serpent_body(p, spine if rightward else spine[::-1], (38 * scale, 36 * scale), ink, belly)
        with p.at(*spine[-1], scale, tilt, rightward):
            serpent_head(p, ink, belly)
    grounds.water(p, 362, dark(PRUSSIAN, .2))


def monkey_face(p, rng):
    mane = mirrored("0,-62", shag("6,-62 46,-48 66,-4 54,44 18,70", rng, 15, .8, 11), "0,76!")
    coat(p, mane, pale(BARK, .55), WASHI, (0, 0), rng, 2.4, 1.4)
    face = mirrored("0,-26! 16,-38 38,-32 44,-8 34,12 34,36 20,56 0,60")
    p.shape(face, p.bokashi((0, VERMILION), (1, pale(VERMILION, .35))), 2.4)
    p.shape("-27,28! -14,21 0,23 14,21 27,28! 18,48 0,53 -18,48", MAW, 2.4)
    teeth(p, "-9,23 9,23", 4, 7, 90)
    p.fill(oval(0, 47, 10, 4), VERMILION)
    for _ in both_sides(p):
        talon(p, 17, 23, 20, 94)
        talon(p, 12, 50, 12, -86)
        wild_eye(p, 20, -11, 27, -16, GOLD, opening=.8)
        strokes(p, "2,-13 18,-24 40,-25", 5.5)
        strokes(p, "3,9 6,12 8,10", 3.6)
        strokes(p, "10,2 22,4 34,-2|12,10 26,16 31,30|0,-3 4,-3 7,0|0,2 4,2 8,5", 1.6)


def nue(p, rng):
    fur, storm = mix(BARK, OCHRE, .2), mix(SUMI, INDIGO, .4)
    grounds.wash(p, mix(PLUM, INDIGO, .3), pale(PLUM, .35))
    grounds.lightning(p, "70,-6! 52,20! 58,34! 30,62! 34,80! 8,130!|58,34! 76,52! 72,74!")
    serpent_body(p, "190,52 236,34 274,70 268,130 240,176", (19, 22, 22, 24), mix(PINE, MOSS, .5), pale(GOLD))
    with p.at(186, 54, .78, -14):
        serpent_head(p, mix(PINE, MOSS, .5), pale(GOLD), horned=False)

    def tiger_leg(spine, way, scale):
        outline = tube(spine, 62 * scale, 40 * scale, 34 * scale)
        coat(p, outline, GOLD, OCHRE, (170, 150), rng, density=.5)
        stripes(p, outline, spine, 9, 30, 9)
        paw(p, *along(spine, 2)[1], 1.15 * scale, way, GOLD, 19)
    tiger_leg("240,200 268,256 252,304", 100, .85)
    tiger_leg("110,210 66,256 40,240", -130, .9)
    body = joined(shag("120,130 190,124 246,150 266,206", rng, 11), shag("256,226 200,262 120,256", rng, 12, -1))
    coat(p, body, dark(fur), fur, (90, 160), rng, density=1.5)
    grounds.cloud(p, "-6,320 90,346 200,346 310,330", 7, 40, storm, rng)
    tiger_leg("184,208 176,276 132,310", 140, 1.05)
    with p.at(112, 156, 1.08, -10):
        monkey_face(p, rng)
    grounds.cloud(p, "-6,384 150,396 310,380", 7, 38, dark(storm), rng)


CAST = tsuchigumo, orochi, nue
