"""The people who appear in the story pictures."""
from kit.palette import *
from kit.portraits import SKINS, officer
from kit.trees import PINK

from stories.figure import ARMOUR, COMMAND, FORMAL, HAKAMA, ROBE, STRIPPED, VESTMENTS, WORKADAY, Person


def looks(name, age, temper, head, cloth, trim, woman=False, **chosen):
    plain = dict(cloth=cloth, trim=trim, tilt=0, mark="", band=SHELL, gaze=-1, beard="")
    return officer(name, age, temper, head, "robe", woman, **{**plain, **chosen})


HERO = Person(looks("hero", 24, "keen", "band", INDIGO, MADDER, lacing=VERMILION, crest=0, build="sharp", mouth="firm",
                    brows="blade", skin=SKINS[0]), ARMOUR, INDIGO, True)
UNARMED_HERO = Person(HERO.looks, HAKAMA, pale(INDIGO, .3))
GUARD = Person(looks("guard", 20, "keen", "tail", SHELL, PINK, True, lacing=mix(PINK, VERMILION, .22),
                     brows="blade", crest=0), ARMOUR, MADDER, True)
GENERAL = Person(looks("general", 46, "proud", "helmet", INDIGO, MADDER, ornament="blades", lacing=OCHRE, beard="full",
                       moustache="flick"), COMMAND, PLUM, True)
VETERAN = Person(looks("veteran", 66, "proud", "topknot", PINE, SHELL, lacing=PRUSSIAN, beard="goatee",
                       moustache="flick"), COMMAND, BARK, True)
CAPTAIN = Person(looks("captain", 30, "proud", "helmet", PINE, OCHRE, ornament="moon", lacing=PRUSSIAN,
                       moustache="thin"), ARMOUR, BARK, True)
FOOTMAN = Person(looks("footman", 26, "fierce", "hat", INDIGO, BARK, lacing=MADDER, mouth="grim", eyes="stern"),
                 ARMOUR, pale(INDIGO, .2))
MESSENGER = Person(looks("messenger", 22, "fierce", "band", OCHRE, BARK, lacing=PINE, mouth="shout"), ARMOUR, INDIGO)
LORD = Person(looks("lord", 44, "proud", "topknot", SHELL, SHELL, moustache="thin", beard="goatee", weave="kikko"),
              HAKAMA, SHELL)
SHOGUN = Person(looks("shogun", 40, "proud", "court", dark(INDIGO, .5), VERMILION, moustache="thin", weave="kikko"),
                HAKAMA, PLUM)
COURTIER = Person(looks("courtier", 38, "wise", "court", PLUM, VERMILION, moustache="thin", eyes="calm",
                        weave="shippo", build="long"), HAKAMA, pale(ASAGI, .4))
RETAINER = Person(looks("retainer", 34, "proud", "topknot", PRUSSIAN, INDIGO, moustache="", weave="lattice"),
                  FORMAL, INDIGO)
SCHEMER = Person(looks("schemer", 52, "sly", "topknot", OCHRE, PINE, moustache="thin", beard="goatee", build="gaunt"),
                 FORMAL, PINE)
SPY = Person(looks("spy", 30, "sly", "cowl", INDIGO, PLUM, mark="veil", band=pale(PLUM, .1), weave="scales"),
             HAKAMA, dark(PLUM), True)
RONIN = Person(looks("ronin", 34, "proud", "whisk", pale(INDIGO, .25), SUMI, beard="stubble", moustache="",
                     weave="lattice", build="gaunt"), HAKAMA, BARK, True)
BANDIT = Person(looks("bandit", 38, "fierce", "wild", BARK, OCHRE, beard="full", mouth="grit", mark="scar",
                      skin=SKINS[2]), WORKADAY, dark(PINE))
BRUTE = Person(looks("brute", 40, "fierce", "bald", BARK, OCHRE, beard="stubble", mouth="shout", build="heavy",
                     skin=SKINS[3]), STRIPPED, MADDER)
TEA_MASTER = Person(looks("tea master", 62, "wise", "cap", dark(PINE, .3), dark(BARK), eyes="shut", moustache="",
                          mouth="smirk", weave="shippo"), ROBE)
PRIEST = Person(looks("priest", 44, "wise", "bald", SUMI, SHELL, beard="full", moustache="flick", eyes="calm",
                     skin=SKINS[4]), ROBE)
MONK = Person(looks("monk", 50, "wise", "bald", dark(INDIGO, .5), SHELL, eyes="shut", moustache=""), VESTMENTS)
HERMIT = Person(looks("hermit", 80, "wise", "bald", pale(OCHRE, .6), BARK, beard="sage", moustache="droop",
                      brows="bushy", build="gaunt", eyes="weary"), ROBE)
ASCETIC = Person(looks("ascetic", 30, "proud", "band", SHELL, SHELL, eyes="shut", brows="fierce", mouth="grim",
                       moustache="", skin=SKINS[2]), STRIPPED, SHELL)
DOCTOR = Person(looks("doctor", 66, "fierce", "wild", PLUM, MOSS, eyes="glare", brows="arched", mouth="smirk",
                      beard="goatee", moustache="flick", build="gaunt"), ROBE)
PEDLAR = Person(looks("pedlar", 48, "wise", "cap", PRUSSIAN, OCHRE, build="round", eyes="shut", brows="arched",
                      mouth="smirk", moustache="", weave="lattice"), WORKADAY, BARK)
SMITH = Person(looks("smith", 45, "fierce", "band", SHELL, BARK, beard="stubble", moustache="droop", mouth="grim",
                     build="square", skin=SKINS[2]), STRIPPED, INDIGO)
ELDER = Person(looks("elder", 70, "wise", "topknot", BARK, INDIGO, eyes="shut", mouth="smirk", moustache="",
                     weave="lattice", skin=SKINS[2]), WORKADAY, pale(INDIGO, .2))
FARMER = Person(looks("farmer", 28, "keen", "straw", INDIGO, WASHI, weave="lattice", moustache="", skin=SKINS[2]),
                WORKADAY, pale(BARK, .3))
REBEL = Person(looks("rebel", 33, "fierce", "band", pale(BARK, .2), INDIGO, mouth="shout", beard="stubble",
                     weave="lattice", skin=SKINS[2]), WORKADAY, INDIGO)
MAID = Person(looks("maid", 21, "keen", "bun", VERMILION, INDIGO, True, weave="asanoha", eyes="calm"), ROBE)
LADY = Person(looks("lady", 28, "wise", "long", PLUM, VERMILION, True, weave="seigaiha", eyes="calm"), ROBE)
