#pragma once
// The paths of a run (app/paths.h) as start-up finds them on the file system, with the
// shared folder ready: the player's own folder under the data home made when it is the one,
// and a folder that cannot be used told in a box instead of failing later, file by file.

#include <functional>
#include <optional>
#include <string>

#include "app/cmdline.h"
#include "app/paths.h"
#include "platform/ui/application.h"

namespace vomakl {

// Stand-ins for what the system answers, for tests: whether this process may write in a
// folder (empty: the file system's answer) and the data home (empty: the environment's).
struct FolderOverrides {
    std::function<bool(const std::string& folder)> writable;
    std::string dataHome;
};

// The caption of the box.
const std::string& folderFaultCaption();

// nullopt after the box ("VomakL：注意", an error icon, OK; no owner window): the program
// then ends with exit code 0.
std::optional<ProgramPaths> startPaths(ui::Application& app, const std::string& executablePath,
                                       const CommandLine& commandLine,
                                       const FolderOverrides& overrides);

}  // namespace vomakl
