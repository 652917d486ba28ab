// Copying, assigning and comparing records: what a copy shares and owns,
// what assignment keeps, and which fields the change test ignores.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "area/records/affect.h"
#include "area/records/extra_descr.h"
#include "area/records/help_data.h"
#include "area/records/mob_prog_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"

namespace {

// A fake document address: records only carry it.
TAreaDocument* const kDoc = reinterpret_cast<TAreaDocument*>(0x1000);
// A second address distinct from kDoc, so a test can tell whether copying or assigning takes the
// source's document or keeps the one the target already had.
TAreaDocument* const kOtherDoc = reinterpret_cast<TAreaDocument*>(0x2000);

// One row of an equality table: a label printed when the row fails, a change made to the second
// record only, and whether the two records must still compare equal after it. A true row marks a
// field that operator== leaves out.
template <class Record>
struct EqualityCase {
  const char* change;
  std::function<void(Record&)> apply;
  bool staysEqual;
};

// Builds two records from one recipe, changes the second and compares.
template <class Record>
void CheckEqualityTable(const std::function<Record*()>& make,
                        const std::vector<EqualityCase<Record>>& cases) {
  // Each row gets a fresh pair from the recipe, so one row's change never carries into the next.
  // The recipe must return heap records because both are deleted at the end of the row.
  for (const auto& c : cases) {
    Record* a = make();
    Record* b = make();
    // Checked before any change, so a failing row points at its change and not at a recipe that
    // already yields unequal records.
    EXPECT_TRUE(*a == *b) << "unchanged copies must compare equal";
    c.apply(*b);
    EXPECT_EQ(*a == *b, c.staysEqual) << c.change;
    // Both orders are checked because nothing forces operator== to be symmetric.
    EXPECT_EQ(*b == *a, c.staysEqual) << c.change << " (reversed)";
    // Deleting both records releases whatever they own. A row that deletes an owned element must
    // also remove it from its list, as the "fewer" rows do, or the record would free it a second
    // time.
    delete a;
    delete b;
  }
}

// Returns a heap extra description with no document. It is put straight into a record's list, and
// the tests leave freeing it to the record that holds it.
TExtraDescr* Descr(const std::string& keyword, const std::string& text) {
  auto* ed = new TExtraDescr;
  ed->keyword = keyword;
  ed->description = text;
  return ed;
}

// Returns a heap reset line tied to kDoc. Whoever keeps the pointer frees it: the mobile reset
// fixture's TearDown, or CheckEqualityTable when it is the record under test.
TReset* Line(char command, int16_t a1, int16_t a2, int16_t a3, const std::string& comment = "") {
  auto* line = new TReset(kDoc);
  line->command = command;
  line->arg1 = a1;
  line->arg2 = a2;
  line->arg3 = a3;
  line->comment = comment;
  return line;
}

// ---- New records --------------------------------------------------------

TEST(NewRecord, RoomHasUnusedExitsAndEmptyLists) {
  // A room takes its document from the constructor and starts with vnum -1 and every exit out of
  // use.
  TRoom room(kDoc);
  EXPECT_EQ(room.AreaDoc, kDoc);
  EXPECT_EQ(room.vnum, -1);
  // The exits inside a room carry no document (AreaDoc is null) even though the room has one, and
  // each door state starts at 3.
  for (int dir = 0; dir < TRoom::nDirections; ++dir) {
    SCOPED_TRACE(dir);
    EXPECT_EQ(room.is_exit[dir], 0);
    const TExit& e = room.exit[dir];
    EXPECT_EQ(e.AreaDoc, nullptr);
    EXPECT_EQ(e.to_room, nullptr);
    EXPECT_EQ(e.vnum, -1);
    EXPECT_EQ(e.exit_info, 0);
    EXPECT_EQ(e.key, -1);
    EXPECT_EQ(e.nInitialPosition, 3);
    EXPECT_EQ(e.InitialPosition, nullptr);
    EXPECT_TRUE(e.keyword.empty() && e.description.empty());
  }
  EXPECT_TRUE(room.extra_descr.empty());
  EXPECT_TRUE(room.MobResets.empty());
  EXPECT_TRUE(room.ObjResets.empty());
  EXPECT_EQ(room.RandomDoor, nullptr);
  EXPECT_EQ(room.sector_type, 0);
  EXPECT_EQ(room.room_flags, 0);
  EXPECT_TRUE(room.name.empty() && room.description.empty() && room.textflags.empty());
}

// Unlike the exits built inside a room, an exit constructed with a document keeps that document.
TEST(NewRecord, ExitWithDocumentKeepsIt) {
  TExit e(kDoc);
  EXPECT_EQ(e.AreaDoc, kDoc);
  EXPECT_EQ(e.vnum, -1);
  EXPECT_EQ(e.key, -1);
  EXPECT_EQ(e.nInitialPosition, 3);
}

// A fresh reset line is a '*' comment line with all three arguments zero. A mobile reset differs
// only in its 'M' command and its two empty equipment lists.
TEST(NewRecord, ResetIsAnEmptyCommentLine) {
  TReset line(kDoc);
  EXPECT_EQ(line.command, '*');
  EXPECT_EQ(line.arg1, 0);
  EXPECT_EQ(line.arg2, 0);
  EXPECT_EQ(line.arg3, 0);
  EXPECT_TRUE(line.comment.empty());

  TMobReset mob(kDoc);
  EXPECT_EQ(mob.command, 'M');
  EXPECT_EQ(mob.arg1, 0);
  EXPECT_EQ(mob.arg2, 0);
  EXPECT_EQ(mob.arg3, 0);
  EXPECT_TRUE(mob.comment.empty());
  EXPECT_TRUE(mob.Wields.empty() && mob.Inventory.empty());
}

// count starts at 100 while the other numbers start at 0. The values are strings and start empty.
TEST(NewRecord, ObjectDefaults) {
  TObject obj(kDoc);
  EXPECT_EQ(obj.vnum, -1);
  EXPECT_EQ(obj.item_type, 0);
  EXPECT_EQ(obj.extra_flags, 0);
  EXPECT_EQ(obj.wear_flags, 0);
  EXPECT_EQ(obj.count, 100);
  EXPECT_EQ(obj.weight, 0);
  EXPECT_EQ(obj.cost, 0);
  for (const std::string& v : obj.value) EXPECT_TRUE(v.empty());
  EXPECT_TRUE(obj.strType.empty());
  EXPECT_TRUE(obj.extra_descr.empty() && obj.affected.empty());
}

// sex starts at 1. The loop widens fields of mixed widths to int32_t so one initializer list can
// check them all against 0.
TEST(NewRecord, MobileShopHelpAndSmallRecords) {
  TMobile mob(kDoc);
  EXPECT_EQ(mob.vnum, -1);
  EXPECT_EQ(mob.sex, 1);
  EXPECT_EQ(mob.complex_mob, 0);
  for (int32_t n : {int32_t(mob.spell_level), int32_t(mob.level), mob.act, mob.affected_by,
                    int32_t(mob.alignment), mob.hitroll, mob.ac, mob.hitnodice, mob.hitsizedice,
                    mob.hitplus, mob.damnodice, mob.damsizedice, mob.damplus, mob.gold})
    EXPECT_EQ(n, 0);
  // The cast gives EXPECT_EQ a plain TShopData pointer to compare with nullptr.
  EXPECT_EQ(static_cast<TShopData*>(mob.pShop), nullptr);
  EXPECT_TRUE(mob.mobprogs.empty());

  // Shop defaults: keeper -1, both profits 100, and hours running from 0 to 23.
  TShopData shop(kDoc);
  EXPECT_EQ(shop.keeper, -1);
  EXPECT_EQ(shop.profit_buy, 100);
  EXPECT_EQ(shop.profit_sell, 100);
  EXPECT_EQ(shop.open_hour, 0);
  EXPECT_EQ(shop.close_hour, 23);
  for (int16_t t : shop.buy_type) EXPECT_EQ(t, 0);

  THelpData help(kDoc);
  EXPECT_EQ(help.level, -1);
  EXPECT_TRUE(help.keyword.empty() && help.text.empty());

  // TAffect and TExtraDescr are built without a document, while TMobProgData takes one.
  TAffect af;
  EXPECT_EQ(af.location, 0);
  EXPECT_EQ(af.modifier, 0);
  TExtraDescr ed;
  EXPECT_TRUE(ed.keyword.empty() && ed.description.empty());
  TMobProgData prog(kDoc);
  EXPECT_TRUE(prog.type.empty() && prog.arglist.empty() && prog.comlist.empty() &&
              prog.MobFile.empty());
}

// ---- Rooms ---------------------------------------------------------------

// A stored-looking room: three extra descriptions, two exits in use, links
// to reset lines it does not own.
struct RoomFixture : ::testing::Test {
  // Records that the room points at without owning them. They live as long as the fixture, so the
  // room's pointers stay valid and deleting a room must leave them alone.
  TRoom destination{kDoc};
  TReset door{kDoc};
  TReset objLine{kDoc};
  TReset randomLine{kDoc};
  TMobReset mobLine{kDoc};

