// Deleting items: what leaves which list, the notices in their order, the
// room question, what a deleted room or reset line takes along, and that
// removed records stay readable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/area/item_test_support.h"

namespace {

using namespace arvel::test;

// After every test, ExpectLinksInside checks the document's links, so each deletion must leave
// them whole. Holds tests pointer membership in a reset list.
class ItemDelete : public ItemArea {
 protected:
  void TearDown() override {
    ExpectLinksInside(*doc);
    ItemArea::TearDown();
  }
  bool Holds(const TSmallList<TReset*>& lines, const TReset* line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// Each plain kind loses one record. Reset lines stay, one "delete" notice carries the removed
// record, and the document turns dirty. Mobile 1 is the merchant, 3001.
TEST_F(ItemDelete, PlainKindsLeaveTheirListAndNothingElse) {
  struct Case {
    int kind;
    int index;
  };
  const Case cases[] = {
      {RecordKind::Mobiles, 1}, {RecordKind::Objects, 0}, {RecordKind::Helps, 1}, {RecordKind::Shops, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Dirty flag and log are cleared so each case checks only its own deletion.
    doc->SetDirty(false);
    view->Clear();
    const TMercObj* record = ListEntry(*doc, c.kind, static_cast<size_t>(c.index));
    size_t before = ListSize(*doc, c.kind);
    size_t resets = doc->TheResets.size();
    ASSERT_TRUE(doc->DeleteItem(c.kind, c.index));
    EXPECT_EQ(ListSize(*doc, c.kind), before - 1);
    EXPECT_EQ(doc->TheResets.size(), resets);
    EXPECT_EQ(view->Log(), (Log{"delete " + KindName(c.kind) + " " + std::to_string(c.index)}));
    EXPECT_EQ(view->seen[0].pObj, record);
    EXPECT_TRUE(doc->IsDirty());
  }
  // The shop's keeper is gone and its line says so; the keeper's shop link
  // still reaches the removed shop.
  EXPECT_EQ(doc->get_mob_index(3001), nullptr);
  EXPECT_EQ(doc->TheResets[kMerchantM]->arg1, 3001);
}

// The shop is gone from the list, but the keeper's pShop still points at the removed record, which
// stays readable.
TEST_F(ItemDelete, AKeepersShopLinkStillReadsTheRemovedShop) {
  const TShopData* shop = doc->TheShops[0];
  ASSERT_EQ(static_cast<const TShopData*>(Mobile(3001)->pShop), shop);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Shops, 0));
  EXPECT_EQ(Mobile(3001)->pShop->keeper, 3001);
  EXPECT_EQ(doc->GetShopIndexFromMobileVNum(3001), -1);
}

// Out-of-range indexes and unknown kinds return false, send no notice and leave the document
// clean.
TEST_F(ItemDelete, IndexesOutsideTheListsDeleteNothing) {
  for (int kind : kEveryKind) {
    for (int index : {-1, static_cast<int>(ListSize(*doc, kind)), 1 << 30}) {
      SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(index));
      EXPECT_FALSE(doc->DeleteItem(kind, index));
    }
  }
  EXPECT_FALSE(doc->DeleteItem(7, 0));
  EXPECT_FALSE(doc->DeleteItem(-1, 0));
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

// The hall has a mobile reset, so deletion asks with Yes/No and a question icon. No keeps every
// room and exit.
TEST_F(ItemDelete, ARoomWithMobilesAsksAndNoChangesNothing) {
  area.services.AnswerBox(IDNO,
                          "Warning:  Editor will not automatically delete mobiles reset to this room.  Continue?",
                          "ARVEL");
  EXPECT_FALSE(doc->DeleteItem(RecordKind::Rooms, 0));
  auto boxes = area.services.CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(doc->TheRooms.size(), 3u);
  EXPECT_EQ(Room(3002)->is_exit[2], 1);
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

// Yes removes the hall and clears is_exit on each exit leading to it. Each such exit keeps its key
// and to_room pointer, and the 13 reset lines stay.
TEST_F(ItemDelete, ADeletedRoomClosesEveryExitLeadingToIt) {
  area.services.AnswerBox(IDYES);
  TRoom* hall = Room(3001);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Rooms, 0));
  EXPECT_EQ(view->Log(), (Log{"delete rooms 0"}));
  EXPECT_EQ(view->seen[0].pObj, hall);
  EXPECT_EQ(Room(3002)->is_exit[2], 0);
  EXPECT_EQ(Room(3003)->is_exit[4], 0);
  EXPECT_EQ(Room(3002)->is_exit[5], 1) << "the yard's way down leads to the yard";
  // The rest of the exit stays, and so do the resets that name the room.
  EXPECT_EQ(Room(3003)->exit[4].key, 3011);
  EXPECT_EQ(Room(3003)->exit[4].to_room, hall);
  EXPECT_EQ(doc->TheResets.size(), 13u);
  // A new room of that vnum does not open them again.
  TRoom* room = doc->MakeNewRoom();
  room->vnum = 3001;
  doc->RoomSave(*room, -1);
  EXPECT_EQ(Room(3002)->is_exit[2], 0);
  EXPECT_EQ(doc->get_room_index(3001), room);
}

// With the merchant's reset gone the yard has no mobiles, so no question is asked. Its own way
// down to itself closes; its south exit stays open.
TEST_F(ItemDelete, ARoomWithoutMobilesGoesWithoutAQuestionAndClosesItsOwnExits) {
  TRoom* yard = Room(3002);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::MobResets, 1));  // the merchant leaves the yard
  view->Clear();
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Rooms, 1));
  EXPECT_EQ(view->Log(), (Log{"delete rooms 1"}));
  EXPECT_EQ(yard->is_exit[5], 0) << "its own exit to itself";
  EXPECT_EQ(yard->is_exit[2], 1);
  EXPECT_EQ(Room(3001)->is_exit[0], 0);
}

