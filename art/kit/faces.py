"""Heads in three-quarter view, facing left, on the 300 x 400 portrait card."""
import math

from kit.ink import along, lerp, oval, points
from kit.palette import *

FACE = ("150,66 112,80 94,112 87,144 91,165 87,188 93,218 102,243 108,262 128,273 164,264 197,238 "
        "212,204 226,170 228,124 200,78")
SOFT_FACE = "150,70 114,82 97,112 91,144 92,166 90,190 96,220 108,246 118,262 134,267 164,255 194,230 210,200 222,168 222,124 198,82"

# name: (width, jaw, length, cheek)
BUILDS = {"oval": (0, 0, 0, 0), "long": (-.05, -.02, 15, -.03), "square": (.04, .2, 1, 0),
          "round": (.07, .08, -8, .15), "gaunt": (-.04, -.06, 8, -.09), "sharp": (0, -.2, 3, 0),
          "heavy": (.08, .24, 8, .12), "fine": (-.03, -.04, -3, 0)}
# name: (upper lid, lower lid, slant, pupil radius, where the upper lid peaks)
EYES = {"stern": (5, 7.5, 8, 5.4, .55), "glare": (7, 9.5, 10, 5, .62), "demon": (9, 12, 12, 5, .68), "narrow": (3.4, 3.2, 8, 5, .45),
        "calm": (7, 3.8, 3, 5.8, .4), "weary": (6.5, 3.5, -5, 5.2, .3), "bright": (8.4, 4.6, 6, 6.4, .42),
        "shut": (-4, 4, 1, 0, .5)}
# name: (near brow, weight, peak); the far brow is the same stroke foreshortened
BROWS = {"fierce": ("133,156 150,147 172,133 191,127", 12, .68), "level": ("135,148 154,143 174,141 190,143", 9, .5),
         "arched": ("135,150 150,137 170,132 189,141", 7.5, .4), "sad": ("133,138 148,139 170,144 189,154", 8.5, .3),
         "blade": ("134,152 156,143 190,128", 7.5, .25), "bushy": ("133,152 150,142 172,137 193,139", 14, .55),
         "court": ("146,131 157,127 168,129", 8, .5),
         "willow": ("138,145 154,137 172,135 187,139", 4.6, .45)}
NOSES = {"straight": "120,152 118,168 109,190 101,205 105,212 115,214",
         "hawk": "121,152 118,165 104,182 96,201 99,213! 114,213",
         "broad": "120,156 119,172 111,190 100,200 101,212 115,216",
         "snub": "120,158 119,174 112,190 104,200 106,208 116,211",
         "fine": "118,150 119,168 113,190 107,205 110,210 118,211"}


def face_warp(build, midface):
    """Bend the one master head into a build; `midface` slides the nose and mouth up or down."""
    width, jaw, length, cheek = BUILDS[build]

    def warp(x, y):
        t = min(1, max(0, (y - 170) / 95))
        swell = math.exp(-((y - 222) / 30) ** 2)
        return 136 + (x - 136) * (1 + width + jaw * t * t + cheek * swell), y + length * t + midface * math.exp(-((y - 214) / 30) ** 2)
    return warp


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
            x, y, _ = at(.47 + o.gaze * (.15 if near else -.15), (down - up) * .3 - .6)
            p.dot(x, y, pupil + .7, dark(BARK, .45))
            p.dot(x, y, pupil * .68, SUMI)
            p.dot(x - 1.8, y - 1.6, 1.05, SHELL)
        p.brush(lower, 1.8, head=.5, tail=.4)
    p.brush(upper + [at(1.16, -.5)], 5.4 if near else 4.4, peak=.62, head=.35)
    p.brush([at(.05, -abs(up) * .6 - 3), at(.45, -abs(up) - 4.5), at(.98, -abs(up) * .5 - 4)], 1.3, opacity=.75)
    if o.age > 35 and not o.woman:
        p.brush([at(.05, down + 2), at(.45, down + 6.5), at(.95, down + 2)], 1.4, opacity=.65)
    if o.age > 50 and near:
        for v in (3, 8):
            p.brush([at(1.08, v * .6), at(1.22, v), at(1.34, v * 1.8)], 1.3, opacity=.7)


