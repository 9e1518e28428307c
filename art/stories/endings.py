"""The slides of the endings. Their subjects stand above y = 800, where the text panel begins."""
import math

from kit import army, beasts, buildings, folk, furniture, heavens, land, rooms, scenery, trees, works
from kit.castle import keep
from kit.ink import along, corners, polar
from kit.palette import *
from kit.sheet import hazed, lit

from stories import cast, creatures, held, home_props, poses, staging, war_props
from stories.figure import figure

DYES = (INDIGO, MADDER, PINE, PLUM, PRUSSIAN, OCHRE)


def field(p, rng):
    haze = heavens.sky(p, "sunset", 580)
    heavens.halo(p, 760, 420, 520, opacity=.7)
    heavens.sun(p, 760, 400, 190)
    heavens.streaks(p, 140, 460, mix(PLUM, MADDER, .5), rng, 9)
    land.mountain(p, "-20,400 240,350 520,500 800,530 1100,480 1500,340 1940,440", 600, dark(PLUM, .2), haze, rng)
    staging.plain(p, 580, mix(OCHRE, MADDER, .35), rng, dark(PLUM, .6))
    army.host(p, "60,612 760,606", 44, .7, dark(PLUM), MADDER, rng)
    for x in (200, 1020, 1800):
        war_props.wisp(p, x, 620, 380, rng, pale(PLUM, .4))
    with lit(p, heavens.PEACH, .7):
        staging.pampas_field(p, 620, 760, 50, rng, dark(BARK))
        for x, y, h, ink, lean in ((560, 700, 240, WASHI, 32), (960, 720, 280, PRUSSIAN, -38),
                                   (110, 860, 640, WASHI, 24), (760, 850, 420, GOLD, 62)):
            war_props.tattered_banner(p, x, y, h, ink, 5, lean, rng)
        war_props.arrows(p, (60, 680, 1100, 260), 22, rng)
        land.ground(p, "900,1090 1060,840 1400,760 1940,740", mix(BARK, OCHRE, .3), rng, deep=dark(PLUM, .7))
        war_props.lost_helmet(p, 480, 790, .9, -18, PRUSSIAN)
        army.banner(p, 1690, 770, 660, VERMILION, 0)
        with hazed(p, dark(PLUM, .6), .55):
            folk.put(p, 1400, 790, 1.75, army.rider, VERMILION, BARK, "stand", flip=True)
        staging.pampas_field(p, 960, 1120, 30, rng, dark(PLUM, .7), heavens.PEACH)
    scenery.geese(p, "880,250 1060,170 1260,160", 6, .9, rng)


