"""Renders data/Audio: the looping music, the jingles and the effects."""
import zlib
from pathlib import Path

import numpy as np

from kit.press import pipe, run_all, write

from . import score
from .effects import EFFECTS
from .ensemble import perform
from .studio import RATE, folded, gain, limited, loudness, panned, punch, samples, trimmed

HERE = Path(__file__).parent
MUSIC_LOUDNESS = -19
JINGLE_PUNCH = -15
LONGEST_EFFECT = 2.4  # the game waits for jingles to end
CEILING = gain(-2)


def print_ogg(name, stereo, quality):
    pcm = np.round(stereo * 32767).astype("<i2").tobytes()
    serial = zlib.crc32(name.encode()) >> 1
    write(f"Audio/{name}.ogg",
          pipe(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"-q{quality}", f"--serial={serial}", "-"], pcm))


def print_music(name):
    mix, seconds = perform(score.read(HERE / "music" / f"{name}.abc"), echo_seconds=2.4)
    loop = folded(mix, samples(seconds))
    print_ogg(f"Music/{name}", limited(loop * gain(MUSIC_LOUDNESS - loudness(loop)), CEILING), quality=3.5)


def print_effect(name):
    if name in EFFECTS:
        level, recipe = EFFECTS[name]
        sound = panned(recipe())
    else:
        level = JINGLE_PUNCH
        sound, _ = perform(score.read(HERE / "jingles" / f"{name}.abc"), echo_seconds=1.2)
    sound = trimmed(sound, LONGEST_EFFECT)
    print_ogg(f"Effects/{name}", sound * min(gain(level - punch(sound)), CEILING / np.abs(sound).max()), quality=6)


def scores_in(folder):
    return sorted(path.stem for path in (HERE / folder).glob("*.abc"))


def build(wanted):
    run_all(print_effect, [*EFFECTS, *scores_in("jingles")], wanted)
    run_all(print_music, scores_in("music"), wanted)
