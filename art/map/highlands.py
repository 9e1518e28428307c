"""Mountains in the blue-and-green manner, volcanoes, hills and sea rocks. Each stands on the origin."""
from kit.ink import along, corners, oval
from kit.palette import ASAGI, BARK, INDIGO, MADDER, MOSS, OCHRE, PINE, PRUSSIAN, SHELL, dark, mix, pale
from kit.scenery import cedar
from map.inks import AZURITE, GRASS, KEY, MALACHITE, SAND, SCREE

ASPECT = 1.04  # a mountain's height over its half width


def flank(rng, top, foot, sharp, ledge=12):
    """A slope that falls from `top` to `foot` in uneven ledges."""
    run, fall = foot[0] - top[0], foot[1] - top[1]
    steps = max(4, int(fall / ledge))
    trail = []
    for i in range(1, steps):
        t = (i + rng.uniform(-.25, .25)) / steps
        out = t ** 1.08 * .93 + (.02 if sharp else .075 * (1 - t)) + (i % 2 - .5) * rng.uniform(.1, 1) / steps * .8
        trail.append((top[0] + run * out, top[1] + fall * t, rng.random() < (.7 if sharp else .5)))
    return trail + [(*foot, True)]


def spur(rng, top, foot):
    """A ridge that comes towards us, zigzagging down from `top` to `foot`."""
    sway = (foot[1] - top[1]) * .055 + 1
    return [(x + sway * (-1) ** i * rng.uniform(-.35, .9), y, corner)
            for i, (x, y, corner) in enumerate(flank(rng, top, foot, True, 18))]


def fold(p, rng, top, foot, weight):
    """A spur running down from the crest, with the slope to its right in shade."""
    ridge = spur(rng, top, foot)
    fall = foot[1] - top[1]
    p.fill([(*top, True)] + ridge + [(foot[0] + fall * .3, foot[1], True), (top[0] + fall * .26, top[1] + fall * .3)],
           p.bokashi((0, INDIGO, .36), (.55, INDIGO, .2), (1, INDIGO, 0)))
    p.brush([top] + ridge[:-1], weight, KEY, .2, .5, opacity=.75)


def snow(p, rng, x, top, w, h):
    hem = [(x + w * i / 13 + rng.uniform(-2, 2), top + h * (rng.uniform(.3, .5) if i % 2 else rng.uniform(.17, .3)))
           for i in range(-9, 10)]
    p.fill(corners(hem + [(x + w, top - 9), (x - w, top - 9)]), p.bokashi((.3, SHELL), (1, mix(SHELL, ASAGI, .45))))


def mass(p, rng, x, y, w, h, ink, snowy=False):
    """One body of rock: full colour at the crest, wiped through green to bare earth at the foot."""
    top = (x + w * rng.uniform(-.16, .16), y - h)
    left, right = (flank(rng, top, (x + side * w, y), snowy) for side in (-1, 1))
    skyline = left[::-1] + [(*top, snowy)] + right
    body = skyline + [(x, y + h * .1)]
    p.fill(body, p.bokashi((0, ink), (.2, mix(ink, ASAGI, .12)), (.5, mix(ink, MOSS, .55)),
                           (.76, mix(SCREE, SAND, .38)), (.88, SCREE, .85), (1, SCREE, 0)))
    with p.clip(body):
        if snowy:
            snow(p, rng, top[0], top[1], w, h)
        spine = spur(rng, top, (x + w * rng.uniform(-.3, .35), y))
        p.fill([(*top, True)] + spine + corners([(x + w, y), (x + w, y - h)]),
               p.bokashi((0, INDIGO, .36), (.6, INDIGO, .24), (1, INDIGO, 0)))
        p.brush([top] + spine[:-1], 1.3 + w / 80, KEY, .2, .5, opacity=.8)
        for sx, sy, _ in left[:-2:2]:
            fold(p, rng, (sx, sy), (sx - h * rng.uniform(0, .12), sy + h * rng.uniform(.3, .42)), 1.7)
        for sx, sy, _ in spine[:-2] + right[:-2]:
            for i in range(2):
                hx, drop = sx + (5 + i * 6) * (1 if (sx, sy) < right[0][:2] else -1), rng.uniform(12, 26)
                p.brush([(hx, sy + 4), (hx + drop * .12, sy + 4 + drop * .5), (hx + drop * .45, sy + 4 + drop)], 1.2,
                        KEY, opacity=.4)
    p.brush(skyline, 1.7 + w / 65, KEY, .5, .05, .05)
    if not snowy:
        groves(p, rng, skyline, ink)


