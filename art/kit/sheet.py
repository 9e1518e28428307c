"""Whole-sheet steps: tinting a block, sinking a backdrop and printing at another size."""
import random

from kit import press
from kit.ink import Pen
from kit.palette import INDIGO, PRUSSIAN, mix


def channels(ink):
    return [int(ink[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def regraded(p, gains, lifts):
    rows = " ".join(" ".join(f"{gains[i] * (i == k):.3f}" for k in range(4)) + f" {lifts[i]:.3f}" for i in range(3))
    url = p.define("filter", f'color-interpolation-filters="sRGB"><feColorMatrix values="{rows} 0 0 0 1 0"/>')
    return p.group(f'filter="{url}"')


def hazed(p, ink, share):
    """`with hazed(...)`: what is drawn inside fades toward `ink`, for distance and silhouettes."""
    return regraded(p, [1 - share] * 3, [c * share for c in channels(ink)])


def lit(p, ink, share):
    """`with lit(...)`: what is drawn inside is seen by light of this colour, for night and fire."""
    return regraded(p, [1 - share + c * share for c in channels(ink)], [0] * 3)


def sink(p, middle=.6, edge=.15):
    """Wipe indigo over a backdrop, thickest where the panels will lie."""
    def wipe(ink):
        return p.define("radialGradient", f'r=".68"><stop offset=".3" stop-color="{ink}" stop-opacity="{middle}"/>'
                                          f'<stop offset="1" stop-color="{ink}" stop-opacity="{edge}"/>')
    with p.group('style="mix-blend-mode:multiply"'):  # overprinting keeps the key lines black
        p.rect(0, 0, 1920, 1080, wipe(mix(INDIGO, PRUSSIAN, .45)), .85)
    p.rect(0, 0, 1920, 1080, wipe(INDIGO), .3)


def resized(p, size, view=(1920, 1080)):
    """The SVG of the sheet's top-left `view`, scaled to `size`."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
            f'viewBox="0 0 {view[0]} {view[1]}">{p.svg()}</svg>')


def print_scene(name, draw, size=(1920, 1080), quality=82, grain=.09):
    """Print `draw(p, rng)`, composed in 1920x1080, as the JPEG of resource path `name`."""
    p = Pen()
    draw(p, random.Random(name))
    p.grain(grain)
    press.print_jpeg(name, resized(p, size), quality)
