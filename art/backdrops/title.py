"""The title screen: a keep above a lake at dawn."""
from kit.castle import keep
from kit.heavens import PEACH
from kit.ink import oval
from kit.palette import *
from kit.scenery import (blossoms, boat, bough, breaker, crag, geese, gold_cloud, mist, needles, pine, ridge, ripples,
                         sky, snow_peak)


def distance(p, rng):
    sky(p, (0, dark(INDIGO, .35)), (.2, INDIGO), (.4, PRUSSIAN), (.58, pale(ASAGI, .45)), (.74, WASHI), (1, PEACH),
        h=760)
    p.fill(oval(1500, 330, 235),
           p.bokashi((0, VERMILION), (.6, mix(VERMILION, OCHRE, .3)), (1, mix(VERMILION, GOLD, .7))))
    mist(p, 1600, 290, 420, 22, PEACH, 1)
    snow_peak(p, 800, 432, .86, PRUSSIAN, PEACH, rng)
    mist(p, 130, 620, 600, 22, SHELL, .9)
    mist(p, 900, 590, 520, 20, SHELL, .9)
    ridge(p, "-20,690 140,652 300,700 460,676 640,730 800,748", 775, mix(PRUSSIAN, ASAGI, .35), WASHI, rng)
    ridge(p, "720,756 900,712 1020,724 1160,668 1400,700", 775, mix(PINE, ASAGI, .45), WASHI, rng, wooded=True)
    p.rect(0, 768, 1920, 312, p.bokashi((0, WASHI), (.14, ASAGI), (.5, PRUSSIAN), (1, dark(INDIGO, .3))))
    ripples(p, -40, 785, 1500, 260, 150, SHELL, rng, .5)
    for x, y, size in ((520, 806, .42), (610, 792, .3), (700, 846, .62)):
        boat(p, x, y, size)
    geese(p, "960,500 1060,462 1180,456", 5, .8, rng)


def headland(p, rng):
    rock = mix(OCHRE, WASHI, .15)
    pine(p, 1830, 720, 1, rng, ink=dark(PINE, .2))
    crag(p, 1800, 716, 380, 360, rock, rng)
    keep(p, 1770, 722, .56, rng, halves=(120, 80))
    crag(p, 1400, 722, 620, 360, rock, rng)
    keep(p, 1470, 726, 1, rng)
    pine(p, 1176, 742, .62, rng, True)
    for x, y, rx in ((1690, 716, 70), (1610, 742, 56), (1890, 712, 60)):
        blossoms(p, x, y, rx, rx * .45, rng, 7)
    crag(p, 1170, 826, 190, 240, rock, rng)
    crag(p, 1700, 846, 340, 260, rock, rng)
    pine(p, 1760, 856, .66, rng)
    for x, y, size in ((1010, 872, .7), (1440, 884, .75), (1210, 900, .9), (830, 900, .55)):
        breaker(p, x, y, size, rng)
    p.rect(0, 890, 1920, 190, p.bokashi((0, INDIGO, 0), (.28, INDIGO), (1, dark(INDIGO, .5))))
    p.rect(0, 950, 1920, 130, p.pattern("seigaiha", INDIGO, PRUSSIAN, 2), .6)
    p.rect(0, 940, 1920, 90, p.bokashi((0, INDIGO, 0), (.12, INDIGO), (1, INDIGO, 0)))


def foreground(p, rng):
    for twig, weight in (("96,560 190,520 270,548 380,520", 30), ("70,330 10,280 -30,290", 26),
                         ("110,170 220,96 330,84 470,44", 26),
                         ("90,760 170,742 260,770", 20), ("20,1100 110,880 60,690 104,500 62,330 116,160 70,-20", 104)):
        bough(p, twig, weight, rng)
    for x, y, w in ((70, 50, 240), (280, 62, 200), (470, 44, 150), (150, 150, 130), (10, 280, 130), (210, 500, 120),
                    (350, 532, 170), (250, 768, 160)):
        needles(p, x, y, w, rng, tuft=26)
    gold_cloud(p, 130, 1010, 640, 170, rng)
    gold_cloud(p, 1810, 1010, 700, 170, rng)


def title(p, rng):
    distance(p, rng)
    headland(p, rng)
    foreground(p, rng)
