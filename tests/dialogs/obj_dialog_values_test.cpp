// The object editor's value rows: prompts and kinds from the type library,
// list words and the offer to add an unknown one, the flag picker of a row,
// the weapon and armour spell lists, and customising the object's type on a
// library copy that replaces the application's library only when changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/library/object_values.h"
#include "area/records/flag_text.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/input_dialog.h"
#include "tests/dialogs/object_editor_test_area.h"

namespace arvel::test {
namespace {

using D = TObjDialog;

// Drives the object editor through the fixtures' Edit, which opens it on one object's vnum and
// hands the callback a TDialogUser that types, clicks and selects as a user would. Message box
// answers from boxes().AnswerBox and nested dialog handlers from dialogs.Expect are queued, so
// each must be set up before the click that opens that box or dialog. Once Edit returns, the tests
// check the stored object through Object, the library through library(), and the document and view
// through doc and view. ObjDialogValuesTest runs on ObjectArea, and MercObjDialogValuesTest on
// MercObjectArea, whose tests cover the Merc-mode gold row and the weapon's empty first prompt.
class ObjDialogValuesTest : public ObjectArea {};
class MercObjDialogValuesTest : public MercObjectArea {};

// Resource ids handed to dialogs.Expect: the flag picker opened by a row's Flg button, and the
// type definition opened by Cust.
constexpr TResId kFlagPicker = 22001;
constexpr TResId kTypeDefinition = 23018;

// Collects the name of each of the first count entries of a spell table, in order, so a list box's
// lines can be compared with the whole table.
std::vector<std::string> Names(const item_spaff* table, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(table[i].name);
  return names;
}

TEST_F(ObjDialogValuesTest, TheRowsShowThePromptsKindsAndValuesOfTheObjectsType) {
  Edit(kBarrel, [&](TDialogUser& user) {
    // The barrel is a drink container; its four prompts come from the library's entry for that
    // type, and the fifth prompt stays empty.
    EXPECT_EQ(user.Text(D::kPrompt0), "max-amount");
    EXPECT_EQ(user.Text(D::kPrompt0 + 1), "curr-amount");
    EXPECT_EQ(user.Text(D::kPrompt0 + 2), "liquid");
    EXPECT_EQ(user.Text(D::kPrompt0 + 3), "drink-flags");
    EXPECT_EQ(user.Text(D::kPrompt0 + 4), "");
    EXPECT_EQ(user.Text(D::kValue0), "100");
    EXPECT_EQ(user.Text(D::kValue0 + 1), "50");
    EXPECT_EQ(user.Text(D::kValue0 + 2), "ale");
    EXPECT_EQ(user.Text(D::kValue0 + 3), "1");
    std::vector<std::string> liquids = user.Lines(D::kValue0 + 2);
    ASSERT_EQ(liquids.size(), 16u);
    EXPECT_EQ(liquids.front(), "water");
    EXPECT_EQ(liquids.back(), "coke");
    EXPECT_EQ(user.SelIndex(D::kValue0 + 2), 3);
    // A number row gets no list lines; only a list row does.
    EXPECT_TRUE(user.Lines(D::kValue0).empty());
    // "Flg" only on the flag row; the fifth row is never edited.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(user.IsEnabled(D::kAddFlag0 + i), i == 3) << i;
    EXPECT_FALSE(user.IsEnabled(D::kValue0 + 4));
    EXPECT_FALSE(user.IsEnabled(D::kPrompt0 + 4));
    EXPECT_TRUE(user.IsEnabled(D::kValue0 + 3));
    // The spell lists are filled but not for a drink container.
    EXPECT_FALSE(user.IsEnabled(D::kDefAffects));
    EXPECT_FALSE(user.IsEnabled(D::kOffAffects));
    // Both lists hold every entry of their table, in table order, even while they are disabled.
    EXPECT_EQ(user.Lines(D::kDefAffects), Names(DefSpellAffs, kNumDefSpellAffs));
    EXPECT_EQ(user.Lines(D::kOffAffects), Names(OffSpellAffs, kNumOffSpellAffs));
    user.Click(IDCANCEL);
  });
}

TEST_F(ObjDialogValuesTest, ATypeChangeRelabelsAndRekindsTheRowsFromTheWorkCopy) {
  Edit(kBarrel, [&](TDialogUser& user) {
    // The typed 5 does not survive the type change below, which rebuilds every row from the work
    // copy, where the first value is still 100.
    user.Type(D::kValue0, "5");
    user.Click(D::kContainer);
    EXPECT_EQ(user.Text(D::kPrompt0), "weight-ttl");
    EXPECT_EQ(user.Text(D::kPrompt0 + 1), "cont-flags");
    EXPECT_EQ(user.Text(D::kPrompt0 + 2), "key-vnum");
    EXPECT_EQ(user.Text(D::kPrompt0 + 3), "");
    EXPECT_TRUE(user.Lines(D::kValue0 + 2).empty()) << "the liquid names went with the liquid row";
    EXPECT_EQ(user.Text(D::kValue0), "100") << "typed values give way to the work copy's";
    EXPECT_EQ(user.Text(D::kValue0 + 2), "ale");
    // Flg follows the flag kind: container's second row, cont-flags, gains it, and the old
    // drink-flags row loses it.
    EXPECT_TRUE(user.IsEnabled(D::kAddFlag0 + 1));
    EXPECT_FALSE(user.IsEnabled(D::kAddFlag0 + 3));
    // Scroll turns rows 1 and 3 into spell lists of 78 lines each, and row 1 is no longer a flag
    // row.
    user.Click(D::kScroll);
    EXPECT_EQ(user.Text(D::kPrompt0 + 1), "spell");
    EXPECT_EQ(user.Lines(D::kValue0 + 1).size(), 78u);
    EXPECT_EQ(user.Lines(D::kValue0 + 3).size(), 78u);
    EXPECT_FALSE(user.IsEnabled(D::kAddFlag0 + 1));
    // Switching back to container before OK makes it the stored type, 15.
    user.Click(D::kContainer);
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kBarrel).item_type, 15);
  EXPECT_EQ(Object(kBarrel).strType, "container");
  EXPECT_EQ(Object(kBarrel).value[2], "ale");
  EXPECT_TRUE(BoxTexts().empty()) << "a key vnum takes any text";
}

TEST_F(ObjDialogValuesTest, AnUnknownTypeShowsNoListsNoFlagButtonAndStoresValuesAsTyped) {
  Edit(kThing, [&](TDialogUser& user) {
    // An object whose type the library lacks gets the placeholder prompt on all four rows and
    // stores its texts unchecked.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(user.Text(D::kPrompt0 + i), "? Type");
      EXPECT_TRUE(user.Lines(D::kValue0 + i).empty());
      EXPECT_FALSE(user.IsEnabled(D::kAddFlag0 + i));
    }
    user.Type(D::kValue0, "anything");
    user.Type(D::kValue0 + 3, "1|2");
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kThing).value[0], "anything");
  EXPECT_EQ(Object(kThing).value[3], "1|2");
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ObjDialogValuesTest, TheFifthValueIsShownAndStoredBackUnchanged) {
  // The fifth value is set before the editor opens; its disabled row only shows it.
  Object(kRock).value[4] = "fifth";
  Edit(kRock, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kValue0 + 4), "fifth");
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kRock).value[4], "fifth");
}

