// Reading the #ROOMS section in both format modes: fields, exits and their
// lock codes, extra descriptions, text-flag blocks; then the exits
// connected to their rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/records/room.h"
#include "tests/area/reader_test_support.h"

namespace {

using namespace arvel::test;

// The #AREA header that must come before #ROOMS.
const char kArea[] = "#AREA Zone~\n";

// One complete room with every field, where each Num or Txt piece names the operation an error in
// it must report. The flags "8|1" add up to 9, and the sector is the lowest 16-bit number.
std::vector<Piece> RoomRecord(const std::string& vnum) {
  return {Fixed("#"), Num(vnum, "Reading room VNUM"), Fixed("\n"),
          Txt("The Hall", "Reading room name"), Fixed("~\n"),
          Txt("A hall.\r\nTall.\r\n", "Reading room description"), Fixed("~\n"),
          Num("30", "Ignoring room area number"), Fixed(" "),
          Num("8|1", "Reading room flags"), Fixed(" "),
          Num("-32768", "Reading room sector type"), Fixed("\nD"),
          Num("1", "Reading door number"), Fixed("\n"),
          Txt("You see the east.\r\n", "Reading exit description"), Fixed("~\n"),
          Txt("door gate", "Reading exit keyword"), Fixed("~\n"),
          Num("2", "Reading 'locks' value"), Fixed(" "),
          Num("3050", "Reading door key vnum"), Fixed(" "),
          Num("3002", "Reading exit 'to room'"), Fixed("\nE\n"),
          Txt("sign", "Reading room extra description keyword"), Fixed("~\n"),
          Txt("It says hello.\r\n", "Reading room extra description"), Fixed("~\nS\n")};
}

// A minimal room named "Room <vnum>" with flags 0 and sector 1. Extras go before the closing S.
std::string Room(int vnum, const std::string& extras = "") {
  return "#" + std::to_string(vnum) + "\nRoom " + std::to_string(vnum) + "~\n~\n0 0 1\n" + extras + "S\n";
}

// An exit with empty texts and key -1 that leads to room to.
std::string Exit(int door, int lock, int to) {
  return "D" + std::to_string(door) + "\n~\n~\n" + std::to_string(lock) + " -1 " + std::to_string(to) + "\n";
}

// Wraps the rooms in the #AREA header, the #ROOMS section, its #0 end and the file end.
std::string Rooms(const std::string& body) { return std::string(kArea) + "#ROOMS\n" + body + "#0\n#$\n"; }

class RoomLoading : public BothModesLoading {};

INSTANTIATE_TEST_SUITE_P(BothModes, RoomLoading, ::testing::Values(TAreaApp::MercMode, TAreaApp::QXMode), ModeTestName);

TEST_P(RoomLoading, RoomFields) {
  // Room 3002 has a west exit back to 3001, so links are checked in both directions.
  auto doc = Read(Rooms(Join(RoomRecord("3001")) + Room(3002, Exit(3, 0, 3001))));
  ASSERT_EQ(doc->TheRooms.size(), 2u);
  const TRoom& r = *doc->TheRooms[0];
  EXPECT_EQ(r.AreaDoc, doc.get());
  EXPECT_EQ(r.vnum, 3001);
  EXPECT_EQ(r.name, "The Hall");
  EXPECT_EQ(r.description, "A hall.\r\nTall.\r\n");
  EXPECT_EQ(r.room_flags, 9);
  EXPECT_EQ(r.sector_type, -32768);
  // Only exit 1 (east) is marked in use.
  for (int door = 0; door < 6; ++door) EXPECT_EQ(r.is_exit[door], door == 1 ? 1 : 0) << door;
  const TExit& east = r.exit[1];
  EXPECT_EQ(east.description, "You see the east.\r\n");
  EXPECT_EQ(east.keyword, "door gate");
  // Lock code 2 gives the door bits 0x21, as in the table of the next test.
  EXPECT_EQ(east.exit_info, 0x21);
  EXPECT_EQ(east.key, 3050);
  EXPECT_EQ(east.vnum, 3002);
  EXPECT_EQ(east.to_room, doc->TheRooms[1]);  // linked after the whole file
  // With no door reset, the initial position comes from the exit record alone (3 here), and no
  // reset is linked.
  EXPECT_EQ(east.nInitialPosition, 3);
  EXPECT_EQ(east.InitialPosition, nullptr);
  ASSERT_EQ(r.extra_descr.size(), 1u);
  EXPECT_EQ(r.extra_descr[0]->keyword, "sign");
  EXPECT_EQ(r.extra_descr[0]->description, "It says hello.\r\n");
  EXPECT_TRUE(r.textflags.empty());
  EXPECT_EQ(doc->TheRooms[1]->exit[3].to_room, doc->TheRooms[0]);
}

TEST_P(RoomLoading, LockCodesGiveTheDoorBits) {
  // The index is the lock code. Codes 1 to 8 all set 0x01 together with a mix of 0x10, 0x20 and
  // 0x40, while 0 and 9 set nothing.
  const int16_t expected[] = {0, 0x01, 0x21, 0x11, 0x31, 0x41, 0x61, 0x51, 0x71, 0};
  // Negative codes such as -1 give no bits.
  for (int lock = -1; lock <= 9; ++lock) {
    auto doc = Read(Rooms(Room(1, Exit(0, lock, 1))));
    EXPECT_EQ(doc->TheRooms[0]->exit[0].exit_info, lock < 0 ? 0 : expected[lock]) << lock;
  }
  auto doc = Read(Rooms(Room(1, Exit(0, 65538, 1))));
  EXPECT_EQ(doc->TheRooms[0]->exit[0].exit_info, 0);  // the lock code is not cut to 16 bits
}

TEST_P(RoomLoading, ExitsByDirection) {
  // Exit 0 appears twice: first with description "first" and destination 7, then with an empty
  // description, lock 1 and destination 3.
  auto doc = Read(Rooms(Room(1, Exit(5, 1, 2) + "D0\nfirst~\n~\n0 0 7\n" + Exit(0, 1, 3))));
  const TRoom& r = *doc->TheRooms[0];
  EXPECT_EQ(r.is_exit[5], 1);
  EXPECT_EQ(r.is_exit[0], 1);
  // A second entry for a direction overwrites the first.
  EXPECT_EQ(r.exit[0].description, "");
  EXPECT_EQ(r.exit[0].vnum, 3);
  EXPECT_EQ(r.exit[0].exit_info, 1);
  // Door numbers outside 0 to 5 stop the load. The report names the room before (Room 1) as the
  // last success, and the vnum of the room being read.
  for (int door : {-1, 6, 32767}) {
    std::string text = Rooms(Room(1) + Room(2, "D" + std::to_string(door) + "\n~\n~\n0 0 1\n"));
    area.ExpectLoadError(text, Report("ROOMS", "Room 1", "Reading exit",
                                      LineAt(text, text.find("D" + std::to_string(door)) + 1 +
                                                       std::to_string(door).size()),
                                      "Room vnum #2 has bad door number"));
  }
}

TEST_P(RoomLoading, LinksToRoomsOfThisAreaOnlyAndNoExitMeansNoMob) {
  // Room 1 has exits to room 2, to 9999 outside the area, to -1 and to 0. Rooms 2 and 3 have no
  // exits.
  auto doc = Read(Rooms(Room(1, Exit(0, 0, 2) + Exit(1, 0, 9999) + Exit(2, 0, -1) + Exit(3, 0, 0)) +
                        "#2\nTwo~\n~\n0 8 1\nS\n" + "#3\nThree~\n~\n0 2 1\ns\n"));
  const TRoom& one = *doc->TheRooms[0];
  EXPECT_EQ(one.exit[0].to_room, doc->TheRooms[1]);
  // Only destinations that are rooms of this file are linked.
  EXPECT_EQ(one.exit[1].to_room, nullptr);
  EXPECT_EQ(one.exit[1].vnum, 9999);  // kept
  EXPECT_EQ(one.exit[2].to_room, nullptr);
  EXPECT_EQ(one.exit[3].to_room, nullptr);
  // Room 1 has exits, so flag 4 is not added. Rooms 2 and 3 gain it on top of their own flags 8
  // and 2.
  EXPECT_EQ(one.room_flags, 0);
  EXPECT_EQ(doc->TheRooms[1]->room_flags, 8 | 4);
  EXPECT_EQ(doc->TheRooms[2]->room_flags, 2 | 4);  // a lower-case "s" ends a room too
}

TEST_P(RoomLoading, TextFlagBlocksKeepTheirLinesRaw) {
  // After T, the rest of the line and the following lines are kept raw, line ends included, until
  // a line that is only S or s with an optional \r. Lines like "Sfoo" and "S " do not end the
  // block, and a second T is plain text.
  struct Case {
    std::string block, textflags;
  } cases[] = {
      {"T\r\nflag1\r\nflag2\r\nS\r\n", "\r\nflag1\r\nflag2\r\n"},
      {"T rest of line\nSfoo is part\nS\n", " rest of line\nSfoo is part\n"},
      {"T\nx\ns\n", "\nx\n"},
      {"T\nS \nS\n", "\nS \n"},
      {"T\nxx\nS\r\n", "\nxx\n"},
      {"T\n" + std::string(600, 'L') + "\nS\n", "\n" + std::string(600, 'L') + "\n"},
      {"T\na\nT\nb\nS\n", "\na\nT\nb\n"},
      {"E\nk~\nd~\nT\na\nS\n", "\na\n"},
  };
  for (const Case& c : cases) {
    auto doc = Read(std::string(kArea) + "#ROOMS\n#1\nr~\n~\n0 0 0\n" + c.block + "#0\n#$\n");
    ASSERT_EQ(doc->TheRooms.size(), 1u) << c.block;
    EXPECT_EQ(doc->TheRooms[0]->textflags, c.textflags) << c.block;
  }
  // A T block not closed before the end of the file is an end-of-file error reported at the last
  // line. This includes a final S without its line end.
  for (const std::string& open : {std::string("T"), std::string("T\nline\n"), std::string("T\nline\nS")}) {
    std::string text = std::string(kArea) + "#ROOMS\n#1\nr~\n~\n0 0 0\n" + open;
    area.ExpectLoadError(text, Report("ROOMS", "<none>", "Reading textflags", LineAt(text, text.size()),
                                      "Unexpected End of File"));
  }
}

TEST_P(RoomLoading, RoomErrors) {
  // The same record is checked first as the section's first room, then after room 9, which becomes
  // the last success named in the reports.
  ExpectEveryOperation(area, std::string(kArea) + "#ROOMS\n", RoomRecord("10"), "ROOMS", "<none>");
  ExpectEveryOperation(area, std::string(kArea) + "#ROOMS\n" + Room(9), RoomRecord("10"), "ROOMS", "Room 9");
  std::string text = "#ROOMS\n" + Room(1) + "#0\n#$\n";
  // With no #AREA section, the report points at the line of the #ROOMS header.
  area.ExpectLoadError(text, Report("ROOMS", "<none>", "Reading #ROOMS", LineAt(text, text.find("ROOMS") + 5),
                                    "There must be an #AREA section before the #ROOMS section"));
  // An #AREA section with an empty name is one (the save of an area whose
  // name was emptied must open).
  EXPECT_EQ(Read("#AREA ~\n" + text)->TheRooms.size(), 1u);
  area.ExpectLoadError(Rooms("1\n"), Report("ROOMS", "<none>", "Looking for a room", 3,
                                            "Room did not begin with # character"));
  // The third record repeats vnum 10. The report names the room read before it and the line of the
  // repeated vnum.
  std::string twice = Rooms(Room(10) + Room(11) + Room(10));
  area.ExpectLoadError(twice, Report("ROOMS", "Room 11", "Reading rooms", LineAt(twice, twice.rfind("#10") + 3),
                                     "Room vnum #10 duplicated"));
  // After a room's fields only D, E, S, T and the lower-case s are accepted. Lower-case d, e and t
  // are refused like X.
  for (char letter : {'X', 'd', 'e', 't'}) {
    std::string text = Rooms(Room(10, std::string(1, letter) + "\n"));
    area.ExpectLoadError(text, Report("ROOMS", "<none>", "Loading room extras and doors",
                                      LineAt(text, text.rfind(letter) + 1),
                                      arvel::StrFormat("Vnum #10 has a flag that is not D, E, S or T: %c", letter)));
  }
}

}  // namespace
