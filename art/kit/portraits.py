"""The officer portrait generator, and a sheet of twenty-four sitters."""
import random
from contextlib import contextmanager
from dataclasses import dataclass, replace

from kit import faces
from kit.costume import COSTUMES
from kit.headgear import ORNAMENTS, STYLES
from kit.ink import PATTERNS, box
from kit.palette import *
from kit.props import PROPS
from kit.ui import crest, frame

SKINS = (mix(mix(SHELL, OCHRE, .24), VERMILION, .05), mix(WASHI, OCHRE, .3), mix(mix(WASHI, OCHRE, .4), VERMILION, .12),
         mix(mix(WASHI, OCHRE, .4), MADDER, .17), mix(mix(SHELL, OCHRE, .14), VERMILION, .13))
DYES = (INDIGO, PRUSSIAN, VERMILION, MADDER, PINE, PLUM, OCHRE, BARK)
GROUNDS = (GOLD, ASAGI, pale(PLUM, .3), pale(PINE, .3), pale(VERMILION, .25), pale(PRUSSIAN, .2), pale(OCHRE, .45),
           pale(SUMI, .4), pale(MADDER, .15), MOSS, pale(INDIGO, .3))


@dataclass
class Officer:
    name: str
    age: int
    woman: bool
    head: str
    costume: str
    build: str
    eyes: str
    brows: str
    nose: str
    mouth: str
    moustache: str
    beard: str
    mark: str
    prop: str
    ornament: str
    crest: int
    weave: str
    skin: str
    hair_ink: str
    cloth: str
    trim: str
    lacing: str
    band: str
    ground: str
    gaze: float
    eye_size: float
    midface: float
    tilt: float
    flip: bool
    sclera: str = SHELL


# Features are picked by temper so that eyes, brows and mouth agree: (eyes, brows, mouths)
TEMPERS = {"fierce": (("glare", "stern"), ("fierce", "bushy"), ("shout", "grit", "grim")),
           "proud": (("stern", "calm"), ("blade", "level", "fierce"), ("grim", "firm")),
           "sly": (("narrow",), ("arched", "blade"), ("smirk",)),
           "wise": (("weary", "calm", "shut"), ("sad", "level", "arched"), ("firm", "smirk")),
           "keen": (("bright",), ("blade", "level"), ("firm", "smirk"))}
PROPS_BY_COSTUME = {"armour": ("arrows", "spear", "flag", "hilt"), "surcoat": ("hilt", "flag"), "priest": ("staff",)}


def officer(name, age, temper, head, costume, woman=False, **chosen):
    """The name seeds every trait that is not chosen outright."""
    rng = random.Random(name)
    pick = rng.choice
    eyes, brows, mouths = TEMPERS[temper]
    cloth, trim, lacing = rng.sample(DYES, 3)
    bearded = age > 27
    o = Officer(name, age, woman, head, costume,
                build=pick(list(faces.BUILDS)[:-1]) if bearded else pick(("oval", "sharp", "fine")),
                eyes=pick(eyes), brows=pick(brows), nose=pick(list(faces.NOSES)[:-1]), mouth=pick(mouths),
                moustache=pick(("", "droop", "flick", "thin")) if bearded else "",
                beard=pick(("", "stubble", "goatee", "sage" if age > 55 else "full")) if bearded else "",
                mark=pick(("",) * 9 + ("scar" if temper == "fierce" else "",)), ornament=pick(ORNAMENTS), crest=rng.randrange(24),
                weave=pick(list(PATTERNS)), skin=pick(SKINS),
                hair_ink=SUMI if age <= 55 else mix(SHELL, SUMI, .42 if age < 64 else .08),
                cloth=cloth, trim=trim, lacing=lacing, band=pick((SHELL, SHELL, VERMILION)), ground=pick(GROUNDS),
                gaze=pick((-1, -.5, .6, 1)), tilt=rng.uniform(-11, 5), flip=rng.random() < .4,
                eye_size=rng.uniform(.88, 1.12), midface=rng.uniform(-6, 5),
                prop=pick(("", *PROPS_BY_COSTUME.get(costume, ()))))
    if o.prop == "flag" and head in ("helmet", "hat"):  # wide headgear and a flag fight for the same space
        o = replace(o, prop="")
    if woman:
        o = replace(o, build="fine", brows="willow", nose="fine", mouth="rouge", moustache="", beard="", mark="",
                    skin=mix(SHELL, VERMILION, .04))
    return replace(o, **chosen)


@contextmanager
def head_space(p, o):
    with p.group(f'transform="translate(-2 12) rotate({o.tilt:.1f} 165 260)"'):
        p.warp = faces.face_warp(o.build, o.midface)
        yield
        p.warp = None


def bust(p, o):
    rng = random.Random(o.name)
    back, front = STYLES[o.head]
    if o.prop:
        PROPS[o.prop](p, o)
    if back:
        with head_space(p, o):
            back(p, o, rng)
    COSTUMES[o.costume](p, o)
    with head_space(p, o):
        faces.skin(p, o)
        faces.furrows(p, o)
        faces.features(p, o, rng)
        front(p, o, rng)
        if o.mark == "veil":
            faces.veil(p, o)
        else:
            faces.whiskers(p, o, rng)


def portrait(p, o, x, y, w, h, top=0, span=300):
    """A framed card showing `span` units of the bust's width, from `top` down."""
    scale = w / span
    with p.clip(box(x, y, w, h)):
        p.rect(x, y, w, h, p.bokashi((0, dark(o.ground, .38)), (.3, o.ground), (.85, pale(o.ground, .5))))
        p.rect(x, y, w, h, p.pattern(o.weave if o.weave in ("asanoha", "kikko") else "shippo", "none", SHELL, scale), .1)
        with p.at(x + w / 2, y - top * scale, scale, flip=o.flip), p.at(-152, 0):
            crest(p, 262 if o.prop else 54, 72, 56, o.crest, SHELL, .36)
            bust(p, o)
    frame(p, x, y, w, h)