def brows(p, o, rng):
    curve, weight, peak = BROWS[o.brows]
    for trail, w, outward in ((curve, weight, 1), (far_side(curve), weight * .85, -.6)):
        p.brush(trail, w, o.hair_ink, peak, .35, .08, key=.7 if o.age > 55 else 0)
        if weight > 8.5:
            for x, y in along(trail, 13)[1:-1]:
                p.brush([(x - 2 * outward, y + 2), (x + 3 * outward, y - w * .4),
                         (x + 10 * outward, y - w * rng.uniform(.55, .9))], 1.9, o.hair_ink)
    if o.brows in ("fierce", "bushy"):
        p.brush("128,136 130,146 127,157", 2)
        p.brush("121,137 121,144 123,150", 1.5)


def nose(p, o):
    ridge = points(NOSES[o.nose])
    p.fill(ridge + points("128,206 128,170"), o.skin)
    p.brush(ridge, 2.2 if o.woman else 3.3, peak=.7, tail=.4)
    if o.woman:
        p.brush("119,210 124,208 129,209", 2)
        return
    flare = 4 if o.nose == "broad" else 0
    p.brush([(127 + flare, 197), (134 + flare, 204), (133 + flare, 212), (126, 214)], 2.4)
    p.brush("113,213 120,209 128,212", 3.4)


def mouth(p, o):
    lip = mix(o.skin, MADDER, .5)
    if o.mouth == "rouge":
        p.fill("112,231! 118,225 123,227! 128,225 139,231! 130,238 119,238", VERMILION)
        p.brush("110,230 121,232 131,231.5 142,229", 1.9, dark(MADDER, .5))
    elif o.mouth in ("shout", "grit"):
        shout = o.mouth == "shout"
        gap = "105,246! 110,230 122,226 140,228 153,238 157,254! 140,251 122,251" if shout else \
            "104,237! 114,229 134,229 150,232 157,243! 138,242 118,241"
        p.fill(gap, dark(MADDER, .55) if shout else SHELL)
        with p.clip(gap):
            if shout:
                p.fill("100,220! 160,220! 160,239! 128,233 100,238!", SHELL)
                p.fill(oval(130, 254, 16, 8), VERMILION)
            else:
                p.brush("104,237 124,235 156,240", 1.3)
            for x in range(112, 152, 8):
                p.line([(x, 226), (x, 234 if shout else 244)], .8, opacity=.6)
        p.shape(gap, "none", 2.8)
        p.brush("116,261 126,260 139,261" if shout else "114,250 124,248 138,250", 2)
    else:
        far, near = {"grim": (241, 245), "firm": (234, 236), "smirk": (233, 226)}[o.mouth]
        p.fill([(106, far - 1, 1), (115, 229), (121, 230), (128, 228), (148, near - 1, 1), (133, 240), (116, 240)], lip, .75)
        p.brush([(103, far), (111, 234), (121, 234), (135, 233), (152, near)], 3.7, peak=.55, head=.4, tail=.4)
        p.brush([(150, near - 5), (154, near), (153, near + 6)], 1.9)
        p.brush("114,248 123,246 136,248", 2.2)


def ear(p, o):
    p.fill("203,172 212,158 224,160 227,178 219,200 209,211 201,204", o.skin)
    p.brush("204,170 212,158 224,160 227,178 219,200 209,211 202,205", 2.8, head=.3, tail=.3)
    p.brush("209,174 216,166 221,174 214,194", 1.8)
    p.brush("207,180 212,185 207,195", 2)


def skin(p, o):
    outline = SOFT_FACE if o.woman else FACE
    p.fill(outline, o.skin)
    with p.clip(outline):
        shade = mix(mix(o.skin, BARK, .4), VERMILION, .12)
        p.fill(outline, p.bokashi((.5, shade, 0), (1, shade), across=True), .3 if o.woman else .65)
        flush = .5 if o.eyes in ("glare", "stern") else .24
        p.fill(oval(162, 162, 36, 19), p.glow(VERMILION), flush)
        p.fill(oval(100, 163, 20, 17), p.glow(VERMILION), flush)
        p.dot(164, 200, 30, p.glow(VERMILION), .13)
        if o.beard in ("stubble", "full"):
            p.fill("84,214 120,219 160,222 188,204 206,176! 220,240 130,290 84,270",
                   p.bokashi((.15, INDIGO, 0), (.7, PRUSSIAN, .34)))
    p.shape(outline, "none", 2.1 if o.woman else 2.8)
    if not o.woman:
        p.brush("108,262 128,273 164,264 197,238 212,204", 5.6, peak=.55)


