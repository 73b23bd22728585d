"""Composes the ship sheets and previews of them on a board."""

import pixelart as pa
import markers
import ships


def sheet(c):
    cv = pa.Canvas(10 * c, 7 * c)
    for t, draw in enumerate(ships.SHIPS):
        flat = draw(c)
        cv.blit(flat, 0, t * c)
        cv.blit(flat.rotated_ccw(), (4 + t) * c, 0)
    for m, draw in enumerate(markers.MARKERS):
        cv.blit(draw(c), m * c, 3 * c)
    for r in range(1, 31):
        cv.blit(markers.number_cell(c, r), ((r - 1) % 10) * c, (4 + (r - 1) // 10) * c)
    return cv


def cell(cv, c, col, row, w=1, h=1):
    out = pa.Canvas(w * c, h * c)
    for y in range(h * c):
        for x in range(w * c):
            out.px[y][x] = cv.px[row * c + y][col * c + x]
    return out


def board_preview(c, board=(0, 128, 255), background=(128, 255, 128)):
    """An RGB picture of a 10 x 10 board holding the fleet and shot marks, drawn the way
    the game draws them: the board fill, a 2-pixel black grid, then everything through
    the see-through white."""
    sh = sheet(c)
    n = 10
    left, top = 12, 12
    w, h = left * 2 + (n + 7) * c, top * 2 + n * c
    img = [[background] * w for _ in range(h)]
    for y in range(top - 2, top + n * c + 2):
        for x in range(left - 2, left + n * c + 2):
            img[y][x] = board
    for i in range(n + 1):
        for t in range(n * c):
            for o in (-1, 0):
                img[top + t][left + i * c + o] = (0, 0, 0)
                img[top + i * c + o][left + t] = (0, 0, 0)

    def draw(src, dx, dy):
        for y in range(src.height):
            for x in range(src.width):
                v = src.px[y][x]
                if v != 0:
                    img[dy + y][dx + x] = ships.PALETTE[v]

    def at(cx, cy):
        return left + cx * c, top + cy * c

    draw(cell(sh, c, 0, 0, 4, 1), *at(1, 1))
    draw(cell(sh, c, 0, 1, 3, 1), *at(1, 3))
    draw(cell(sh, c, 0, 2, 2, 1), *at(5, 3))
    draw(cell(sh, c, 4, 0, 1, 4), *at(8, 1))
    draw(cell(sh, c, 5, 0, 1, 3), *at(1, 5))
    draw(cell(sh, c, 6, 0, 1, 2), *at(3, 6))
    marks = [(0, 5, 8, 7), (2, 6, 8, 12), (1, 4, 5, 3), (3, 3, 1, 25), (3, 6, 4, 18),
             (0, 7, 8, 30), (1, 6, 9, 9), (2, 5, 9, 21), (3, 2, 3, 14)]
    for m, cx, cy, r in marks:
        draw(cell(sh, c, m, 3), *at(cx, cy))
        rn = r - 1
        draw(cell(sh, c, rn % 10, 4 + rn // 10), *at(cx, cy))
    # The sheet's first seven columns beside the board, on the background.
    for y in range(sh.height):
        for x in range(sh.width // 10 * 7):
            v = sh.px[y][x]
            if v != 0 and y < h:
                img[y + 2][left + n * c + 8 + x] = ships.PALETTE[v]
    return w, h, img
