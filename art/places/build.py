"""The views of castles and landmarks."""
from kit import press, sheet
from places import castles, middle, north, west

VIEWS = {draw.__name__: draw for draw in castles.VIEWS} | {
    f"landmark_{draw.__name__}": draw for draw in north.VIEWS + middle.VIEWS + west.VIEWS}


def print_one(name):
    sheet.print_scene(f"Images/EventMap/{name}", VIEWS[name], (1280, 720), grain=.11)


def build(wanted):
    press.run_all(print_one, VIEWS, wanted)
