#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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

// What a name holds: the file's bytes, or "<none>".
std::string Held(const std::string& path) { return FileExists(path) ? ReadFile(path) : "<none>"; }

bool ValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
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

// Where the file system makes no links, the backup is a copy of the old
// file, and the file's name still holds the old file until the new one
// replaces it.
TEST(SafeFileOut, WithoutLinksTheBackupIsACopyAndTheFilesNameStands) {
  arvel::test::TempDir dir;
  WriteFile(dir.File("mid.are"), "old");
  ::chmod(dir.File("mid.are").c_str(), 0640);
  WriteFile(dir.File("mid.bak"), "older");
  std::vector<std::string> seen;
  TSafeFileOut::SetFaultHookForTesting([&](Step s) {
    if (s == Step::RenameNew) seen = {Held(dir.File("mid.are")), Held(dir.File("mid.bak"))};
    return s == Step::Link;
  });
  struct stat old {};
  ASSERT_EQ(::stat(dir.File("mid.are").c_str(), &old), 0);
  TSafeFileOut out(dir.File("mid.are"));
  out << "new";
  bool finished = out.Finish(dir.File("mid.bak"));
  TSafeFileOut::SetFaultHookForTesting(nullptr);
  ASSERT_TRUE(finished);
  EXPECT_EQ(seen, (std::vector<std::string>{"old", "old"}));
  EXPECT_EQ(ReadFile(dir.File("mid.are")), "new");
  EXPECT_EQ(ReadFile(dir.File("mid.bak")), "old");
  struct stat backup {};
  ASSERT_EQ(::stat(dir.File("mid.bak").c_str(), &backup), 0);
  EXPECT_NE(backup.st_ino, old.st_ino);  // a copy
  EXPECT_EQ(backup.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesIn(dir.path()), 2);
}

namespace {

// The layouts a save meets: an old file with an older backup, an old file
// without a backup yet, a first save, and a file named like its backup.
struct SaveLayout {
  const char* what;
  const char* file;
  const char* backup;  // the backup name the save is given
  bool hadOld, hadBackup;
};
const SaveLayout kLayouts[] = {
    {"old file and backup", "mid.are", "mid.bak", true, true},
    {"old file, no backup", "mid.are", "mid.bak", true, false},
    {"first save", "mid.are", "mid.bak", false, false},
    {"named like its backup", "mid.bak", "mid.bak", true, false},
};

void Prepare(const arvel::test::TempDir& dir, const SaveLayout& layout) {
  if (layout.hadOld) WriteFile(dir.File(layout.file), "old");
  if (layout.hadBackup) WriteFile(dir.File(layout.backup), "older");
}

// A save of "new" over the layout; `noLinks`: links refused as a file system
// without them refuses them; `hook`, when given, sees every step first.
bool Save(const arvel::test::TempDir& dir, const SaveLayout& layout, bool noLinks,
          const std::function<bool(Step)>& hook = nullptr) {
  TSafeFileOut::SetFaultHookForTesting([&](Step s) { return (hook && hook(s)) || (noLinks && s == Step::Link); });
  bool saved;
  {
    TSafeFileOut out(dir.File(layout.file));
    out << "new";
    saved = out.Finish(dir.File(layout.backup));
  }
  TSafeFileOut::SetFaultHookForTesting(nullptr);
  return saved;
}

// The steps of a whole save of the layout, in order.
std::vector<Step> StepsOf(const SaveLayout& layout, bool noLinks) {
  arvel::test::TempDir dir;
  Prepare(dir, layout);
  std::vector<Step> steps;
  EXPECT_TRUE(Save(dir, layout, noLinks, [&](Step s) {
    steps.push_back(s);
    return false;
  }));
  return steps;
}

// What the file's name and the backup's name may hold at any instant: the old
// or the new file, and the previous backup or the old file; whenever the file
// is new, its backup is the old file.
void ExpectWholeNames(const arvel::test::TempDir& dir, const SaveLayout& layout) {
  std::string file = Held(dir.File(layout.file));
  std::string backup = Held(dir.File(layout.backup));
  if (std::string(layout.file) == layout.backup) {
    EXPECT_TRUE(file == "old" || file == "new") << file;
    return;
  }
  EXPECT_TRUE(file == (layout.hadOld ? "old" : "<none>") || file == "new") << file;
  EXPECT_TRUE(backup == (layout.hadBackup ? "older" : "<none>") || (layout.hadOld && backup == "old")) << backup;
  if (layout.hadOld && file == "new") {
    EXPECT_EQ(backup, "old");
  }
}

}  // namespace

