"""The castle views, one for each kind of ground."""
from kit import army, buildings, folk, heavens, land, scenery, trees, works
from kit.buildings import TILE
from kit.castle import keep
from kit.palette import *
from kit.sheet import hazed, lit
from places.pieces import gulls, pine_bough, pines, surf

SLATE = mix(INDIGO, ASAGI, .15)
TURRET = (120, 84)
THREE_STOREYS = (150, 114, 78)


def bailey(p, left, right, top, foot, rng, scale=1, roof=TILE):
    works.rampart(p, left, right, top, foot, rng, int(22 * scale))
    works.parapet(p, left, right, top, scale, roof)


def castle_mountain(p, rng):
    haze = heavens.sky(p, "dawn", 640)
    heavens.sun(p, 330, 470, 90)
    land.mountain(p, "-20,560 200,490 480,570 760,500 1100,580 1600,470 1940,560", 720, pale(PRUSSIAN, .3), SHELL, rng)
    p.rect(0, 718, 1920, 370, p.bokashi((0, SHELL), (1, ASAGI)))
    land.forest(p, "-20,760 160,690 420,760 600,830", 900, "autumn", rng, 18, SHELL)
    land.forest(p, "560,1000 800,700 1000,520 1300,470 1560,560 1940,820", 1090, "autumn", rng, 28)
    land.cliff(p, "1000,800 1040,500 1420,480 1500,640 1440,860", pale(OCHRE, .2), rng)
    keep(p, 1250, 440, .68, rng, SLATE, THREE_STOREYS)
    bailey(p, 1040, 1440, 450, 530, rng, .7)
    keep(p, 880, 650, .42, rng, SLATE, TURRET)
    bailey(p, 760, 1020, 660, 730, rng, .6)
    for x in (1060, 1100, 1410):
        army.banner(p, x, 414, 110, VERMILION, 1)
    trees.grove(p, "720,750 1000,770 1240,860 1480,800 1540,560", 26, 40, "autumn", rng)
    trees.grove(p, "1030,600 1070,700 1160,790", 6, 44, "autumn", rng)
    for x, y, size in ((1440, 640, .55), (1060, 590, .45)):
        scenery.pine(p, x, y, size, rng, x < 1200)
    for x, y, w, h in ((200, 1020, 900, 200), (640, 1130, 1100, 330), (1800, 1160, 900, 330), (100, 1170, 900, 240),
                       (1200, 1220, 1200, 280)):
        heavens.cloud(p, x, y, w, h, rng, SHELL, mix(haze, ASAGI, .6))
    scenery.geese(p, "500,330 620,280 780,260", 6, .8, rng)
    pine_bough(p, "-20,60 180,120 340,90 520,130", rng)


def castle_plain(p, rng):
    haze = heavens.sky(p, "day", 700)
    heavens.cloud(p, 420, 660, 1000, 480, rng)
    heavens.cloud(p, 1650, 680, 700, 300, rng)
    land.mountain(p, "-20,660 300,610 700,670 1400,640 1700,590 1940,650", 730, pale(PRUSSIAN, .3), haze, rng)
    trees.grove(p, "0,690 1920,690", 40, 44, "summer", rng)
    pines(p, "560,720 760,720", 2, .9, rng)
    keep(p, 1130, 730, 1.05, rng)
    land.water(p, 830, trees.LEAF, rng, mix(PRUSSIAN, PINE, .35))
    for left, right in ((-40, 560), (800, 1960)):
        bailey(p, left, right, 750, 850, rng)
    for x in (170, 1700):
        keep(p, x, 790, .52, rng, halves=TURRET)
    buildings.gate(p, 690, 842, 1.05, buildings.Style(mix(PINE, PRUSSIAN, .55), wall=SHELL))
    works.stairs(p, (680, 846), (560, 1090), 120, 420, 16, works.WOOD)
    for x, y, size, ink in ((664, 890, .42, PINE), (610, 1000, .7, INDIGO)):
        folk.put(p, x, y, size, folk.swordsman, ink, pale(BARK))
    trees.willow(p, 1900, 1130, 1.1, rng, True)
    trees.grass(p, (1300, 1060, 620, 40), 30, 110, PINE, rng)


