"""Landmarks of Chugoku, Shikoku and Kyushu."""
import math

from kit import army, buildings, folk, furniture, heavens, land, scenery, trees, works
from kit.ink import along, corners, oval, trace
from kit.palette import *
from kit.sheet import hazed, lit
from kit.ui import blossom
from places.pieces import camellia, columns, gulls, islet, pine_bough, pines, surf, undergrowth, volcano

JADE = mix(PINE, ASAGI, .4)


def dune(p, crest, spine, rng, ripples):
    """A hill of sand; its lee side, to the right of `spine`, lies in shade."""
    body, line = land.down_to(crest, 1090), trace(crest)
    p.fill(body, p.bokashi((0, pale(GOLD, .45)), (.6, mix(OCHRE, GOLD, .5)), (1, OCHRE)))
    with p.clip(body):
        start = trace(spine)
        p.fill(start + corners([(1940, start[-1][1]), (1940, start[0][1] - 60), (start[0][0], start[0][1] - 60)]),
               p.bokashi((0, mix(PLUM, BARK, .5), .55), (1, PLUM, .05)))
        for row in range(ripples):
            drop, phase = 26 + row * (9 + row * .45), rng.uniform(0, 1.2)
            for left in range(-100, 1920, 330):
                xs = range(left + rng.randrange(60), left + 340, 24)
                p.brush([(x, land.height_at(line, x) + drop + math.sin(x / 34 + phase) * (2 + row * .3)) for x in xs],
                        2 + row * .2, mix(OCHRE, BARK, .55), opacity=.55)
    p.brush(crest, 3.4, BARK, head=.6, tail=.6)


def dunes(p, rng):
    haze = heavens.sky(p, "day", 420)
    heavens.cloud(p, 1500, 420, 900, 320, rng)
    land.water(p, 410, mix(PRUSSIAN, ASAGI, .5), rng, foot=800)
    islet(p, 1380, 480, 130, 30, rng)
    scenery.boat(p, 1700, 500, .5)
    heavens.streaks(p, 560, 640, haze, rng, 8)
    dune(p, "-20,520 300,400 640,360 1000,500 1400,640 1940,660", "640,360 720,480 620,620 860,800", rng, 7)
    dune(p, "-20,800 400,760 900,700 1400,620 1700,660 1940,740", "1400,620 1520,760 1440,900 1700,1090", rng, 18)
    for i, (x, y) in enumerate(along("520,1080 760,930 900,820 1120,742", 30)):
        p.fill(oval(x + (i % 2) * 18, y, 10 - i * .2, 4.5 - i * .08), BARK, .6)
    folk.put(p, 1170, 724, .8, folk.traveller, flip=True)
    trees.grass(p, (0, 980, 360, 110), 16, 120, PINE, rng)
    gulls(p, (200, 130, 600, 150), 5, rng)


def great_shrine(p, x, y, scale):
    """A gable-fronted sanctuary raised high on pillars, with crossed finials."""
    timber = mix(BARK, OCHRE, .4)
    with p.at(x, y, scale):
        for u in (-110, 0, 110, 170):
            works.post(p, (u, 260), (u, 0), 26, mix(timber, VERMILION, .4))
        buildings.storey(p, 120, 110, 0, 130, buildings.Style(post=dark(timber), wall=timber))
        buildings.veranda(p, 120, 110, 2, timber, 26)
        for dx, dy in ((96, -20), (-44, 10)):
            with p.at(dx, dy):
                if dx > 0:
                    p.shape("-140,-220! 0,-250! 70,-160 166,-96! 26,-66! -70,-130", dark(buildings.SHINGLE, .2), 2)
                else:
                    p.shape("-116,-130! 0,-236! 116,-126!", dark(timber, .3), 1.6)
                    works.post(p, (0, -128), (0, -232), 12, timber)
                    for side in (-1, 1):
                        p.brush([(0, -246), (side * 70, -164), (side * 168, -100)], 22, buildings.SHINGLE, .5, 1, 1,
                                key=2)
                for side in (-1, 1):
                    works.post(p, (side * 20, -240), (-side * 40, -326), 9, buildings.COPPER)
        works.post(p, (-44, -244), (96, -274), 12, buildings.COPPER)
        for t in (.25, .5, .75):
            p.shape(oval(-44 + 140 * t, -256 - 30 * t, 15, 7), GOLD, 1.4)


