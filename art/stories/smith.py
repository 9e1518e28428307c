"""The smith, who kneels at the anvil of the forge's backdrop: at rest, and in the four frames of one blow."""
from kit import heavens
from kit.ink import polar
from kit.palette import *
from kit.sheet import lit

from stories import cast, held, poses
from stories.figure import figure

SIZE = (760, 800)  # the bottom right corner of the screen
BLADE = (560, 560)  # where the hammer falls
TANG = (146, 188)  # where the steadying hand lies, as a distance and an angle from the waist
# The hammer arm, the tilt of the hammer, the lean of the trunk, and how far the sparks have flown.
POSES = {
    "smith": ("92,-76 60,-4", -38, 4, 0),
    "smith_0": ("128,-186 112,-282", 24, 6, 0),
    "smith_1": ("-10,-130 -96,-196", -22, 13, 0),
    "smith_2": ("-40,-112 -134,-124", -88, 20, 50),
    "smith_3": ("-36,-118 -130,-134", -70, 17, 130),
}


def sparks(p, flown, rng):
    for _ in range(34):
        angle, reach = rng.uniform(200, 365), flown * rng.uniform(.5, 1.6)
        p.brush([polar(*BLADE, reach, angle), polar(*BLADE, reach + 44, angle)], 6, rng.choice((SHELL, GOLD)), .8)


def smith(p, name, rng):
    arm, tilt, lean, flown = POSES[name]
    steadying = "-96,-84 %.0f,%.0f" % polar(0, 0, TANG[0], TANG[1] + lean)
    if flown:
        heavens.halo(p, *BLADE, 240 - flown, heavens.LAMP, .6)
    with lit(p, heavens.PEACH, .55):
        figure(p, cast.SMITH, 240, 748, 1.1, poses.KNEEL, poses.Gesture(steadying, arm), lean=lean, nod=4, flip=True,
               near=held.tilted(held.hammer, tilt))
    if flown:
        sparks(p, flown, rng)