def castle_hill(p, rng):
    haze = heavens.sky(p, "morning", 760)
    heavens.streaks(p, 200, 500, SHELL, rng)
    land.mountain(p, "900,720 1200,560 1420,640 1680,520 1940,620", 800, pale(PRUSSIAN, .2), haze, rng, 60)
    land.ground(p, "-20,790 1940,790", MOSS, rng)
    land.forest(p, "-20,760 240,640 700,590 1100,680 1420,830", 880, "spring", rng, 32)
    keep(p, 980, 620, .5, rng, SLATE, THREE_STOREYS)
    keep(p, 700, 600, .92, rng, SLATE)
    bailey(p, 380, 1100, 640, 720, rng, .8)
    trees.grove(p, "300,720 700,740 1180,730", 18, 48, "cherry", rng)
    bailey(p, 160, 1280, 800, 880, rng, .9)
    buildings.gate(p, 900, 884, .72)
    trees.grove(p, "-20,850 300,890 720,890", 13, 50, "cherry", rng)
    trees.grove(p, "1100,880 1500,850 1940,830", 15, 46, "spring", rng)
    land.road(p, "900,890 980,970 1060,1100", 70, 380, rng)
    town = [(x, 990) for x in (60, 250, 440, 630, 1300, 1490, 1680, 1870)] + [(x, 1100)
                                                                              for x in (150, 400, 660, 1480, 1760)]
    buildings.village(p, town, .9, rng, (buildings.TEMPLE, buildings.FARM))
    folk.put(p, 1000, 1030, .5, folk.lady, MADDER, "asanoha", pale(PLUM))
    folk.put(p, 1110, 1064, .56, folk.porter, PRUSSIAN)
    trees.spray(p, "1940,60 1700,150 1420,130", "cherry", rng)
    heavens.drift(p, (900, 200, 1000, 500), [trees.PINK, SHELL], rng)


def castle_lake(p, rng):
    haze = heavens.sky(p, "night", 680)
    heavens.stars(p, 420, rng)
    heavens.moon(p, 520, 270, 130)
    scenery.mist(p, 330, 350, 560, 18, pale(haze))
    land.mountain(p, "-20,600 240,520 560,620 860,560 1300,630 1700,500 1940,560", 700, INDIGO, haze, rng)
    land.water(p, 690, haze, rng, mix(PRUSSIAN, INDIGO, .4))
    land.glitter(p, 520, 700, 1060, 190, pale(GOLD, .5), rng)

    def castle():
        pines(p, "1620,690 1840,690", 3, .9, rng)
        keep(p, 1290, 740, 1.08, rng, SLATE, cladding=50)
        keep(p, 1010, 750, .52, rng, SLATE, TURRET, cladding=50)
        bailey(p, 1500, 1960, 700, 764, rng, .9)
    with land.mirrored(p, 760, .3, .5):
        castle()
    with lit(p, ASAGI, .3):
        works.bridge(p, 560, 930, 724, 36, VERMILION, 44, .7)
        castle()
        land.forest(p, "-20,690 240,700 480,720 600,750", 764, "summer", rng, 24, firs=0)
        works.skiff(p, 720, 940, 1.1)
    trees.grass(p, (-20, 1040, 460, 70), 34, 280, dark(PINE, .5), rng)
    scenery.geese(p, "440,270 540,220 680,200", 4, .85, rng)


def castle_sea(p, rng):
    haze = heavens.sky(p, "sunset", 660)
    heavens.sun(p, 1440, 590, 130)
    heavens.streaks(p, 260, 560, pale(GOLD, .3), rng)
    land.water(p, 650, haze, rng)
    land.glitter(p, 1440, 656, 900, 180, heavens.LAMP, rng)
    scenery.ridge(p, "1600,654 1740,606 1940,590", 660, PLUM, haze, rng)
    works.ship(p, 1180, 700, .34, True, 2)
    works.ship(p, 1620, 860, 1, True, 2, MADDER)
    pines(p, "40,640 240,640", 2, 1.1, rng)
    keep(p, 520, 610, .98, rng, halves=THREE_STOREYS)
    land.cliff(p, "-30,1090 -30,680 980,690 1030,820 1160,1000 1100,1090", pale(OCHRE, .1), rng)
    bailey(p, -40, 900, 630, 720, rng)
    keep(p, 850, 660, .44, rng, halves=TURRET)
    trees.grove(p, "-20,730 300,740", 6, 44, "summer", rng)
    scenery.pine(p, 1010, 800, .7, rng)
    land.foam(p, "0,1030 600,1020 1180,1000", 56, rng, 20)
    for x, y, size in ((1300, 990, 1.3), (820, 1030, 1.5), (300, 1050, 1.4), (1740, 1060, 1.5)):
        scenery.breaker(p, x, y, size, rng)
    gulls(p, (1000, 240, 700, 240), 7, rng)


