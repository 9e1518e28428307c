"""The tutorial's illustrations, in the order of its panels."""
import math
from functools import partial

from interface import controls, emblems
from kit import arms, army, buildings, folk, furniture, heavens, land, rooms, scenery, town, trees, works
from kit.castle import keep
from kit.ink import box, oval, polar
from kit.palette import *
from kit.sheet import hazed, lit
from kit.ui import gauge
from map import emblems as map_emblems

from stories import cast, diagram, held, home_props, poses, staging, war_props
from stories.campaign import LEAGUE
from stories.figure import figure

OPEN_SEA = "#224A72"


def land_at_war(p, rng):
    scale, turn, (centre_x, centre_y) = .108, 27, (7900, 8500)

    def place(x, y):
        dx, dy = x - centre_x, y - centre_y
        return polar(960, 560, math.hypot(dx, dy) * scale, math.degrees(math.atan2(dy, dx)) + turn)
    p.rect(0, 0, 1920, 960, OPEN_SEA)
    with p.at(960, 560, scale, turn):
        staging.paste(p, diagram.COUNTRY, -centre_x, -centre_y, *diagram.COUNTRY_SIZE)
    planted = []
    for spot in (place(*site) for site in diagram.castle_sites()):
        if all(math.dist(spot, other) > 92 for other in planted):
            planted.append(spot)
    for i, (x, y) in enumerate(sorted(planted, key=lambda spot: spot[1])):
        army.banner(p, x, y, 150, LEAGUE[i % 6][0], i, rng.uniform(-3, 5))
    for x, y, w in ((240, 30, 900), (1720, 940, 800)):
        scenery.gold_cloud(p, x, y, w, 190, rng)


def walking(p, rng):
    staging.countryside(p, "day", 300, MOSS, rng, 50)
    land.paddies(p, 320, 470, (MOSS, pale(ASAGI), GOLD), rng)
    land.forest(p, "1180,470 1500,400 1940,380", 520, "spring", rng, 26)
    for weight, ink in ((76, dark(land.SAND, .5)), (70, land.SAND)):
        for trail in ("640,360 640,600 640,980", "-20,690 640,700 1100,660 1500,570 1940,560"):
            p.line(trail, weight, ink)
    buildings.village(p, [(500, 350), (640, 340), (770, 356), (570, 385), (700, 390)], .62, rng, [buildings.TEMPLE])
    keep(p, 1560, 520, .5, rng)
    for x, y in ((130, 600), (230, 930), (1020, 940)):
        scenery.pine(p, x, y, .9, rng)
    figure(p, cast.HERO, 640, 750, .42, poses.WALK, poses.REST, flip=True)
    for trail in ("640,460 640,410", "640,790 640,870", "520,698 380,694", "770,694 920,680"):
        diagram.arrow(p, trail, 30, TEXT_YELLOW)
    with p.at(1330, 650, 2.3):
        controls.casing(p, -10, -10, 188, 128, 12)
        for x, y, turn in ((57, 0, 0), (0, 56, -90), (57, 56, 180), (114, 56, 90)):
            controls.key_cap(p, x, y, 54, 52, PRUSSIAN)
            controls.pointer(p, x + 27, y + 24, turn)


def arming(p, _):
    with p.at(0, -60):
        rooms.room(p, (rooms.gold_doors,) * 4, (rooms.shoji, rooms.shoji))
    furniture.chest(p, 800, 860, 1.2)
    figure(p, cast.UNARMED_HERO, 290, 900, 1.08, poses.STAND, poses.REST, flip=True)
    gear = ((emblems.sword, MADDER), (emblems.cuirass, PRUSSIAN), (emblems.mantlet, PINE), (emblems.jewel_ring, PLUM),
            (emblems.crystal, INDIGO))
    for (emblem, ink), angle in zip(gear, range(-170, 0, 40)):
        diagram.badge(p, *polar(900, 500, 320, angle), 88, emblem, ink)
    diagram.arrow(p, "700,600 920,560 1160,610", 50, VERMILION)
    heavens.halo(p, 1580, 500, 420, opacity=.7)
    figure(p, cast.HERO, 1600, 900, 1.08, poses.STAND, poses.STAFF, far=held.sword)


