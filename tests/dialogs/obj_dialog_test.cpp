// The object editor as a whole: loading, saving, item types, wear locations
// and extra flags with their pictures, applies, extra descriptions, browsing
// and help, driven through the document's EditItem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/records/affect.h"
#include "area/records/extra_descr.h"
#include "dialogs/editor_app.h"
#include "tests/dialogs/object_editor_test_area.h"

namespace arvel::test {
namespace {

using D = TObjDialog;

// Tests on this fixture use the base area's library; the Merc fixture's library has no portal
// type, so type names it lacks can be checked there.
class ObjDialogTest : public ObjectArea {};
class MercObjDialogTest : public MercObjectArea {};

// Gives each apply as a (location, modifier) pair in list order, so a test can compare the whole
// apply list, order included, with one vector.
std::vector<std::pair<int, int>> Applies(const TObject& object) {
  std::vector<std::pair<int, int>> applies;
  for (const TAffect* a : object.affected) applies.emplace_back(a->location, a->modifier);
  return applies;
}

// Gives the extra descriptions' keywords in list order, so order and count are checked in one
// comparison.
std::vector<std::string> Keywords(const TObject& object) {
  std::vector<std::string> keywords;
  for (const TExtraDescr* e : object.extra_descr) keywords.push_back(e->keyword);
  return keywords;
}

// Cancel must store nothing: the view gets no notification and the document stays clean.
TEST_F(ObjDialogTest, OpensOnTheObjectWithEveryFieldShown) {
  Edit(kWeapon, [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Objects");
    EXPECT_EQ(user.Text(D::kNameList), "sword blade");
    EXPECT_EQ(user.Text(D::kShortDescr), "a fine sword");
    EXPECT_EQ(user.Text(D::kLongDescr), "A fine sword lies here.");
    EXPECT_EQ(user.Text(D::kVNum), "100");
    EXPECT_EQ(user.Text(D::kWeight), "5");
    EXPECT_EQ(user.Text(D::kGoldValue), "10");
    EXPECT_EQ(user.Text(D::kLimit), "100");
    // The limit holds the object's count of 100 even though the control is hidden.
    EXPECT_FALSE(user.IsVisible(D::kLimit));
    EXPECT_TRUE(user.IsChecked(D::kWeapon));
    EXPECT_FALSE(user.IsChecked(D::kOther));
    EXPECT_EQ(user.Text(D::kOtherText), "weapon");
    EXPECT_FALSE(user.IsEnabled(D::kOtherText));
    EXPECT_TRUE(Shows(user, D::kObjType, 705));
    EXPECT_TRUE(user.IsChecked(D::kTake));
    EXPECT_TRUE(user.IsChecked(D::kWield));
    EXPECT_FALSE(user.IsChecked(D::kFinger));
    EXPECT_TRUE(Shows(user, D::kWieldType, 615));
    // The sword's applies are at locations 18, 19 and 31; location 31 has no name, so its row
    // reads "Error", as GetAffectName(31) gives.
    EXPECT_EQ(user.Lines(D::kAppliesList), (std::vector<std::string>{"Hit roll", "Damage Roll", "Error"}));
    // The first apply is selected on opening, so the amount edit shows its modifier of 2; no extra
    // description is selected.
    EXPECT_EQ(user.SelIndex(D::kAppliesList), 0);
    EXPECT_EQ(user.Text(D::kApplyAmount), "2");
    EXPECT_EQ(user.Lines(D::kExtraList), (std::vector<std::string>{"blade"}));
    EXPECT_EQ(user.SelIndex(D::kExtraList), -1);
    for (int id : std::initializer_list<int>{D::kCustom1, D::kCustom2, D::kCustom3, D::kRemFlag0, D::kRemFlag0 + 4})
      EXPECT_FALSE(user.IsVisible(id)) << id;
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(view->seen.empty());
  EXPECT_FALSE(doc->IsDirty());
}

// The first Edit checks that Cancel drops a typed name; the second checks what OK stores.
TEST_F(ObjDialogTest, OkStoresTheEditedFieldsAndCancelStoresNothing) {
  Edit(kWeapon, [&](TDialogUser& user) {
    user.Type(D::kNameList, "long sword");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Object(kWeapon).name, "sword blade");
  EXPECT_TRUE(view->seen.empty());

  Edit(kWeapon, [&](TDialogUser& user) {
    user.Type(D::kNameList, "long sword");
    user.Type(D::kShortDescr, "a long sword");
    user.Type(D::kLongDescr, "A long sword was left here.");
    // Only the leading digits count: "12kg" is stored as 12 and "lots", with no digits, as 0.
    user.Type(D::kWeight, "12kg");
    user.Type(D::kGoldValue, "lots");
    user.Click(D::kGlow);
    user.Click(D::kAutoclaim);
    user.Click(D::kWield);
    user.Click(D::kHold);
    user.Click(IDOK);
    EXPECT_FALSE(user.IsOpen());
  });
  const TObject& sword = Object(kWeapon);
  EXPECT_EQ(sword.name, "long sword");
  EXPECT_EQ(sword.short_descr, "a long sword");
  EXPECT_EQ(sword.description, "A long sword was left here.");
  EXPECT_EQ(sword.weight, 12);
  EXPECT_EQ(sword.cost, 0);
  // Each box toggles one bit: Glow is 0x1 (see the next test) and Autoclaim 0x200000, giving
  // 0x200001.
  EXPECT_EQ(sword.extra_flags, 0x200001);
  // Wield's 0x2000 is cleared and Hold's 0x4000 is set beside Take's 0x1, giving 0x4001; vnum and
  // count are not editable and stay as they were.
  EXPECT_EQ(sword.wear_flags, 0x4001);
  EXPECT_EQ(sword.vnum, 100);
  EXPECT_EQ(sword.count, 100);
  EXPECT_EQ(view->Log(), (Log{"modify objects 0"}));
  EXPECT_TRUE(doc->IsDirty());
}

// Bits 0x40000000 and 0x10000 survive OK, so the editor changes only the bits its boxes toggle.
TEST_F(ObjDialogTest, FlagBitsWithoutABoxStayAsTheyWere) {
  Object(kArmour).extra_flags = 0x40000000 | 0x8 | 0x1;
  Object(kArmour).wear_flags = 0x10000 | 0x201;
  Edit(kArmour, [&](TDialogUser& user) {
    EXPECT_TRUE(user.IsChecked(D::kGlow));
    user.Click(D::kGlow);
    user.Click(D::kShield);
    user.Click(IDOK);
  });
  // Clicking Glow clears 0x1, leaving 0x40000008.
  EXPECT_EQ(Object(kArmour).extra_flags, 0x40000008);
  // Shield is 0x200: clicking it turns 0x10201 into 0x10001.
  EXPECT_EQ(Object(kArmour).wear_flags, 0x10001);
}

// Types 6, 7, 11, 14, 16, 21 and 24 have no radio and are covered by the Other test below.
TEST_F(ObjDialogTest, EveryTypeRadioStoresItsItemTypeAndTheLibrarysName) {
  struct Case {
    int radio;
    int16_t type;
    const char* name;
  };
  const Case cases[] = {
      {D::kLight, 1, "light"},      {D::kScroll, 2, "scroll"},    {D::kWand, 3, "wand"},
      {D::kStaff, 4, "staff"},      {D::kWeapon, 5, "weapon"},    {D::kTreasure, 8, "treasure"},
      {D::kArmor, 9, "armor"},      {D::kPotion, 10, "potion"},   {D::kFurniture, 12, "furniture"},
      {D::kTrash, 13, "trash"},     {D::kContainer, 15, "container"}, {D::kDrinkCon, 17, "drink"},
      {D::kKey, 18, "key"},         {D::kFood, 19, "food"},       {D::kGold, 20, "money"},
      {D::kBoat, 22, "boat"},       {D::kNPCCorpse, 23, "npc_corpse"}, {D::kFountain, 25, "fountain"},
      {D::kPill, 26, "pill"},       {D::kPortal, 27, "portal"},
  };
  for (const Case& c : cases) {
    Edit(kRock, [&](TDialogUser& user) {
      // A radio fills the type name from the library and locks the edit, and the picture comes
      // from nIconIDs indexed by the type number.
      user.Click(c.radio);
      EXPECT_EQ(user.Text(D::kOtherText), c.name);
      EXPECT_FALSE(user.IsEnabled(D::kOtherText));
      EXPECT_EQ(Editor(user).GetCurrentType(), c.type);
      EXPECT_TRUE(Shows(user, D::kObjType, TObjDialog::nIconIDs[c.type])) << c.name;
      user.Click(IDOK);
    });
    EXPECT_EQ(Object(kRock).item_type, c.type) << c.name;
    EXPECT_EQ(Object(kRock).strType, c.name);
  }
}

// Without a library name the prompts fall back to "? Type" and the picture to 1006, as under
// Other, but OK still stores the radio's number 27.
TEST_F(MercObjDialogTest, ATypeTheLibraryLacksShowsAnEmptyTypeName) {
  // The Merc 2.x library has no portal.
  Edit(kRock, [&](TDialogUser& user) {
    user.Click(D::kPortal);
    EXPECT_EQ(user.Text(D::kOtherText), "");
    EXPECT_EQ(user.Text(D::kPrompt0), "? Type");
    EXPECT_TRUE(Shows(user, D::kObjType, 1006));
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kRock).item_type, 27);
  EXPECT_EQ(Object(kRock).strType, "");
}

// Each case first writes the type into the stored object, so the editor opens on it.
TEST_F(ObjDialogTest, AnItemTypeWithoutARadioIsHandledAsOtherAndKeptOnOk) {
  struct Case {
    int index;
    int16_t type;
    bool otherChecked;
  };
  // 0 and above 27 check "Other"; 6 and negative types check nothing.
  for (Case c : {Case{kThing, 0, true}, Case{kRock, 6, false}, Case{kRock, -3, false}, Case{kRock, 28, true},
                 Case{kRock, 300, true}}) {
    Object(c.index).item_type = c.type;
    Edit(c.index, [&](TDialogUser& user) {
      EXPECT_EQ(user.IsChecked(D::kOther), c.otherChecked) << c.type;
      for (int id : {D::kLight, D::kWeapon, D::kPortal, D::kTreasure}) EXPECT_FALSE(user.IsChecked(id));
      // Whether or not Other is checked, the name edit opens with the stored strType; the current
      // type reads 27 and the picture is 1006.
      EXPECT_TRUE(user.IsEnabled(D::kOtherText));
      EXPECT_EQ(user.Text(D::kOtherText), Object(c.index).strType);
      EXPECT_EQ(Editor(user).GetCurrentType(), 27);
      EXPECT_TRUE(Shows(user, D::kObjType, 1006));
      user.Click(IDOK);
    });
    // Although the editor reports 27, OK writes back the object's own number, so these types
    // survive an unchanged edit.
    EXPECT_EQ(Object(c.index).item_type, c.type);
  }
}

// The rock's type 6 has no radio, so its name edit opens enabled.
TEST_F(ObjDialogTest, ATypeNameTypedUnderOtherRereadsThePromptsWhenTheEditIsLeft) {
  Edit(kRock, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kPrompt0), "? Type");
    user.Type(D::kOtherText, "container");
    EXPECT_EQ(user.Text(D::kPrompt0 + 1), "? Type");  // not yet: the edit still has the focus
    user.Focus(D::kNameList);
    // Leaving the edit rereads the library's container prompts and enables the flag button of row
    // 1.
    EXPECT_EQ(user.Text(D::kPrompt0), "weight-ttl");
    EXPECT_EQ(user.Text(D::kPrompt0 + 1), "cont-flags");
    EXPECT_TRUE(user.IsEnabled(D::kAddFlag0 + 1));
    EXPECT_EQ(Editor(user).GetTypeName(), "container");
    user.Click(IDOK);
  });
  // OK stores the library's number for "container", 15, with the name as typed.
  EXPECT_EQ(Object(kRock).item_type, 15);
  EXPECT_EQ(Object(kRock).strType, "container");
}

// The name must be taken at OK itself, because Enter closes the editor without the edit losing the
// focus.
TEST_F(ObjDialogTest, ATypeNameTypedUnderOtherIsKeptWhenOkComesByEnter) {
  Edit(kArmour, [&](TDialogUser& user) {
    user.Click(D::kOther);
    user.Type(D::kOtherText, "container");
    user.PressEnter();  // OK without the edit losing the focus
    EXPECT_FALSE(user.IsOpen());
  });
  EXPECT_EQ(Object(kArmour).item_type, 15);
  EXPECT_EQ(Object(kArmour).strType, "container");
  std::string saved = SavedBytes(*doc);
  // The saved record has type 15, the wear flags written as "1|512" (Take and Shield), and CRLF
  // line ends.
  EXPECT_NE(saved.find("#101\r\nshield~\r\na shield~\r\nA shield lies here.~\r\n~\r\n15 0 1|512\r\n0 0 0 8\r\n"),
            std::string::npos)
      << saved;
}

// Next stores the shield with the typed type before loading the chest, so the later Cancel drops
// nothing of it.
TEST_F(ObjDialogTest, ATypeNameTypedUnderOtherIsKeptWhenBrowsingAway) {
  Edit(kArmour, [&](TDialogUser& user) {
    user.Click(D::kOther);
    user.Type(D::kOtherText, "trash");
    user.Click(D::kNext);
    EXPECT_EQ(Editor(user).GetIndex(), kChest);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Object(kArmour).item_type, 13);
  EXPECT_EQ(Object(kArmour).strType, "trash");
}

// The value rows follow the typed "drink", so at OK row 2 is read as a liquid and the unknown word
// raises the question.
TEST_F(ObjDialogTest, AtOkTheValuesAreCheckedAgainstTheTypeNameAsTyped) {
  // "mead" is no liquid of the library: a drink's list row questions it.
  Object(kRock).value[2] = "mead";
  Edit(kRock, [&](TDialogUser& user) {
    user.Type(D::kOtherText, "drink");
    boxes().AnswerBox(IDNO,
                      "mead is not defined in the Arvel database as a valid liquid.  Would you like to add it "
                      "permanently?",
                      "Arvel");
    user.PressEnter();
    // Answering No keeps the editor open with the focus on the questioned row.
    ASSERT_TRUE(user.IsOpen()) << "the refused word keeps the editor open";
    EXPECT_EQ(user.Text(D::kPrompt0 + 2), "liquid") << "the rows follow the typed type";
    EXPECT_EQ(user.FocusId(), D::kValue0 + 2);
    user.Click(IDCANCEL);
  });
  // Cancel after that stores nothing: the rock keeps type 6 and the view gets no notification.
  EXPECT_EQ(Object(kRock).item_type, 6);
  EXPECT_TRUE(view->Log().empty());
}

TEST_F(ObjDialogTest, LeavingTheTypeNameUnchangedLeavesTheValueRowsAlone) {
  Edit(kRock, [&](TDialogUser& user) {
    // Focusing into the name edit and out without a change must keep the typed 77.
    user.Type(D::kValue0, "77");
    user.Focus(D::kOtherText);
    user.Focus(D::kNameList);
    EXPECT_EQ(user.Text(D::kValue0), "77");
    // A changed name rebuilds the rows from the work copy.
    user.Type(D::kOtherText, "bow");
    user.Focus(D::kNameList);
    // "bow" is no library type, so the rows are rebuilt from the work copy and row 0 shows its
    // stored "1"; the typed 77 is lost.
    EXPECT_EQ(user.Text(D::kValue0), "1");
    user.Click(IDCANCEL);
  });
}

TEST_F(ObjDialogTest, AnOtherTypeNameTheLibraryLacksGivesTheNumberItBeginsWith) {
  // "42" gives 42, "13 rocks" gives 13 from its leading digits, and "bow", with none, gives 0;
  // strType keeps the text as typed.
  for (auto c : {std::pair<const char*, int16_t>{"42", 42}, {"13 rocks", 13}, {"bow", 0}}) {
    const char* typed = c.first;
    int16_t type = c.second;
    // The type is reset to 6 before each case so every edit starts from a type with no radio.
    Object(kRock).item_type = 6;
    Edit(kRock, [&](TDialogUser& user) {
      user.Type(D::kOtherText, typed);
      user.Click(IDOK);
    });
    EXPECT_EQ(Object(kRock).item_type, type) << typed;
    EXPECT_EQ(Object(kRock).strType, typed);
  }
}

TEST_F(ObjDialogTest, OtherOpensTheTypeNameForTyping) {
  Edit(kWeapon, [&](TDialogUser& user) {
    user.Click(D::kOther);
    EXPECT_TRUE(user.IsEnabled(D::kOtherText));
    EXPECT_EQ(user.Text(D::kOtherText), "weapon");
    // The spell lists keep their state.
    EXPECT_TRUE(user.IsEnabled(D::kOffAffects));
    EXPECT_TRUE(Shows(user, D::kObjType, 1006));
    user.Type(D::kOtherText, "trash");
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kWeapon).item_type, 13);
  EXPECT_EQ(Object(kWeapon).strType, "trash");
}

// The location boxes kFinger through kFace have consecutive ids, so the loops test each of them.
TEST_F(ObjDialogTest, UncheckingTakeDisablesTheLocationsButKeepsTheirChecks) {
  Edit(kWeapon, [&](TDialogUser& user) {
    for (int id = D::kFinger; id <= D::kFace; ++id) EXPECT_TRUE(user.IsEnabled(id)) << id;
    user.Click(D::kTake);
    for (int id = D::kFinger; id <= D::kFace; ++id) EXPECT_FALSE(user.IsEnabled(id)) << id;
    EXPECT_TRUE(user.IsChecked(D::kWield));
    // With Take off, the wield picture changes from 615 to 614, the one used for a location worn
    // but not taken.
    EXPECT_TRUE(Shows(user, D::kWieldType, 614));
    user.Click(IDOK);
  });
  // Take's 0x1 is cleared and Wield's 0x2000 is kept, giving 0x2000.
  EXPECT_EQ(Object(kWeapon).wear_flags, 0x2000);
}

// In Merc mode Face cannot be clicked, yet its checked box and its 0x8000 bit survive OK; the
// picture is 619, the face picture.
TEST_F(MercObjDialogTest, FaceStaysDisabledInTheMercModeAndKeepsItsBit) {
  Object(kArmour).wear_flags = 0x8001;
  Edit(kArmour, [&](TDialogUser& user) {
    EXPECT_TRUE(user.IsChecked(D::kTake));
    EXPECT_TRUE(user.IsEnabled(D::kHold));
    EXPECT_FALSE(user.IsEnabled(D::kFace));
    EXPECT_TRUE(user.IsChecked(D::kFace));
    EXPECT_TRUE(Shows(user, D::kWieldType, 619));
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kArmour).wear_flags, 0x8001);
}

TEST_F(ObjDialogTest, TheWearPictureAndNoRemoveFollowTheLocations) {
  struct Case {
    int32_t wear;
    TResId picture;
    bool noRemoveEnabled;
  };
  const Case cases[] = {
      {0x0, 613, true},               // nothing: "No-remove" as it was
      {0x2, 614, false},              // worn but not taken
      {0x1, 612, false},              // taken only
      {0x1 | 0x2, 600, true},         // finger
      {0x1 | 0x4000, 611, true},      // hold: picture 16
      {0x1 | 0x4000 | 0x2000, 614, true},  // several
      {0x1 | 0x1000, 618, true},      // wrist
      {0x1 | 0x8000, 619, true},      // face
  };
  for (const Case& c : cases) {
    Object(kRock).wear_flags = c.wear;
    Edit(kRock, [&](TDialogUser& user) {
      EXPECT_TRUE(Shows(user, D::kWieldType, c.picture)) << std::hex << c.wear;
      EXPECT_EQ(user.IsEnabled(D::kNoRemove), c.noRemoveEnabled) << std::hex << c.wear;
      user.Click(IDCANCEL);
    });
  }
  // Clicking follows the same rule.
  Object(kRock).wear_flags = 0x1;
  Edit(kRock, [&](TDialogUser& user) {
    user.Click(D::kHold);
    EXPECT_TRUE(Shows(user, D::kWieldType, 611));
    EXPECT_TRUE(user.IsEnabled(D::kNoRemove));
    user.Click(D::kWield);
    EXPECT_TRUE(Shows(user, D::kWieldType, 614));
    user.Click(D::kHold);
    user.Click(D::kWield);
    EXPECT_TRUE(Shows(user, D::kWieldType, 612));
    EXPECT_FALSE(user.IsEnabled(D::kNoRemove));
    user.Click(IDCANCEL);
  });
}

// The typed amount goes to the selected apply only when another one is selected or OK is pressed.
TEST_F(ObjDialogTest, TheAmountOfAnApplyIsTakenWhenAnotherIsSelected) {
  Edit(kWeapon, [&](TDialogUser& user) {
    user.Type(D::kApplyAmount, "-7");
    user.Select(D::kAppliesList, 1);
    EXPECT_EQ(user.Text(D::kApplyAmount), "3");
    // -32768, the lowest 16-bit value, is accepted, and "x" at OK is stored as 0.
    user.Type(D::kApplyAmount, "-32768");
    user.Select(D::kAppliesList, 2);
    EXPECT_EQ(user.Text(D::kApplyAmount), "1");
    user.Type(D::kApplyAmount, "x");
    user.Click(IDOK);
  });
  EXPECT_EQ(Applies(Object(kWeapon)), (std::vector<std::pair<int, int>>{{18, -7}, {19, -32768}, {31, 0}}));
}

// 70000 does not fit in 16 bits, so selecting another apply is refused: selection, focus and text
// stay on the first apply.
TEST_F(ObjDialogTest, AnAmountPastSixteenBitsKeepsItsApplyShownUntilItFits) {
  const std::string refused = "The value 70000 is invalid.\nPlease enter a number between -32768 and 32767.";
  Edit(kWeapon, [&](TDialogUser& user) {
    user.Type(D::kApplyAmount, "70000");
    boxes().AnswerBox(IDOK, refused, "Arvel");
    user.Select(D::kAppliesList, 1);
    EXPECT_EQ(user.SelIndex(D::kAppliesList), 0) << "the amount stays with its apply";
    EXPECT_EQ(user.FocusId(), D::kApplyAmount);
    EXPECT_EQ(user.Text(D::kApplyAmount), "70000");
    // Adding an apply takes the amount first: refused, no picker opens.
    boxes().AnswerBox(IDOK, refused, "Arvel");
    user.Click(D::kAddApply);
    EXPECT_EQ(user.Lines(D::kAppliesList).size(), 3u);
    user.Type(D::kApplyAmount, "-5");
    // Once -5 fits, the switch goes through: the first apply gets -5 and the second shows its
    // stored 3.
    user.Select(D::kAppliesList, 1);
    EXPECT_EQ(user.Text(D::kApplyAmount), "3");
    user.Click(IDOK);
  });
  // Both refusals were answered, and the third apply keeps its stored 1.
  EXPECT_EQ(boxes().Pending(), 0u);
  EXPECT_EQ(Applies(Object(kWeapon)), (std::vector<std::pair<int, int>>{{18, -5}, {19, 3}, {31, 1}}));
}

// The typed 9 belongs to the deleted first apply and is dropped; the selection moves to the new
// first row, which shows 3.
TEST_F(ObjDialogTest, DeletingAnApplyDropsTheAmountTypedForIt) {
  Edit(kWeapon, [&](TDialogUser& user) {
    user.Type(D::kApplyAmount, "9");
    user.Click(D::kDelApply);
    EXPECT_EQ(user.Lines(D::kAppliesList), (std::vector<std::string>{"Damage Roll", "Error"}));
    EXPECT_EQ(user.SelIndex(D::kAppliesList), 0);
    EXPECT_EQ(user.Text(D::kApplyAmount), "3");
    user.Click(D::kDelApply);
    user.Click(D::kDelApply);
    EXPECT_TRUE(user.Lines(D::kAppliesList).empty());
    EXPECT_EQ(user.Text(D::kApplyAmount), "");
    EXPECT_TRUE(Beeps().empty());
    // Deleting from an empty list is refused with the MB_ICONHAND sound.
    user.Click(D::kDelApply);
    EXPECT_EQ(Beeps(), (std::vector<unsigned>{MB_ICONHAND}));
    user.Click(IDOK);
  });
  EXPECT_TRUE(Object(kWeapon).affected.empty());
}

// The picker is dialog 23005 with its location list at control 101; the chosen location is
// appended with amount 0.
TEST_F(ObjDialogTest, AddingAnApplyAppendsTheChosenLocationWithNoAmount) {
  Edit(kWeapon, [&](TDialogUser& user) {
    user.Select(D::kAppliesList, 1);
    user.Type(D::kApplyAmount, "5");
    dialogs.Expect(23005, [](TDialogUser& picker) {
      picker.SelectString(101, "Armor Class");
      picker.Click(IDOK);
    });
    // Adding first takes the typed 5 into the selected apply, and the selection stays on that row
    // after the append.
    user.Click(D::kAddApply);
    EXPECT_EQ(user.Lines(D::kAppliesList),
              (std::vector<std::string>{"Hit roll", "Damage Roll", "Error", "Armor Class"}));
    EXPECT_EQ(user.SelIndex(D::kAppliesList), 1);
    // Cancel, and OK with nothing chosen, add nothing.
    dialogs.Expect(23005, [](TDialogUser& picker) {
      picker.Select(101, 0);
      picker.Click(IDCANCEL);
    });
    user.Click(D::kAddApply);
    dialogs.Expect(23005, [](TDialogUser& picker) { picker.Click(IDOK); });
    user.Click(D::kAddApply);
    EXPECT_EQ(user.Lines(D::kAppliesList).size(), 4u);
    user.Click(IDOK);
  });
  // Armor Class is location 17; the second apply holds the 5 typed before the add.
  EXPECT_EQ(Applies(Object(kWeapon)), (std::vector<std::pair<int, int>>{{18, 2}, {19, 5}, {31, 1}, {17, 0}}));
}

// With no applies there is nothing to hold the typed 4, so it is dropped; the added apply is not
// selected and the amount edit stays empty.
TEST_F(ObjDialogTest, AnObjectWithoutAppliesShowsNoAmountAndAnAddedApplyIsNotSelected) {
  Edit(kArmour, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kApplyAmount), "");
    user.Type(D::kApplyAmount, "4");
    dialogs.Expect(23005, [](TDialogUser& picker) {
      picker.SelectString(101, "Save vs Spell");
      picker.Click(IDOK);
    });
    user.Click(D::kAddApply);
    EXPECT_EQ(user.Lines(D::kAppliesList), (std::vector<std::string>{"Save vs Spell"}));
    EXPECT_EQ(user.SelIndex(D::kAppliesList), -1);
    EXPECT_EQ(user.Text(D::kApplyAmount), "");
    user.Click(IDOK);
  });
  // Save vs Spell is location 24, stored with amount 0.
  EXPECT_EQ(Applies(Object(kArmour)), (std::vector<std::pair<int, int>>{{24, 0}}));
}

