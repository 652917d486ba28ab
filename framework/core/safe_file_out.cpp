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

// A name a save may put a file under: free, or a regular file (no folder,
// link or device) whose permission bits let this process write it. Root may
// write anything, so a file nobody may write stays too.
bool Replaceable(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 &&
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Creates a new empty file with a unique hidden name beside `path`; returns
// its descriptor (-1 on failure) and sets `name`.
int CreateBeside(const std::string& path, std::string& name) {
  std::string folder = FolderOf(path);
  std::string pattern = folder + "." + path.substr(folder.size()) + ".arvel-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  int fd = ::mkstemp(buffer.data());
  if (fd >= 0) name = buffer.data();
  return fd;
}

// The error of a link that the file system cannot make at all.
bool LinksImpossible(int error) {
  return error == EPERM || error == EMLINK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS ||
         error == EXDEV;
}

// Makes a rename in the folder of `path` durable.
void SyncFolder(const std::string& path) {
  std::string folder = FolderOf(path);
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems refuse: the rename stands either way
  ::close(fd);
}

}  // namespace

void TSafeFileOut::SetFaultHookForTesting(FaultHook hook) { Hook() = std::move(hook); }

TSafeFileOut::TSafeFileOut(const std::string& path, bool durable)
    : target_(ResolveTarget(path)), durable_(durable) {
  if (Fails(Step::Create) || !Replaceable(target_)) return;
  fd_ = CreateBeside(target_, temp_);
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
  buffer_.append(data, size);
  if (buffer_.size() >= (1u << 16)) FlushBuffer();
}

bool TSafeFileOut::FlushBuffer() {
  if (!buffer_.empty() && Fails(Step::Write)) {
    failed_ = true;
    return false;
  }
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
  bool hadOld = ::lstat(target_.c_str(), &old) == 0;
  bool backup = hadOld && !backupPath.empty() && backupPath != target_;
  if (!Replaceable(target_) || (backup && !Replaceable(backupPath))) {
    Discard();
    return false;
  }
  if (hadOld) {
    // The old file's owner and group where the process may (else its group
    // alone), then its permissions.
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0) (void)::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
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

  // The old backup goes aside until the new file stands, so a failure can
  // put everything back.
  std::string aside;
  if (backup && PathExists(backupPath)) {
    int placeholder = CreateBeside(backupPath, aside);
    if (placeholder >= 0) ::close(placeholder);
    if (placeholder < 0 || ::rename(backupPath.c_str(), aside.c_str()) != 0) {
      if (placeholder >= 0) ::unlink(aside.c_str());
      Discard();
      return false;
    }
  }
  auto restoreAside = [&] {
    if (!aside.empty()) ::rename(aside.c_str(), backupPath.c_str());
  };
  // The old file becomes the backup. A second name for it keeps the file's
  // own name in place until the new file replaces it in one step; where the
  // file system has no links, the old file moves to the backup name first.
  bool linked = false, moved = false;
  if (backup) {
    bool failed = Fails(Step::RenameOld);
    if (!failed) {
      bool noLinks = Fails(Step::Link);
      if (!noLinks && ::link(target_.c_str(), backupPath.c_str()) == 0)
        linked = true;
      else if ((noLinks || LinksImpossible(errno)) && ::rename(target_.c_str(), backupPath.c_str()) == 0)
        moved = true;
      else
        failed = true;
    }
    if (failed) {
      restoreAside();
      Discard();
      return false;
    }
  }
  if (Fails(Step::RenameNew) || ::rename(temp_.c_str(), target_.c_str()) != 0) {
    if (linked) ::unlink(backupPath.c_str());
    if (moved) ::rename(backupPath.c_str(), target_.c_str());
    restoreAside();
    Discard();
    return false;
  }
  temp_.clear();
  if (durable_) SyncFolder(target_);
  if (!aside.empty()) ::unlink(aside.c_str());
  return true;
}
