// The built-in libraries of both format modes, checked row by row against
// tables written out here on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/library/obj_type_library.h"
#include "tests/support/test_support.h"

namespace {

// One expected value slot of a type: the text Prompt returns for it and the number Kind returns.
// The unused slots in these tables are written as an empty prompt with kind -1, though money keeps
// its "gold" prompt with kind -1.
struct Slot {
  std::string prompt;
  int kind;
};

// Expected row for one object type: the name the library keys it by, the number it must hold in
// nMercType, and the four slots ExpectTypes compares in order.
struct TypeRow {
  std::string name;
  int number;
  std::vector<Slot> slots;  // slots 0 to 3; slot 4 is never used
};

// Expected entry of a named list, pairing the text found in strRom with the number found in nMerc.
struct ListRow {
  std::string name;
  int32_t number;
};

// Expected entry of a flag set: the bit value found in nFlag and the name found in strName.
struct FlagRow {
  int32_t flag;
  std::string name;
};

// place is the entry's 1-based position. SpellList checks it against the row's index, so a row
// added or dropped by mistake fails at that row instead of silently shifting every later
// comparison.
struct SpellRow {
  int place;
  std::string name;
  int32_t number;
};

// Merc types in the order the library's Types() walks them. ExpectTypes pairs the two by position,
// so the order here matters as much as the contents. The numbers skip values such as 6, 7 and 11,
// which MercItemTypesWithoutName expects to map to no name.
const std::vector<TypeRow> kMercTypes = {
    {"light", 1, {{"", -1}, {"", -1}, {"hours", WORD_TYPE}, {"", -1}}},
    {"scroll", 2, {{"level", WORD_TYPE}, {"spell", LIST_TYPE}, {"spell", LIST_TYPE}, {"spell", LIST_TYPE}}},
    {"wand", 3, {{"level", WORD_TYPE}, {"max-charges", WORD_TYPE}, {"charges", WORD_TYPE}, {"spell", LIST_TYPE}}},
    {"staff", 4, {{"level", WORD_TYPE}, {"max-charges", WORD_TYPE}, {"charges", WORD_TYPE}, {"spell", LIST_TYPE}}},
    {"weapon", 5, {{"", -1}, {"", -1}, {"", -1}, {"weapon-type", LIST_TYPE}}},
    {"treasure", 8, {{"", -1}, {"", -1}, {"", -1}, {"", -1}}},
    {"armor", 9, {{"", -1}, {"", -1}, {"", -1}, {"", -1}}},
    {"potion", 10, {{"level", WORD_TYPE}, {"spell", LIST_TYPE}, {"spell", LIST_TYPE}, {"spell", LIST_TYPE}}},
    {"furniture", 12, {{"", -1}, {"", -1}, {"", -1}, {"", -1}}},
    {"trash", 13, {{"", -1}, {"", -1}, {"", -1}, {"", -1}}},
    {"container", 15, {{"weight-ttl", WORD_TYPE}, {"cont-flags", FLAG_TYPE}, {"key-vnum", WORD_TYPE}, {"", -1}}},
    {"drink", 17,
     {{"max-amount", WORD_TYPE}, {"curr-amount", WORD_TYPE}, {"liquid", LIST_TYPE}, {"drink-flags", FLAG_TYPE}}},
    {"key", 18, {{"", -1}, {"", -1}, {"", -1}, {"", -1}}},
    {"food", 19, {{"hours-full", WORD_TYPE}, {"", -1}, {"", -1}, {"poison-flag", WORD_TYPE}}},
    {"money", 20, {{"gold", -1}, {"", -1}, {"", -1}, {"", -1}}},
    {"boat", 22, {{"", -1}, {"", -1}, {"", -1}, {"", -1}}},
    {"npc_corpse", 23, {{"", -1}, {"", -1}, {"", -1}, {"", -1}}},
    {"fountain", 25, {{"", -1}, {"", -1}, {"", -1}, {"", -1}}},
    {"pill", 26, {{"level", WORD_TYPE}, {"spell", LIST_TYPE}, {"spell", LIST_TYPE}, {"spell", LIST_TYPE}}},
};

// Spell list in library order. The last row pairs the two-quote text with number 0, the entry
// EmptySpellTranslatesBothWays converts in both directions.
const std::vector<SpellRow> kSpells = {
    {1, "acid blast", 70},
    {2, "armor", 1},
    {3, "bless", 3},
    {4, "blindness", 4},
    {5, "burning hands", 5},
    {6, "call lightning", 6},
    {7, "cause critical", 63},
    {8, "cause light", 62},
    {9, "cause serious", 64},
    {10, "change sex", 82},
    {11, "charm person", 7},
    {12, "chill touch", 8},
    {13, "colour spray", 10},
    {14, "continual light", 57},
    {15, "control weather", 11},
    {16, "create food", 12},
    {17, "create rose", 511},
    {18, "create spring", 80},
    {19, "create water", 13},
    {20, "cure blindness", 14},
    {21, "cure critical", 15},
    {22, "cure disease", 501},
    {23, "cure light", 16},
    {24, "cure poison", 43},
    {25, "cure serious", 61},
    {26, "curse", 17},
    {27, "detect evil", 18},
    {28, "detect hidden", 44},
    {29, "detect invis", 19},
    {30, "detect magic", 20},
    {31, "detect poison", 21},
    {32, "dispel evil", 22},
    {33, "dispel magic", 59},
    {34, "earthquake", 23},
    {35, "enchant weapon", 24},
    {36, "energy drain", 25},
    {37, "faerie fire", 72},
    {38, "faerie fog", 73},
    {39, "fireball", 26},
    {40, "flamestrike", 65},
    {41, "fly", 56},
    {42, "gate", 83},
    {43, "giant strength", 39},
    {44, "harm", 27},
    {45, "heal", 28},
    {46, "heat metal", 516},
    {47, "holy word", 506},
    {48, "identify", 53},
    {49, "infravision", 77},
    {50, "invisibility", 29},
    {51, "know alignment", 58},
    {52, "lightning bolt", 30},
    {53, "locate object", 31},
    {54, "magic missile", 32},
    {55, "mass invis", 69},
    {56, "pass door", 74},
    {57, "poison", 33},
    {58, "protection evil", 34},
    {59, "refresh", 81},
    {60, "remove curse", 35},
    {61, "sanctuary", 36},
    {62, "shield", 67},
    {63, "shocking grasp", 53},
    {64, "sleep", 38},
    {65, "stone skin", 66},
    {66, "summon", 40},
    {67, "teleport", 2},
    {68, "ventriloquate", 41},
    {69, "weaken", 68},
    {70, "word of recall", 42},
    {71, "acid breath", 200},
    {72, "fire breath", 201},
    {73, "frost breath", 202},
    {74, "gas breath", 203},
    {75, "lightning breath", 204},
    {76, "general purpose", 205},
    {77, "high explosive", 206},
    {78, "''", 0},
};

// Weapon types in library order; ExpectList compares entry i of the library with entry i here.
const std::vector<ListRow> kWeaponTypes = {
    {"hit", 0}, {"slice", 1}, {"stab", 2}, {"slash", 3}, {"whip", 4}, {"claw", 5}, {"blast", 6},
    {"pound", 7}, {"crush", 8}, {"grep", 9}, {"bite", 10}, {"pierce", 11}, {"suction", 12},
};

// Liquids in library order, compared by position like the weapon types.
const std::vector<ListRow> kLiquids = {
    {"water", 0}, {"beer", 1}, {"red wine", 2}, {"ale", 3}, {"dark ale", 4}, {"whisky", 5}, {"lemonade", 6},
    {"firebreather", 7}, {"local specialty", 8}, {"slime mold juice", 9}, {"milk", 10}, {"tea", 11},
    {"coffee", 12}, {"blood", 13}, {"salt water", 14}, {"coke", 15},
};

// Flag sets, compared entry by entry on both the bit value and the name.
const std::vector<FlagRow> kContainerFlags = {{1, "closeable"}, {2, "pickproof"}, {4, "closed"}, {8, "locked"}};
const std::vector<FlagRow> kDrinkFlags = {{1, "poisoned"}};

// The Gloamreach types: the Merc ones with a spell slot on weapons and armor,
// and portals.
std::vector<TypeRow> QXTypes() {
  // Works on a copy, so kMercTypes stays the Merc expectation for the other tests.
  std::vector<TypeRow> rows = kMercTypes;
  for (TypeRow& row : rows) {
    // Only two rows change: weapon gets a spells slot at 0 and armor gets one at 3. The other rows
    // stay as in Merc.
    if (row.name == "weapon") row.slots[0] = {"spells", WORD_TYPE};
    if (row.name == "armor") row.slots[3] = {"spells", WORD_TYPE};
  }
  // Portal is appended after every Merc row, so the in-order walk of ExpectTypes expects it last.
  // Its number, 27, is one that has no name in Merc mode.
  rows.push_back({"portal", 27,
                  {{"dest. vnum", WORD_TYPE}, {"curr. value", WORD_TYPE}, {"max. value", WORD_TYPE},
                   {"orig. vnum", WORD_TYPE}}});
  return rows;
}

void ExpectTypes(const TObjTypeLibrary& lib, const std::vector<TypeRow>& expected) {
  // The size is asserted first, so the walk below can never index past the end of expected.
  ASSERT_EQ(lib.Types().size(), expected.size());
  size_t i = 0;
  // The library's own iteration order is paired with expected by position. A row in the wrong
  // place therefore fails on its name at the first row that moved.
  for (const auto& [name, data] : lib.Types()) {
    const TypeRow& row = expected[i++];
    SCOPED_TRACE("type " + row.name);
    EXPECT_EQ(name, row.name);
    EXPECT_EQ(data->nMercType, row.number);
    // Only slots 0 to 3 go through Prompt and Kind. The fifth slot is read directly from v4 and n4
    // below, and every type must leave it as an empty string and -1.
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(data->Prompt(slot), row.slots[static_cast<size_t>(slot)].prompt) << "slot " << slot;
      EXPECT_EQ(data->Kind(slot), row.slots[static_cast<size_t>(slot)].kind) << "slot " << slot;
    }
    EXPECT_EQ(data->v4, "");
    EXPECT_EQ(data->n4, -1);
  }
}

