"""The deduction overlay's cells, drawn the way the game draws them (board/ui/radar_overlay),
for the help picture: the scale of chances, the cross of certain water and the frame of a
certain ship. Integer arithmetic as the game's, so the pixels are the same."""

SCALE = [(36, 16, 82), (38, 78, 150), (22, 146, 140), (124, 200, 62), (255, 226, 32)]
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def _toward_zero(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def _isqrt(n):
    r = 0
    while (r + 1) * (r + 1) <= n:
        r += 1
    return r


def chance_colour(chance):
    """The scale's colour of a chance in tenths of a percent (0 to 1000)."""
    t = _isqrt(max(0, min(1000, chance)) * 1000)
    i = min(t // 250, 3)
    w = t - i * 250
    a, b = SCALE[i], SCALE[i + 1]
    return tuple(a[k] + _toward_zero((b[k] - a[k]) * w, 250) for k in range(3))


def _luminance(c):
    def linear(v):
        s = v / 255.0
        return s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4
    return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2])


def contrast_ratio(a, b):
    la, lb = _luminance(a), _luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def contrast_on(c):
    return BLACK if contrast_ratio(c, BLACK) >= contrast_ratio(c, WHITE) else WHITE


def look(kind, board, chance=0):
    """(fill, mark, mark colour) of a cell: kind "water", "ship" or "open"."""
    if kind == "ship":
        return chance_colour(1000), "ship", BLACK
    if kind == "water":
        return board, "water", contrast_on(board)
    return chance_colour(chance), None, BLACK


def _fill(img, colour, x, y, w, h):
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            img[yy][xx] = colour


def draw_look(img, cell_look, x, y, size):
    """Into a cell's interior of size x size pixels at (x, y)."""
    fill, mark, colour = cell_look
    _fill(img, fill, x, y, size, size)
    w = 3 if size >= 34 else 2
    if mark == "ship":
        inner = size - 4
        _fill(img, colour, x + 2, y + 2, inner, w)
        _fill(img, colour, x + 2, y + 2 + inner - w, inner, w)
        _fill(img, colour, x + 2, y + 2, w, inner)
        _fill(img, colour, x + 2 + inner - w, y + 2, w, inner)
    elif mark == "water":
        a = size // 4
        d = size - 2 * a - w
        for i in range(d + 1):
            _fill(img, colour, x + a + i, y + a + i, w, w)
            _fill(img, colour, x + a + d - i, y + a + i, w, w)


def board_strip(c, cols, board):
    """The top row of a radar board cols cells wide, 2 pixels beyond its grid, as the game's
    2-pixel pen draws it: the lines of the rows below run on through the strip's bottom."""
    w, h = cols * c + 4, c + 4
    img = [[board] * w for _ in range(h)]
    for i in range(cols + 1):
        for y in range(1, h):
            img[y][i * c + 1] = img[y][i * c + 2] = BLACK
    for x in range(1, cols * c + 2):
        for y in (1, 2, c + 1, c + 2):
            img[y][x] = BLACK
    return img
