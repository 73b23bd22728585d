#pragma once
// Pictures from the ship sheet drawn over the boards with white as the transparent colour,
// and the saved backgrounds that let a ship sprite move without repainting the boards.

#include <array>

#include "geometry/geometry.h"
#include "board/sheet.h"
#include "board/table.h"
#include "game/state.h"
#include "platform/ui/canvas.h"

namespace vomakl {

// "LKOMA" for 40-pixel cells, else "MKOMA"; a null bitmap when the picture is missing.
ui::Bitmap loadShipSheet(int cellSize);

// Draws the sheet's rectangle at `at` so that exactly its non-white pixels replace the
// canvas's; the finished picture reaches the canvas in one copy.
void drawTransparent(ui::Canvas& canvas, const ui::Bitmap& sheet, WindowRect source, Point at);

// The ship's sprite at its position; nothing for a record without a ship.
void drawShip(ui::Canvas& canvas, const ui::Bitmap& sheet, const ShipRecord& ship, int cellSize);

// The marker of a shot of `round` in cell (col, row) of a board, chosen by that side's hit
// flag of the round; then the round's number over it. drawShotMark draws both.
void drawMarker(ui::Canvas& canvas, const ui::Bitmap& sheet, const Table& table, int col, int row,
                int round, BoardSide side);
void drawRoundNumber(ui::Canvas& canvas, const ui::Bitmap& sheet, const Table& table, int col,
                     int row, int round, BoardSide side);
void drawShotMark(ui::Canvas& canvas, const ui::Bitmap& sheet, const Table& table, int col, int row,
                  int round, BoardSide side);

// Every shot mark of both boards, up to the current round.
void drawAllShotMarks(ui::Canvas& canvas, const ui::Bitmap& sheet, const Table& table);

// The opponent's ships drawn on the radar board through the reveal record.
void revealFoeFleet(ui::Canvas& canvas, const ui::Bitmap& sheet, Table& table);

// The screen under each ship sprite, by record index, kept beside fleetRecords.
class SpriteStore {
  public:
    // Replaces the saved background of record `index` by the canvas under its sprite.
    void captureBackground(ui::Canvas& canvas, int index, const ShipRecord& ship, int cellSize);
    // Copies the saved background back to the screen at the sprite's position.
    void eraseShip(ui::Canvas& canvas, int index, const ShipRecord& ship) const;
    // Moves the sprite by (dx, dy) in two rectangle copies, keeping the saved background the
    // true screen under it; the record's position moves with it. Overlapping places work.
    void moveShip(ui::Canvas& canvas, const ui::Bitmap& sheet, int index, ShipRecord& ship, int dx,
                  int dy, int cellSize);

    const ui::Bitmap& savedBackground(int index) const {
        return saved_[static_cast<std::size_t>(index)];
    }

  private:
    // A ship picture's mask (white where transparent) and its pixels with the white ones made
    // black. They depend only on the sheet, so each is built once, not on every drag step.
    struct Picture {
        ui::Bitmap mask;
        ui::Bitmap sprite;
    };
    const Picture& picture(const ui::Canvas& like, const ui::Bitmap& sheet, const ShipRecord& ship,
                           int cellSize);

    std::array<ui::Bitmap, 10> saved_;
    std::array<Picture, 6> pictures_;  // by type and orientation
    const void* picturesSheet_ = nullptr;
    int picturesCell_ = 0;
};

}  // namespace vomakl
