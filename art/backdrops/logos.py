"""The game's name: across a brush swash for the title, and in a roundel for the opening."""
from kit import heavens
from kit.castle import keep
from kit.ink import oval, polar
from kit.palette import *
from kit.scenery import mist, pine, snow_peak
from kit.ui import crest, leaf

NAME, SUBTITLE = "GORVANE", "戦国行脚録"


def swash(p, rng):
    p.brush("40,126 520,112 990,100", 150, SUMI, .4, .8, .75)
    for i in range(110):
        y, edge = 26 + i * 1.6, abs(i - 55) / 55
        p.brush([(6 + 70 * edge ** 3 + rng.uniform(0, 26), y + 12), (490, y - 2),
                 (1098 - 90 * edge ** 2 - rng.uniform(0, 90), y - 12)],
                rng.uniform(3, 9) * (1.15 - edge * .7), SUMI, .6, .7, 0, .85)


def cartouche(p, x, y, scale):
    with p.at(x, y, scale):
        p.shape("-272,-48! 0,-51 272,-48! 274,0 272,48! 0,51 -272,48! -274,0", p.bokashi((0, VERMILION), (1, MADDER)),
                3.5)
        p.line("-264,-40! 264,-40! 264,40! -264,40!", 1.5, GOLD, closed=True)
        p.text(0, 28, SUBTITLE, 76, SHELL, BRUSH, "middle", 4, 1, SHELL)
        for side in (-1, 1):
            crest(p, side * 232, 0, 19, 0, GOLD)


def logo_title(p, rng):
    swash(p, rng)
    p.text(520, 172, NAME, 164, leaf(p), MINCHO, "middle", 12, 3, mix(GOLD, BARK, .5))
    cartouche(p, 520, 264, 1)


def logo_opening(p, rng):
    with p.clip(oval(350, 246, 218)):
        p.rect(120, 20, 460, 380, p.bokashi(*zip((0, .3, .55, .8, 1), heavens.SKIES["dawn"])))
        heavens.sun(p, 420, 180, 108)
        snow_peak(p, 236, 250, .36, PRUSSIAN, heavens.PEACH, rng)
        mist(p, 140, 196, 200, 11, SHELL)
        keep(p, 412, 392, .46, rng)
        pine(p, 282, 402, .42, rng, True)
        p.rect(120, 390, 460, 80, p.pattern("seigaiha", INDIGO, ASAGI, 1.3))
        p.line("120,390 580,390", 3)
    for r, weight in ((220, 9), (238, 2.5)):
        p.line([polar(350, 246, r, a) for a in range(0, 360, 10)], weight, GOLD, closed=True)
    p.text(354, 590, NAME, 108, leaf(p), MINCHO, "middle", 8, 2, mix(GOLD, BARK, .5))
    cartouche(p, 350, 652, .7)
