// Texts crossing to Qt as Windows-1252.
#include <gtest/gtest.h>

#include "framework/gui/cp1252.h"

TEST(Cp1252Test, EveryByteComesBackUnchanged) {
  // All 256 byte values are used, so each must map to exactly one QChar and come back as the same
  // byte.
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  QString text = arvel::ToQt(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(arvel::FromQt(text), all);
  EXPECT_EQ(arvel::CountNonCp1252(text), 0);
}

TEST(Cp1252Test, HighControlBytesShowTheCodePagesCharacters) {
  struct Case {
    unsigned char byte;
    char16_t shown;
  } cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x92, 0x2019}, {0x96, 0x2013},
               {0x99, 0x2122}, {0x9F, 0x0178}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F},
               {0x90, 0x0090}, {0x9D, 0x009D}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0x41, 0x0041}};
  for (const Case& c : cases) {
    std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(arvel::ToQt(byte), QString(QChar(c.shown))) << int(c.byte);
    EXPECT_EQ(arvel::FromQt(QString(QChar(c.shown))), byte) << int(c.byte);
  }
}

TEST(Cp1252Test, CharactersTheCodePageLacksAreFoundAndDropped) {
  QString typed = QString::fromUtf8("a\u0100b\u0080c\u20ac\u4e2d");
  EXPECT_FALSE(arvel::IsCp1252(QChar(0x0100)));
  // The code point U+0080 is not in the code page, because its byte 0x80 maps to the euro sign.
  EXPECT_FALSE(arvel::IsCp1252(QChar(0x0080)));  // 0x80 is the euro sign here
  EXPECT_TRUE(arvel::IsCp1252(QChar(0x20AC)));
  // Three characters are missing from the code page. WithoutNonCp1252 drops them, while FromQt
  // writes "?" for each.
  EXPECT_EQ(arvel::CountNonCp1252(typed), 3);
  EXPECT_EQ(arvel::WithoutNonCp1252(typed), QString::fromUtf8("abc\u20ac"));
  EXPECT_EQ(arvel::FromQt(typed), "a?b?c\x80?");
}

TEST(Cp1252Test, LineBreaksConvertBetweenCrLfAndLf) {
  EXPECT_EQ(arvel::CrLfToLf("a\r\nb\r\n"), "a\nb\n");
  // Only a CR followed by LF is joined. A lone CR passes through.
  EXPECT_EQ(arvel::CrLfToLf("lone\rcr\n"), "lone\rcr\n");
  EXPECT_EQ(arvel::LfToCrLf("a\nb\n"), "a\r\nb\r\n");
  // An existing CR LF is not doubled, so the two conversions undo each other.
  EXPECT_EQ(arvel::LfToCrLf("kept\r\nonce"), "kept\r\nonce");
  EXPECT_EQ(arvel::LfToCrLf(arvel::CrLfToLf("x\r\n\r\ny")), "x\r\n\r\ny");
}
