"""The four pictures before the title, and the two layers that slide over them."""
from kit import army, buildings, folk, heavens, land, scenery, trees, works
from kit.castle import keep
from kit.ink import along
from kit.palette import *
from kit.sheet import hazed, lit

FIRELIGHT = mix(VERMILION, OCHRE, .55)


def burning_capital(p, rng):
    haze = heavens.sky(p, "fire", 700)
    land.mountain(p, "-20,560 260,470 560,560 900,500 1300,570 1640,440 1940,520", 700, dark(MADDER, .5), haze, rng)
    for x, y, h in ((260, 640, 620), (1480, 620, 700), (820, 660, 560)):
        heavens.smoke(p, x, y, h, 380, rng)
    p.rect(0, 680, 1920, 400, p.bokashi((0, haze), (.4, MADDER), (1, LACQUER)))
    for y, size, fade in ((700, .42, .6), (760, .6, .4)):
        for x in range(60, 1920, 330):
            heavens.flames(p, x + rng.uniform(-90, 90), y - 20, 220, rng.uniform(110, 240), rng)
        with hazed(p, dark(MADDER, .3), fade), lit(p, FIRELIGHT, .7):
            buildings.village(p, [(x, y) for x in range(0, 1960, int(210 * size))], size, rng, [buildings.LAMPLIT])
    heavens.flames(p, 1400, 700, 420, 560, rng)
    heavens.flames(p, 560, 640, 520, 340, rng)
    with lit(p, FIRELIGHT, .65):
        buildings.pagoda(p, 1380, 880, 1.4, buildings.Style(dark(INDIGO), MADDER, door=heavens.LAMP))
        buildings.gate(p, 560, 890, 1.6, buildings.Style(dark(INDIGO), MADDER, door=heavens.LAMP), 130, OCHRE)
    for x, y, w, h in ((1500, 640, 110, 170), (1270, 830, 140, 200), (800, 740, 130, 170), (1010, 900, 260, 260)):
        heavens.flames(p, x, y, w, h, rng)
    with hazed(p, LACQUER, .55), lit(p, FIRELIGHT, .8):
        buildings.village(p, [(x, 1020) for x in range(-20, 2000, 230)], 1.15, rng, [buildings.LAMPLIT])
    with hazed(p, LACQUER, .9):
        land.ground(p, "-20,1030 700,1050 1940,1020", SUMI, rng)
        army.ranks(p, "60,1090 620,1100", 10, .85, rng)
        folk.put(p, 1720, 1080, 1.1, army.rider, flip=True, flag=MADDER)
    heavens.drift(p, (0, 60, 1920, 900), [GOLD, heavens.LAMP, VERMILION], rng, 260, .6)


def rival_armies(p, rng):
    haze = heavens.sky(p, "storm", 620)
    heavens.halo(p, 960, 430, 520, GOLD, .7)
    heavens.sun(p, 960, 400, 150)
    heavens.streaks(p, 120, 460, dark(INDIGO, .3), rng, 12, .7)
    land.mountain(p, "-20,400 220,330 520,480 760,520 960,570 1180,510 1420,460 1700,320 1940,400", 640,
                  mix(INDIGO, PINE, .3), haze, rng)
    land.ground(p, "-20,620 960,630 1940,620", mix(OCHRE, MOSS, .4), rng, tufts=160)
    land.river(p, "960,630 1010,690 910,800 990,930 940,1100", 24, 260, rng)
    sides = ((False, VERMILION, VERMILION, 1, BARK), (True, PRUSSIAN, WASHI, 4, SHELL))
    for flip, ink, flag, kind, coat in sides:
        with p.at(1920 * flip, 0, flip=flip):
            army.host(p, "0,640 840,646", 60, .8, mix(INDIGO, haze, .35), flag, rng)
            with hazed(p, haze, .22):
                army.ranks(p, "0,720 780,716", 26, .46, rng, ink, flag, kind)
            army.ranks(p, "0,850 470,830", 12, .74, rng, ink, flag, kind, charging=True)
            heavens.cloud(p, 400, 1040, 900, 330, rng, pale(OCHRE, .6), pale(OCHRE, .25))
            for x, h in ((70, 900), (230, 800)):
                army.banner(p, x, 1080, h, flag, kind, 4, True)
            folk.put(p, 560, 1040, 1.5, army.rider, ink, coat, "gallop", flag, kind)
            army.ranks(p, "20,1110 200,1120", 3, 1.35, rng, ink, flag, kind)
    trees.grass(p, (0, 1050, 1920, 50), 70, 70, dark(PINE, .5), rng)


