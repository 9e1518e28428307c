"""Battle effects: eight frames each, drawn about the middle of the panel they strike."""
import math
import random

from interface import emblems
from interface.sheet import Catalogue
from kit.ink import along, box, corners, oval, polar
from kit.palette import (ASAGI, BARK, GOLD, MADDER, OCHRE, PLUM, PRUSSIAN, SHELL, SUMI, TEXT_CYAN, TEXT_ORANGE,
                         TEXT_YELLOW, VERMILION, WASHI, dark, mix, pale)

PICTURES = Catalogue("Images/Effects")
SIZE = 300
FRAMES = 8
VIOLET = mix(PLUM, "#E0A0FF", .6)


def soft_edged(p):
    """Whatever flies in from outside the frame fades in rather than being cut off."""
    blur = p.define("filter", '><feGaussianBlur stdDeviation="4"/>')
    mask = p.define("mask", f'maskUnits="userSpaceOnUse" x="0" y="0" width="{SIZE}" height="{SIZE}">'
                            f'<rect x="9" y="9" width="{SIZE - 18}" height="{SIZE - 18}" '
                            f'fill="white" filter="{blur}"/>')
    return p.group(f'mask="{mask}"')


def animation(draw):
    """Enters the frames of `draw(p, frame)`."""
    def still(frame):
        def centred(p):
            with soft_edged(p), p.at(SIZE / 2, SIZE / 2):
                draw(p, frame)
        return centred
    for frame in range(FRAMES):
        PICTURES.enter(f"{draw.__name__}_{frame}", SIZE, SIZE, still(frame))
    return draw


def flash(p, x, y, r, ink, seed):
    chance = random.Random(seed)
    spikes = [(.36 if i % 2 else chance.uniform(.65, 1), i * 15 + chance.uniform(-4, 4)) for i in range(24)]
    p.dot(x, y, r * 1.1, p.glow(ink), .6)
    p.shape(corners([polar(x, y, r * reach, turn) for reach, turn in spikes]), ink, 2)
    p.fill(corners([polar(x, y, r * reach * .62, turn) for reach, turn in spikes]), SHELL)


def sparks(p, x, y, r, ink, seed, count=12, weight=6):
    chance = random.Random(seed)
    for i in range(count):
        turn, reach = (i + chance.random()) * 360 / count, r * chance.uniform(.7, 1)
        p.brush(along([polar(x, y, reach * .7, turn), polar(x, y, reach, turn)], 3), weight, ink, .7, key=.9)


def impact(p, x, y, r, age, ink, seed):
    """A hit `age` frames old: a flash that swells, then breaks into sparks."""
    if 0 <= age < 2:
        flash(p, x, y, r * (.75, 1)[age], ink, seed)
    if 1 <= age < 4:
        sparks(p, x, y, r * (.8 + .2 * age), ink if age > 1 else SHELL, seed, weight=9 - 2 * age)


def puff(p, x, y, r, ink):
    """A curl of smoke or dust."""
    lobes = [polar(x, y, r * .55, turn) for turn in range(20, 380, 60)]
    for grow, fill in ((1.6, dark(ink, .65)), (0, ink)):
        for cx, cy in lobes + [(x, y)]:
            p.dot(cx, cy, r * .48 + grow, fill)
    p.brush([polar(x, y, r * (.1 + i * .07), i * 62) for i in range(9)], r * .11, dark(ink, .45), .6)


def fading(p, frame, start):
    return p.faded(min(1, (FRAMES - frame) / (FRAMES - start + 1)) if frame >= start else 1)


@animation
def slash(p, frame):
    arc = along("124,-128 56,-34 -28,52 -130,118", 21)
    start, end, weight = ((0, 8, 14), (0, 16, 28), (0, 21, 40), (0, 21, 30), (3, 21, 18), (8, 21, 11), (13, 21, 7),
                          (17, 21, 4))[frame]
    cut = arc[start:end]
    with p.blurred(7):
        p.brush(cut, weight * 1.7, TEXT_CYAN, .6, opacity=.7)
    if 1 <= frame <= 4:
        for shift in (-22, 20):
            p.brush([(x + shift, y + shift * .8) for x, y in cut[3:-3]], weight * .2, SHELL, .6, key=.8)
    impact(p, 8, 14, 88, frame - 2, TEXT_YELLOW, 3)
    p.brush(cut, weight, ASAGI, .6, 0, 0, key=2)
    p.brush([(x - weight * .08, y - weight * .08) for x, y in cut], weight * .66, "white", .6, 0, 0)


