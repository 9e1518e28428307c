"""Mountains, wooded hills, ground, roads, fields, rocks and water."""
import math

from kit import trees
from kit.heavens import billow
from kit.ink import along, corners, lerp, oval, points, trace
from kit.palette import *
from kit.scenery import craggy, ripples

SAND = pale(OCHRE, .55)
STONE = mix(pale(BARK, .5), INDIGO, .25)
TURF = mix(MOSS, PINE, .25)


def down_to(line, foot):
    """Close a skyline into a shape that stands on `foot`."""
    line = points(line)
    return [(*line[0][:2], 1)] + line[1:-1] + corners([line[-1], (line[-1][0], foot), (line[0][0], foot)])


def height_at(line, x):
    return min(line, key=lambda spot: abs(spot[0] - x))[1]


def snow_cap(p, crest, depth, ink, rng):
    """Snow that runs down the gullies in fingers, with ribs of rock showing through."""
    top, line = min(spot[1] for spot in crest), along(crest, len(crest) * 4)
    hem = []
    for i, ((x, y), (_, ahead)) in enumerate(zip(line, line[6:] + line[-6:])):
        drop = depth * (rng.uniform(.8, 1.5) if i % 2 else rng.uniform(.5, .85)) * (1 + .25 * math.sin(x / 47))
        lean = max(-.6, min(.6, (ahead - y) / 50))
        hem.append((x + lean * (drop - depth * .6), top + (y - top) * .5 + drop, 1))
    p.fill(down_to(hem, top - 20), SHELL)
    for x, y, _ in hem[::2]:
        run = depth * rng.uniform(.15, .45)
        p.brush([(x, y - run * .4), (x + rng.uniform(-7, 7), y - run * .8, 1), (x + rng.uniform(-9, 9), y - run * 1.4)],
                4, ink, opacity=.8)


def mountain(p, skyline, foot, ink, haze, rng, snow=0):
    """A range with a shaded spur falling from each summit; `snow` is the depth of its caps."""
    crest = craggy([(x, y, i % 3 != 0) for i, (x, y, _) in enumerate(points(skyline))], rng, 24, 7)
    body, guide = down_to(crest, foot), points(skyline)
    p.fill(body, p.bokashi((0, dark(ink, .12)), (.35, ink), (1, haze)))
    with p.clip(body):
        if snow:
            snow_cap(p, crest, snow, ink, rng)
        shade = p.bokashi((0, mix(INDIGO, PRUSSIAN, .4), .4), (.5, INDIGO, .18), (.9, INDIGO, 0))
        for before, (x, y, _), after in zip(guide, guide[1:], guide[2:]):
            if y < before[1] and y < after[1]:
                drop = foot - y
                spur = [(x + drop * (.03 * i + rng.uniform(.02, .07) * (-1) ** i) * (i > 0), y + drop * i / 7, 1)
                        for i in range(8)]
                p.fill(spur + corners([(after[0] + drop * .5, foot), after, (after[0], y - 20), (x, y - 20)]), shade)
                p.brush(spur[:6], 3, dark(ink, .5), .1, opacity=.6)
        for (x, y, _), (_, ahead, _) in zip(crest, crest[2:]):
            start, run = rng.uniform(.02, .45) * (foot - y), rng.uniform(30, 70)
            lean = .7 if ahead > y else -.7
            p.brush([(x, y + start), (x + run * lean * .3, y + start + run * .55), (x + run * lean, y + start + run)],
                    2.8, dark(ink, .5), .2, opacity=.35)
    p.brush(crest, 3, dark(ink, .55), head=.6, tail=.6)


def forest(p, skyline, foot, season, rng, r=30, haze=None, firs=.2):
    """A hill covered with crowns of radius `r`, melting into `haze` at its foot when one is given."""
    line, inks = trace(skyline), trees.FOLIAGE[season]
    body = down_to(skyline, foot)
    p.fill(body, mix(inks[-1], INDIGO, .45))
    left, right = line[0][0], line[-1][0]
    y, spots = min(spot[1] for spot in line), along(skyline, int((right - left) / r * 1.1) + 2)
    while y < foot - r * .3:
        row = [(x + rng.uniform(-.5, .5) * r, y + rng.uniform(-.3, .3) * r)
               for x in range(int(left + rng.uniform(0, r)), int(right), int(r * 1.45))]
        spots += [(x, sy) for x, sy in row if sy > height_at(line, x) + r * .4]
        y += r * .72
    for x, y in sorted(spots, key=lambda spot: spot[1]):
        stand = math.sin(x / r / 3.1 + y / r) + math.sin(y / r / 1.7 - x / r / 5)
        fade = max(0, 1 - (foot - y) / (r * 6)) * .9 if haze else 0
        if rng.random() < firs * (1 + stand) and fade < .4:
            trees.fir(p, x, y + r * .8, r * rng.uniform(2, 2.8), rng, snow=season == "winter")
        else:
            ink = inks[int((stand + 2) / 4 * len(inks) + rng.uniform(0, 1.6)) % len(inks)]
            trees.crown(p, x, y, r * rng.uniform(.85, 1.25), ink, rng)
    if haze:
        p.rect(0, foot - r * 6, 1920, r * 9, p.bokashi((0, haze, 0), (.62, haze), (.8, haze), (1, haze, 0)))


