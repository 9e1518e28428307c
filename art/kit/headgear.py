"""Hair, hats and helmets. Each style draws `back` (behind the head) and then its front."""
from kit.faces import ear, strands
from kit.ink import along, oval, polar
from kit.palette import *
from kit.ui import crest, leaf

IRON = mix(SUMI, INDIGO, .35)


def sheen(o):
    return mix(o.hair_ink, ASAGI if o.age <= 55 else SUMI, .38)


def side_hair(p, o, rng):
    p.shape("176,84! 182,112 178,130! 192,152 196,190! 205,170 222,166 218,216! 238,190 246,148 236,106 208,74!", o.hair_ink, 1.4)
    strands(p, "178,92 176,128 192,170", "204,88 208,118 214,150", "222,88 238,112 243,150", 17, 1.1, sheen(o), rng)
    strands(p, "177,104 173,130 189,160 191,184", "183,101 183,127 196,154 196,176", "194,98 196,124 204,148 202,168", 26, 1.3, o.hair_ink, rng)
    p.brush("108,82 94,102 86,134", 8, o.hair_ink, key=.8)
    ear(p, o)


def full_hair(p, o, rng):
    side_hair(p, o, rng)
    p.shape("88,132! 88,100 110,68 154,54 204,66 236,106! 200,128 180,130! 172,108 150,101 122,108! 106,104 95,114", o.hair_ink, 2, dark(o.hair_ink, .3))
    strands(p, "92,112 122,104 160,100 182,126", "100,84 136,76 178,84 208,108", "140,60 178,62 206,72 232,104", 24, 1.1, sheen(o), rng)
    strands(p, "98,118 122,114 156,107 173,120", "99,108 124,104 160,99 180,114", "103,98 129,94 168,92 190,108", 34, 1.4, o.hair_ink, rng)


def whisk(p, o, rng):
    guides = "204,44 212,50", "214,20 236,40", "226,4 258,16 268,52"
    strands(p, *guides, 14, 8, o.hair_ink, rng, 5)
    strands(p, *guides, 7, 1, sheen(o), rng, 5)
    p.brush("190,76 200,58 211,42", 17, o.trim, .5, 1, .9, key=1.8)
    p.line("190,76 200,58 211,42", 16, SUMI, .7, "1.2 4")


def headband(p, o, _):
    p.shape("238,112! 262,92 292,96! 276,104 270,116! 256,112", o.band, 2)
    p.shape("238,114! 268,130 282,172! 266,160 254,164! 252,138", o.band, 2)
    p.shape("88,108! 130,100 190,104 238,104! 241,122! 190,124 130,119 85,127!", o.band, 2.2)
    p.brush("150,110 196,115 236,112", 1.3, opacity=.6)
    p.shape(oval(241, 113, 8, 10), o.band, 2)
    p.shape("102,104! 126,100 150,101! 150,120! 126,119 100,123!", IRON, 1.6)
    crest(p, 125, 110, 8, o.crest, GOLD)


def shaved(p, o, rng):
    p.fill("150,68 113,82 97,110! 140,116 186,120! 204,84", p.bokashi((0, ASAGI, .95), (1, ASAGI, 0)))
    side_hair(p, o, rng)
    p.shape("220,92! 234,74 226,54 196,48 154,54! 148,60 152,69! 182,68 202,76", o.hair_ink, 2)
    strands(p, "156,58 156,65", "194,53 192,63", "228,68 214,78", 3, 1.1, sheen(o), rng)
    p.brush("211,50 206,60 201,72", 9, SHELL, .5, 1, 1, key=1.2)


def tea_whisk(p, o, rng):
    whisk(p, o, rng)
    full_hair(p, o, rng)
    p.brush("108,104 90,124 82,156 86,184", 2.6, o.hair_ink)


def banded(p, o, rng):
    whisk(p, o, rng)
    full_hair(p, o, rng)
    headband(p, o, rng)


