"""The on-screen controls of a touch device: half transparent, since they lie over the game."""
from interface.sheet import Catalogue
from kit import ui
from kit.palette import BARK, GOLD, INDIGO, LACQUER, MADDER, PRUSSIAN, SHELL, VERMILION, WASHI, mix

PICTURES = Catalogue("Images/UI")
OPACITY = .62


def disc(p, r, top, foot):
    p.dot(0, 0, r, LACQUER)
    p.dot(0, 0, r - 3, p.bokashi((0, top), (1, foot)))
    p.ring(0, 0, r - 4, 3, GOLD)
    p.ring(0, 0, r - 11, 1.2, GOLD, .6)


def pad(p):
    disc(p, 138, mix(LACQUER, BARK, .25), LACQUER)
    p.ring(0, 0, 66, 1.2, GOLD, .5)
    for turn in range(0, 360, 90):
        with p.at(turn=turn):
            p.fill("0,-116! 25,-80! 0,-88! -25,-80!", WASHI)
            ui.blossom(p, 70, -70, 9, GOLD, LACQUER)


def knob(p):
    disc(p, 58, mix(GOLD, BARK, .35), BARK)
    ui.blossom(p, 0, 0, 32, WASHI, BARK)


def submit(p):
    disc(p, 73, VERMILION, MADDER)
    p.ring(0, 0, 31, 11, SHELL)


def cancel(p):
    disc(p, 73, PRUSSIAN, INDIGO)
    p.line("-25,-25 25,25", 11, SHELL)
    p.line("25,-25 -25,25", 11, SHELL)


def right(p):
    p.rect(-74, -39, 148, 78, LACQUER, radius=30)
    p.rect(-72, -37, 144, 74, GOLD, radius=28)
    p.rect(-69, -34, 138, 68, p.bokashi((0, mix(LACQUER, BARK, .25)), (1, LACQUER)), radius=25)
    for x in (-22, 4):
        p.line([(x, -17, 1), (x + 19, 0, 1), (x, 17, 1)], 8, WASHI)


def left(p):
    with p.at(flip=True):
        right(p)


def translucent(control):
    def draw(p):
        with p.faded(OPACITY), p.at(p.width / 2, p.height / 2):
            control(p)
    return draw


for part, size in {pad: (280, 280), knob: (120, 120), submit: (150, 150), cancel: (150, 150),
                   left: (150, 80), right: (150, 80)}.items():
    PICTURES.enter(f"touch_{part.__name__}", *size, translucent(part))
