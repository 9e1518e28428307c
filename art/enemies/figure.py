"""Busts for the enemies that have a person's shape, built from the officers' heads and costumes."""
from enemies.anatomy import coat, joined, shag, strokes
from kit import faces, headgear
from kit.costume import COSTUMES
from kit.ink import along, box
from kit.palette import BARK, OCHRE, SHELL, WASHI, dark, pale
from kit.portraits import head_space, officer


def stage(p):
    """Stands the bust back and to the right, which leaves room for a weapon."""
    return p.at(28, 32, .9)


def sitter(name, age, head, costume, **traits):
    """Nothing that tells one enemy from another is left to the name's chance."""
    plain = dict(prop="", mark="", beard="", moustache="", ornament="", midface=0, eye_size=1, gaze=.6, tilt=-4)
    return officer(name, age, "fierce", head, costume, **plain | traits)


def behind_head(p, o, rng):
    back, _ = headgear.STYLES[o.head]
    if back:
        with head_space(p, o):
            back(p, o, rng)


def body(p, o, rng):
    behind_head(p, o, rng)
    COSTUMES[o.costume](p, o)


def head(p, o, rng, hat=None, whiskers=True):
    """`hat(p, o, rng)` takes the place of the style's own hair or headgear."""
    with head_space(p, o):
        faces.skin(p, o)
        faces.furrows(p, o)
        faces.features(p, o, rng)
        (hat or headgear.STYLES[o.head][1])(p, o, rng)
        if o.mark == "veil":
            faces.veil(p, o)
        elif whiskers:
            faces.whiskers(p, o, rng)


def bust(p, o, rng, hat=None):
    body(p, o, rng)
    head(p, o, rng, hat)


def bare_chest(p, skin):
    p.shape("-50,410! -36,320 20,276 110,244 220,226 296,258 346,316 354,410!",
            p.bokashi((.2, skin), (1, dark(skin, .35))), 4)
    strokes(p, "40,312 90,312 134,330|160,328 210,302 268,302|146,336 142,370 146,404|30,316 22,360 36,404|"
               "280,304 292,350 280,404|206,250 190,290 164,318", 4.6)


def fur_vest(p, rng, ink):
    left = joined(shag("-14,350 24,300 100,272", rng, 13, -1), shag("106,284 90,340 96,410", rng, 11), "-14,410!")
    right = joined(shag("226,240 280,266 320,310", rng, 13), "320,410!", shag("196,410 216,330 222,254", rng, 11, -1))
    for side in (left, right):
        coat(p, side, pale(ink, .25), dark(ink, .3), (160, 180), rng, density=1.6)


def straw_cape(p, rng):
    for drop in (90, 45, 0):
        for guides in (("112,280 60,300", "84,320 14,326", "76,370 -30,366"),
                       ("216,250 262,272", "216,310 296,294", "200,366 336,340")):
            for ink, count, weight in ((dark(OCHRE, .3), 12, 13), (pale(OCHRE, .3), 16, 6)):
                with p.at(0, drop):
                    for straw in zip(*(along(guide, count) for guide in guides)):
                        tip = straw[2][0] + rng.uniform(-6, 6), straw[2][1] + rng.uniform(-12, 12)
                        p.brush([*straw[:2], tip], weight, ink, head=.6, key=.8)
    p.cord("110,286 146,322 218,256", 4, WASHI)


def back_banner(p, ink, crest_of):
    with p.at(292, 300, 1, 3):
        p.shape("0,-322! -70,-322! -74,-210 -66,-90! 0,-94!", SHELL, 2.4)
        p.fill(box(-68, -320, 67, 18), ink)
        crest_of(-35, -262, 26)
        p.brush("0,0 0,-170 0,-336", 6, BARK, .5, 1, 1, key=1.6)
