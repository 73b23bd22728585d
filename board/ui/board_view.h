#pragma once
// The boards, ships and shot marks of one main window: what its painting draws, and what
// its mouse handling and the round's resolution do to them. The main window owns one
// BoardView beside its Game and calls it at the fixed points of the game.

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "board/colours.h"
#include "board/dock.h"
#include "board/drag.h"
#include "board/keys.h"
#include "board/table.h"
#include "board/ui/radar_overlay.h"
#include "board/ui/sprites.h"
#include "game/state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/types.h"
#include "platform/ui/window.h"

namespace vomakl {

class BoardView final : public SpriteScreen {
  public:
    // The window is the one whose framebuffer the boards are drawn into. The sheet is
    // loadShipSheet(cellSize), owned by the window and asked for at every drawing, so that
    // the window may read it when the boards first need it rather than at its start.
    using SheetSource = std::function<const ui::Bitmap&()>;
    BoardView(ui::Window& window, Game& game, SheetSource sheet);
    // A sheet its owner has read already.
    BoardView(ui::Window& window, Game& game, const ui::Bitmap& sheet);

    BoardColours colours;  // from "BANIRO" and the colour dialog
    int returnSpeed = 1;   // "SPEED", 1 (slow) to 10 (fast)
    // The deduction overlay on the radar board; none while it is off.
    const RadarShading* shading = nullptr;
    // Where the overlay's legend may stand (client pixels), given by the main window; the
    // legend is drawn with the overlay where it fits.
    Rect legendArea;
    DockInputs dock;       // metrics fixed at start-up
    DragState drag;
    // Seams the main window wires: the click sound of a drop (effect 0 or 1), the pointer
    // shape put back at a drop, and the judgement panel's repaint after every (un)marking.
    std::function<void(int effect)> playEffect;
    std::function<void()> restorePointer;
    std::function<void()> repaintJudgementPanel;
    // Enter: the button under the boards, pressed as the main window presses it.
    std::function<void()> pressButton;

    // Paint handler, after the erase to colours.background, in every phase from
    // PHASE_SETUP on: the boards; from PHASE_PLACEMENT the own ships; above it the shot
    // marks; above PHASE_AIMING the opponent's fleet.
    void paint(ui::Canvas& canvas, GamePhase phase);

    // The whole window painted anew at once (after the colours changed): during the placement
    // the own ships' saved backgrounds are taken again from the new picture, so that a ship
    // that moves leaves the new colours behind.
    void repaintWindow();

    // Game set-up, after the empty boards have been painted: the dock and the grids.
    void layoutDock();

    // Mouse. pressed() stores the point of every left or right press in any phase; then a
    // left press in PHASE_PLACEMENT goes to grabShip, every move to mouseMoved, every left
    // release to leftReleased (offBoard when it came outside the window): they drag and drop
    // while dragActive(), and keep what comes during a drop's click for after it.
    void pressed(int x, int y);
    void grabShip(int x, int y);
    void dragTo(int x, int y);
    void releaseShip(bool offBoard = false);
    void mouseMoved(int x, int y);
    void leftReleased(bool offBoard);
    bool dragActive() const { return drag.dragActive; }

    // The pointer at every move: while the overlay and its legend are shown, the legend's
    // readout tells the chance of the radar cell under the pointer.
    void pointAt(int x, int y);
    CellPos pointedCell() const { return pointed_; }

    // PHASE_AIMING: a left press marks a target, a right press takes one back; both end
    // with the judgement panel's repaint. The click sound of the left press is the main
    // window's.
    void markTarget(int x, int y);
    void unmarkTarget(int x, int y);