def izumo(p, rng):
    haze = heavens.sky(p, "gold", 900)
    for x, y, w, h in ((420, 820, 1200, 480), (1600, 800, 1000, 440)):
        heavens.cloud(p, x, y, w, h, rng, SHELL, pale(PLUM, .55))
    land.mountain(p, "-20,760 300,680 640,790 1200,740 1600,660 1940,740", 920, mix(PINE, PRUSSIAN, .4), haze, rng)
    land.forest(p, "-20,860 960,900 1940,850", 1100, "summer", rng, 40, firs=.4)
    great_shrine(p, 1100, 740, 1.4)
    works.stairs(p, (1040, 756), (640, 1090), 110, 330, 22, mix(BARK, OCHRE, .55))
    folk.put(p, 830, 940, .5, folk.swordsman, WASHI, pale(ASAGI))
    scenery.gold_cloud(p, 1560, 1040, 800, 170, rng)
    scenery.gold_cloud(p, 100, 1050, 460, 150, rng)
    for x in (230, 620, 1690):
        with p.at(x, 130):
            p.shape("-22,0! 22,0! 74,220! 0,236 -74,220!", p.bokashi((0, OCHRE), (1, furniture.STRAW)), 3)
            for u in range(-6, 7):
                p.line([(u * 3, 20), (u * 11, 224)], 1.4, BARK)
            p.cord("-38,76 0,84 38,76", 8, OCHRE)
    for x, y in along("-60,70 500,120 960,70 1500,100 1980,60", 21):
        with p.at(x, y - 20, 1, 35):
            p.shape(oval(0, 0, 50, 104), p.bokashi((0, furniture.STRAW), (1, mix(OCHRE, BARK, .5))), 3.5)
            for u in range(-4, 5):
                p.brush([(u * 4, -96), (u * 11, 0), (u * 4, 96)], 2, BARK, opacity=.7)


def itsukushima(p, rng):
    haze = heavens.sky(p, "dusk", 560)
    heavens.streaks(p, 120, 380, heavens.PEACH, rng)
    land.mountain(p, "-20,380 300,230 520,290 760,190 1200,380 1600,330 1940,440", 600, mix(PINE, INDIGO, .5), haze,
                  rng)
    land.forest(p, "-20,500 500,480 1200,540 1940,540", 660, "autumn", rng, 22)
    land.water(p, 650, haze, rng)

    def galleries():
        buildings.pagoda(p, 150, 570, .55, buildings.SHRINE)
        for x in range(0, 1000, 34):
            works.post(p, (x, 690), (x, 660), 5, VERMILION, 1)
        style = buildings.Style(buildings.SHINGLE, VERMILION, SHELL, heavens.LAMP)
        buildings.hall(p, 480, 630, .7, style, 170)
        for x, w in ((130, 260), (840, 260), (480, 130)):
            buildings.hall(p, x, 668, .56, style, w, 40)
    with land.mirrored(p, 690, .25):
        galleries()
    galleries()
    with land.mirrored(p, 900, .4, .55):
        works.torii(p, 1300, 900, 2.25, braced=True)
    scenery.ripples(p, 800, 900, 900, 180, 60, PRUSSIAN, rng, .9)
    for x in (1060, 1540):
        surf(p, x, 904, 250, rng)
    works.torii(p, 1300, 900, 2.25, braced=True)
    works.skiff(p, 420, 930, 1.1)
    trees.spray(p, "-20,30 200,100 460,70", "maple", rng)


