"""Faces, drawn on the master head: three-quarter view, facing left, on the 300 x 400 portrait card."""
from kit.heads import AXIS, bent, mirrored, symmetric, unturned
from kit.ink import along, lerp, oval, points
from kit.palette import *

FACE = ("150,66 112,80 94,112 87,144 91,165 87,188 93,218 102,243 108,262 128,273 164,264 197,238 "
        "212,204 226,170 228,124 200,78")
WHOLE_SKULL = ("154,60 113,77 94,112 87,144 91,165 87,188 93,218 102,243 108,262 128,273 164,264 197,238 "
               "214,208 233,180 241,136 230,94 200,68")
SOFT_FACE = ("150,70 114,82 97,112 91,144 92,166 90,190 96,220 108,246 118,262 132,267 164,255 194,230 210,200 "
             "222,168 222,124 198,82")

# name: (upper lid, lower lid, slant, pupil radius, where the upper lid peaks)
EYES = {"stern": (5, 7.5, 8, 5.4, .55), "glare": (7, 9.5, 10, 5, .62), "demon": (9, 12, 12, 5, .68),
        "narrow": (3.4, 3.2, 8, 5, .45), "calm": (7, 3.8, 3, 5.8, .4), "weary": (6.5, 3.5, -5, 5.2, .3),
        "bright": (8.4, 4.6, 6, 6.4, .42), "shut": (-4, 4, 1, 0, .5), "merry": (6, 1, -3, 0, .45),
        "hooded": (3, 5.5, 0, 5.6, .5), "fox": (5.5, 3.6, 12, 5.4, .5), "round": (9.5, 6.5, 2, 6.2, .45),
        "clear": (9.5, 5.6, 6, 7.6, .4), "doe": (10.5, 6, 3, 8.2, .42), "almond": (8, 5.4, 8, 7.4, .42)}
# name: (near brow, weight, peak); the far brow is the same stroke foreshortened
BROWS = {"fierce": ("133,156 150,147 172,133 191,127", 12, .68),
         "level": ("135,148 154,143 174,141 190,143", 9, .5),
         "arched": ("135,150 150,137 170,132 189,141", 7.5, .4),
         "sad": ("133,138 148,139 170,144 189,154", 8.5, .3),
         "blade": ("134,152 156,143 190,128", 7.5, .25),
         "bushy": ("133,152 150,142 172,137 193,139", 14, .55),
         "court": ("146,131 157,127 168,129", 8, .5),
         "willow": ("138,145 154,137 172,135 187,139", 4.6, .45),
         "hooked": ("134,152 158,141 175,131! 192,143", 9, .6),
         "stub": ("136,149 150,143 167,141", 13, .45),
         "drooping": ("134,144 154,136 178,141 197,164", 11, .5),
         "sword": ("134,151 154,144 176,138! 190,139", 8, .45),
         "reed": ("137,149 158,140 187,135", 5, .35)}
NOSES = {"straight": "120,152 118,168 109,190 101,205 105,212 115,214",
         "hawk": "121,152 118,165 104,182 96,201 99,213! 114,213",
         "broad": "120,156 119,172 111,190 100,200 101,212 115,216",
         "snub": "120,158 119,174 112,190 104,200 106,208 116,211",
         "fine": "118,150 119,168 113,190 107,205 110,210 118,211",
         "neat": "120,154 118,170 111,189 105,203 108,209 116,211",
         "bulb": "121,156 119,172 110,186 98,195 98,210 114,217",
         "long": "121,150 117,168 107,192 98,211 103,216 115,215"}
NOSE_FLARE = {"broad": 4, "bulb": 5, "snub": 1, "neat": -3, "fine": -4}
# name: (height of the far corner, height of the near corner)
CLOSED_MOUTHS = {"grim": (241, 245), "firm": (234, 236), "smirk": (233, 226), "smile": (228, 226), "set": (233, 233)}
# name: (near half, far half, weight)
MOUSTACHES = {"droop": ("122,220 140,222 155,235 160,258", "117,220 106,223 99,236 97,254", 8),
              "flick": ("122,221 138,225 156,224 171,211", "117,221 107,225 96,223 86,213", 8),
              "thin": ("124,222 138,223 156,232", "116,222 108,224 98,231", 4.4),
              "thick": ("119,221 138,222 158,235", "122,221 108,223 97,234", 13),
              "catfish": ("128,222 148,223 160,244 161,288", "113,222 102,226 95,246 95,282", 4.6),
              "tusks": ("121,222 144,225 168,218 184,196", "119,222 104,225 88,218 78,200", 12)}