TEST_F(ObjDialogValuesTest, ListSlotsTakeNumbersAndListedWordsWithoutAQuestion) {
  // Each text passes OK without a box: a listed liquid, numbers with or without a sign, an empty
  // text, and the listed salt water.
  for (const char* typed : {"milk", "123", "", "-1", "+4", "salt water"}) {
    Edit(kBarrel, [&](TDialogUser& user) {
      user.Type(D::kValue0 + 2, typed);
      user.Click(IDOK);
      EXPECT_FALSE(user.IsOpen()) << typed;
    });
    // Each text is stored exactly as typed, with its sign or emptiness kept.
    EXPECT_EQ(Object(kBarrel).value[2], typed);
  }
  // A chosen line is a listed word too.
  Edit(kBarrel, [&](TDialogUser& user) {
    user.Select(D::kValue0 + 2, 10);
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kBarrel).value[2], "milk");
  EXPECT_TRUE(BoxTexts().empty());
  // No word was added, so the library is not marked changed.
  EXPECT_FALSE(library().IsDirty());
}

TEST_F(ObjDialogValuesTest, AScrollWithSpellNumbersTheListLacksStoresUnchanged) {
  Edit(kScroll, [&](TDialogUser& user) {
    // A scroll's spell rows show a name where the list has the number, and the raw text where it
    // does not, as with -1 and 999 here.
    EXPECT_EQ(user.Text(D::kValue0 + 1), "fireball");
    EXPECT_EQ(user.Text(D::kValue0 + 2), "-1");
    EXPECT_EQ(user.Text(D::kValue0 + 3), "999");
    user.Click(IDOK);
  });
  EXPECT_TRUE(BoxTexts().empty());
  // Storing back the same texts leaves the document unchanged.
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_EQ(Object(kScroll).value[2], "-1");
}

TEST_F(ObjDialogValuesTest, AWordMissingFromAWeaponsOrAnArmoursListIsRefusedWithoutAQuestion) {
  // The weapon's fourth row is the list "weapon-type": a word it lacks would
  // be written as some number, so OK refuses it, asking nothing.
  Edit(kWeapon, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kPrompt0 + 3), "weapon-type");
    EXPECT_EQ(user.Text(D::kValue0 + 3), "slash");
    user.Type(D::kValue0 + 3, "kick");
    // The refusal is a stop box with OK only; it is answered here before the click that shows it,
    // and focus then returns to the refused row.
    boxes().AnswerBox(IDOK, "kick is not defined in the Arvel database as a valid weapon-type.", "Arvel");
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
    EXPECT_EQ(user.FocusId(), D::kValue0 + 3);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Object(kWeapon).value[3], "slash");
  auto box = boxes().CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0].flags, MB_OK | MB_ICONSTOP);
  EXPECT_FALSE(library().IsDirty());
  // A word the object holds already is stored back as it is.
  Object(kWeapon).value[3] = "kick";
  Edit(kWeapon, [&](TDialogUser& user) { user.Click(IDOK); });
  EXPECT_EQ(Object(kWeapon).value[3], "kick");
  // The box count staying at 1 shows that OK asked nothing for the word the object already held.
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox).size(), 1u);
}

