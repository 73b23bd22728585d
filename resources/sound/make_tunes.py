#!/usr/bin/env python3
"""Makes the two end-of-match tunes of the game, General MIDI standard MIDI files.

SOUND_0.mid: a lost match. A short, gentle piece in A minor for flute, harp, strings and
cello, slowing down into its last chord.
SOUND_1.mid: a won match. A bright fanfare in C major for trumpets, horns, trombones,
tuba, strings, timpani and a marching snare, ending on a long chord with a timpani roll.

Both last between 15 and 30 seconds. The output depends on nothing but this file.
Usage: make_tunes.py [output folder], by default the folder of this script.
"""

import os
import struct
import sys

PPQ = 480  # ticks per quarter note

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """'C4' is middle C (60); 'G#4', 'Bb3' likewise."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        pitch -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


def ticks(beats):
    return int(round(beats * PPQ))


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, channel=None, program=None, volume=100, pan=64, reverb=40):
        self.events = []  # (tick, order, bytes); offs sort before ons at one tick
        self.notes = []  # (on tick, off tick, pitch, velocity)
        self.channel = channel
        self.meta(0, 0x03, name.encode("ascii"))
        if channel is not None:
            if program is not None:
                self.raw(0, bytes([0xC0 | channel, program]))
            self.control(0, 7, volume)
            self.control(0, 10, pan)
            self.control(0, 91, reverb)
            self.control(0, 11, 127)

    def raw(self, tick, data, order=1):
        self.events.append((tick, order, data))

    def meta(self, tick, kind, data):
        self.raw(tick, bytes([0xFF, kind]) + varlen(len(data)) + data, order=0)

    def control(self, tick, number, value):
        self.raw(tick, bytes([0xB0 | self.channel, number, value]), order=0)

    def play(self, start, beats, pitch, velocity, gate=0.92):
        """A note from start (in beats) lasting beats, sounding for gate of its length."""
        on = ticks(start)
        self.notes.append((on, on + max(1, ticks(beats * gate)), pitch, velocity))

    def chord(self, start, beats, pitches, velocity, gate=0.96):
        for p in pitches:
            self.play(start, beats, p, velocity, gate)

    def note_events(self):
        """Note on and off events; a note struck again while it sounds is ended first."""
        by_pitch = {}
        for on, off, pitch, velocity in sorted(self.notes):
            by_pitch.setdefault(pitch, []).append([on, off, velocity])
        events = []
        for pitch, notes in by_pitch.items():
            for k, (on, off, velocity) in enumerate(notes):
                if k + 1 < len(notes):
                    off = min(off, notes[k + 1][0])
                if off <= on:
                    continue
                events.append((on, 2, bytes([0x90 | self.channel, pitch, velocity])))
                events.append((off, 1, bytes([0x80 | self.channel, pitch, 0])))
        return events

    def encode(self):
        data = b""
        now = 0
        events = self.events + self.note_events()
        for tick, _, event in sorted(events, key=lambda e: (e[0], e[1])):
            data += varlen(tick - now) + event
            now = tick
        data += varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + data


def tempo_track(name, changes, numerator=4):
    """changes: (beat, quarter notes per minute)."""
    t = Track(name)
    t.meta(0, 0x58, bytes([numerator, 2, 24, 8]))
    for beat, bpm in changes:
        t.meta(ticks(beat), 0x51, struct.pack(">I", int(round(60000000 / bpm)))[1:])
    return t


def write_midi(path, tracks):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    with open(path, "wb") as f:
        f.write(header + b"".join(t.encode() for t in tracks))


def sequence(track, start, notes, velocity, gate=0.92):
    """Plays (name or None for a rest, beats) one after the other; returns the end beat."""
    at = start
    for name, beats in notes:
        if name is not None:
            track.play(at, beats, note(name), velocity, gate)
        at += beats
    return at


def pitches(names):
    return [note(n) for n in names.split()]


def lost_match():
    """Seven bars in A minor at a walking pace, slowing into the last chord."""
    tempo = tempo_track("SOUND_0", [(0, 76), (24, 70), (26, 62), (28, 54)])
    flute = Track("Flute", 0, 73, volume=115, pan=70, reverb=60)
    harp = Track("Harp", 1, 46, volume=105, pan=44, reverb=60)
    strings = Track("Strings", 2, 49, volume=96, pan=84, reverb=70)
    cello = Track("Cello", 3, 42, volume=100, pan=56, reverb=50)

    melody = [
        ("E5", 1.5), ("D5", 0.5), ("C5", 1), ("B4", 1),
        ("A4", 1.5), ("C5", 0.5), ("F5", 2),
        ("F5", 1), ("E5", 1), ("D5", 1.5), ("C5", 0.5),
        ("B4", 1.5), ("A4", 0.5), ("G#4", 2),
        ("A4", 1), ("C5", 1), ("E5", 1.5), ("D5", 0.5),
        ("D5", 1), ("C5", 1), ("B4", 1.5), ("G#4", 0.5),
        ("A4", 6),
    ]
    sequence(flute, 0, melody, 92, gate=0.97)

    # (first beat, beats, chord for the strings, arpeggio for the harp, cello root)
    harmony = [
        (0, 4, "A3 C4 E4", "A2 E3 A3 C4 E4 C4 A3 E3", "A2"),
        (4, 4, "A3 C4 F4", "F2 C3 F3 A3 C4 A3 F3 C3", "F2"),
        (8, 4, "A3 D4 F4", "D2 A2 D3 F3 A3 F3 D3 A2", "D2"),
        (12, 4, "G#3 B3 E4", "E2 B2 E3 G#3 B3 G#3 E3 B2", "E2"),
        (16, 4, "A3 C4 E4", "A2 E3 A3 C4 E4 C4 A3 E3", "A2"),
        (20, 2, "A3 D4 F4", "D2 A2 D3 F3", "D2"),
        (22, 2, "G#3 B3 E4", "E2 B2 E3 G#3", "E2"),
    ]
    for start, beats, chord, arpeggio, root in harmony:
        strings.chord(start, beats, pitches(chord), 64)
        cello.play(start, beats, note(root), 74, gate=0.98)
        for k, p in enumerate(pitches(arpeggio)):
            harp.play(start + 0.5 * k, 1.5, p, 66 - 6 * (k % 2), gate=1.0)

    # The last chord: the harp rolls up, everything fades out together.
    strings.chord(24, 6, pitches("A3 C4 E4 A4"), 52)
    cello.play(24, 6, note("A2"), 60)
    for k, p in enumerate(pitches("A2 E3 A3 C4 E4 A4")):
        harp.play(24 + 0.25 * k, 6 - 0.25 * k, p, 48, gate=1.0)
    for track, level in ((flute, 127), (strings, 127), (cello, 127), (harp, 127)):
        for step in range(1, 13):
            track.control(ticks(26 + step * 0.33), 11, max(0, level - step * 10))
    return [tempo, flute, harp, strings, cello]


def won_match():
    """Thirteen bars of march fanfare in C major, ending on a held chord."""
    tempo = tempo_track("SOUND_1", [(0, 132), (48, 120)])
    trumpet = Track("Trumpets", 0, 56, volume=110, pan=58, reverb=40)
    horns = Track("Horns", 1, 60, volume=88, pan=40, reverb=50)
    trombone = Track("Trombones", 2, 57, volume=90, pan=80, reverb=40)
    tuba = Track("Tuba", 3, 58, volume=92, pan=64, reverb=30)
    strings = Track("Strings", 4, 48, volume=78, pan=90, reverb=60)
    timpani = Track("Timpani", 5, 47, volume=96, pan=64, reverb=50)
    drums = Track("Drums", 9, None, volume=90, pan=64, reverb=40)

    third = 1.0 / 3.0
    call = [("G4", third), ("G4", third), ("G4", third), ("C5", 1), ("E5", 1), ("G5", 1)]
    melody = (
        call
        + [("C6", 2), ("G5", 1), ("E5", 1)]
        + [("C5", 1), ("G4", 0.5), ("C5", 0.5), ("E5", 1), ("G5", 1)]
        + [("A5", 1.5), ("G5", 0.5), ("E5", 1), ("C5", 1)]
        + [("D5", 1), ("F5", 1), ("A5", 1), ("F5", 1)]
        + [("G5", 3), (None, 1)]
        + [("C5", 1), ("G4", 0.5), ("C5", 0.5), ("E5", 1), ("G5", 1)]
        + [("C6", 1.5), ("B5", 0.5), ("A5", 1), ("G5", 1)]
        + [("F5", 1), ("A5", 1), ("G5", 1), ("E5", 1)]
        + [("D5", 1), ("E5", 0.5), ("F5", 0.5), ("D5", 1), ("B4", 1)]
        + call
        + [("C6", 8)]
    )
    sequence(trumpet, 0, melody, 100, gate=0.85)

    # (first beat, beats, chord name) for every harmony of the piece.
    chords = {
        "C": ("C4 E4 G4", "C2", "E3 G3 C4"),
        "F": ("C4 F4 A4", "F2", "F3 A3 C4"),
        "Dm": ("D4 F4 A4", "D2", "D3 F3 A3"),
        "G7": ("D4 F4 G4 B4", "G1", "G3 B3 D4"),
        "Am": ("C4 E4 A4", "A1", "A3 C4 E4"),
        "G": ("D4 G4 B4", "G1", "G3 B3 D4"),
    }
    harmony = [
        (0, 8, "C"),
        (8, 4, "C"), (12, 2, "F"), (14, 2, "C"),
        (16, 2, "Dm"), (18, 2, "F"), (20, 4, "G7"),
        (24, 4, "C"), (28, 2, "Am"), (30, 2, "G"),
        (32, 2, "F"), (34, 2, "C"), (36, 4, "G7"),
        (40, 4, "C"), (44, 8, "C"),
    ]
    for start, beats, name in harmony:
        strings_chord, root, brass = chords[name]
        strings.chord(start, beats, pitches(strings_chord), 70)
        fifth = note(root) + 7
        for beat in range(int(beats)):
            at = start + beat
            if at >= 44:
                break
            # Oom-pah: tuba on the strong beats, horns and trombones on the others.
            if beat % 2 == 0:
                tuba.play(at, 1, note(root) + 12 if beat % 4 == 0 else fifth, 92, gate=0.6)
            else:
                horns.chord(at, 1, pitches(brass), 76, gate=0.5)
                trombone.play(at, 1, pitches(brass)[0] - 12, 70, gate=0.5)

    # The held end: full brass chord with a timpani roll and a cymbal crash.
    horns.chord(44, 8, pitches("E3 G3 C4 E4"), 96, gate=0.98)
    trombone.chord(44, 8, pitches("C3 G3"), 96, gate=0.98)
    tuba.play(44, 8, note("C2"), 100, gate=0.98)
    for k in range(4 * 7):
        timpani.play(44 + 0.25 * k, 0.25, note("C3"), min(120, 70 + 2 * k), gate=1.0)
    timpani.play(51, 1, note("C3"), 124, gate=1.0)
    timpani.play(51, 1, note("G2"), 110, gate=1.0)

    # Timpani strokes where the phrases begin.
    for beat, name in ((0, "C3"), (8, "G2"), (16, "D3"), (20, "G2"), (24, "C3"), (36, "G2"),
                       (40, "C3")):
        timpani.play(beat, 1, note(name), 104, gate=1.0)

    # The march: bass drum on the strong beats, snare in eighths, crashes on the phrases.
    snare, kick, crash, roll_snare = 38, 36, 49, 40
    for bar in range(2, 11):
        base = bar * 4
        for beat in range(4):
            if beat % 2 == 0:
                drums.play(base + beat, 0.5, kick, 90)
            drums.play(base + beat, 0.5, snare, 84 if beat % 2 == 1 else 62)
            if beat in (1, 3):
                drums.play(base + beat + 0.5, 0.5, snare, 58)
    for k in range(8):  # a snare roll leading into the last call
        drums.play(40 - 2 + 0.25 * k, 0.25, roll_snare, 60 + 6 * k)
    for beat in (0, 8, 24, 40, 44):
        drums.play(beat, 4, crash, 100)
    drums.play(51, 1, crash, 118)
    drums.play(51, 1, kick, 110)
    return [tempo, trumpet, horns, trombone, tuba, strings, timpani, drums]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_midi(os.path.join(folder, "SOUND_0.mid"), lost_match())
    write_midi(os.path.join(folder, "SOUND_1.mid"), won_match())


if __name__ == "__main__":
    main()
