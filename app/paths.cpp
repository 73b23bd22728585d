/*
 * Derives the game's paths by string work, asking about the real folders only through the
 * callbacks in FolderFacts. programPaths puts everything into the executable's folder; gamePaths
 * starts from that result and then moves the data side and the shared side independently of each
 * other. The settings and slot paths are stored strings derived from the shared folder, so a
 * change of that folder goes through setSharedFolder, which keeps the three in step.
 */
#include "app/paths.h"

#include <filesystem>

#include "platform/text/text.h"

namespace vomakl {

using namespace vomakl::literals;

namespace {

// The "/" is added in every case, so the root folder has to come in as "": "/" would give
// "//S_USER.INF".
std::string inFolder(const std::string& folder, std::string_view fileName) {
    return folder + "/" + std::string(fileName);
}

// The help file's name: the executable's file name with the extension "hlp".
std::string helpPathFor(std::string_view executablePath) {
    const std::size_t slash = executablePath.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = executablePath.rfind('.');
    // The last dot is sought in the whole path, so its place decides: in "/opt/v1.2/vomakl" the
    // dot is at 7 and the name starts at 10, hence no extension.
    const bool hasExtension = dot != std::string_view::npos && dot > nameStart;
    return hasExtension ? std::string(executablePath.substr(0, dot + 1)) + "hlp"
                        : std::string(executablePath) + ".hlp";
}

void setSharedFolder(ProgramPaths& p, std::string folder, SharedFrom from) {
    // The folder is assigned first because inSharedFolder below builds the two file paths from it.
    p.sharedFolder = std::move(folder);
    p.sharedFrom = from;
    p.settingsFilePath = p.inSharedFolder("S_USER.INF");
    p.slotFilePath = p.inSharedFolder("S_GAME.INF");
}

}  // namespace

std::string ProgramPaths::inSharedFolder(std::string_view fileName) const {
    return inFolder(sharedFolder, fileName);
}

ProgramPaths programPaths(std::string_view executablePath) {
    ProgramPaths p;
    const std::size_t slash = executablePath.rfind('/');
    p.programFolder =
        slash == std::string_view::npos ? "." : std::string(executablePath.substr(0, slash));
    p.dataFolder = p.programFolder;
    p.helpFilePath = helpPathFor(executablePath);
    setSharedFolder(p, p.programFolder, SharedFrom::PROGRAM_FOLDER);
    return p;
}

ProgramPaths gamePaths(std::string_view executablePath, std::string_view folderSwitch,
                       const FolderFacts& facts) {
    ProgramPaths p = programPaths(executablePath);
    // With "." the callback is not asked at all; otherwise holdsGameFiles must be set, since
    // calling an empty std::function throws.
    if (facts.dataFromProgram != "." && !facts.holdsGameFiles(p.programFolder)) {
        // "/usr/games" + "../share/games/vomakl" is "/usr/share/games/vomakl".
        const std::string installed =
            std::filesystem::path(inFolder(p.programFolder, facts.dataFromProgram))
                .lexically_normal()
                .string();
        if (facts.holdsGameFiles(installed)) {
            p.dataFolder = installed;
            // Only the help file's name is kept and put under the new folder:
            // "/usr/games/vomakl.hlp" becomes "/usr/share/games/vomakl/vomakl.hlp".
            const std::size_t slash = p.helpFilePath.rfind('/');
            p.helpFilePath =
                inFolder(installed, slash == std::string::npos ? p.helpFilePath
                                                               : p.helpFilePath.substr(slash + 1));
        }
    }
    // The switch wins without a question about its folder. Without one, a program folder that
    // cannot be written still stays the shared folder when there is no data home to go to.
    if (!folderSwitch.empty()) {
        setSharedFolder(p, text::toUtf8(folderSwitch), SharedFrom::SWITCH);
    } else if (!facts.writable(p.programFolder) && !facts.dataHome.empty()) {
        setSharedFolder(p, inFolder(facts.dataHome, DATA_HOME_FOLDER), SharedFrom::DATA_HOME);
    }
    return p;
}

std::string folderFaultText(FolderFault fault, const std::string& folder) {
    // Any fault other than MISSING, NONE included, gets the "cannot write" text, so a caller has
    // to rule out NONE first.
    const std::string& what = fault == FolderFault::MISSING ? "フォルダが見つかりません"_sj
                                                            : "フォルダに書き込めません"_sj;
    return what + "\n" + text::toCp932(folder);
}

}  // namespace vomakl