void ExpectList(const TObjTypeLibrary& lib, const std::string& name, const std::vector<ListRow>& expected) {
  SCOPED_TRACE("list " + name);
  // Find gives null for an unknown name. The ASSERT leaves the helper before that null could be
  // dereferenced.
  const TListSet* set = lib.Lists().Find(name);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Messages count places from 1, so they match SpellRow::place.
    EXPECT_EQ((*set)[i].strRom, expected[i].name) << "place " << i + 1;
    EXPECT_EQ((*set)[i].nMerc, expected[i].number) << "place " << i + 1;
  }
}

void ExpectFlags(const TObjTypeLibrary& lib, const std::string& name, const std::vector<FlagRow>& expected) {
  SCOPED_TRACE("flag set " + name);
  const TFlagSet* set = lib.Flags().Find(name);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*set)[i].nFlag, expected[i].flag);
    EXPECT_EQ((*set)[i].strName, expected[i].name);
  }
}

// Builds the ListRow form of kSpells and checks that each place equals its index plus one. For
// example, the row at index 0 must say place 1.
std::vector<ListRow> SpellList() {
  std::vector<ListRow> rows;
  for (size_t i = 0; i < kSpells.size(); ++i) {
    EXPECT_EQ(kSpells[i].place, static_cast<int>(i) + 1);
    rows.push_back({kSpells[i].name, kSpells[i].number});
  }
  return rows;
}

