"""Everything under Images/Map.

After painting the `terrain` layer of Maps/MainMap.tmx in Tiled, run `art/render map ground country`.
Water, mountains and the islands that no bridge or crossing reaches block the way, and all else is open: keep the
`obstacle` and `enemyField` layers in step.
A bridge lies on a straight reach of river; a crossing is a straight run over the sea with road at both ends.
"""
import random

from kit.ink import Pen
from kit.press import print_png, run_all
from map import emblems, places
from map.chunks import print_chunks, surveyed
from map.country import print_country
from map.hero import halo, hero
from map.legend import print_legend
from map.stamps import framed


def standing(width, height, below=14):
    return -width / 2, below - height, width, height


def centred(size):
    return -size / 2, -size / 2, size, size


# name: (frame about the origin, drawing, its further arguments...)
ICONS = {
    "castle_red": (standing(150, 150), places.castle_red),
    "castle_blue": (standing(150, 150), places.castle_blue),
    "castle_final": (standing(170, 190), places.castle_final),
    "town": (standing(150, 110), places.town),
    "landmark": (standing(110, 110), places.landmark),
    "dungeon": (standing(110, 110), places.dungeon),
    "castle_red_small": (centred(36), places.castle_red_small),
    "castle_blue_small": (centred(36), places.castle_blue_small),
    "castle_final_small": (centred(36), places.castle_final_small),
    "town_small": (centred(24), places.town_small),
    "landmark_small": (centred(24), places.landmark_small),
    "season_spring": (centred(64), emblems.spring),
    "season_summer": (centred(64), emblems.summer),
    "season_autumn": (centred(64), emblems.autumn),
    "season_winter": (centred(64), emblems.winter),
    "marker": (standing(44, 60, 0), emblems.marker),
    "cloud_top_left": ((0, 0, 600, 220), emblems.cloud_top_left),
    "cloud_bottom_right": ((-520, -170, 520, 170), emblems.cloud_bottom_right),
    "halo": ((-75, -80, 150, 160), halo),
    **{f"hero_{facing}": (standing(80, 110, 6), hero, facing) for facing in ("up", "down", "left", "right")},
}

# name: (pixels to a cell, whether it is a close-up)
COUNTRIES = {"country_small": (4, True), "country": (5, False), "country_large": (13.5, True)}


def print_picture(name):
    if name in COUNTRIES:
        print_country(surveyed(), name, *COUNTRIES[name])
    elif name == "legend":
        print_legend()
    else:
        frame, draw, *details = ICONS[name]
        p = Pen()
        draw(p, random.Random(name), *details)
        print_png(f"Images/Map/{name}", framed(p, *frame))


def build(wanted):
    if not wanted or "ground" in wanted:
        print_chunks()
    run_all(print_picture, [*ICONS, *COUNTRIES, "legend"], wanted)
