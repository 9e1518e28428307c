"""The pictures of what a traveller meets on the road."""
from kit import arms, army, beasts, buildings, folk, furniture, heavens, land, rooms, scenery, trees, works
from kit.ink import along, box, oval
from kit.palette import *
from kit.sheet import hazed, lit
from kit.town import lantern

from stories import cast, creatures, held, home_props, poses, staging, war_props
from stories.figure import figure


def pedlar(p, rng):
    staging.countryside(p, "day", 600, MOSS, rng, 60)
    land.road(p, "620,606 480,680 250,800 150,1100", 20, 620, rng)
    for x, y, scale in ((700, 640, .5), (340, 670, .7)):
        scenery.pine(p, x, y, scale, rng)
    folk.put(p, 370, 760, .75, folk.traveller)
    scenery.pine(p, 1770, 860, 3.1, rng, True, tuft=13)
    home_props.pedlars_pack(p, 1560, 930, 1.2)
    home_props.spread_cloth(p, 520, 1480, 850, 1060, MADDER)
    figure(p, cast.PEDLAR, 1190, 910, 1.35, poses.CROSS, poses.REACH, far=held.tilted(held.fan, -14))
    furniture.jar(p, 680, 930, .9, PRUSSIAN)
    furniture.books(p, 830, 940, 1, 3)
    war_props.lost_helmet(p, 1350, 1020, .95, 0, PRUSSIAN)
    arms.sword(p, 860, 1004, 1.3, -2)
    for x, ink in ((1160, SHELL), (1210, ASAGI)):
        furniture.flask(p, x, 1020, 1.4, ink)


def smith(p, rng):
    staging.countryside(p, "dusk", 640, mix(BARK, MOSS, .35), rng)
    with lit(p, heavens.PEACH, .6):
        trees.tree(p, 1720, 760, 2.2, "summer", rng)
    for x in (130, 900):
        works.post(p, (x, 860), (x, 230), 22, BARK)
    p.shape("20,270! 130,110! 900,130! 1020,280!", p.bokashi((0, dark(buildings.THATCH)), (1, buildings.THATCH)), 3)
    for x in range(40, 1010, 13):
        p.brush([(130 + (x - 20) * .77, 130 + rng.uniform(0, 60)), (x, 288)], 2.4, dark(BARK), opacity=.6)
    for x in (690, 760, 830):
        arms.sword(p, x, 470, .9, 90, None)
    home_props.furnace(p, 380, 900, 1.35, rng)
    home_props.anvil(p, 950, 1000, 1.3, rng)
    figure(p, cast.SMITH, 1360, 1010, 1.35, poses.KNEEL, poses.STRIKE, lean=12, nod=4,
           near=held.tilted(held.hammer, 24))
    furniture.jar(p, 1780, 1030, 1.3)
    staging.darkness(p, 900, 760, 1500, .5)


def shrine(p, rng):
    p.rect(0, 0, 1920, 1080, p.bokashi((0, PINE), (.6, pale(MOSS, .5))))
    staging.cedar_wood(p, 720, pale(mix(MOSS, ASAGI, .5), .2), rng)
    trees.grove(p, "-20,680 1940,680", 26, 66, "summer", rng)
    staging.plain(p, 700, land.TURF, rng, dark(PINE), 200)
    buildings.hall(p, 960, 700, 1.35, buildings.Style(mix(PINE, MOSS, .5), door=heavens.LAMP), 70, 50)
    works.stairs(p, (950, 704), (950, 1090), 170, 520, 9, mix(land.STONE, MOSS, .3))
    works.torii(p, 950, 900, 2.5)
    furniture.sacred_rope(p, "710,410 950,450 1190,410", 17)
    for x, lean in ((90, -20), (1830, 30)):
        trees.trunk(p, x, 1040, 190, rng, lean=lean)
    for x in (420, 1480):
        creatures.stone_fox(p, x, 1040, 1.45, x < 960)
    for x in (1150, 1420):
        p.fill(f"{x},0! {x + 130},0! {x - 330},1000! {x - 600},1000!", p.bokashi((0, SHELL, .3), (1, SHELL, 0)))
    trees.grass(p, (0, 1040, 640, 50), 30, 80, MOSS, rng)
    trees.grass(p, (1260, 1040, 660, 50), 30, 80, MOSS, rng)