def traveller_on_the_pass(p, rng):
    haze = heavens.sky(p, "night", 720)
    heavens.stars(p, 480, rng, 200)
    heavens.moon(p, 1130, 420, 250)
    scenery.geese(p, "560,300 720,240 900,230", 6, .8, rng)
    land.mountain(p, "-20,560 180,430 400,580 600,500 860,660 1200,640 1500,560 1940,640", 800,
                  mix(INDIGO, PRUSSIAN, .5), pale(haze, .3), rng, 70)
    p.rect(0, 798, 1920, 290, pale(haze, .3))
    scenery.ridge(p, "-20,760 260,700 560,800 900,760 1300,820", 930, INDIGO, pale(haze, .3), rng, wooded=True)
    scenery.mist(p, 40, 850, 700, 22, pale(ASAGI, .5))
    with lit(p, ASAGI, .7):
        land.forest(p, "-20,930 240,900 560,980 900,1000", 1100, "summer", rng, 34, firs=.7)
        land.cliff(p, "700,1100 800,900 900,830 930,690 1300,660 1640,560 1940,500 1940,1100", land.STONE, rng)
        p.shape("900,694! 1100,650 1340,626 1640,530 1940,470! 1940,560! 1640,620 1340,700 1080,712", land.TURF, 3)
        p.brush("960,686 1300,664 1640,574 1960,510", 34, land.SAND, .6, .3, 1)
        for x, y in along("910,700 1080,716 1340,704 1640,624 1940,564", 60):
            trees.grass(p, (x, y, 10, 8), 1, 34, dark(PINE, .2), rng)
        for x in range(1240, 1960, 64):
            trees.fir(p, x, 1160, rng.uniform(200, 300) + (x - 1240) * .22, rng)
        scenery.pine(p, 1700, 560, 1.9, rng, True, tuft=15)
        works.stone_lantern(p, 1470, 612, .6)
        for x in (930, 960, 1330, 1370, 1560, 1600, 1820):
            scenery.pampas(p, x, 716 - max(0, x - 1300) * .27, 110, rng, dark(PINE), WASHI)
    folk.put(p, 1130, 680, 1.4, folk.traveller)


def dawn_over_the_country(p, rng):
    haze = heavens.sky(p, "dawn", 660)
    heavens.streaks(p, 250, 400, heavens.PEACH, rng, 6, .45)
    heavens.halo(p, 960, 620, 520, heavens.LAMP, .8)
    heavens.sun(p, 960, 620, 150)
    heavens.streaks(p, 440, 580, SHELL, rng, 7)
    land.water(p, 650, pale(GOLD, .5), rng)
    land.glitter(p, 960, 656, 900, 190, heavens.LAMP, rng)
    with p.clip("0,0! 1920,0! 1920,690! 0,690!"):
        scenery.snow_peak(p, 1560, 400, .74, PRUSSIAN, haze, rng)
    land.mountain(p, "-20,540 160,480 380,590 520,570 760,672", 690, mix(PRUSSIAN, haze, .3), haze, rng)
    scenery.ridge(p, "1140,730 1360,670 1640,690 1940,640", 760, mix(PINE, ASAGI, .3), ASAGI, rng, wooded=True)
    for x, y, size in ((800, 730, .4), (1110, 780, .55), (690, 700, .26)):
        scenery.boat(p, x, y, size)
    keep(p, 330, 730, .42, rng)
    land.forest(p, "-20,720 180,740 340,730 560,800 760,880", 900, "spring", rng, 22)
    land.ground(p, "-20,880 600,870 1100,900 1500,840 1940,800", MOSS, rng)
    land.paddies(p, 900, 1090, (MOSS, pale(ASAGI), GOLD, trees.LEAF), rng, 700)
    buildings.village(p, [(x, 900) for x in range(120, 900, 110)], .42, rng, (buildings.FARM, buildings.TEMPLE))
    buildings.pagoda(p, 1230, 890, .36)
    trees.grove(p, "1000,900 1300,900 1500,860", 14, 28, "spring", rng)
    land.cliff(p, "1280,1100 1400,960 1640,920 1940,900 1940,1100", OCHRE, rng)
    p.shape("1384,968! 1500,928 1720,900 1940,880! 1940,950! 1660,964", land.TURF, 3)
    scenery.pine(p, 1850, 930, 1.3, rng, True)
    folk.put(p, 1560, 944, 1.05, folk.traveller)
    scenery.geese(p, "560,520 660,470 790,460", 5, .7, rng)


def mist_layer(p, _):
    for x, y, w, h in ((60, 560, 760, 24), (1060, 640, 800, 26), (420, 960, 1100, 36), (1240, 190, 600, 18)):
        scenery.mist(p, x, y, w, h, WASHI, .5)


def cloud_layer(p, rng):
    for x, y, w, h in ((380, 10, 560, 170), (1560, 0, 520, 150), (400, 1070, 580, 170), (1400, 1090, 700, 150)):
        scenery.gold_cloud(p, x, y, w, h, rng)


def town_overlay(p, rng):
    """The mist at a quarter of its strength under the gold clouds, as a town's street shows them."""
    p.add('<g opacity="0.25">')
    mist_layer(p, rng)
    p.add('</g>')
    cloud_layer(p, rng)
