// The text form of flag sets.
#include "area/records/flag_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Builds the expected text when all 32 bits are set: each power of two from 1 up to 2147483648,
// low to high, joined by "|". The whole string is 198 characters long.
std::string AllBits() {
  std::string text;
  for (int bit = 0; bit < 32; ++bit) {
    if (bit) text += "|";
    text += std::to_string(1ull << bit);
  }
  return text;
}

// The cases show how Str2Flag reads text. Each "|" field is read as a leading decimal number.
// Empty fields are skipped. A field with trailing text ("2x") or a space ends the reading. A
// leading space, a minus sign, or a value above 32 bits gives 0. Values from 2^31 to 2^32-1 wrap
// into negative int32.
TEST(FlagText, TextToFlags) {
  struct Case {
    const char* text;
    int32_t flags;
  } cases[] = {
      {"1|2|4", 7},       {"12abc", 12},     {"1||2", 3}, {"", 0},       {"-1", 0},  {"4|4", 4},
      {"1|", 1},          {"|8", 8},         {"5 |2", 5}, {"0", 0},      {"3|5", 7}, {"2147483648", INT32_MIN},
      {"4294967295", -1}, {"4294967296", 0}, {" 1", 0},   {"1|2x|4", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(Str2Flag(c.text), c.flags) << '"' << c.text << '"';
  EXPECT_EQ(Str2Flag(static_cast<const char*>(nullptr)), 0);
  // The string_view overload stops at the embedded NUL, so "|4" is never read.
  EXPECT_EQ(Str2Flag(std::string_view("1|2\0|4", 6)), 3);
}

// Set bits are written as decimal powers of two from low to high, and zero is written as "0". Both
// modes give the same text, so INT32_MIN prints as its unsigned value.
TEST(FlagText, FlagsToText) {
  struct Case {
    int32_t flags;
    std::string text;
  } cases[] = {
      {0, "0"},
      {5, "1|4"},
      {1, "1"},
      {0x41, "1|64"},
      {INT32_MIN, "2147483648"},
      {INT32_MIN | 1, "1|2147483648"},
      {0x40000000, "1073741824"},
      {-1, AllBits()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Flags2Str(TAreaApp::MercMode, c.flags), c.text) << c.flags;
    EXPECT_EQ(Flags2Str(TAreaApp::QXMode, c.flags), c.text) << c.flags;
  }
  EXPECT_EQ(AllBits().size(), 198u);
}

// The function writes at most kFlagTextSize bytes into the caller's buffer, and a null buffer is
// accepted.
TEST(FlagText, FlagsToTextFillsTheCallersBuffer) {
  char buffer[kFlagTextSize + 8];
  std::memset(buffer, '#', sizeof buffer);
  Flags2Str(TAreaApp::QXMode, buffer, -1);
  EXPECT_EQ(std::string(buffer), AllBits());
  for (size_t i = kFlagTextSize; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << i;

  Flags2Str(TAreaApp::QXMode, buffer, 0);
  EXPECT_STREQ(buffer, "0");
  Flags2Str(TAreaApp::QXMode, nullptr, 5);
}

TEST(FlagText, TextAndFlagsRoundTrip) {
  for (int32_t flags : {0, 1, 6, 0x7FFFFFFF, INT32_MIN, -1, 0x12345678}) {
    EXPECT_EQ(Str2Flag(Flags2Str(TAreaApp::MercMode, flags)), flags) << flags;
  }
}

}  // namespace