def danger(p, rng):
    haze = heavens.sky(p, "day", 480)
    staging.far_range(p, 480, 240, PRUSSIAN, haze, rng)
    with p.clip(box(0, 470, 1920, 500)):
        p.rect(0, 470, 1920, 500, dark(MADDER, .3))
        for rx, ink in ((1330, mix(VERMILION, OCHRE, .5)), (960, GOLD), (660, pale(MOSS, .1)), (330, pale(MOSS, .5))):
            p.shape(oval(220, 760, rx, rx * .42), ink, 4, dark(ink, .6))
    trees.grass(p, (0, 490, 1920, 470), 150, 30, dark(PINE), rng)
    p.rect(0, 0, 1920, 960, p.bokashi((.4, PLUM, 0), (1, dark(PLUM, .6), .75), across=True))
    diagram.piece(p, "castle_blue", 220, 790, 290, 290)
    figure(p, cast.HERO, 450, 800, .34, poses.WALK, poses.REST, flip=True)
    for name, x, w, coins in (("tanuki", 710, 140, 50), ("wolf", 1020, 210, 90), ("nue", 1340, 290, 130),
                              ("orochi", 1710, 380, 190)):
        diagram.card(p, f"Images/Enemy/{name}", x, 770, w)
        home_props.gold_heap(p, x, 820, coins, rng, .8)
    diagram.arrow(p, "300,880 1000,900 1780,890", 36, SHELL)


def battle(p, rng):
    staging.countryside(p, "sunset", 520, staging.DRY_GRASS, rng)
    staging.pampas_field(p, 540, 620, 40, rng, BARK)
    figure(p, cast.MONK, 130, 760, .74, poses.STAND, poses.PRAY, flip=True)
    figure(p, cast.GUARD, 370, 820, .8, poses.LUNGE, poses.STAFF, flip=True, far=held.tilted(held.sword, -10))
    figure(p, cast.BRUTE, 1680, 810, .86, poses.LUNGE, poses.STRIKE, near=held.tilted(held.club, 30))
    figure(p, cast.BANDIT, 1290, 900, .95, poses.LUNGE, poses.GUARD, lean=8, far=held.tilted(held.sword, -33))
    figure(p, cast.HERO, 690, 900, .95, poses.LUNGE, poses.GUARD, lean=8, flip=True, far=held.tilted(held.sword, -33))
    with p.at(990, 440, 2.6):
        emblems.burst(p)
    for x, y, shares in ((690, 210, (.85, .6)), (370, 230, (.6, .9)), (130, 190, (1, .4)), (1260, 220, (.3,)),
                         (1600, 250, (.7,))):
        for row, (share, ink) in enumerate(zip(shares, (mix(MOSS, TEXT_YELLOW, .2), TEXT_CYAN))):
            gauge(p, x - 85, y + row * 28, 170, share, ink, 18)


def triangle(p, rng):
    def troop(hour, draw):
        def paint():
            with p.at(-960, -260):
                heavens.sky(p, hour, 380)
                staging.plain(p, 360, staging.DRY_GRASS, rng, tufts=0)
            draw()
        return paint
    diagram.patterned_ground(p, INDIGO)
    spear = partial(figure, p, cast.FOOTMAN, 40, 290, .7, poses.LUNGE, poses.GUARD,
                    far=held.tilted(held.short_spear, -28))
    horse = partial(folk.put, p, 10, 160, 1.05, army.rider, VERMILION, BARK, "gallop", flip=True)
    gun = partial(figure, p, cast.CAPTAIN, -70, 230, .72, poses.KNEEL, poses.AIM, flip=True, far=held.gun)
    for x, y, hour, draw in ((700, 230, "day", spear), (1130, 710, "gold", horse), (270, 710, "dusk", gun)):
        diagram.roundel(p, x, y, 205, troop(hour, draw))
    for trail in ("930,270 1040,340 1096,440", "900,790 720,830 550,802", "290,480 350,360 430,296"):
        diagram.arrow(p, trail, 44)
    p.rect(1410, 80, 3, 800, GOLD, .6)
    diagram.badge(p, 1660, 210, 130, emblems.war_fan, PLUM)
    diagram.arrow(p, "1660,356 1660,430", 44)
    diagram.card(p, "Images/Enemy/gashadokuro", 1660, 890, 280)


def drums(p, rng):
    staging.countryside(p, "gold", 560, staging.DRY_GRASS, rng)
    army.ranks(p, "760,690 1360,690", 12, .8, rng, VERMILION, VERMILION)
    with lit(p, ASAGI, .7):
        army.ranks(p, "1600,860 1900,860", 5, 1.15, rng, INDIGO, WASHI, 4, True)
    army.ranks(p, "820,900 1240,900", 6, 1.3, rng, VERMILION, VERMILION, charging=True)
    for r in (260, 320, 380):
        p.brush([polar(520, 560, r, a) for a in range(-80, 0, 10)], 14, SHELL, .5, opacity=.8)
    with p.at(540, 900, 1.9, flip=True):
        furniture.drum(p, 0, 0, 1)
    figure(p, cast.SMITH, 190, 920, .98, poses.LUNGE, poses.RAISE, flip=True, far=held.tilted(held.drumstick, -40),
           near=held.tilted(held.drumstick, -70))
    for x, emblem in ((880, emblems.sword), (1060, emblems.tortoiseshell), (1240, emblems.feather)):
        diagram.modifier(p, x, 150, 70, emblem, True)
    for x, emblem in ((1620, emblems.sword), (1800, emblems.tortoiseshell)):
        diagram.modifier(p, x, 190, 70, emblem, False)


