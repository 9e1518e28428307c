"""Reads a score and turns each of its voices into MIDI.

Scores are ABC whose voices are named after the instruments of ensemble.py, with a shorthand for what recurs:

    m: $name = text     defines a phrase, in the score's header or in phrases.abh
    $name, $name*4      the phrase, once or four times
    $figure(Dm F Gm)    a bar of the figure over each of the chords
    %%transpose 2       in the header: the pitched voices sound that many semitones higher
"""
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path

SHARED = Path(__file__).with_name("phrases.abh")
CHORD_NOTES = "pqrstu"
TICKS_PER_BEAT = 480


@dataclass
class Score:
    name: str
    header: str
    tempo: int
    transpose: int
    voices: dict

    def seconds(self, ticks):
        return ticks / TICKS_PER_BEAT * 60 / self.tempo


def expand(text, phrases):
    def phrase(match):
        return " ".join([expand(phrases[match[1]], phrases)] * int(match[2] or 1))

    def figure(match):
        voicings = (dict(zip(CHORD_NOTES, phrases[chord].split())) for chord in expand(match[2], phrases).split())
        return " ".join(phrases[match[1]].translate(str.maketrans(notes)) + " |" for notes in voicings)

    return re.sub(r"\$(\w+)(?:\*(\d+))?", phrase, re.sub(r"\$(\w+)\(([^)]*)\)", figure, text))


def read(path):
    head, *voices = re.split(r"^V:(\w+)\n", path.read_text(), flags=re.M)
    phrases = dict(re.findall(r"^m: \$(\w+) = (.*)", SHARED.read_text() + head, re.M))
    transpose = re.search(r"^%%transpose (\S+)", head, re.M)
    return Score(name=path.stem, header="".join(re.findall(r"^[XTMLQK]:.*\n", head, re.M)),
                 tempo=int(re.search(r"^Q:1/4=(\d+)", head, re.M)[1]), transpose=int(transpose[1]) if transpose else 0,
                 voices={name: expand(body, phrases) for name, body in zip(voices[::2], voices[1::2])})


def write_midi(score, voice, program, transpose, target):
    """Any complaint of abc2midi, such as a bar of the wrong length, is an error."""
    source = target.with_suffix(".abc")
    source.write_text(f"{score.header}%%MIDI program {program}\n%%MIDI transpose {transpose}\n%%MIDI grace 1/8\n"
                      f"%%MIDI gracedivider 3\n%%MIDI chordattack 8\n{score.voices[voice]}")
    said = subprocess.run(["abc2midi", source, "-o", target], capture_output=True, text=True, check=True).stdout
    if re.search("Warning|Error", said):
        raise ValueError(f"{score.name}, {voice}: {said}")


def read_midi(path):
    """The notes of abc2midi's one-track file as (tick, key, velocity), and its length rounded to sixteenths."""
    stream = iter(path.read_bytes()[22:])

    def number():
        value = 0
        while (byte := next(stream)) & 0x80:
            value = (value | byte & 0x7F) << 7
        return value | byte

    notes, tick, sixteenth = [], 0, TICKS_PER_BEAT // 4
    while True:
        tick += number()
        status, first = next(stream), next(stream)
        if status == 0xFF:
            if first == 0x2F:
                return notes, round(tick / sixteenth) * sixteenth
            for _ in range(number()):
                next(stream)
        elif status >> 4 not in (0xC, 0xD):
            second = next(stream)
            if status >> 4 == 0x9 and second:
                notes.append((tick, first, second))