// The mobile reset's three lines go first. Each is noticed at index 1 as the list shifts under it.
// Then the M line goes at index 0, then the mobile reset. That is four of the 13 lines, leaving 9.
TEST_F(ItemDelete, AMobileResetGoesWithItsLinesInOrder) {
  TMobReset* guard = doc->TheMobResets[0];
  std::vector<const TMercObj*> lines = {guard->Wields[0], guard->Wields[1], guard->Inventory[0]};
  ASSERT_TRUE(doc->DeleteItem(RecordKind::MobResets, 0));
  EXPECT_EQ(view->Log(), (Log{"delete resets 1", "delete resets 1", "delete resets 1", "delete resets 0", "delete mob-resets 0"}));
  EXPECT_EQ(view->seen[0].pObj, lines[0]);
  EXPECT_EQ(view->seen[1].pObj, lines[1]);
  EXPECT_EQ(view->seen[2].pObj, lines[2]);
  EXPECT_EQ(view->seen[3].pObj, guard);
  EXPECT_EQ(view->seen[4].pObj, guard);
  EXPECT_TRUE(Room(3001)->MobResets.empty());
  EXPECT_EQ(doc->TheResets.size(), 9u);
  EXPECT_EQ(doc->TheMobResets.size(), 2u);
  EXPECT_TRUE(doc->IsDirty());
  // The removed reset still reads as it was.
  EXPECT_EQ(guard->Wields.size(), 2u);
  EXPECT_EQ(guard->arg1, 3000);
}

// The two lines after the M line go first at index 10, then the mobile reset, then the M line at
// 9. That leaves 10 of 13.
TEST_F(ItemDelete, AnMLineDeletedAsAResetLineTakesItsMobileResetAlong) {
  TMobReset* merchant = doc->TheMobResets[1];
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Resets, kMerchantM));
  EXPECT_EQ(view->Log(), (Log{"delete resets 10", "delete resets 10", "delete mob-resets 1", "delete resets 9"}));
  EXPECT_EQ(view->seen[2].pObj, merchant);
  EXPECT_EQ(view->seen[3].pObj, merchant);
  EXPECT_TRUE(Room(3002)->MobResets.empty());
  EXPECT_EQ(doc->TheMobResets.size(), 2u);
  EXPECT_EQ(doc->TheResets.size(), 10u);
  // Saved, the area holds no trace of it.
  std::string text = ResetsText();
  EXPECT_EQ(text.find("M 1 3001"), std::string::npos);
  EXPECT_EQ(text.find("C 1 1 2"), std::string::npos);
}

