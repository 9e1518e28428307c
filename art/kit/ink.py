"""The pen: smooth curves, swelling brush lines, bokashi and textile patterns.

A curve is written "x,y x,y! x,y" (or as a list of tuples). It passes smoothly
through every point; "!" (or a third tuple item) makes that point a corner.
"""
import math
from contextlib import contextmanager
from xml.sax.saxutils import escape

from kit.palette import BRUSH, GOTHIC, SUMI, WASHI

CORNER = True


def points(trail):
    if isinstance(trail, str):
        return [(*map(float, p.rstrip("!").split(",")), p.endswith("!")) for p in trail.split()]
    return [(p[0], p[1], len(p) > 2 and p[2]) for p in trail]


def corners(trail):
    return [(x, y, CORNER) for x, y, _ in points(trail)]


def box(x, y, w, h):
    return corners([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def polar(x, y, r, degrees):
    return x + r * math.cos(math.radians(degrees)), y + r * math.sin(math.radians(degrees))


def oval(x, y, rx, ry=None):
    return [(x + rx * math.cos(i * math.pi / 5), y + (ry or rx) * math.sin(i * math.pi / 5)) for i in range(10)]


def lerp(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def trace(trail, closed=False):
    """Sample a curve into a dense polyline."""
    ps = points(trail)
    n, out = len(ps), []
    for i in range(n if closed else n - 1):
        b, c = ps[i], ps[(i + 1) % n]
        a = b if b[2] or (i == 0 and not closed) else ps[i - 1]
        d = c if c[2] or (i == n - 2 and not closed) else ps[(i + 2) % n]
        span = math.dist(b[:2], c[:2])
        kb = span / (math.dist(a[:2], b[:2]) + span or 1)
        kc = span / (math.dist(c[:2], d[:2]) + span or 1)
        steps = max(4, min(24, int(span / 3)))
        for s in range(steps):
            t = s / steps
            out.append(tuple(b[k] + (c[k] - b[k]) * t * t * (3 - 2 * t) + (c[k] - a[k]) * kb * t * (1 - t) ** 2
                             - (d[k] - b[k]) * kc * t * t * (1 - t) for k in (0, 1)))
    return out if closed else out + [ps[-1][:2]]


def along(trail, count):
    """`count` evenly spaced points on a curve."""
    line = trace(trail)
    out, i, walked = [], 0, 0
    gaps = [math.dist(a, b) or 1e-9 for a, b in zip(line, line[1:])]
    for k in range(count):
        goal = sum(gaps) * k / (count - 1)
        while i < len(gaps) - 1 and walked + gaps[i] < goal:
            walked += gaps[i]
            i += 1
        out.append(lerp(line[i], line[i + 1], (goal - walked) / gaps[i]))
    return out


def path(line, closed=True):
    return "M" + "L".join(f"{p[0]:.1f} {p[1]:.1f}" for p in line) + ("Z" if closed else "")


def edges(line, width_at, closed):
    """Both sides of a stroke whose width is `width_at(t, normal_x, normal_y)`."""
    left, right, n = [], [], len(line)
    for i, (x, y) in enumerate(line):
        a = line[i - 1] if closed or i else line[0]
        b = line[(i + 1) % n] if closed or i < n - 1 else line[-1]
        length = math.dist(a, b) or 1
        nx, ny = (b[1] - a[1]) / length, (a[0] - b[0]) / length
        half = width_at(i / (n - 1), nx, ny) / 2
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    return left, right[::-1]


class Pen:
    """Collects one SVG picture. `warp`, when set, bends every point drawn."""

    def __init__(self):
        self.body, self.defs, self.warp = [], {}, None

    def add(self, markup):
        self.body.append(markup)

    def define(self, tag, rest):
        return "url(#%s)" % self.defs.setdefault((tag, rest), f"d{len(self.defs)}")

    def trace(self, trail, closed=False):
        line = trace(trail, closed)
        return [self.warp(*p) for p in line] if self.warp else line

    def fill(self, trail, ink, opacity=1):
        self.add(f'<path d="{path(self.trace(trail, True))}" fill="{ink}" opacity="{opacity}"/>')

    def shape(self, trail, ink, weight=2.6, key=SUMI):
        """A flat colour with a key line that thickens on its lower right."""
        line = self.trace(trail, True)
        area = sum(a[0] * b[1] - a[1] * b[0] for a, b in zip(line, line[1:] + line[:1]))
        side = 1 if area > 0 else -1
        outer, inner = edges(line, lambda t, nx, ny: weight * (
            1 + side * (.2 * nx + .32 * ny) + .16 * math.sin(t * 10 * math.pi + area)), True)
        self.add(f'<path d="{path(line)}" fill="{ink}"/><path d="{path(outer)}{path(inner)}" fill="{key}"/>')

    def brush(self, trail, weight, ink=SUMI, peak=.4, head=.12, tail=.04, opacity=1, key=0):
        """One stroke that lands, swells at `peak` and lifts off; `key` outlines it."""
        def width(t, *_):
            end, u = (head, t / peak) if t < peak else (tail, (1 - t) / (1 - peak))
            return weight * (end + (1 - end) * math.sin(u * math.pi / 2))
        left, right = edges(self.trace(trail), width, False)
        stroke = f' stroke="{SUMI}" stroke-width="{key}" stroke-linejoin="round"' if key else ""
        self.add(f'<path d="{path(left + right)}" fill="{ink}" opacity="{opacity}"{stroke}/>')

    def line(self, trail, weight, ink=SUMI, opacity=1, dash=None, closed=False):
        style = f'stroke-dasharray="{dash}"' if dash else 'stroke-linecap="round"'
        self.add(f'<path d="{path(self.trace(trail, closed), closed)}" fill="none" stroke="{ink}" '
                 f'stroke-width="{weight}" stroke-linejoin="round" opacity="{opacity}" {style}/>')

    def cord(self, trail, weight, ink):
        self.line(trail, weight + 2.6)
        self.line(trail, weight, ink)
        self.line(trail, weight, SUMI, .3, "1.2 3.6")

    def dot(self, x, y, r, ink, opacity=1):
        x, y = self.warp(x, y) if self.warp else (x, y)
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="{ink}" opacity="{opacity}"/>')

    def rect(self, x, y, w, h, ink, opacity=1, radius=0):
        self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{radius}" '
                 f'fill="{ink}" opacity="{opacity}"/>')

    def text(self, x, y, words, size, ink=WASHI, font=GOTHIC, anchor="start", spacing=0, edge=0, edge_ink=SUMI):
        """`words` is a string or a list of (string, ink) runs."""
        runs = [(words, ink)] if isinstance(words, str) else words
        weight = "normal" if font == BRUSH else "bold"  # a faked bold clogs the brush face
        head = (f'<text x="{x}" y="{y}" font-family="{font}" font-size="{size}" font-weight="{weight}" '
                f'text-anchor="{anchor}" letter-spacing="{spacing}" xml:space="preserve"')
        if edge:
            self.add(f'{head} fill="{edge_ink}" stroke="{edge_ink}" stroke-width="{edge}" stroke-linejoin="round">'
                     + "".join(f"<tspan>{escape(w)}</tspan>" for w, _ in runs) + "</text>")
        self.add(head + ">" + "".join(f'<tspan fill="{c}">{escape(w)}</tspan>' for w, c in runs) + "</text>")

    @contextmanager
    def group(self, attributes):
        self.add(f"<g {attributes}>")
        yield
        self.add("</g>")

    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        return self.group(f'transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) '
                          f'scale({-scale if flip else scale} {scale})"')

    def clip(self, trail):
        url = self.define("clipPath", f'><path d="{path(self.trace(trail, True))}"/>')
        return self.group(f'clip-path="{url}"')

    def bokashi(self, *stops, across=False):
        """A wiped gradient; each stop is (position, ink) or (position, ink, opacity)."""
        marks = "".join(f'<stop offset="{s[0]}" stop-color="{s[1]}" stop-opacity="{s[2] if len(s) > 2 else 1}"/>'
                        for s in stops)
        return self.define("linearGradient", f'x2="{int(across)}" y2="{int(not across)}">{marks}')

    def glow(self, ink):
        return self.define("radialGradient", f'><stop offset=".2" stop-color="{ink}"/>'
                                             f'<stop offset="1" stop-color="{ink}" stop-opacity="0"/>')

    def pattern(self, name, ground, ink, scale=1):
        w, h, marks = PATTERNS[name](ground, ink)
        return self.define("pattern", f'width="{w}" height="{h}" patternUnits="userSpaceOnUse" '
                           f'patternTransform="scale({scale})"><rect x="-1" y="-1" width="{w + 2}" height="{h + 2}" '
                           f'fill="{ground}"/><g fill="none" stroke="{ink}" stroke-width="1.2">{marks}</g>')

    def grain(self, strength=.13):
        """Wood grain and paper fibre: lay it over the art and under the panels."""
        for frequency, share in ((".004 .16", .8), (".3 .22", .7)):
            url = self.define("filter", f'x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" '
                              f'baseFrequency="{frequency}" numOctaves="2"/><feColorMatrix values="0 0 0 0 .62 '
                              f'0 0 0 0 .52 0 0 0 0 .36 3 0 0 0 -1.35"/>')
            self.add(f'<rect width="1920" height="1080" filter="{url}" opacity="{strength * share}"/>')

    def svg(self):
        defs = "".join(f'<{tag} id="{name}" {rest}</{tag}>' for (tag, rest), name in self.defs.items())
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080">'
                f'<defs>{defs}</defs>{"".join(self.body)}</svg>')


def seigaiha(ground, _):
    centres = ((20, 0), (0, 10), (40, 10), (20, 20), (0, 30), (40, 30), (20, 40))
    return 40, 20, "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{ground}"/>'
                           for x, y in centres for r in (20, 14.5, 9, 3.5))