// GetAffectName is static: locations 0 to 30 have names, and 31 or a negative location gives
// "Error".
TEST(ObjDialogApplyNames, EveryLocationHasItsNameAndOthersAreErrors) {
  EXPECT_STREQ(TObjDialog::GetAffectName(0), "None");
  EXPECT_STREQ(TObjDialog::GetAffectName(17), "Armor Class");
  EXPECT_STREQ(TObjDialog::GetAffectName(22), "Save vs Petrification (*)");
  EXPECT_STREQ(TObjDialog::GetAffectName(30), "Unknown39");
  EXPECT_STREQ(TObjDialog::GetAffectName(31), "Error");
  EXPECT_STREQ(TObjDialog::GetAffectName(-1), "Error");
}

// The extra description editor is dialog 23001, with the keyword at control 101 and the text at
// 102.
TEST_F(ObjDialogTest, ExtraDescriptionsAreAddedEditedAndDeletedInTheWorkCopy) {
  Edit(kWeapon, [&](TDialogUser& user) {
    dialogs.Expect(23001, [](TDialogUser& extra) {
      extra.Type(101, "hilt");
      extra.Type(102, "Leather bound.");
      extra.Click(IDOK);
    });
    user.Click(D::kAddExtra);
    dialogs.Expect(23001, [](TDialogUser& extra) {
      extra.Type(101, "gem");
      extra.Click(IDCANCEL);
    });
    user.Click(D::kAddExtra);
    EXPECT_EQ(user.Lines(D::kExtraList), (std::vector<std::string>{"blade", "hilt"}));

    // Edit with nothing selected beeps; a double click edits the line.
    user.Click(D::kEditExtra);
    EXPECT_EQ(Beeps(), (std::vector<unsigned>{MB_BEEP_SIMPLE}));
    dialogs.Expect(23001, [](TDialogUser& extra) {
      EXPECT_EQ(extra.Text(101), "blade");
      extra.Type(101, "edge");
      extra.Click(IDOK);
    });
    user.DoubleClick(D::kExtraList, 0);
    EXPECT_EQ(user.Lines(D::kExtraList), (std::vector<std::string>{"edge", "hilt"}));
    dialogs.Expect(23001, [](TDialogUser& extra) {
      extra.Type(101, "pommel");
      extra.Click(IDCANCEL);
    });
    user.Select(D::kExtraList, 1);
    user.Click(D::kEditExtra);
    EXPECT_EQ(user.Lines(D::kExtraList), (std::vector<std::string>{"edge", "hilt"}));
    // Every change so far lives in the editor's work copy; the stored object still has only
    // "blade".
    EXPECT_TRUE(Object(kWeapon).extra_descr.size() == 1 && Object(kWeapon).extra_descr[0]->keyword == "blade")
        << "nothing reaches the document before OK";
    user.Click(IDOK);
  });
  ASSERT_EQ(Keywords(Object(kWeapon)), (std::vector<std::string>{"edge", "hilt"}));
  // Renaming the keyword keeps the first entry's text; the new entry's text is stored as typed,
  // with no line end added.
  EXPECT_EQ(Object(kWeapon).extra_descr[0]->description, "It is sharp.\n");
  EXPECT_EQ(Object(kWeapon).extra_descr[1]->description, "Leather bound.");
}