# name: (roots, middles, tips)
CHIN_BEARDS = {"goatee": ("112,256 124,254 138,257", "109,274 124,278 141,274", "112,290 119,302 128,290"),
               "sage": ("104,250 126,255 158,250", "100,285 126,294 158,284", "100,322 112,352 134,326"),
               "tuft": ("119,247 124,247 130,247", "118,258 124,260 132,258", "120,274 124,280 130,274"),
               "spike": ("114,260 126,262 140,260", "114,284 124,288 137,284", "114,316 116,324 121,316")}


def is_fair_haired(o):
    return int(o.hair_ink[1:3], 16) > 90


def sheen(o):
    """The ink of the combed lines in hair and beard."""
    return mix(o.hair_ink, SUMI, .5) if is_fair_haired(o) else mix(o.hair_ink, ASAGI, .38)


def far_side(trail):
    """Mirror a near-side feature across the nose and foreshorten it."""
    return [(117 - (x - 133) * .56, y + 1, c) for x, y, c in points(trail)]


def strands(p, root, middle, tip, count, weight, ink, rng, scatter=0, opacity=1):
    """Combed hair: strokes spread evenly between three guide curves."""
    for a, b, c in zip(along(root, count), along(middle, count), along(tip, count)):
        c = (c[0] + rng.uniform(-scatter, scatter) * .6, c[1] + rng.uniform(-scatter, scatter))
        p.brush([a, b, c], weight, ink, opacity=opacity)


def eye(p, o, near):
    up, down, slant, pupil, peak = EYES[o.eyes]
    x0, w = (139, 40 * o.eye_size) if near else (114, -21 * o.eye_size ** .5)
    up, down = up * o.eye_size, down * o.eye_size

    def at(u, v, corner=False):
        return x0 + w * u, 169 - slant * u * (1 if near else .8) + v, corner
    upper = [at(0, 1), at(peak * .4, -up * .68), at(peak, -up), at(.8, -up * .6), at(1, 0)]
    lower = [at(1, 0), at(.72, down * .85), at(.35, down * .92), at(0, 1)]
    if pupil:
        white = [at(0, 1, True), *upper[1:-1], at(1, 0, True), *lower[1:-1]]
        p.fill(white, o.sclera)
        with p.clip(white):
            gaze = 0 if o.view == "front" else o.gaze
            x, y, _ = at(.47 + gaze * (.15 if near else -.15), (down - up) * .3 - .6)
            p.dot(x, y, pupil + .7, dark(BARK, .45))
            p.dot(x, y, pupil * .68, SUMI)
            p.dot(x - 1.8, y - 1.6, max(1.05, pupil * .45 - 1.6), SHELL)
        p.brush(lower, 1.3 if o.woman else 1.8, head=.5, tail=.4)
    p.brush(upper + [at(1.16, -.5)], 5.4 if near else 4.4, peak=.62, head=.35)
    p.brush([at(.05, -abs(up) * .6 - 3), at(.45, -abs(up) - 4.5), at(.98, -abs(up) * .5 - 4)], 1.3, opacity=.75)
    if o.woman and pupil:
        p.brush([at(.7, -up * .75), at(.98, -up * .42), at(1.2, -up * .7)], 2.6)
    if o.age > (50 if o.woman else 35):
        p.brush([at(.05, down + 2), at(.45, down + 6.5), at(.95, down + 2)], 1.4, opacity=.65)
    if o.age > 50 and near:
        for v in (3, 8):
            p.brush([at(1.08, v * .6), at(1.22, v), at(1.34, v * 1.8)], 1.3, opacity=.7)


def brows(p, o, rng):
    curve, weight, peak = BROWS[o.brows]
    for trail, w, outward in ((curve, weight, 1), (far_side(curve), weight * .85, -.6)):
        p.brush(trail, w, o.hair_ink, peak, .35, .08, key=.9 * is_fair_haired(o))
        if weight > 8.5 and o.brows != "hooked":
            for x, y in along(trail, 13)[1:-1]:
                p.brush([(x - 2 * outward, y + 2), (x + 3 * outward, y - w * .4),
                         (x + 10 * outward, y - w * rng.uniform(.55, .9))], 1.9, o.hair_ink)
    if o.brows in ("fierce", "bushy"):
        p.brush("128,136 130,146 127,157", 2)
        p.brush("121,137 121,144 123,150", 1.5)


