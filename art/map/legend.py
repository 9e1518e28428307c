"""The plain tiles with which the map's hidden layers are painted in Tiled."""
from kit.ink import Pen
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, MADDER, MOSS, OCHRE, PINE, PLUM, PRUSSIAN, SHELL, SUMI, VERMILION,
                         mix)
from kit.press import print_png
from map.atlas import CELL
from map.inks import DEEP, GRASS, TRACK
from map.stamps import framed

TERRAIN = (("sea", DEEP), ("lake", PRUSSIAN), ("river", ASAGI), ("bridge", VERMILION), ("crossing", OCHRE),
           ("plain", GRASS), ("paddy", GOLD), ("forest", PINE), ("hills", MOSS), ("road", TRACK), ("clearing", SHELL),
           ("mountain", BARK), ("peak", PLUM), ("volcano", MADDER))
REGION_INKS = (ASAGI, OCHRE, MOSS, PLUM, VERMILION, PRUSSIAN, GOLD, PINE, MADDER, mix(SHELL, VERMILION, .4), INDIGO,
               BARK)


def print_strip(name, tiles):
    p = Pen()
    for i, (label, ink) in enumerate(tiles):
        p.rect(i * CELL, 0, CELL, CELL, ink)
        p.text((i + .5) * CELL, CELL / 2 + 5, label, 13, SHELL, anchor="middle", edge=3)
    print_png(f"Images/Map/Legend/{name}", framed(p, 0, 0, len(tiles) * CELL, CELL))


def print_legend():
    print_strip("terrain", TERRAIN)
    print_strip("obstacle", [("blocked", SUMI)])
    print_strip("regions", [(f"region {i + 1}", ink) for i, ink in enumerate(REGION_INKS)])