def whirlpool(p, x, y, r, rng):
    def spiral(start, inner, outer):
        reaches = [inner + (outer - inner) * i / 16 for i in range(17)]
        return [(x + math.cos(start + 5.2 * t ** .6) * r * t, y + math.sin(start + 5.2 * t ** .6) * r * t * .42
                 + r * .1 * (1 - t) ** 2) for t in reaches]
    p.fill(oval(x, y + r * .04, r * 1.1, r * .48), p.glow(dark(INDIGO, .6)))
    for _ in range(int(r / 5)):
        inner = rng.uniform(.04, .7)
        p.brush(spiral(rng.uniform(0, math.tau), inner, inner + rng.uniform(.2, .45)), rng.uniform(3, 9),
                rng.choice((ASAGI, ASAGI, PRUSSIAN, SHELL)), .6, opacity=.9)
    for arm in range(5):
        trail = spiral(arm * math.tau / 5, .04, 1)
        p.brush(trail, r / 24, SHELL, .65, .1, 0, key=1.2)
        for cx, cy in along(trail, 34)[8:-2]:
            with p.at(cx, cy, r / 620 * rng.uniform(.7, 1.2), rng.uniform(-90, -20)):
                p.brush("-4,2 8,-6 21,-2 23,10", 9, SHELL, .25, .8, key=1)
            p.dot(cx + rng.uniform(-24, 24), cy - rng.uniform(8, 34), rng.uniform(1.5, 3.5), SHELL)


def naruto(p, rng):
    haze = heavens.sky(p, "dawn", 360)
    land.mountain(p, "300,340 640,270 900,320 1200,250 1600,340", 370, pale(PRUSSIAN, .3), haze, rng)
    land.water(p, 356, ASAGI, rng)
    works.ship(p, 1010, 430, .36)
    for flip, reach in ((False, 520), (True, 440)):
        with p.at(1920 * flip, 0, flip=flip):
            land.cliff(p, [(-30, 540), (-30, 250), (reach * .55, 290), (reach * .8, 400), (reach, 520)], OCHRE, rng)
            pines(p, [(20, 260), (reach * .55, 300)], 3, .6, rng)
            trees.grove(p, [(0, 260), (reach * .58, 304)], 7, 32, "summer", rng)
            land.foam(p, [(0, 546), (reach + 30, 526)], 30, rng)
    whirlpool(p, 1440, 690, 310, rng)
    whirlpool(p, 660, 830, 620, rng)
    land.cliff(p, "1600,1050 1680,860 1790,780 1900,850 1950,1050", OCHRE, rng)
    land.foam(p, "1540,1040 1940,1040", 50, rng, 7)
    scenery.breaker(p, 1480, 980, 1.6, rng)
    gulls(p, (600, 90, 800, 170), 8, rng)


def vine_bridge(p, rng):
    vine = mix(BARK, OCHRE, .25)

    def span(lift):
        return [(x, 470 + 170 * math.sin(math.pi * (x - 160) / 1600) - lift) for x in range(160, 1761, 80)]
    for x, anchor in ((460, 130), (620, 130), (780, 130), (1140, 1790), (1300, 1790), (1460, 1790)):
        y = land.height_at(span(70), x)
        p.cord([(anchor, 130), ((anchor + x) / 2, (130 + y) / 2 + 46), (x, y)], 5, vine)
    p.line(span(0), 24, dark(BARK, .5), dash="11 9")
    p.line(span(3), 17, pale(vine, .4), dash="8 12")
    folk.put(p, 1060, 632, .85, folk.traveller)
    folk.put(p, 700, 616, .8, folk.porter, MADDER)
    weave = along(span(0), 56)
    p.line([(x, y - 70 * (i % 2), 1) for i, (x, y) in enumerate(weave)], 4, dark(vine, .4))
    for lift in (-10, 36, 72):
        p.cord([(x, y + rng.uniform(-3, 3)) for x, y in span(lift)], 8, vine)
    for x, y in weave[2::4]:
        p.brush([(x, y), (x + 10, y + 30), (x - 4, y + rng.uniform(50, 110))], 4, dark(vine), .1, 1)


