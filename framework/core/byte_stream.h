// Byte streams without newline translation. The input stream reads a file a
// block at a time; the output streams write to a string or (through
// TSafeFileOut) a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Input of bytes with the binary-stream semantics the reader relies on: get,
// peek, put back the last byte, tell, seek, and the states end-of-file, failed
// and broken. The bytes are either given whole or read from a file a block at
// a time, so a large file never stands in memory twice.
class TByteInStream {
 public:
  static constexpr int End = -1;

  explicit TByteInStream(std::string bytes);
  ~TByteInStream();
  TByteInStream(const TByteInStream&) = delete;
  TByteInStream& operator=(const TByteInStream&) = delete;

  static constexpr uint64_t kNoLimit = UINT64_MAX;

  // Opens a regular file for reading. Returns null when the path is not a
  // regular file, cannot be opened (a device or pipe is never opened) or holds
  // more than `limit` bytes; more than `limit` is never read (a file that
  // grows past it reads as broken).
  static std::unique_ptr<TByteInStream> OpenFile(const std::string& path, uint64_t limit = kNoLimit);
  // The size of a regular file; none when the path names no regular file.
  static std::optional<uint64_t> RegularFileSize(const std::string& path);

  // The next byte as 0..255, or End (which also sets the end-of-file and failed
  // states). A failed or broken stream gives End.
  int get() {
    if (next_ != end_) {
      lastWasByte_ = true;
      return static_cast<unsigned char>(*next_++);
    }
    return Underflow();
  }
  // The next byte without consuming it, or End (no state change).
  int peek() { return next_ != end_ ? static_cast<unsigned char>(*next_) : PeekSlow(); }
  // Steps back over the last byte consumed. Putting back after End, or at the
  // start, changes nothing.
  void putback();
  // Appends to `out` the bytes before the first one for which `stop(byte)`
  // holds, consumes them and returns that byte as get() would (End at the end
  // of the bytes). Like a loop of get() calls, only faster.
  template <class Stop>
  int AppendUntil(std::string& out, Stop stop) {
    return AppendScanned(out, [&](const char* from, const char* end) {
      while (from != end && !stop(static_cast<unsigned char>(*from))) ++from;
      return from;
    });
  }
  // The same for one stop byte, found with memchr: texts run to a '~'.
  int AppendUntil(std::string& out, char stop) {
    return AppendScanned(out, [stop](const char* from, const char* end) {
      const void* found = std::memchr(from, stop, static_cast<size_t>(end - from));
      return found ? static_cast<const char*>(found) : end;
    });
  }
  // The bytes ready at the next one without reading on, for a scan in place;
  // Consume then steps over `count` of them as that many get() calls would.
  std::string_view Ready() const { return {next_, static_cast<size_t>(end_ - next_)}; }
  void Consume(size_t count) {
    next_ += count;
    lastWasByte_ = lastWasByte_ || count > 0;
  }
  // The bytes in all: the file's size when it was opened.
  uint64_t Size() const { return size_; }
  // Up to `count` bytes from `position` on, without moving or changing the
  // state (for error reports).
  std::string BytesAt(uint64_t position, size_t count) const;
  // Current position (bytes consumed), or -1 when failed or broken.
  long tellg() const;
  // Moves to an absolute position (clamped to the bytes); fails on a failed stream.
  void seekg(long position);
  // Clears end-of-file and failed (never broken).
  void clear();

  bool eof() const { return eof_; }
  bool fail() const { return fail_ || bad_; }
  bool bad() const { return bad_; }
  bool good() const { return !eof_ && !fail_ && !bad_; }
  // Marks the stream broken, as a read error of the device would.
  void SetBroken();

  // The 1-based number of the line that holds the byte before `position`
  // (an LF belongs to the line it ends); 0 when position is 0. Counts from the
  // start of the bytes again, so it is meant for error reports.
  int LineOfPosition(long position) const;

 private:
  TByteInStream(int fd, size_t size, uint64_t limit);
  // Makes further bytes available at next_; false at the end or on a read error.
  bool Refill();
  int Underflow();
  int PeekSlow();
  // `scan(from, end)` gives the first byte of [from, end) that stops, or end.
  template <class Scan>
  int AppendScanned(std::string& out, Scan scan) {
    for (;;) {
      const char* from = next_;
      if (next_ != end_) next_ = scan(from, end_);
      if (next_ != from) {
        out.append(from, static_cast<size_t>(next_ - from));
        lastWasByte_ = true;
      }
      if (next_ != end_) return get();
      if (peek() == End) return get();
    }
  }
  // The limit of the fast paths: the window's end while the stream is good,
  // else next_, so every read takes the slow path.
  void SetLimit() { end_ = fail_ || bad_ ? next_ : limit_; }

  std::string window_;  // the bytes given, or the block of the file read last
  int fd_ = -1;         // the file read, or -1 when the bytes were given
  size_t size_ = 0;     // bytes in all
  uint64_t readLimit_ = kNoLimit;  // bytes a file may give
  size_t base_ = 0;     // position of window_[0]
  const char* next_ = nullptr;
  const char* end_ = nullptr;
  const char* limit_ = nullptr;  // end of the valid bytes of window_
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