def battlefield(p, rng):
    haze = heavens.sky(p, "snow", 680)
    heavens.moon(p, 1300, 400, 210)
    heavens.streaks(p, 200, 540, pale(INDIGO, .3), rng, 8)
    staging.hills(p, 700, 130, pale(INDIGO, .2), haze, rng)
    staging.plain(p, 680, mix(staging.DRY_GRASS, INDIGO, .3), rng, dark(INDIGO))
    staging.pampas_field(p, 690, 860, 110, rng, dark(BARK))
    for x, h, lean in ((900, 300, 22), (1700, 340, -16)):
        war_props.tattered_banner(p, x, 780, h, WASHI, 4, lean, rng)
    war_props.tattered_banner(p, 260, 1000, 860, MADDER, 1, 13, rng)
    war_props.arrows(p, (100, 800, 1700, 240), 20, rng)
    with p.at(1500, 1000, 1, -16):
        arms.polearm(p, 0, 0, 460, 2)
    war_props.planted_sword(p, 1180, 960, 1.4, -12)
    war_props.heap(p, 1000, 990, 700, mix(BARK, INDIGO, .55))
    war_props.lost_helmet(p, 860, 980, 2, -12)
    war_props.crow(p, 1122, 492, 1.5)
    war_props.crow(p, 560, 1010, 1.7, True)
    scenery.geese(p, "1280,330 1480,230 1760,200", 5, 1.5, rng)
    staging.pampas_field(p, 1060, 1130, 9, rng, dark(BARK, .6), span=(1400, 1920))
    staging.pampas_field(p, 1060, 1130, 5, rng, dark(BARK, .6), span=(-60, 300))


def waterfall(p, rng):
    land.cliff(p, "-40,-40 1960,-40 1960,900 -40,900", mix(land.STONE, PINE, .4), rng)
    land.water(p, 840, ASAGI, rng)
    land.waterfall(p, 960, -20, 870, 430, rng, 1.35)
    land.cliff(p, "-40,-40 420,-40 520,300 430,620 560,960 -40,1000", mix(OCHRE, BARK, .4), rng)
    land.cliff(p, "1960,-40 1540,-40 1420,380 1500,660 1400,940 1960,1000", mix(OCHRE, BARK, .4), rng)
    furniture.sacred_rope(p, "470,120 960,220 1490,120", 24)
    land.rock(p, 960, 1010, 680, 190, rng)
    figure(p, cast.ASCETIC, 970, 960, 1.1, poses.STAND, poses.STRIKE, lean=4, near=held.sword)
    for _ in range(150):
        p.dot(rng.gauss(960, 170), rng.gauss(520, 130), rng.uniform(1.5, 5), SHELL, .8)
    land.foam(p, "520,990 960,1040 1400,990", 52, rng, 16)
    trees.spray(p, "-20,260 200,300 420,400", "summer", rng)
    trees.spray(p, "1940,380 1740,400 1520,500", "summer", rng)
    for x, w in ((200, 420), (1740, 460)):
        land.rock(p, x, 1100, w, 200, rng)


def hermit(p, rng):
    haze = heavens.sky(p, "gold", 760)
    heavens.sun(p, 420, 300, 110)
    land.mountain(p, "-20,620 130,360 300,600 560,430 760,640 980,380 1200,660 1940,600", 820,
                  mix(PRUSSIAN, haze, .3), haze, rng)
    for x, y in ((300, 900), (800, 1000), (100, 1120)):
        heavens.cloud(p, x, y, 1200, 260, rng, SHELL, pale(OCHRE, .5))
    with p.at(380, 470, .8, -8):
        beasts.flying_crane(p)
    land.cliff(p, "520,1100 620,900 900,820 1400,760 1940,720 1940,1100", mix(OCHRE, BARK, .3), rng)
    p.shape("600,910! 880,806 1400,744 1940,700! 1940,1000! 1300,1010 860,990", land.TURF, 3)
    scenery.pine(p, 1330, 790, 2.7, rng, tuft=13)
    buildings.house(p, 1660, 850, 3, w=70)
    furniture.books(p, 1390, 970, 1.3)
    with p.at(1510, 980, 1.1):
        held.phial(p)
    figure(p, cast.HERMIT, 1070, 960, 1.4, poses.CROSS, poses.READ, nod=4, near=held.scroll)