def features(p, o, rng):
    eye(p, o, False)
    nose(p, o)
    eye(p, o, True)
    if not o.woman:
        if o.age > 30:
            p.brush("138,204 150,213 158,226 160,238", 2, opacity=.8)
        if o.age > 48 or o.build == "gaunt":
            p.brush("187,190 177,206 175,232", 1.7, opacity=.65)
            p.brush("92,196 97,208 97,222", 1.4, opacity=.65)
        if o.build in ("heavy", "round"):
            p.brush("128,264 152,260 174,244", 1.6, opacity=.6)
    if o.mark == "scar":
        scar = "178,178 172,198 160,220"
        p.brush(scar, 4, MADDER, opacity=.8)
        p.brush("184,192 177,204 170,214", 2.2, MADDER, opacity=.7)
    brows(p, o, rng)
    if o.mark == "paint":
        for stripe in ("140,182 164,188 192,168", "150,204 174,208 194,190", "108,182 98,184 90,176"):
            p.brush(stripe, 6.5, VERMILION, opacity=.85)
    if o.mark == "patch":
        p.line("92,128 158,166 206,182", 3.6)
        p.shape(oval(160, 168, 22, 17), SUMI, 2)
        p.line(oval(160, 168, 15, 11), 1.4, GOLD, closed=True)


def whiskers(p, o, rng):
    """The beard, then the mouth, then the moustache over it."""
    ink, sheen = o.hair_ink, mix(o.hair_ink, ASAGI if o.age <= 55 else SUMI, .4)
    if o.beard == "full":
        guides = ("90,212 102,244 128,250 166,232 199,186", "87,232 98,266 130,278 178,260 208,212",
                  "80,250 94,288 128,308 184,286 216,240")
        p.fill("88,204! 102,240 126,247 156,238 182,208 194,166! 204,176 210,222 186,270 134,292 98,272", ink)
        strands(p, "158,246 186,216 198,180", "158,234 180,208 193,176", "156,222 172,198 186,170", 18, 2, ink, rng, 3)
        strands(p, *guides, 34, 7, ink, rng, 6)
        strands(p, *guides, 22, 1.1, sheen, rng, 6)
    elif o.beard in ("goatee", "sage"):
        guides = (("112,256 124,254 138,257", "109,274 124,278 141,274", "112,290 119,302 128,290") if o.beard == "goatee"
                  else ("104,250 126,255 158,250", "100,285 126,294 158,284", "100,322 112,352 134,326"))
        strands(p, *guides, 12, 7.5, dark(ink, .7), rng, 3)
        strands(p, *guides, 14, 5.5, ink, rng, 3)
        strands(p, *guides, 9, 1, sheen, rng, 3)
    mouth(p, o)
    pair = {"droop": ("122,220 140,222 155,235 160,258", "117,220 106,223 99,236 97,254", 8),
            "flick": ("122,221 138,225 156,224 171,211", "117,221 107,225 96,223 86,213", 8),
            "thin": ("124,222 138,223 156,232", "116,222 108,224 98,231", 4.4)}.get(o.moustache)
    if pair:
        for curve in pair[:2]:
            p.brush(curve, pair[2], ink, .3, .4, key=.8 if o.age > 55 else 0)
            p.brush(curve, 1, sheen)


def veil(p, o):
    """A cloth drawn over the nose and mouth."""
    p.shape("85,186! 108,182! 150,190 204,178! 206,232 170,274 122,282 100,252 94,214", o.band, 2.8)
    for fold in ("108,190 146,212 200,196", "100,214 140,240 198,218", "106,246 140,262 184,246"):
        p.brush(fold, 2.4)


def furrows(p, o):
    if o.age > 45 and not o.woman:
        for y in (108, 116, 124)[o.age < 60:]:
            p.brush([(103, y + 3), (118, y), lerp((118, y), (166, y), .35), (166, y + 1)], 1.3, opacity=.55)