def inn(p, rng):
    with p.at(0, -100):
        town.street(p, rng)

    def guest():
        with p.at(-960, -560):
            rooms.shoji(p, 700, 300, 520, 380)
            p.rect(600, 680, 700, 200, mix(MOSS, GOLD, .55))
        figure(p, cast.UNARMED_HERO, 50, 190, .8, poses.CROSS, poses.OFFER, near=held.bowl)
    diagram.roundel(p, 290, 290, 240, guest)
    controls.casing(p, 90, 570, 400, 100, 12)
    for y, ink in ((588, mix(MOSS, TEXT_YELLOW, .2)), (628, TEXT_CYAN)):
        gauge(p, 112, y, 356, 1, ink, 24)


def castle_floor(p, foot, half, bay):
    """One storey with its front wall taken away."""
    for i in range(4):
        bay(p, 960 - half + i * half / 2, foot - 226, half / 2, 226)
    p.fill(box(960 - half, foot - 226, half * 2, 226), p.bokashi((0, INDIGO, .4), (.5, heavens.LAMP, .15)))
    rooms.grained(p, 960 - half, foot - 10, half * 2, 26, works.WOOD, False)
    for flip in (False, True):
        with p.at(960, foot, flip=flip):
            p.shape(box(half - 6, -226, 34, 242), SHELL, 3)
            p.shape([(half - 150, -262, 1), (half - 40, -256), (half + 60, -222), (half + 150, -226, 1),
                     (half + 110, -190), (half + 20, -196), (half - 150, -226, 1)], mix(PINE, PRUSSIAN, .55), 3)
            p.line([(half - 140, -230), (half + 20, -202), (half + 112, -196)], 7, WASHI, dash="6 8")


def red_castle(p):
    p.rect(-150, -150, 300, 300, p.bokashi((0, pale(MOSS, .6)), (1, MOSS)))
    diagram.piece(p, "castle_red", 0, 104, 225, 225)


def storming(p, rng):
    haze = heavens.sky(p, "night", 860)
    heavens.stars(p, 600, rng)
    heavens.moon(p, 1660, 150, 80)
    staging.far_range(p, 900, 300, INDIGO, haze, rng)
    works.rampart(p, 290, 1630, 900, 970, rng, 36)
    for foot, half, bay in ((890, 640, rooms.barred_window), (640, 510, rooms.plaster), (390, 380, rooms.gold_doors)):
        castle_floor(p, foot, half, bay)
    p.shape("440,170! 620,130 740,50! 1180,50! 1300,130 1480,170! 1300,182 620,182", mix(PINE, PRUSSIAN, .55), 3.4)
    for u in range(-10, 11):
        p.line([(960 + u * 21, 52), (960 + u * 29, 130), (960 + u * 40, 180)], 2, opacity=.6)
    p.brush("730,48 1190,48", 20, GOLD, .5, 1, 1, key=2.4)
    for x, foot, lean in ((1540, 884, -130), (500, 634, 130)):
        works.stairs(p, (x + lean, foot - 240), (x, foot), 70, 80, 8, works.WOOD)
    figure(p, cast.HERO, 470, 884, .3, poses.LUNGE, poses.GUARD, flip=True, far=held.tilted(held.sword, -30))
    for x, glowing in ((700, True), (870, True), (1040, False)):
        town.lantern(p, x, 690, 1.25, SHELL if glowing else VERMILION)
    for x in (1190, 1300):
        figure(p, cast.FOOTMAN, x, 884, .29, poses.LUNGE, poses.GUARD, far=held.tilted(held.short_spear, -50))
    furniture.chest(p, 1220, 632, .6)
    furniture.casks(p, 1050, 632, .8)
    for x in (730, 850):
        figure(p, cast.CAPTAIN, x, 634, .29, poses.LUNGE, poses.GUARD, flip=True, far=held.tilted(held.sword, -30))
    for who, x, scale in ((cast.VETERAN, 1220, .28), (cast.RETAINER, 900, .28), (cast.GENERAL, 1060, .29)):
        figure(p, who, x, 384, scale, poses.STAND, poses.KNEES)
    diagram.roundel(p, 200, 200, 150, partial(red_castle, p))


