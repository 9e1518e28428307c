"""The marks with which the tutorial points things out. Its panels are composed in 1920x960."""
import math
import xml.etree.ElementTree as ET

from interface import icons
from kit.ink import along, box, oval
from kit.palette import *
from kit.press import DATA
from kit.ui import frame

from stories.staging import paste

COUNTRY = "Images/Map/country_large"
COUNTRY_SIZE = (16000, 15360)  # in pixels of the walking map


def patterned_ground(p, ink):
    p.rect(0, 0, 1920, 960, p.pattern("asanoha", ink, mix(ink, GOLD, .2), 2.4))
    p.rect(0, 0, 1920, 960, p.bokashi((0, SUMI, .45), (.4, SUMI, 0), (1, SUMI, .4)))


def arrow(p, trail, weight=30, ink=GOLD):
    spine = along(trail, 20)
    (ax, ay), (bx, by) = spine[-2:]
    p.brush(spine, weight, ink, .95, .15, 1, key=3)
    with p.at(bx, by, weight / 30, math.degrees(math.atan2(by - ay, bx - ax))):
        p.shape("-12,-38! 52,0! -12,38! -2,0!", ink, 3)


def badge(p, x, y, r, emblem, ink):
    with p.at(x, y, r / 32):
        icons.medal(p, emblem, ink)


def modifier(p, x, y, r, emblem, raised):
    with p.at(x, y, r / 32):
        icons.modifier(p, emblem, raised)


def card(p, name, x, y, w):
    """A portrait or an enemy's picture, standing on `x, y`."""
    area = x - w / 2, y - w * 4 / 3, w, w * 4 / 3
    p.fill(oval(x, y, w * .62, w * .07), SUMI, .4)
    paste(p, name, *area)
    frame(p, *area)


def piece(p, name, x, y, w, h):
    """One of the map's pieces, standing on `x, y`."""
    paste(p, f"Images/Map/{name}", x - w / 2, y - h, w, h)


def roundel(p, x, y, r, paint):
    """A round picture in a gold ring; `paint()` draws it about the origin."""
    with p.at(x, y):
        with p.clip(oval(0, 0, r)):
            paint()
        for weight, ink in ((16, LACQUER), (8, GOLD)):
            p.line(oval(0, 0, r), weight, ink, closed=True)


def leaves(p, painters):
    """Split the panel into upright leaves, each painted about the foot of its middle."""
    w = 1920 / len(painters)
    for i, paint in enumerate(painters):
        with p.clip(box(i * w, 0, w, 960)), p.at(i * w + w / 2 - 960, 0):
            paint()
    for i in range(1, len(painters)):
        p.rect(i * w - 7, 0, 14, 960, LACQUER)
        p.rect(i * w - 2, 0, 4, 960, GOLD)


def castle_sites():
    """Where each castle stands, in pixels of the walking map."""
    layer = ET.parse(DATA / "Maps/MainMap.tmx").find("objectgroup[@name='castle']")
    return [(float(site.get("x")), float(site.get("y"))) for site in layer.iter("object")]
