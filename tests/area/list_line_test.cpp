// The list lines records render through GetName, and the plain-text exports.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "area/area_document.h"
#include "area/records/exit.h"
#include "area/records/help_data.h"
#include "area/records/mob_prog_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "tests/area/record_builders.h"

using namespace std::string_literals;

namespace {

// The buffer is one byte longer than the length handed to GetName and is filled with 0x7f. If that
// extra byte changes, GetName wrote past the length it was given.
std::string Line(const TMercObj& record, int length = 512) {
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\x7f');
  record.GetName(buffer.data(), length);
  EXPECT_EQ(buffer[static_cast<size_t>(length)], '\x7f') << "wrote past the length";
  // The result runs up to the first zero byte, which GetName must place within the length.
  return buffer.data();
}

// An opened area with one room, object and mobile of each interesting kind.
struct AreaFixture : arvel::test::RecordArea {
  void SetUp() override {
    doc.fIsOpen = 1;
    // Rooms 3001 and 3002, objects 3100 and 3101 and mobile 3000 are the records the reset and
    // shop lines below name. Vnums such as 3099, 3199 and 3999 are left absent on purpose, to get
    // the unknown-record text.
    AddRoom(3001, "The Hall");
    AddRoom(3002, "The Kitchen");
    AddObject(3100, "a long sword", 0);
    AddObject(3101, "a chest", 0);
    AddMobile(3000, "the wizard", 0, 0);
  }
};

TEST_F(AreaFixture, RoomHelpAndMobProgLines) {
  THelpData help(&doc);
  help.keyword = "MAGIC SPELLS";
  THelpData levelled(&doc);
  levelled.level = 52;
  levelled.keyword = "IMM";
  TMobProgData prog(&doc);
  prog.type = "greet_prog";
  prog.arglist = "100";
  prog.comlist = "say hi";
  TMobProgData empty(&doc);

  EXPECT_EQ(Line(*doc.TheRooms[0]), "#3001: The Hall");
  // A help whose level was never set shows -1 before its keyword.
  EXPECT_EQ(Line(help), "-1: MAGIC SPELLS");
  EXPECT_EQ(Line(levelled), "52: IMM");
  EXPECT_EQ(Line(prog), "greet_prog 100 say hi");
  // An empty prog still prints its three fields joined by single spaces, giving two spaces.
  EXPECT_EQ(Line(empty), "  ");
  TRoom fresh(&doc);
  // A fresh room shows vnum -1 and an empty name; a default exit shows nothing at all.
  EXPECT_EQ(Line(fresh), "#-1: ");
  EXPECT_EQ(Line(TExit()), "");
}

TEST_F(AreaFixture, ObjectTagsFollowTheExtraFlagsInTheirOrder) {
  struct Case {
    int32_t flags;
    const char* line;
  } cases[] = {
      {0, "#3200: a gem"},
      {0x61, "#3200: (Invis) (Magical) (Glowing) a gem"},
      {0x2, "#3200: (Humming) a gem"},
      {0x8000, "#3200: (Shadowplane) a gem"},
      {0x8063, "#3200: (Invis) (Magical) (Glowing) (Humming) (Shadowplane) a gem"},
      {0x4 | 0x10 | 0x80 | 0x10000, "#3200: a gem"},
      {int32_t(0xFFFFFFFFu), "#3200: (Invis) (Magical) (Glowing) (Humming) (Shadowplane) a gem"},
  };
  // The tag order is fixed, whatever the bits. 0x61 sets three bits and gives Invis, Magical,
  // Glowing; 0x8063 adds Humming and Shadowplane. Bits 0x4, 0x10, 0x80 and 0x10000 give no tag,
  // and all bits set gives just the five tags.
  for (const Case& c : cases) {
    TObject obj(&doc);
    obj.vnum = 3200;
    obj.short_descr = "a gem";
    obj.extra_flags = c.flags;
    EXPECT_EQ(Line(obj), c.line) << std::hex << c.flags;
  }
}

TEST_F(AreaFixture, MobileTagsFollowAffectsAndAlignment) {
  struct Case {
    int32_t affectedBy;
    int16_t alignment;
    const char* line;
  } cases[] = {
      {0, 0, "#3050: the guard"},
      {0, -350, "#3050: (Red Aura) the guard"},
      {0, -349, "#3050: the guard"},
      {0, 349, "#3050: the guard"},
      {0, 350, "#3050: (Blue Aura) the guard"},
      {0, -1000, "#3050: (Red Aura) the guard"},
      {0x2 | 0x10000, 0, "#3050: (Invis) (Hide) the guard"},
      {0x100000, 0, "#3050: (Translucent) the guard"},
      {0x100, 0, "#3050: (Pink Aura) the guard"},
      {0x80, 1000, "#3050: (Blue Aura) (White Aura) the guard"},
      {0x2 | 0x10000 | 0x100000 | 0x100 | 0x80, -350,
       "#3050: (Invis) (Hide) (Translucent) (Pink Aura) (Red Aura) (White Aura) the guard"},
      {0x1 | 0x4 | 0x20 | 0x40, 0, "#3050: the guard"},
  };
  // Alignment -350 or below gives Red Aura and 350 or above gives Blue Aura; -349 to 349 gives
  // neither. The aura tag comes after Invis, Hide, Translucent and Pink Aura, and before White
  // Aura (0x80).
  for (const Case& c : cases) {
    TMobile mob(&doc);
    mob.vnum = 3050;
    mob.short_descr = "the guard";
    mob.affected_by = c.affectedBy;
    mob.alignment = c.alignment;
    EXPECT_EQ(Line(mob), c.line) << std::hex << c.affectedBy << std::dec << " " << c.alignment;
  }
}

TEST_F(AreaFixture, ShopLineIsItsKeepersLineWhenTheKeeperIsHere) {
  // The keeper gets an Invis tag, so the shop line proves it copies the keeper's whole line, tags
  // included.
  doc.TheMobiles[0]->affected_by = 0x2;
  TShopData shop(&doc);
  shop.keeper = 3000;
  EXPECT_EQ(Line(shop), Line(*doc.TheMobiles[0]));
  EXPECT_EQ(Line(shop), "#3000: (Invis) the wizard");
  // With length 8, the keeper's line is cut to its first 7 characters plus the terminator.
  EXPECT_EQ(Line(shop, 8), "#3000: ");

  shop.keeper = 3001;  // a room's vnum, not a mobile's
  // When no mobile of the document has the keeper's vnum, the line is the vnum followed by a fixed
  // note. A fresh shop (vnum -1) and a shop with no document get the same form.
  EXPECT_EQ(Line(shop), "#3001 (Shopkeeper is not a member of this zone)");
  TShopData fresh(&doc);
  EXPECT_EQ(Line(fresh), "#-1 (Shopkeeper is not a member of this zone)");
  TShopData homeless(nullptr);
  homeless.keeper = 3000;
  EXPECT_EQ(Line(homeless), "#3000 (Shopkeeper is not a member of this zone)");
}

TEST_F(AreaFixture, ResetLinesNameTheRecordsTheyReferTo) {
  struct Case {
    char command;
    int16_t a1, a2, a3;
    const char* comment;
    const char* line;
  } cases[] = {
      {'*', 0, 0, 0, "* the guards", "* the guards"},
      {'*', 0, 0, 0, "", ""},
      {'M', 3000, 2, 3001, " wizard", "#3000: the wizard to #3001: The Hall (2) wizard"},
      {'M', 3000, 1, 3099, "", "#3000: the wizard to #3099: ??? (1)"},
      {'M', 3999, 1, 3001, "", "#3999: ??? to #3001: The Hall (1)"},
      {'O', 3100, 7, 3002, " sword", "#3100: a long sword to #3002: The Kitchen sword"},
      {'P', 3100, 0, 3101, "", "#3101: a chest contains a #3100: a long sword"},
      {'P', 3100, 0, 3199, "", "#3199: ??? contains a #3100: a long sword"},
      {'G', 3100, 5, 0, "", "Inventory: #3100: a long sword (Limit: 5)"},
      {'E', 3100, 5, 16, " wielded", "Wields/Wears a #3100: a long sword at 16 (Limit: 5) wielded"},
      {'E', 3000, 5, 16, "", "Wields/Wears a #3000: ??? at 16 (Limit: 5)"},
      {'C', 0, 3, 0, "", "Inventory: RANDOM WEAPON (3)"},
      {'C', 3, 1, 0, "", "Inventory: RANDOM MISC (1)"},
      {'F', 1, 2, 0, " armour", "Wears/Wields: RANDOM ARMOR (2) armour"},
      {'F', 2, 0, 0, "", "Wears/Wields: RANDOM POTION (0)"},
      {'C', 4, 1, 0, "", "Inventory: RANDOM 4 (1)"},
      {'F', -1, 1, 0, "", "Wears/Wields: RANDOM -1 (1)"},
      {'D', 3001, 0, 2, "", "Room #3001: The Hall Door 0 is 2"},
      {'D', -1, 5, 1, "", "Room #-1: ??? Door 5 is 1"},
      {'R', 3002, 4, 0, " maze", "Room #3002: The Kitchen Random doors 0-4 maze"},
      {'X', 1, 2, 3, "rest", "UNKNOWN RESET X (1, 2, 3) rest"},
      {'m', -32768, 32767, 0, "", "UNKNOWN RESET m (-32768, 32767, 0) "},
  };
  for (const Case& c : cases) {
    TReset* line = AddReset(c.command, c.a1, c.a2, c.a3, c.comment);
    EXPECT_EQ(Line(*line), c.line) << c.command;
  }
}

TEST_F(AreaFixture, MobileResetRendersItsOwnMLine) {
  // A mobile reset goes into both TheResets and TheMobResets, as the document's links require. Its
  // worn E line is added only to show that such a line does not appear in the M line.
  auto* mob = new TMobReset(&doc);
  mob->arg1 = 3000;
  mob->arg2 = 1;
  mob->arg3 = 3002;
  mob->comment = " cook";
  doc.TheResets.push_back(mob);
  doc.TheMobResets.push_back(mob);
  mob->Wields.push_back(AddReset('E', 3100, 5, 16));
  // Even when viewed through its TReset base, the record gives only its own M line.
  const TReset& asLine = *mob;
  EXPECT_EQ(Line(asLine), "#3000: the wizard to #3002: The Kitchen (1) cook");
}

TEST_F(AreaFixture, ResetLinesOfNoDocumentNameNothing) {
  TReset line(nullptr);
  line.command = 'O';
  line.arg1 = 3100;
  line.arg3 = 3001;
  EXPECT_EQ(Line(line), "#3100: ??? to #3001: ???");
}

TEST_F(AreaFixture, LinesAreCutToTheLengthAndAlwaysTerminated) {
  const TRoom& room = *doc.TheRooms[0];  // "#3001: The Hall", 15 characters
  struct Case {
    int length;
    const char* line;
  } cases[] = {{1, ""}, {2, "#"}, {7, "#3001:"}, {15, "#3001: The Hal"}, {16, "#3001: The Hall"}};
  // The length counts the terminator. 16 fits all 15 characters, 15 drops the last one, and 1
  // leaves only the terminator.
  for (const Case& c : cases) EXPECT_EQ(Line(room, c.length), c.line) << c.length;

  char untouched[4] = {'a', 'b', 'c', '\0'};
  // A length of 0 writes nothing, not even a terminator.
  room.GetName(untouched, 0);
  EXPECT_STREQ(untouched, "abc");

  TReset* line = AddReset('O', 3100, 0, 3001, " comment");
  // The cut applies to the whole line, including the referenced object's name: length 10 keeps 9
  // characters.
  EXPECT_EQ(Line(*line, 10), "#3100: a ");
  TObject* obj = doc.TheObjects[0];
  obj->extra_flags = 0x61;
  // Tags count toward the length like any other text: 11 characters survive here, and 13 in the
  // next case.
  EXPECT_EQ(Line(*obj, 12), "#3100: (Inv");
  TMobile* mob = doc.TheMobiles[0];
  mob->alignment = 500;
  EXPECT_EQ(Line(*mob, 14), "#3000: (Blue ");
}

TEST_F(AreaFixture, AReferencedRecordsLineInsideAResetLineIsAtMost511Characters) {
  std::string longName(600, 'w');
  doc.TheMobiles[0]->short_descr = longName;
  TReset* line = AddReset('M', 3000, 2, 3001, " end");
  // The referenced mobile's line is cut to 511 characters before the rest of the reset line is
  // added, even when the outer buffer is 2048 long.
  std::string mobLine = ("#3000: " + longName).substr(0, 511);
  EXPECT_EQ(Line(*line, 2048), mobLine + " to #3001: The Hall (2) end");
  // Length 512 holds 511 characters and a terminator, so the embedded mobile line alone fills it.
  EXPECT_EQ(Line(*line, 512), mobLine);

  // The shop hands its own buffer to the keeper: no 511 cut of its own.
  TShopData shop(&doc);
  shop.keeper = 3000;
  // The result here is 7 + 600 = 607 characters, which is past the 511 that a reset line allows.
  EXPECT_EQ(Line(shop, 2048), "#3000: " + longName);
}

// ---- Text export --------------------------------------------------------------

TEST(TextExport, RoomNameDescriptionAndExtraDescriptions) {
  // A room with no document exports only its own fields.
  TRoom room(nullptr);
  room.name = "The Hall";
  room.description = "A hall.\r\nWide.\r\n";
  std::string text = "before|";
  room.RoomToText(text);
  // The export appends to the text rather than replacing it. A CRLF is added after the description
  // even when the description already ends with one, and then an empty line closes the room.
  EXPECT_EQ(text, "before|The Hall\r\nA hall.\r\nWide.\r\n\r\n\r\n");

  auto* sign = new TExtraDescr;
  sign->keyword = "sign";
  sign->description = "It reads: welcome.";
  auto* floor = new TExtraDescr;
  floor->keyword = "floor";
  floor->description = "Stone.\r\n";
  room.extra_descr = {sign, floor};
  text.clear();
  room.RoomToText(text);
  // Keywords are not exported. Each extra description gets its own CRLF, added even to one that
  // already ends with CRLF, and one empty line ends the room.
  EXPECT_EQ(text,
            "The Hall\r\nA hall.\r\nWide.\r\n\r\nIt reads: welcome.\r\nStone.\r\n\r\n\r\n");
}

TEST(TextExport, RoomWithoutExtraDescriptionsEndsInOneEmptyLine) {
  TRoom room(nullptr);
  room.name = "Hall";
  room.description = "Big";
  std::string text;
  room.RoomToText(text);
  EXPECT_EQ(text, "Hall\r\nBig\r\n\r\n");
}

TEST(TextExport, ObjectShortAndLongDescriptionAndExtraDescriptions) {
  TObject obj(nullptr);
  obj.name = "sword";
  obj.short_descr = "a sword";
  obj.description = "A sword lies here.";
  std::string text;
  obj.ObjToText(text);
  // The object's name is not exported, only the short and long descriptions, each followed by
  // CRLF, then an empty line.
  EXPECT_EQ(text, "a sword\r\nA sword lies here.\r\n\r\n");

  auto* ed = new TExtraDescr;
  ed->keyword = "blade";
  ed->description = "Sharp.";
  obj.extra_descr.push_back(ed);
  text.clear();
  obj.ObjToText(text);
  // The extra description goes between the long description and the closing empty line.
  EXPECT_EQ(text, "a sword\r\nA sword lies here.\r\nSharp.\r\n\r\n");
}

TEST(TextExport, MobileLookAndLongDescription) {
  TMobile mob(nullptr);
  mob.short_descr = "the wizard";
  mob.long_descr = "A wizard is here.\r\n";
  mob.description = "Wise.\r\n";
  std::string text;
  mob.MobileToText(text);
  // The short description is not exported. The look text comes first, then an empty line, then the
  // long description and two CRLFs.
  EXPECT_EQ(text, "Wise.\r\n\r\nA wizard is here.\r\n\r\n\r\n");
}

TEST(TextExport, ExportsContinueWhereThePreviousEnded) {
  TMobile mob(nullptr);
  mob.description = "m";
  mob.long_descr = "l";
  TObject obj(nullptr);
  obj.short_descr = "s";
  obj.description = "d";
  TRoom room(nullptr);
  room.name = "n";
  room.description = std::string("x\0y", 3);  // bytes are copied as stored
  std::string text;
  mob.MobileToText(text);
  obj.ObjToText(text);
  room.RoomToText(text);
  // Each export continues right after the previous one's closing line breaks, with nothing added
  // between them. The embedded zero byte also survives, because the compared string is built with
  // its full length.
  EXPECT_EQ(text, "m\r\nl\r\n\r\ns\r\nd\r\n\r\nn\r\nx\0y\r\n\r\n"s);
}

}  // namespace
