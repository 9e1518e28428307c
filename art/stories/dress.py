"""Clothes for whole figures. Trunks and arms are drawn about the waist, legs about the ground."""
import math

from kit.headgear import IRON
from kit.ink import along, corners, lerp, oval, path, points
from kit.palette import *
from kit.ui import crest

STRAW = mix(OCHRE, WASHI, .4)
TRUNK = "-24,-186! -60,-164 -62,-100 -50,6! 4,14 54,6! 64,-90 68,-160 26,-192!"


def tube(joints, widths):
    """The outline of a limb through `joints`, as wide as `widths` at each."""
    joints, left, right = points(joints), [], []
    for i, ((x, y, _), width) in enumerate(zip(joints, widths)):
        a, b = joints[max(0, i - 1)], joints[min(len(joints) - 1, i + 1)]
        reach, end = width / 2 / math.dist(a[:2], b[:2]), i == len(joints) - 1
        dx, dy = (b[1] - a[1]) * reach, (a[0] - b[0]) * reach
        left.append((x + dx, y + dy, end))
        right.append((x - dx, y - dy, end))
    return left + right[::-1]


def clockwise(line):
    """Overlapping outlines of one clip cancel each other out unless they all run the same way."""
    return line if sum(a[0] * b[1] - a[1] * b[0] for a, b in zip(line, line[1:] + line[:1])) > 0 else line[::-1]


def garment(p, outlines, paint, folds=()):
    """Several outlines printed as one piece of cloth, shaded toward its hem."""
    lines = [clockwise(p.trace(outline, True)) for outline in outlines]
    pieces = "".join(f'<path d="{path(line)}"/>' for line in lines)
    xs, ys = zip(*(spot for line in lines for spot in line))
    area = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    p.add(f'<g transform="translate(.6 1)" stroke="{SUMI}" stroke-width="5.4" stroke-linejoin="round">{pieces}</g>')
    with p.group(f'clip-path="{p.define("clipPath", ">" + pieces)}"'):
        p.rect(*area, paint)
        p.rect(*area, p.bokashi((.35, INDIGO, 0), (1, dark(INDIGO), .36)))
        for fold in folds:
            p.brush([(x + 4, y + 3) for x, y, _ in points(fold)], 12, INDIGO, opacity=.16)
            p.brush(fold, 3.4)


def woven(p, o):
    return p.pattern(o.weave, o.cloth, mix(o.cloth, GOLD, .5), .62)


def plates(p, top, foot, ink, rows):
    """Laced plates between an upper and a lower edge of three points each."""
    for row in range(rows - 1, -1, -1):
        def edge(t):
            return [lerp(a, b, (row + t) / rows) for a, b in zip(points(top), points(foot))]
        high, low = edge(0), edge(1.05)
        p.shape([(*high[0], 1), high[1], (*high[2], 1), (*low[2], 1), low[1], (*low[0], 1)],
                mix(IRON, ink, .35), 2.2)
        p.line(edge(.52), math.dist(high[1], low[1]) * .62, pale(ink, .12 * (row % 2)), dash="4.6 1.6")
        p.line(edge(.95), 1.4, GOLD)


def collars(p, inks):
    for side in (-1, 1):
        for i, ink in enumerate(inks):
            d = i * 7
            far = [(-20 - d, -190 + d), (-25 - d, -166 + d), (-12 - d * .4, -134 + d * 2)]
            near = [(24 + d, -200 + d), (14 + d, -168 + d), (-12 + d * .6, -132 + d * 1.4), (-40 + d * 1.6, -30)]
            p.brush(far if side < 0 else near, 10, ink, .5, .7, 1, key=1.5)


def sash(p, ink, width=18):
    p.brush("-53,-6 0,2 57,-6", width, ink, .5, 1, 1, key=2)
    for end in ("-18,0 -34,22 -32,52", "-18,0 -8,24 -12,46"):
        p.brush(end, 9, ink, .7, .6, .9, key=1.6)
    p.shape(oval(-18, 0, 9), ink, 1.8)


def robe(p, o):
    garment(p, [TRUNK], woven(p, o), ("44,-110 26,-56 -6,-22", "-50,-110 -42,-60 -44,-20", "52,-60 36,-32 14,-16"))
    p.fill("-22,-192! 24,-200! -12,-130!", o.skin)
    collars(p, (SHELL, o.trim))
    sash(p, GOLD if o.woman else WASHI, 34 if o.woman else 18)


