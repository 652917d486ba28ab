/*
 * C run-time style number parsing and bounded text helpers. AtoL and AtoLExact share DigitsStart
 * for skipping blanks and the sign, then differ on overflow: AtoL accumulates in unsigned 32 bits
 * and wraps, while AtoLExact saturates at kExactLimit. FormatBounded, CopyBounded and StrFormat
 * wrap vsnprintf or memcpy with explicit size limits.
 */
#include "framework/core/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <charconv>
#include <cstring>
#include <vector>

namespace arvel {

namespace {

// Where atol's digits start: after the leading blanks and one sign.
size_t DigitsStart(std::string_view text, bool& negative) {
  size_t i = 0;
  while (i < text.size() && IsCBlank(static_cast<unsigned char>(text[i]))) ++i;
  // Only '-' sets negative, so "+5" and "5" both read 5; a second sign stops the digits and gives
  // 0.
  negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  return i;
}

}  // namespace

int32_t AtoL(std::string_view text) {
  bool negative = false;
  // Unsigned accumulation makes overflow wrap with defined behaviour: "4294967297" gives 1.
  uint32_t value = 0;
  for (size_t i = DigitsStart(text, negative); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10u + static_cast<uint32_t>(text[i] - '0');
  // Negation is done in unsigned arithmetic: "-1" becomes 0xFFFFFFFF, which Wrap32 reads as -1.
  if (negative) value = 0u - value;
  return Wrap32(value);
}

int32_t AtoL(const char* text) { return text ? AtoL(std::string_view(text)) : 0; }

int16_t AtoI16(std::string_view text) { return Narrow16(AtoL(text)); }

int64_t AtoLExact(std::string_view text) {
  bool negative = false;
  size_t i = DigitsStart(text, negative);
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value > kExactLimit / 10 ? kExactLimit : std::min<int64_t>(value * 10 + (text[i] - '0'), kExactLimit);
  return negative ? -value : value;
}

size_t FormatBounded(char* buffer, size_t length, const char* format, ...) {
  if (!buffer || length == 0) return 0;
  va_list args;
  va_start(args, format);
  // vsnprintf returns the length the full text would need, not what was stored.
  int n = std::vsnprintf(buffer, length, format, args);
  va_end(args);
  if (n < 0) {
    buffer[0] = '\0';
    return 0;
  }
  size_t stored = static_cast<size_t>(n);
  // Clamped on truncation: "hello" into length 4 stores "hel" and returns 3.
  return stored < length ? stored : length - 1;
}

size_t CopyBounded(char* buffer, size_t length, std::string_view text) {
  if (!buffer || length == 0) return 0;
  size_t n = text.size() < length - 1 ? text.size() : length - 1;
  if (n) std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return n;
}

std::string StrFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // A first pass with a null buffer only measures. The copy is needed because a va_list cannot be
  // read twice.
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string result;
  // A zero or negative length (empty output or a format error) returns an empty string.
  if (n > 0) {
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    result.assign(buffer.data(), static_cast<size_t>(n));
  }
  va_end(args);
  return result;
}

void AppendDecimal(std::string& out, int32_t value) {
  char digits[12];
  // 12 bytes hold "-2147483648" (11 characters). to_chars writes no terminator, so the text is
  // appended up to ptr.
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// c_str() stops at the first NUL, so "a\0b" appends just "a".
void AppendCString(std::string& out, const std::string& text) { out.append(text.c_str()); }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

int StrICmp(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(AsciiLower(a[i]));
    unsigned char y = static_cast<unsigned char>(AsciiLower(b[i]));
    // Bytes are compared after lowering, so "_" (0x5F) sorts before "A" (read as 'a', 0x61).
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // Equal up to the shorter length: the shorter text sorts first.
  return a.size() < b.size() ? -1 : 1;
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

}  // namespace arvel
