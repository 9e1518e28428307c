"""Whole figures: a portrait's head on a jointed, dressed body."""
import math
import random
from dataclasses import dataclass
from typing import Callable

from kit import arms
from kit.headgear import STYLES
from kit.ink import oval, points
from kit.palette import *
from kit.portraits import Officer, head, head_space

from stories import dress
from stories.poses import REST, STAND

FAR_SHOULDER, NEAR_SHOULDER = (-46, -148), (52, -152)


@dataclass(frozen=True)
class Outfit:
    trunk: Callable
    sleeve: Callable
    leg: Callable | None  # none for a long robe
    over: Callable | None = None


ROBE = Outfit(dress.robe, dress.wide_sleeve, None)
VESTMENTS = Outfit(dress.robe, dress.wide_sleeve, None, dress.stole)
HAKAMA = Outfit(dress.robe, dress.wide_sleeve, dress.hakama_leg)
FORMAL = Outfit(dress.robe, dress.wide_sleeve, dress.hakama_leg, dress.wings)
WORKADAY = Outfit(dress.robe, dress.tucked_sleeve, dress.gaitered_leg)
STRIPPED = Outfit(dress.bare_chest, dress.bare_arm, dress.gaitered_leg)
ARMOUR = Outfit(dress.cuirass, dress.armoured_sleeve, dress.armoured_leg)
COMMAND = Outfit(dress.cuirass, dress.armoured_sleeve, dress.armoured_leg, dress.coat)


@dataclass(frozen=True)
class Person:
    looks: Officer
    outfit: Outfit
    trousers: str = INDIGO
    armed: bool = False


def joints(text):
    return [spot[:2] for spot in points(text)]


def lower_body(p, who, stance):
    paint = who.trousers if who.outfit.leg else dress.woven(p, who.looks)
    if stance.lap:
        dress.garment(p, [stance.lap], paint, stance.folds)
    elif who.outfit.leg:
        x, y = stance.waist
        who.outfit.leg(p, dark(paint, .15), (x - 18, y + 24), *joints(stance.far))
        who.outfit.leg(p, paint, (x + 22, y + 24), *joints(stance.near))
    else:
        dress.skirt(p, paint, stance.waist, joints(stance.far), joints(stance.near))


def on_neck(p, nod):
    return p.group(f'transform="translate(0 -184) rotate({-nod}) scale(.57) translate(-166 -280)"')


def arm(p, who, shoulder, bend, held, lean):
    """`held(p)` draws a thing upright about the grip."""
    elbow, wrist = joints(bend)
    who.outfit.sleeve(p, who.looks, shoulder, elbow, wrist)
    if held:
        reach = 18 / math.dist(elbow, wrist)
        with p.at(wrist[0] + (wrist[0] - elbow[0]) * reach, wrist[1] + (wrist[1] - elbow[1]) * reach, 1, lean):
            held(p)
    dress.hand(p, who.looks.skin, elbow, wrist, bool(held))


def figure(p, who, x, y, scale, stance=STAND, gesture=REST, *, lean=0, nod=0, flip=False, far=None, near=None):
    """`lean` and `nod` tip the trunk and the head forward, in degrees; `far` and `near` are what the hands hold."""
    o, rng = who.looks, random.Random(who.looks.name)
    behind = STYLES[o.head][0]
    with p.at(x, y, scale, flip=flip):
        p.fill(oval(6, 2, 200 if stance.lap else 150, 17), dark(INDIGO), .3)
        if who.armed and not far:
            arms.sword(p, stance.waist[0] + 40, stance.waist[1] + 6, .95, 12)
        lower_body(p, who, stance)
        with p.at(*stance.waist, 1, -lean):
            if behind:
                with on_neck(p, nod), head_space(p, o):
                    behind(p, o, rng)
            arm(p, who, FAR_SHOULDER, gesture.far, far, lean)
            p.shape("-19,-226! 25,-230! 27,-180! -20,-170!", mix(o.skin, BARK, .2), 2)
            who.outfit.trunk(p, o)
            if who.outfit.over:
                who.outfit.over(p, o)
            arm(p, who, NEAR_SHOULDER, gesture.near, near, lean)
            with on_neck(p, nod), head_space(p, o):
                head(p, o, rng)
