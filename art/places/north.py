"""Landmarks of Tohoku and Kanto."""
from kit import army, beasts, buildings, folk, furniture, heavens, land, scenery, trees, works
from kit.ink import box, oval
from kit.palette import *
from kit.sheet import hazed, lit
from places.pieces import canopy, cedar_wood, islet, plain_torii, undergrowth

ASH = mix(WASHI, INDIGO, .22)


def cairn(p, x, y, scale, rng):
    with p.at(x, y, scale):
        for row in range(6):
            for i in range(max(1, 4 - row)):
                land.rock(p, (i - max(0, 3 - row) / 2) * 44 + rng.uniform(-5, 5), -row * 22, 58 - row * 5, 32, rng, ASH)


def pinwheel(p, x, y, scale, ink):
    with p.at(x, y, scale):
        p.line("0,0 4,-110", 3, BARK)
        for blade in range(4):
            with p.at(4, -110, 1, blade * 90 + x):
                p.shape("0,0! 0,-34! 18,-26 18,-10!", ink if blade % 2 else pale(ink, .35), 1.5)
        p.dot(4, -110, 4, GOLD)


def jizo(p, x, y, scale):
    stone = p.bokashi((0, pale(land.STONE, .3)), (1, mix(land.STONE, INDIGO, .45)), across=True)
    with p.at(x, y, scale):
        p.shape(box(-62, -26, 124, 26), stone, 1.6)
        p.shape("-40,-26! -44,-100 -34,-150 0,-162 34,-150 44,-100 40,-26!", stone, 1.6)
        for fold in ("-36,-92 0,-66 36,-92", "-34,-68 0,-46 34,-68", "-26,-120 -30,-70 -26,-30",
                     "26,-120 30,-70 26,-30"):
            p.brush(fold, 1.6)
        p.shape("-30,-156! 0,-148 30,-156! 30,-122 0,-98 -30,-122", VERMILION, 1.4)
        p.shape(oval(0, -180, 27, 29), stone, 1.6)
        p.shape("-29,-190! -20,-210 0,-216 20,-210 29,-190! 0,-196", VERMILION, 1.4)
        for stroke in ("-18,-181 -11,-178 -5,-181", "18,-181 11,-178 5,-181", "-6,-163 0,-162 6,-163",
                       "-3,-170 3,-170"):
            p.brush(stroke, 1.8, head=.5, tail=.5)
        p.line("-52,-26 -52,-206", 3.4, dark(land.STONE, .5))
        p.line(oval(-52, -218, 10, 13), 2.4, GOLD, closed=True)


def osorezan(p, rng):
    haze = heavens.sky(p, "snow", 560)
    land.mountain(p, "-20,460 220,380 440,450 760,250 1060,450 1400,390 1700,440 1940,380", 580, mix(PINE, INDIGO, .5),
                  haze, rng)
    land.water(p, 560, pale(ASAGI, .5), rng, mix(ASAGI, PINE, .12), 1000)
    p.brush("-20,800 400,760 900,790 1400,690 1940,640", 44, mix(GOLD, MOSS, .3), .5, 1, 1, .8)
    land.ground(p, "-20,812 400,772 900,802 1400,702 1940,652", pale(ASH, .6), rng, deep=mix(ASH, INDIGO, .4), tufts=0)
    for _ in range(70):
        y = rng.uniform(830, 1080)
        p.fill(oval(rng.uniform(0, 1920), y, 70, 7), GOLD, .35)
        land.rock(p, rng.uniform(0, 1920), y, (y - 740) * rng.uniform(.1, .25), (y - 740) * .09, rng, ASH)
    for x, y, h in ((170, 860, 420), (1760, 740, 460)):
        with p.group('opacity=".75"'):
            heavens.smoke(p, x, y, h, 130, rng, SHELL, pale(GOLD, .5))
    for x, y, size in ((620, 850, .6), (1010, 870, .7), (330, 1010, 1.4), (820, 1050, 1.15), (1800, 1040, 1.4)):
        cairn(p, x, y, size, rng)
    jizo(p, 1400, 1010, 2.5)
    for x, y, ink in ((520, 1040, VERMILION), (1130, 1030, VERMILION), (1200, 1070, PLUM), (1630, 1060, VERMILION)):
        pinwheel(p, x, y, 1.4, ink)
    scenery.geese(p, "980,220 1080,170 1200,190", 3, 1, rng)


