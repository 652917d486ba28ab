// What reading an area file changes in a record (blanks before a text, a '~'
// inside one, the case of some first letters, the flag of a room without
// exits, a structure the format lacks) is already so in the record the
// stores keep and the file the writer makes: the save reads back as the
// records it was written from, and a second save gives the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/area/item_test_support.h"
#include "tests/area/round_trip_support.h"

namespace {

using namespace arvel::test;

struct StoredText {
  const char* what;
  TAreaApp::currMode mode;
  // Changes the area as an editor does, through its stores.
  std::function<void(TAreaDocument&)> edit;
  // The field looked at, in the saved area and in the one read back.
  std::function<std::string(const TAreaDocument&)> field;
  std::string expected;
};

const StoredText kCases[] = {
    {"a tilde inside an object's name", TAreaApp::QXMode,
     [](TAreaDocument& doc) {
       TObject o(*doc.TheObjects[0]);
       o.name = "long~sword";
       doc.ObjectSave(o, 0);
     },
     [](const TAreaDocument& doc) { return doc.TheObjects[0]->name; }, "long-sword"},
    {"blanks before a mobile's short description", TAreaApp::MercMode,
     [](TAreaDocument& doc) {
       TMobile m(*doc.TheMobiles[0]);
       m.short_descr = " \tthe big guard";
       doc.MobileSave(m, 0);
     },
     [](const TAreaDocument& doc) { return doc.TheMobiles[0]->short_descr; }, "the big guard"},
    {"a mobile's long description in small letters ending in a tab", TAreaApp::QXMode,
     [](TAreaDocument& doc) {
       TMobile m(*doc.TheMobiles[0]);
       m.long_descr = "a guard stands here.\t";
       doc.MobileSave(m, 0);
     },
     [](const TAreaDocument& doc) { return doc.TheMobiles[0]->long_descr; }, "A guard stands here."},
    {"an object's short description with a capital", TAreaApp::MercMode,
     [](TAreaDocument& doc) {
       TObject o(*doc.TheObjects[0]);
       o.short_descr = "The Sword";
       o.description = "a sword lies here.";
       doc.ObjectSave(o, 0);
     },
     [](const TAreaDocument& doc) { return doc.TheObjects[0]->short_descr + "|" + doc.TheObjects[0]->description; },
     "the Sword|A sword lies here."},
    {"blanks before a help's keywords and text", TAreaApp::QXMode,
     [](TAreaDocument& doc) {
       THelpData h(*doc.TheHelps[0]);
       h.keyword = "  KEEP HILL";
       h.text = "  The keep.\r\n";
       doc.HelpSave(h, 0);
     },
     [](const TAreaDocument& doc) { return doc.TheHelps[0]->keyword + "|" + doc.TheHelps[0]->text; },
     "KEEP HILL|The keep.\r\n"},
    {"a tilde in a room's name and an exit's keywords", TAreaApp::MercMode,
     [](TAreaDocument& doc) {
       TRoom r(*doc.TheRooms[0]);
       r.name = "The ~Hall";
       r.exit[0].keyword = " door~gate";
       doc.RoomSave(r, 0);
     },
     [](const TAreaDocument& doc) { return doc.TheRooms[0]->name + "|" + doc.TheRooms[0]->exit[0].keyword; },
     "The -Hall|door-gate"},
    {"a room that lost its only exit", TAreaApp::QXMode,
     [](TAreaDocument& doc) {
       TRoom r(*doc.TheRooms[2]);
       r.is_exit[4] = 0;
       doc.RoomSave(r, 2);
     },
     [](const TAreaDocument& doc) { return std::to_string(doc.TheRooms[2]->room_flags & 0x4); }, "4"},
    {"an area name set without a store", TAreaApp::QXMode, [](TAreaDocument& doc) { doc.name = "  New ~Keep"; },
     [](const TAreaDocument& doc) { return doc.name; }, "New -Keep"},
};

TEST(StoredTexts, SaveToAFileThatReadsBackAsTheRecordsAndSavesAgainTheSame) {
  for (const StoredText& c : kCases) {
    SCOPED_TRACE(c.what);
    ReaderFixture area(c.mode);
    bool opened = false;
    std::unique_ptr<TAreaDocument> first = area.Open(kItemArea, &opened);
    ASSERT_TRUE(opened);
    c.edit(*first);
    ASSERT_TRUE(first->Commit(true));
    std::string saved = ReadFile(first->GetDocPath());

    auto second = std::make_unique<TAreaDocument>();
    ASSERT_TRUE(second->Open(ofReadWrite, first->GetDocPath().c_str()));
    EXPECT_EQ(c.field(*first), c.expected);
    EXPECT_EQ(c.field(*second), c.field(*first));
    ASSERT_TRUE(second->Commit(true));
    EXPECT_EQ(ReadFile(first->GetDocPath()), saved);
  }
}

// The Merc 2.x reader refuses the complex structure: there a complex
// mobile (one made in the Gloamreach format) is written plain.
TEST(StoredTexts, AComplexMobileIsWrittenPlainInTheMercFormat) {
  ReaderFixture area(TAreaApp::MercMode);
  bool opened = false;
  std::unique_ptr<TAreaDocument> first = area.Open(kItemArea, &opened);
  ASSERT_TRUE(opened);
  TMobile m(*first->TheMobiles[0]);
  m.complex_mob = 1;
  m.spell_level = 12;
  first->MobileSave(m, 0);
  ASSERT_TRUE(first->Commit(true));
  EXPECT_NE(ReadFile(first->GetDocPath()).find("\r\n10 0 0 1d1+1 1d1+1\r\n"), std::string::npos);
  TAreaDocument second;
  ASSERT_TRUE(second.Open(ofReadWrite, first->GetDocPath().c_str()));
  EXPECT_EQ(second.TheMobiles[0]->complex_mob, 0);
  EXPECT_EQ(second.TheMobiles[0]->level, 10);
}

}  // namespace
