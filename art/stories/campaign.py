"""The pictures of the campaign's events."""
from kit import army, buildings, folk, furniture, heavens, land, rooms, scenery, trees, works
from kit.castle import keep
from kit.ink import along, box, corners
from kit.palette import *
from kit.sheet import hazed, lit
from kit.town import lantern

from stories import cast, creatures, held, home_props, poses, staging, war_props
from stories.figure import figure

LEAGUE = ((VERMILION, 1), (WASHI, 4), (PRUSSIAN, 2), (GOLD, 5), (PLUM, 3), (PINE, 7))
HOSTS = ((False, VERMILION, VERMILION, 0, SHELL), (True, INDIGO, GOLD, 5, dark(BARK)))  # west, then east


def secret_letters(p, rng):
    rooms.room(p, (rooms.moonlit_shoji,) * 4, (rooms.boards, rooms.plaster), rooms.tatami)
    figure(p, cast.RETAINER, 250, 900, 1.15, poses.SIT, poses.LAP, flip=True)
    home_props.candle(p, 960, 850, 1.35)
    figure(p, cast.SCHEMER, 600, 1000, 1.6, poses.SIT, poses.REACH, lean=8, flip=True)
    figure(p, cast.SPY, 1440, 1010, 1.55, poses.KNEEL, poses.OFFER, lean=16, nod=-8, far=held.letter)
    staging.darkness(p, 960, 540, 1050, .95)


def encirclement(p, rng):
    haze = heavens.sky(p, "dusk", 620)
    heavens.stars(p, 260, rng, 70)
    heavens.moon(p, 1420, 190, 70)
    staging.far_range(p, 620, 240, mix(INDIGO, PLUM, .4), haze, rng)
    staging.plain(p, 600, mix(PINE, PLUM, .4), rng, dark(INDIGO, .5))
    for i, (flag, _) in enumerate(LEAGUE):
        army.host(p, [(i * 320, 640), (i * 320 + 300, 636)], 28, .9, dark(INDIGO), flag, rng)
    staging.castle_hill(p, 960, 600, .76, "summer", rng)
    arcs = ("40,720 380,760", "1880,720 1540,760", "250,850 720,880", "1670,850 1200,880")
    with lit(p, heavens.PEACH, .6):
        for arc, (flag, kind) in zip(arcs, LEAGUE):
            army.ranks(p, arc, 15, .44, rng, flag if flag != WASHI else INDIGO, flag, kind, along(arc, 2)[0][0] > 960)
    for x, y, size in ((470, 790, 50), (1460, 790, 50), (140, 840, 70), (1790, 840, 70), (960, 960, 130)):
        war_props.campfire(p, x, y, size, rng)
    with lit(p, heavens.PEACH, .7):
        army.ranks(p, "30,1110 640,1130", 9, 1.05, rng, PLUM, *LEAGUE[4])
        army.ranks(p, "1890,1110 1280,1130", 9, 1.05, rng, PINE, *LEAGUE[5], flip=True)
        for x, (flag, kind) in ((10, LEAGUE[0]), (1910, LEAGUE[3])):
            army.banner(p, x, 1100, 1000, flag, kind, 2 if x < 960 else -2, x > 960)


def bearers(p, x, y, scale):
    """Two porters with a chest of gold slung between them."""
    with p.at(x, y, scale):
        p.brush("-460,-470 10,-470 460,-478", 20, VERMILION, .5, 1, 1, key=2.4)
        for u in (-70, 90):
            p.cord([(10, -470), (u, -330)], 4, VERMILION)
        furniture.chest(p, -6, -190, 1.25, LACQUER, GOLD)
        figure(p, cast.FARMER, -290, 0, 1, poses.WALK, poses.SHOULDER, lean=4, far=held.nothing)
        figure(p, cast.PEDLAR, 340, 0, 1, poses.WALK, poses.SHOULDER, lean=4, far=held.nothing)


