"""The furniture of courts, shops and waysides. Each stands on `x, y`."""
from kit import furniture, heavens, land, works
from kit.ink import box, corners, oval, polar
from kit.palette import *
from kit.ui import crest, leaf

CAST_IRON = dark(INDIGO, .45)


def candle(p, x, y, scale):
    with p.at(x, y, scale):
        p.shape("-44,0! -30,-14 -6,-22! -5,-190! -26,-204! 26,-204! 5,-190! 6,-22! 30,-14 44,0!", LACQUER, 2, BARK)
        p.shape("-7,-204! -10,-270! 10,-270! 7,-204!", SHELL, 1.6)
        heavens.halo(p, 0, -296, 190, opacity=.7)
        p.shape("0,-272 -11,-290 2,-334! 12,-292", p.bokashi((0, VERMILION), (.5, GOLD), (1, SHELL)), 0)


def koban(p, x, y, scale, turn=0):
    with p.at(x, y, scale, turn):
        p.shape(oval(0, 0, 26, 14), leaf(p), 1.6, dark(BARK))
        p.line("-17,0 18,0", 15, BARK, .45, "1 4")


def gold_heap(p, x, y, w, rng, scale=1):
    for row in range(int(w / 42 / scale), -1, -1):
        half = w / 2 - row * 21 * scale
        for _ in range(int(half / 11 / scale) + 1):
            koban(p, x + rng.uniform(-half, half), y - row * 12 * scale, scale, rng.uniform(-25, 25))


def kettle(p, x, y, scale, rng):
    """An iron pot on a clay brazier."""
    with p.at(x, y, scale):
        furniture.shadow(p, 110)
        p.shape("-56,0! -92,-50 -84,-110! 84,-110! 92,-50 56,0!",
                p.bokashi((0, mix(BARK, VERMILION, .3)), (1, dark(BARK, .5)), across=True), 2.6)
        p.shape("-40,-40! -34,-78 0,-90 34,-78 40,-40!", SUMI, 2)
        heavens.flames(p, 0, -42, 54, 46, rng)
        p.shape("-60,-108! -80,-150 -62,-196 -36,-206! 36,-206! 62,-196 80,-150 60,-108!",
                p.bokashi((0, pale(CAST_IRON, .3)), (1, CAST_IRON), across=True), 2.6)
        for level in (-184, -168, -152, -136):
            p.line([(-64, level), (0, level + 6), (66, level)], 4, pale(CAST_IRON, .4), dash="4 9")
        p.shape(oval(0, -207, 40, 9), mix(BARK, GOLD, .4), 2)
        p.shape(oval(0, -219, 8), GOLD, 1.6)
        for u in (-82, 82):
            p.line(oval(u, -164, 11, 17), 4, closed=True)


def cauldron(p, x, y, scale, rng):
    with p.at(x, y, scale):
        for u in (-150, 150, 30):
            works.post(p, (u, 0 if u != 30 else -20), (-u * .08, -400), 10, BARK)
        heavens.flames(p, 0, 0, 190, 130, rng)
        p.line("-90,-170 0,-280! 90,-170", 4)
        p.line("0,-280 0,-370", 4)
        p.shape("-104,-170! -96,-100 -50,-62 50,-62 96,-100 104,-170!", p.bokashi((0, CAST_IRON), (1, MADDER)), 3)
        p.shape(oval(0, -170, 106, 24), mix(MOSS, TEXT_YELLOW, .25), 5)
        for i in range(16):
            p.shape(oval(rng.uniform(-80, 80), -172 - i * i * .7, rng.uniform(6, 15)), pale(MOSS, .4), 1.4, PINE)


def anvil(p, x, y, scale, rng):
    """An anvil on a stump, under a blade at forging heat."""
    with p.at(x, y, scale):
        furniture.shadow(p, 140)
        p.shape("-104,0! -90,-70! 90,-70! 104,0! 0,14", BARK, 3)
        p.shape(oval(0, -70, 90, 16), works.WOOD, 2.6)
        p.shape("-62,-68! -56,-128! 56,-128! 62,-68!", p.bokashi((0, pale(INDIGO, .3)), (1, SUMI)), 3)
        p.shape("-56,-128! -42,-142! 68,-142! 56,-128!", pale(INDIGO, .5), 2.6)
        heavens.halo(p, -20, -144, 200, OCHRE, .7)
        heat = p.bokashi((0, VERMILION), (.4, SHELL), (.7, VERMILION), (1, SUMI), across=True)
        p.brush("-190,-136 -20,-146 190,-140", 15, heat, .4, .1, .6, key=1.6)
        for _ in range(30):
            angle, reach = rng.uniform(190, 350), rng.uniform(40, 190)
            p.brush([polar(-20, -146, reach, angle), polar(-20, -146, reach + 36, angle)], 4.5, heavens.LAMP, .8)


