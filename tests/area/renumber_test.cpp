// Renumbering an area: new consecutive vnums per kind in list order, every
// reference inside the area rewritten and nothing else, old and new ranges
// that overlap, the counters, the revert notice, and starts that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/text.h"
#include "tests/area/item_test_support.h"

namespace {

using namespace arvel::test;

// One exit of a room built by RoomText: dir is the exit's slot in the room, to is the vnum it
// leads to, and key is the key object's vnum. A key above zero also sets the exit's lock word to
// 1, so -1 gives an exit with no lock.
struct ExitLine {
  int dir;
  int to;
  int key;
};

// Writes one room in the area text format: header, name, description, flags line, then a D block
// per exit (empty description and keyword, then lock word, key and destination), closed by S.
std::string RoomText(int vnum, const std::vector<ExitLine>& exits) {
  std::string text = arvel::StrFormat("#%d\nRoom %d~\nA room.\n~\n0 0 0\n", vnum, vnum);
  for (const ExitLine& e : exits)
    text += arvel::StrFormat("D%d\n~\n~\n%d %d %d\n", e.dir, e.key > 0 ? 1 : 0, e.key, e.to);
  return text + "S\n";
}

std::string MobileText(int vnum) {
  return arvel::StrFormat("#%d\nm~\nmobile %d~\nA mobile.\n~\nIt.\n~\n1 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n",
                          vnum, vnum);
}

// The vnum is also written into the object's first value, so a test can see that values holding
// vnums are not rewritten.
std::string ObjectText(int vnum) {
  return arvel::StrFormat("#%d\no~\nobject %d~\nAn object.~\n~\n18 0 1\n%d 0 0 0\n1 1 0\n", vnum, vnum, vnum);
}

// Each section is written only when it has records, in the order mobiles, objects, rooms, resets.
// Every record list ends with #0, the resets end with S and the area with #$. An empty room list
// gives an area with a header only.
std::string AreaText(const std::vector<std::string>& rooms, const std::vector<int>& mobiles = {},
                     const std::vector<int>& objects = {}, const std::string& resets = {}) {
  std::string text = "#AREA\t{ 1 50} Renumbered~\n\n";
  if (!mobiles.empty()) {
    text += "#MOBILES\n";
    for (int vnum : mobiles) text += MobileText(vnum);
    text += "#0\n\n";
  }
  if (!objects.empty()) {
    text += "#OBJECTS\n";
    for (int vnum : objects) text += ObjectText(vnum);
    text += "#0\n\n";
  }
  if (!rooms.empty()) {
    text += "#ROOMS\n";
    for (const std::string& room : rooms) text += room;
    text += "#0\n\n";
  }
  if (!resets.empty()) text += "#RESETS\n" + resets + "S\n\n";
  return text + "#$\n";
}

class Renumbering : public ::testing::Test {
 protected:
  Renumbering() : area(TAreaApp::MercMode) {}
  // The old view is dropped before the document it was made on is replaced, so it never outlives
  // that document.
  void Load(const std::string& text) {
    view.reset();
    bool opened = false;
    doc = area.Open(text, &opened);
    ASSERT_TRUE(opened);
    view = std::make_unique<CheckingView>(*doc);
  }
  // The view goes first for the same reason: it refers to the document.
  void TearDown() override {
    view.reset();
    doc.reset();
  }
  std::vector<int> RoomVnums() const {
    std::vector<int> vnums;
    for (const TRoom* room : doc->TheRooms) vnums.push_back(room->vnum);
    return vnums;
  }

