// The reading primitives of the area-file reader and the load-error report.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "area/area_document.h"
#include "framework/core/byte_stream.h"
#include "framework/core/txowl.h"
#include "tests/area/reader_test_support.h"
#include "tests/support/test_support.h"

namespace {

using arvel::test::Report;

// What is left of the stream after a read.
std::string Rest(TByteInStream& in) {
  std::string rest;
  // Rest drains the stream one byte at a time until End, so after a read it shows exactly where
  // the next read would start; it consumes everything, so a case calls it only once it is done
  // reading.
  for (int c = in.get(); c != TByteInStream::End; c = in.get()) rest += static_cast<char>(c);
  return rest;
}

// The text of the load error a read raises; empty when it raises none.
template <class Read>
std::string ErrorOf(Read read) {
  // Only TXOwl is caught, so any other exception escapes and fails the test; a read that returns
  // normally yields an empty string, which is why an expected "" below means no error at all.
  try {
    read();
  } catch (const TXOwl& error) {
    return error.why();
  }
  return {};
}

// The fixture fixes the section and last success that every report names, so a case only needs to
// supply the line and the bug text; every read passes "op" as its operation.
struct Tokenizer : ::testing::Test {
  TAreaDocument doc;
  void SetUp() override {
    doc.szSection = "ROOMS";
    doc.szLastSuccess = "The Hall";
  }
  // Building the whole expected report with the shared Report helper makes each test compare the
  // full text, not just search it for the bug.
  std::string ExpectedError(int line, const std::string& bug) { return Report("ROOMS", "The Hall", "op", line, bug); }
};

TEST_F(Tokenizer, LetterSkipsBlanksAndGivesFFAtTheEnd) {
  // The six leading bytes are the blanks the reader skips (space, tab, CR, LF, VT, FF); the byte
  // above 127 after the letter must come back as itself, not be skipped as a blank or taken as the
  // end.
  TByteInStream in(std::string(" \t\r\n\v\fX\x80"));
  EXPECT_EQ(TAreaDocument::fread_letter(in), 'X');
  EXPECT_EQ(static_cast<unsigned char>(TAreaDocument::fread_letter(in)), 0x80);
  // Past the last byte the letter read gives 0xFF rather than End; the second stream shows that a
  // run of nothing but blanks gives the same.
  EXPECT_EQ(static_cast<unsigned char>(TAreaDocument::fread_letter(in)), 0xFF);
  TByteInStream empty(std::string("  \r\n"));
  EXPECT_EQ(static_cast<unsigned char>(TAreaDocument::fread_letter(empty)), 0xFF);
}

struct NumberCase {
  const char* text;
  int32_t value;
  const char* rest;  // what the next read starts at
};

TEST_F(Tokenizer, NumbersSignsSumsAndWhatFollows) {
  // Exactly one blank after the digits is consumed, while a second blank, a line end or any other
  // byte stays for the next read; '|' joins terms into a sum with blanks and line ends skipped
  // after it, e.g. "-12|3" is -12 + 3 = -9 and "1|\r\n-2 z" is 1 + -2 = -1; "4294967297" is 2 to
  // the 32nd plus 1 and keeps only the 1.
  const NumberCase cases[] = {
      {"  -12|3", -9, ""},
      {"+7", 7, ""},
      {"12 x", 12, "x"},
      {"12  x", 12, " x"},
      {"12\r\nx", 12, "\r\nx"},
      {"12~", 12, "~"},
      {"1|2|4 ", 7, ""},
      {"4|4", 8, ""},
      {"1| 2", 3, ""},
      {"1|\r\n-2 z", -1, "z"},
      {"007", 7, ""},
      {"2147483647", 2147483647, ""},
      {"2147483648", INT32_MIN, ""},  // wraps in 32 bits
      {"4294967297", 1, ""},
      {"-2147483648", INT32_MIN, ""},
      {"70000", 70000, ""},
  };
  for (const NumberCase& c : cases) {
    // Each case gets its own stream, so a rest left over by one case cannot leak into the next.
    TByteInStream in{std::string(c.text)};
    EXPECT_EQ(doc.fread_number(in, "op"), c.value) << c.text;
    EXPECT_EQ(Rest(in), c.rest) << c.text;
  }
}

// A number that lies within the bytes ready is read in place, one that a
// file block's end cuts (or a chain, or a long one) byte by byte: both must
// give the same value, the same range check and the same rest.
TEST_F(Tokenizer, NumbersReadTheSameWhereverABlockEnds) {
  // wrapped reduces a value modulo 2 to the 32nd and reads it back as signed, which is what a
  // 32-bit sum holds after overflow, so the long cases need no hand-computed constants.
  auto wrapped = [](uint64_t n) { return static_cast<int32_t>(static_cast<uint32_t>(n)); };
  const NumberCase cases[] = {
      {"12 x", 12, "x"},
      {"\t-12\r\nx", -12, "\r\nx"},
      {"+7~", 7, "~"},
      {"1|2 x", 3, "x"},
      {"-1|-2 x", -3, "x"},
      {"123456789012345678 x", wrapped(123456789012345678u), "x"},
      {"1234567890123456789 x", wrapped(1234567890123456789u), "x"},
      {"99999999999999999999 x", 1661992959, "x"},  // the value modulo 2 to the 32nd
  };
  // The test takes a file block to be 64 KiB: writing block - cut blanks before the text puts the
  // first cut bytes of the number in one block and the rest in the next, and cut runs from 0 (the
  // number starts the second block) to the full length (it ends the first).
  const size_t block = size_t{1} << 16;
  arvel::test::TempDir dir;
  for (const NumberCase& c : cases) {
    std::string text = c.text;
    TByteInStream whole{text};
    // The in-memory read, with every byte ready at once, is the reference that each cut file must
    // match.
    EXPECT_EQ(doc.fread_number(whole, "op"), c.value) << c.text;
    EXPECT_EQ(Rest(whole), c.rest) << c.text;
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      SCOPED_TRACE(testing::Message() << "[" << c.text << "] cut after " << cut);
      std::string path = dir.File("cut.are");
      arvel::test::WriteFile(path, std::string(block - cut, ' ') + text);
      auto in = TByteInStream::OpenFile(path);
      ASSERT_TRUE(in);
      EXPECT_EQ(doc.fread_number(*in, "op"), c.value);
      EXPECT_EQ(Rest(*in), c.rest);
    }
  }
  // The range check of a 16-bit field sees the true value, cut or not; a
  // number past what the reader counts is shown as it stands, cut after 40
  // characters, also where the file ends with it.
  const std::string nines(45, '9');
  // An empty error means the number fits; -32768 is the lowest value accepted, 32768 one past the
  // highest; the padded "+000...1000000" case is shown without its sign and leading zeros, while
  // the '|' chain is shown as written.
  const struct {
    std::string text;
    std::string error;
  } ranges[] = {{"-32768 x", ""},
                {"32768 x", "Number 32768 is outside -32768 to 32767"},
                {"99999999999999999999 x", "Number 99999999999999999999 is outside -32768 to 32767"},
                {"-99999999999999999999\r\nx", "Number -99999999999999999999 is outside -32768 to 32767"},
                {"+000000000000000000000000000001000000", "Number 1000000 is outside -32768 to 32767"},
                {"999999999999999999|999999999999999999 x",
                 "Number 999999999999999999|999999999999999999 is outside -32768 to 32767"},
                {nines + " x", "Number " + nines.substr(0, 40) + "... is outside -32768 to 32767"},
                {nines, "Number " + nines.substr(0, 40) + "... is outside -32768 to 32767"}};
  for (const auto& r : ranges) {
    TByteInStream whole{r.text};
    EXPECT_EQ(ErrorOf([&] { doc.fread_number16(whole, "op"); }), !r.error.empty() ? ExpectedError(1, r.error) : "")
        << r.text;
    for (size_t cut = 0; cut <= r.text.size(); ++cut) {
      SCOPED_TRACE(testing::Message() << "[" << r.text << "] cut after " << cut);
      std::string path = dir.File("range.are");
      arvel::test::WriteFile(path, std::string(block - cut, '\n') + r.text);
      auto in = TByteInStream::OpenFile(path);
      ASSERT_TRUE(in);
      std::string error = ErrorOf([&] { doc.fread_number16(*in, "op"); });
      int line = static_cast<int>(block - cut) + 1;
      EXPECT_EQ(error, !r.error.empty() ? ExpectedError(line, r.error) : "");
    }
  }
}