// Unlike Edit, Delete with no selected line does nothing and does not beep.
TEST_F(ObjDialogTest, DeletingAnExtraDescriptionNeedsASelectedLine) {
  Edit(kWeapon, [&](TDialogUser& user) {
    user.Click(D::kDelExtra);
    EXPECT_EQ(user.Lines(D::kExtraList).size(), 1u);
    EXPECT_TRUE(Beeps().empty());
    user.Select(D::kExtraList, 0);
    user.Click(D::kDelExtra);
    EXPECT_TRUE(user.Lines(D::kExtraList).empty());
    user.Click(IDOK);
  });
  EXPECT_TRUE(Object(kWeapon).extra_descr.empty());
}

TEST_F(ObjDialogTest, BrowsingStoresTheObjectAndLoadsItsNeighbour) {
  Edit(kWeapon, [&](TDialogUser& user) {
    // Prev from the first object beeps and stores nothing.
    user.Click(D::kPrev);
    EXPECT_EQ(Beeps(), (std::vector<unsigned>{MB_BEEP_SIMPLE}));
    EXPECT_TRUE(view->seen.empty()) << "no neighbour: nothing is stored";
    user.Type(D::kNameList, "blade");
    // Next stores the sword first (one modify notification), then loads the shield, vnum 101.
    user.Click(D::kNext);
    EXPECT_EQ(view->Log(), (Log{"modify objects 0"}));
    EXPECT_EQ(Object(kWeapon).name, "blade");
    EXPECT_EQ(user.Text(D::kVNum), "101");
    EXPECT_EQ(user.Text(D::kNameList), "shield");
    EXPECT_TRUE(user.IsChecked(D::kArmor));
    EXPECT_FALSE(user.IsChecked(D::kWeapon));
    EXPECT_EQ(user.Lines(D::kAppliesList), std::vector<std::string>{});
    EXPECT_EQ(user.Text(D::kApplyAmount), "");
    // On the shield's armour type the defensive spell list is enabled and the offensive one
    // disabled.
    EXPECT_TRUE(user.IsEnabled(D::kDefAffects));
    EXPECT_FALSE(user.IsEnabled(D::kOffAffects));
    EXPECT_EQ(Editor(user).GetIndex(), kArmour);
    user.Type(D::kShortDescr, "a round shield");
    user.Click(D::kPrev);
    EXPECT_EQ(user.Text(D::kVNum), "100");
    EXPECT_EQ(user.Text(D::kApplyAmount), "2");
    user.Click(IDOK);
  });
  // Each browse and the final OK store the object they leave, so the view is told of object 0,
  // then 1, then 0 again.
  EXPECT_EQ(view->Log(), (Log{"modify objects 0", "modify objects 1", "modify objects 0"}));
  EXPECT_EQ(Object(kArmour).short_descr, "a round shield");
}

