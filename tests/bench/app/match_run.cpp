// Started by the memory benchmark: one whole match against the computer in test mode,
// headless, through the main window's own mouse and command handling, from the entry dialog
// to the closing. The fleet stands upright in the last column, which the computer never
// fires at, and every volley is left empty, so all six rounds are played to a draw.
// Exits with 0 only when the match ran to its end that way, after writing the process's
// peak resident memory in kB (VmHWM) to the file named by its argument.

#include <fstream>
#include <string>

#include "game/state.h"
#include "net/ui/entry_dialog.h"
#include "tests/main_window/run_fixture.h"

using namespace vomakl;
using namespace vomakl::runtest;

namespace {

long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

int playMatch() {
    Folder folder;
    folder.write("S_USER.INF",
                 "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=6\r\nDAMAGE=0\r\n");
    ui::UiTestDriver d(application());
    Answers answers(d);
    Player p(folder, "/EJ /N:Taro", "lock");
    if (!p.started()) {
        return 10;
    }
    if (!enterComputerMatch(p, answers, d)) {
        return 11;
    }
    p.dragShip(d, 0, 9, 0, true);
    p.dragShip(d, 1, 9, 4, true);
    p.dragShip(d, 2, 9, 7, true);
    if (!p.fire(d) || p.game().phase != PHASE_AIMING) {
        return 12;
    }
    int rounds = 0;
    while (p.game().phase == PHASE_AIMING) {
        if (!p.fire(d) ||
            !d.runUntil([&] { return p.game().phase != PHASE_WAIT_VOLLEY; }, 5000)) {
            return 13;
        }
        ++rounds;
    }
    if (!d.runUntil([&] { return p.gone(); }, 10000)) {
        return 14;
    }
    return rounds == 6 && p.game().matchResult == RESULT_DRAW ? 0 : 15;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    const int result = playMatch();
    if (result == 0) {
        std::ofstream(argv[1]) << peakResidentKb() << "\n";
    }
    return result;
}
