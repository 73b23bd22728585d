"""The game's icon (a battleship on a square of sea under a burning gun-sight) at the
desktop's sizes, and the mouse pointer, a gun-sight whose hot spot is its centre."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))
import pixelart as pa  # noqa: E402

ICON_SIZES = (16, 32, 48, 64, 128, 256)
CURSOR_SIZE = 32
CURSOR_HOTSPOT = (15, 15)

OPAQUE = 255
CLEAR = (0, 0, 0, 0)


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def in_rounded(u, v, lo, hi, r):
    qx = max(lo + r - u, 0.0, u - (hi - r))
    qy = max(lo + r - v, 0.0, v - (hi - r))
    return lo <= u <= hi and lo <= v <= hi and qx * qx + qy * qy <= r * r


def hull_half(u, u0, u1, beam):
    if u < u0 or u > u1:
        return -1.0
    bow = 0.2
    stern = 0.05
    if u > u1 - bow:
        t = (u - (u1 - bow)) / bow
        return beam * (1.0 - t**1.7) ** 0.85
    if u < u0 + stern:
        t = (u0 + stern - u) / stern
        return beam * max(0.0, 1.0 - t**2.5) ** 0.5
    return beam


def icon_paint(size):
    detail = size >= 48
    line = max(0.016, 1.2 / size)

    def paint(x, y):
        u, v = x / size, y / size
        if not in_rounded(u, v, 0.03, 0.97, 0.17):
            return CLEAR
        if not in_rounded(u, v, 0.03 + line, 0.97 - line, 0.17 - line):
            return (12, 36, 96, OPAQUE)
        colour = lerp((40, 156, 255), (0, 96, 214), v)
        if detail:
            for g in (1 / 3, 2 / 3):
                if abs(u - g) < line * 0.45 or abs(v - g) < line * 0.45:
                    colour = lerp(colour, (0, 40, 120), 0.45)
        # The ship, bow to the right.
        hv = v - 0.66
        half = hull_half(u, 0.1, 0.9, 0.105)
        if half >= 0 and abs(hv) <= half:
            edge = half - abs(hv)
            if edge < line * 1.1 or u < 0.1 + line:
                return (0, 0, 0, OPAQUE)
            colour = (184, 192, 204) if hv < 0 else (96, 104, 118)
            if edge > 0.028:
                colour = (176, 136, 86)
            for tu, tr in ((0.28, 0.05), (0.40, 0.052), (0.68, 0.052), (0.79, 0.05)):
                d = math.hypot(u - tu, hv)
                if d < tr:
                    lit = (196, 204, 214) if hv <= -0.02 else (150, 158, 172)
                    colour = (0, 0, 0) if d > tr - line else lit
                barrel_dir = 1 if tu > 0.5 else -1
                ahead = (u - tu) * barrel_dir
                if detail and d >= tr and 0 < ahead < tr + 0.07 and abs(hv) < line * 0.7:
                    colour = (40, 44, 54)
            if 0.47 < u < 0.6 and abs(hv) < 0.065:
                rim = abs(hv) > 0.065 - line or u < 0.47 + line or u > 0.6 - line
                colour = (0, 0, 0) if rim else (150, 158, 172)
                if math.hypot((u - 0.52) / 0.035, hv / 0.03) < 1:
                    colour = (40, 44, 54)
            return colour + (OPAQUE,)
        # The gun-sight, burning: a hit.
        cu, cv = 0.70, 0.29
        d = math.hypot(u - cu, v - cv)
        ro, ri = 0.19, 0.125
        if ri <= d <= ro:
            if d < ri + line or d > ro - line:
                return (0, 0, 0, OPAQUE)
            return (255, 150, 26, OPAQUE)
        if d < ri:
            if d > ri - 0.04:
                return (150, 18, 18, OPAQUE)
            return (228, 46, 30, OPAQUE) if d > 0.03 else (255, 228, 84, OPAQUE)
        for ang in range(4):
            a = ang * math.pi / 2
            du, dv = math.cos(a), math.sin(a)
            along = (u - cu) * du + (v - cv) * dv
            across = abs(-(u - cu) * dv + (v - cv) * du)
            if ro < along < ro + 0.06 and across < 0.022 + line:
                return ((0, 0, 0) if across > 0.022 else (255, 228, 84)) + (OPAQUE,)
        return colour + (OPAQUE,)

    return paint


def icon_rows(size):
    samples = 4 if size <= 64 else 3
    return pa.supersample(size, size, icon_paint(size), samples)


def cursor_rows():
    """A crisp 32 x 32 gun-sight: white with a black rim, a red pip at the hot spot."""
    n = CURSOR_SIZE
    cx, cy = CURSOR_HOTSPOT[0] + 0.5, CURSOR_HOTSPOT[1] + 0.5
    ring = pa.mask_from(n, n, pa.minus(pa.ellipse(cx, cy, 9.6, 9.6), pa.ellipse(cx, cy, 7.0, 7.0)))
    arms = set()
    hx, hy = CURSOR_HOTSPOT
    for t in list(range(1, 6)) + list(range(11, 15)):
        arms |= {(hx + t, hy), (hx - t, hy), (hx, hy + t), (hx, hy - t)}
    white = ring | arms
    rim = {(x + dx, y + dy) for (x, y) in white for dx in (-1, 0, 1) for dy in (-1, 0, 1)} - white
    rim.discard((hx, hy))
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            if (x, y) == (hx, hy):
                row.append((228, 46, 30, OPAQUE))
            elif (x, y) in white:
                row.append((244, 244, 240, OPAQUE))
            elif (x, y) in rim and 0 <= x < n and 0 <= y < n:
                row.append((0, 0, 0, OPAQUE))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def write_all(out_dir):
    written = []
    def write(name, data):
        path = os.path.join(out_dir, name)
        with open(path, "wb") as f:
            f.write(data)
        written.append(path)

    for size in ICON_SIZES:
        rows = icon_rows(size)
        write("vomakl-%d.png" % size, pa.png_bytes(size, size, rows))
        if size == 32:
            # The window's own copy, which the program reads without the PNG decoder.
            write("vomakl-32.bmp", pa.rgba_bmp_bytes(size, size, rows))
    rows = cursor_rows()
    write("vomakcur.png", pa.png_bytes(CURSOR_SIZE, CURSOR_SIZE, rows))
    write("vomakcur.bmp", pa.rgba_bmp_bytes(CURSOR_SIZE, CURSOR_SIZE, rows))
    path = os.path.join(out_dir, "vomakcur.hotspot")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("%d %d\n" % CURSOR_HOTSPOT)
    written.append(path)
    return written