TEST_F(ObjDialogValuesTest, OkRefusesANumberPastThirtyTwoBitsInAnySlot) {
  // Plain numbers and list numbers must fit a signed 32-bit value, while flag rows also take the
  // unsigned range up to 4294967295.
  const std::string number = "\nPlease enter a number between -2147483648 and 2147483647.";
  const std::string flags = "\nPlease enter a number between -2147483648 and 4294967295.";
  struct Case {
    int object;
    int slot;
    std::string typed;
    bool refused;
  };
  // The barrel's first row is a number, its third the list "liquid"; the
  // weapon's second row has no prompt, the rock's type none of the library;
  // the chest's second row holds flags, one group of bits 0 to 31 each.
  const Case cases[] = {
      {kBarrel, 0, "2147483648", true},   {kBarrel, 0, "-2147483649", true},
      {kBarrel, 2, "99999999999", true},  {kWeapon, 3, "4294967297", true},
      {kWeapon, 1, "99999999999", true},  {kRock, 0, "4294967296", true},
      {kChest, 1, "99999999999", true},   {kChest, 1, "1|2|4294967296", true},
      {kChest, 1, "-2147483649", true},   {kChest, 1, "1|99999999999|4", true},
      {kBarrel, 0, "2147483647", false},  {kBarrel, 0, "-2147483648", false},
      {kBarrel, 2, "-2147483648", false}, {kBarrel, 0, "00000000002147483647", false},
      {kWeapon, 1, "-2147483648", false}, {kRock, 0, "2147483647", false},
      {kChest, 1, "1|2|1073741824", false}, {kChest, 1, "-2147483648", false},
      {kChest, 1, "1|2147483648", false},  {kChest, 1, "4294967295", false},
  };
  // Each case records the stored text and the box count first, so a refused case must leave the
  // value unchanged and add exactly one box. A flag text is checked one group at a time:
  // 1|2147483648 passes as bit 31, while 1|2|4294967296 fails on its last group. Leading zeros do
  // not count against the range.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string before = Object(c.object).value[c.slot];
    size_t shown = boxes().CallsOf(TScriptedServices::Kind::MessageBox).size();
    Edit(c.object, [&](TDialogUser& user) {
      user.Type(D::kValue0 + c.slot, c.typed);
      // Only the chest's flag row names the unsigned upper limit in its message.
      if (c.refused)
        boxes().AnswerBox(IDOK, "The value " + c.typed + " is invalid." + (c.object == kChest ? flags : number),
                          "Arvel");
      user.Click(IDOK);
      EXPECT_EQ(user.IsOpen(), c.refused);
      if (!c.refused) return;
      // After a refusal, focus sits on the refused row and its text stays there until Cancel.
      EXPECT_EQ(user.FocusId(), D::kValue0 + c.slot);
      user.Click(IDCANCEL);
    });
    // An accepted case stores the typed text verbatim, leading zeros included.
    EXPECT_EQ(Object(c.object).value[c.slot], c.refused ? before : c.typed);
    EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox).size(), shown + (c.refused ? 1 : 0));
  }
}

