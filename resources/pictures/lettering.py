"""The title lettering "VomakL" (264 x 72) and the studio signature (120 x 20).

Both are monochrome: ink is palette index 0 (black, shown in the text colour, yellow on the
title screen) and paper is index 1 (white, shown in the background colour). The title is
revealed band by band from its middle row outwards, so it is composed around row 36.
"""

import math

import pixelart as pa

INK, PAPER = 0, 1
PALETTE = [(0, 0, 0), (255, 255, 255)]

BASE, CAP, XH = 56.0, 12.0, 26.0  # baseline, cap height and x-height rows
STROKE = 9.5
SLANT = 0.2


def letter_v(x):
    w = 38.0
    return pa.polygon(
        [(x, CAP), (x + STROKE + 1, CAP), (x + w / 2, BASE - 13), (x + w - STROKE - 1, CAP),
         (x + w, CAP), (x + w / 2 + 5.5, BASE), (x + w / 2 - 5.5, BASE)]
    ), w


def bowl(cx, cy, rx, ry, ix, iy):
    return pa.minus(pa.ellipse(cx, cy, rx, ry), pa.ellipse(cx, cy, ix, iy))


def letter_o(x):
    w = 30.0
    cy = (XH + BASE) / 2
    return bowl(x + w / 2, cy, w / 2, (BASE - XH) / 2, w / 2 - STROKE, (BASE - XH) / 2 - 8), w


def letter_m(x):
    w = 46.0
    s = STROKE
    stems = (x + s / 2, x + w / 2, x + w - s / 2)
    arch_y = XH + 13

    def arch(c0, c1):
        half = (c1 - c0) / 2
        ring = bowl((c0 + c1) / 2, arch_y, half + s / 2, 13.0, half - s / 2, 5.0)
        return lambda px, py: py <= arch_y and ring(px, py)

    return pa.union(
        pa.rect(x, XH, x + s, BASE),
        pa.rect(stems[1] - s / 2, arch_y, stems[1] + s / 2, BASE),
        pa.rect(x + w - s, arch_y, x + w, BASE),
        arch(stems[0], stems[1]),
        arch(stems[1], stems[2]),
    ), w


def letter_a(x):
    w = 30.0
    cy = (XH + BASE) / 2 + 1
    body = bowl(x + 13.5, cy, 13.5, (BASE - XH) / 2 - 1, 13.5 - STROKE + 1, (BASE - XH) / 2 - 9)
    return pa.union(body, pa.rect(x + w - STROKE, XH + 4, x + w, BASE)), w


def letter_k(x):
    w = 31.0
    s = STROKE
    return pa.union(
        pa.rect(x, CAP, x + s, BASE),
        pa.polygon([(x + s - 1, BASE - 16), (x + w - 11, XH), (x + w, XH), (x + s + 6, BASE - 8)]),
        pa.polygon([(x + s + 3, BASE - 19), (x + w, BASE), (x + w - 11, BASE), (x + s, BASE - 11)]),
    ), w


def letter_l(x):
    w = 32.0
    stem = pa.rect(x, CAP, x + STROKE + 1, BASE)
    return pa.union(stem, pa.rect(x, BASE - STROKE, x + w, BASE)), w


def slanted(shape):
    return lambda x, y: shape(x - (BASE - y) * SLANT, y)


def coverage_mask(width, height, shape, n=4):
    """Pixels more than half covered by the shape."""
    out = set()
    for y in range(height):
        for x in range(width):
            hits = sum(
                shape(x + (i + 0.5) / n, y + (j + 0.5) / n) for i in range(n) for j in range(n)
            )
            if hits * 2 > n * n:
                out.add((x, y))
    return out


def title():
    w, h = 264, 72
    gap = 6.0
    makers = (letter_v, letter_o, letter_m, letter_a, letter_k, letter_l)
    total = 38 + 30 + 46 + 30 + 31 + 32 + gap * 5 + (BASE - CAP) * SLANT
    x = (w - total) / 2
    shapes = []
    for make in makers:
        shape, lw = make(x)
        shapes.append(slanted(shape))
        x += lw + gap
    ink = coverage_mask(w, h, pa.union(*shapes))
    cv = pa.Canvas(w, h, PAPER)
    # A dotted drop shadow down and to the right, kept one pixel clear of the letters.
    halo = {(x + dx, y + dy) for (x, y) in ink for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
    for x, y in ink:
        for k in (1, 2, 3):
            p = (x + k, y + k)
            if p not in halo and (p[0] + p[1]) % 2 == 0:
                cv.set(p[0], p[1], INK)
    # Solid letters with an inline two pixels inside the edge.
    d = pa.depth(ink)
    for (x, y), k in d.items():
        cv.set(x, y, PAPER if k == 2 else INK)
    # A rule above and a run of waves below, revealed last.
    x0, x1 = 14, w - 14
    for x in range(x0, x1):
        cv.set(x, 4, INK)
        if x % 2 == 0:
            cv.set(x, 6, INK)
    for x in range(x0, x1):
        yy = 65.5 + 2.6 * math.sin((x - x0) * 2 * math.pi / 18)
        for y in (math.floor(yy), math.floor(yy) + 1):
            cv.set(x, y, INK)
    return cv


# A small 5 x 7 face for the signature.
SMALL = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "i": [".", "#", ".", "#", "#", "#", "#"],
    "d": ["...#", "...#", ".###", "#..#", "#..#", "#..#", ".###"],
    "e": ["....", "....", ".##.", "#..#", "####", "#...", ".###"],
    "w": [".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "a": ["....", "....", ".##.", "...#", ".###", "#..#", ".###"],
    "t": [".#.", ".#.", "###", ".#.", ".#.", ".#.", "..#"],
    "r": ["...", "...", "#.#", "##.", "#..", "#..", "#.."],
    "o": ["....", "....", ".##.", "#..#", "#..#", "#..#", ".##."],
    "k": ["#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#"],
    "s": ["....", "....", ".###", "#...", ".##.", "...#", "###."],
    " ": ["..", "..", "..", "..", "..", "..", ".."],
}
STUDIO = "Tidewater Works"

ANCHOR = [
    "...###...",
    "...#.#...",
    "...###...",
    "....#....",
    ".#######.",
    "....#....",
    "....#....",
    "#...#...#",
    "##..#..##",
    ".##.#.##.",
    "..#####..",
]


def signature():
    w, h = 120, 20
    cv = pa.Canvas(w, h, PAPER)
    text_w = sum(len(SMALL[ch][0]) + 1 for ch in STUDIO) - 1
    total = len(ANCHOR[0]) + 4 + text_w
    x0 = w - 2 - total
    for y, line in enumerate(ANCHOR):
        for x, bit in enumerate(line):
            if bit == "#":
                cv.set(x0 + x, 3 + y, INK)
    x = x0 + len(ANCHOR[0]) + 4
    tx0 = x
    for ch in STUDIO:
        glyph = SMALL[ch]
        for y, line in enumerate(glyph):
            for gx, bit in enumerate(line):
                if bit == "#":
                    cv.set(x + gx, 4 + y, INK)
        x += len(glyph[0]) + 1
    for xx in range(tx0, x - 1):
        yy = 14.5 + 1.2 * math.sin((xx - tx0) * 2 * math.pi / 8)
        cv.set(xx, math.floor(yy), INK)
    return cv