def castle_river(p, rng):
    haze = heavens.sky(p, "storm", 620)
    land.mountain(p, "-20,480 260,380 560,500 860,430 1200,520 1940,460", 660, pale(INDIGO, .25), haze, rng)
    with hazed(p, haze, .35):
        land.forest(p, "-20,560 300,590 700,660 1000,650", 700, "summer", rng, 20)
    land.water(p, 690, haze, rng, mix(PRUSSIAN, PINE, .3))
    land.forest(p, "900,740 1080,560 1400,480 1700,500 1940,460", 780, "summer", rng, 34)
    land.cliff(p, "1100,790 1160,570 1640,560 1760,800", land.STONE, rng)
    keep(p, 1400, 520, .86, rng, SLATE, THREE_STOREYS, cladding=50)
    bailey(p, 1170, 1660, 540, 600, rng, .75)
    trees.grove(p, "1040,740 1140,610", 4, 40, "summer", rng)
    trees.grove(p, "1680,600 1800,770 1940,780", 7, 46, "summer", rng)
    surf(p, 1440, 786, 800, rng)
    deck = works.bridge(p, -80, 1640, 930, 110, piers=170, scale=1.5)
    for x, figure, dress in ((330, folk.lady, (PLUM, "kikko", OCHRE)), (620, folk.porter, (PRUSSIAN,)),
                             (900, folk.traveller, ()), (1200, folk.monk, ())):
        folk.put(p, x, deck(x) - 8, .74, figure, *dress, flip=x < 1000)
    works.bridge(p, -80, 1640, 930, 110, piers=0, scale=1.5)
    land.ground(p, "1480,1090 1620,950 1940,900", land.TURF, rng, tufts=20)
    trees.willow(p, 1850, 1090, 1.2, rng, True)
    works.skiff(p, 520, 720, .5)
    heavens.rain(p, rng)


def castle_snow(p, rng):
    haze = heavens.sky(p, "snow", 720)
    land.mountain(p, "-20,520 220,380 520,540 900,460 1300,560 1640,360 1940,500", 760, pale(INDIGO, .4), haze, rng,
                  170)
    for x in range(0, 1940, 70):
        trees.fir(p, x, 790, rng.uniform(150, 260), rng, snow=True)
    keep(p, 900, 730, 1.05, rng, mix(SHELL, ASAGI, .12), cladding=50, snow=True)
    for x in (420, 1400):
        keep(p, x, 760, .5, rng, mix(SHELL, ASAGI, .12), TURRET, cladding=50, snow=True)
    bailey(p, 240, 1560, 770, 860, rng, 1, SHELL)
    land.ground(p, "-20,840 500,866 1200,856 1940,830", SHELL, rng, deep=trees.SNOW_SHADE, tufts=0)
    land.river(p, "1940,880 1500,900 1100,950 700,1100", 200, 700, rng, INDIGO, PRUSSIAN)
    works.bridge(p, 860, 1500, 970, 70, VERMILION, 0, 1.2)
    p.brush("860,920 1020,872 1180,850 1340,872 1500,920", 12, SHELL, .5, .6, .6, key=1.2)
    folk.put(p, 640, 980, .8, folk.lady, MADDER, "asanoha", SHELL, flip=True)
    for x, y, w in ((520, 1060, 130), (1560, 1030, 150)):
        land.rock(p, x, y, w, w * .4, rng, SHELL)
    for x, y, h in ((90, 1100, 640), (270, 1120, 420), (1830, 1120, 560)):
        trees.fir(p, x, y, h, rng, snow=True)
    heavens.snowfall(p, rng)


def castle_temple(p, rng):
    haze = heavens.sky(p, "gold", 700)
    land.mountain(p, "-20,520 300,420 700,540 1200,470 1600,540 1940,440", 720, mix(PLUM, OCHRE, .4), haze, rng)
    land.forest(p, "-20,620 400,640 1000,660 1940,600", 800, "autumn", rng, 34)
    buildings.pagoda(p, 1530, 760, 1.2)
    buildings.hall(p, 760, 740, 1.55, buildings.TEMPLE, 200, 100, 2)
    land.ground(p, "-20,900 1940,900", land.SAND, rng, deep=mix(OCHRE, BARK, .5), tufts=0)
    bailey(p, -40, 1960, 820, 920, rng, 1.2)
    works.watchtower(p, 170, 770, .9)
    for i, x in enumerate((330, 420, 1310, 1700, 1790)):
        army.banner(p, x, 756, 230, (WASHI, PLUM)[i % 2], 3)
    buildings.gate(p, 1060, 930, 1.35, buildings.VERMILION_TEMPLE)
    for x in (800, 1320):
        works.stone_lantern(p, x, 990, .8)
    for x, y in ((1180, 1040), (1280, 1056), (1390, 1070)):
        folk.put(p, x, y, .72, folk.monk)
    for x, y, w in ((160, 1050, 700), (1860, 1060, 500), (260, 60, 640)):
        scenery.gold_cloud(p, x, y, w, 160, rng)