TEST_F(ObjDialogValuesTest, OkRefusesAWeightOrGoldValuePastThirtyTwoBits) {
  struct Case {
    int control;
    std::string typed;
    bool refused;
  };
  const Case cases[] = {
      {D::kWeight, "3000000000", true},     {D::kGoldValue, "99999999999", true},
      {D::kWeight, "-2147483649", true},    {D::kWeight, "2147483647", false},
      {D::kGoldValue, "-2147483648", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The whole object is copied, so its weight or cost before the edit can be compared with the
    // value after it.
    TObject before = Object(kBarrel);
    Edit(kBarrel, [&](TDialogUser& user) {
      user.Type(c.control, c.typed);
      if (c.refused)
        boxes().AnswerBox(
            IDOK, "The value " + c.typed + " is invalid.\nPlease enter a number between -2147483648 and 2147483647.",
            "Arvel");
      user.Click(IDOK);
      EXPECT_EQ(user.IsOpen(), c.refused);
      if (!c.refused) return;
      EXPECT_EQ(user.FocusId(), c.control);
      EXPECT_EQ(user.Text(c.control), c.typed);
      user.Click(IDCANCEL);
    });
    const TObject& after = Object(kBarrel);
    // Weight and cost are compared as 64-bit values, so an accepted extreme such as -2147483648
    // matches std::stoll of its text.
    int64_t stored = c.control == D::kWeight ? after.weight : after.cost;
    int64_t kept = c.control == D::kWeight ? before.weight : before.cost;
    EXPECT_EQ(stored, c.refused ? kept : std::stoll(c.typed));
  }
}

TEST_F(MercObjDialogValuesTest, TheGoldRowRefusesANumberPastThirtyTwoBits) {
  Edit(kRock, [&](TDialogUser& user) {
    // Gold, offered by the Merc-mode fixture, gives row 0 the prompt gold and is stored as item
    // type 20.
    user.Click(D::kGold);
    EXPECT_EQ(user.Text(D::kPrompt0), "gold");
    user.Type(D::kValue0, "3000000000");
    boxes().AnswerBox(
        IDOK, "The value 3000000000 is invalid.\nPlease enter a number between -2147483648 and 2147483647.", "Arvel");
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
    EXPECT_EQ(user.FocusId(), D::kValue0);
    // The refused text stays in the row, so the user can correct it and press OK again.
    EXPECT_EQ(user.Text(D::kValue0), "3000000000");
    user.Type(D::kValue0, "2147483647");
    user.Click(IDOK);
    EXPECT_FALSE(user.IsOpen());
  });
  EXPECT_EQ(Object(kRock).item_type, 20);
  EXPECT_EQ(Object(kRock).value[0], "2147483647");
}

TEST_F(ObjDialogValuesTest, FlgRefusesATypedNumberPastThirtyTwoBits) {
  Edit(kChest, [&](TDialogUser& user) {
    // Flg checks the row's text first: a number past the flag range shows the box, and no picker
    // opens, since no dialogs.Expect is queued for one.
    user.Type(D::kValue0 + 1, "99999999999");
    boxes().AnswerBox(
        IDOK, "The value 99999999999 is invalid.\nPlease enter a number between -2147483648 and 4294967295.", "Arvel");
    user.Click(D::kAddFlag0 + 1);  // no picker opens
    EXPECT_EQ(user.FocusId(), D::kValue0 + 1);
    EXPECT_EQ(user.Text(D::kValue0 + 1), "99999999999");
    user.Click(IDCANCEL);
  });
  // Cancel leaves the chest's stored flags at 5.
  EXPECT_EQ(Object(kChest).value[1], "5");
}

TEST_F(ObjDialogValuesTest, RefusingToAddAnUnknownWordKeepsTheDialogOpenAndStoresNothing) {
  const std::string question =
      "mead is not defined in the Arvel database as a valid liquid.  Would you like to add it permanently?";
  Edit(kBarrel, [&](TDialogUser& user) {
    // The name is changed as well, to show that a refused OK stores none of the fields.
    user.Type(D::kNameList, "cask");
    user.Type(D::kValue0 + 2, "mead");
    // No is the first of three boxes in this test; after it the dialog stays open on the liquid
    // row.
    boxes().AnswerBox(IDNO, question, "Arvel");
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
    EXPECT_EQ(user.FocusId(), D::kValue0 + 2);
    // The question box sounds one beep, of its question icon.
    EXPECT_EQ(Beeps(), (std::vector<unsigned>{MB_ICONQUESTION}));
    // Browsing stores first, so it is refused the same way.
    boxes().AnswerBox(IDNO, question, "Arvel");
    user.Click(D::kNext);
    // Next stores the current object before moving on, so the refusal keeps the editor on vnum
    // 103.
    EXPECT_EQ(user.Text(D::kVNum), "103");
    // Cancel in the number prompt refuses as well.
    boxes().AnswerBox(IDYES, question, "Arvel");
    // Yes opens the number prompt, prefilled with 0; typing 20 and then pressing Cancel refuses
    // the word just as No does.
    dialogs.Expect(TInputDialog::ResourceId, [](TDialogUser& input) {
      EXPECT_EQ(input.Dialog().GetCaption(), "Add a list item");
      EXPECT_EQ(input.Text(TInputDialog::ID_PROMPT), "Merc translation for mead:");
      EXPECT_EQ(input.Text(TInputDialog::ID_INPUT), "0");
      input.Type(TInputDialog::ID_INPUT, "20");
      input.Click(IDCANCEL);
    });
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
    EXPECT_EQ(user.FocusId(), D::kValue0 + 2);
    user.Click(IDCANCEL);
  });
  // No view notice and an unchanged name show that nothing of the object reached the document.
  EXPECT_TRUE(view->seen.empty());
  EXPECT_EQ(Object(kBarrel).name, "barrel");
  auto box = boxes().CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(box.size(), 3u);
  EXPECT_EQ(box[0].flags, MB_YESNO | MB_ICONQUESTION);
  // Neither answer added mead to the list or marked the library changed.
  EXPECT_FALSE(library().IsListItem("liquid", "mead"));
  EXPECT_FALSE(library().IsDirty());
}

TEST_F(ObjDialogValuesTest, AnUnknownWordCanBeAddedToTheApplicationsLibraryWithItsNumber) {
  Edit(kBarrel, [&](TDialogUser& user) {
    user.Type(D::kValue0 + 2, "mead");
    // Yes leads to the number prompt, where 20x is taken as 20, as the number check below shows.
    boxes().AnswerBox(IDYES);
    dialogs.Expect(TInputDialog::ResourceId, [](TDialogUser& input) {
      input.Type(TInputDialog::ID_INPUT, "20x");
      input.Click(IDOK);
    });
    user.Click(IDOK);
    EXPECT_FALSE(user.IsOpen());
  });
  EXPECT_EQ(Object(kBarrel).value[2], "mead");
  // The object's change reaches the view as one notice.
  EXPECT_EQ(view->Log(), (Log{"modify objects 3"}));
  int32_t number = 0;
  EXPECT_TRUE(library().ListStr2Number("liquid", "mead", &number));
  EXPECT_EQ(number, 20);
  // The word goes into the application's library at once, which marks the library changed.
  EXPECT_TRUE(library().IsDirty());
  // The next time the word is listed and asks nothing.
  Edit(kBarrel, [&](TDialogUser& user) {
    // mead is appended at the end of the liquid list, so the second edit raises no box, and the
    // only text shown is the first question.
    EXPECT_EQ(user.Lines(D::kValue0 + 2).back(), "mead");
    user.Click(IDOK);
  });
  EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(ObjDialogValuesTest, AnAddedWordStaysInTheLibraryWhenTheEditorIsCancelled) {
  Edit(kScroll, [&](TDialogUser& user) {
    // Two unknown words are checked in one OK: the first is added, the second refused.
    user.Type(D::kValue0 + 1, "zap");
    user.Type(D::kValue0 + 2, "bang");
    boxes().AnswerBox(IDYES, "zap is not defined in the Arvel database as a valid spell.  Would you like to add it "
                             "permanently?");
    // OK on the prompt keeps its default 0 as zap's number.
    dialogs.Expect(TInputDialog::ResourceId, [](TDialogUser& input) { input.Click(IDOK); });
    boxes().AnswerBox(IDNO);
    user.Click(IDOK);
    // Refusing bang keeps the editor open on row 2, even though zap was added already.
    EXPECT_EQ(user.FocusId(), D::kValue0 + 2);
    user.Click(IDCANCEL);
  });
  // The Cancel drops the scroll's own change, yet zap and its number 0 remain in the library.
  EXPECT_TRUE(view->seen.empty());
  int32_t number = -1;
  EXPECT_TRUE(library().ListStr2Number("spell", "zap", &number));
  EXPECT_EQ(number, 0);
}

TEST_F(ObjDialogValuesTest, TheWeaponsSpellsAreReadFromAndWrittenToItsFirstValue) {
  struct Case {
    int defensive;  // line to choose, -1 for none
    int offensive;
    const char* value;
  };
  const Case cases[] = {
      {0, 0, "0"},      // None and None
      {0, 8, "37"},     // Fireball only
      {3, 10, "3042"},  // Fly and Harm
      {13, 14, "13065"},
  };
  for (const Case& c : cases) {
    Object(kWeapon).value[0] = "12004";
    Edit(kWeapon, [&](TDialogUser& user) {
      EXPECT_TRUE(user.IsEnabled(D::kDefAffects));
      EXPECT_TRUE(user.IsEnabled(D::kOffAffects));
      EXPECT_EQ(user.Text(D::kDefAffects), "Ice shield");
      EXPECT_EQ(user.Text(D::kOffAffects), "Blindness");
      user.Select(D::kDefAffects, c.defensive);
      user.Select(D::kOffAffects, c.offensive);
      // Choosing in either list rewrites the first row at once, before OK.
      EXPECT_EQ(user.Text(D::kValue0), c.value);
      user.Click(IDOK);
    });
    EXPECT_EQ(Object(kWeapon).value[0], c.value);
  }
}

TEST_F(ObjDialogValuesTest, SpellValuesNoRowStandsForChooseNoLine) {
  struct Case {
    const char* value;
    int defensive, offensive;
  };
  for (Case c : {Case{"7", 0, -1}, Case{"14000", -1, 0}, Case{"-5", 0, -1}, Case{"8037", 8, 8}, Case{"junk", 0, 0}}) {
    const char* value = c.value;
    int defensive = c.defensive, offensive = c.offensive;
    Object(kWeapon).value[0] = value;
    Edit(kWeapon, [&](TDialogUser& user) {
      EXPECT_EQ(user.SelIndex(D::kDefAffects), defensive) << value;
      EXPECT_EQ(user.SelIndex(D::kOffAffects), offensive) << value;
      user.Click(IDCANCEL);
    });
  }
  // With no defensive line, an offensive choice writes the offensive value alone.
  Object(kWeapon).value[0] = "14004";
  Edit(kWeapon, [&](TDialogUser& user) {
    user.Select(D::kOffAffects, 5);
    EXPECT_EQ(user.Text(D::kValue0), "24");
    user.Click(IDOK);
  });
}

TEST_F(ObjDialogValuesTest, TheArmoursDefensiveSpellIsItsFourthValue) {
  // An armour enables only the defensive list, which is read from and written to its fourth row,
  // spells.
  Edit(kArmour, [&](TDialogUser& user) {
    EXPECT_TRUE(user.IsEnabled(D::kDefAffects));
    EXPECT_FALSE(user.IsEnabled(D::kOffAffects));
    EXPECT_EQ(user.Text(D::kDefAffects), "Sanctuary");
    EXPECT_EQ(user.Text(D::kPrompt0 + 3), "spells");
    user.Select(D::kDefAffects, 0);
    EXPECT_EQ(user.Text(D::kValue0 + 3), "0");
    EXPECT_EQ(user.Text(D::kValue0), "0") << "an armour's first value is no spell";
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kArmour).value[3], "0");
}

TEST_F(ObjDialogValuesTest, TheSpellListsFollowTheTypeRadios) {
  // The type radios switch the lists without OK: armour enables the defensive list, weapon enables
  // both, and key enables neither.
  Edit(kChest, [&](TDialogUser& user) {
    EXPECT_FALSE(user.IsEnabled(D::kDefAffects));
    EXPECT_FALSE(user.IsEnabled(D::kOffAffects));
    user.Click(D::kArmor);
    EXPECT_TRUE(user.IsEnabled(D::kDefAffects));
    EXPECT_FALSE(user.IsEnabled(D::kOffAffects));
    EXPECT_EQ(user.SelIndex(D::kDefAffects), 0) << "the chest's fourth value 0 is None";
    user.Click(D::kWeapon);
    EXPECT_TRUE(user.IsEnabled(D::kOffAffects));
    // Under weapon, the defensive list reads the first value 50, whose thousands part, 0, is None.
    EXPECT_EQ(user.Text(D::kDefAffects), "None");
    EXPECT_EQ(user.SelIndex(D::kOffAffects), -1) << "50 is no offensive spell";
    user.Click(D::kKey);
    EXPECT_FALSE(user.IsEnabled(D::kDefAffects));
    EXPECT_FALSE(user.IsEnabled(D::kOffAffects));
    user.Click(IDCANCEL);
  });
}

TEST_F(MercObjDialogValuesTest, InTheMercModeTheWeaponsFirstRowIsUnusedButTheSpellListsStillWork) {
  Edit(kWeapon, [&](TDialogUser& user) {
    // In the Merc mode the weapon's first prompt is empty, yet the row keeps 12004 and the
    // defensive list still reads it.
    EXPECT_EQ(user.Text(D::kPrompt0), "");
    EXPECT_EQ(user.Text(D::kValue0), "12004");
    EXPECT_EQ(user.Text(D::kDefAffects), "Ice shield");
    user.Click(IDCANCEL);
  });
}

TEST_F(ObjDialogValuesTest, FlgOpensThePickerOnTheRowsFlagsAndShowsWhatIsLeftSelected) {
  Edit(kChest, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kValue0 + 1), "5");
    dialogs.Expect(kFlagPicker, [](TDialogUser& picker) {
      EXPECT_EQ(picker.Lines(101), (std::vector<std::string>{"closeable", "closed", "locked", "pickproof"}));
      picker.Select(101, 0);  // takes "closeable" away
      picker.Click(IDOK);
    });
    user.Click(D::kAddFlag0 + 1);
    // The picker's lines start selected for the row's bits, so deselecting closeable, bit 1,
    // leaves 4 of the 5.
    EXPECT_EQ(user.Text(D::kValue0 + 1), "4");
    user.Type(D::kValue0 + 1, "1|4|64");
    // A picker closed with OK rewrites the row from its selection, which can only hold lines of
    // the category.
    dialogs.Expect(kFlagPicker, [](TDialogUser& picker) { picker.Click(IDOK); });
    user.Click(D::kAddFlag0 + 1);
    EXPECT_EQ(user.Text(D::kValue0 + 1), "1|4") << "bits the category lacks are dropped";
    dialogs.Expect(kFlagPicker, [](TDialogUser& picker) {
      picker.Select(101, 2);
      // Cancel leaves the row text as it was, whatever was selected.
      picker.Click(IDCANCEL);
    });
    user.Click(D::kAddFlag0 + 1);
    EXPECT_EQ(user.Text(D::kValue0 + 1), "1|4");
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kChest).value[1], "1|4");
  EXPECT_FALSE(library().IsDirty()) << "an unchanged copy is not taken over";
}