def groves(p, rng, skyline, ink):
    """Distant trees along a stretch or two of a ridge."""
    ridge = along(skyline, len(skyline) * 3)
    for _ in range(len(skyline) // 7):
        start = rng.randrange(2, len(ridge) - 6)
        for x, y in ridge[start:start + rng.randint(2, 5)]:
            cedar(p, x + rng.uniform(-3, 3), y + rng.uniform(5, 10), rng.uniform(12, 18), dark(mix(ink, PINE, .7), .4),
                  0)


def mountain(p, rng, w, snowy):
    h, side = w * ASPECT, rng.choice((-1, 1))
    blueness = min(1, w / 150 * rng.uniform(.3, 1.2))
    ink = mix(PRUSSIAN, INDIGO, blueness * .3) if snowy else mix(MALACHITE, AZURITE, blueness)
    if w > 50:
        mass(p, rng, side * w * .42, -h * .1, w * .56, h * rng.uniform(.56, .72), mix(ink, AZURITE, .5), snowy)
    mass(p, rng, -side * w * .06, -h * .04, w * .86, h * .96, ink, snowy)
    if w > 50:
        mass(p, rng, -side * w * .46, 0, w * .54, h * rng.uniform(.42, .56), mix(ink, MALACHITE, .6))
    if w > 80:
        mass(p, rng, side * w * .36, h * .02, w * .52, h * rng.uniform(.3, .4), MALACHITE)


def spring(p, rng):
    """The crag from which a river falls into its first pool."""
    for x, w, h in ((20, 26, 30), (-18, 28, 34), (0, 30, 46)):
        mass(p, rng, x, 0, w, h, MALACHITE)
    p.shape("-3,-26! 3,-26! 5,-10 8,7! -8,7! -5,-10", p.bokashi((0, ASAGI), (.7, SHELL)), .9, KEY)
    for x in (-2, 2):
        p.brush([(x * .5, -24), (x, -10), (x * 2, 5)], 1.2, PRUSSIAN)
    for x in range(-10, 11, 4):
        p.dot(x, rng.uniform(6, 9), rng.uniform(2.2, 3.4), SHELL)


def smoke(p, rng, y):
    for drift, weight in ((70, 17), (44, 11), (96, 8)):
        plume = [(rng.uniform(-4, 4), y + 4), (4, y - 16), (drift * .4, y - 30 - rng.uniform(0, 9)), (drift, y - 40)]
        p.brush(plume, weight, SHELL, .65, .3, opacity=.6)


def volcano(p, rng, w, h, snowy):
    ink = mix(PRUSSIAN, INDIGO, .3) if snowy else mix(mix(BARK, MADDER, .2), OCHRE, .22)
    lip = w * (.11 if snowy else .2)
    slope = [(lip, -h, True), (lip + w * .24, -h * .62), (w * .66, -h * .27), (w, 0, True)]
    crater = [(-lip * .45, -h + 4, True), (0, -h - 2, True), (lip * .5, -h + 4, True)]
    skyline = [(-point[0], *point[1:]) for point in slope[::-1]] + crater + slope
    body = skyline + [(w * .5, h * .07), (-w * .5, h * .07)]
    p.fill(body, p.bokashi((0, dark(ink, .15)), (.42, ink), (.7, MALACHITE), (.88, SCREE), (1, SCREE, 0)))
    with p.clip(body):
        if snowy:
            depths = [rng.uniform(.36, .5) if i % 2 else rng.uniform(.2, .3) for i in range(21)]
            hem = [((i - 10) / 10 * (lip + depth * w * .72), -h * (1 - depth)) for i, depth in enumerate(depths)]
            p.fill(corners(hem + [(w * .4, -h - 9), (-w * .4, -h - 9)]), SHELL)
        p.fill([(lip * .3, -h, True), (w * .14, -h * .5), (w * .42, h * .07, True), (w, 0, True), (w, -h, True)],
               p.bokashi((0, INDIGO, .3), (.7, INDIGO, .25), (1, INDIGO, 0)))
        for i in range(-6, 7):
            u, end = i / 7 + rng.uniform(-.04, .04), rng.uniform(.12, .45)
            p.brush([(u * lip, -h + 7), (u * (lip + w * .2), -h * .6), (u * w * (.88 - end), -h * end)], 1.9, KEY,
                    opacity=.36)
    p.brush(skyline, 3.8, KEY, .5, .1, .1)
    for x in sorted((rng.uniform(-.92, .92) * w for _ in range(int(w / 2.2))), key=abs):
        cedar(p, x, rng.uniform(-16, 8) * (1.1 - abs(x) / w), rng.uniform(14, 22), dark(PINE, rng.uniform(0, .4)), 0)
    if not snowy:
        smoke(p, rng, -h)


def hill(p, rng):
    """Low, pale and open at the foot, so that it reads as ground to walk over."""
    side = rng.choice((-1, 1))
    for x, y, w in ((side * 20, -9, rng.uniform(32, 42)), (-side * 10, 4, rng.uniform(42, 56))):
        h = w * rng.uniform(.42, .55)
        brow = [(x - w, y), (x - w * .55, y - h * .5), (x + rng.uniform(-9, 9), y - h), (x + w * .55, y - h * .55),
                (x + w, y)]
        ink = mix(MOSS, MALACHITE, rng.uniform(.3, .6))
        p.fill(brow + [(x, y + 4)], p.bokashi((0, ink), (.55, mix(ink, GRASS, .6), .9), (1, GRASS, 0)))
        p.brush(brow, 2, dark(PINE, .2), .45, opacity=.8)
        for bx, by in along(brow, 12)[6:9]:
            p.brush([(bx - 4, by + 4), (bx - 1, by + 9), (bx + 5, by + 14)], 1.1, PINE, opacity=.45)


def reef(p, rng):
    p.line(oval(3, -1, 27, 7), 2, SHELL, .75, dash="30 7 12 6", closed=True)
    for x, y, w, h in ((-5, 0, 15, rng.uniform(24, 38)), (13, 3, 10, rng.uniform(11, 18))):
        top = (x + rng.uniform(-5, 5), y - h)
        rock = flank(rng, top, (x - w, y), False)[::-1] + [(*top, True)] + flank(rng, top, (x + w, y), False)
        p.shape(rock, p.bokashi((0, MALACHITE), (.4, pale(BARK, .35)), (1, dark(BARK))), 1.5, KEY)
        p.fill(corners([top, (x + 2, y - h * .5), (x - 1, y), (x + w, y)]), INDIGO, .4)