def asanoha(*_):
    d = ""
    for row, shift in ((0, 0), (1, 14)):
        for x in range(-28 + shift, 43, 14):
            up = (x - shift) % 28 == 0
            base, tip = (row * 24 + 24, row * 24) if up else (row * 24, row * 24 + 24)
            triangle = [(x - 14, base), (x + 14, base), (x, tip)]
            d += path(triangle) + "".join(path([(x, (2 * base + tip) / 3), v], False) for v in triangle)
    return 28, 48, f'<path d="{d}" stroke-width=".8"/>'


def kikko(_, ink):
    centres = ((0, 0), (28, 0), (14, 24), (0, 48), (28, 48))
    return 28, 48, "".join(f'<path d="{path([polar(x, y, r, 30 + 60 * i) for i in range(6)])}"/>'
                           f'<circle cx="{x}" cy="{y}" r="2.6" fill="{ink}" stroke="none"/>'
                           for x, y in centres for r in (16, 11))


def shippo(*_):
    return 28, 28, "".join(f'<circle cx="{x}" cy="{y}" r="14"/>' for x, y in ((0, 0), (28, 0), (0, 28), (28, 28), (14, 14)))


def lattice(*_):
    return 30, 30, '<path d="M6 0V30M0 6H30" stroke-width="5" opacity=".5"/><path d="M15 0V30M0 15H30"/>'


def scales(_, ink):
    return 24, 40, f'<path d="M0 20L12 0L24 20ZM-12 40L0 20L12 40L24 20L36 40Z" fill="{ink}" stroke="none" opacity=".6"/>'


PATTERNS = {f.__name__: f for f in (seigaiha, asanoha, kikko, shippo, lattice, scales)}
