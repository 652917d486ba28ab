/*
 * Converts between Windows-1252 byte strings and Qt text, one character per byte, and converts
 * line endings for multi-line edits. Bytes outside 0x80-0x9F map to the same code point. That
 * range goes through kHigh, and ByteOf searches kHigh for the way back. FromQt writes '?' for a
 * character found in neither way.
 */
#include "framework/gui/cp1252.h"

namespace arvel {
namespace {

// Characters of bytes 0x80-0x9F; the unused bytes keep their Latin-1 value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte of a character, or -1 when the code page lacks it.
int ByteOf(char16_t c) {
  // ASCII and 0xA0-0xFF are their own byte; anything else is looked up in the table, so a
  // character above 0xFF that is not there gives -1.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

QString ToQt(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char b : bytes) {
    auto u = static_cast<unsigned char>(b);
    text.append(QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u)));
  }
  return text;
}

std::string FromQt(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    int b = ByteOf(c.unicode());
    bytes.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return bytes;
}

bool IsCp1252(QChar c) { return ByteOf(c.unicode()) >= 0; }

int CountNonCp1252(const QString& text) {
  int n = 0;
  for (QChar c : text)
    if (!IsCp1252(c)) ++n;
  return n;
}

QString WithoutNonCp1252(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text)
    if (IsCp1252(c)) kept.append(c);
  return kept;
}

std::string CrLfToLf(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only a CR directly followed by LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR is
    // kept.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out.push_back(bytes[i]);
  }
  return out;
}

std::string LfToCrLf(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (char c : bytes) {
    // No CR is added when the output already ends in one, so "a\r\nb" stays as it is instead of
    // getting a second CR.
    if (c == '\n' && (out.empty() || out.back() != '\r')) out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace arvel