def ground(p, skyline, ink, rng, foot=1090, deep=None, tufts=60):
    """A bank or a plain with a key line along its top, darkening to `deep` at its foot."""
    body, line = down_to(skyline, foot), trace(skyline)
    p.fill(body, p.bokashi((0, ink), (1, deep or mix(ink, INDIGO, .5))))
    p.brush(skyline, 3.4, dark(ink, .7), head=.7, tail=.7)
    for _ in range(tufts):
        x = rng.uniform(line[0][0], line[-1][0])
        y = rng.uniform(height_at(line, x) + 6, foot)
        trees.grass(p, (x, y, 1, 1), 1, 10 + max(0, y - 600) / 18, mix(dark(ink, .5), PINE, .4), rng)


def banks(trail, far, near):
    spine = along(trail, 30)
    halves = [(far + (near - far) * (i / 29) ** 1.6) / 2 for i in range(30)]
    return ([(x - half, y - half * .06) for (x, y), half in zip(spine, halves)],
            [(x + half, y + half * .06) for (x, y), half in zip(spine, halves)])


def road(p, trail, far, near, rng, ink=SAND):
    """A road that widens from `far` to `near` along its trail."""
    left, right = banks(trail, far, near)
    p.shape(left + right[::-1], p.bokashi((0, pale(ink, .3)), (1, mix(ink, BARK, .3))), 2, dark(ink, .55))
    for _ in range(70):
        i = rng.randrange(6, 30)
        x, y = lerp(left[i], right[i], rng.uniform(.08, .92))
        p.fill(oval(x, y + rng.uniform(-8, 8), 1.5 + i / 7, .8 + i / 18), dark(ink, .5), .4)


def river(p, trail, far, near, rng, ink=PRUSSIAN, light=pale(ASAGI, .5)):
    left, right = banks(trail, far, near)
    p.shape(left + right[::-1], p.bokashi((0, light), (.5, mix(ink, ASAGI, .35)), (1, ink)), 2.4, dark(ink, .5))
    for _ in range(int(near / 9)):
        start, u = rng.randrange(0, 27), rng.uniform(.06, .94)
        flow = [lerp(a, b, u + .015 * math.sin(i * 2)) for i, (a, b) in enumerate(zip(left, right))]
        p.brush(flow[start:start + rng.randint(4, 8)], 1.4 + start / 8, SHELL, opacity=.55)


def water(p, horizon, glint, rng, ink=PRUSSIAN, foot=1080):
    """Open water that takes the sky's colour, `glint`, at its far edge."""
    depth = foot - horizon
    p.rect(0, horizon, 1920, depth,
           p.bokashi((0, glint), (.18, mix(mix(ink, ASAGI, .6), glint, .3)), (.58, ink), (1, mix(ink, INDIGO, .85))))
    ripples(p, -100, horizon + 10, 2000, depth, int(depth * .42), pale(glint, .5), rng, .42)


def glitter(p, x, top, foot, w, ink, rng):
    """The path of the sun or moon on water."""
    for y in range(int(top), int(foot), 9):
        t = (y - top) / (foot - top)
        cx, half = x + rng.uniform(-.4, .4) * w * (.4 + t), w * rng.uniform(.15, .55) * (1 - .4 * t)
        p.brush([(cx - half, y), (cx, y - 1), (cx + half, y)], 4 + 3 * t, ink, opacity=.9 - .6 * t)


def paddies(p, horizon, foot, inks, rng, vanish=960):
    """Rice fields receding to `horizon`, between wandering dykes."""
    rows, depth = 9, foot - horizon

    def node(u, t):
        x = vanish + u * (110 + 520 * t)
        return x, horizon + depth * t + math.sin(x / 310 + t * 9) * 22 * t

    for row in range(rows):
        far, near = (row / rows) ** 1.9, ((row + 1) / rows) ** 1.9 * 1.06
        u = -14 - rng.random()
        while u < 14:
            v, ink = u + rng.uniform(.9, 1.9), rng.choice(inks)
            if node(v, far)[0] > -400 and node(u, far)[0] < 2300:
                plot = [(*node(u, far), 1), node((u + v) / 2, far), (*node(v, far), 1), (*node(v, near), 1),
                        node((u + v) / 2, near), (*node(u, near), 1)]
                p.shape(plot, p.bokashi((0, pale(ink, .3)), (1, ink)), 2 + 9 * far, mix(PINE, MOSS, .5 - .3 * far))
                for t in (far + (near - far) * k / 5 for k in range(1, 5) if row > 2):
                    p.line([node(u + .06, t), node((u + v) / 2, t), node(v - .06, t)], 2 + 13 * t,
                           mix(ink, PINE, .6), .7, f"{1 + 2 * t:.1f} {5 + 12 * t:.1f}")
            u = v


