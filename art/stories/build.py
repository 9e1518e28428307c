"""Prints the pictures of the events, the shogun's favours, the endings and the tutorial, and the forge's smith."""
import random

from interface.sheet import Sheet
from kit import press
from kit.sheet import print_scene, resized

from stories import campaign, endings, shogunate, smith, tutorial, wayside

SERIES = (("Images/Others/event_", campaign, (1280, 720)), ("Images/EventMap/field_", wayside, (1280, 720)),
          ("Images/EventMap/shogunate_", shogunate, (1280, 720)), ("Images/Ending/ending_", endings, (1920, 1080)))
SCENES = {prefix + draw.__name__: (draw, size) for prefix, series, size in SERIES for draw in series.PICTURES}
PANELS = {f"Images/Tutorial/panel_{i:02}": draw for i, draw in enumerate(tutorial.PANELS, 1)}


def print_panel(name):
    p = Sheet(1920, 1080)
    PANELS[name](p, random.Random(name))
    p.grain(.07)
    press.print_jpeg(name, resized(p, (1280, 640), (1920, 960)), 84)


def print_smith(name):
    p = Sheet(*smith.SIZE)
    smith.smith(p, name, random.Random(name))
    press.print_png(f"Images/Effects/{name}", p.svg())


def print_picture(name):
    if name in PANELS:
        print_panel(name)
    elif name in smith.POSES:
        print_smith(name)
    else:
        print_scene(name, *SCENES[name])


def build(wanted):
    press.run_all(print_picture, [*SCENES, *PANELS, *smith.POSES], wanted)
