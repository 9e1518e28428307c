"""The inks that houses.csv and likenesses.txt may name."""
from kit.hair import IRON
from kit.palette import *
from kit.portraits import SKINS

INKS = {
    "indigo": INDIGO, "prussian": PRUSSIAN, "asagi": ASAGI, "vermilion": VERMILION, "madder": MADDER, "ochre": OCHRE,
    "bark": BARK, "pine": PINE, "moss": MOSS, "plum": PLUM, "gold": GOLD, "white": SHELL, "black": pale(SUMI, .07),
    "grey": mix(SHELL, SUMI, .36), "pink": mix(SHELL, VERMILION, .36), "orange": mix(OCHRE, VERMILION, .45),
    # grounds
    "slate": pale(INDIGO, .28), "ash": pale(SUMI, .45), "straw": pale(OCHRE, .42), "sky": pale(PRUSSIAN, .3),
    "mist": pale(ASAGI, .35), "peach": pale(VERMILION, .32), "lilac": pale(PLUM, .38),
    # armour
    "iron": IRON, "silver": mix(pale(ASAGI, .6), SUMI, .2), "rust": dark(BARK, .15),
    # skin and hair
    "fair": SKINS[0], "olive": SKINS[1], "tanned": SKINS[2], "weathered": SKINS[3], "rosy": SKINS[4],
    "pale": mix(mix(SHELL, OCHRE, .08), VERMILION, .05), "flushed": mix(SKINS[2], VERMILION, .25),
    "dark": mix(BARK, OCHRE, .16), "brown": dark(BARK, .1), "blond": mix(OCHRE, BARK, .15),
}