TEST_F(Tokenizer, NumberWithoutDigitsIsABadNumberFormat) {
  // The line is where the last consumed byte lies: the empty text consumed nothing and gives 0,
  // "\n\nA" fails on its third line; "- 5" fails because a sign must be followed directly by a
  // digit, unlike fread_flag below, where "- 5" reads as -5.
  struct Case {
    const char* text;
    int line;
  } cases[] = {{"- 5", 1}, {"x", 1}, {"", 0}, {"   ", 1}, {"+", 1}, {"|5", 1}, {"--5", 1}, {"+-5", 1}, {"\n\nA", 3}};
  for (const Case& c : cases) {
    TByteInStream in{std::string(c.text)};
    EXPECT_EQ(ErrorOf([&] { doc.fread_number(in, "op"); }), ExpectedError(c.line, "Bad number format"))
        << "[" << c.text << "]";
  }
  // A number chain as long as a damaged file can hold reads without
  // exhausting the stack.
  std::string chain;
  // 200000 "1|" pairs and a final "1" sum to 200001; the chain must be read without one call level
  // per '|'.
  for (int i = 0; i < 200000; ++i) chain += "1|";
  chain += "1";
  TByteInStream in(chain);
  EXPECT_EQ(doc.fread_number(in, "op"), 200001);
}