def court(p, rng):
    haze = heavens.sky(p, "morning", 480)
    staging.far_range(p, 480, 260, mix(PRUSSIAN, ASAGI, .45), haze, rng)
    buildings.hall(p, 1020, 490, 1.25, buildings.SHRINE, 220)
    trees.grove(p, "-20,470 1940,470", 32, 54, "spring", rng)
    works.parapet(p, -20, 1960, 610, 2.3)
    staging.plain(p, 606, pale(land.SAND, .4), rng, mix(OCHRE, BARK, .3), 0)
    buildings.gate(p, 1600, 650, 2.05, buildings.VERMILION_TEMPLE, 120)
    for x in range(60, 1300, 200):
        army.banner(p, x, 690, 330, (VERMILION, WASHI)[x // 200 % 2], 0, flip=True)
    army.ranks(p, "20,760 250,760", 5, .85, rng, VERMILION, VERMILION)
    creatures.ox_carriage(p, 470, 780, .82)
    folk.put(p, 1130, 780, 1.15, army.rider, VERMILION, SHELL, flag=WASHI)
    for who, x in ((cast.RETAINER, 1380), (cast.COURTIER, 1520)):
        figure(p, who, x, 780, .36, poses.WALK, poses.PRAY, flip=True)
    for i, x in enumerate(range(80, 1900, 160)):
        folk.put(p, x, 960 + i % 2 * 30, 1.1, folk.seated, DYES[i % 6], i)
    scenery.gold_cloud(p, 1640, 30, 800, 170, rng)
    trees.spray(p, "-20,40 260,120 600,80", "cherry", rng)
    heavens.drift(p, (0, 100, 1920, 700), [trees.PINK, SHELL], rng, 90)


def townsfolk(p, spots, scale, rng):
    for i, (x, y) in enumerate(spots):
        ink = rng.choice(DYES)
        kinds = ((folk.porter, ink), (folk.lady, ink, "shippo", rng.choice((VERMILION, OCHRE))), (folk.traveller, ink),
                 (folk.lady, ink, "kikko"), (folk.swordsman, ink, pale(BARK)))
        folk.put(p, x + rng.uniform(-14, 14), y, scale, *kinds[i % 5], flip=rng.random() < .5)


def firework(p, x, y, r, ink, rng):
    heavens.halo(p, x, y, r * 1.3, ink, .3)
    for _ in range(70):
        dx, dy = polar(0, 0, r * rng.uniform(.55, 1), rng.uniform(0, 360))
        p.brush([(x + dx * .3, y + dy * .3), (x + dx * .7, y + dy * .7), (x + dx, y + dy + r * .1)], 3.4, ink, .85)
        p.dot(x + dx, y + dy + r * .1, 3, SHELL)


def city(p, rng):
    haze = heavens.sky(p, "dusk", 460)
    for x, y, r, ink in ((330, 160, 130, GOLD), (640, 110, 76, heavens.PEACH), (1680, 130, 100, ASAGI)):
        firework(p, x, y, r, ink, rng)
    staging.far_range(p, 470, 160, pale(PLUM, .15), haze, rng)
    staging.plain(p, 450, land.SAND, rng, tufts=0)
    staging.castle_hill(p, 1200, 390, .56, "spring", rng)
    buildings.pagoda(p, 200, 490, .48)
    styles = (buildings.LAMPLIT, buildings.LAMPLIT, buildings.Style(buildings.SHINGLE, door=heavens.LAMP))
    for y, size in ((490, .42), (540, .55), (610, .74)):
        buildings.village(p, [(x, y) for x in range(-20, 1980, int(215 * size))], size, rng, styles)
    townsfolk(p, along("40,652 1880,652", 32), .32, rng)
    land.water(p, 690, haze, rng)
    works.rampart(p, -40, 1960, 660, 704, rng)
    for x in range(100, 1920, 240):
        land.glitter(p, x, 712, 860, 34, heavens.LAMP, rng)
    works.ship(p, 1740, 770, .9, True, 0)
    works.skiff(p, 200, 760, .75)
    townsfolk(p, [(x, 960 - 170 * math.sin(math.pi * (x + 100) / 2120)) for x in range(420, 1560, 122)], .85, rng)
    works.bridge(p, -100, 2020, 970, 170, VERMILION, 200, 1.6)


def council(p, _):
    with p.at(0, -110):
        staging.audience_hall(p)
    p.rect(0, 960, 1920, 120, p.bokashi((0, dark(PINE), 0), (.1, dark(PINE)), (1, LACQUER)))
    furniture.noren(p, -20, 1940, -10, 100, MADDER, 0)
    staging.dais(p, 700, 1220, 660)
    figure(p, cast.SHOGUN, 960, 646, .8, poses.CROSS, poses.KNEES, far=held.tilted(held.fan, -24))
    p.rect(730, 190, 460, 270, mix(MOSS, BARK, .4), .85)
    home_props.court_blind(p, 730, 1190, 150, 460)
    sides = ((cast.COURTIER, cast.MONK, cast.RETAINER, cast.VETERAN), (cast.LADY, cast.SCHEMER, cast.GUARD, cast.LORD))
    for flip, row in zip((True, False), sides):
        for i, who in enumerate(row):
            reach = 360 + i * 130 + i * i * 9
            figure(p, who, 960 - reach if flip else 960 + reach, 700 + i * 44 + i * i * 6, .58 + i * .1, poses.SIT,
                   poses.LAP, lean=5, flip=flip)
    for y, scale, count in ((830, 1.05, 4), (980, 1.45, 5)):
        for i in range(count):
            folk.put(p, 960 + (i - (count - 1) / 2) * 165 * scale, y, scale, folk.seated, DYES[(i + count) % 6], i)


def terrace(p, y, ink, rng):
    lip = [(x, y + math.sin(x / 260 + y / 70) * (y - 380) * .09 + (x - 960) * .03) for x in range(-60, 2100, 120)]
    bank = (y - 400) * .045 + 4
    p.shape(land.down_to(lip, 1100), mix(PINE, MOSS, .35), 2)
    water = [(x, level + bank) for x, level in lip]
    p.shape(land.down_to(water, 1100), ink, 1.6, PINE)
    for row in (1, 2, 3):
        p.line([(x, level + bank * row * .9) for x, level in water], bank * .62, mix(PINE, MOSS, .4),
               dash=f"2.4 {bank * .8 + rng.random():.1f}")


def fields(p, rng):
    haze = heavens.sky(p, "day", 460)
    heavens.cloud(p, 1300, 400, 1100, 340, rng)
    staging.far_range(p, 480, 220, mix(PRUSSIAN, ASAGI, .3), haze, rng)
    keep(p, 440, 400, .62, rng, halves=(130, 90))
    land.forest(p, "-20,400 220,400 440,390 700,440 1100,480 1940,450", 540, "summer", rng, 26)
    for i, y in enumerate((490, 516, 548, 586, 632, 688, 756, 840, 940)):
        terrace(p, y, (pale(ASAGI, .45), pale(MOSS, .3), pale(ASAGI, .2))[i % 3], rng)
        if i == 1:
            buildings.village(p, [(1380, 540), (1560, 548), (1760, 552)], .7, rng)
    for x, y in ((700, 610), (800, 620), (1020, 600)):
        figure(p, cast.FARMER, x, y, .19, poses.WALK, poses.BOW, lean=60)
    for x, y, flip in ((200, 740, False), (330, 770, True)):
        folk.put(p, x, y, .7, beasts.crane, flip=flip)
    figure(p, cast.FARMER, 900, 790, .5, poses.WALK, poses.BOW, lean=58, nod=-20)
    figure(p, cast.ELDER, 1280, 800, .56, poses.STAND, poses.STAFF, flip=True, far=held.hoe)
    figure(p, cast.LORD, 1600, 810, .58, poses.STAND, poses.REACH)


def treasury(p, rng):
    boarded = (rooms.boards, rooms.boards)
    with p.at(0, -110):
        rooms.room(p, (*boarded, rooms.barred_window, *boarded), boarded)
    p.rect(0, 960, 1920, 120, p.bokashi((0, dark(BARK), 0), (.1, dark(BARK)), (1, LACQUER)))
    for x, count in ((470, 4), (680, 3), (1240, 3), (1450, 4)):
        for level in range(count):
            furniture.chest(p, x + rng.uniform(-8, 8), 680 - level * 100, .9, (works.WOOD, MADDER)[(level + count) % 2])
    for x in (150, 1750):
        for level in range(4):
            furniture.chest(p, x + rng.uniform(-12, 12), 860 - level * 150, 1.35,
                            (LACQUER, works.WOOD)[level % 2], GOLD)
    for x, y, w in ((480, 800, 460), (1440, 800, 420), (690, 380, 150), (1250, 380, 150)):
        home_props.gold_heap(p, x, y, w, rng, .9)
    home_props.gold_heap(p, 1000, 690, 330, rng, .8)
    folk.put(p, 1080, 810, 2.7, folk.seated, PLUM)
    furniture.floor_lamp(p, 790, 790, 1.1)
    for _ in range(40):
        home_props.koban(p, rng.uniform(400, 1500), rng.uniform(810, 980), 1, rng.uniform(-20, 20))
    staging.darkness(p, 820, 600, 1050, .95)


def laden_deck(p, x, y):
    """Cargo, crew and a painted bulwark for the nearest ship."""
    with p.at(x, y):
        furniture.bales(p, -30, -84, .42, 2)
        furniture.casks(p, 90, -92, .7)
        figure(p, cast.PEDLAR, 200, -50, .27, poses.STAND, poses.REST, flip=True)
        figure(p, cast.RETAINER, 310, -90, .28, poses.STAND, poses.REACH, flip=True, far=held.fan)
        rail = "-372,-150 -250,-98 0,-76 250,-100 420,-190"
        p.brush(rail, 48, VERMILION, .5, .6, .6, key=3)
        p.line(rail, 14, GOLD, dash="14 24")
        p.brush("-330,-74 -200,-42 40,-34 260,-48 366,-96", 26, LACQUER, .5, .5, .5)


def ships(p, rng):
    haze = heavens.sky(p, "morning", 520)
    heavens.sun(p, 1640, 400, 90)
    heavens.cloud(p, 600, 500, 1300, 380, rng)
    land.water(p, 510, haze, rng)
    land.glitter(p, 1640, 516, 760, 130, heavens.LAMP, rng)
    staging.castle_hill(p, 130, 470, .42, "summer", rng)
    for x, y, scale in ((1790, 540, .3), (1480, 570, .5), (1320, 690, 1.15)):
        works.ship(p, x, y, scale, kind=0, ink=VERMILION)
    works.ship(p, 700, 790, 2.3, kind=0, ink=VERMILION)
    laden_deck(p, 700, 790)
    p.brush("700,100 620,80 540,104 440,84", 26, VERMILION, .05, 1, key=1.6)
    for x, y, scale in ((1700, 800, 1), (240, 840, 1.2), (1180, 850, 1.3), (640, 930, 1.5), (1560, 1000, 1.8),
                        (120, 1040, 1.7)):
        scenery.breaker(p, x, y, scale, rng)
    scenery.geese(p, "1100,240 1260,170 1460,170", 6, 1, rng, SHELL)


def storm(p, rng):
    haze = heavens.sky(p, "storm", 660)
    war_props.lightning(p, 760, 120, 560, rng)
    for x, y in along("-40,60 600,30 1200,10 1960,80", 16):
        p.shape(heavens.billow(x, y + rng.uniform(-30, 50), 210, 110, rng),
                p.bokashi((.3, SUMI), (1, pale(INDIGO, .2))), 2.4)
    staging.far_range(p, 680, 190, dark(INDIGO, .2), haze, rng)
    staging.plain(p, 660, mix(PINE, INDIGO, .5), rng, LACQUER)
    for x, y, size in ((140, 680, 90), (420, 668, 60), (640, 700, 110), (900, 672, 50)):
        heavens.smoke(p, x, y - 20, size * 3, size * 1.6, rng)
        heavens.flames(p, x, y, size * 1.3, size, rng)
    army.host(p, "20,780 800,770", 46, 1.1, SUMI, MADDER, rng)
    with lit(p, pale(ASAGI, .2), .75):
        scenery.crag(p, 1420, 730, 900, 380, land.STONE, rng)
        keep(p, 1440, 740, 1, rng)
        scenery.pine(p, 1830, 760, 1.2, rng, True)
        war_props.tattered_banner(p, 1080, 750, 330, VERMILION, 0, 8, rng)
    heavens.rain(p, rng, lean=.3, count=620)


def road(p, rng):
    haze = heavens.sky(p, "gold", 540)
    heavens.sun(p, 1130, 330, 80)
    staging.far_range(p, 540, 230, pale(PLUM, .3), haze, rng)
    land.forest(p, "-20,380 300,420 700,520 1000,550 1400,500 1940,400", 600, "autumn", rng, 26)
    staging.plain(p, 580, staging.DRY_GRASS, rng)
    staging.pampas_field(p, 600, 800, 70, rng, BARK, SHELL)
    land.road(p, "1080,582 1180,630 900,730 800,1100", 24, 900, rng)
    trees.tree(p, 1400, 660, .9, "maple", rng)
    trees.tree(p, 230, 860, 2.4, "maple", rng)
    trees.tree(p, 1760, 800, 1.8, "autumn", rng, True)
    works.stone_lantern(p, 1290, 780, .9, False)
    folk.put(p, 900, 790, 1.65, folk.swordsman, INDIGO, pale(BARK, .25))
    scenery.geese(p, "760,250 900,180 1100,160", 7, .8, rng)
    for _ in range(90):
        trees.maple_leaf(p, rng.uniform(0, 1920), rng.uniform(300, 1080), rng.uniform(8, 17),
                         rng.choice(trees.FOLIAGE["maple"]), rng.uniform(0, 360))


def great_cherry(p, rng):
    """A green slope with a grove in blossom, and a great cherry spreading over the right of the picture."""
    trees.grove(p, "-20,720 700,720", 22, 30, "spring", rng)
    land.ground(p, "-20,800 500,750 1200,700 1940,740", MOSS, rng, deep=PINE, tufts=200)
    limbs = (("1330,420 1100,330 820,320 520,230", 54), ("1380,380 1560,260 1860,220", 50),
             ("1100,330 980,190 800,110", 30), ("1560,270 1680,380 1860,430", 26),
             ("1400,770 1330,600 1370,400 1270,220 1300,60", 170))
    crowns = ((520, 220), (720, 290), (760, 110), (960, 200), (1000, 50), (1200, 130), (1420, 50), (1500, 190),
              (1700, 110), (1860, 220), (1800, 410), (930, 350), (1640, 330))
    for x, y in crowns:
        trees.crown(p, x, y - 10, 150, mix(trees.PINK, VERMILION, .1), rng)
    for limb, weight in limbs:
        scenery.bough(p, limb, weight, rng, dark(BARK, .4))
    for x, y in crowns:
        scenery.blossoms(p, x, y - 20, 150, 70, rng, 14)


def blossom(p, rng):
    haze = heavens.sky(p, "dawn", 700)
    staging.far_range(p, 720, 200, mix(PRUSSIAN, haze, .45), haze, rng, 50)
    keep(p, 260, 700, .26, rng)
    great_cherry(p, rng)
    war_props.heap(p, 1400, 770, 380, mix(MOSS, PINE, .2))
    home_props.grave(p, 1010, 780, 1.05)
    furniture.flask(p, 880, 790, .9)
    figure(p, cast.LADY, 640, 795, .68, poses.SIT, poses.PRAY, nod=10, flip=True)
    heavens.drift(p, (100, 250, 1800, 800), [trees.PINK, SHELL], rng, 240, 1.1)


def reunion(p, rng):
    haze = heavens.sky(p, "day", 700)
    staging.far_range(p, 720, 200, mix(PRUSSIAN, haze, .45), haze, rng, 50)
    with hazed(p, haze, .3):
        buildings.village(p, [(x, 720) for x in range(80, 700, 110)], .5, rng, [buildings.FARM])
    great_cherry(p, rng)
    home_props.spread_cloth(p, 520, 1700, 720, 820, VERMILION)
    for x in (880, 1130, 1400):
        furniture.flask(p, x, 800, .8)
    for who, x, scale, flip, gesture in ((cast.VETERAN, 700, .6, True, poses.OFFER),
                                         (cast.ELDER, 1000, .56, True, poses.KNEES),
                                         (cast.LORD, 1260, .6, False, poses.OFFER),
                                         (cast.HERMIT, 1540, .56, False, poses.KNEES)):
        figure(p, who, x, 805, scale, poses.SIT, gesture, lean=4, flip=flip,
               near=held.bowl if gesture is poses.OFFER else None)
    heavens.drift(p, (100, 250, 1800, 800), [trees.PINK, SHELL], rng, 240, 1.1)


def flames(p, rng):
    with p.at(0, -110), lit(p, VERMILION, .75):
        rooms.room(p, (rooms.shoji,) * 4, (rooms.shoji, rooms.shoji))
    p.rect(0, 900, 1920, 180, p.bokashi((0, LACQUER, 0), (.38, LACQUER)))
    heavens.flames(p, 960, 640, 1300, 560, rng)
    heavens.halo(p, 960, 420, 420, opacity=.95)
    for x in (160, 1760):
        heavens.smoke(p, x, 620, 680, 260 if x < 960 else -260, rng)
    for foot, head in (((200, 860), (560, 60)), ((1800, 840), (1460, -20)), ((1940, 300), (1340, 110))):
        war_props.charred_beam(p, foot, head, 56, rng)
    with hazed(p, LACQUER, 1):
        figure(p, cast.UNARMED_HERO, 990, 790, .95, poses.WALK, poses.DANCE, nod=-4, far=held.nothing)
    with p.at(757, 342, 1.1, -34):
        held.fan(p)
    for x, y, w, h in ((150, 1100, 600, 760), (1780, 1100, 600, 820), (560, 1100, 460, 380), (1400, 1100, 460, 400)):
        heavens.flames(p, x, y, w, h, rng)
    heavens.drift(p, (0, 0, 1920, 1000), [GOLD, heavens.LAMP, VERMILION], rng, 260, .7)


def ashes(p, rng):
    haze = heavens.sky(p, "dusk", 640)
    staging.far_range(p, 640, 300, pale(INDIGO, .35), haze, rng)
    with hazed(p, haze, .4):
        buildings.pagoda(p, 250, 640, .66)
        land.forest(p, "-20,610 600,630 1300,620 1940,570", 700, "summer", rng, 26, firs=.7)
    staging.plain(p, 670, pale(SUMI, .62), rng, pale(INDIGO, .15), 0)
    war_props.burnt_hall(p, 1180, 740, 1.12, rng)
    works.stone_lantern(p, 440, 780, 1.3, False)
    war_props.crow(p, 800, 262, .9)
    for foot, head in (((60, 900), (420, 830)), ((1900, 900), (1560, 810))):
        war_props.charred_beam(p, foot, head, 34, rng)
    with p.at(700, 800, .8, 24):
        held.fan(p)
    war_props.heap(p, 720, 812, 260, pale(SUMI, .42))
    for x, h in ((960, 560), (1400, 460)):
        war_props.wisp(p, x, 700, h, rng)
    heavens.drift(p, (0, 200, 1920, 800), [pale(SUMI, .4), pale(SUMI, .2)], rng, 90, .55)


def sunrise(p, rng):
    haze = heavens.sky(p, "dawn", 640)
    for angle in range(180, 360, 12):
        p.fill(corners([(640, 470), polar(640, 470, 1700, angle), polar(640, 470, 1700, angle + 5)]), heavens.LAMP, .13)
    heavens.halo(p, 640, 450, 560, opacity=.8)
    heavens.sun(p, 640, 440, 200)
    scenery.snow_peak(p, 1200, 220, 1.3, mix(MADDER, VERMILION, .4), haze, rng)
    staging.hills(p, 700, 150, mix(PRUSSIAN, ASAGI, .3), haze, rng)
    land.water(p, 696, pale(GOLD, .5), rng)
    land.glitter(p, 640, 700, 960, 220, heavens.LAMP, rng)
    scenery.mist(p, 60, 560, 760, 22, SHELL)
    staging.castle_hill(p, 1640, 730, .42, "spring", rng)
    land.forest(p, "-20,700 200,740 440,820", 840, "spring", rng, 24)
    buildings.pagoda(p, 150, 760, .42)
    for x, y, scale in ((860, 750, .5), (1040, 780, .7), (1190, 740, .4)):
        scenery.boat(p, x, y, scale)
    for x, y, scale in ((260, 300, 1.15), (560, 190, .9), (860, 140, .66)):
        with p.at(x, y, scale, -10):
            beasts.flying_crane(p)
    for x, y, w in ((240, 900, 900), (1660, 890, 900), (1700, 30, 700)):
        scenery.gold_cloud(p, x, y, w, 190, rng)


PICTURES = (field, court, city, council, fields, treasury, ships, storm, road, blossom, reunion, flames, ashes, sunrise)
