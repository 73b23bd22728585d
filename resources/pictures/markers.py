"""Shot markers and round numbers for the ship sheets.

The player's own shots are round gun-sight rings; the opponent's shots are eight-pointed
bursts. A volley that hit nothing leaves cool, hollow marks (white ring, blue splash); a
volley that hit leaves hot, filled marks (red and orange). The round number is drawn over
the marker in white with a black rim, so it reads on every marker and every board colour.
"""

import math

import pixelart as pa
from ships import BLACK, FOAM, ORANGE, RED, RED_DARK, SPRAY, YELLOW

# Digit shapes, 4 x 7: drawn with 1-pixel strokes on the small sheet and doubled into
# 2-pixel strokes on the large one.
DIGITS = {
    "0": [".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "1": [".#..", "##..", ".#..", ".#..", ".#..", ".#..", "###."],
    "2": [".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"],
    "3": ["###.", "...#", "...#", ".##.", "...#", "...#", "###."],
    "4": ["..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."],
    "5": ["####", "#...", "###.", "...#", "...#", "#..#", ".##."],
    "6": [".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."],
    "7": ["####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."],
    "8": [".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."],
    "9": [".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."],
}


def number_cell(c, value):
    """A cell holding the round number, centred, white with a black rim."""
    cv = pa.Canvas(c, c)
    k = 2 if c >= 40 else 1
    text = str(value)
    gw = len(DIGITS["0"][0]) * k
    gh = len(DIGITS["0"]) * k
    spacing = 2 if k == 2 else 1
    width = len(text) * gw + (len(text) - 1) * spacing
    x0 = (c - width) // 2
    y0 = (c - gh) // 2
    ink = set()
    for i, ch in enumerate(text):
        gx = x0 + i * (gw + spacing)
        for row, line in enumerate(DIGITS[ch]):
            for col, bit in enumerate(line):
                if bit == "#":
                    for dy in range(k):
                        for dx in range(k):
                            ink.add((gx + k * col + dx, y0 + k * row + dy))
    rim = {(x + dx, y + dy) for (x, y) in ink for dx in (-1, 0, 1) for dy in (-1, 0, 1)} - ink
    pa.fill(cv, rim, BLACK)
    pa.fill(cv, ink, FOAM)
    return cv


def ring(c, outer, inner):
    m = c / 2.0
    band = pa.minus(pa.ellipse(m, m, outer, outer), pa.ellipse(m, m, inner, inner))
    return pa.mask_from(c, c, band)


def star(c, r_out, r_in, points=8, turn=0.0):
    m = c / 2.0
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points + turn
        r = r_out if i % 2 == 0 else r_in
        pts.append((m + r * math.sin(a), m - r * math.cos(a)))
    return pa.polygon(pts)


def banded(cv, mask, colour, edge_colour=BLACK):
    """A band with a black rim on both of its borders."""
    rim = pa.edge(mask)
    for p in mask:
        cv.set(p[0], p[1], edge_colour if p in rim else colour)


def own_miss(c):
    """A gun-sight ring: the player's shot of a volley that found nothing, and a target
    chosen this round."""
    cv = pa.Canvas(c, c)
    big = c >= 40
    outer, inner = (15.0, 10.2) if big else (9.0, 5.7)
    banded(cv, ring(c, outer, inner), FOAM)
    # Sight ticks at the four points of the compass, outside the ring.
    m = c // 2
    reach = 2 if big else 1
    ticks = set()
    lo = round(c / 2.0 - outer) - reach - 1
    hi = round(c / 2.0 + outer) + reach
    for t in range(reach + 1):
        for x in (m - 1, m):
            ticks.add((x, lo + 1 + t))
            ticks.add((x, hi - 1 - t))
            ticks.add((lo + 1 + t, x))
            ticks.add((hi - 1 - t, x))
    ticks = {p for p in ticks if cv.get(*p) == 0}
    rim = {(x + dx, y + dy) for (x, y) in ticks for dx, dy in pa.NEIGHBOURS4} - ticks
    for p in rim:
        if cv.get(*p) == 0:
            cv.set(p[0], p[1], BLACK)
    pa.fill(cv, ticks, FOAM)
    return cv


def own_hit(c):
    """The same sight, burning: the player's shot of a volley that hit."""
    cv = own_miss(c)
    big = c >= 40
    outer, inner = (15.0, 10.2) if big else (9.0, 5.7)
    m = c / 2.0
    band = ring(c, outer, inner)
    rim = pa.edge(band)
    for p in band:
        if p not in rim:
            cv.set(p[0], p[1], ORANGE)
    core = pa.mask_from(c, c, pa.ellipse(m, m, inner, inner))
    pa.by_depth(cv, core, [(0, BLACK), (2 if big else 1, RED_DARK), (None, RED)])
    for x, y in pa.edge(band):
        if cv.get(x, y) != BLACK:
            cv.set(x, y, BLACK)
    # Tick tips glow too.
    for y in range(c):
        for x in range(c):
            if cv.get(x, y) == FOAM:
                cv.set(x, y, YELLOW)
    return cv


def burst(c):
    """The eight-pointed outline shared by the opponent's two markers."""
    r_out, r_in = (17.5, 10.5) if c >= 40 else (10.6, 6.6)
    return r_out, r_in, pa.mask_from(c, c, star(c, r_out, r_in, turn=math.pi / 8))


def foe_miss(c):
    """A splash: the opponent's shot of a volley that found nothing."""
    cv = pa.Canvas(c, c)
    r_out, r_in, outer = burst(c)
    shrink_out, shrink_in = (6.0, 4.0) if c >= 40 else (4.6, 3.2)
    hole = pa.mask_from(c, c, star(c, r_out - shrink_out, r_in - shrink_in, turn=math.pi / 8))
    band = outer - hole
    banded(cv, band, SPRAY)
    return cv


def foe_hit(c):
    """A fire burst: the opponent's shot of a volley that hit."""
    cv = pa.Canvas(c, c)
    outer = burst(c)[2]
    flame, core = (3, 5) if c >= 40 else (2, 3)
    pa.by_depth(cv, outer, [(0, BLACK), (flame, ORANGE), (core, RED), (None, RED_DARK)])
    return cv


MARKERS = (own_miss, foe_miss, own_hit, foe_hit)
