#include "app/ui/startup.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "app/cmdline.h"
#include "app/paths.h"
#include "app/ui/start_paths.h"
#include "platform/paths/paths.h"
#include "platform/process/process.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace vomakl {

using namespace vomakl::literals;

const std::string& alreadyRunningText() {
    return "貴方は既にVomakLで遊んでいます"_sj;
}

GameRun::GameRun(ui::Application& app, instance::InstanceGuard guard, RunInputs inputs)
    : guard_(std::move(guard)), notices_(app), main_(app, std::move(inputs), notices_) {}

GameRun::~GameRun() {
    // The sound goes before the window whose messages it posts.
    main_.setSound(nullptr);
    sound_.reset();
}

std::unique_ptr<GameRun> startGame(ui::Application& app, StartOptions options) {
    instance::InstanceGuard guard = options.instanceLockFile.empty()
                                        ? instance::InstanceGuard::acquire()
                                        : instance::InstanceGuard::acquireAt(options.instanceLockFile);
    if (guard.otherInstanceRuns()) {
        ui::messageBox(app, nullptr, alreadyRunningText(), "VomakL", ui::BoxIcon::Error,
                       ui::BoxButtons::Ok);
        return nullptr;
    }
    RunInputs inputs = std::move(options.inputs);
    inputs.commandLine = parseCommandLine(options.commandLine);
    std::optional<ProgramPaths> found = startPaths(
        app, options.executablePath.empty() ? paths::executablePath() : options.executablePath,
        inputs.commandLine, options.folders);
    if (!found) {
        return nullptr;
    }
    inputs.paths = std::move(*found);
    const SoundFolders folders{inputs.paths.dataFolder, inputs.paths.sharedFolder};
    const bool reportWaveErrors = inputs.commandLine.reportWaveErrors;

    auto run = std::make_unique<GameRun>(app, std::move(guard), std::move(inputs));
    // Made before the window, as the board view's click seam finds it from the first drag on;
    // constructing it opens no device.
    if (options.makeSound) {
        run->sound_ = options.makeSound(run->main_, folders, reportWaveErrors);
    }
    if (!run->sound_) {
        run->sound_ = std::make_unique<SilentSound>();
    }
    run->main_.setSound(run->sound_.get());
    if (!run->main_.start()) {
        return nullptr;
    }
    return run;
}

int runProgram(int& argc, char** argv) {
    // A new match starts the game again with every argument it was given, the toolkit's
    // too, which the toolkit takes out of argv.
    const std::vector<std::string> given(argv + 1, argv + argc);
    int code = 0;
    bool again = false;
    {
        ui::Application app(argc, argv);
        // The toolkit has taken its own options out of argv by now.
        StartOptions options;
        options.commandLine = commandLineFromArgs(argc - 1, argv + 1);
        options.makeSound = makeDesktopSound;
        std::unique_ptr<GameRun> run = startGame(app, std::move(options));
        if (!run) {
            return 0;
        }
        code = app.run();
        again = run->main().newMatchRequested();
    }
    // The run has let go of the guard, the slot file and the sound devices, and the toolkit
    // of the display: the new process finds them free.
    if (again) {
        const process::Started started = process::startDetached(paths::executablePath(), given);
        if (started.pid == 0) {
            std::fprintf(stderr, "vomakl: the game could not be started again: %s\n",
                         started.error.c_str());
            return 1;
        }
    }
    return code;
}

}  // namespace vomakl