// The shield line leaves the guard's Wields. A later save of the guard at index 0 keeps one wield
// and one inventory line.
TEST_F(ItemDelete, AnEquipmentLineLeavesItsMobileReset) {
  TMobReset* guard = doc->TheMobResets[0];
  TReset* shield = guard->Wields[1];
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Resets, kGuardShield));
  EXPECT_EQ(view->Log(), (Log{"delete resets 2"}));
  EXPECT_EQ(guard->Wields.size(), 1u);
  EXPECT_FALSE(Holds(guard->Wields, shield));
  EXPECT_EQ(ResetsText().find("E 1 3013"), std::string::npos);
  // The guard's next edit does not bring it back or lose another line.
  WorkMobReset work(*guard);
  work.reset.arg2 = 2;
  doc->SaveMobReset(work.reset, 0);
  EXPECT_EQ(guard->Wields.size(), 1u);
  EXPECT_EQ(guard->Inventory.size(), 1u);
}

// Deleting the O, D and R lines empties the room's ObjResets, RandomDoor and the exit's
// InitialPosition. nInitialPosition keeps 3.
TEST_F(ItemDelete, AResetLineLeavesEveryPlaceThatNamedIt) {
  struct Case {
    const char* name;
    int index;
  };
  const Case cases[] = {{"object into a room", kChestO}, {"door state", kDoorD}, {"exit randomiser", kRandomR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->Clear();
    // The cases go one after the other: find the line again.
    const TReset* line = nullptr;
    // Each earlier deletion shifts indexes, so the line is found again by its command letter.
    for (const TReset* r : doc->TheResets)
      if ((c.index == kChestO && r->command == 'O') || (c.index == kDoorD && r->command == 'D') ||
          (c.index == kRandomR && r->command == 'R'))
        line = r;
    ASSERT_NE(line, nullptr);
    int index = doc->GetIndexFromReset(line);
    ASSERT_TRUE(doc->DeleteItem(RecordKind::Resets, index));
    EXPECT_EQ(view->Log(), (Log{"delete resets " + std::to_string(index)}));
    EXPECT_EQ(view->seen[0].pObj, line);
  }
  EXPECT_TRUE(Room(3002)->ObjResets.empty());
  EXPECT_EQ(Room(3002)->RandomDoor, nullptr);
  EXPECT_EQ(Room(3001)->exit[0].InitialPosition, nullptr);
  EXPECT_EQ(Room(3001)->exit[0].nInitialPosition, 3);
  // The door itself stays.
  EXPECT_EQ(Room(3001)->exit[0].exit_info & 1, 1);
}

TEST_F(ItemDelete, AContainedObjectAndACommentLeaveOnlyTheirList) {
  // The comment line at 8 goes before the P line at 5, so index 5 is still right. Neither touches
  // the mobile resets.
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Resets, kCommentLine));
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Resets, kSwordInChestP));
  EXPECT_EQ(view->Log(), (Log{"delete resets 8", "delete resets 5"}));
  EXPECT_EQ(doc->TheResets.size(), 11u);
  EXPECT_EQ(doc->TheMobResets.size(), 3u);
}

// Six records are removed: the room, the mobile reset, its three lines and the object. Reading
// each noticed record's line afterwards shows they all stay alive with the document.
TEST_F(ItemDelete, EveryDeletedRecordStaysAliveWithTheDocument) {
  size_t removed = doc->RemovedCount();
  area.services.AnswerBox(IDYES);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Rooms, 0));
  ASSERT_TRUE(doc->DeleteItem(RecordKind::MobResets, 0));
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Objects, 0));
  // The room, the mobile reset with its three lines, the object.
  EXPECT_EQ(doc->RemovedCount(), removed + 6);
  for (const CheckingView::Seen& s : view->seen) {
    char line[512];
    s.pObj->GetName(line, sizeof line);
  }
}

}  // namespace