// Blanks are skipped only before the first byte of text; after that every byte up to the tilde is
// kept, including inner line ends, indentation, trailing blanks and 0xFF; the tilde itself is
// consumed and the rest left in place.
TEST_F(Tokenizer, StringsUpToTheTilde) {
  struct Case {
    std::string text, value, rest;
  } cases[] = {
      {"~", "", ""},
      {"  a\r\nb~x", "a\r\nb", "x"},
      {"\r\n  Line one\r\n  line two\r\n~\r\n", "Line one\r\n  line two\r\n", "\r\n"},
      {std::string("a\xFF") + "b~", std::string("a\xFF") + "b", ""},
      {"trailing  ~", "trailing  ", ""},
      {"two~ words~", "two", " words~"},
  };
  for (const Case& c : cases) {
    TByteInStream in(c.text);
    EXPECT_EQ(doc.fread_string(in, "op"), c.value) << c.text;
    EXPECT_EQ(Rest(in), c.rest) << c.text;
  }
  // Longer than the 8 KiB of a text the format was made for: kept whole.
  std::string big(100000, 'x');
  // 100000 bytes, far past the 8 KiB, must come back unshortened.
  TByteInStream in(big + "~");
  EXPECT_EQ(doc.fread_string(in, "op"), big);
}

TEST_F(Tokenizer, StringEndingWithTheFileIsAnError) {
  TByteInStream in(std::string("line one\nline two\nno tilde"));
  EXPECT_EQ(ErrorOf([&] { doc.fread_string(in, "op"); }), ExpectedError(3, "Unexpected End of File"));
  TByteInStream ended(std::string("text\n"));
  EXPECT_EQ(ErrorOf([&] { doc.fread_string(ended, "op"); }), ExpectedError(1, "Unexpected End of File"));
}

TEST_F(Tokenizer, RestOfLineAndTheLineEndsAfterIt) {
  struct Case {
    std::string text, value, rest;
  } cases[] = {
      {"abc\r\n\r\nX", "abc", "X"},
      {"  blanks stay\nnext", "  blanks stay", "next"},
      {"\rX", "", "X"},
      {"\n\n\n \nX", "", " \nX"},
      {"no end", "no end", ""},
      {"", "", ""},
      {"end\r\n\r\n", "end", ""},
  };
  // fread_to_eol returns what precedes the first CR or LF, then consumes every CR and LF that
  // follows but no other blank, so "\n\n\n \nX" gives "" and leaves " \nX".
  for (const Case& c : cases) {
    TByteInStream in(c.text);
    EXPECT_EQ(TAreaDocument::fread_to_eol(in), c.value) << c.text;
    EXPECT_EQ(Rest(in), c.rest) << c.text;
  }
}

TEST_F(Tokenizer, WordsPlainAndQuoted) {
  struct Case {
    std::string text, value, rest;
  } cases[] = {
      {"  spec_cast_mage rest", "spec_cast_mage", " rest"},
      {"'two words' x", "two words", " x"},
      {"\"double quoted\"x", "double quoted", "x"},
      {"'mixed \" quote'", "mixed \" quote", ""},
      {"word\r\nnext", "word", "\r\nnext"},
      {"atend", "atend", ""},
      {"'unclosed", "unclosed", ""},
      {"", "", ""},
      {"a'b", "a'b", ""},
  };
  // A plain word ends before the first blank or line end, which stays in the stream; a word opened
  // with ' or " runs to the same quote, which is consumed, so the other kind of quote is kept
  // inside; an unclosed quote runs to the end, and a quote inside a plain word is an ordinary
  // byte.
  for (const Case& c : cases) {
    TByteInStream in(c.text);
    EXPECT_EQ(doc.fread_word(in, "op"), c.value) << c.text;
    EXPECT_EQ(Rest(in), c.rest) << c.text;
  }
}