def bare_chest(p, o):
    garment(p, [TRUNK], o.skin, ("-54,-116 -34,-98 -16,-112", "-12,-112 16,-94 46,-112", "-16,-150 -15,-100 -12,-30",
                                 "-46,-160 -30,-160 -18,-154", "-6,-156 18,-164 44,-162", "-36,-60 -14,-54 16,-60"))
    sash(p, WASHI, 26)


def cuirass(p, o):
    robe(p, o)
    for top, foot in (("-56,-4 -44,0 -30,2", "-104,92 -80,102 -56,106"), ("28,2 44,0 58,-4", "52,108 80,104 106,92"),
                      ("-36,2 -4,6 30,2", "-56,110 -6,118 46,112")):
        plates(p, top, foot, o.lacing, 5)
    plates(p, "-66,-122 -10,-114 64,-124", "-54,-6 -4,2 56,-6", o.lacing, 6)
    p.shape("-52,-150! -10,-142 42,-152! 60,-122! -10,-112 -66,-120!", IRON, 2.4)
    p.line("-50,-146 -10,-138 40,-148", 2, GOLD)
    crest(p, -12, -127, 10, o.crest, GOLD)
    for strap in ("-40,-178 -48,-160 -46,-138", "42,-186 34,-164 30,-140"):
        p.brush(strap, 13, dark(BARK), .5, .9, .9, key=1.8)
    sash(p, WASHI, 14)


def wings(p, o):
    for wing, pleat in (("-28,-184! -104,-176! -66,-110 -50,-14! -32,-12! -40,-110", "-76,-176 -44,-30"),
                        ("32,-194! 116,-184! 70,-110 40,-12! 6,-10! 22,-110", "84,-184 28,-24")):
        garment(p, [wing], o.trim, [pleat])
    crest(p, 54, -150, 11, o.crest, SHELL)


def coat(p, o):
    garment(p, ["-30,-186! -80,-172! -72,-90 -84,96! -52,100! -44,-80"], o.trim)
    garment(p, ["30,-196! 92,-178! 76,-90 104,100! 34,112! 24,-80"], o.trim, ["60,-40 66,30 76,100"])
    for lapel in ("-32,-184 -45,-110 -46,-20", "32,-194 27,-110 28,-10"):
        p.brush(lapel, 17, GOLD, .3, .8, .5, key=1.8)


def stole(p, o):
    garment(p, ["30,-192! 68,-166! 70,40 76,130! 0,124 -70,100! -58,-44! -6,-100"],
            p.pattern("lattice", OCHRE, MADDER, 1), ("46,-130 10,-30 -50,30", "56,-60 24,30 -40,84"))
    for x, y in along("-32,-178 -42,-120 -16,-84 22,-124 34,-188", 19):
        p.shape(oval(x, y, 5.5), BARK, 1.4)


def wide_sleeve(p, o, shoulder, elbow, wrist):
    cuff = lerp(elbow, wrist, .7 if wrist[1] < elbow[1] - 50 else .9)
    low = max(cuff[1], elbow[1])
    back = -1 if cuff[0] > elbow[0] + 30 else 1  # the bag of the sleeve hangs away from the hand
    bag = [(*cuff, 1), (cuff[0] - 4 * back, low + 44), (cuff[0] + 8 * back, low + 92, 1),
           ((cuff[0] + elbow[0]) / 2 + 24 * back, low + 90), (elbow[0] + 30 * back, elbow[1] + 46),
           (elbow[0] + 20 * back, elbow[1] - 10)]
    folds = [[lerp(shoulder, elbow, .3), (elbow[0] - 4, elbow[1] - 12), lerp(elbow, cuff, .5)],
             [(elbow[0] + 14, elbow[1]), (elbow[0] + 4, low + 40), (cuff[0] + 22, low + 80)],
             [lerp(elbow, cuff, .5), (cuff[0] + 20, low + 30), (cuff[0] + 12, low + 64)]]
    garment(p, [oval(*shoulder, 27), tube([shoulder, elbow, cuff], (54, 68, 46)), bag], woven(p, o), folds)
    p.brush([(cuff[0] - 2, cuff[1] - 18), (cuff[0] - 5, cuff[1] + 8), (cuff[0] - 2, cuff[1] + 40)], 7, SHELL, key=1.3)


def bare_arm(p, o, shoulder, elbow, wrist):
    joints = [shoulder, lerp(shoulder, elbow, .5), elbow, lerp(elbow, wrist, .35), wrist]
    garment(p, [oval(*shoulder, 21), tube(joints, (42, 42, 32, 34, 21))], o.skin)


