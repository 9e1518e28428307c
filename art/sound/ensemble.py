"""The players: each voice of a score is recorded alone, brought to its level and seated in the hall."""
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from . import foley
from .score import read_midi, write_midi
from .studio import RATE, filtered, gain, hall, highpass, layer, loudness, panned

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


class Player(NamedTuple):
    program: int  # General MIDI, counted from 0
    shift: int  # semitones from the written note
    level: float  # decibels against a soloist
    seat: float
    echo: float
    pitched: bool = True


PLAYERS = {
    "shakuhachi": Player(77, 0, 0, -0.1, 0.5),
    "flute": Player(73, 12, -3, 0.2, 0.5),
    "koto_solo": Player(107, 0, -1, 0.15, 0.4),
    "koto": Player(107, 0, -6.5, 0.5, 0.4),
    "shamisen": Player(106, -12, -1, -0.15, 0.25),
    "shamisen_backing": Player(106, 0, -7.5, -0.5, 0.25),
    "violins": Player(48, 0, -2.5, -0.35, 0.5),
    "cellos": Player(48, -12, -6.5, 0.35, 0.4),
    "horns": Player(60, -12, -3.5, 0.3, 0.5),
    "strings": Player(48, 0, -9, -0.25, 0.7),
    "choir": Player(52, 0, -9, 0.25, 0.8),
    "basses": Player(43, -12, -10, 0.05, 0.2),
    "plucked_bass": Player(32, -12, -6.5, 0, 0.1),
    "taiko": Player(116, -6, -5, 0, 0.35, pitched=False),
    "percussion": Player(0, 0, -12, -0.3, 0.4, pitched=False),
}

# By MIDI key; phrases.abh names them.
PERCUSSION = {
    60: lambda: 0.6 * foley.bronze(98, 6),
    63: lambda: 0.7 * foley.wood(1250, 0.06),  # the rim's note, in a key that flattens it
    64: lambda: 0.7 * foley.wood(1250, 0.06),
    67: lambda: 0.7 * foley.drum(410, 0.12),
    69: foley.tsuzumi,
    72: lambda: foley.wood(1900, 0.14),
    74: lambda: 0.5 * foley.bronze(1480, 0.25),
    76: foley.bell_tree,
    75: foley.bell_tree,  # likewise
}


def play_sound_font(midi):
    raw = midi.with_suffix(".raw")
    subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-g0.8", f"-r{RATE}", "-o", "synth.dynamic-sample-loading=1",
                    "-Traw", "-Ofloat", "-F", raw, SOUND_FONT, midi], check=True)
    return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def play_percussion(score, notes):
    kit = {key: PERCUSSION[key]() for key in {key for _, key, _ in notes}}
    return layer(*((score.seconds(tick), (velocity / 127) ** 2, kit[key]) for tick, key, velocity in notes))


def record(score, voice):
    """One voice at its level in the mix, and its written length in ticks."""
    player = PLAYERS[voice]
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder) / "voice.mid"
        write_midi(score, voice, player.program, player.shift + (score.transpose if player.pitched else 0), midi)
        notes, ticks = read_midi(midi)
        take = play_percussion(score, notes) if voice == "percussion" else play_sound_font(midi)
    return take * gain(player.level - loudness(take[:, None])), ticks


def tone(hertz):
    """No rumble, and a little air, which the sound font lacks."""
    return highpass(hertz, 35) * (1 + 0.5 * highpass(hertz, 4000))


def perform(score, echo_seconds):
    """The whole score in stereo, ringing on past its end, and its written length in seconds."""
    dry, sent, lengths = np.zeros((0, 2)), np.zeros(0), {}
    for voice in score.voices:
        take, lengths[voice] = record(score, voice)
        dry = layer((0, 1, dry), (0, 1, panned(take, PLAYERS[voice].seat)))
        sent = layer((0, 1, sent), (0, PLAYERS[voice].echo, take))
    if len(set(lengths.values())) > 1:
        raise ValueError(f"{score.name}: the voices differ in length: {lengths}")
    mix = layer((0, 1, dry), (0, 0.7, hall(sent, echo_seconds)))
    return np.stack([filtered(side, tone) for side in mix.T], axis=1), score.seconds(max(lengths.values()))
