"""The seasons' emblems, the map pin and the gold clouds of the screen's corners."""
from kit.ink import corners, oval, polar
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, LACQUER, MADDER, MOSS, OCHRE, PINE, PRUSSIAN, SHELL, SUMI,
                         VERMILION, dark, mix, pale)
from kit.scenery import gold_cloud
from kit.ui import blossom, leaf


def medallion(p, ink):
    p.dot(0, 0, 31.5, LACQUER)
    p.dot(0, 0, 30, leaf(p))
    p.dot(0, 0, 27.5, p.bokashi((0, ink), (1, dark(ink, .4))))


def spring(p, _):
    medallion(p, mix(MADDER, VERMILION, .2))
    blossom(p, 0, 1, 23, mix(SHELL, VERMILION, .18), GOLD)
    for i in range(10):
        tip = polar(0, 1, 10 - 3 * (i % 2), i * 36 - 90)
        p.line([(0, 1), tip], .9, MADDER)
        p.dot(*tip, 1.3, OCHRE)
    p.dot(0, 1, 3, GOLD)


def summer(p, _):
    """The sun over waves."""
    medallion(p, mix(ASAGI, MOSS, .2))
    p.dot(0, -7, 14, pale(GOLD, .5))
    p.dot(0, -7, 11.5, VERMILION)
    with p.clip(oval(0, 0, 27.8)):
        for x, y in ((-13, 17), (13, 17), (-26, 27), (26, 27), (0, 27)):
            for ring, radius in enumerate((15, 13.4, 10, 8.4, 5, 3.4)):
                p.dot(x, y, radius, PRUSSIAN if ring % 2 else SHELL)


def autumn(p, _):
    """A maple leaf."""
    medallion(p, dark(mix(BARK, PINE, .2), .2))
    lobes = ((-125, 14), (-82, 21), (-41, 26), (0, 29), (41, 26), (82, 21), (125, 14))
    p.brush("0,5 0,16 3,24", 2.2, OCHRE, head=1, tail=.7)
    for turn, length in lobes:
        with p.at(0, 5, length / 29, turn):
            p.fill("0,2! -5.5,-12 -4,-19 0,-29! 4,-19 5.5,-12", p.bokashi((0, VERMILION), (1, mix(OCHRE, GOLD, .5))))
    for turn, length in lobes:
        p.line([(0, 5), polar(0, 5, length * .75, turn - 90)], .8, MADDER)


def winter(p, _):
    """A snow crystal."""
    medallion(p, mix(INDIGO, PRUSSIAN, .5))
    for arm in range(6):
        with p.at(turn=arm * 60):
            p.brush("0,-5 0,-24", 3.2, SHELL, .3, .8, .4)
            for y, reach in ((-11, 6), (-17, 4)):
                p.line(corners([(-reach, y - reach * .75), (0, y), (reach, y - reach * .75)]), 1.9, SHELL)
    p.line(corners([polar(0, 0, 5.5, 30 + i * 60) for i in range(6)]), 1.8, pale(ASAGI, .5), closed=True)


def marker(p, _):
    outline = "0,-2! -9,-18 -18,-37 -13,-51 0,-56.5 13,-51 18,-37 9,-18"
    p.line(outline, 6, SUMI, closed=True)
    p.fill(outline, p.bokashi((0, VERMILION), (1, MADDER)))
    p.line(outline, 2.4, pale(GOLD, .3), closed=True)
    blossom(p, 0, -37, 12, SHELL, GOLD)


def cloud_top_left(p, rng):
    gold_cloud(p, 30, 130, 380, 120, rng)
    gold_cloud(p, 200, 30, 640, 150, rng)


def cloud_bottom_right(p, rng):
    gold_cloud(p, -10, -86, 300, 110, rng)
    gold_cloud(p, -150, -10, 600, 130, rng)