def tucked_sleeve(p, o, shoulder, elbow, wrist):
    bare_arm(p, o, shoulder, elbow, wrist)
    garment(p, [oval(*shoulder, 26), tube([shoulder, lerp(shoulder, elbow, .8)], (52, 60))], woven(p, o),
            [[lerp(shoulder, elbow, .1), lerp(shoulder, elbow, .75)]])


def armoured_sleeve(p, o, shoulder, elbow, wrist):
    garment(p, [oval(*shoulder, 24), tube([shoulder, elbow, wrist], (48, 46, 27))], woven(p, o))
    p.shape(tube([lerp(elbow, wrist, .25), lerp(elbow, wrist, .95)], (30, 22)), IRON, 1.8)
    p.line([lerp(elbow, wrist, .32), lerp(elbow, wrist, .88)], 2, GOLD)
    swing = math.degrees(math.atan2(shoulder[0] - elbow[0], elbow[1] - shoulder[1]))
    with p.at(shoulder[0] * 1.2, shoulder[1] - 22, 1, swing * .55):
        plates(p, "-28,0 0,-5 28,0", "-36,90 0,88 36,90", o.lacing, 5)
        p.brush("-29,0 0,-5 29,0", 6, GOLD, .5, 1, 1, key=1.4)


def hand(p, skin, elbow, wrist, closed):
    turn = math.degrees(math.atan2(elbow[1] - wrist[1], elbow[0] - wrist[0]))
    with p.at(*wrist, 1, turn):
        if closed:
            p.shape("4,-10! -12,-16 -30,-14 -35,2 -28,15 -10,15 4,10!", skin, 2)
            lines = ("-34,-4 -21,-4", "-33,4 -21,3", "-29,11 -20,9", "-8,-8 -18,-9 -24,-14")
        else:
            p.shape("4,-10! -10,-14 -24,-24 -29,-20 -20,-10! -44,-9 -50,-2 -42,9 -16,14 4,10!", skin, 2)
            lines = ("-48,-3 -28,-3", "-44,4 -27,3")
        for line in lines:
            p.brush(line, 1.8)


def foot(p, knee, ankle, ink):
    trailing = ankle[0] - knee[0] > 1.2 * abs(ankle[1] - knee[1]) and ankle[1] < -26
    with p.at(*ankle, 1, -110 if trailing else 0):
        p.shape("-13,-12! 14,-12! 18,18! -48,19! -44,8 -20,0", ink, 2.2)
        p.brush("-52,21 20,20", 6, STRAW, .5, 1, 1, key=1.4)
        p.brush("-34,5 -18,10 -6,18", 3.4, BARK, head=.8, tail=.8)


def hakama_leg(p, ink, hip, knee, ankle):
    foot(p, knee, ankle, SHELL)
    hem = lerp(knee, ankle, .94)
    pleats = [[(hip[0] + u * .4, hip[1] + 10), (knee[0] + u, knee[1]), (hem[0] + u * 1.3, hem[1])]
              for u in (-24, 0, 24)]
    garment(p, [oval(*hip, 36), tube([hip, knee, hem], (72, 92, 96))], ink, pleats)


def gaitered_leg(p, ink, hip, knee, ankle, shin=dark(INDIGO, .2)):
    foot(p, knee, ankle, WASHI)
    garment(p, [tube([knee, lerp(knee, ankle, .4), ankle], (44, 48, 28))], shin)
    p.line([lerp(knee, ankle, .3), lerp(knee, ankle, .9)], 2, GOLD if shin == IRON else SUMI)
    joints = [hip, lerp(hip, knee, .6), knee, lerp(knee, ankle, .22)]
    garment(p, [oval(*hip, 36), tube(joints, (72, 80, 70, 44))], ink,
            [[(x + u, y + u * .3) for x, y in joints] for u in (-12, 14)])


def armoured_leg(p, ink, hip, knee, ankle):
    gaitered_leg(p, ink, hip, knee, ankle, IRON)


def skirt(p, paint, waist, far, near):
    """A long robe over both legs."""
    (x, y), left, right = waist, far[1][0] - 34, near[1][0] + 44
    for knee, ankle in (far, near):
        foot(p, knee, ankle, SHELL)
    outline = [(x - 50, y, 1), (far[0][0] - 36, far[0][1]), (left, -22, 1), (x, -14), (right, -14, 1),
               (near[0][0] + 34, near[0][1]), (x + 62, y + 60), (x + 54, y, 1)]
    folds = [[(x + u, y + 20), (x + u * 1.1 - 14, y / 2), (x + u * 1.7, -18)] for u in (-26, 4, 34)]
    garment(p, [outline], paint, folds)
    p.shape(corners([(left, -22), (left + 16, -110), (left + 44, -17)]), SHELL, 2)
