/*
 * Tests the document and view framework: how a document notifies its views and an optional
 * watcher, how view titles are numbered, how the manager opens, creates, closes and saves
 * documents through templates, how a filter matches file names, and how a file document's streams
 * work. A counting document, a logging view and a manager that records its views stand in for real
 * ones. ScriptedServices supplies the answers to file dialogs and message boxes, and checks their
 * text. Each template is declared before its manager, so the template outlives it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/doc_manager.h"
#include "framework/core/file_document.h"
#include "tests/support/test_support.h"

namespace {

// A notice that carries a number, so a view's log shows which notice arrived.
struct Item : TNotice {
  int value;
  explicit Item(int v) : value(v) {}
};

// A document whose open succeeds unless its file holds "bad".
class TestDoc : public TFileDocument {
 public:
  // alive counts the TestDoc objects that exist, so a test can see that a failed open deleted its
  // document.
  explicit TestDoc(TDocument* parent) : TFileDocument(parent) { ++alive; }
  ~TestDoc() override { --alive; }
  // Mode and path are ignored. The file is read through InStream from the document's own path, and
  // the open fails if the stream cannot open or the file holds exactly "bad".
  bool Open(int mode, const char* path) override {
    ++opens;
    auto in = InStream(ofRead | ofBinary);
    return in && arvel::test::ReadAll(*in) != "bad";
  }
  // A commit that is not forced does nothing for a clean document. Otherwise the commit is
  // counted, and the document stays dirty only when the commit is set to fail.
  bool Commit(bool force) override {
    if (!force && !IsDirty()) return true;
    ++commits;
    SetDirty(!commitSucceeds);
    return commitSucceeds;
  }
  static inline int alive = 0;
  int opens = 0;
  int commits = 0;
  bool commitSucceeds = true;
};

// Logs each notice as "name:event:value", with "-" when the notice is not an Item. A null log
// turns logging off.
class TestView : public TView {
 public:
  explicit TestView(TDocument& doc, std::vector<std::string>* log = nullptr, std::string name = "v")
      : TView(doc), log_(log), name_(std::move(name)) {}
  bool Notify(int event, const TNotice* item) override {
    if (log_) {
      auto* it = dynamic_cast<const Item*>(item);
      log_->push_back(name_ + ":" + std::to_string(event) + ":" + (it ? std::to_string(it->value) : "-"));
    }
    return true;
  }
  const char* GetViewName() const override { return "Rooms"; }
  // Index 0 means a single view and gives a plain title; for example "mid.are" with index 2 gives
  // "mid.are:2".
  bool SetDocTitle(const std::string& docname, int index) override {
    title = docname + (index ? ":" + std::to_string(index) : "");
    return true;
  }
  std::string title;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// Keeps a list of the views the manager creates. Closing a view removes it from the list and
// deletes it.
struct Manager : TDocManager {
  Manager() : TDocManager(dmMDI | dmMenu) {}
  std::vector<TView*> views;
  void PostViewCreated(TView& view) override { views.push_back(&view); }
  void CloseView(TView& view) override {
    views.erase(std::remove(views.begin(), views.end(), &view), views.end());
    delete &view;
  }
};

TDocTemplate MakeTemplate(long flags) {
  // The filter "*.are", the extension "ARE" and the view name "Rooms", with factories that build
  // the test document and the test view.
  return TDocTemplate("Area Files (*.are)", "*.are", "", "ARE", flags, "Rooms",
                      [](TDocument* parent) { return new TestDoc(parent); },
                      [](TDocument& doc) { return new TestView(doc); });
}

constexpr long kAreaFlags = dtAutoDelete | dtAutoOpen | dtUpdateDir | dtOverwritePrompt;

}  // namespace

TEST(Document, NotifiesEveryViewInOrderExceptTheExcludedOne) {
  TestDoc doc(nullptr);
  std::vector<std::string> log;
  TestView a(doc, &log, "a"), b(doc, &log, "b"), c(doc, &log, "c");
  Item item(42);
  EXPECT_TRUE(doc.NotifyViews(100, &item));
  // vnRevert is logged as 6. Passing b as the third argument leaves b out, so only a and c log it.
  doc.NotifyViews(vnRevert, nullptr, &b);
  EXPECT_EQ(log, (std::vector<std::string>{"a:100:42", "b:100:42", "c:100:42", "a:6:-", "c:6:-"}));
}

TEST(Document, AWatcherSeesEveryNotificationAfterTheViewsWithoutBeingOne) {
  TestDoc doc(nullptr);
  std::vector<std::string> log;
  TestView a(doc, &log, "a");
  // The watcher runs after the views. It still sees a notice that leaves out the only view, and it
  // is not counted by ViewCount.
  doc.OnNotified = [&](int event, const TNotice* item) {
    auto* it = dynamic_cast<const Item*>(item);
    log.push_back("watcher:" + std::to_string(event) + ":" + (it ? std::to_string(it->value) : "-"));
  };
  Item item(7);
  doc.NotifyViews(101, &item);
  doc.NotifyViews(vnRevert, nullptr, &a);
  EXPECT_EQ(log, (std::vector<std::string>{"a:101:7", "watcher:101:7", "watcher:6:-"}));
  EXPECT_EQ(doc.ViewCount(), 1);
}

TEST(Document, TitlesReachEveryViewNumberedWhenThereAreSeveral) {
  TestDoc doc(nullptr);
  doc.SetDocPath("/areas/mid.are");
  TestView a(doc);
  doc.UpdateViewTitles();
  EXPECT_EQ(a.title, "mid.are");
  {
    TestView b(doc);
    doc.UpdateViewTitles();
    EXPECT_EQ(a.title, "mid.are:1");
    EXPECT_EQ(b.title, "mid.are:2");
  }
  EXPECT_EQ(a.title, "mid.are");
}

TEST(DocManager, OpenCreatesTheDocumentAndItsFirstViewAndRefusesAPathAlreadyOpen) {
  arvel::test::TempDir dir;
  arvel::test::WriteFile(dir.File("mid.are"), "ok");
  TDocTemplate rooms = MakeTemplate(kAreaFlags);  // templates outlive the manager
  Manager dm;
  dm.AddTemplate(rooms);
  arvel::test::ScriptedServices s;
  s.AnswerFile(dir.File("mid.are"));
  // The path comes from the scripted file dialog. One open creates the document, calls Open once
  // and creates the first view.
  dm.CmFileOpen();
  ASSERT_EQ(dm.GetDocuments().size(), 1u);
  EXPECT_EQ(dm.views.size(), 1u);
  EXPECT_EQ(static_cast<TestDoc*>(dm.GetDocuments()[0])->opens, 1);

  // The same file by another spelling of its path.
  s.AnswerBox(IDOK, "Document already loaded.", "ARVEL");
  // The path is compared after "/./" is resolved away, so this spelling counts as already open and
  // a box reports it.
  EXPECT_EQ(dm.OpenPath(dir.path() + "/./mid.are"), nullptr);
  // A dropped file that is open is ignored without a word.
  EXPECT_EQ(dm.DropFile(dir.File("mid.are")), nullptr);
  EXPECT_EQ(dm.GetDocuments().size(), 1u);
}

TEST(DocManager, AFailedOpenReportsAndDeletesTheDocument) {
  arvel::test::TempDir dir;
  arvel::test::WriteFile(dir.File("bad.are"), "bad");
  TDocTemplate rooms = MakeTemplate(kAreaFlags);  // templates outlive the manager
  Manager dm;
  dm.AddTemplate(rooms);
  arvel::test::ScriptedServices s;
  s.AnswerBox(IDOK, "Unable to open document.", "ARVEL");
  int before = TestDoc::alive;
  EXPECT_EQ(dm.OpenPath(dir.File("bad.are")), nullptr);
  // alive returning to its earlier value shows the failed document was deleted, not just left out
  // of the list.
  EXPECT_EQ(TestDoc::alive, before);
  EXPECT_TRUE(dm.GetDocuments().empty());
  EXPECT_TRUE(dm.views.empty());
}

TEST(DocManager, DroppedFilesGoToTheFirstVisibleMatchingTemplate) {
  arvel::test::TempDir dir;
  arvel::test::WriteFile(dir.File("UPPER.ARE"), "ok");
  arvel::test::WriteFile(dir.File("notes.txt"), "ok");
  // The hidden template comes first but is skipped. UPPER.ARE matches despite its case, and
  // notes.txt matches no template.
  TDocTemplate hidden = MakeTemplate(kAreaFlags | dtHidden);
  TDocTemplate rooms = MakeTemplate(kAreaFlags);
  Manager dm;
  dm.AddTemplate(hidden);
  dm.AddTemplate(rooms);
  EXPECT_EQ(dm.DropFile(dir.File("notes.txt")), nullptr);
  TDocument* doc = dm.DropFile(dir.File("UPPER.ARE"));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetTemplate(), &rooms);
}

TEST(DocManager, NewDocumentsAreNotOpenedAndGoWithTheirLastView) {
  TDocTemplate rooms = MakeTemplate(kAreaFlags);  // templates outlive the manager
  Manager dm;
  dm.AddTemplate(rooms);
  // A new document is never opened from a file. Closing its second view keeps it; closing its last
  // view deletes it.
  dm.CmFileNew();
  ASSERT_EQ(dm.GetDocuments().size(), 1u);
  auto* doc = static_cast<TestDoc*>(dm.GetDocuments()[0]);
  EXPECT_EQ(doc->opens, 0);
  TView* second = dm.CreateView(*doc, &rooms);
  ASSERT_NE(second, nullptr);
  dm.CloseView(*second);
  EXPECT_EQ(dm.GetDocuments().size(), 1u);
  dm.CloseView(*dm.views[0]);
  EXPECT_TRUE(dm.GetDocuments().empty());
}

TEST(DocManager, SaveQuestionYesSavesNoDiscardsCancelRefuses) {
  struct Case {
    int answer;
    bool commitSucceeds;
    bool result;
    int commits;
  } cases[] = {
      {IDYES, true, true, 1},
      {IDYES, false, false, 1},  // a failed save keeps the document open
      {IDNO, true, true, 0},
      {IDCANCEL, true, false, 0},
  };
  // Each case gets a fresh folder, manager and dirty document, so no commit count carries over
  // between cases.
  for (const Case& c : cases) {
    arvel::test::TempDir dir;
    TDocTemplate rooms = MakeTemplate(kAreaFlags);
    Manager dm;
    dm.AddTemplate(rooms);
    dm.CmFileNew();
    auto* doc = static_cast<TestDoc*>(dm.GetDocuments()[0]);
    doc->SetDocPath(dir.File("x.are").c_str());
    doc->commitSucceeds = c.commitSucceeds;
    doc->SetDirty();
    arvel::test::ScriptedServices s;
    // The question box is titled with the document's file name, and a cancel keeps the document.
    s.AnswerBox(c.answer, "The document has been changed.\n\nDo you want to save the changes?", "x.are");
    EXPECT_EQ(dm.FlushDoc(*doc), c.result) << c.answer;
    EXPECT_EQ(doc->commits, c.commits) << c.answer;
    EXPECT_EQ(s.Calls()[0].flags, static_cast<unsigned>(MB_YESNOCANCEL | MB_ICONQUESTION));
  }
}

TEST(DocManager, AnUnchangedDocumentClosesWithoutAQuestion) {
  TDocTemplate rooms = MakeTemplate(kAreaFlags);  // templates outlive the manager
  Manager dm;
  dm.AddTemplate(rooms);
  dm.CmFileNew();
  // Nothing is scripted, so any file dialog or box would fail the test.
  arvel::test::ScriptedServices s;  // any box would fail the test
  EXPECT_TRUE(dm.FlushAll());
  dm.CmFileClose();
  EXPECT_TRUE(dm.GetDocuments().empty());
}

TEST(DocManager, SavingANewDocumentAsksForItsName) {
  arvel::test::TempDir dir;
  TDocTemplate rooms = MakeTemplate(kAreaFlags);  // templates outlive the manager
  Manager dm;
  dm.AddTemplate(rooms);
  dm.CmFileNew();
  auto* doc = static_cast<TestDoc*>(dm.GetDocuments()[0]);
  doc->SetDirty();
  arvel::test::ScriptedServices s;
  // A new document has no path, so saving it opens a file dialog. The answer becomes the
  // document's path, and the commit clears the dirty flag.
  s.AnswerFile(dir.File("fresh.are"));
  dm.CmFileSave();
  EXPECT_EQ(doc->GetDocPath(), dir.File("fresh.are"));
  EXPECT_EQ(doc->commits, 1);
  EXPECT_FALSE(doc->IsDirty());
}

TEST(DocTemplate, FilterMatchesWithoutRegardToCase) {
  TDocTemplate t = MakeTemplate(0);
  // Only the end of the final name counts: "/x.are/mid.txt" and "mid.are.txt" do not match.
  EXPECT_TRUE(t.MatchesFilter("/x/mid.are"));
  EXPECT_TRUE(t.MatchesFilter("/x/MID.ARE"));
  EXPECT_FALSE(t.MatchesFilter("/x.are/mid.txt"));
  EXPECT_FALSE(t.MatchesFilter("/x/mid.are.txt"));
}

TEST(FileDocument, OutStreamIsASafeWriterOnThePath) {
  arvel::test::TempDir dir;
  TFileDocument doc;
  // Without a path there is no stream. Finish takes the backup's path and replaces the file.
  EXPECT_EQ(doc.OutStream(ofWrite), nullptr);  // no path yet
  doc.SetDocPath(dir.File("a.are").c_str());
  auto out = doc.OutStream(ofWrite | ofBinary);
  ASSERT_NE(out, nullptr);
  *out << "bytes\r\n";
  ASSERT_TRUE(out->Finish(dir.File("a.bak")));
  auto in = doc.InStream(ofRead | ofBinary);
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(arvel::test::ReadAll(*in), "bytes\r\n");
}
