"""Rules, pointers, crests and the other small pieces that dress a screen."""
import math

from interface.sheet import Catalogue
from kit import ui
from kit.ink import corners
from kit.palette import GOLD, INDIGO, LACQUER, MADDER, OCHRE, PRUSSIAN, SHELL, SUMI, TEXT_YELLOW, VERMILION, dark, mix

PICTURES = Catalogue("Images/UI")
TURNS = {"up": 0, "right": 90, "down": 180, "left": 270}


@PICTURES.picture(256, 2)
def rule(p):
    p.rect(0, 0, 256, 2, p.bokashi((0, GOLD, 0), (.2, GOLD, .8), (.8, GOLD, .8), (1, GOLD, 0), across=True))


@PICTURES.picture(32)
def blossom(p):
    ui.blossom(p, 16, 16.8, 15, GOLD, MADDER)


def cursor(turn):
    def draw(p):
        head = "0,-14! 16.5,13! 0,7! -16.5,13!"
        with p.at(20, 20, 1, turn):
            p.line(head, 5, LACQUER, closed=True)
            p.fill(head, TEXT_YELLOW)
            p.fill("0,-14! 16.5,13! 0,7!", mix(TEXT_YELLOW, OCHRE, .45))
    return draw


for direction, degrees in TURNS.items():
    PICTURES.enter(f"cursor_{direction}", 40, 40, cursor(degrees))


@PICTURES.picture(44)
def slider_handle(p):
    p.dot(22, 23, 21, LACQUER, .5)
    p.dot(22, 22, 20, LACQUER)
    p.dot(22, 22, 18.5, ui.leaf(p))
    p.dot(22, 22, 14.5, p.bokashi((0, VERMILION), (1, MADDER)))
    ui.blossom(p, 22, 22, 10.5, mix(GOLD, SHELL, .4), MADDER)


@PICTURES.picture(96)
def crest(p):
    ui.crest(p, 48, 48, 46, 0, GOLD)


@PICTURES.picture(16, 256)
def shade_bottom(p):
    p.rect(0, 0, 16, 256, p.bokashi(*((i / 8, LACQUER, (1 - math.cos(i * math.pi / 8)) / 2) for i in range(9))))


@PICTURES.picture(256)
def window_icon(p):
    """A horned helmet against the sun: bold enough to read at 16 pixels."""
    p.rect(4, 4, 248, 248, LACQUER, radius=46)
    p.rect(9, 9, 238, 238, ui.leaf(p), radius=41)
    p.rect(16, 16, 224, 224, p.bokashi((0, INDIGO), (1, PRUSSIAN)), radius=35)
    p.dot(128, 120, 94, p.bokashi((0, mix(VERMILION, OCHRE, .25)), (.6, VERMILION)))
    for row in (2, 1, 0):
        reach, y = 70 + row * 15, 150 + row * 20
        p.shape([(128 - reach + 18, y - 14, 1), (128 + reach - 18, y - 14, 1), (128 + reach, y + 22, 1),
                 (128, y + 10), (128 - reach, y + 22, 1)], dark(INDIGO, .45), 4)
        p.line([(134 - reach, y + 16), (128, y + 4), (122 + reach, y + 16)], 3.5, GOLD)
    p.fill("96,160! 160,160! 156,200 128,216 100,200", LACQUER)
    p.shape("70,156! 78,112 128,88 178,112 186,156!", p.bokashi((0, INDIGO), (1, LACQUER)), 4)
    p.shape("76,150! 128,140 180,150! 166,168 128,174 90,168", LACQUER, 4, GOLD)
    for flip in (False, True):
        with p.at(128, 0, flip=flip):
            p.shape("0,150! 30,136 52,96 60,62! 78,30! 52,36! 42,52! 36,92 22,118 0,128!", ui.leaf(p), 3.5)
            p.fill(corners("9,186 27,180 22,191"), SHELL)
    p.dot(128, 134, 21, LACQUER)
    p.dot(128, 134, 18, GOLD)
    ui.blossom(p, 128, 134, 14, MADDER, GOLD)


LANTERN_PAPER = "24,14! 60,14! 76,32 80,55 76,78 60,96! 24,96! 8,78 4,55 8,32"


@PICTURES.picture(84, 108)
def lantern_paper(p):
    """White, for the game to tint."""
    p.fill(LANTERN_PAPER, p.bokashi((0, "#A8A8A8"), (.3, "#FFFFFF"), (.6, "#FFFFFF"), (1, "#909090"), across=True))


@PICTURES.picture(84, 108)
def lantern_frame(p):
    """The flame's glow, the ribs and the lacquered rims, which lie over the tinted paper."""
    p.fill(LANTERN_PAPER, p.bokashi((0, SHELL, .16), (1, SHELL, .16)))
    with p.blurred(9):
        p.dot(40, 58, 19, SHELL, .62)
    with p.faded(.4):
        for y, reach in ((24, 29), (34, 34), (44, 37), (55, 38), (66, 37), (76, 34), (86, 29)):
            p.line([(42 - reach, y), (42, y + 3), (42 + reach, y)], 1.1, SUMI)
    p.line(LANTERN_PAPER, 2.4, SUMI, closed=True)
    for top in (5, 93):
        p.rect(22, top, 40, 11, GOLD)
        p.rect(23.5, top + 1.5, 37, 8, LACQUER)
