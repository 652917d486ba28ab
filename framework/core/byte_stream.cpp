/*
 * Implements a byte input stream over either a whole string or a file read in blocks with pread,
 * plus decimal output of integers. `window_` holds either all the given bytes or the current file
 * block, and `base_` maps its first byte to a file position. The inline get and peek run only
 * while `next_` is before `end_`; Refill, Underflow and PeekSlow handle everything else. SetLimit
 * must follow every change of `limit_` or of the fail and broken states, so that a failed stream
 * always takes the slow path. LineOfPosition and BytesAt read by absolute position, so error
 * reports leave the stream where it was.
 */
#include "framework/core/byte_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

// Bytes read from a file at a time.
constexpr size_t kBlockSize = 1u << 16;

// Retries pread after a signal interrupt. It returns the byte count, 0 at the end of the file, or
// a negative value on any other error. pread leaves the descriptor's offset unmoved.
ssize_t ReadAt(int fd, char* data, size_t size, size_t position) {
  ssize_t n;
  do {
    n = ::pread(fd, data, size, static_cast<off_t>(position));
  } while (n < 0 && errno == EINTR);
  return n;
}

// The LFs among `size` bytes, found line by line.
int CountLineFeeds(const char* data, size_t size) {
  int count = 0;
  // Each memchr hit counts once and the scan resumes after it, so "a\nb\n" gives 2.
  for (const char* end = data + size;
       (data = static_cast<const char*>(std::memchr(data, '\n', static_cast<size_t>(end - data)))) != nullptr; ++data)
    ++count;
  return count;
}

}  // namespace

// `fd_` stays -1, so Refill refuses, and reaching `limit_` is the end of the bytes.
TByteInStream::TByteInStream(std::string bytes) : window_(std::move(bytes)), size_(window_.size()) {
  next_ = window_.data();
  limit_ = end_ = next_ + window_.size();
}

// Nothing in the window is valid yet, so the first get goes through Underflow and Refill.
TByteInStream::TByteInStream(int fd, size_t size, uint64_t limit)
    : window_(kBlockSize, '\0'), fd_(fd), size_(size), readLimit_(limit) {
  next_ = limit_ = end_ = window_.data();
}

TByteInStream::~TByteInStream() {
  // The stream owns the descriptor that OpenFile passed in.
  if (fd_ >= 0) ::close(fd_);
}

