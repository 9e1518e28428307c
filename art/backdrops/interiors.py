"""Rooms that lie behind panels: whatever is worth seeing stands at the edges."""
from kit import arms, buildings, folk, furniture, heavens, land, rooms, scenery, trees, works
from kit.ink import box, corners, oval
from kit.palette import *
from kit.rooms import barred_window, boards, gold_doors, moonlit_shoji, opening, plaster, room, shoji
from kit.sheet import sink
from kit.town import lantern


def great_beam(p, y, h=70):
    p.shape([(-20, y, 1), (600, y - 14), (1300, y - 8), (1940, y, 1), (1940, y + h, 1), (1300, y + h - 14),
             (600, y + h - 18), (-20, y + h, 1)], p.bokashi((0, BARK), (1, dark(BARK, .65))), 4)
    for i in range(24):
        x, level = i * 331 % 1900 - 100, y + i * 17 % (h - 24)
        p.brush([(x, level + 3), (x + 130, level - 2), (x + 300, level + 2)], 2.4, opacity=.5)


def ladder_stair(p, x, rng):
    """The steep stair to the next floor, with light falling down it."""
    p.fill(corners([(x - 80, 150), (x + 80, 150), (x + 260, 900), (x - 260, 900)]),
           p.bokashi((0, heavens.LAMP, .7), (1, heavens.LAMP, 0)))
    works.stairs(p, (x, 170), (x, 830), 170, 290, 13, mix(BARK, OCHRE, .3))
    for side in (-1, 1):
        works.post(p, (x + side * 152, 836), (x + side * 152, 690), 16, rooms.TIMBER)
        works.post(p, (x + side * 152, 700), (x + side * 90, 110), 10, rooms.TIMBER)
    heavens.drift(p, (x - 150, 200, 300, 500), [heavens.LAMP], rng, 24, .3)


def dungeon(p, rng):
    room(p, (barred_window, plaster, boards, plaster, barred_window), (barred_window, barred_window))
    ladder_stair(p, 960, rng)
    arms.spear_rack(p, 700, 770, .72, 4)
    furniture.drum(p, 1270, 800, .8)
    for x in (400, 1490):
        rooms.grained(p, x - 20, -10, 70, 900, rooms.TIMBER)
        p.shape(box(x - 22, 780, 74, 26), dark(INDIGO, .6), 2)
    great_beam(p, 30)
    sink(p, .36, .3)
    arms.armour(p, 1740, 1030, 1.15, MADDER, arms.CRESCENT, 1)
    works.brazier(p, 170, 1020, 2, rng)
    sink(p, .12, .12)


def bar(p, rng):
    room(p, (shoji, boards, boards, shoji), (shoji, plaster))
    for y in (400, 520):
        furniture.shelf(p, 690, y, 540)
        for x in range(720, 1220, 48):
            furniture.flask(p, x, y, rng.uniform(.9, 1.3), rng.choice((SHELL, ASAGI, OCHRE, BARK)))
    for i in range(9):
        rooms.grained(p, 620 + i * 76, 650, 76, 150, dark(works.WOOD, .1 * (i % 3)))
    rooms.grained(p, 596, 626, 732, 26, pale(works.WOOD, .2), False)
    for x, ink in ((560, PINE), (1370, PLUM)):
        furniture.low_table(p, x + (960 - x) * .3, 900, .9)
        folk.put(p, x, 930, 1.7, folk.seated, ink)
    furniture.casks(p, 150, 1050, 2.2, 3)
    furniture.jar(p, 1830, 980, 1.7)
    furniture.low_table(p, 1660, 1060, 1.4)
    furniture.noren(p, -20, 1940, -10, 130, INDIGO, 3)
    sink(p, .68, .25)
    for x, y, size, ink in ((90, 150, 2.6, VERMILION), (260, 140, 1.8, SHELL), (1830, 150, 2.6, VERMILION),
                            (1660, 140, 1.8, SHELL)):
        lantern(p, x, y, size, ink)


def hearth(p, rng):
    p.shape("-20,240! 250,240! 330,520! 420,560! 420,1000! -20,1060!",
            p.bokashi((0, dark(BARK, .6)), (1, mix(BARK, VERMILION, .35))), 4)
    works.rampart(p, -60, 400, 880, 1090, rng, 52, mix(land.STONE, MADDER, .25))
    p.shape("30,880! 40,680 190,590 330,680 340,880!", dark(MADDER, .6), 5)
    heavens.flames(p, 186, 880, 260, 250, rng)
    for _ in range(40):
        land.rock(p, rng.uniform(50, 330), rng.uniform(872, 892), 34, 22, rng, rng.choice((SUMI, SUMI, VERMILION)))
    furniture.sacred_rope(p, "-20,420 150,470 320,440", 30)
    heavens.drift(p, (60, 380, 480, 420), [GOLD, heavens.LAMP, VERMILION], rng, 60, .55)


