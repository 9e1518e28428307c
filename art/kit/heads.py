"""Head shapes and angles: the warps that bend the one master head, drawn three-quarter left, into all the others."""
import math
from contextlib import contextmanager
from functools import wraps
from typing import NamedTuple

AXIS = 163  # the skull is centred here from every angle, so hats need no turning


class View(NamedTuple):
    """Where the face lies on the skull."""
    brow: float  # its midline
    left: float
    right: float
    far_share: float  # how much of its width the far half of a front ornament keeps


VIEWS = {"front": View(AXIS, 99, 227, 1), "quarter": View(126, 88, 198, .76), "side": View(104, 87, 174, .55)}

# name: (width, jaw, length, cheek)
BUILDS = {"oval": (0, 0, 0, 0), "long": (-.05, -.02, 15, -.03), "square": (.04, .2, 1, 0),
          "round": (.07, .08, -8, .15), "gaunt": (-.04, -.06, 8, -.09), "sharp": (0, -.2, 3, 0),
          "heavy": (.08, .24, 8, .12), "fine": (-.03, -.04, -3, 0), "young": (-.01, -.16, -10, 0),
          "heart": (0, -.14, -13, .02), "pear": (-.04, .26, 4, .16), "squat": (.09, .16, -13, .04),
          "wizened": (-.02, -.2, -7, -.08), "lantern": (-.06, .2, 13, -.06)}

MIDLINE = ((20, 165), (50, 158), (70, 146), (102, 128), (169, 126), (225, 121), (272, 130), (300, 125), (350, 116))
SIDEWAYS = ((84, 0), (125, 27), (160, 30), (205, 24), (250, 0))


def ramp(table, x):
    """Read between the (x, value) pairs of a table."""
    for (x0, a), (x1, b) in zip(table, table[1:]):
        if x <= x1:
            return a + (b - a) * max(0, x - x0) / (x1 - x0)
    return table[-1][1]


def soft_ramp(table, x):
    return sum(ramp(table, x + step) for step in (-10, -5, 0, 5, 10)) / 5


def face_warp(build, midface, centre=136):
    """Bend the master head into a build; `midface` slides the nose and mouth up or down."""
    width, jaw, length, cheek = BUILDS[build]

    def warp(x, y):
        t = min(1, max(0, (y - 170) / 95))
        swell = math.exp(-((y - 222) / 30) ** 2)
        return (centre + (x - centre) * (1 + width + jaw * t * t + cheek * swell),
                y + length * t + midface * math.exp(-((y - 214) / 30) ** 2))
    return warp


def turn(view, x, y):
    if view == "front":
        reach = x - soft_ramp(MIDLINE, y)
        half = (62 * math.tanh(reach / 75) + .2 * reach) * (1 - .09 * math.exp(-((y - 246) / 30) ** 2))
        dome = soft_ramp(((60, 1), (115, 0)), y) * (half * half / 260 - 6)
        return AXIS + half, y + dome
    if view == "side":
        return x - soft_ramp(SIDEWAYS, x) * soft_ramp(((50, .1), (130, 1), (235, 1), (275, .7)), y), y
    return x, y


@contextmanager
def bent(p, warp):
    outer, p.warp = p.warp, warp
    yield
    p.warp = outer


def build_warp(o):
    if o.view != "front":
        return face_warp(o.build, o.midface)
    build = face_warp(o.build, o.midface, AXIS)

    def warp(x, y):  # both cheeks show from the front, so each takes half of the build's breadth
        wide, low = build(x, y)
        return (x + wide) / 2, low
    return warp


def turned(p, o):
    """For what lies on the face and turns with it."""
    build = build_warp(o)
    return bent(p, lambda x, y: build(*turn(o.view, x, y)))


def unturned(p, o, shift=0):
    """For what sits on the skull and looks the same from every angle."""
    build = build_warp(o)
    return bent(p, lambda x, y: build(x + shift, y))


@contextmanager
def pinned(p, x, y, scale=1, angle=0, flip=False):
    """A rigid thing: its anchor follows the warp, its shape does not."""
    with p.at(*(p.warp(x, y) if p.warp else (x, y)), scale, angle, flip), bent(p, None):
        yield


@contextmanager
def mirrored(p, o):
    """Seen from the front, the near half of what is drawn inside serves for both halves."""
    start = len(p.body)
    with turned(p, o):
        yield
    if o.view == "front":
        near = p.define("clipPath", f'><rect x="{AXIS - .3}" y="-200" width="400" height="900"/>')
        half = f'<g clip-path="{near}">{"".join(p.body[start:])}</g>'
        p.body[start:] = [half, f'<g transform="matrix(-1 0 0 1 {2 * AXIS} 0)">{half}</g>']


def drawn_in(space):
    """A decorator that runs a part `draw(p, o, ...)` inside `space(p, o)`."""
    def decorate(draw):
        @wraps(draw)
        def inside(p, o, *rest):
            with space(p, o):
                draw(p, o, *rest)
        return inside
    return decorate


symmetric = drawn_in(mirrored)
on_skull = drawn_in(unturned)


def body_warp(o):
    """Square the shoulders under a frontal head, slope a woman's, and spread a small figure's to fill the card."""
    def warp(x, y):
        if o.view == "front":
            low = ramp(((280, 0), (340, 1)), y)
            at_neck = soft_ramp(((20, 8), (124, -1), (220, -17), (300, 10)), x)
            at_chest = soft_ramp(((0, 12), (70, 6), (146, 17), (230, 12)), x)
            level = soft_ramp(((20, -26), (80, -10), (112, -10), (216, 18), (300, 14)), x)
            x, y = x + at_neck * (1 - low) + at_chest * low, y + level * ramp(((275, 1), (312, .42), (405, 0)), y)
        if o.woman:
            y += soft_ramp(((50, 0), (150, 22)), abs(x - AXIS))
        spread = 1.06 / o.size - 1
        return x + spread * (x - AXIS) * min(1, abs(x - AXIS) / 140), y + (spread + .1) * max(0, y - 296)
    return warp
