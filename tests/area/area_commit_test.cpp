// Saving an area: what is written, the backup beside it, and that the old
// file and its old backup survive every failure.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/records/room.h"
#include "framework/core/doc_manager.h"
#include "framework/core/safe_file_out.h"
#include "tests/support/test_support.h"

namespace {

using arvel::test::FileExists;
using arvel::test::ReadFile;
using arvel::test::ScriptedServices;
using arvel::test::TempDir;
using arvel::test::WriteFile;
using Step = TSafeFileOut::Step;

const char kWriteError[] = "Document write error.";

// Fails one step of every save for the scope.
class FailStep {
 public:
  explicit FailStep(Step step) {
    TSafeFileOut::SetFaultHookForTesting([step](Step s) { return s == step; });
  }
  ~FailStep() { TSafeFileOut::SetFaultHookForTesting(nullptr); }
};

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class AreaCommit : public ::testing::Test {
 protected:
  AreaCommit() : app(TAreaApp::QXMode) {}

  // A changed document of one room at `path`.
  void Prepare(const std::string& path) {
    doc.SetDocPath(path.c_str());
    doc.name = "Saved";
    auto* room = new TRoom(&doc);
    room->vnum = 3001;
    room->name = "Room";
    doc.TheRooms.push_back(room);
    doc.SetDirty(true);
  }

  // The room has no exit: it is written with the flag 0x4 that reading gives it.
  static std::string Expected() {
    return "#AREA\tSaved~\r\n\r\n\r\n"
           "#ROOMS\r\n#3001\r\nRoom~\r\n~\r\n30 4 0\r\nS\r\n#0\r\n\r\n\r\n"
           "#$\r\n";
  }

  TempDir dir;
  TAreaApp app;
  TAreaDocument doc;
};

TEST(AreaBackupPath, CutsAtTheLastDotOfTheFileName) {
  struct Case {
    const char* path;
    const char* backup;
  } cases[] = {
      {"/areas/mid.are", "/areas/mid.bak"},
      {"/areas/mid", "/areas/mid.bak"},
      {"/areas/mid.tar.are", "/areas/mid.tar.bak"},
      {"/areas/old.bak", "/areas/old.bak"},
      {"/areas/my.folder/mid", "/areas/my.folder/mid.bak"},
      {"/are.as/my.folder/mid.are", "/are.as/my.folder/mid.bak"},
      {"mid.are", "mid.bak"},
      {"mid", "mid.bak"},
      {"sub.d/mid", "sub.d/mid.bak"},
  };
  for (const Case& c : cases) EXPECT_EQ(TAreaDocument::BackupPath(c.path), c.backup) << c.path;
}

TEST_F(AreaCommit, UnchangedDocumentWritesNothing) {
  Prepare(dir.File("area.are"));
  doc.SetDirty(false);
  EXPECT_TRUE(doc.Commit(false));
  EXPECT_FALSE(FileExists(dir.File("area.are")));
}

TEST_F(AreaCommit, NewAreaWithoutRecords) {
  doc.SetDocPath(dir.File("new.are").c_str());
  doc.name = "{ 5 35} Arvel  Prototype for New Area";
  EXPECT_TRUE(doc.Commit(true));
  EXPECT_EQ(ReadFile(dir.File("new.are")), "#AREA\t{ 5 35} Arvel  Prototype for New Area~\r\n\r\n\r\n#$\r\n");
  EXPECT_FALSE(FileExists(dir.File("new.bak")));
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"new.are"});
}