TEST_F(ObjDialogValuesTest, AFlagOfBit31PickedIntoASlotIsStoredSavedAndPickedAgain) {
  Edit(kBarrel, [&](TDialogUser& user) {
    // Row 3, drink-flags, gets a new flag defined in the picker from a number, a name and a click
    // on 104; cursed is then listed before poisoned.
    dialogs.Expect(kFlagPicker, [](TDialogUser& picker) {
      picker.Type(102, "2147483648");
      picker.Type(103, "cursed");
      picker.Click(104);
      EXPECT_EQ(picker.Lines(101), (std::vector<std::string>{"cursed", "poisoned"}));
      picker.Select(101, 0);
      picker.Click(IDOK);
    });
    user.Click(D::kAddFlag0 + 3);
    EXPECT_EQ(user.Text(D::kValue0 + 3), "1|2147483648");
    user.Click(IDOK);
    EXPECT_FALSE(user.IsOpen()) << "the slot's text is one 32-bit value";
  });
  EXPECT_EQ(Object(kBarrel).value[3], "1|2147483648");
  EXPECT_TRUE(BoxTexts().empty());

  // The saved file reads the slot as the same bits, which the picker shows.
  bool opened = false;
  std::string saved = SavedBytes(*doc);
  // The saved object line writes the flag text verbatim after ale's number, 3.
  EXPECT_NE(saved.find("100 50 3 1|2147483648\r\n"), std::string::npos);
  // Reopening the saved bytes builds a fresh document and view, so the next edit reads the slot
  // back from the file.
  doc = area.Open(saved, &opened, "reopened.are");
  ASSERT_TRUE(opened);
  view = std::make_unique<CheckingView>(*doc);
  Edit(kBarrel, [&](TDialogUser& user) {
    dialogs.Expect(kFlagPicker, [](TDialogUser& picker) {
      EXPECT_EQ(picker.Lines(101), (std::vector<std::string>{"cursed", "poisoned"}));
      EXPECT_EQ(dynamic_cast<TListBox*>(picker.Dialog().ChildWithId(101))->GetSelIndexes(),
                (std::vector<int>{0, 1}));
      picker.Click(IDOK);
    });
    user.Click(D::kAddFlag0 + 3);
    EXPECT_EQ(user.Text(D::kValue0 + 3), "1|2147483648");
    user.Click(IDOK);
  });
  // As one number the slot is bit 31 plus bit 0, which is 0x80000001 read as a signed 32-bit
  // value.
  EXPECT_EQ(ObjectValueNumber(&library(), Object(kBarrel), 3), static_cast<int32_t>(0x80000001));
}

