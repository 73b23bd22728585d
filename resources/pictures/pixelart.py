"""Small raster toolkit for the game's pictures: indexed canvases, shape masks,
bevelled painting, and writers for BMP (1 and 4 bits per pixel) and PNG (RGBA).

Standard library only, and deterministic: the same script always writes the same bytes.
"""

import struct
import zlib


class Canvas:
    """A grid of palette indices (or of anything else), row-major."""

    def __init__(self, width, height, fill=0):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]

    def get(self, x, y, default=None):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.px[y][x]
        return default

    def set(self, x, y, value):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = value

    def blit(self, other, dx, dy, skip=None):
        """Copies other onto self at (dx, dy); values equal to skip are left out."""
        for y in range(other.height):
            for x in range(other.width):
                v = other.px[y][x]
                if v != skip:
                    self.set(dx + x, dy + y, v)

    def rotated_ccw(self):
        """A quarter turn to the left: what pointed right now points up."""
        out = Canvas(self.height, self.width)
        for y in range(self.height):
            for x in range(self.width):
                out.px[self.width - 1 - x][y] = self.px[y][x]
        return out

    def scaled(self, factor):
        out = Canvas(self.width * factor, self.height * factor)
        for y in range(out.height):
            for x in range(out.width):
                out.px[y][x] = self.px[y // factor][x // factor]
        return out


# --- masks ------------------------------------------------------------------------
# A mask is a set of (x, y) pixels. Shapes are sampled at pixel centres, so every
# size is drawn for its own grid rather than scaled from another.


def mask_from(width, height, inside):
    return {(x, y) for y in range(height) for x in range(width) if inside(x + 0.5, y + 0.5)}


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        return qx * qx + qy * qy <= r * r

    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y):
                t = (y - ay) / (by - ay)
                if x < ax + t * (bx - ax):
                    hit = not hit
        return hit

    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, cut):
    return lambda x, y: shape(x, y) and not cut(x, y)


def line_mask(x0, y0, x1, y1):
    """Bresenham line, both ends included."""
    pts = set()
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        pts.add((x0, y0))
        if x0 == x1 and y0 == y1:
            return pts
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


NEIGHBOURS4 = ((1, 0), (-1, 0), (0, 1), (0, -1))


def edge(mask):
    """Pixels of the mask that touch the outside."""
    return {
        (x, y) for (x, y) in mask if any((x + dx, y + dy) not in mask for dx, dy in NEIGHBOURS4)
    }


def depth(mask):
    """Distance of every mask pixel from the outside, in 4-neighbour steps (edge = 0)."""
    dist = {p: 0 for p in edge(mask)}
    frontier = list(dist)
    while frontier:
        nxt = []
        for x, y in frontier:
            for dx, dy in NEIGHBOURS4:
                q = (x + dx, y + dy)
                if q in mask and q not in dist:
                    dist[q] = dist[(x, y)] + 1
                    nxt.append(q)
        frontier = nxt
    return dist


def by_depth(canvas, mask, steps):
    """Paints a mask in bands inwards from its edge: steps is a list of (depth, colour),
    each colour used up to and including its depth, the last one (depth None) for the rest."""
    for (x, y), k in depth(mask).items():
        for limit, colour in steps:
            if limit is None or k <= limit:
                canvas.set(x, y, colour)
                break


def fill(canvas, mask, colour):
    for x, y in mask:
        canvas.set(x, y, colour)


def bevel(canvas, mask, base, light, dark, outline):
    """Paints a raised part lit from the top left: an outline, a light rim on the top and
    left, a dark rim on the bottom and right, the base colour inside."""
    rim = edge(mask)
    for x, y in mask:
        if (x, y) in rim:
            c = outline
        elif (x, y - 1) in rim or (x - 1, y) in rim:
            c = light
        elif (x, y + 1) in rim or (x + 1, y) in rim:
            c = dark
        else:
            c = base
        if c is not None:
            canvas.set(x, y, c)


# --- writers ----------------------------------------------------------------------


def bmp_bytes(canvas, palette, bits):
    """A Windows BMP (BITMAPINFOHEADER, bottom-up rows) of 1 or 4 bits per pixel."""
    assert bits in (1, 4) and len(palette) == 1 << bits
    w, h = canvas.width, canvas.height
    row_bytes = ((w * bits + 31) // 32) * 4
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(w):
            v = canvas.px[y][x]
            assert 0 <= v < len(palette)
            if bits == 4:
                row[x // 2] |= v << (4 if x % 2 == 0 else 0)
            else:
                row[x // 8] |= v << (7 - x % 8)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack(
        "<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(pixels), 2835, 2835, len(palette), 0
    )
    return header + info + pal + pixels


def png_bytes(width, height, rgba_rows):
    """A truecolour PNG with alpha; rgba_rows[y][x] is (r, g, b, a)."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    for row in rgba_rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", ihdr)
        + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + chunk(b"IEND", b"")
    )


def rgba_bmp_bytes(width, height, rgba_rows):
    """A 32-bit Windows bitmap with alpha (a version 5 header with channel masks), rows
    bottom-up; rgba_rows[y][x] is (r, g, b, a), the top row first."""
    pixels = bytearray()
    for row in reversed(rgba_rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    header_size = 124
    offset = 14 + header_size
    info = struct.pack(
        "<IiiHHIIiiII",
        header_size, width, height, 1, 32,
        3,  # the channels are given by the masks below
        len(pixels), 2835, 2835, 0, 0,
    )
    info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    info += struct.pack("<I", 0x73524742)  # standard RGB: the end points and gamma are unused
    info += bytes(36 + 12)
    info += struct.pack("<IIII", 4, 0, 0, 0)  # the rendering intent: picture
    assert len(info) == header_size
    head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    return head + info + bytes(pixels)


def indexed_png(canvas, palette, transparent=None, scale=1):
    """An indexed canvas as a PNG, optionally enlarged and with one index see-through."""
    big = canvas.scaled(scale) if scale > 1 else canvas
    rows = []
    for y in range(big.height):
        row = []
        for x in range(big.width):
            v = big.px[y][x]
            r, g, b = palette[v]
            row.append((r, g, b, 0 if v == transparent else 255))
        rows.append(row)
    return png_bytes(big.width, big.height, rows)


def smoothstep_alpha(coverage):
    return max(0, min(255, int(round(coverage * 255))))


def supersample(width, height, paint, n=4):
    """Renders paint(x, y) -> (r, g, b, a) with n x n samples per pixel, averaged with
    premultiplied alpha; used for the anti-aliased desktop icons."""
    rows = []
    inv = 1.0 / (n * n)
    for py in range(height):
        row = []
        for px in range(width):
            ar = ag = ab = aa = 0.0
            for sy in range(n):
                for sx in range(n):
                    r, g, b, a = paint(px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    af = a / 255.0
                    ar += r * af
                    ag += g * af
                    ab += b * af
                    aa += af
            if aa <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(
                    (
                        int(round(ar / aa)),
                        int(round(ag / aa)),
                        int(round(ab / aa)),
                        smoothstep_alpha(aa * inv),
                    )
                )
        rows.append(row)
    return rows
