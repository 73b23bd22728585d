#pragma once
// Whole runs of the game in the test process: a program folder of its own, the game's
// windows headless, and players driven through the windows' own mouse and command handling.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/startup.h"
#include "game/state.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/testing.h"
#include "tests/support/recording_sound.h"

namespace vomakl::runtest {

// The test process's one toolkit, on a 1024 x 768 screen (cell size 40).
ui::Application& application();

// A temporary program folder, removed afterwards.
struct Folder {
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string file(const std::string& name) const { return path + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    std::vector<std::string> names() const;
    std::string path;
};

// One player's run of the game from the folder, started through start-up with a command
// line, silent (its sound requests are recorded), and with a lock file of its own so that
// two players can share the process.
class Player {
  public:
    // desktopSound: the real devices instead of the recorder. folders: what the system would
    // answer about the folders (the file system's answers by default).
    Player(const Folder& folder, const std::string& commandLine, const std::string& lockName,
           bool desktopSound = false, FolderOverrides folders = {});
    ~Player();

    bool started() const { return run_ != nullptr; }
    MainWindow& main() { return run_->main(); }
    Game& game() { return run_->main().game(); }
    // The recorder the run was given; only for a player started without the devices.
    testing::RecordingSound& sound() { return *recorder_; }
    GameRun& run() { return *run_; }
    bool gone() const { return gone_; }
    Table& table() { return run_->main().boardView().table(); }
    BoardGeometry geometry() { return run_->main().boardGeometry(); }
    int cellSize() { return table().metrics.cellSize; }

    // The centre of a radar cell, in the main window's client pixels.
    Point radarCell(int col, int row);
    // Drags own ship `index` from where it stands so that its top left corner lands on the
    // fleet cell. vertical: the ship is turned upright on the way, by entering the fleet
    // board across its left edge.
    void dragShip(ui::UiTestDriver& d, int index, int col, int row, bool vertical);
    // Presses the fire button.
    bool fire(ui::UiTestDriver& d);

  private:
    testing::RecordingSound* recorder_ = nullptr;  // owned by the run
    std::unique_ptr<GameRun> run_;
    bool gone_ = false;
};

// Answers the game's dialogs and boxes as a player would: the entry dialog with the given
// button (per main window; an entry dialog that opened before its button was given is
// answered when it is given), the result notice with its button (its text is recorded), and
// every question with Yes.
struct Answers {
    explicit Answers(ui::UiTestDriver& d);
    void entryButton(const MainWindow& main, int button);
    std::vector<std::string> notices;       // CP932 texts of the result notices
    std::vector<std::string> noticeCaptions;
    std::function<void(ui::Dialog&)> atNotice;  // called while the notice is open
    std::function<void(ui::Dialog&)> atOtherDialog;  // any other dialog, as it opens
  private:
    struct Choice {
        const MainWindow* main;
        int button;
    };
    std::vector<Choice> choices_;
    ui::UiTestDriver& driver_;
    std::vector<ui::Dialog*> waiting_;  // entry dialogs open with no button given yet
};

// Boxes as a player answers them: OK where that is the only button, else Yes; every box is
// kept in seen.
void answerBoxes(ui::UiTestDriver& d, std::vector<ui::MessageBoxInfo>& seen);

// Chooses コンピュータ対戦 in the player's entry dialog; true once the placement has begun
// (within 15 s).
bool enterComputerMatch(Player& p, Answers& answers, ui::UiTestDriver& d);

// Fires volleys without a mark until the match is decided (at most 40); the rounds played.
int playEmptyVolleys(Player& p, ui::UiTestDriver& d);

// Plays the run out: every round the whole volley along the rows of the radar board, never
// twice at a cell, until the run is gone, the fire button fails or a wait for the game (20 s)
// runs out; the caller checks that the run is gone.
void fireWholeVolleys(Player& p, ui::UiTestDriver& d);

// What a program started with popen wrote until its end, and its exit status.
struct ProgramEnd {
    std::string output;
    int status = -1;
};
ProgramEnd readToTheEnd(FILE* program);

// The line a robot prints at the end of the match this run played against it: the same
// rounds, the result from the robot's side ("result: lost rounds: 3" for a won run).
std::string robotResultLine(const Game& g);

std::string goldenPath(const std::string& name);


}  // namespace vomakl::runtest
