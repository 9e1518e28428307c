"""The officers' and heroes' portraits."""
from functools import cache

from kit import press
from kit.heads import AXIS
from kit.ink import Pen, box, corners, oval
from kit.palette import *
from kit.portraits import bust
from kit.ui import leaf
from portraits import casting
from portraits.grounds import HEIGHT, WIDTH, ground

CHIN_LINE = 280  # a figure shrinks about its chin, which keeps every face inside the card's upper square
OWN_PICTURE = "hero_device"
UNKNOWN_SITTER = "new_hero"

cast = cache(casting.cast)


class Card(Pen):
    def svg(self):
        return super().svg().replace('width="1920" height="1080"', f'width="{WIDTH}" height="{HEIGHT}"', 1)


def flattened(p, ink):
    """A group that is printed as a silhouette."""
    url = p.define("filter", f'><feFlood flood-color="{ink}"/><feComposite in2="SourceAlpha" operator="in"/>')
    return p.group(f'filter="{url}"')


def figure(p, o):
    with p.at(WIDTH / 2, CHIN_LINE, o.size), p.at(2 - AXIS if o.view == "front" else -156, -286):
        bust(p, o)


def portrait(p, o):
    with p.at(WIDTH * o.flip, 0, flip=o.flip):
        ground(p, o)
        if o.name == UNKNOWN_SITTER:
            p.dot(WIDTH / 2, 170, 128, pale(GOLD, .4))
            with flattened(p, mix(SUMI, INDIGO, .4)):
                figure(p, o)
        else:
            figure(p, o)


def own_picture(p):
    """A framed blank likeness with a plus: the hero creator's cell for a picture of the player's own."""
    p.rect(0, 0, WIDTH, HEIGHT, p.pattern("seigaiha", INDIGO, pale(INDIGO, .14), 1.3))
    p.shape(box(46, 48, 208, 250), leaf(p), 3)
    p.shape(box(60, 62, 180, 222), p.bokashi((0, ASAGI), (.7, WASHI)), 2)
    shadow = pale(INDIGO, .2)
    p.fill("72,283! 84,238 130,214! 132,190! 168,190! 170,214! 216,238 228,283!", shadow)
    p.fill(oval(150, 156, 40, 48), shadow)
    p.brush("150,114 154,96 172,84", 17, shadow, .7, .7, .3)
    p.shape(oval(226, 268, 44), p.bokashi((0, VERMILION), (1, MADDER)), 3)
    p.line(oval(226, 268, 38), 2, GOLD, closed=True)
    for bar in ("204,268 248,268", "226,246 226,290"):
        p.line(corners(bar), 11, SHELL)


def print_card(name):
    p = Card()
    if name == OWN_PICTURE:
        own_picture(p)
    else:
        portrait(p, cast()[name])
    press.print_jpeg(f"Images/Ally/{name}", p.svg())


def build(wanted):
    press.run_all(print_card, [*cast(), OWN_PICTURE], wanted)
