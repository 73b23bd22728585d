#include <benchmark/benchmark.h>

#include "board/ui/board_view.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

// One sprite move of a horizontal Battleship at 40-pixel cells on a painted board, back
// and forth by a few pixels so that the two rectangles overlap as in a drag.

using namespace vomakl;

namespace {

class BenchWindow : public ui::Window {
  public:
    BenchWindow(ui::Application& app, Game& game, const ui::Bitmap& sheet)
        : ui::Window(app), view(*this, game, sheet) {}
    BoardView view;

  protected:
    void onPaint(ui::Canvas& canvas) override { view.paint(canvas, PHASE_PLACEMENT); }
};

ui::Bitmap benchSheet() {
    ui::Bitmap sheet = loadShipSheet(40);
    if (!sheet.isNull()) {
        return sheet;
    }
    // Without the artwork: a grey Battleship with white around it.
    sheet = ui::Bitmap::colour(400, 280);
    ui::Canvas c(sheet);
    c.selectBrush(ui::WHITE_BRUSH);
    c.patBlt(0, 0, 400, 280);
    c.selectBrush({ui::rgb(90, 90, 100)});
    c.patBlt(2, 4, 156, 32);
    return sheet;
}

void moveShipBattleship(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "board_bench";
    static char* argv[] = {name, nullptr};
    static ui::Application app(argc, argv);
    Game game;
    resetMatchState(game);
    const ui::Bitmap sheet = benchSheet();
    BenchWindow window(app, game, sheet);
    window.view.table().metrics.cellSize = 40;
    ui::WindowStyle style;
    style.kind = ui::WindowKind::Main;
    window.create(style, "VomakL", 0, 0, 960, 640);
    window.show();
    window.view.dock = {3, 960};
    window.view.layoutDock();
    window.invalidate(true);
    window.updateNow();

    int dx = 3;
    for (auto _ : state) {
        window.view.moveShip(0, dx, dx > 0 ? -1 : 1);
        dx = -dx;
    }
}
BENCHMARK(moveShipBattleship)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
