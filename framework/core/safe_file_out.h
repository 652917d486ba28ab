// Writes a file so that the previous version is never lost: the bytes go to a
// temporary file beside the target; only when writing, flushing and closing it
// succeeded is the old file moved to its backup name and the new one moved into
// place. A symbolic link is saved through to its target; the new file keeps the
// old one's permissions.
#pragma once

#include <functional>
#include <string>

#include "framework/core/byte_stream.h"

class TSafeFileOut : public TByteOutStream {
 public:
  // The steps a save can fail at; a test hook may fail any of them.
  enum class Step { Create, Write, Flush, Close, RenameOld, RenameNew };
  using FaultHook = std::function<bool(Step)>;  // true: fail this step
  static void SetFaultHookForTesting(FaultHook hook);

  // `durable`: force the bytes to the disk before the rename (area files);
  // small settings files skip it.
  explicit TSafeFileOut(const std::string& path, bool durable = true);
  ~TSafeFileOut() override;
  TSafeFileOut(const TSafeFileOut&) = delete;
  TSafeFileOut& operator=(const TSafeFileOut&) = delete;

  // False when the temporary file could not be created.
  bool IsOpen() const { return fd_ >= 0; }
  // The file that will be replaced: the path with symbolic links resolved.
  const std::string& TargetPath() const { return target_; }

  void write(const char* data, size_t size) override;
  bool good() const override { return fd_ >= 0 && !failed_; }

  // Flushes and closes the temporary file, then moves an existing target to
  // `backupPath` (replacing an older file of that name; empty: no backup) and
  // the new file into place. On any failure the target and the old backup are
  // as they were, the temporary file is removed and the result is false.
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
