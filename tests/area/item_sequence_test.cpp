// A long seeded sequence of stores, deletes, new records and renumberings:
// after every step the vnum look-ups agree with a plain scan and nothing in
// the area refers to a reset line that left it; the checking view checks
// every notice on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "tests/area/item_test_support.h"
#include "tests/area/round_trip_support.h"

namespace {

using namespace arvel::test;

// Each Step applies one random edit to the fixture's area. Because rng has a fixed seed, every run
// takes the same 800-step sequence, so a failure at a given step repeats.
class ItemSequence : public ItemArea {
 protected:
  // Returns a value from 0 to count - 1, so Pick(3) gives 0, 1 or 2. The count must be at least 1,
  // which is why every call on a list size checks first that the list is not empty.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
  // Vnums from a small range, so that records come to share them.
  int16_t SomeVnum() { return static_cast<int16_t>(std::uniform_int_distribution<int>(1, 40)(rng)); }

  void Step() {
    // All twelve cases are equally likely. Deletes take two of them (5 and 6), so they come about
    // twice as often as any other edit.
    switch (Pick(12)) {
      case 0: {
        std::unique_ptr<TMobile> mobile(doc->MakeNewMobile());
        doc->MobileSave(*mobile, -1);
        break;
      }
      case 1: {
        std::unique_ptr<TObject> object(doc->MakeNewObject());
        if (Pick(2)) object->vnum = SomeVnum();
        doc->ObjectSave(*object, -1);
        break;
      }
      case 2: {
        TRoom* room = doc->MakeNewRoom();
        // One new room in four is discarded unstored, so the pending new room is cleared both by
        // discarding it and by saving it.
        if (Pick(4) == 0) {
          TAreaDocument::DiscardNewRoom(room);
          break;
        }
        TRoom work(*room);
        if (Pick(2)) work.vnum = SomeVnum();
        if (!doc->TheRooms.empty()) {
          int dir = Pick(6);
          work.is_exit[dir] = 1;
          // The exit can point at any room already stored, and its vnum is copied from that room
          // so the two agree.
          work.exit[dir].to_room = doc->TheRooms[static_cast<size_t>(Pick(static_cast<int>(doc->TheRooms.size())))];
          work.exit[dir].vnum = work.exit[dir].to_room->vnum;
        }
        // Saving at -1 while a room is pending stores that pending room with the values in work.
        doc->RoomSave(work, -1);
        break;
      }
      case 3:
        if (!doc->TheMobiles.empty()) {
          int index = Pick(static_cast<int>(doc->TheMobiles.size()));
          TMobile work(*doc->TheMobiles[static_cast<size_t>(index)]);
          if (Pick(2)) work.vnum = SomeVnum();
          if (Pick(2)) work.level += 1;
          doc->MobileSave(work, index);
        }
        break;
      case 4:
        if (!doc->TheObjects.empty()) {
          int index = Pick(static_cast<int>(doc->TheObjects.size()));
          TObject work(*doc->TheObjects[static_cast<size_t>(index)]);
          work.vnum = SomeVnum();
          if (Pick(2)) work.cost += 1;  // the vnum alone is no change
          doc->ObjectSave(work, index);
        }
        if (!doc->TheRooms.empty()) {
          int index = Pick(static_cast<int>(doc->TheRooms.size()));
          TRoom work(*doc->TheRooms[static_cast<size_t>(index)]);
          work.vnum = SomeVnum();
          doc->RoomSave(work, index);
        }
        break;
      case 5:
      case 6: {
        int kind = kEveryKind[Pick(static_cast<int>(kKindCount))];
        int count = static_cast<int>(ListSize(*doc, kind));
        // For example, with count 3, Pick(4) gives 0 to 3 and the one-in-eight subtraction can
        // make it -1, so the index runs from -1 to count and out-of-range deletes are tried too.
        int index = count ? Pick(count + 1) - (Pick(8) == 0 ? 1 : 0) : 0;  // now and then outside
        // Deleting a room that a mobile reset names in arg3 asks a question. The loop after each
        // step asserts that no answer is left pending, so exactly one yes or no is queued, for the
        // first matching reset only.
        if (kind == RecordKind::Rooms && index >= 0 && index < count) {
          int16_t vnum = doc->TheRooms[static_cast<size_t>(index)]->vnum;
          for (const TMobReset* reset : doc->TheMobResets)
            if (reset->arg3 == vnum) {
              area.services.AnswerBox(Pick(2) ? IDYES : IDNO);
              break;
            }
        }
        (void)doc->DeleteItem(kind, index);
        break;
      }
      case 7: {
        WorkMobReset work(doc.get());
        work.reset.arg1 = SomeVnum();
        work.reset.arg2 = 1;
        // An existing room is picked so that the reset joins that room's list; a random vnum is
        // used only when there are no rooms.
        work.reset.arg3 = doc->TheRooms.empty() ? SomeVnum()
                                                : doc->TheRooms[static_cast<size_t>(
                                                                    Pick(static_cast<int>(doc->TheRooms.size())))]
                                                      ->vnum;
        // This adds zero to two worn lines with a wear location from 0 to 17, then zero to two
        // carried lines.
        for (int i = Pick(3); i > 0; --i) work.AddWorn(SomeVnum(), static_cast<int16_t>(Pick(18)));
        for (int i = Pick(3); i > 0; --i) work.AddCarried(SomeVnum());
        doc->SaveMobReset(work.reset, -1);
        break;
      }
      case 8:
        if (!doc->TheMobResets.empty()) {
          int index = Pick(static_cast<int>(doc->TheMobResets.size()));
          WorkMobReset work(*doc->TheMobResets[static_cast<size_t>(index)]);
          if (Pick(2)) work.reset.arg3 = doc->TheRooms.empty() ? SomeVnum() : doc->TheRooms[0]->vnum;
          if (Pick(2)) work.AddCarried(SomeVnum());
          // A reset may have no worn lines, so the first one is changed only when it exists.
          if (Pick(2) && !work.reset.Wields.empty()) work.reset.Wields[0]->arg1 = SomeVnum();
          doc->SaveMobReset(work.reset, index);
        }
        break;
      case 9: {
        TReset line(doc.get());
        line.command = "OPDR"[Pick(4)];
        line.arg1 = SomeVnum();
        line.arg3 = SomeVnum();
        // Doors and randomisers within what the reader accepts.
        if (line.command == 'D') {
          line.arg2 = static_cast<int16_t>(Pick(6));
          line.arg3 = static_cast<int16_t>(Pick(3));
        }
        if (line.command == 'R') line.arg2 = static_cast<int16_t>(Pick(7));
        TReset* stored = doc->SaveReset(line, -1);
        // Links as the room editor makes them.
        if (TRoom* room = doc->get_room_index(line.command == 'O' ? line.arg3 : line.arg1)) {
          if (line.command == 'O') room->ObjResets.push_back(stored);
          if (line.command == 'R') room->RandomDoor = stored;
          // For doors, arg2 was drawn from 0 to 5, so it always indexes one of the six exits.
          if (line.command == 'D') room->exit[line.arg2].InitialPosition = stored;
        }
        break;
      }
      case 10: {
        // Mostly starts whose range overlaps the vnums in use.
        int16_t start = static_cast<int16_t>(Pick(4) ? std::uniform_int_distribution<int>(-2, 50)(rng)
                                                     : std::uniform_int_distribution<int>(-10, 32767)(rng));
        size_t most = std::max({doc->TheRooms.size(), doc->TheMobiles.size(), doc->TheObjects.size()});
        // A start below 1, or a range that would pass 32767, is refused with a message box. For
        // example, with start 32760 and 10 records in the largest list, 32760 + 10 - 1 = 32769, so
        // an OK is queued.
        if (start < 1 || (most && start + static_cast<int>(most) - 1 > 32767)) area.services.AnswerBox(IDOK);
        (void)doc->Renumber(start);
        break;
      }
      case 11: {
        THelpData help(doc.get());
        help.keyword = "HELP";
        doc->HelpSave(help, -1);
        TShopData shop(doc.get());
        shop.keeper = SomeVnum();
        // An existing shop is replaced at random, or the shop is appended when there is none.
        doc->ShopSave(shop, doc->TheShops.empty() ? -1 : Pick(static_cast<int>(doc->TheShops.size())));
        break;
      }
    }
  }

