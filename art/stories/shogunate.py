"""The pictures of the shogun's favours."""
from kit import arms, army, beasts, buildings, folk, furniture, heavens, land, rooms, scenery, trees, works
from kit.ink import corners
from kit.palette import *

from stories import cast, creatures, held, home_props, poses, staging
from stories.figure import figure


def letter(p, _):
    staging.audience_hall(p)
    furniture.noren(p, -20, 1940, -10, 120, PLUM, 2)
    home_props.gift_stand(p, 930, 900, 1.1)
    figure(p, cast.RETAINER, 200, 900, .9, poses.SIT, poses.BOW, lean=40, flip=True)
    figure(p, cast.COURTIER, 1400, 1020, 1.25, poses.STAND, poses.READ, near=held.scroll)
    figure(p, cast.HERO, 560, 1040, 1.3, poses.KNEEL, poses.LAP, lean=16, nod=8, flip=True)


def sword(p, rng):
    def paint():
        heavens.sun(p, 1380, 270, 120)
        scenery.pine(p, 360, 800, 2.5, rng, tuft=13)
        for x, y, scale in ((1020, 250, .9), (1560, 400, .7)):
            with p.at(x, y, scale, -10):
                beasts.flying_crane(p)
    rooms.room(p, (rooms.plaster,) * 4, (rooms.shoji, rooms.shoji), rooms.tatami)
    furniture.folding_screen(p, 110, 1810, 70, 830, 6, paint)
    home_props.spread_cloth(p, 300, 1620, 870, 1050, PLUM)
    arms.sword_stand(p, 960, 990, 3.1, (MADDER, None))
    for x in (150, 1770):
        home_props.candle(p, x, 1040, 1.6)


def horse(p, rng):
    heavens.sky(p, "day", 560)
    for x, flip in ((260, False), (1660, True)):
        scenery.pine(p, x, 560, 2, rng, flip, tuft=15)
    staging.plain(p, 720, pale(land.SAND, .4), rng, mix(OCHRE, BARK, .3), 0)
    army.curtain(p, -40, 1960, 400, 750, 2, pale(PLUM, .1), WASHI)
    folk.put(p, 760, 1010, 3.3, army.horse, mix(SUMI, BARK, .25), "walk")
    with p.at(760, 1010, 3.3):
        p.shape("-30,-158! -42,-184! -26,-176 -4,-168 16,-176 26,-192! 28,-162! 0,-152", GOLD, 1.4)
        p.line("-4,-156 -4,-104", 2.6, VERMILION)
        p.shape("-8,-106! 0,-106! 0,-92 16,-90! 14,-84! -8,-84!", GOLD, 1.2)
    p.cord("1206,430 1290,610 1410,600", 6, VERMILION)
    figure(p, cast.RETAINER, 1590, 1030, 1.03, poses.STAND, poses.STAFF, far=held.nothing)
    scenery.gold_cloud(p, 160, 1060, 640, 150, rng)
    scenery.gold_cloud(p, 1000, 10, 700, 140, rng)


def palace(p, rng):
    haze = heavens.sky(p, "dawn", 560)
    staging.far_range(p, 560, 280, mix(PRUSSIAN, ASAGI, .4), haze, rng)
    buildings.pagoda(p, 1660, 560, .7)
    staging.plain(p, 550, pale(land.SAND, .4), rng, land.SAND, 0)
    trees.grove(p, "-20,550 1940,550", 34, 52, "cherry", rng)
    for x in (400, 1500):
        buildings.hall(p, x, 680, 1.15, buildings.SHRINE)
    buildings.hall(p, 950, 720, 1.75, buildings.GILDED, 170, storeys=2)
    for x, flip in ((160, False), (1780, True)):
        trees.tree(p, x, 880, 1.5, "cherry", rng, flip)
    for x, ink in ((620, PLUM), (700, VERMILION), (1240, PRUSSIAN)):
        folk.put(p, x, 810, .55, folk.lady, ink, "shippo", flip=x < 960)
    for left, right in ((-20, 790), (1130, 1960)):
        works.parapet(p, left, right, 960, 2)
    p.rect(0, 958, 1920, 130, p.bokashi((0, land.SAND), (1, OCHRE)))
    buildings.hall(p, 960, 975, 1.15, buildings.SHRINE, 120, 40)
    creatures.ox_carriage(p, 430, 1055, .55)
    scenery.gold_cloud(p, 1700, 1050, 720, 170, rng)
    scenery.gold_cloud(p, 1660, 40, 700, 150, rng)
    trees.spray(p, "-20,50 260,130 560,100", "cherry", rng)


def harbour(p, rng):
    haze = heavens.sky(p, "day", 580)
    heavens.cloud(p, 1360, 520, 1100, 360, rng)
    scenery.ridge(p, "900,520 1200,440 1500,470 1760,420 1940,460", 590, mix(PINE, ASAGI, .3), haze, rng,
                  wooded=True)
    land.water(p, 580, haze, rng)
    buildings.village(p, [(x, 600) for x in range(20, 700, 76)], .4, rng, [buildings.TEMPLE])
    for x, y, scale, flip in ((1840, 630, .32, True), (1620, 650, .45, False), (1380, 690, .62, True),
                              (1120, 740, .85, False), (1700, 830, 1.25, True), (1060, 900, 1.7, False)):
        works.ship(p, x, y, scale, flip, battened=True)
    works.rampart(p, -60, 700, 950, 1100, rng, 44)
    p.shape(corners([(-20, 900), (650, 900), (704, 952), (-20, 952)]), land.SAND, 3)
    furniture.bales(p, 110, 930, 1.2)
    furniture.casks(p, 520, 940, 1.1)
    figure(p, cast.PEDLAR, 300, 940, .66, poses.STAND, poses.REST, flip=True)
    scenery.geese(p, "420,240 560,170 700,170", 5, .9, rng, SHELL)


PICTURES = (letter, sword, horse, palace, harbour)
