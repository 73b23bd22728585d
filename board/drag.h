#pragma once
// Dragging the own ships: the drag state, grabbing, following the pointer with turns,
// dropping, and the animated glide. The logic is plain; the pixels are drawn through a
// SpriteScreen, which the main window's board view implements.

#include <functional>
#include <vector>

#include "board/dock.h"
#include "board/table.h"

namespace vomakl {

// The screen side of the own ship sprites. A sprite is shown where its record stands, except
// after a drop: the record lands at once, and its sprite glides after it.
class SpriteScreen {
  public:
    virtual ~SpriteScreen() = default;
    // Replaces the record's saved background by the screen under its sprite, which is shown
    // at the record's place from now on.
    virtual void captureBackground(int index) = 0;
    // Shows the saved background again, which erases the sprite.
    virtual void eraseShip(int index) = 0;
    // Moves the record by (dx, dy) and the sprite with it, keeping the saved background.
    virtual void moveShip(int index, int dx, int dy) = 0;
    // The record goes to `place` at once; its sprite stays where it is shown.
    virtual void landShip(int index, Point place) = 0;
    // Moves the sprite alone by (dx, dy): the glide towards its record.
    virtual void moveSprite(int index, int dx, int dy) = 0;
    // Where the sprite's top-left corner is shown.
    virtual Point shownAt(int index) const = 0;
};

// Mouse input that arrives while a released ship is being dropped: its click sound may wait
// for an earlier one and runs other messages meanwhile. It is kept and handled once the
// drop is done; a later press replaces an earlier one, so pressing again gives one drag.
struct HeldInput {
    bool press = false;
    Point pressAt;
    bool move = false;  // the latest move after the press
    Point moveTo;
    bool release = false;  // the button went up again after the press
    bool releaseOffBoard = false;
};

struct DragState {
    bool dragActive = false;  // the left button went down on a ship and is not yet up
    bool shipHeld = false;    // a ship hangs on the pointer
    bool byKeys = false;      // the held ship follows the keyboard's cursor, not the mouse
    bool dropping = false;    // a release is being handled: its sound, then the drop
    HeldInput held;           // what came meanwhile
    int heldShip = 0;         // its record, 0 to 8
    Point grab;               // pointer minus the sprite's corner at the grab
    Point lastMouse;          // the previous mouse position, also set by every button press
    Point pointer;            // the latest mouse move
    int turnDirection = TURN_NONE;
};

// Mouse messages carry their position as two 16-bit fields, each read as unsigned.
constexpr Point mousePoint(int x, int y) {
    return {x & 0xFFFF, y & 0xFFFF};
}

// Game start, once the empty boards are on screen: the dock records, every saved
// background captured, the grids cleared.
void layoutDock(Table& table, SpriteScreen& screen, const DockInputs& inputs);

// Left press in the placement phase: lastMouse, then picks up the ship under the point.
// During a drop the press is kept instead, for when the drop is done.
void grabShip(Table& table, DragState& drag, int x, int y);

// Every mouse move while dragActive: the held ship follows, turning at the board's edges.
void dragTo(Table& table, DragState& drag, SpriteScreen& screen, int x, int y);

// Left release while dragActive: the drop is decided (the ship's cells, its record's final
// place, the own placements), then the click sound (effect 0 or 1 by rand15), then the glide
// that shows it. playEffect may run other messages before it returns: they see the fleet as
// it now stands. A press among them is handled once the glide is done, in the placement phase
// only (with the move and release that followed it). offBoard: the button went up outside
// the window, and the ship glides home.
void releaseShip(Table& table, DragState& drag, SpriteScreen& screen, int returnSpeed,
                 const std::function<void(int effect)>& playEffect, bool offBoard = false);

// The main window's mouse moves and left releases in any phase: a drag follows or ends, and
// during a drop they are kept with the press that came before them.
void pointerMoved(Table& table, DragState& drag, SpriteScreen& screen, int x, int y);
void leftReleased(Table& table, DragState& drag, SpriteScreen& screen, int returnSpeed,
                  const std::function<void(int effect)>& playEffect, bool offBoard);

// The moves a glide from `from` to `to` makes, in order, the last one closing the gap
// (possibly (0, 0)); none when already there. Early and late steps are slowed by halving.
std::vector<Point> steppedMoves(Point from, Point to, int returnSpeed);

// The glide of a ship's sprite from where it is shown to its record, drawn move by move.
void steppedMove(Table& table, SpriteScreen& screen, int index, int returnSpeed);

// A ship of the dock put on the board for the player (おまかせ配置): turned at home if it
// goes upright, landed on its cells, which it takes in myFleet, then gliding in as after a
// drop. The own placements are the caller's to note.
void placeDockShip(Table& table, SpriteScreen& screen, int index, const ShipPlacement& place,
                   int returnSpeed);

// While a ship is held (the mouse's right button or the R key): a quarter turn about the
// pointer, as the turn at the board's left edge makes it, drawn at once.
void turnHeldShip(Table& table, DragState& drag, SpriteScreen& screen);

}  // namespace vomakl
