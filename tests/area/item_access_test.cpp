// Reading the area item by item: list lines by kind and index, indexes of
// records, shops by keeper, the lazy open of a new area, next free vnums and
// the list fillers of the editors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "area/items/change_notice.h"
#include "framework/core/transfer_data.h"
#include "framework/core/txowl.h"
#include "tests/area/item_test_support.h"

namespace {

using namespace arvel::test;

// Uses ItemArea's document as it comes. The vnums, indexes and names below are those of its
// records.
class ItemAccess : public ItemArea {};

// GetName writes the record's list line into the buffer. The filler tests compare their strings
// against it.
std::string LineOf(const TMercObj& record) {
  char line[512];
  record.GetName(line, sizeof line);
  return line;
}

TEST_F(ItemAccess, GetItemWritesTheListLineOfEveryKind) {
  struct Case {
    int kind;
    int index;
    const char* line;
  };
  const Case cases[] = {
      {RecordKind::Mobiles, 0, "#3000: the guard"},
      {RecordKind::Mobiles, 1, "#3001: the merchant"},
      {RecordKind::Objects, 2, "#3012: a chest"},
      {RecordKind::Rooms, 0, "#3001: The Hall"},
      {RecordKind::Helps, 1, "5: GUARD"},
      {RecordKind::Shops, 0, "#3001: the merchant"},
      {RecordKind::Resets, kChestO, "#3012: a chest to #3002: The Yard"},
      {RecordKind::Resets, kCommentLine, " a comment"},
      {RecordKind::MobResets, 2, "#3099: ??? to #3003: The Cellar (1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    char buffer[512] = "untouched";
    const TMercObj* record = doc->GetItem(c.kind, c.index, buffer, sizeof buffer);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(buffer, c.line);
    // The returned pointer is the list's own record, not a copy.
    EXPECT_EQ(record, ListEntry(*doc, c.kind, static_cast<size_t>(c.index)));
  }
}

// Below zero, at the list size and far past it, GetItem gives null before it writes anything.
TEST_F(ItemAccess, GetItemOutsideTheListGivesNullAndLeavesTheBuffer) {
  for (int kind : kEveryKind) {
    SCOPED_TRACE(kind);
    for (int index : {-1, static_cast<int>(ListSize(*doc, kind)), 1 << 30}) {
      char buffer[16] = "untouched";
      EXPECT_EQ(doc->GetItem(kind, index, buffer, sizeof buffer), nullptr);
      EXPECT_STREQ(buffer, "untouched");
    }
  }
}

// A 6-byte buffer holds five characters plus the terminator. So "#3001: The Hall" is cut to
// "#3001".
TEST_F(ItemAccess, GetItemCutsTheLineToTheBuffer) {
  char buffer[6];
  ASSERT_NE(doc->GetItem(RecordKind::Rooms, 0, buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "#3001");
}

// Kinds -1, 7 and 100 throw a TXOwl whose text names GetVNumIndex.
TEST_F(ItemAccess, GetItemRefusesAnUnknownKind) {
  char buffer[16];
  for (int kind : {-1, 7, 100}) {
    try {
      doc->GetItem(kind, 0, buffer, sizeof buffer);
      ADD_FAILURE() << "kind " << kind << " was accepted";
    } catch (const TXOwl& error) {
      EXPECT_EQ(error.why(), "GetVNumIndex(): Bad nWhich");
    }
  }
}

TEST_F(ItemAccess, IndexLookUpsFindTheRecordOrNothing) {
  EXPECT_EQ(doc->GetMobileFromIndex(1), doc->TheMobiles[1]);
  EXPECT_EQ(doc->GetObjectFromIndex(3), doc->TheObjects[3]);
  EXPECT_EQ(doc->GetRoomFromIndex(2), doc->TheRooms[2]);
  EXPECT_EQ(doc->GetMobResetFromIndex(0), doc->TheMobResets[0]);
  EXPECT_EQ(doc->GetMobReset(2), doc->TheMobResets[2]);
  // Index 4 is one past the four objects, so every look-up here is out of range.
  for (int index : {-1, 4, 1000}) {
    EXPECT_EQ(doc->GetObjectFromIndex(index), nullptr);
    EXPECT_EQ(doc->GetRoomFromIndex(index), nullptr);
    EXPECT_EQ(doc->GetMobileFromIndex(index), nullptr);
    EXPECT_EQ(doc->GetMobResetFromIndex(index), nullptr);
    EXPECT_EQ(doc->GetMobReset(index), nullptr);
  }
}

// The look-ups compare pointers. GetIndexFromReset given a mobile reset answers with the index of
// its M line in TheResets.
TEST_F(ItemAccess, PointerLookUpsFindThatVeryRecord) {
  EXPECT_EQ(doc->GetIndexFromRoom(doc->TheRooms[2]), 2);
  EXPECT_EQ(doc->GetIndexFromMobReset(doc->TheMobResets[1]), 1);
  EXPECT_EQ(doc->GetIndexFromReset(doc->TheMobResets[1]), kMerchantM);
  EXPECT_EQ(doc->GetIndexFromReset(doc->TheResets[kDoorD]), kDoorD);
  // An equal copy is not the record.
  TRoom copy(*doc->TheRooms[0]);
  EXPECT_EQ(doc->GetIndexFromRoom(&copy), -1);
  TReset line(*doc->TheResets[kDoorD]);
  EXPECT_EQ(doc->GetIndexFromReset(&line), -1);
  EXPECT_EQ(doc->GetIndexFromRoom(nullptr), -1);
  EXPECT_EQ(doc->GetIndexFromMobReset(nullptr), -1);
}

// Saving with index -1 appends, so two shops keyed to 3000 are added. The look-up gives the first
// of them, index 1.
TEST_F(ItemAccess, ShopsAreFoundByTheirKeeper) {
  EXPECT_EQ(doc->GetShopIndexFromMobileVNum(3001), 0);
  EXPECT_EQ(doc->GetShopIndexFromMobileVNum(3000), -1);
  TShopData second(doc.get());
  second.keeper = 3000;
  doc->ShopSave(second, -1);
  doc->ShopSave(second, -1);
  EXPECT_EQ(doc->GetShopIndexFromMobileVNum(3000), 1);
}

TEST_F(ItemAccess, TheFormatModeIsTheApplicationsOne) {
  EXPECT_EQ(doc->GetMode(), TAreaApp::MercMode);
  area.app.SetMode(TAreaApp::QXMode);
  EXPECT_EQ(doc->GetMode(), TAreaApp::QXMode);
}

// --- Next free vnums ---------------------------------------------------------

TEST_F(ItemAccess, NextVnumStaysUntilARecordTakesIt) {
  // After reading, each counter holds the highest vnum of its kind.
  EXPECT_EQ(doc->NextMobVnum(), 3002);
  // Asking does not reserve the vnum. Only a stored record moves the counter on.
  EXPECT_EQ(doc->NextMobVnum(), 3002);
  TMobile mobile(doc.get());
  mobile.vnum = 3002;
  doc->MobileSave(mobile, -1);
  mobile.vnum = 3003;
  doc->MobileSave(mobile, -1);
  // 3002 and 3003 are now taken, so the counter moves to 3004.
  EXPECT_EQ(doc->NextMobVnum(), 3004);
  EXPECT_EQ(doc->nNextMobVNum, 3004);

  // Vnums in use are skipped, wherever the counter stands.
  doc->nNextObjVNum = 3009;
  // With objects 3010 to 3013 in use, a counter of 3009 is free and is given as is. A counter of
  // 3010 steps past the four to 3014.
  EXPECT_EQ(doc->NextObjVnum(), 3009);
  doc->nNextObjVNum = 3010;
  EXPECT_EQ(doc->NextObjVnum(), 3014);
  doc->nNextRoomVNum = 3002;
  // Rooms 3001 to 3003 exist, so counter 3002 advances to 3004.
  EXPECT_EQ(doc->NextRoomVnum(), 3004);
}

// A counter of zero or below is raised to 1 and stored there.
TEST_F(ItemAccess, NextVnumStartsAtOneBelowOne) {
  for (int16_t counter : {0, -1, -32768}) {
    doc->nNextRoomVNum = counter;
    EXPECT_EQ(doc->NextRoomVnum(), 1) << counter;
    EXPECT_EQ(doc->nNextRoomVNum, 1);
  }
}

// fIsOpen is set so the search runs without the first-vnum question. Every int16 vnum except 5 is
// taken, and the counter at 32000 wraps after 32767 back to 1, finding 5. Once all 32767 are
// taken, the search gives 0 and leaves the counter at 32000. MakeNewRoom then shows the box,
// returns null, leaves nothing pending and adds no room.
TEST(NextVnum, GoesOnFromOneAfterTheTopAndGivesNoneWhenAllAreTaken) {
  ScriptedServices services;
  TAreaDocument doc;
  doc.fIsOpen = 1;
  for (int vnum = 1; vnum <= 32767; ++vnum) {
    if (vnum == 5) continue;
    auto* room = new TRoom(&doc);
    room->vnum = static_cast<int16_t>(vnum);
    doc.TheRooms.push_back(room);
  }
  doc.nNextRoomVNum = 32000;
  EXPECT_EQ(doc.NextRoomVnum(), 5);

  auto* last = new TRoom(&doc);
  last->vnum = 5;
  doc.TheRooms.push_back(last);
  doc.nNextRoomVNum = 32000;
  EXPECT_EQ(doc.NextRoomVnum(), 0);
  EXPECT_EQ(doc.nNextRoomVNum, 32000);

  services.AnswerBox(IDOK, "Every vnum from 1 to 32767 is in use: no new room can be made in this area.", "ARVEL");
  EXPECT_EQ(doc.MakeNewRoom(), nullptr);
  EXPECT_EQ(TAreaDocument::BeingAdded, nullptr);
  EXPECT_EQ(doc.TheRooms.size(), 32767u);
}

// --- The lazy open of a new area ----------------------------------------------

TEST(LazyOpen, AVnumLookUpOnANewAreaAsksForTheFirstVnum) {
  TAreaApp app(TAreaApp::MercMode);
  ScriptedServices services;
  TAreaDocument doc;
  services.AnswerInput(IDCANCEL, "", "Enter beginning VNUM");
  EXPECT_EQ(doc.get_room_index(9900), nullptr);
  EXPECT_FALSE(doc.IsOpen());

  services.AnswerInput(IDCANCEL, "", "Enter beginning VNUM");
  EXPECT_EQ(doc.GetShopIndexFromMobileVNum(9900), -1);
  services.AnswerInput(IDCANCEL, "", "Enter beginning VNUM");
  EXPECT_EQ(doc.NextMobVnum(), 0);
  services.AnswerInput(IDCANCEL, "", "Enter beginning VNUM");
  EXPECT_EQ(doc.MakeNewObject(), nullptr);

  // OK with "3000" opens the area and sets all three counters to 3000. The five Input calls
  // counted below show that no later call asks again.
  services.AnswerInput(IDOK, "3000", "Enter beginning VNUM");
  EXPECT_EQ(doc.get_mob_index(3000), nullptr);
  EXPECT_TRUE(doc.IsOpen());
  EXPECT_EQ(doc.nNextMobVNum, 3000);
  EXPECT_EQ(doc.nNextObjVNum, 3000);
  EXPECT_EQ(doc.nNextRoomVNum, 3000);
  // Asked once: open from now on.
  EXPECT_EQ(doc.NextRoomVnum(), 3000);
  EXPECT_EQ(doc.GetShopIndexFromMobileVNum(3000), -1);
  EXPECT_EQ(services.CallsOf(TScriptedServices::Kind::Input).size(), 5u);
}

// --- List fillers ----------------------------------------------------------------

TEST_F(ItemAccess, CombosOfMobilesAndRoomsHoldEveryRecordWithItsVnum) {
  TComboBoxData mobiles;
  mobiles.AddStringItem("kept", 7);
  doc->MobilesToCombo(mobiles, 3001);
  EXPECT_EQ(mobiles.Strings, (std::vector<std::string>{"kept", "#3000: the guard", "#3001: the merchant"}));
  EXPECT_EQ(mobiles.ItemDatas, (std::vector<TItemData>{7, 3000, 3001}));
  EXPECT_EQ(mobiles.GetSelIndex(), 2);
  EXPECT_EQ(mobiles.GetSelection(), "#3001: the merchant");

  TComboBoxData rooms;
  // A selection vnum of -1 matches no record, so nothing is selected.
  doc->RoomsToCombo(rooms, -1);
  EXPECT_EQ(rooms.Strings, (std::vector<std::string>{"#3001: The Hall", "#3002: The Yard", "#3003: The Cellar"}));
  EXPECT_EQ(rooms.ItemDatas, (std::vector<TItemData>{3001, 3002, 3003}));
  EXPECT_EQ(rooms.GetSelIndex(), -1);
}

// VnumsChanged is called after the vnum is set directly. A vnum of -1 becomes item data with all
// 32 bits set.
TEST_F(ItemAccess, AVnumOfMinusOneIsItemDataWithAllBitsSet) {
  Object(3011)->vnum = -1;
  doc->VnumsChanged();
  TListBoxData list;
  doc->ObjectsToList(list);
  ASSERT_EQ(list.ItemDatas.size(), 4u);
  EXPECT_EQ(list.ItemDatas[1], TItemData{0xFFFFFFFFu});
  EXPECT_TRUE(list.SelIndices.empty());
}

// The wear filler adds an object when its wear flags share any bit with the mask. The type filler
// adds objects of the given item type. The selection is the index of the select vnum among those
// added, or -1. For example, mask 0x2200 matches the sword (0x2000) and the shield (0x200), so
// selecting 3013 gives index 1. For "shield", 3010 is not added, so the selection is -1.
TEST_F(ItemAccess, ObjectCombosHoldTheWearableOrTheTyped) {
  struct Case {
    const char* name;
    int32_t mask;  // -1: by type
    int16_t type;
    int16_t select;
    std::vector<TItemData> vnums;
    int selected;
  };
  // Wear flags: sword 8193 (take and wield), key 1, chest 1, shield 513.
  const Case cases[] = {
      {"mask 0 adds nothing", 0, 0, 3010, {}, -1},
      {"wield", 0x2000, 0, 3010, {3010}, 0},
      {"shield", 0x200, 0, 3010, {3013}, -1},
      {"either of two bits", 0x2200, 0, 3013, {3010, 3013}, 1},
      {"take", 0x1, 0, 3011, {3010, 3011, 3012, 3013}, 1},
      {"keys", -1, 18, 3011, {3011}, 0},
      {"lights", -1, 1, -1, {}, -1},
      {"containers", -1, 15, 3010, {3012}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TComboBoxData data;
    if (c.mask >= 0)
      doc->ObjectsToComboWear(data, c.mask, c.select);
    else
      doc->ObjectsToComboType(data, c.type, c.select);
    EXPECT_EQ(data.ItemDatas, c.vnums);
    EXPECT_EQ(data.GetSelIndex(), c.selected);
    // Every string is the same line GetName gives for the object of that item data.
    for (size_t i = 0; i < data.Strings.size(); ++i)
      EXPECT_EQ(data.Strings[i], LineOf(*Object(static_cast<int16_t>(data.ItemDatas[i]))));
  }
}

TEST_F(ItemAccess, TheObjectListHoldsEveryObject) {
  TListBoxData list;
  doc->ObjectsToList(list);
  EXPECT_EQ(list.Strings,
            (std::vector<std::string>{"#3010: a sword", "#3011: a brass key", "#3012: a chest", "#3013: a shield"}));
  EXPECT_EQ(list.ItemDatas, (std::vector<TItemData>{3010, 3011, 3012, 3013}));
  EXPECT_TRUE(list.SelIndices.empty());
}

// RoomsToList lists the mobile resets of one mobile. The item data are the TMobReset pointers
// themselves. A room outside the area is shown by its vnum alone.
TEST_F(ItemAccess, TheRoomsOfAMobileAreItsMobileResets) {
  // The guard is reset in the hall and, a second time, in a room of another
  // area.
  WorkMobReset elsewhere(doc.get());
  // As in "M 1 3000 1 3001": arg1 is the mobile's vnum and arg3 the room's vnum.
  elsewhere.reset.arg1 = 3000;
  elsewhere.reset.arg2 = 1;
  elsewhere.reset.arg3 = 4321;
  doc->SaveMobReset(elsewhere.reset, -1);

  TListBoxData list;
  doc->RoomsToList(list, 3000);
  EXPECT_EQ(list.Strings, (std::vector<std::string>{"#3001: The Hall", "#4321"}));
  ASSERT_EQ(list.ItemDatas.size(), 2u);
  EXPECT_EQ(list.ItemDatas[0], reinterpret_cast<TItemData>(doc->TheMobResets[0]));
  EXPECT_EQ(list.ItemDatas[1], reinterpret_cast<TItemData>(doc->TheMobResets[3]));
  EXPECT_EQ(list.SelIndices, (std::vector<int>{0}));

  TListBoxData none;
  doc->RoomsToList(none, 3005);
  EXPECT_TRUE(none.Strings.empty());
  EXPECT_TRUE(none.SelIndices.empty());
}

// A 2000-character name is cut so that the whole line, "#3002: " prefix included, is 1023
// characters.
TEST_F(ItemAccess, FillersUseLinesOfUpTo1023Characters) {
  Room(3002)->name = std::string(2000, 'x');
  TComboBoxData rooms;
  doc->RoomsToCombo(rooms, 0);
  EXPECT_EQ(rooms.Strings[1].size(), 1023u);
  EXPECT_EQ(rooms.Strings[1].substr(0, 7), "#3002: ");
}

}  // namespace