TEST_F(Tokenizer, WordsOfAtMost159Bytes) {
  // Run once plain and once quoted: 159 bytes fit whether a blank or the end follows, 160 raise
  // "Word too long", and the quotes do not count toward the length.
  for (std::string quote : {"", "'"}) {
    std::string word159(159, 'w');
    TByteInStream fits(quote + word159 + quote + " ");
    EXPECT_EQ(doc.fread_word(fits, "op"), word159);
    TByteInStream atEnd(quote + word159);
    EXPECT_EQ(doc.fread_word(atEnd, "op"), word159);
    TByteInStream tooLong(quote + std::string(160, 'w') + quote);
    EXPECT_EQ(ErrorOf([&] { doc.fread_word(tooLong, "op"); }), ExpectedError(1, "Word too long")) << quote;
  }
}

TEST_F(Tokenizer, FlagsInLettersAndDigits) {
  // 'A' to 'Z' are bits 0 to 25 and 'a' to 'e' bits 26 to 30, so all 31 letters give 0x7FFFFFFF;
  // '|' adds terms ("A|A" is 1 + 1 = 2), a leading minus negates the whole chain ("-5|3" is -8)
  // and two cancel; unlike fread_number, a text with no digits, such as "~", gives 0 and leaves
  // its byte unread.
  const NumberCase cases[] = {
      {"AB", 3, ""},
      {"a", 67108864, ""},
      {"e", 1073741824, ""},
      {"A5", 15, ""},
      {"-C", -4, ""},
      {"A|A", 2, ""},
      {"-5|3", -8, ""},
      {"- 5", -5, ""},
      {"--5", 5, ""},
      {"5|-3", 2, ""},
      {"Z", 33554432, ""},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde", 0x7FFFFFFF, ""},
      {"0 x", 0, "x"},
      {"~", 0, "~"},
      {"  12\r\n", 12, "\r\n"},
      {"|4", 4, ""},
      {"4294967296", 0, ""},
  };
  for (const NumberCase& c : cases) {
    TByteInStream in{std::string(c.text)};
    EXPECT_EQ(doc.fread_flag(in, "op"), c.value) << c.text;
    EXPECT_EQ(Rest(in), c.rest) << c.text;
  }
  // 'f' is past the last flag letter, so it raises the error even after a valid 'A'; the loop
  // checks further bad letters only for some error.
  TByteInStream bad(std::string("Af"));
  EXPECT_EQ(ErrorOf([&] { doc.fread_flag(bad, "op"); }), ExpectedError(1, "Invalid flag character"));
  for (const char* text : {"f", "z", "ABq"}) {
    TByteInStream in{std::string(text)};
    EXPECT_NE(ErrorOf([&] { doc.fread_flag(in, "op"); }), "") << text;
  }
  // 300000 minus signs, an even count, leave 7 positive; the run must not cost a call level per
  // sign.
  std::string chain(300000, '-');
  chain += "7";
  TByteInStream in(chain);
  EXPECT_EQ(doc.fread_flag(in, "op"), 7);
}

TEST_F(Tokenizer, FlagLetters) {
  // Each letter maps to one bit and every other byte, including digits and the neighbours of the
  // letter ranges, to 0.
  EXPECT_EQ(TAreaDocument::flag_convert('A'), 1);
  EXPECT_EQ(TAreaDocument::flag_convert('Z'), 1 << 25);
  EXPECT_EQ(TAreaDocument::flag_convert('a'), 1 << 26);
  EXPECT_EQ(TAreaDocument::flag_convert('e'), 1 << 30);
  for (char c : {'f', 'z', '0', '~', '@', '['}) EXPECT_EQ(TAreaDocument::flag_convert(c), 0) << c;
}