TEST_F(ObjDialogValuesTest, TheNumberOfANewListWordIsAskedAgainUntilItFitsAValue) {
  const std::string question =
      "nectar is not defined in the Arvel database as a valid liquid.  Would you like to add it permanently?";
  Edit(kBarrel, [&](TDialogUser& user) {
    user.Type(D::kValue0 + 2, "nectar");
    boxes().AnswerBox(IDYES, question, "Arvel");
    dialogs.Expect(TInputDialog::ResourceId, [&](TDialogUser& input) {
      // Each number outside the signed 32-bit range shows the box and keeps the prompt open with
      // its text and focus, ready for another try.
      for (const char* typed : {"99999999999", "2147483648", "-2147483649"}) {
        input.Type(TInputDialog::ID_INPUT, typed);
        boxes().AnswerBox(IDOK,
                          std::string("The value ") + typed +
                              " is invalid.\nPlease enter a number between -2147483648 and 2147483647.",
                          "Arvel");
        input.Click(IDOK);
        EXPECT_TRUE(input.IsOpen()) << typed;
        EXPECT_EQ(input.FocusId(), TInputDialog::ID_INPUT);
        EXPECT_EQ(input.Text(TInputDialog::ID_INPUT), typed);
      }
      EXPECT_FALSE(library().ListStr2Number("liquid", "nectar", nullptr)) << "nothing is added before it fits";
      // The lowest signed value is accepted and becomes nectar's number, INT32_MIN.
      input.Type(TInputDialog::ID_INPUT, "-2147483648");
      input.Click(IDOK);
    });
    user.Click(IDOK);
    EXPECT_FALSE(user.IsOpen());
  });
  // Every queued box answer was used, and none is left over.
  EXPECT_EQ(boxes().Pending(), 0u);
  EXPECT_EQ(Object(kBarrel).value[2], "nectar");
  int32_t number = 0;
  EXPECT_TRUE(library().ListStr2Number("liquid", "nectar", &number));
  EXPECT_EQ(number, INT32_MIN);
}

