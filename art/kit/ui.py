"""Lacquer panels, buttons, gauges and family crests."""
from kit.ink import box, corners, oval, polar
from kit.palette import *


def notched(x, y, w, h, n):
    """A rectangle with the scooped corners of a lacquer tray."""
    k = n * .72
    r, b = x + w, y + h
    return [(x + n, y, 1), (r - n, y, 1), (r - k, y + k), (r, y + n, 1), (r, b - n, 1), (r - k, b - k), (r - n, b, 1),
            (x + n, b, 1), (x + k, b - k), (x, b - n, 1), (x, y + n, 1), (x + k, y + k)]


def leaf(p):
    return p.bokashi((0, mix(GOLD, SHELL, .55)), (.5, GOLD), (1, mix(GOLD, BARK, .42)))


def panel(p, x, y, w, h, lit=False, fittings=True):
    outline = notched(x, y, w, h, 10)
    p.fill(notched(x + 3, y + 6, w, h, 10), LACQUER, .35)
    top, foot = (VERMILION, dark(MADDER, .25)) if lit else (mix(LACQUER, BARK, .2), LACQUER)
    p.fill(outline, p.bokashi((0, top), (.7, foot)))
    p.fill(outline, p.pattern("asanoha", "none", GOLD, 1.25), .09 if lit else .045)
    p.line(outline, 5.5, LACQUER, closed=True)
    p.line(outline, 3 if lit else 2.2, mix(GOLD, SHELL, .5) if lit else GOLD, closed=True)
    p.line(notched(x + 6, y + 6, w - 12, h - 12, 9), 1, GOLD, .45, closed=True)
    if fittings:
        for cx, cy, turn in ((x, y, 0), (x + w, y, 90), (x + w, y + h, 180), (x, y + h, 270)):
            with p.at(cx, cy, 1, turn):
                p.shape("-3,-3! 36,-3! 30,3 21,4! 18,10 11,11! 10,18 4,21! 3,30 -3,36!", GOLD, 1.2)
                p.dot(4.5, 4.5, 2.2, LACQUER)


def button(p, x, y, w, h, label, size=32, lit=False, font=GOTHIC):
    panel(p, x, y, w, h, lit, fittings=False)
    p.text(x + w / 2, y + h / 2 + size * .37, label, size, SHELL if lit else WASHI, font, "middle", 1)
    if lit:
        for cx in (x + 30, x + w - 30):
            blossom(p, cx, y + h / 2, 11, GOLD, MADDER)


def rule(p, x, y, w, opacity=.7):
    p.rect(x, y, w, 1.5, p.bokashi((0, GOLD, 0), (.2, GOLD), (.8, GOLD), (1, GOLD, 0), across=True), opacity)


def gauge(p, x, y, w, share, ink, h=14):
    p.rect(x - 2, y - 2, w + 4, h + 4, mix(GOLD, LACQUER, .45), radius=3)
    p.rect(x - 1, y - 1, w + 2, h + 2, LACQUER, radius=2)
    p.rect(x + 1, y + 1, (w - 2) * share, h - 2, p.bokashi((0, mix(ink, SHELL, .4)), (.5, ink), (1, dark(ink, .2))))


def blossom(p, x, y, r, ink, heart):
    for i in range(5):
        with p.at(x, y, r / 10, i * 72):
            p.fill("0,0! -3.3,-5.2 -3,-8.4 -1,-10.4! 0,-9.2! 1,-10.4! 3,-8.4 3.3,-5.2", ink)
    p.dot(x, y, r * .15, heart)


CREST_PETALS = (
    (5, "0,-7! -14,-22 -11,-34! 0,-41! 11,-34! 14,-22"),
    (4, "0,-4! -17,-22! 0,-41! 17,-22!"),
    (5, "0,-8! -11,-19 -13,-31 0,-39 13,-31 11,-19"),
    (8, "0,-11! -8,-31 0,-40 8,-31"),
    (8, oval(0, -30, 9.5)),
    (3, "-6,-8 -17,-18 -10,-35 12,-37 32,-22 39,2! 27,-16 12,-23! 8,-11"),
    (4, "0,-4! -17,-22 -16,-32 -7,-34! 0,-41! 7,-34! 16,-32 17,-22"),
    (6, "0,-9! -10,-26! 0,-42! 10,-26!"),
)


def crest(p, x, y, r, kind, ink, opacity=1):
    """A family crest: one petal turned about the centre, in a round or six-sided ring."""
    count, petal = CREST_PETALS[kind % len(CREST_PETALS)]
    with p.group(f'opacity="{opacity}"'), p.at(x, y, r / 50):
        ring = corners([polar(0, 0, 51, 30 + i * 60) for i in range(6)]) if kind % 3 == 2 else oval(0, 0, 48)
        p.line(ring, 5, ink, closed=True)
        for i in range(count):
            with p.at(turn=i * 360 / count):
                p.fill(petal, ink)
        if count > 4:
            p.dot(0, 0, 16 if isinstance(petal, list) else 6, ink)


def frame(p, x, y, w, h):
    p.line(box(x, y, w, h), 5, LACQUER, closed=True)
    p.line(box(x, y, w, h), 1.8, GOLD, closed=True)
