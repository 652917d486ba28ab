// The folder that holds the program's settings files: $ARVEL_CONFIG_DIR when
// set, else $XDG_CONFIG_HOME/arvel, else ~/.config/arvel.
#pragma once

#include <string>

namespace arvel {

std::string ConfigDir();
// Creates the folder (and its parents) when missing; false when that fails.
bool EnsureConfigDir();
// A bare file name resolves inside the configuration folder; a name holding a
// '/' is used as given.
std::string ConfigFilePath(const std::string& name);

}  // namespace arvel
