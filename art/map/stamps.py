"""Small drawings that are cut once and printed many times."""
import io
import random
from functools import cache

from PIL import Image

from kit.ink import Pen
from kit.press import rasterise


def framed(p, left, top, width, height, scale=1):
    """The SVG of one rectangle of what the pen has drawn."""
    frame = f'width="{round(width * scale)}" height="{round(height * scale)}" viewBox="{left} {top} {width} {height}"'
    return p.svg().replace('width="1920" height="1080"', frame, 1)


def picture(svg):
    return Image.open(io.BytesIO(rasterise(svg))).convert("RGBA")


@cache
def stamp(draw, variant, *details):
    """`draw(pen, rng, *details)` about the origin, cropped: its picture and the offset of its top left corner."""
    reach = 360
    p = Pen()
    draw(p, random.Random(f"{draw.__name__}{variant}{details}"), *details)
    whole = picture(framed(p, -reach, -reach, 2 * reach, 2 * reach))
    bounds = whole.getchannel("A").getbbox()
    return whole.crop(bounds), bounds[0] - reach, bounds[1] - reach


class Scatter:
    """Stamps standing on the map. Those further south are printed over those behind them."""

    def __init__(self):
        self.standing = []

    def add(self, x, y, draw, variant, *details):
        image, left, top = stamp(draw, variant, *details)
        self.standing.append((y, int(x) + left, int(y) + top, image))

    def within(self, left, top, size):
        return sorted(((foot, x - left, y - top, image) for foot, x, y, image in self.standing
                       if -image.width < x - left < size and -image.height < y - top < size), key=lambda item: item[:3])

    def print_on(self, sheet, left, top):
        for _, x, y, image in self.within(left, top, sheet.width):
            sheet.paste(image, (x, y), image)