  ReaderFixture area;
  std::unique_ptr<TAreaDocument> doc;
  std::unique_ptr<CheckingView> view;
};

// List order, not vnum order, decides: 3005 is third, so it becomes 102. The exit from 3001 to
// 3005 becomes 102, the exit from 3005 back to 3001 becomes 100, and the old vnum no longer finds
// a room.
TEST_F(Renumbering, RoomsAreNumberedInListOrderAndExitsFollow) {
  Load(AreaText({RoomText(3001, {{0, 3005, -1}}), RoomText(3010, {}), RoomText(3005, {{2, 3001, -1}})}));
  ASSERT_TRUE(doc->Renumber(100));
  EXPECT_EQ(RoomVnums(), (std::vector<int>{100, 101, 102}));
  EXPECT_EQ(doc->TheRooms[0]->exit[0].vnum, 102);
  EXPECT_EQ(doc->TheRooms[2]->exit[2].vnum, 100);
  EXPECT_EQ(doc->nNextRoomVNum, 103);
  EXPECT_EQ(view->Log(), (Log{"revert"}));
  EXPECT_TRUE(doc->IsDirty());
  EXPECT_EQ(doc->get_room_index(102), doc->TheRooms[2]);
  EXPECT_EQ(doc->get_room_index(3005), nullptr);
}

// Mobiles listed as 7 then 3 become 500 and 501 in that order. Each counter ends one past its
// kind's last vnum: 3 rooms give 503, 2 mobiles 502, 5 objects 505.
TEST_F(Renumbering, EachKindStartsAtTheStartAndItsCounterEndsPastIt) {
  Load(AreaText({RoomText(10, {}), RoomText(20, {}), RoomText(30, {})}, {7, 3}, {40, 41, 42, 43, 44}));
  ASSERT_TRUE(doc->Renumber(500));
  EXPECT_EQ(RoomVnums(), (std::vector<int>{500, 501, 502}));
  EXPECT_EQ(doc->TheMobiles[0]->vnum, 500);
  EXPECT_EQ(doc->TheMobiles[1]->vnum, 501);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(doc->TheObjects[static_cast<size_t>(i)]->vnum, 500 + i);
  EXPECT_EQ(doc->nNextRoomVNum, 503);
  EXPECT_EQ(doc->nNextMobVNum, 502);
  EXPECT_EQ(doc->nNextObjVNum, 505);
  // Object values that hold vnums keep them.
  EXPECT_EQ(doc->TheObjects[0]->value[0], "40");
}

// With no records of a kind, its counter is the start itself.
TEST_F(Renumbering, AnAreaWithoutRecordsSetsTheCountersAndStillNotifies) {
  Load(AreaText({}));
  ASSERT_TRUE(doc->Renumber(777));
  EXPECT_EQ(doc->nNextRoomVNum, 777);
  EXPECT_EQ(doc->nNextMobVNum, 777);
  EXPECT_EQ(doc->nNextObjVNum, 777);
  EXPECT_EQ(view->Log(), (Log{"revert"}));
  EXPECT_TRUE(doc->IsDirty());
}

// Starting at 1 leaves rooms 1 and 2 as they were, yet the document is still marked changed and
// the view still gets the notice.
TEST_F(Renumbering, TheAreaIsChangedEvenWhenNoVnumMoves) {
  Load(AreaText({RoomText(1, {}), RoomText(2, {})}));
  ASSERT_TRUE(doc->Renumber(1));
  EXPECT_EQ(RoomVnums(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(doc->IsDirty());
  EXPECT_EQ(view->Log(), (Log{"revert"}));
}

// Rooms whose old and new ranges overlap, in several list orders: each exit
// still leads to the room it led to.
TEST_F(Renumbering, OverlappingRangesKeepEveryExitOnItsRoom) {
  struct Case {
    const char* name;
    std::vector<int> vnums;
    int start;
  };
  // In each case some new vnums are old vnums of other rooms. In "reversed", room 102 becomes 100
  // while room 100 becomes 102.
  const Case cases[] = {
      {"shift up by one", {100, 101, 102}, 101},
      {"shift down by one", {100, 101, 102}, 99},
      {"reversed", {102, 101, 100}, 100},
      {"rotated", {101, 102, 100}, 100},
      {"gaps closed", {100, 105, 103}, 103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rooms;
    size_t n = c.vnums.size();
    // Each room leads north to the next in the list and south to the one
    // before, with a key that is an object of the same vnums.
    for (size_t i = 0; i < n; ++i)
      rooms.push_back(RoomText(c.vnums[i], {{0, c.vnums[(i + 1) % n], c.vnums[(i + 1) % n]},
                                            {2, c.vnums[(i + n - 1) % n], -1}}));
    // Three reset lines per room i, read back as 3*i, 3*i+1 and 3*i+2: mobile i placed in the next
    // room, object i+2 placed in room i, and a door line on room i's exit 0.
    std::string resets;
    for (size_t i = 0; i < n; ++i)
      resets += arvel::StrFormat("M 0 %d 1 %d\nO 0 %d 0 %d\nD 0 %d 0 1\n", c.vnums[i], c.vnums[(i + 1) % n],
                                 c.vnums[(i + 2) % n], c.vnums[i], c.vnums[i]);
    Load(AreaText(rooms, c.vnums, c.vnums, resets));
    ASSERT_TRUE(doc->Renumber(static_cast<int16_t>(c.start)));
    // Expected values are read from the records' new vnums rather than fixed numbers, so each
    // check asks whether a link still names the same record.
    for (size_t i = 0; i < n; ++i) {
      const TRoom& room = *doc->TheRooms[i];
      int16_t next = doc->TheRooms[(i + 1) % n]->vnum;
      EXPECT_EQ(room.vnum, c.start + static_cast<int>(i));
      EXPECT_EQ(room.exit[0].vnum, next);
      EXPECT_EQ(room.exit[0].key, doc->TheObjects[(i + 1) % n]->vnum);
      EXPECT_EQ(room.exit[2].vnum, doc->TheRooms[(i + n - 1) % n]->vnum);
      const TReset& m = *doc->TheResets[3 * i];
      EXPECT_EQ(m.arg1, doc->TheMobiles[i]->vnum);
      EXPECT_EQ(m.arg3, next);
      const TReset& o = *doc->TheResets[3 * i + 1];
      EXPECT_EQ(o.arg1, doc->TheObjects[(i + 2) % n]->vnum);
      EXPECT_EQ(o.arg3, room.vnum);
      EXPECT_EQ(doc->TheResets[3 * i + 2]->arg1, room.vnum);
    }
    ExpectIndexExact(*doc);
  }
}

TEST_F(Renumbering, EveryReferenceInsideTheAreaFollowsAndNothingElseMoves) {
  Load(kItemArea);
  // Copies, not pointers, so command and comment can be compared with their values from before the
  // renumbering.
  std::vector<TReset> before;
  for (const TReset* line : doc->TheResets) before.push_back(*line);
  ASSERT_TRUE(doc->Renumber(100));

  // Mobiles 3000, 3001 -> 100, 101; objects 3010..3013 -> 100..103; rooms
  // 3001..3003 -> 100..102.
  const TRoom& hall = *doc->TheRooms[0];
  EXPECT_EQ(hall.exit[0].vnum, 101);
  EXPECT_EQ(hall.exit[0].key, 101);
  EXPECT_EQ(hall.exit[1].vnum, 9999) << "a room of another area";
  EXPECT_EQ(hall.exit[1].key, 3011) << "a key on an exit out of the area";
  EXPECT_EQ(doc->TheRooms[1]->exit[2].vnum, 100);
  EXPECT_EQ(doc->TheRooms[1]->exit[2].key, -1);
  EXPECT_EQ(doc->TheRooms[1]->exit[5].vnum, 101);
  EXPECT_EQ(doc->TheRooms[2]->exit[4].vnum, 100);
  EXPECT_EQ(doc->TheRooms[2]->exit[4].key, 101);

  struct Expect {
    int index;
    int arg1, arg2, arg3;
  };
  // The stranger's 3099 stays because no mobile of that vnum is in the area. Its room still moves
  // to 102.
  const Expect expected[] = {
      {kGuardM, 100, 1, 100},        {kGuardSword, 100, 100, 16}, {kGuardShield, 103, 100, 11},
      {kGuardKey, 101, 100, 0},      {kChestO, 102, 100, 101},    {kSwordInChestP, 100, 100, 102},
      {kDoorD, 100, 0, 1},           {kRandomR, 101, 2, 0},       {kCommentLine, 0, 0, 0},
      {kMerchantM, 101, 1, 101},     {kMerchantKey, 101, 100, 0}, {kMerchantRandom, 1, 2, 0},
      {kStrangerM, 3099, 1, 102},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.index);
    const TReset& line = *doc->TheResets[static_cast<size_t>(e.index)];
    EXPECT_EQ(line.command, before[static_cast<size_t>(e.index)].command);
    EXPECT_EQ(line.arg1, e.arg1);
    EXPECT_EQ(line.arg2, e.arg2);
    EXPECT_EQ(line.arg3, e.arg3);
    EXPECT_EQ(line.comment, before[static_cast<size_t>(e.index)].comment);
  }
  // Mobile 3001, the keeper, is second in the list, so the keeper becomes 101.
  EXPECT_EQ(doc->TheShops[0]->keeper, 101);
  // The links follow the records, not the numbers.
  EXPECT_EQ(doc->TheMobResets[0], doc->TheRooms[0]->MobResets[0]);
  EXPECT_EQ(doc->get_mob_index(100)->spec_fun, "spec_guard");
  // The shop's list label is built from the keeper's new vnum.
  char line[512];
  doc->GetItem(RecordKind::Shops, 0, line, sizeof line);
  EXPECT_STREQ(line, "#101: the merchant");
}

// Mobile, object and room 2 all become 50. The C and F lines and the text after the '*' still say
// 2.
TEST_F(Renumbering, RandomAndUnknownLinesKeepNumbersThatLookLikeVnums) {
  // Object 2 and room 2 exist; the 'C' and 'F' lines name a class 2.
  Load(AreaText({RoomText(2, {})}, {2}, {2}, "C 1 2 2\nF 1 2 3\n* 2\n"));
  ASSERT_TRUE(doc->Renumber(50));
  EXPECT_EQ(doc->TheResets[0]->arg1, 2);
  EXPECT_EQ(doc->TheResets[0]->arg2, 2);
  EXPECT_EQ(doc->TheResets[1]->arg1, 2);
  EXPECT_EQ(doc->TheResets[2]->comment, " 2");
}

TEST_F(Renumbering, AnExitStillOnADeletedRoomKeepsItsNumbers) {
  Load(AreaText({RoomText(10, {{0, 20, 30}}), RoomText(20, {})}, {}, {30}));
  // Kept before the delete, to show that the exit's room link still names this record.
  TRoom* removed = doc->TheRooms[1];
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Rooms, 1));
  // Opened again by hand, the exit leads to the removed room.
  TExit& exit = doc->TheRooms[0]->exit[0];
  doc->TheRooms[0]->is_exit[0] = 1;
  ASSERT_EQ(exit.to_room, removed);
  // Object 30 becomes 1000, yet the exit into the removed room keeps both its room number 20 and
  // its key 30.
  ASSERT_TRUE(doc->Renumber(1000));
  EXPECT_EQ(exit.vnum, 20);
  EXPECT_EQ(exit.key, 30);
}

// kItemArea's largest kind has 4 objects, so a start needs room for 4 vnums up to 32767. 32765
// would end at 32768, and starts of 0 or below are refused as well.
TEST_F(Renumbering, AStartWhoseRangePassesTheLastVnumIsRefused) {
  Load(kItemArea);
  for (int start : {32765, 32767, 0, -5, -32768}) {
    SCOPED_TRACE(start);
    // Queues an OK answer for the warning box that each refusal shows.
    area.services.AnswerBox(IDOK, {}, "ARVEL");
    EXPECT_FALSE(doc->Renumber(static_cast<int16_t>(start)));
    auto boxes = area.services.CallsOf(TScriptedServices::Kind::MessageBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().text.find(arvel::StrFormat("Cannot renumber from %d", start)), std::string::npos);
    EXPECT_NE(boxes.back().text.find("4 consecutive vnums (3 rooms, 2 mobiles, 4 objects)"), std::string::npos);
    EXPECT_EQ(boxes.back().flags, MB_OK | MB_ICONEXCLAMATION);
  }
  // After every refusal, vnums, exits and counters are unchanged, the view got no notice, and the
  // document is not marked changed.
  EXPECT_EQ(doc->TheObjects[3]->vnum, 3013);
  EXPECT_EQ(doc->TheRooms[0]->exit[0].vnum, 3002);
  EXPECT_EQ(doc->nNextRoomVNum, 3003);
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());

  // The highest start that still fits.
  ASSERT_TRUE(doc->Renumber(32764));
  // 32764 is the highest start that fits: the fourth object gets 32764 + 3 = 32767, and the third
  // room gets 32766.
  EXPECT_EQ(doc->TheObjects[3]->vnum, 32767);
  EXPECT_EQ(doc->TheRooms[2]->vnum, 32766);
}

}  // namespace