def tribute(p, rng):
    heavens.sky(p, "day", 600)
    heavens.cloud(p, 1500, 420, 900, 300, rng)
    keep(p, 1240, 560, .72, rng)
    trees.grove(p, "800,440 1940,430", 16, 70, "summer", rng)
    staging.castle_wall(p, 770, rng)
    staging.plain(p, 764, land.SAND, rng, mix(OCHRE, BARK, .5), 20)
    buildings.gate(p, 420, 800, 2.9, w=120, beyond=PINE)
    for x in (1500, 1680):
        army.banner(p, x, 800, 520, VERMILION, 0)
    figure(p, cast.RETAINER, 170, 960, .72, poses.STAND, poses.READ, flip=True, near=held.scroll)
    bearers(p, 960, 1010, .8)
    furniture.bales(p, 1690, 1000, 1.4)
    furniture.chest(p, 1480, 1060, 1)
    home_props.gold_heap(p, 1496, 940, 190, rng, .9)


def omen(p, rng):
    heavens.sky(p, "night", 800)
    heavens.halo(p, 640, 360, 560, MADDER, .8)
    p.dot(640, 360, 230, p.bokashi((0, MADDER), (1, VERMILION)))
    heavens.streaks(p, 80, 560, dark(INDIGO, .6), rng, 13, .85)
    staging.far_range(p, 800, 220, dark(INDIGO, .3), PRUSSIAN, rng)
    with hazed(p, INDIGO, .6):
        buildings.pagoda(p, 260, 830, .8)
        trees.grove(p, "-20,820 1940,820", 34, 60, "summer", rng)
    scenery.geese(p, "520,300 700,230 900,220", 5, 1.2, rng)
    with p.clip(box(0, 0, 1150, 1080)):
        heavens.rain(p, rng, ASAGI, count=260)
    with lit(p, mix(ASAGI, heavens.PEACH, .5), .8):
        veranda(p)
        figure(p, cast.LORD, 1260, 1010, 1.2, poses.STAND, poses.REST, nod=-10)
        figure(p, cast.ELDER, 1010, 1010, 1.02, poses.STAND, poses.REACH, lean=16, nod=6, flip=True)
    lantern(p, 1640, 130, 2.2, SHELL)


def veranda(p):
    for row in range(5):
        rooms.grained(p, -20, 900 + row * 38, 1960, 38, dark(BARK, .1 * (row % 3)), False)
    for x in range(80, 1800, 260):
        works.post(p, (x, 906), (x, 740), 20, rooms.TIMBER)
    for y, w in ((740, 22), (810, 12), (876, 14)):
        works.post(p, (-20, y), (1800, y), w, BARK)
    rooms.shoji(p, 1790, 0, 400, 960)
    rooms.grained(p, 1750, -10, 56, 990, rooms.TIMBER)
    for x in range(1080, 1960, 60):
        works.post(p, (x - 70, 76), (x + 20, -20), 20, rooms.TIMBER)
    p.shape("940,30! 1300,84 1940,96! 1940,126! 1300,112 960,62!", dark(BARK, .5), 3)


def rebellion(p, rng):
    heavens.sky(p, "fire", 820)
    for x, h in ((560, 600), (1200, 640)):
        heavens.smoke(p, x, 560, h, 420, rng)
    staging.plain(p, 780, mix(MADDER, OCHRE, .3), rng, LACQUER, 0)
    heavens.flames(p, 980, 620, 1100, 600, rng)
    with lit(p, staging.FIRELIGHT, .7):
        buildings.hall(p, 960, 820, 2.1, buildings.Style(dark(INDIGO), MADDER, door=heavens.LAMP), 190, storeys=2)
    for x, y, w, h in ((600, 640, 200, 260), (1310, 620, 240, 300), (1090, 420, 170, 220), (820, 820, 240, 200)):
        heavens.flames(p, x, y, w, h, rng)
    army.host(p, "0,880 1920,880", 90, 2, dark(MADDER, .6), ASAGI, rng)
    with hazed(p, LACQUER, .45), lit(p, staging.FIRELIGHT, .6):
        army.ranks(p, "20,1100 640,1130", 9, 1.2, rng, INDIGO, ASAGI, 0, charging=True)
        army.ranks(p, "1900,1110 1300,1130", 8, 1.2, rng, INDIGO, ASAGI, 0, True)
    with lit(p, staging.FIRELIGHT, .45):
        figure(p, cast.CAPTAIN, 1650, 1230, 1.15, poses.STAND, poses.REACH, far=held.tilted(held.sword, -40))
    heavens.drift(p, (0, 0, 1920, 900), [GOLD, heavens.LAMP, VERMILION], rng, 240, .7)


