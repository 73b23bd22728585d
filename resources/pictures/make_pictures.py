#!/usr/bin/env python3
"""Draws every picture of the game from scratch.

    python3 resources/pictures/make_pictures.py            # rewrite the committed files
    python3 resources/pictures/make_pictures.py --out DIR  # write them under DIR instead
    python3 resources/pictures/make_pictures.py --preview DIR  # enlarged previews to look at

Writes pictures/LKOMA.bmp, MKOMA.bmp (16 colours), title.bmp, kedori.bmp (monochrome),
icons/vomakl-<size>.png, icons/vomakcur.png with icons/vomakcur.hotspot, the window's own
32-bit copies icons/vomakl-32.bmp and icons/vomakcur.bmp, and the five
pictures of the help text, help/vomakl_help_marks.png, help/vomakl_help_ships.png,
help/vomakl_help_overlay.png, help/vomakl_help_turn.png and help/vomakl_help_keys.png.
Python 3 standard library only; the output is the same on every run.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(RESOURCES, "icons"))

import icons  # noqa: E402
import lettering  # noqa: E402
import overlay  # noqa: E402
import pixelart as pa  # noqa: E402
import sheets  # noqa: E402
import ships  # noqa: E402

BOARD = (0, 128, 255)
BACKGROUND = (128, 255, 128)


def board_cells(parts, c, cols, rows=1, board=BOARD):
    """The RGB rows of a block of board cells with the game's 2-pixel black grid, the given
    sheet pieces (piece, column, row) drawn over it through the see-through white."""
    w, h = cols * c + 4, rows * c + 4
    img = [[board] * w for _ in range(h)]
    for i in range(cols + 1):
        for y in range(h):
            for o in (1, 2):
                img[y][i * c + o] = (0, 0, 0)
    for j in range(rows + 1):
        for x in range(w):
            for o in (1, 2):
                img[j * c + o][x] = (0, 0, 0)
    for piece, col, row in parts:
        for y in range(piece.height):
            for x in range(piece.width):
                v = piece.px[y][x]
                if v != ships.WHITE:
                    img[2 + row * c + y][2 + col * c + x] = ships.PALETTE[v]
    return img


def as_png(img):
    return pa.png_bytes(len(img[0]), len(img), [[p + (255,) for p in row] for row in img])


def on_board(parts, c, cols, board=BOARD):
    """A PNG of a strip of board cells with sheet pieces (piece, column) over it."""
    return as_png(board_cells([(piece, col, 0) for piece, col in parts], c, cols, 1, board))


def paint(img, mask, colour):
    for x, y in mask:
        if 0 <= y < len(img) and 0 <= x < len(img[0]):
            img[y][x] = colour


def pointer(img, tip_x, tip_y):
    """The mouse pointer, an arrow with its tip at the point: white with a black edge."""
    shape = pa.mask_from(13, 19, pa.polygon([(0, 0), (0, 16), (4, 12), (7, 18), (9, 17),
                                             (6, 11), (11, 11)]))
    shape = {(x + tip_x, y + tip_y) for x, y in shape}
    paint(img, shape, (255, 255, 255))
    paint(img, pa.edge(shape), (0, 0, 0))


def arrow(img, x0, x1, y):
    """A black arrow from x0 to x1 along row y, pointing right."""
    for t in (-1, 0, 1):
        paint(img, pa.line_mask(x0, y + t, x1 - 2, y + t), (0, 0, 0))
    paint(img, pa.mask_from(len(img[0]), len(img), pa.polygon([(x1 - 10, y - 7), (x1, y),
                                                               (x1 - 10, y + 7)])), (0, 0, 0))


def cursor_frame(img, c, col, row):
    """The keyboard's cursor as the game draws it on the default board: a black frame of
    three pixels inside the cell's grid lines."""
    x0, y0 = 3 + col * c, 3 + row * c
    frame = {(x, y) for y in range(y0, y0 + c - 2) for x in range(x0, x0 + c - 2)
             if x < x0 + 3 or y < y0 + 3 or x >= x0 + c - 5 or y >= y0 + c - 5}
    paint(img, frame, (0, 0, 0))