def is_smooth(o):
    """The young and women are drawn with fewer and finer lines."""
    return o.woman or o.nose == "neat"


def frontal_nose(p, o):
    wing = 15 + NOSE_FLARE.get(o.nose, 0)
    with unturned(p, o, AXIS):
        p.fill("3,168! 11,190 14,206 4,208! 6,190", mix(o.skin, BARK, .5), .3)
        p.brush([(-8, 156), (-6, 178), (-8, 198)], 1.5 if is_smooth(o) else 2.4, peak=.7)
        p.brush([(3 - wing, 210), (-5, 210), (0, 213), (5, 210), (wing - 3, 210)], 2.2 if is_smooth(o) else 3.4,
                peak=.5, head=.4, tail=.4)
        for side in () if is_smooth(o) else (-1, 1):
            p.brush([(side * (wing - 4), 197), (side * (wing + 1), 205), (side * (wing - 2), 213)], 2.3)


def nose(p, o):
    if o.view == "front":
        frontal_nose(p, o)
        return
    ridge, flare = points(NOSES[o.nose]), NOSE_FLARE.get(o.nose, 0)
    with unturned(p, o, -27 if o.view == "side" else 0):
        p.fill(ridge + points("128,206 128,170"), o.skin)
        p.brush(ridge, 2.4 if is_smooth(o) else 3.3, peak=.7, head=.5 if o.view == "side" else .12, tail=.4)
        if is_smooth(o):
            p.brush("118,210 123,208 129,209", 2.2)
            return
        p.brush([(127 + flare, 197), (134 + flare, 204), (133 + flare, 212), (126, 214)], 2.4)
        p.brush("113,213 120,209 128,212", 3.4)


def painted_lips(p, o):
    lift = 3 if o.mouth == "blush" else 0
    p.fill([(110, 231 - lift, 1), (118, 226), (122, 228, 1), (128, 226), (142, 231 - lift, 1), (131, 238), (118, 238)],
           mix(VERMILION, o.skin, .08 * lift) if o.age < 55 else mix(MADDER, o.skin, .5))
    p.brush([(108, 230 - lift), (121, 232), (132, 231.5), (146, 229 - lift)], 1.9, dark(MADDER, .5))


def open_mouth(p, o):
    wide = o.mouth in ("shout", "laugh")
    gap = {"shout": "105,246! 110,230 122,226 140,228 153,238 157,254! 140,251 122,251",
           "laugh": "102,226! 120,229 140,227 158,221! 148,243 126,251 109,244",
           "grin": "103,228! 120,230 140,228 157,223! 144,238 124,242 110,238",
           "grit": "104,237! 114,229 134,229 150,232 157,243! 138,242 118,241"}[o.mouth]
    p.fill(gap, dark(MADDER, .55) if wide else SHELL)
    with p.clip(gap):
        if wide:
            p.fill("100,220! 160,220! 160,232! 128,235 100,234!", SHELL)
            p.fill(oval(128, 253, 16, 8), VERMILION)
        elif o.mouth == "grit":
            p.brush("104,237 124,235 156,240", 1.3)
            for x in range(112, 152, 8):
                p.line([(x, 226), (x, 244)], .8, opacity=.6)
    p.shape(gap, "none", 2.6)
    p.brush("116,260 126,259 137,260" if wide else "114,250 124,249 138,250", 2)


def closed_mouth(p, o):
    far, near = CLOSED_MOUTHS[o.mouth]
    near = min(near, 240) if o.view == "front" else near
    smooth = is_smooth(o)
    p.fill([(106, far - 1, 1), (115, 229), (121, 230), (128, 228), (148, near - 1, 1), (133, 240), (116, 240)],
           mix(o.skin, MADDER, .5), .4 if smooth else .75)
    p.brush([(103, far), (111, 233.5), (121, 234), (135, 233), (152, near)], 2.8 if smooth else 3.7,
            peak=.55, head=.4, tail=.4)
    if not smooth:
        p.brush([(150, near - 5), (154, near), (153, near + 6)], 1.9)
    p.brush("115,246 123,245.5 132,245" if smooth else "114,248 123,246 136,248", 1.7 if smooth else 2.2)


