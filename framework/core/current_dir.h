// The current directory as the file choice dialogs leave it.
#pragma once

#include <string>

namespace arvel {

// Makes the folder of `path` the current directory (as the Windows file
// dialogs did); false when it cannot be entered.
bool SetCurrentDirToFolderOf(const std::string& path);

// Resolves a file name written in an area file the way Windows would: a
// backslash separates folders, a relative name is relative to the current
// directory, and when no file matches exactly, letter case does not matter.
// Returns the path of an existing regular file, or an empty text.
std::string ResolveWindowsFileName(const std::string& name);

}  // namespace arvel