def horses(p, rng):
    haze = heavens.sky(p, "day", 620)
    heavens.cloud(p, 1400, 560, 1200, 460, rng)
    land.mountain(p, "-20,520 300,400 520,290 700,330 1000,500 1400,560 1940,520", 640,
                  mix(PRUSSIAN, MOSS, .3), haze, rng)
    land.ground(p, "-20,640 600,590 1300,640 1940,600", pale(MOSS, .25), rng)
    for x, y, coat in ((300, 660, BARK), (520, 650, SHELL), (1560, 680, OCHRE), (1740, 670, dark(BARK))):
        folk.put(p, x, y, .42, army.horse, coat, "gallop", None)
    land.ground(p, "-20,720 500,760 1200,730 1940,780", MOSS, rng, deep=PINE, tufts=220)
    herd = ((760, 810, 1.1, dark(BARK, .5), -3), (1560, 870, 1.3, OCHRE, 3),
            (370, 970, 1.7, mix(BARK, VERMILION, .3), 2), (1100, 1040, 2.2, SHELL, -5))
    for x, y, scale, coat, turn in herd:
        p.fill(oval(x, y, 130 * scale, 9 * scale), INDIGO, .25)
        with p.at(x, y, scale, turn):
            army.horse(p, coat, "gallop", None)
    trees.grass(p, (0, 1050, 1920, 50), 70, 90, dark(PINE, .2), rng)
    heavens.drift(p, (0, 700, 1920, 340), [WASHI, GOLD], rng, 70, .7)


def hot_spring(p, rng):
    haze = heavens.sky(p, "dusk", 520)
    heavens.stars(p, 300, rng, 60)
    heavens.moon(p, 1480, 170, 70)
    staging.far_range(p, 520, 330, mix(PRUSSIAN, haze, .35), haze, rng)
    land.forest(p, "-20,400 400,470 1000,500 1500,440 1940,380", 600, "summer", rng, 36, firs=.6)
    staging.plain(p, 560, mix(land.TURF, INDIGO, .3), rng, dark(PINE), 40)
    p.shape(oval(960, 850, 900, 250), p.bokashi((0, pale(ASAGI, .5)), (1, mix(ASAGI, PRUSSIAN, .6))), 3)
    scenery.ripples(p, 300, 680, 1200, 360, 60, SHELL, rng)
    mossy_rocks(p, "40,800 300,660 960,610 1620,660 1880,800", 13, 190, rng)
    works.stone_lantern(p, 1640, 640, 1.6)
    for x in range(300, 1700, 170):
        war_props.wisp(p, x, rng.uniform(700, 800), rng.uniform(340, 520), rng)
    for x, y, scale, flip in ((1330, 770, 1.05, False), (520, 830, 1.3, True), (1170, 950, 1, False),
                              (900, 930, 1.9, False)):
        creatures.monkey(p, x, y, scale, rng, flip, snowy=False)
    with p.clip(box(0, 0, 1920, 800)):
        figure(p, cast.ASCETIC, 1570, 1180, 1.05, poses.STAND, poses.REST, nod=6)
    for rx in (190, 150):
        p.line(oval(1570, 800, rx, rx * .13), 2.4, SHELL, .7, closed=True)
    mossy_rocks(p, "0,940 260,1080 960,1160 1660,1080 1920,940", 9, 320, rng)
    with p.at(250, 905, 1.5, -8):
        folk.sedge_hat(p)
    arms.sword(p, 1580, 912, 1.1, -4)


def mossy_rocks(p, trail, count, size, rng):
    for x, y in sorted(along(trail, count), key=lambda spot: spot[1]):
        w = size * rng.uniform(.8, 1.3)
        land.rock(p, x, y, w, w * .45, rng)
        with p.at(x, y - w * .36, w / 100):
            p.shape("-40,10! -26,-8 -4,-14 22,-8 34,6! 16,4 2,10 -16,6", p.bokashi((.5, land.TURF), (1, PINE)),
                    160 / w)


def doctor(p, rng):
    p.rect(0, 0, 1920, 1080, p.bokashi((0, dark(INDIGO)), (.7, mix(PRUSSIAN, MOSS, .5))))
    heavens.moon(p, 1500, 230, 120)
    with hazed(p, mix(INDIGO, PRUSSIAN, .5), .55):
        for x in range(20, 1920, 90):
            trees.bamboo(p, x + rng.uniform(-30, 30), 780, 18, rng)
    staging.plain(p, 760, mix(PINE, BARK, .4), rng)
    for x in (60, 210, 1850):
        trees.bamboo(p, x, 900, 38, rng)
    for i in range(9, 0, -1):
        p.shape(heavens.billow(600 + i * i * 2 + rng.uniform(-40, 40), 700 - i * 66, 50 + i * 17, 36 + i * 10, rng),
                p.bokashi((0, pale(PLUM, .4)), (1, pale(MOSS, .2))), 2, PLUM)
    home_props.pedlars_pack(p, 1640, 930, 1.15)
    home_props.cauldron(p, 600, 1000, 1.45, rng)
    figure(p, cast.DOCTOR, 1200, 1000, 1.55, poses.SIT, poses.STAFF, lean=8, nod=-6, far=held.phial)
    for x, y, scale, ink in ((190, 1030, 1.4, BARK), (330, 1060, .8, PRUSSIAN), (1530, 1050, 1, OCHRE),
                             (1780, 1070, 1.3, MADDER)):
        furniture.jar(p, x, y, scale, ink)
    for x, ink in ((900, SHELL), (960, MOSS), (1640, ASAGI)):
        furniture.flask(p, x, 1050, 1.6, ink)


