#pragma once
// Start-up: the one-instance guard, the command line, the paths and the windows, then the
// run of one match until the main window is gone.

#include <functional>
#include <memory>
#include <string>

#include "app/ui/game_sound.h"
#include "app/ui/main_window.h"
#include "app/ui/start_paths.h"
#include "app/ui/window_notices.h"
#include "platform/instance/instance.h"
#include "platform/ui/application.h"

namespace vomakl {

// Makes the run's sound once its main window exists; making it must open no device.
using SoundMaker = std::function<std::unique_ptr<GameSound>(
    ui::Window& main, const SoundFolders& folders, bool reportWaveErrors)>;

struct StartOptions {
    std::string executablePath;    // empty: the running executable's own path
    std::string commandLine;       // CP932: the arguments after the program's name
    std::string instanceLockFile;  // empty: the login session's guard
    SoundMaker makeSound;          // the program's is makeDesktopSound; empty: silent
    FolderOverrides folders;       // the file system's and the environment's answers
    RunInputs inputs;              // clock, pauses, entry dialog inputs; paths and command
                                   // line are filled in here
};

// One run: what lives from start-up until the main window is gone.
class GameRun {
  public:
    GameRun(ui::Application& app, instance::InstanceGuard guard, RunInputs inputs);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    MainWindow& main() { return main_; }
    GameSound& sound() { return *sound_; }

  private:
    friend std::unique_ptr<GameRun> startGame(ui::Application&, StartOptions);
    instance::InstanceGuard guard_;
    WindowNotices notices_;
    MainWindow main_;
    std::unique_ptr<GameSound> sound_;
};

// The text of the refusal of a second start in the same login session (CP932).
const std::string& alreadyRunningText();

// Null when the start is refused (another instance of the session runs: the box has been
// shown) or failed; the program then ends with exit code 0.
std::unique_ptr<GameRun> startGame(ui::Application& app, StartOptions options);

// The program: runs the loop until the main window is gone; the exit code. After 新しい対戦
// everything of the run is let go and the game starts again as a process of its own, from
// the same executable with the same arguments (1 when that start fails).
int runProgram(int& argc, char** argv);

}  // namespace vomakl