// The thing, vnum 106, is the last object; Next beeps and stores nothing.
TEST_F(ObjDialogTest, BrowsingPastTheLastObjectBeeps) {
  Edit(kThing, [&](TDialogUser& user) {
    user.Click(D::kNext);
    EXPECT_EQ(Beeps(), (std::vector<unsigned>{MB_BEEP_SIMPLE}));
    EXPECT_EQ(user.Text(D::kVNum), "106");
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(view->seen.empty());
}

// Index -1 opens a new object with the next vnum, 107, and the defaults name "sword" and type
// weapon.
TEST_F(ObjDialogTest, ANewObjectIsAppendedOnOkAndNothingIsStoredOnCancel) {
  Edit(-1, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kVNum), "107");
    EXPECT_EQ(user.Text(D::kNameList), "sword");
    EXPECT_TRUE(user.IsChecked(D::kWeapon));
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(view->seen.empty());
  // Cancel on a new object appends nothing; the area keeps its 7 objects.
  EXPECT_EQ(doc->TheObjects.size(), 7u);

  Edit(-1, [&](TDialogUser& user) {
    user.Type(D::kNameList, "dagger");
    user.Click(IDOK);
  });
  // OK appends at index 7 with the defaults it was not given: type 5, "weapon", and Take plus
  // Wield, 0x2001.
  EXPECT_EQ(view->Log(), (Log{"append objects 7"}));
  ASSERT_EQ(doc->TheObjects.size(), 8u);
  EXPECT_EQ(Object(7).name, "dagger");
  EXPECT_EQ(Object(7).vnum, 107);
  EXPECT_EQ(Object(7).item_type, 5);
  EXPECT_EQ(Object(7).strType, "weapon");
  EXPECT_EQ(Object(7).wear_flags, 0x2001);
}

// Prev from a new object beeps and appends nothing.
TEST_F(ObjDialogTest, BrowsingOnANewObjectAppendsItAndMovesToTheFirstObject) {
  Edit(-1, [&](TDialogUser& user) {
    user.Click(D::kPrev);
    EXPECT_EQ(Beeps(), (std::vector<unsigned>{MB_BEEP_SIMPLE}));
    EXPECT_TRUE(view->seen.empty());
    // Next appends the new object at index 7, then moves to the first object (index 0, vnum 100),
    // not past the end.
    user.Click(D::kNext);
    EXPECT_EQ(view->Log(), (Log{"append objects 7"}));
    EXPECT_EQ(user.Text(D::kVNum), "100");
    EXPECT_EQ(Editor(user).GetIndex(), 0);
    user.Click(IDOK);
  });
  EXPECT_EQ(view->Log(), (Log{"append objects 7", "modify objects 0"}));
  EXPECT_EQ(doc->TheObjects.size(), 8u);
}

// Tab from Next lands on the type radio that is checked, and Space on it must not change the type.
TEST_F(ObjDialogTest, TabIntoTheTypeOfObjectFocusesTheCheckedType) {
  struct Case {
    int object;
    int checked;
  };
  // The thing's type 0 checks "Other".
  for (const Case& c : {Case{kWeapon, D::kWeapon}, Case{kChest, D::kContainer}, Case{kScroll, D::kScroll},
                        Case{kThing, D::kOther}}) {
    SCOPED_TRACE(c.object);
    // A copy taken before the edit lets the test check that OK leaves every field equal.
    const TObject before(Object(c.object));
    Edit(c.object, [&](TDialogUser& user) {
      user.Focus(D::kNext);
      user.PressKey(Qt::Key_Tab);
      EXPECT_EQ(user.FocusId(), c.checked);
      user.PressKey(Qt::Key_Space);  // changes nothing
      EXPECT_TRUE(user.IsChecked(c.checked));
      user.Click(IDOK);
    });
    EXPECT_EQ(Object(c.object).item_type, before.item_type);
    EXPECT_TRUE(Object(c.object) == before);
  }
}

TEST_F(ObjDialogTest, LongStoredTextsAreShownWholeAndLoseOnlyWhatTheUserDeletes) {
  std::string name(300, 'n');
  std::string description = "D" + std::string(2999, 'd');  // as reading gives it: a capital first
  Object(kRock).name = name;
  Object(kRock).description = description;
  // The 300-character name and 3000-character description are shown whole, and OK without a change
  // leaves the document clean.
  Edit(kRock, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kNameList), name);
    EXPECT_EQ(user.Text(D::kLongDescr), description);
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kRock).name, name);
  EXPECT_EQ(Object(kRock).description, description);
  EXPECT_FALSE(doc->IsDirty());
  // The second character: the store gives a description its capital first.
  Edit(kRock, [&](TDialogUser& user) {
    // After one deletion the text is still at its typing limit, so the typed "x" does not get in.
    DeleteCharacter(user, D::kLongDescr, 1);
    user.TypeMore(D::kLongDescr, "x");  // past the limit: refused
    user.Click(IDOK);
  });
  // Only the deleted second character is lost.
  EXPECT_EQ(Object(kRock).description, description.substr(0, 1) + description.substr(2));
  // Typing a short text in place of the long name is stored normally.
  Edit(kRock, [&](TDialogUser& user) {
    user.Type(D::kNameList, "pebble");
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kRock).name, "pebble");
}

