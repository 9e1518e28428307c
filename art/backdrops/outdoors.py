"""Backdrops under the open sky."""
from kit import army, beasts, buildings, folk, furniture, heavens, land, scenery, trees, works
from kit.castle import keep
from kit.ink import oval
from kit.palette import *
from kit.sheet import hazed, lit, sink


def pampas_moor(p, top, count, rng, ink=PINE, plume=WASHI):
    for y in sorted(rng.uniform(top, 1120) for _ in range(count)):
        t = (y - top + 30) / (1150 - top)
        scenery.pampas(p, rng.uniform(-40, 1920), y, 40 + 190 * t, rng, dark(ink, .2 + .6 * t), mix(plume, ink, t * .8))


def battle(p, rng):
    haze = heavens.sky(p, "night", 640)
    heavens.stars(p, 420, rng)
    heavens.moon(p, 1740, 240, 128)
    scenery.mist(p, 1580, 326, 420, 16, pale(ASAGI, .2), 1)
    scenery.geese(p, "1660,236 1740,190 1830,176", 4, .85, rng)
    land.mountain(p, "-20,520 200,450 420,530 640,480 900,560 1200,490 1480,530 1700,420 1940,480", 640, INDIGO,
                  pale(ASAGI, .2), rng)
    scenery.mist(p, 420, 566, 800, 14, pale(ASAGI, .4), 1)
    scenery.ridge(p, "-20,590 240,600 600,618 900,600 1300,616 1700,570 1940,590", 670, dark(PINE, .3), haze, rng,
                  wooded=True)
    p.rect(0, 636, 1920, 444, p.bokashi((0, haze, 0), (.04, mix(MOSS, ASAGI, .5)), (.25, mix(PINE, OCHRE, .3)),
                                        (1, dark(INDIGO, .6))))
    p.fill(oval(1330, 650, 460, 62), p.glow(pale(ASAGI, .6)))
    army.host(p, "980,656 1660,652", 44, .7, mix(INDIGO, haze, .5), pale(haze), rng)
    army.ranks(p, "1120,690 1620,690", 22, .33, rng, MADDER, VERMILION, 5, True)
    for i, x in enumerate((50, 130, 215, 300, 400)):
        army.banner(p, x, 676, rng.uniform(150, 190), (VERMILION, WASHI)[i % 2], 5)
    army.curtain(p, -40, 460, 612, 692, 5)
    works.brazier(p, 500, 706, .42, rng)
    for x, y, size in ((1760, 660, .9), (760, 676, .6), (850, 670, .38)):
        scenery.pine(p, x, y, size, rng, ink=mix(PINE, INDIGO, .3))
    pampas_moor(p, 700, 330, rng)
    p.rect(0, 700, 1920, 380, p.bokashi((0, INDIGO, 0), (.35, dark(INDIGO, .6), .6), (1, dark(INDIGO, .6), .8)))


def select(p, rng):
    heavens.sky(p, "night", 600)
    heavens.stars(p, 360, rng)
    for x in range(-20, 1960, 90):
        trees.fir(p, x, 520, rng.uniform(220, 340), rng, mix(PINE, INDIGO, .6))
    for i, x in enumerate((40, 170, 300, 1540, 1670, 1800)):
        army.banner(p, x, 640, rng.uniform(560, 620), (VERMILION, WASHI)[i % 2], 0, rng.uniform(-2, 3))
    land.ground(p, "-20,760 1940,760", mix(BARK, OCHRE, .3), rng)
    army.curtain(p, -40, 1960, 400, 780, 0)
    for x, y, size in ((960, 850, 1), (620, 900, 1.1), (1300, 900, 1.1), (470, 1020, 1.35), (1450, 1020, 1.35)):
        furniture.camp_stool(p, x, y, size)
    sink(p, .8, .42)
    for x in (140, 1780):
        works.brazier(p, x, 1040, 2.1, rng)


def menu(p, rng):
    haze = heavens.sky(p, "night", 760)
    heavens.stars(p, 500, rng)
    heavens.moon(p, 1760, 150, 84)
    land.mountain(p, "-20,640 300,520 620,640 980,540 1300,660 1640,560 1940,640", 780, INDIGO, haze, rng)
    land.water(p, 770, haze, rng, INDIGO)
    land.glitter(p, 1760, 780, 1000, 110, pale(GOLD, .5), rng)
    scenery.mist(p, 1560, 210, 420, 15, haze)
    with lit(p, ASAGI, .6):
        land.ground(p, "-20,930 240,950 560,1090", PINE, rng)
        for x, w in ((250, 16), (190, 22), (30, 26), (110, 36)):
            trees.bamboo(p, x, 1060, w, rng)
        for x in range(1560, 1940, 34):
            scenery.pampas(p, x, 1100, rng.uniform(180, 330), rng, dark(PINE), WASHI)
        works.stone_lantern(p, 330, 1060, 1.3)
    sink(p, .62, .1)


def warp(p, rng):
    haze = heavens.sky(p, "dusk", 620)
    heavens.streaks(p, 240, 480, heavens.PEACH, rng)
    scenery.snow_peak(p, 1250, 330, .8, mix(INDIGO, PLUM, .4), haze, rng)
    scenery.ridge(p, "-20,560 300,520 700,600 1200,610 1600,570 1940,590", 660, mix(PINE, PLUM, .4), haze, rng, 2, True)
    land.paddies(p, 640, 1080, (MOSS, trees.LEAF, mix(ASAGI, haze, .5)), rng)
    land.road(p, "960,640 900,700 1020,820 940,1100", 30, 1300, rng)
    buildings.village(p, [(700, 680), (800, 664), (1140, 676)], .45, rng)
    for y, size, reach in ((700, .55, 170), (780, 1, 330), (900, 1.9, 640), (1090, 3.7, 900)):
        for side in (-1, 1):
            scenery.pine(p, 960 + side * reach, y, size, rng, side > 0, tuft=19 if size < 2 else 13)
    folk.put(p, 1000, 820, .55, folk.porter, PINE)
    folk.put(p, 1500, 1050, 1.25, folk.traveller)
    folk.put(p, 420, 1050, 1.05, army.rider, VERMILION, BARK)
    sink(p, .72, .25)


def credits(p, rng):
    haze = heavens.sky(p, "night", 800)
    heavens.stars(p, 640, rng, 220)
    heavens.moon(p, 220, 220, 120)
    land.mountain(p, "-20,720 260,640 600,760 1000,700 1400,750 1700,620 1940,680", 830, INDIGO, haze, rng)
    land.water(p, 820, haze, rng, INDIGO)
    land.glitter(p, 220, 830, 1060, 150, pale(GOLD, .5), rng)
    with lit(p, ASAGI, .7):
        keep(p, 1730, 800, .62, rng)
        land.forest(p, "1420,880 1560,810 1760,800 1940,780", 900, "spring", rng, 26, firs=0)
        trees.spray(p, "1940,20 1760,90 1540,70", "cherry", rng)
    with hazed(p, ASAGI, .2):
        for x, y, size in ((190, 250, .8), (360, 380, .55)):
            with p.at(x, y, size, -12):
                beasts.flying_crane(p)
    works.skiff(p, 300, 980, .9)
    sink(p, .7, .08)
