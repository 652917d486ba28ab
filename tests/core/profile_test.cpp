/*
 * Tests functions in the manner of Windows profiles, which read and write "[section]" and
 * "key=value" files in a configuration folder. ScopedConfigDir points that folder at a temporary
 * one for each test, and a bare name such as "arvel.ini" is looked up inside it. Lookups ignore
 * case, values are trimmed and lose their quotes, and writes keep the file's other lines and its
 * line ending. The system profile is a separate file named kSystemProfileName.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/profile.h"
#include "tests/support/test_support.h"

using namespace arvel;
using arvel::test::ReadFile;
using arvel::test::WriteFile;

namespace {

// Each test gets its own empty configuration folder, so no file carries over between tests.
class ProfileTest : public ::testing::Test {
 protected:
  arvel::test::ScopedConfigDir config;
  std::string ini() const { return config.File("arvel.ini"); }
};

}  // namespace

TEST_F(ProfileTest, MissingFileGivesDefaults) {
  // With no file, the default is returned, and an empty default gives an empty string.
  EXPECT_EQ(GetPrivateProfileString("QX", "type1", "", 64, "arvel.ini"), "");
  EXPECT_EQ(GetPrivateProfileString("QX", "type1", "dflt", 64, "arvel.ini"), "dflt");
  EXPECT_TRUE(GetPrivateProfileSection("QX", 1024, "arvel.ini").empty());
  EXPECT_EQ(GetPrivateProfileInt("QX", "n", -7, "arvel.ini"), -7);
}

TEST_F(ProfileTest, NamesCompareWithoutCaseAndValuesAreTrimmed) {
  WriteFile(ini(), "[Merc2]\ntype1 = weapon:5 \nType2=\"quoted value\"\nn=-12abc\n");
  EXPECT_EQ(GetPrivateProfileString("merc2", "TYPE1", "", 64, "arvel.ini"), "weapon:5");
  EXPECT_EQ(GetPrivateProfileString("MERC2", "type2", "", 64, "arvel.ini"), "quoted value");
  // The number is read up to the first character that is not a digit, so "-12abc" gives -12.
  EXPECT_EQ(GetPrivateProfileInt("Merc2", "n", 0, "arvel.ini"), -12);
  // A size of 4 leaves room for 3 characters, as a buffer keeps one byte for its end.
  EXPECT_EQ(GetPrivateProfileString("Merc2", "type1", "", 4, "arvel.ini"), "wea");  // size-1 characters
}

TEST_F(ProfileTest, SectionListsLinesInFileOrderAndSkipsCommentsAndBlanks) {
  WriteFile(ini(), "top=1\r\n[QX]\r\n; a comment\r\ntype2=b\r\n\r\nno equals here\r\ntype1=a\r\n[QX-weapon]\r\nv0=x\r\n");
  // "top=1" comes before any section, and "[QX-weapon]" is a section of its own, so neither is
  // listed. Lines without '=' are kept.
  std::vector<std::string> lines = GetPrivateProfileSection("qx", 1024, "arvel.ini");
  EXPECT_EQ(lines, (std::vector<std::string>{"type2=b", "no equals here", "type1=a"}));
  // Only the lines that fit whole: "type2=b" costs 8, plus the final byte.
  EXPECT_EQ(GetPrivateProfileSection("QX", 9, "arvel.ini"), (std::vector<std::string>{"type2=b"}));
  // Eight bytes do not fit the 8 of "type2=b" plus the final byte, so nothing is listed.
  EXPECT_TRUE(GetPrivateProfileSection("QX", 8, "arvel.ini").empty());
}

TEST_F(ProfileTest, WriteReplacesInPlaceAppendsToSectionAndCreatesSectionsAtTheEnd) {
  WriteFile(ini(), "; kept comment\n[A]\nk1=old\nforeign line\n\n[B]\nx=1\n");
  // The key is found despite its case and is rewritten in the new spelling "K1". The key k2 is
  // added after the last non-blank line of A, before the blank line, and the new section C is
  // appended after a blank line.
  ASSERT_TRUE(WritePrivateProfileString("a", "K1", "new", "arvel.ini"));
  ASSERT_TRUE(WritePrivateProfileString("A", "k2", "two", "arvel.ini"));
  ASSERT_TRUE(WritePrivateProfileString("C", "y", "3", "arvel.ini"));
  EXPECT_EQ(ReadFile(ini()), "; kept comment\n[A]\nK1=new\nforeign line\nk2=two\n\n[B]\nx=1\n\n[C]\ny=3\n");
}

TEST_F(ProfileTest, WriteKeepsCrLfFilesCrLf) {
  WriteFile(ini(), "[A]\r\nk=1\r\n");
  ASSERT_TRUE(WritePrivateProfileString("A", "j", "2", "arvel.ini"));
  EXPECT_EQ(ReadFile(ini()), "[A]\r\nk=1\r\nj=2\r\n");
}

TEST_F(ProfileTest, NullValueRemovesKeyNullKeyRemovesSectionAllNullFlushes) {
  WriteFile(ini(), "[A]\nk=1\nj=2\n[B]\nx=1\n");
  ASSERT_TRUE(WritePrivateProfileString("A", "k", nullptr, "arvel.ini"));
  ASSERT_TRUE(WritePrivateProfileString("B", nullptr, nullptr, "arvel.ini"));
  // Removing a key or a whole section succeeds. The all-null call only flushes, and the file stays
  // as the removals left it.
  EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, "arvel.ini"));
  EXPECT_EQ(ReadFile(ini()), "[A]\nj=2\n");
}

TEST_F(ProfileTest, WritesCreateTheConfigurationFolderAndLeaveNoTemporaryFiles) {
  std::string nested = config.File("deeper");
  ::setenv("ARVEL_CONFIG_DIR", nested.c_str(), 1);
  ASSERT_TRUE(WriteProfileString("ARVEL", "Mode", "1"));
  for (int i = 0; i < 20; ++i) WriteProfileString("ARVEL", "MOBprogs", std::to_string(i).c_str());
  EXPECT_EQ(GetProfileInt("arvel", "mode", 0), 1);
  EXPECT_EQ(GetProfileInt("ARVEL", "MOBprogs", 0), 19);
  // A key that was never written gives its default.
  EXPECT_EQ(GetProfileInt("ARVEL", "xFont", 5), 5);
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(nested)) {
    ++files;
    EXPECT_EQ(entry.path().filename(), kSystemProfileName);
  }
  EXPECT_EQ(files, 1);
  ::setenv("ARVEL_CONFIG_DIR", config.path().c_str(), 1);
}

TEST_F(ProfileTest, SystemProfileAndPrivateFilesAreSeparate) {
  // The same section and key go to two different files and keep their own values.
  WriteProfileString("windows", "device", "PDF,winspool,PDF:");
  WritePrivateProfileString("windows", "device", "other", "arvel.ini");
  EXPECT_EQ(GetProfileString("windows", "device", ""), "PDF,winspool,PDF:");
  EXPECT_EQ(GetPrivateProfileString("windows", "device", "", 64, "arvel.ini"), "other");
}
