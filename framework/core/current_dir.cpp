/*
 * Changes into the folder of a chosen file and turns Windows-style file names into paths of
 * existing regular files. A name first tries as given. Otherwise each part is matched against the
 * directory entries without regard to letter case. Relative names resolve against the process's
 * current directory, which SetCurrentDirToFolderOf moves.
 */
#include "framework/core/current_dir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "framework/core/text.h"

namespace arvel {
namespace {

bool IsRegular(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of `folder` whose name equals `part`, exactly or else without
// regard to case; empty when none.
std::string MatchEntry(const std::string& folder, const std::string& part) {
  std::string exact = folder.empty() ? part : folder + "/" + part;
  struct stat st {};
  // lstat matches an entry of any kind exactly, including a link that points nowhere.
  if (::lstat(exact.c_str(), &st) == 0) return part;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::string();
  std::string found;
  while (dirent* e = ::readdir(dir)) {
    // The first case-blind match in readdir order wins, even when several names differ only in
    // case.
    if (StrIEqual(e->d_name, part)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

bool SetCurrentDirToFolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  // A bare name already lies in the current directory.
  if (slash == std::string::npos) return true;
  // "/x" gives "/" rather than an empty folder.
  std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  return ::chdir(folder.c_str()) == 0;
}

std::string ResolveWindowsFileName(const std::string& name) {
  if (name.empty()) return std::string();
  std::string path = name;
  for (char& c : path)
    if (c == '\\') c = '/';
  if (IsRegular(path)) return path;
  // Walk the parts, matching each without regard to case.
  std::vector<std::string> parts;
  size_t start = 0;
  // The `<=` keeps a final empty part, so "a//b/" gives "a", "", "b", "". The empty parts are
  // skipped below.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  std::string current = path[0] == '/' ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part.empty() || part == ".") continue;
    std::string folder = current.empty() ? "" : (current == "/" ? "/" : current);
    // ".." is kept as written, without matching. An empty folder means the current directory.
    std::string entry = part == ".." ? part : MatchEntry(folder == "/" ? "/" : folder, part);
    if (entry.empty()) return std::string();
    if (current.empty())
      current = entry;
    else if (current == "/")
      current = "/" + entry;
    else
      current = current + "/" + entry;
    // Every part but the last must lead to a folder, and the result must be a regular file.
    if (i + 1 < parts.size() && !IsDir(current)) return std::string();
  }
  return IsRegular(current) ? current : std::string();
}

}  // namespace arvel
