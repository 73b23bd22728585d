#pragma once
// Where the program itself lies, and what start-up asks of the folders around it. The
// program folder and the paths of its files follow from this (app/paths.h).

#include <string>

namespace vomakl::paths {

// The full path of the running executable, from /proc/self/exe; empty if it cannot be had.
// An executable replaced or deleted while running still gives the path it was started as.
std::string executablePath();

// What a folder is to a program that wants to create and write files in it.
enum class FolderUse { USABLE, MISSING, NOT_WRITABLE };

// MISSING also for what is not a folder (a symlink to one is followed: a share is often
// reached through one). NOT_WRITABLE when this process may not create files in it, a
// read-only mount included.
FolderUse folderUse(const std::string& path);

// True when path names a regular file (a symlink to one is followed).
bool isFile(const std::string& path);

// Makes the folder and any missing parents, new ones readable by the user alone; true when
// it is a folder afterwards.
bool makeFolders(const std::string& path);

// The XDG data home: $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share;
// "" when neither is known.
std::string dataHome();

}  // namespace vomakl::paths