// The list and flag-set names are collected in the library's iteration order and compared as a
// whole. An extra, missing or reordered set fails even when every set checked below matches.
void ExpectSharedListsAndFlags(const TObjTypeLibrary& lib) {
  std::vector<std::string> lists;
  for (const auto& entry : lib.Lists()) lists.push_back(entry.first);
  EXPECT_EQ(lists, (std::vector<std::string>{"weapon-type", "spell", "liquid"}));
  ExpectList(lib, "weapon-type", kWeaponTypes);
  ExpectList(lib, "spell", SpellList());
  ExpectList(lib, "liquid", kLiquids);

  std::vector<std::string> flags;
  for (const auto& entry : lib.Flags()) flags.push_back(entry.first);
  EXPECT_EQ(flags, (std::vector<std::string>{"cont-flags", "drink-flags"}));
  ExpectFlags(lib, "cont-flags", kContainerFlags);
  ExpectFlags(lib, "drink-flags", kDrinkFlags);
}

// Checks the hand-written tables themselves. A table that lost or gained a row could otherwise let
// the library tests pass against a wrong expectation. QX has exactly one type more than Merc: the
// portal.
TEST(LibraryDefaults, TablesHoldTheExpectedCounts) {
  EXPECT_EQ(kMercTypes.size(), 19u);
  EXPECT_EQ(QXTypes().size(), 20u);
  EXPECT_EQ(kSpells.size(), 78u);
  EXPECT_EQ(kLiquids.size(), 16u);
  EXPECT_EQ(kWeaponTypes.size(), 13u);
}