TEST_F(AreaCommit, SavingKeepsThePreviousVersionAsBackup) {
  ScriptedServices services;
  Prepare(dir.File("area.are"));
  WriteFile(dir.File("area.are"), "old file");
  WriteFile(dir.File("area.bak"), "older backup");
  doc.LoomworkApp = nullptr;
  EXPECT_TRUE(doc.Commit(false));
  EXPECT_FALSE(doc.IsDirty());
  EXPECT_EQ(doc.LoomworkApp, &app);
  EXPECT_EQ(ReadFile(dir.File("area.are")), Expected());
  EXPECT_EQ(ReadFile(dir.File("area.bak")), "old file");
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"area.are", "area.bak"}));

  // Unchanged now: nothing is written; forced: the backup moves on.
  WriteFile(dir.File("area.are"), "edited outside");
  EXPECT_TRUE(doc.Commit(false));
  EXPECT_EQ(ReadFile(dir.File("area.are")), "edited outside");
  EXPECT_TRUE(doc.Commit(true));
  EXPECT_EQ(ReadFile(dir.File("area.bak")), "edited outside");
  EXPECT_TRUE(services.Calls().empty());
}

TEST_F(AreaCommit, BackupOfAFileInAFolderWithADot) {
  std::filesystem::create_directory(dir.File("my.areas"));
  std::string path = dir.File("my.areas/midgaard");
  Prepare(path);
  WriteFile(path, "old file");
  EXPECT_TRUE(doc.Commit(false));
  EXPECT_EQ(ReadFile(path), Expected());
  EXPECT_EQ(ReadFile(dir.File("my.areas/midgaard.bak")), "old file");
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"my.areas"});
}

TEST_F(AreaCommit, DocumentNamedBakIsReplacedWithoutBackup) {
  std::string path = dir.File("area.bak");
  Prepare(path);
  WriteFile(path, "old file");
  EXPECT_TRUE(doc.Commit(false));
  EXPECT_EQ(ReadFile(path), Expected());
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"area.bak"});
}

TEST_F(AreaCommit, LinkIsSavedThroughWithTheBackupBesideItsTarget) {
  std::filesystem::create_directory(dir.File("real.d"));
  WriteFile(dir.File("real.d/target.are"), "old file");
  std::filesystem::create_symlink("real.d/target.are", dir.File("link"));
  Prepare(dir.File("link"));
  EXPECT_TRUE(doc.Commit(false));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link")));
  EXPECT_EQ(ReadFile(dir.File("real.d/target.are")), Expected());
  EXPECT_EQ(ReadFile(dir.File("real.d/target.bak")), "old file");
  EXPECT_FALSE(FileExists(dir.File("link.bak")));
}

// Every step of a save that can fail, in every folder layout: the result is
// false, the document stays changed, the error is shown once, and the file and
// its old backup are as they were.
TEST_F(AreaCommit, FailuresLeaveTheOldFileAndBackup) {
  struct Layout {
    const char* what;
    const char* folder;  // made under the temporary folder
    const char* file;
    const char* backup;  // null: the backup name is the file itself
  } layouts[] = {
      {"plain", "", "area.are", "area.bak"},
      {"named .bak", "", "area.bak", nullptr},
      {"folder with a dot", "my.areas", "area", "area.bak"},
      {"no old file", "", "new.are", "new.bak"},
  };
  // Create stands for a file that cannot be made (a read-only folder, a name
  // the file system refuses); the others for a write, the final flush, the
  // close and either move failing.
  const Step steps[] = {Step::Create, Step::Write, Step::Flush, Step::Close, Step::RenameOld, Step::RenameNew};
  for (const Layout& layout : layouts) {
    for (Step step : steps) {
      TempDir root;
      std::string folder = *layout.folder ? root.File(layout.folder) : root.path();
      std::filesystem::create_directories(folder);
      std::string path = folder + "/" + layout.file;
      bool hadOld = std::string(layout.what) != "no old file";
      if (hadOld) WriteFile(path, "old file");
      if (hadOld && layout.backup) WriteFile(folder + "/" + layout.backup, "old backup");
      std::vector<std::string> before = FolderEntries(folder);
      // A file replaced without a backup, or saved for the first time, never
      // reaches the step that moves the old file.
      bool reached = step != Step::RenameOld || (hadOld && layout.backup);
      SCOPED_TRACE(std::string(layout.what) + ", step " + std::to_string(static_cast<int>(step)));

      TAreaDocument failing;
      failing.SetDocPath(path.c_str());
      failing.name = "Saved";
      failing.SetDirty(true);
      ScriptedServices services;
      if (reached) services.AnswerBox(IDOK, kWriteError);
      bool result;
      {
        FailStep fail(step);
        result = failing.Commit(false);
      }
      if (!reached) {
        EXPECT_TRUE(result);
        continue;
      }
      EXPECT_FALSE(result);
      EXPECT_TRUE(failing.IsDirty());
      EXPECT_EQ(services.CallsOf(TScriptedServices::Kind::MessageBox).size(), 1u);
      if (hadOld) {
        EXPECT_EQ(ReadFile(path), "old file");
      }
      if (hadOld && layout.backup) {
        EXPECT_EQ(ReadFile(folder + "/" + layout.backup), "old backup");
      }
      EXPECT_EQ(FolderEntries(folder), before);
      if (*layout.folder) {
        EXPECT_EQ(FolderEntries(root.path()), std::vector<std::string>{layout.folder});
      }

      // Once the fault is gone the same document saves.
      EXPECT_TRUE(failing.Commit(false));
      EXPECT_FALSE(failing.IsDirty());
      EXPECT_EQ(ReadFile(path), "#AREA\tSaved~\r\n\r\n\r\n#$\r\n");
      if (hadOld && layout.backup) {
        EXPECT_EQ(ReadFile(folder + "/" + layout.backup), "old file");
      }
    }
  }
}

