// Number and text helpers with the C run-time semantics the area code relies on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace arvel {

// atol: leading blanks (space, \t \n \v \f \r), one optional sign, then digits up
// to the first other character. No digits give 0. The value wraps in 32 bits.
int32_t AtoL(std::string_view text);
// The same, read from a zero-terminated buffer.
int32_t AtoL(const char* text);
// atoi: the same as AtoL on this platform (int is 32 bits).
inline int32_t AtoI(std::string_view text) { return AtoL(text); }
inline int32_t AtoI(const char* text) { return AtoL(text); }
// The low 16 bits of AtoL, read as a signed number (70000 gives 4464).
int16_t AtoI16(std::string_view text);
// The number AtoL reads, without the wrap: it stops growing at
// +-kExactLimit, far past any field, however many digits follow.
inline constexpr int64_t kExactLimit = 1000000000000000000;
int64_t AtoLExact(std::string_view text);

// Low 16 bits of a 32-bit value as a signed number, without undefined behaviour.
inline int16_t Narrow16(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
}
// 32-bit wrapping arithmetic.
inline int32_t Wrap32(uint32_t value) { return static_cast<int32_t>(value); }
inline int32_t AddWrap(int32_t a, int32_t b) {
  return Wrap32(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t MulWrap(int32_t a, int32_t b) {
  return Wrap32(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int32_t NegWrap(int32_t a) { return Wrap32(0u - static_cast<uint32_t>(a)); }

// printf-style formatting into a caller's buffer of `length` bytes: never writes
// past it, cuts the text at length-1 characters and always terminates it (when
// length is at least 1). Returns the number of characters stored.
size_t FormatBounded(char* buffer, size_t length, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Copy a text into a caller's buffer with the same bounds.
size_t CopyBounded(char* buffer, size_t length, std::string_view text);

// printf-style formatting into a growable string.
std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends as "%d" and "%s" of a C string would (the text up to its first NUL
// byte), without the cost of formatting: list lines are made by the
// hundred thousand.
void AppendDecimal(std::string& out, int32_t value);
void AppendCString(std::string& out, const std::string& text);

// ASCII case-insensitive comparison: <0, 0, >0 like stricmp. Bytes 0x80-0xFF
// compare as they are.
int StrICmp(std::string_view a, std::string_view b);
inline bool StrIEqual(std::string_view a, std::string_view b) { return StrICmp(a, b) == 0; }
char AsciiLower(char c);
char AsciiUpper(char c);

// A text for a field written on one line: each CR and LF becomes a space.
std::string OneLine(std::string_view text);

// The blanks of the C locale's isspace.
inline bool IsCBlank(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }

}  // namespace arvel
