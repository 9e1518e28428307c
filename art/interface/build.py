"""Frames, ornaments, icons, the controls illustrations and the battle effects."""
from interface import controls, effects, frames, icons, ornaments, touch
from interface.sheet import Sheet
from kit import press

PICTURES = {name: picture for module in (frames, ornaments, touch, controls, icons, effects)
            for name, picture in module.PICTURES.items()}
LARGEST_EXACT = 400 * 400


def print_picture(name):
    width, height, draw = PICTURES[name]
    sheet = Sheet(width, height)
    draw(sheet)
    if width * height <= LARGEST_EXACT and not name.startswith("Images/Effects"):
        # Dither would streak when a frame is stretched and show seams when it is tiled.
        press.write(f"{name}.png", press.rasterise(sheet.svg()))
    else:
        press.print_png(name, sheet.svg())


def build(wanted):
    press.run_all(print_picture, PICTURES, wanted)
