/*
 * Finds the settings folder from the environment, re-read on every call, creates it on demand and
 * resolves settings file names against it.
 */
#include "framework/core/config_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace arvel {

std::string ConfigDir() {
  // A variable set to an empty value counts as unset.
  if (const char* dir = std::getenv("ARVEL_CONFIG_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/arvel";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/arvel";
}

bool EnsureConfigDir() {
  std::error_code ec;
  std::filesystem::create_directories(ConfigDir(), ec);
  // Creation errors are ignored; the result depends only on whether a folder exists afterwards.
  return std::filesystem::is_directory(ConfigDir(), ec);
}

std::string ConfigFilePath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return ConfigDir() + "/" + name;
}

}  // namespace arvel
