"""A sitter's traits, and the bust that is drawn from them."""
import random
from contextlib import contextmanager
from dataclasses import dataclass, replace

from kit import faces
from kit.costume import COSTUMES
from kit.headgear import IRON, ORNAMENTS, SHAVEN, STYLES
from kit.heads import bent, body_warp, turned
from kit.held import HELD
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
    view: str = "quarter"
    mon: str = ""  # a house's own crest; without one, the stock crest numbered `crest`
    metal: str = IRON
    bowl: str = ""
    sparse: bool = False  # armour laced in spaced pairs instead of closely
    held: str = ""
    motif: str = ""
    mouth_size: float = 1
    size: float = 1


# Features are picked by temper so that eyes, brows and mouth agree: (eyes, brows, mouths)
TEMPERS = {"fierce": (("glare", "stern"), ("fierce", "bushy"), ("shout", "grit", "grim")),
           "proud": (("stern", "calm"), ("blade", "level", "fierce"), ("grim", "firm")),
           "sly": (("narrow",), ("arched", "blade"), ("smirk",)),
           "wise": (("weary", "calm", "shut"), ("sad", "level", "arched"), ("firm", "smirk")),
           "keen": (("bright",), ("blade", "level"), ("firm", "smirk"))}
GROWN_BUILDS = ("oval", "long", "square", "round", "gaunt", "sharp", "heavy")
PROPS_BY_COSTUME = {"armour": ("arrows", "spear", "flag", "hilt"), "surcoat": ("hilt", "flag"), "priest": ("staff",)}


def officer(name, age, temper, head, costume, woman=False, **chosen):
    """The name seeds every trait that is not chosen outright."""
    rng = random.Random(name)
    pick = rng.choice
    eyes, brows, mouths = TEMPERS[temper]
    cloth, trim, lacing = rng.sample(DYES, 3)
    bearded = age > 27
    o = Officer(name, age, woman, head, costume,
                build=pick(GROWN_BUILDS) if bearded else pick(("oval", "sharp", "fine")),
                eyes=pick(eyes), brows=pick(brows), nose=pick(("straight", "hawk", "broad", "snub")),
                mouth=pick(mouths),
                moustache=pick(("", "droop", "flick", "thin")) if bearded else "",
                beard=pick(("", "stubble", "goatee", "sage" if age > 55 else "full")) if bearded else "",
                mark=pick(("",) * 9 + ("scar" if temper == "fierce" else "",)), ornament=pick(ORNAMENTS),
                crest=rng.randrange(24), weave=pick(list(PATTERNS)), skin=pick(SKINS),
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
    shift = 6 if o.view == "side" else -2
    with p.group(f'transform="translate({shift} 12) rotate({o.tilt:.1f} 165 260)"'), turned(p, o):
        yield


def head(p, o, rng):
    faces.skin(p, o, o.head in SHAVEN)
    faces.furrows(p, o)
    faces.features(p, o, rng)
    if o.mark == "mask":
        faces.war_mask(p, o)
    STYLES[o.head][1](p, o, rng)
    if o.mark == "veil":
        faces.veil(p, o)
    elif o.mark != "mask":
        faces.whiskers(p, o, rng)


def bust(p, o):
    rng = random.Random(o.name)
    behind = STYLES[o.head][0]
    if o.prop:
        PROPS[o.prop](p, o)
    if behind:
        with head_space(p, o):
            behind(p, o, rng)
    with bent(p, body_warp(o)):
        COSTUMES[o.costume](p, o)
    with head_space(p, o):
        head(p, o, rng)
    if o.held:
        with p.at(62, 366, 1, -9):
            HELD[o.held](p, o)


def portrait(p, o, x, y, w, h, top=0, span=300):
    """A framed card showing `span` units of the bust's width, from `top` down."""
    scale = w / span
    with p.clip(box(x, y, w, h)):
        p.rect(x, y, w, h, p.bokashi((0, dark(o.ground, .38)), (.3, o.ground), (.85, pale(o.ground, .5))))
        weave = o.weave if o.weave in ("asanoha", "kikko") else "shippo"
        p.rect(x, y, w, h, p.pattern(weave, "none", SHELL, scale), .1)
        with p.at(x + w / 2, y - top * scale, scale, flip=o.flip), p.at(-152, 0):
            crest(p, 262 if o.prop else 54, 72, 56, o.crest, SHELL, .36)
            bust(p, o)
    frame(p, x, y, w, h)
