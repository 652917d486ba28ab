#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/safe_file_out.h"
#include "tests/support/test_support.h"

using arvel::test::FileExists;
using arvel::test::ReadFile;
using arvel::test::WriteFile;
using Step = TSafeFileOut::Step;

namespace {

struct FaultGuard {
  explicit FaultGuard(Step failing) {
    TSafeFileOut::SetFaultHookForTesting([failing](Step s) { return s == failing; });
  }
  ~FaultGuard() { TSafeFileOut::SetFaultHookForTesting(nullptr); }
};

int EntriesIn(const std::string& dir) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) (void)e, ++n;
  return n;
}

}  // namespace

TEST(SafeFileOut, ReplacesTheFileAndKeepsTheOldOneAsBackup) {
  arvel::test::TempDir dir;
  WriteFile(dir.File("mid.are"), "old");
  WriteFile(dir.File("mid.bak"), "older");
  {
    TSafeFileOut out(dir.File("mid.are"));
    ASSERT_TRUE(out.IsOpen());
    out << "new";
    ASSERT_TRUE(out.Finish(dir.File("mid.bak")));
  }
  EXPECT_EQ(ReadFile(dir.File("mid.are")), "new");
  EXPECT_EQ(ReadFile(dir.File("mid.bak")), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 2);
}

TEST(SafeFileOut, FirstSaveHasNothingToBackUp) {
  arvel::test::TempDir dir;
  TSafeFileOut out(dir.File("new.are"));
  out << "bytes";
  ASSERT_TRUE(out.Finish(dir.File("new.bak")));
  EXPECT_EQ(ReadFile(dir.File("new.are")), "bytes");
  EXPECT_FALSE(FileExists(dir.File("new.bak")));
}

TEST(SafeFileOut, AnyFailedStepLeavesTheFileAndTheOldBackupAsTheyWere) {
  for (Step step : {Step::Create, Step::Write, Step::Flush, Step::Close, Step::RenameOld, Step::RenameNew}) {
    arvel::test::TempDir dir;
    WriteFile(dir.File("mid.are"), "old");
    WriteFile(dir.File("mid.bak"), "older");
    {
      FaultGuard guard(step);
      TSafeFileOut out(dir.File("mid.are"));
      out << "new";
      EXPECT_FALSE(out.Finish(dir.File("mid.bak"))) << static_cast<int>(step);
    }
    EXPECT_EQ(ReadFile(dir.File("mid.are")), "old") << static_cast<int>(step);
    EXPECT_EQ(ReadFile(dir.File("mid.bak")), "older") << static_cast<int>(step);
    EXPECT_EQ(EntriesIn(dir.path()), 2) << "temporary file left at step " << static_cast<int>(step);
  }
}

TEST(SafeFileOut, AFileThatCannotBeCreatedIsReportedBeforeWriting) {
  arvel::test::TempDir dir;
  TSafeFileOut out(dir.File("no/such/folder/x.are"));
  EXPECT_FALSE(out.IsOpen());
  out << "x";
  EXPECT_FALSE(out.good());
  EXPECT_FALSE(out.Finish(dir.File("no/such/folder/x.bak")));
}

TEST(SafeFileOut, SavesThroughASymbolicLinkAndKeepsPermissions) {
  arvel::test::TempDir dir;
  std::filesystem::create_directory(dir.File("real"));
  WriteFile(dir.File("real/zone.are"), "old");
  ::chmod(dir.File("real/zone.are").c_str(), 0640);
  std::filesystem::create_symlink("real/zone.are", dir.File("link.are"));
  TSafeFileOut out(dir.File("link.are"));
  EXPECT_EQ(out.TargetPath(), dir.File("real/zone.are"));
  out << "new";
  ASSERT_TRUE(out.Finish(dir.File("real/zone.bak")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.are")));
  EXPECT_EQ(ReadFile(dir.File("link.are")), "new");
  EXPECT_EQ(ReadFile(dir.File("real/zone.bak")), "old");
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("real/zone.are").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(SafeFileOut, AnUnfinishedWriterRemovesItsTemporaryFile) {
  arvel::test::TempDir dir;
  WriteFile(dir.File("a.are"), "old");
  {
    TSafeFileOut out(dir.File("a.are"));
    out << "half";
  }
  EXPECT_EQ(ReadFile(dir.File("a.are")), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 1);
}

// The file's own name holds the old file until the new one replaces it: the
// backup is a second name for the old file.
TEST(SafeFileOut, TheFilesNameStandsThroughoutTheSave) {
  arvel::test::TempDir dir;
  WriteFile(dir.File("mid.are"), "old");
  WriteFile(dir.File("mid.bak"), "older");
  std::vector<std::string> seen;
  TSafeFileOut::SetFaultHookForTesting([&](Step s) {
    if (s == Step::RenameNew) seen = {ReadFile(dir.File("mid.are")), ReadFile(dir.File("mid.bak"))};
    return false;
  });
  TSafeFileOut out(dir.File("mid.are"));
  out << "new";
  bool finished = out.Finish(dir.File("mid.bak"));
  TSafeFileOut::SetFaultHookForTesting(nullptr);
  ASSERT_TRUE(finished);
  EXPECT_EQ(seen, (std::vector<std::string>{"old", "old"}));
  EXPECT_EQ(ReadFile(dir.File("mid.are")), "new");
  EXPECT_EQ(ReadFile(dir.File("mid.bak")), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 2);
}

// Where the file system makes no links, the old file moves to the backup
// name before the new one takes its place.
TEST(SafeFileOut, WithoutLinksTheOldFileMovesFirst) {
  arvel::test::TempDir dir;
  WriteFile(dir.File("mid.are"), "old");
  WriteFile(dir.File("mid.bak"), "older");
  bool targetThere = true;
  TSafeFileOut::SetFaultHookForTesting([&](Step s) {
    if (s == Step::RenameNew) targetThere = FileExists(dir.File("mid.are"));
    return s == Step::Link;
  });
  TSafeFileOut out(dir.File("mid.are"));
  out << "new";
  bool finished = out.Finish(dir.File("mid.bak"));
  TSafeFileOut::SetFaultHookForTesting(nullptr);
  ASSERT_TRUE(finished);
  EXPECT_FALSE(targetThere);
  EXPECT_EQ(ReadFile(dir.File("mid.are")), "new");
  EXPECT_EQ(ReadFile(dir.File("mid.bak")), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 2);
}

TEST(SafeFileOut, KeepsTheOwnerAndGroupWhereTheProcessMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  arvel::test::TempDir dir;
  WriteFile(dir.File("mid.are"), "old");
  ASSERT_EQ(::chown(dir.File("mid.are").c_str(), 12345, 23456), 0);
  TSafeFileOut out(dir.File("mid.are"));
  out << "new";
  ASSERT_TRUE(out.Finish(dir.File("mid.bak")));
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("mid.are").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 12345u);
  EXPECT_EQ(st.st_gid, 23456u);
}
