// The reading primitives of the area-file reader and the load-error report.
//
// Texts and lines are collected into growable strings and accepted whole,
// whatever their length. Chains of "|" and "-" are read in loops, not by
// recursion, so a long chain in a damaged file cannot exhaust the stack.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "area/area_document.h"
#include "area/records/flag_text.h"
#include "framework/core/text.h"
#include "framework/core/txowl.h"

namespace {

constexpr int kEnd = TByteInStream::End;

bool IsBlank(int c) { return c != kEnd && arvel::IsCBlank(static_cast<unsigned char>(c)); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsUpper(int c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(int c) { return c >= 'a' && c <= 'z'; }

int SkipBlanks(TByteInStream& in) {
  int c;
  do {
    c = in.get();
  } while (IsBlank(c));
  return c;
}

// Leaves a byte that ended a token for the next read; a space is consumed.
void PutBackUnlessSpace(TByteInStream& in, int c) {
  if (c != ' ' && c != kEnd) in.putback();
}

// The usual number, read in place: blanks, a sign, at most 18 digits (no
// bound to clamp to) and an ending byte other than '|', all within the bytes
// ready. Anything else is left, unread, to the loop of ReadNumber.
bool ReadPlainNumber(TByteInStream& in, uint32_t& value, int64_t& exact) {
  std::string_view ready = in.Ready();
  size_t i = 0;
  while (i < ready.size() && arvel::IsCBlank(static_cast<unsigned char>(ready[i]))) ++i;
  bool negative = i < ready.size() && ready[i] == '-';
  if (i < ready.size() && (ready[i] == '-' || ready[i] == '+')) ++i;
  size_t first = i;
  int64_t whole = 0;
  while (i < ready.size() && IsDigit(ready[i]) && i - first < 18) whole = whole * 10 + (ready[i++] - '0');
  if (i == first || i == ready.size() || IsDigit(ready[i]) || ready[i] == '|') return false;
  int c = static_cast<unsigned char>(ready[i]);
  in.Consume(i + 1);
  PutBackUnlessSpace(in, c);
  exact = negative ? -whole : whole;
  value = static_cast<uint32_t>(exact);  // wraps as the loop's sum does
  return true;
}

// The number's text as it stands from `start` to where reading stopped, cut
// to a readable length.
std::string NumberAsWritten(const TByteInStream& in, long start) {
  constexpr size_t kShown = 40;
  long end = in.tellg();  // -1 when reading ended at the end of the file
  uint64_t stop = end < 0 ? in.Size() : static_cast<uint64_t>(end);
  if (start < 0 || stop <= static_cast<uint64_t>(start)) return std::string();
  uint64_t length = std::min<uint64_t>(stop - static_cast<uint64_t>(start), kShown + 1);
  std::string text = in.BytesAt(static_cast<uint64_t>(start), static_cast<size_t>(length));
  while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) text.pop_back();  // the space that ended it
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return text;
}

// The load error of a number its field cannot hold.
std::string Outside(const std::string& shown, const TNumberBound& bound) {
  return "Number " + shown + " is outside " + std::to_string(bound.low) + " to " + std::to_string(bound.high);
}

}  // namespace

char TAreaDocument::fread_letter(TByteInStream& in) {
  int c = SkipBlanks(in);
  return c == kEnd ? static_cast<char>(0xFF) : static_cast<char>(c);
}

int32_t TAreaDocument::fread_number(TByteInStream& in, const char* op) {
  int64_t exact = 0;
  long start = -1;
  return ReadNumber(in, op, exact, start);
}

int32_t TAreaDocument::ReadNumber(TByteInStream& in, const char* op, int64_t& exact, long& start) {
  // The 32-bit value wraps as it always did; `exact` follows the true value
  // (held at kNumberBound) so that a field can refuse what does not fit.
  uint32_t total = 0;
  if (ReadPlainNumber(in, total, exact)) return arvel::Wrap32(total);
  exact = 0;
  for (;;) {
    int c = SkipBlanks(in);
    if (start < 0 && c != kEnd) start = in.tellg() - 1;
    bool negative = false;
    if (c == '+') {
      c = in.get();
    } else if (c == '-') {
      negative = true;
      c = in.get();
    }
    if (!IsDigit(c)) SyntaxError(&in, op, "Bad number format");
    uint32_t number = 0;
    int64_t whole = 0;
    while (IsDigit(c)) {
      number = number * 10u + static_cast<uint32_t>(c - '0');
      whole = whole > kNumberBound / 10 ? kNumberBound : std::min(whole * 10 + (c - '0'), kNumberBound);
      c = in.get();
    }
    if (negative) {
      number = 0u - number;
      whole = -whole;
    }
    total += number;
    exact = std::clamp(exact + whole, -kNumberBound, kNumberBound);
    // "|" adds the number that follows.
    if (c == '|') continue;
    PutBackUnlessSpace(in, c);
    return arvel::Wrap32(total);
  }
}

// A number that does not fit its field is shown by its value, or where the
// value passed the reader's bound, by its text.
std::string TAreaDocument::NumberShown(const TByteInStream& in, int64_t exact, long start) {
  if (exact > -kNumberBound && exact < kNumberBound) return std::to_string(exact);
  return NumberAsWritten(in, start);
}

int32_t TAreaDocument::fread_within(TByteInStream& in, const char* op, const TNumberBound& bound) {
  int64_t exact = 0;
  long start = -1;
  ReadNumber(in, op, exact, start);
  if (!bound.Holds(exact))
    SyntaxError(&in, op, Outside(NumberShown(in, exact, start), bound));
  // A flag set past 2147483647 is its bits.
  return arvel::Wrap32(static_cast<uint32_t>(exact));
}

int16_t TAreaDocument::fread_number16(TByteInStream& in, const char* op) {
  return static_cast<int16_t>(fread_within(in, op, kShortBound));
}

int16_t TAreaDocument::fread_vnum(TByteInStream& in, const char* op) {
  int64_t exact = 0;
  long start = -1;
  ReadNumber(in, op, exact, start);
  if (exact != 0 && (exact < 1 || exact > INT16_MAX))
    SyntaxError(&in, op, "Vnum " + NumberShown(in, exact, start) + " is outside 1 to 32767");
  return static_cast<int16_t>(exact);
}

std::string TAreaDocument::fread_string(TByteInStream& in, const char* op) {
  int c = SkipBlanks(in);
  std::string text;
  if (c != '~' && c != kEnd) {
    text += static_cast<char>(c);
    c = in.AppendUntil(text, '~');
  }
  if (c == kEnd) SyntaxError(&in, op, "Unexpected End of File");
  // Appending leaves spare capacity (a short text grows to 30 bytes, a text
  // read across two blocks to twice its first part); the record keeps the
  // text as long as the document lives.
  text.shrink_to_fit();
  return text;
}

std::string TAreaDocument::fread_to_eol(TByteInStream& in) {
  std::string line;
  int c = in.AppendUntil(line, [](int byte) { return byte == '\n' || byte == '\r'; });
  // Kept by the record: no spare capacity (as in fread_string).
  line.shrink_to_fit();
  if (c == kEnd) return line;
  do {
    c = in.get();
  } while (c == '\n' || c == '\r');
  if (c != kEnd) in.putback();
  return line;
}

std::string TAreaDocument::fread_word(TByteInStream& in, const char* op) {
  int c = SkipBlanks(in);
  std::string word;
  if (c == kEnd) return word;
  int close = 0;  // the closing quote; 0 for a word that a blank ends
  if (c == '\'' || c == '"')
    close = c;
  else
    word += static_cast<char>(c);
  for (;;) {
    c = in.get();
    if (c == kEnd) return word;
    if (close ? c == close : IsBlank(c)) {
      if (!close) in.putback();
      return word;
    }
    if (word.size() >= kWordLength) SyntaxError(&in, op, "Word too long");
    word += static_cast<char>(c);
  }
}

int32_t TAreaDocument::fread_flag(TByteInStream& in, const char* op) {
  int64_t exact = 0;
  long start = -1;
  return ReadFlag(in, op, exact, start);
}

int32_t TAreaDocument::ReadFlag(TByteInStream& in, const char* op, int64_t& exact, long& start) {
  // A value reads as s1*(t1 + s2*(t2 + ...)): each "-" negates everything
  // after it, each "|" adds the next term.
  uint32_t total = 0;
  uint32_t sign = 1;
  exact = 0;
  for (;;) {
    int c = SkipBlanks(in);
    if (start < 0 && c != kEnd) start = in.tellg() - 1;
    if (c == '-') {
      sign = 0u - sign;
      continue;
    }
    uint32_t number = 0;
    int64_t whole = 0;
    if (!IsDigit(c)) {
      while (IsUpper(c) || IsLower(c)) {
        if (IsLower(c) && c > 'e') SyntaxError(&in, op, "Invalid flag character");
        number |= static_cast<uint32_t>(flag_convert(static_cast<char>(c)));
        c = in.get();
      }
      whole = number;
    }
    while (IsDigit(c)) {
      number = number * 10u + static_cast<uint32_t>(c - '0');
      whole = whole > kNumberBound / 10 ? kNumberBound : std::min(whole * 10 + (c - '0'), kNumberBound);
      c = in.get();
    }
    total += sign * number;
    exact = std::clamp(exact + (sign == 1 ? whole : -whole), -kNumberBound, kNumberBound);
    if (c == '|') continue;
    PutBackUnlessSpace(in, c);
    return static_cast<int32_t>(total);
  }
}

int32_t TAreaDocument::fread_value(TByteInStream& in, const char* op) {
  int64_t exact = 0;
  long start = -1;
  int32_t value = ReadFlag(in, op, exact, start);
  if (!kFlagsBound.Holds(exact))
    SyntaxError(&in, op, Outside(NumberShown(in, exact, start), kFlagsBound));
  return value;
}

int32_t TAreaDocument::flag_convert(char letter) {
  if (IsUpper(letter)) return static_cast<int32_t>(1u << (letter - 'A'));
  if (letter >= 'a' && letter <= 'e') return static_cast<int32_t>(1u << (letter - 'a' + 26));
  return 0;
}

std::string TAreaDocument::LoadReport(const std::string& op, int line, const std::string& bug) const {
  // The report keeps within the 511 characters of its buffer: a long last
  // success gives way first, so the operation, line and bug stay readable.
  constexpr size_t kReportLength = 511;
  auto compose = [&](const std::string& last) {
    return arvel::StrFormat("Section: #%s\r\nLast Success: %s\r\nOperation: %s\r\nLine: %d\r\n Bug: %s",
                            szSection.c_str(), last.c_str(), op.c_str(), line, bug.c_str());
  };
  std::string report = compose(szLastSuccess);
  if (report.size() > kReportLength) {
    size_t excess = report.size() - kReportLength;
    std::string last = szLastSuccess.substr(0, szLastSuccess.size() > excess ? szLastSuccess.size() - excess : 0);
    report = compose(last);
    if (report.size() > kReportLength) report.resize(kReportLength);
  }
  return report;
}

void TAreaDocument::SyntaxError(TByteInStream* in, const std::string& op, const std::string& bug) {
  int line = 0;
  if (in && !in->bad()) {
    // The line of the last byte consumed; a byte put back is not consumed.
    in->clear();
    line = in->LineOfPosition(in->tellg());
  }
  throw TXOwl(LoadReport(op, line, bug));
}

int32_t TAreaDocument::Str2Flag(const char* text) { return ::Str2Flag(text); }

void TAreaDocument::Flags2Str(TAreaApp::currMode mode, char* buffer, int32_t value) {
  ::Flags2Str(mode, buffer, value);
}