TEST(LibraryDefaults, MercLibraryWithoutProfileHoldsEveryBuiltInRow) {
  // As the test name says, there is no profile here, so the library is built from its built-in
  // rows, and all of them are compared.
  arvel::test::ScopedConfigDir config;
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  ExpectTypes(lib, kMercTypes);
  ExpectSharedListsAndFlags(lib);
  // A library filled from defaults rather than read from a profile reports IsDirty as 1.
  EXPECT_EQ(lib.IsDirty(), 1);
}

TEST(LibraryDefaults, GloamreachLibraryWithoutProfileHoldsEveryBuiltInRow) {
  arvel::test::ScopedConfigDir config;
  TObjTypeLibrary lib("QX", TAreaApp::QXMode);
  ExpectTypes(lib, QXTypes());
  ExpectSharedListsAndFlags(lib);
  EXPECT_EQ(lib.IsDirty(), 1);
}

TEST(LibraryDefaults, AnyModeButGloamreachGetsTheMercTypes) {
  arvel::test::ScopedConfigDir config;
  // A mode value outside the two named modes is expected to fall back on the Merc types.
  TObjTypeLibrary lib("Other", static_cast<TAreaApp::currMode>(7));
  ExpectTypes(lib, kMercTypes);
}

TEST(LibraryDefaults, ReloadWithoutProfileReportsDefaultsAndAddsNothingTwice) {
  arvel::test::ScopedConfigDir config;
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  // Reload returning 0 signals that defaults were used. The checks that follow show the built-in
  // rows appear once, not a second time after the first load.
  EXPECT_EQ(lib.Reload(), 0);
  ExpectTypes(lib, kMercTypes);
  ExpectSharedListsAndFlags(lib);
}

TEST(LibraryDefaults, MercItemTypesWithoutName) {
  arvel::test::ScopedConfigDir config;
  TObjTypeLibrary merc("Merc2", TAreaApp::MercMode);
  // These numbers fall into gaps in the Merc table. GetStringFromType gives an empty string for
  // them.
  for (int16_t type : {6, 7, 11, 14, 16, 21, 24, 27}) EXPECT_EQ(merc.GetStringFromType(type), "") << type;
  TObjTypeLibrary qx("QX", TAreaApp::QXMode);
  // 27 is named only in QX mode, where the portal row exists; the other gaps stay unnamed there
  // too.
  EXPECT_EQ(qx.GetStringFromType(27), "portal");
  for (int16_t type : {6, 7, 11, 14, 16, 21, 24}) EXPECT_EQ(qx.GetStringFromType(type), "") << type;
}

TEST(LibraryDefaults, EmptySpellTranslatesBothWays) {
  arvel::test::ScopedConfigDir config;
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  // The buffer starts filled with other text, so the check below proves that the call itself wrote
  // the two quotes.
  char name[64] = "untouched";
  // A return of 1 means the number was found; 0 maps to the last spell row.
  EXPECT_EQ(lib.ListNumber2Str("spell", 0, name), 1);
  EXPECT_STREQ(name, "''");
  // Starting from -5 shows that ListStr2Number really stored the 0.
  int32_t number = -5;
  EXPECT_EQ(lib.ListStr2Number("spell", "''", &number), 1);
  EXPECT_EQ(number, 0);
}

}  // namespace