  std::mt19937 rng{20240607};
};

TEST_F(ItemSequence, LookUpsAndLinksStayExactThroughEveryStep) {
  for (int step = 0; step < 800; ++step) {
    SCOPED_TRACE(step);
    Step();
    ASSERT_EQ(area.services.Pending(), 0u);
    ASSERT_EQ(TAreaDocument::BeingAdded, nullptr);
    ExpectIndexExact(*doc);
    ExpectLinksInside(*doc);
    view->CheckAll();
    // The loop stops at the first failing step, so one fault does not produce hundreds of
    // follow-on failures.
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
  // Across the whole run, the view must have seen more notices than there were steps.
  EXPECT_GT(view->seen.size(), 800u);

  // What is left, numbered without repeats, saves and reads back.
  ASSERT_TRUE(doc->Renumber(1));
  // Commit writes to the document's path, and the second document is opened from that same path,
  // so the counts compared below come from the saved file.
  ASSERT_TRUE(doc->Commit(true));
  AnsweringServices answers;
  TAreaDocument reread;
  ASSERT_TRUE(reread.Open(ofReadWrite, doc->GetDocPath().c_str()));
  EXPECT_EQ(reread.TheMobResets.size(), doc->TheMobResets.size());
  EXPECT_EQ(reread.TheRooms.size(), doc->TheRooms.size());
}

}  // namespace