def ashes(p, rng):
    haze = heavens.sky(p, "dawn", 700)
    heavens.halo(p, 1380, 520, 420, opacity=.8)
    heavens.sun(p, 1380, 520, 110)
    staging.far_range(p, 720, 210, pale(PLUM, .4), haze, rng)
    staging.plain(p, 706, pale(SUMI, .62), rng, pale(INDIGO, .15), 0)
    war_props.burnt_hall(p, 640, 790, 1.05, rng)
    for x, h in ((300, 520), (720, 660), (1010, 420), (1760, 300)):
        war_props.wisp(p, x, 740, h, rng)
    for foot, head in (((60, 1010), (560, 930)), ((700, 1040), (380, 900)), ((1940, 900), (1640, 850))):
        war_props.charred_beam(p, foot, head, 40, rng)
    war_props.planted_sword(p, 1380, 960, 1.9)
    war_props.heap(p, 1380, 975, 460, pale(SUMI, .42))
    war_props.lost_helmet(p, 1600, 1010, 1.2, 16)
    figure(p, cast.HERO, 640, 930, .84, poses.WALK, poses.REST, lean=4, nod=8, flip=True)
    for who, x, y, scale in ((cast.FOOTMAN, 1230, 1000, .78), (cast.RETAINER, 1010, 1050, .86)):
        figure(p, who, x, y, scale, poses.KNEEL, poses.PRAY, lean=30, nod=14)
    heavens.drift(p, (0, 300, 1920, 740), [pale(SUMI, .4), SHELL, VERMILION], rng, 90, .55)


def guard(p, rng):
    rooms.room(p, (rooms.gold_doors, rooms.gold_doors, rooms.opening, rooms.opening), (rooms.shoji, rooms.shoji))
    with p.clip(box(972, 292, 576, 438)):
        heavens.sky(p, "morning", 730)
        buildings.hall(p, 1400, 700, .9, buildings.SHRINE)
        trees.tree(p, 1100, 760, 1.3, "summer", rng)
    rooms.grained(p, 1248, 290, 24, 444, rooms.TIMBER)
    staging.dais(p, -40, 800, 900)
    figure(p, cast.SHOGUN, 380, 884, 1.25, poses.CROSS, poses.LAP, flip=True)
    home_props.court_blind(p, 10, 760, -6, 730)
    rooms.grained(p, 770, -10, 46, 945, VERMILION)
    figure(p, cast.GUARD, 1320, 1020, 1.6, poses.KNEEL, poses.LAP, lean=12, nod=4)