def mane(p, o, rng):
    for ink, count, weight, reach in ((o.hair_ink, 46, 22, 128), (sheen(o), 40, 1.4, 120)):
        for i in range(count):
            a = 175 + 250 * i / count
            p.brush([polar(166, 138, 60, a - 8), polar(166, 138, 92, a), polar(170, 138, reach + rng.uniform(-18, 6), a + 17)],
                    weight, ink, .25, .8, 0, key=.9 if weight > 2 else 0)


def wild(p, o, rng):
    full_hair(p, o, rng)
    strands(p, "112,84 180,84", "96,102 176,106", "78,130 126,128 186,132", 8, 9, o.hair_ink, rng, 9)


def bald(p, o, _):
    p.fill("150,68 113,82 97,110! 150,116 186,136 200,170! 225,166 226,124 199,80", p.bokashi((0, ASAGI, .7), (.75, ASAGI, 0)))
    ear(p, o)


def cowl_back(p, o, _):
    p.shape("150,48 100,66 76,130 72,210 60,290 150,320 268,300! 256,220 248,130 216,66", dark(o.band, .18), 3)


def cowl(p, o, _):
    shade = mix(o.band, INDIGO, .4)
    p.shape("80,132! 84,92 112,56! 160,46 214,56! 242,120 252,200 284,284! 252,282! 236,312! 190,318 138,340! 92,306 74,250 72,190 80,132! "
            "83,190 94,244 124,272 168,258 196,216 202,170 194,128! 140,118",
            p.bokashi((.45, o.band), (1, shade), across=True), 3)
    for fold in ("86,112 140,98 204,112 238,150", "100,80 150,70 214,84", "204,132 222,190 208,256 160,294 104,288",
                 "232,150 238,230! 252,282", "226,250 190,300 140,322", "78,236 92,284 120,314"):
        with p.at(2, 4):
            p.brush(fold, 13, INDIGO, opacity=.2)
        p.brush(fold, 3.2, peak=.25)


def court_cap(p, o, rng):
    side_hair(p, o, rng)
    cap = ("92,112! 100,66 122,18 160,2 204,14 222,56 232,112! 190,100 140,98" if o.crest % 2 else
           "92,112! 104,74 136,34! 176,44 214,18! 252,52! 228,76 232,112! 190,100 140,98")
    p.shape(cap, IRON, 3)
    with p.clip(cap):
        for y in range(10, 110, 9):
            p.brush([(90, y + 10), (140, y - rng.uniform(0, 5)), (190, y + rng.uniform(0, 4)), (250, y + 8)], 1.6, ASAGI, opacity=.25)
        p.brush("140,24 128,60 134,98", 7)
    p.brush("92,111 140,98 190,100 232,112", 7, o.trim, .5, .8, .8, key=1.2)
    p.cord("194,104 200,170 190,232 140,272", 2.4, SHELL)


def soft_cap(p, o, rng):
    side_hair(p, o, rng)
    p.shape("92,104 80,78 112,48 176,38 238,58 262,104 240,128 170,100", p.pattern("shippo", o.trim, dark(o.trim, .35), .7), 3)
    p.shape("90,98! 140,86 196,94 238,114! 236,132! 192,114 138,105 88,116!", dark(o.trim, .45), 2.4)
    p.brush("150,52 200,62 236,92", 2.4)


def lames(p, top, bottom, lacing, rows=4):
    """Overlapping laced plates between an upper and a lower edge."""
    tops, bottoms = along(top, 7), along(bottom, 7)

    def course(t):
        return [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(tops, bottoms)]
    height = abs(bottoms[3][1] - tops[3][1]) / rows
    for i in reversed(range(rows)):
        upper, lower = course(i / rows), course((i + 1) / rows)
        plate = [(*upper[0], 1), *upper[1:-1], (*upper[-1], 1), (*lower[-1], 1), *lower[-2:0:-1], (*lower[0], 1)]
        p.shape(plate, IRON, 2.2)
        with p.clip(plate):
            p.line(course((i + .45) / rows), height * .64, pale(lacing, .28 * (i % 2)), dash="4.2 1.7")
            p.line(course((i + .88) / rows), 1.4, GOLD)