def iya(p, rng):
    haze = heavens.sky(p, "morning", 460)
    land.mountain(p, "200,360 600,190 900,320 1240,160 1700,340", 560, pale(PRUSSIAN, .2), SHELL, rng)
    p.rect(0, 556, 1920, 530, SHELL)
    with hazed(p, haze, .4):
        land.forest(p, "200,300 600,460 960,660 1300,480 1720,300", 860, "summer", rng, 24)
    heavens.fog(p, 620, 380, SHELL, .75)
    land.forest(p, "300,700 700,790 960,830 1200,790 1620,700", 1090, "summer", rng, 36)
    land.river(p, "980,810 880,880 1020,970 940,1100", 120, 760, rng, JADE)
    for x, y, w in ((720, 900, 110), (1190, 930, 130), (860, 1040, 120), (1260, 1060, 170)):
        land.rock(p, x, y, w, w * .55, rng, mix(land.STONE, ASAGI, .3))
        surf(p, x, y, w, rng)
    for flip in (False, True):
        with p.at(1920 * flip, 0, flip=flip):
            land.forest(p, "-20,100 200,220 400,460", 560, "summer", rng, 50)
            land.cliff(p, "-30,1090 -30,480 300,500 420,700 470,860 620,1090", mix(land.STONE, JADE, .3), rng)
            trees.grove(p, "-20,760 160,900 380,1070", 8, 74, "summer", rng)
            trees.trunk(p, 130, 520, 76, rng)
            trees.grove(p, "-20,60 180,40 340,0", 5, 76, "summer", rng)
    vine_bridge(p, rng)


def ashizuri(p, rng):
    heavens.sky(p, "day", 520)
    heavens.cloud(p, 1460, 520, 1100, 420, rng)
    land.water(p, 510, mix(PRUSSIAN, ASAGI, .6), rng, mix(PRUSSIAN, INDIGO, .3))
    works.ship(p, 1640, 590, .3)
    land.cliff(p, "-30,900 -30,330 500,320 960,370 1060,520 1030,660 1170,880", pale(land.STONE, .3), rng)
    buildings.pagoda(p, 420, 290, .55, storeys=2, w=60)
    land.forest(p, "-20,250 400,280 760,310 980,372", 400, "summer", rng, 32, firs=0)
    folk.put(p, 880, 322, .42, folk.monk, WASHI, flip=True)
    for x, y, w, h in ((1260, 880, 130, 170), (1420, 860, 90, 70)):
        land.rock(p, x, y, w, h, rng)
    land.foam(p, "0,910 700,900 1200,890 1500,870", 44, rng, 26)
    for x, y, size in ((900, 960, 1.2), (1240, 1010, 1.4)):
        scenery.breaker(p, x, y, size, rng)
    gulls(p, (1100, 560, 500, 180), 5, rng)
    for trail in ("-20,1060 200,900 460,860 680,760", "1940,1080 1800,900 1760,700", "1940,60 1760,150 1560,110"):
        scenery.bough(p, trail, 22, rng, dark(BARK, .4))
        for x, y in along(trail, 5):
            camellia(p, x + rng.uniform(-30, 30), y + rng.uniform(-50, 50), rng.uniform(40, 54), rng)