TEST_F(Tokenizer, ReportLineIsTheLineOfTheLastByteConsumed) {
  // The bad byte of a number on the third line.
  TByteInStream third(std::string("1\n2\nx\n4\n"));
  doc.fread_number(third, "op");
  doc.fread_number(third, "op");
  EXPECT_EQ(ErrorOf([&] { doc.fread_number(third, "op"); }), ExpectedError(3, "Bad number format"));
  // Nothing consumed yet: line 0.
  TByteInStream start(std::string("x"));
  EXPECT_EQ(ErrorOf([&] { doc.SyntaxError(&start, "op", "bug"); }), ExpectedError(0, "bug"));
  // A line end belongs to the line it ends; a byte put back is not consumed.
  TByteInStream lineEnd(std::string("12\nx"));
  doc.fread_number(lineEnd, "op");  // the LF is put back
  EXPECT_EQ(ErrorOf([&] { doc.SyntaxError(&lineEnd, "op", "bug"); }), ExpectedError(1, "bug"));
  lineEnd.get();  // the LF
  EXPECT_EQ(ErrorOf([&] { doc.SyntaxError(&lineEnd, "op", "bug"); }), ExpectedError(1, "bug"));
  // At the end of a file without a final line end: its last line.
  TByteInStream noFinalEnd(std::string("a\nb\nlast"));
  Rest(noFinalEnd);
  EXPECT_EQ(ErrorOf([&] { doc.SyntaxError(&noFinalEnd, "op", "bug"); }), ExpectedError(3, "bug"));
  TByteInStream finalEnd(std::string("a\nb\n"));
  Rest(finalEnd);
  EXPECT_EQ(ErrorOf([&] { doc.SyntaxError(&finalEnd, "op", "bug"); }), ExpectedError(2, "bug"));
  // A broken stream and no stream: line 0.
  TByteInStream broken(std::string("a\nb\nc"));
  Rest(broken);
  broken.SetBroken();
  EXPECT_EQ(ErrorOf([&] { doc.SyntaxError(&broken, "op", "bug"); }), ExpectedError(0, "bug"));
  EXPECT_EQ(ErrorOf([&] { doc.SyntaxError(nullptr, "op", "bug"); }), ExpectedError(0, "bug"));
}

TEST_F(Tokenizer, ReportKeepsWithinItsBufferAndGivesWayInTheLastSuccess) {
  // A 255-byte last success and a 300-byte bug overflow the report, which is cut to 511 bytes: the
  // operation, line and the whole bug survive, and only the last success is shortened, from its
  // end.
  doc.szLastSuccess = std::string(255, 'L');
  std::string bug(300, 'B');
  TByteInStream in(std::string("x"));
  std::string report = ErrorOf([&] { doc.SyntaxError(&in, "op", bug); });
  EXPECT_EQ(report.size(), 511u);
  EXPECT_NE(report.find("Operation: op\r\nLine: 0\r\n Bug: " + bug), std::string::npos);
  EXPECT_EQ(report.rfind("Section: #ROOMS\r\nLast Success: LLL", 0), 0u);
  // A report that fits is never cut.
  doc.szLastSuccess = std::string(255, 'L');
  // With a three-byte bug the same 255-byte last success fits, so the report must equal the uncut
  // one byte for byte.
  std::string shortReport = ErrorOf([&] { doc.SyntaxError(&in, "op", "bug"); });
  EXPECT_EQ(shortReport, Report("ROOMS", std::string(255, 'L'), "op", 0, "bug"));
}

TEST(AreaDocumentFlagText, StaticMembersForwardToTheFlagTexts) {
  // Str2Flag sums '|'-separated decimal terms, stops at the first other byte ("12abc" gives 12),
  // lets an empty term add nothing, and gives 0 for empty text or a leading minus.
  EXPECT_EQ(TAreaDocument::Str2Flag("1|2|4"), 7);
  EXPECT_EQ(TAreaDocument::Str2Flag("12abc"), 12);
  EXPECT_EQ(TAreaDocument::Str2Flag("1||2"), 3);
  EXPECT_EQ(TAreaDocument::Str2Flag(""), 0);
  EXPECT_EQ(TAreaDocument::Str2Flag("-1"), 0);
  char buffer[199];
  TAreaDocument::Flags2Str(TAreaApp::MercMode, buffer, 0);
  EXPECT_STREQ(buffer, "0");
  TAreaDocument::Flags2Str(TAreaApp::QXMode, buffer, 5);
  EXPECT_STREQ(buffer, "1|4");
  TAreaDocument::Flags2Str(TAreaApp::MercMode, buffer, -1);
  std::string all;
  for (int bit = 0; bit < 32; ++bit) all += (bit ? "|" : "") + std::to_string(1u << bit);
  EXPECT_EQ(std::string(buffer), all);
  EXPECT_EQ(all.size(), 198u);
}

}  // namespace
