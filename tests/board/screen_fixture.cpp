/*
 * Builds a real board window around a small game and lets tests compare its pixels. A screen takes
 * either the real ship sheet or a drawn one of plain colours, sizes the window from the board
 * geometry and shows it. Tests then repaint it for a phase, or compare what it shows with a
 * complete painting made off screen.
 */
#include "screen_fixture.h"

#include <cstdio>

#include "board/ui/sprites.h"

namespace vomakl::testing {

// The application is created on the first call and shared by all screens; its arguments are static
// too, so they stay valid as long as it may refer to them.
ui::Application& application() {
    static int argc = 1;
    static char name[] = "board_screen_tests";
    static char* argv[] = {name, nullptr};
    static ui::Application app(argc, argv);
    return app;
}

namespace {

void fill(ui::Canvas& c, ui::Colour colour, int x, int y, int w, int h) {
    const ui::Brush old = c.selectBrush({colour});
    c.patBlt(x, y, w, h);
    c.selectBrush(old);
}

}  // namespace

// Each picture is inset within its source rectangle, so a copy that is a pixel or two off brings
// in white edges. The white dot in a ship's first cell tells its two ends apart.
ui::Bitmap syntheticSheet(int cellSize) {
    const int c = cellSize;
    ui::Bitmap sheet = ui::Bitmap::colour(SHEET_COLUMNS * c, SHEET_ROWS * c);
    ui::Canvas canvas(sheet);
    fill(canvas, ui::WHITE, 0, 0, sheet.width(), sheet.height());
    for (int t = Battleship; t <= Destroyer; ++t) {
        for (const int o : {HORIZONTAL, VERTICAL}) {
            const WindowRect s = shipSource(t, o, c);
            fill(canvas, kShipColour[t], s.x + 2, s.y + 2, s.width - 4, s.height - 4);
            fill(canvas, ui::WHITE, s.x + c / 2, s.y + c / 2, 1, 1);
        }
    }
    for (int m = 0; m < 4; ++m) {
        const WindowRect s = markerSource(m, c);
        fill(canvas, kMarkerColour[m], s.x + 4, s.y + 4, c - 8, c - 8);
    }
    for (int r = 1; r <= MAX_ROUNDS; ++r) {
        const WindowRect s = roundNumberSource(r, c);
        fill(canvas, roundColour(r), s.x + 2, s.y + 2, 6, 6);
    }
    return sheet;
}

void BoardWindow::onEraseBackground(ui::Canvas& canvas) {
    fill(canvas, colourRef(view.colours.background), 0, 0, canvas.width(), canvas.height());
}

Screen::Screen(int cellSize, int boardSize, Sheet kind)
    : sheet(kind == Sheet::Real ? loadShipSheet(cellSize) : syntheticSheet(cellSize)),
      window(game, sheet),
      driver(application()) {
    // Order matters here: the rules and metrics feed the geometry, the geometry gives the window
    // size, and the dock is set before the window is first shown.
    RuleSet rules;
    rules.boardSize = boardSize;
    game.rules = rules;
    resetMatchState(game);
    const ScreenMetrics& m = application().metrics();
    BoardMetrics& g = table().metrics;
    g.cellSize = cellSize;
    g.cyFrame = m.cyFrame;
    // The window's own font decides the label and line sizes, as in the game.
    {
        // One pixel is enough, since the canvas is only asked for its font's measurements.
        ui::Bitmap probe = ui::Bitmap::colour(1, 1);
        ui::Canvas c(probe);
        const ui::TextMetrics tm = c.textMetrics();
        g.charWidth = tm.averageCharWidth;
        g.labelWidth = 2 * tm.averageCharWidth;
        g.lineHeight = tm.height + tm.externalLeading;
    }
    const BoardGeometry boards = table().geometry();
    const int width = boards.fleetRight() + 40;
    const int height = boards.boardBottom() + 2 * g.cyFrame + 3 * cellSize + 20;
    ui::WindowStyle style;
    style.kind = ui::WindowKind::Main;
    window.create(style, "VomakL", 0, 0, width + 2 * m.cxDlgFrame,
                  height + 2 * m.cyDlgFrame + m.cyCaption);
    window.view.dock = {m.cxDlgFrame, width + 2 * m.cxDlgFrame};
    window.show();
    repaint(PHASE_SETUP);
}

// The phase is stored first, so the update that follows paints the new one.
void Screen::repaint(GamePhase newPhase) {
    window.phase = newPhase;
    window.invalidate(true);
    window.updateNow();
}

ui::Bitmap Screen::repainted() {
    const Rect client = window.clientRect();
    ui::Bitmap picture = ui::Bitmap::colour(client.width(), client.height());
    ui::Canvas canvas(picture);
    fill(canvas, colourRef(window.view.colours.background), 0, 0, client.width(), client.height());
    window.view.paint(canvas, window.phase);
    return picture;
}

// An empty result means the window matches a painting from scratch; anything else points to
// leftovers or gaps from drawing in steps.
std::string Screen::differenceFromRepaint() {
    const ui::Bitmap full = repainted();
    return firstDifference(driver.snapshot(window), 0, 0, full, 0, 0, full.width(), full.height());
}

std::string hex(ui::Colour c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", ui::redOf(c), ui::greenOf(c), ui::blueOf(c));
    return buf;
}

// Scans row by row and reports the first mismatch relative to the two starting corners, not to the
// bitmaps. Nothing is clipped here, so both areas should lie within their bitmaps.
std::string firstDifference(const ui::Bitmap& a, int ax, int ay, const ui::Bitmap& b, int bx,
                            int by, int w, int h) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const ui::Colour pa = a.pixel(ax + x, ay + y);
            const ui::Colour pb = b.pixel(bx + x, by + y);
            if (pa != pb) {
                return "at +" + std::to_string(x) + ",+" + std::to_string(y) + ": " + hex(pa) +
                       " vs " + hex(pb);
            }
        }
    }
    return {};
}

}  // namespace vomakl::testing
