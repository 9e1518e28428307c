"""The effects that are not played from a score: name -> (loudness in LUFS, recipe)."""
from .foley import bell, bell_tree, blade, blow, bronze, burst, chimes, drum, matchlock, tsuzumi, whoosh, wood
from .studio import layer

# The bells are tuned to the scale of the main theme.
D5, F5, G5, A5, C6, D6, F6, G6, A6, D7 = 587, 698, 784, 880, 1047, 1175, 1397, 1568, 1760, 2349


def volley():
    shots = [(0, 1), (0.09, 0.7), (0.15, 0.8), (0.27, 0.6)]
    return layer(*((start, volume, matchlock(seed)) for seed, (start, volume) in enumerate(shots)))


def spear_thrusts():
    thrust = layer((0, 1, whoosh(0.1, 1500, 5000, 0.8)), (0.08, 0.6, blow(170)))
    return layer((0, 0.7, thrust), (0.13, 0.8, thrust), (0.28, 1, thrust), (0.36, 0.8, blade(2900)))


def cavalry_charge():
    hoof = layer((0, 0.6, wood(380)), (0, 0.7, drum(110, 0.12)))
    beats = [0, 0.055, 0.11, 0.22, 0.275, 0.33]
    return layer(*((start, 0.5 + start, hoof) for start in beats),
                 (0.15, 0.7, whoosh(0.3, 400, 1800, 0.8)), (0.42, 1, blow(75)))


def stratagem():
    """A war fan snaps open, and the signal gong answers."""
    return layer((0, 0.5, burst(0.06, 1500, 6000)), (0, 0.6, tsuzumi()), (0.05, 0.5, whoosh(0.25, 3000, 700)),
                 (0.18, 1, bronze(220, 1.1)), (0.18, 0.6, drum(80, 0.4)))


def cut(start, end, weight, ring):
    return layer((0, 1, whoosh(0.11, start, end, 0.7)), (0.07, 0.9, blow(weight)), (0.07, 0.7, blade(ring, 0.3)))


EFFECTS = {
    "select": (-28, lambda: wood(A5, 0.07)),
    "enter": (-25, lambda: layer((0, 1, wood(D5)), (0.004, 0.25, bell(D6, 0.18)))),
    "confirm": (-22, lambda: layer((0, 1, wood(A5)), (0, 0.4, bell(D6, 0.25)), (0.055, 0.45, bell(A6, 0.4)))),
    "cancel": (-24, lambda: layer((0, 0.8, wood(D5)), (0.065, 1, wood(392, 0.13)))),
    "type": (-33, lambda: layer((0, 1, wood(C6, 0.028)), (0, 0.15, burst(0.015, 1500, 4000)))),
    "reel_stop": (-22, lambda: layer((0, 0.5, wood(F6, 0.04)), (0.025, 1, wood(G5)), (0.025, 0.6, drum(190, 0.14)))),
    "message": (-21, lambda: layer((0, 0.6, whoosh(0.14, 2000, 5000, 0.3)), (0.08, 0.5, chimes([A5, D6], 0.11, 0.8)))),
    "flash": (-16, lambda: layer((0, 1, whoosh(0.14, 900, 6000, 0.8)), (0, 0.6, drum(95, 0.3)),
                                 (0.12, 1, blade(D7, 0.7)), (0.12, 1, drum(68, 0.7)))),
    "warp": (-18, lambda: layer((0, 1.4, whoosh(0.7, 300, 5000, 0.4)),
                                (0, 0.3, chimes([D5, G5, A5, D6, G6, A6, D7], 0.05)))),
    "ally_attack": (-18, lambda: cut(1200, 5500, 130, 2600)),
    "enemy_attack": (-18, lambda: cut(1800, 450, 82, 1100)),
    "ally_skill": (-18, lambda: layer((0, 0.7, tsuzumi()), (0, 1, whoosh(0.25, 600, 5000, 0.8)),
                                      (0.2, 1, blade(A6, 0.6)))),
    "ally_buff": (-19, lambda: layer((0, 1, drum(110, 0.3)), (0.1, 1, drum(147, 0.3)),
                                     (0, 0.6, whoosh(0.45, 400, 3000)), (0.1, 0.45, chimes([D5, A5, D6], 0.08)))),
    "ally_heal": (-20, lambda: layer((0, 0.5, chimes([F5, A5, C6, F6, A6], 0.07, 0.8)), (0.2, 0.35, bell_tree()))),
    "enemy_debuff": (-19, lambda: layer((0, 0.9, whoosh(0.6, 2200, 200, 0.25)), (0, 0.6, bronze(311, 0.5)),
                                        (0.13, 0.7, bronze(294, 0.5)), (0.26, 0.9, bronze(208, 0.7)))),
    "skill_fire": (-16, volley),
    "skill_ice": (-16, spear_thrusts),
    "skill_light": (-16, cavalry_charge),
    "skill_holy": (-16, stratagem),
    "skill_none": (-16, lambda: layer((0, 0.8, cut(1000, 5000, 130, 2600)), (0.16, 1, cut(5000, 900, 72, 1900)))),
}
