"""Imps, ghostly lights and things that should not be alive."""
from enemies import grounds
from enemies.anatomy import IVORY, both_sides, clawed_hand, coat, joined, mirrored, shag, strokes, teeth, tube, wild_eye
from enemies.beasts import MAW, PINK
from kit import scenery
from kit.ink import along, box, corners, lerp, oval, polar
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, MADDER, MOSS, OCHRE, PINE, PLUM, PRUSSIAN, SHELL, SUMI, VERMILION,
                         WASHI, dark, mix, pale)


def kappa_head(p, rng, skin):
    head = mirrored("0,-58 40,-48 58,-14 62,20 42,52 0,68")
    p.shape(head, p.bokashi((0, dark(skin, .3)), (.5, skin), (1, pale(skin, .2))), 3)
    for _ in both_sides(p):
        p.dot(29, 2, 27, p.glow(dark(PINE)), .8)
        wild_eye(p, 30, 0, 38, -18, GOLD, opening=.85)
        strokes(p, "18,22 34,22 48,14|50,26 54,36 48,46", 1.8)
    p.shape("-42,34! 0,34! 42,34! 22,62 0,74! -22,62", OCHRE, 2.6)
    p.shape("-36,36! 0,34! 36,36! 18,55 0,63 -18,55", MAW, 1.4)
    p.shape("0,10 14,20 28,30 46,30! 24,42 0,56! -24,42 -46,30! -28,30 -14,20", p.bokashi((0, pale(GOLD)), (1, OCHRE)))
    strokes(p, "-9,24 -6,28 -5,33|9,24 6,28 5,33", 3)
    fringe = mirrored("0,-72 40,-64", shag("60,-48 72,-14 74,16", rng, 13),
                      shag("62,-8 48,-26 24,-28 4,-24", rng, 9, -.3, 9), "0,-18!")
    coat(p, fringe, dark(PINE, .5), dark(PINE, .75), (0, -70), rng, 2, 2)
    p.shape(oval(0, -62, 42, 16), WASHI, 2.6)
    p.shape(oval(0, -63, 33, 10), p.bokashi((0, PRUSSIAN), (1, pale(ASAGI))), 1.4)
    p.brush("-18,-62 -4,-59 14,-61", 2, SHELL)


def kappa(p, rng):
    skin = mix(MOSS, PINE, .28)
    grounds.wash(p, mix(ASAGI, PRUSSIAN, .35), WASHI)
    grounds.grass(p, rng, mix(PINE, ASAGI, .45), 330, 290, 40)
    with p.at(156, 0):
        p.shape(oval(6, 260, 108, 112), mix(BARK, OCHRE, .35), 3.4)
        for way in range(0, 360, 15):
            p.line([(6, 260), polar(6, 260, 108, way)], 1.6)
        p.shape(oval(6, 260, 92, 96), p.pattern("kikko", dark(mix(BARK, PINE, .5)), OCHRE, 1.5), 2.2)
        p.shape(mirrored("0,170 30,184 66,208 60,280 62,350! 0,350"), dark(skin, .12), 3)
        p.shape(mirrored("0,212 34,218 44,270 42,350! 0,350"), p.bokashi((0, pale(GOLD, .4)), (1, OCHRE)), 2)
        strokes(p, "0,214 0,280 0,340|-40,246 0,254 40,246|-43,278 0,286 43,278|-43,308 0,316 43,308", 2.2, head=.7)
    for arm, way, flip in (("100,220 56,272 42,216", -10, False), ("214,220 256,284 252,244", 12, True)):
        p.shape(tube(arm, 32, 22, 24, 17), skin)
        for x, y in along(arm, 9)[:-1]:
            p.dot(x + rng.uniform(-5, 5), y + rng.uniform(-5, 5), rng.uniform(1.6, 3.4), PINE, .7)
        x, y = along(arm, 2)[1]
        clawed_hand(p, x, y - 10, .88, way, skin, pale(MOSS, .35), flip)
    with p.at(148, 128, 1.14, -8):
        kappa_head(p, rng, skin)
    grounds.water(p, 300)