def arrow(p, flying):
    if flying:
        p.brush("-210,0 -110,0 -10,0", 22, TEXT_ORANGE, .85, opacity=.55)
    emblems.rod(p, "-104,0 -4,0", 3.2, pale(OCHRE))
    p.shape("-72,0! -84,-10! -110,-10! -101,0! -110,10! -84,10!", SHELL, 1.6)
    p.line("-96,-8! -87,0! -96,8!", 5, VERMILION, dash="99")
    if flying:
        p.shape("12,0! -12,-8! -8,0! -12,8!", SHELL, 1.6)


@animation
def fire(p, frame):
    """A volley of arrows and shot."""
    with fading(p, frame, 6):
        for i, (x, y, lands) in enumerate(((-62, -38, 2), (54, 56, 3), (66, -52, 4))):
            if frame - lands >= 2:
                puff(p, x, y - (frame - lands) * 6, 18 + (frame - lands) * 5, pale(ASAGI, .7))
            if frame - lands == -1:
                p.brush([(x - 86, y - 72), (x - 50, y - 42), (x - 20, y - 17)], 12, TEXT_YELLOW, .9, key=1.2)
            impact(p, x, y, 60, frame - lands, VERMILION, i)
        for i, (x, y, lands) in enumerate(((-4, 2, 1), (-40, 72, 2), (34, -26, 3), (84, 22, 4), (8, 92, 5))):
            age = frame - lands
            impact(p, x, y, 46, age, TEXT_ORANGE, i + 5)
            if age >= -1:
                quiver = 5 * (-1) ** age / (age + 1) if age >= 0 else 0
                with p.at(*polar(x, y, 44 * min(age, 0), 44), 1, 38 + i * 3 + quiver):
                    arrow(p, age < 0)


def pike(p):
    """Points along +x with its tip at the origin."""
    for y, reach in ((-15, 150), (15, 190), (0, 230)):
        p.brush([(-reach, y), (-90, y), (-20 - abs(y), y)], 4 if y else 34, TEXT_CYAN, .7, opacity=.8 if y else .3)
    emblems.rod(p, "-300,0 -76,0", 7, MADDER)
    p.shape("0,0! -30,-8 -58,-5! -64,-16 -54,-30! -70,-20 -76,-4! -76,4! -70,20 -54,30! -64,16 -58,5! -30,8",
            p.bokashi((.5, "white"), (.5, ASAGI)), 2)
    for x, width in ((-86, 11), (-104, 5), (-116, 5)):
        p.shape(box(x, -5.5, width, 11), GOLD, 1.4)


@animation
def ice(p, frame):
    """Three spear thrusts."""
    for i, (x, y, turn, lands) in enumerate(((44, -30, -38, 1), (-48, -14, -146, 3), (0, -22, -82, 4))):
        age = frame - lands
        if 0 <= age < 4:
            p.ring(x, y, 34 + age * 19, 9 - age * 2.4, pale(TEXT_CYAN, .5), 1 - age * .2)
        impact(p, x, y, 58 + i * 6, age, mix(TEXT_CYAN, PRUSSIAN, .25), i)
        if -1 <= age <= 2:
            with p.faded((.85, 1, 1, .45)[age + 1]), p.at(*polar(x, y, (-34, 30, 18, -10)[age + 1], turn), 1, turn):
                pike(p)