TEST_F(ObjDialogValuesTest, FlagsDefinedInThePickerReachTheApplicationsLibraryOnlyOnOk) {
  // Defines flag 16 named trapped in the picker, which appends it as the last line, index 4.
  auto defineTrapped = [](TDialogUser& picker) {
    picker.Type(102, "16");
    picker.Type(103, "trapped");
    picker.Click(104);
    EXPECT_EQ(picker.Lines(101).back(), "trapped");
  };
  Edit(kChest, [&](TDialogUser& user) {
    dialogs.Expect(kFlagPicker, [&](TDialogUser& picker) {
      defineTrapped(picker);
      // Cancel drops the definition: the application's library keeps its 4 cont-flags and is not
      // marked changed.
      picker.Click(IDCANCEL);
    });
    user.Click(D::kAddFlag0 + 1);
    EXPECT_EQ(library().Flags().Find("cont-flags")->size(), 4u);
    EXPECT_FALSE(library().IsDirty());
    dialogs.Expect(kFlagPicker, [&](TDialogUser& picker) {
      defineTrapped(picker);
      picker.Select(101, 4);
      picker.Click(IDOK);
    });
    user.Click(D::kAddFlag0 + 1);
    EXPECT_EQ(user.Text(D::kValue0 + 1), "1|4|16");
    user.Click(IDCANCEL);
  });
  // The flag outlives the editor's Cancel, which drops only the object's own change.
  EXPECT_TRUE(library().IsDirty());
  auto flags = library().Flags().Find("cont-flags");
  ASSERT_NE(flags, nullptr);
  EXPECT_EQ(flags->size(), 5u);
  EXPECT_EQ(Object(kChest).value[1], "5") << "the object itself was cancelled";
}

TEST_F(ObjDialogValuesTest, AFlagTextOfEveryBitIsShownWholeAndStoredUnchanged) {
  // Flags2Str of -1 names every bit, 198 characters in all.
  std::string all = Flags2Str(TAreaApp::QXMode, -1);
  ASSERT_EQ(all.size(), 198u);
  Object(kChest).value[1] = all;
  Edit(kChest, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(D::kValue0 + 1), all);
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kChest).value[1], all);
  // Storing the long text back unchanged leaves the document unchanged.
  EXPECT_FALSE(doc->IsDirty());
  Edit(kChest, [&](TDialogUser& user) {
    // The picker keeps only the four cont-flags bits out of the 32.
    dialogs.Expect(kFlagPicker, [](TDialogUser& picker) { picker.Click(IDOK); });
    user.Click(D::kAddFlag0 + 1);
    EXPECT_EQ(user.Text(D::kValue0 + 1), "1|2|4|8");
    user.Click(IDOK);
  });
  EXPECT_EQ(Object(kChest).value[1], "1|2|4|8");
}

TEST_F(ObjDialogValuesTest, CustClosedWithoutAChangeLeavesTheLibraryAndTheRowsAsTheyWere) {
  Edit(kChest, [&](TDialogUser& user) {
    // The value is typed before Cust; because the definition closes unchanged, the row keeps 75
    // rather than being rebuilt.
    user.Type(D::kValue0, "75");
    dialogs.Expect(kTypeDefinition, [](TDialogUser& definition) {
      // The definition dialog shows the object's type name in 144.
      EXPECT_EQ(definition.Text(144), "container");
      definition.Click(IDOK);
    });
    user.Click(D::kCust);
    EXPECT_EQ(user.Text(D::kValue0), "75");
    user.Click(IDOK);
  });
  // An unchanged work copy does not replace the application's library, so the library is not
  // marked changed.
  EXPECT_FALSE(library().IsDirty());
  EXPECT_EQ(Object(kChest).value[0], "75");
}

