// Storing records into the area: appending copies, replacing stored records
// in place, the notices and the changed flag, the defaults that appends
// remember, the new records, and mobile resets with their equipment lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/area/item_test_support.h"

namespace {

using namespace arvel::test;

// The fixture adds checks that run after every test: no new room may remain pending, and no link
// may point outside the area.
class ItemStore : public ItemArea {
 protected:
  void TearDown() override {
    EXPECT_EQ(TAreaDocument::BeingAdded, nullptr) << "a new room was left pending";
    ExpectLinksInside(*doc);
    ItemArea::TearDown();
  }
};

// One store per kind: takes a copy of the record at `from`, changes it when
// asked, and stores it at `index`. Returns the record the store names as
// stored (or null for the stores without a result).
struct StoreKind {
  // This name is used as the trace label, so a failure shows which store broke.
  const char* name;
  int kind;
  // Only StoreRoom and StoreReset return the stored record; the other stores return null, and the
  // tests skip the result check for them.
  std::function<const TMercObj*(TAreaDocument& doc, int from, bool change, int index)> store;
};

// Every store works on a copy of the listed record, so the record in the list changes only through
// the save call.
const TMercObj* StoreMobile(TAreaDocument& doc, int from, bool change, int index) {
  TMobile copy(*doc.TheMobiles[static_cast<size_t>(from)]);
  if (change) copy.level += 1;
  doc.MobileSave(copy, index);
  return nullptr;
}
const TMercObj* StoreObject(TAreaDocument& doc, int from, bool change, int index) {
  TObject copy(*doc.TheObjects[static_cast<size_t>(from)]);
  if (change) copy.weight += 1;
  doc.ObjectSave(copy, index);
  return nullptr;
}
const TMercObj* StoreRoom(TAreaDocument& doc, int from, bool change, int index) {
  TRoom copy(*doc.TheRooms[static_cast<size_t>(from)]);
  if (change) copy.name += " (changed)";
  // For an append, a pending new room is made first, so RoomSave adopts that pending room and
  // fills it with the copy's values instead of allocating another.
  if (index < 0) doc.MakeNewRoom();
  return doc.RoomSave(copy, index);
}
const TMercObj* StoreHelp(TAreaDocument& doc, int from, bool change, int index) {
  THelpData copy(*doc.TheHelps[static_cast<size_t>(from)]);
  if (change) copy.text += "More.\n";
  doc.HelpSave(copy, index);
  return nullptr;
}
const TMercObj* StoreShop(TAreaDocument& doc, int from, bool change, int index) {
  TShopData copy(*doc.TheShops[static_cast<size_t>(from)]);
  if (change) copy.close_hour = 20;
  doc.ShopSave(copy, index);
  return nullptr;
}
const TMercObj* StoreReset(TAreaDocument& doc, int from, bool change, int index) {
  TReset copy(*doc.TheResets[static_cast<size_t>(from)]);
  if (change) copy.arg2 = 7;
  return doc.SaveReset(copy, index);
}

// The stored record each table test works on: the second of its list, the
// door line among the resets, the one shop.
int IndexFor(const TAreaDocument& doc, int kind) {
  // Resets use the door line kDoorD. Other kinds use index 1 when the list has two or more
  // entries, else index 0; the single shop therefore uses index 0.
  if (kind == RecordKind::Resets) return kDoorD;
  return ListSize(doc, kind) > 1 ? 1 : 0;
}

const StoreKind kStores[] = {
    {"MobileSave", RecordKind::Mobiles, StoreMobile}, {"ObjectSave", RecordKind::Objects, StoreObject},
    {"RoomSave", RecordKind::Rooms, StoreRoom},       {"HelpSave", RecordKind::Helps, StoreHelp},
    {"ShopSave", RecordKind::Shops, StoreShop},       {"SaveReset", RecordKind::Resets, StoreReset},
};

TEST_F(ItemStore, AppendingAddsACopyAtTheEndWithItsNotice) {
  for (const StoreKind& s : kStores) {
    SCOPED_TRACE(s.name);
    // The flag and the log are reset for each kind, so each pass checks only its own notice and
    // flag.
    doc->SetDirty(false);
    view->Clear();
    // The append notice names the old list size as the new index; with three mobiles it reads
    // "append mobiles 3".
    const int from = s.kind == RecordKind::Resets ? kDoorD : 0;
    const TMercObj* source = ListEntry(*doc, s.kind, static_cast<size_t>(from));
    size_t before = ListSize(*doc, s.kind);
    const TMercObj* result = s.store(*doc, from, false, -1);
    ASSERT_EQ(ListSize(*doc, s.kind), before + 1);
    const TMercObj* added = ListEntry(*doc, s.kind, before);
    EXPECT_NE(added, source) << "the list got a copy";
    if (result) {
      EXPECT_EQ(result, added);
    }
    EXPECT_EQ(view->Log(), (Log{"append " + KindName(s.kind) + " " + std::to_string(before)}));
    EXPECT_TRUE(doc->IsDirty());
    char a[512], b[512];
    added->GetName(a, sizeof a);
    source->GetName(b, sizeof b);
    // The appended copy has the source's name, although it is a distinct object.
    EXPECT_STREQ(a, b);
  }
}

TEST_F(ItemStore, ReplacingUnchangedSendsTheModifyNoticeAndLeavesTheFlag) {
  for (const StoreKind& s : kStores) {
    SCOPED_TRACE(s.name);
    // Both starting values of the flag are tried: an unchanged replace must leave it as it was,
    // yet still send the modify notice.
    for (bool dirty : {false, true}) {
      doc->SetDirty(dirty);
      view->Clear();
      const int index = IndexFor(*doc, s.kind);
      const TMercObj* stored = ListEntry(*doc, s.kind, static_cast<size_t>(index));
      size_t before = ListSize(*doc, s.kind);
      const TMercObj* result = s.store(*doc, index, false, index);
      EXPECT_EQ(ListSize(*doc, s.kind), before);
      // The list keeps the same pointer at that index, so the record is replaced in place and not
      // swapped for a new one.
      EXPECT_EQ(ListEntry(*doc, s.kind, static_cast<size_t>(index)), stored);
      if (s.kind == 2 || s.kind == 5) {
        EXPECT_EQ(result, stored);
      }
      EXPECT_EQ(view->Log(), (Log{"modify " + KindName(s.kind) + " " + std::to_string(index)}));
      EXPECT_EQ(doc->IsDirty(), dirty);
    }
  }
}

TEST_F(ItemStore, ReplacingChangedAssignsIntoTheStoredRecord) {
  for (const StoreKind& s : kStores) {
    SCOPED_TRACE(s.name);
    doc->SetDirty(false);
    view->Clear();
    const int index = IndexFor(*doc, s.kind);
    const TMercObj* stored = ListEntry(*doc, s.kind, static_cast<size_t>(index));
    char before[512], after[512];
    stored->GetName(before, sizeof before);
    const TMercObj* result = s.store(*doc, index, true, index);
    // The same object holds the new values, so every pointer to it stays good.
    EXPECT_EQ(ListEntry(*doc, s.kind, static_cast<size_t>(index)), stored);
    if (s.kind == 2 || s.kind == 5) {
      EXPECT_EQ(result, stored);
    }
    EXPECT_EQ(view->Log(), (Log{"modify " + KindName(s.kind) + " " + std::to_string(index)}));
    EXPECT_TRUE(doc->IsDirty());
    stored->GetName(after, sizeof after);
    // Only one kind's name check is made here, since the other stores change fields other than the
    // name.
    if (s.kind == 2) {
      EXPECT_STRNE(before, after);
    }
  }
  // Each store changed one field by a known step. For example, the second mobile's level rose by
  // one to 6, and the second object's weight rose from 1 to 2.
  EXPECT_EQ(doc->TheMobiles[1]->level, 6);
  EXPECT_EQ(doc->TheObjects[1]->weight, 2);
  EXPECT_EQ(doc->TheRooms[1]->name, "The Yard (changed)");
  EXPECT_EQ(doc->TheHelps[1]->text, "Guards guard.\nMore.\n");
  EXPECT_EQ(doc->TheShops[0]->close_hour, 20);
  EXPECT_EQ(doc->TheResets[kDoorD]->arg2, 7);
}

TEST_F(ItemStore, AnIndexPastTheEndStoresNothing) {
  for (const StoreKind& s : kStores) {
    SCOPED_TRACE(s.name);
    view->Clear();
    int past = static_cast<int>(ListSize(*doc, s.kind));
    const int from = s.kind == RecordKind::Resets ? kDoorD : 0;
    // Stores beyond the end return null, leave the list size as it was, send no notice and leave
    // the document clean.
    EXPECT_EQ(s.store(*doc, from, true, past), nullptr);
    EXPECT_EQ(static_cast<int>(ListSize(*doc, s.kind)), past);
    EXPECT_TRUE(view->Log().empty());
    EXPECT_FALSE(doc->IsDirty());
  }
  TMobReset reset(doc.get());
  // The fixture holds three mobile resets (a new one is appended at index 3 in a later test), so
  // index 3 is past the end.
  doc->SaveMobReset(reset, 3);
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

// Mobiles and rooms compare without parts they carry (programs, reset
// links), so their replace assigns also when it finds no change.
TEST_F(ItemStore, MobilesAndRoomsAreAssignedAlsoWhenUnchanged) {
  TMobile mobile(*Mobile(3000));
  auto* program = new TMobProgData(doc.get());
  program->type = "greet_prog";
  program->arglist = "100";
  program->comlist = "say Halt!";
  mobile.mobprogs.push_back(program);
  // The program list is not part of the comparison, so the store sees no change and the flag stays
  // clear. The program is still copied into the stored mobile.
  doc->MobileSave(mobile, 0);
  ASSERT_EQ(Mobile(3000)->mobprogs.size(), 1u);
  EXPECT_EQ(Mobile(3000)->mobprogs[0]->comlist, "say Halt!");
  EXPECT_FALSE(doc->IsDirty());

  TRoom room(*Room(3002));
  ASSERT_EQ(room.ObjResets.size(), 1u);
  room.ObjResets.clear();
  // With its object-reset links cleared, the room again compares as unchanged, yet the stored room
  // takes the empty list.
  doc->RoomSave(room, 1);
  EXPECT_TRUE(Room(3002)->ObjResets.empty());
  EXPECT_FALSE(doc->IsDirty());

  // Objects are assigned only when they differ: a type name alone is no
  // difference.
  TObject object(*Object(3012));
  object.strType = "changed";
  doc->ObjectSave(object, 2);
  EXPECT_NE(Object(3012)->strType, "changed");
  // All three replaces send their modify notice, including the object replace that assigned
  // nothing.
  EXPECT_EQ(view->Log(), (Log{"modify mobiles 0", "modify rooms 1", "modify objects 2"}));
}

TEST_F(ItemStore, AReplaceThatMovesAVnumKeepsTheLookUpsExact) {
  TMobile mobile(*Mobile(3000));
  mobile.vnum = 3500;
  doc->MobileSave(mobile, 0);
  // After the vnum moves from 3000 to 3500, the look-up finds the mobile only under its new
  // number.
  EXPECT_EQ(doc->get_mob_index(3500), doc->TheMobiles[0]);
  EXPECT_EQ(doc->get_mob_index(3000), nullptr);

  TRoom room(*doc->TheRooms[2]);
  room.vnum = 3001;  // now shares its vnum with the first room
  doc->RoomSave(room, 2);
  EXPECT_EQ(doc->get_room_index(3001), doc->TheRooms[0]) << "the first in list order";
  // The third room held 3003, so after the move nothing answers to 3003.
  EXPECT_EQ(doc->get_room_index(3003), nullptr);
  ExpectIndexExact(*doc);
}

// --- Remembered defaults and new records -------------------------------------

TEST_F(ItemStore, AppendsRememberDefaultsForTheNextNewRecordAndReplacesDoNot) {
  std::unique_ptr<TMobile> first(doc->MakeNewMobile());
  // These are the document's starting defaults: act 64 and affected_by 0.
  EXPECT_EQ(first->act, 64);
  EXPECT_EQ(first->affected_by, 0);
  // Changing the new record alone does not touch the defaults; they are taken only when the record
  // is appended.
  first->act = 0x41;
  first->affected_by = 0x2;
  TMobile replaced(*Mobile(3000));
  replaced.act = 0x1000;
  doc->MobileSave(replaced, 0);
  // Replacing a stored mobile leaves the remembered action at 64.
  EXPECT_EQ(doc->nDefaultAction, 64);
  doc->MobileSave(*first, -1);
  // Appending copies the appended mobile's flags into the defaults, which the next MakeNewMobile
  // then uses.
  EXPECT_EQ(doc->nDefaultAction, 0x41);
  EXPECT_EQ(doc->nDefaultAffectedBy, 0x2);
  std::unique_ptr<TMobile> second(doc->MakeNewMobile());
  EXPECT_EQ(second->act, 0x41);
  EXPECT_EQ(second->affected_by, 0x2);

  TRoom* room = doc->MakeNewRoom();
  EXPECT_EQ(room->room_flags, 0);
  EXPECT_EQ(room->sector_type, 1);
  room->room_flags = 0x8;
  room->sector_type = 4;
  TRoom changed(*Room(3001));
  changed.sector_type = 9;
  // The same rule holds for rooms: a replace with sector 9 leaves the default sector at 1, and
  // only the append below changes it to 4.
  doc->RoomSave(changed, 0);
  EXPECT_EQ(doc->nDefaultSectorType, 1);
  // The pending room is saved by itself, so RoomSave returns that same pointer.
  EXPECT_EQ(doc->RoomSave(*room, -1), room);
  EXPECT_EQ(doc->nDefaultSectorFlags, 0x8);
  EXPECT_EQ(doc->nDefaultSectorType, 4);
  TRoom* next = doc->MakeNewRoom();
  EXPECT_EQ(next->room_flags, 0x8);
  EXPECT_EQ(next->sector_type, 4);
  // The room is discarded so that TearDown finds no room left pending.
  TAreaDocument::DiscardNewRoom(next);
}

TEST_F(ItemStore, NewRecordsHoldTheirDefaults) {
  std::unique_ptr<TMobile> mobile(doc->MakeNewMobile());
  EXPECT_EQ(mobile->player_name, "mob");
  EXPECT_EQ(mobile->short_descr, "the mob");
  EXPECT_EQ(mobile->long_descr, "the mob stands here, completely clueless.");
  EXPECT_EQ(mobile->description, "the mob looks back at you!\r\n");
  EXPECT_EQ(mobile->vnum, 3002);
  EXPECT_EQ(mobile->level, 1);
  EXPECT_EQ(mobile->sex, 1);
  EXPECT_EQ(mobile->alignment, 0);
  EXPECT_EQ(mobile->AreaDoc, doc.get());

  std::unique_ptr<TObject> object(doc->MakeNewObject());
  EXPECT_EQ(object->name, "sword");
  EXPECT_EQ(object->short_descr, "a sword");
  EXPECT_EQ(object->description, "A sword rests here.");
  EXPECT_EQ(object->vnum, 3014);
  EXPECT_EQ(object->item_type, 5);
  EXPECT_EQ(object->extra_flags, 0);
  EXPECT_EQ(object->wear_flags, 0x2001);
  EXPECT_EQ(object->weight, 5);
  EXPECT_EQ(object->cost, 1);
  EXPECT_EQ(object->count, 100);
  EXPECT_TRUE(object->strType.empty());
  for (const std::string& value : object->value) EXPECT_TRUE(value.empty());

  TRoom* room = doc->MakeNewRoom();
  EXPECT_EQ(room->name, "A room");
  EXPECT_EQ(room->vnum, 3004);
  // The new room's vnum is written into its description.
  EXPECT_EQ(room->description, "You are standing in room #3004.\r\n");
  // MakeNewRoom also marks the room as pending in the class-wide BeingAdded, which DiscardNewRoom
  // clears.
  EXPECT_EQ(TAreaDocument::BeingAdded, room);
  TAreaDocument::DiscardNewRoom(room);
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);

  std::unique_ptr<THelpData> help(doc->MakeNewHelp());
  EXPECT_EQ(help->level, -1);
  EXPECT_TRUE(help->keyword.empty());
  std::unique_ptr<TShopData> shop(doc->MakeNewShop());
  EXPECT_EQ(shop->keeper, -1);
  EXPECT_EQ(shop->profit_buy, 100);
  std::unique_ptr<TMobReset> reset(doc->MakeNewMobReset());
  EXPECT_EQ(reset->command, 'M');
  EXPECT_EQ(reset->arg1, 0);
  EXPECT_EQ(reset->arg2, 1);
  EXPECT_EQ(reset->arg3, 0);

  // Making records changes nothing in the area.
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(ItemStore, TwoNewRoomsInARowShareTheirVnumAndTheSecondIsPending) {
  TRoom* first = doc->MakeNewRoom();
  TRoom* second = doc->MakeNewRoom();
  // The first room is not stored before the second is made, and both get the same vnum.
  EXPECT_EQ(first->vnum, second->vnum);
  // Only the most recent new room is pending; the first is no longer tracked.
  EXPECT_EQ(TAreaDocument::BeingAdded, second);
  delete first;  // no longer pending: its maker's to destroy
  EXPECT_EQ(doc->RoomSave(*second, -1), second);
  EXPECT_EQ(doc->TheRooms.back(), second);
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
}

TEST_F(ItemStore, ANewRoomAdoptsThePendingRoomWithTheGivenValues) {
  TRoom* pending = doc->MakeNewRoom();
  TRoom work(*pending);
  work.name = "The Tower";
  work.is_exit[4] = 1;
  work.exit[4].vnum = 3001;
  TRoom* stored = doc->RoomSave(work, -1);
  EXPECT_EQ(stored, pending);
  EXPECT_EQ(stored->name, "The Tower");
  // The pending room becomes the fourth room in the list, at index 3, and the look-up finds it
  // under 3004.
  EXPECT_EQ(doc->GetIndexFromRoom(stored), 3);
  EXPECT_EQ(doc->get_room_index(3004), stored);
  EXPECT_EQ(view->Log(), (Log{"append rooms 3"}));
}

TEST_F(ItemStore, ANewRoomWithoutAPendingOneIsStoredAsACopy) {
  TRoom work(doc.get());
  work.vnum = 3050;
  work.name = "Loose";
  TRoom* stored = doc->RoomSave(work, -1);
  ASSERT_NE(stored, nullptr);
  // With no room pending, RoomSave allocates a fresh room, so the local work object stays outside
  // the list.
  EXPECT_NE(stored, &work);
  EXPECT_EQ(stored->name, "Loose");
  EXPECT_EQ(doc->get_room_index(3050), stored);
}

TEST_F(ItemStore, ADiscardedNewRoomLeavesNothingPending) {
  TRoom* room = doc->MakeNewRoom();
  TAreaDocument::DiscardNewRoom(room);
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
  // The next new room is stored as a copy, never as the discarded one.
  TRoom work(doc.get());
  work.vnum = 3060;
  TRoom* stored = doc->RoomSave(work, -1);
  EXPECT_EQ(doc->get_room_index(3060), stored);
}

// --- Mobile resets ------------------------------------------------------------

TEST_F(ItemStore, ANewMobileResetComesWithItsSeparatorAndItsLinesInOrder) {
  WorkMobReset work(doc.get());
  work.reset.arg1 = 3001;
  work.reset.arg2 = 1;
  work.reset.arg3 = 3003;
  work.AddWorn(3010, 16);
  work.AddWorn(3013, 11);
  work.AddCarried(3011);
  doc->SaveMobReset(work.reset, -1);

  // The order is: a '*' separator line at index 13, the reset in the mobile-reset list at 3, the
  // reset itself at 14, then the two worn lines and the carried line at 15 to 17.
  EXPECT_EQ(view->Log(), (Log{"append resets 13", "append mob-resets 3", "append resets 14", "append resets 15", "append resets 16",
                              "append resets 17"}));
  EXPECT_TRUE(doc->IsDirty());
  TMobReset* stored = doc->TheMobResets[3];
  EXPECT_NE(stored, &work.reset);
  // The stored reset equals the work reset but is a distinct object.
  EXPECT_TRUE(*stored == work.reset);
  EXPECT_EQ(doc->TheResets[13]->command, '*');
  EXPECT_TRUE(doc->TheResets[13]->comment.empty());
  EXPECT_EQ(doc->TheResets[14], stored);
  // The stored reset has lines of its own, which the reset list now owns.
  EXPECT_NE(stored->Wields[0], work.reset.Wields[0]);
  EXPECT_EQ(doc->TheResets[15], stored->Wields[0]);
  EXPECT_EQ(doc->TheResets[16], stored->Wields[1]);
  EXPECT_EQ(doc->TheResets[17], stored->Inventory[0]);
  // Its arg3 names room 3003, so it joins that room's list of mobile resets.
  EXPECT_EQ(Room(3003)->MobResets.back(), stored);
  // The new block is written after the last existing 'M' line. Worn lines are written as E with a
  // wear location, carried lines as G, followed by the closing S.
  EXPECT_EQ(ResetsText().substr(ResetsText().find("M 1 3099")),
            "M 1 3099 1 3003\r\n*\r\nM 1 3001 1 3003\r\nE 1 3010 100 16\r\nE 1 3013 100 11\r\nG 1 3011 100\r\n"
            "S\r\n\r\n\r\n");
}

TEST_F(ItemStore, ANewMobileResetInARoomOfAnotherAreaJoinsNoRoom) {
  WorkMobReset work(doc.get());
  work.reset.arg1 = 3000;
  work.reset.arg3 = 9999;
  doc->SaveMobReset(work.reset, -1);
  // No room in the area has vnum 9999, so no room's list may hold the new reset.
  for (const TRoom* room : doc->TheRooms)
    for (const TMobReset* reset : room->MobResets) EXPECT_NE(reset, doc->TheMobResets[3]);
}

TEST_F(ItemStore, ChangingAWornObjectReplacesTheEquipmentLines) {
  TMobReset* stored = doc->TheMobResets[0];
  TReset* oldSword = stored->Wields[0];
  TReset* oldShield = stored->Wields[1];
  TReset* oldKey = stored->Inventory[0];
  WorkMobReset work(*stored);
  // One worn object changes here, yet all three lines are replaced below.
  work.reset.Wields[1]->arg1 = 3012;
  doc->SaveMobReset(work.reset, 0);

  // The old lines leave the reset list one by one, the new ones are appended.
  EXPECT_EQ(view->Log(), (Log{"delete resets 1", "delete resets 1", "delete resets 1", "append resets 10", "append resets 11",
                              "append resets 12", "modify mob-resets 0"}));
  EXPECT_TRUE(doc->IsDirty());
  // The delete notices carry the old lines in list order: sword, shield, then key.
  EXPECT_EQ(view->seen[0].pObj, oldSword);
  EXPECT_EQ(view->seen[1].pObj, oldShield);
  EXPECT_EQ(view->seen[2].pObj, oldKey);
  EXPECT_EQ(doc->TheMobResets[0], stored);
  // The reset keeps its object and its place at the head of the reset list.
  EXPECT_EQ(doc->TheResets[0], stored);
  ASSERT_EQ(stored->Wields.size(), 2u);
  EXPECT_EQ(stored->Wields[1]->arg1, 3012);
  EXPECT_EQ(doc->TheResets[10], stored->Wields[0]);
  EXPECT_EQ(doc->TheResets[11], stored->Wields[1]);
  EXPECT_EQ(doc->TheResets[12], stored->Inventory[0]);
  // The dropped lines are still readable.
  EXPECT_EQ(oldShield->arg1, 3013);

  // Saved and read back, the guard wears the same.
  ASSERT_TRUE(doc->Commit(true));
  TAreaDocument reread;
  ASSERT_TRUE(reread.Open(ofReadWrite, doc->GetDocPath().c_str()));
  const TMobReset& back = *reread.TheMobResets[0];
  ASSERT_EQ(back.Wields.size(), 2u);
  // The equipment read back from the file equals the stored reset's equipment.
  EXPECT_TRUE(back == *stored);
}

TEST_F(ItemStore, AnUnchangedMobileResetOnlySendsItsModifyNotice) {
  WorkMobReset work(*doc->TheMobResets[0]);
  doc->SaveMobReset(work.reset, 0);
  EXPECT_EQ(view->Log(), (Log{"modify mob-resets 0"}));
  // An unchanged mobile reset sends only its modify notice and leaves the changed flag clear.
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(ItemStore, AMobileResetMovedToAnotherRoomChangesRoomLists) {
  TMobReset* stored = doc->TheMobResets[1];  // the merchant in the yard
  WorkMobReset work(*stored);
  work.reset.arg3 = 3003;
  doc->SaveMobReset(work.reset, 1);
  // Moving the merchant from room 3002 to room 3003 takes it out of the yard's list and appends it
  // to the cellar's.
  EXPECT_TRUE(Room(3002)->MobResets.empty());
  EXPECT_EQ(Room(3003)->MobResets.back(), stored);
  // Even when only the room changes, the merchant's two lines are deleted and appended again: the
  // first delete at 10 shifts the second line into index 10.
  EXPECT_EQ(view->Log(),
            (Log{"delete resets 10", "delete resets 10", "append resets 11", "append resets 12", "modify mob-resets 1"}));

  // Into a room of another area: it leaves the cellar and joins no room.
  WorkMobReset away(*stored);
  away.reset.arg3 = 9999;
  doc->SaveMobReset(away.reset, 1);
  // The cellar keeps its one other reset, and the moved reset joins no room.
  EXPECT_EQ(Room(3003)->MobResets.size(), 1u);
  EXPECT_NE(Room(3003)->MobResets[0], stored);
}

TEST_F(ItemStore, AStoredMobileResetTakesTheGivenLinesCountAndComment) {
  TMobReset* stored = doc->TheMobResets[2];  // no equipment
  WorkMobReset work(*stored);
  work.reset.arg2 = 4;
  work.reset.comment = " four of them";
  work.AddCarried(3011);
  doc->SaveMobReset(work.reset, 2);
  EXPECT_EQ(stored->arg2, 4);
  EXPECT_EQ(stored->comment, " four of them");
  ASSERT_EQ(stored->Inventory.size(), 1u);
  // The carried line is copied, not shared with the work reset, and the copy is appended at the
  // end of the reset list.
  EXPECT_NE(stored->Inventory[0], work.reset.Inventory[0]);
  EXPECT_EQ(doc->TheResets.back(), stored->Inventory[0]);
  EXPECT_EQ(view->Log(), (Log{"append resets 13", "modify mob-resets 2"}));
}

}  // namespace