def summons(p, rng):
    heavens.sky(p, "sunset", 520)
    for x in range(0, 1960, 90):
        trees.fir(p, x, 460, rng.uniform(200, 330), rng, dark(PINE))
    for x in (80, 220, 360, 1500, 1640, 1780):
        army.banner(p, x, 560, 520, (VERMILION, WASHI)[x % 280 // 140], 0)
    staging.plain(p, 690, mix(OCHRE, BARK, .4), rng, tufts=30)
    army.curtain(p, -40, 1960, 340, 720, 0)
    works.brazier(p, 500, 760, 1.6, rng)
    for who, x, y, scale in ((cast.GENERAL, 760, 850, 1.05), (cast.VETERAN, 250, 990, 1.1)):
        furniture.camp_stool(p, x, y - 14, scale * 1.6)
        figure(p, who, x, y, scale, poses.PERCH, poses.KNEES, flip=True,
               far=held.tilted(held.fan, -30) if who is cast.GENERAL else None)
    war_props.war_map(p, 820, 1060, rng)
    figure(p, cast.MESSENGER, 1600, 1020, 1.2, poses.RUN, poses.REACH, lean=18, nod=-14, far=held.letter)


def sekigahara(p, rng):
    haze = heavens.sky(p, "morning", 480)
    heavens.sun(p, 1000, 250, 80)
    land.mountain(p, "-20,260 300,130 620,300 900,380 1200,330 1560,170 1940,290", 500, PRUSSIAN, haze, rng)
    staging.plain(p, 490, pale(staging.DRY_GRASS, .3), rng, mix(PINE, OCHRE, .3))
    for flip, ink, flag, *_ in HOSTS:
        with p.at(1920 * flip, 0, flip=flip):
            land.forest(p, "-20,330 200,370 420,460 640,540", 550, "summer", rng, 24)
            for y, reach, size in ((560, 860, .6), (610, 820, .8), (680, 760, 1.05)):
                army.host(p, [(0, y), (reach, y - 10)], int(60 / size), size, mix(ink, SUMI, .5), flag, rng)
    heavens.fog(p, 490, 150, SHELL, .8)
    heavens.fog(p, 700, 170, SHELL, .85)
    for flip, ink, flag, kind, coat in HOSTS:
        with p.at(1920 * flip, 0, flip=flip):
            army.ranks(p, "0,830 700,810", 22, .52, rng, ink, flag, kind)
            army.ranks(p, "0,960 520,940", 13, .72, rng, ink, flag, kind, charging=True)
            folk.put(p, 640, 1040, 1.3, army.rider, ink, coat, "gallop", flag, kind)
    heavens.fog(p, 1090, 160, SHELL, .7)


def service(p, rng):
    heavens.sky(p, "morning", 600)
    keep(p, 560, 520, .62, rng)
    staging.castle_wall(p, 790, rng)
    staging.plain(p, 784, land.SAND, rng, mix(OCHRE, BARK, .45), 14)
    buildings.gate(p, 1430, 830, 3.3, w=120, beyond=PINE)
    figure(p, cast.FOOTMAN, 1760, 940, .76, poses.STAND, poses.STAFF, far=held.spear)
    figure(p, cast.RETAINER, 1280, 960, .9, poses.STAND, poses.STAFF, nod=8, far=held.tilted(held.fan, -30))
    figure(p, cast.RONIN, 740, 1000, 1.08, poses.SIT, poses.BOW, lean=38, nod=-10, flip=True)
    with p.at(380, 1310, 1.9):
        folk.sedge_hat(p)
    trees.spray(p, "-20,60 200,130 460,110", "summer", rng)


def tea(p, rng):
    heavens.sky(p, "morning", 600)
    trees.grove(p, "640,600 1600,590", 14, 70, "summer", rng)
    staging.plain(p, 620, MOSS, rng)
    trees.tree(p, 1330, 690, 1.3, "summer", rng)
    works.stone_lantern(p, 1010, 710, 1.15, False)
    land.rock(p, 830, 720, 130, 70, rng)
    rooms.room(p, (rooms.plaster, rooms.opening, rooms.opening, rooms.opening), (rooms.shoji, rooms.plaster),
               rooms.tatami)
    furniture.hanging_scroll(p, 560, 296, .9, "和敬")
    home_props.kettle(p, 1660, 980, 1.3, rng)
    war_props.wisp(p, 1660, 690, 340, rng)
    figure(p, cast.TEA_MASTER, 1300, 990, 1.45, poses.SIT, poses.OFFER, lean=6, near=held.bowl)
    figure(p, cast.RETAINER, 330, 1030, 1.45, poses.SIT, poses.LAP, lean=6, nod=4, flip=True)
    with p.at(900, 1010, 1.4):
        held.dumplings(p)
    home_props.tea_box(p, 1010, 1040, 1.05)


def tea_gathering(p, rng):
    haze = heavens.sky(p, "morning", 620)
    staging.far_range(p, 620, 170, mix(PRUSSIAN, ASAGI, .4), haze, rng)
    with hazed(p, haze, .35):
        keep(p, 1380, 600, .5, rng)
    staging.plain(p, 610, MOSS, rng)
    for x, y, scale, flip in ((820, 690, 1.3, True), (1120, 700, 1.1, False), (1700, 720, 1.5, True)):
        scenery.pine(p, x, y, scale, rng, flip)
    for x, y, scale, flip in ((130, 860, 2.6, False), (1860, 880, 2.8, True)):
        scenery.pine(p, x, y, scale, rng, flip)
    home_props.spread_cloth(p, 200, 1720, 850, 1070, VERMILION)
    home_props.parasol(p, 1560, 930, 600)
    home_props.kettle(p, 1600, 1010, 1.2, rng)
    war_props.wisp(p, 1600, 760, 260, rng)
    figure(p, cast.FARMER, 330, 1010, 1.05, poses.SIT, poses.LAP, lean=4, flip=True)
    figure(p, cast.HERO, 720, 1030, 1.3, poses.SIT, poses.OFFER, lean=4, nod=-6, flip=True,
           near=lambda p: held.bowl(p, mix(BARK, OCHRE, .45)))
    figure(p, cast.TEA_MASTER, 1240, 1030, 1.3, poses.SIT, poses.BOW, lean=34, nod=10)


def nanban(p, rng):
    haze = heavens.sky(p, "day", 620)
    heavens.cloud(p, 420, 600, 1100, 420, rng)
    heavens.cloud(p, 1640, 600, 800, 300, rng)
    scenery.ridge(p, "-20,480 200,450 460,560 760,626", 640, mix(PINE, ASAGI, .3), haze, rng, wooded=True)
    land.water(p, 622, haze, rng)
    buildings.village(p, [(x, 640) for x in range(20, 520, 70)], .36, rng, [buildings.TEMPLE])
    creatures.carrack(p, 1240, 880, 1.08)
    land.foam(p, "900,890 1620,892", 26, rng, 22)
    works.skiff(p, 1560, 1020, 1.2, True)
    works.rampart(p, -60, 640, 970, 1100, rng, 44)
    p.shape(corners([(-20, 920), (590, 920), (644, 972), (-20, 972)]), land.SAND, 3)
    furniture.casks(p, 70, 950, 1.3)
    figure(p, cast.LADY, 250, 956, .66, poses.STAND, poses.PRAY, nod=-8, flip=True)
    figure(p, cast.RETAINER, 460, 962, .7, poses.STAND, poses.REACH, nod=-10, flip=True, far=held.tilted(held.fan, -40))
    scenery.geese(p, "500,220 640,150 780,150", 5, .9, rng, SHELL)


def round_earth(p, rng):
    rooms.room(p, (rooms.moonlit_shoji,) * 4, (rooms.boards, rooms.plaster), rooms.tatami)
    figure(p, cast.RETAINER, 170, 880, .9, poses.SIT, poses.KNEES, lean=-6, nod=-10, flip=True)
    figure(p, cast.CAPTAIN, 400, 900, .95, poses.SIT, poses.KNEES, lean=-8, nod=-12, flip=True)
    home_props.candle(p, 960, 870, 1.35)
    figure(p, cast.LORD, 650, 1010, 1.5, poses.SIT, poses.REACH, lean=14, nod=6, flip=True)
    home_props.globe(p, 1180, 1000, 1.3)
    figure(p, cast.PRIEST, 1500, 1010, 1.5, poses.SIT, poses.OFFER, lean=6, nod=-4)
    staging.darkness(p, 960, 560, 1100, .9)


def uprising(p, rng):
    haze = heavens.sky(p, "sunset", 700)
    staging.far_range(p, 720, 300, dark(PLUM), haze, rng)
    staging.plain(p, 700, mix(BARK, PLUM, .4), rng, LACQUER)
    with hazed(p, dark(PLUM), .6):
        buildings.village(p, [(x, 730) for x in range(60, 1920, 260)], .9, rng)
    army.host(p, "0,800 1920,800", 80, 1.9, dark(PLUM, .6), None, rng)
    with lit(p, staging.FIRELIGHT, .45):
        for x in (130, 560, 1010, 1400, 1790):
            war_props.mat_banner(p, x, 900, rng.uniform(700, 840), rng.uniform(-9, 3))
        for i, x in enumerate(range(150, 1920, 235)):
            with hazed(p, dark(PLUM, .5), .35):
                figure(p, (cast.FARMER, cast.ELDER, cast.REBEL)[i % 3], x, 940, .6, poses.WALK, poses.RAISE,
                       far=(held.hoe, held.torch)[i % 2])
    with lit(p, staging.FIRELIGHT, .25):
        figure(p, cast.FARMER, 1600, 1120, 1.05, poses.WALK, poses.STAFF, lean=6, far=held.tilted(held.hoe, -14))
        figure(p, cast.RONIN, 1130, 1110, 1.05, poses.LUNGE, poses.GUARD, lean=6, far=held.tilted(held.sword, -20))
        figure(p, cast.REBEL, 520, 1130, 1.15, poses.LUNGE, poses.RAISE, far=held.torch)
    heavens.drift(p, (0, 100, 1920, 600), [GOLD, heavens.LAMP], rng, 70, .55)


def oath(p, rng):
    haze = heavens.sky(p, "night", 760)
    heavens.stars(p, 500, rng)
    heavens.moon(p, 380, 180, 60)
    scenery.ridge(p, "900,760 1200,520 1420,380 1620,360 1940,420", 800, mix(INDIGO, PINE, .4), haze, rng, wooded=True)
    staging.plain(p, 760, dark(INDIGO, .4), rng, LACQUER, 0)
    with hazed(p, dark(INDIGO, .4), .3):
        buildings.hall(p, 1600, 380, .7, buildings.SHRINE)
        works.torii(p, 1380, 420, .5)
    for i, (x, y) in enumerate(along("1330,440 1200,540 1260,620 1080,700 980,780", 11)):
        heavens.halo(p, x, y - 16, 26, heavens.LAMP, .7)
        with p.at(x, y, .14 + i * .014):
            held.torch(p)
    works.brazier(p, 760, 960, 1.7, rng)
    war_props.wisp(p, 760, 780, 300, rng)
    with lit(p, staging.FIRELIGHT, .35):
        figure(p, cast.ELDER, 320, 1030, 1.05, poses.KNEEL, poses.PRAY, lean=10, flip=True)
        figure(p, cast.FARMER, 1180, 1040, 1.05, poses.KNEEL, poses.OFFER, lean=8, near=held.bowl)
        figure(p, cast.REBEL, 520, 1060, 1.25, poses.KNEEL, poses.OFFER, lean=6, nod=-10, flip=True, near=held.bowl)
    heavens.drift(p, (500, 600, 600, 300), [GOLD, heavens.LAMP], rng, 40, .55)


def restoration(p, rng):
    haze = heavens.sky(p, "night", 820)
    heavens.stars(p, 560, rng, 190)
    war_props.crescent(p, 420, 270, 160)
    staging.far_range(p, 860, 260, INDIGO, haze, rng)
    scenery.mist(p, 40, 790, 800, 24, pale(ASAGI, .4), .7)
    with lit(p, pale(ASAGI, .3), .7):
        land.forest(p, "-20,900 400,930 900,900", 1100, "summer", rng, 40, firs=.6)
        war_props.charred_beam(p, (1760, 760), (1780, 380), 40, rng)
        war_props.charred_beam(p, (1930, 700), (1660, 450), 32, rng)
        works.rampart(p, 1560, 1990, 700, 900, rng, 50)
        works.rampart(p, 760, 1990, 860, 1100, rng, 56)
        trees.grass(p, (760, 856, 1160, 12), 50, 50, PINE, rng)
        for x, w in ((600, 200), (760, 150), (1700, 220)):
            land.rock(p, x, 1090, w, w * .6, rng)
    with lit(p, pale(ASAGI, .5), .4):
        war_props.tattered_banner(p, 1330, 862, 820, WASHI, 3, 3, rng)
        figure(p, cast.VETERAN, 1210, 866, .78, poses.STAND, poses.STAFF, nod=-8, flip=True, far=held.nothing)
        figure(p, cast.CAPTAIN, 900, 864, .8, poses.KNEEL, poses.PRAY, nod=-14)


PICTURES = (secret_letters, encirclement, tribute, omen, rebellion, ashes, guard, summons, sekigahara, service, tea,
            tea_gathering, nanban, round_earth, uprising, oath, restoration)
