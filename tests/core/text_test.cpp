/*
 * Checks the arvel text helpers. AtoL reads digits like the C runtime but wraps to 32 bits, and
 * AtoLExact reads into 64 bits and stops at kExactLimit. Also covered are 16-bit narrowing,
 * formatting and copying that stop at the buffer's end, StrFormat with no length limit, ASCII-only
 * case-insensitive comparing, and wrapping arithmetic.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "framework/core/text.h"

using namespace arvel;

// Leading whitespace and one sign are skipped, and reading stops at the first non-digit; a sign
// not directly followed by a digit gives 0. Overflow wraps modulo 2^32, so "2147483648" (2^31)
// reads as INT32_MIN and "4294967297" (2^32 + 1) reads as 1.
TEST(AtoL, ReadsLikeTheCRuntime) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"42", 42},          {"  \t\n-17xyz", -17}, {"+9", 9},           {"abc", 0},
      {"", 0},             {"- 5", 0},            {"12 34", 12},       {"0009", 9},
      {"2147483647", INT32_MAX}, {"2147483648", INT32_MIN}, {"4294967297", 1}, {"-2147483648", INT32_MIN},
      {"99999999999999999999", 1661992959},  // 10^20 - 1 modulo 2^32
  };
  for (const Case& c : cases) EXPECT_EQ(AtoL(c.text), c.value) << "'" << c.text << "'";
  EXPECT_EQ(AtoL(static_cast<const char*>(nullptr)), 0);
}

TEST(AtoL, ReadsTheSameNumberExactlyWithoutTheWrap) {
  struct Case {
    const char* text;
    int64_t value;
  } cases[] = {
      {"42", 42},           {"  \t\n-17xyz", -17},   {"+9", 9},  {"abc", 0},   {"", 0},  {"- 5", 0},
      {"0009", 9},          {"2147483648", 2147483648},         {"4294967297", 4294967297},
      {"-99999999999", -99999999999},
      // However many digits: past every field, never back into one.
      {"99999999999999999999999", kExactLimit}, {"-1000000000000000000000000000000", -kExactLimit},
  };
  for (const Case& c : cases) EXPECT_EQ(AtoLExact(c.text), c.value) << "'" << c.text << "'";
}

TEST(AtoL, NarrowsToSixteenBitsWhereAsked) {
  // Narrowing wraps modulo 2^16: 70000 - 65536 = 4464, and 32768 - 65536 = -32768.
  EXPECT_EQ(AtoI16("70000"), 4464);
  EXPECT_EQ(AtoI16("32768"), -32768);
  EXPECT_EQ(AtoI16("-1"), -1);
  EXPECT_EQ(AtoI16("letters"), 0);
  EXPECT_EQ(Narrow16(65535), -1);
}

TEST(FormatBounded, NeverWritesPastTheBufferAndAlwaysTerminates) {
  char buffer[8];
  std::memset(buffer, 'X', sizeof buffer);
  // With room for 5 bytes, only "#300" and the terminator are written. The result is the 4
  // characters written, not the length of the full formatted text.
  EXPECT_EQ(FormatBounded(buffer, 5, "#%d: %s", 3001, "The Hall"), 4u);
  EXPECT_STREQ(buffer, "#300");
  EXPECT_EQ(buffer[5], 'X');  // untouched past the length

  EXPECT_EQ(FormatBounded(buffer, sizeof buffer, "%s", "ab"), 2u);
  EXPECT_STREQ(buffer, "ab");
  EXPECT_EQ(FormatBounded(buffer, 1, "%s", "ab"), 0u);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(FormatBounded(buffer, 0, "%s", "ab"), 0u);

  EXPECT_EQ(CopyBounded(buffer, 4, "abcdef"), 3u);
  EXPECT_STREQ(buffer, "abc");
}

TEST(StrFormat, GrowsToAnyLength) {
  std::string long_text(5000, 'a');
  EXPECT_EQ(StrFormat("%s!", long_text.c_str()).size(), 5001u);
  EXPECT_EQ(StrFormat("%d|%d", 1, -2), "1|-2");
}

TEST(StrICmp, IgnoresAsciiCaseOnly) {
  EXPECT_EQ(StrICmp("AREA", "area"), 0);
  EXPECT_TRUE(StrIEqual("MobProgs", "MOBPROGS"));
  EXPECT_LT(StrICmp("abc", "ABD"), 0);
  EXPECT_GT(StrICmp("abcd", "ABC"), 0);
  EXPECT_NE(StrICmp("\xC9", "\xE9"), 0);  // accented letters are not folded
}

TEST(WrapArithmetic, WrapsWithoutUndefinedBehaviour) {
  EXPECT_EQ(AddWrap(INT32_MAX, 1), INT32_MIN);
  // (2^31 - 1) * 10 = 5 * 2^32 - 10, which wraps to -10. INT32_MIN has no positive counterpart, so
  // negating it gives itself.
  EXPECT_EQ(MulWrap(INT32_MAX, 10), -10);
  EXPECT_EQ(NegWrap(INT32_MIN), INT32_MIN);
}
