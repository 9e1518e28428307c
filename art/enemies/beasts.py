"""Wild animals, and those that have lived long enough to learn tricks."""
from enemies import grounds
from enemies.anatomy import (both_sides, bushy, coat, hatch, joined, limb, mirrored, paw, shag, strokes, talon, teeth,
                             tube, wild_eye)
from kit.ink import along, oval, polar
from kit.palette import (ASAGI, BARK, BRUSH, GOLD, INDIGO, MADDER, MOSS, OCHRE, PINE, PLUM, PRUSSIAN, SHELL, SUMI,
                         VERMILION, WASHI, dark, mix, pale)

MAW = dark(MADDER, .55)
PINK = mix(SHELL, VERMILION, .42)


def wolf(p, rng):
    grey = mix(pale(SUMI, .42), PRUSSIAN, .2)
    grounds.wash(p, INDIGO, PRUSSIAN)
    grounds.moon(p, 104, 104, 88)
    grounds.cedars(p, rng, dark(INDIGO, .2), 440)
    body = joined(shag("186,96 250,132 296,196 320,260", rng, 20, step=17), "320,410! 112,410!",
                  shag("110,404 100,340 112,280 134,230", rng, 16, -1, 17))
    coat(p, body, dark(grey, .25), dark(grey, .5), (100, 120), rng)
    bib = joined(shag("196,200 222,270 206,340 160,400", rng, 18, step=18),
                 shag("150,396 112,340 112,280 134,230", rng, 14, -1, 17))
    coat(p, bib, pale(grey, .4), pale(grey, .85), (140, 160), rng, 2)
    p.shape("112,110! 122,64 140,30! 162,66 166,100!", dark(grey, .45))
    p.shape("40,194! 146,190! 152,212! 110,242! 56,254! 76,226", MAW, 2)
    p.shape("138,210! 104,218 78,232 50,232 40,244 62,248 100,240", p.bokashi((0, PINK), (1, VERMILION)), 1.8)
    teeth(p, "82,248 106,236 128,220", 5, 12, -108)
    talon(p, 62, 254, 27, -104)
    p.shape("146,204! 176,226! 134,258 88,272 58,268 52,254! 80,249 116,232", pale(grey, .8))
    teeth(p, "72,196 100,194 128,200", 6, 13, 96)
    talon(p, 54, 194, 34, 86, curl=-10)
    talon(p, 38, 194, 15, 90)
    head = joined("22,168! 58,150 90,132 112,104 150,88", shag("186,94 216,136 220,188 190,232 150,250", rng, 17),
                  "150,226 144,205! 112,193 80,196 62,190! 46,199 28,192")
    p.fill(head, p.bokashi((.1, dark(grey, .2)), (.42, grey), (.66, pale(grey, .85))))
    hatch(p, head, (10, 180), dark(grey, .6), rng, .9, 12)
    p.shape(head, "none", 3)
    p.shape("152,110! 172,60 202,26! 212,72 198,124!", dark(grey, .15))
    p.fill(joined("198,48! 202,80 194,114!", shag("186,114 168,104 180,72", rng, 6, step=9)), dark(MADDER, .45))
    p.shape("18,168 30,159 43,164 40,178 26,183", SUMI, 1.5)
    p.brush("24,167 30,163 36,164", 2.4, ASAGI)
    strokes(p, "52,156 62,164 62,178|66,148 78,158 79,176|82,140 92,152 94,168|104,176 136,182 156,206", 2.8)
    p.brush("28,192 46,199 62,190 80,196 112,193 146,205", 4.4, head=.5, tail=.5)
    p.brush("98,152 124,140 158,122", 22, dark(grey, .6), opacity=.7)
    wild_eye(p, 122, 143, 38, -24)
    p.brush("98,138 114,122 142,112", 6, pale(grey, .85))
    grounds.grass(p, rng, dark(INDIGO, .6), height=90)


