// Opening an area document: a new area from its first vnum, an area file
// section by section, the load-error report and the road through the
// document manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/records/help_data.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "framework/core/doc_manager.h"
#include "framework/core/doc_template.h"
#include "framework/core/view.h"
#include "tests/area/reader_test_support.h"

namespace {

using arvel::test::ReaderFixture;
using arvel::test::Report;
using Kind = TScriptedServices::Kind;

// Scripted services that also note the text each input prompt starts with.
class PromptServices : public arvel::test::ScriptedServices {
 public:
  // The initial text is noted before the scripted base call fills in the answer, so each entry is
  // what the prompt offered rather than what was typed.
  int InputLine(const std::string& caption, const std::string& prompt, std::string& text, size_t size) override {
    initialTexts.push_back(text);
    return ScriptedServices::InputLine(caption, prompt, text, size);
  }
  // Holds one entry per input prompt, in the order the prompts were shown.
  std::vector<std::string> initialTexts;
};

const char kNewAreaName[] = "{ 5 35} Arvel  Prototype for New Area";
const char kRangeMessage[] = "The beginning VNUM must be a number from 1 to 32767.";

// Members are built in declaration order, so the app and the scripted services already exist when
// the document is made and opened; the document is expected to find this app as its LoomworkApp.
struct NewArea : ::testing::Test {
  TAreaApp app{TAreaApp::MercMode};
  PromptServices services;
  TAreaDocument doc;
};

// With no path, Open asks once for the beginning vnum, and that one answer seeds all three
// next-vnum counters.
TEST_F(NewArea, AsksForTheBeginningVnumAndStartsEveryCounterThere) {
  services.AnswerInput(IDOK, "3000", "Enter beginning VNUM");
  EXPECT_TRUE(doc.Open(ofReadWrite, nullptr));
  auto prompts = services.CallsOf(Kind::Input);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].caption, "ARVEL");
  EXPECT_EQ(prompts[0].flags, 8u);  // the prompt's buffer: 7 characters
  EXPECT_EQ(services.initialTexts, std::vector<std::string>{"9900"});
  EXPECT_TRUE(doc.IsOpen());
  EXPECT_EQ(doc.fIsOpen, 1);
  EXPECT_EQ(doc.name, kNewAreaName);
  EXPECT_EQ(doc.nNextMobVNum, 3000);
  EXPECT_EQ(doc.nNextObjVNum, 3000);
  EXPECT_EQ(doc.nNextRoomVNum, 3000);
  EXPECT_EQ(doc.LoomworkApp, &app);
  // A freshly prompted area counts as unchanged, so closing it asks nothing.
  EXPECT_FALSE(doc.IsDirty());
}

// The name is set even when Cancel refuses the open, so it is assigned before the prompt.
TEST_F(NewArea, CancelLeavesTheDocumentClosedAndTheNextLookUpAsksAgain) {
  services.AnswerInput(IDCANCEL);
  EXPECT_FALSE(doc.Open(ofReadWrite, nullptr));
  EXPECT_FALSE(doc.IsOpen());
  EXPECT_EQ(doc.name, kNewAreaName);
  // A look-up opens the document lazily; Cancel gives no record.
  services.AnswerInput(IDCANCEL);
  // A look-up on a closed document opens it first; Cancel there yields nullptr and leaves the
  // document closed.
  EXPECT_EQ(doc.get_room_index(3000), nullptr);
  EXPECT_FALSE(doc.IsOpen());
  services.AnswerInput(IDOK, "100");
  EXPECT_EQ(doc.get_mob_index(100), nullptr);
  EXPECT_TRUE(doc.IsOpen());
  // Open now: no further prompt.
  EXPECT_EQ(doc.get_obj_index(100), nullptr);
  // The three prompts are: Open, the room look-up and the mobile look-up; the object look-up on
  // the now-open document adds none.
  EXPECT_EQ(services.CallsOf(Kind::Input).size(), 3u);
  // The counters take the value answered at the look-up that opened the document, here 100.
  EXPECT_EQ(doc.nNextRoomVNum, 100);
}

