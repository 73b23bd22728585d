"""The ship sheets LKOMA (cells of 40) and MKOMA (cells of 26).

Layout, in cells: the Battleship, Cruiser and Destroyer lie flat in rows 0 to 2 from
column 0 and stand upright in columns 4, 5 and 6 from row 0; the four shot markers fill
row 3, columns 0 to 3; the round numbers 1 to 30 fill rows 4 to 6. Pure white is the
see-through colour, so every light paint inside a picture is near-white instead.
"""

import math

import pixelart as pa

# The sheet's 16 colours. Index 0 is the see-through white.
WHITE, BLACK, GUN, STEEL_DARK, STEEL, STEEL_LIGHT, FOAM = range(7)
WOOD_DARK, WOOD, WOOD_LIGHT, RED_DARK, RED, ORANGE, YELLOW, SPRAY, SEAM = range(7, 16)
PALETTE = [
    (255, 255, 255),  # see-through
    (0, 0, 0),  # outlines
    (44, 48, 58),  # gun barrels, funnel mouths
    (88, 96, 110),  # shaded steel
    (130, 138, 152),  # steel
    (180, 188, 200),  # lit steel
    (238, 240, 244),  # near-white: boats, digits, spray
    (112, 78, 46),  # deck seams
    (170, 130, 82),  # teak deck
    (208, 172, 120),  # lit teak
    (150, 18, 18),  # dark red
    (228, 46, 30),  # red
    (255, 150, 26),  # orange
    (255, 228, 84),  # yellow
    (128, 204, 250),  # spray blue
    (146, 108, 66),  # plank seams
]

LENGTHS = (4, 3, 2)


def steel(canvas, mask):
    pa.bevel(canvas, mask, STEEL, STEEL_LIGHT, STEEL_DARK, BLACK)


def hull_mask(n, c, half, bow, stern):
    """Top view of a hull pointing right: a rounded stern, straight sides and a
    sharp, slightly flared bow."""
    w = n * c
    x0, x1 = 2.0, w - 2.0
    cy = c / 2.0

    def inside(x, y):
        if x < x0 or x > x1:
            return False
        if x > x1 - bow:
            t = (x - (x1 - bow)) / bow
            hb = half * (1.0 - t**1.7) ** 0.85
        elif x < x0 + stern:
            t = (x0 + stern - x) / stern
            hb = half * (1.0 - t**2.6) ** 0.5
        else:
            hb = half
        return abs(y - cy) <= hb

    return pa.mask_from(w, c, inside)


