"""What war raises and what it leaves behind. Each stands on `x, y`."""
from kit import arms, heavens, land, works
from kit.ink import box, corners, lerp, oval, polar
from kit.palette import *
from kit.ui import crest

CHAR = mix(SUMI, INDIGO, .2)


def tattered_banner(p, x, y, h, ink, kind, lean, rng):
    mark = SUMI if ink in (WASHI, SHELL, GOLD) else WASHI
    with p.at(x, y, h / 600, lean):
        works.post(p, (0, 0), (0, -616), 6, BARK)
        works.post(p, (-6, -600), (140, -606), 4, BARK)
        fly = [(134 + i * 5 - rng.uniform(4, 26) * (i % 3 == 2), -600 + i * 28, i % 3 > 0 or not i) for i in range(12)]
        hem = [(186 - i * 19, -270 + (rng.uniform(20, 80) if i % 2 else -rng.uniform(0, 50)), 1) for i in range(10)]
        cloth = [(5, -597, 1), *fly, *hem, (5, -290, 1)]
        p.shape(cloth, p.bokashi((0, ink), (.6, ink), (1, mix(ink, BARK, .55))), 2.2)
        with p.clip(cloth):
            crest(p, 70, -510, 46, kind, mark)
            for level in (-410, -378):
                p.line([(0, level), (200, level + 10)], 15, mark)
            for u in (30, 76, 112):
                p.brush([(u, -590), (u + 8, -430), (u + 40, -230)], 14, INDIGO, .7, opacity=.2)


def mat_banner(p, x, y, h, lean):
    """A straw mat on a bamboo pole, daubed with a ring."""
    with p.at(x, y, h / 600, lean):
        works.post(p, (0, 0), (0, -620), 7, MOSS)
        p.shape("-76,-590! 76,-590! 84,-470 78,-350! -70,-346! -66,-470", p.bokashi((0, pale(OCHRE)), (1, OCHRE)), 2.4)
        p.line("4,-588 6,-350", 144, BARK, .4, "1.4 6")
        p.line("-68,-338 78,-342", 22, OCHRE, dash="2 4")
        p.brush([polar(6, -472, 48, a) for a in range(-100, 260, 30)], 19, peak=.2, head=.8, tail=.2)
        works.post(p, (-90, -592), (90, -592), 5, MOSS)


def arrow(p, x, y, length, lean):
    with p.at(x, y, length / 160, lean):
        p.line("0,0 0,-160", 3, dark(BARK))
        p.shape("0,-112! -9,-124 -9,-160! 0,-152! 9,-160! 9,-124", SHELL, 1.3)
        p.line("-8,-142 0,-135! 8,-142", 4, BARK)


def arrows(p, area, count, rng):
    x, y, w, h = area
    for i in range(count):
        arrow(p, x + rng.uniform(0, w), y + h * i / count, 70 + 110 * i / count, rng.uniform(6, 30))


def planted_sword(p, x, y, scale, lean=4):
    with p.clip(box(0, 0, 1920, y)):
        arms.sword(p, x, y - 140 * scale, scale, 90 + lean, None)


def lost_helmet(p, x, y, scale, lean, ink=MADDER):
    with p.at(x, y, scale, lean), p.at(0, 314):
        arms.helmet(p, ink, arms.HORNS)


def crow(p, x, y, scale, flip=False):
    with p.at(x, y, scale, flip=flip):
        for leg in ("-4,-24 -6,0! -16,1", "8,-24 8,0! -2,1"):
            p.line(leg, 2.4)
        p.shape("-62,-76! -40,-85 -26,-92 -12,-82 10,-64 44,-34 78,-8! 62,-2! 30,-20 -4,-20 -28,-44 -36,-70!",
                CHAR, 1.6)
        for i in range(3):
            p.brush([(-14 + i * 6, -50 - i * 6), (14 + i * 4, -34 - i * 6), (46, -26)], 1.6, ASAGI, opacity=.6)
        p.dot(-32, -81, 2.2, GOLD)


def charred_beam(p, foot, head, w, rng, snow=False):
    (ax, ay), (bx, by) = foot, head
    dx, dy = (w / 2, 0) if abs(ay - by) > abs(ax - bx) else (0, w / 2)
    splinters = [(*lerp((ax + dx * u, ay + dy * u), (bx + dx * u, by + dy * u), rng.uniform(.9, 1.03)), 1)
                 for u in (-1, -.5, 0, .5, 1)]
    if snow:
        p.brush([(ax - dx, ay - dy - 4), lerp((ax - dx, ay - dy - 4), splinters[0], .97)], w * .7, SHELL, .6, .5, .6)
    p.shape([(ax - dx, ay - dy, 1), *splinters, (ax + dx, ay + dy, 1)],
            p.bokashi((0, CHAR), (1, mix(CHAR, BARK, .5))), 2.4)
    for _ in range(26):
        x, y = lerp(foot, head, rng.uniform(.04, .86))
        u = rng.uniform(-.6, .6)
        p.brush([(x + dx * u - 6, y + dy * u), (x + dx * u, y + dy * u + 3), (x + dx * u + 7, y + dy * u)], 2.2,
                pale(INDIGO, .45), opacity=.7)


