"""Landmarks from Fuji to the capital's provinces."""
import math

from kit import army, beasts, buildings, folk, heavens, land, scenery, trees, works
from kit.ink import along, corners, oval
from kit.palette import *
from kit.sheet import hazed, lit
from places.pieces import (CYPRESS, canopy, cedar_wood, columns, five_ring_stupa, gulls, pine_bough, pines,
                           plain_torii, undergrowth)


def fuji(p, rng):
    haze = heavens.sky(p, "dawn", 900)
    heavens.streaks(p, 160, 520, heavens.PEACH, rng, 12)
    heavens.sun(p, 330, 700, 110)
    scenery.snow_peak(p, 1120, 170, 1.9, mix(VERMILION, MADDER, .35), mix(INDIGO, PLUM, .4), rng)
    for _ in range(1100):
        y = 880 - 260 * rng.random() ** 1.8
        scenery.cedar(p, 1120 + rng.uniform(-1, 1) * (y - 330) * 1.6, y, (y - 500) / 13, mix(INDIGO, PINE, .3), 0)
    p.rect(0, 860, 1920, 220, p.bokashi((0, haze, 0), (.2, haze), (1, pale(PLUM, .4))))
    for y, h, shade in ((960, 170, haze), (1080, 200, mix(haze, PLUM, .25)), (1200, 220, pale(PLUM, .4))):
        for x in range(-100, 2100, 440):
            heavens.cloud(p, x + rng.uniform(-140, 140), y + rng.uniform(-20, 20), 900, h, rng, SHELL, shade)
    for x, y, size in ((430, 400, .95), (640, 300, .7), (250, 290, .6)):
        with p.at(x, y, size, -12):
            beasts.flying_crane(p)


def ice_ridge(p, trail, rng):
    """The seam of heaved ice that crosses the lake in hard winters."""
    p.brush(trail, 46, INDIGO, .98, .04, 1)
    for i, (x, y) in enumerate(along(trail, 64)):
        size = 8 + i ** 1.6 * .12
        for side in (-1, 1):
            bx, tall = x + side * size * .45, size * rng.uniform(.5, 1.15)
            peak = (bx - side * size * rng.uniform(0, .4), y - tall)
            p.shape(corners([(bx - size * .6, y + 4), peak, (bx + size * .6, y + size * .15)]),
                    p.bokashi((0, SHELL), (1, pale(ASAGI, .4))), 1 + size / 60, PRUSSIAN)
            p.fill(corners([peak, (bx + size * .6, y + size * .15), (bx + size * .1, y + 6)]), PRUSSIAN, .4)


def suwa(p, rng):
    haze = heavens.sky(p, "dawn", 540)
    scenery.snow_peak(p, 960, 400, .34, pale(PRUSSIAN, .3), haze, rng)
    land.mountain(p, "-20,330 180,250 340,340 500,290 860,520", 560, PRUSSIAN, haze, rng, 110)
    land.mountain(p, "1060,520 1380,360 1540,400 1740,280 1940,350", 560, PRUSSIAN, haze, rng, 100)
    p.rect(0, 545, 1920, 540, p.bokashi((0, SHELL), (.3, pale(ASAGI, .5)), (1, mix(ASAGI, PRUSSIAN, .5))))
    for x in range(0, 1930, 26):
        trees.fir(p, x, 554, rng.uniform(26, 54), rng, snow=True)
    buildings.village(p, [(x, 560) for x in (300, 370, 450, 1240, 1310)], .3, rng, [buildings.SNOWBOUND])
    heavens.streaks(p, 600, 1040, SHELL, rng, 18, .4)
    for _ in range(34):
        x, y = rng.uniform(0, 1920), rng.uniform(620, 1060)
        p.brush([(x + i * 50, y + rng.uniform(-16, 16), 1) for i in range(5)], 2.2, PRUSSIAN, opacity=.5)
    ice_ridge(p, "1000,562 860,610 1040,680 700,790 840,900 480,1110", rng)
    land.ground(p, "1120,1090 1300,950 1640,900 1940,880", SHELL, rng, deep=trees.SNOW_SHADE, tufts=0)
    trees.fir(p, 1860, 980, 640, rng, snow=True)
    works.torii(p, 1540, 1000, 1.35, cap=SHELL)
    works.stone_lantern(p, 1290, 1040, .9, cap=SHELL)
    heavens.snowfall(p, rng, 120)


