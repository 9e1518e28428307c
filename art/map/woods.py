"""Trees and grasses, kept small so that the hero is never lost among them. Each stands on the origin."""
from kit.ink import oval, polar
from kit.palette import BARK, GOLD, INDIGO, MADDER, MOSS, OCHRE, PINE, SHELL, VERMILION, dark, mix, pale
from map.inks import MALACHITE, TRUNK

GREEN = mix(MOSS, PINE, .45)
OLIVE = mix(mix(MOSS, GOLD, .25), PINE, .25)
MAPLE = mix(mix(VERMILION, OCHRE, .45), BARK, .18)
CHERRY = mix(SHELL, MADDER, .2)


def shadow(p, w):
    p.fill(oval(3, 0, w, w * .28), PINE, .22)


def cedar(p, rng):
    h, ink = rng.uniform(34, 50), mix(mix(PINE, MALACHITE, rng.uniform(.1, .9)), INDIGO, rng.uniform(0, .15))
    shadow(p, 11)
    p.brush([(0, 1), (0, -h * .6)], 3, TRUNK, .1, 1, .6)
    tiers = 7
    p.fill([(0, -h, True), (h * .17, -h * .24, True), (-h * .17, -h * .24, True)], dark(ink, .45))
    for tier in range(tiers):
        y, reach = -h * (.3 + .1 * tier), h * .25 * (1 - tier / (tiers + .6))
        for side, tone in ((1, dark(ink, .25)), (-1, mix(ink, MOSS, .1 + tier * .04))):
            tip = (side * reach * rng.uniform(.85, 1.15), y + h * .1)
            p.brush([(0, y - h * .07), (tip[0] * .5, y + h * .04), tip], 5.2 - tier * .36, tone, .35, .5)


def pine(p, rng):
    h, lean = rng.uniform(34, 46), rng.choice((-1, 1)) * rng.uniform(4, 9)
    shadow(p, 14)
    p.brush([(0, 1), (lean, -h * .35), (-lean * .3, -h * .65), (lean * .4, -h)], 4.4, mix(TRUNK, MADDER, .25), .05, 1,
            .4)
    for x, y, w in ((-lean * 1.5, -h * .52, 11), (lean * 1.7, -h * .66, 12), (-lean * .7, -h * .82, 10),
                    (lean * .4, -h, 11)):
        p.brush([(lean * .2, y + 7), (x, y + 1)], 1.6, TRUNK, head=1, tail=.6)
        pad = [(x - w, y + 2, True), (x - w * .5, y - 4), (x + 1, y - 6), (x + w * .6, y - 3), (x + w, y + 2, True),
               (x, y + 2.5)]
        p.shape(pad, p.bokashi((0, mix(MALACHITE, MOSS, .2)), (1, dark(PINE, .25))), .9, dark(PINE, .6))
        for u in (-.6, -.2, .2, .6):
            p.line([(x + u * w * .7, y + 1), (x + u * w, y - 4)], .7, dark(PINE, .5), .7)


def broadleaf(p, rng, leaf):
    h = rng.uniform(22, 30)
    ink = mix(leaf, rng.choice((PINE, GOLD)), rng.uniform(0, .16))
    shade = mix(ink, MADDER, .3) if leaf in (MAPLE, CHERRY) else mix(ink, PINE, .75)
    shadow(p, 15)
    for fork in (-7, 6):
        p.brush([(0, 1), (fork * .15, -h * .35), (fork, -h * .8)], 3.2, TRUNK, .05, 1, .4)
    for x, y in ((rng.uniform(-4, 4), -h - 7), (-9, -h + rng.uniform(0, 4)), (9, -h + rng.uniform(0, 4)), (0, -h + 6)):
        crown = [(x + (px - x) * rng.uniform(.85, 1.2), py + rng.uniform(-1.4, 1.4)) for px, py in oval(x, y, 10, 7)]
        p.shape(crown, p.bokashi((0, pale(ink, .12)), (1, shade)), .8, dark(shade, .45))
        for _ in range(11):
            lx, ly = polar(0, 0, rng.uniform(1, 9), rng.uniform(0, 360))
            p.dot(x + lx, y + ly * .7, rng.uniform(.9, 1.5), pale(ink, .35) if ly < 0 else dark(shade, .2), .75)


def bamboo(p, rng):
    shadow(p, 13)
    for x in (-8, 7, -3, 2):
        h, lean = rng.uniform(30, 44), x * .8 + rng.uniform(-2, 3)
        p.brush([(x, rng.uniform(-2, 2)), (x + lean * .25, -h * .6), (x + lean, -h)], 1.9, PINE, .1, 1, .3)
        for _ in range(13):
            t = rng.uniform(.45, 1)
            start = (x + lean * t * t, -h * t)
            p.brush([start, polar(*start, 9, rng.choice((25, 155)) + rng.uniform(-25, 25))], 2.4,
                    mix(MOSS, PINE, rng.uniform(.25, .9)))


def grass(p, rng):
    """A wipe of turf with a few blades along it."""
    w = rng.uniform(12, 26)
    p.brush([(-w, 1), (0, rng.uniform(-2, 0)), (w, 1.5)], 1.6, PINE, opacity=.25)
    for _ in range(int(w / 3)):
        x, h = rng.uniform(-.6, .6) * w, rng.uniform(4, 10)
        p.brush([(x, 0), (x + h * .1, -h * .6), (x + h * rng.uniform(.1, .6), -h)], 1.3, PINE, .2, opacity=.45)


def reeds(p, rng):
    for _ in range(7):
        x, h = rng.uniform(-8, 8), rng.uniform(11, 20)
        tip = (x * 1.5 + h * .2, -h)
        p.brush([(x, 0), (x * 1.1, -h * .6), tip], 1.2, mix(PINE, BARK, .3), .2, .8, .3, .75)
        p.brush([tip, (tip[0] + 3, tip[1] - 1.5), (tip[0] + 6, tip[1] + 1)], 2.2, SHELL, opacity=.8)
