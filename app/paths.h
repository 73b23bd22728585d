#pragma once
// The paths of the game's files, all in the folder of the executable (the program folder),
// from the executable's path (platform/paths/paths.h gives it). Paths use "/" and have no
// length limit of their own: a program folder of any length the system allows works.

#include <string>
#include <string_view>

namespace vomakl {

struct ProgramPaths {
    std::string programFolder;     // without a trailing "/": "" for the root folder
    std::string helpFilePath;      // the executable's path with the extension "hlp"
    std::string settingsFilePath;  // programFolder + "/S_USER.INF"
    std::string slotFilePath;      // programFolder + "/S_GAME.INF"

    // A file of the program folder, such as "SENTE.kan" or "koma0.wav".
    std::string inProgramFolder(std::string_view fileName) const;
};

// The folder is everything before the last "/" ("." when there is none). The help file
// replaces the file name's extension (from its last dot on) by ".hlp", or appends ".hlp"
// when the file name has none; a dot in a folder name, or a leading dot of the file name,
// is not an extension. So "/x/VK.EXE" gives "/x/VK.hlp" and "/opt/v1.2/vomakl"
// "/opt/v1.2/vomakl.hlp".
ProgramPaths programPaths(std::string_view executablePath);

}  // namespace vomakl