def burnt_hall(p, x, y, scale, rng, snow=False):
    """The black frame of a temple on its stone floor, about 1000 wide."""
    with p.at(x, y, scale):
        works.rampart(p, -500, 500, -50, 10, rng, 30)
        for u, tall in ((-380, 330), (-170, 420), (40, 250), (250, 360), (430, 170)):
            charred_beam(p, (u + 50, -50), (u + 46, -50 - tall * .8), 22, rng, snow)
        for foot, head in (((-490, -420), (-60, -440)), ((-470, -350), (-150, -352)), ((-300, -440), (-170, -570)),
                           ((-190, -560), (130, -380)), ((500, -60), (170, -330)), ((-120, -60), (240, -230))):
            charred_beam(p, foot, head, 30, rng, snow)
        for u, tall in ((-430, 420), (-220, 440), (-10, 200), (200, 380), (410, 240)):
            charred_beam(p, (u, -46), (u + rng.uniform(-14, 14), -50 - tall), 38, rng, snow)
        for _ in range(34):
            land.rock(p, rng.uniform(-480, 480), rng.uniform(-54, -42), rng.uniform(40, 100), rng.uniform(16, 44), rng,
                      SHELL if snow else rng.choice((CHAR, pale(INDIGO, .3))))
        works.stairs(p, (0, -48), (0, 40), 240, 290, 4, pale(ASAGI, .5) if snow else land.STONE)


def wisp(p, x, y, h, rng, ink=SHELL):
    """A thread of smoke or steam."""
    for weight in (h / 16, h / 50):
        trail = [(x + i * i * h / 170 + rng.uniform(.5, 1) * (-1) ** i * i * h / 90, y - h * i / 6) for i in range(7)]
        p.brush(trail, weight, ink, .6, opacity=.45)


def war_map(p, x, y, rng):
    """A plan of a battlefield on a table of shields."""
    with p.at(x, y):
        for u in (-250, 250):
            works.post(p, (u, 0), (u, -90), 24, dark(BARK))
        p.shape(box(-320, -96, 640, 22), works.WOOD, 2.4)
        p.shape("-250,-220! 250,-220! 320,-96! -320,-96!", BARK, 2.4)
        p.shape("-224,-212! 224,-212! 280,-106! -280,-106!", WASHI, 2)
        p.brush("20,-210 -24,-176 26,-144 -14,-108", 16, PRUSSIAN, .8, .3, 1)
        for u, v in ((-180, -184), (-130, -190), (170, -186), (220, -122), (-220, -124)):
            p.shape([(u - 30, v, 1), (u, v - 20), (u + 30, v, 1)], MOSS, 1.2)
        for i in range(12):
            u, v = (-1) ** i * rng.uniform(60, 160), -180 + i * 6
            p.shape(box(u - 12, v - 8, 24, 13), (VERMILION, INDIGO)[i % 2], 1.4)


def campfire(p, x, y, size, rng):
    heavens.flames(p, x, y, size * .7, size, rng)
    for side in (-1, 1):
        works.post(p, (x - side * size * .4, y + size * .1), (x + side * size * .3, y - size * .04), size / 11, CHAR, 1)


def lightning(p, x, top, foot, rng):
    bolt = corners([(x + (-1) ** i * rng.uniform(14, 46) - i * 16, top + (foot - top) * i / 8) for i in range(9)])
    heavens.halo(p, *bolt[4][:2], 330, ASAGI, .45)
    p.brush(bolt, 15, heavens.LAMP, .1, .8, 0)
    fork = bolt[3]
    p.brush(corners([fork, (fork[0] + 70, fork[1] + 40), (fork[0] + 60, fork[1] + 90), (fork[0] + 140, fork[1] + 170)]),
            7, heavens.LAMP, .1, .8, 0)


def crescent(p, x, y, r):
    heavens.halo(p, x, y, r * 2.4, ASAGI, .3)
    outer = [(*polar(x, y, r, a), a in (-70, 170)) for a in range(-70, 171, 20)]
    inner = [polar(x - r * .2, y - r * .24, r * .9, a) for a in range(150, -41, -19)]
    p.fill(outer + inner, heavens.LAMP)


def heap(p, x, y, w, ink):
    """A low mound of ash, earth or snow."""
    top = [(x - w / 2, y + w * .05, 1), (x - w * .2, y - w * .05), (x + w * .1, y - w * .06),
           (x + w / 2, y + w * .05, 1)]
    p.fill(top, ink)
    p.brush(top, 3)
    p.fill(oval(x, y + w * .05, w / 2, w * .03), ink)
