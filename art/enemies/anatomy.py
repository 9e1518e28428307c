"""What creatures are made of: fur, limbs, eyes, teeth and claws. Outlines run clockwise."""
import math

from kit.ink import along, edges, lerp, oval, points, polar, trace
from kit.palette import GOLD, OCHRE, SHELL, SUMI, dark, mix, pale

IVORY = mix(SHELL, OCHRE, .15)


def length_of(trail):
    line = trace(trail)
    return sum(math.dist(a, b) for a, b in zip(line, line[1:]))


def heading(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def joined(*trails):
    return [point for trail in trails for point in points(trail)]


def mirrored(*trails):
    """A whole outline from its right half, which runs from top to bottom and ends on x = 0."""
    half = joined(*trails)
    return half + [(-x, y, corner) for x, y, corner in half[-2:0:-1]]


def both_sides(p):
    """Runs the loop's body twice: as it is (1) and mirrored (-1)."""
    for side in (1, -1):
        with p.at(flip=side < 0):
            yield side


def shag(trail, rng, reach=12, lean=1, step=13):
    """A stretch of outline broken into tufts, swept along it (`lean` 1) or against it (-1)."""
    roots, tufts = along(trail, max(3, round(length_of(trail) / step))), []
    for a, b in zip(roots, roots[1:]):
        way, size = heading(a, b), reach * rng.uniform(.6, 1.25)
        middle = lerp(a, b, .5)
        tip = polar(*middle, size + step * .3, way - 90 + 52 * lean)
        belly = polar(*lerp(a if lean > 0 else b, tip, .5), size * .12, way - 90)
        tufts += [(*a, True), belly, (*tip, True)] if lean > 0 else [(*a, True), (*tip, True), belly]
    return tufts + [(*roots[-1], True)]


def flanks(trail, widths):
    """The two sides of a limb whose thickness passes through `widths`; together they run clockwise."""
    def width(t, *_):
        place = min(t * (len(widths) - 1), len(widths) - 1.0001)
        to_a_point = widths[int(place) + 1] < 5
        share = (place % 1) ** 1.7 if to_a_point else (1 - math.cos(place % 1 * math.pi)) / 2
        return widths[int(place)] * (1 - share) + widths[int(place) + 1] * share
    return edges(along(trail, max(8, round(length_of(trail) / 8))), width, False)


def tube(trail, *widths):
    """A limb with rounded ends; its last three points cap the root."""
    left, right = flanks(trail, widths)
    spine = along(trail, 30)

    def cap(inner, end, width):
        return [polar(*end, width / 2, heading(inner, end) + turn) for turn in (-45, 0, 45)]
    return [*left, *cap(spine[-2], spine[-1], widths[-1]), *right, *cap(spine[1], spine[0], widths[0])]


def limb(p, rng, trail, widths, top, foot):
    """A furry limb lying over its body: no key line closes the root."""
    outline = tube(trail, *widths)
    p.fill(outline, p.bokashi((.1, top), (.9, foot)))
    hatch(p, outline, outline[-2], dark(foot, .5), rng, size=11)
    p.brush(outline[:-3], 3.6, peak=.5, head=.3, tail=.3)


def bushy(trail, rng, *widths, reach=14):
    """The outline of a furry tail."""
    left, right = flanks(trail, widths)
    taper = len(left) // 6
    return (shag(left[:-taper], rng, reach, 1.3, 22) + left[1 - taper:-1] + [(*left[-1], True), (*right[0], True)]
            + right[1:taper - 1] + shag(right[taper:], rng, reach, -1.3, 22))


def hatch(p, outline, source, ink, rng, density=1, size=15, opacity=.55):
    """Short hairs within an outline, all growing away from `source`."""
    xs, ys = [[point[k] for point in points(outline)] for k in (0, 1)]
    with p.clip(outline):
        for _ in range(int((max(xs) - min(xs)) * (max(ys) - min(ys)) * density / 130)):
            root = rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys))
            way, reach = heading(source, root) + rng.uniform(-7, 7), size * rng.uniform(.6, 1.3)
            p.brush([root, polar(*root, reach / 2, way - 6), polar(*root, reach, way)], 1.4, ink, opacity=opacity)


def coat(p, outline, top, foot, source, rng, weight=2.8, density=1):
    """A furry shape, wiped from `top` to `foot`."""
    p.fill(outline, p.bokashi((.1, top), (.9, foot)))
    middle = mix(top, foot, .5)
    hatch(p, outline, source, dark(middle, .55), rng, density, opacity=.45)
    hatch(p, outline, source, pale(middle, .6), rng, density * .5, opacity=.45)
    p.shape(outline, "none", weight)


def strokes(p, trails, weight, ink=SUMI, **style):
    """Several brush strokes, parted by "|"."""
    for trail in trails.split("|"):
        p.brush(trail, weight, ink, **style)


