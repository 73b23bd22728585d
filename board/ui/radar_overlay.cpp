#include "board/ui/radar_overlay.h"

#include <cmath>
#include <cstdlib>

namespace vomakl {
namespace {

int distance(Rgb a, Rgb b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

Rgb mix(Rgb from, Rgb to, int weight) {  // weight 0 to 256
    const auto part = [&](int a, int b) { return a + (b - a) * weight / 256; };
    return {part(from.red, to.red), part(from.green, to.green), part(from.blue, to.blue)};
}

// Black or white, whichever stands out on the colour.
Rgb contrastOn(Rgb c) {
    const int luma = (299 * (c.red & 255) + 587 * (c.green & 255) + 114 * (c.blue & 255)) / 1000;
    return luma >= 128 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

void fill(ui::Canvas& canvas, Rgb colour, int x, int y, int w, int h) {
    const ui::Brush old = canvas.selectBrush({colourRef(colour)});
    canvas.patBlt(x, y, w, h);
    canvas.selectBrush(old);
}

}  // namespace

RadarShading radarShadingOf(const Deduction& d) {
    RadarShading out{};
    if (!d.agrees()) {
        return out;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double p = d.shipProbability[i];
        out[i].chance = static_cast<std::uint8_t>(p <= 0 ? 0 : p >= 1 ? 255 : 1 + p * 254);
        out[i].proof = d.proof[i] == CellProof::Ship    ? RADAR_SHIP
                       : d.proof[i] == CellProof::Empty ? RADAR_EMPTY
                                                        : RADAR_OPEN;
    }
    return out;
}

Rgb overlayTint(Rgb boardColour) {
    const Rgb board{boardColour.red & 255, boardColour.green & 255, boardColour.blue & 255};
    constexpr Rgb candidates[] = {{255, 48, 0}, {255, 255, 0}, {255, 0, 255}, {0, 0, 0}};
    Rgb best = candidates[0];
    for (const Rgb& c : candidates) {
        if (distance(c, board) > distance(best, board)) {
            best = c;
        }
    }
    return best;
}

void drawRadarOverlayCell(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour,
                          const Grid& myShots, const RadarShading& shading, int col, int row) {
    if (col < 0 || row < 0 || col >= g.boardSize || row >= g.boardSize || col >= GRID_SIZE ||
        row >= GRID_SIZE) {
        return;
    }
    const RadarShade s = shading[static_cast<std::size_t>(col * GRID_SIZE + row)];
    const int c = g.cellSize;
    const int x = g.radarLeft() + col * c;
    const int y = g.radarTop() + row * c;
    const Rgb board{boardColour.red & 255, boardColour.green & 255, boardColour.blue & 255};
    const Rgb tint = overlayTint(board);
    if (myShots.at(col, row) != -1) {
        // Fired at: a corner square for a proven hit, under the shot mark.
        if (s.proof == RADAR_SHIP) {
            fill(canvas, tint, x + 2, y + 2, c / 5, c / 5);
        }
        return;
    }
    if (s.chance > 0) {
        // The square root lifts the small chances of the early rounds into sight; up to
        // seven eighths of the way to the tint, so that the grid lines stay clear.
        const int weight = static_cast<int>(std::sqrt(s.chance / 255.0) * 224.0) + 1;
        const Rgb shade = mix(board, tint, weight);
        fill(canvas, shade, x + 1, y + 1, c - 2, c - 2);
    }
    if (s.proof == RADAR_SHIP) {
        const Rgb edge = contrastOn(tint);
        const int w = c >= 40 ? 3 : 2;
        fill(canvas, edge, x + 3, y + 3, c - 6, w);
        fill(canvas, edge, x + 3, y + c - 3 - w, c - 6, w);
        fill(canvas, edge, x + 3, y + 3, w, c - 6);
        fill(canvas, edge, x + c - 3 - w, y + 3, w, c - 6);
    } else if (s.proof == RADAR_EMPTY) {
        const int d = c >= 40 ? 6 : 4;
        fill(canvas, contrastOn(board), x + (c - d) / 2, y + (c - d) / 2, d, d);
    }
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

}  // namespace vomakl