def plum_tree(p, x, y, scale, ink, rng, flip=False):
    """Elbowed black boughs with straight young shoots."""
    limbs = (("0,0 -30,-110! 40,-210! 10,-330! 70,-430", 44), ("30,-200 150,-230! 210,-320! 330,-340", 22),
             ("10,-320 -70,-370! -90,-460", 16), ("-26,-110 -120,-190! -130,-280", 16))
    with p.at(x, y, scale, flip=flip):
        for limb, weight in limbs[::-1]:
            scenery.bough(p, limb, weight, rng, dark(BARK, .6))
        for limb, _ in limbs:
            for sx, sy in along(limb, 10)[3:]:
                shoot = [(sx, sy), (sx + rng.uniform(-50, 70), sy - rng.uniform(50, 120))]
                p.brush(shoot, 4, dark(BARK, .5), .1, 1, .3)
                for bx, by in along(shoot, 5):
                    blossom(p, bx + rng.uniform(-9, 9), by, rng.uniform(6, 11), pale(ink, rng.uniform(0, .3)), GOLD)


def dazaifu(p, rng):
    haze = heavens.sky(p, "day", 600)
    land.mountain(p, "-20,480 400,340 800,460 1400,320 1940,470", 620, pale(PRUSSIAN, .25), haze, rng)
    land.forest(p, "-20,460 500,500 1400,490 1940,440", 720, "summer", rng, 46, firs=0)
    land.ground(p, "-20,680 1940,680", land.SAND, rng, tufts=0)
    buildings.hall(p, 980, 690, 1.55, buildings.SHRINE, 190, 90)
    for x in (520, 1440):
        works.stone_lantern(p, x, 740, .7, False)
    land.water(p, 790, JADE, rng, mix(JADE, PRUSSIAN, .5))
    for x in range(0, 1940, 80):
        land.rock(p, x, 800 + rng.uniform(-6, 6), rng.uniform(80, 130), rng.uniform(30, 56), rng)
    with land.mirrored(p, 1000, .3, .4):
        works.bridge(p, 480, 1440, 960, 170, VERMILION, 0, 1.7)
    folk.put(p, 900, 786, .72, folk.lady, PLUM, "shippo", WASHI, flip=True)
    works.bridge(p, 480, 1440, 960, 170, VERMILION, 70, 1.7)
    land.ground(p, "-20,900 300,920 500,980 600,1090", land.TURF, rng, tufts=20)
    land.ground(p, "1320,1090 1420,980 1640,920 1940,900", land.TURF, rng, tufts=20)
    plum_tree(p, 170, 1030, 1.8, mix(VERMILION, MADDER, .3), rng)
    plum_tree(p, 1770, 1030, 1.7, SHELL, rng, True)
    for x in (170, 1770):
        undergrowth(p, x, 1030, 190, rng)


def aso(p, rng):
    haze = heavens.sky(p, "day", 640)
    land.mountain(p, "-20,520 140,420 220,450 300,390 380,440 460,410 760,580", 660, pale(PRUSSIAN, .25), haze, rng)
    heavens.smoke(p, 1130, 400, 440, 520, rng, SHELL, pale(INDIGO, .5))
    p.shape(oval(1130, 384, 200, 34), dark(MADDER, .5), 3)
    heavens.smoke(p, 1130, 396, 300, 200, rng, SHELL, pale(INDIGO, .6))
    volcano(p, "380,660 700,540 930,380 1040,414 1200,416 1330,376 1560,520 1940,640", mix(BARK, MADDER, .3), MOSS, rng)
    p.rect(0, 650, 1920, 80, MOSS)
    land.ground(p, "60,720 240,600 290,590 330,604 380,590 430,604 620,720", MOSS, rng, 730, land.TURF, 0)
    land.ground(p, "-20,700 600,680 1200,650 1940,630", pale(MOSS, .15), rng, 900, land.TURF, 120)
    p.shape("760,770 1000,740 1360,750 1420,784 1100,810", p.bokashi((0, SHELL), (1, ASAGI)), 2.4, PINE)
    for x, y, size, flip in ((660, 790, .34, False), (1520, 770, .3, True), (1640, 790, .34, True)):
        folk.put(p, x, y, size, army.horse, BARK, "stand", None, flip=flip)
    land.ground(p, "-20,820 500,850 1200,900 1940,850", MOSS, rng, deep=PINE, tufts=220)
    for x, y, size, coat, gait in ((380, 1010, 1.15, mix(BARK, VERMILION, .3), "stand"), (660, 1020, .7, OCHRE, "walk"),
                                   (1440, 1010, 1, SHELL, "walk")):
        folk.put(p, x, y, size, army.horse, coat, gait, None, flip=x > 1000)


