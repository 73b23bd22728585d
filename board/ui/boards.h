#pragma once
// Drawing the two empty boards, and clearing a radar cell back to the board colour.

#include "board/colours.h"
#include "geometry/geometry.h"
#include "platform/ui/canvas.h"

namespace vomakl {

// Both boards with their fills, grid lines, captions and labels, in the canvas's font. The
// text alignment, colour and mode are left as set here (centred, black, transparent).
void drawBoards(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour);

// Fills the interior of radar cell (col, row) with the board colour; the grid lines stay.
void eraseRadarCell(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour, int col, int row);

}  // namespace vomakl
