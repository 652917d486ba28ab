// Writes a file so that the previous version is never lost: the bytes go to a
// temporary file beside the target; only when writing, flushing and closing it
// succeeded does the old file become the backup (a second name for it, so the
// target's name never stops existing; moved where links are impossible) and
// the new one replace it. Only a free name or a regular file that the
// permission bits let this process write is replaced, never a folder, link or
// device. A symbolic link is saved through to its target; the new file keeps
// the old one's permissions and, where the process may, its owner and group.
// Other hard links to the old file keep the old contents.
#pragma once

#include <functional>
#include <string>

#include "framework/core/byte_stream.h"

class TSafeFileOut : public TByteOutStream {
 public:
  // The steps a save can fail at; a test hook may fail any of them.
  enum class Step { Create, Write, Flush, Close, RenameOld, Link, RenameNew };  // Link: links impossible
  using FaultHook = std::function<bool(Step)>;  // true: fail this step
  static void SetFaultHookForTesting(FaultHook hook);

  // `durable`: force the bytes to the disk before the rename (area files);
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

  void write(const char* data, size_t size) override;
  bool good() const override { return fd_ >= 0 && !failed_; }

  // Flushes and closes the temporary file, then makes an existing target the
  // backup `backupPath` (replacing an older regular file of that name; empty:
  // no backup) and puts the new file in its place. On any failure the target
  // and the old backup are as they were, the temporary file is removed and
  // the result is false.
  bool Finish(const std::string& backupPath);

 private:
  bool FlushBuffer();
  void Discard();

  std::string target_;
  std::string temp_;
  std::string buffer_;
  int fd_ = -1;
  bool failed_ = false;
  bool finished_ = false;
  bool durable_ = true;
};
