"""Renders data/Audio: the looping music, the jingles and the effects."""
import io
import wave
import zlib
from pathlib import Path

import numpy as np

from kit.press import pipe, run_all, write

from . import score
from .effects import EFFECTS
from .ensemble import perform
from .studio import RATE, ducking, folded, gain, loudness, panned, punch, samples, trimmed

HERE = Path(__file__).parent
MUSIC_LOUDNESS = -19
JINGLE_PUNCH = -15
LONGEST_EFFECT = 2.4  # the game waits for jingles to end
CEILING = gain(-2)


def encoded(name, stereo, quality, comments=()):
    pcm = np.round(stereo * 32767).astype("<i2").tobytes()
    serial = zlib.crc32(name.encode()) >> 1
    tags = [option for comment in comments for option in ("-c", comment)]
    return pipe(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"-q{quality}", f"--serial={serial}", *tags, "-"],
                pcm)


def print_ogg(name, stereo, quality, comments=()):
    write(f"Audio/{name}.ogg", encoded(name, stereo, quality, comments))


def print_wav(name, stereo, quality):
    """An effect sounds as its Ogg would, decoded here rather than in the game: the mixer reads a WAV file without
    holding the sound device, where decoding an Ogg one holds it, and on a busy machine the music then breaks up."""
    pcm = pipe(["oggdec", "--quiet", "--raw", "--bits=16", "--endianness=0", "--sign=1", "--output=-", "-"],
               encoded(name, stereo, quality))
    out = io.BytesIO()
    with wave.open(out, "wb") as wav:
        wav.setnchannels(2)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(pcm)
    write(f"Audio/{name}.wav", out.getvalue())


def print_music(name):
    """The first lap begins from silence, as written. What rings past the end sounds over the beginning of every later
    lap: the file goes on past the first lap for as long as the ring, and the player loops from there."""
    mix, seconds = perform(score.read(HERE / "music" / f"{name}.abc"), echo_seconds=2.4)
    length = samples(seconds)
    ring = len(mix) - length
    if not 0 <= ring < length:
        raise ValueError(f"{name}: the ring of {ring} samples does not fit one lap of {length}")
    loop = folded(mix, length)
    level = gain(MUSIC_LOUDNESS - loudness(loop))
    volume = level * np.minimum(ducking(loop * level, CEILING), ducking(mix[:length] * level, CEILING))
    laps = np.concatenate([mix[:length] * volume, (loop * volume)[:ring]])
    print_ogg(f"Music/{name}", laps, quality=3.5, comments=[f"LOOPSTART={ring}", f"LOOPLENGTH={length}"])


def print_effect(name):
    if name in EFFECTS:
        level, recipe = EFFECTS[name]
        sound = panned(recipe())
    else:
        level = JINGLE_PUNCH
        sound, _ = perform(score.read(HERE / "jingles" / f"{name}.abc"), echo_seconds=1.2)
    sound = trimmed(sound, LONGEST_EFFECT)
    print_wav(f"Effects/{name}", sound * min(gain(level - punch(sound)), CEILING / np.abs(sound).max()), quality=6)


def scores_in(folder):
    return sorted(path.stem for path in (HERE / folder).glob("*.abc"))


def build(wanted):
    run_all(print_effect, [*EFFECTS, *scores_in("jingles")], wanted)
    run_all(print_music, scores_in("music"), wanted)
