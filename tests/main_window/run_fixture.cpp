/*
 * Runs whole games inside the test process and plays them through simulated mouse and dialog
 * input. A Player starts the game on a Folder and is told through a callback when its main window
 * is destroyed. Answers hooks into the UI driver, so dialogs are handled while the driver's loops
 * run. The volley helpers at the end alternate between input and waiting for the game's phase to
 * change, checking first whether the run has gone. The application must outlive all of these, so
 * it is created once and kept.
 */
#include "run_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>

#include "geometry/geometry.h"
#include "net/ui/entry_dialog.h"
#include "platform/text/text.h"

namespace vomakl::runtest {

using namespace vomakl::literals;

ui::Application& application() {
    static int argc = 1;
    static char name[] = "main_window_tests";
    static char* argv[] = {name, nullptr};
    // Left to the end of the process: torn down from the exit handlers, after the toolkit's
    // thread storage has gone, the game's windows of a whole run make it crash.
    static ui::Application* const app = [] {
        auto* a = new ui::Application(argc, argv);
        a->setScreenSize(1024, 768);
        return a;
    }();
    return *app;
}

Folder::Folder() {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vomakl-run.XXXXXX").string();
    path = mkdtemp(pattern.data());
}

Folder::~Folder() {
    std::error_code ec;
    // With the error code, a failed removal is ignored instead of throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
}

void Folder::write(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps the settings files' \r\n as given. The temporary stream closes at the end
    // of the statement, so the bytes are written before a run reads them.
    std::ofstream(file(name), std::ios::binary) << bytes;
}

std::string Folder::read(const std::string& name) const {
    // A missing file reads as an empty string; exists() tells the two apart.
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Folder::exists(const std::string& name) const {
    return std::filesystem::exists(file(name));
}

std::vector<std::string> Folder::names() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path)) {
        out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

Player::Player(const Folder& folder, const std::string& commandLine, const std::string& lockName,
               bool desktopSound, FolderOverrides folders) {
    StartOptions o;
    o.executablePath = folder.file("vomakl");
    o.commandLine = commandLine;
    o.instanceLockFile = folder.file(lockName);
    if (desktopSound) {
        o.makeSound = makeDesktopSound;
    } else {
        o.makeSound = [this](ui::Window&, const SoundFolders&, bool) {
            auto recorder = std::make_unique<testing::RecordingSound>();
            // The plain pointer is taken before ownership moves to the run, and is good only while
            // the run keeps the recorder.
            recorder_ = recorder.get();
            return recorder;
        };
    }
    o.folders = std::move(folders);
    // Fixed hour, login name and tick count keep a run from depending on the machine or the time
    // of day.
    o.inputs.entry.localHour = [] { return 10; };
    o.inputs.entry.loginName = [] { return std::optional<std::string>("tester"); };
    o.inputs.tickCount = [] { return 12345u; };
    o.inputs.destroyed = [this] { gone_ = true; };
    // A refused start leaves run_ null, which started() reports.
    run_ = startGame(application(), std::move(o));
}

Player::~Player() {
    if (run_ && !gone_ && run_->main().exists()) {
        run_->main().close();
    }
}

Point Player::radarCell(int col, int row) {
    const Point p = geometry().cellOrigin(BoardSide::Radar, col, row);
    return {p.x + cellSize() / 2, p.y + cellSize() / 2};
}

void Player::dragShip(ui::UiTestDriver& d, int index, int col, int row, bool vertical) {
    const int c = cellSize();
    const BoardGeometry g = geometry();
    // A reference into the live table, not a copy: posX and posY follow the ship during the drag.
    const ShipRecord& rec = table().fleetRecords[static_cast<std::size_t>(index)];
    Point p{rec.posX + c / 2, rec.posY + c / 2};
    d.press(main(), ui::MouseButton::Left, p);
    if (vertical) {
        // Beside the board, then across its left edge: the ship turns upright.
        const int y = g.radarTop() + row * c + c / 2;
        p = {g.fleetLeft() - c / 2, y};
        d.moveMouse(main(), p);
        p = {g.fleetLeft() + c / 2, y};
        d.moveMouse(main(), p);
    }
    // Keep the grab point where it is on the sprite while the corner goes to the cell.
    const int dx = p.x - rec.posX;
    // Measured after any turn, from the ship's current position. Without a turn and with 40 pixel
    // cells, dx and dy are both 20, so the drag ends 20 pixels inside the target cell.
    const int dy = p.y - rec.posY;
    const Point target = g.cellOrigin(BoardSide::Fleet, col, row);
    const Point end{target.x + dx, target.y + dy};
    if (!vertical) {
        // Along the dock first, then straight up across the bottom edge: no turn on the way.
        for (int step = 1; step <= 4; ++step) {
            // Multiplying before dividing makes step 4 land exactly on the end: a distance of 90
            // gives 22, 45, 67, 90.
            d.moveMouse(main(), {p.x + (end.x - p.x) * step / 4, p.y});
        }
        p.x = end.x;
    }
    for (int step = 1; step <= 4; ++step) {
        d.moveMouse(main(), {p.x + (end.x - p.x) * step / 4, p.y + (end.y - p.y) * step / 4});
    }
    d.release(main(), ui::MouseButton::Left, end);
}

bool Player::fire(ui::UiTestDriver& d) {
    // True means the click was delivered, not that the game acted on it: with a ship still in the
    // dock the phase stays as it was.
    return d.click(main(), FIRE_BUTTON);
}

Answers::Answers(ui::UiTestDriver& d) : driver_(d) {
    d.onMessageBox([](const ui::MessageBoxInfo&) { return std::optional(ui::BoxResult::Yes); });
    // The handler keeps pointers to this object and the driver, so both must stay in place while
    // dialogs can open.
    d.onDialog([this, &d](ui::Dialog& dialog) {
        if (dialog.caption() == "試合形式"_sj) {
            for (const Choice& c : choices_) {
                // Matching by owner window lets two players in one process choose different
                // buttons.
                if (c.main == dialog.parent()) {
                    d.click(dialog, c.button);
                    return;
                }
            }
            // Another player's dialog may open on top of this one's loop before the test
            // gives its button.
            waiting_.push_back(&dialog);
            return;
        }
        // Both the caption's beginning and item 299 must match; any other dialog falls through to
        // atOtherDialog.
        if (dialog.caption().rfind("VomakL"_sj, 0) == 0 && dialog.item(299)) {
            notices.push_back(dialog.item(299).text());
            noticeCaptions.push_back(dialog.caption());
            if (atNotice) {
                atNotice(dialog);
            }
            // Both players' notices can open at once in one process: the other one's, modal
            // on top, holds this button until it is answered itself.
            d.runUntil([&] { return !dialog.isRunning() || d.click(dialog, 10); }, 20000);
            return;
        }
        if (atOtherDialog) {
            atOtherDialog(dialog);
        }
    });
}

void Answers::entryButton(const MainWindow& main, int button) {
    choices_.push_back({&main, button});
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if ((*it)->parent() == &main) {
            ui::Dialog& dialog = **it;
            // Removed before the click, which may run handlers that change the list. The reference
            // names the dialog itself, so it survives the erase.
            waiting_.erase(it);
            driver_.click(dialog, button);
            return;
        }
    }
}