// A save that ends on entering any of its steps, as a process killed there
// ends (nothing more happens on the disk: that step and every later one
// fail, clean-up included), with and without links, leaves both names whole;
// the next save then succeeds. (The area's save is killed for real in a
// child process in the area tests.)
TEST(SafeFileOut, ASaveEndedAtAnyStepLeavesBothNamesWhole) {
  for (const SaveLayout& layout : kLayouts) {
    for (bool noLinks : {false, true}) {
      SCOPED_TRACE(std::string(layout.what) + (noLinks ? ", links refused" : ", links"));
      std::vector<Step> steps = StepsOf(layout, noLinks);
      ASSERT_FALSE(steps.empty());
      if (layout.hadOld && std::string(layout.file) != layout.backup) {
        // Links, the backup's and the file's renames, syncs and, with an
        // older backup, a removal are all among the steps ended at.
        for (Step kind : {Step::Link, Step::RenameOld, Step::RenameNew, Step::Flush, Step::SyncFolder})
          EXPECT_NE(std::find(steps.begin(), steps.end(), kind), steps.end()) << static_cast<int>(kind);
        if (layout.hadBackup) {
          EXPECT_NE(std::find(steps.begin(), steps.end(), Step::Unlink), steps.end());
        }
      }
      for (size_t endAt = 1; endAt <= steps.size() + 1; ++endAt) {
        SCOPED_TRACE("ended at step " + std::to_string(endAt));
        arvel::test::TempDir dir;
        Prepare(dir, layout);
        size_t entered = 0;
        bool saved = Save(dir, layout, noLinks, [&](Step) { return ++entered >= endAt; });
        // Ended after the new file took its name, the save stands.
        if (endAt > steps.size()) {
          EXPECT_TRUE(saved);
        }
        ExpectWholeNames(dir, layout);
        if (saved) {
          EXPECT_EQ(ReadFile(dir.File(layout.file)), "new");
          if (std::string(layout.file) != layout.backup && layout.hadOld) {
            EXPECT_EQ(ReadFile(dir.File(layout.backup)), "old");
          }
        }
        // What an ended save leaves behind does not stand in the next one's way.
        std::string before = Held(dir.File(layout.file));
        {
          TSafeFileOut out(dir.File(layout.file));
          out << "newer";
          ASSERT_TRUE(out.Finish(dir.File(layout.backup)));
        }
        EXPECT_EQ(ReadFile(dir.File(layout.file)), "newer");
        if (std::string(layout.file) != layout.backup && before != "<none>") {
          EXPECT_EQ(ReadFile(dir.File(layout.backup)), before);
        }
      }
    }
  }
}

// Any one step failing, with and without links: the save fails and leaves
// everything as it was, or (a step whose failure it can do without) it
// succeeds whole.
TEST(SafeFileOut, AFailureAtAnyStepLeavesEverythingAsItWasOrSaves) {
  for (const SaveLayout& layout : kLayouts) {
    for (bool noLinks : {false, true}) {
      SCOPED_TRACE(std::string(layout.what) + (noLinks ? ", links refused" : ", links"));
      std::vector<Step> steps = StepsOf(layout, noLinks);
      for (size_t failAt = 1; failAt <= steps.size(); ++failAt) {
        Step failing = steps[failAt - 1];
        SCOPED_TRACE("failing step " + std::to_string(failAt) + " (" + std::to_string(static_cast<int>(failing)) + ")");
        arvel::test::TempDir dir;
        Prepare(dir, layout);
        int before = EntriesIn(dir.path());
        size_t entered = 0;
        bool saved = Save(dir, layout, noLinks, [&](Step) { return ++entered == failAt; });
        // Without a sync of the folder or the removal of a hidden name the
        // save still stands (the removal's file stays behind); a refused
        // link makes a copy instead.
        bool doesWithout = failing == Step::SyncFolder || failing == Step::Unlink || failing == Step::Link;
        EXPECT_EQ(saved, doesWithout);
        if (!saved) {
          EXPECT_EQ(Held(dir.File(layout.file)), layout.hadOld ? "old" : "<none>");
          if (std::string(layout.file) != layout.backup) {
            EXPECT_EQ(Held(dir.File(layout.backup)), layout.hadBackup ? "older" : "<none>");
          }
          EXPECT_EQ(EntriesIn(dir.path()), before);
        } else {
          EXPECT_EQ(ReadFile(dir.File(layout.file)), "new");
          if (std::string(layout.file) != layout.backup && layout.hadOld) {
            EXPECT_EQ(ReadFile(dir.File(layout.backup)), "old");
          }
          int after = 1 + (layout.hadOld && std::string(layout.file) != layout.backup ? 1 : 0);
          EXPECT_EQ(EntriesIn(dir.path()), after + (failing == Step::Unlink ? 1 : 0));
        }
      }
    }
  }
}