def mouth(p, o):
    draw = painted_lips if o.mouth in ("rouge", "blush") else closed_mouth if o.mouth in CLOSED_MOUTHS else open_mouth
    outer, width = p.warp or (lambda x, y: (x, y)), o.mouth_size * (.96 if o.view == "front" else 1)
    with bent(p, lambda x, y: outer(121 + (x - 121) * width, y)):
        draw(p, o)


@symmetric
def ear(p, o):
    if o.view == "front":
        with unturned(p, o):
            p.shape("226,170! 233,159 241,164 240,184 232,204 223,208!", o.skin, 2.4)
            p.brush("229,176 235,168 235,182 229,196", 1.8)
        return
    p.fill("203,172 212,158 224,160 227,178 219,200 209,211 201,204", o.skin)
    p.brush("204,170 212,158 224,160 227,178 219,200 209,211 202,205", 2.8, head=.3, tail=.3)
    p.brush("209,174 216,166 221,174 214,194", 1.8)
    p.brush("207,180 212,185 207,195", 2)


@symmetric
def skin(p, o, shaven=False):
    outline = SOFT_FACE if o.woman else WHOLE_SKULL if shaven and o.view != "front" else FACE
    p.fill(outline, o.skin)
    with p.clip(outline):
        shade = mix(mix(o.skin, BARK, .4), VERMILION, .12)
        p.fill(outline, p.bokashi((.5, shade, 0), (1, shade), across=True), .3 if o.woman else .65)
        if shaven:
            p.fill("80,50! 250,50! 250,170! 204,150 170,122 80,120!", p.bokashi((.1, ASAGI, .8), (.6, ASAGI, 0)))
        flush = .5 if o.eyes in ("glare", "stern") else .24
        p.fill(oval(162, 162, 36, 19), p.glow(VERMILION), flush)
        p.fill(oval(100, 163, 20, 17), p.glow(VERMILION), flush)
        p.dot(164, 200, 30, p.glow(VERMILION), .2 if o.woman else .13)
        if o.beard in ("stubble", "full", "short", "bristle"):
            p.fill("84,214 120,219 160,222 188,204 206,176! 220,240 130,290 84,270",
                   p.bokashi((.15, INDIGO, 0), (.7, PRUSSIAN, .34)))
    p.shape(outline, "none", 2.1 if o.woman else 2.8)
    if not o.woman:
        p.brush("108,262 128,273 164,264 197,238 212,204", 3.6 if is_smooth(o) else 5.6, peak=.55)


def creases(p, o):
    if o.age > (42 if o.woman else 30) and o.nose != "neat":
        p.brush("138,204 150,213 158,226 160,238", 2, opacity=.4 if o.woman and o.age < 55 else .8)
    if o.woman and o.age < 55:
        return
    if o.age > 48 or o.build in ("gaunt", "wizened"):
        p.brush("187,190 177,206 175,232", 1.7, opacity=.65)
        p.brush("92,196 97,208 97,222", 1.4, opacity=.65)
    if o.age > 62:
        p.brush("142,186 160,193 180,186", 1.3, opacity=.55)
        p.brush("160,240 160,252 152,262", 1.4, opacity=.6)
    if o.build in ("heavy", "round", "pear"):
        p.brush("128,264 152,260 174,244", 1.6, opacity=.6)


def marks(p, o, rng):
    if o.mark == "scar":
        p.brush("178,178 172,198 160,220", 4, MADDER, opacity=.8)
        p.brush("184,192 177,204 170,214", 2.2, MADDER, opacity=.7)
    elif o.mark == "slash":
        p.brush("150,122 158,160 170,212", 4.4, MADDER, opacity=.8)
    elif o.mark == "mole":
        p.dot(170, 192, 2 if o.woman else 3, dark(BARK, .5))
    elif o.mark == "pocks":
        for _ in range(14):
            p.dot(rng.uniform(146, 190), rng.uniform(186, 220), 1.4, BARK, .5)
    elif o.mark == "paint":
        with mirrored(p, o):
            for stripe in ("140,182 164,188 192,168", "150,204 174,208 194,190", "108,182 98,184 90,176"):
                p.brush(stripe, 6.5, VERMILION, opacity=.85)
    elif o.mark == "patch":
        p.line("40,122 158,166 206,182" if o.view == "front" else "92,128 158,166 206,182", 3.6)
        p.shape(oval(160, 168, 22, 17), SUMI, 2)
        p.line(oval(160, 168, 15, 11), 1.4, GOLD, closed=True)