def castle_fort(p, rng):
    haze = heavens.sky(p, "dusk", 700)
    heavens.streaks(p, 240, 540, heavens.PEACH, rng)
    land.mountain(p, "-20,560 260,440 600,580 1300,560 1660,430 1940,540", 740, mix(INDIGO, PLUM, .5), haze, rng)
    land.forest(p, "-20,680 400,640 1500,650 1940,680", 860, "summer", rng, 28, firs=.7)
    land.ground(p, "300,800 560,590 960,560 1380,590 1640,800", land.TURF, rng, 860)
    works.watchtower(p, 1240, 570, 1.25)
    buildings.house(p, 880, 550, 1.6, buildings.Style(buildings.SHINGLE, door=heavens.LAMP), 110)
    for x in (600, 670, 1090, 1370):
        army.banner(p, x, 590, 270, (WASHI, VERMILION)[x % 4 // 2], 7)
    works.stockade(p, "540,610 960,630 1400,610", 84, rng)
    works.stairs(p, (980, 630), (980, 850), 60, 150, 12, works.WOOD)
    buildings.village(p, [(620, 750), (1330, 750)], 1, rng)
    works.watchtower(p, 330, 830, 1.45)
    land.ground(p, "-20,900 300,830 960,850 1640,830 1940,900", mix(OCHRE, MOSS, .4), rng)
    land.road(p, "980,850 900,940 1040,1100", 150, 560, rng)
    works.stockade(p, "130,870 500,850 870,866", 140, rng)
    works.stockade(p, "1090,866 1500,850 1820,876", 140, rng)
    for x in (870, 1090):
        works.post(p, (x, 876), (x, 650), 26, works.WOOD)
    works.post(p, (830, 686), (1130, 686), 22, works.WOOD)
    for x, flip in ((760, False), (1220, True)):
        folk.put(p, x, 940, .68, army.soldier, MADDER, flip=flip)
        works.brazier(p, x + (110 if flip else -110), 960, .85, rng)
    for x in (*range(-20, 420, 40), *range(1560, 1940, 40)):
        scenery.pampas(p, x, 1110, rng.uniform(160, 280), rng, dark(PINE, .4), WASHI)


def castle_final(p, rng):
    haze = heavens.sky(p, "fire", 700)
    heavens.halo(p, 960, 300, 520, VERMILION, .8)
    p.dot(960, 290, 250, p.bokashi((0, pale(GOLD, .3)), (1, mix(VERMILION, OCHRE, .5))))
    heavens.streaks(p, 60, 420, dark(MADDER, .7), rng, 14, .8)
    land.mountain(p, "-20,420 220,330 520,520 960,620 1400,520 1700,320 1940,420", 720, dark(PLUM, .5), haze, rng)
    with lit(p, mix(PLUM, VERMILION, .4), .72):
        for x in (640, 1280):
            keep(p, x, 660, .52, rng, dark(INDIGO), THREE_STOREYS, cladding=50)
        keep(p, 960, 660, 1.05, rng, dark(INDIGO), cladding=50)
        bailey(p, 470, 1450, 680, 750, rng, .8)
    land.ground(p, "-20,720 500,744 1400,744 1940,720", mix(OCHRE, MADDER, .5), rng, deep=LACQUER)
    heavens.fog(p, 746, 90, haze, .7)
    land.road(p, "960,750 940,860 980,1100", 50, 520, rng, mix(OCHRE, VERMILION, .25))
    with lit(p, mix(PLUM, VERMILION, .4), .5):
        buildings.gate(p, 970, 764, .8, buildings.Style(dark(INDIGO), MADDER, SUMI, GOLD), beyond=SHELL)
    for flip, ink, flag, kind in ((False, MADDER, VERMILION, 1), (True, INDIGO, WASHI, 5)):
        with p.at(1920 * flip, 0, flip=flip), lit(p, mix(VERMILION, GOLD, .6), .45):
            army.host(p, "0,760 880,776", 70, .8, dark(MADDER, .6), flag, rng)
            army.host(p, "0,820 840,826", 54, 1.1, dark(MADDER, .7), flag, rng)
            army.ranks(p, "0,940 720,930", 22, .48, rng, ink, flag, kind)
            army.ranks(p, "0,1110 520,1110", 11, .9, rng, ink, flag, kind)
    with hazed(p, LACQUER, .35):
        folk.put(p, 970, 1050, .85, folk.swordsman, INDIGO, pale(BARK))
    heavens.drift(p, (0, 100, 1920, 800), [GOLD, VERMILION], rng, 90, .55)


VIEWS = (castle_mountain, castle_plain, castle_hill, castle_lake, castle_sea, castle_river, castle_snow, castle_temple,
         castle_fort, castle_final)