def kawanakajima(p, rng):
    haze = heavens.sky(p, "morning", 480)
    heavens.sun(p, 1280, 270, 70)
    land.mountain(p, "-20,300 240,210 560,340 860,270 1200,370 1600,240 1940,320", 480, pale(PRUSSIAN, .2), haze, rng)
    land.ground(p, "-20,470 1940,470", pale(MOSS, .4), rng, deep=mix(OCHRE, PINE, .5), tufts=200)
    land.forest(p, "1300,490 1600,400 1940,380", 520, "autumn", rng, 16)
    heavens.fog(p, 480, 140, SHELL)
    land.river(p, "200,490 600,540 900,640", 40, 170, rng)
    land.river(p, "1300,490 1000,560 880,680 1080,850 900,1100", 50, 720, rng)
    heavens.fog(p, 520, 200, SHELL)
    for flip, ink, kind in ((False, VERMILION, 1), (True, PRUSSIAN, 4)):
        with p.at(1920 * flip, 0, flip=flip):
            army.host(p, "0,620 640,630", 50, .8, mix(INDIGO, haze, .4), ink, rng)
            scenery.mist(p, -60, 640, 800, 16, SHELL)
            army.ranks(p, "0,800 560,790", 18, .45, rng, ink, ink, kind)
            scenery.mist(p, -200, 850, 800, 24, SHELL)
            for x in (60, 190):
                army.banner(p, x, 1100, 600 - x * .5, ink, kind, flip=True)
    folk.put(p, 740, 960, .95, army.rider, VERMILION, dark(BARK), "gallop", VERMILION, 1)
    folk.put(p, 1260, 940, .95, army.rider, PRUSSIAN, SHELL, "gallop", PRUSSIAN, 4, flip=True)
    land.foam(p, "680,960 900,950", 26, rng, 6)
    land.foam(p, "1120,936 1340,946", 26, rng, 6)
    for x in (*range(0, 500, 40), *range(1440, 1920, 40)):
        scenery.pampas(p, x, 1110, rng.uniform(120, 220), rng, dark(PINE), WASHI)


def tateyama(p, rng):
    heavens.sky(p, "day", 900)
    haze = pale(ASAGI, .5)
    land.mountain(p, "-20,380 160,270 300,350 460,220 640,360 1300,380 1500,230 1620,320 1780,200 1940,330", 700,
                  pale(PRUSSIAN, .25), haze, rng, 200)
    p.rect(0, 696, 1920, 390, haze)
    land.mountain(p, "-20,660 260,480 420,520 640,330 760,370 930,210 1010,212 1180,390 1300,340 1560,560 "
                  "1720,490 1940,620", 860, mix(PRUSSIAN, INDIGO, .3), haze, rng, 250)
    works.rampart(p, 925, 1015, 200, 226, rng, 9)
    buildings.hall(p, 970, 200, .42, buildings.SHRINE, 60, 46)
    for x in (200, 900, 1650):
        heavens.cloud(p, x, 1000, 1100, 300, rng)
    land.ground(p, "-20,860 400,900 1000,980 1500,940 1940,850", SHELL, rng, deep=trees.SNOW_SHADE, tufts=0)
    for x, y, w in ((260, 990, 190), (420, 1030, 110), (1500, 1040, 160)):
        land.rock(p, x, y, w, w * .5, rng)
    for x, y, h in ((60, 1060, 380), (1700, 1080, 340), (1850, 1100, 460)):
        trees.fir(p, x, y, h, rng, snow=True)
    for x, y in ((860, 1010), (980, 1030), (1100, 1044)):
        folk.put(p, x, y, .55, folk.monk, WASHI)


def tojinbo(p, rng):
    haze = heavens.sky(p, "sunset", 540)
    heavens.sun(p, 470, 480, 120)
    heavens.streaks(p, 160, 460, pale(GOLD, .2), rng)
    land.water(p, 530, haze, rng)
    land.glitter(p, 470, 536, 860, 170, heavens.LAMP, rng)
    rock = mix(OCHRE, VERMILION, .2)
    with hazed(p, PLUM, .3):
        columns(p, "820,560 900,440 1200,400 1500,390", 660, 34, rock, rng)
    land.foam(p, "800,664 1300,670", 22, rng)
    pines(p, "1500,300 1880,240", 3, .85, rng)
    columns(p, "1080,620 1180,380 1500,300 1940,250", 930, 62, rock, rng)
    trees.grove(p, "1480,290 1940,240", 9, 40, "summer", rng)
    folk.put(p, 1290, 322, .48, folk.traveller)
    columns(p, "1400,900 1560,700 1940,620", 1100, 80, dark(rock, .2), rng)
    columns(p, "500,880 590,740 700,860", 980, 56, rock, rng)
    land.foam(p, "440,980 760,980 1060,930 1400,960", 52, rng, 18)
    for x, y, size in ((960, 900, 1.4), (300, 960, 1.5), (1260, 1020, 1.8), (640, 1060, 1.6)):
        scenery.breaker(p, x, y, size, rng)
    gulls(p, (640, 180, 500, 220), 6, rng)