def stripes(p, outline, spine, count, reach, weight, ink=SUMI):
    """Tiger stripes that enter an outline from either side of its spine in turn."""
    marks = along(spine, count + 1)
    with p.clip(outline):
        for i, (a, b) in enumerate(zip(marks, marks[1:])):
            way = heading(a, b) + (90 if i % 2 else -90)
            p.brush([polar(*a, reach, way), polar(*lerp(a, b, .4), reach * .35, way), polar(*a, -reach * .3, way)],
                    weight, ink, .25, .8)


def wild_eye(p, x, y, width, turn, iris=GOLD, slit=False, opening=.5, flip=False):
    """A glaring eye with its inner corner on the left."""
    top, foot = -opening * 17, opening * 25
    white = [(-20, 3, True), (-6, top * .8), (8, top), (20, -2, True), (11, foot * .8), (-4, foot)]
    with p.at(x, y, width / 40, turn, flip):
        p.shape(white, p.bokashi((0, dark(iris, .15)), (.7, pale(iris, .35))), 2.6)
        with p.clip(white):
            p.fill(oval(0, 0, 2.6, 14) if slit else oval(-1, -1.5, 6.6), SUMI)
            p.dot(-3, -2, 1.7, SHELL)
        p.brush([(-25, 7), (-6, top * .8), (8, top), (27, -4)], 6, peak=.55)


def talon(p, x, y, size, way, ink=IVORY, curl=14, stout=.36):
    """A fang, claw or horn rooted at x, y."""
    p.brush([(x, y), polar(x, y, size * .55, way - curl), polar(x, y, size, way)], size * stout, ink, .12, .9, 0,
            key=min(2.2, .7 + size / 30))


def teeth(p, gum, count, size, way, ink=IVORY):
    for x, y in along(gum, count):
        talon(p, x, y, size, way, ink, 4, .7)


def paw(p, x, y, scale, way, ink, claw=15):
    """Four toes, spread towards `way`."""
    with p.at(x, y, scale, way):
        p.shape(oval(-2, 0, 19, 20), ink, 2.4)
        for spread in (-52, 52, -18, 18):
            toe = polar(0, 0, 19, spread)
            p.shape(tube([polar(0, 0, 9, spread), toe], 12, 14), ink, 1.8)
            talon(p, *polar(0, 0, 22, spread), claw, spread * .7)
        p.fill(oval(-5, 0, 15.5, 16), ink)


def clawed_hand(p, x, y, scale, way, ink, web=None, flip=False):
    """An open hand with hooked fingers, pointing up before it is turned."""
    fingers = ("-12,2 -32,-8 -40,-26", "-9,-10 -19,-36 -16,-54", "2,-12 5,-40 12,-57", "12,-6 27,-26 36,-38")
    with p.at(x, y, scale, way, flip):
        if web:
            p.shape("-12,6! -39,-24! -24,-28 -16,-50! -4,-38 11,-53! 18,-34 35,-36! 14,4!", web, 1.6)
        p.shape(oval(0, 0, 19, 21), ink, 2.4)
        for finger in fingers:
            p.shape(tube(finger, 13, 10, 8), ink, 2)
            *_, knuckle, tip = along(finger, 6)
            talon(p, *tip, 14, heading(knuckle, tip) + 14, stout=.48)
        p.fill(oval(0, 3, 16, 17), ink)
        strokes(p, "-9,-3 -3,5 -4,15|0,-4 7,-2 12,3", 1.6)


def wing(p, root, start, end, inks):
    """Three tiers of feathers fanned between two headings."""
    for reach, ink in zip((270, 190, 120), inks):
        for i in range(11):
            way = start + (end - start) * i / 10
            quill = [root, polar(*root, reach * .6, way + (end - start) * .08),
                     polar(*root, reach * (1 - i * .035), way)]
            p.brush(quill, 30, ink, .7, key=1.5)
            p.brush(quill, 1.6, pale(ink, .5), .7, opacity=.6)


def serpent_body(p, trail, widths, ink, belly):
    """A scaly coil with belly plates down its right-hand side."""
    outline = tube(trail, *widths)
    back, front = flanks(trail, widths)
    pairs = list(zip(back, reversed(front)))
    p.fill(outline, ink)
    with p.clip(outline):
        p.line(back, max(widths) * .4, dark(ink, .5), .55)
        for row, (a, b) in enumerate(pairs):
            way, size = heading(a, b), math.dist(a, b) * .1
            for column in range(4):
                centre = lerp(a, b, (column + row % 2 / 2) * .19)
                p.line([polar(*centre, size, way + turn) for turn in (0, 90, 180)], 1, pale(ink, .45), .7)
        p.fill([(*lerp(a, b, .68), False) for a, b in pairs] + front, belly)
        p.line([lerp(a, b, .68) for a, b in pairs], 1.4)
        for a, b in pairs:
            p.line([lerp(a, b, .68), b], 1.1, dark(belly, .6))
    p.shape(outline, "none", 2.6)
