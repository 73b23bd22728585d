#!/usr/bin/env python3
"""Makes the two effect sounds of the game, koma0.wav and koma1.wav.

koma0.wav: a ship set down on the board, a short wooden knock with a soft low body.
koma1.wav: a target marked on the radar, a bright, quickly fading ping.

Both are 16-bit mono PCM at 22050 Hz, short enough never to hold up the next click. The
output depends on nothing but this file: the noise comes from a fixed linear congruential
generator. Usage: make_effects.py [output folder], by default the folder of this script.
"""

import math
import os
import struct
import sys

RATE = 22050


class Noise:
    """A fixed pseudo-random source, the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def knock():
    """A ship set down: a low hollow thump that drops in pitch, and a woody click."""
    length = int(RATE * 0.16)
    noise = Noise(20240)
    out = []
    phase = 0.0
    phase2 = 0.0
    lowpassed = 0.0
    for i in range(length):
        t = i / RATE
        # The hull meets the board: the body's pitch falls from 190 Hz to about 120 Hz.
        freq = 120.0 + 70.0 * math.exp(-t / 0.025)
        phase += 2.0 * math.pi * freq / RATE
        body = math.sin(phase) * math.exp(-t / 0.045)
        # A wooden overtone, shorter lived.
        phase2 += 2.0 * math.pi * 430.0 / RATE
        wood = 0.35 * math.sin(phase2) * math.exp(-t / 0.018)
        # The first few milliseconds of contact: softened noise.
        lowpassed += 0.35 * (noise.next() - lowpassed)
        click = 0.6 * lowpassed * math.exp(-t / 0.004)
        attack = min(1.0, t / 0.0015)
        out.append(attack * (0.8 * body + wood + click))
    return out


def ping():
    """A target marked: a clear bell-like ping with a touch of sonar sweep."""
    length = int(RATE * 0.22)
    out = []
    phases = [0.0, 0.0, 0.0]
    partials = [(1.0, 1.0, 0.090), (2.0, 0.30, 0.050), (3.01, 0.12, 0.030)]
    for i in range(length):
        t = i / RATE
        base = 1320.0 * (1.0 + 0.03 * math.exp(-t / 0.02))
        value = 0.0
        for k, (ratio, level, decay) in enumerate(partials):
            phases[k] += 2.0 * math.pi * base * ratio / RATE
            value += level * math.sin(phases[k]) * math.exp(-t / decay)
        attack = min(1.0, t / 0.003)
        out.append(attack * value)
    return out


def fade_and_scale(samples, peak):
    """Scales to the given peak and fades the last 10 ms to nothing."""
    top = max(abs(s) for s in samples)
    fade = int(RATE * 0.010)
    result = []
    for i, s in enumerate(samples):
        left = len(samples) - i
        gain = min(1.0, left / fade)
        result.append(s / top * peak * gain)
    return result


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(frames)) + frames
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_wav(os.path.join(folder, "koma0.wav"), fade_and_scale(knock(), 0.70))
    write_wav(os.path.join(folder, "koma1.wav"), fade_and_scale(ping(), 0.45))


if __name__ == "__main__":
    main()