def teahouse(p, rng):
    haze = heavens.sky(p, "morning", 660)
    scenery.snow_peak(p, 960, 330, .9, PRUSSIAN, haze, rng)
    staging.hills(p, 720, 110, mix(PINE, ASAGI, .3), haze, rng)
    staging.plain(p, 700, MOSS, rng)
    trees.grove(p, "-20,720 800,720", 12, 46, "summer", rng)
    land.ground(p, "-20,830 900,800 1940,810", land.SAND, rng, deep=mix(OCHRE, BARK, .5), tufts=16)
    buildings.house(p, 1560, 850, 5, w=84, d=40)
    furniture.noren(p, 1180, 1780, 640, 90, INDIGO, 2)
    lantern(p, 1080, 640, 1.5, VERMILION)
    home_props.parasol(p, 400, 960, 720)
    home_props.bench(p, 340, 1000, 680)
    with p.at(470, 1118, 1.7):
        folk.sedge_hat(p)
    figure(p, cast.RONIN, 770, 1030, 1.12, poses.PERCH, poses.OFFER, flip=True, near=held.bowl)
    figure(p, cast.MAID, 1390, 1030, 1.05, poses.STAND, poses.OFFER, lean=6, nod=5, far=held.dumplings)
    trees.spray(p, "1940,40 1700,110 1400,70", "summer", rng)


def go(p, rng):
    haze = heavens.sky(p, "storm", 700)
    land.mountain(p, "-20,560 260,380 520,520 800,300 1120,540 1420,400 1940,520", 760,
                  mix(PINE, haze, .45), haze, rng)
    heavens.fog(p, 560, 200, pale(INDIGO, .55), .6)
    land.forest(p, "-20,700 500,660 1100,690 1940,650", 820, "summer", rng, 30, haze, firs=.5)
    heavens.rain(p, rng, pale(INDIGO, .7), count=520)
    rooms.boards(p, -20, 820, 1960, 260)
    p.rect(0, 820, 1920, 16, rooms.TIMBER)
    for x in (60, 1860):
        works.post(p, (x, 1090), (x, 150), 30, rooms.TIMBER)
    p.shape("-40,210! 160,40! 1760,40! 1960,210! 1960,250! -40,250!",
            p.bokashi((0, dark(buildings.THATCH)), (1, buildings.THATCH)), 3)
    for x in range(-30, 1960, 14):
        p.brush([(960 + (x - 960) * .82, 50 + rng.uniform(0, 60)), (x, 248)], 2.4, dark(BARK), opacity=.6)
    p.fill(box(0, 0, 1920, 46), dark(buildings.THATCH, .4))
    for x in range(180, 1780, 220):
        p.line([(x, 252), (x + 14, 300 + rng.uniform(0, 40))], 3, pale(ASAGI, .5), .6, "6 14")
    figure(p, cast.HERMIT, 1390, 1010, 1.3, poses.CROSS, poses.REST, nod=6)
    figure(p, cast.UNARMED_HERO, 530, 1010, 1.3, poses.CROSS, poses.LAP, flip=True, nod=8)
    go_board(p, 960, 1010, 1.5, rng)
    for x, ink in ((760, SHELL), (1160, SUMI)):
        bowl = p.bokashi((0, mix(BARK, OCHRE, .4)), (1, dark(BARK, .3)), across=True)
        p.fill(oval(x, 1012, 52, 10), INDIGO, .25)
        with p.at(x, 1010):
            p.shape("-44,0! -50,-26 -40,-44! 40,-44! 50,-26 44,0!", bowl, 2.2)
            p.shape(oval(0, -46, 38, 8), mix(BARK, OCHRE, .3), 1.8)
    home_props.kettle(p, 1750, 1050, .8, rng)


