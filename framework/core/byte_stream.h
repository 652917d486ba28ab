// Byte streams without newline translation. The input stream holds a whole file
// in memory; the output streams write to a string or (through TSafeFileOut) a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Input over bytes held in memory, with the binary-stream semantics the reader
// relies on: get, peek, put back the last byte, tell, seek, and the states
// end-of-file, failed and broken.
class TByteInStream {
 public:
  static constexpr int End = -1;

  explicit TByteInStream(std::string bytes) : data_(std::move(bytes)) {}

  static constexpr uint64_t kNoLimit = UINT64_MAX;

  // Reads a regular file whole. Returns null when the path is not a regular
  // file, cannot be read (a device or pipe is never opened) or holds more
  // than `limit` bytes (more is never read).
  static std::unique_ptr<TByteInStream> OpenFile(const std::string& path, uint64_t limit = kNoLimit);
  // The size of a regular file; none when the path names no regular file.
  static std::optional<uint64_t> RegularFileSize(const std::string& path);

  // The next byte as 0..255, or End (which also sets the end-of-file and failed
  // states). A failed or broken stream gives End.
  int get();
  // The next byte without consuming it, or End (no state change).
  int peek() const;
  // Steps back over the last byte consumed. Putting back after End, or at the
  // start, changes nothing.
  void putback();
  // Current position (bytes consumed), or -1 when failed or broken.
  long tellg() const;
  // Moves to an absolute position (clamped to the data); fails on a failed stream.
  void seekg(long position);
  // Clears end-of-file and failed (never broken).
  void clear();

  bool eof() const { return eof_; }
  bool fail() const { return fail_ || bad_; }
  bool bad() const { return bad_; }
  bool good() const { return !eof_ && !fail_ && !bad_; }
  // Marks the stream broken, as a read error of the device would.
  void SetBroken() { bad_ = true; }

  // The 1-based number of the line that holds the byte before `position`
  // (an LF belongs to the line it ends); 0 when position is 0.
  int LineOfPosition(long position) const;

  size_t size() const { return data_.size(); }
  const std::string& bytes() const { return data_; }

 private:
  std::string data_;
  size_t pos_ = 0;
  bool lastWasByte_ = false;
  bool eof_ = false;
  bool fail_ = false;
  bool bad_ = false;
};

// Output of bytes, unchanged. Numbers are written as decimal text.
class TByteOutStream {
 public:
  virtual ~TByteOutStream() = default;
  virtual void write(const char* data, size_t size) = 0;
  // False once a write failed.
  virtual bool good() const = 0;

  TByteOutStream& operator<<(std::string_view text) {
    write(text.data(), text.size());
    return *this;
  }
  TByteOutStream& operator<<(const char* text) { return *this << std::string_view(text ? text : ""); }
  TByteOutStream& operator<<(const std::string& text) { return *this << std::string_view(text); }
  TByteOutStream& operator<<(char c) {
    write(&c, 1);
    return *this;
  }
  TByteOutStream& operator<<(int32_t value);
  TByteOutStream& operator<<(int16_t value) { return *this << static_cast<int32_t>(value); }
  TByteOutStream& operator<<(uint32_t value);
};

// Output into a growable string (clipboard texts, tests).
class TStringOutStream : public TByteOutStream {
 public:
  void write(const char* data, size_t size) override { text_.append(data, size); }
  bool good() const override { return true; }
  const std::string& str() const { return text_; }
  std::string& str() { return text_; }

 private:
  std::string text_;
};
