"""Icons: an emblem on a tile (modifiers), a medal (arms and jobs), a lozenge (elements) or by itself (items)."""
from interface import emblems
from interface.sheet import Catalogue
from kit.ink import box
from kit.palette import (BARK, GOLD, INDIGO, LACQUER, MADDER, PINE, PLUM, PRUSSIAN, SHELL, TEXT_CYAN,
                         TEXT_YELLOW, VERMILION, WASHI, dark, mix, pale)
from kit.ui import leaf

PICTURES = Catalogue("Images/Icons")
SIZE = 64

MODIFIERS = {"atk": emblems.sword, "spell": emblems.war_fan, "def": emblems.tortoiseshell, "spd": emblems.feather}
ITEMS = {"weapon": emblems.sword, "armor": emblems.cuirass, "shield": emblems.mantlet, "ring": emblems.jewel_ring,
         "crystal": emblems.crystal}
RANGED, SPEAR, CAVALRY = (emblems.bow, MADDER), (emblems.spear, PRUSSIAN), (emblems.horse, PINE)
STRATAGEM = emblems.war_fan, PLUM
WEAPONS = {"ranged": RANGED, "spear": SPEAR, "cavalry": CAVALRY, "other": STRATAGEM}
ELEMENTS = {"fire": RANGED, "ice": SPEAR, "light": CAVALRY, "holy": STRATAGEM, "none": (emblems.burst, BARK)}
JOBS = {"idle": (emblems.teacup, BARK), "party": (emblems.banner, MADDER), "sub": (emblems.pennant, PRUSSIAN),
        "agriculture": (emblems.rice, PINE), "business": (emblems.koban, PLUM), "policing": (emblems.lantern, INDIGO),
        "training": (emblems.practice_swords, PRUSSIAN)}
SCHOOLS = {"sword": (emblems.sword, INDIGO), "spear": SPEAR, "cavalry": CAVALRY, "gun": (emblems.gun, MADDER),
           "bow": RANGED, "spell": STRATAGEM, "heal": (emblems.gourd, PINE), "buff": (emblems.drum, PRUSSIAN),
           "debuff": (emblems.talisman, PLUM)}
FORGE = {"generate": (emblems.hammer, MADDER), "reroll": (emblems.flame, INDIGO)}
WARES = {kind: (emblem, INDIGO) for kind, emblem in ITEMS.items()}
HERO_TYPES = {"str": (emblems.sword, MADDER), "int": (emblems.scroll, PRUSSIAN), "agi": (emblems.feather, PINE)}


def icon(name, draw, *arguments, size=SIZE):
    """Enters a drawing made about the origin of a 64-unit square."""
    def centred(p):
        with p.at(size / 2, size / 2, size / SIZE):
            draw(p, *arguments)
    PICTURES.enter(name, size, size, centred)


def enamel(p, ink):
    return p.bokashi((0, pale(ink, .16)), (1, dark(ink, .25)))


def modifier(p, emblem, raised):
    p.rect(-32, -32, 64, 64, LACQUER, radius=5)
    p.rect(-30, -30, 60, 60, GOLD, radius=3.5)
    p.rect(-28, -28, 56, 56, enamel(p, mix(VERMILION, MADDER, .5) if raised else PRUSSIAN), radius=2)
    with p.at(-4, -3, .84):
        emblem(p)
    with p.at(17, 15, 1, 0 if raised else 180):
        arrow = "0,-14! 12.5,2! 5,2! 5,13! -5,13! -5,2! -12.5,2!"
        p.line(arrow, 4.6, LACQUER, closed=True)
        p.fill(arrow, TEXT_YELLOW if raised else TEXT_CYAN)


def medal(p, emblem, ink):
    p.dot(0, 0, 32, LACQUER)
    p.dot(0, 0, 30.4, leaf(p))
    p.dot(0, 0, 28, enamel(p, ink))
    with p.at(scale=.8):
        emblem(p)


