#pragma once
// The deduction shown on the radar board: every cell not fired at is tinted by its chance of
// holding a ship, and the proven cells are marked. Drawn under the shot marks, so that the
// game's own marks stay on top.

#include <array>
#include <cstdint>

#include "board/colours.h"
#include "geometry/geometry.h"
#include "game/deduction/deduction.h"
#include "game/state.h"
#include "platform/ui/canvas.h"

namespace vomakl {

enum RadarProof : std::uint8_t { RADAR_OPEN = 0, RADAR_EMPTY = 1, RADAR_SHIP = 2 };

struct RadarShade {
    std::uint8_t chance = 0;  // 0 to 255: the chance of a ship, 255 for certain
    std::uint8_t proof = RADAR_OPEN;
    bool operator==(const RadarShade&) const = default;
};

// Cell c * 10 + r, as in Grid.
using RadarShading = std::array<RadarShade, GRID_SIZE * GRID_SIZE>;

// The figures of a deduction as the overlay shows them; all open and clear when no fleet
// agrees with what was seen.
RadarShading radarShadingOf(const Deduction& d);

// The tint: of a few strong colours the one farthest from the board colour, so that it
// reads on any board.
Rgb overlayTint(Rgb boardColour);

// Every radar cell of the board (c, r < N) with myShots telling which were fired at.
void drawRadarOverlay(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour,
                      const Grid& myShots, const RadarShading& shading);

// One cell, over a freshly erased cell.
void drawRadarOverlayCell(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour,
                          const Grid& myShots, const RadarShading& shading, int col, int row);

}  // namespace vomakl