  // vnum, new_vnum and textflags are set to values that are not their defaults, so a copy that
  // drops them shows the difference.
  TRoom* MakeRoom() {
    auto* room = new TRoom(kDoc);
    room->vnum = 3001;
    room->new_vnum = 77;
    room->name = "The Hall";
    room->description = "A hall.\r\n";
    room->room_flags = 0x8;
    room->sector_type = 2;
    room->textflags = "T 1\r\n";
    room->extra_descr = {Descr("a", "first"), Descr("b", "second"), Descr("c", "third")};
    // Directions 0 and 4 are in use. Exit 0 has every field and both links set, while exit 4 has
    // only a destination vnum.
    room->is_exit[0] = 1;
    room->exit[0].vnum = 3002;
    room->exit[0].to_room = &destination;
    room->exit[0].exit_info = 1;
    room->exit[0].key = 3100;
    room->exit[0].keyword = "door";
    room->exit[0].description = "North.\r\n";
    room->exit[0].InitialPosition = &door;
    room->exit[0].nInitialPosition = 1;
    room->is_exit[4] = 1;
    room->exit[4].vnum = 3003;
    // One entry per link list, each pointing at a fixture member that the room does not own.
    room->MobResets = {&mobLine};
    room->ObjResets = {&objLine};
    room->RandomDoor = &randomLine;
    return room;
  }
};

TEST_F(RoomFixture, CopyOwnsItsExtraDescriptionsAndSharesResetLines) {
  TRoom* source = MakeRoom();
  // The copy is on the heap so it can be deleted before the source, showing the source's
  // descriptions outlive it.
  auto* copy = new TRoom(*source);

  EXPECT_EQ(copy->AreaDoc, kDoc);
  EXPECT_EQ(copy->vnum, 3001);
  EXPECT_EQ(copy->name, "The Hall");
  EXPECT_TRUE(*copy == *source);
  ASSERT_EQ(copy->extra_descr.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // The pointers differ but the contents match, so the copy holds descriptions of its own rather
    // than sharing the source's.
    EXPECT_NE(copy->extra_descr[i], source->extra_descr[i]);
    EXPECT_TRUE(*copy->extra_descr[i] == *source->extra_descr[i]);
  }
  EXPECT_EQ(copy->extra_descr[2]->description, "third");

  // The reset lines and the destination are shared, not copied.
  EXPECT_EQ(copy->MobResets, source->MobResets);
  EXPECT_EQ(copy->ObjResets, source->ObjResets);
  EXPECT_EQ(copy->RandomDoor, &randomLine);
  EXPECT_EQ(copy->exit[0].InitialPosition, &door);
  EXPECT_EQ(copy->exit[0].to_room, &destination);
  EXPECT_EQ(copy->exit[0].nInitialPosition, 1);

  // No 'T' lines and no renumbering scratch value travel.
  EXPECT_TRUE(copy->textflags.empty());
  // The check is only that 77 does not travel; what the copy's new_vnum holds instead is left
  // open.
  EXPECT_NE(copy->new_vnum, 77);

  // The copy's descriptions are changed, and one is deleted, before the copy is destroyed. Erasing
  // the deleted one from the list keeps the copy's destructor from freeing it again.
  copy->extra_descr[0]->description = "changed";
  delete copy->extra_descr[1];
  copy->extra_descr.erase(copy->extra_descr.begin() + 1);
  EXPECT_EQ(source->extra_descr[0]->description, "first");
  delete copy;
  ASSERT_EQ(source->extra_descr.size(), 3u);
  EXPECT_EQ(source->extra_descr[1]->description, "second");
  delete source;
}

// Exit 2 is given data while its is_exit flag stays 0. The copy ignores that data and takes only
// exit 4, which is in use.
TEST_F(RoomFixture, CopyLeavesExitsNotInUseAtTheirDefaults) {
  TRoom* source = MakeRoom();
  source->exit[2].vnum = 4000;  // data of an exit not in use
  source->exit[2].keyword = "stale";
  TRoom copy(*source);
  EXPECT_EQ(copy.exit[2].vnum, -1);
  EXPECT_TRUE(copy.exit[2].keyword.empty());
  EXPECT_EQ(copy.exit[4].vnum, 3003);
  delete source;
}

TEST_F(RoomFixture, AssignmentKeepsTargetsTextFlagsDocumentAndScratch) {
  // The stored room gets kOtherDoc so the test can see whether assignment keeps the target's
  // document or takes the source's.
  TRoom* stored = MakeRoom();
  stored->AreaDoc = kOtherDoc;
  // edited is a copy and so has no 'T' lines. If assignment took textflags, stored would lose "T
  // 1\r\n"; the test expects stored to keep it.
  TRoom edited(*stored);  // the editor's work copy: no 'T' lines
  edited.AreaDoc = kDoc;
  edited.vnum = 3050;
  edited.name = "The New Hall";
  edited.sector_type = 5;
  edited.is_exit[4] = 0;
  edited.is_exit[5] = 1;
  edited.exit[5].vnum = 3010;
  edited.exit[5].InitialPosition = &door;

  *stored = edited;
  // Assignment keeps the target's textflags, document and new_vnum. Everything else comes from
  // edited, including vnum, the in-use flags and exit 5's link to its door line.
  EXPECT_EQ(stored->textflags, "T 1\r\n");
  EXPECT_EQ(stored->AreaDoc, kOtherDoc);
  EXPECT_EQ(stored->new_vnum, 77);
  EXPECT_EQ(stored->vnum, 3050);
  EXPECT_EQ(stored->name, "The New Hall");
  EXPECT_EQ(stored->sector_type, 5);
  EXPECT_EQ(stored->is_exit[4], 0);
  EXPECT_EQ(stored->is_exit[5], 1);
  EXPECT_EQ(stored->exit[5].vnum, 3010);
  EXPECT_EQ(stored->exit[5].InitialPosition, &door);
  // The rooms compare equal even though their textflags and documents differ, because operator==
  // leaves both out.
  EXPECT_TRUE(*stored == edited);
  delete stored;
}

// The target starts with three descriptions and its own links. The source has one description, two
// object lines, one mobile line and no randomisation line.
TEST_F(RoomFixture, AssignmentReplacesExtraDescriptionsAndResetLinks) {
  TRoom* stored = MakeRoom();
  TRoom source(kDoc);
  source.extra_descr = {Descr("x", "only")};
  TReset otherLine(kDoc);
  source.ObjResets = {&otherLine, &objLine};
  TMobReset otherMob(kDoc);
  source.MobResets = {&otherMob};

  *stored = source;
  // The three old descriptions are replaced by a fresh copy of the single one, while the link
  // lists are taken pointer for pointer.
  ASSERT_EQ(stored->extra_descr.size(), 1u);
  EXPECT_NE(stored->extra_descr[0], source.extra_descr[0]);
  EXPECT_EQ(stored->extra_descr[0]->description, "only");
  EXPECT_EQ(stored->ObjResets, (TSmallList<TReset*>{&otherLine, &objLine}));
  EXPECT_EQ(stored->MobResets, (TSmallList<TMobReset*>{&otherMob}));
  // The source's null RandomDoor is taken as well, so assignment clears a link the target had.
  EXPECT_EQ(stored->RandomDoor, nullptr);
  // The lines themselves are untouched.
  EXPECT_EQ(mobLine.command, 'M');
  EXPECT_EQ(randomLine.command, '*');
  // Exits in use in the source only are taken.
  EXPECT_EQ(stored->is_exit[0], 0);
  // The source's exit 0 is not in use, so only the in-use flag changes and the target keeps its
  // old destination vnum 3002.
  EXPECT_EQ(stored->exit[0].vnum, 3002);
  delete stored;
}

// Self-assignment must neither free nor re-copy the descriptions: the same pointers stay in place
// and their text can still be read.
TEST_F(RoomFixture, SelfAssignmentChangesNothing) {
  TRoom* room = MakeRoom();
  // The pointer list is saved beforehand so the pointers themselves, and not only their text, can
  // be compared afterwards.
  TSmallList<TExtraDescr*> before = room->extra_descr;
  TRoom& alias = *room;
  *room = alias;
  EXPECT_EQ(room->extra_descr, before);
  EXPECT_EQ(room->extra_descr[2]->description, "third");
  EXPECT_EQ(room->textflags, "T 1\r\n");
  EXPECT_EQ(room->MobResets.size(), 1u);
  EXPECT_EQ(room->exit[0].vnum, 3002);
  delete room;
}

TEST_F(RoomFixture, EqualityIgnoresVnumTextFlagsLinksAndDoorState) {
  // The recipe builds fresh descriptions for each room, so a and b hold different pointers and
  // still compare equal. Descriptions are therefore compared by content, while the "reordered" row
  // shows their order counts. The true rows are the fields operator== leaves out.
  CheckEqualityTable<TRoom>(
      [this] { return MakeRoom(); },
      {
          {"vnum", [](TRoom& r) { r.vnum = 1; }, true},
          {"textflags", [](TRoom& r) { r.textflags = "T 2\r\n"; }, true},
          {"door state", [](TRoom& r) { r.exit[0].nInitialPosition = 3; }, true},
          {"door reset line", [](TRoom& r) { r.exit[0].InitialPosition = nullptr; }, true},
          {"destination pointer", [](TRoom& r) { r.exit[0].to_room = nullptr; }, true},
          {"mobile resets", [](TRoom& r) { r.MobResets.clear(); }, true},
          {"object resets", [](TRoom& r) { r.ObjResets.clear(); }, true},
          {"randomisation line", [](TRoom& r) { r.RandomDoor = nullptr; }, true},
          {"data of an exit not in use", [](TRoom& r) { r.exit[3].vnum = 9; }, true},
          {"name", [](TRoom& r) { r.name = "the hall"; }, false},
          {"description", [](TRoom& r) { r.description += "x"; }, false},
          {"room flags", [](TRoom& r) { r.room_flags = 0; }, false},
          {"sector", [](TRoom& r) { r.sector_type = 3; }, false},
          {"exit put in use", [](TRoom& r) { r.is_exit[3] = 1; }, false},
          {"exit taken out of use", [](TRoom& r) { r.is_exit[0] = 0; }, false},
          {"exit destination vnum", [](TRoom& r) { r.exit[0].vnum = 3009; }, false},
          {"exit door flags", [](TRoom& r) { r.exit[0].exit_info = 3; }, false},
          {"exit key", [](TRoom& r) { r.exit[0].key = -1; }, false},
          {"exit keyword", [](TRoom& r) { r.exit[0].keyword = "gate"; }, false},
          {"exit description", [](TRoom& r) { r.exit[4].description = "Up."; }, false},
          {"extra description text", [](TRoom& r) { r.extra_descr[1]->description = "2"; },
           false},
          {"extra description keyword", [](TRoom& r) { r.extra_descr[2]->keyword = "z"; },
           false},
          {"one extra description fewer",
           [](TRoom& r) {
             // The description is deleted before it is popped so it is neither leaked nor freed a
             // second time when the room is destroyed.
             delete r.extra_descr.back();
             r.extra_descr.pop_back();
           },
           false},
          {"extra descriptions reordered",
           [](TRoom& r) { std::swap(r.extra_descr[0], r.extra_descr[1]); }, false},
      });
}

// Copy construction takes the source's document. The assigned target was default-constructed with
// a null document and keeps it after assignment, so assignment carries every field except AreaDoc.
TEST(ExitRecord, CopyAndAssignmentCarryEveryFieldButTheDocument) {
  TRoom to(kDoc);
  TReset door(kDoc);
  TExit source(kDoc);
  source.to_room = &to;
  source.vnum = 10;
  source.exit_info = 5;
  source.key = 20;
  source.keyword = "gate";
  source.description = "d";
  source.InitialPosition = &door;
  source.nInitialPosition = 2;

  TExit copy(source);
  EXPECT_EQ(copy.AreaDoc, kDoc);
  TExit target;
  target = source;
  for (const TExit* e : {&copy, &target}) {
    EXPECT_EQ(e->to_room, &to);
    EXPECT_EQ(e->vnum, 10);
    EXPECT_EQ(e->exit_info, 5);
    EXPECT_EQ(e->key, 20);
    EXPECT_EQ(e->keyword, "gate");
    EXPECT_EQ(e->description, "d");
    EXPECT_EQ(e->InitialPosition, &door);
    EXPECT_EQ(e->nInitialPosition, 2);
  }
  EXPECT_EQ(target.AreaDoc, nullptr);
}

// The recipe builds exits without a document. The links, the door state and the document are left
// out of the comparison, and every other field counts.
TEST(ExitRecord, EqualityComparesTheDataNotTheLinks) {
  TRoom to(kDoc);
  TReset door(kDoc);
  CheckEqualityTable<TExit>(
      [] {
        auto* e = new TExit;
        e->vnum = 10;
        e->exit_info = 1;
        e->key = 20;
        e->keyword = "gate";
        e->description = "d";
        return e;
      },
      {
          {"destination pointer", [&](TExit& e) { e.to_room = &to; }, true},
          {"door reset line", [&](TExit& e) { e.InitialPosition = &door; }, true},
          {"door state", [](TExit& e) { e.nInitialPosition = 0; }, true},
          {"document", [](TExit& e) { e.AreaDoc = kDoc; }, true},
          {"vnum", [](TExit& e) { e.vnum = 11; }, false},
          {"door flags", [](TExit& e) { e.exit_info = 0; }, false},
          {"key", [](TExit& e) { e.key = 21; }, false},
          {"keyword", [](TExit& e) { e.keyword = "Gate"; }, false},
          {"description", [](TExit& e) { e.description = ""; }, false},
      });
}

// Both fields are compared exactly: a change of case ("Sign") or a missing final period is enough
// to make the records unequal.
TEST(ExtraDescrRecord, CopyAssignAndCompareBothTexts) {
  TExtraDescr source;
  source.keyword = "sign";
  source.description = "It reads.";
  TExtraDescr copy(source);
  TExtraDescr target;
  target = source;
  EXPECT_TRUE(copy == source);
  EXPECT_TRUE(target == source);
  target.keyword = "Sign";
  EXPECT_FALSE(target == source);
  copy.description = "It reads";
  EXPECT_FALSE(copy == source);
}

// ---- Reset lines and mobile resets ----------------------------------------

TEST(ResetRecord, CopyAndAssignmentTakeEveryFieldAndAssignmentKeepsTheDocument) {
  TReset source(kDoc);
  source.command = 'O';
  source.arg1 = 1;
  source.arg2 = 2;
  source.arg3 = 3;
  source.comment = " a comment";
  TReset copy(source);
  EXPECT_EQ(copy.AreaDoc, kDoc);
  EXPECT_TRUE(copy == source);
  // The target is built with kOtherDoc and still holds it after assignment, while every other
  // field, comment included, is taken.
  TReset target(kOtherDoc);
  target = source;
  EXPECT_EQ(target.AreaDoc, kOtherDoc);
  EXPECT_TRUE(target == source);
  EXPECT_EQ(target.comment, " a comment");
}

TEST(ResetRecord, EqualityComparesEveryField) {
  // Every field but the document counts. The comment is compared exactly, including its leading
  // space.
  CheckEqualityTable<TReset>([] { return Line('E', 3100, 5, 16, " sword"); },
                             {
                                 {"document", [](TReset& r) { r.AreaDoc = kOtherDoc; }, true},
                                 {"command", [](TReset& r) { r.command = 'G'; }, false},
                                 {"arg1", [](TReset& r) { r.arg1 = 3101; }, false},
                                 {"arg2", [](TReset& r) { r.arg2 = 6; }, false},
                                 {"arg3", [](TReset& r) { r.arg3 = 17; }, false},
                                 {"comment", [](TReset& r) { r.comment = "sword"; }, false},
                             });
}

// A stored mobile reset whose lines stand in a reset list of the test's own.
struct MobResetFixture : ::testing::Test {
  // Plays the part of a document's reset list. It owns the stored mobile reset and each line
  // registered in it, and TearDown frees each entry once.
  std::vector<TReset*> resetList;
  TMobReset* stored = nullptr;