def onibi(p, rng):
    grounds.wash(p, dark(INDIGO, .5), INDIGO)
    p.dot(150, 200, 200, p.glow(PRUSSIAN), .8)
    grounds.grave_boards(p, dark(INDIGO, .55))
    blaze = ("16,-206! 8,-166 34,-130 48,-96! 62,-116 58,-148! 88,-104 82,-56! 96,-66 102,-88! 108,-24 90,42 50,82 "
             "0,94 -54,80 -92,36 -100,-20 -88,-72! -82,-48 -70,-40! -78,-90 -50,-150! -50,-116 -34,-98! -30,-156")
    rim, heart = dark(PRUSSIAN, .1), grounds.GHOST_FIRE[1]
    with p.at(150, 218):
        for scale, flip, top, foot in ((1, False, heart, rim), (.86, True, PRUSSIAN, heart),
                                       (.7, False, heart, pale(heart, .7)), (.52, True, pale(heart, .6), SHELL)):
            with p.at(0, 24 * (1 - scale), scale, flip=flip):
                p.shape(blaze, p.bokashi((0, top), (.8, foot)), 2, pale(heart, .5) if scale == 1 else top)
        for _ in both_sides(p):
            p.fill("10,-2! 26,-20 54,-34! 50,-8 32,4", p.bokashi((0, dark(INDIGO)), (1, PRUSSIAN)))
            p.dot(32, -10, 3.6, SHELL)
            strokes(p, "6,-12 14,-32 40,-48|30,10 34,28 31,50|3,12 5,17 4,22", 3.4, PRUSSIAN, opacity=.7)
        p.fill("-24,58! -18,36! -10,41! -4,31! 3,39! 11,32! 16,41! 20,37! 25,60! 12,55! 6,66! -2,57! -10,65! -14,56!",
               p.bokashi((0, dark(INDIGO)), (1, PRUSSIAN)))
    for x, y, scale in ((38, 84, .7), (262, 60, .55), (266, 310, .6), (34, 300, .45)):
        grounds.flame(p, x, y, scale, grounds.GHOST_FIRE)
    grounds.grass(p, rng, dark(INDIGO, .75), height=84, count=70)


def one_leg(p):
    skin = mix(WASHI, OCHRE, .35)
    p.shape("-14,60! 14,60! 18,100 10,134 16,152! -40,154! -38,144 -10,134 -12,104", skin)
    strokes(p, "8,92 8,108 3,122|-32,146 -32,150 -31,153|-25,143 -25,148 -24,153", 1.6)
    for x in (-34, 4):
        p.shape(box(x, 162, 10, 18), BARK, 2)
    p.shape(box(-46, 153, 70, 10), OCHRE, 2.2)
    p.cord("-30,152 -14,136 6,152", 4, VERMILION)


