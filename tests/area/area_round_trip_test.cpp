// Saving what was read: an area holding every section and feature of both
// dialects, and one with accented text, opened, saved, reopened and saved
// again give the same file twice and the same records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/library/library.h"
#include "area/records/flag_text.h"
#include "area/records/mob_prog_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "tests/area/round_trip_support.h"
#include "tests/support/test_support.h"

namespace {

using arvel::test::AnsweringServices;
using arvel::test::CountsOf;
using arvel::test::ExpectSameRecords;
using arvel::test::ReadFile;
using arvel::test::ScopedCurrentDir;
using arvel::test::ScriptedServices;
using arvel::test::TempDir;
using arvel::test::WriteFile;

const std::string kFixtures = std::string(ARVEL_SOURCE_DIR) + "/tests/area/fixtures";
const char kInlined[] = "Warning: mprog file being inlined";

std::string Fixture(const std::string& name) { return ReadFile(kFixtures + "/" + name); }

// The boxes that reading an every-feature area shows, answered.
void ScriptReadingEveryFeature(ScriptedServices& services) {
  services.AnswerBox(IDYES, "TAreaDocument::load_resets(): Unknown reset 'X'.  Try to continue?", "ARVEL");
  services.AnswerBox(IDOK,
                     "Arvel encountered an M reset for mobile 9999.  This mobile is not in the area file.  Arvel "
                     "will not write this reset when this area is saved.",
                     "ARVEL");
}

struct Mode {
  const char* fixture;
  TAreaApp::currMode mode;
};

class EveryFeature : public ::testing::TestWithParam<Mode> {
 protected:
  // Program files are named relative to the current directory.
  ScopedCurrentDir here{kFixtures};
  TempDir dir;
};

TEST_P(EveryFeature, SecondSaveIsTheFirstByteForByte) {
  TAreaApp app(GetParam().mode);
  std::string path = dir.File("area.are");
  std::string original = Fixture(GetParam().fixture);
  WriteFile(path, original);

  ScriptedServices services;
  ScriptReadingEveryFeature(services);
  TAreaDocument first;
  ASSERT_TRUE(first.Open(ofReadWrite, path.c_str()));
  arvel::test::RecordCounts counts = CountsOf(first);
  // Four programs came from a file (two for the guard, two for the dog): each
  // warns on the save that moves it into the area file.
  for (int i = 0; i < 4; ++i) services.AnswerBox(IDOK, kInlined, "Arvel");
  ASSERT_TRUE(first.Commit(true));
  std::string saved = ReadFile(path);
  EXPECT_EQ(ReadFile(dir.File("area.bak")), original);

  services.AnswerBox(IDYES, "TAreaDocument::load_resets(): Unknown reset 'X'.  Try to continue?", "ARVEL");
  TAreaDocument second;
  ASSERT_TRUE(second.Open(ofReadWrite, path.c_str()));
  EXPECT_EQ(CountsOf(second), counts);
  ASSERT_TRUE(second.Commit(true));
  EXPECT_EQ(ReadFile(path), saved);
  ExpectSameRecords(first, second);

  // Every section and kind of line is there.
  for (const char* piece :
       {"#AREA\t", "\r\n#HELPS\r\n", "\r\n#MOBILES\r\n", "\r\n#OBJECTS\r\n", "\r\n#ROOMS\r\n", "\r\n#RESETS\r\n",
        "\r\n#SHOPS\r\n", "\r\n#SPECIALS\r\n", "\r\n#$\r\n", ">fight_prog 20~\r\n", ">greet_prog 100~\r\n",
        "\r\nG 1 9907 5  orphan before the first M line\r\n", "\r\nE 1 9903 100 16\r\nM 1 9901 1 9901",
        "\r\nX 1 1 2 3\r\n", "\r\nT 1 2 3\nSample text flag line\nSome line starting with S\nS\r\n",
        "\r\nM  9901 spec_cast_mage   ; keeps its blanks\r\n", "\r\nM  9902 spec_guard\t\t\ta guard\r\n",
        "\r\nM  9904 spec_thief\r\n", "\r\nM  9903 spec_fido\tafter a tab\r\n"})
    EXPECT_NE(saved.find(piece), std::string::npos) << piece;
  EXPECT_EQ(saved.find("#MOBPROGS"), std::string::npos);
  EXPECT_EQ(saved.find("9999"), std::string::npos);
  EXPECT_EQ(saved.find("action description"), std::string::npos);
  if (GetParam().mode == TAreaApp::QXMode && std::string(GetParam().fixture).find("qx") != std::string::npos) {
    EXPECT_NE(saved.find("\r\n2|8|64 0 -1000 C\r\n30 25 10 -10 10d10+200 3d8+5\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\n27 0 0\r\n9901 1 5 9902\r\n"), std::string::npos);
  }
}

TEST_P(EveryFeature, WithoutMobProgramSupportTheProgramsAreLeftOut) {
  TAreaApp app(GetParam().mode);
  app.fMOBprograms = 0;
  std::string path = dir.File("area.are");
  WriteFile(path, Fixture(GetParam().fixture));

  ScriptedServices services;
  ScriptReadingEveryFeature(services);
  services.AnswerBox(IDOK,
                     "Warning:  You have MOBprograms, but have selected no MOBprograms in your configuration.  Your "
                     "MOBprograms will be stripped when you exit unless you go into 'File|File Format' and turn on "
                     "MOBprogram support",
                     "Arvel");
  TAreaDocument first;
  ASSERT_TRUE(first.Open(ofReadWrite, path.c_str()));
  EXPECT_GT(CountsOf(first).programs, 0u);
  ASSERT_TRUE(first.Commit(true));  // no inline warnings
  std::string saved = ReadFile(path);
  EXPECT_EQ(saved.find(">"), std::string::npos);
  EXPECT_EQ(saved.find("|\r\n"), std::string::npos);

  services.AnswerBox(IDYES, "TAreaDocument::load_resets(): Unknown reset 'X'.  Try to continue?", "ARVEL");
  TAreaDocument second;
  ASSERT_TRUE(second.Open(ofReadWrite, path.c_str()));
  EXPECT_EQ(CountsOf(second).programs, 0u);
  ASSERT_TRUE(second.Commit(true));
  EXPECT_EQ(ReadFile(path), saved);
}

INSTANTIATE_TEST_SUITE_P(BothDialects, EveryFeature,
                         ::testing::Values(Mode{"every_feature_qx.are", TAreaApp::QXMode},
                                           Mode{"every_feature_merc.are", TAreaApp::MercMode},
                                           Mode{"every_feature_merc.are", TAreaApp::QXMode}),
                         [](const auto& info) {
                           std::string name = info.param.fixture;
                           name = name.substr(0, name.find('.'));
                           return name + (info.param.mode == TAreaApp::QXMode ? "_in_QX" : "_in_Merc");
                         });

// The first save of the Gloamreach area, byte for byte.
TEST(EveryFeatureFirstSave, MatchesTheSavedFixture) {
  ScopedCurrentDir here(kFixtures);
  TempDir dir;
  TAreaApp app(TAreaApp::QXMode);
  std::string path = dir.File("area.are");
  WriteFile(path, Fixture("every_feature_qx.are"));
  AnsweringServices services;
  TAreaDocument doc;
  ASSERT_TRUE(doc.Open(ofReadWrite, path.c_str()));
  ASSERT_TRUE(doc.Commit(true));
  EXPECT_EQ(ReadFile(path), Fixture("every_feature_qx.saved"));
}

// Equipment lines standing before the first 'M' line of a reset section
// belong to no mobile reset: they are saved where they stand, after a new
// section header when an 'M' line stands before them.
TEST(OrphanEquipment, LinesBeforeTheFirstMobileResetAreKept) {
  ScriptedServices services;
  TempDir dir;
  TAreaApp app(TAreaApp::MercMode);
  std::string path = dir.File("orphans.are");
  WriteFile(path,
            "#AREA x~\n"
            "#RESETS\nG 1 1 5\nE 1 2 100 16 worn by nobody\nM 1 10 1 100\nG 1 3 5\nS\n"
            "#RESETS\nC 1 2 7\nM 1 11 1 100\nF 1 3 1\nS\n"
            "#$\n");
  TAreaDocument first;
  ASSERT_TRUE(first.Open(ofReadWrite, path.c_str()));
  std::vector<bool> orphans;
  for (const TReset* reset : first.TheResets) orphans.push_back(reset->orphan);
  EXPECT_EQ(orphans, (std::vector<bool>{true, true, false, false, true, false, false}));
  ASSERT_EQ(first.TheMobResets.size(), 2u);
  EXPECT_EQ(first.TheMobResets[0]->Inventory.size(), 1u);
  EXPECT_EQ(first.TheMobResets[1]->Inventory.size(), 1u);

  ASSERT_TRUE(first.Commit(true));
  const std::string saved = ReadFile(path);
  EXPECT_EQ(saved,
            "#AREA\tx~\r\n\r\n\r\n"
            "#RESETS\r\n"
            "G 1 1 5\r\n"
            "E 1 2 100 16\t\t\tworn by nobody\r\n"
            "M 1 10 1 100\r\n"
            "G 1 3 5\r\n"
            "S\r\n\r\n\r\n"
            "#RESETS\r\n"
            "C 1 2 7\r\n"
            "M 1 11 1 100\r\n"
            "F 1 3 1\r\n"
            "S\r\n\r\n\r\n"
            "#$\r\n");
  // The orphan of the second section stays nobody's.
  TAreaDocument second;
  ASSERT_TRUE(second.Open(ofReadWrite, path.c_str()));
  orphans.clear();
  for (const TReset* reset : second.TheResets) orphans.push_back(reset->orphan);
  EXPECT_EQ(orphans, (std::vector<bool>{true, true, false, false, true, false, false}));
  EXPECT_EQ(second.TheMobResets[0]->Inventory.size(), 1u);
  ASSERT_TRUE(second.Commit(true));
  EXPECT_EQ(ReadFile(path), saved);
}

// Accented letters at line ends, at wrap points and at the start of comments.
TEST(AccentedText, SurvivesSavingTwice) {
  ScriptedServices services;
  TempDir dir;
  TAreaApp app(TAreaApp::MercMode);
  std::string path = dir.File("latin1.are");
  WriteFile(path, Fixture("latin1_text.are"));
  TAreaDocument first;
  ASSERT_TRUE(first.Open(ofReadWrite, path.c_str()));
  ASSERT_TRUE(first.Commit(true));
  std::string saved = ReadFile(path);

  EXPECT_EQ(first.TheMobiles[0]->long_descr, "Le chef cuisine un caf\xE9");
  for (const char* piece : {
           "#AREA\t{ 1 10} Arvel  Accents caf\xE9~\r\n",
           "0 R\xC9SUM\xC9~\r\nUne aide qui finit par un mot accentu\xE9\n~\r\n",
           "\r\nLe chef cuisine un caf\xE9\r\n~\r\n",
           // Descriptions keep the accented letters at their ends, and break
           // only at blanks.
           "\r\nLe chef porte un tablier blanc et une toque tr\xE8s haute; il pr\xE9pare un caf\xE9 cr\xE8me\r\n"
           "\r\n~\r\n",
           "\r\nVous \xEAtes dans un petit caf\xE9 au bord de la rivi\xE8re; sur chaque table attend un\r\n"
           "r\xE9sum\xE9 tach\xE9 de caf\xE9 et au fond une vieille dame lit un roman tr\xE8s ennuy\xE9\r\n~\r\n",
           "\r\nD0\r\nAu nord, la rue passe devant une boulangerie o\xF9 l'on vend des g\xE2teaux tr\xE8s\r\n"
           "d\xE9licieux et tr\xE8s sucr\xE9s\r\n~\r\n",
           "\r\nUne tasse en porcelaine fine, peinte \xE0 la main, qui sent encore le caf\xE9 noir et\r\n"
           "tr\xE8s sucr\xE9\r\n~\r\n",
           // Comments that start with an accented letter get their tabs.
           "\r\nM 1 9501 1 9501\t\t\t\xE9l\xE8ve\r\n",
           "\r\nO 1 9501 0 9501\t\t\t\xE9t\xE9\r\n",
           "\r\n9501 8 0 0 0 0 100 100 0 23\t\t\t\xE9picerie\r\n",
           "\r\nM  9501 spec_cook \xE9t\xE9\r\n",
       })
    EXPECT_NE(saved.find(piece), std::string::npos) << piece;

  TAreaDocument second;
  ASSERT_TRUE(second.Open(ofReadWrite, path.c_str()));
  ASSERT_TRUE(second.Commit(true));
  EXPECT_EQ(ReadFile(path), saved);
  ExpectSameRecords(first, second);
}


// Fields written on one line hold line breaks: each CR and LF is written as a
// space, so the saved file reopens with the same records and saves the same
// again.
TEST(OneLineFields, LineBreaksAreWrittenAsSpaces) {
  const std::string area =
      "#AREA Zone~\n"
      "#MOBILES\n#1\nn~\nthe thief~\nl~\nd~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n>greet_prog 100~\nsay hi~\n|\n#0\n"
      "#OBJECTS\n#2\no~\ns~\nd~\n~\n13 0 0\n0 0 0 0\n1 0 0\n#0\n"
      "#ROOMS\n#3\nr~\n~\n0 0 1\nS\n#0\n"
      "#RESETS\n* a comment\nM 1 1 1 3 the mob\nG 1 2 1 carried\nO 1 2 1 3 on the floor\nS\n"
      "#SHOPS\n1 0 0 0 0 0 100 100 0 23 the shop\n0\n"
      "#SPECIALS\nM 1 spec_thief thief\nS\n"
      "#$\n";
  using Field = std::string& (*)(TAreaDocument&);
  struct Case {
    const char* what;
    Field source;
    std::string text;
    Field written;  // the field as read back
    std::string expected;
  };
  Field commentLine = [](TAreaDocument& d) -> std::string& { return d.TheResets[0]->comment; };
  Field mobReset = [](TAreaDocument& d) -> std::string& { return d.TheResets[1]->comment; };
  Field carried = [](TAreaDocument& d) -> std::string& { return d.TheResets[2]->comment; };
  Field objReset = [](TAreaDocument& d) -> std::string& { return d.TheResets[3]->comment; };
  Field shop = [](TAreaDocument& d) -> std::string& { return d.TheShops[0]->comment; };
  Field specComment = [](TAreaDocument& d) -> std::string& { return d.TheMobiles[0]->spec_comment; };
  Field specFun = [](TAreaDocument& d) -> std::string& { return d.TheMobiles[0]->spec_fun; };
  Field shortDescr = [](TAreaDocument& d) -> std::string& {
    d.TheMobiles[0]->spec_comment.clear();  // the special line shows the short description
    return d.TheMobiles[0]->short_descr;
  };
  Field trigger = [](TAreaDocument& d) -> std::string& { return d.TheMobiles[0]->mobprogs[0]->type; };
  const std::string broken = " first\r\nsecond\r\n";
  const std::string joined = " first  second  ";
  const Case cases[] = {
      {"comment line", commentLine, broken, commentLine, joined},
      {"mobile reset", mobReset, broken, mobReset, joined},
      {"object carried", carried, broken, carried, joined},
      {"object reset", objReset, broken, objReset, joined},
      {"comment with its tabs", objReset, "first\r\nsecond", objReset, "\t\t\tfirst  second"},
      {"shop", shop, broken, shop, joined},
      {"special's comment", specComment, broken, specComment, joined},
      {"short description in a special's place", shortDescr, "the\r\nthief", specComment, "\t\t\tthe  thief"},
      {"special function", specFun, "spec\r\nthief", specFun, "spec  thief"},
      {"program trigger", trigger, "greet\r\nprog", trigger, "greet  prog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnsweringServices services;
    TempDir dir;
    TAreaApp app(TAreaApp::MercMode);
    std::string path = dir.File("area.are");
    WriteFile(path, area);
    TAreaDocument first;
    ASSERT_TRUE(first.Open(ofReadWrite, path.c_str()));
    c.source(first) = c.text;
    ASSERT_TRUE(first.Commit(true));
    std::string saved = ReadFile(path);

    TAreaDocument second;
    ASSERT_TRUE(second.Open(ofReadWrite, path.c_str())) << saved;
    EXPECT_EQ(CountsOf(second), CountsOf(first));
    EXPECT_EQ(c.written(second), c.expected);
    ASSERT_TRUE(second.Commit(true));
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_EQ(services.boxes, std::vector<std::string>{}) << saved;
  }
}

// Saves that the reader would have read differently from the file they came
// from: each opens again and saves the same.
TEST(SavedAreas, ReadBackAsTheFileTheyCameFrom) {
  const char kRoom[] = "#ROOMS\n#1\nr~\n~\n0 0 1\nD0\n~\n~\n0 -1 1\nS\n#0\n";
  const char kDoorQuestion[] = "#1: r: North door is set into position, but isn't a door.  Make it a door?";
  struct Case {
    const char* what;
    std::string file;
    std::vector<const char*> questions;  // asked at the first open, answered No
  } cases[] = {
      // An empty name read last (or set in the control panel).
      {"empty name", std::string("#AREA x~\n") + kRoom + "#RESETS\nO 1 2 1 1\nS\n#AREA ~\n#$\n", {}},
      // Written after the rooms, a door reset finds its room when read back.
      {"door reset before its room", std::string("#AREA x~\n#RESETS\nD 1 1 0 1\nS\n") + kRoom + "#$\n",
       {kDoorQuestion}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServices services;
    TempDir dir;
    TAreaApp app(TAreaApp::MercMode);
    std::string path = dir.File("area.are");
    WriteFile(path, c.file);
    for (const char* question : c.questions) services.AnswerBox(IDNO, question, "ARVEL");
    TAreaDocument first;
    ASSERT_TRUE(first.Open(ofReadWrite, path.c_str()));
    ASSERT_TRUE(first.Commit(true));
    std::string saved = ReadFile(path);
    for (const char* question : c.questions) services.AnswerBox(IDNO, question, "ARVEL");
    TAreaDocument second;
    ASSERT_TRUE(second.Open(ofReadWrite, path.c_str())) << saved;
    ASSERT_TRUE(second.Commit(true));
    EXPECT_EQ(ReadFile(path), saved);
    ExpectSameRecords(first, second);
  }
}

// An area file of one object saved twice: `first` sees (or changes) the
// object as read from `path` before the first save, `second` sees it as read
// back from that save before the second. Both saves' bytes are kept.
struct TwoSaves {
  std::string first, second;
};
void SaveTwice(const std::string& path, const std::function<void(TObject&)>& first,
               const std::function<void(TObject&)>& second, TwoSaves& saves) {
  TAreaDocument read;
  ASSERT_TRUE(read.Open(ofReadWrite, path.c_str()));
  ASSERT_EQ(read.TheObjects.size(), 1u);
  if (first) first(*read.TheObjects[0]);
  ASSERT_TRUE(read.Commit(true));
  saves.first = ReadFile(path);
  TAreaDocument reread;
  ASSERT_TRUE(reread.Open(ofReadWrite, path.c_str())) << saves.first;
  if (second) {
    ASSERT_EQ(reread.TheObjects.size(), 1u);
    second(*reread.TheObjects[0]);
  }
  ASSERT_TRUE(reread.Commit(true));
  saves.second = ReadFile(path);
}

// The file holds an object's type only as a number: an object whose type name
// is not the one its number gives back (its type renumbered since it was
// read, or a name and a number set apart) saves its values as numbers of its
// own type, spelt as the type the number names, so the save reads back and
// saves again to the same bytes.
TEST(ObjectTypes, AnObjectWhoseNumberNamesAnotherTypeSavesAgainAsWritten) {
  const std::string area =
      "#AREA Zone~\n#OBJECTS\n#2\no~\ns~\nd~\n~\n15 0 0\n100 5 3001 0\n1 0 0\n#0\n#$\n";
  struct Case {
    const char* what;
    void (*change)(TAreaApp&, TObject&);
    const char* values;  // the values line of the first save
  } cases[] = {
      {"container renumbered after reading",
       [](TAreaApp& app, TObject&) { app.m_Library->GetTypeEntry("container")->nMercType = 40; }, "100 5 3001 0"},
      {"drink values under the container's number",
       [](TAreaApp&, TObject& o) {
         o.strType = "drink";
         o.value[2] = "water";
         o.value[3] = "8|1";
       },
       "100 1|4 0 9"},
      {"container without a number",
       [](TAreaApp&, TObject& o) { o.item_type = 0; }, nullptr},
  };
  for (TAreaApp::currMode mode : {TAreaApp::MercMode, TAreaApp::QXMode}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (mode == TAreaApp::MercMode ? " (Merc)" : " (Gloamreach)"));
      AnsweringServices services;
      TempDir dir;
      TAreaApp app(mode);
      std::string path = dir.File("area.are");
      WriteFile(path, area);
      TwoSaves saves;
      ASSERT_NO_FATAL_FAILURE(SaveTwice(path, [&](TObject& o) { c.change(app, o); }, nullptr, saves));
      if (c.values) {
        EXPECT_NE(saves.first.find(std::string("\r\n") + c.values + "\r\n"), std::string::npos) << saves.first;
      }
      EXPECT_EQ(saves.second, saves.first);
      EXPECT_EQ(services.boxes, std::vector<std::string>{}) << saves.first;
    }
  }
}

// Reading names a value by the list its slot's prompt names, whatever the
// slot's kind: the name saves as its number again in a slot of any kind.
TEST(ObjectTypes, AListWordInANumberSlotSavesAsItsNumber) {
  const std::string area =
      "#AREA Zone~\n#OBJECTS\n#2\no~\ns~\nd~\n~\n15 0 0\n2 0 3001 0\n1 0 0\n#0\n#$\n";
  for (int kind : {WORD_TYPE, FLAG_TYPE, -1}) {
    SCOPED_TRACE(kind);
    AnsweringServices services;
    TempDir dir;
    TAreaApp app(TAreaApp::MercMode);
    app.m_Library->SetTypeInfo("container", 0, "liquid", kind);
    std::string path = dir.File("area.are");
    WriteFile(path, area);
    TwoSaves saves;
    ASSERT_NO_FATAL_FAILURE(
        SaveTwice(path, [](TObject& o) { EXPECT_EQ(o.value[0], "red wine"); }, nullptr, saves));
    EXPECT_NE(saves.first.find("\r\n2 "), std::string::npos) << saves.first;
    EXPECT_EQ(saves.second, saves.first);
  }
}

// An object whose type number no type has reads with the type name "", so a
// slot defined under that name (the type definition dialog opened on such an
// object) must not become a type: its list would turn the value 608 into the
// word "608" of the list "" and save it as that word's number.
TEST(ObjectTypes, AValueOfAnObjectWithoutATypeSavesAsItsNumber) {
  AnsweringServices services;
  TempDir dir;
  TAreaApp app(TAreaApp::MercMode);
  app.m_Library->SetTypeInfo("", 2, "", LIST_TYPE);
  app.m_Library->AddListItem("", "608", 0);
  std::string path = dir.File("area.are");
  WriteFile(path, "#AREA Zone~\n#OBJECTS\n#2\no~\ns~\nd~\n~\n99 0 0\n0 0 608 0\n1 0 0\n#0\n#$\n");
  TwoSaves saves;
  ASSERT_NO_FATAL_FAILURE(SaveTwice(path, [](TObject& o) { EXPECT_EQ(o.value[2], "608"); }, nullptr, saves));
  EXPECT_NE(saves.first.find("\r\n0 0 608 0\r\n"), std::string::npos) << saves.first;
  EXPECT_EQ(saves.second, saves.first);
}

// Reading gives a flag value with bit 31 set as a negative number: it saves as
// the same bits.
TEST(ObjectTypes, ANegativeValueInAFlagSlotSavesAsItsBits) {
  for (const char* value : {"-1", "-2147483648"}) {
    SCOPED_TRACE(value);
    AnsweringServices services;
    TempDir dir;
    TAreaApp app(TAreaApp::MercMode);
    std::string path = dir.File("area.are");
    WriteFile(path, std::string("#AREA Zone~\n#OBJECTS\n#2\no~\ns~\nd~\n~\n15 0 0\n100 ") + value +
                        " 3001 0\n1 0 0\n#0\n#$\n");
    auto readsAsTyped = [value](TObject& o) { EXPECT_EQ(o.value[1], value); };
    TwoSaves saves;
    ASSERT_NO_FATAL_FAILURE(SaveTwice(path, readsAsTyped, readsAsTyped, saves));
    std::string bits = Flags2Str(TAreaApp::MercMode, static_cast<int32_t>(std::stoll(value)));
    EXPECT_NE(saves.first.find("\r\n100 " + bits + " 3001 0\r\n"), std::string::npos) << saves.first;
    EXPECT_EQ(saves.second, saves.first);
  }
}

}  // namespace