// A save killed on entering each link, rename, removal and sync of its own
// in turn (in a child process that ends there, as kill -9 would end it), with
// and without links: the area's name holds the old or the new file, the
// backup's name the old backup or the old file, and the next save succeeds.
// (Every step, with the clean-up left undone, is in the framework's tests.)
TEST_F(AreaCommit, ASaveKilledAtAnyStepLeavesTheAreaAndItsBackupWhole) {
  constexpr int kKilled = 3, kSaved = 4, kFailed = 5;
  const std::string saved = "#AREA\tSaved~\r\n\r\n\r\n#$\r\n";
  for (bool noLinks : {false, true}) {
    SCOPED_TRACE(noLinks ? "links refused" : "links");
    auto prepare = [](const TempDir& folder, TAreaDocument& saving) {
      WriteFile(folder.File("area.are"), "old file");
      WriteFile(folder.File("area.bak"), "old backup");
      saving.SetDocPath(folder.File("area.are").c_str());
      saving.name = "Saved";
      saving.SetDirty(true);
    };
    // The steps of a whole save; the kills fall on those that change names
    // or sync, and one after the last step.
    std::vector<Step> steps;
    {
      TempDir folder;
      TAreaDocument saving;
      prepare(folder, saving);
      TSafeFileOut::SetFaultHookForTesting([&](Step s) {
        steps.push_back(s);
        return noLinks && s == Step::Link;
      });
      EXPECT_TRUE(saving.Commit(false));
      TSafeFileOut::SetFaultHookForTesting(nullptr);
    }
    std::vector<size_t> kills;
    for (size_t i = 0; i < steps.size(); ++i)
      if (steps[i] != Step::Create && steps[i] != Step::Write && steps[i] != Step::Close) kills.push_back(i + 1);
    for (Step kind : {Step::Link, Step::RenameOld, Step::RenameNew, Step::Unlink, Step::Flush, Step::SyncFolder})
      EXPECT_NE(std::find(steps.begin(), steps.end(), kind), steps.end()) << static_cast<int>(kind);
    kills.push_back(steps.size() + 1);
    for (size_t killAt : kills) {
      SCOPED_TRACE("killed at step " + std::to_string(killAt));
      TempDir folder;
      TAreaDocument saving;
      prepare(folder, saving);
      std::fflush(nullptr);
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        size_t entered = 0;
        TSafeFileOut::SetFaultHookForTesting([&](Step s) {
          if (++entered == killAt) ::_exit(kKilled);
          return noLinks && s == Step::Link;
        });
        ::_exit(saving.Commit(false) ? kSaved : kFailed);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), killAt > steps.size() ? kSaved : kKilled);
      std::string area = ReadFile(folder.File("area.are")), backup = ReadFile(folder.File("area.bak"));
      EXPECT_TRUE(area == "old file" || area == saved) << area;
      EXPECT_TRUE(backup == "old backup" || backup == "old file") << backup;
      if (area == saved) {
        EXPECT_EQ(backup, "old file");
      }
      ScriptedServices services;
      EXPECT_TRUE(saving.Commit(false));
      EXPECT_EQ(ReadFile(folder.File("area.are")), saved);
      EXPECT_EQ(ReadFile(folder.File("area.bak")), area);
    }
  }
}