def karakasa(p, rng):
    grounds.wash(p, mix(INDIGO, ASAGI, .3), pale(ASAGI, .2))
    grounds.rain(p, rng)
    grounds.earth(p, 304, mix(INDIGO, ASAGI, .3))
    scenery.ripples(p, 0, 320, 300, 76, 22, WASHI, rng)
    with p.at(156, 156, .88, 9):
        one_leg(p)
        hem = along("106,62 56,84 0,90 -56,84 -106,62", 11)
        scallops = [q for a, b in zip(hem, hem[1:]) for q in ((*a, True), ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 6))]
        cone = joined("-16,-138! 16,-138! 54,-50", scallops, [(*hem[-1], True)], "-54,-50")
        for side in both_sides(p):
            p.shape(tube("60,-14 100,-12 112,-50" if side < 0 else "60,-10 98,4 108,-26", 13, 10, 10), IVORY, 2.2)
            clawed_hand(p, *((113, -58) if side < 0 else (110, -34)), .52, 14, IVORY)
        p.fill(cone, p.bokashi((0, pale(VERMILION, .2)), (.5, VERMILION), (1, dark(MADDER)), across=True))
        with p.clip(cone):
            p.line("-120,38 -56,60 0,66 56,60 120,38", 15, WASHI)
            p.line("-60,-108 0,-98 60,-108", 15, INDIGO)
            p.fill(corners("54,6 66,18 74,12 80,44 68,36 62,48"), SUMI)
            p.fill(corners("-66,14 -56,26 -62,44 -70,34 -78,40"), SUMI)
            for x, y in hem:
                p.line([(x * .14, -138), (x * .5, -50), (x, y)], 1.5, opacity=.7)
        p.shape(cone, "none", 3.2)
        p.shape("-13,-164! 13,-164! 15,-146! 25,-128! 8,-132! 0,-126! -8,-132! -25,-128! -15,-146!", INDIGO, 2.4)
        p.cord("-15,-146 15,-146", 3, GOLD)
        eye = "-38,-42! -20,-66 14,-68 38,-46! 20,-22 -16,-20"
        p.shape(eye, SHELL, 3)
        with p.clip(eye):
            strokes(p, "-38,-42 -28,-44 -20,-38|38,-46 28,-42 18,-46|26,-28 20,-34 14,-34", 1.3, VERMILION)
            for r, ink in ((17, SUMI), (15, GOLD), (8.5, SUMI)):
                p.dot(-5, -46, r, ink)
            p.dot(-10, -51, 3, SHELL)
        strokes(p, "-43,-39 -20,-64 14,-67 43,-45|-32,-74 0,-80 34,-78", 7)
        p.shape("-46,0! -20,8 16,7 48,-4! 30,30 0,40 -28,30", MAW, 3)
        teeth(p, "-32,6 0,9 34,3", 6, 10, 90)
        p.shape(tube("4,26 -14,60 -52,92 -92,92 -108,70", 34, 38, 30, 20, 6), p.bokashi((0, VERMILION), (1, PINK)))
        p.brush("4,24 -14,60 -52,92 -88,92", 2.2, MADDER)


def umibozu(p, rng):
    grounds.wash(p, mix(pale(SUMI, .35), PLUM, .3), pale(OCHRE, .5))
    grounds.cloud(p, "-10,40 90,14 200,18 310,50", 7, 38, mix(pale(SUMI, .22), INDIGO, .3), rng)
    grounds.rain(p, rng)
    with p.at(152, -16):
        hulk = mirrored("0,36 62,56 94,120 98,190 112,232 170,270! 170,400! 0,400")
        p.shape(hulk, p.bokashi((0, mix(SUMI, INDIGO, .8)), (.45, SUMI)), 3.4)
        p.brush("-84,128 -62,72 -10,48", 8, ASAGI, opacity=.5)
        for _ in both_sides(p):
            p.dot(44, 150, 56, p.glow(GOLD), .4)
            eye = "14,146! 44,132 74,128! 70,160 48,176 24,168"
            p.shape(eye, p.bokashi((0, OCHRE), (.6, pale(GOLD, .6))), 2)
            p.dot(43, 150, 8.5, SUMI)
            p.ring(43, 150, 13, 1.2, VERMILION)
            strokes(p, "10,132 40,118 80,114|22,182 50,190 76,174|84,196 92,230 124,258", 2.4, PRUSSIAN)
        strokes(p, "-56,236 -30,216 0,212 30,216 56,236|-40,92 0,86 40,92|-30,104 0,100 30,104", 3, PRUSSIAN)
        for x in (-70, -44, 20, 58, 82):
            y = rng.uniform(186, 230)
            p.brush([(x, y), (x * 1.04, y + 30), (x * 1.06, y + 64)], 2.6, ASAGI, .85, opacity=.45)
    grounds.water(p, 276)
    with p.at(150, 0):
        for _ in both_sides(p):
            scenery.breaker(p, -170, 304, .66, rng)
    with p.at(152, 296, .72, -16):
        scenery.boat(p, 0, 0, 1)
    scenery.breaker(p, -10, 400, .7, rng)
    scenery.breaker(p, 150, 410, .7, rng)