CAST = [
    officer("朝霧 隼人", 24, "keen", "band", "armour", lacing=PRUSSIAN, ground=GOLD, band=SHELL, flip=True, mark="",
            prop="hilt", mouth="firm", brows="blade", build="sharp", skin=SKINS[0]),
    officer("黒鉄 弾正", 46, "fierce", "helmet", "armour", ornament="blades", beard="full", moustache="flick", lacing=VERMILION, ground=GROUNDS[10]),
    officer("白妙", 22, "proud", "long", "layered", True, eyes="calm", cloth=VERMILION, weave="asanoha", ground=GROUNDS[3], crest=1, trim=MADDER),
    officer("雲林 宗寂", 72, "wise", "bald", "priest", build="gaunt", beard="sage", moustache="droop", brows="bushy", eyes="weary", ground=GROUNDS[8], prop="staff"),
    officer("葛城 右京", 36, "sly", "court", "robe", build="long", moustache="thin", beard="goatee", crest=3, cloth=PLUM, ground=GROUNDS[6]),
    officer("荒磯 鮫蔵", 38, "fierce", "wild", "robe", build="square", nose="straight", beard="stubble", mouth="grit", mark="scar", weave="lattice", ground=ASAGI),
    officer("月岡 左近", 29, "proud", "helmet", "surcoat", ornament="fern", build="sharp", mouth="firm", beard="", moustache="", cloth=SHELL, lacing=PLUM, ground=GROUNDS[4]),
    officer("鷹取 主膳", 48, "proud", "topknot", "winged", nose="hawk", build="long", mouth="grim", beard="stubble", moustache="", trim=INDIGO, ground=GOLD),
    officer("岩倉 法眼", 44, "fierce", "cowl", "armour", band=SHELL, beard="", moustache="droop", mouth="grim", ground=GROUNDS[3], prop="spear", skin=SKINS[2], mark=""),
    officer("福原 徳兵衛", 54, "wise", "cap", "robe", build="round", eyes="shut", brows="arched", mouth="smirk", nose="broad", beard="", moustache="", skin=SKINS[1], ground=MOSS),
    officer("赤星 玄蕃", 40, "fierce", "helmet", "armour", ornament="horns", mouth="shout", crest=5, lacing=MADDER, beard="stubble", ground=GROUNDS[6]),
    officer("早瀬", 20, "keen", "tail", "armour", True, brows="blade", lacing=VERMILION, band=SHELL, ground=GROUNDS[5], prop="arrows"),
    officer("室生 道閑", 66, "proud", "topknot", "surcoat", moustache="flick", beard="goatee", cloth=MADDER, ground=GROUNDS[10]),
    officer("夜鴉", 27, "sly", "cowl", "robe", mark="veil", band=pale(INDIGO, .1), cloth=INDIGO, brows="blade", prop="hilt", ground=GROUNDS[4]),
    officer("土岐野 大炊", 42, "proud", "court", "surcoat", crest=4, mark="patch", build="square", beard="goatee", moustache="droop", cloth=PINE, ground=ASAGI),
    officer("日向 兵庫", 33, "keen", "helmet", "armour", ornament="sun", prop="", build="oval", skin=SKINS[2], moustache="thin", beard="", lacing=PINE, ground=GROUNDS[2]),
    officer("桐生 刑部", 68, "proud", "helmet", "surcoat", ornament="moon", skin=SKINS[2], beard="sage", moustache="droop", cloth=OCHRE, lacing=INDIGO, ground=GROUNDS[3]),
    officer("藤乃", 34, "sly", "long", "layered", True, cloth=PLUM, weave="seigaiha", ground=GOLD, crest=2, trim=VERMILION, flip=True, build="oval", brows="court"),
    officer("熊坂 入道", 45, "fierce", "bald", "surcoat", build="heavy", beard="full", moustache="flick", nose="broad", eyes="glare", mouth="grim", mark="", ground=GROUNDS[5]),
    officer("野分 弥八", 30, "wise", "hat", "armour", build="gaunt", eyes="weary", beard="stubble", ground=GROUNDS[4], prop=""),
    officer("真木 修理", 50, "sly", "topknot", "winged", build="round", moustache="thin", beard="", trim=BARK, ground=ASAGI),
    officer("妙蓮尼", 52, "wise", "cowl", "priest", True, eyes="shut", prop="", band=pale(PLUM, .5), ground=GROUNDS[10]),
    officer("氷室 将監", 37, "sly", "helmet", "armour", ornament="tall", build="sharp", beard="goatee", moustache="flick", lacing=OCHRE, ground=GROUNDS[8]),
    officer("風早 源太", 31, "fierce", "whisk", "robe", mouth="grim", mark="paint", prop="spear", build="long", beard="", moustache="", ground=GROUNDS[6]),
]


def draw(p):
    p.rect(0, 0, 1920, 1080, p.pattern("asanoha", LACQUER, mix(LACQUER, GOLD, .12), 1.5))
    for i, o in enumerate(CAST):
        x, y = 22 + i % 8 * 236, 20 + i // 8 * 352
        tall = o.head in ("helmet", "court", "band", "whisk")
        portrait(p, o, x, y, 224, 298, *((4, 292) if tall else (30, 268)))
        p.text(x + 112, y + 330, o.name, 23, WASHI, MINCHO, "middle", 2)
