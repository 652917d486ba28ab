#include "framework/core/safe_file_out.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

TSafeFileOut::FaultHook& Hook() {
  static TSafeFileOut::FaultHook hook;
  return hook;
}

bool Fails(TSafeFileOut::Step step) { return Hook() && Hook()(step); }

bool& Syncing() {
  static bool on = true;
  return on;
}

uint64_t& Syncs() {
  static uint64_t count = 0;
  return count;
}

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

// The start of a hidden temporary name beside `path`: "." + the file's name
// + ".arvel-", the name cut (at a character's start) so that the six
// characters that follow still fit the folder's limit of a name.
std::string HiddenPrefix(const std::string& path) {
  std::string folder = FolderOf(path);
  std::string name = path.substr(folder.size());
  long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = NAME_MAX;
  const size_t added = std::string(".").size() + std::string(".arvel-XXXXXX").size();
  size_t room = static_cast<size_t>(limit) > added ? static_cast<size_t>(limit) - added : 0;
  if (name.size() > room) {
    size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // inside a UTF-8 character
    name.resize(cut);
  }
  return folder + "." + name + ".arvel-";
}

std::string RandomSuffix() {
  static std::mt19937 generator{std::random_device{}()};
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += kLetters[pick(generator)];
  return suffix;
}

// The file-system steps, each shown to the test hook first.

// Creates a new empty file with a unique hidden name beside `path`; returns
// its descriptor (-1 on failure) and sets `name`.
int CreateBeside(const std::string& path, std::string& name) {
  if (Fails(TSafeFileOut::Step::Create)) return -1;
  std::string pattern = HiddenPrefix(path) + "XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  int fd = ::mkstemp(buffer.data());
  if (fd >= 0) name = buffer.data();
  return fd;
}

bool WriteAll(int fd, const char* data, size_t size) {
  if (Fails(TSafeFileOut::Step::Write)) return false;
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool SyncFile(int fd) {
  if (Fails(TSafeFileOut::Step::Flush)) return false;
  if (!Syncing()) return true;
  if (::fsync(fd) != 0) return false;
  ++Syncs();
  return true;
}

// Makes a rename in the folder of `path` durable.
void SyncFolderOf(const std::string& path) {
  if (Fails(TSafeFileOut::Step::SyncFolder) || !Syncing()) return;
  std::string folder = FolderOf(path);
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) == 0) ++Syncs();  // some file systems refuse: the rename stands either way
  ::close(fd);
}

// The descriptor is closed either way.
bool CloseFile(int fd) {
  bool failed = Fails(TSafeFileOut::Step::Close);
  return ::close(fd) == 0 && !failed;
}

int Link(const std::string& from, const std::string& to) {
  if (Fails(TSafeFileOut::Step::Link)) {
    errno = EPERM;  // as a file system without links answers
    return -1;
  }
  return ::link(from.c_str(), to.c_str());
}

bool Rename(TSafeFileOut::Step step, const std::string& from, const std::string& to) {
  return !Fails(step) && ::rename(from.c_str(), to.c_str()) == 0;
}

void Unlink(const std::string& path) {
  if (!Fails(TSafeFileOut::Step::Unlink)) ::unlink(path.c_str());
}

// The error of a link that the file system cannot make at all.
bool LinksImpossible(int error) {
  return error == EPERM || error == EMLINK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS ||
         error == EXDEV;
}

// The owner and group of `like` where the process may (else its group
// alone), then its permissions.
void KeepOwnerAndMode(int fd, const struct stat& like) {
  if (::fchown(fd, like.st_uid, like.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), like.st_gid);
  ::fchmod(fd, like.st_mode & 07777);
}