def bone(p, trail, weight, ink):
    p.shape(tube(trail, weight * 1.35, weight * .8, weight * .8, weight * 1.35), ink, 2)


def skull(p, bone_ink):
    jaw = mirrored("0,50 54,34! 54,78 34,108 0,118")
    p.shape(jaw, p.bokashi((0, mix(bone_ink, BARK, .5)), (1, bone_ink)), 3)
    p.fill(mirrored("0,50 42,44! 40,78 24,92 0,96"), SUMI)
    for x, y in along("-33,82 0,92 33,82", 8):
        p.shape(oval(x, y, 4.6, 8), IVORY, 1.4)
    for x, y in along("-35,58 0,66 35,58", 8):
        p.shape(oval(x, y, 5, 10), SHELL, 1.4)
    dome = mirrored("0,-92 48,-80 74,-40 70,-4! 76,18 62,36 46,38! 40,54! 20,57 0,59")
    p.shape(dome, p.bokashi((0, SHELL), (.55, bone_ink), (1, mix(bone_ink, BARK, .45)), across=True), 3.4)
    for _ in both_sides(p):
        p.dot(34, -2, 40, p.glow(INDIGO), .4)
        p.shape("10,-6! 30,-18 56,-26 62,-4 50,16 26,18", SUMI, 2)
        p.dot(35, 0, 17, p.glow(VERMILION), .9)
        p.dot(35, 0, 4.4, pale(GOLD, .5))
        strokes(p, "6,-16 28,-28 60,-34|60,-56 66,-36 64,-22|32,28 44,27 60,28|12,46 12,52 11,57|26,42 26,50 25,56", 2)
    p.fill("0,12! 8,24 12,38 5,41 0,36! -5,41 -12,38 -8,24", SUMI)
    strokes(p, "8,-92! 14,-76! 6,-66! 18,-54! 14,-40!|14,-76! 28,-72! 34,-60!|-52,-70! -42,-60! -46,-48!", 2.4, head=.8)


def gashadokuro(p, rng):
    bone_ink = mix(WASHI, OCHRE, .14)
    shaded = mix(bone_ink, INDIGO, .35)
    grounds.wash(p, dark(INDIGO, .7), dark(MADDER, .25))
    with p.at(204, 214, 1, -14):
        for _ in both_sides(p):
            for row in range(5):
                y, reach = 40 + row * 27, 84 + min(row, 3) * 9
                p.shape(tube([(reach - 14, y - 24), (reach, y - 4), (reach * .6, y + 16), (6, y + 4)], 8, 13, 13, 10),
                        mix(shaded, SUMI, row * .11), 2)
            bone(p, "8,24 56,8 112,6", 13, bone_ink)
        bone(p, "0,30 0,90 0,140", 19, shaded)
        for y in (-26, -10, 6):
            p.shape(oval(0, y, 20, 9), shaded, 2)
    bone(p, "92,250 52,300 16,370", 22, shaded)
    with p.at(164, 116, 1.06, -14):
        skull(p, bone_ink)
    grounds.earth(p, 366, dark(INDIGO, .7))
    for finger in ("18,222 72,232 108,266 116,300", "12,228 56,250 84,292 86,330", "4,236 34,266 52,308 50,346",
                   "-6,244 8,276 18,310 14,338"):
        joints = along(finger, 5)
        for a, b in zip(joints, joints[1:-1]):
            bone(p, [lerp(a, b, .08), lerp(a, b, .92)], 12, bone_ink)
        p.shape(tube(joints[-2:], 14, 9, 4), bone_ink, 2)
    for x, y in ((14, 218), (0, 228), (0, 208)):
        p.shape(oval(x, y, 12, 11), bone_ink, 2)
    for x, y, scale in ((32, 76, .7), (280, 190, .5)):
        grounds.flame(p, x, y, scale, grounds.GHOST_FIRE)
    for x in (176, 214, 252):
        scenery.cedar(p, x, 384, rng.uniform(50, 74), dark(PINE, .6))


CAST = kappa, onibi, karakasa, umibozu, gashadokuro