TEST_F(ObjDialogValuesTest, CustClosedWithoutAChangeKeepsTheTypedValuesOfAChangedLibrary) {
  // The library is changed already (a word added, or the first run in a mode).
  library().AddListItem("liquid", "mead", 20);
  ASSERT_TRUE(library().IsDirty());
  Edit(kBarrel, [&](TDialogUser& user) {
    user.Type(D::kValue0, "77");
    dialogs.Expect(kTypeDefinition, [](TDialogUser& definition) {
      EXPECT_EQ(definition.Text(144), "drink");
      definition.Click(IDOK);
    });
    user.Click(D::kCust);
    // Even with a library that was already changed, an unchanged Cust keeps the typed 77.
    EXPECT_EQ(user.Text(D::kValue0), "77");
    user.Click(IDOK);
  });
  EXPECT_TRUE(library().IsDirty()) << "the library keeps its own changes";
  EXPECT_TRUE(library().IsListItem("liquid", "mead"));
  EXPECT_EQ(Object(kBarrel).value[0], "77");
  std::string saved = SavedBytes(*doc);
  // The saved barrel carries the typed 77 as its first value, followed by 50, ale's 3 and the
  // flags 1.
  EXPECT_NE(saved.find("#103\r\nbarrel~\r\na barrel~\r\nA barrel of ale.~\r\n~\r\n17 0 1|16384\r\n77 50 3 1\r\n"),
            std::string::npos)
      << saved;
}

TEST_F(ObjDialogValuesTest, CustChangesReplaceTheApplicationsLibraryAndRebuildTheRows) {
  Edit(kChest, [&](TDialogUser& user) {
    user.Type(D::kValue0, "75");
    // Cancel keeps nothing of what the definition changed.
    dialogs.Expect(kTypeDefinition, [](TDialogUser& definition) {
      definition.Type(1100 + 3, "liquid");
      // 108 plus the row index is that row's L button; its effect is dropped by the Cancel that
      // follows.
      definition.Click(108 + 3);
      definition.Click(IDCANCEL);
    });
    user.Click(D::kCust);
    // After Cancel, the chest's fourth prompt stays empty and the library is not marked changed.
    EXPECT_EQ(user.Text(D::kPrompt0 + 3), "");
    EXPECT_FALSE(library().IsDirty());
    // "L" on a row whose prompt is "liquid" makes it a list row of liquids.
    dialogs.Expect(kTypeDefinition, [](TDialogUser& definition) {
      definition.Type(1100 + 3, "liquid");
      definition.Click(108 + 3);
      definition.Click(IDOK);
    });
    user.Click(D::kCust);
    // OK replaces the application's library with the work copy and rebuilds every row, so the
    // typed 75 gives way to the stored 50.
    EXPECT_EQ(user.Text(D::kPrompt0 + 3), "liquid");
    EXPECT_EQ(user.Lines(D::kValue0 + 3).size(), 16u);
    EXPECT_EQ(user.Text(D::kValue0), "50") << "the rows are rebuilt from the work copy";
    user.Select(D::kValue0 + 3, 2);
    user.Click(IDOK);
  });
  EXPECT_TRUE(library().IsDirty());
  EXPECT_EQ(library().GetTypeInfo("container", 3), LIST_TYPE);
  EXPECT_STREQ(library().GetPromptText("container", 3), "liquid");
  EXPECT_EQ(Object(kChest).value[3], "red wine");
}

TEST_F(ObjDialogValuesTest, ChangingOnlyTheNumericTypeIsTakenOver) {
  Edit(kChest, [&](TDialogUser& user) {
    dialogs.Expect(kTypeDefinition, [](TDialogUser& definition) {
      // 107 holds the type's number, and that number is the only thing changed here.
      EXPECT_EQ(definition.Text(107), "15");
      definition.Type(107, "16");
      definition.Click(IDOK);
    });
    user.Click(D::kCust);
    user.Click(IDOK);
  });
  EXPECT_TRUE(library().IsDirty());
  EXPECT_EQ(library().GetTypeFromString("container"), 16);
  EXPECT_EQ(Object(kChest).item_type, 15) << "the container radio still decides";
}

TEST_F(ObjDialogValuesTest, CustOnANewTypeNameCreatesTheTypeInTheLibrary) {
  Edit(kThing, [&](TDialogUser& user) {
    // The type name typed into the other text field is one the library lacks, so Cust defines it
    // as a new type; focus moves to the name list first.
    user.Type(D::kOtherText, "gem");
    user.Focus(D::kNameList);
    dialogs.Expect(kTypeDefinition, [](TDialogUser& definition) {
      // A new type starts with the placeholder prompt on all five rows and no number.
      for (int i = 0; i < 5; ++i) EXPECT_EQ(definition.Text(1100 + i), "? Type");
      EXPECT_EQ(definition.Text(107), "");
      definition.Type(1100, "carats");
      definition.Click(130);
      definition.Type(107, "33");
      definition.Click(IDOK);
    });
    user.Click(D::kCust);
    EXPECT_EQ(user.Text(D::kPrompt0), "carats");
    EXPECT_EQ(user.Text(D::kPrompt0 + 1), "") << "the new type's other slots are unused";
    user.Click(IDOK);
  });
  ASSERT_NE(library().GetTypeEntry("gem"), nullptr);
  EXPECT_EQ(library().GetTypeInfo("gem", 0), WORD_TYPE);
  // The number 33 given in the definition becomes the object's item type, and the typed name
  // becomes its type text.
  EXPECT_EQ(Object(kThing).item_type, 33);
  EXPECT_EQ(Object(kThing).strType, "gem");
}

}  // namespace
}  // namespace arvel::test