def go_board(p, x, y, scale, rng):
    """A thick go board on four short legs, a game well begun."""
    with p.at(x, y, scale):
        p.fill(oval(0, 4, 150, 14), INDIGO, .3)
        for u in (-100, 88):
            p.shape(box(u, -30, 14, 30), dark(BARK, .3), 1.8)
        p.shape(box(-118, -78, 236, 48), p.bokashi((0, OCHRE), (1, mix(OCHRE, BARK, .4))), 2.2)
        p.shape("-118,-78! -84,-118! 84,-118! 118,-78!", pale(OCHRE, .25), 2.2)

        def spot(a, b):
            near, far = (-112 + 224 * a, -82), (-80 + 160 * a, -114)
            return near[0] + (far[0] - near[0]) * b, near[1] + (far[1] - near[1]) * b

        for i in range(1, 9):
            p.line([spot(i / 9, .08), spot(i / 9, .92)], 1, BARK, .8)
            p.line([spot(.05, i / 9), spot(.95, i / 9)], 1, BARK, .8)
        for i in range(26):
            a, b = rng.randint(1, 8) / 9, rng.randint(1, 8) / 9
            sx, sy = spot(a, b)
            p.shape(oval(sx, sy, 5 - b, 2.6 - b * .8), SUMI if i % 2 else SHELL, .8)


def crows(p, rng):
    haze = heavens.sky(p, "day", 640)
    heavens.cloud(p, 1500, 260, 900, 260, rng)
    heavens.cloud(p, 300, 380, 700, 200, rng)
    staging.far_range(p, 640, 260, mix(PRUSSIAN, haze, .35), haze, rng)
    staging.hills(p, 660, 110, mix(PINE, haze, .3), haze, rng)
    staging.plain(p, 650, mix(MOSS, BARK, .35), rng, dark(mix(MOSS, BARK, .5)), 120)
    for x, h, lean in ((300, 320, -14), (1640, 380, 10)):
        war_props.tattered_banner(p, x, 760, h, WASHI, 4, lean, rng)
    war_props.arrows(p, (80, 760, 1760, 160), 14, rng)
    p.shape(oval(980, 960, 620, 110), p.bokashi((0, mix(BARK, INDIGO, .4)), (1, dark(BARK, .3))), 2.4)
    p.shape(oval(1020, 950, 420, 60), p.bokashi((0, pale(ASAGI, .3), .7), (1, mix(ASAGI, PRUSSIAN, .5), .5)), 1.6)
    war_props.lost_helmet(p, 520, 1000, 1.5, 14, PRUSSIAN)
    with p.at(1880, 1050, 1, -74):
        arms.polearm(p, 0, 0, 620, 0)
    baton(p, 700, 1040, 1.2, 50)
    arms.sword(p, 760, 1010, 1.2, 8)
    brow_plate(p, 1520, 1040, 1.2)
    heavens.halo(p, 1060, 940, 170, SHELL, .7)
    arms.gun(p, 1040, 950, 1.5, -6)
    for x, y in ((1090, 936), (920, 952), (1180, 944)):
        p.dot(x, y, 4, SHELL)
        p.line([(x - 16, y), (x + 16, y)], 2, SHELL, .9)
        p.line([(x, y - 16), (x, y + 16)], 2, SHELL, .9)
    for x, y, scale, turn in ((1020, 700, 1.6, -10), (1240, 560, 1.2, 12), (820, 520, 1, -24), (1420, 380, .8, 6),
                              (660, 300, .6, -16)):
        rising_crow(p, x, y, scale, turn)
    war_props.crow(p, 250, 1060, 1.5)


def rising_crow(p, x, y, scale, turn):
    """A crow beating up off the ground, wings raised and their tips fingered."""
    with p.at(x, y, scale, turn):
        for side in (-1, 1):
            wing = [(side * 12, -14), (side * 64, -66), (side * 92, -104, 1), (side * 102, -96), (side * 106, -84, 1),
                    (side * 116, -82), (side * 116, -70, 1), (side * 126, -64), (side * 118, -54, 1),
                    (side * 64, -22), (side * 14, 10, 1)]
            p.shape(wing, war_props.CHAR, 1.6)
        p.shape("-14,-16! 14,-16! 16,22 22,56! 0,64 -22,56! -16,22", war_props.CHAR, 1.6)
        p.shape(oval(0, -26, 14, 15), war_props.CHAR, 1.4)
        p.shape("-5,-34! 0,-58! 6,-34!", SUMI, 1.2)
        for u in (-6, 6):
            p.dot(u, -30, 2, GOLD)


