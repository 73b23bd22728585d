#include "app/ui/start_paths.h"

#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

#ifndef VOMAKL_DATA_FROM_PROGRAM
#define VOMAKL_DATA_FROM_PROGRAM "."
#endif

namespace vomakl {

using namespace vomakl::literals;

const std::string& folderFaultCaption() {
    return "VomakL：注意"_sj;
}

std::optional<ProgramPaths> startPaths(ui::Application& app, const std::string& executablePath,
                                       const CommandLine& commandLine,
                                       const FolderOverrides& overrides) {
    const auto writable = [&](const std::string& folder) {
        return overrides.writable ? overrides.writable(folder)
                                  : paths::folderUse(folder) != paths::FolderUse::NOT_WRITABLE;
    };
    FolderFacts facts;
    facts.dataFromProgram = VOMAKL_DATA_FROM_PROGRAM;
    // The first of the game's own files the player meets; the others lie beside it.
    facts.holdsGameFiles = [](const std::string& folder) {
        return paths::isFile(folder + "/koma0.wav");
    };
    facts.writable = writable;
    facts.dataHome = overrides.dataHome.empty() ? paths::dataHome() : overrides.dataHome;
    ProgramPaths p = gamePaths(executablePath, commandLine.sharedFolder, facts);

    // Only the player's own folder is made: a /F: folder names a share, where a mistyped
    // name must not become a new folder.
    FolderFault fault = FolderFault::NONE;
    if (p.sharedFrom == SharedFrom::DATA_HOME && !paths::makeFolders(p.sharedFolder)) {
        fault = FolderFault::NOT_WRITABLE;
    } else if (paths::folderUse(p.sharedFolder) == paths::FolderUse::MISSING) {
        fault = FolderFault::MISSING;
    } else if (!writable(p.sharedFolder)) {
        fault = FolderFault::NOT_WRITABLE;
    }
    if (fault != FolderFault::NONE) {
        ui::messageBox(app, nullptr, folderFaultText(fault, p.sharedFolder), folderFaultCaption(),
                       ui::BoxIcon::Error, ui::BoxButtons::Ok);
        return std::nullopt;
    }
    return p;
}

}  // namespace vomakl
