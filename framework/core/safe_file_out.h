// Writes a file so that the previous version is never lost: the bytes go to a
// temporary file beside the target; only when writing, syncing and closing it
// succeeded does the old file become the backup and the new one replace it.
// Each name changes in one rename, so at every instant, also when the process
// is killed, the target's name holds the old or the new complete file and the
// backup's name the previous backup or the old file; the new backup is made
// under a hidden name first (a second name for the old file, or a synced copy
// where the file system has no links) and then renamed onto the backup's name.
// Only a free name or a regular file that the permission bits let this
// process write is replaced, never a folder, link or device. A symbolic link
// is saved through to its target; the new file keeps the old one's
// permissions and, where the process may, its owner and group. Other hard
// links to the old file keep the old contents. Hidden temporary names fit the
// folder's name limit whatever the target's name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/byte_stream.h"

class TSafeFileOut : public TByteOutStream {
 public:
  // The file-system steps of a save. A test hook sees each on entering it and
  // may fail it (or end the process there).
  enum class Step {
    Create,      // a hidden temporary file is made (the new file, or a copy)
    Write,       // a block goes to a file
    Flush,       // a file is synced to the disk
    Close,       // a file is closed
    Link,        // a second name for a file; failing it refuses links, as a file system without them does
    RenameOld,   // the new backup takes the backup's name
    RenameNew,   // the new file takes the target's name
    Restore,     // after a failure, the old backup takes its name again
    Unlink,      // a hidden temporary name goes
    SyncFolder,  // the folder is synced after a rename
  };
  using FaultHook = std::function<bool(Step)>;  // true: fail this step
  static void SetFaultHookForTesting(FaultHook hook);

  // Whether saves sync files and folders to the disk (on unless switched off;
  // tests switch it off, as they need no durability). The hook sees the sync
  // steps either way.
  static void SetSyncing(bool on);
  // The syncs made so far (files and folders) that the disk accepted.
  static uint64_t SyncCount();

  // `durable`: sync the bytes to the disk before the renames (area files);
  // small settings files skip it.
  explicit TSafeFileOut(const std::string& path, bool durable = true);
  ~TSafeFileOut() override;
  TSafeFileOut(const TSafeFileOut&) = delete;
  TSafeFileOut& operator=(const TSafeFileOut&) = delete;

  // False when the temporary file could not be created, or the target is
  // not a name the save may replace.
  bool IsOpen() const { return fd_ >= 0; }
  // The file that will be replaced: the path with symbolic links resolved.
  const std::string& TargetPath() const { return target_; }
  // The most bytes the file may hold: writing more fails the stream.
  void SetSizeLimit(uint64_t bytes) { sizeLimit_ = bytes; }

  void write(const char* data, size_t size) override;
  bool good() const override { return fd_ >= 0 && !failed_; }

  // Flushes, syncs and closes the temporary file, then makes an existing
  // target the backup `backupPath` (replacing an older regular file of that
  // name; empty: no backup) and puts the new file in its place. On any
  // failure the target and the old backup are as they were, the temporary
  // files are removed and the result is false.
  [[nodiscard]] bool Finish(const std::string& backupPath);

 private:
  bool FlushBuffer();
  void Discard();

  std::string target_;
  std::string temp_;
  std::string buffer_;
  uint64_t written_ = 0;  // bytes accepted by write
  uint64_t sizeLimit_ = UINT64_MAX;
  int fd_ = -1;
  bool failed_ = false;
  bool finished_ = false;
  bool durable_ = true;
};