// A hidden copy of the file `source` beside `beside`, with the source's
// owner and permissions; synced when `sync`. Sets `name`.
bool CopyBeside(const std::string& source, const std::string& beside, bool sync, std::string& name) {
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (in < 0) return false;
  struct stat st {};
  int out = ::fstat(in, &st) == 0 ? CreateBeside(beside, name) : -1;
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = true;
  std::vector<char> block(1u << 16);
  for (;;) {
    ssize_t n = ::read(in, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    if (!WriteAll(out, block.data(), static_cast<size_t>(n))) {
      ok = false;
      break;
    }
  }
  ::close(in);
  if (ok) {
    KeepOwnerAndMode(out, st);
    ok = !sync || SyncFile(out);
  }
  ok = CloseFile(out) && ok;
  if (!ok) {
    Unlink(name);
    name.clear();
  }
  return ok;
}

// A second, hidden name beside `beside` for the file `source`: a hard link,
// or where the file system has none, a copy (synced when `sync`). Sets `name`.
bool SecondName(const std::string& source, const std::string& beside, bool sync, std::string& name) {
  std::string prefix = HiddenPrefix(beside);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + RandomSuffix();
    if (Link(source, name) == 0) return true;
    int error = errno;
    name.clear();
    if (error == EEXIST) continue;
    if (!LinksImpossible(error)) return false;
    return CopyBeside(source, beside, sync, name);
  }
  return false;
}

}  // namespace

void TSafeFileOut::SetFaultHookForTesting(FaultHook hook) { Hook() = std::move(hook); }

void TSafeFileOut::SetSyncing(bool on) { Syncing() = on; }

uint64_t TSafeFileOut::SyncCount() { return Syncs(); }

TSafeFileOut::TSafeFileOut(const std::string& path, bool durable)
    : target_(ResolveTarget(path)), durable_(durable) {
  if (!Replaceable(target_)) return;
  fd_ = CreateBeside(target_, temp_);
}

TSafeFileOut::~TSafeFileOut() {
  if (!finished_) Discard();
}

void TSafeFileOut::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) Unlink(temp_);
  temp_.clear();
}

void TSafeFileOut::write(const char* data, size_t size) {
  if (!good() || size == 0) return;
  if (size > sizeLimit_ - written_) {
    failed_ = true;
    return;
  }
  written_ += size;
  buffer_.append(data, size);
  if (buffer_.size() >= (1u << 16)) FlushBuffer();
}

bool TSafeFileOut::FlushBuffer() {
  if (!buffer_.empty() && !WriteAll(fd_, buffer_.data(), buffer_.size())) {
    failed_ = true;
    return false;
  }
  buffer_.clear();
  return true;
}

bool TSafeFileOut::Finish(const std::string& backupPath) {
  if (finished_) return false;
  finished_ = true;
  if (!good() || !FlushBuffer() || (durable_ && !SyncFile(fd_))) {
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
    KeepOwnerAndMode(fd_, old);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
  }
  int fd = fd_;
  fd_ = -1;
  if (!CloseFile(fd)) {
    Discard();
    return false;
  }

  struct stat previous {};
  bool hadBackup = backup && ::lstat(backupPath.c_str(), &previous) == 0;
  // A backup that is a second name for the old file holds it already.
  if (hadBackup && previous.st_dev == old.st_dev && previous.st_ino == old.st_ino) backup = false;

  // The old file gets a hidden second name beside the backup, which then
  // takes the backup's name in one rename; the old backup keeps a hidden
  // name of its own until the new file stands, so a failure can put it back.
  std::string newBackup, oldBackup;
  auto fail = [&] {
    if (!newBackup.empty()) Unlink(newBackup);
    if (!oldBackup.empty()) Unlink(oldBackup);
    Discard();
    return false;
  };
  if (backup) {
    if (!SecondName(target_, backupPath, durable_, newBackup)) return fail();
    if (hadBackup && !SecondName(backupPath, backupPath, durable_, oldBackup)) return fail();
    if (!Rename(Step::RenameOld, newBackup, backupPath)) return fail();
    newBackup.clear();
    // The backup stands before the file's name changes.
    if (durable_) SyncFolderOf(backupPath);
  }
  if (!Rename(Step::RenameNew, temp_, target_)) {
    if (backup && hadBackup) {
      // Should this fail too, the old backup stays under its hidden name.
      Rename(Step::Restore, oldBackup, backupPath);
      oldBackup.clear();
    } else if (backup) {
      Unlink(backupPath);  // there was no backup before
    }
    return fail();
  }
  temp_.clear();
  if (durable_) SyncFolderOf(target_);
  if (!oldBackup.empty()) Unlink(oldBackup);
  return true;
}