def help_pictures(sheet_l):
    c = 40
    parts = []
    for m in range(4):
        cell = sheets.cell(sheet_l, c, m, 3)
        cell.blit(sheets.cell(sheet_l, c, 2, 4), 0, 0, skip=ships.WHITE)  # round 3
        parts.append((cell, 2 * m))
    marks = on_board(parts, c, 7)
    fleet = on_board(
        [(sheets.cell(sheet_l, c, 0, 0, 4, 1), 0), (sheets.cell(sheet_l, c, 0, 1, 3, 1), 5),
         (sheets.cell(sheet_l, c, 0, 2, 2, 1), 9)],
        c,
        11,
    )
    # A cruiser held at its first cell turns a quarter turn about the pointer.
    turn = board_cells([(sheets.cell(sheet_l, c, 0, 1, 3, 1), 0, 0),
                        (sheets.cell(sheet_l, c, 5, 0, 1, 3), 6, 0)], c, 8, 3)
    pointer(turn, 2 + c // 2, 2 + c // 2)
    pointer(turn, 2 + 6 * c + c // 2, 2 + c // 2)
    arrow(turn, 2 + 3 * c + 8, 2 + 6 * c - 8, 2 + c + c // 2)
    # The cursor on an empty cell, and on a destroyer held by the keys.
    keys = board_cells([(sheets.cell(sheet_l, c, 0, 2, 2, 1), 3, 1)], c, 6, 3)
    cursor_frame(keys, c, 1, 1)
    cursor_frame(keys, c, 3, 1)
    return marks, fleet, as_png(turn), as_png(keys)


def help_overlay(sheet_l):
    """The overlay's looks in the top row of a radar board, as the game draws them at cell
    size 40: certain water, the chances of the legend (10, 25, 50, 75 %), a certain ship,
    and a shot of round 2 of a volley that hit, proven a hit."""
    c = 40
    img = overlay.board_strip(c, 7, BOARD)
    looks = [overlay.look("water", BOARD)]
    looks += [overlay.look("open", BOARD, chance) for chance in (100, 250, 500, 750)]
    looks += [overlay.look("ship", BOARD)] * 2
    for col, cell_look in enumerate(looks):
        overlay.draw_look(img, cell_look, col * c + 3, 3, c - 2)
    mark = sheets.cell(sheet_l, c, 2, 3)
    mark.blit(sheets.cell(sheet_l, c, 1, 4), 0, 0, skip=ships.WHITE)  # round 2
    for y in range(mark.height):
        for x in range(mark.width):
            v = mark.px[y][x]
            if v != ships.WHITE:
                img[2 + y][2 + 6 * c + x] = ships.PALETTE[v]
    w, h = len(img[0]), len(img)
    return pa.png_bytes(w, h, [[p + (255,) for p in row] for row in img])


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print("wrote", os.path.relpath(path))


def preview(out_dir, sheet_l, sheet_m, title, sign):
    """Enlarged pictures to check by eye: each sheet on the default board colours and on
    three other boards, and the title screen in its yellow on blue."""
    for c, sheet, scale in ((40, sheet_l, 2), (26, sheet_m, 3)):
        for name, board in (("default", BOARD), ("navy", (0, 0, 128)), ("white", (255, 255, 254)),
                            ("grey", (128, 128, 128))):
            w, h, img = sheets.board_preview(c, board=board, background=BACKGROUND)
            rows = [[img[y // scale][x // scale] + (255,) for x in range(w * scale)]
                    for y in range(h * scale)]
            write(os.path.join(out_dir, "board%d-%s.png" % (c, name)),
                  pa.png_bytes(w * scale, h * scale, rows))
    screen = pa.Canvas(300, 140, 1)
    left = (300 - 264) // 2
    screen.blit(title, left, 76 - 36)
    screen.blit(sign, left + 144, 112)
    write(os.path.join(out_dir, "title-screen.png"),
          pa.indexed_png(screen, [(255, 255, 0), (64, 32, 255)], scale=3))


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", help="write under this folder instead of the source tree")
    ap.add_argument("--preview", help="also write enlarged previews into this folder")
    args = ap.parse_args()
    root = os.path.abspath(args.out) if args.out else RESOURCES

    sheet_l, sheet_m = sheets.sheet(40), sheets.sheet(26)
    title, sign = lettering.title(), lettering.signature()
    pictures = os.path.join(root, "pictures")
    write(os.path.join(pictures, "LKOMA.bmp"), pa.bmp_bytes(sheet_l, ships.PALETTE, 4))
    write(os.path.join(pictures, "MKOMA.bmp"), pa.bmp_bytes(sheet_m, ships.PALETTE, 4))
    write(os.path.join(pictures, "title.bmp"), pa.bmp_bytes(title, lettering.PALETTE, 1))
    write(os.path.join(pictures, "kedori.bmp"), pa.bmp_bytes(sign, lettering.PALETTE, 1))

    marks, fleet, turn, keys = help_pictures(sheet_l)
    write(os.path.join(root, "help", "vomakl_help_marks.png"), marks)
    write(os.path.join(root, "help", "vomakl_help_ships.png"), fleet)
    write(os.path.join(root, "help", "vomakl_help_overlay.png"), help_overlay(sheet_l))
    write(os.path.join(root, "help", "vomakl_help_turn.png"), turn)
    write(os.path.join(root, "help", "vomakl_help_keys.png"), keys)

    icon_dir = os.path.join(root, "icons")
    os.makedirs(icon_dir, exist_ok=True)
    for path in icons.write_all(icon_dir):
        print("wrote", os.path.relpath(path))

    if args.preview:
        preview(os.path.abspath(args.preview), sheet_l, sheet_m, title, sign)


if __name__ == "__main__":
    main()
