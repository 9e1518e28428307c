"""Landscape parts: mist, gold cloud, ridges, pines, blossom, water and birds."""
import math

from kit.ink import along, box, corners, lerp, oval, polar
from kit.palette import *
from kit.ui import blossom


def mist(p, x, y, w, h, ink=WASHI, opacity=.95):
    """Three round-ended bars joined by narrow waists, wiped away to the right."""
    bars = ((.18, -1.5, .5), (0, 0, .8), (.42, 1.5, .58))
    outline = ""
    for start, rise, length in bars:
        outline += f'<rect x="{x + w * start}" y="{y + h * rise}" width="{w * length}" height="{h}" rx="{h / 2}"/>'
    r = h / 4
    for start, rise, length in ((.3, -.5, .22), (.54, 1, .16)):
        outline += (f'<path d="M{x + w * start} {y + h * rise - .2}h{w * length}a{r} {r} 0 0 0 0 {2 * r + .4}'
                    f'h{-w * length}a{r} {r} 0 0 0 0 {-2 * r - .4}z"/>')
    with p.group(f'clip-path="{p.define("clipPath", ">" + outline)}"'):
        p.rect(x, y - h * 1.5, w, h * 4, p.bokashi((0, ink), (.55, ink, .95), (1, ink, 0), across=True), opacity)


def gold_cloud(p, x, y, w, h, rng):
    """A scalloped bank of gold leaf, centred on x, y."""
    lobes = []
    for dy, share, shift in ((-.44, .26, -.2), (-.22, .62, -.1), (0, 1, 0), (.22, .8, .04), (.44, .5, .12)):
        count = max(2, int(w * share / (h * .26)))
        lobes += [(x + w * (shift + share * (i / count - .5)), y + h * (dy + rng.uniform(-.025, .025)),
                   h * rng.uniform(.19, .24), h * rng.uniform(.155, .18)) for i in range(count + 1)]

    def ellipses(grow):
        return "".join(f'<ellipse cx="{a:.1f}" cy="{b:.1f}" rx="{rx + grow:.1f}" ry="{ry + grow:.1f}"/>'
                       for a, b, rx, ry in lobes)
    for grow, ink in ((7, dark(BARK, .3)), (5, mix(GOLD, SHELL, .5)), (1.2, mix(GOLD, BARK, .4))):
        p.add(f'<g fill="{ink}">{ellipses(grow)}</g>')
    with p.group(f'clip-path="{p.define("clipPath", ">" + ellipses(0))}"'):
        area = (x - w / 2 - h, y - h * .7, w + 2 * h, h * 1.4)
        p.rect(*area, p.bokashi((0, mix(GOLD, SHELL, .3)), (.5, GOLD), (1, mix(GOLD, BARK, .3))))
        p.rect(*area, p.pattern("kikko", "none", BARK, .9), .13)
        for _ in range(int(w / 9)):
            size = rng.uniform(2, 8)
            p.rect(x + rng.uniform(-w, w) / 2, y + rng.uniform(-h, h) / 2, size, size, SHELL, .45)


def craggy(trail, rng, step=26, rough=6):
    length = math.dist(*along(trail, 2))
    return [(x + rng.uniform(-rough, rough), y + rng.uniform(-rough, rough), rng.random() < .45)
            for x, y in along(trail, max(4, int(length / step)))]


def ridge(p, skyline, foot, ink, haze, rng, weight=2, wooded=False):
    """A range that is darkest on its crest and melts into `haze` at its foot."""
    crest = craggy(skyline, rng, 30, 6)
    body = crest + corners([(crest[-1][0], foot), (crest[0][0], foot)])
    if wooded:
        for x, y in along(crest, len(crest) * 3):
            if math.sin(x / 53) + math.sin(x / 19) > -.3:
                cedar(p, x, y + 8, rng.uniform(20, 36), dark(ink, .15), 0)
    p.fill(body, p.bokashi((0, ink), (.3, ink), (1, haze)))
    p.brush(crest, weight * 1.4, dark(ink, .55), head=.6, tail=.6)
    for x, y, _ in crest[1:-1]:
        drop, lean = (foot - y) * rng.uniform(.2, .5), rng.uniform(-1.5, -.7)
        p.brush([(x, y + 2), (x + drop * lean * .2, y + drop * .45), (x + drop * lean, y + drop)], weight * 1.3,
                dark(ink, .5), .15, opacity=.45)