def paint_hull(canvas, mask, c, wooden):
    """Outline, lit and shaded hull sides, then the deck with its seams."""
    d = pa.depth(mask)
    side = 2 if c >= 40 else 1
    cy = c / 2.0
    seam_step = 3
    for (x, y), k in d.items():
        upper = y + 0.5 < cy
        if k == 0:
            col = BLACK
        elif k <= side:
            col = STEEL_LIGHT if upper else STEEL_DARK
        elif k == side + 1:
            if wooden:
                col = WOOD_LIGHT if upper else WOOD_DARK
            else:
                col = STEEL_LIGHT if upper else STEEL_DARK
        elif wooden:
            col = WOOD
            if y % seam_step == 0:
                col = SEAM
                # Butt joints, staggered from seam to seam.
                if c >= 40 and (x + 7 * (y // seam_step)) % 17 == 0:
                    col = WOOD_DARK
        else:
            col = STEEL
        canvas.set(x, y, col)


class Ship:
    """Draws one ship on its own canvas; every position is given in pixels of the large
    sheet and scaled to the cell size, so each size is drawn on its own grid."""

    def __init__(self, n, c):
        self.c = c
        self.s = c / 40.0
        self.big = c >= 40
        self.cv = pa.Canvas(n * c, c)
        self.cy = c / 2.0

    def p(self, v):
        return v * self.s

    def mask(self, shape):
        return pa.mask_from(self.cv.width, self.cv.height, shape)

    def hull(self, half, bow, stern, wooden):
        n = self.cv.width // self.c
        shape = hull_mask(n, self.c, self.p(half), self.p(bow), self.p(stern))
        paint_hull(self.cv, shape, self.c, wooden)

    def barrels(self, x_from, x_to, offsets):
        """Gun barrels from x_from to the muzzle at x_to: two pixels thick on the large
        sheet (lit above, dark below), one on the small one."""
        a, b = round(self.p(x_from)), round(self.p(x_to))
        step = 1 if b >= a else -1
        for off in offsets:
            y = math.floor(self.cy + self.p(off))
            for x in range(a, b + step, step):
                if self.big:
                    self.cv.set(x, y - 1, STEEL_LIGHT)
                    self.cv.set(x, y, GUN)
                else:
                    self.cv.set(x, y, GUN)
            self.cv.set(b, y, BLACK)
            if self.big:
                self.cv.set(b, y - 1, BLACK)

    def turret(self, x, rx, ry, facing, barrels, reach, ears=True):
        """A gun house seen from above: a rounded back, flat sides, a chamfered face."""
        cx, cy = self.p(x), self.cy
        rx, ry = self.p(rx), self.p(ry)
        if barrels == 1:
            offs = [0.5 if self.big else 0.0]
        elif barrels == 2:
            offs = [-2.0, 3.0] if self.big else [-2.0, 2.6]
        else:
            offs = [-3.0, 0.5, 4.0]
        self.barrels(x, x + facing * reach, offs)
        back = cx - facing * rx * 0.3
        pts = []
        for i in range(13):
            a = math.pi / 2 + math.pi * i / 12
            pts.append((back + facing * ry * math.cos(a) * 0.95, cy + ry * math.sin(a)))
        front = cx + facing * rx
        pts += [
            (front - facing * rx * 0.35, cy + ry),
            (front, cy + ry * 0.55),
            (front, cy - ry * 0.55),
            (front - facing * rx * 0.35, cy - ry),
        ]
        pts = pts[:13][::-1] + pts[13:]
        body = self.mask(pa.polygon(pts))
        steel(self.cv, body)
        if self.big and ears:
            # The rangefinder across the back of the house.
            ex = round(back - facing * 1)
            for y in range(math.floor(cy - ry) - 1, math.ceil(cy + ry) + 1):
                if (ex, y) not in body or abs(y + 0.5 - cy) > ry - 1.5:
                    self.cv.set(ex, y, GUN if (ex, y) in body else BLACK)
        # A lit ridge along the roof.
        ridge_y = math.floor(cy - (1 if self.big else 0.5))
        for xx in range(round(back), round(front - facing * rx * 0.4), facing):
            if self.cv.get(xx, ridge_y) == STEEL:
                self.cv.set(xx, ridge_y, STEEL_LIGHT)

    def block(self, x0, y0, x1, y1, r=1.5, light=False):
        cy, p = self.cy, self.p
        m = self.mask(pa.rounded_rect(p(x0), cy + p(y0), p(x1), cy + p(y1), p(r)))
        if len(m) == len(pa.edge(m)):
            # Too small for a rim: one flat, lit patch reads better than a black blot.
            pa.fill(self.cv, m, FOAM if light else STEEL_LIGHT)
        elif light:
            pa.bevel(self.cv, m, STEEL_LIGHT, FOAM, STEEL, BLACK)
        else:
            steel(self.cv, m)

    def funnel(self, x, rx, ry):
        cx = self.p(x)
        m = self.mask(pa.ellipse(cx, self.cy, self.p(rx), self.p(ry)))
        pa.bevel(self.cv, m, STEEL, STEEL_LIGHT, STEEL_DARK, BLACK)
        rx, ry = self.p(rx), self.p(ry)
        mouth = self.mask(pa.ellipse(cx - rx * 0.2, self.cy, rx * 0.55, ry * 0.5))
        pa.fill(self.cv, mouth, GUN)
        if self.big:
            pa.fill(self.cv, pa.edge(mouth), BLACK)

    def boat(self, x, y, length):
        half_beam = max(1.1, self.p(1.8))
        m = self.mask(pa.ellipse(self.p(x), self.cy + self.p(y), self.p(length), half_beam))
        pa.bevel(self.cv, m, FOAM, FOAM, STEEL_LIGHT, STEEL_DARK)

    def mount(self, x, y, r):
        """A small secondary or anti-aircraft gun mount."""
        m = self.mask(pa.ellipse(self.p(x), self.cy + self.p(y), self.p(r), self.p(r) * 0.85))
        steel(self.cv, m)

    def line(self, x0, y0, x1, y1, colour=GUN):
        cy, p = self.cy, self.p
        for x, y in pa.line_mask(
            round(p(x0)), math.floor(cy + p(y0)), round(p(x1)), math.floor(cy + p(y1))
        ):
            self.cv.set(x, y, colour)


def battleship(c):
    sh = Ship(4, c)
    sh.hull(12.6, 40, 11, True)
    if sh.big:  # anchor chains and their windlass on the forecastle
        sh.line(134, -3, 146, -3, STEEL_DARK)
        sh.line(134, 2, 146, 2, STEEL_DARK)
        sh.mount(133, 0, 2.2)
    # Main guns: two forward, the second firing over the first; two aft, the same.
    sh.turret(123, 7.2, 6.6, 1, 2, 20)
    sh.turret(106, 7.6, 7.0, 1, 2, 22)
    sh.turret(27, 7.2, 6.6, -1, 2, 20)
    sh.turret(44, 7.6, 7.0, -1, 2, 22)
    # The long deckhouse with the secondary guns along its sides.
    sh.block(55, -8.5, 98, 8.5, 2.5)
    for x in (62, 73, 84):
        for side in (-1, 1):
            sh.mount(x, side * 9.6, 2.6)
    # After superstructure and mainmast.
    sh.block(54, -4.5, 62, 4.5, 1.5, light=True)
    sh.line(52, 0, 60, 0)
    sh.line(57, -4, 57, 4)
    # Lifeboats on either side of the funnel.
    for side in (-1, 1):
        sh.boat(66, side * 5.2, 3.6)
        sh.boat(80, side * 5.2, 3.0)
    sh.funnel(72, 6.2, 4.4)
    # The bridge tower, stepped up level by level, with its rangefinder on top.
    sh.block(84, -6.5, 99, 6.5, 2.0)
    sh.block(88, -4.5, 98, 4.5, 1.5, light=True)
    sh.block(91, -2.5, 96, 2.5, 1.0)
    if sh.big:
        sh.line(93, -6, 93, 5)
    return sh.cv


def cruiser(c):
    sh = Ship(3, c)
    sh.hull(10.6, 34, 9, True)
    if sh.big:
        sh.line(102, -2, 110, -2, STEEL_DARK)
        sh.line(102, 2, 110, 2, STEEL_DARK)
    sh.turret(97, 5.8, 5.4, 1, 2, 14)
    sh.turret(84, 6.0, 5.8, 1, 2, 15)
    sh.turret(21, 6.0, 5.8, -1, 2, 15)
    # Aircraft deck with its catapult between the after turret and the funnels.
    sh.line(28, -6, 38, -2, GUN)
    sh.mount(31, 5.5, 2.2)
    sh.block(38, -6.5, 72, 6.5, 2.0)
    for side in (-1, 1):
        sh.boat(48, side * 5.0, 3.0)
    sh.funnel(55, 5.0, 3.6)
    sh.funnel(44, 4.4, 3.2)
    sh.block(62, -5.5, 74, 5.5, 2.0)
    sh.block(65, -3.5, 73, 3.5, 1.5, light=True)
    if sh.big:
        sh.line(69, -5, 69, 4)
    return sh.cv


def destroyer(c):
    sh = Ship(2, c)
    sh.hull(8.4, 24, 6, False)
    # Depth-charge rails at the stern.
    sh.line(4, -3, 9, -3, GUN)
    sh.line(4, 2, 9, 2, GUN)
    sh.turret(15, 4.6, 4.4, -1, 1, 8, ears=False)
    # Triple torpedo tubes, trained a little off the centre line.
    sh.mount(27, 0, 3.4)
    for off in (-2, 0, 2) if sh.big else (-1.5, 1.5):
        sh.line(21, off - 1, 33, off + 1, GUN)
    sh.funnel(37, 3.8, 3.0)
    sh.funnel(45, 4.2, 3.2)
    sh.block(50, -4.6, 58, 4.6, 1.5)
    if sh.big:
        sh.block(52, -3.0, 57, 3.0, 1.0, light=True)
    sh.turret(65, 4.6, 4.4, 1, 1, 9, ears=False)
    return sh.cv


SHIPS = (battleship, cruiser, destroyer)