// A backup that is already a second name for the file holds the old file:
// it stays as it is.
TEST(SafeFileOut, ABackupThatIsAnotherNameForTheFileStays) {
  arvel::test::TempDir dir;
  WriteFile(dir.File("mid.are"), "old");
  ASSERT_EQ(::link(dir.File("mid.are").c_str(), dir.File("mid.bak").c_str()), 0);
  TSafeFileOut out(dir.File("mid.are"));
  out << "new";
  ASSERT_TRUE(out.Finish(dir.File("mid.bak")));
  EXPECT_EQ(ReadFile(dir.File("mid.are")), "new");
  EXPECT_EQ(ReadFile(dir.File("mid.bak")), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 2);
}

// The hidden temporary names are the file's name and 14 characters more: cut
// to the folder's limit of a name, at a character's start, they let names up
// to that limit save, with and without links.
TEST(SafeFileOut, TemporaryNamesFitTheFoldersNameLimit) {
  long limit = ::pathconf(arvel::test::TempDir().path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(limit, 20);
  std::vector<std::string> names;
  for (long length = limit - 14; length <= limit; ++length)
    names.push_back(std::string(static_cast<size_t>(length) - 4, 'a') + ".are");
  // Two-byte characters, so that some cut falls inside one.
  std::string accented;
  while (accented.size() + 2 + 4 <= static_cast<size_t>(limit)) accented += "\xC3\xA9";
  names.push_back(accented + ".are");
  names.push_back(accented.substr(2) + "x.are");
  for (bool noLinks : {false, true}) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::to_string(name.size()) + " bytes" + (noLinks ? ", links refused" : ""));
      arvel::test::TempDir dir;
      std::string backup = name.substr(0, name.size() - 4) + ".bak";
      WriteFile(dir.File(name), "old");
      WriteFile(dir.File(backup), "older");
      std::vector<std::string> hidden;
      TSafeFileOut::SetFaultHookForTesting([&](Step s) {
        if (s == Step::RenameNew)
          for (auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string()[0] == '.') hidden.push_back(e.path().filename().string());
        return noLinks && s == Step::Link;
      });
      bool saved;
      {
        TSafeFileOut out(dir.File(name));
        out << "new";
        saved = out.Finish(dir.File(backup));
      }
      TSafeFileOut::SetFaultHookForTesting(nullptr);
      ASSERT_TRUE(saved);
      EXPECT_EQ(ReadFile(dir.File(name)), "new");
      EXPECT_EQ(ReadFile(dir.File(backup)), "old");
      EXPECT_EQ(EntriesIn(dir.path()), 2);
      ASSERT_FALSE(hidden.empty());
      for (const std::string& h : hidden) {
        EXPECT_LE(h.size(), static_cast<size_t>(limit)) << h;
        EXPECT_TRUE(ValidUtf8(h)) << h;
      }
    }
  }
}

TEST(SafeFileOut, WritingPastTheSizeLimitFailsAndChangesNothing) {
  for (size_t size : {size_t{100}, size_t{101}, size_t{200000}}) {
    SCOPED_TRACE(size);
    arvel::test::TempDir dir;
    WriteFile(dir.File("mid.are"), "old");
    WriteFile(dir.File("mid.bak"), "older");
    TSafeFileOut out(dir.File("mid.are"));
    out.SetSizeLimit(100);
    std::string bytes(size, 'x');
    out << bytes.substr(0, size / 2) << bytes.substr(size / 2);
    bool fits = size <= 100;
    EXPECT_EQ(out.good(), fits);
    EXPECT_EQ(out.Finish(dir.File("mid.bak")), fits);
    EXPECT_EQ(ReadFile(dir.File("mid.are")), fits ? bytes : "old");
    EXPECT_EQ(ReadFile(dir.File("mid.bak")), fits ? "old" : "older");
    EXPECT_EQ(EntriesIn(dir.path()), 2);
  }
}

// Tests switch syncing off; the program's saves sync the new file, the new
// backup where it is a copy, and the folder after each rename.
TEST(SafeFileOut, ASaveSyncsTheFileAndTheFolderWhileSyncingIsOn) {
  struct Restore {
    ~Restore() { TSafeFileOut::SetSyncing(false); }
  } restore;
  for (bool syncing : {true, false}) {
    for (bool noLinks : {false, true}) {
      SCOPED_TRACE(std::string(syncing ? "syncing" : "not syncing") + (noLinks ? ", links refused" : ""));
      TSafeFileOut::SetSyncing(syncing);
      arvel::test::TempDir dir;
      Prepare(dir, kLayouts[0]);
      uint64_t before = TSafeFileOut::SyncCount();
      ASSERT_TRUE(Save(dir, kLayouts[0], noLinks));
      // The new file, two folder syncs, and with links refused the two copies.
      uint64_t expected = syncing ? (noLinks ? 5 : 3) : 0;
      EXPECT_EQ(TSafeFileOut::SyncCount() - before, expected);
      EXPECT_EQ(ReadFile(dir.File("mid.are")), "new");
    }
  }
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
