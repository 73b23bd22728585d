#pragma once
// A headless main window stand-in that paints the boards the way the game's does, and a
// synthetic ship sheet with known colours, so that pixel tests do not depend on the artwork.

#include <memory>
#include <string>

#include "board/ui/board_view.h"
#include "board/sheet.h"
#include "game/state.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/testing/testing.h"
#include "platform/ui/window.h"

namespace vomakl::testing {

ui::Application& application();

// Sheet colours: each ship type, each marker column; round r's number is a 6 x 6 block of
// roundColour(r) at (2, 2) of its cell. Every ship has one white pixel at (C/2, C/2) of its
// sprite, and its outermost two rows and columns are white.
inline constexpr ui::Colour kShipColour[3] = {ui::rgb(90, 90, 100), ui::rgb(120, 60, 30),
                                              ui::rgb(30, 110, 60)};
inline constexpr ui::Colour kMarkerColour[4] = {ui::rgb(200, 200, 0), ui::rgb(0, 200, 200),
                                                ui::rgb(220, 0, 0), ui::rgb(200, 0, 200)};
constexpr ui::Colour roundColour(int round) {
    return ui::rgb(10 + round, 20, 40);
}
ui::Bitmap syntheticSheet(int cellSize);

class BoardWindow : public ui::Window {
  public:
    BoardWindow(Game& game, const ui::Bitmap& sheet)
        : ui::Window(application()), view(*this, game, sheet) {}
    BoardView view;
    GamePhase phase = PHASE_SETUP;

  protected:
    void onEraseBackground(ui::Canvas& canvas) override;
    void onPaint(ui::Canvas& canvas) override { view.paint(canvas, phase); }
};

// A game at cell size C and board size N, with the metrics of the game's font, shown in a
// window big enough for the boards and the dock, with the empty boards painted.
struct Screen {
    enum class Sheet { Synthetic, Real };
    Screen(int cellSize, int boardSize, Sheet kind = Sheet::Synthetic);
    void repaint(GamePhase newPhase);  // the phase, then invalidate with erasing and update
    // The window's picture as a full repaint in the current phase would draw it.
    ui::Bitmap repainted();
    // Where the window's framebuffer first differs from repainted(); empty when equal.
    std::string differenceFromRepaint();
    ui::Colour pixel(int x, int y) const { return driver.pixel(window, x, y); }
    Table& table() { return window.view.table(); }
    const Table& table() const { return window.view.table(); }

    ui::Application& app = application();  // first: the toolkit must exist before any canvas
    Game game;
    ui::Bitmap sheet;
    BoardWindow window;
    ui::UiTestDriver driver;
};

// "x,y: expected vs actual" for the first pixel where the two pictures differ in the
// rectangle of `a` at (ax, ay) and of `b` at (bx, by); empty when equal.
std::string firstDifference(const ui::Bitmap& a, int ax, int ay, const ui::Bitmap& b, int bx,
                            int by, int w, int h);

std::string hex(ui::Colour c);

}  // namespace vomakl::testing
