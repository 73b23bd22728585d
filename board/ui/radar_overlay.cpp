/*
 * Shows how likely each radar cell is to hold a ship, as colours over the board, with a legend and
 * a readout for one cell. A Deduction is first reduced to a shade per cell, a shade is turned into
 * an OverlayLook, and the look is painted. Cells, legend and readout all take their look from
 * overlayLook, so a change of colour there reaches all three. No state is kept here; shading and
 * layout are computed once and handed to the drawing functions by the caller.
 */
#include "board/ui/radar_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/text/text.h"

namespace vomakl {
namespace {

using namespace vomakl::literals;

// The scale's stops at every quarter of the square root of the chance.
constexpr Rgb SCALE[] = {
    {36, 16, 82}, {38, 78, 150}, {22, 146, 140}, {124, 200, 62}, {255, 226, 32}};
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb WHITE{255, 255, 255};

// Keeps the low eight bits of each component: 0 to 255 pass unchanged, while 300 becomes 44.
// luminance masks in the same way, so both see the same colour.
Rgb clamped(Rgb c) {
    return {c.red & 255, c.green & 255, c.blue & 255};
}

// The root rounded down, found by counting up. chanceColour passes at most 1,000,000, which takes
// 1000 steps; zero or less gives 0.
int squareRoot(int n) {
    int r = 0;
    while ((r + 1) * (r + 1) <= n) {
        ++r;
    }
    return r;
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white: each component is made
// linear before weighting, and the weights add up to 1.
double luminance(Rgb c) {
    const auto linear = [](int v) {
        const double s = (v & 255) / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

void fill(ui::Canvas& canvas, Rgb colour, int x, int y, int w, int h) {
    const ui::Brush old = canvas.selectBrush({colourRef(colour)});
    canvas.patBlt(x, y, w, h);
    canvas.selectBrush(old);
}

// Centred in the rectangle, transparent, in the colour; the canvas's text state put back.
void centredText(ui::Canvas& canvas, const Rect& r, Rgb colour, const std::string& text) {
    const ui::Colour oldColour = canvas.setTextColour(colourRef(colour));
    const ui::BackgroundMode oldMode = canvas.setBackgroundMode(ui::BackgroundMode::Transparent);
    const ui::TextAlign oldAlign = canvas.setTextAlign(ui::TextAlign::Centre);
    canvas.textOut(r.left + r.width() / 2, r.top + (r.height() - canvas.textMetrics().height) / 2,
                   text);
    canvas.setTextAlign(oldAlign);
    canvas.setBackgroundMode(oldMode);
    canvas.setTextColour(oldColour);
}

// A frame of 1 pixel around the rectangle's inside, in the colour.
void frame(ui::Canvas& canvas, const Rect& r, Rgb colour) {
    fill(canvas, colour, r.left, r.top, r.width(), 1);
    // right and bottom lie just outside the rectangle, hence the - 1 here and for the right edge.
    fill(canvas, colour, r.left, r.bottom - 1, r.width(), 1);
    fill(canvas, colour, r.left, r.top, 1, r.height());
    fill(canvas, colour, r.right - 1, r.top, 1, r.height());
}

// The wider of the two longest texts chanceText can give, so the readout's width need not change
// with the cell pointed at.
std::string readoutSample(const ui::Canvas& canvas) {
    const std::string wide = "100％"_sj;
    const std::string open = ">99％"_sj;
    return canvas.textWidth(wide) >= canvas.textWidth(open) ? wide : open;
}

}  // namespace

RadarShading radarShadingOf(const Deduction& d) {
    RadarShading out{};
    // Without agreement the shades stay value-initialised and no chance is passed on.
    if (!d.agrees()) {
        return out;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const CellProof proof = d.proof[i];
        const long tenths = std::lround(d.shipProbability[i] * 1000.0);
        out[i].proof = proof == CellProof::Ship    ? RADAR_SHIP
                       : proof == CellProof::Empty ? RADAR_EMPTY
                                                   : RADAR_OPEN;
        // Only a proof may give 0 or 1000. An open cell is held to 1..999, so 0.9999 rounds to
        // 1000 but is stored as 999, and 0.0002 is stored as 1; otherwise overlayLook would leave
        // the latter undrawn.
        out[i].chance =
            static_cast<std::uint16_t>(proof == CellProof::Ship    ? 1000
                                       : proof == CellProof::Empty ? 0
                                                                   : std::clamp(tenths, 1L, 999L));
    }
    return out;
}

Rgb chanceColour(int chance) {
    // The root gives small chances more of the scale: 10 (1%) gives t = 100, a tenth of the way,
    // and 250 gives t = 500, exactly the middle stop.
    const int t = squareRoot(std::clamp(chance, 0, 1000) * 1000);  // 0 to 1000
    // t = 1000 would give 4 and read past the last stop; held to 3, it gets w = 250 and lands
    // exactly on SCALE[4].
    const int i = std::min(t / 250, 3);
    const Rgb a = SCALE[i];
    const Rgb b = SCALE[i + 1];
    const int w = t - i * 250;
    const auto part = [w](int from, int to) { return from + (to - from) * w / 250; };
    return {part(a.red, b.red), part(a.green, b.green), part(a.blue, b.blue)};
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter; the ratio
    // runs from 1 to 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb contrastOn(Rgb c) {
    return contrastRatio(c, BLACK) >= contrastRatio(c, WHITE) ? BLACK : WHITE;
}

OverlayLook overlayLook(const RadarShade& s, Rgb boardColour) {
    // Proofs come before the chance: a proven empty cell has chance 0 and would otherwise be left
    // undrawn.
    if (s.proof == RADAR_SHIP) {
        return {true, chanceColour(1000), OverlayMark::Ship, BLACK};
    }
    if (s.proof == RADAR_EMPTY) {
        const Rgb board = clamped(boardColour);
        return {true, board, OverlayMark::Water, contrastOn(board)};
    }
    if (s.chance == 0) {
        return {};
    }
    return {true, chanceColour(s.chance), OverlayMark::None, BLACK};
}

void drawOverlayLook(ui::Canvas& canvas, const OverlayLook& look, int x, int y, int size) {
    if (!look.drawn) {
        return;
    }
    fill(canvas, look.fill, x, y, size, size);
    const int w = size >= 34 ? 3 : 2;
    if (look.mark == OverlayMark::Ship) {
        // A frame two pixels in from the grid lines.
        const int in = size - 4;
        fill(canvas, look.markColour, x + 2, y + 2, in, w);
        // With size 18, in is 14 and w is 2: the bars take rows 2 to 3 and 14 to 15, leaving two
        // pixels free at either side.
        fill(canvas, look.markColour, x + 2, y + 2 + in - w, in, w);
        fill(canvas, look.markColour, x + 2, y + 2, w, in);
        fill(canvas, look.markColour, x + 2 + in - w, y + 2, w, in);
    } else if (look.mark == OverlayMark::Water) {
        // A cross over the middle half, drawn in squares along both diagonals.
        const int a = size / 4;
        // With size 18, a is 4 and d is 8, so the last square covers 12 to 13 and four pixels stay
        // free at both ends. A negative d draws nothing.
        const int d = size - 2 * a - w;
        for (int i = 0; i <= d; ++i) {
            fill(canvas, look.markColour, x + a + i, y + a + i, w, w);
            fill(canvas, look.markColour, x + a + d - i, y + a + i, w, w);
        }
    }
}

std::string chanceText(const RadarShade& s) {
    if (s.proof == RADAR_SHIP) {
        return "100％"_sj;
    }
    if (s.proof == RADAR_EMPTY) {
        return "0％"_sj;
    }
    if (s.chance == 0) {
        return {};
    }
    // Rounds tenths to the nearest percent. An open 4 rounds to 0 and 995 to 100, which the limits
    // below turn into "<1％" and ">99％", so a plain 0 or 100 is shown for proven cells only.
    const int percent = (s.chance + 5) / 10;
    if (percent < 1) {
        return "<1％"_sj;
    }
    if (percent > 99) {
        return ">99％"_sj;
    }
    return std::to_string(percent) + "％"_sj;
}

void drawRadarOverlayCell(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour,
                          const Grid& myShots, const RadarShading& shading, int col, int row) {
    // GRID_SIZE is tested as well as boardSize because the shading index is built from it; this
    // must come before the lookup.
    if (col < 0 || row < 0 || col >= g.boardSize || row >= g.boardSize || col >= GRID_SIZE ||
        row >= GRID_SIZE) {
        return;
    }
    const RadarShade s = shading[static_cast<std::size_t>(col * GRID_SIZE + row)];
    if (myShots.at(col, row) != -1 && s.proof != RADAR_SHIP) {
        // Nothing is erased here, so a look painted earlier stays until the cell is refilled.
        return;  // a shot cell keeps the board colour unless it is a proven hit
    }
    const Point o = g.cellOrigin(BoardSide::Radar, col, row);
    // The same one-pixel inset and size as eraseRadarCell, so that function removes the whole
    // look.
    drawOverlayLook(canvas, overlayLook(s, boardColour), o.x + 1, o.y + 1, g.cellSize - 2);
}

void drawRadarOverlay(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour,
                      const Grid& myShots, const RadarShading& shading) {
    const int n = g.boardSize < GRID_SIZE ? g.boardSize : GRID_SIZE;
    for (int col = 0; col < n; ++col) {
        for (int row = 0; row < n; ++row) {
            drawRadarOverlayCell(canvas, g, boardColour, myShots, shading, col, row);
        }
    }
}

Rect overlayLegendArea(const Rect& client, const Rect& panel, const Rect& fireButton) {
    const Rect area{client.left + 2, panel.bottom + 1, std::min(client.right, fireButton.left) - 4,
                    client.bottom - 1};
    // An empty Rect has no height, which makes overlayLegendLayout give up.
    return area.isEmpty() ? Rect{} : area;
}

OverlayLegend overlayLegendLayout(const ui::Canvas& canvas, const Rect& area, int cellSize,
                                  int preferredLeft) {
    // Three quarters of a cell, and at least what holds two digits and the font's height
    // inside the frame.
    const int textHeight = canvas.textMetrics().height;
    const int least = std::max(textHeight + 2, canvas.textWidth("75") + 6);
    // With 32-pixel cells this asks for 24. A low area may reduce it, but below least the legend
    // is dropped altogether.
    const int s = std::min(area.height(), std::max(cellSize * 3 / 4, least));
    if (s < least) {
        return {};
    }
    // Neighbouring swatches share one frame line, so each adds s - 1 pixels and the last adds one
    // more.
    const int scaleWidth = LEGEND_SWATCHES * (s - 1) + 1;
    const int gap = s / 3;
    const int readoutWidth = std::max(canvas.textWidth(readoutSample(canvas)) + 8, s);
    const int width = scaleWidth + gap + readoutWidth;
    // Also keeps the clamp below valid, which needs its lower bound to be no greater than its
    // upper one.
    if (width > area.width()) {
        return {};
    }
    const int left = std::clamp(preferredLeft, area.left, area.right - width);
    // s is at most the area's height, so the offset is never negative and the bottom edge stays
    // inside.
    const int top = area.top + std::min(s / 4, area.height() - s);  // a little below the panel
    OverlayLegend l;
    l.swatch = s;
    l.scale = Rect::xywh(left, top, scaleWidth, s);
    l.readout = Rect::xywh(left + scaleWidth + gap, top, readoutWidth, s);
    return l;
}

void drawOverlayLegend(ui::Canvas& canvas, const OverlayLegend& legend,
                       const BoardColours& colours) {
    if (!legend.shown()) {
        return;
    }
    const Rgb edge = contrastOn(clamped(colours.background));
    for (int i = 0; i < LEGEND_SWATCHES; ++i) {
        // The first swatch is proven water, the last a proven ship, and those between are open
        // chances, hence the index i - 1.
        RadarShade shade{0, RADAR_EMPTY};
        if (i == LEGEND_SWATCHES - 1) {
            shade = {1000, RADAR_SHIP};
        } else if (i > 0) {
            shade = {static_cast<std::uint16_t>(LEGEND_CHANCES[i - 1]), RADAR_OPEN};
        }
        const Rect r = legend.swatchRect(i);
        frame(canvas, r, edge);
        const OverlayLook look = overlayLook(shade, colours.board);
        drawOverlayLook(canvas, look, r.left + 1, r.top + 1, legend.swatch - 2);
        if (shade.proof == RADAR_OPEN) {
            // Chances are in tenths of a percent, so 750 is shown as "75".
            centredText(canvas, r, contrastOn(look.fill), std::to_string(shade.chance / 10));
        }
    }
}

void drawOverlayReadout(ui::Canvas& canvas, const OverlayLegend& legend,
                        const BoardColours& colours, const RadarShade* pointed) {
    if (!legend.shown()) {
        return;
    }
    const Rect r = legend.readout;
    const OverlayLook look = pointed ? overlayLook(*pointed, colours.board) : OverlayLook{};
    if (!look.drawn) {
        // Covers the whole readout, frame included, so nothing remains of the cell shown before.
        fill(canvas, clamped(colours.background), r.left, r.top, r.width(), r.height());
        return;
    }
    frame(canvas, r, contrastOn(clamped(colours.background)));
    fill(canvas, look.fill, r.left + 1, r.top + 1, r.width() - 2, r.height() - 2);
    // A null pointed gives an undrawn look and has returned above, so it can be dereferenced here.
    // The text takes the place of the ship or water mark.
    centredText(canvas, r, contrastOn(look.fill), chanceText(*pointed));
}

}  // namespace vomakl
