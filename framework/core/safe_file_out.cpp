#include "framework/core/safe_file_out.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

TSafeFileOut::FaultHook& Hook() {
  static TSafeFileOut::FaultHook hook;
  return hook;
}

bool Fails(TSafeFileOut::Step step) { return Hook() && Hook()(step); }

// Follows symbolic links of the last component (a dangling link names the file
// to create); the folder part is kept as given.
std::string ResolveTarget(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::vector<char> link(PATH_MAX + 1);
    ssize_t n = ::readlink(current.c_str(), link.data(), PATH_MAX);
    if (n <= 0) return current;
    std::string dest(link.data(), static_cast<size_t>(n));
    if (!dest.empty() && dest[0] != '/') {
      size_t slash = current.rfind('/');
      if (slash != std::string::npos) dest = current.substr(0, slash + 1) + dest;
    }
    current = dest;
  }
  return current;
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

void TSafeFileOut::SetFaultHookForTesting(FaultHook hook) { Hook() = std::move(hook); }

TSafeFileOut::TSafeFileOut(const std::string& path, bool durable)
    : target_(ResolveTarget(path)), durable_(durable) {
  if (Fails(Step::Create)) return;
  size_t slash = target_.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  std::string pattern = folder + "." + base + ".arvel-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return;
  fd_ = fd;
  temp_ = name.data();
}

TSafeFileOut::~TSafeFileOut() {
  if (!finished_) Discard();
}

void TSafeFileOut::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void TSafeFileOut::write(const char* data, size_t size) {
  if (!good() || size == 0) return;
  if (Fails(Step::Write)) {
    failed_ = true;
    return;
  }
  buffer_.append(data, size);
  if (buffer_.size() >= (1u << 16)) FlushBuffer();
}

bool TSafeFileOut::FlushBuffer() {
  size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return true;
}

bool TSafeFileOut::Finish(const std::string& backupPath) {
  if (finished_) return false;
  finished_ = true;
  if (!good() || !FlushBuffer() || Fails(Step::Flush) || (durable_ && ::fsync(fd_) != 0)) {
    Discard();
    return false;
  }
  struct stat old {};
  bool hadOld = ::stat(target_.c_str(), &old) == 0;
  if (hadOld) {
    ::fchmod(fd_, old.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
  }
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || Fails(Step::Close)) {
    Discard();
    return false;
  }

  // Keep the old backup aside until the new file stands, so a failure can put
  // everything back.
  bool movedOld = false;
  std::string oldBackupAside;
  if (hadOld && !backupPath.empty() && backupPath != target_) {
    if (PathExists(backupPath)) {
      oldBackupAside = backupPath + ".arvel-old";
      if (::rename(backupPath.c_str(), oldBackupAside.c_str()) != 0) {
        Discard();
        return false;
      }
    }
    if (Fails(Step::RenameOld) || ::rename(target_.c_str(), backupPath.c_str()) != 0) {
      if (!oldBackupAside.empty()) ::rename(oldBackupAside.c_str(), backupPath.c_str());
      Discard();
      return false;
    }
    movedOld = true;
  }
  if (Fails(Step::RenameNew) || ::rename(temp_.c_str(), target_.c_str()) != 0) {
    if (movedOld) ::rename(backupPath.c_str(), target_.c_str());
    if (!oldBackupAside.empty()) ::rename(oldBackupAside.c_str(), backupPath.c_str());
    Discard();
    return false;
  }
  temp_.clear();
  if (!oldBackupAside.empty()) ::unlink(oldBackupAside.c_str());
  return true;
}
