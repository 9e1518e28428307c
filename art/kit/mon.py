"""Likenesses of the great houses' crests, each drawn in one ink within a radius of 50."""
from kit.heads import pinned
from kit.ink import box, corners, oval, polar
from kit.ui import crest

HEART = "0,-3! -17,-20 -16,-34 -6,-38 0,-32! 6,-38 16,-34 17,-20"
COMMA = "2,-4 -14,-8 -21,-22 -8,-38 18,-37 38,-18 41,10! 30,-10 13,-21! 10,-11"


def ring(p, ink, r=47, weight=6):
    p.line(oval(0, 0, r), weight, ink, closed=True)


def polygon(sides, r, x=0, y=0, start=-90):
    return corners([polar(x, y, r, start + i * 360 / sides) for i in range(sides)])


def lozenge(x, y, w, h):
    return corners([(x, y - h), (x + w, y), (x, y + h), (x - w, y)])


def whorl(p, ink, count, petal, scale=1, start=0):
    for i in range(count):
        with p.at(scale=scale, turn=start + i * 360 / count):
            p.fill(petal, ink)


def rosette(count, petal, heart=0, ringed=False, scale=1):
    def draw(p, ink):
        whorl(p, ink, count, petal, scale)
        p.dot(0, 0, heart, ink)
        if ringed:
            ring(p, ink)
    return draw


def paired(half, ringed=False):
    """A crest whose left half is the mirror of its right."""
    def draw(p, ink):
        for flip in (False, True):
            with p.at(flip=flip):
                half(p, ink)
        if ringed:
            ring(p, ink)
    return draw


def threefold(unit):
    def draw(p, ink):
        for x, y in ((0, -24), (-25, 19), (25, 19)):
            with p.at(x, y, .5):
                unit(p, ink)
    return draw


def bars(count, upright=False):
    def draw(p, ink):
        ring(p, ink)
        with p.at(turn=90 * upright), p.clip(oval(0, 0, 41)):
            for i in range(count):
                p.rect(-50, (i - (count - 1) / 2) * 24 - 8, 100, 16, ink)
    return draw


def quince(p, ink):
    whorl(p, ink, 5, "-24,-38! -13,-47 0,-52! 13,-47 24,-38! 17,-27! 9,-34 0,-38! -9,-34 -17,-27!")
    whorl(p, ink, 5, "0,-6! -10,-18 -7,-26! 0,-31! 7,-26! 10,-18")
    p.dot(0, 0, 4, ink)


def flower_lozenge(p, ink):
    whorl(p, ink, 4, "0,-7! -17,-24 -15,-34 -8,-35! 0,-48! 8,-35! 15,-34 17,-24")
    p.dot(0, 0, 5, ink)


def tortoiseshell(p, ink):
    p.line(polygon(6, 48), 8, ink, closed=True)
    with p.at(scale=.68):
        flower_lozenge(p, ink)


def hollyhock(p, ink):
    ring(p, ink)
    whorl(p, ink, 3, "0,-4! -12,-12 -22,-22 -18,-34 -6,-38 0,-34! 6,-38 18,-34 22,-22 12,-12")
    whorl(p, ink, 3, box(-1.5, -46, 3, 14))


def paulownia(p, ink):
    p.fill("-.5,2! 10,6 15,24 -.5,50!", ink)
    p.fill("10,0! 32,-2 46,12 50,34! 30,30 18,18", ink)
    for x, top, lean in ((0, -46, 0), (24, -32, 3)):
        p.line([(x * .7, -4), (x + lean, top)], 2.4, ink)
        for y in range(top, -8, 11):
            for side in (-6, 6) if y > top else (0,):
                p.dot(x + side, y, 4.6, ink)


def four_lozenges(p, ink):
    for x, y in ((0, -20), (27, 0), (0, 20), (-27, 0)):
        p.fill(lozenge(x, y, 23, 17), ink)


def sparrows(p, ink):
    p.brush("0,46 32,34 46,0 32,-32 8,-44", 6, ink, .5, 1, .6)
    for angle in (-58, -8, 42):
        for spread in (-34, 0, 34):
            p.brush([polar(0, 0, 38, angle), polar(*polar(0, 0, 38, angle), 19, angle + spread)], 7, ink)
    p.fill("2,-9! 9,-17 16,-12! 27,-25! 29,-6 21,6! 24,26! 13,16! 5,6", ink)


def three_scales(p, ink):
    for x, y in ((0, -38), (-25, -2), (25, -2)):
        p.fill(corners([(x, y), (x + 25, y + 36), (x - 25, y + 36)]), ink)


