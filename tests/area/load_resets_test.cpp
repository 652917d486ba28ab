// Reading the #RESETS, #SHOPS and #SPECIALS sections in both format modes:
// every line kept in order, the links to rooms, exits, objects, mobile
// resets and mobiles, and the questions and messages about suspect lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "tests/area/reader_test_support.h"

namespace {

using namespace arvel::test;
using Kind = TScriptedServices::Kind;

// The minimal #AREA header. The reset, shop and room readers refuse their sections unless an #AREA
// section comes first, and an #AREA section with an empty name still counts.
const char kArea[] = "#AREA Zone~\n";

// Builds a complete mobile record whose short description reads "Mobile <vnum>", enough for the
// reader to accept it in both modes.
std::string Mobile(int vnum) {
  return "#" + std::to_string(vnum) + "\nm~\nMobile " + std::to_string(vnum) +
         "~\nl~\nd~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n";
}
// Builds an object record of item type 13 with all-zero values. Its count is what the E and G
// reset lines below are checked against.
std::string Object(int vnum) { return "#" + std::to_string(vnum) + "\no~\nobject~\nd~\n~\n13 0 0\n0 0 0 0\n1 0 0\n"; }
// Builds a room named "Room <vnum>". The reset messages quote this name after the vnum, as in
// "#3020: Room 3020: ...". Any exits are placed before the closing S.
std::string Room(int vnum, const std::string& exits = "") {
  return "#" + std::to_string(vnum) + "\nRoom " + std::to_string(vnum) + "~\n~\n0 0 1\n" + exits + "S\n";
}
// An exit with empty texts, key -1 and destination room 1. The room loading tests show lock 1
// gives the door bit 0x01 and lock 0 none, so World's room 3020 has a door north and a plain
// opening east.
std::string Door(int dir, int lock) { return "D" + std::to_string(dir) + "\n~\n~\n" + std::to_string(lock) + " -1 1\n"; }

// An area with mobiles 3000 and 3001, objects 3010 and 3011, and rooms
// 3020 (a door to the north, an open exit east) and 3021, then the given
// sections.
std::string World(const std::string& sections) {
  // The sections follow #ROOMS, so every room, mobile and object already exists when resets are
  // read. Tests that need an open file cut the final "#$\n" (three characters) from World("").
  return std::string(kArea) + "#MOBILES\n" + Mobile(3000) + Mobile(3001) + "#0\n#OBJECTS\n" + Object(3010) +
         Object(3011) + "#0\n#ROOMS\n" + Room(3020, Door(0, 1) + Door(1, 0)) + Room(3021) + "#0\n" + sections + "#$\n";
}

class ResetLoading : public BothModesLoading {};

// Each test runs once in MercMode and once in QXMode, and ModeTestName names each instance.
INSTANTIATE_TEST_SUITE_P(BothModes, ResetLoading, ::testing::Values(TAreaApp::MercMode, TAreaApp::QXMode), ModeTestName);

TEST_P(ResetLoading, EveryLineStandsInFileOrderWithItsArgumentsAndComment) {
  // The lines cover every known letter. The C and F lines have only two numbers after the if-flag,
  // and the last M line names room 3099, which is not in this area.
  auto doc = Read(World(
      "#RESETS\n* a comment  \n"
      "M 0 3000 2 3020   the guard\n"
      "E 1 3010 5 16\n"
      "O 0 3011 0 3021 on the floor\n"
      "G 1 3011 7 no third\n"
      "C 1 2 3 random\n"
      "F 1 1 2\n"
      "P 1 3010 0 3011\n"
      "R 0 3020 6\n"
      "M 0 3001 1 3099\n"
      "S\n"));
  const auto& resets = doc->TheResets;
  // There are ten entries because the leading comment line is kept as a reset of its own, with
  // command '*'.
  ASSERT_EQ(resets.size(), 10u);
  std::string commands;
  for (TReset* r : resets) commands += r->command;
  EXPECT_EQ(commands, "*MEOGCFPRM");
  // The comment line keeps everything after the '*', including its leading blank and its trailing
  // blanks.
  EXPECT_EQ(resets[0]->comment, " a comment  ");
  EXPECT_EQ(resets[1]->arg1, 3000);
  EXPECT_EQ(resets[1]->arg2, 2);
  EXPECT_EQ(resets[1]->arg3, 3020);
  EXPECT_EQ(resets[1]->comment, "  the guard");  // one blank after the number goes
  EXPECT_EQ(resets[2]->arg3, 16);
  EXPECT_EQ(resets[3]->comment, "on the floor");
  EXPECT_EQ(resets[4]->arg3, 0);  // no third argument for G, C, F and R
  EXPECT_EQ(resets[4]->comment, "no third");
  // For C, the two numbers after the if-flag land in arg1 (2) and arg2 (3).
  EXPECT_EQ(resets[5]->arg1, 2);
  EXPECT_EQ(resets[5]->arg2, 3);
  EXPECT_EQ(resets[5]->arg3, 0);
  EXPECT_EQ(resets[5]->comment, "random");
  // R keeps the room in arg1 and the exit count, 6 here, in arg2.
  EXPECT_EQ(resets[8]->arg2, 6);
  for (TReset* r : resets) EXPECT_EQ(r->AreaDoc, doc.get());

  // Only M lines become mobile resets, and each one is the same object as its entry in TheResets.
  ASSERT_EQ(doc->TheMobResets.size(), 2u);
  TMobReset* guard = doc->TheMobResets[0];
  EXPECT_EQ(guard, resets[1]);
  EXPECT_EQ(doc->TheMobResets[1], resets[9]);
  // E lines go to Wields, and G, C and F lines go to the Inventory of the last M line. The O line
  // between E and G does not end that mobile's run, and the P line joins neither list.
  EXPECT_EQ(guard->Wields, (TSmallList<TReset*>{resets[2]}));
  EXPECT_EQ(guard->Inventory, (TSmallList<TReset*>{resets[4], resets[5], resets[6]}));
  EXPECT_TRUE(doc->TheMobResets[1]->Wields.empty());

  TRoom* hall = doc->get_room_index(3020);
  TRoom* other = doc->get_room_index(3021);
  // An M line is listed on the room named by its arg3, and so is an O line.
  EXPECT_EQ(hall->MobResets, (TSmallList<TMobReset*>{guard}));
  EXPECT_TRUE(other->MobResets.empty());  // the second M line's room is elsewhere
  EXPECT_EQ(other->ObjResets, (TSmallList<TReset*>{resets[3]}));
  // The room in the R line's arg1 records that line as its random-door reset.
  EXPECT_EQ(hall->RandomDoor, resets[8]);
  // The E line's limit of 5 reaches object 3010 even though a later P line names 3010 with 0.
  // Object 3011 takes the G line's 7.
  EXPECT_EQ(doc->get_obj_index(3010)->count, 5);
  EXPECT_EQ(doc->get_obj_index(3011)->count, 7);
  EXPECT_EQ(doc->szLastSuccess, "<none>");
}

TEST_P(ResetLoading, EquipmentFollowsTheLastMobileLineBeforeIt) {
  // A G line comes before any M line. Then an M line is followed by an O line and a comment before
  // the second G.
  auto doc = Read(World("#RESETS\nG 1 3010 1\nM 0 3000 1 3020\nO 0 3011 0 3020\n* note\nG 1 3011 1\nS\n"));
  ASSERT_EQ(doc->TheMobResets.size(), 1u);
  // Only the G after the M line is attached, so neither the O line nor the comment ends the
  // mobile's run.
  EXPECT_EQ(doc->TheMobResets[0]->Inventory, (TSmallList<TReset*>{doc->TheResets[4]}));
  EXPECT_EQ(doc->TheResets.size(), 5u);  // the G line before any M line belongs to none but stays
}

// Door resets are the exception: see ADoorResetBeforeItsRoomIsCheckedOnceTheRoomIsRead.
TEST_P(ResetLoading, ResetsBeforeTheRoomsLinkNothing) {
  // Resets come before #ROOMS and #OBJECTS here, so rooms and objects are unknown when the lines
  // are read. The D line names room 4000 with position 9.
  auto doc = Read(std::string(kArea) + "#RESETS\nM 0 3000 1 3020\nE 1 3010 9 16\nO 0 3011 0 3020\n"
                                       "D 0 4000 0 9\nR 0 3020 2\nS\n#ROOMS\n" + Room(3020) +
                  "#0\n#OBJECTS\n" + Object(3010) + "#0\n#$\n");
  EXPECT_EQ(doc->TheResets.size(), 5u);
  EXPECT_EQ(doc->TheMobResets.size(), 1u);
  // The E line still joins the M line, because that link needs only the preceding M line and no
  // room or object.
  EXPECT_EQ(doc->TheMobResets[0]->Wields.size(), 1u);
  TRoom* room = doc->TheRooms[0];
  EXPECT_TRUE(room->MobResets.empty());
  EXPECT_TRUE(room->ObjResets.empty());
  EXPECT_EQ(room->RandomDoor, nullptr);
  EXPECT_EQ(room->exit[0].InitialPosition, nullptr);
  // The E line's limit of 9 is not applied. The object keeps 100 because it did not exist when the
  // reset was read.
  EXPECT_EQ(doc->TheObjects[0]->count, 100);
}

TEST_P(ResetLoading, DoorResetsSetTheInitialPosition) {
  // North already has a door, so position 2 is accepted without a question, and the trailing word
  // becomes the comment.
  auto doc = Read(World("#RESETS\nD 0 3020 0 2 locked\nS\n"));
  const TExit& north = doc->get_room_index(3020)->exit[0];
  EXPECT_EQ(north.InitialPosition, doc->TheResets[0]);
  EXPECT_EQ(north.nInitialPosition, 2);
  // A valid door reset makes no dialog or other service call.
  EXPECT_TRUE(area.services.Calls().empty());
  // A room of another area is not checked.
  doc = Read(World("#RESETS\nD 0 4000 9 7\nS\n"));
  EXPECT_EQ(doc->TheResets.size(), 1u);
}

TEST_P(ResetLoading, ADoorResetOnAnExitWithoutADoorAsksToMakeItOne) {
  // The question names the room vnum, the room name and the direction. East is exit 1, which World
  // leaves without a door.
  const char east[] = "#3020: Room 3020: East door is set into position, but isn't a door.  Make it a door?";
  area.services.AnswerBox(IDYES, east, "ARVEL");
  auto doc = Read(World("#RESETS\nD 0 3020 1 1\nS\n"));
  TRoom* room = doc->get_room_index(3020);
  // Yes sets the door bit 0x1 on the exit, and the reset is linked as its initial position.
  EXPECT_EQ(room->exit[1].exit_info, 0x1);
  EXPECT_EQ(room->exit[1].InitialPosition, doc->TheResets[0]);
  EXPECT_EQ(room->exit[1].nInitialPosition, 1);
  EXPECT_EQ(area.services.CallsOf(Kind::MessageBox)[0].flags, MB_YESNO | MB_ICONQUESTION);
  // Accepting the change does not mark the document dirty.
  EXPECT_FALSE(doc->IsDirty());

  area.services.AnswerBox(IDNO, east, "ARVEL");
  // With No, the exit stays without a door bit, but the reset is still linked as its initial
  // position.
  doc = Read(World("#RESETS\nD 0 3020 1 0\nS\n"));
  room = doc->get_room_index(3020);
  EXPECT_EQ(room->exit[1].exit_info, 0);
  EXPECT_EQ(room->exit[1].InitialPosition, doc->TheResets[0]);

  // Yes also puts an unused exit in use.
  area.services.AnswerBox(IDYES, "#3021: Room 3021: Down door is set into position, but isn't a door.  Make it a door?");
  doc = Read(World("#RESETS\nD 0 3021 5 1\nS\n"));
  room = doc->get_room_index(3021);
  // Room 3021 has no exits, so Yes marks exit 5 (down) as in use besides setting its door bit.
  EXPECT_EQ(room->is_exit[5], 1);
  EXPECT_EQ(room->exit[5].exit_info, 0x1);
}

TEST_P(ResetLoading, ResetErrors) {
  // Each Num piece pairs a number with the operation name its error report must carry: the if-flag
  // first, then arg1 to arg3.
  std::vector<Piece> line = {Fixed("O "), Num("0", "Ignoring reset if-flag"), Fixed(" "),
                             Num("3011", "Reading reset arg1"), Fixed(" "), Num("0", "Reading reset arg2"),
                             Fixed(" "), Num("3020", "Reading reset arg3"), Fixed("\n")};
  // This is World("") without its final "#$\n", so the reset line is appended to an open file
  // after a comment line.
  std::string before = World("").substr(0, World("").size() - 3) + "#RESETS\n* first\n";
  ExpectEveryOperation(area, before, line, "RESETS", "<none>");

  // Door numbers 6 and -1 are refused. Positions 3 (west) and -1 are refused, while 0, 1 and 2 are
  // accepted elsewhere. R refuses 7 and -1 exits even for room 4000, although D resets for a room
  // outside the area are not checked.
  struct Case {
    std::string line, op, bug;
  } cases[] = {
      {"D 0 3020 6 1", "Reading D reset", "#3020: Room 3020: Door reset specifies invalid door 6."},
      {"D 0 3020 -1 1", "Reading D reset", "#3020: Room 3020: Door reset specifies invalid door -1."},
      {"D 0 3020 3 3", "Checking for valid door position",
       "#3020: Room 3020: West door is set into invalid position 3.  Make it a door?"},
      {"D 0 3020 0 -1", "Checking for valid door position",
       "#3020: Room 3020: North door is set into invalid position -1.  Make it a door?"},
      {"R 0 3020 7", "Reading R randomize reset", "R reset specifies invalid number of exits"},
      {"R 0 4000 -1", "Reading R randomize reset", "R reset specifies invalid number of exits"},
  };
  for (const Case& c : cases) {
    // Each bad line follows a comment line in a file of its own.
    std::string text = World("#RESETS\n* first\n" + c.line + "\nS\n");
    // The error comes once the whole line is read, up to its line end.
    area.ExpectLoadError(text, Report("RESETS", "<none>", c.op, LineAt(text, text.find(c.line) + c.line.size()),
                                      c.bug));
  }
  std::string text = "#RESETS\nS\n#$\n";
  // With no #AREA section, the error is reported on the line of the #RESETS header, located just
  // past its name.
  area.ExpectLoadError(text, Report("RESETS", "<none>", "Loading resets", LineAt(text, text.find("RESETS") + 6),
                                    "There must be an #AREA section before the #RESETS section"));
  Read("#AREA ~\n" + text);  // an #AREA section with an empty name is one
}

TEST_P(ResetLoading, AnUnknownResetLetterAsksWhetherToGoOn) {
  area.services.AnswerBox(IDYES, "TAreaDocument::load_resets(): Unknown reset 'X'.  Try to continue?", "ARVEL")
      .AnswerBox(IDYES, "TAreaDocument::load_resets(): Unknown reset 's'.  Try to continue?", "ARVEL");
  // Both unknown letters are answered Yes, so each line is kept: the if-flag is skipped, and three
  // numbers plus the comment are read.
  auto doc = Read(World("#RESETS\nX 1 2 3 4 what\ns 0 1 2 3\nS\n"));
  ASSERT_EQ(doc->TheResets.size(), 2u);
  EXPECT_EQ(doc->TheResets[0]->command, 'X');
  // In "X 1 2 3 4 what", 1 is the if-flag and 2, 3 and 4 fill arg1 to arg3.
  EXPECT_EQ(doc->TheResets[0]->arg1, 2);
  EXPECT_EQ(doc->TheResets[0]->arg2, 3);
  EXPECT_EQ(doc->TheResets[0]->arg3, 4);
  EXPECT_EQ(doc->TheResets[0]->comment, "what");
  EXPECT_EQ(doc->TheResets[1]->command, 's');  // only an upper-case S ends the section
  // No ends the open with an empty report (see the document manager test).
  area.services.AnswerBox(IDNO).AnswerBox(IDOK, "", "Unhandled Exception");
  bool opened = true;
  // Answering No to the unknown letter aborts the open, so opened is cleared.
  doc = area.Open(World("#RESETS\nX 1 2 3 4\nS\n"), &opened);
  EXPECT_FALSE(opened);
  // The end of the file is no reset letter: the numbers of the line fail.
  std::string ended = World("#RESETS\n* no end");
  // The file has neither S nor "#$", so reading the if-flag at the end of the file fails, and the
  // report points at the file's last line.
  area.ExpectLoadError(ended, Report("RESETS", "<none>", "Ignoring reset if-flag", LineAt(ended, ended.size()),
                                     "Bad number format"));
}

TEST_P(ResetLoading, ShopsLinkTheirKeepers) {
  // The first shop keeps its comment with one of its two leading blanks dropped. The second names
  // keeper 4000, which is not in the area, and "0" ends the section.
  auto doc = Read(World("#SHOPS\n3000 2 3 0 0 9 150 50 6 22  the shop\n4000 1 0 0 0 0 100 100 0 23\n0\n"));
  ASSERT_EQ(doc->TheShops.size(), 2u);
  const TShopData& shop = *doc->TheShops[0];
  EXPECT_EQ(shop.AreaDoc, doc.get());
  EXPECT_EQ(shop.keeper, 3000);
  EXPECT_EQ(shop.buy_type[0], 2);
  EXPECT_EQ(shop.buy_type[1], 3);
  // The five trade types fill buy_type[0] to buy_type[4], so the 9 is the fifth.
  EXPECT_EQ(shop.buy_type[4], 9);
  EXPECT_EQ(shop.profit_buy, 150);
  EXPECT_EQ(shop.profit_sell, 50);
  EXPECT_EQ(shop.open_hour, 6);
  EXPECT_EQ(shop.close_hour, 22);
  EXPECT_EQ(shop.comment, " the shop");
  // The shop is linked to its keeper's mobile record through pShop, and mobile 3001 gets no shop.
  EXPECT_EQ(static_cast<TShopData*>(doc->get_mob_index(3000)->pShop), doc->TheShops[0]);
  EXPECT_EQ(static_cast<TShopData*>(doc->get_mob_index(3001)->pShop), nullptr);
  EXPECT_EQ(doc->TheShops[1]->keeper, 4000);  // kept with no keeper in the area
  // A section holding only the terminating 0 yields no shops.
  doc = Read(World("#SHOPS\n0\n"));
  EXPECT_TRUE(doc->TheShops.empty());

  // All five trade types share one operation name in the error reports.
  std::vector<Piece> line = {Num("3000", "Reading shopkeeper vnum"), Fixed(" ")};
  for (int i = 0; i < 5; ++i) {
    line.push_back(Num("1", "Reading shopkeeper trade types"));
    line.push_back(Fixed(" "));
  }
  std::vector<Piece> rest = {Num("120", "Reading shopkeeper profit buy %"), Fixed(" "),
                             Num("80", "Reading shopkeeper profit sell %"), Fixed(" "),
                             Num("0", "Reading shopkeeper open hour"), Fixed(" "),
                             Num("23", "Reading shopkeeper close hour"), Fixed("\n")};
  line.insert(line.end(), rest.begin(), rest.end());
  ExpectEveryOperation(area, World("").substr(0, World("").size() - 3) + "#SHOPS\n", line, "SHOPS", "<none>");
}

TEST_P(ResetLoading, SpecialsNameTheFunctionsOfMobilesOfTheArea) {
  // The quoted name is read as one word without its quotes. A comment after an unquoted name keeps
  // both its leading blanks, unlike the reset and shop comments.
  auto doc = Read(World("#SPECIALS\n* comment\nM 3000 spec_cast_mage  the mage\nM 3001 'spec thief'\nS\n"));
  TMobile* mage = doc->get_mob_index(3000);
  EXPECT_EQ(mage->spec_fun, "spec_cast_mage");
  EXPECT_EQ(mage->spec_comment, "  the mage");
  EXPECT_EQ(doc->get_mob_index(3001)->spec_fun, "spec thief");
  // Nothing follows the quoted name, so its comment is empty.
  EXPECT_EQ(doc->get_mob_index(3001)->spec_comment, "");
}

TEST_P(ResetLoading, ASpecialForAMobileNotInTheAreaIsDroppedWithAMessage) {
  const char message[] =
      "Arvel encountered an M reset for mobile 4000.  This mobile is not in the area file.  Arvel will not write "
      "this reset when this area is saved.";
  // Two answers are scripted because each line naming mobile 4000 raises its own box.
  area.services.AnswerBox(IDOK, message, "ARVEL").AnswerBox(IDOK, message, "ARVEL");
  auto doc = Read(World("#SPECIALS\nM 4000 spec_fido\nM 4000 spec_fido\nM 3000 spec_fido\nS\n"));
  auto boxes = area.services.CallsOf(Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  // This is an information box with only OK, not a question, and the line is dropped.
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONINFORMATION);
  // No mobile record is created for 4000.
  EXPECT_EQ(doc->TheMobiles.size(), 2u);
  EXPECT_EQ(doc->get_mob_index(3000)->spec_fun, "spec_fido");
  // The special for 3000 does not spill onto 3001.
  EXPECT_EQ(doc->get_mob_index(3001)->spec_fun, "");
}

TEST_P(ResetLoading, SpecialErrors) {
  // The end marker of World("") is cut so that #SPECIALS is appended inside the file.
  std::string base = World("").substr(0, World("").size() - 3) + "#SPECIALS\n";
  // Lower-case m and s are refused just like an unknown letter, because only *, M and S begin a
  // special entry.
  for (char letter : {'m', 's', 'X'}) {
    std::string text = base + "M 3000 spec_fido\n" + letter + " 3000 spec\nS\n#$\n";
    // The report points at the line of the bad letter, found from its last occurrence in the text.
    area.ExpectLoadError(text, Report("SPECIALS", "<none>", "Reading a special entry",
                                      LineAt(text, text.rfind(letter) + 1),
                                      arvel::StrFormat("Expecting *, M, or S, got '%c'", letter)));
  }
  std::string noVnum = base + "M spec\n";
  // A name where the vnum should be fails as a number.
  area.ExpectLoadError(noVnum, Report("SPECIALS", "<none>", "Reading mob vnum", LineAt(noVnum, noVnum.find("spec") + 1),
                                      "Bad number format"));
  // A 170-character name is longer than the reader accepts for one word.
  std::string longName = base + "M 3000 " + std::string(170, 'f') + "\n";
  area.ExpectLoadError(longName, Report("SPECIALS", "<none>", "Reading spec-fun name",
                                        LineAt(longName, longName.size() - 11), "Word too long"));
}

// A door reset read before its room is checked like one read after it.
TEST_P(ResetLoading, ADoorResetBeforeItsRoomIsCheckedOnceTheRoomIsRead) {
  area.ExpectLoadError("#AREA x~\n#RESETS\nD 1 1 0 3\nS\n#ROOMS\n#1\nr~\n~\n0 0 1\nD0\n~\n~\n1 -1 1\nS\n#0\n#$\n",
                       Report("RESETS", "<none>", "Checking for valid door position", 0,
                              "#1: r: North door is set into invalid position 3.  Make it a door?"));
  area.services.AnswerBox(IDYES, "#1: r: South door is set into position, but isn't a door.  Make it a door?", "ARVEL");
  // Room 1 has no exits at all, and the reset names south (2).
  auto doc = Read("#AREA x~\n#RESETS\nD 1 1 2 1\nS\n#ROOMS\n#1\nr~\n~\n0 0 1\nS\n#0\n#$\n");
  const TRoom& room = *doc->TheRooms[0];
  EXPECT_EQ(room.is_exit[2], 1);
  EXPECT_EQ(room.exit[2].exit_info, 0x1);
  EXPECT_EQ(room.exit[2].InitialPosition, doc->TheResets[0]);
  EXPECT_EQ(room.exit[2].nInitialPosition, 1);
  EXPECT_EQ(room.room_flags, 0);  // it has an exit now
}

}  // namespace
