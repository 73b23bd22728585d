// Started by the music benchmark: one whole match against the computer in test mode,
// headless, on the desktop's real sound devices (a sound server must run), won in two
// rounds by firing at the computer's ships. Round 1 sinks its Battleship and Cruiser, round 2
// its Destroyer and decides the match; the won-match tune then plays while the result notice
// stays open for a few seconds.
// Exits with 0 only when the match ran that way, after writing to the file named by its
// argument: the milliseconds from the click on the fire button to the resolved round 1
// (the button back), the same for round 2 (the radar showing the opponent's fleet, with the
// notice opening), and the process's peak resident memory in kB (VmHWM).

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "game/state.h"
#include "net/ui/entry_dialog.h"
#include "tests/main_window/run_fixture.h"

using namespace vomakl;
using namespace vomakl::runtest;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int MUSIC_MS = 3000;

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

double millisSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Test mode puts the computer's fleet in the top rows: its Battleship in row 0, its Cruiser
// in row 1 and its Destroyer in row 2, each from column 0.
void markRow(Player& p, ui::UiTestDriver& d, int row, int cells) {
    for (int col = 0; col < cells; ++col) {
        d.press(p.main(), ui::MouseButton::Left, p.radarCell(col, row));
        d.release(p.main(), ui::MouseButton::Left, p.radarCell(col, row));
    }
}

struct Figures {
    double ordinaryMs = -1;
    double decidingMs = -1;
};

int playMatch(Figures& f) {
    Folder folder;
    for (const char* name : {"koma0.wav", "koma1.wav", "SOUND_0.mid", "SOUND_1.mid"}) {
        folder.write(name, [&] {
            std::ifstream in(std::string(VOMAKL_PROGRAM_DIR) + "/" + name, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }());
    }
    folder.write("S_USER.INF",
                 "[COMMON]\r\nNKAN=1,1,1\r\nAKAN=3,2,2\r\nMASUME=10\r\nKAISEN=6\r\nDAMAGE=0\r\n"
                 "[Taro]\r\nSOUND=1\r\n");
    ui::UiTestDriver d(application());
    Answers answers(d);
    Clock::time_point fired;
    answers.atNotice = [&](ui::Dialog&) {
        f.decidingMs = millisSince(fired);
        d.runFor(MUSIC_MS);
    };
    Player p(folder, "/EJ /N:Taro", "lock", true);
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
    markRow(p, d, 0, 4);
    markRow(p, d, 1, 3);
    fired = Clock::now();
    ui::Control button = p.main().fireButton();
    if (!p.fire(d) || !d.runUntil(
                          [&] { return p.game().phase == PHASE_AIMING && button.isVisible(); },
                          5000)) {
        return 13;
    }
    f.ordinaryMs = millisSince(fired);
    markRow(p, d, 2, 2);
    fired = Clock::now();
    if (!p.fire(d) || !d.runUntil([&] { return p.gone(); }, 20000)) {
        return 14;
    }
    return p.game().matchResult == RESULT_WON && f.decidingMs >= 0 ? 0 : 15;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    Figures f;
    const int result = playMatch(f);
    if (result == 0) {
        std::ofstream(argv[1]) << f.ordinaryMs << " " << f.decidingMs << " " << peakResidentKb()
                               << "\n";
    }
    return result;
}