def anvil(p, x, y, rng):
    with p.at(x, y):
        p.shape("-130,0! -116,-110! 116,-110! 130,0! 0,18", BARK, 3.5)
        p.shape(oval(0, -110, 116, 20), works.WOOD, 3)
        p.shape("-76,-108! -70,-190! 70,-190! 76,-108!", p.bokashi((0, pale(INDIGO, .3)), (1, SUMI)), 3.5)
        p.shape("-70,-190! -50,-206! 84,-206! 70,-190!", pale(INDIGO, .5), 3)
        heavens.halo(p, -20, -206, 190, OCHRE, .6)
        p.brush("-190,-196 -20,-208 150,-200", 15,
                p.bokashi((0, VERMILION), (.45, heavens.LAMP), (.8, VERMILION), (1, SUMI), across=True), .4, .1, .7,
                key=2)
        works.post(p, (150, -10), (196, -290), 12, works.WOOD)
        with p.at(150, -14, 1, 9):
            p.shape(box(-46, -24, 92, 44), pale(INDIGO, .2), 3)
        heavens.drift(p, (-150, -360, 240, 150), [GOLD, heavens.LAMP], rng, 26, .45)


def forge(p, rng):
    room(p, (boards, barred_window, barred_window, boards), (boards, boards), rooms.earth)
    for y in (360, 430, 500):
        arms.sword(p, 510, y, .62, sheath=None)
    arms.spear_rack(p, 1410, 770, .75, 4)
    furniture.bales(p, 620, 810, .7, 2)
    furniture.jar(p, 1180, 800, 1)
    great_beam(p, 20)
    furniture.sacred_rope(p, "300,80 960,150 1620,80", 26)
    sink(p, .7, .35)
    for i, x in enumerate((1690, 1770, 1855)):
        arms.sword(p, x, 440, .95 + i * .1, 90, None)
    hearth(p, rng)
    anvil(p, 1690, 1050, rng)
    sink(p, .12, .1)


def training(p, rng):
    room(p, (barred_window, boards, plaster, boards, barred_window), (barred_window, boards))
    furniture.hanging_scroll(p, 960, 296, .9, "不動心")
    for x in (720, 1200):
        arms.sword_stand(p, x, 600, .55, (works.WOOD,) * 4)
    furniture.noren(p, -20, 1940, -10, 120, PLUM, 1)
    arms.spear_rack(p, 1790, 940, 1.25, 5)
    furniture.drum(p, 1660, 1070, 1.25)
    for x in (40, 100):
        arms.bow(p, x, 900, 1.25, 3)
    arms.target(p, 150, 1010, 1.6)
    arms.straw_post(p, 350, 1060, 1.5)
    sink(p, .72, .2)


def survey_map(p, rng):
    paper = "640,860! 1280,860! 1380,1020! 540,1020!"
    p.shape(paper, WASHI, 3)
    with p.clip("656,870! 1264,870! 1354,1010! 566,1010!"):
        land.paddies(p, 890, 1030, (pale(GOLD), pale(MOSS), WASHI), rng)
        scenery.ridge(p, "600,900 720,874 820,896 1100,892 1200,872 1320,900", 920, PINE, WASHI, rng)
        land.river(p, "900,866 1040,910 860,960 980,1014", 14, 44, rng)
    buildings.village(p, [(720, 960), (770, 984), (1150, 950), (1210, 980)], .22, rng)


def naisei(p, rng):
    haze = heavens.sky(p, "gold", 520)
    land.mountain(p, "-20,440 160,370 420,450 700,390 1000,460 1400,380 1640,440 1800,360 1940,420", 540,
                  mix(PRUSSIAN, haze, .3), haze, rng)
    land.paddies(p, 520, 940, (GOLD, OCHRE, MOSS, pale(GOLD)), rng)
    for x in (90, 240, 700, 1240, 1700, 1840):
        trees.grove(p, [(x - 70, 560), (x + 70, 556)], 4, 26, "summer", rng)
        buildings.house(p, x, 600, .5)
    room(p, (opening,) * 3, (opening, opening), rooms.tatami)
    for x, ink in ((170, INDIGO), (1750, MADDER)):
        folk.put(p, x, 1060, 2.3, folk.seated, ink, 1)
    survey_map(p, rng)
    furniture.books(p, 430, 1050, 1.1)
    furniture.books(p, 1490, 1050, 1.1, 3)
    sink(p, .74, .22)


