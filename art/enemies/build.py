"""The enemies' cards. The battle screen shows the top 320 rows, so each subject stays within them."""
import random

from enemies import beasts, demons, garrison, grounds, monsters, outlaws, spirits
from interface.sheet import Sheet
from kit import press

CAST = {draw.__name__: draw for module in (outlaws, garrison, beasts, spirits, demons, monsters)
        for draw in module.CAST}


def print_card(name):
    sheet = Sheet(grounds.WIDTH, grounds.HEIGHT)
    CAST[name](sheet, random.Random(name))
    press.print_jpeg(f"Images/Enemy/{name}", sheet.svg(), quality=90)


def build(wanted):
    press.run_all(print_card, CAST, wanted)