def snow_peak(p, x, y, scale, ink, haze, rng):
    with p.at(x, y, scale):
        body = "-640,400! -380,290 -190,150 -58,6! -36,0! -20,9! 4,-2! 24,7! 52,2! 170,140 380,290 680,400!"
        p.fill(body, p.bokashi((0, dark(ink, .2)), (.45, ink), (1, haze)))
        with p.clip(body):
            hem = []
            for i in range(27):
                u = (i - 13) / 13
                depth = rng.uniform(118, 200) if i % 2 else rng.uniform(62, 116)
                hem += [(u * (58 + depth * 1.02), depth, True),
                        (u * (58 + depth * .9) + rng.uniform(2, 11), depth * .86, True)]
            p.fill(corners("-240,100 -100,-20 100,-20 240,100")[::-1] + hem, SHELL)
            for u in (-.7, -.3, .15, .45, .7, .9):
                p.brush([(u * 54, 8), (u * 100 + 6, 56), (u * 170, 128)], 9 + 8 * u, ink, .6, opacity=.35)
            for _ in range(46):
                u, d = rng.uniform(-1, 1), rng.uniform(190, 320)
                p.brush([(u * d * 1.3, d), (u * (d + 22) * 1.34, d + 22), (u * (d + 44) * 1.42, d + 44)], 2.4,
                        dark(ink), opacity=.3)
        p.brush("-560,370 -380,290 -190,150 -58,6! -36,0! -20,9! 4,-2! 24,7! 52,2! 170,140 380,290 600,376", 3.2,
                INDIGO, .5)


def cedar(p, x, y, h, ink, weight=1.4):
    side = [(.1, .72), (.05, .73), (.19, .44), (.1, .46), (.28, .12)]
    outline = corners([(x, y - h)] + [(x + u * h, y - v * h) for u, v in side] + [(x, y - h * .17)]
                      + [(x - u * h, y - v * h) for u, v in side[::-1]])
    if not weight:
        return p.fill(outline, ink)
    p.line([(x, y), (x, y - h * .3)], h * .06, dark(BARK))
    p.shape(outline, p.bokashi((0, pale(ink, .25)), (.7, ink)), weight)


def needles(p, x, y, w, rng, ink=PINE, tuft=20):
    """One pad of pine foliage: a low dome of needle fans."""
    fans = []
    for row, share in ((2, .42), (1, .76), (0, 1)):
        count = max(1, int(w * share / (tuft * 1.15)))
        fans += [(x + w * share * (i / count - .5) + rng.uniform(-.2, .2) * tuft,
                  y - row * tuft * .62 + rng.uniform(-.2, .2) * tuft, row) for i in range(count + 1)]
    for fx, fy, _ in fans:
        p.fill(oval(fx, fy - tuft * .2, tuft * 1.05, tuft * .6), dark(ink, .62))
    for fx, fy, row in fans:
        p.fill([(fx, fy + tuft * .15, 1), (fx - tuft, fy - tuft * .1, 1), (fx - tuft * .6, fy - tuft * .7),
                (fx, fy - tuft * .9),
                (fx + tuft * .6, fy - tuft * .7), (fx + tuft, fy - tuft * .1, 1)], dark(ink, .36 - .18 * row))
        rays = "".join("M%.1f %.1fL%.1f %.1f" % (*polar(fx, fy, tuft * .2, a),
                                                 *polar(fx, fy, tuft * rng.uniform(.9, 1.15), a))
                       for a in range(190, 355, 16 if tuft > 12 else 32))
        p.add(f'<path d="{rays}" stroke="{mix(ink, MOSS, .3 + .2 * row)}" stroke-width="{max(.8, tuft / 17):.1f}"/>')


