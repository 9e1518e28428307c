"""The illustrations of the controls panel. An action has one colour on every device and in the legend."""
from interface import touch
from interface.sheet import Catalogue
from kit.ink import box, corners, oval
from kit.palette import (ASAGI, BARK, GOLD, INDIGO, LACQUER, MOSS, OCHRE, PINE, PLUM, PRUSSIAN, SHELL, SUMI, VERMILION,
                         WASHI, dark, mix, pale)

PICTURES = Catalogue("Images/UI")
SIZE = 760, 420

MOVE, SUBMIT, CANCEL = dark(OCHRE, .12), VERMILION, mix(PRUSSIAN, ASAGI, .15)
SHOULDER, FULL_SCREEN = mix(PINE, MOSS, .35), pale(PLUM, .15)
UNUSED = mix(LACQUER, WASHI, .16)
LEGEND = {"move": MOVE, "submit": SUBMIT, "cancel": CANCEL, "shoulder": SHOULDER, "full_screen": FULL_SCREEN}

ARROWS = {"up": 0, "right": 90, "down": 180, "left": 270}
KEY_INKS = {key: ink for keys, ink in ((("W", "A", "S", "D", *ARROWS), MOVE), (("Enter", "Space", "Z"), SUBMIT),
                                       (("Esc", "X"), CANCEL), (("Q", "E"), SHOULDER), (("F11",), FULL_SCREEN))
            for key in keys}
KEY_PITCH = 50
# A key is its name, followed by its width in pitches when that is not 1. "_" is a blank cap and "~" a gap.
KEY_ROWS = ("Esc:1.4 ~:.3 _ _ _ _ ~:.3 _ _ _ _ ~:.3 _:.9 _:.9 F11:1.1 _:.8",
            "_ _ _ _ _ _ _ _ _ _ _ _ _:2",
            "_:1.4 Q W E _ _ _ _ _ _ _ _ _:1.6",
            "_:1.7 A S D _ _ _ _ _ _ _ Enter:2.3",
            "_:2.2 Z X _ _ _ _ _ _ _:1.8 up _",
            "_:1.3 _:1.2 _:1.2 Space:5.1 _:1.1 _:1.1 left down right")


def lacquer(p):
    return p.bokashi((0, mix(LACQUER, BARK, .4)), (1, mix(LACQUER, BARK, .1)))


def casing(p, x, y, w, h, radius):
    p.rect(x - 5, y - 5, w + 10, h + 10, LACQUER, radius=radius + 5)
    p.rect(x - 2.5, y - 2.5, w + 5, h + 5, GOLD, radius=radius + 2.5)
    p.rect(x, y, w, h, lacquer(p), radius=radius)


def key_cap(p, x, y, w, h, ink):
    p.rect(x, y, w, h, LACQUER, radius=8)
    p.rect(x + 1.5, y + 1.5, w - 3, h - 3, dark(ink, .45), radius=7)
    p.rect(x + 3.5, y + 2.5, w - 7, h - 10, p.bokashi((0, pale(ink, .04 if ink == UNUSED else .2)), (1, ink)), radius=5)


def pointer(p, x, y, turn, ink=SHELL):
    with p.at(x, y, 1, turn):
        p.fill("0,-10! 10,7! -10,7!", ink)


def key(p, name, x, y, w):
    key_cap(p, x + 1, y, w - 2, 52, KEY_INKS.get(name, UNUSED))
    if name in ARROWS:
        pointer(p, x + w / 2, y + 24, ARROWS[name])
    elif name in KEY_INKS:
        size = 26 if len(name) == 1 else 19 if w < 2 * KEY_PITCH else 23
        p.text(x + w / 2, y + 24 + size * .38, name, size, SHELL, anchor="middle")


@PICTURES.picture(*SIZE)
def controls_keyboard(p):
    casing(p, 12, 24, 736, 372, 18)
    for row, keys in enumerate(KEY_ROWS):
        x, y = 30, 42 + row * 54 + (12 if row else 0)
        for entry in keys.split():
            name, _, pitches = entry.partition(":")
            width = float(pitches or 1) * KEY_PITCH
            if name != "~":
                key(p, name, x, y, width)
            x += width


