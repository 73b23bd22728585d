#pragma once
// Copying a file into the program folder (a WAV message the player registers), where the
// other player's program finds it. The folder is writable by others, so the copy never
// goes through what stands there: a symlink, a pipe or a folder under the copy's name is
// left alone and the copy fails; a regular file of that name is replaced whole. The bytes
// go to a temporary file of the folder first and take the name by a rename, so a failed
// copy leaves the old file or none, never half a file.

#include <string>

namespace vomakl::files {

enum class CopyInResult {
    Copied,
    SameFile,        // the source already is the folder's file of that name: nothing to do
    BadName,         // empty, ".", "..", or holding a '/' or a zero byte
    SourceUnusable,  // missing, unreadable, a symlink or not a regular file
    TargetUnusable,  // something other than a regular file stands under the name
    Failed,          // the folder could not be written (full, read-only, rename refused)
};

// Copies the regular file at sourcePath (a symlink is not followed, a pipe never blocks)
// to folder/name. Paths are the file system's bytes.
CopyInResult copyIntoFolder(const std::string& sourcePath, const std::string& folder,
                            const std::string& name);

}  // namespace vomakl::files
