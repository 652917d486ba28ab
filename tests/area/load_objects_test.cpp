// Reading the #OBJECTS section in both format modes: fields, value texts
// made with the type library, the light-source question, applies and extra
// descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/records/object.h"
#include "tests/area/reader_test_support.h"

namespace {

using namespace arvel::test;
using Kind = TScriptedServices::Kind;

const char kArea[] = "#AREA Zone~\n";

// Builds one object record as pieces, each Num, Txt or Flg piece naming the operation a load error
// should report there. The four values are Flg pieces, so letters in them are read as flags. An
// "A" apply and an "E" extra description follow the weight line, and the wear bits "1|8192" read
// as 8193.
std::vector<Piece> ObjectRecord(const std::string& vnum, const std::string& type, const std::string& extra,
                                const std::string (&values)[4]) {
  return {Fixed("#"), Num(vnum, "Reading object VNUM"), Fixed("\n"),
          Txt("sword long", "Reading object name"), Fixed("~\n"),
          Txt("The Sword", "Reading object short description"), Fixed("~\n"),
          Txt("a long sword lies here.", "Reading object description"), Fixed("~\n"),
          Txt("action", "Ignoring object action description"), Fixed("~\n"),
          Num(type, "Reading object item type"), Fixed(" "),
          Num(extra, "Reading object extra flags"), Fixed(" "),
          Num("1|8192", "Reading object wear position bits"), Fixed("\n"),
          Flg(values[0], "Reading object value"), Fixed(" "),
          Flg(values[1], "Reading object value"), Fixed(" "),
          Flg(values[2], "Reading object value"), Fixed(" "),
          Flg(values[3], "Reading object value"), Fixed("\n"),
          Num("12", "Reading object weight"), Fixed(" "),
          Num("300", "Ignoring object cost"), Fixed(" "),
          Num("30", "Ignoring object rent"), Fixed("\nA\n"),
          Num("18", "Reading object apply location"), Fixed(" "),
          Num("-2", "Reading object apply amount"), Fixed("\nE\n"),
          Txt("sword blade", "Reading object extra description keyword"), Fixed("~\n"),
          Txt("The blade is sharp.\r\n", "Reading object extra description"), Fixed("~\n")};
}

// Joins an object's pieces into text, with all four values zero by default.
std::string Object(int vnum, int type, int extra = 0, const std::string (&values)[4] = {"0", "0", "0", "0"}) {
  return Join(ObjectRecord(std::to_string(vnum), std::to_string(type), std::to_string(extra), values));
}

// Wraps records in an #OBJECTS section, ended by "#0" and then the end-of-file marker.
std::string Objects(const std::string& body) { return std::string(kArea) + "#OBJECTS\n" + body + "#0\n#$\n"; }

class ObjectLoading : public BothModesLoading {};

// Each ObjectLoading test runs once in each mode.
INSTANTIATE_TEST_SUITE_P(BothModes, ObjectLoading, ::testing::Values(TAreaApp::MercMode, TAreaApp::QXMode), ModeTestName);

TEST_P(ObjectLoading, ObjectFields) {
  // A weapon, type 5, whose value letters "AB" become 3 before the slot lists are applied.
  auto doc = Read(Objects(Object(3000, 5, 64, {"0", "1", "AB", "3"})));
  ASSERT_EQ(doc->TheObjects.size(), 1u);
  const TObject& o = *doc->TheObjects[0];
  EXPECT_EQ(o.AreaDoc, doc.get());
  EXPECT_EQ(o.vnum, 3000);
  EXPECT_EQ(o.name, "sword long");
  EXPECT_EQ(o.short_descr, "the Sword");  // first letter down
  EXPECT_EQ(o.description, "A long sword lies here.");  // first letter up
  EXPECT_EQ(o.item_type, 5);
  EXPECT_EQ(o.strType, "weapon");
  EXPECT_EQ(o.extra_flags, 64);
  EXPECT_EQ(o.wear_flags, 8193);
  EXPECT_EQ(o.value[0], "0");
  EXPECT_EQ(o.value[1], "1");
  EXPECT_EQ(o.value[2], "3");  // letters, then no list for the slot
  // The number 3 in slot 3 is named from the weapon's list.
  EXPECT_EQ(o.value[3], "slash");
  EXPECT_EQ(o.value[4], "");
  EXPECT_EQ(o.weight, 12);
  EXPECT_EQ(o.cost, 300);
  // Count is 100 although the record gives none.
  EXPECT_EQ(o.count, 100);
  ASSERT_EQ(o.affected.size(), 1u);
  EXPECT_EQ(o.affected[0]->location, 18);
  EXPECT_EQ(o.affected[0]->modifier, -2);
  ASSERT_EQ(o.extra_descr.size(), 1u);
  EXPECT_EQ(o.extra_descr[0]->keyword, "sword blade");
  EXPECT_EQ(o.extra_descr[0]->description, "The blade is sharp.\r\n");
}

TEST_P(ObjectLoading, AppliesAndExtrasInFileOrderUntilTheNextObject) {
  // "A" and "E" blocks may repeat in any order. Each object collects them in file order until the
  // next "#", so the second object has none. The apply values 32767 and -32768 are kept exactly.
  std::string text = "#1\nn~\ns~\nd~\n~\n13 0 0\n0 0 0 0\n1 0 0\nE\nk1~\nd1~\nA\n1 2\nA\n32767 -32768\nE\nk2~\nd2~\n"
                     "#2\nn~\ns~\nd~\n~\n13 0 0\n0 0 0 0\n1 0 0\n";
  auto doc = Read(Objects(text));
  ASSERT_EQ(doc->TheObjects.size(), 2u);
  const TObject& o = *doc->TheObjects[0];
  ASSERT_EQ(o.affected.size(), 2u);
  EXPECT_EQ(o.affected[1]->location, 32767);
  EXPECT_EQ(o.affected[1]->modifier, -32768);
  ASSERT_EQ(o.extra_descr.size(), 2u);
  EXPECT_EQ(o.extra_descr[0]->keyword, "k1");
  EXPECT_EQ(o.extra_descr[1]->description, "d2");
  EXPECT_TRUE(doc->TheObjects[1]->affected.empty());
}

TEST_P(ObjectLoading, ValuesNamedByTheListOfTheirSlotsPrompt) {
  // Type 27 has a name, and so named values, only in QX mode.
  bool gloamreach = GetParam() == TAreaApp::QXMode;
  struct Case {
    int type;
    std::string values[4];
    std::string texts[4];
    std::string typeName;
  } cases[] = {
      {2, {"12", "53", "0", "999"}, {"12", "identify", "''", "999"}, "scroll"},
      {5, {"7", "0", "0", "11"}, {"7", "0", "0", "pierce"}, "weapon"},
      {5, {"0", "0", "0", "99"}, {"0", "0", "0", "99"}, "weapon"},
      {15, {"100", "5", "3001", "0"}, {"100", "5", "3001", "0"}, "container"},  // flags stay numbers
      {17, {"10", "5", "0", "1"}, {"10", "5", "water", "1"}, "drink"},
      {99, {"1", "2", "-3", "4"}, {"1", "2", "-3", "4"}, ""},  // no such type
      {27, {"3001", "0", "0", "0"}, {"3001", "0", "0", "0"}, gloamreach ? "portal" : ""},
      {13, {"-5|3", "A|A", "e", "a"}, {"-8", "2", "1073741824", "67108864"}, "trash"},
  };
  for (const Case& c : cases) {
    auto doc = Read(Objects(Object(1, c.type, 0, c.values)));
    ASSERT_EQ(doc->TheObjects.size(), 1u);
    const TObject& o = *doc->TheObjects[0];
    EXPECT_EQ(o.strType, c.typeName) << c.type;
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(o.value[slot], c.texts[slot]) << c.type << " slot " << slot;
  }
}

// A light, type 1, with bit 0x20 set in extra flags 0x21 raises a yes/no question. Yes clears that
// bit, leaving 0x01; No keeps 0x21. The document is not marked dirty after the change.
TEST_P(ObjectLoading, AnInvisibleLightSourceAsksToBeMadeVisible) {
  const char question[] = "Object #7: light source is invisible.  Make visible?";
  area.services.AnswerBox(IDYES, question, "ARVEL");
  auto doc = Read(Objects(Object(7, 1, 0x21)));
  EXPECT_EQ(doc->TheObjects[0]->extra_flags, 0x01);
  auto boxes = area.services.CallsOf(Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_FALSE(doc->IsDirty());  // a question changes memory only

  area.services.AnswerBox(IDNO, question, "ARVEL");
  doc = Read(Objects(Object(7, 1, 0x21)));
  EXPECT_EQ(doc->TheObjects[0]->extra_flags, 0x21);

  // Not a light, or not invisible: no question.
  area.services.ClearCalls();
  // Type 2 with 0x20 set, and type 1 with only 0x40 set, show no box.
  doc = Read(Objects(Object(8, 2, 0x20) + Object(9, 1, 0x40)));
  EXPECT_TRUE(area.services.Calls().empty());
}

TEST_P(ObjectLoading, ObjectErrors) {
  const std::string zeros[4] = {"0", "0", "0", "0"};
  // Breaks the record at each piece, alone and then after an object whose short description
  // becomes the last success.
  ExpectEveryOperation(area, std::string(kArea) + "#OBJECTS\n", ObjectRecord("10", "5", "0", zeros), "OBJECTS",
                       "<none>");
  ExpectEveryOperation(area, std::string(kArea) + "#OBJECTS\n" + Object(9, 13),
                       ObjectRecord("10", "5", "0", zeros), "OBJECTS", "the Sword");
  area.ExpectLoadError(std::string(kArea) + "#OBJECTS\nX10\n",
                       Report("OBJECTS", "<none>", "Looking for a new object", 3, "Found something other than #"));
  // The repeated vnum 10 is reported on the line of the second "#10".
  std::string twice = Objects(Object(10, 13) + Object(10, 13));
  area.ExpectLoadError(twice, Report("OBJECTS", "the Sword", "Reading objects",
                                     LineAt(twice, twice.rfind("#10") + 3), "Two objects trying to use vnum #10"));
  // "f" is not a flag character. It is reported on the values line, at its own position.
  std::string f = Objects(Object(10, 13, 0, {"0", "0", "f", "0"}));
  area.ExpectLoadError(f, Report("OBJECTS", "<none>", "Reading object value",
                                 LineAt(f, f.find(" f ") + 2), "Invalid flag character"));
}

}  // namespace
