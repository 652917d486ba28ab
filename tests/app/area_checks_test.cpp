// The random sessions' checks: what discarding a new room may change, and
// which vnums references may still name after a renumbering.
#include <gtest/gtest.h>

#include <string>

#include "tests/area/item_test_support.h"
#include "tests/session/area_checks.h"

namespace arvel::test {
namespace {

const char kHead[] =
    "#AREA\tChecked~\r\n\r\n\r\n"
    "#ROOMS\r\n#3001\r\nOld~\r\n~\r\n30 4 0\r\nS\r\n#3002\r\nNew~\r\n~\r\n30 4 0\r\nS\r\n#0\r\n\r\n\r\n";
const char kTail[] = "#SHOPS\r\n3000 0 0 0 0 0 100 100 0 23\r\n0\r\n\r\n\r\n#$\r\n";

std::string Area(const std::string& resets) {
  std::string area = kHead;
  if (!resets.empty()) area += "#RESETS\r\n" + resets + "S\r\n\r\n\r\n";
  return area + kTail;
}

// Resets of the new room #3002: a separator, an object with its contents, a
// mobile with its equipment.
const char kOfNewRoom[] =
    "*\r\nO 1 3010 0 3002\r\nP 1 3011 0 3010\r\nM 1 3000 1 3002\r\nG 1 3012 0\r\nE 1 3013 0 16\r\n";
const char kOfOldRoom[] = "O 1 3020 0 3001\r\n";

TEST(RemovedOnlyResetsOfRoom, AcceptsTheRoomsResetsGoingAndTheSectionWithTheLastOfThem) {
  const struct {
    const char* what;
    std::string before, after;
  } accepted[] = {
      {"other resets stay", Area(std::string(kOfOldRoom) + kOfNewRoom), Area(kOfOldRoom)},
      {"the room's resets were all", Area(kOfNewRoom), Area("")},
      {"nothing went", Area(kOfNewRoom), Area(kOfNewRoom)},
  };
  for (const auto& c : accepted) EXPECT_EQ(session::RemovedOnlyResetsOfRoom(c.before, c.after, 3002), "") << c.what;
}

TEST(RemovedOnlyResetsOfRoom, RefusesWhatIsNoResetOfTheRoomOrNoWholeSection) {
  std::string withOld = Area(std::string(kOfOldRoom) + kOfNewRoom);
  std::string headerGone = withOld;
  headerGone.erase(headerGone.find("#RESETS\r\n"), 9);
  std::string markerGone = headerGone;
  markerGone.erase(markerGone.find("S\r\n\r\n\r\n#SHOPS"), 7);
  const struct {
    const char* what;
    std::string before, after;
  } refused[] = {
      {"another room's reset went", withOld, Area(kOfNewRoom)},
      {"the section went with another room's reset", withOld, Area("")},
      {"only the header went", withOld, headerGone},
      {"header and end marker went, lines stayed", withOld, markerGone},
      {"a line is new", Area(kOfNewRoom), Area(std::string(kOfNewRoom) + kOfOldRoom)},
  };
  for (const auto& c : refused) EXPECT_NE(session::RemovedOnlyResetsOfRoom(c.before, c.after, 3002), "") << c.what;
}

// The known vnums as a session keeps them through a delete and a renumbering.
TEST(ReferenceCheck, AfterARenumberingReportsOldVnumsOfRenumberedRecordsButNotOfDeletedOnes) {
  ReaderFixture area(TAreaApp::MercMode);
  bool opened = false;
  std::unique_ptr<TAreaDocument> doc = area.Open(kItemArea, &opened);
  ASSERT_TRUE(opened);
  session::KnownVnums known;
  known.AddNamedBy(*doc);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Objects, 3));  // the shield, #3013, still worn by the guard
  known.AddRecordsOf(*doc);
  session::KnownVnums kept = known.KeptByRenumbering(*doc);
  ASSERT_TRUE(doc->Renumber(100));
  known = kept;
  known.AddRecordsOf(*doc);
  ASSERT_EQ(doc->TheResets[kGuardShield]->arg1, 3013);
  // Left as they were: the deleted shield, the mobile of another area, and
  // the exit to another area with its key (#3011, now #101).
  EXPECT_EQ(session::CheckDocument(*doc, known), "");

  TRoom& hall = *doc->TheRooms[0];
  const struct {
    const char* what;
    int16_t* field;
    int16_t oldVnum;
  } leftOver[] = {
      {"a mobile reset's mobile", &doc->TheResets[kGuardM]->arg1, 3000},
      {"a mobile reset's room", &doc->TheResets[kGuardM]->arg3, 3001},
      {"a carried object, the key an exit to another area keeps", &doc->TheResets[kGuardKey]->arg1, 3011},
      {"an object reset's room", &doc->TheResets[kChestO]->arg3, 3002},
      {"a container", &doc->TheResets[kSwordInChestP]->arg3, 3012},
      {"a door reset's room", &doc->TheResets[kDoorD]->arg1, 3001},
      {"a shop's keeper", &doc->TheShops[0]->keeper, 3001},
      {"the key of an exit within the area", &hall.exit[0].key, 3010},
  };
  for (const auto& c : leftOver) {
    int16_t renumbered = *c.field;
    *c.field = c.oldVnum;
    std::string problems = session::CheckDocument(*doc, known);
    EXPECT_NE(problems.find("#" + std::to_string(c.oldVnum) + ", which is no record"), std::string::npos)
        << c.what << ": " << problems;
    *c.field = renumbered;
  }
}

}  // namespace
}  // namespace arvel::test