def feather_robe(p, x, y):
    """The celestial dancer's robe, left hanging on a bough."""
    with p.at(x, y):
        p.brush("0,0 120,40 200,-30 320,20 400,-50", 22, VERMILION, .4, .5, .1, key=1.6)
        robe = "-50,-8! 50,-12! 96,110 190,230 230,300! 130,290 40,330 -50,300! -66,150"
        p.shape(robe, p.bokashi((0, SHELL), (1, trees.PINK)), 2.6)
        for row in range(5, -1, -1):
            for i in range(4 + row):
                fx, fy = -44 + i * (24 + row * .8), 10 + row * 46
                p.brush([(fx, fy), (fx + i * 1.5, fy + 44), (fx + i * 5, fy + 84)], 26,
                        (SHELL, SHELL, trees.PINK, SHELL, pale(GOLD), ASAGI)[row], .55, .4, .05, key=1.1)
        p.brush("-30,-8 -70,120 -20,240 -80,380", 18, VERMILION, .4, .8, .1, key=1.6)


def miho(p, rng):
    haze = heavens.sky(p, "morning", 620)
    scenery.snow_peak(p, 1340, 230, 1, PRUSSIAN, haze, rng)
    scenery.mist(p, 1400, 540, 600, 18, SHELL)
    land.water(p, 620, pale(ASAGI, .5), rng)
    scenery.boat(p, 1560, 700, .55)
    scenery.boat(p, 1740, 670, .35)
    shore = "1260,640 1060,680 860,750 900,860 1200,980 1400,1090"
    for shift, weight in ((110, 5), (60, 9), (20, 22)):
        with p.at(shift, shift * .1):
            p.brush(scenery.craggy(shore, rng, 40, 9), weight, SHELL, .8, .2, .8)
    p.shape("-20,626! 1200,626! " + shore + "! -20,1090!", p.bokashi((0, land.SAND), (1, mix(land.STONE, OCHRE, .4))),
            2)
    trees.grass(p, (0, 780, 800, 300), 50, 30, PINE, rng)
    pines(p, "1140,640 700,650 0,660", 24, .26, rng)
    pines(p, "760,720 400,760 0,770", 8, .62, rng)
    scenery.bough(p, "190,440 380,360 560,380 760,310", 46, rng)
    scenery.bough(p, "140,1110 250,860 170,600 220,360 130,140 200,-20", 120, rng)
    for x, y, w in ((700, 300, 200), (400, 310, 170), (80, 330, 170), (170, 90, 300), (460, 60, 220)):
        scenery.needles(p, x, y, w, rng, tuft=27)
    feather_robe(p, 540, 380)
    folk.put(p, 700, 990, .95, folk.porter, PRUSSIAN)
    land.rock(p, 960, 1050, 150, 70, rng)


def ise(p, rng):
    haze = heavens.sky(p, "gold", 640)
    heavens.halo(p, 960, 440, 560, SHELL, .8)
    heavens.sun(p, 960, 450, 110)
    land.mountain(p, "-20,420 300,340 660,480 960,540 1300,470 1640,330 1940,420", 660, mix(PINE, OCHRE, .4), haze, rng)
    land.forest(p, "-20,520 500,570 960,630 1400,570 1940,510", 760, "summer", rng, 30, firs=.4)
    land.water(p, 750, pale(GOLD), rng)
    plain_torii(p, 960, 700, .42)
    works.stairs(p, (960, 690), (960, 1000), 110, 640, 26, CYPRESS)
    for side in (-1, 1):
        rail = [(960 + side * 60, 692), (960 + side * 150, 730), (960 + side * 260, 850), (960 + side * 340, 1000)]
        for i, (x, y) in enumerate(along(rail, 9)):
            works.post(p, (x, y + 20 + i * 9), (x, y - 24 - i * 11), 5 + i * 2, CYPRESS)
            p.shape(oval(x, y - 30 - i * 12, 4 + i * 1.3, 6 + i * 1.6), buildings.COPPER, 1.4)
        for share in (.45, .85):
            p.brush([(x, y - (24 + i * 11) * share) for i, (x, y) in enumerate(along(rail, 9))], 13, CYPRESS, .95, .3,
                    1,
                    key=1.6)
    land.ground(p, "-20,960 500,996 1400,996 1940,960", pale(land.STONE, .5), rng, tufts=0)
    plain_torii(p, 960, 1050, 3.1)
    folk.put(p, 1010, 900, .62, folk.swordsman, WASHI, pale(ASAGI))
    scenery.pine(p, 170, 1050, 2.3, rng, tuft=15)
    scenery.pine(p, 1770, 1040, 1.9, rng, True, tuft=15)
    for x, y in ((170, 1050), (1770, 1040)):
        undergrowth(p, x, y, 150, rng)