void answerBoxes(ui::UiTestDriver& d, std::vector<ui::MessageBoxInfo>& seen) {
    d.onMessageBox([&seen](const ui::MessageBoxInfo& info) {
        seen.push_back(info);
        return std::optional(info.buttons == ui::BoxButtons::Ok ? ui::BoxResult::Ok
                                                                : ui::BoxResult::Yes);
    });
}

bool enterComputerMatch(Player& p, Answers& answers, ui::UiTestDriver& d) {
    answers.entryButton(p.main(), ENTRY_COMPUTER_BUTTON);
    return d.runUntil([&] { return p.game().phase == PHASE_PLACEMENT; }, 15000);
}

int playEmptyVolleys(Player& p, ui::UiTestDriver& d) {
    int played = 0;
    while (!p.gone() && p.game().phase == PHASE_AIMING && played < 40) {
        if (!p.fire(d)) {
            break;
        }
        // Counted before the wait, so the volley that decides the match is included.
        ++played;
        d.runUntil([&] { return p.gone() || p.game().phase != PHASE_WAIT_VOLLEY; }, 20000);
    }
    return played;
}

void fireWholeVolleys(Player& p, ui::UiTestDriver& d) {
    int next = 0;
    while (!p.gone()) {
        if (!d.runUntil([&] { return p.gone() || p.game().phase == PHASE_AIMING; }, 20000) ||
            p.gone()) {
            return;
        }
        const int n = p.game().rules.boardSize;
        // next carries over between rounds: on a 10 x 10 board, 23 is column 3, row 2. Once the
        // board is used up, volleys go out without marks.
        for (int k = 0; k < p.game().volleySize && next < n * n; ++k, ++next) {
            d.press(p.main(), ui::MouseButton::Left, p.radarCell(next % n, next / n));
        }
        if (!p.fire(d) ||
            !d.runUntil([&] { return p.gone() || p.game().phase != PHASE_WAIT_VOLLEY; }, 20000)) {
            return;
        }
    }
}

ProgramEnd readToTheEnd(FILE* program) {
    ProgramEnd end;
    char buf[256];
    while (std::fgets(buf, sizeof buf, program) != nullptr) {
        // Lines longer than the buffer arrive in pieces and are joined here.
        end.output += buf;
    }
    // pclose waits for the program and returns a wait status, from which WEXITSTATUS takes the
    // exit code.
    end.status = pclose(program);
    return end;
}

std::string robotResultLine(const Game& g) {
    const char* word = g.matchResult == RESULT_WON    ? "lost"
                       : g.matchResult == RESULT_LOST ? "won"
                                                      : "draw";
    // currentRound already stands one past the last round played: 7 after six rounds, printed as
    // 6.
    return std::string("result: ") + word + " rounds: " + std::to_string(g.currentRound - 1);
}

std::string goldenPath(const std::string& name) {
    return std::string(VOMAKL_RUN_GOLDEN_DIR) + "/" + name;
}


}  // namespace vomakl::runtest