def furnace(p, x, y, scale, rng):
    with p.at(x, y, scale):
        p.shape("-170,0! -150,-170 -70,-290 -56,-380! 56,-380! 70,-290 150,-170 170,0!",
                p.bokashi((0, dark(BARK)), (1, mix(OCHRE, VERMILION, .4))), 3.4)
        p.shape("-100,-40! -86,-150 0,-200 86,-150 100,-40!", dark(MADDER, .6), 3.4)
        heavens.flames(p, 0, -40, 170, 170, rng)
        works.rampart(p, -170, 170, -44, 10, rng, 27)
        furniture.sacred_rope(p, "-76,-310 0,-296 76,-310", 13)


def pedlars_pack(p, x, y, scale):
    with p.at(x, y, scale):
        furniture.shadow(p, 130)
        for u in (-96, 96):
            works.post(p, (u, 0), (u * .9, -420), 12, BARK)
        for row in range(5):
            p.shape(box(-88, -92 - row * 62, 176, 62), mix(works.WOOD, MADDER, .4 * (row % 2)), 2.4)
            p.line([(-16, -68 - row * 62), (0, -54 - row * 62), (16, -68 - row * 62)], 4, GOLD)
        p.shape("-100,-340! -106,-400 -40,-436 40,-436 106,-400 100,-340!", p.pattern("shippo", PINE, WASHI, .9), 2.6)
        for side in (-1, 1):
            p.shape([(0, -432, 1), (side * 26, -470), (side * 60, -466, 1), (side * 34, -438)], PINE, 2)


def spread_cloth(p, left, right, top, foot, ink):
    p.shape(corners([(left + 70, top), (right - 70, top), (right, foot), (left, foot)]),
            p.pattern("asanoha", ink, pale(ink, .3), 1.4), 3)


def bench(p, x, y, w):
    for u in (20, w - 20):
        works.post(p, (x + u, y), (x + u, y - 130), 20, BARK)
    p.shape(corners([(x + 26, y - 190), (x + w - 26, y - 190), (x + w, y - 150), (x, y - 150)]), VERMILION, 2.6)
    p.shape(box(x, y - 150, w, 62), p.bokashi((0, VERMILION), (1, MADDER)), 2.6)


def parasol(p, x, y, h):
    works.post(p, (x, y), (x, y - h), 10, BARK)
    with p.at(x, y - h, 1, -5):
        p.shape("-340,70! -170,-4 0,-50! 170,-4 340,70! 0,96", p.bokashi((0, VERMILION), (1, MADDER)), 3)
        for u in range(-320, 340, 32):
            p.line([(0, -48), (u, 96 - u * u / 4400)], 1.4, opacity=.6)
        p.shape(box(-12, -70, 24, 26), SUMI, 2)


def rice_rack(p, left, right, y, h, rng):
    for x in (left, (left + right) / 2, right):
        for lean in (-.2, .2):
            works.post(p, (x + h * lean, y), (x - h * lean * .2, y - h * 1.1), h / 26, BARK)
    for x in range(left + 14, right, int(h / 8)):
        with p.at(x, y - h * .94, h / 200, rng.uniform(-4, 4)):
            p.shape("-7,0! 7,0! 9,22 22,116! 0,124 -22,116! -9,22", p.bokashi((0, MOSS), (.35, GOLD), (1, OCHRE)), 1.4)
            for u in (-10, 0, 10):
                p.brush([(u * .3, 22), (u * 1.4, 116)], 1.4, BARK)
            p.line("-8,18 8,18", 3, BARK)


def court_blind(p, left, right, top, foot):
    """A reed blind bound in brocade, thin enough to show a shadow through."""
    p.rect(left, top, right - left, foot - top, mix(MOSS, GOLD, .6), .62)
    p.line([((left + right) / 2, top), ((left + right) / 2, foot)], right - left, dark(BARK), .5, "1.6 5")
    brocade, count = p.pattern("kikko", PINE, GOLD, .5), round((right - left) / 250)
    for i in range(count + 1):
        p.shape(box(left + (right - left) * i / count - 13, top, 26, foot - top), brocade, 1.6)
    p.shape(box(left - 13, top, right - left + 26, 70), brocade, 2)
    works.post(p, (left - 13, foot), (right + 13, foot), 14, OCHRE)
    for u in (.17, .83):
        tassel(p, left + (right - left) * u, top + 70, 170)