def nachi(p, rng):
    haze = heavens.sky(p, "day", 400)
    heavens.cloud(p, 300, 380, 800, 280, rng)
    land.forest(p, "-20,480 400,340 800,180 1300,90 1940,140", 1000, "summer", rng, 30)
    land.cliff(p, "1060,900 1100,420 1170,200 1480,190 1580,440 1600,900", pale(land.STONE, .2), rng)
    land.waterfall(p, 1330, 190, 860, 90, rng, 2)
    trees.grove(p, "1050,820 1090,620 1080,420 1150,220 1250,180", 18, 44, "summer", rng)
    trees.grove(p, "1410,180 1500,220 1580,420 1560,600 1620,800", 18, 44, "summer", rng)
    heavens.fog(p, 850, 320, haze, .8)
    land.forest(p, "-20,820 500,900 1100,950 1500,940 1940,840", 1120, "summer", rng, 52)
    works.rampart(p, 380, 860, 990, 1090, rng, 30)
    buildings.pagoda(p, 620, 990, 2.35, buildings.Style(buildings.COPPER, VERMILION, SHELL, MADDER), 3, 58)
    trees.grove(p, "-20,1000 340,1060", 5, 76, "spring", rng)
    trees.grove(p, "900,1060 1200,1080", 4, 70, "cherry", rng)


def koya(p, rng):
    haze = mix(pale(PLUM, .35), PRUSSIAN, .3)
    p.rect(0, 0, 1920, 1080, p.bokashi((0, dark(INDIGO)), (.6, haze)))
    cedar_wood(p, 680, haze, rng)
    heavens.halo(p, 1060, 600, 380, heavens.LAMP, .6)
    with lit(p, mix(ASAGI, PLUM, .3), .55):
        land.ground(p, "-20,660 1940,660", land.TURF, rng, tufts=160)
        land.road(p, "1060,660 960,760 1040,900 900,1100", 90, 700, rng, pale(land.STONE, .2))
    buildings.hall(p, 1060, 664, .7, buildings.LAMPLIT)
    for y, size, near, far in ((710, .5, 150, 900), (800, .85, 270, 900), (930, 1.3, 420, 900), (1090, 2, 650, 900)):
        for side in (-1, 1):
            with lit(p, mix(ASAGI, PLUM, .3), .55):
                trees.trunk(p, 990 + side * (near + 230 * size ** .5), y - 30, 100 * size, rng)
                for reach in range(near + int(110 * size), far + 100, int(130 * size)):
                    five_ring_stupa(p, 990 + side * reach, y + rng.uniform(-8, 8), size * rng.uniform(.7, 1.1), rng)
            works.stone_lantern(p, 990 + side * near * .82, y, size, cap=mix(land.STONE, PINE, .5))
    folk.put(p, 1010, 900, .9, folk.monk, WASHI)
    canopy(p, rng)


def yoshino(p, rng):
    haze = heavens.sky(p, "morning", 460)
    land.mountain(p, "-20,330 300,230 640,340 1000,250 1400,350 1700,260 1940,320", 480, pale(PRUSSIAN, .3), SHELL, rng)
    p.rect(0, 476, 1920, 610, SHELL)
    land.forest(p, "-20,380 400,420 900,470 1400,400 1940,360", 600, "spring", rng, 18, SHELL)
    land.forest(p, "500,680 900,560 1300,520 1940,600", 800, "cherry", rng, 28, firs=.06)
    buildings.hall(p, 1240, 580, .95, buildings.Style(buildings.SHINGLE), 130, 90, 2)
    buildings.pagoda(p, 1560, 590, .55, storeys=3)
    trees.grove(p, "1000,590 1300,610 1680,600", 14, 34, "cherry", rng)
    heavens.fog(p, 810, 330, pale(ASAGI, .55), 1)
    trees.grove(p, "-20,520 300,596 700,756 1200,856 1940,836", 44, 44, "summer", rng)
    land.forest(p, "-20,540 300,620 700,780 1200,880 1940,860", 1120, "cherry", rng, 46, firs=.1)
    land.ground(p, "-20,930 400,960 900,1090", MOSS, rng, tufts=30)
    folk.put(p, 330, 1030, .9, folk.lady, PRUSSIAN, "shippo", VERMILION, flip=True)
    folk.put(p, 190, 1020, .9, folk.swordsman, PINE, pale(BARK))
    trees.spray(p, "-20,60 260,150 620,110", "cherry", rng, size=23)
    heavens.drift(p, (200, 160, 1500, 700), [haze, trees.PINK], rng, 70)