def helmet_back(p, o, _):
    lames(p, "80,122 160,104 234,116", "44,226 170,250 290,226", o.lacing)
    p.cord("84,140 85,200 98,254 130,275", 5, o.band)


def ornament(p, o):
    gold = leaf(p)
    with p.at(126, 104):
        if o.ornament == "moon":
            p.shape("-86,-84! -58,-26 4,-4 72,-30 104,-96! 60,-46 4,-26 -50,-42", gold, 2)
        elif o.ornament == "sun":
            for a in range(0, 360, 20):
                p.brush([polar(0, -48, 20, a), polar(0, -48, 52, a)], 10, GOLD, .3, .8, key=1.2)
            p.shape(oval(0, -48, 27, 29), VERMILION, 2.2)
        elif o.ornament == "ring":
            p.shape(oval(0, -46, 38, 40), gold, 2.2)
            crest(p, 0, -46, 31, o.crest, IRON)
        for flip, narrow in ((False, 1), (True, .74)):
            with p.group(f'transform="scale({-narrow if flip else narrow} 1)"'):
                if o.ornament == "blades":
                    p.shape("2,0! 28,-16 42,-52 64,-84! 54,-88! 56,-102! 40,-96! 26,-104! 26,-58 18,-28 0,-16!", gold, 2)
                elif o.ornament == "horns":
                    p.shape("54,-12 92,-24 110,-60 92,-100! 92,-64 76,-44 50,-38 44,-24", p.bokashi((0, SHELL), (1, OCHRE)), 2.4)
                    p.brush("56,-40 52,-26 60,-12", 7, GOLD, .5, .8, .8, key=1.6)
                elif o.ornament == "fern":
                    for i, (x, y) in enumerate(along("4,-10 34,-40 52,-92", 9)):
                        for dx, dy in ((26 - i * 1.6, -4), (-14 + i, -18)):
                            p.brush([(x, y), (x + dx, y + dy)], 8, GOLD, key=1)
                    p.brush("4,-10 34,-40 54,-102", 4, GOLD, key=1)
        p.shape(oval(0, -4, 13), gold, 1.8)
        crest(p, 0, -4, 9, o.crest, IRON)


def helmet(p, o, _):
    p.fill("88,128! 204,128! 204,160! 88,152!", p.bokashi((0, INDIGO, .45), (1, INDIGO, 0)))
    p.shape("200,130! 228,130! 226,190 208,222! 202,180", IRON, 1.5)
    shell = {0: IRON, 1: MADDER, 2: IRON, 3: dark(OCHRE, .35)}[o.crest % 4]
    tall = o.ornament == "tall"
    bowl = "86,124! 98,70 130,16 176,-2! 204,30 226,80 236,128!" if tall else "84,124! 94,80 128,52 170,46 214,66 237,128!"
    p.shape(bowl, p.bokashi((0, pale(shell, .3)), (.45, shell), (1, dark(shell, .4)), across=True), 3)
    with p.clip(bowl):
        for x in range(92, 240, 17):
            p.brush([(174, 0) if tall else (164, 46), (164 + (x - 164) * .78, 76), (x, 126)], 1.8, GOLD, .7, opacity=.7)
    visor = "62,134! 88,112 140,104 190,112 214,134! 170,127 116,124"
    p.shape(visor, dark(shell, .25), 2.6)
    p.brush("64,133 116,123 170,126 212,133", 3.2, GOLD, head=.5, tail=.5)
    for wing, x in (("198,116! 226,102 254,104! 256,130 246,156! 224,152 204,160! 204,136", 229),
                    ("84,114! 68,104 50,106! 50,128 58,150! 70,146 82,150! 78,132", 65)):
        p.shape(wing, dark(o.lacing, .25), 5)
        p.line(wing, 2, GOLD, closed=True)
        crest(p, x, 129, 15 if x > 100 else 10, o.crest, GOLD)
    ornament(p, o)
    for cord in ("205,162 200,214 172,254 132,274", "130,274 108,280 106,292 130,276 154,294 158,282 130,274"):
        p.cord(cord, 5, o.band)


