// Look-ups, changes, list filling and copies of the object type library.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "area/library/obj_type_library.h"
#include "framework/core/transfer_data.h"
#include "tests/support/test_support.h"

namespace {

// The value with only bit 31 set, 0x80000000 as an unsigned number.
constexpr int32_t kBit31 = INT32_MIN;

// config_ is declared before merc_, so the scoped directory exists when merc_ is built. merc_
// finds no arvel.ini and holds the Merc2 defaults, marked changed.
class TypeLibrary : public ::testing::Test {
 protected:
  // A library read back from arvel.ini, so it starts unchanged.
  std::unique_ptr<TObjTypeLibrary> Loaded(const char* name = "Merc2",
                                          TAreaApp::currMode mode = TAreaApp::MercMode) {
    // Saving a default library first means the returned one reads the file and starts unchanged,
    // unlike merc_.
    TObjTypeLibrary(name, mode).Save();
    auto lib = std::make_unique<TObjTypeLibrary>(name, mode);
    EXPECT_EQ(lib->IsDirty(), 0);
    return lib;
  }
  static std::vector<std::string> Names(const TFlagSet& set) {
    std::vector<std::string> names;
    for (const TMudFlag& flag : set) names.push_back(flag.strName);
    return names;
  }

  arvel::test::ScopedConfigDir config_;
  TObjTypeLibrary merc_{"Merc2", TAreaApp::MercMode};
};

// An unknown type, including a differently cased name ("Light") or "", gives "? Type" whatever the
// slot, even 9. A known type with a slot outside 0 to 4 gives "? V", and a slot without a prompt
// gives "".
TEST_F(TypeLibrary, PromptTexts) {
  struct Case {
    const char* type;
    int slot;
    const char* prompt;
  } cases[] = {
      {"light", 2, "hours"},
      {"light", 0, ""},
      {"light", 4, ""},
      {"light", 5, "? V"},
      {"light", -1, "? V"},
      {"money", 0, "gold"},
      {"container", 1, "cont-flags"},
      {"nosuch", 0, "? Type"},
      {"nosuch", 9, "? Type"},
      {"Light", 2, "? Type"},
      {"", 0, "? Type"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(merc_.GetPromptText(c.type, c.slot), c.prompt) << c.type << " " << c.slot;
}

// -1 stands for no kind. money's slot 0 has a prompt but no kind, and slots out of range, unknown
// types and differently cased names also give -1.
TEST_F(TypeLibrary, SlotKinds) {
  struct Case {
    const char* type;
    int slot;
    int kind;
  } cases[] = {
      {"money", 0, -1},         {"container", 1, FLAG_TYPE}, {"light", 2, WORD_TYPE},
      {"weapon", 3, LIST_TYPE}, {"food", 3, WORD_TYPE},      {"light", 0, -1},
      {"light", 5, -1},         {"light", -1, -1},           {"nosuch", 0, -1},
      {"Weapon", 3, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(merc_.GetTypeInfo(c.type, c.slot), c.kind) << c.type << " " << c.slot;
}

// Names match only with the same case. 0 comes back for an unknown name, and "" for a number no
// type holds (0, -1, 27).
TEST_F(TypeLibrary, TypeNamesAndNumbers) {
  EXPECT_EQ(merc_.GetTypeFromString("container"), 15);
  EXPECT_EQ(merc_.GetTypeFromString("Container"), 0);
  EXPECT_EQ(merc_.GetTypeFromString("nosuch"), 0);
  EXPECT_EQ(merc_.GetStringFromType(15), "container");
  EXPECT_EQ(merc_.GetStringFromType(1), "light");
  EXPECT_EQ(merc_.GetStringFromType(0), "");
  EXPECT_EQ(merc_.GetStringFromType(-1), "");
  // The empty answer stays valid: it is not a temporary.
  const std::string& none = merc_.GetStringFromType(27);
  // This adds a type after the reference was taken, and the reference must still read "".
  merc_.SetTypeInfo("extra", 0, "p", WORD_TYPE);
  EXPECT_EQ(none, "");
}

// ListNumber2Str writes the name and returns 1, or returns 0 and leaves the buffer as it was. 53
// finds identify, the first of two spells with that number. cont-flags is a flag set, not a list,
// so it is not found.
TEST_F(TypeLibrary, NumberToName) {
  struct Case {
    const char* list;
    int32_t number;
    int found;
    const char* name;
  } cases[] = {
      {"spell", 53, 1, "identify"},  {"spell", 0, 1, "''"},     {"spell", 511, 1, "create rose"},
      {"weapon-type", 0, 1, "hit"},  {"liquid", 15, 1, "coke"}, {"spell", 9999, 0, nullptr},
      {"spell", -1, 0, nullptr},     {"Spell", 53, 0, nullptr}, {"nolist", 1, 0, nullptr},
      {"cont-flags", 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    char buffer[64] = "untouched";
    EXPECT_EQ(merc_.ListNumber2Str(c.list, c.number, buffer), c.found) << c.list << " " << c.number;
    EXPECT_STREQ(buffer, c.found ? c.name : "untouched") << c.list << " " << c.number;
  }
}

// ListStr2Number matches the whole name with its case, so "Armor" and "armor " fail, and on
// failure number keeps its -7. "''" is a real spell with number 0, so only the return value tells
// a found 0 from a failure.
TEST_F(TypeLibrary, NameToNumber) {
  struct Case {
    const char* list;
    const char* name;
    int found;
    int32_t number;
  } cases[] = {
      {"spell", "shocking grasp", 1, 53},
      {"spell", "identify", 1, 53},
      {"liquid", "red wine", 1, 2},
      {"weapon-type", "suction", 1, 12},
      {"spell", "''", 1, 0},
      {"Spell", "armor", 0, -7},
      {"spell", "Armor", 0, -7},
      {"spell", "armor ", 0, -7},
      {"nolist", "armor", 0, -7},
      {"spell", "", 0, -7},
  };
  for (const Case& c : cases) {
    int32_t number = -7;
    EXPECT_EQ(merc_.ListStr2Number(c.list, c.name, &number), c.found) << c.list << " " << c.name;
    EXPECT_EQ(number, c.number) << c.list << " " << c.name;
  }
}

// Without a size the buffer is taken to hold 64 bytes. The 63-character name fits with its
// terminator, but the 64-character one is refused whole. Passing sizeof buffer (80) lets it
// through.
TEST_F(TypeLibrary, NumberToNameGivesLongNamesWholeOrNotAtAll) {
  std::string name63(63, 'n');
  std::string name64(64, 'm');
  merc_.AddListItem("long", name63.c_str(), 1);
  merc_.AddListItem("long", name64.c_str(), 2);
  char buffer[80];
  // Filling the buffer with 'x' means a missing terminator would show in the compared string.
  std::memset(buffer, 'x', sizeof buffer);
  ASSERT_EQ(merc_.ListNumber2Str("long", 1, buffer), 1);
  EXPECT_EQ(std::string(buffer), name63);

  // A cut name would not translate back; the caller keeps the number instead.
  std::strcpy(buffer, "untouched");
  EXPECT_EQ(merc_.ListNumber2Str("long", 2, buffer), 0);
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(merc_.ListNumber2Str("long", 2, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), name64);
}

TEST_F(TypeLibrary, ListMembership) {
  EXPECT_EQ(merc_.IsListItem("liquid", "water"), 1);
  EXPECT_EQ(merc_.IsListItem("liquid", "Water"), 0);
  EXPECT_EQ(merc_.IsListItem("Liquid", "water"), 0);
  EXPECT_EQ(merc_.IsListItem("nolist", "water"), 0);
  // Null arguments give 0.
  EXPECT_EQ(merc_.IsListItem(nullptr, nullptr), 0);
}

TEST_F(TypeLibrary, FlagMembershipExplainsWhatIsMissing) {
  // ScriptedServices records the message boxes the library shows, and a found flag shows none.
  arvel::test::ScriptedServices services;
  EXPECT_EQ(merc_.IsFlagItem("cont-flags", 8), 1);
  EXPECT_TRUE(services.Calls().empty());

  // Each failing check shows one box titled "Arvel". A missing set is named in it, and a missing
  // value is shown in lowercase hex: 255 as 0xff and bit 31 as 0x80000000.
  services.AnswerBox(IDOK, "nocat is not defined as a list category.", "Arvel");
  EXPECT_EQ(merc_.IsFlagItem("nocat", 1), 0);
  services.AnswerBox(IDOK, "0xff is not defined in category cont-flags", "Arvel");
  EXPECT_EQ(merc_.IsFlagItem("cont-flags", 255), 0);
  services.AnswerBox(IDOK, "0x80000000 is not defined in category cont-flags", "Arvel");
  EXPECT_EQ(merc_.IsFlagItem("cont-flags", kBit31), 0);

  auto boxes = services.CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 3u);
  // Every box is a stop box with only an OK button.
  for (const auto& box : boxes) EXPECT_EQ(box.flags, MB_OK | MB_ICONSTOP);
}

TEST_F(TypeLibrary, SingleBitTest) {
  // Bits gives 1 just for values with exactly one bit set, bit 31 included. 0, 3, -1 (all bits
  // set) and bit 31 plus bit 0 do not give 1.
  for (int32_t value : {1, 16, 0x40000000, kBit31}) EXPECT_EQ(TObjTypeLibrary::Bits(value), 1) << value;
  for (int32_t value : {0, 3, -1, kBit31 | 1}) EXPECT_NE(TObjTypeLibrary::Bits(value), 1) << value;
}

TEST_F(TypeLibrary, AddFlagTakesOnlyNewSingleBits) {
  auto lib = Loaded();
  // Each refused value leaves the library unchanged: 3 has two bits, 0 has none, 1 (closeable) is
  // already there, and -1 has every bit set.
  for (int32_t refused : {3, 0, 1, -1}) {
    EXPECT_EQ(lib->AddFlag("cont-flags", refused, "x"), 0) << refused;
    EXPECT_EQ(lib->IsDirty(), 0) << refused;
  }
  EXPECT_EQ(lib->AddFlag("cont-flags", 16, "trapped"), 1);
  EXPECT_EQ(lib->IsDirty(), 1);
  EXPECT_EQ(lib->AddFlag("cont-flags", kBit31, "sealed"), 1);
  // Accepted flags are appended after the existing ones, in the order they were added.
  EXPECT_EQ(Names(*lib->Flags().Find("cont-flags")),
            (std::vector<std::string>{"closeable", "pickproof", "closed", "locked", "trapped", "sealed"}));
  EXPECT_EQ(lib->IsFlagItem("cont-flags", kBit31), 1);
}

TEST_F(TypeLibrary, AddFlagCreatesAMissingSetHoldingTheFlag) {
  // The missing set is created holding the new flag, and the flag value becomes its line's item
  // data.
  EXPECT_EQ(merc_.AddFlag("new-flags", 4, "four"), 1);
  TListBoxData box;
  merc_.LoadListBoxFromFlags("new-flags", &box, 0);
  EXPECT_EQ(box.Strings, (std::vector<std::string>{"four"}));
  EXPECT_EQ(box.ItemDatas, (std::vector<TItemData>{4}));

  // A refused value creates no set.
  EXPECT_EQ(merc_.AddFlag("other-flags", 6, "six"), 0);
  // 6 has two bits, so it is refused before any set is made.
  EXPECT_EQ(merc_.Flags().Find("other-flags"), nullptr);
}

TEST_F(TypeLibrary, AddListItemKeepsAnExistingNameButMarksChanged) {
  auto lib = Loaded();
  // water already exists, so its number stays 0 and the list keeps its 16 entries, yet the library
  // is marked changed.
  lib->AddListItem("liquid", "water", 99);
  EXPECT_EQ(lib->IsDirty(), 1);
  int32_t number = -1;
  EXPECT_EQ(lib->ListStr2Number("liquid", "water", &number), 1);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(lib->Lists().Find("liquid")->size(), 16u);

  lib->AddListItem("liquid", "mead", 3);  // a number may be held twice
  const TListSet& liquids = *lib->Lists().Find("liquid");
  ASSERT_EQ(liquids.size(), 17u);
  EXPECT_EQ(liquids[16].strRom, "mead");
  char name[64];
  // Looking 3 up still gives ale, the earlier entry with that number.
  ASSERT_EQ(lib->ListNumber2Str("liquid", 3, name), 1);
  EXPECT_STREQ(name, "ale");

  // A missing list is created by the first item added to it.
  lib->AddListItem("colours", "red", 1);
  ASSERT_NE(lib->Lists().Find("colours"), nullptr);
  EXPECT_EQ(lib->IsListItem("colours", "red"), 1);
}

TEST_F(TypeLibrary, RemoveFlagTakesTheValueOut) {
  auto lib = Loaded();
  // 16 is not in the set and nocat is no set, so both calls return 0 and leave the library
  // unchanged.
  EXPECT_EQ(lib->RemoveFlag("cont-flags", 16), 0);
  EXPECT_EQ(lib->RemoveFlag("nocat", 1), 0);
  EXPECT_EQ(lib->IsDirty(), 0);
  EXPECT_EQ(lib->RemoveFlag("cont-flags", 2), 1);
  EXPECT_EQ(lib->IsDirty(), 1);
  EXPECT_EQ(Names(*lib->Flags().Find("cont-flags")), (std::vector<std::string>{"closeable", "closed", "locked"}));
  // pickproof is gone, so removing it again returns 0.
  EXPECT_EQ(lib->RemoveFlag("cont-flags", 2), 0);
}

TEST_F(TypeLibrary, EmptiedFlagSetStillMovesTheCaret) {
  // drink-flags holds one flag by default, so removing it leaves a set that exists but is empty.
  ASSERT_EQ(merc_.RemoveFlag("drink-flags", 1), 1);
  TListBoxData box;
  merc_.LoadListBoxFromFlags("drink-flags", &box, -1);
  EXPECT_TRUE(box.Strings.empty());
  // The set exists, so the caret is set to 0 even with no line, while for a missing set it stays
  // untouched.
  EXPECT_EQ(box.CaretIndex, 0);
}

TEST_F(TypeLibrary, SetTypeInfoOnAMissingTypeAddsAnUnusedType) {
  auto lib = Loaded();
  // Slot 7 is outside 0 to 4, so the type is still added but no slot is set.
  lib->SetTypeInfo("bow", 7, "range", WORD_TYPE);
  EXPECT_EQ(lib->IsDirty(), 1);
  const TTypeData* bow = lib->GetTypeEntry("bow");
  ASSERT_NE(bow, nullptr);
  // The new type gets number 12, which furniture already holds, and look-ups by 12 keep finding
  // furniture.
  EXPECT_EQ(bow->nMercType, 12);
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(bow->Prompt(slot), "") << slot;
    EXPECT_EQ(bow->Kind(slot), -1) << slot;
  }
  // The first type with 12 is still the one that answers.
  EXPECT_EQ(lib->GetStringFromType(12), "furniture");
}

// "" is what a number without a type reads as, so no type is ever made under
// it, whether by defining a slot or from the library file.
TEST_F(TypeLibrary, NoTypeIsMadeUnderTheEmptyName) {
  auto lib = Loaded();
  // An empty name makes no type and leaves the library unchanged.
  lib->SetTypeInfo("", 2, "", LIST_TYPE);
  EXPECT_EQ(lib->GetTypeEntry(""), nullptr);
  EXPECT_STREQ(lib->GetPromptText("", 2), "? Type");
  EXPECT_EQ(lib->GetTypeInfo("", 2), -1);
  EXPECT_EQ(lib->IsDirty(), 0);
}

TEST_F(TypeLibrary, SetTypeInfoSetsOneSlot) {
  auto lib = Loaded();
  lib->SetTypeInfo("light", 0, "colour", LIST_TYPE);
  // A null prompt sets the kind and leaves the prompt as "".
  lib->SetTypeInfo("light", 4, nullptr, FLAG_TYPE);
  EXPECT_EQ(lib->IsDirty(), 1);
  EXPECT_STREQ(lib->GetPromptText("light", 0), "colour");
  EXPECT_EQ(lib->GetTypeInfo("light", 0), LIST_TYPE);
  // The other slots keep what they held, and no type is added.
  EXPECT_STREQ(lib->GetPromptText("light", 2), "hours");
  EXPECT_STREQ(lib->GetPromptText("light", 4), "");
  EXPECT_EQ(lib->GetTypeInfo("light", 4), FLAG_TYPE);
  EXPECT_EQ(lib->Types().size(), 19u);
}

TEST_F(TypeLibrary, TypeEntryIsTheStoredOne) {
  // GetTypeEntry returns the stored entry, so writing its number changes look-ups in both
  // directions.
  TTypeData* entry = merc_.GetTypeEntry("container");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry, merc_.GetTypeEntry("container"));
  entry->nMercType = 99;
  EXPECT_EQ(merc_.GetTypeFromString("container"), 99);
  EXPECT_EQ(merc_.GetStringFromType(99), "container");
  // Adding types does not move the stored ones.
  for (int i = 0; i < 200; ++i) merc_.SetTypeInfo("t" + std::to_string(i), 0, "p", WORD_TYPE);
  // 200 added types do not move the entry, so pointers taken earlier stay valid.
  EXPECT_EQ(entry, merc_.GetTypeEntry("container"));
  EXPECT_EQ(merc_.GetTypeEntry("nosuch"), nullptr);
  EXPECT_EQ(merc_.GetTypeEntry("Container"), nullptr);
}

TEST_F(TypeLibrary, FlagListShowsSelectsAndCarries) {
  TListBoxData box;
  // 5 is 1|4, so closeable and closed, at indices 0 and 2, are selected. Each line's item data is
  // its flag value, and the caret goes to 0.
  merc_.LoadListBoxFromFlags("cont-flags", &box, 5);
  EXPECT_EQ(box.Strings, (std::vector<std::string>{"closeable", "pickproof", "closed", "locked"}));
  EXPECT_EQ(box.ItemDatas, (std::vector<TItemData>{1, 2, 4, 8}));
  EXPECT_EQ(box.SelIndices, (std::vector<int>{0, 2}));
  EXPECT_EQ(box.CaretIndex, 0);
}

TEST_F(TypeLibrary, FlagListAppendsToWhatTheBoxHeld) {
  TListBoxData box;
  // The box already holds "before", with data 77 and selected.
  box.AddStringItem("before", 77, true);
  merc_.AddFlag("cont-flags", kBit31, "sealed");
  // Lines are appended after "before", so locked and sealed, selected by 8 and bit 31, land at
  // indices 4 and 5. The caret still goes to 0, the box's first line.
  merc_.LoadListBoxFromFlags("cont-flags", &box, kBit31 | 8);
  ASSERT_EQ(box.Strings.size(), 6u);
  EXPECT_EQ(box.Strings[0], "before");
  EXPECT_EQ(box.ItemDatas[0], 77u);
  // The item data holds bit 31 as an unsigned value.
  EXPECT_EQ(box.ItemDatas[5], 0x80000000u);
  EXPECT_EQ(box.SelIndices, (std::vector<int>{0, 4, 5}));
  EXPECT_EQ(box.CaretIndex, 0);
}

TEST_F(TypeLibrary, FlagListOfAMissingSetAddsNothing) {
  TListBoxData box;
  merc_.LoadListBoxFromFlags("nocat", &box, -1);
  EXPECT_TRUE(box.Strings.empty());
  EXPECT_EQ(box.CaretIndex, -1);
  // A null box is accepted.
  merc_.LoadListBoxFromFlags("cont-flags", nullptr, -1);
}

// A box that refuses every line.
class TRefusingSink : public TListSink {
 public:
  // Returns -1 for every line, so no line is given an index.
  int AddString(const std::string& text) override {
    ++added;
    return -1;
  }
  void SetItemData(int, TItemData) override { ++dataSet; }
  void SetSel(int, bool) override { ++selected; }
  void SetCaretIndex(int index, bool partialOk) override {
    caret = index;
    caretPartial = partialOk;
  }
  // Counts each kind of call the library makes, and keeps the caret it last set.
  int added = 0, dataSet = 0, selected = 0, caret = -1;
  bool caretPartial = true;
};

TEST_F(TypeLibrary, FlagListSkipsRefusedLines) {
  TRefusingSink sink;
  // All four lines are offered, but a refused one gets no item data or selection. The caret is
  // still set to 0, with partialOk false.
  merc_.LoadListBoxFromFlags("cont-flags", &sink, -1);
  EXPECT_EQ(sink.added, 4);
  EXPECT_EQ(sink.dataSet, 0);
  EXPECT_EQ(sink.selected, 0);
  EXPECT_EQ(sink.caret, 0);
  EXPECT_FALSE(sink.caretPartial);
}

TEST_F(TypeLibrary, NameListAppendsNamesOnly) {
  TListBoxData box;
  box.AddString("before", false);
  // Lines are appended after "before" as names only, with no item data and no selection.
  merc_.LoadListBox("weapon-type", &box);
  ASSERT_EQ(box.Strings.size(), 14u);
  EXPECT_EQ(box.Strings[1], "hit");
  EXPECT_EQ(box.Strings[13], "suction");
  for (TItemData data : box.ItemDatas) EXPECT_EQ(data, 0u);
  EXPECT_TRUE(box.SelIndices.empty());

  TListBoxData none;
  merc_.LoadListBox("nolist", &none);
  // A missing list, a flag set's name and a null box all add nothing.
  merc_.LoadListBox("cont-flags", &none);
  EXPECT_TRUE(none.Strings.empty());
  merc_.LoadListBox("spell", nullptr);
}

TEST_F(TypeLibrary, ChangedCopyLeavesTheOriginalAlone) {
  auto original = Loaded();
  // The copy takes the mode, the unchanged state and entries of its own, so the entries differ in
  // address and changes to the copy leave the original alone.
  TObjTypeLibrary copy(*original);
  EXPECT_STREQ(copy.m_szMode, "Merc2");
  EXPECT_EQ(copy.CurrentMode, TAreaApp::MercMode);
  EXPECT_EQ(copy.IsDirty(), 0);
  EXPECT_NE(copy.GetTypeEntry("light"), original->GetTypeEntry("light"));

  copy.SetTypeInfo("light", 0, "colour", LIST_TYPE);
  copy.GetTypeEntry("key")->nMercType = 40;
  copy.AddFlag("cont-flags", 16, "trapped");
  copy.RemoveFlag("cont-flags", 1);
  copy.AddListItem("liquid", "mead", 16);
  EXPECT_EQ(copy.IsDirty(), 1);

  // The original keeps its slot, its type number 18, its flags and its list, where the copy
  // changed each of them.
  EXPECT_EQ(original->IsDirty(), 0);
  EXPECT_STREQ(original->GetPromptText("light", 0), "");
  EXPECT_EQ(original->GetTypeFromString("key"), 18);
  EXPECT_EQ(Names(*original->Flags().Find("cont-flags")),
            (std::vector<std::string>{"closeable", "pickproof", "closed", "locked"}));
  EXPECT_EQ(original->IsListItem("liquid", "mead"), 0);
}

TEST_F(TypeLibrary, AssignmentReplacesEverything) {
  // The target is a QX library read from the file, with a type and a list of its own.
  auto target = Loaded("QX", TAreaApp::QXMode);
  target->SetTypeInfo("only-in-target", 0, "p", WORD_TYPE);
  target->AddListItem("only-in-target", "x", 1);

  // The source is copied from merc_, so it is Merc2 and marked changed.
  TObjTypeLibrary source(merc_);
  source.AddFlag("cont-flags", 32, "warded");
  TTypeData* sourceEntry = source.GetTypeEntry("light");

  *target = source;
  // Assignment takes the source's name, mode, state and contents. The target's own type and list
  // and QX's portal are gone, and its entries are new copies.
  EXPECT_STREQ(target->m_szMode, "Merc2");
  EXPECT_EQ(target->CurrentMode, TAreaApp::MercMode);
  EXPECT_EQ(target->IsDirty(), 1);
  EXPECT_EQ(target->Types().size(), 19u);
  EXPECT_EQ(target->GetTypeEntry("only-in-target"), nullptr);
  EXPECT_EQ(target->GetTypeEntry("portal"), nullptr);
  EXPECT_EQ(target->Lists().Find("only-in-target"), nullptr);
  EXPECT_EQ(target->IsFlagItem("cont-flags", 32), 1);
  EXPECT_STREQ(target->GetPromptText("weapon", 0), "");
  EXPECT_NE(target->GetTypeEntry("light"), sourceEntry);

  // The two stay apart afterwards.
  source.SetTypeInfo("light", 1, "changed", WORD_TYPE);
  EXPECT_STREQ(target->GetPromptText("light", 1), "");
}

TEST_F(TypeLibrary, AssignmentCarriesAnUnchangedState) {
  auto clean = Loaded();
  TObjTypeLibrary target(merc_);
  ASSERT_EQ(target.IsDirty(), 1);
  // clean's unchanged state replaces target's changed one.
  target = *clean;
  EXPECT_EQ(target.IsDirty(), 0);
  TObjTypeLibrary& same = target;
  // Assigning the library to itself leaves the 19 types and 3 lists in place.
  target = same;  // assigning a library to itself keeps it whole
  EXPECT_EQ(target.Types().size(), 19u);
  EXPECT_EQ(target.Lists().size(), 3u);
}

}  // namespace