def bough(p, trail, weight, rng, ink=dark(BARK, .25)):
    if weight > 24:
        trail = craggy(trail, rng, 44, weight / 11)
    p.brush(trail, weight, ink, .02, 1, .22, key=min(3.5, 1 + weight / 16))
    if weight > 24:
        spine = along(trail, int(weight * 1.6))
        for i, (x, y) in enumerate(spine[:-6]):
            girth = weight * .34 * math.cos(i / len(spine) * 1.35)
            for _ in range(3):
                bx, by, r = x + rng.uniform(-girth, girth), y + rng.uniform(-girth, girth) * .7, 3 + girth * .22
                p.brush([(bx - r, by - r), (bx - r * .3, by + r * .7), (bx + r, by + r * .2)], 3,
                        rng.choice((SUMI, SUMI, mix(ink, OCHRE, .5))), opacity=.8)


def pine(p, x, y, scale, rng, flip=False, ink=PINE, tuft=19):
    with p.at(x, y, scale, flip=flip):
        for twig in ("6,-90 -40,-104 -84,-96", "14,-130 60,-138 100,-126", "-6,-170 -50,-172"):
            bough(p, twig, 9, rng)
        bough(p, "0,0 -12,-50 14,-112 -8,-170 10,-226", 22, rng)
        for px, py, w in ((8, -224, 80), (-50, -176, 76), (52, -186, 50), (80, -134, 96), (-76, -102, 90)):
            needles(p, px + rng.uniform(-8, 8), py, w, rng, ink, tuft)


def blossoms(p, x, y, rx, ry, rng, size=9):
    pink = mix(SHELL, VERMILION, .3)
    for shade, share in ((mix(pink, MADDER, .3), .5), (pink, .8), (mix(pink, SHELL, .7), .7)):
        for _ in range(int(rx * ry / size ** 2 * share)):
            a, d = rng.uniform(0, 6.28), rng.random() ** .6
            with p.at(x + math.cos(a) * d * rx, y + math.sin(a) * d * ry, turn=rng.uniform(0, 72)):
                blossom(p, 0, 0, size * rng.uniform(.75, 1.25), shade, MADDER)


def crag(p, x, y, w, h, ink, rng):
    """One sea cliff: a turfed cap over a lit face and a shaded one, split by axe-cut strokes."""
    with p.at(x, y):
        def broken(*guide):
            return corners(craggy(corners(guide), rng, 26, 8))
        left = broken((-w * .72, h), (-w * .56, h * .55), (-w * .6, h * .3), (-w * .44, 14))
        top = broken((-w * .36, 0), (w * .1, -10), (w * .44, 6))
        right = broken((w * .5, 24), (w * .56, h * .5), (w * .7, h))
        body = left + top + right
        p.fill(body, p.bokashi((0, ink), (.35, mix(ink, PRUSSIAN, .45)), (.9, dark(INDIGO, .3))))
        with p.clip(body):
            for u in (-.3, .02, .3):
                cleft = broken((w * u, 0), (w * (u - .07), h * .45), (w * (u - .16), h))
                p.fill(cleft + corners([(w * (u + .04), h), (w * (u + .15), 0)]), INDIGO, .3)
                p.brush(cleft, 5.5, peak=.25)
            for _ in range(int(w * h / 1300)):
                sx, sy = rng.uniform(-.6, .6) * w, rng.uniform(.1, .9) * h
                p.brush([(sx, sy), (sx - 9, sy + 9, 1), (sx - 13, sy + rng.uniform(22, 44))], 2.8, peak=.2, opacity=.7)
            turf = [(tx, rng.uniform(14, 24) + 9 * math.sin(tx / 23) + 9 * (i % 2), i % 2)
                    for i, tx in enumerate(range(int(w * .7), int(-w * .7), -9))]
            p.shape(turf + corners([(-w, -30), (w, -30)]), p.bokashi((.3, mix(MOSS, PINE, .3)), (1, PINE)), 2)
        p.shape(body, "none", 4.2)


