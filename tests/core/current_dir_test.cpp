/*
 * Tests two helpers for working with the file system: one maps a path written with backslashes, in
 * any letter case, to the spelling of a file that exists here, and one changes the current folder
 * to the folder of a given file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/current_dir.h"
#include "tests/support/test_support.h"

using arvel::ResolveWindowsFileName;

// When two names differ only in case, the exact spelling wins; otherwise the match ignores case.
// Absolute paths come back absolute. A missing file, a folder or an empty name all give an empty
// string.
TEST(ResolveWindowsFileName, BackslashesSeparateFoldersAndCaseMattersOnlyWhenItMatches) {
  arvel::test::TempDir dir;
  std::filesystem::create_directories(dir.File("Progs/Sub"));
  arvel::test::WriteFile(dir.File("Progs/Sub/Guard.prg"), "x");
  arvel::test::WriteFile(dir.File("exact.prg"), "a");
  arvel::test::WriteFile(dir.File("EXACT.prg"), "b");
  arvel::test::ScopedCurrentDir cwd(dir.path());
  EXPECT_EQ(ResolveWindowsFileName("Progs\\Sub\\Guard.prg"), "Progs/Sub/Guard.prg");
  EXPECT_EQ(ResolveWindowsFileName("progs\\sub\\guard.PRG"), "Progs/Sub/Guard.prg");
  EXPECT_EQ(ResolveWindowsFileName("exact.prg"), "exact.prg");
  EXPECT_EQ(ResolveWindowsFileName("EXACT.prg"), "EXACT.prg");
  EXPECT_EQ(ResolveWindowsFileName(dir.File("progs/SUB/guard.prg")), dir.File("Progs/Sub/Guard.prg"));
  EXPECT_EQ(ResolveWindowsFileName("missing.prg"), "");
  EXPECT_EQ(ResolveWindowsFileName("Progs"), "");  // a folder is not a file
  EXPECT_EQ(ResolveWindowsFileName(""), "");
}

TEST(SetCurrentDirToFolderOf, EntersTheFolderOfAChosenFile) {
  arvel::test::TempDir dir;
  arvel::test::ScopedCurrentDir keep("/");
  // zone.are is never written, so only its folder has to exist for the change of folder to
  // succeed.
  ASSERT_TRUE(arvel::SetCurrentDirToFolderOf(dir.File("zone.are")));
  // Both sides are compared in canonical form so that two spellings of the same folder compare
  // equal.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir.path()));
}