def cliff(p, outline, ink, rng, deep=dark(INDIGO, .2), rough=10):
    """A mass of rock of any outline, split into lit and shaded faces."""
    body = [spot for a, b in zip(points(outline), points(outline)[1:] + points(outline)[:1])
            for spot in corners(craggy([a[:2], b[:2]], rng, 28, rough))[:-1]]
    xs, ys = [spot[0] for spot in body], [spot[1] for spot in body]
    left, top, w, h = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    p.fill(body, p.bokashi((0, ink), (.4, mix(ink, deep, .25)), (1, mix(ink, deep, .8))))
    with p.clip(body):
        for _ in range(int(math.sqrt(w * h) / 24) + 3):
            x, y = left + rng.uniform(0, w), top + rng.uniform(-.15, .9) * h
            wide, tall = rng.uniform(.35, 1) * min(170, w * .3), rng.uniform(.45, 1) * min(380, h)
            cleft = corners([(x + wide, y + wide * rng.uniform(-.5, .25))] + [
                (x - tall * .045 * i + rng.uniform(-11, 11), y + tall * i / 5) for i in range(6)])
            tone = rng.choice((deep, deep, pale(ink, .5)))
            p.fill(cleft + corners([(x + wide * .45, y + tall * .8)]), p.bokashi((0, tone, .45), (1, tone, 0)))
            p.brush(cleft, 5.5, dark(deep, .6), .25, opacity=.85)
        for _ in range(int(w * h / 2200)):
            x, y = left + rng.uniform(0, w), top + rng.uniform(0, h)
            p.brush([(x, y), (x - 8, y + 7, 1), (x - 11, y + rng.uniform(18, 40))], 2.4, peak=.2, opacity=.5)
    p.shape(body, "none", 3.4)


def rock(p, x, y, w, h, rng, ink=STONE):
    """A boulder of a few angular faces, standing on `y`."""
    def spot(u, v):
        return x + w * (u + rng.uniform(-.06, .06)), y - h * v * rng.uniform(.85, 1.1), 1
    left, shoulder, top, edge, right = spot(-.5, 0), spot(-.4, .6), spot(-.08, 1), spot(.3, .8), spot(.52, 0)
    knee, toe = spot(.08, .5), spot(.02, -.08)
    p.shape([left, shoulder, top, edge, right, toe], p.bokashi((0, pale(ink, .2)), (1, mix(ink, INDIGO, .35))), 2.8)
    p.fill([knee, edge, right, toe], INDIGO, .4)
    p.fill([shoulder, top, edge, knee], WASHI, .25)
    p.brush([edge, knee, toe], 3)
    p.brush([knee, shoulder], 2, opacity=.6)


def foam(p, trail, r, rng, count=14):
    """Churned white water along a curve."""
    for x, y in along(trail, count):
        size = r * rng.uniform(.7, 1.25)
        p.shape(billow(x, y + rng.uniform(-.3, .3) * r, size, size * .55, rng),
                p.bokashi((.4, SHELL), (1, ASAGI)), 1.4, PRUSSIAN)
        for _ in range(5):
            p.dot(x + rng.uniform(-r, r), y - r * rng.uniform(.5, 1.8), rng.uniform(1.5, 4), SHELL)


def waterfall(p, x, top, foot, w, rng, spread=1.5):
    def thread(u, start=0, end=1):
        return [(x + u * w / 2 * (1 + (spread - 1) * t ** .7), top + (foot - top) * t)
                for t in (start, (start + end) / 2, end)]
    sheet = corners(thread(-1) + thread(1)[::-1])
    p.shape(sheet, p.bokashi((0, PRUSSIAN), (.12, ASAGI), (.35, SHELL), (1, pale(ASAGI, .6))), 2.4, INDIGO)
    for _ in range(int(w * .6)):
        start = rng.uniform(0, .7)
        p.brush(thread(rng.uniform(-.95, .95), start, min(1, start + rng.uniform(.2, .6))), rng.uniform(2, 7),
                rng.choice((PRUSSIAN, ASAGI, SHELL, SHELL)), opacity=.85)
    foam(p, [(x - w * spread * .7, foot), (x + w * spread * .7, foot)], 16 + w / 7, rng, 8)


def mirrored(p, y, opacity=.3, squash=.7):
    """`with mirrored(...)`: what is drawn inside is its own reflection in water whose edge is at `y`."""
    return p.group(f'transform="translate(0 {y * (1 + squash)}) scale(1 {-squash})" opacity="{opacity}"')