// A stored value of 0 marks a refused entry: the script then expects the range box and a second
// prompt answered with 500. The accepted cases show the parse: "  42" gives 42 (leading blanks
// skipped), "+7x" gives 7 (trailing text dropped) and "0012" gives 12.
TEST_F(NewArea, AVnumOutsideOneTo32767IsAskedAgain) {
  struct Case {
    const char* typed;
    int16_t stored;  // 0: refused
  } cases[] = {{"70000", 0}, {"abc", 0}, {"0", 0}, {"-5", 0}, {"32768", 0}, {"", 0},
               {"1", 1},     {"32767", 32767}, {"  42", 42}, {"+7x", 7}, {"0012", 12}};
  for (const Case& c : cases) {
    // Each case uses its own script and document, so the calls of one case cannot satisfy the
    // expectations of the next.
    PromptServices script;
    TAreaDocument fresh;
    script.AnswerInput(IDOK, c.typed);
    if (c.stored == 0) {
      script.AnswerBox(IDOK, kRangeMessage, "ARVEL");
      script.AnswerInput(IDOK, "500");
    }
    EXPECT_TRUE(fresh.Open(ofReadWrite, nullptr)) << c.typed;
    // Refused entries end with the 500 from the second prompt.
    EXPECT_EQ(fresh.nNextMobVNum, c.stored ? c.stored : 500) << c.typed;
    if (c.stored == 0) {
      auto boxes = script.CallsOf(Kind::MessageBox);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
      // The second prompt shows what was typed, to be corrected.
      ASSERT_EQ(script.initialTexts.size(), 2u);
      // The retry prompt is seeded with the rejected text, so the user edits it instead of
      // retyping.
      EXPECT_EQ(script.initialTexts[1], c.typed);
    }
  }
  // Cancel after a refused number still cancels.
  PromptServices script;
  TAreaDocument fresh;
  // AnswerInput and AnswerBox return the script, so the answers chain in the order they will be
  // asked.
  script.AnswerInput(IDOK, "99999").AnswerBox(IDOK, kRangeMessage).AnswerInput(IDCANCEL);
  EXPECT_FALSE(fresh.Open(ofReadWrite, nullptr));
  EXPECT_FALSE(fresh.IsOpen());
}

struct OpenFile : ::testing::Test {
  ReaderFixture area{TAreaApp::MercMode};
};

// With no numbered records read, every counter stays at -1. szSection keeps the word of the last
// section read ("$"), and the global fFoundMOBprog is cleared for a file without programs.
TEST_F(OpenFile, AnAreaHeaderAloneOpensWithEmptyListsAndCountersAtMinusOne) {
  bool opened = false;
  // The fixture's Open writes the text to a file, opens it, and reports success through the flag.
  auto doc = area.Open("#AREA\t{ 1 50} Someone  Test Zone~\r\n\r\n\r\n#$\r\n", &opened);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(doc->IsOpen());
  EXPECT_EQ(doc->name, "{ 1 50} Someone  Test Zone");
  EXPECT_TRUE(doc->TheMobiles.empty() && doc->TheObjects.empty() && doc->TheRooms.empty() &&
              doc->TheHelps.empty() && doc->TheShops.empty() && doc->TheResets.empty() &&
              doc->TheMobResets.empty());
  EXPECT_EQ(doc->nNextMobVNum, -1);
  EXPECT_EQ(doc->nNextObjVNum, -1);
  EXPECT_EQ(doc->nNextRoomVNum, -1);
  EXPECT_EQ(doc->LoomworkApp, &area.app);
  EXPECT_EQ(doc->szSection, "$");
  EXPECT_EQ(fFoundMOBprog, 0);
  EXPECT_FALSE(doc->IsDirty());
}

