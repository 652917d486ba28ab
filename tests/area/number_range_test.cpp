// Numbers that do not fit their field are load errors that name them,
// never wrapped: a record's own vnum is 0 (the end of its section) or
// 1..32767, every other 16-bit field takes -32768..32767, a 32-bit number
// -2147483648..2147483647 and a 32-bit flag set or object value the bits 0
// to 31 (up to 4294967295) or their signed number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/records/mobile.h"
#include "area/records/number_bound.h"
#include "area/records/object.h"
#include "tests/area/reader_test_support.h"

namespace {

using namespace arvel::test;

// The #AREA header put before each section.
const char kArea[] = "#AREA Zone~\n";
// One mobile, vnum 1, so the #SPECIALS entry names a mobile of the area.
const char kMobile[] = "#MOBILES\n#1\nn~\ns~\nl~\nd~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n";

// A section in which "@" stands for the number under test.
struct Field {
  // The section name expected in the error report.
  const char* section;
  // The operation name expected in the error report when the number is refused.
  const char* op;
  std::string text;
  // Marks a field checked only in QXMode and skipped in MercMode.
  bool gloamreachOnly = false;
};

// Each record's own vnum is the only field with the range 1 to 32767, where 0 ends the section.
std::vector<Field> VnumFields() {
  return {
      {"MOBILES", "Reading mobile vnum", "#MOBILES\n#@\nn~\ns~\nl~\nd~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n"},
      {"OBJECTS", "Reading object VNUM", "#OBJECTS\n#@\no~\ns~\nd~\n~\n13 0 0\n0 0 0 0\n1 0 0\n#0\n"},
      {"ROOMS", "Reading room VNUM", "#ROOMS\n#@\nr~\n~\n0 0 1\nS\n#0\n"},
  };
}

std::vector<Field> ShortFields() {
  // Record heads shared by several fields, so each text only has to vary the line holding "@".
  const std::string mob = "#MOBILES\n#1\nn~\ns~\nl~\nd~\n";
  const std::string obj = "#OBJECTS\n#1\no~\ns~\nd~\n~\n";
  const std::string room = "#ROOMS\n#1\nr~\n~\n0 0 1\n";
  const std::string shop = "#SHOPS\n";
  return {
      {"HELPS", "Reading help level", "#HELPS\n@ key~\ntext~\n0 $~\n"},
      {"MOBILES", "Reading mobile alignment", mob + "0 0 @ S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n"},
      {"MOBILES", "Reading mobile level", mob + "0 0 0 S\n@ 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n"},
      {"MOBILES", "Reading spell level", mob + "0 0 0 C\n1 @ 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n", true},
      {"MOBILES", "Reading mobile sex", mob + "0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 @\n#0\n"},
      {"MOBPROGS", "Reading a VNUM to attach MOBprogram", "#MOBPROGS\nM @ x.prg\nS\n"},
      {"OBJECTS", "Reading object item type", obj + "@ 0 0\n0 0 0 0\n1 0 0\n#0\n"},
      {"OBJECTS", "Reading object apply location", obj + "13 0 0\n0 0 0 0\n1 0 0\nA\n@ 1\n#0\n"},
      {"OBJECTS", "Reading object apply amount", obj + "13 0 0\n0 0 0 0\n1 0 0\nA\n1 @\n#0\n"},
      {"ROOMS", "Reading room sector type", "#ROOMS\n#1\nr~\n~\n0 0 @\nS\n#0\n"},
      {"ROOMS", "Reading door number", room + "D@\n~\n~\n0 -1 1\nS\n#0\n"},
      {"ROOMS", "Reading door key vnum", room + "D0\n~\n~\n0 @ 1\nS\n#0\n"},
      {"ROOMS", "Reading exit 'to room'", room + "D0\n~\n~\n0 -1 @\nS\n#0\n"},
      {"RESETS", "Reading reset arg1", "#RESETS\nO 1 @ 1 1\nS\n"},
      {"RESETS", "Reading reset arg2", "#RESETS\nO 1 1 @ 1\nS\n"},
      {"RESETS", "Reading reset arg3", "#RESETS\nO 1 1 1 @\nS\n"},
      {"SHOPS", "Reading shopkeeper vnum", shop + "@ 0 0 0 0 0 100 100 0 23\n0\n"},
      {"SHOPS", "Reading shopkeeper trade types", shop + "1 0 0 0 0 @ 100 100 0 23\n0\n"},
      {"SHOPS", "Reading shopkeeper profit buy %", shop + "1 0 0 0 0 0 @ 100 0 23\n0\n"},
      {"SHOPS", "Reading shopkeeper profit sell %", shop + "1 0 0 0 0 0 100 @ 0 23\n0\n"},
      {"SHOPS", "Reading shopkeeper open hour", shop + "1 0 0 0 0 0 100 100 @ 23\n0\n"},
      {"SHOPS", "Reading shopkeeper close hour", shop + "1 0 0 0 0 0 100 100 0 @\n0\n"},
      {"SPECIALS", "Reading mob vnum", std::string(kMobile) + "#SPECIALS\nM @ spec_x\nS\n"},
  };
}

// Only the first "@" is replaced, and the result gets the #AREA header and the file end.
std::string Filled(const std::string& text, const std::string& number) {
  std::string filled = text;
  filled.replace(filled.find('@'), 1, number);
  return std::string(kArea) + filled + "#$\n";
}

class NumberRange : public BothModesLoading {
 protected:
  void ExpectRefused(const Field& field, const std::string& number, const std::string& bug) {
    SCOPED_TRACE(std::string(field.op) + " " + number);
    std::string file = Filled(field.text, number);
    // The number is searched for past the header, and the report line is the line where the number
    // ends.
    int line = LineAt(file, file.find(number, std::string(kArea).size()) + number.size());
    area.ExpectLoadError(file, Report(field.section, "<none>", field.op, line, bug));
  }
};

INSTANTIATE_TEST_SUITE_P(BothModes, NumberRange, ::testing::Values(TAreaApp::MercMode, TAreaApp::QXMode),
                         ModeTestName);

TEST_P(NumberRange, RecordVnumsOutsideOneTo32767AreRefused) {
  struct Refused {
    const char* number;
    const char* shown;
  };
  // The "|" parts are added, not OR-ed: "1|32767" makes 32768 even though their bitwise OR is
  // 32767, so the sum is what is shown.
  const Refused refused[] = {{"32768", "32768"},   {"65536", "65536"},           {"99999", "99999"},
                             {"-1", "-1"},         {"-32768", "-32768"},         {"4294967297", "4294967297"},
                             {"1|32767", "32768"},
                             // Past what the reader counts, the number is shown as it stands.
                             {"-99999999999999999999", "-99999999999999999999"}};
  for (const Field& field : VnumFields()) {
    // Every value is refused the same way for mobiles, objects and rooms.
    for (const Refused& r : refused) ExpectRefused(field, r.number, std::string("Vnum ") + r.shown + " is outside 1 to 32767");
    // The whole range opens, and 0 still ends the section.
    for (const char* number : {"1", "32767"}) {
      SCOPED_TRACE(std::string(field.op) + " " + number);
      Read(Filled(field.text, number));
    }
    // A signed zero ends the section just like a plain 0.
    for (const char* number : {"0", "-0", "+0"}) {
      SCOPED_TRACE(std::string(field.op) + " " + number);
      // The section holds only the zero record, so nothing else can fail.
      Read(std::string(kArea) + "#" + field.section + "\n#" + number + "\n#$\n");
    }
  }
}

TEST_P(NumberRange, SixteenBitFieldsRefuseWhatDoesNotFit) {
  for (const Field& field : ShortFields()) {
    if (field.gloamreachOnly && GetParam() != TAreaApp::QXMode) continue;
    // One past each end of the 16-bit range.
    ExpectRefused(field, "32768", "Number 32768 is outside -32768 to 32767");
    ExpectRefused(field, "-32769", "Number -32769 is outside -32768 to 32767");
    // A number that 32 bits would wrap into range is refused as it stands.
    ExpectRefused(field, "4294967297", "Number 4294967297 is outside -32768 to 32767");
    // Past what the reader counts, the number is shown as it stands.
    ExpectRefused(field, "99999999999999999999999", "Number 99999999999999999999999 is outside -32768 to 32767");
    // 30000|3000 adds up to 33000, which is refused, whereas their bitwise OR (32696) would fit.
    ExpectRefused(field, "30000|3000", "Number 33000 is outside -32768 to 32767");
  }
}

// The 32-bit fields that are kept: numbers within kLongBound, flag sets and
// object values within kFlagsBound (bits 0 to 31, or their signed number).
struct WideField {
  Field field;
  TNumberBound bound;
};

std::vector<WideField> WideFields() {
  const std::string mob = "#MOBILES\n#1\nn~\ns~\nl~\nd~\n";
  const std::string obj = "#OBJECTS\n#1\no~\ns~\nd~\n~\n";
  const std::string room = "#ROOMS\n#1\nr~\n~\n0 0 1\n";
  // Hit roll, armor class, dice, gold, weight, cost and the lock code take the signed 32-bit
  // range. Flag sets and object values take the flag range. Fields whose operation says skipped or
  // ignored are still range-checked.
  return {
      {{"MOBILES", "Reading mobile ACT_xxx bit flags", mob + "@ 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n"}, kFlagsBound},
      {{"MOBILES", "Reading mobile AFF_xxx bit flags", mob + "0 @ 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n"}, kFlagsBound},
      {{"MOBILES", "Reading mobile hit roll", mob + "0 0 0 S\n1 @ 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n"}, kLongBound},
      {{"MOBILES", "Reading mobile armor class", mob + "0 0 0 S\n1 0 @ 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n"}, kLongBound},
      {{"MOBILES", "Reading mobile hit dice", mob + "0 0 0 S\n1 0 0 @d1+1 1d1+1\n0 0\n8 8 1\n#0\n"}, kLongBound},
      {{"MOBILES", "Reading mobile hit dice size", mob + "0 0 0 S\n1 0 0 1d@+1 1d1+1\n0 0\n8 8 1\n#0\n"}, kLongBound},
      {{"MOBILES", "Reading mobile hit point bonus", mob + "0 0 0 S\n1 0 0 1d1+@ 1d1+1\n0 0\n8 8 1\n#0\n"}, kLongBound},
      {{"MOBILES", "Reading mobile damage dice", mob + "0 0 0 S\n1 0 0 1d1+1 @d1+1\n0 0\n8 8 1\n#0\n"}, kLongBound},
      {{"MOBILES", "Reading mobile damage dice size", mob + "0 0 0 S\n1 0 0 1d1+1 1d@+1\n0 0\n8 8 1\n#0\n"}, kLongBound},
      {{"MOBILES", "Reading mobile damage bonus", mob + "0 0 0 S\n1 0 0 1d1+1 1d1+@\n0 0\n8 8 1\n#0\n"}, kLongBound},
      {{"MOBILES", "Skipping mobile gold amount", mob + "0 0 0 S\n1 0 0 1d1+1 1d1+1\n@ 0\n8 8 1\n#0\n"}, kLongBound},
      {{"OBJECTS", "Reading object extra flags", obj + "13 @ 0\n0 0 0 0\n1 0 0\n#0\n"}, kFlagsBound},
      {{"OBJECTS", "Reading object wear position bits", obj + "13 0 @\n0 0 0 0\n1 0 0\n#0\n"}, kFlagsBound},
      {{"OBJECTS", "Reading object value", obj + "13 0 0\n0 0 @ 0\n1 0 0\n#0\n"}, kFlagsBound},
      {{"OBJECTS", "Reading object weight", obj + "13 0 0\n0 0 0 0\n@ 0 0\n#0\n"}, kLongBound},
      {{"OBJECTS", "Ignoring object cost", obj + "13 0 0\n0 0 0 0\n1 @ 0\n#0\n"}, kLongBound},
      {{"ROOMS", "Reading room flags", "#ROOMS\n#1\nr~\n~\n0 @ 1\nS\n#0\n"}, kFlagsBound},
      {{"ROOMS", "Reading 'locks' value", room + "D0\n~\n~\n@ -1 1\nS\n#0\n"}, kLongBound},
  };
}

TEST_P(NumberRange, ThirtyTwoBitFieldsRefuseWhatDoesNotFit) {
  for (const WideField& wide : WideFields()) {
    const Field& field = wide.field;
    // The expected text is built from the bound itself, as " is outside <low> to <high>".
    const std::string range = " is outside " + std::to_string(wide.bound.low) + " to " + std::to_string(wide.bound.high);
    // One past each end, plus 99999999999, which no 32-bit field holds.
    for (int64_t number : {wide.bound.high + 1, wide.bound.low - 1, int64_t{99999999999}})
      ExpectRefused(field, std::to_string(number), "Number " + std::to_string(number) + range);
    ExpectRefused(field, "99999999999999999999999", "Number 99999999999999999999999" + range);
    // 2147483647 plus the bound's high end lies past that end for both bounds.
    ExpectRefused(field, "2147483647|" + std::to_string(wide.bound.high),
                  "Number " + std::to_string(wide.bound.high + 2147483647) + range);
    // Both ends open.
    for (int64_t number : {wide.bound.low, wide.bound.high}) {
      SCOPED_TRACE(std::string(field.op) + " " + std::to_string(number));
      Read(Filled(field.text, std::to_string(number)));
    }
  }
}

TEST_P(NumberRange, AFlagSetOrValuePastBit30KeepsItsBits) {
  // Values at the top of the flag range are kept as signed 32-bit numbers.
  auto doc = Read(std::string(kArea) +
                  "#MOBILES\n#1\nn~\ns~\nl~\nd~\n4294967295 2147483648 0 S\n1 2147483647 -2147483648 1d1+1 1d1+1\n99999 0\n"
                  "8 8 1\n#0\n#OBJECTS\n#1\no~\ns~\nd~\n~\n13 0 0\n1|2147483648 0 0 0\n1 0 0\n#0\n#$\n");
  ASSERT_EQ(doc->TheMobiles.size(), 1u);
  // 4294967295, with all 32 bits set, is stored as -1, and 2147483648 as INT32_MIN.
  EXPECT_EQ(doc->TheMobiles[0]->act, -1);
  EXPECT_EQ(doc->TheMobiles[0]->affected_by, INT32_MIN);
  // The two ends of the signed range are kept as read.
  EXPECT_EQ(doc->TheMobiles[0]->hitroll, INT32_MAX);
  EXPECT_EQ(doc->TheMobiles[0]->ac, INT32_MIN);
  // The gold field keeps 99999 although its operation name says it is skipped.
  EXPECT_EQ(doc->TheMobiles[0]->gold, 99999);
  ASSERT_EQ(doc->TheObjects.size(), 1u);
  // "1|2147483648" adds up to 2147483649, which is stored as the signed number -2147483647 in the
  // value's text.
  EXPECT_EQ(doc->TheObjects[0]->value[0], "-2147483647");
}

}  // namespace