def hiring(p, rng):
    staging.countryside(p, "morning", 520, MOSS, rng)
    keep(p, 1660, 520, .36, rng)
    trees.grove(p, "1440,530 1940,530", 12, 34, "summer", rng)
    land.ground(p, "-20,760 900,720 1940,740", land.SAND, rng, deep=mix(OCHRE, BARK, .4), tufts=20)
    scenery.pine(p, 130, 740, 2.4, rng, tuft=14)
    war_props.planted_sword(p, 1640, 880, 1, 8)
    figure(p, cast.HERO, 660, 910, 1.12, poses.STAND, poses.REACH, lean=4, nod=8, flip=True)
    figure(p, cast.RONIN, 1260, 910, 1.15, poses.KNEEL, poses.OFFER, lean=8, nod=-12)


def tavern(p, _):
    with p.at(0, -60):
        rooms.room(p, (rooms.shoji, rooms.boards, rooms.boards, rooms.shoji), (rooms.shoji, rooms.plaster))
    furniture.shelf(p, 690, 370, 540)
    for i, x in enumerate(range(720, 1220, 48)):
        furniture.flask(p, x, 370, 1.1, (SHELL, ASAGI, OCHRE)[i % 3])
    furniture.noren(p, -20, 1940, -10, 110, INDIGO, 3)
    for x in (110, 1810):
        town.lantern(p, x, 130, 2, VERMILION)
    pairs = ((cast.GUARD, cast.LADY), (cast.HERO, cast.MONK), (cast.VETERAN, cast.SCHEMER), (cast.RONIN, cast.SPY))
    for i, (fighter, second) in enumerate(pairs):
        x, flip = 330 + i * 420, i < 2
        with hazed(p, BARK, .22):
            figure(p, second, x + (-140 if flip else 140), 800, .76, poses.STAND, poses.PRAY, flip=flip)
        figure(p, fighter, x, 920, 1, poses.CROSS, poses.OFFER if i == 2 else poses.KNEES, flip=flip,
               far=held.bowl if i == 2 else None)


def forge(p, rng):
    with p.at(0, -60):
        rooms.room(p, (rooms.boards, rooms.barred_window, rooms.boards, rooms.boards), (rooms.boards,) * 2, rooms.earth)
    arms.spear_rack(p, 1060, 710, .8, 4)
    home_props.furnace(p, 1640, 860, 1.6, rng)
    furniture.sacred_rope(p, "200,50 960,120 1720,50", 26)
    home_props.anvil(p, 950, 900, 1.3, rng)
    figure(p, cast.SMITH, 540, 910, 1.3, poses.KNEEL, poses.STRIKE, lean=12, nod=4, flip=True,
           near=held.tilted(held.hammer, 24))
    staging.darkness(p, 1000, 660, 1400, .45)
    for x, y, emblem, ink in ((860, 330, emblems.sword, MADDER), (1060, 260, emblems.cuirass, PRUSSIAN),
                              (1260, 330, emblems.crystal, INDIGO)):
        diagram.badge(p, x, y, 80, emblem, ink)


def domestic_affairs(p, rng):
    def farming():
        staging.countryside(p, "day", 480, MOSS, rng)
        land.paddies(p, 490, 980, (MOSS, pale(ASAGI), GOLD), rng)
        figure(p, cast.FARMER, 1000, 900, .82, poses.WALK, poses.STAFF, far=held.hoe)
        diagram.badge(p, 960, 120, 80, emblems.rice, PINE)

    def trade():
        staging.countryside(p, "morning", 600, land.SAND, rng)
        buildings.house(p, 980, 720, 3, buildings.LAMPLIT)
        figure(p, cast.PEDLAR, 1020, 850, .9, poses.CROSS, poses.STAFF, far=held.fan)
        home_props.gold_heap(p, 860, 920, 220, rng)
        diagram.badge(p, 960, 120, 80, emblems.koban, PLUM)

    def policing():
        staging.countryside(p, "night", 640, mix(PINE, INDIGO, .5), rng)
        works.watchtower(p, 1120, 700, 1.5)
        figure(p, cast.FOOTMAN, 1010, 900, .82, poses.WALK, poses.STAFF, far=held.torch)
        diagram.badge(p, 960, 120, 80, emblems.lantern, INDIGO)

    def training():
        staging.countryside(p, "sunset", 600, land.SAND, rng)
        arms.straw_post(p, 790, 860, 1.3)
        figure(p, cast.RONIN, 1030, 900, .8, poses.LUNGE, poses.GUARD, far=held.tilted(held.sword, -10))
        diagram.badge(p, 960, 120, 80, emblems.practice_swords, PRUSSIAN)
    diagram.leaves(p, (farming, trade, policing, training))