def lozenge(p, emblem, ink):
    with p.at(turn=45):
        for half, fill in ((25, LACQUER), (23.6, GOLD), (21.6, enamel(p, ink))):
            p.rect(-half, -half, 2 * half, 2 * half, fill, radius=half - 17)
    with p.at(scale=.74):
        emblem(p)


def heart(p):
    outline = "0,-13! 10,-24 24,-21 28,-6 18,11 0,27! -18,11 -28,-6 -24,-21 -10,-24"
    p.line(outline, 6, LACQUER, closed=True)
    p.fill(outline, p.bokashi((0, pale(VERMILION, .3)), (.4, VERMILION), (1, MADDER)))
    p.line(outline, 2.2, pale(GOLD), closed=True)
    p.brush("-21,-5 -19,-15 -10,-17", 4.5, SHELL, opacity=.85)


def coin(p):
    with p.at(turn=18, scale=1.08):
        emblems.koban(p)


def tick(p):
    p.brush("-21,0 -13,8 -7,18! 6,-4 23,-21", 11, SHELL, .45, .6, .25, key=1.6)


def zoom(p):
    emblems.magnifier(p)


def option_card(ink, sign, attendant=False):
    """Stands in a portrait's place: the shadow of an officer, with what will be done to him."""
    def shadow(p, shade):
        p.fill("-120,260! -112,120 -60,86 -26,70! -26,40! 26,40! 26,70! 60,86 112,120 120,260!", shade)
        p.fill("0,-62 36,-46 46,0 32,46 0,62 -32,46 -46,0 -36,-46", shade)
        p.fill("-9,-56! -12,-84 0,-94 12,-84 9,-56!", shade)

    def draw(p):
        p.rect(0, 0, 300, 400, p.bokashi((0, dark(ink, .45)), (.6, ink), (1, pale(ink, .2))))
        p.rect(0, 0, 300, 400, p.pattern("asanoha", "none", SHELL, 1.4), .12)
        if attendant:
            with p.at(92, 150):
                shadow(p, dark(ink, .75))
            with p.at(212, 212, .74):
                shadow(p, pale(ink, .55))
        else:
            with p.at(150, 150):
                shadow(p, dark(ink, .75))
        with p.at(*((212, 312, .8) if attendant else (150, 270))):
            p.dot(0, 0, 56, LACQUER)
            p.dot(0, 0, 52, leaf(p))
            p.dot(0, 0, 46, enamel(p, PINE if sign == "+" else VERMILION))
            p.fill(box(-29, -7, 58, 14), WASHI)
            if sign == "+":
                p.fill(box(-7, -29, 14, 58), WASHI)
    return draw


def enter_icons():
    for stat, emblem in MODIFIERS.items():
        icon(f"buff_{stat}", modifier, emblem, True)
        icon(f"debuff_{stat}", modifier, emblem, False)
    for kind, emblem in ITEMS.items():
        icon(f"item_{kind}", emblem)
    for family, mount, table, size in (("weapon", medal, WEAPONS, SIZE), ("element", lozenge, ELEMENTS, SIZE),
                                       ("job", medal, JOBS, SIZE), ("school", medal, SCHOOLS, 128),
                                       ("forge", medal, FORGE, 128), ("type", medal, HERO_TYPES, 192),
                                       ("ware", medal, WARES, 192)):
        for name, (emblem, ink) in table.items():
            icon(f"{family}_{name}", mount, emblem, ink, size=size)
    for draw in (heart, coin, zoom):
        icon(draw.__name__, draw)
    icon("equipped", medal, tick, PINE)
    PICTURES.enter("option_add", 300, 400, option_card(INDIGO, "+"))
    PICTURES.enter("option_remove", 300, 400, option_card(BARK, "-"))
    PICTURES.enter("option_remove_sub", 300, 400, option_card(PLUM, "-", attendant=True))


enter_icons()
