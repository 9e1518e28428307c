"""Cranes and deer. Each faces right and stands on its origin."""
from kit.army import limb
from kit.ink import oval
from kit.palette import *


def crane(p):
    for leg in ("-4,-92 -10,-48! -4,0! 12,2", "8,-92 22,-54! 2,-30"):
        p.line(leg, 3)
    for i in range(5):
        p.brush([(-24, -126 + i * 4), (-58, -118 + i * 5), (-78 + i * 6, -84 + i * 2)], 13)
    p.shape("-56,-108! -24,-140 22,-142 42,-122 22,-94 -16,-90", SHELL, 1.8)
    for i in range(3):
        p.brush([(14 - i * 14, -128), (2 - i * 14, -110), (-22 - i * 10, -104)], 1.6, opacity=.6)
    p.brush("30,-128 46,-152 36,-186 42,-212", 17, SHELL, .02, 1, .5, key=1.4)
    p.brush("45,-158 36,-186 42,-210", 12, SUMI, .3, .8, .8)
    p.brush("50,-214 86,-206", 5, OCHRE, .05, 1, .1, key=.8)
    p.shape(oval(45, -215, 9, 7), SHELL, 1.3)
    p.fill(oval(46, -220, 6, 3), VERMILION)
    p.dot(48, -214, 1.4, SUMI)


def flying_crane(p):
    for leg in ("-40,6 -126,24", "-40,8 -122,32"):
        p.line(leg, 2.4)
    for side, reach in ((1, .7), (-1, 1)):
        for i in range(8):
            tip = (14 - i * 13, side * reach * (128 - i * i * 1.3))
            p.brush([(16 - i * 6, 0), (26 - i * 12, tip[1] * .55), tip], 17, SHELL if i < 5 else SUMI, .6, .7, .1,
                    key=1.1)
    p.shape("-58,8! -20,-12 26,-10 44,-4 16,14 -22,16", SHELL, 1.6)
    p.brush("36,-4 70,-14 104,-16", 12, SUMI, .05, 1, .55)
    p.brush("110,-17 142,-14", 4.5, OCHRE, .05, 1, .1, key=.8)
    p.shape(oval(106, -17, 8, 6), SHELL, 1.2)
    p.fill(oval(107, -21, 5, 2.6), VERMILION)


def deer(p, antlers=True):
    coat = mix(OCHRE, BARK, .45)
    for i, leg in enumerate(("-34,-84 -30,-56 -40,-36 -34,0", "26,-84 26,-56 24,-34 22,0",
                             "-44,-88 -44,-58 -58,-38 -56,0", "36,-84 40,-56 42,-34 42,0")):
        limb(p, leg, (24, 12, 6, 5), dark(coat, .3 * (i < 2)), 1.3)
    for tine in ("58,-162 48,-190 52,-224", "52,-178 68,-194", "48,-198 34,-214", "62,-162 72,-190 84,-216") * antlers:
        p.brush(tine, 4.5, WASHI, .1, 1, .3, key=1)
    p.shape("54,-156! 36,-174! 42,-156", coat, 1.3)
    p.shape("48,-84 58,-112 64,-138! 88,-138 91,-145 68,-163 52,-158 42,-128 24,-110 -14,-108 -48,-110 -62,-92 "
            "-46,-68 0,-66 34,-68", p.bokashi((.5, coat), (1, pale(coat, .45))), 1.7)
    p.brush("-56,-104 -66,-96 -64,-82", 9, SHELL, key=1)
    for i in range(14):
        p.dot(-44 + i * 5.4, -100 + i * 7 % 20, 1.9, SHELL)
    p.dot(68, -152, 2, SUMI)
    p.dot(89, -143, 2.6, SUMI)