def baton(p, x, y, scale, turn):
    """A commander's baton, its paper tassel trailing in the mud."""
    with p.at(x, y, scale, turn):
        p.line("0,0 0,-150", 10, LACQUER)
        p.shape(oval(0, -150, 8, 5), GOLD, 1.2)
        for u in range(-30, 34, 8):
            p.brush([(0, -150), (u * .6, -180), (u, -230 - abs(u))], 5, SHELL, .8, .9, .4)


def brow_plate(p, x, y, scale):
    """A brow plate on its cloth band, dropped with the band undone."""
    with p.at(x, y, scale):
        p.brush("-120,10 -60,-6 0,-10 60,-4 130,16", 12, INDIGO, .4, .4, .8)
        p.shape("-40,-30! 40,-30! 46,2! -46,2!", p.bokashi((0, pale(arms.STEEL, .4)), (1, arms.STEEL)), 1.8)
        for u in (-30, 30):
            p.dot(u, -14, 3, GOLD)


def tengu(p, rng):
    haze = heavens.sky(p, "night", 760)
    heavens.stars(p, 520, rng)
    heavens.moon(p, 1380, 330, 230)
    land.mountain(p, "-20,640 300,520 620,600 900,470 1240,640 1940,560", 820, mix(PRUSSIAN, haze, .4), haze, rng)
    land.cliff(p, "1020,1100 1120,700 1230,600 1330,610 1450,720 1560,1100", mix(INDIGO, PRUSSIAN, .3), rng)
    with hazed(p, SUMI, .9):
        figure(p, cast.HERMIT, 1290, 620, .62, poses.STAND, poses.RAISE, flip=True, far=held.fan)
    p.shape("1296,276! 1254,283 1216,280! 1252,297 1294,294!", mix(VERMILION, MADDER, .5), 1.4)
    land.cliff(p, "-40,700 260,640 520,700 640,860 700,1100 -40,1100", mix(INDIGO, BARK, .35), rng)
    land.water(p, 860, ASAGI, rng, mix(INDIGO, PRUSSIAN, .5))
    land.foam(p, "300,1080 900,1060 1500,1080", 40, rng, 14)
    land.cliff(p, "1500,1100 1560,820 1760,760 1960,800 1960,1100", mix(INDIGO, BARK, .35), rng)
    for x, y, size in ((560, 980, 190), (860, 1040, 150), (1240, 1060, 220)):
        land.rock(p, x, y, size, size * .5, rng, mix(land.STONE, INDIGO, .4))
    figure(p, cast.UNARMED_HERO, 640, 960, .95, poses.RUN, poses.RAISE, lean=14)
    feather(p, 980, 640, 1.3, 40)
    heavens.drift(p, (0, 600, 1920, 480), [pale(ASAGI, .5)], rng, 40, .6)


def feather(p, x, y, scale, turn):
    with p.at(x, y, scale, turn):
        p.shape("0,-60! 14,-40 16,0 6,30! 0,40! -6,30 -16,0 -12,-40", p.bokashi((0, SHELL), (1, pale(INDIGO, .5))), 1.4)
        p.line("0,-56 0,44", 1.6, SUMI)


def village(p, rng):
    staging.countryside(p, "morning", 520, MOSS, rng)
    land.paddies(p, 530, 860, (MOSS, trees.LEAF, pale(ASAGI, .4)), rng)
    trees.grove(p, "900,520 1940,540", 18, 44, "summer", rng)
    buildings.village(p, [(1080, 560), (1360, 580), (1680, 600)], 1.05, rng)
    land.ground(p, "-20,850 900,820 1940,840", land.SAND, rng, deep=mix(OCHRE, BARK, .5), tufts=30)
    scenery.pine(p, 150, 880, 2.2, rng, tuft=11)
    figure(p, cast.MAID, 1480, 960, .85, poses.STAND, poses.PRAY, nod=5)
    figure(p, cast.FARMER, 1750, 990, .92, poses.STAND, poses.STAFF, far=held.hoe)
    figure(p, cast.ELDER, 1140, 1030, 1.1, poses.STAND, poses.OFFER, lean=14, nod=-4, far=held.coins)
    figure(p, cast.HERO, 400, 1040, 1.12, poses.STAND, poses.REACH, flip=True)


PICTURES = (pedlar, smith, shrine, battlefield, waterfall, hermit, horses, hot_spring, doctor, teahouse, village, go, crows,
            tengu)
