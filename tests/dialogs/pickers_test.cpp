// The apply location and object pickers: what they offer, what they return
// for OK, a double click and Cancel.
#include <gtest/gtest.h>

#include "area/records/object.h"
#include "dialogs/pickers/apply_dialog.h"
#include "dialogs/pickers/object_list_dialog.h"
#include "tests/dialogs/dialog_test_area.h"

namespace {

using namespace arvel::test;

// Control ids shared by both pickers' templates: the list box and the Help button.
enum : int { kList = 101, kHelp = 998 };

class Pickers : public DialogArea {
 protected:
  // The script is queued before the dialog is built, and Execute returns the id of the button that
  // ended it; the picker writes its answer through the pointer to location.
  int RunApply(int& location, TScriptedDialogs::Script script) {
    dialogs.Expect(TApplyDialog::kResId, std::move(script));
    TApplyDialog dialog(nullptr, &location);
    return dialog.Execute();
  }
  int RunObjects(int32_t& vnum, TScriptedDialogs::Script script) {
    dialogs.Expect(TObjectListDialog::kResId, std::move(script));
    // The object picker lists the objects of the fixture's document and writes the chosen vnum
    // through the pointer.
    TObjectListDialog dialog(nullptr, doc.get(), &vnum);
    return dialog.Execute();
  }
};

// The whole list is compared, so both the fourteen names and their order are checked.
const std::vector<std::string> kOffered = {
    "Strength", "Dexterity", "Intelligence", "Wisdom",   "Constitution", "Age",            "Mana",
    "Hit points", "Moves",   "Armor Class",  "Hit roll", "Damage Roll",  "Save vs Breath", "Save vs Spell",
};

TEST_F(Pickers, TheApplyPickerOffersTheUsableLocationsInOrderWithNoneChosen) {
  int location = 99;
  int result = RunApply(location, [](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Apply");
    EXPECT_EQ(user.Lines(kList), kOffered);
    EXPECT_EQ(user.SelIndex(kList), -1);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(location, 99);  // untouched by Cancel
}

TEST_F(Pickers, TheApplyPickerReturnsTheChosenLocation) {
  struct Case {
    std::string line;
    bool doubleClick;
    int location;
  };
  // The numbers returned are not list positions: Age, the sixth line, gives 9 and Save vs Spell,
  // the fourteenth, gives 24.
  for (const Case& c : {Case{"Strength", false, 1}, Case{"Age", true, 9}, Case{"Armor Class", false, 17},
                        Case{"Damage Roll", true, 19}, Case{"Save vs Spell", false, 24}}) {
    SCOPED_TRACE(c.line);
    int location = 0;
    int result = RunApply(location, [&](TDialogUser& user) {
      auto lines = user.Lines(kList);
      // The line is found by its text, so each case stays right whatever position the line holds.
      int index = static_cast<int>(std::find(lines.begin(), lines.end(), c.line) - lines.begin());
      // A double click alone closes the picker with OK, just as a selection followed by OK does.
      if (c.doubleClick) {
        user.DoubleClick(kList, index);
      } else {
        user.Select(kList, index);
        user.Click(IDOK);
      }
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(location, c.location);
  }
}

TEST_F(Pickers, OkWithNothingChosenReturnsMinusOne) {
  int location = 5;
  // OK, by Enter or by the button, with no line selected still returns IDOK and writes -1 over the
  // value passed in.
  EXPECT_EQ(RunApply(location, [](TDialogUser& user) { user.PressEnter(); }), IDOK);
  EXPECT_EQ(location, -1);
  int32_t vnum = 3010;
  EXPECT_EQ(RunObjects(vnum, [](TDialogUser& user) { user.Click(IDOK); }), IDOK);
  EXPECT_EQ(vnum, -1);
}

TEST_F(Pickers, TheObjectPickerListsTheAreasObjectsAndReturnsTheChosenVnum) {
  std::vector<std::string> lines;
  for (const TObject* object : doc->TheObjects) lines.push_back(Line(*object));
  for (int pick = 0; pick < 4; ++pick) {
    int32_t vnum = 0;
    int result = RunObjects(vnum, [&](TDialogUser& user) {
      EXPECT_EQ(user.Dialog().GetCaption(), "Objects");
      EXPECT_EQ(user.Lines(kList), lines);
      EXPECT_EQ(user.SelIndex(kList), -1);
      // Odd picks double-click and even picks select and press OK, so both ways are tried on the
      // first four objects.
      if (pick % 2) {
        user.DoubleClick(kList, pick);
      } else {
        user.Select(kList, pick);
        user.Click(IDOK);
      }
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(vnum, doc->TheObjects[pick]->vnum);
  }
  int32_t vnum = 7;
  // Closing by the close box counts as Cancel even with a line selected, so vnum keeps 7.
  EXPECT_EQ(RunObjects(vnum, [](TDialogUser& user) {
              user.Select(kList, 0);
              user.CloseBox();
            }),
            IDCANCEL);
  EXPECT_EQ(vnum, 7);
}

TEST_F(Pickers, TheObjectPickerOfAnAreaWithoutObjectsIsEmpty) {
  // The loop walks a copy of the vector because DeleteItem takes objects out of doc->TheObjects;
  // each pass deletes index 0, once for every object present at the start.
  for (TObject* object : std::vector<TObject*>(doc->TheObjects)) {
    (void)object;
    ASSERT_TRUE(doc->DeleteItem(RecordKind::Objects, 0));
  }
  int32_t vnum = 3010;
  EXPECT_EQ(RunObjects(vnum, [](TDialogUser& user) {
              EXPECT_TRUE(user.Lines(kList).empty());
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(vnum, -1);
}

TEST_F(Pickers, HelpAsksForEachPickersTopic) {
  int location = 0;
  RunApply(location, [](TDialogUser& user) {
    user.Click(kHelp);
    user.Click(IDCANCEL);
  });
  int32_t vnum = 0;
  RunObjects(vnum, [](TDialogUser& user) {
    user.Click(kHelp);
    user.Click(IDCANCEL);
  });
  // Each Help click asks for one topic, recorded in the order the pickers were run, the apply
  // picker's first.
  EXPECT_EQ(HelpTopics(), (std::vector<uint32_t>{23005, 23010}));
}

}  // namespace