def honours(p, rng):
    def landmark():
        haze = heavens.sky(p, "dawn", 580)
        scenery.snow_peak(p, 1040, 220, .95, PRUSSIAN, haze, rng)
        land.water(p, 580, haze, rng)
        works.torii(p, 1170, 760, 1.05, braced=True)
        land.ground(p, "460,800 760,820 1040,970", land.TURF, rng)
        trees.spray(p, "460,60 660,120 860,80", "cherry", rng)
        figure(p, cast.HERO, 660, 900, .68, poses.STAND, poses.REACH, nod=-8, flip=True)

    def reward():
        with p.at(0, -60):
            staging.audience_hall(p)
        figure(p, cast.COURTIER, 1230, 900, 1.05, poses.STAND, poses.READ, near=held.scroll)
        figure(p, cast.HERO, 710, 920, .95, poses.KNEEL, poses.LAP, lean=14, nod=6, flip=True)
        diagram.modifier(p, 740, 290, 66, emblems.sword, True)
    diagram.leaves(p, (landmark, reward))


def seasons(p, rng):
    def season(name, hour, turf, falling):
        def paint():
            staging.countryside(p, hour, 600, turf, rng, 110 * (name == "winter"))
            trees.grove(p, "700,620 1220,620", 12, 44, name, rng)
            outer = {"spring": 880, "winter": 1040}.get(name)
            if outer:
                trees.tree(p, outer, 800, 1.3, "cherry" if name == "spring" else name, rng)
            heavens.drift(p, (720, 0, 480, 960), falling, rng, 50)
        return paint
    diagram.leaves(p, (season("spring", "dawn", MOSS, [trees.PINK]), season("summer", "day", land.TURF, [MOSS]),
                       season("autumn", "gold", OCHRE, [VERMILION]), season("winter", "snow", SHELL, [SHELL])))
    works.rampart(p, 720, 1200, 800, 970, rng, 30)
    keep(p, 960, 806, .86, rng)
    for flip, (flag, kind) in ((False, LEAGUE[0]), (True, LEAGUE[3])):
        with p.at(1920 * flip, 0, flip=flip):
            army.ranks(p, "60,950 700,950", 14, .6, rng, INDIGO, flag, kind)
    for i, emblem in enumerate((map_emblems.spring, map_emblems.summer, map_emblems.autumn, map_emblems.winter)):
        with p.at(240 + i * 480, 110, 2.2):
            emblem(p, rng)


def to_arms(p, rng):
    haze = heavens.sky(p, "dawn", 520)
    heavens.halo(p, 1400, 360, 460, opacity=.8)
    heavens.sun(p, 1400, 340, 170)
    staging.far_range(p, 530, 190, mix(PRUSSIAN, PLUM, .4), haze, rng)
    staging.plain(p, 520, pale(MOSS, .3), rng)
    with hazed(p, dark(PLUM), .6):
        keep(p, 1400, 520, .42, rng)
    for (flag, _), trail in zip(LEAGUE, ("900,545 1380,550", "1420,550 1940,545")):
        army.host(p, trail, 44, .8, dark(PLUM), flag, rng)
    land.road(p, "1400,556 1300,620 1480,720 900,860 500,1000", 24, 700, rng)
    for x, y, scale in ((1760, 760, .9), (1880, 860, 1.3)):
        trees.tree(p, x, y, scale, "cherry", rng)
    land.ground(p, "-20,780 500,800 900,880 1100,970", land.TURF, rng)
    army.banner(p, 130, 860, 800, VERMILION, 0, flip=True)
    figure(p, cast.FOOTMAN, 330, 856, .7, poses.WALK, poses.STAFF, flip=True, far=held.spear)
    figure(p, cast.RONIN, 190, 890, .8, poses.WALK, poses.REST, flip=True)
    figure(p, cast.GUARD, 430, 910, .84, poses.WALK, poses.REST, flip=True)
    figure(p, cast.HERO, 740, 940, 1, poses.WALK, poses.REACH, flip=True, far=held.tilted(held.sword, -50))


PANELS = (land_at_war, walking, arming, danger, battle, triangle, drums, inn, storming, hiring, tavern, forge,
          domestic_affairs, honours, seasons, to_arms)
