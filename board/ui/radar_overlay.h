#pragma once
// The deduction shown on the radar board: every cell not fired at is filled by its chance of
// holding a ship, on a scale of our own that is the same on every board colour, and the
// proven cells are marked. Drawn under the shot marks, so that the game's own marks stay on
// top. A small legend below the judgement panel shows the scale and the chance of the cell
// under the pointer.

#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "board/colours.h"
#include "game/deduction/deduction.h"
#include "game/state.h"
#include "geometry/geometry.h"
#include "platform/ui/canvas.h"

namespace vomakl {

enum RadarProof : std::uint8_t { RADAR_OPEN = 0, RADAR_EMPTY = 1, RADAR_SHIP = 2 };

struct RadarShade {
    // The chance of a ship in tenths of a percent: 0 and 1000 only for proven cells, an
    // open cell within 1 to 999.
    std::uint16_t chance = 0;
    std::uint8_t proof = RADAR_OPEN;
    bool operator==(const RadarShade&) const = default;
};

// Cell c * 10 + r, as in Grid.
using RadarShading = std::array<RadarShade, GRID_SIZE * GRID_SIZE>;

// The figures of a deduction as the overlay shows them; all open and zero (nothing drawn)
// when no fleet agrees with what was seen.
RadarShading radarShadingOf(const Deduction& d);

// The scale, by the chance in tenths of a percent: deep indigo for none, through blue, teal
// and green to signal yellow for a certain ship. Its lightness rises with the chance, and
// the square root spreads the small chances of the early rounds over its lower half.
Rgb chanceColour(int chance);

// The contrast ratio of two colours by their relative luminance, 1 to 21; and black or
// white, whichever stands out more on a colour.
double contrastRatio(Rgb a, Rgb b);
Rgb contrastOn(Rgb c);

// How a shade is drawn: the fill, and a mark over it. A certain ship is the top of the scale
// in a black frame; certain water keeps the board colour under a cross that stands out on it.
enum class OverlayMark : std::uint8_t { None, Water, Ship };
struct OverlayLook {
    bool drawn = false;  // false: the cell keeps the board colour
    Rgb fill;
    OverlayMark mark = OverlayMark::None;
    Rgb markColour;
};
OverlayLook overlayLook(const RadarShade& s, Rgb boardColour);
// The look drawn into a cell's interior (or a legend swatch's), at its top left corner.
void drawOverlayLook(ui::Canvas& canvas, const OverlayLook& look, int x, int y, int size);

// The chance as the legend writes it (CP932): "37％", "<1％" and ">99％" for open cells, "0％"
// and "100％" only for proven ones; empty for a shade that is not drawn.
std::string chanceText(const RadarShade& s);

// Every radar cell of the board (c, r < N) with myShots telling which were fired at. A cell
// fired at is filled only when it is a proven hit: the shot mark then stands on the top of
// the scale.
void drawRadarOverlay(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour,
                      const Grid& myShots, const RadarShading& shading);

// One cell, over a freshly erased cell.
void drawRadarOverlayCell(ui::Canvas& canvas, const BoardGeometry& g, Rgb boardColour,
                          const Grid& myShots, const RadarShading& shading, int col, int row);

// The legend: a row of swatches drawn like cells (certain water, the LEGEND_CHANCES with
// their percentages, a certain ship), and beside it the readout of the pointed cell.
inline constexpr int LEGEND_CHANCES[] = {100, 250, 500, 750};
inline constexpr int LEGEND_SWATCHES = 2 + static_cast<int>(std::size(LEGEND_CHANCES));

struct OverlayLegend {
    int swatch = 0;  // each swatch's outer size; 0: no legend fits
    Rect scale;      // the swatches side by side, neighbours sharing their frame line
    Rect readout;
    bool shown() const { return swatch > 0; }
    Rect swatchRect(int i) const {
        return Rect::xywh(scale.left + i * (swatch - 1), scale.top, swatch, swatch);
    }
};

// Where the legend may go on the main window (client pixels): below the judgement panel,
// which reaches lower than the balloon beside it, and left of the fire button.
Rect overlayLegendArea(const Rect& client, const Rect& panel, const Rect& fireButton);

// The legend laid out in the area for the canvas's font: a little below the top of the
// area, its left edge at preferredLeft where it fits, its swatches three quarters of a cell
// or what holds two digits, whichever is more. None when the area cannot hold it.
OverlayLegend overlayLegendLayout(const ui::Canvas& canvas, const Rect& area, int cellSize,
                                  int preferredLeft);

// The swatches, and the readout of the pointed cell's shade (erased to the background
// when none is pointed at).
void drawOverlayLegend(ui::Canvas& canvas, const OverlayLegend& legend,
                       const BoardColours& colours);
void drawOverlayReadout(ui::Canvas& canvas, const OverlayLegend& legend,
                        const BoardColours& colours, const RadarShade* pointed);

}  // namespace vomakl