def round_button(p, x, y, r, ink):
    p.dot(x, y + 2, r + 3, LACQUER)
    p.dot(x, y + 2, r, dark(ink, .45))
    p.dot(x, y - 1, r - 1, p.bokashi((0, pale(ink, .2)), (1, ink)))


def thumb_stick(p, x, y, ink):
    p.dot(x, y, 50, LACQUER)
    p.ring(x, y, 49, 1.5, GOLD, .6)
    round_button(p, x, y, 37, ink)
    p.ring(x, y - 1, 25, 2.5, dark(ink, .35))


@PICTURES.picture(*SIZE)
def controls_gamepad(p):
    for flip, letter in ((True, "L"), (False, "R")):
        with p.at(380, 0, flip=flip):
            p.shape("108,84! 114,38 150,24 220,30 256,54 264,110!",
                    p.bokashi((0, pale(SHOULDER, .25)), (.7, SHOULDER)), 4, LACQUER)
        p.text(380 + (-184 if flip else 184), 59, letter, 27, SHELL, anchor="middle")
    half = [(110, 74), (200, 70), (270, 104), (312, 210), (332, 340), (298, 400), (240, 390), (176, 320), (100, 308)]
    shell = [(380 + x, y) for x, y in half] + [(380 - x, y) for x, y in reversed(half)]
    p.line(shell, 10, LACQUER, closed=True)
    p.fill(shell, lacquer(p))
    p.fill(shell, p.pattern("asanoha", "none", GOLD, 1.25), .08)
    p.line(shell, 2.6, GOLD, closed=True)
    arms = ((-19, -58), (19, -58), (19, -19), (58, -19), (58, 19), (19, 19))
    cross = corners([(192 + side * x, 170 + side * y) for side in (1, -1) for x, y in arms])
    p.line(cross, 7, LACQUER, closed=True)
    p.fill(cross, p.bokashi((0, pale(MOVE, .2)), (1, MOVE)))
    for dx, dy, turn in ((0, -1, 0), (1, 0, 90), (0, 1, 180), (-1, 0, 270)):
        pointer(p, 192 + dx * 39, 170 + dy * 39, turn)
        round_button(p, 566 + dx * 50, 170 + dy * 50, 27, {90: CANCEL, 180: SUBMIT}.get(turn, UNUSED))
    thumb_stick(p, 296, 246, MOVE)
    thumb_stick(p, 464, 246, UNUSED)
    for x in (316, 404):
        key_cap(p, x, 124, 40, 24, UNUSED)


def landscape(p):
    p.rect(190, 60, 380, 300, p.bokashi((0, INDIGO), (.4, PRUSSIAN), (.75, pale(OCHRE, .6))))
    p.dot(484, 150, 36, VERMILION)
    p.shape("190,300! 290,236 344,160! 386,160! 450,240 570,304! 570,360! 190,360!",
            p.bokashi((0, PRUSSIAN), (.8, ASAGI)), 2, INDIGO)
    p.fill("344,160! 386,160! 416,204! 392,190! 386,214! 368,190! 350,216! 344,190! 316,204!", SHELL)
    p.rect(190, 304, 380, 56, p.pattern("seigaiha", INDIGO, ASAGI, .8))


@PICTURES.picture(*SIZE)
def controls_touch(p):
    casing(p, 10, 44, 740, 332, 44)
    p.rect(24, 58, 712, 304, LACQUER, radius=32)
    with p.clip(box(190, 60, 380, 300)):
        landscape(p)
    p.fill(oval(31, 150, 3.5), mix(SUMI, ASAGI, .3))
    for ink, x, y, scale, control in ((MOVE, 108, 266, .52, touch.pad), (None, 108, 266, .5, touch.knob),
                                      (SHOULDER, 104, 112, .7, touch.left), (SHOULDER, 656, 112, .7, touch.right),
                                      (None, 686, 232, .56, touch.submit), (None, 624, 304, .56, touch.cancel)):
        with p.at(x, y, scale):
            if ink == MOVE:
                p.dot(0, 0, 150, ink)
            elif ink:
                p.rect(-83, -48, 166, 96, ink, radius=38)
            control(p)


def legend_key(ink):
    return lambda p: key_cap(p, 0, 0, 40, 40, ink)


for action, colour in LEGEND.items():
    PICTURES.enter(f"legend_{action}", 40, 40, legend_key(colour))
