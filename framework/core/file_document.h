// A document stored in one file: byte streams on its path.
#pragma once

#include <memory>

#include "framework/core/byte_stream.h"
#include "framework/core/document.h"
#include "framework/core/safe_file_out.h"

class TFileDocument : public TDocument {
 public:
  explicit TFileDocument(TDocument* parent = nullptr) : TDocument(parent) {}

  // The whole file, or null when the path is not a readable regular file or
  // holds more than the file limit.
  virtual std::unique_ptr<TByteInStream> InStream(int mode, const char* name = nullptr);
  // A safe writer for the document's path (see TSafeFileOut), or null when the
  // document has no path or the file cannot be created. Writing more than the
  // file limit fails it, so no save writes a file that InStream would refuse.
  virtual std::unique_ptr<TSafeFileOut> OutStream(int mode, const char* name = nullptr);

  bool Open(int mode, const char* path = nullptr) override;
  uint64_t FileLimit() const { return fileLimit_; }
  bool Close() override { return true; }

 protected:
  // The most bytes the document's file may hold, read or written.
  void SetFileLimit(uint64_t bytes) { fileLimit_ = bytes; }

 private:
  uint64_t fileLimit_ = TByteInStream::kNoLimit;
};
