// The reset rooms list of a mobile: one line per mobile reset of the mobile,
// "Equip" and a double click edit the selected one, "Place New" places the
// mobile anew; the list stays as it was built.
#include <gtest/gtest.h>

#include "area/records/mob_reset.h"
#include "dialogs/mobile/reset_room_dialog.h"
#include "tests/dialogs/dialog_test_area.h"

namespace {

using namespace arvel::test;

using D = TResetRoomDialog;

// The mobile reset editor's template and the controls used here.
enum : int { kMobResetResId = 23004, kMobile = 101, kLocation = 102, kCount = 103 };

class ResetRoomDialog : public DialogArea {
 protected:
  // The script is queued before the dialog is built; the dialog lists the mobile resets of mobVnum
  // found in the document.
  int Run(int16_t mobVnum, TScriptedDialogs::Script script) {
    dialogs.Expect(D::kResId, std::move(script));
    TResetRoomDialog dialog(nullptr, doc.get(), mobVnum);
    return dialog.Execute();
  }
  // Places mobile 3000 into room 9999 of another area as well.
  void ResetGuardElsewhere() {
    WorkMobReset work(doc.get());
    // arg2 holds the count that the reset editor's kCount field edits, as the counts typed in the
    // Equip test show.
    work.reset.arg1 = 3000;
    work.reset.arg2 = 1;
    work.reset.arg3 = 9999;
    // Index -1 adds the reset, which lands at the end of TheMobResets, where the Equip test takes
    // it with back().
    doc->SaveMobReset(work.reset, -1);
    // The log is cleared so tests that expect no notice see none from this setup.
    view->Clear();
  }
};

TEST_F(ResetRoomDialog, ListsTheRoomsOfTheMobilesResetsWithTheFirstSelected) {
  ResetGuardElsewhere();
  Run(3000, [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Reset Rooms");
    // The guard's reset in the area comes first and is selected; the room outside the area shows
    // as its bare vnum.
    EXPECT_EQ(user.Lines(D::kResetRoomType), (std::vector<std::string>{Line(*Room(3001)), "#9999"}));
    EXPECT_EQ(user.SelIndex(D::kResetRoomType), 0);
    EXPECT_FALSE(user.IsEnabled(D::kHelp));
    EXPECT_EQ(user.Dialog().GetDefaultId(), IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(view->Log().empty());
}

TEST_F(ResetRoomDialog, EquipEditsTheSelectedMobileResetAndStaysOpen) {
  ResetGuardElsewhere();
  // The same reset is edited in both passes, each typing a different count so the result of each
  // pass can be told apart.
  const TMobReset* elsewhere = doc->TheMobResets.back();
  for (bool doubleClick : {false, true}) {
    SCOPED_TRACE(doubleClick);
    Run(3000, [&](TDialogUser& user) {
      // The editor's script is queued inside the rooms dialog's script, before the click that
      // opens the editor.
      dialogs.Expect(kMobResetResId, [&](TDialogUser& editor) {
        EXPECT_TRUE(editor.IsEnabled(kLocation));  // the room may be changed
        EXPECT_EQ(editor.Text(kLocation), "");     // room 9999 is not in the area
        editor.Type(kCount, doubleClick ? "3" : "2");
        editor.Click(IDOK);
      });
      if (doubleClick) {
        user.DoubleClick(D::kResetRoomType, 1);
      } else {
        user.Select(D::kResetRoomType, 1);
        user.Click(IDOK);
      }
      // After the editor closes, the rooms dialog stays open with its two lines.
      EXPECT_TRUE(user.IsOpen());
      EXPECT_EQ(user.Lines(D::kResetRoomType).size(), 2u);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(elsewhere->arg2, doubleClick ? 3 : 2);
  }
  // Opened records every template in the order opened: the rooms dialog and the editor, once for
  // each pass.
  EXPECT_EQ(dialogs.Opened(), (std::vector<TResId>{D::kResId, kMobResetResId, D::kResId, kMobResetResId}));
}

TEST_F(ResetRoomDialog, PlaceNewAddsAMobileResetThatTheListShowsOnlyWhenOpenedAgain) {
  const size_t before = doc->TheMobResets.size();
  Run(3001, [&](TDialogUser& user) {
    // The lines are kept to show that Place New leaves the list as built.
    const std::vector<std::string> lines = user.Lines(D::kResetRoomType);
    EXPECT_EQ(lines, std::vector<std::string>{Line(*Room(3002))});
    dialogs.Expect(kMobResetResId, [&](TDialogUser& editor) {
      EXPECT_TRUE(editor.IsEnabled(kLocation));
      EXPECT_EQ(editor.Text(kCount), "1");
      editor.Select(kMobile, 1);    // the merchant
      editor.Select(kLocation, 2);  // the cellar
      editor.Click(IDOK);
    });
    user.Click(D::kPlaceNew);
    EXPECT_TRUE(user.IsOpen());
    // Though the document now holds the new reset, the open list does not show it.
    EXPECT_EQ(user.Lines(D::kResetRoomType), lines);
    user.Click(IDCANCEL);
  });
  ASSERT_EQ(doc->TheMobResets.size(), before + 1);
  const TMobReset& added = *doc->TheMobResets.back();
  EXPECT_EQ(added.arg1, 3001);
  // arg3 is the room chosen in the editor's location list.
  EXPECT_EQ(added.arg3, 3003);
  // A second opening builds the list from the document again, so the new reset's room now shows.
  Run(3001, [&](TDialogUser& user) {
    EXPECT_EQ(user.Lines(D::kResetRoomType), (std::vector<std::string>{Line(*Room(3002)), Line(*Room(3003))}));
    user.Click(IDCANCEL);
  });
}

TEST_F(ResetRoomDialog, PlaceNewCancelledAddsNothing) {
  Run(3001, [&](TDialogUser& user) {
    dialogs.Expect(kMobResetResId, [&](TDialogUser& editor) {
      editor.Select(kLocation, 2);
      editor.Click(IDCANCEL);
    });
    user.Click(D::kPlaceNew);
    user.Click(IDCANCEL);
  });
  // A cancelled editor sends no change notice and leaves the document unmodified.
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(ResetRoomDialog, AMobileResetNowhereGivesAnEmptyListWhereEquipDoesNothing) {
  Run(3013, [&](TDialogUser& user) {
    EXPECT_TRUE(user.Lines(D::kResetRoomType).empty());
    // Neither OK nor Enter opens an editor or closes the dialog when there is no line, as the
    // opened templates below confirm.
    user.Click(IDOK);
    user.PressEnter();
    EXPECT_TRUE(user.IsOpen());
    dialogs.Expect(kMobResetResId, [](TDialogUser& editor) { editor.Click(IDCANCEL); });
    user.Click(D::kPlaceNew);  // still works
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(dialogs.Opened(), (std::vector<TResId>{D::kResId, kMobResetResId}));
}

TEST_F(ResetRoomDialog, EquipOnAMobileResetThatLeftTheAreaDoesNothing) {
  Run(3000, [&](TDialogUser& user) {
    // The reset is deleted while its line is still listed, so OK finds no reset to edit, opens no
    // editor and keeps the dialog open.
    ASSERT_TRUE(doc->DeleteItem(RecordKind::MobResets, 0));  // the guard's reset, listed on the first line
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(dialogs.Opened(), std::vector<TResId>{D::kResId});
}

}  // namespace
