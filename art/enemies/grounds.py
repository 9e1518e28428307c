"""The card, and the weather and scenery behind an enemy."""
from enemies.anatomy import strokes
from kit import scenery
from kit.ink import along, box, corners, polar
from kit.palette import ASAGI, GOLD, INDIGO, OCHRE, PRUSSIAN, SHELL, SUMI, VERMILION, WASHI, dark, mix, pale

WIDTH, HEIGHT = 300, 400
GHOST_FIRE = PRUSSIAN, mix(ASAGI, "#5FDFFF", .5), SHELL
FIRE = VERMILION, mix(OCHRE, GOLD, .5), SHELL


def wash(p, top, foot=None, weave=None):
    p.rect(0, 0, WIDTH, HEIGHT, p.bokashi((0, dark(top, .38)), (.3, top), (.85, foot or pale(top, .5))))
    if weave:
        p.rect(0, 0, WIDTH, HEIGHT, p.pattern(weave, "none", SHELL), .1)


def moon(p, x, y, r, ink=WASHI):
    p.dot(x, y, r * 1.45, p.glow(ink), .35)
    p.dot(x, y, r, p.bokashi((0, ink), (1, mix(ink, OCHRE, .45))))


def rays(p, x, y, ink, opacity=.2):
    for way in range(0, 360, 20):
        p.fill(corners([(x, y), polar(x, y, 460, way), polar(x, y, 460, way + 9)]), ink, opacity)


def rain(p, rng, ink=WASHI, count=60):
    for _ in range(count):
        x, y = rng.uniform(0, 380), rng.uniform(-120, 330)
        p.line([(x, y), polar(x, y, rng.uniform(70, 170), 104)], .9, ink, .35)


def flecks(p, rng, ink, count, size=2.6):
    for _ in range(count):
        p.dot(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), size * rng.uniform(.4, 1), ink, .9)


def bamboo(p, rng, ink):
    for x in (14, 62, 128, 226, 280):
        stem = along([(x, 410), (x + rng.uniform(-16, 16), -10)], 7)
        for a, b in zip(stem, stem[1:]):
            p.line([a, (b[0], b[1] + 3)], 12, ink, dash="999")
        for node in stem[3:]:
            way = rng.choice((30, 150))
            for spread in (-26, 0, 26):
                p.brush(along([node, polar(*node, rng.uniform(34, 52), way + spread)], 3), 7, ink)


def cedars(p, rng, ink, foot=300):
    for x in range(-5, 320, 34):
        scenery.cedar(p, x, foot + rng.uniform(0, 30), rng.uniform(170, 250), ink, .01)
    p.fill(box(0, foot - 30, WIDTH, HEIGHT), ink)


def grass(p, rng, ink, foot=404, height=70, count=46):
    for _ in range(count):
        x, sway, top = rng.uniform(-10, 310), rng.uniform(-22, 30), foot - height * rng.uniform(.45, 1)
        p.brush([(x, foot), (x + sway * .3, (foot + top) / 2), (x + sway, top)], 4, ink, .15, .8)


def earth(p, y, ink):
    p.shape([(-10, y + 8, True), (90, y - 4), (200, y + 2), (310, y - 8, True), (310, 410, True), (-10, 410, True)],
            p.bokashi((0, ink), (1, dark(ink, .55))), 2)


def water(p, y, ink=PRUSSIAN):
    surface = [(x, y + (5 if x % 60 else -5)) for x in range(-30, 331, 30)] + [(330, 410, True), (-30, 410, True)]
    p.fill(surface, p.pattern("seigaiha", ink, pale(ink, .6), 1.1))
    p.fill(surface, p.bokashi((0, INDIGO, 0), (1, INDIGO, .8)))
    p.line(surface[:-2], 3, pale(ASAGI, .6))


def grave_boards(p, ink):
    for x, y, turn in ((26, 190, -7), (56, 240, 5), (246, 226, -4), (276, 170, 8)):
        with p.at(x, y, 1, turn):
            p.fill(corners("0,0 9,12 4,17 9,23 4,29 9,35 9,240 -9,240 -9,35 -4,29 -9,23 -4,17 -9,12"), ink)


def flame(p, x, y, scale, inks=FIRE, turn=0):
    tongue = "10,-76! 3,-58 11,-40 11,-22! 19,-34! 19,-4 11,12 -4,15 -16,5 -15,-12 -6,-30 -6,-54"
    with p.at(x, y, scale, turn):
        p.dot(0, -8, 44, p.glow(inks[1]), .45)
        for size, ink in zip((1, .7, .38), inks):
            with p.at(0, 8 * (1 - size), size):
                p.fill(tongue, ink)


def cloud(p, trail, count, r, ink, rng):
    """A bank of curling cloud, smoke or dust."""
    is_pale = sum(bytes.fromhex(ink[1:])) > 300
    key = mix(ink, SUMI if is_pale else ASAGI, .45)
    for x, y in along(trail, count):
        size, y = r * rng.uniform(.75, 1.2), y + rng.uniform(-r, r) * .25
        lobes = [polar(x, y, size * .55, way + rng.uniform(-12, 12)) for way in range(0, 360, 60)] + [(x, y)]
        for grow, fill in ((1.5, key), (0, ink)):
            for lobe in lobes:
                p.dot(*lobe, size * .5 + grow, fill)
        p.brush([polar(x, y, size * (.1 + i * .07), i * 62) for i in range(9)], 2, key, .6)


def lightning(p, trails):
    with p.blurred(4):
        strokes(p, trails, 12, GOLD, opacity=.6)
    strokes(p, trails, 4.5, pale(GOLD, .5), peak=.1, head=1)