def field_hat(p, o, rng):
    side_hair(p, o, rng)
    p.fill("88,124! 204,124! 204,170! 88,160!", p.bokashi((0, INDIGO, .5), (1, INDIGO, 0)))
    hat = "22,132! 92,86 156,36! 222,86 294,138! 226,134 150,126 80,128"
    p.shape(hat, p.bokashi((0, pale(IRON, .3)), (.5, IRON), (1, SUMI), across=True), 3)
    p.brush("26,130 90,122 160,121 290,135", 3, GOLD, head=.5, tail=.5)
    crest(p, 138, 90, 21, o.crest, GOLD)
    for cord in ("202,136 198,214 170,256 132,274", "130,274 120,296", "132,274 146,294"):
        p.cord(cord, 4.5, SHELL)


def long_back(p, o, _):
    p.shape("150,52 100,70 78,130 76,210 66,300 150,310 268,330! 256,230 246,130 214,68", o.hair_ink, 2)


def long_hair(p, o, rng):
    p.shape("126,92! 104,110 93,150 90,200 92,262! 76,256! 74,190 78,120 104,68 156,52 212,66 244,124 252,220 270,320 262,404! "
            "222,404! 226,320 212,258! 190,264! 192,200 184,150 160,112", o.hair_ink, 2)
    strands(p, "130,88 150,60", "190,134 240,124", "198,256 250,270", 13, 1.1, sheen(o), rng)
    strands(p, "216,200 246,200", "230,300 262,300", "228,400 258,400", 7, 1.1, sheen(o), rng)
    strands(p, "122,88 130,64", "92,130 84,118", "88,250 78,240", 4, 1, sheen(o), rng)
    p.brush("160,114 184,156 188,210 182,254", 1.6, o.hair_ink)
    for i, (x, y) in enumerate(((208, 92), (224, 112), (226, 86))[:1 + 2 * (o.crest % 2)]):
        for a in range(0, 360, 72):
            p.shape(oval(*polar(x, y, 8 - i, a), 6.5 - i), SHELL if i else o.trim, .9)
        p.dot(x, y, 3.4, GOLD)
    p.cord("206,96 222,140 220,176", 2, o.trim)


def tail_back(p, o, rng):
    p.shape("190,66! 214,30 256,34 280,100 274,200 296,290! 254,236 244,150 236,80", o.hair_ink, 2)
    strands(p, "214,52 222,36", "246,90 272,86", "262,230 274,220", 7, 1.1, sheen(o), rng)


def ponytail(p, o, rng):
    full_hair(p, o, rng)
    p.cord("196,54 208,60 216,72", 7, VERMILION)
    p.brush("186,124 194,180 188,250", 13, o.hair_ink, .3, .7)
    p.brush("92,120 85,170 90,236", 8, o.hair_ink, .3, .7)
    headband(p, o, rng)


# name: (back, front)
STYLES = {"topknot": (None, shaved), "whisk": (None, tea_whisk), "band": (None, banded), "wild": (mane, wild),
          "bald": (None, bald), "cowl": (cowl_back, cowl), "court": (None, court_cap), "cap": (None, soft_cap),
          "helmet": (helmet_back, helmet), "hat": (None, field_hat), "long": (long_back, long_hair),
          "tail": (tail_back, ponytail)}
ORNAMENTS = ("blades", "moon", "sun", "horns", "fern", "ring", "tall")