def charger(p, stride):
    """A war horse at full gallop to the right."""
    coat, far = p.bokashi((0, SHELL), (1, pale(OCHRE, .5))), pale(BARK, .55)
    legs = (("34,10 66,22! 96,40", "-44,8 -66,36! -102,46", "30,12 62,8! 72,36", "-40,8 -52,40! -84,58"),
            ("34,10 52,36! 28,52", "-44,8 -24,36! -40,62", "30,12 40,42! 46,68", "-40,8 -10,30! -10,58"))[stride]
    for i, leg in enumerate(legs):
        p.brush(leg, 21, far if i < 2 else pale(OCHRE, .7), .1, .9, .3, key=2)
        p.shape(oval(*along(leg, 2)[1], 6), SUMI, 1)
    for y in (-34, -20, -6):
        p.brush([(-54, -14), (-80, -26 + y * .2), (-116, y - stride * 6)], 13, VERMILION, key=1.4)
    for x, y in along("58,-66 40,-50 20,-28", 6):
        p.brush([(x + 4, y + 4), (x - 12, y - 8), (x - 30, y - 6 - stride * 5)], 11, VERMILION, key=1.4)
    p.shape("-60,-4 -46,-24 -10,-22 18,-28 40,-54 58,-66! 58,-80! 68,-66! 84,-52 102,-34 96,-24 78,-32 64,-36! 56,-10 "
            "46,18 14,26 -22,22 -50,20", coat, 2.4)
    p.shape("-24,-26! -4,-22 16,-30! 16,6! -22,8!", PRUSSIAN, 1.8)
    p.line("-19,2 12,0", 3, GOLD)
    p.line("90,-44! 84,-30! 50,-24 16,-26", 2.2, MADDER)
    p.line("16,-12 36,-2 53,-4", 5, VERMILION)
    p.dot(74, -52, 2.6, SUMI)


@animation
def light(p, frame):
    """A cavalry charge."""
    with fading(p, frame, 5):
        for i, x in enumerate(range(-104, 110, 42)):
            age = frame - i * .8
            if age >= 0:
                puff(p, x, 84 - age * 5 + i % 2 * 12, min(38, 18 + age * 6), pale(OCHRE, .55))
    impact(p, 14, -6, 104, frame - 3, TEXT_YELLOW, 2)
    if frame < 6:
        x = (-34, -24, -8, 8, 26, 46)[frame]
        for y, length in ((-66, 70), (-38, 104), (22, 96), (48, 80)):
            p.brush(along([(x - 20 - length, y), (x, y)], 3), 6, TEXT_YELLOW, .7, key=.8)
        scale = (.8, .98, 1.14, 1.2, 1.12, .96)[frame]
        with p.faded((.6, 1, 1, 1, 1, .5)[frame]), p.at(x, 6 - frame % 2 * 8, scale, -8):
            charger(p, frame % 2)


@animation
def holy(p, frame):
    """A war fan sweeps, and a ring of talismans closes and bursts."""
    with fading(p, frame, 6):
        seal = (60, 92, 108, 112, 112, 118, 128, 136)[frame]
        p.dot(0, 0, seal + 12, p.glow(VIOLET), .7)
        star = corners([polar(0, 0, seal, frame * 9 + i * 144 - 126) for i in range(5)])
        for weight, ink in ((7, PLUM), (3.4, pale(VIOLET, .7))):
            p.ring(0, 0, seal, weight, ink)
            if frame:
                p.line(star, weight, ink, closed=True)
        impact(p, 0, 0, 100, frame - 4, VIOLET, 4)
        for i in range(6):
            turn = i * 60 + frame * 17
            with p.at(*polar(0, 0, (70, 100, 108, 92, 72, 96, 110, 120)[frame], turn), .6 + .4 * math.sin(frame * .42),
                      turn + 76):
                emblems.talisman(p)
    if frame < 5:
        with p.faded((.7, 1, 1, 1, .4)[frame]), p.at(0, 50, 1, (-48, -24, 4, 22, 26)[frame]), p.at(0, -48, 2.6):
            emblems.war_fan(p)


@animation
def none(p, frame):
    """A plain burst."""
    with fading(p, frame, 5):
        if frame >= 2:
            p.ring(0, 0, 60 + frame * 11, 22 - frame * 2.8, WASHI, .85)
            sparks(p, 0, 0, min(146, 84 + frame * 12), SHELL, 9, 16, 14 - frame * 1.5)
        if frame < 5:
            flash(p, 0, 0, (46, 96, 130, 104, 56)[frame], pale(GOLD, .2), frame // 2)