def bar_and_stars(p, ink):
    p.brush("-44,-36 0,-38 44,-35", 14, ink, .85, .8, .7)
    for x, y in ((0, -7), (-20, 27), (20, 27)):
        p.dot(x, y, 18, ink)


def cross(p, ink):
    ring(p, ink, 45, 10)
    whorl(p, ink, 4, box(-6, -44, 12, 46))


def six_coins(p, ink):
    for x in (-33, 0, 33):
        for y in (-17, 17):
            p.line(oval(x, y, 11), 9, ink, closed=True)
            p.line(box(x - 6, y - 6, 12, 12), 3.5, ink, closed=True)


def seven_sorrels(p, ink):
    for x, y in [(0, 0)] + [polar(0, 0, 34, 30 + 60 * i) for i in range(6)]:
        with p.at(x, y):
            whorl(p, ink, 3, HEART, .42)


def sword_sorrel(p, ink):
    ring(p, ink)
    whorl(p, ink, 3, HEART)
    whorl(p, ink, 3, "0,-4! -6,-32! 0,-42! 6,-32!", start=60)


def fan(p, ink):
    p.fill("-50,-16! -28,-35 0,-42 28,-35 50,-16! 22,12! 0,2 -22,12!", ink)
    for x in (-22, -11, 0, 11, 22):
        p.line([(x, 6 + abs(x) * .2), (-x * .3, 44)], 3.4, ink)


def wave(p, ink):
    p.fill("-46,38! -40,0 -20,-32 10,-42 34,-28 36,-10! 22,-22 6,-18! 18,-10 22,4! 6,-4 -6,6 6,28 46,38!", ink)
    for x, y in ((42, 4), (34, 17), (46, -38), (-44, -24), (-34, -38)):
        p.dot(x, y, 4.5, ink)


def tiered_lozenge(p, ink):
    p.fill(lozenge(0, 18, 50, 22), ink)
    for y, w in ((-2, 42), (-21, 32)):
        p.fill(corners([(0, y - 21), (w, y - 2), (w * .72, y + 5), (0, y - 7), (-w * .72, y + 5), (-w, y - 2)]), ink)


def four_eyes(p, ink):
    for x, y in ((0, -25), (25, 0), (0, 25), (-25, 0)):
        p.line(lozenge(x, y, 14, 14), 10, ink, closed=True)


def wisteria(p, ink):
    for turn in (0, 62):
        with p.at(0, -26, 1, turn):
            p.brush("0,0 0,-26", 13, ink)
    for i in range(7):
        for reach in (42 - i * .4, 28 + i * 1.2):
            p.dot(*polar(0, 4, reach, -42 + i * 20), 7 - i * .6, ink)


def crane(p, ink):
    for i in range(6):
        p.brush([(4, 36), polar(0, 0, 46 - i * 4, 28 - i * 2), polar(0, 0, 48 - i * 4, -78 + i * 9)], 6.5, ink)
    p.fill("-.5,-24! 6,-19 4,-4 12,20 8,38 -.5,50!", ink)


def apricot_leaves(p, ink):
    p.fill("3,46! 30,38 46,12 42,-8! 28,8 18,4! 12,22 3,26!", ink)
    for x, y in ((34, -18), (20, -8), (26, -33), (12, -24), (10, -42)):
        p.brush([(x + 5, y + 13), (x - 5, y - 8)], 12, ink)


def hawk_feathers(p, ink):
    with p.at(turn=42):
        p.line("0,-38 0,40", 2.4, ink)
        for y in range(-34, 24, 9):
            p.fill(corners([(-11, y), (0, y + 6), (11, y), (11, y + 7), (0, y + 13), (-11, y + 7)]), ink)


def well_frame(p, ink):
    whorl(p, ink, 4, box(-44, -29, 88, 14))


def arrowhead(p, ink):
    p.fill("-.5,-40! 12,-16 17,10 15,36! 6,18 -.5,8!", ink)
    p.line("18,30 28,6 26,-22", 2.4, ink)
    for x, y in ((26, -24), (22, -8), (34, -8), (34, 10)):
        p.dot(x, y, 4.6, ink)


def butterfly(p, ink):
    p.fill("6,-4! 20,-30 48,-38! 46,-14 34,2!", ink)
    p.fill("6,3! 34,8 38,26 30,44! 14,30", ink)
    p.brush("0,-18 0,32", 9, ink)
    p.line("0,-16 6,-34 14,-42", 2, ink)