def towada(p, rng):
    haze = heavens.sky(p, "day", 430)
    heavens.cloud(p, 1380, 380, 800, 260, rng)
    land.mountain(p, "-20,340 300,290 640,330 900,270 1300,340 1700,300 1940,330", 450, mix(PRUSSIAN, MADDER, .25),
                  haze, rng)
    land.forest(p, "-20,400 500,420 1200,424 1940,396", 460, "autumn", rng, 14, firs=.05)
    land.water(p, 462, ASAGI, rng, mix(PRUSSIAN, INDIGO, .35))
    for skyline, foot, r in (("-20,490 300,470 620,520 900,574", 590, 19),
                             ("980,716 1240,620 1600,560 1940,550", 730, 25)):
        with land.mirrored(p, foot, .28):
            land.forest(p, skyline, foot, "autumn", rng, r)
        land.forest(p, skyline, foot, "autumn", rng, r)
    islet(p, 700, 770, 150, 50, rng, land.STONE)
    scenery.boat(p, 1080, 560, .4)
    works.skiff(p, 1080, 880, .7)
    land.forest(p, "-20,800 260,880 620,1010 1100,1070 1600,1000 1940,900", 1120, "autumn", rng, 58, firs=.1)
    trees.spray(p, "-20,40 260,130 600,110", "maple", rng, size=24)


def chusonji(p, rng):
    p.rect(0, 0, 1920, 1080, p.bokashi((0, PINE), (.55, pale(MOSS, .5))))
    cedar_wood(p, 700, pale(MOSS, .4), rng)
    trees.grove(p, "0,620 1920,620", 30, 60, "summer", rng)
    heavens.halo(p, 960, 450, 560, heavens.LAMP, .9)
    land.ground(p, "-20,700 600,660 1300,660 1940,700", land.TURF, rng, tufts=150)
    works.rampart(p, 600, 1340, 660, 740, rng, 28)
    with p.at(960, 660, 1.9):
        buildings.plinth(p, 134, 134, 0, 12)
        buildings.storey(p, 108, 108, 12, 100, buildings.GILDED)
        buildings.veranda(p, 108, 108, 16, buildings.GILDED.post)
        buildings.eaves(p, 108, 108, 94, buildings.Style(GOLD, mix(GOLD, OCHRE, .6)), 108, 104, 50)
        buildings.finial(p, 196, 30)
    works.stairs(p, (900, 700), (860, 1090), 220, 600, 13)
    for x in (620, 1190):
        works.stone_lantern(p, x, 850, 1)
    for x in (470, 1300):
        trees.grove(p, [(x, 960), (x + 110, 1010)], 3, 60, "autumn", rng)
    folk.put(p, 930, 930, .85, folk.monk)
    for x, y, w in ((440, 830, 84), (1480, 840, 90), (150, 1060, 180), (1770, 1080, 190)):
        trees.trunk(p, x, y, w, rng)
        undergrowth(p, x, y, w * 1.4, rng)
    canopy(p, rng)


def matsushima(p, rng):
    haze = heavens.sky(p, "night", 520)
    heavens.stars(p, 340, rng)
    heavens.moon(p, 1080, 230, 130)
    scenery.mist(p, 1000, 310, 520, 16, pale(haze))
    scenery.ridge(p, "-20,500 300,470 700,510 1400,500 1700,460 1940,490", 530, INDIGO, haze, rng)
    land.water(p, 520, pale(haze, .2), rng)
    land.glitter(p, 1080, 530, 1060, 200, pale(GOLD, .5), rng)
    with hazed(p, haze, .5):
        for x, y, w in ((160, 556, 130), (480, 546, 90), (800, 560, 120), (1330, 550, 100), (1600, 566, 150),
                        (1850, 548, 90)):
            islet(p, x, y, w, w * .24, rng)
    with hazed(p, PRUSSIAN, .25):
        for x, y, w in ((620, 670, 220), (1400, 690, 190), (1780, 740, 260), (230, 700, 160)):
            islet(p, x, y, w, w * .34, rng)
    scenery.boat(p, 1000, 690, .6)
    works.skiff(p, 1090, 900, .8)
    with lit(p, ASAGI, .35):
        islet(p, 1570, 1010, 330, 170, rng)
        islet(p, 370, 1030, 560, 190, rng)
        buildings.hall(p, 400, 850, .8, buildings.LAMPLIT, 70, 66)