    // The keyboard (board_keys.cpp). A cursor on the phase's board (the fleet board while
    // placing, the radar board while aiming) appears at the first key and hides when the
    // mouse is used. boardKey: the arrows move it (and a ship held by keys with it); during
    // the placement Space takes a ship or drops the one held, R turns the held ship (a
    // dragged one about the pointer), Esc puts it back. Keys that come while a drop's click
    // waits are handled once the drop is done, in the placement only; Enter presses the
    // button at once unless input waits before it. Space while aiming is the main window's,
    // which marks with the click.
    void boardKey(ui::Key key);
    // The mouse was pressed in the window: the cursor hides, and a ship held by keys goes back
    // into the dock. A move of the mouse only hides the cursor.
    void mouseUsed();
    void hideCursor();
    // The fire button is about to act: a ship still held (by keys or the mouse) is dropped
    // first, as its drop would.
    void dropShipInHand();
    // Runs the task now, or once the drop whose click waits is done (in the placement only).
    void whenDropped(std::function<void()> task);
    // A drop's click waits, and input that came meanwhile (a press, keys) waits for it: what
    // comes now belongs after that input.
    bool inputWaiting() const;
    // Ships of the dock put on their cells for the player, one after the other, each gliding
    // in as after a drop; the own placements noted.
    void placeDockShips(const std::vector<std::pair<int, ShipPlacement>>& ships);
    // A right press or R while dragging: the quarter turn about the pointer.
    void turnHeldShip();
    const KeyCursor& keyCursor() const { return cursor_; }
    // The frame where the cursor now is, and gone from where it was (after the phase moved
    // from one board to the other, or past the rounds).
    void updateCursor();
    // Something was drawn over the cursor's cell of a board (a mark): its frame again on top.
    void cursorCellRedrawn(BoardSide side, int col, int row);

    // The match is decided: the opponent's ships on the radar board, drawn now.
    void revealFoeFleet();

    // The resolution of a round: a radar shot of a hit round cleared and marked anew, and
    // an opponent's shot marked on the fleet board over whatever lies there.
    void redrawRadarShot(int col, int row, int round);
    void drawFleetShot(int col, int row, int round);

    // SpriteScreen: the own sprites on the window's framebuffer.
    void captureBackground(int index) override;
    void eraseShip(int index) override;
    void moveShip(int index, int dx, int dy) override;
    void landShip(int index, Point place) override;
    void moveSprite(int index, int dx, int dy) override;
    Point shownAt(int index) const override;

    const SpriteStore& sprites() const { return sprites_; }
    Table& table() { return table_; }
    const Table& table() const { return table_; }
    BoardGeometry geometry() const { return table_.geometry(); }

  private:
    // What a drop does before the ship moves: the click, then the pointer's shape.
    std::function<void(int)> dropSound();
    // The own ships as painted: each where its sprite is shown, the one in the air (held, or
    // gliding after its record) last, above the others.
    void paintOwnShips(ui::Canvas& canvas);
    bool inTheAir(int index) const;
    // The sprite of record `index` as shown: a record of its own while it glides after a
    // drop, else the record itself.
    ShipRecord& shown(int index);
    const ShipRecord& shown(int index) const;

    // The keyboard's cursor (board_keys.cpp): its frame, drawn last by the painting.
    // Keeps the frame off the screen for as long as it lives, and puts it back where the
    // cursor then stands.
    class CursorAside {
      public:
        explicit CursorAside(BoardView& view);
        ~CursorAside();
        CursorAside(const CursorAside&) = delete;
        CursorAside& operator=(const CursorAside&) = delete;

      private:
        BoardView& view_;
        bool took_ = false;
    };
    void paintCursor(ui::Canvas& canvas, GamePhase phase);
    bool cursorDrawn(BoardSide& side, CellPos& cell) const;
    void repaintCell(BoardSide side, CellPos cell);
    void placementKey(ui::Key key);
    void afterDrop();
    ShipRecord& record(int index) { return table_.record(index); }
    const ui::Bitmap& sheet() const { return sheet_(); }
    // The overlay's legend and readout, drawn with the overlay and after every pointed cell.
    void paintLegend(ui::Canvas& canvas);
    void paintReadout(ui::Canvas& canvas, const OverlayLegend& legend);

    ui::Window& window_;
    Game& game_;
    Table table_;
    SheetSource sheet_;
    SpriteStore sprites_;
    CellPos pointed_;           // the radar cell under the pointer, or none
    bool legendShown_ = false;  // as last painted
    std::array<ShipRecord, 10> gliding_{};  // the sprite of a record that landed ahead of it
    std::array<bool, 10> apart_{};          // record and sprite are apart
    KeyCursor cursor_;
    struct DrawnCursor {
        BoardSide side;
        CellPos cell;
        bool operator==(const DrawnCursor&) const = default;
    };
    std::optional<DrawnCursor> drawnCursor_;  // where the frame stands on the screen
    bool ownShipsHidden_ = false;   // a repaint that is to take the ships' backgrounds
    bool cursorAside_ = false;      // the frame is kept off the screen while sprites move
    // What came during a drop (placement keys, the menu's placement), for once it is done.
    std::vector<std::function<void()>> waiting_;
};

}  // namespace vomakl