def boar(p, rng):
    hide = mix(BARK, SUMI, .15)
    grounds.wash(p, OCHRE, pale(GOLD, .5))
    grounds.rays(p, 70, 230, SHELL, .16)
    grounds.earth(p, 330, mix(OCHRE, BARK, .5))
    for leg, ink in (("176,260 134,306 92,326", dark(hide, .5)), ("244,240 238,312 196,346", dark(hide, .2))):
        coat(p, tube(leg, 76, 36, 22), ink, dark(ink), (260, 160), rng)
        with p.at(*along(leg, 2)[1], 1, -24):
            p.shape("2,-12! -14,-10 -27,0! -12,1! -25,10! -10,14 4,12!", pale(SUMI, .12), 2)
    mane = joined(shag("104,140 140,82 200,52 260,52 320,80", rng, 30, .7, 11), "320,200! 140,200!")
    coat(p, mane, SUMI, hide, (120, 240), rng, 2)
    body = joined(shag("130,130 180,88 250,78 320,110", rng, 14), "320,270!",
                  shag("310,274 250,290 180,280", rng, 12, -1))
    coat(p, body, dark(hide, .2), mix(hide, OCHRE, .3), (60, 220), rng, density=1.6)
    p.shape("116,140! 100,104 104,72! 132,92 146,124!", dark(hide, .4))
    p.shape("60,262! 150,250! 160,284! 110,298 70,290", mix(hide, OCHRE, .45))
    p.fill("58,262! 140,252! 110,280 70,280!", MAW)
    head = joined("34,214! 72,190 102,146 140,116",
                  shag("180,116 218,160 224,220 196,268 152,288", rng, 18, step=12), "142,256! 104,268 54,268!")
    coat(p, head, hide, mix(hide, OCHRE, .55), (20, 250), rng, 3.2, 1.5)
    p.shape("168,152! 178,108 216,78! 222,120 200,162!", hide)
    p.fill("182,148! 190,116 210,96! 210,124 198,152!", mix(MADDER, BARK, .4))
    talon(p, 40, 240, 76, -104, curl=24, stout=.2)
    with p.at(42, 241, 1, -16):
        p.shape(oval(0, 0, 21, 30), p.bokashi((0, mix(PINK, BARK, .3)), (1, mix(MADDER, BARK, .5))), 3)
        for x in (-9, 7):
            p.fill(oval(x, 1, 4.6, 10), SUMI)
    strokes(p, "64,200 78,214 82,236|78,186 94,200 98,220|112,204 136,208 156,196|120,240 146,244 156,262", 3)
    p.shape("102,276! 84,244 84,204 102,166! 102,206 110,238 128,262!", p.bokashi((0, SHELL), (1, pale(OCHRE))), 2.6)
    p.brush("112,186 134,176 166,156", 24, SUMI, opacity=.6)
    wild_eye(p, 136, 180, 32, -26, VERMILION, opening=.6)
    p.brush("110,180 130,162 164,150", 8)
    grounds.cloud(p, "310,316 262,352 150,388 10,372", 8, 32, pale(OCHRE, .6), rng)
    grounds.cloud(p, "20,284 10,304", 2, 13, SHELL, rng)


def sake_flask(p):
    p.shape("-9,-48! 9,-48! 7,-30 24,-10 27,22 18,42! -18,42! -27,22 -24,-10 -7,-30",
            p.bokashi((.3, SHELL), (1, pale(ASAGI, .3)), across=True), 2.4)
    p.shape(oval(0, -48, 13, 4.5), BARK, 1.8)
    p.text(0, 24, "酒", 36, INDIGO, BRUSH, "middle", edge=1, edge_ink=INDIGO)
    p.cord("-9,-34 9,-34", 3.5, VERMILION)


def tanuki_head(p, rng, fur):
    for _ in both_sides(p):
        p.shape("26,-46! 40,-72 62,-74 68,-50 58,-26!", dark(fur, .6))
        p.fill("40,-46 48,-63 58,-62 57,-42", pale(fur, .45))
    head = mirrored("0,-56 34,-50", shag("56,-32 76,0 78,24", rng, 11), shag("74,30 50,50 24,58", rng, 7, -1), "0,62")
    coat(p, head, fur, pale(fur, .75), (0, 20), rng)
    for _ in both_sides(p):
        p.brush("8,-12 26,-26 54,-16", 13, pale(fur, .85))
        p.fill(joined("10,-6 26,-16 46,-10", shag("58,4 64,24 48,42", rng, 6, step=9), "28,28 14,12"), dark(fur, .8))
        wild_eye(p, 31, 1, 25, -10, opening=.7)
    p.shape("0,4 16,14 28,34 18,54 0,59 -18,54 -28,34 -16,14", pale(fur, .9), 1.6)
    p.shape("-24,34! 0,39 26,30! 14,50 -8,52", MAW, 2)
    p.fill(oval(3, 48, 9, 4), VERMILION)
    teeth(p, "-14,37 16,35", 2, 8, 90)
    p.shape("0,13 11,17 7,27 0,30 -7,27 -11,17", SUMI, 1)
    p.brush("-6,18 -1,16 4,17", 2, ASAGI)
    with p.at(2, -58, 1, -22):
        p.shape("-26,4! -12,-16 14,-18 38,-4! 16,12 -8,14", p.bokashi((0, pale(MOSS, .2)), (1, PINE)), 2.2)
        strokes(p, "-40,10 -20,2 32,-4|-12,1 -4,-8 4,-13|2,-1 10,-8 18,-12|-8,1 0,7 8,10|8,-2 16,3 22,5", 2)