def takachiho(p, rng):
    haze = pale(MOSS, .6)
    p.rect(0, 0, 1920, 1080, p.bokashi((0, pale(ASAGI, .4)), (.4, haze)))
    rock = mix(land.STONE, PINE, .25)
    with hazed(p, haze, .5):
        land.forest(p, "600,140 960,260 1320,140", 460, "summer", rng, 30)
        columns(p, "680,380 960,440 1240,380", 690, 30, rock, rng)
    land.water(p, 680, pale(JADE, .4), rng, mix(JADE, PINE, .4))
    for flip in (False, True):
        with p.at(1920 * flip, 0, flip=flip):
            land.forest(p, "-20,-40 500,20 800,260", 380, "summer", rng, 44, firs=0)
            with hazed(p, haze, .18):
                columns(p, "480,250 660,280 820,380", 750, 48, rock, rng)
            trees.grove(p, "480,240 660,270 800,350", 7, 46, "summer", rng)
            surf(p, 680, 752, 280, rng)
            columns(p, "260,180 420,200 560,280", 880, 66, rock, rng)
            surf(p, 440, 886, 320, rng)
            columns(p, "-20,150 140,170 280,260", 1100, 92, dark(rock, .2), rng)
            trees.grove(p, "-20,130 300,160 540,230", 9, 72, "summer", rng)
    land.waterfall(p, 1240, 290, 810, 80, rng, 1.9)
    trees.grove(p, "1180,270 1320,250", 3, 48, "summer", rng)
    for x in (820, 980):
        p.fill(corners([(x, 0), (x + 70, 0), (x - 100, 900), (x - 280, 900)]),
               p.bokashi((0, SHELL, .35), (1, SHELL, 0)))
    works.skiff(p, 860, 950, 1.4)
    trees.spray(p, "1940,420 1740,500 1520,480", "maple", rng)


def sakurajima(p, rng):
    haze = heavens.sky(p, "sunset", 700)
    heavens.sun(p, 300, 600, 90)
    heavens.streaks(p, 300, 600, pale(GOLD, .2), rng, 7)
    heavens.smoke(p, 1180, 370, 400, 520, rng, pale(PLUM, .2), mix(VERMILION, OCHRE, .5))
    volcano(p, "300,710 600,590 820,370 900,340 1000,366 1080,350 1180,376 1250,366 1480,580 1900,710",
            mix(MADDER, PLUM, .4), mix(PINE, PLUM, .4), rng)
    trees.grove(p, "340,706 1860,706", 70, 17, "summer", rng)
    land.water(p, 714, haze, rng, mix(PRUSSIAN, PLUM, .35))
    land.glitter(p, 300, 720, 960, 130, heavens.LAMP, rng)
    scenery.boat(p, 760, 770, .45)
    works.ship(p, 1240, 910, .72, kind=1)
    with lit(p, heavens.PEACH, .7):
        land.ground(p, "-20,960 400,990 900,1090", land.TURF, rng, tufts=20)
        buildings.village(p, [(120, 1030), (330, 1060), (540, 1090)], .9, rng, (buildings.LAMPLIT, buildings.FARM))
        pine_bough(p, "-20,110 180,170 340,130 520,170", rng)


VIEWS = (dunes, izumo, itsukushima, naruto, iya, ashizuri, dazaifu, aso, takachiho, sakurajima)
