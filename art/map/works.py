"""What people have built: bridges, boats and farmhouses."""
from kit.ink import box, corners, oval
from kit.palette import BARK, GOLD, INDIGO, PINE, SHELL, SUMI, VERMILION, WASHI, dark, mix, pale
from kit.scenery import boat
from map.inks import KEY, THATCH, TIMBER

DECK = pale(TIMBER, .38)


def railing(p, trail, ink):
    for x, y in trail[::2]:
        p.line([(x, y), (x, y - 10)], 3.8, KEY)
        p.line([(x, y), (x, y - 10)], 2, ink)
    p.line([(x, y - 8) for x, y in trail], 4, KEY)
    p.line([(x, y - 8) for x, y in trail], 2.2, ink)
    for x, y in (trail[0], trail[-1]):
        p.shape(oval(x, y - 12, 2.4, 3), GOLD, .9)


def deck_across(p, half, arch, rail):
    """A bridge from west to east, seen from the side and above."""
    count = int(half / 9) * 2
    line = [(half * u, -arch * (1 - u * u)) for u in (2 * i / count - 1 for i in range(count + 1))]
    far, near = ([(x, y + dy) for x, y in line] for dy in (-11, 15))
    p.fill(box(-half + 8, 10, 2 * half - 16, 17), INDIGO, .3)
    for x, y in near[2:-1:2]:
        p.line([(x, y), (x, 25)], 3.4, dark(BARK, .4))
    p.shape(corners(near + [(x, y + 4) for x, y in near[::-1]]), BARK, 1.2, KEY)
    p.shape(corners(far + near[::-1]), p.bokashi((0, TIMBER), (.5, DECK), (1, TIMBER), across=True), 1.4, KEY)
    for x in range(4 - half, half, 5):
        y = -arch * (1 - (x / half) ** 2)
        p.line([(x, y - 11), (x, y + 15)], .8, BARK, .55)
    railing(p, far, rail)
    railing(p, near, rail)


def deck_along(p, half, arch, rail):
    """A bridge from north to south, seen from one end and above."""
    count = int(half / 9) * 2
    line = [(15 + arch * .25 * (1 - u * u), half * u) for u in (2 * i / count - 1 for i in range(count + 1))]
    west = [(-x, y) for x, y in line]
    p.fill(box(-12, -half + 12, 38, 2 * half - 20), INDIGO, .3)
    p.shape(corners(line + west[::-1]), p.bokashi((0, TIMBER), (.4, DECK), (1, TIMBER)), 1.4, KEY)
    for y in range(4 - half, half, 5):
        p.line([(-15, y), (0, y - arch * .12), (15, y)], .8, BARK, .55)
    railing(p, west, rail)
    railing(p, line, rail)


def bridge(p, _, across):
    (deck_across if across else deck_along)(p, 46, 11, mix(VERMILION, BARK, .15))


def boat_bridge(p, _, across, half):
    """Planks laid over a row of moored boats: the way over a strait."""
    count = int((half - 34) / 13)
    for i in range(-count, count + 1, 2):
        with p.at(*((i * 13, 4) if across else (0, i * 13)), turn=90 * across):
            p.line(oval(0, 1, 41, 11), 1.6, SHELL, .6, dash="26 9", closed=True)
            p.shape("-37,0! -22,-7 22,-7 37,0! 22,8 -22,8", BARK, 1.4, KEY)
            p.fill("-31,0! -20,-4 20,-4 31,0! 20,4 -20,4", TIMBER)
    (deck_across if across else deck_along)(p, half, 0, TIMBER)


def farmhouse(p, rng):
    with p.at(scale=rng.uniform(.8, 1), flip=rng.random() < .5):
        p.fill(oval(3, 0, 25, 6), PINE, .25)
        p.shape("-16,-11! 8,-10! 8,2! -16,0!", mix(WASHI, TIMBER, .3), 1, KEY)
        p.shape("8,-10! 18,-13! 18,-3! 8,2!", mix(TIMBER, INDIGO, .3), 1, KEY)
        p.rect(-9, -7, 7, 8, SUMI, .85)
        p.shape("10,-7! 6,-25! 10,-26! 22,-12!", dark(THATCH, .3), 1.1, KEY)
        p.shape("-21,-9! -15,-17 -11,-26! 6,-25! 7,-16 10,-7!", p.bokashi((0, dark(THATCH, .15)),
                                                                          (1, pale(THATCH, .2))), 1.1, KEY)
        for x in range(-10, 7, 3):
            p.line([(x, -23), (x * 1.5 - 1, -10)], .6, BARK, .55)
        p.line("-12,-26 9,-26", 2.8, dark(BARK, .4))


def ship(p, rng):
    with p.at(flip=rng.random() < .5):
        boat(p, 0, 0, rng.uniform(.4, .52))
