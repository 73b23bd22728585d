// A full repaint of the game's main window (erase, then paint: both boards, the dock or the
// placed fleet) at N = 10 and cell size 40, in the placement phase.

#include <benchmark/benchmark.h>

#include "game/state.h"
#include "net/ui/entry_dialog.h"
#include "tests/main_window/run_fixture.h"

namespace vomakl::runtest {
namespace {

void BM_MainWindowFullRepaintPlacement(benchmark::State& state) {
    const bool placed = state.range(0) != 0;
    Folder folder;
    folder.write("S_USER.INF", "[COMMON]\r\nMASUME=10\r\n");
    ui::UiTestDriver d(application());
    Answers answers(d);
    Player p(folder, "/EJ", "lock");
    if (!p.started()) {
        state.SkipWithError("the game did not start");
        return;
    }
    if (!enterComputerMatch(p, answers, d)) {
        state.SkipWithError("no placement phase");
        return;
    }
    if (placed) {
        // The default fleet: a battleship, a cruiser and two destroyers, spread out.
        p.dragShip(d, 0, 1, 1, false);
        p.dragShip(d, 1, 5, 4, false);
        p.dragShip(d, 2, 0, 7, false);
        p.dragShip(d, 3, 6, 8, true);
        if (!placementComplete(p.table())) {
            state.SkipWithError("the fleet could not be placed");
            return;
        }
    }
    for (auto _ : state) {
        p.main().invalidate(true);
        p.main().updateNow();
    }
    state.counters["N"] = p.game().rules.boardSize;
    state.counters["C"] = p.cellSize();
}
// A fixed count, so that the opening of the run (2.4 s) is played once per case.
BENCHMARK(BM_MainWindowFullRepaintPlacement)
    ->ArgName("placed")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);  // target at most 2 ms

}  // namespace
}  // namespace vomakl::runtest
