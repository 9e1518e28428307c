"""Turns a row of sitters.csv into a full set of traits: by role, temper, age and house, then by hand."""
import csv
import random
from collections import Counter, defaultdict
from dataclasses import replace
from pathlib import Path

from kit.held import HELD
from kit.ink import PATTERNS
from kit.mon import MON
from kit.palette import SUMI
from kit.portraits import Officer
from portraits.inks import INKS

HERE = Path(__file__).resolve().parent
HEROES = [{"picture": f"hero_{number:02}", "house": "none", "sex": "m" if number <= 7 else "f", "age": "22",
           "role": "general", "temper": "bold"} for number in range(1, 12)]

# Each entry is a list of options separated by spaces; "-" is none, and a repeat makes an option likelier.
# role: (heads, costumes, things carried or held)
ROLES = {
    "lord": ("helmet helmet helmet court folded war_cap topknot swept tuft",
             "surcoat surcoat hitatare winged cape armour plate",
             "- - standard flag war_fan baton open_fan shut_fan hilt"),
    "general": ("helmet helmet helmet helmet helmet helmet band tuft unbound browguard hat war_cap whisk topknot",
                "armour armour plate plate surcoat", "- spear glaive flag hilt blade cross_spear arrows axe"),
    "strategist": ("scholar swept tea_cap cap topknot folded pillbox", "overcoat winged surcoat hitatare ascetic",
                   "war_fan scroll shut_fan baton -"),
    "courtier": ("coronet court", "courtly", "shut_fan poem open_fan flute"),
    "archer": ("folded war_cap band straw", "armour hitatare plate", "bow bow arrows"),
    "gunner": ("hat kerchief browguard straw tuft", "plate armour straw_cape mail", "musket"),
    "pirate": ("rope kerchief shaggy wild band", "bare bare plate furred", "oar axe glaive blade"),
    "ninja": ("hood shaggy", "mail", "dagger hilt"),
    "swordsman": ("whisk flowing shaggy tuft", "robe overcoat", "blade hilt"),
    "monk": ("mitre", "priest war_priest", "staff scroll"),
    "merchant": ("cap topknot tea_cap", "overcoat", "tea_bowl pipe scroll"),
    "christian": ("southern swept topknot youth", "ruffed cape", "crucifix - hilt"),
    "lady": ("travelling", "layered flowered", "- sprig shut_fan"),
}
# temper: (eyes, brows, mouths), picked together so that they agree
TEMPERS = {
    "calm": ("calm hooded almond", "level sword arched", "firm set"),
    "stern": ("stern hooded", "fierce level hooked bushy", "grim firm"),
    "bold": ("bright stern round", "sword blade fierce", "firm grin smirk set"),
    "fierce": ("glare stern", "fierce bushy hooked", "shout grit grim"),
    "proud": ("hooded fox calm", "arched blade hooked", "grim firm smirk"),
    "sly": ("narrow fox", "arched blade hooked", "smirk"),
    "wary": ("narrow weary round", "stub level sad", "grim set"),
    "gentle": ("calm weary merry", "arched sad", "smile"),
    "merry": ("merry round", "arched stub", "laugh grin"),
    "sad": ("weary calm", "sad level", "firm set"),
}
WOMENS_EYES = {"gentle": "doe", "merry": "doe", "sad": "doe calm", "sly": "fox almond", "stern": "almond calm"}
ORNAMENTS = ("blades fern crescent butterfly dragonfly demon oak_leaves sun disc ring open_crest sun_and_moon "
             "half_moon sword fan tablet centipede gourd horns antlers hare_ears wings claws pheasant_tails "
             "horns+open_crest wings+disc crescent+sword hare_ears+half_moon")
MOTIFS = ("crest crest crest sun moon rays waves bamboo pine blossom maple snow rain clouds curtain mountains "
          "screen mist banners pampas")
DYES = "indigo prussian vermilion madder pine plum ochre bark moss asagi black white"
GROUNDS = "gold asagi lilac pine peach sky straw ash madder moss slate mist"
INKED = {"skin", "hair_ink", "cloth", "trim", "lacing", "band", "ground", "metal"}
PARSERS = {"age": int, "crest": int, "tilt": float, "flip": "1".__eq__, "sparse": "1".__eq__}
# The share of full size at which a figure is drawn, to leave room for what it wears.
SIZES = {"helmet": .87, "court": .92, "coronet": .92, "travelling": .9, "bun": .94, "hat": .94, "straw": .94,
         "war_cap": .94, "wild": .94, "mitre": .94, "bald": 1.04, "balding": 1.04, "tea_cap": 1.02}


class Dealer:
    """Deals options like cards, so that neighbours in the table, who meet in the game, seldom share one."""

    def __init__(self):
        self.decks, self.shuffles = defaultdict(list), Counter()

    def __call__(self, options):
        deck = self.decks[options]
        if not deck:
            self.shuffles[options] += 1
            deck += options.split()
            random.Random(f"{options} {self.shuffles[options]}").shuffle(deck)
        return deck.pop().strip("-")


def read_rows(name):
    with open(HERE / name, encoding="utf-8", newline="") as table:
        return list(csv.DictReader(table))


def read_likenesses():
    likenesses = {}
    for line in (HERE / "likenesses.txt").read_text(encoding="utf-8").splitlines():
        if not line.startswith("#"):
            picture, head, costume, *pairs = line.split()
            traits = {"head": head, "costume": costume, **dict(pair.split("=") for pair in pairs)}
            likenesses[picture] = {name: PARSERS.get(name, str)(value)
                                   for name, value in traits.items() if value != "-"}
    return likenesses


