#include <gtest/gtest.h>
#include <sys/stat.h>

#include "framework/core/byte_stream.h"
#include "tests/support/test_support.h"

TEST(ByteInStream, GetPeekAndPutBack) {
  TByteInStream in("ab\xFF");
  EXPECT_EQ(in.peek(), 'a');
  EXPECT_EQ(in.get(), 'a');
  in.putback();
  EXPECT_EQ(in.get(), 'a');
  EXPECT_EQ(in.get(), 'b');
  EXPECT_EQ(in.get(), 0xFF);  // a high byte is a byte, not the end
  EXPECT_TRUE(in.good());
  EXPECT_EQ(in.tellg(), 3);
  EXPECT_EQ(in.get(), TByteInStream::End);
  EXPECT_TRUE(in.eof());
  EXPECT_TRUE(in.fail());
  in.putback();  // putting back the end changes nothing
  EXPECT_EQ(in.get(), TByteInStream::End);
  EXPECT_EQ(in.tellg(), -1);
  in.clear();
  EXPECT_EQ(in.tellg(), 3);
  in.seekg(1);
  EXPECT_EQ(in.get(), 'b');
}

TEST(ByteInStream, PutBackOnlyStepsOverTheLastByte) {
  TByteInStream in("xyz");
  in.get();
  in.get();
  in.putback();
  in.putback();  // a second put-back has no byte to step over
  EXPECT_EQ(in.tellg(), 1);
}

TEST(ByteInStream, BrokenStreamReadsNothing) {
  TByteInStream in("abc");
  in.SetBroken();
  EXPECT_EQ(in.get(), TByteInStream::End);
  EXPECT_TRUE(in.bad());
  in.clear();
  EXPECT_TRUE(in.bad());  // clear never mends a broken stream
  EXPECT_EQ(in.tellg(), -1);
}

TEST(ByteInStream, LineOfPositionCountsTheLineOfTheLastConsumedByte) {
  const std::string text = "one\r\ntwo\nthree";  // no final line end
  TByteInStream in(text);
  struct Case {
    long position;
    int line;
  } cases[] = {
      {0, 0},   // nothing consumed
      {1, 1},   {5, 1},  // the LF belongs to the line it ends
      {6, 2},   {9, 2},   {10, 3},
      {static_cast<long>(text.size()), 3},  // at the end without a final LF
      {1000, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(in.LineOfPosition(c.position), c.line) << c.position;
}

TEST(ByteInStream, OpensOnlyRegularFiles) {
  arvel::test::TempDir dir;
  arvel::test::WriteFile(dir.File("a.are"), "#AREA x~\r\n");
  auto in = TByteInStream::OpenFile(dir.File("a.are"));
  ASSERT_TRUE(in);
  EXPECT_EQ(in->bytes(), "#AREA x~\r\n");  // no newline translation
  EXPECT_FALSE(TByteInStream::OpenFile(dir.path()));
  EXPECT_FALSE(TByteInStream::OpenFile(dir.File("missing.are")));
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(TByteInStream::OpenFile(dir.File("pipe")));  // must not hang
}

TEST(ByteInStream, ReadsAFileOnlyUpToItsLimit) {
  arvel::test::TempDir dir;
  arvel::test::WriteFile(dir.File("a.are"), "abcd");
  EXPECT_FALSE(TByteInStream::OpenFile(dir.File("a.are"), 3));
  auto in = TByteInStream::OpenFile(dir.File("a.are"), 4);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->bytes(), "abcd");
  EXPECT_EQ(TByteInStream::RegularFileSize(dir.File("a.are")), 4u);
  EXPECT_FALSE(TByteInStream::RegularFileSize(dir.path()));
  EXPECT_FALSE(TByteInStream::RegularFileSize(dir.File("missing.are")));
}

TEST(StringOutStream, WritesBytesAndDecimalNumbers) {
  TStringOutStream out;
  out << "#" << int16_t{-150} << "\r\n" << int32_t{2147483647} << ' ' << uint32_t{2147483648u};
  EXPECT_EQ(out.str(), "#-150\r\n2147483647 2147483648");
}
