#include "framework/core/byte_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

std::optional<uint64_t> TByteInStream::RegularFileSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

std::unique_ptr<TByteInStream> TByteInStream::OpenFile(const std::string& path, uint64_t limit) {
  if (!RegularFileSize(path)) return nullptr;
  // Not blocking, should the name have become a pipe since.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= limit;
  std::string bytes;
  if (ok) bytes.reserve(static_cast<size_t>(st.st_size));
  std::vector<char> buffer(1 << 16);
  while (ok) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    // A file that grew past the limit while it was read.
    if (static_cast<uint64_t>(n) > limit - bytes.size()) ok = false;
    else bytes.append(buffer.data(), static_cast<size_t>(n));
  }
  ::close(fd);
  if (!ok) return nullptr;
  return std::make_unique<TByteInStream>(std::move(bytes));
}

int TByteInStream::get() {
  if (fail_ || bad_) {
    lastWasByte_ = false;
    return End;
  }
  if (pos_ >= data_.size()) {
    eof_ = true;
    fail_ = true;
    lastWasByte_ = false;
    return End;
  }
  lastWasByte_ = true;
  return static_cast<unsigned char>(data_[pos_++]);
}

int TByteInStream::peek() const {
  if (fail_ || bad_ || pos_ >= data_.size()) return End;
  return static_cast<unsigned char>(data_[pos_]);
}

void TByteInStream::putback() {
  if (!lastWasByte_ || pos_ == 0 || bad_) return;
  --pos_;
  lastWasByte_ = false;
}

long TByteInStream::tellg() const {
  if (fail_ || bad_) return -1;
  return static_cast<long>(pos_);
}

void TByteInStream::seekg(long position) {
  if (fail_ || bad_) return;
  if (position < 0) position = 0;
  pos_ = static_cast<size_t>(position) > data_.size() ? data_.size() : static_cast<size_t>(position);
  lastWasByte_ = false;
}

void TByteInStream::clear() {
  eof_ = false;
  fail_ = false;
}

int TByteInStream::LineOfPosition(long position) const {
  if (position <= 0) return 0;
  size_t end = static_cast<size_t>(position) > data_.size() ? data_.size() : static_cast<size_t>(position);
  int line = 1;
  // Each LF before the last consumed byte starts a further line.
  for (size_t i = 0; i + 1 < end; ++i)
    if (data_[i] == '\n') ++line;
  return line;
}

TByteOutStream& TByteOutStream::operator<<(int32_t value) {
  char buffer[16];
  int n = std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
  write(buffer, static_cast<size_t>(n));
  return *this;
}

TByteOutStream& TByteOutStream::operator<<(uint32_t value) {
  char buffer[16];
  int n = std::snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned>(value));
  write(buffer, static_cast<size_t>(n));
  return *this;
}
