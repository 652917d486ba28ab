// The area document as owner of its records: defaults, destruction, records
// taken out of lists, and the look-ups by vnum.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "area/area_document.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "tests/area/record_builders.h"

namespace {

// Records that note their destruction in a shared log.
std::vector<std::string>* gDeaths = nullptr;

// Noted<Record> is a record that appends its tag to gDeaths when destroyed, so a test can see
// which records were freed and in what order. A duplicate tag would mean a double delete. Outside
// a DeathLog test gDeaths is null and nothing is logged.
template <class Record>
struct Noted : Record {
  Noted(TAreaDocument* doc, std::string tag) : Record(doc), tag(std::move(tag)) {}
  ~Noted() override {
    if (gDeaths) gDeaths->push_back(tag);
  }
  std::string tag;
};

// TagOf recovers the tag by trying each Noted instantiation in turn. It gives "?" for a record
// that was not built as a Noted.
std::string TagOf(const TMercObj* record) {
  if (auto* r = dynamic_cast<const Noted<TMobile>*>(record)) return r->tag;
  if (auto* r = dynamic_cast<const Noted<TObject>*>(record)) return r->tag;
  if (auto* r = dynamic_cast<const Noted<TRoom>*>(record)) return r->tag;
  if (auto* r = dynamic_cast<const Noted<THelpData>*>(record)) return r->tag;
  if (auto* r = dynamic_cast<const Noted<TShopData>*>(record)) return r->tag;
  if (auto* r = dynamic_cast<const Noted<TMobReset>*>(record)) return r->tag;
  if (auto* r = dynamic_cast<const Noted<TReset>*>(record)) return r->tag;
  return "?";
}

// The fixture points gDeaths at its own vector only for the test's duration. TearDown clears the
// pointer so that no later destructor writes into a vector that is gone.
struct DeathLog : ::testing::Test {
  std::vector<std::string> deaths;
  void SetUp() override { gDeaths = &deaths; }
  void TearDown() override { gDeaths = nullptr; }
};

TEST(AreaDocument, NewDocumentHoldsTheDefaults) {
  TAreaDocument doc;
  EXPECT_TRUE(doc.name.empty());
  EXPECT_TRUE(doc.shortname.empty());
  EXPECT_EQ(doc.fIsOpen, 0);
  EXPECT_EQ(doc.nDefaultAction, 64);
  EXPECT_EQ(doc.nDefaultAffectedBy, 0);
  EXPECT_EQ(doc.nDefaultSectorType, 1);
  EXPECT_EQ(doc.nDefaultSectorFlags, 0);
  EXPECT_TRUE(doc.TheMobiles.empty() && doc.TheObjects.empty() && doc.TheRooms.empty() &&
              doc.TheHelps.empty() && doc.TheShops.empty() && doc.TheResets.empty() &&
              doc.TheMobResets.empty());
  EXPECT_EQ(doc.RemovedCount(), 0u);
  EXPECT_FALSE(doc.IsDirty());
}

// Directions pair 0 with 2, 1 with 3 and 4 with 5. The second check shows the table undoes itself;
// for example rev_dir[rev_dir[1]] = rev_dir[3] = 1.
TEST(AreaDocument, ReverseDirections) {
  const int16_t expected[6] = {2, 3, 0, 1, 5, 4};
  for (int dir = 0; dir < 6; ++dir) {
    EXPECT_EQ(TAreaDocument::rev_dir[dir], expected[dir]) << dir;
    EXPECT_EQ(TAreaDocument::rev_dir[TAreaDocument::rev_dir[dir]], dir);
  }
}

// The expected order is helps, mobiles, objects, rooms, shops, then the reset list in insertion
// order. The M line sits in both TheResets and TheMobResets yet dies once. The room's MobResets,
// ObjResets, RandomDoor and exit pointers, Wields, and the mobile's pShop free nothing.
TEST_F(DeathLog, DestructorFreesEachListInOrderAndMobileResetsOnce) {
  {
    TAreaDocument doc;
    doc.TheRooms.push_back(new Noted<TRoom>(&doc, "room"));
    doc.TheShops.push_back(new Noted<TShopData>(&doc, "shop"));
    doc.TheObjects.push_back(new Noted<TObject>(&doc, "object"));
    doc.TheMobiles.push_back(new Noted<TMobile>(&doc, "mobile"));
    doc.TheHelps.push_back(new Noted<THelpData>(&doc, "help"));
    doc.TheResets.push_back(new Noted<TReset>(&doc, "comment"));
    auto* mobReset = new Noted<TMobReset>(&doc, "M line");
    doc.TheResets.push_back(mobReset);
    doc.TheMobResets.push_back(mobReset);
    auto* wield = new Noted<TReset>(&doc, "E line");
    doc.TheResets.push_back(wield);
    mobReset->Wields.push_back(wield);
    // A room and a mobile reset refer to lines they do not own.
    doc.TheRooms[0]->MobResets.push_back(mobReset);
    doc.TheRooms[0]->ObjResets.push_back(wield);
    doc.TheRooms[0]->RandomDoor = wield;
    doc.TheRooms[0]->exit[0].InitialPosition = wield;
    doc.TheMobiles[0]->pShop = doc.TheShops[0];
  }
  // Each tag appears once, so no record shared between lists or pointers was deleted twice.
  EXPECT_EQ(deaths, (std::vector<std::string>{"help", "mobile", "object", "room", "shop",
                                              "comment", "M line", "E line"}));
}

// TakeOutOfList unlinks a record and returns it without deleting it. The document keeps it,
// counted by RemovedCount, and frees it only in its own destructor.
TEST_F(DeathLog, RemovedRecordsStayAliveUntilTheDocumentGoes) {
  {
    TAreaDocument doc;
    doc.TheMobiles.push_back(new Noted<TMobile>(&doc, "mobile 1"));
    doc.TheMobiles.push_back(new Noted<TMobile>(&doc, "mobile 2"));
    doc.TheObjects.push_back(new Noted<TObject>(&doc, "object"));
    doc.TheRooms.push_back(new Noted<TRoom>(&doc, "room"));
    doc.TheHelps.push_back(new Noted<THelpData>(&doc, "help"));
    doc.TheShops.push_back(new Noted<TShopData>(&doc, "shop"));
    auto* mobReset = new Noted<TMobReset>(&doc, "M line");
    doc.TheResets.push_back(new Noted<TReset>(&doc, "comment"));
    doc.TheResets.push_back(mobReset);
    doc.TheMobResets.push_back(mobReset);

    // nWhich is a plain int because the kinds are passed as ints, which also lets other tests pass
    // values outside RecordKind.
    struct Case {
      int nWhich;
      int index;
      const char* tag;
    } cases[] = {{RecordKind::Mobiles, 1, "mobile 2"}, {RecordKind::Objects, 0, "object"},
                 {RecordKind::Rooms, 0, "room"},       {RecordKind::Helps, 0, "help"},
                 {RecordKind::Shops, 0, "shop"},       {RecordKind::Resets, 0, "comment"}};
    for (const Case& c : cases) {
      // Index 1 of the mobiles takes out "mobile 2", leaving "mobile 1" listed. Every other case
      // takes index 0 of a single-entry list.
      TMercObj* removed = doc.TakeOutOfList(c.nWhich, c.index);
      ASSERT_NE(removed, nullptr) << c.nWhich;
      EXPECT_EQ(TagOf(removed), c.tag) << c.nWhich;
    }
    EXPECT_TRUE(deaths.empty());
    EXPECT_EQ(doc.RemovedCount(), 6u);
    EXPECT_EQ(doc.TheMobiles.size(), 1u);
    EXPECT_TRUE(doc.TheObjects.empty() && doc.TheRooms.empty() && doc.TheHelps.empty() &&
                doc.TheShops.empty());
    EXPECT_EQ(doc.TheResets, (std::vector<TReset*>{mobReset}));

    // The mobile-reset list only refers: its entry leaves it alone, and the
    // M line stays in the reset list until it is taken out there too.
    EXPECT_EQ(doc.TakeOutOfList(RecordKind::MobResets, 0), mobReset);
    // Leaving the mobile-reset list does not raise RemovedCount (still 6). Leaving the reset list
    // does (7), since only that list owns the M line.
    EXPECT_TRUE(doc.TheMobResets.empty());
    EXPECT_EQ(doc.RemovedCount(), 6u);
    EXPECT_EQ(doc.TakeOutOfList(RecordKind::Resets, 0), mobReset);
    EXPECT_EQ(doc.RemovedCount(), 7u);
    EXPECT_TRUE(deaths.empty());
  }
  // Sorting drops the order between listed and removed records. What is checked is that all eight
  // records die, each exactly once.
  std::sort(deaths.begin(), deaths.end());
  EXPECT_EQ(deaths, (std::vector<std::string>{"M line", "comment", "help", "mobile 1",
                                              "mobile 2", "object", "room", "shop"}));
}

// The M line is taken out of TheResets while TheMobResets still refers to it. The destructor still
// frees it exactly once.
TEST_F(DeathLog, MobileResetTakenOutOfTheResetListFirstIsFreedOnce) {
  {
    TAreaDocument doc;
    auto* mobReset = new Noted<TMobReset>(&doc, "M line");
    doc.TheResets.push_back(mobReset);
    doc.TheMobResets.push_back(mobReset);
    EXPECT_EQ(doc.TakeOutOfList(RecordKind::Resets, 0), mobReset);
    EXPECT_EQ(doc.TheMobResets.size(), 1u);  // still listed as a mobile reset
  }
  EXPECT_EQ(deaths, (std::vector<std::string>{"M line"}));
}

// An index past the end, a negative index, an empty list, a non-owning list holding nothing, and
// kind values 7 and -1 all give null. None of them changes the lists or RemovedCount.
TEST(AreaDocument, TakingOutOfAListOutsideItGivesNothing) {
  TAreaDocument doc;
  doc.TheRooms.push_back(new TRoom(&doc));
  struct Case {
    int nWhich;
    int index;
  } cases[] = {{RecordKind::Rooms, 1}, {RecordKind::Rooms, -1}, {RecordKind::Mobiles, 0},
               {RecordKind::MobResets, 0}, {7, 0}, {-1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(doc.TakeOutOfList(c.nWhich, c.index), nullptr) << c.nWhich << " " << c.index;
  EXPECT_EQ(doc.TheRooms.size(), 1u);
  EXPECT_EQ(doc.RemovedCount(), 0u);
}

// ---- Look-ups by vnum -------------------------------------------------------

struct LookupFixture : arvel::test::RecordArea {
  // Every look-up test runs on a document with fIsOpen set to 1, as the separate document in the
  // first test is too.
  void SetUp() override { doc.fIsOpen = 1; }
};

// The same vnum 3001 in rooms, objects and mobiles finds each record only in its own kind. A vnum
// that is absent, negative or zero gives null.
TEST_F(LookupFixture, EachKindIsSearchedInItsOwnList) {
  TRoom* room = AddRoom(3001);
  TObject* obj = AddObject(3001);
  TMobile* mob = AddMobile(3001);
  EXPECT_EQ(doc.get_room_index(3001), room);
  EXPECT_EQ(doc.get_obj_index(3001), obj);
  EXPECT_EQ(doc.get_mob_index(3001), mob);
  EXPECT_EQ(doc.get_room_index(3002), nullptr);
  EXPECT_EQ(doc.get_obj_index(-1), nullptr);
  EXPECT_EQ(doc.get_mob_index(0), nullptr);

  TAreaDocument other;
  other.fIsOpen = 1;
  EXPECT_EQ(other.get_room_index(3001), nullptr);
}

// With duplicate vnums the earliest appended record wins. Vnums at both ends of the 16-bit range,
// -32768 and 32767, are found like any other.
TEST_F(LookupFixture, TheFirstRecordWithTheVnumIsFound) {
  TRoom* first = AddRoom(10);
  AddRoom(10);
  TRoom* negative = AddRoom(-5);
  TRoom* highest = AddRoom(32767);
  TRoom* lowest = AddRoom(-32768);
  EXPECT_EQ(doc.get_room_index(10), first);
  EXPECT_EQ(doc.get_room_index(-5), negative);
  EXPECT_EQ(doc.get_room_index(32767), highest);
  EXPECT_EQ(doc.get_room_index(-32768), lowest);
}

// A miss is not remembered: mobile 2, appended after the failed look-up, is found. A later
// duplicate 2 does not displace it.
TEST_F(LookupFixture, RecordsAppendedAfterALookUpAreFound) {
  AddMobile(1);
  EXPECT_EQ(doc.get_mob_index(2), nullptr);
  TMobile* second = AddMobile(2);
  EXPECT_EQ(doc.get_mob_index(2), second);
  TMobile* third = AddMobile(3);
  TMobile* duplicate = AddMobile(2);
  EXPECT_EQ(doc.get_mob_index(3), third);
  EXPECT_EQ(doc.get_mob_index(2), second);
  EXPECT_NE(duplicate, second);
}

// After the first 3100 is taken out, the next one with that vnum is found. Once both are gone and
// 3101 is appended, 3100 gives null. The same holds for rooms and mobiles.
TEST_F(LookupFixture, ARecordTakenOutIsNoLongerFoundAndTheNextOneIs) {
  TObject* first = AddObject(3100);
  TObject* second = AddObject(3100);
  EXPECT_EQ(doc.get_obj_index(3100), first);
  EXPECT_EQ(doc.TakeOutOfList(RecordKind::Objects, 0), first);
  EXPECT_EQ(doc.get_obj_index(3100), second);
  // Taken out and another appended in its place before any look-up.
  EXPECT_EQ(doc.TakeOutOfList(RecordKind::Objects, 0), second);
  TObject* third = AddObject(3101);
  EXPECT_EQ(doc.get_obj_index(3100), nullptr);
  EXPECT_EQ(doc.get_obj_index(3101), third);

  TRoom* room = AddRoom(1);
  EXPECT_EQ(doc.get_room_index(1), room);
  doc.TakeOutOfList(RecordKind::Rooms, 0);
  AddRoom(2);
  EXPECT_EQ(doc.get_room_index(1), nullptr);
  TMobile* mob = AddMobile(7);
  EXPECT_EQ(doc.get_mob_index(7), mob);
  doc.TakeOutOfList(RecordKind::Mobiles, 0);
  AddMobile(8);
  EXPECT_EQ(doc.get_mob_index(7), nullptr);
}

// Vnums edited on stored records are found once VnumsChanged is called. Afterwards 3001 gives the
// kitchen, the hall is at 3005, and the old 3002, 3100 and 3000 no longer match.
TEST_F(LookupFixture, AStoredRecordsNewVnumIsFoundOnceTheChangeIsAnnounced) {
  TRoom* hall = AddRoom(3001);
  TRoom* kitchen = AddRoom(3002);
  TObject* obj = AddObject(3100);
  TMobile* mob = AddMobile(3000);
  EXPECT_EQ(doc.get_room_index(3001), hall);
  EXPECT_EQ(doc.get_obj_index(3100), obj);
  EXPECT_EQ(doc.get_mob_index(3000), mob);

  // The kitchen is changed by assigning it an edited copy, so the stored pointer keeps its
  // identity while its vnum changes.
  TRoom edited(*kitchen);
  edited.vnum = 3001;  // now the kitchen shares the hall's vnum...
  *kitchen = edited;
  hall->vnum = 3005;   // ...and the hall moved away
  obj->vnum = 3200;
  mob->vnum = 3300;
  doc.VnumsChanged();
  EXPECT_EQ(doc.get_room_index(3001), kitchen);
  EXPECT_EQ(doc.get_room_index(3005), hall);
  EXPECT_EQ(doc.get_room_index(3002), nullptr);
  EXPECT_EQ(doc.get_obj_index(3100), nullptr);
  EXPECT_EQ(doc.get_obj_index(3200), obj);
  EXPECT_EQ(doc.get_mob_index(3300), mob);
}

}  // namespace