def floating_hall(p):
    for x in range(990, 1400, 58):
        works.post(p, (x, 850), (x, 740), 13, dark(BARK))
    works.post(p, (970, 800), (1400, 800), 8, dark(BARK))
    works.bridge(p, 1380, 1960, 742, 8, piers=100, scale=1.1)
    with p.at(1180, 750, 1.75):
        buildings.plinth(p, 104, 90, 0, 8, works.WOOD)
        buildings.storey(p, 76, 76, 8, 90, buildings.LAMPLIT)
        buildings.veranda(p, 76, 76, 12, works.WOOD, 22)
        buildings.eaves(p, 76, 76, 84, buildings.TEMPLE, 76, 86, 46)
        buildings.finial(p, 168, 24)


def biwa(p, rng):
    haze = heavens.sky(p, "dusk", 640)
    heavens.moon(p, 1560, 200, 64)
    land.mountain(p, "-20,440 200,330 400,400 600,310 900,480 1300,570 1940,600", 660, mix(INDIGO, PLUM, .4), haze,
                  rng, 100)
    land.water(p, 650, haze, rng, mix(PRUSSIAN, PLUM, .3))
    for x, y, size in ((260, 700, .5), (420, 684, .34), (640, 740, .7)):
        scenery.boat(p, x, y, size)
    with land.mirrored(p, 850, .25, .6):
        floating_hall(p)
    floating_hall(p)
    land.ground(p, "1600,1090 1760,900 1940,840", land.TURF, rng, tufts=16)
    scenery.pine(p, 1850, 940, 2, rng, True, tuft=15)
    scenery.geese(p, "980,330 860,220 640,150 420,130", 10, 1.2, rng)
    trees.grass(p, (-20, 1030, 620, 80), 44, 240, dark(PINE, .4), rng)


def amanohashidate(p, rng):
    haze = heavens.sky(p, "day", 300)
    heavens.cloud(p, 500, 250, 800, 180, rng)
    land.mountain(p, "-20,260 300,200 700,260 1100,170 1500,230 1760,160 1940,210", 350, mix(PRUSSIAN, PINE, .4), haze,
                  rng)
    land.water(p, 340, pale(ASAGI), rng)
    land.forest(p, "900,356 1300,310 1940,290", 372, "summer", rng, 15)
    spine = along("1440,372 1280,470 1000,590 760,760 380,1010", 70)
    for shift, width, ink in ((70, 170, mix(ASAGI, PRUSSIAN, .25)), (44, 120, SHELL), (36, 110, land.SAND)):
        beach = [(x + (shift + width * (.55 + .3 * abs(math.sin(i / 3.2)))) * (.3 + i / 70), y + i * .3)
                 for i, (x, y) in enumerate(spine)]
        p.fill(beach + [(x - width * .6 * (.3 + i / 70), y) for i, (x, y) in enumerate(spine)][::-1], ink)
    for i, (x, y) in enumerate(spine):
        size = .1 + i * .0042
        for reach in (-130, 60):
            scenery.pine(p, x + (reach + rng.uniform(-60, 60)) * size, y, size, rng, rng.random() < .5, tuft=34)
    for x, y, size in ((480, 520, .5), (300, 600, .65), (1500, 640, .7), (1680, 520, .45)):
        scenery.boat(p, x, y, size)
    land.forest(p, "-20,820 300,920 800,1010 1400,1060 1940,920", 1130, "autumn", rng, 50)
    buildings.pagoda(p, 1720, 1090, .95, storeys=3)
    trees.grove(p, "1560,1080 1900,1080", 5, 56, "autumn", rng)
    pine_bough(p, "-20,40 160,100 320,70 460,100", rng)


VIEWS = (fuji, suwa, kawanakajima, tateyama, tojinbo, miho, ise, nachi, koya, yoshino, biwa, amanohashidate)