def yamadera(p, rng):
    haze = heavens.sky(p, "day", 620)
    heavens.cloud(p, 1450, 520, 900, 400, rng)
    land.mountain(p, "600,600 900,470 1200,560 1560,440 1940,540", 720, mix(PRUSSIAN, PINE, .3), haze, rng)
    p.rect(0, 716, 1920, 370, haze)
    with hazed(p, haze, .3):
        land.forest(p, "900,760 1300,700 1600,650 1940,680", 860, "summer", rng, 20, haze)
        land.paddies(p, 880, 1090, (MOSS, trees.LEAF), rng, 1600)
        buildings.village(p, [(1500, 910), (1620, 930), (1760, 900), (1850, 950)], .4, rng)
    land.forest(p, "-20,240 240,300 560,480 900,700 1400,1060", 1100, "summer", rng, 44)
    land.cliff(p, "740,1000 800,700 770,520 830,440 1050,436 1110,560 1070,720 1180,1040", pale(OCHRE, .4), rng)
    buildings.hall(p, 940, 440, 1.25, buildings.Style(buildings.COPPER, VERMILION, mix(VERMILION, MADDER, .5)), 46, 42)
    land.cliff(p, "120,700 150,560 600,550 640,720", pale(OCHRE, .4), rng)
    buildings.hall(p, 380, 556, 1.1, buildings.TEMPLE, 120, 70)
    trees.grove(p, "130,600 160,700 400,710 620,700 630,600", 14, 48, "summer", rng)
    works.stairs(p, (400, 566), (620, 820), 80, 130, 16)
    works.stairs(p, (620, 820), (380, 1090), 130, 260, 13)
    trees.grove(p, "60,720 320,760", 5, 56, "summer", rng)
    trees.grove(p, "760,900 900,1020 1300,1070", 9, 66, "summer", rng)
    scenery.pine(p, 1090, 680, .7, rng)
    trees.grove(p, "1060,690 1100,700", 2, 36, "summer", rng)
    folk.put(p, 490, 980, .6, folk.monk, flip=True)
    folk.put(p, 530, 730, .36, folk.traveller)
    trees.fir(p, 90, 1140, 520, rng)


def shirakawa(p, rng):
    haze = heavens.sky(p, "morning", 560)
    land.mountain(p, "300,500 700,360 960,440 1240,330 1700,480", 620, pale(PRUSSIAN, .3), haze, rng)
    land.forest(p, "-20,300 400,440 960,600 1500,460 1940,320", 800, "autumn", rng, 40)
    land.ground(p, "-20,780 960,740 1940,780", mix(OCHRE, MOSS, .45), rng, tufts=120)
    land.road(p, "990,740 940,850 820,1100", 190, 900, rng)
    buildings.house(p, 1500, 780, 1.8)
    works.stockade(p, "-20,860 400,846 760,850", 170, rng)
    works.stockade(p, "1160,850 1600,856 1940,876", 170, rng)
    for x, swing in ((770, 80), (1150, -80)):
        p.shape([(x, 600, 1), (x + swing, 620, 1), (x + swing, 826, 1), (x, 856, 1)], dark(works.WOOD), 3)
        works.post(p, (x, 870), (x, 520), 38, works.WOOD, 2.4)
    works.post(p, (710, 580), (1210, 580), 30, works.WOOD, 2.4)
    with p.at(950, 540, 1.5):
        buildings.ridged_roof(p, 150, 30, 0, buildings.Style(buildings.SHINGLE), 26)
    p.shape(box(1124, 630, 54, 180), pale(OCHRE, .6), 2.4)
    for i, glyph in enumerate("白河関"):
        p.text(1151, 684 + i * 54, glyph, 48, SUMI, BRUSH, "middle", edge=1)
    folk.put(p, 1270, 920, .95, army.soldier, PRUSSIAN, flip=True)
    folk.put(p, 720, 1030, 1.2, folk.traveller, flip=True)
    trees.tree(p, 130, 1040, 2.1, "maple", rng)
    undergrowth(p, 130, 1040, 150, rng)
    trees.spray(p, "1940,50 1700,150 1400,120", "maple", rng, size=24)
    heavens.drift(p, (200, 300, 1600, 780), trees.FOLIAGE["maple"], rng, 110, 1.2)