def tanuki(p, rng):
    fur = mix(BARK, OCHRE, .38)
    grounds.wash(p, PINE, pale(MOSS, .3))
    grounds.moon(p, 236, 62, 42)
    grounds.bamboo(p, rng, dark(PINE, .25))
    grounds.earth(p, 338, mix(MOSS, PINE, .6))
    coat(p, bushy("210,330 262,300 276,214", rng, 30, 62, 58, 0), dark(fur, .75), fur, (220, 350), rng)
    p.shape(oval(166, 146, 104, 88), p.bokashi((0, pale(OCHRE, .5)), (1, OCHRE)), 3)
    for way in range(0, 360, 9):
        p.line([(166, 146), (polar(166, 0, 102, way)[0], polar(0, 146, 86, way)[1])], .9, BARK, .6)
    with p.at(152, 0):
        body = mirrored("0,150", shag("56,166 88,226 100,290 76,344", rng, 8), "0,360")
        coat(p, body, dark(fur, .25), fur, (0, 120), rng)
        p.shape(oval(0, 280, 72, 72), p.bokashi((0, SHELL), (1, pale(OCHRE, .4))), 2)
        strokes(p, "-6,306 0,311 6,318|6,306 0,312 -6,318", 2.6)
        for _ in both_sides(p):
            p.shape(oval(66, 346, 26, 29), dark(fur, .7))
            for x, y, r in ((66, 354, 11), (52, 337, 5), (65, 330, 5), (79, 336, 5)):
                p.dot(x, y, r, pale(fur, .3))
    limb(p, rng, "212,200 238,240 202,258", (40, 34, 26), dark(fur, .2), dark(fur, .7))
    paw(p, 196, 258, .75, 170, dark(fur, .7), 9)
    limb(p, rng, "92,204 58,206 42,176", (40, 32, 26), dark(fur, .7), dark(fur, .2))
    with p.at(40, 238, 1, 8):
        p.cord("0,-36 -6,-52 -4,-66", 3, VERMILION)
        sake_flask(p)
    paw(p, 40, 170, .75, -110, dark(fur, .7), 9)
    with p.at(148, 134, 1.06, -9):
        tanuki_head(p, rng, fur)
    grounds.grass(p, rng, dark(PINE, .4), height=44)


def sickle(p, x, y, turn, scale=1):
    with p.at(x, y, scale, turn):
        p.shape("6,-10! -26,-24 -62,-12 -84,30! -56,6 -26,0 4,10!", p.bokashi((0, PRUSSIAN), (.5, SHELL)), 2.4)
        p.brush("0,-2 -28,-13 -60,-2 -78,22", 1.6, ASAGI)