  void SetUp() override {
    stored = new TMobReset(kDoc);
    stored->arg1 = 3000;
    stored->arg2 = 1;
    stored->arg3 = 3001;
    // The 'E' lines go in Wields and the 'G' line in Inventory.
    stored->Wields = {Line('E', 3100, 5, 16), Line('E', 3101, 5, 5)};
    stored->Inventory = {Line('G', 3102, 7, 0)};
    // The mobile line comes first, then its equipment lines in order.
    resetList = {stored, stored->Wields[0], stored->Wields[1], stored->Inventory[0]};
  }
  void TearDown() override {
    for (TReset* line : resetList) delete line;
  }
  // Frees the lines of a copy that is not registered in resetList and empties its lists. The
  // mobile reset's destructor leaves its lines alone, as the destroy test below shows with lines
  // on the stack, so those lines must be freed here.
  static void FreeLines(TMobReset& copy) {
    for (TReset* line : copy.Wields) delete line;
    for (TReset* line : copy.Inventory) delete line;
    copy.Wields.clear();
    copy.Inventory.clear();
  }
};

TEST_F(MobResetFixture, CopyHasFreshEquipmentLinesEqualToTheSource) {
  std::vector<TReset*> listBefore = resetList;
  // The copy constructor makes new lines equal to the source's and adds none of them to resetList,
  // which stays exactly as it was.
  TMobReset copy(*stored);
  EXPECT_EQ(copy.command, 'M');
  EXPECT_EQ(copy.arg3, 3001);
  EXPECT_EQ(copy.AreaDoc, kDoc);
  ASSERT_EQ(copy.Wields.size(), 2u);
  ASSERT_EQ(copy.Inventory.size(), 1u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NE(copy.Wields[i], stored->Wields[i]);
    EXPECT_TRUE(*copy.Wields[i] == *stored->Wields[i]);
  }
  EXPECT_NE(copy.Inventory[0], stored->Inventory[0]);
  EXPECT_TRUE(*copy.Inventory[0] == *stored->Inventory[0]);
  EXPECT_TRUE(copy == *stored);
  EXPECT_EQ(resetList, listBefore);
  EXPECT_EQ(stored->Wields[1]->arg1, 3101);
  FreeLines(copy);
}

TEST_F(MobResetFixture, AssignmentDropsTheOldLinesWithoutReleasingThem) {
  // edited gets fresh lines of its own. Its second wield is deleted before it is popped so it is
  // not leaked.
  TMobReset edited(*stored);
  edited.arg2 = 4;
  delete edited.Wields[1];
  edited.Wields.pop_back();

  // Kept so the test can check afterwards that the old line still exists and was not changed.
  TReset* oldWield = stored->Wields[1];
  *stored = edited;
  // The lines it held before still stand, untouched, in the reset list.
  EXPECT_EQ(resetList[2], oldWield);
  EXPECT_EQ(oldWield->command, 'E');
  EXPECT_EQ(oldWield->arg1, 3101);

  EXPECT_EQ(stored->arg2, 4);
  ASSERT_EQ(stored->Wields.size(), 1u);
  // The wield now held is neither the old line nor edited's line, so assignment makes new copies.
  EXPECT_NE(stored->Wields[0], resetList[1]);
  EXPECT_NE(stored->Wields[0], edited.Wields[0]);
  EXPECT_TRUE(*stored == edited);
  // The fresh lines belong to whoever assigned.
  resetList.insert(resetList.end(), stored->Wields.begin(), stored->Wields.end());
  resetList.insert(resetList.end(), stored->Inventory.begin(), stored->Inventory.end());
  // edited's lines are in no list, so they are freed here. The lines registered just above are
  // freed by TearDown.
  FreeLines(edited);
}

// Assigning a mobile reset to itself keeps the very same line pointers and makes no new copies.
TEST_F(MobResetFixture, SelfAssignmentKeepsTheSameLines) {
  TSmallList<TReset*> wields = stored->Wields;
  TSmallList<TReset*> inventory = stored->Inventory;
  TMobReset& alias = *stored;
  *stored = alias;
  EXPECT_EQ(stored->Wields, wields);
  EXPECT_EQ(stored->Inventory, inventory);
  EXPECT_EQ(stored->arg1, 3000);
}

TEST_F(MobResetFixture, EqualityComparesTheLineAndBothListsInOrder) {
  CheckEqualityTable<TMobReset>(
      [this] {
        // CheckEqualityTable deletes only the mobile reset, so each copy's lines are registered in
        // resetList for TearDown to free.
        auto* copy = new TMobReset(*stored);
        resetList.insert(resetList.end(), copy->Wields.begin(), copy->Wields.end());
        resetList.insert(resetList.end(), copy->Inventory.begin(), copy->Inventory.end());
        return copy;
      },
      {
          {"document", [](TMobReset& m) { m.AreaDoc = kOtherDoc; }, true},
          {"same lines as other objects",
           [this](TMobReset& m) { m.Wields = stored->Wields; }, true},
          {"count", [](TMobReset& m) { m.arg2 = 2; }, false},
          {"comment", [](TMobReset& m) { m.comment = " x"; }, false},
          {"a wielded line's limit", [](TMobReset& m) { m.Wields[0]->arg2 = 1; }, false},
          {"wield order", [](TMobReset& m) { std::swap(m.Wields[0], m.Wields[1]); }, false},
          {"one wield fewer", [](TMobReset& m) { m.Wields.pop_back(); }, false},
          {"inventory line moved to wields",
           [](TMobReset& m) {
             // The same three lines split differently between the two lists make the records
             // unequal, so the two lists are compared separately. No line is deleted because
             // resetList still frees it.
             m.Wields.push_back(m.Inventory.back());
             m.Inventory.pop_back();
           },
           false},
          {"inventory line's object", [](TMobReset& m) { m.Inventory[0]->arg1 = 1; }, false},
      });
}

// The equipment lines are on the stack, so they survive the deletion only if the destructor never
// deletes them. Each list holds the same pointer fifty times.
TEST(MobResetRecord, DestroyingThroughTheResetBaseReleasesEverythingItHolds) {
  TReset wield(kDoc);
  TReset given(kDoc);
  auto* mob = new TMobReset(kDoc);
  mob->comment = std::string(200, 'c');
  for (int i = 0; i < 50; ++i) mob->Wields.push_back(&wield);
  for (int i = 0; i < 50; ++i) mob->Inventory.push_back(&given);
  TReset* asLine = mob;
  // Deleting a TMobReset through a TReset pointer needs the base's destructor to reach the derived
  // one, or the long comment and both lists would not be released.
  delete asLine;  // the sanitizers report any leak or size mismatch
  // The stack lines are untouched after the delete and still read as '*' comment lines.
  EXPECT_EQ(wield.command, '*');
  EXPECT_EQ(given.command, '*');
}

// ---- Objects ---------------------------------------------------------------

TObject* MakeObject() {
  // The object owns both its descriptions and both of its applies. The value strings include an
  // empty fifth one, and strType is set so the tests can follow it.
  auto* obj = new TObject(kDoc);
  obj->vnum = 3100;
  obj->name = "sword long";
  obj->short_descr = "a long sword";
  obj->description = "A long sword lies here.";
  obj->item_type = 5;
  obj->extra_flags = 0x41;
  obj->wear_flags = 0x2001;
  obj->count = 7;
  obj->weight = 12;
  obj->cost = 300;
  obj->value[0] = "0";
  obj->value[1] = "2";
  obj->value[2] = "6";
  obj->value[3] = "slash";
  obj->value[4] = "";
  obj->strType = "weapon";
  obj->extra_descr = {Descr("sword", "Sharp."), Descr("blade", "Shiny.")};
  auto* hit = new TAffect;
  hit->location = 18;
  hit->modifier = 2;
  auto* dam = new TAffect;
  dam->location = 19;
  dam->modifier = 1;
  obj->affected = {hit, dam};
  return obj;
}

TEST(ObjectRecord, CopyOwnsItsDescriptionsAndAppliesAndCarriesTheTypeName) {
  TObject* source = MakeObject();
  auto* copy = new TObject(*source);
  EXPECT_EQ(copy->AreaDoc, kDoc);
  EXPECT_EQ(copy->vnum, 3100);
  EXPECT_EQ(copy->strType, "weapon");
  EXPECT_EQ(copy->count, 7);
  EXPECT_EQ(copy->value[3], "slash");
  EXPECT_TRUE(*copy == *source);
  ASSERT_EQ(copy->extra_descr.size(), 2u);
  ASSERT_EQ(copy->affected.size(), 2u);
  EXPECT_NE(copy->extra_descr[0], source->extra_descr[0]);
  EXPECT_NE(copy->affected[1], source->affected[1]);
  EXPECT_EQ(copy->affected[1]->location, 19);
  // The source is deleted first and the copy's lists are read afterwards, which shows the copy
  // holds lists of its own.
  delete source;
  // The copy's lists survive the source.
  EXPECT_EQ(copy->extra_descr[1]->description, "Shiny.");
  EXPECT_EQ(copy->affected[0]->modifier, 2);
  delete copy;
}

TEST(ObjectRecord, AssignmentTakesVnumAndTypeNameAndReplacesTheLists) {
  TObject* stored = MakeObject();
  // The target's document and new_vnum are set to values different from edited's, so the test can
  // see that assignment keeps them.
  stored->AreaDoc = kOtherDoc;
  stored->new_vnum = 9;
  TObject edited(*stored);
  edited.vnum = 3105;
  edited.strType = "armor";
  edited.item_type = 9;
  edited.value[3] = "5";
  // The first apply is deleted before it is erased, leaving one apply, with location 19, to be
  // copied.
  delete edited.affected[0];
  edited.affected.erase(edited.affected.begin());
  edited.extra_descr.push_back(Descr("hilt", "Gold."));

  *stored = edited;
  EXPECT_EQ(stored->AreaDoc, kOtherDoc);
  EXPECT_EQ(stored->new_vnum, 9);
  EXPECT_EQ(stored->vnum, 3105);
  EXPECT_EQ(stored->strType, "armor");
  EXPECT_EQ(stored->value[3], "5");
  ASSERT_EQ(stored->affected.size(), 1u);
  EXPECT_EQ(stored->affected[0]->location, 19);
  ASSERT_EQ(stored->extra_descr.size(), 3u);
  // The added description reaches the target as a fresh copy, not as edited's pointer.
  EXPECT_NE(stored->extra_descr[2], edited.extra_descr[2]);
  EXPECT_TRUE(*stored == edited);
  delete stored;
}

TEST(ObjectRecord, SelfAssignmentChangesNothing) {
  TObject* obj = MakeObject();
  // The pointer lists are saved so the test can check that self-assignment leaves the same applies
  // and descriptions in place.
  TSmallList<TExtraDescr*> descriptions = obj->extra_descr;
  TSmallList<TAffect*> applies = obj->affected;
  TObject& alias = *obj;
  *obj = alias;
  EXPECT_EQ(obj->extra_descr, descriptions);
  EXPECT_EQ(obj->affected, applies);
  EXPECT_EQ(obj->affected[0]->modifier, 2);
  EXPECT_EQ(obj->strType, "weapon");
  delete obj;
}

TEST(ObjectRecord, EqualityIgnoresVnumAndTypeName) {
  // vnum and strType are left out of the comparison even though copying and assignment both carry
  // them.
  CheckEqualityTable<TObject>(
      MakeObject,
      {
          {"vnum", [](TObject& o) { o.vnum = 1; }, true},
          {"type name", [](TObject& o) { o.strType = "armor"; }, true},
          {"document", [](TObject& o) { o.AreaDoc = kOtherDoc; }, true},
          {"namelist", [](TObject& o) { o.name = "sword"; }, false},
          {"short description", [](TObject& o) { o.short_descr = "A long sword"; }, false},
          {"long description", [](TObject& o) { o.description = ""; }, false},
          {"type", [](TObject& o) { o.item_type = 6; }, false},
          {"extra flags", [](TObject& o) { o.extra_flags = 0x40; }, false},
          {"wear flags", [](TObject& o) { o.wear_flags = 1; }, false},
          {"count", [](TObject& o) { o.count = 100; }, false},
          {"weight", [](TObject& o) { o.weight = 13; }, false},
          {"cost", [](TObject& o) { o.cost = 301; }, false},
          {"first value", [](TObject& o) { o.value[0] = "1"; }, false},
          {"fifth value", [](TObject& o) { o.value[4] = "x"; }, false},
          {"one apply's modifier", [](TObject& o) { o.affected[1]->modifier = 2; }, false},
          {"one apply's location", [](TObject& o) { o.affected[0]->location = 1; }, false},
          {"one apply fewer",
           [](TObject& o) {
             // The apply is deleted before it is popped so the object's destructor does not free
             // it again.
             delete o.affected.back();
             o.affected.pop_back();
           },
           false},
          {"applies reordered", [](TObject& o) { std::swap(o.affected[0], o.affected[1]); },
           false},
          {"extra description text", [](TObject& o) { o.extra_descr[0]->description = "x"; },
           false},
          {"one extra description more",
           [](TObject& o) { o.extra_descr.push_back(Descr("k", "d")); }, false},
      });
}

// ---- Mobiles ---------------------------------------------------------------

TMobProgData* Prog(const std::string& type, const std::string& args, const std::string& cmds,
                   const std::string& file = "") {
  // Returns a heap program for kDoc. The mobile list it is placed in is left to free it.
  auto* prog = new TMobProgData(kDoc);
  prog->type = type;
  prog->arglist = args;
  prog->comlist = cmds;
  prog->MobFile = file;
  return prog;
}

TMobile* MakeMobile() {
  // Every field that operator== compares is set away from its default, so each false row in the
  // table below changes something.
  auto* mob = new TMobile(kDoc);
  mob->vnum = 3000;
  mob->complex_mob = 1;
  mob->spell_level = 12;
  mob->spec_fun = "spec_cast_mage";
  mob->spec_comment = " wizard";
  mob->player_name = "wizard";
  mob->short_descr = "the wizard";
  mob->long_descr = "A wizard walks around.\r\n";
  mob->description = "He looks wise.\r\n";
  mob->sex = 2;
  mob->level = 30;
  mob->act = 64 | 2;
  mob->affected_by = 0x20;
  mob->alignment = 900;
  mob->hitroll = 3;
  mob->ac = -40;
  mob->hitnodice = 6;
  mob->hitsizedice = 10;
  mob->hitplus = 300;
  mob->damnodice = 2;
  mob->damsizedice = 8;
  mob->damplus = 10;
  mob->gold = 1000;
  mob->mobprogs = {Prog("greet_prog", "100", "say hello\r\n"),
                   Prog("fight_prog", "50", "cast fireball\r\n", "wizard.prg")};
  return mob;
}

TEST(MobileRecord, CopyOwnsItsProgramsAndKeepsNoShop) {
  TShopData shop(kDoc);
  TMobile* source = MakeMobile();
  // The shop pointer is set on the source but comes out null on the copy, so copying never carries
  // it.
  source->pShop = &shop;
  auto* copy = new TMobile(*source);
  EXPECT_EQ(static_cast<TShopData*>(copy->pShop), nullptr);
  EXPECT_EQ(copy->vnum, 3000);
  EXPECT_EQ(copy->AreaDoc, kDoc);
  EXPECT_EQ(copy->spec_fun, "spec_cast_mage");
  EXPECT_EQ(copy->gold, 1000);
  EXPECT_TRUE(*copy == *source);
  ASSERT_EQ(copy->mobprogs.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NE(copy->mobprogs[i], source->mobprogs[i]);
    EXPECT_TRUE(*copy->mobprogs[i] == *source->mobprogs[i]);
    // Each program is a separate copy that still carries kDoc.
    EXPECT_EQ(copy->mobprogs[i]->AreaDoc, kDoc);
  }
  EXPECT_EQ(copy->mobprogs[1]->MobFile, "wizard.prg");
  delete copy;
  EXPECT_EQ(source->mobprogs[0]->comlist, "say hello\r\n");
  // The second copy is made after the first is destroyed, so deleting a copy is shown to leave the
  // source's programs usable. The source is then deleted and the second copy's programs can still
  // be read.
  auto* second = new TMobile(*source);
  delete source;
  EXPECT_EQ(second->mobprogs[1]->type, "fight_prog");
  delete second;
}

TEST(MobileRecord, AssigningAnEditedCopyKeepsTheShopAndValidPrograms) {
  TShopData shop(kDoc);
  TMobile* stored = MakeMobile();
  stored->pShop = &shop;
  stored->AreaDoc = kOtherDoc;
  stored->new_vnum = 5;
  // edited is deleted right after the assignment, so stored can only pass the checks if it holds
  // programs of its own.
  auto* edited = new TMobile(*stored);
  edited->level = 31;
  edited->vnum = 3004;
  edited->mobprogs.push_back(Prog("death_prog", "100", "mpecho dies\r\n"));

  *stored = *edited;
  delete edited;
  // The target keeps its shop, document and new_vnum, and takes vnum, level and all three
  // programs.
  EXPECT_EQ(static_cast<TShopData*>(stored->pShop), &shop);
  EXPECT_EQ(stored->AreaDoc, kOtherDoc);
  EXPECT_EQ(stored->new_vnum, 5);
  EXPECT_EQ(stored->vnum, 3004);
  EXPECT_EQ(stored->level, 31);
  ASSERT_EQ(stored->mobprogs.size(), 3u);
  EXPECT_EQ(stored->mobprogs[0]->comlist, "say hello\r\n");
  EXPECT_EQ(stored->mobprogs[2]->type, "death_prog");
  delete stored;
}

TEST(MobileRecord, SelfAssignmentChangesNothing) {
  TMobile* mob = MakeMobile();
  // The pointer list is saved so the test can check that self-assignment leaves the same programs
  // in place.
  TSmallList<TMobProgData*> programs = mob->mobprogs;
  TMobile& alias = *mob;
  *mob = alias;
  EXPECT_EQ(mob->mobprogs, programs);
  EXPECT_EQ(mob->mobprogs[1]->arglist, "50");
  EXPECT_EQ(mob->short_descr, "the wizard");
  delete mob;
}

TEST(MobileRecord, EqualityIgnoresVnumShopAndPrograms) {
  TShopData shop(kDoc);
  // The programs are left out entirely: changing a program's text, or removing every program,
  // still leaves the mobiles equal.
  CheckEqualityTable<TMobile>(
      MakeMobile,
      {
          {"vnum", [](TMobile& m) { m.vnum = 1; }, true},
          {"shop", [&](TMobile& m) { m.pShop = &shop; }, true},
          {"a program's text", [](TMobile& m) { m.mobprogs[0]->comlist = "x"; }, true},
          {"no programs",
           [](TMobile& m) {
             // Each program is deleted before the list is cleared so the mobile does not free it
             // again.
             for (TMobProgData* p : m.mobprogs) delete p;
             m.mobprogs.clear();
           },
           true},
          {"complex", [](TMobile& m) { m.complex_mob = 0; }, false},
          {"special", [](TMobile& m) { m.spec_fun = "spec_thief"; }, false},
          {"special comment", [](TMobile& m) { m.spec_comment = ""; }, false},
          {"namelist", [](TMobile& m) { m.player_name = "mage"; }, false},
          {"short description", [](TMobile& m) { m.short_descr = "The wizard"; }, false},
          {"long description", [](TMobile& m) { m.long_descr = ""; }, false},
          {"look description", [](TMobile& m) { m.description = ""; }, false},
          {"sex", [](TMobile& m) { m.sex = 1; }, false},
          {"level", [](TMobile& m) { m.level = 29; }, false},
          {"spell level", [](TMobile& m) { m.spell_level = 0; }, false},
          {"act", [](TMobile& m) { m.act = 64; }, false},
          {"affected by", [](TMobile& m) { m.affected_by = 0; }, false},
          {"alignment", [](TMobile& m) { m.alignment = -900; }, false},
          {"hit roll", [](TMobile& m) { m.hitroll = 0; }, false},
          {"armour class", [](TMobile& m) { m.ac = 0; }, false},
          {"hit dice number", [](TMobile& m) { m.hitnodice = 1; }, false},
          {"hit dice size", [](TMobile& m) { m.hitsizedice = 1; }, false},
          {"hit bonus", [](TMobile& m) { m.hitplus = 1; }, false},
          {"damage dice number", [](TMobile& m) { m.damnodice = 1; }, false},
          {"damage dice size", [](TMobile& m) { m.damsizedice = 1; }, false},
          {"damage bonus", [](TMobile& m) { m.damplus = 1; }, false},
          {"gold", [](TMobile& m) { m.gold = 0; }, false},
      });
}

TEST(MobProgRecord, CopyAndAssignmentTakeTheFourTexts) {
  // Copy construction takes the source's document, while assignment keeps the target's kOtherDoc.
  // All four texts travel either way.
  TMobProgData* source = Prog("act_prog", "p smiles", "smile\r\n", "a.prg");
  TMobProgData copy(*source);
  TMobProgData target(kOtherDoc);
  target = *source;
  for (const TMobProgData* p : {&copy, &target}) {
    EXPECT_EQ(p->type, "act_prog");
    EXPECT_EQ(p->arglist, "p smiles");
    EXPECT_EQ(p->comlist, "smile\r\n");
    EXPECT_EQ(p->MobFile, "a.prg");
  }
  EXPECT_EQ(copy.AreaDoc, kDoc);
  EXPECT_EQ(target.AreaDoc, kOtherDoc);
  delete source;
}

// ---- Shops and helps -------------------------------------------------------

TEST(ShopRecord, CopyAndAssignmentTakeEveryField) {
  // Only indexes 0 and 4 of buy_type are set, so the copies must carry the whole array and not
  // just a leading part of it.
  TShopData source(kDoc);
  source.keeper = 3000;
  source.buy_type[0] = 5;
  source.buy_type[4] = 9;
  source.profit_buy = 120;
  source.profit_sell = 80;
  source.open_hour = 6;
  source.close_hour = 20;
  source.comment = " the armourer";
  TShopData copy(source);
  TShopData target(kOtherDoc);
  target = source;
  for (const TShopData* s : {&copy, &target}) {
    EXPECT_TRUE(*s == source);
    EXPECT_EQ(s->buy_type[4], 9);
    EXPECT_EQ(s->comment, " the armourer");
  }
  EXPECT_EQ(copy.AreaDoc, kDoc);
  EXPECT_EQ(target.AreaDoc, kOtherDoc);
}

TEST(ShopRecord, EqualityComparesEveryFieldAndTheBuyTypeOrder) {
  // The buy types are compared position by position, so swapping two of them makes the shops
  // unequal.
  CheckEqualityTable<TShopData>(
      [] {
        auto* shop = new TShopData(kDoc);
        shop->keeper = 3000;
        shop->buy_type[0] = 5;
        shop->buy_type[1] = 9;
        shop->comment = " c";
        return shop;
      },
      {
          {"document", [](TShopData& s) { s.AreaDoc = kOtherDoc; }, true},
          {"buy types reordered", [](TShopData& s) { std::swap(s.buy_type[0], s.buy_type[1]); },
           false},
          {"last buy type", [](TShopData& s) { s.buy_type[4] = 1; }, false},
          {"keeper", [](TShopData& s) { s.keeper = 3001; }, false},
          {"buying profit", [](TShopData& s) { s.profit_buy = 99; }, false},
          {"selling profit", [](TShopData& s) { s.profit_sell = 99; }, false},
          {"opening hour", [](TShopData& s) { s.open_hour = 1; }, false},
          {"closing hour", [](TShopData& s) { s.close_hour = 22; }, false},
          {"comment", [](TShopData& s) { s.comment = "c"; }, false},
      });
}

TEST(HelpRecord, CopyAssignAndCompareTheThreeFields) {
  // The keyword is compared with case. The text is compared exactly, so dropping its line end
  // makes the records unequal.
  CheckEqualityTable<THelpData>(
      [] {
        auto* help = new THelpData(kDoc);
        help->level = 0;
        help->keyword = "MAGIC";
        help->text = "Magic is...\r\n";
        return help;
      },
      {
          {"document", [](THelpData& h) { h.AreaDoc = kOtherDoc; }, true},
          {"level", [](THelpData& h) { h.level = -1; }, false},
          {"keyword case", [](THelpData& h) { h.keyword = "magic"; }, false},
          {"text", [](THelpData& h) { h.text = "Magic is..."; }, false},
      });
  THelpData source(kDoc);
  source.level = 5;
  source.keyword = "K";
  source.text = "T";
  THelpData target(kOtherDoc);
  target = source;
  EXPECT_TRUE(target == source);
  EXPECT_EQ(target.AreaDoc, kOtherDoc);
  // A temporary copy takes the source's document, while the assigned target kept kOtherDoc.
  EXPECT_EQ(THelpData(source).AreaDoc, kDoc);
}

TEST(AffectRecord, CopyAssignAndCompareBothFields) {
  // TAffect has no document field, so there is no document row. Both of its fields count in the
  // comparison.
  CheckEqualityTable<TAffect>(
      [] {
        auto* af = new TAffect;
        af->location = 18;
        af->modifier = -2;
        return af;
      },
      {
          {"location", [](TAffect& a) { a.location = 19; }, false},
          {"modifier", [](TAffect& a) { a.modifier = 2; }, false},
      });
}

}  // namespace