def tassel(p, x, y, drop):
    p.cord([(x, y), (x, y + drop)], 4, VERMILION)
    with p.at(x, y + drop):
        p.shape("-8,0! 8,0! 19,110! -19,110!",
                p.bokashi((.3, SHELL), (.32, VERMILION), (.68, VERMILION), (.7, SUMI)), 2)
        p.shape(oval(0, 0, 12), GOLD, 1.6)


def gift_stand(p, x, y, scale):
    """A white cypress tray on its pierced foot, heaped with gold."""
    with p.at(x, y, scale):
        furniture.shadow(p, 90)
        p.shape(box(-54, -80, 108, 80), pale(OCHRE, .6), 2)
        p.shape("0,-62! 20,-36 0,-20 -20,-36", dark(BARK), 1.4)
        for row, count in enumerate((4, 3, 2)):
            for i in range(count):
                koban(p, (i - (count - 1) / 2) * 38, -108 - row * 15, .95)
        p.shape(box(-88, -104, 176, 24), WASHI, 2)


def grave(p, x, y, scale):
    """A stupa of five stones."""
    wipe = p.bokashi((0, pale(land.STONE, .4)), (1, mix(land.STONE, INDIGO, .4)), across=True)
    with p.at(x, y, scale):
        furniture.shadow(p, 130)
        for stone in (box(-96, -24, 192, 24), box(-62, -100, 124, 76), oval(0, -146, 58, 50),
                      "-68,-184! -78,-214! -44,-218 -22,-252! 22,-252! 44,-218 78,-214! 68,-184!",
                      "-16,-252! -32,-280! 32,-280! 16,-252!", "-14,-280! -24,-300 0,-330! 24,-300 14,-280!"):
            p.shape(stone, wipe, 2.6)
        for patch in ("-62,-60 -44,-40 -20,-26", "-70,-212 -44,-216 -26,-244", "-92,-20 -40,-22 10,-22"):
            p.brush(patch, 13, MOSS, opacity=.85)
        crest(p, 0, -146, 22, 0, dark(land.STONE, .5))


def globe(p, x, y, scale):
    """A globe of the whole earth on a turned stand, as the foreign priests carry."""
    with p.at(x, y, scale):
        furniture.shadow(p, 80)
        p.shape("-54,0! -42,-22! 42,-22! 54,0!", dark(BARK), 2)
        works.post(p, (0, -22), (0, -74), 12, BARK)
        p.shape(oval(0, -160, 84), p.bokashi((0, pale(ASAGI, .3)), (1, PRUSSIAN)), 2.4)
        for land_mass in ("-56,-196 -24,-214 4,-192 -8,-166 -44,-170", "12,-148 44,-158 60,-126 34,-100 16,-118",
                          "-46,-120 -22,-128 -20,-104 -40,-96"):
            p.shape(land_mass, pale(OCHRE, .25), 1.6)
        for rx in (30, 62):
            p.add(f'<ellipse cx="0" cy="-160" rx="{rx}" ry="84" fill="none" stroke="{SUMI}" stroke-width="1.2" '
                  'opacity=".6"/>')
        p.add(f'<path d="M-84 -160h168" fill="none" stroke="{SUMI}" stroke-width="1.2" opacity=".6"/>')
        p.add(f'<path d="M-98 -160A98 98 0 0 1 98 -160" fill="none" stroke="{GOLD}" stroke-width="7"/>')
        works.post(p, (-98, -160), (-98, -74), 7, GOLD)
        works.post(p, (98, -160), (98, -74), 7, GOLD)
        works.post(p, (-98, -74), (98, -74), 7, GOLD)


def tea_box(p, x, y, scale):
    """A worn paulownia box for a treasured tea piece, tied with a braided cord."""
    kiri = mix(works.WOOD, SHELL, .45)
    with p.at(x, y, scale):
        furniture.shadow(p, 80)
        p.shape(box(-70, -86, 140, 86), p.bokashi((0, kiri), (1, mix(kiri, BARK, .35))), 2.2)
        p.shape(corners([(-76, -98), (76, -98), (70, -80), (-70, -80)]), pale(kiri, .2), 2.2)
        for u in (-40, 10, 46):
            p.line([(u, -74), (u + 6, -14)], 1, dark(kiri, .3), opacity=.6)
        p.line("-2,-98 -2,0", 6, PLUM)
        p.line("-72,-52 72,-52", 6, PLUM)
        p.shape("-2,-98! -26,-122 -30,-104! -2,-98! 24,-124 30,-106!", PLUM, 1.6)