// A name that is no regular file this process may write is never moved or
// replaced: the save fails with the write error and everything stays.
TEST_F(AreaCommit, OnlyWritableRegularFilesAreReplaced) {
  struct Layout {
    const char* what;
    void (*prepare)(const TempDir& dir);
  } layouts[] = {
      {"the backup name is a folder",
       [](const TempDir& d) {
         WriteFile(d.File("area.are"), "old file");
         std::filesystem::create_directory(d.File("area.bak"));
         WriteFile(d.File("area.bak/inside"), "kept");
       }},
      {"saved as a folder's name",
       [](const TempDir& d) {
         std::filesystem::create_directory(d.File("area.are"));
         WriteFile(d.File("area.are/inside"), "kept");
       }},
      {"a file nobody may write",
       [](const TempDir& d) {
         WriteFile(d.File("area.are"), "old file");
         ::chmod(d.File("area.are").c_str(), 0444);
       }},
      {"a backup nobody may write",
       [](const TempDir& d) {
         WriteFile(d.File("area.are"), "old file");
         WriteFile(d.File("area.bak"), "old backup");
         ::chmod(d.File("area.bak").c_str(), 0444);
       }},
      {"the backup name is a link",
       [](const TempDir& d) {
         WriteFile(d.File("area.are"), "old file");
         WriteFile(d.File("elsewhere"), "old backup");
         std::filesystem::create_symlink("elsewhere", d.File("area.bak"));
       }},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    TempDir root;
    layout.prepare(root);
    auto snapshot = [&] {
      std::vector<std::string> state;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
        std::string name = entry.path().string().substr(root.path().size());
        if (entry.is_symlink())
          state.push_back(name + " -> " + std::filesystem::read_symlink(entry.path()).string());
        else if (entry.is_regular_file())
          state.push_back(name + ": " + ReadFile(entry.path().string()));
        else
          state.push_back(name + "/");
      }
      std::sort(state.begin(), state.end());
      return state;
    };
    std::vector<std::string> before = snapshot();
    TAreaDocument saving;
    saving.SetDocPath(root.File("area.are").c_str());
    saving.name = "Saved";
    saving.SetDirty(true);
    ScriptedServices services;
    services.AnswerBox(IDOK, kWriteError);
    EXPECT_FALSE(saving.Commit(false));
    EXPECT_TRUE(saving.IsDirty());
    EXPECT_EQ(snapshot(), before);
  }
}

// Names up to the folder's limit save, again and again, each save keeping
// the previous version as the backup.
TEST_F(AreaCommit, LongFileNamesSave) {
  long limit = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(limit, 20);
  for (long length = limit - 14; length <= limit; ++length) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    TempDir folder;
    std::string stem(static_cast<size_t>(length) - 4, 'z');
    std::string path = folder.File(stem + ".are");
    TAreaDocument saving;
    saving.SetDocPath(path.c_str());
    saving.name = "First";
    saving.SetDirty(true);
    ScriptedServices services;
    ASSERT_TRUE(saving.Commit(false));
    saving.name = "Second";
    saving.SetDirty(true);
    ASSERT_TRUE(saving.Commit(false));
    EXPECT_EQ(ReadFile(path), "#AREA\tSecond~\r\n\r\n\r\n#$\r\n");
    EXPECT_EQ(ReadFile(folder.File(stem + ".bak")), "#AREA\tFirst~\r\n\r\n\r\n#$\r\n");
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{stem + ".are", stem + ".bak"}));
    EXPECT_TRUE(services.Calls().empty());
  }
}