def features(p, o, rng):
    if o.view == "quarter":
        eye(p, o, False)
    nose(p, o)
    with mirrored(p, o):
        eye(p, o, True)
        creases(p, o)
        brows(p, o, rng)
    marks(p, o, rng)


def beard(p, o, rng):
    ink, comb = o.hair_ink, sheen(o)
    if o.beard in ("full", "short", "bristle"):
        tips, weight = {"full": ("80,250 94,288 128,308 184,286 216,240", 7),
                        "short": ("90,236 102,270 130,284 178,268 208,220", 5),
                        "bristle": ("62,232 76,290 128,314 198,296 236,222", 6)}[o.beard]
        guides = ("90,212 102,244 128,250 166,232 199,186", "87,232 98,266 130,278 178,260 208,212", tips)
        if o.beard == "short":
            guides = ("92,218 106,252 128,258 170,242 200,190", "91,228 103,262 130,272 175,256 205,206", tips)
            p.fill("90,212! 106,250 128,257 166,244 190,212 196,176! 206,184 204,226 176,264 130,280 102,264", ink)
        else:
            p.fill("88,204! 102,240 126,247 156,238 182,208 194,166! 204,176 210,222 186,270 134,292 98,272", ink)
            strands(p, "158,246 186,216 198,180", "158,234 180,208 193,176", "156,222 172,198 186,170", 18, 2, ink,
                    rng, 3)
        with p.at(0, 2):
            strands(p, *guides, 30, weight + 1, dark(ink, .7), rng, 3)
        strands(p, *guides, 34, weight, ink, rng, weight - 1)
        strands(p, *guides, 22, 1.1, comb, rng, weight - 1)
    elif o.beard == "chops":
        guides = "196,168 192,196 178,222", "204,180 202,212 188,238", "218,196 216,232 196,258"
        strands(p, *guides, 14, 8, ink, rng, 4)
        strands(p, *guides, 8, 1, comb, rng, 4)
    elif o.beard in CHIN_BEARDS:
        guides, weight = CHIN_BEARDS[o.beard], 3 if o.beard == "tuft" else 5.5
        strands(p, *guides, 12, weight + 2, dark(ink, .7), rng, 3)
        strands(p, *guides, 14, weight, ink, rng, 3)
        strands(p, *guides, 9, 1, comb, rng, 3)


@symmetric
def whiskers(p, o, rng):
    """The beard, then the mouth, then the moustache over it."""
    beard(p, o, rng)
    mouth(p, o)
    if o.moustache:
        *halves, weight = MOUSTACHES[o.moustache]
        for curve in halves:
            p.brush(curve, weight, o.hair_ink, .3, .4, key=.9 * is_fair_haired(o))
            p.brush(curve, 1, sheen(o))


@symmetric
def veil(p, o):
    """A cloth drawn over the nose and mouth."""
    p.shape("85,186! 108,182! 150,190 204,178! 206,232 170,274 122,282 100,252 94,214", o.band, 2.8)
    for fold in ("108,190 146,212 200,196", "100,214 140,240 198,218", "106,246 140,262 184,246"):
        p.brush(fold, 2.4)


@symmetric
def war_mask(p, o):
    """A lacquered half mask with a snarl and a horsehair moustache."""
    p.shape("86,190! 104,192! 122,180! 144,194 204,184! 202,234 168,270 126,280 102,262 90,224", pale(o.metal, .1), 3)
    p.brush("120,184 104,204 110,214 134,210", 3)
    p.shape("106,244! 114,231 134,230 156,246! 130,246", SUMI, 2, GOLD)
    for crease in ("146,204 166,222 168,250", "164,202 184,216 184,238"):
        p.brush(crease, 2.4, GOLD, opacity=.7)
    for half in MOUSTACHES["flick"][:2]:
        p.brush(half, 9, WASHI, .3, .4, key=.8)


@symmetric
def furrows(p, o):
    if o.age > (60 if o.woman else 45):
        for y in (108, 116, 124)[o.age < 60:]:
            p.brush([(103, y + 3), (118, y), lerp((118, y), (166, y), .35), (166, y + 1)], 1.3, opacity=.55)
