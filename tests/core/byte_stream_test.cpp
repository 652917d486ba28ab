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
  EXPECT_EQ(arvel::test::ReadAll(*in), "#AREA x~\r\n");  // no newline translation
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
  EXPECT_EQ(arvel::test::ReadAll(*in), "abcd");
  EXPECT_FALSE(in->bad());
  EXPECT_EQ(TByteInStream::RegularFileSize(dir.File("a.are")), 4u);
  EXPECT_FALSE(TByteInStream::RegularFileSize(dir.path()));
  EXPECT_FALSE(TByteInStream::RegularFileSize(dir.File("missing.are")));
  // A file that grows past its limit while it is read reads as broken.
  auto growing = TByteInStream::OpenFile(dir.File("a.are"), 4);
  ASSERT_TRUE(growing);
  arvel::test::WriteFile(dir.File("a.are"), "abcdef");
  EXPECT_EQ(arvel::test::ReadAll(*growing), "abcd");
  EXPECT_TRUE(growing->bad());
}

TEST(StringOutStream, WritesBytesAndDecimalNumbers) {
  TStringOutStream out;
  out << "#" << int16_t{-150} << "\r\n" << int32_t{2147483647} << ' ' << uint32_t{2147483648u};
  EXPECT_EQ(out.str(), "#-150\r\n2147483647 2147483648");
}

// A file is read a block at a time; every operation must behave as on the
// same bytes held whole, also where it meets the end of a block.
TEST(ByteInStream, AFileReadsLikeTheSameBytesInMemoryAcrossBlocks) {
  std::string text;
  for (int line = 0; text.size() < 300000; ++line)
    text += "line " + std::to_string(line) + std::string(static_cast<size_t>(line % 97), 'x') + "~ tail\r\n";
  arvel::test::TempDir dir;
  arvel::test::WriteFile(dir.File("big.are"), text);
  auto file = TByteInStream::OpenFile(dir.File("big.are"));
  ASSERT_TRUE(file);
  TByteInStream memory(text);

  auto isTilde = [](int c) { return c == '~'; };
  unsigned seed = 12345;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int step = 0; step < 200000 && memory.good(); ++step) {
    int op = static_cast<int>(next() % 8);
    SCOPED_TRACE(testing::Message() << "step " << step << " op " << op << " at " << memory.tellg());
    switch (op) {
      case 0:
      case 1:
      case 2: EXPECT_EQ(file->get(), memory.get()); break;
      case 3: EXPECT_EQ(file->peek(), memory.peek()); break;
      case 4:
        file->putback();
        memory.putback();
        break;
      case 5: {
        std::string a, b;
        if (next() % 2)  // by a test of each byte, or by the stop byte alone
          EXPECT_EQ(file->AppendUntil(a, isTilde), memory.AppendUntil(b, isTilde));
        else
          EXPECT_EQ(file->AppendUntil(a, '~'), memory.AppendUntil(b, '~'));
        EXPECT_EQ(a, b);
        break;
      }
      case 6: EXPECT_EQ(file->LineOfPosition(file->tellg()), memory.LineOfPosition(memory.tellg())); break;
      default:
        if (next() % 50 == 0) {
          long to = static_cast<long>(next() % text.size());
          file->seekg(to);
          memory.seekg(to);
        }
    }
    ASSERT_EQ(file->tellg(), memory.tellg());
  }
  // Both end the same way.
  std::string restA, restB;
  EXPECT_EQ(file->AppendUntil(restA, [](int) { return false; }), TByteInStream::End);
  memory.AppendUntil(restB, [](int) { return false; });
  EXPECT_EQ(restA, restB);
  EXPECT_TRUE(file->eof());
  EXPECT_EQ(file->LineOfPosition(static_cast<long>(text.size())), memory.LineOfPosition(static_cast<long>(text.size())));
}