def kamaitachi(p, rng):
    fur = mix(OCHRE, VERMILION, .18)
    grounds.wash(p, mix(PINE, PRUSSIAN, .5), ASAGI)
    for _ in range(46):
        r, start = rng.uniform(50, 250), rng.uniform(0, 360)
        p.brush([polar(160, 190, r + i * 4, start + i * 22) for i in range(6)], rng.uniform(2, 11), SHELL,
                opacity=rng.uniform(.2, .6))
    coat(p, bushy("180,290 110,334 50,322 18,268", rng, 30, 44, 46, 0), fur, dark(fur, .55), (220, 280), rng)
    coat(p, tube("140,160 98,180 72,174", 30, 20, 16), dark(fur), dark(fur, .5), (160, 120), rng)
    sickle(p, 74, 174, -14, .82)
    spine = "128,108 190,122 236,176 230,250 176,292"
    coat(p, bushy(spine, rng, 50, 62, 58, 62, 40, reach=9), pale(fur, .1), dark(fur, .25), (90, 70), rng, density=1.4)
    p.brush("112,134 172,146 210,186 206,240 176,272", 20, WASHI, .3, .8)
    limb(p, rng, "220,256 246,300 226,330", (46, 24, 16), dark(fur, .15), dark(fur, .55))
    paw(p, 222, 334, .55, 130, dark(fur, .5), 20)
    limb(p, rng, "198,148 176,206 140,222", (38, 24, 18), fur, dark(fur, .5))
    sickle(p, 140, 222, -12, 1.16)
    p.shape(oval(108, 56, 13, 15), dark(fur, .35))
    p.shape("48,112! 104,108! 112,128! 62,142!", MAW, 1.5)
    teeth(p, "66,138 92,130", 3, 10, -100)
    p.shape("108,118! 136,134! 100,148 66,150 58,141! 86,133", WASHI, 2.4)
    teeth(p, "68,114 94,116", 3, 9, 94)
    talon(p, 55, 111, 19, 92)
    head = joined("34,96! 62,80 90,60 128,54", shag("154,70 166,104 146,136 120,142", rng, 9), "108,120! 78,114 48,113")
    coat(p, head, fur, pale(fur, .75), (20, 100), rng)
    p.shape("130,72! 136,46 156,40 166,58 154,82!", fur)
    p.fill(oval(150, 60, 7, 11), MAW)
    p.brush("56,96 86,90 122,74", 24, dark(fur, .7), opacity=.85)
    wild_eye(p, 92, 87, 29, -20, VERMILION, opening=.6)
    p.shape(oval(37, 98, 7, 6), SUMI, 1)
    strokes(p, "56,104 30,112 8,130|56,102 30,82 10,76|62,106 100,102 128,108", 1.4, SHELL)
    for x, y, turn in ((250, 54, 30), (34, 212, 110), (274, 340, -40), (130, 376, 70), (206, 26, 160)):
        with p.at(x, y, 1, turn):
            p.shape("-13,0! 0,-7 13,0! 0,0! 2,7", VERMILION, 1.2)


def cat_head(p, rng):
    for side in both_sides(p):
        p.shape("22,-46! 46,-76 70,-92! 76,-56 64,-18!", OCHRE if side > 0 else pale(SUMI, .1))
        p.fill("42,-48! 65,-76! 66,-50 60,-32!", PINK)
    head = mirrored("0,-54 40,-46", shag("64,-22 76,10 66,38", rng, 10), "40,56 0,68")
    p.fill(head, p.bokashi((.4, SHELL), (1, pale(OCHRE, .65))))
    with p.clip(head):
        p.fill("8,-60 10,-20 30,12 90,20 90,-60", OCHRE)
        p.fill("-30,-60 -44,-22 -60,6 -100,10 -90,-60", pale(SUMI, .1))
        strokes(p, "80,-8 66,-6 54,-2|84,8 68,8 56,12", 5, BARK)
    p.shape(head, "none", 3)
    p.shape("-40,26! -18,34 0,27! 18,34 40,26! 24,52 0,60 -24,52", MAW, 2.4)
    p.fill(oval(0, 52, 12, 6), VERMILION)
    for _ in both_sides(p):
        wild_eye(p, 31, -4, 40, -17, mix(GOLD, MOSS, .35), True, .72)
        talon(p, 21, 33, 17, 96)
        teeth(p, "6,31 12,33", 2, 6, 90)
        strokes(p, "30,18 66,12 104,16|32,23 68,26 102,38|9,2 11,10 16,16", 1.6)
    p.shape("-8,14! 8,14! 0,23!", PINK, 1.6)
    p.line("0,23 0,28", 1.8)
    towel = "-50,-38! -36,-66 4,-74 42,-62 50,-40! 24,-34 0,-30 -26,-34"
    p.shape("-36,-62! -70,-50 -92,-18! -76,-20! -70,-4! -46,-38!", p.pattern("shippo", SHELL, PRUSSIAN, .5), 2.2)
    p.shape(towel, p.pattern("shippo", SHELL, PRUSSIAN, .5), 2.4)
    strokes(p, "-40,-52 -8,-52 30,-44|-20,-66 10,-62 38,-52", 1.8)