// An untouched description keeps its CRLF and does not mark the document changed.
TEST_F(ObjDialogTest, ALongDescriptionWithALineBreakComesBackWholeWhenUntouched) {
  Object(kRock).description = "A strange rock\r\nglows here.";
  Edit(kRock, [&](TDialogUser& user) { user.Click(IDOK); });
  EXPECT_EQ(Object(kRock).description, "A strange rock\r\nglows here.");
  EXPECT_FALSE(doc->IsDirty());
}

// Each of the area's objects goes through OK unchanged, and no box may be shown.
TEST_F(ObjDialogTest, AnUnchangedObjectStoresWithoutMarkingTheDocumentChanged) {
  for (int index = 0; index < static_cast<int>(doc->TheObjects.size()); ++index) {
    TObject before(Object(index));
    Edit(index, [&](TDialogUser& user) { user.Click(IDOK); });
    EXPECT_TRUE(Object(index) == before) << "object " << index;
    EXPECT_EQ(Object(index).strType, before.strType);
    EXPECT_EQ(Object(index).item_type, before.item_type);
  }
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_TRUE(BoxTexts().empty());
}

// helpResult is what the scripted help call returns, and it shows up in HelpState.
TEST_F(ObjDialogTest, HelpAsksForTheEditorsTopic) {
  boxes().helpResult = 1;
  Edit(kWeapon, [&](TDialogUser& user) {
    user.Click(D::kHelp);
    user.Click(IDCANCEL);
  });
  auto help = boxes().CallsOf(TScriptedServices::Kind::Help);
  ASSERT_EQ(help.size(), 1u);
  // The editor asks for topic 23003 in tallow.hlp by context.
  EXPECT_EQ(help[0].text, "tallow.hlp");
  EXPECT_EQ(help[0].flags, static_cast<unsigned>(HELP_CONTEXT));
  EXPECT_EQ(help[0].data, 23003u);
  EXPECT_EQ(TEditorApp::HelpState, 1);
  // HelpState is static on TEditorApp, so it is reset to keep this result out of later tests.
  TEditorApp::HelpState = 0;
}

}  // namespace
}  // namespace arvel::test
