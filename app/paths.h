#pragma once
// The paths of the game's files, from the executable's path (platform/paths/paths.h gives
// it) and the command line's /F:. Two folders matter:
//   - the data folder holds the game's own files: the effects, the tunes and the help text.
//     It is the program folder (the executable's) when the game's files lie beside the
//     executable, as in the build and in a folder install, else the install tree's data
//     folder, found relative to the executable, so an installed tree runs wherever it lies;
//   - the shared folder holds what the two players share: S_USER.INF, S_GAME.INF, the
//     exchange files and the registered message WAV files. It is the /F: folder when one is
//     given, else the program folder, else (a program folder nobody may write, as a system
//     install is) a folder of the player's own under the XDG data home.
// Paths use "/" and have no length limit of their own.

#include <functional>
#include <string>
#include <string_view>

namespace vomakl {

// Where the shared folder came from.
enum class SharedFrom { PROGRAM_FOLDER, SWITCH, DATA_HOME };

struct ProgramPaths {
    std::string programFolder;  // without a trailing "/": "" for the root folder
    std::string dataFolder;     // the game's own files
    std::string sharedFolder;   // what the players share
    SharedFrom sharedFrom = SharedFrom::PROGRAM_FOLDER;
    std::string helpFilePath;      // in the data folder: the executable's name, extension "hlp"
    std::string settingsFilePath;  // sharedFolder + "/S_USER.INF"
    std::string slotFilePath;      // sharedFolder + "/S_GAME.INF"

    // A file of the shared folder, such as "SENTE.kan".
    std::string inSharedFolder(std::string_view fileName) const;
};

// Every folder the program folder. The folder is everything before the last "/" ("." when
// there is none). The help file replaces the file name's extension (from its last dot on)
// by ".hlp", or appends ".hlp" when the file name has none; a dot in a folder name, or a
// leading dot of the file name, is not an extension. So "/x/VK.EXE" gives "/x/VK.hlp" and
// "/opt/v1.2/vomakl" "/opt/v1.2/vomakl.hlp".
ProgramPaths programPaths(std::string_view executablePath);

// What the rules ask of the system; start-up answers from the file system, tests from a
// table.
struct FolderFacts {
    // The install tree's data folder relative to the program folder ("." for the same one).
    std::string dataFromProgram = ".";
    std::function<bool(const std::string& folder)> holdsGameFiles;
    std::function<bool(const std::string& folder)> writable;
    std::string dataHome;  // the XDG data home; "" when the system tells none
};

// The name of the game's own folder under the data home.
inline constexpr std::string_view DATA_HOME_FOLDER = "vomakl";

// The paths by the rules above. folderSwitch is the /F: folder as the command line gave it
// (CP932; empty for none), taken as the file system's name (relative to the working folder
// when it does not start with "/"). The data home folder is only named here, not made.
ProgramPaths gamePaths(std::string_view executablePath, std::string_view folderSwitch,
                       const FolderFacts& facts);

// Why a shared folder cannot be used.
enum class FolderFault { NONE, MISSING, NOT_WRITABLE };

// The caution shown for it, CP932: the folder (in the game's text, "?" for what CP932
// cannot hold) on a line of its own.
std::string folderFaultText(FolderFault fault, const std::string& folder);

}  // namespace vomakl