// A document whose file may hold no more than `limit` bytes.
class LimitedDocument : public TAreaDocument {
 public:
  explicit LimitedDocument(uint64_t limit) { SetFileLimit(limit); }
};

// No save writes a file larger than an open reads: one that would pass the
// limit ends with the write error and changes nothing.
TEST_F(AreaCommit, NoSaveWritesAFileLargerThanAnOpenReads) {
  EXPECT_EQ(doc.FileLimit(), TAreaDocument::kAreaFileLimit);
  const std::string bytes = "#AREA\tSaved~\r\n\r\n\r\n#$\r\n";
  for (uint64_t limit : {uint64_t{bytes.size()}, uint64_t{bytes.size() - 1}}) {
    SCOPED_TRACE(limit);
    TempDir folder;
    std::string path = folder.File("area.are");
    WriteFile(path, "old file");
    WriteFile(folder.File("area.bak"), "old backup");
    LimitedDocument saving(limit);
    saving.SetDocPath(path.c_str());
    saving.name = "Saved";
    saving.SetDirty(true);
    ScriptedServices services;
    bool fits = limit >= bytes.size();
    if (!fits) services.AnswerBox(IDOK, kWriteError);
    EXPECT_EQ(saving.Commit(false), fits);
    EXPECT_EQ(saving.IsDirty(), !fits);
    EXPECT_EQ(ReadFile(path), fits ? bytes : "old file");
    EXPECT_EQ(ReadFile(folder.File("area.bak")), fits ? "old file" : "old backup");
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"area.are", "area.bak"}));
    // What was saved opens.
    if (fits) {
      LimitedDocument reading(limit);
      ScriptedServices quiet;
      EXPECT_TRUE(reading.Open(0, path.c_str()));
    }
  }
}

TEST_F(AreaCommit, DocumentWithoutPathCannotBeSaved) {
  ScriptedServices services;
  services.AnswerBox(IDOK, kWriteError);
  doc.SetDirty(true);
  EXPECT_FALSE(doc.Commit(true));
  EXPECT_TRUE(doc.IsDirty());
}

TEST_F(AreaCommit, CloseTellsWhenTheDocumentIsStillChanged) {
  ScriptedServices services;
  EXPECT_TRUE(doc.Close());
  EXPECT_TRUE(services.Calls().empty());
  doc.SetDirty(true);
  services.AnswerBox(IDOK, "@@@Closing Dirty...", "Arvel");
  EXPECT_TRUE(doc.Close());
  auto boxes = services.CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONINFORMATION);
}

TEST_F(AreaCommit, CanCloseAsksTheSaveQuestion) {
  const char question[] = "The document has been changed.\n\nDo you want to save the changes?";
  EXPECT_TRUE(doc.CanClose());  // no document manager
  TDocManager manager(dmMDI);
  doc.SetDocManager(&manager);
  Prepare(dir.File("area.are"));
  doc.SetDirty(false);
  {
    ScriptedServices services;
    EXPECT_TRUE(doc.CanClose());  // unchanged: nothing asked
  }
  doc.SetDirty(true);
  {
    ScriptedServices services;
    services.AnswerBox(IDCANCEL, question);
    EXPECT_FALSE(doc.CanClose());
    services.AnswerBox(IDNO, question);
    EXPECT_TRUE(doc.CanClose());
    EXPECT_FALSE(FileExists(dir.File("area.are")));
    services.AnswerBox(IDYES, question);
    EXPECT_TRUE(doc.CanClose());
    EXPECT_EQ(ReadFile(dir.File("area.are")), Expected());
    EXPECT_FALSE(doc.IsDirty());
  }
  // A failed save keeps the document open.
  doc.SetDirty(true);
  {
    ScriptedServices services;
    services.AnswerBox(IDYES, question).AnswerBox(IDOK, kWriteError);
    FailStep fail(Step::Flush);
    EXPECT_FALSE(doc.CanClose());
    EXPECT_TRUE(doc.IsDirty());
  }
  doc.SetDocManager(nullptr);
}

}  // namespace