std::optional<uint64_t> TByteInStream::RegularFileSize(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file counts as one.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

std::unique_ptr<TByteInStream> TByteInStream::OpenFile(const std::string& path, uint64_t limit) {
  // Checked before opening, as opening a pipe would wait for a writer, and
  // again on what was opened.
  if (!RegularFileSize(path)) return nullptr;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat st {};
  // Checks the opened descriptor itself, since the path may name another file by now. The size is
  // also held to `limit`.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > limit) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<TByteInStream>(new TByteInStream(fd, static_cast<size_t>(st.st_size), limit));
}

bool TByteInStream::Refill() {
  if (fd_ < 0 || bad_) return false;
  // The last byte consumed stays, so it can be put back.
  size_t consumed = static_cast<size_t>(next_ - window_.data());
  // Example: with all 65536 bytes of a block consumed from base 0, byte 65535 moves to window_[0],
  // base_ becomes 65535 and the read starts at position 65536.
  size_t keep = consumed > 0 ? 1 : 0;
  if (keep) window_[0] = next_[-1];
  base_ += consumed - keep;
  next_ = limit_ = window_.data() + keep;
  size_t position = base_ + keep;
  // Example: with readLimit_ 100 and position 90, at most 10 bytes are asked for.
  size_t room = window_.size() - keep;
  // Up to the limit, and one byte more to see whether the file grew past it.
  if (position >= readLimit_) room = 1;
  else if (room > readLimit_ - position) room = static_cast<size_t>(readLimit_ - position);
  ssize_t n = ReadAt(fd_, window_.data() + keep, room, position);
  // Any byte at or past the limit means the file grew beyond it. That, like a read error, breaks
  // the stream, while 0 bytes is a plain end.
  if (n < 0 || (n > 0 && position >= readLimit_)) {
    bad_ = true;
    n = 0;
  }
  if (n > 0) limit_ += n;
  // Refill has already reset `limit_` to `next_`, so a failed read leaves no bytes ready.
  SetLimit();
  return n > 0;
}

int TByteInStream::Underflow() {
  // After a successful refill, get() takes the byte through the fast path.
  if (!fail_ && !bad_ && Refill()) return get();
  if (!fail_ && !bad_) eof_ = fail_ = true;  // a read error leaves the stream broken instead
  // A following putback then does nothing, so End is never stepped back over.
  lastWasByte_ = false;
  SetLimit();
  return End;
}

int TByteInStream::PeekSlow() {
  // Refill sets no state, so peeking at the end gives End while the stream stays good.
  if (fail_ || bad_ || !Refill()) return End;
  return static_cast<unsigned char>(*next_);
}

void TByteInStream::putback() {
  // At the window's start there is nothing to step back to. Refill keeps the last byte consumed so
  // that a block boundary is not such a start.
  if (!lastWasByte_ || bad_ || next_ == window_.data()) return;
  --next_;
  lastWasByte_ = false;
}

long TByteInStream::tellg() const {
  if (fail_ || bad_) return -1;
  return static_cast<long>(base_ + static_cast<size_t>(next_ - window_.data()));
}

void TByteInStream::seekg(long position) {
  if (fail_ || bad_) return;
  // Example: with 10 bytes, -5 goes to 0 and 50 goes to 10.
  size_t to = position < 0 ? 0 : static_cast<size_t>(position);
  if (to > size_) to = size_;
  // Inside the loaded bytes, including just past them, only `next_` moves. For a given string this
  // always holds, because the window covers all of size_.
  if (to >= base_ && to <= base_ + static_cast<size_t>(limit_ - window_.data())) {
    next_ = window_.data() + (to - base_);
  } else {
    // An empty window at `to` makes the next Refill read from there, since nothing is consumed and
    // no byte is kept.
    base_ = to;
    next_ = limit_ = window_.data();
  }
  lastWasByte_ = false;
  SetLimit();
}

void TByteInStream::clear() {
  // `bad_` is not touched, so a broken stream stays on the slow path.
  eof_ = false;
  fail_ = false;
  SetLimit();
}

void TByteInStream::SetBroken() {
  bad_ = true;
  SetLimit();
}

int TByteInStream::LineOfPosition(long position) const {
  if (position <= 0) return 0;
  size_t end = static_cast<size_t>(position) > size_ ? size_ : static_cast<size_t>(position);
  // Each LF before the last consumed byte starts a further line.
  size_t counted = end > 0 ? end - 1 : 0;
  int line = 1;
  if (fd_ < 0) return line + CountLineFeeds(window_.data(), counted);
  std::string block(kBlockSize, '\0');
  // Reads from the start with its own buffer and pread, so the stream's window and position stay
  // unchanged. A read error or a short file stops the count early.
  for (size_t at = 0; at < counted;) {
    ssize_t n = ReadAt(fd_, block.data(), std::min(block.size(), counted - at), at);
    if (n <= 0) break;
    line += CountLineFeeds(block.data(), static_cast<size_t>(n));
    at += static_cast<size_t>(n);
  }
  return line;
}

std::string TByteInStream::BytesAt(uint64_t position, size_t count) const {
  if (position >= size_) return std::string();
  // Example: with 10 bytes, position 8 and count 5, only 2 are returned.
  count = static_cast<size_t>(std::min<uint64_t>(count, size_ - position));
  if (fd_ < 0) return window_.substr(static_cast<size_t>(position), count);
  std::string bytes(count, '\0');
  size_t got = 0;
  while (got < count) {
    ssize_t n = ReadAt(fd_, bytes.data() + got, count - got, static_cast<size_t>(position) + got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // A read error or a shorter file gives fewer bytes than asked for.
  bytes.resize(got);
  return bytes;
}

TByteOutStream& TByteOutStream::operator<<(int32_t value) {
  // 16 bytes hold the longest int32_t text, "-2147483648", which has 11 characters.
  char buffer[16];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  write(buffer, static_cast<size_t>(end - buffer));
  return *this;
}

TByteOutStream& TByteOutStream::operator<<(uint32_t value) {
  char buffer[16];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  write(buffer, static_cast<size_t>(end - buffer));
  return *this;
}
