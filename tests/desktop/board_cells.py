#!/usr/bin/env python3
"""Counts, in a raw screenshot of the screen (ImageMagick's `rgb:` format, 8 bits a channel),
the pixels of radar board cells that are not the board's own colour, each cell's border of
five pixels left out (the grid lines and the keyboard's cursor frame lie there). The radar
board is found as the first pixel of the board colour from the top left: its fill starts two
pixels up and left of the first cell.

    board_cells.py SHOT WIDTH HEIGHT CELL_SIZE COL,ROW ...    # one count per line
"""

import sys

BOARD = (0, 128, 255)
INSET = 5


def main():
    shot, width, height, cell = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    with open(shot, "rb") as f:
        data = f.read()

    def pixel(x, y):
        i = (y * width + x) * 3
        return tuple(data[i:i + 3])

    origin = None
    for y in range(height):
        for x in range(width):
            if pixel(x, y) == BOARD:
                origin = (x + 2, y + 2)
                break
        if origin:
            break
    if not origin:
        sys.exit("no board on the screen")
    for arg in sys.argv[5:]:
        col, row = (int(v) for v in arg.split(","))
        x0, y0 = origin[0] + col * cell, origin[1] + row * cell
        print(sum(1 for y in range(y0 + INSET, y0 + cell - INSET)
                  for x in range(x0 + INSET, x0 + cell - INSET) if pixel(x, y) != BOARD))


if __name__ == "__main__":
    main()