def kegon(p, rng):
    haze = heavens.sky(p, "day", 260)
    land.mountain(p, "500,220 860,90 1060,40 1400,200", 260, PRUSSIAN, haze, rng)
    land.forest(p, "-20,90 500,150 960,220 1400,150 1940,80", 320, "autumn", rng, 28)
    land.cliff(p, "200,1090 240,270 900,250 1020,250 1700,260 1740,1090", mix(land.STONE, PRUSSIAN, .3), rng)
    land.water(p, 960, pale(ASAGI), rng, mix(PRUSSIAN, PINE, .3))
    for x in (640, 730, 1190, 1290):
        top = rng.uniform(740, 820)
        land.waterfall(p, x, top, 970, 34, rng, 1.4)
        trees.grove(p, [(x - 40, top), (x + 40, top - 6)], 3, 30, "autumn", rng)
    land.waterfall(p, 960, 240, 960, 130, rng, 1.7)
    heavens.fog(p, 930, 200, SHELL, .55)
    for flip in (False, True):
        with p.at(1920 * flip, 0, flip=flip):
            trees.grove(p, "260,270 560,250 850,250", 9, 44, "autumn", rng)
            land.cliff(p, "-30,1090 -30,300 300,330 440,560 420,760 600,1090", mix(OCHRE, land.STONE, .5), rng)
            trees.grove(p, "-20,290 200,300 340,380", 7, 66, "autumn", rng)
            land.forest(p, "-20,700 240,800 480,980 660,1090", 1130, "autumn", rng, 56, firs=.1)
    trees.spray(p, "1940,420 1700,500 1420,470", "maple", rng, size=24)


def kashima(p, rng):
    haze = pale(GOLD, .55)
    p.rect(0, 0, 1920, 1080, p.bokashi((0, mix(PINE, PRUSSIAN, .4)), (.62, haze)))
    cedar_wood(p, 760, haze, rng)
    trees.grove(p, "0,720 1920,720", 34, 48, "summer", rng)
    land.ground(p, "-20,760 1940,760", MOSS, rng, tufts=140)
    land.road(p, "800,760 790,900 760,1100", 170, 900, rng)
    with hazed(p, haze, .2):
        buildings.gate(p, 800, 770, 1, buildings.Style(buildings.COPPER, VERMILION, SHELL))
    for x, y, w in ((330, 800, 70), (1290, 810, 80), (1520, 840, 100)):
        trees.trunk(p, x, y, w, rng)
        undergrowth(p, x, y, w * 1.4, rng)
    for x in (1300, 1520, 1760):
        p.fill([(x, 0, 1), (x + 90, 0, 1), (x - 420, 1000, 1), (x - 640, 1000, 1)],
               p.bokashi((0, SHELL, .3), (1, SHELL, 0)))
    plain_torii(p, 790, 960, 2.6)
    furniture.sacred_rope(p, "530,420 790,470 1050,420", 20)
    trees.trunk(p, 70, 1080, 210, rng)
    trees.trunk(p, 1840, 1060, 190, rng)
    canopy(p, rng)
    folk.put(p, 1440, 1030, 1.6, beasts.deer, flip=True)
    folk.put(p, 1190, 1000, 1.05, beasts.deer, False)
    folk.put(p, 760, 900, .62, folk.swordsman, INDIGO, pale(BARK))


VIEWS = (osorezan, towada, chusonji, matsushima, yamadera, shirakawa, kegon, kashima)