def equipment(p, rng):
    room(p, (boards, plaster, plaster, boards), (boards, plaster))
    for y in range(340, 600, 56):
        for x in (510, 1410):
            arms.gun(p, x, y, .62)
    for x in (810, 1110):
        arms.spear_rack(p, x, 765, .75, 5)
    great_beam(p, 20)
    for x in (20, 70, 1820, 1870):
        arms.bow(p, x, 720, 1, 0)
    arms.sword_stand(p, 960, 1040, 1.1)
    arms.armour(p, 190, 1030, 1.5)
    arms.armour(p, 1730, 1030, 1.5, mix(PRUSSIAN, ASAGI, .25), arms.CRESCENT, 2)
    sink(p, .74, .14)


def transfer(p, rng):
    room(p, (boards, boards, barred_window, boards, boards), (plaster, barred_window))
    for x in (380, 1100):
        for y in (400, 560):
            furniture.shelf(p, x, y, 440)
            furniture.chest(p, x + 80, y, .55, rng.choice((MADDER, works.WOOD)))
            furniture.jar(p, x + 220, y, .65, rng.choice((PINE, BARK, PRUSSIAN)))
            furniture.books(p, x + 340, y, .8, rng.randint(3, 6))
    furniture.bales(p, 620, 820, .8)
    furniture.casks(p, 1300, 820, 1.3)
    great_beam(p, 20)
    furniture.bales(p, 110, 1060, 1.35, 4)
    for x, y, size, ink in ((1740, 1050, 1.7, works.WOOD), (1770, 850, 1.4, MADDER), (1790, 686, 1.1, LACQUER)):
        furniture.chest(p, x, y, size, ink, kind=int(size * 10))
    furniture.jar(p, 1480, 1060, 1.3, PINE)
    sink(p, .72, .2)
    for x in (150, 1770):
        lantern(p, x, 112, 2.1, SHELL)


def roster(p, rng):
    room(p, (gold_doors,) * 4, (gold_doors, gold_doors), rooms.tatami)
    scenery.pine(p, 620, 728, 1.55, rng)
    scenery.pine(p, 1330, 728, 1.3, rng, True)
    furniture.noren(p, -20, 1940, -10, 110, MADDER, 0)
    for y, size, reach in ((850, 1.3, 400), (950, 1.7, 600), (1075, 2.2, 790)):
        for side in (-1, 1):
            folk.put(p, 960 + side * reach, y, size, folk.seated, rng.choice((INDIGO, PINE, PLUM, PRUSSIAN)),
                     rng.randrange(8))
    sink(p, .8, .36)


def creator(p, rng):
    heavens.sky(p, "night", 760)
    heavens.moon(p, 1090, 400, 70)
    land.forest(p, "340,640 700,590 1100,650 1580,600", 760, "summer", rng, 34)
    room(p, (moonlit_shoji, opening, opening, moonlit_shoji), (moonlit_shoji, plaster), rooms.tatami)
    furniture.hanging_scroll(p, 1810, 200, 1.15, "立志")
    arms.armour(p, 1730, 1070, 1.05, PLUM, kind=6)
    arms.sword_stand(p, 1360, 1060, .8, (LACQUER, MADDER))
    furniture.books(p, 340, 1050, 1.3)
    sink(p, .7, .28)
    furniture.floor_lamp(p, 130, 1030, 1.6)


def tutorial(p, rng):
    room(p, (shoji, plaster, plaster, shoji), (plaster, shoji), rooms.tatami)
    furniture.hanging_scroll(p, 810, 300, .85, "兵法")
    furniture.hanging_scroll(p, 1110, 300, .85, "指南")
    for y in (620, 820, 1020):
        furniture.shelf(p, -20, y, 340)
        for x in (60, 220):
            furniture.books(p, x, y, 1.3, rng.randint(3, 7))
    works.post(p, (312, 1090), (312, 560), 18, rooms.TIMBER)
    trees.spray(p, "1800,930 1790,760 1690,620 1660,500", "cherry", rng, 12, 14)
    furniture.jar(p, 1800, 1060, 1.4, PRUSSIAN)
    sink(p, .76, .3)
    furniture.floor_lamp(p, 1590, 1060, 1.1)