// Section words are matched without regard to case, and any word starting with '$' ends the read,
// so the "#FOO" text after it is never parsed.
TEST_F(OpenFile, SectionNamesIgnoreCaseAndEndAtAWordBeginningWithDollar) {
  bool opened = false;
  auto doc = area.Open(
      "#area First~\n#Area Second~\n#helps\n1 ONE~\ntext~\n0 $~\n#$ignored\n#FOO garbage that is never read",
      &opened);
  EXPECT_TRUE(opened);
  // The second #AREA header overwrites the name taken from the first.
  EXPECT_EQ(doc->name, "Second");  // a second #AREA replaces the name
  ASSERT_EQ(doc->TheHelps.size(), 1u);
  // The whole terminating word is kept, not just the '$'.
  EXPECT_EQ(doc->szSection, "$ignored");
  // Blanks between '#' and the section word are skipped.
  auto again = area.Open("#AREA x~\n#  $\n", &opened);
  EXPECT_TRUE(opened);
}

TEST_F(OpenFile, SectionErrors) {
  struct Case {
    const char* text;
    std::string report;
  } cases[] = {
      {"#AREA x~\n", Report("AREA", "<none>", "Looking for new section", 1, "# not found")},
      {"#AREA x~\n\n\n", Report("AREA", "<none>", "Looking for new section", 3, "# not found")},
      {"", Report("", "", "Looking for new section", 0, "# not found")},
      {"AREA x~\n#$\n", Report("", "", "Looking for new section", 1, "# not found")},
      {"#AREA x~\n#FOO\n#$\n",
       Report("FOO", "<none>", "Looking for a section", 2, "Arvel does not understand this section type")},
      {"#AREA x~\n#Rooms\n#1\nA room~\n", Report("Rooms", "<none>", "Reading room description", 4,
                                                   "Unexpected End of File")},
      {"#\n", Report("", "<none>", "Looking for a section", 1, "Arvel does not understand this section type")},
      {"#AREA x~\n#ROOMS\n#1\nThe Hall~\n~\n0 0 0\nS\n#0\n#HELPS\n",
       Report("HELPS", "<none>", "Reading help level", 9, "Bad number format")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    area.ExpectLoadError(c.text, c.report);
  }
}

// A 107-character word is cut to its first 63 characters in the report. A 160-character word is
// refused as too long before it becomes the section, so the report still names AREA.
TEST_F(OpenFile, ALongSectionWordIsCutInTheReportAndIsNoKnownSection) {
  std::string word = "MOBILES" + std::string(100, 'X');
  area.ExpectLoadError("#" + word + "\n", Report(word.substr(0, 63), "<none>", "Looking for a section", 1,
                                                 "Arvel does not understand this section type"));
  std::string tooLong(160, 'W');
  area.ExpectLoadError("#AREA x~\n#" + tooLong + "\n",
                       Report("AREA", "<none>", "Reading new section name", 2, "Word too long"));
}

TEST_F(OpenFile, ALongLastSuccessIsCutTo255Characters) {
  std::string longName(400, 'n');
  area.ExpectLoadError("#AREA x~\n#ROOMS\n#1\n" + longName + "~\n~\n0 0 0\nS\n#2\n",
                       Report("ROOMS", std::string(255, 'n'), "Reading room name", 8, "Unexpected End of File"));
}

// Two sections of one kind append to the same list in file order; a section of another kind
// between them changes nothing.
TEST_F(OpenFile, TwoSectionsOfAKindBothContributeInFileOrder) {
  const char* mobile = "%s~\nshort %s~\nlong~\nlook~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n";
  std::string text = "#AREA x~\n#MOBILES\n#10\n" + arvel::StrFormat(mobile, "a", "a") + "#0\n#ROOMS\n#5\nr~\n~\n0 0 0\nS\n#0\n" +
                     "#MOBILES\n#11\n" + arvel::StrFormat(mobile, "b", "b") + "#0\n#$\n";
  bool opened = false;
  auto doc = area.Open(text, &opened);
  ASSERT_TRUE(opened);
  ASSERT_EQ(doc->TheMobiles.size(), 2u);
  EXPECT_EQ(doc->TheMobiles[0]->player_name, "a");
  EXPECT_EQ(doc->TheMobiles[1]->player_name, "b");
  // A vnum repeated in the second section is refused.
  std::string twice = "#AREA x~\n#MOBILES\n#10\n" + arvel::StrFormat(mobile, "a", "a") + "#0\n#MOBILES\n#10\n";
  area.ExpectLoadError(twice, Report("MOBILES", "<none>", "Loading mobile", 14, "Two mobiles both using VNUM #10"));
}

// The first numbered record of any kind sets all three counters, and each counter then rises to
// the highest vnum of its own kind. Mobiles 3000 and 3005 give 3005; object 2000 is below 3000 and
// leaves 3000; rooms 4000 and 3990 give 4000.
TEST_F(OpenFile, CountersFollowTheFirstNumberedRecordAndTheHighestOfEachKind) {
  const char* mobile = "#%d\nm~\ns~\nl~\nd~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n";
  const char* object = "#%d\no~\ns~\nd~\n~\n13 0 0\n0 0 0 0\n1 0 0\n";
  const char* room = "#%d\nr~\n~\n0 0 0\nS\n";
  std::string text = "#AREA x~\n#MOBILES\n" + arvel::StrFormat(mobile, 3000) + arvel::StrFormat(mobile, 3005) +
                     "#0\n#OBJECTS\n" + arvel::StrFormat(object, 2000) + "#0\n#ROOMS\n" + arvel::StrFormat(room, 4000) +
                     arvel::StrFormat(room, 3990) + "#0\n#$\n";
  bool opened = false;
  auto doc = area.Open(text, &opened);
  ASSERT_TRUE(opened);
  EXPECT_EQ(doc->nNextMobVNum, 3005);
  EXPECT_EQ(doc->nNextObjVNum, 3000);  // the first mobile's vnum was higher
  EXPECT_EQ(doc->nNextRoomVNum, 4000);

  // Rooms first: their first vnum starts the other two counters.
  text = "#AREA x~\n#ROOMS\n" + arvel::StrFormat(room, 3010) + arvel::StrFormat(room, 3001) + "#0\n#MOBILES\n" +
         arvel::StrFormat(mobile, 3000) + "#0\n#$\n";
  // Room 3010 comes first, so all counters start at 3010. Room 3001 and mobile 3000 are lower and
  // change none of them.
  doc = area.Open(text, &opened);
  ASSERT_TRUE(opened);
  EXPECT_EQ(doc->nNextMobVNum, 3010);
  EXPECT_EQ(doc->nNextObjVNum, 3010);
  EXPECT_EQ(doc->nNextRoomVNum, 3010);

  // A negative vnum is no record's: the file does not open.
  text = "#AREA x~\n#ROOMS\n" + arvel::StrFormat(room, -5) + "#0\n#$\n";
  area.ExpectLoadError(text, Report("ROOMS", "<none>", "Reading room VNUM", 3, "Vnum -5 is outside 1 to 32767"));
}

// A missing file fails silently, but the document still takes the path it was given.
TEST_F(OpenFile, AFileThatCannotBeReadFailsWithoutAMessage) {
  TAreaDocument doc;
  std::string missing = area.dir.File("missing.are");
  EXPECT_FALSE(doc.Open(ofReadWrite, missing.c_str()));
  EXPECT_EQ(doc.GetDocPath(), missing);
  EXPECT_FALSE(doc.IsOpen());
  // A folder is no area file either.
  TAreaDocument folder;
  // A directory path also fails, and neither case shows any box.
  EXPECT_FALSE(folder.Open(ofReadWrite, area.dir.path().c_str()));
  EXPECT_TRUE(area.services.Calls().empty());
}

// resize_file extends the file past the limit without writing data. The size check refuses it with
// one box before any content is read.
TEST_F(OpenFile, AFileTooLargeToBeAnAreaIsRefusedBeforeItIsRead) {
  std::string path = area.dir.File("huge.are");
  arvel::test::WriteFile(path, "#AREA Huge~\n#$\n");
  std::filesystem::resize_file(path, TAreaDocument::kAreaFileLimit + 1);  // sparse
  area.services.AnswerBox(IDOK, "The file " + path + " is too large to be an area file (1073741825 bytes).", "ARVEL");
  TAreaDocument doc;
  EXPECT_FALSE(doc.Open(ofReadWrite, path.c_str()));
  EXPECT_FALSE(doc.IsOpen());
  EXPECT_EQ(area.services.CallsOf(Kind::MessageBox).size(), 1u);
}

// With a null path argument, a document that already has a path reads that file instead of
// prompting for a vnum.
TEST_F(OpenFile, TheDocumentsOwnPathDecidesBetweenNewAreaAndFile) {
  std::string path = area.dir.File("own.are");
  arvel::test::WriteFile(path, "#AREA Own~\n#$\n");
  TAreaDocument doc;
  doc.SetDocPath(path.c_str());
  EXPECT_TRUE(doc.Open(ofReadWrite, nullptr));  // no prompt: the file is read
  EXPECT_EQ(doc.name, "Own");
}

// One mobile carrying a single greet program, used to exercise the MOBprogram warning.
const char kProgArea[] =
    "#AREA x~\n#MOBILES\n#10\nm~\ns~\nl~\nd~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n"
    ">greet_prog 100~\nsay hi~\n|\n#0\n#$\n";
const char kWarning[] =
    "Warning:  You have MOBprograms, but have selected no MOBprograms in your configuration.  Your MOBprograms "
    "will be stripped when you exit unless you go into 'File|File Format' and turn on MOBprogram support";

// With program support off, one information box follows the whole read. The programs are still
// kept in memory, and the global fFoundMOBprog is set.
TEST_F(OpenFile, MOBprogramsWhileTheSupportIsOffWarnOnceAfterTheWholeFile) {
  area.app.fMOBprograms = 0;
  area.services.AnswerBox(IDOK, kWarning, "Arvel");
  bool opened = false;
  auto doc = area.Open(kProgArea, &opened);
  EXPECT_TRUE(opened);
  auto boxes = area.services.CallsOf(Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONINFORMATION);
  ASSERT_EQ(doc->TheMobiles.size(), 1u);
  EXPECT_EQ(doc->TheMobiles[0]->mobprogs.size(), 1u);  // kept all the same
  EXPECT_EQ(fFoundMOBprog, 1);

  // With the support on, no word.
  area.app.fMOBprograms = 1;
  // The earlier warning box is cleared so that only this open's calls are checked.
  area.services.ClearCalls();
  doc = area.Open(kProgArea, &opened);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(area.services.Calls().empty());

  // Without programs, no word either; the flag goes back to 0.
  area.app.fMOBprograms = 0;
  // fFoundMOBprog is reset on each open, so a file without programs clears it again.
  doc = area.Open("#AREA x~\n#$\n", &opened);
  EXPECT_TRUE(opened);
  EXPECT_EQ(fFoundMOBprog, 0);
  EXPECT_TRUE(area.services.Calls().empty());
}

TEST_F(OpenFile, SettingsAreReadFromTheApplicationRunningWhenTheFileIsOpened) {
  // The mode decides whether a "C" mobile reads.
  const char* complexMobile =
      "#AREA x~\n#MOBILES\n#10\nm~\ns~\nl~\nd~\n0 0 0 C\n1 7 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n#$\n";
  area.app.SetMode(TAreaApp::QXMode);
  bool opened = false;
  auto doc = area.Open(complexMobile, &opened);
  EXPECT_TRUE(opened);
  area.app.SetMode(TAreaApp::MercMode);
  // Refused once the level is read, on the line after the "C".
  area.ExpectLoadError(complexMobile, Report("MOBILES", "<none>", "Loading mobile", 9,
                                             "C structure in mobile vnum #10, but not in QX Mode"));
}

// A view that only exists.
class TestView : public TView {
 public:
  // A minimal view, so the template has something to create for an opened document.
  explicit TestView(TDocument& doc) : TView(doc) {}
  const char* GetViewName() const override { return "Test"; }
};

// Documents opened through the manager are built by the template's factory: a TAreaDocument with a
// TestView.
struct DocumentManagerRoad : ::testing::Test {
  ReaderFixture area{TAreaApp::MercMode};
  TDocManager manager{dmMDI | dmMenu};
  TDocTemplate rooms{"Area Files (*.are)",
                     "*.are",
                     "",
                     "ARE",
                     dtAutoDelete | dtAutoOpen | dtUpdateDir,
                     "Rooms",
                     [](TDocument* parent) { return new TAreaDocument(parent); },
                     [](TDocument& doc) { return new TestView(doc); }};
  // The template must be registered before OpenPath or CmFileNew, or the manager has nothing to
  // create.
  void SetUp() override { manager.AddTemplate(rooms); }
};

// The load error shows first as a stop box titled "Unhandled Exception", then the manager's
// exclamation box. The failed document is removed from the manager.
TEST_F(DocumentManagerRoad, ALoadErrorIsReportedThenTheOpenFailsAndTheDocumentGoes) {
  std::string path = area.dir.File("broken.are");
  arvel::test::WriteFile(path, "#AREA x~\n#ROOMS\n#1\nThe Hall~\n~\n0 0 0\nQ\n");
  area.services
      .AnswerBox(IDOK,
                 Report("ROOMS", "<none>", "Loading room extras and doors", 7,
                        "Vnum #1 has a flag that is not D, E, S or T: Q"),
                 "Unhandled Exception")
      .AnswerBox(IDOK, "Unable to open document.", "ARVEL");
  EXPECT_EQ(manager.OpenPath(path), nullptr);
  EXPECT_TRUE(manager.GetDocuments().empty());
  auto boxes = area.services.CallsOf(Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(boxes[1].flags, MB_OK | MB_ICONEXCLAMATION);
}

// Answering No to the unknown-reset question ends the open with an empty report, followed by the
// manager's failure box: three boxes in all.
TEST_F(DocumentManagerRoad, NoToAnUnknownResetEndsTheOpenWithAnEmptyReport) {
  std::string path = area.dir.File("unknown.are");
  arvel::test::WriteFile(path, "#AREA x~\n#RESETS\nX 0 1 2 3\nS\n#$\n");
  area.services.AnswerBox(IDNO, "TAreaDocument::load_resets(): Unknown reset 'X'.  Try to continue?", "ARVEL")
      .AnswerBox(IDOK, "", "Unhandled Exception")
      .AnswerBox(IDOK, "Unable to open document.", "ARVEL");
  EXPECT_EQ(manager.OpenPath(path), nullptr);
  EXPECT_TRUE(manager.GetDocuments().empty());
  auto boxes = area.services.CallsOf(Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(boxes[1].text, "");
}

// A file that reads cleanly stays in the manager with exactly one view.
TEST_F(DocumentManagerRoad, AGoodFileOpensAndGetsItsView) {
  std::string path = area.dir.File("good.are");
  arvel::test::WriteFile(path, "#AREA Good~\n#ROOMS\n#1\nThe Hall~\n~\n0 0 0\nS\n#0\n#$\n");
  TDocument* doc = manager.OpenPath(path);
  ASSERT_NE(doc, nullptr);
  auto* area = dynamic_cast<TAreaDocument*>(doc);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->TheRooms.size(), 1u);
  EXPECT_EQ(doc->ViewCount(), 1);
}

// File|New creates the document unopened and without prompts; the first look-up asks for the vnum
// and opens it.
TEST_F(DocumentManagerRoad, FileNewReadsNothingUntilALookUpAsksForTheFirstVnum) {
  manager.CmFileNew();
  ASSERT_EQ(manager.GetDocuments().size(), 1u);
  auto* doc = dynamic_cast<TAreaDocument*>(manager.GetDocuments()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(doc->IsOpen());
  EXPECT_TRUE(area.services.Calls().empty());
  area.services.AnswerInput(IDOK, "3000", "Enter beginning VNUM");
  EXPECT_EQ(doc->get_room_index(3000), nullptr);
  EXPECT_TRUE(doc->IsOpen());
  EXPECT_EQ(doc->nNextRoomVNum, 3000);
}

}  // namespace