def nekomata(p, rng):
    grounds.wash(p, PLUM, pale(MADDER, .25), "asanoha")
    for trail in ("190,370 250,310 240,210 262,118", "190,370 270,350 286,270 276,214"):
        tail = tube(trail, 24, 24, 22, 14)
        p.shape(tail, p.bokashi((.1, pale(SUMI, .1)), (.2, OCHRE), (.4, OCHRE), (.5, SHELL)))
        grounds.flame(p, *along(trail, 2)[1], .85, grounds.GHOST_FIRE, 8)
    kimono = "100,190! 180,186! 212,250 216,330 232,410! 62,410! 76,320 72,250"
    p.shape(kimono, p.pattern("asanoha", VERMILION, pale(VERMILION, .5), .9), 3)
    p.shape("106,190! 176,186! 140,266!", SHELL, 2)
    strokes(p, "102,194 122,240 146,274|180,190 156,246 116,302", 13, INDIGO, peak=.5, head=1, tail=1, key=1.8)
    p.shape("74,304! 146,310 214,302! 218,346! 146,354 72,346!", p.pattern("kikko", dark(INDIGO), GOLD, .6), 2.6)
    for arm, sleeve, way in (("70,250 38,216 36,172", "90,214! 96,290 50,312! 22,280 22,232! 56,216!", -20),
                             ("210,250 200,262 172,246", "184,204! 226,222 244,296! 208,312 196,270 200,236", 160)):
        p.shape(tube(arm, 34, 28, 26), SHELL)
        p.shape(sleeve, p.pattern("asanoha", dark(VERMILION, .12), pale(VERMILION, .5), .9), 2.8)
        paw(p, *along(arm, 2)[1], .8, way - 60 if way < 0 else way, SHELL)
    p.cord("104,198 140,212 178,194", 6, MADDER)
    with p.at(138, 132, 1.02, 9):
        cat_head(p, rng)
    p.shape(oval(136, 216, 10), GOLD, 1.8)
    p.line("136,217 136,225", 2)


def fox_head(p, rng):
    for _ in both_sides(p):
        p.shape("12,-36! 28,-68 50,-90! 58,-54 46,-16!", SHELL, 2.6)
        p.fill("26,-38! 47,-72! 48,-48 42,-28!", VERMILION)
    head = mirrored("0,-42 28,-38", shag("46,-20 56,4 50,22", rng, 13, step=10), "28,36 14,58 0,68")
    p.shape(head, p.bokashi((.3, SHELL), (1, pale(GOLD, .55))), 2.8)
    for _ in both_sides(p):
        strokes(p, "10,12 28,-4 50,-18|26,22 38,17 50,10|9,-16 14,-24 24,-28", 7, VERMILION)
        wild_eye(p, 25, 1, 29, -32, GOLD, True, .4)
        strokes(p, "10,14 9,32 6,50|34,28 20,44 9,62", 1.9)
        talon(p, 16, 50, 11, 92)
    p.fill("0,-36! 5,-24 0,-14! -5,-24", VERMILION)
    p.shape("-7,54 0,52 7,54 0,64", SUMI, 1.2)


def nine_tails(p, rng):
    grounds.wash(p, dark(PLUM, .3), MADDER)
    grounds.moon(p, 150, 140, 128, mix(VERMILION, MADDER, .3))
    for place in (4, -4, 3, -3, 2, -2, 1, -1, 0):
        way, reach = place * 24 - 90, (250, 246, 204, 160, 142)[abs(place)]
        curl = 9 * (place > 0) - 9 * (place < 0)
        spine = [(150, 270), polar(150, 270, reach * .5, way + curl), polar(150, 270, reach * .8, way + curl * .7),
                 polar(150, 270, reach + 8, way - curl * .5)]
        tail = bushy(spine, rng, 8, 30, 50, 0)
        p.fill(tail, mix(GOLD, OCHRE, place % 2 * .7))
        with p.clip(tail):
            p.dot(*spine[-1], 96, p.glow(SHELL))
        hatch(p, tail, (150, 290), BARK, rng, .7, 22, .4)
        p.shape(tail, "none", 2.2)
    grounds.earth(p, 352, dark(PLUM, .5))
    with p.at(150, 0):
        coat(p, mirrored("0,190 36,204 46,270 74,312 72,362! 0,364"), SHELL, pale(GOLD, .3), (0, 150), rng, density=.4)
        for _ in both_sides(p):
            paw(p, 60, 360, .62, 50, SHELL, 10)
            p.shape(tube("25,260 22,320 19,362", 30, 20, 17), SHELL, 2.4)
            paw(p, 20, 366, .62, 90, SHELL, 10)
        ruff = mirrored("0,180", shag("40,190 48,236 28,278 4,302", rng, 11), "0,312!")
        coat(p, ruff, pale(GOLD, .5), SHELL, (0, 150), rng, 2.2, .5)
    with p.at(148, 184, .96, -8):
        fox_head(p, rng)
    for x, y, scale in ((24, 62, .6), (276, 58, .6), (40, 336, .9), (262, 340, .9)):
        grounds.flame(p, x, y, scale, grounds.GHOST_FIRE)


CAST = wolf, boar, tanuki, kamaitachi, nekomata, nine_tails
