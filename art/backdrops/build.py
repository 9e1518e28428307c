"""Screen backdrops, the logos and the pre-title sequence."""
import random

from backdrops import interiors, logos, outdoors, pretitle
from backdrops.title import title
from kit import press, sheet
from kit.ink import Pen
from kit.town import street

FOLDER = "Images/Backdrops/"
SCREEN = (1920, 1080)
DRIFTING = (2112, 1188)  # a tenth larger than the screen, so that it can be panned

SCREENS = (title, outdoors.battle, outdoors.select, outdoors.menu, outdoors.warp, outdoors.credits,
           interiors.dungeon, interiors.bar, interiors.forge, interiors.training, interiors.naisei, interiors.roster,
           interiors.equipment, interiors.transfer, interiors.creator, interiors.tutorial)
OPAQUE = {draw.__name__: (draw, SCREEN) for draw in SCREENS} | {
    "town": (street, SCREEN),
    "pretitle_1": (pretitle.burning_capital, DRIFTING),
    "pretitle_2": (pretitle.rival_armies, DRIFTING),
    "pretitle_3": (pretitle.traveller_on_the_pass, DRIFTING),
    "pretitle_4": (pretitle.dawn_over_the_country, DRIFTING),
}
TRANSPARENT = {  # drawing, size of the file, size it is drawn at
    "logo_title": (logos.logo_title, (1100, 330), (1100, 330)),
    "logo_opening": (logos.logo_opening, (700, 700), (700, 700)),
    "pretitle_mist": (pretitle.mist_layer, DRIFTING, SCREEN),
    "pretitle_clouds": (pretitle.cloud_layer, DRIFTING, SCREEN),
    # The same layers over a town's street, which stands still: one picture at the screen's size, so that its first
    # frame stretches nothing and blends one layer over the street, not two.
    "town_overlay": (pretitle.town_overlay, SCREEN, SCREEN),
}


def print_one(name):
    if name in OPAQUE:
        sheet.print_scene(FOLDER + name, *OPAQUE[name])
    else:
        draw, size, view = TRANSPARENT[name]
        p = Pen()
        draw(p, random.Random(name))
        press.print_png(FOLDER + name, sheet.resized(p, size, view))


def build(wanted):
    press.run_all(print_one, [*OPAQUE, *TRANSPARENT], wanted)
