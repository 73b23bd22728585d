/*
 * Splits the executable's path once at its last "/" and derives the folder, the help file and the
 * two data files from it.
 */
#include "app/paths.h"

namespace vomakl {

std::string ProgramPaths::inProgramFolder(std::string_view fileName) const {
    return programFolder + "/" + std::string(fileName);
}

ProgramPaths programPaths(std::string_view executablePath) {
    ProgramPaths p;
    const std::size_t slash = executablePath.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    // For "/vk" the folder is "", and inProgramFolder still gives "/S_USER.INF" because it adds
    // the "/" itself.
    p.programFolder =
        slash == std::string_view::npos ? "." : std::string(executablePath.substr(0, slash));

    const std::size_t dot = executablePath.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot > nameStart;
    p.helpFilePath = hasExtension ? std::string(executablePath.substr(0, dot + 1)) + "hlp"
                                  : std::string(executablePath) + ".hlp";

    // inProgramFolder reads programFolder, which must be set by now.
    p.settingsFilePath = p.inProgramFolder("S_USER.INF");
    p.slotFilePath = p.inProgramFolder("S_GAME.INF");
    return p;
}

}  // namespace vomakl