def gentian(p, ink):
    for turn in (0, 38, 76):
        with p.at(0, -4, 1, -turn):
            p.brush("0,4 0,52", 17, ink, .55)
    for x, y in ((0, -34), (23, -24)):
        with p.at(x, y, 1, x * 1.6):
            p.fill("0,22! -8,0 -11,-10! -4,-6! 0,-14! 4,-6! 11,-10! 8,0", ink)


def crow(p, ink):
    ring(p, ink)
    p.fill("-38,-14! -24,-22 -12,-18 -4,-10! 10,-34! 16,-22! 28,-28! 22,-4! 38,14! 16,14 -8,14 -22,-8!", ink)
    for x in (-10, 0, 10):
        p.line([(x, 12), (x * 1.3 - 2, 32)], 3, ink)


def wheel(p, ink):
    ring(p, ink, 43, 13)
    ring(p, ink, 10, 7)
    whorl(p, ink, 8, "-2,-13! -4,-40! 4,-40! 2,-13!")


def linked_rings(p, ink):
    for x in (-17, 17):
        p.line(oval(x, 0, 29), 9, ink, closed=True)


def saltire(p, ink):
    whorl(p, ink, 4, box(-9, -52, 18, 54), start=45)


def plum(p, ink):
    whorl(p, ink, 5, oval(0, -32, 16.5))
    whorl(p, ink, 5, "0,-8! -4,-21! 0,-25! 4,-21!", start=36)
    p.dot(0, 0, 7, ink)


MON = {
    "quince": quince, "hollyhock": hollyhock, "paulownia": paired(paulownia), "four_lozenges": four_lozenges,
    "sparrows": paired(sparrows), "three_scales": three_scales, "bar_and_stars": bar_and_stars, "cross": cross,
    "six_coins": six_coins, "seven_sorrels": seven_sorrels, "sword_sorrel": sword_sorrel, "fan": fan, "wave": wave,
    "tiered_lozenge": tiered_lozenge, "four_eyes": four_eyes, "wisteria": paired(wisteria), "crane": paired(crane),
    "apricot_leaves": paired(apricot_leaves), "hawk_feathers": paired(hawk_feathers, True), "well_frame": well_frame,
    "arrowhead": paired(arrowhead, True), "butterfly": paired(butterfly), "gentian": paired(gentian), "crow": crow,
    "wheel": wheel, "linked_rings": linked_rings, "saltire": saltire, "plum": plum, "flower_lozenge": flower_lozenge,
    "tortoiseshell": tortoiseshell, "three_shells": threefold(tortoiseshell), "three_quinces": threefold(quince),
    "one_bar": bars(1), "two_bars": bars(2), "three_bars": bars(3), "upright_bars": bars(3, True),
    "commas": rosette(3, COMMA, scale=1.2), "two_commas": rosette(2, COMMA, ringed=True, scale=.94),
    "bellflower": rosette(5, "0,-8! -17,-27 -14,-39! 0,-50! 14,-39! 17,-27", 5),
    "cherry": rosette(5, "0,-7! -15,-26 -14,-41 -6,-50! 0,-43! 6,-50! 14,-41 15,-26", 4),
    "nine_stars": rosette(8, oval(0, -37, 12.5), 21), "seven_stars": rosette(6, oval(0, -34, 15), 15),
    "three_stars": rosette(3, oval(0, -22, 17), ringed=True), "snake_eye": lambda p, ink: ring(p, ink, 34, 28),
    "sunburst": rosette(12, "-3,-21! -9,-49! 9,-49! 3,-21!", 17),
    "chrysanthemum": rosette(16, "0,-10! -7,-42 0,-49 7,-42", 7),
    "oak": rosette(3, "0,-3! -9,-12 -14,-18! -11,-22! -16,-30! -9,-33! 0,-43! 9,-33! 16,-30! 11,-22! 14,-18! 9,-12",
                   ringed=True),
    "ivy": rosette(5, "0,0! -17,-24 -19,-36! -10,-37! 0,-49! 10,-37! 19,-36! 17,-24"),
    "arrows": rosette(8, "0,-10! -9,-26! -9,-48! 0,-40! 9,-48! 9,-26!", 6),
}


def badge(p, o, x, y, r, ink, opacity=1):
    """The sitter's crest: the house's own, or else a numbered stock one."""
    with pinned(p, x, y), p.group(f'opacity="{opacity}"'):
        if o.mon:
            with p.at(scale=r / 50):
                MON[o.mon](p, ink)
        else:
            crest(p, 0, 0, r, o.crest, ink)