def breaker(p, x, y, scale, rng):
    """A combed swell curling to the right, its crest breaking into claws of foam."""
    with p.at(x, y, scale):
        back = "-190,70 -100,26 -40,-30 20,-56 70,-44 92,-14"
        p.shape(back + "! 62,-22 40,0 56,40 130,76! -30,110", p.bokashi((0, PRUSSIAN), (.6, INDIGO), (1, INDIGO, 0)), 0)
        for i in range(1, 5):
            p.brush([(-180 + i * 36, 72), (-92 + i * 20, 32 + i * 3), (-36 + i * 12, -24 + i * 9),
                     (22 + i * 4, -52 + i * 11)], 4.5, ASAGI, .7)
        for i, (cx, cy) in enumerate(along(back, 22)[9:]):
            for turn in (-30, 10, 50):
                with p.at(cx, cy, rng.uniform(.7, 1.1), turn + i * 6 - 20):
                    p.brush("-8,2 8,-6 21,-2 23,10", 9, SHELL, .25, .8, key=1.2)
        p.brush(back, 19, SHELL, .75, .05, .5)
        for _ in range(14):
            p.dot(rng.uniform(40, 150), rng.uniform(-80, 20), rng.uniform(1.5, 4), SHELL)


def ripples(p, x, y, w, h, count, ink, rng, opacity=.6):
    for _ in range(count):
        t = rng.random()
        rx, ry, run = x + rng.uniform(0, w), y + h * t, 24 + 60 * t
        lift = 1 + 5 * t
        p.brush([(rx + run * i / 2, ry - lift * (i % 2)) for i in range(rng.choice((3, 5, 7)))], 1.4 + 2 * t, ink,
                opacity=opacity)


def boat(p, x, y, scale):
    with p.at(x, y, scale):
        p.line("0,0 0,-92", 2.4)
        p.shape("-26,-84! 28,-86! 36,-50 28,-16! 2,-21 -24,-14! -18,-50", SHELL, 2)
        for u in (-13, 0, 14):
            p.brush([(u, -84), (u + 8, -50), (u + 2, -20)], 1.3, BARK)
        p.shape("-56,-18! -26,-7 20,-7 50,-16! 40,6! -34,6!", BARK, 2)
        p.brush("-60,11 0,13 70,10", 3, SHELL)


def geese(p, route, count, size, rng, ink=SUMI):
    for i, (x, y) in enumerate(along(route, count)):
        with p.at(x, y + rng.uniform(-9, 9), size * (1 - .5 * i / count), rng.uniform(-16, 0)):
            beat = rng.choice((1, 1, -.6))
            p.brush("-30,-2 -12,0 4,2 20,2", 7, ink, .62, .3)
            p.brush([(-2, 2), (0, -14 * beat), (20, -28 * beat)], 10, ink, .25, .8)
            p.brush([(-4, 0), (-9, -12 * beat), (-3, -26 * beat)], 6, ink, .25, .8)


def pampas(p, x, y, h, rng, ink, plume):
    for _ in range(6):
        lean = rng.uniform(-.6, .7) * h
        p.brush([(x, y), (x + lean * .35, y - h * rng.uniform(.5, .7)), (x + lean, y - h * rng.uniform(.45, .75))],
                h / 50 + 1, ink)
    tip = (x + h * rng.uniform(.05, .3), y - h)
    p.brush([(x, y), (x + h * .03, y - h * .6), tip], h / 110 + .8, ink, head=1, tail=.6)
    for i in range(6):
        a = lerp(tip, (x + h * .03, y - h * .6), i * .07)
        p.brush([a, (a[0] + h * .1, a[1] - h * .07), (a[0] + h * .24, a[1] - h * (.04 - .012 * i))], h / 55, plume)


def sky(p, *stops, h):
    p.fill(box(0, 0, 1920, h), p.bokashi(*stops))