def mans_face(deal, age, temper):
    eyes, brows, mouths = TEMPERS[temper]
    face = {"eyes": deal(eyes), "brows": deal(brows), "mouth": deal(mouths), "beard": "", "moustache": "",
            "skin": deal("fair olive tanned weathered rosy"),
            "mark": deal("- - - - - scar slash" if temper == "fierce" else "- " * 22 + "mole mole pocks")}
    if age <= 27:
        return face | {"build": deal("young sharp oval fine young"), "nose": deal("neat neat straight"), "mark": "",
                       "eyes": deal("clear almond bright") if temper in ("bold", "calm", "proud") else face["eyes"]}
    return face | {"build": deal("oval long square round gaunt sharp heavy pear squat lantern" if age < 60 else
                                 "wizened gaunt long pear"),
                   "nose": deal("straight hawk broad snub bulb long straight"),
                   "moustache": deal("- - droop flick thin thin thick catfish"),
                   "beard": deal("- - - stubble goatee tuft spike short" if age < 40 else
                                 "- - stubble goatee spike short full chops" if age < 56 else "- sage goatee short")}


def womans_face(deal, age, temper):
    return {"build": deal("heart young" if age < 40 else "fine round"), "nose": "fine", "beard": "", "moustache": "",
            "eyes": deal(WOMENS_EYES.get(temper, "almond clear") if age < 50 else "hooded calm"), "skin": "pale",
            "brows": "reed" if temper in ("bold", "fierce", "proud", "stern") else "willow", "mark": "",
            "mouth": "blush" if temper in ("merry", "gentle", "bold", "sly") else "rouge"}


def outfit(deal, role, age):
    heads, costumes, things = ROLES[role]
    head, costume, thing = deal(heads), deal(costumes), deal(things)
    if age < 25 and head in ("topknot", "tuft", "unbound", "cap"):
        head = deal("youth dashing shaggy")
    if head in ("helmet", "hat") and costume in ("hitatare", "winged"):
        costume = deal("armour plate")
    return {"head": head, "costume": costume, "held": thing if thing in HELD else "",
            "prop": "" if thing in HELD else thing, "weave": deal(" ".join(PATTERNS) + " - -"),
            "sparse": deal("close close sparse") == "sparse", "band": deal("white white white vermilion"),
            "metal": deal("iron iron iron madder rust silver gold vermilion")}


def helmet(deal):
    return {"ornament": deal(ORNAMENTS), "bowl": deal("ribbed ribbed riveted riveted smooth smooth peach peach tall "
                                                      "cone morion conch cliff")}


def livery(deal, house):
    """A house's crest and colours; the masterless choose their own."""
    colours = house or {"mon": deal(" ".join(MON)), "cloth": deal(DYES), "lacing": deal(DYES), "ground": deal(GROUNDS)}
    trims = [dye for dye in DYES.split()[:9] if dye != colours["cloth"]]
    return {"trim": deal(" ".join(trims)), **{name: colours[name] for name in ("mon", "cloth", "lacing", "ground")}}


def pose(deal, rng):
    return {"view": deal("quarter quarter quarter front front side"), "flip": deal("left right") == "right",
            "motif": deal(MOTIFS), "gaze": rng.choice((-1, -.5, .6, 1)), "tilt": rng.uniform(-8, 5),
            "eye_size": rng.uniform(.92, 1.1), "midface": rng.uniform(-5, 4), "mouth_size": rng.uniform(.84, 1.04),
            "crest": rng.randrange(24)}


def settle(o):
    """Adjust the traits that depend on others."""
    o = replace(o, size=SIZES.get(o.head, .99))
    if o.view == "front":
        o = replace(o, tilt=o.tilt * .6)
    if o.view == "side" and (o.held == "war_fan" or o.mark in ("veil", "mask")):  # these foul a profile's nose
        o = replace(o, view="quarter")
    if o.woman or o.nose == "neat":
        o = replace(o, midface=-3, mouth_size=1 if o.woman else .8, eye_size=1.04, gaze=max(o.gaze, -.5),
                    mouth="firm" if o.mouth == "grim" else o.mouth)
    return o


def sitter(row, house, chosen, deal):
    age, woman = int(row["age"]), row["sex"] == "f"
    traits = {"ornament": "", **pose(deal, random.Random(row["picture"])), **outfit(deal, row["role"], age),
              **livery(deal, house), **(womans_face if woman else mans_face)(deal, age, row["temper"]), "age": age}
    if chosen.get("head", traits["head"]) == "helmet":
        traits |= helmet(deal) | ({"bowl": "ribbed"} if "ornament" in chosen else {})
    if chosen.get("held") or chosen.get("prop"):
        traits |= {"held": "", "prop": ""}
    if chosen.get("head") == "cowl":
        traits["band"] = "white"
    traits |= chosen
    traits |= {name: INKS[traits[name]] for name in INKED & traits.keys()}
    traits.setdefault("hair_ink", SUMI if age <= 55 else INKS["grey" if age < 64 else "white"])
    return settle(Officer(name=row["picture"], woman=woman, **traits))


def cast():
    """Every sitter by picture name."""
    houses = {row["house"]: row for row in read_rows("houses.csv")} | {"none": None}
    likenesses, deal = read_likenesses(), Dealer()
    return {row["picture"]: sitter(row, houses[row["house"]], likenesses.get(row["picture"], {}), deal)
            for row in read_rows("sitters.csv") + HEROES}
