// The object editor, its type definition dialog and its flag picker rendered
// for review, each checked for controls clipped by the dialog's edge,
// overlapping one another or cutting their texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "area/affect.h"
#include "area/extra_descr.h"
#include "dialogs/cust_object_dialog.h"
#include "dialogs/flag_dialog.h"
#include "tests/dialogs/object_editor_test_area.h"
#include "tests/support/layout_check.h"

namespace arvel::test {
namespace {

// Adds nothing to ObjectArea: each test gets the object area opened in the default format mode,
// with the object editor registered and scripted dialogs and boxes.
class ObjectEditorScreenshotTest : public ObjectArea {};

TEST_F(ObjectEditorScreenshotTest, TheObjectEditorIsLaidOutWithNothingClippedOverlappingOrCut) {
  // The scroll is given four applies and two extra descriptions before the editor opens, so its
  // lists hold several rows when the layout is measured.
  TObject& scroll = Object(kScroll);
  for (int16_t location : {22, 20, 13, 31}) {
    auto* apply = new TAffect;
    apply->location = location;
    apply->modifier = -12;
    scroll.affected.push_back(apply);
  }
  for (const char* keyword : {"scroll parchment", "seal wax"}) {
    auto* extra = new TExtraDescr;
    extra->keyword = keyword;
    scroll.extra_descr.push_back(extra);
  }
  scroll.wear_flags = 0x1 | 0x4000;
  Edit(kScroll, [&](TDialogUser& user) {
    // An empty string means LayoutProblems found nothing; any other text is shown by the failed
    // expectation.
    EXPECT_EQ(LayoutProblems(user.Dialog()), "");
    SaveScreenshot(user.Dialog().GetDialogWidget(), "obj_dialog.png");
    // A weapon shows its spell lists enabled and filled.
    user.Click(TObjDialog::kWeapon);
    // The layout is checked a second time because the weapon type changes which rows the editor
    // enables and fills.
    EXPECT_EQ(LayoutProblems(user.Dialog()), "");
    SaveScreenshot(user.Dialog().GetDialogWidget(), "obj_dialog_weapon.png");
    user.Click(IDCANCEL);
  });
}

TEST_F(ObjectEditorScreenshotTest, TheTypeDefinitionDialogIsLaidOutWithNothingClippedOverlappingOrCut) {
  // The definition dialog works on a copy built from the fixture's library, so whatever it changes
  // stays out of the fixture's library.
  TObjTypeLibrary copy(library());
  std::string type = "container";
  TCustObjectDialog definition(nullptr, type, copy);
  // Expect queues the script before Execute opens the dialog; the script runs once the dialog with
  // that template is shown.
  dialogs.Expect(TCustObjectDialog::kResId, [&](TDialogUser& user) {
    // The "Rem" buttons lie outside the dialog on purpose.
    std::vector<QWidget*> items = definition.GetItems();
    // Each of the kNumSlots Rem buttons is taken out of the checked items with erase and remove,
    // then checked on its own below.
    for (int i = 0; i < TCustObjectDialog::kNumSlots; ++i)
      items.erase(std::remove(items.begin(), items.end(), definition.GetDlgItem(TCustObjectDialog::kRemFlag0 + i)),
                  items.end());
    EXPECT_EQ(LayoutProblems(definition.GetDialogWidget(), items), "");
    for (int i = 0; i < TCustObjectDialog::kNumSlots; ++i) {
      QWidget* rem = definition.GetDlgItem(TCustObjectDialog::kRemFlag0 + i);
      ASSERT_NE(rem, nullptr);
      // The dialog's rect() starts at its own origin, and a child's geometry() is in its parent's
      // coordinates, so with the dialog widget as parent no intersection means the button lies
      // wholly outside what the dialog shows.
      EXPECT_FALSE(definition.GetDialogWidget()->rect().intersects(rem->geometry())) << "Rem " << i << " is seen";
    }
    SaveScreenshot(definition.GetDialogWidget(), "cust_object_dialog.png");
    user.Click(IDCANCEL);
  });
  definition.Execute();
}

TEST_F(ObjectEditorScreenshotTest, TheFlagPickerIsLaidOutWithNothingClippedOverlappingOrCut) {
  TObjTypeLibrary copy(library());
  // The flag is added to a copy, so the picker lists one more flag than the fixture's library
  // holds.
  copy.AddFlag("cont-flags", 16, "trapped with poison");
  // 0x5 sets bits 0 and 2, so the picker opens with flags already set.
  int32_t flags = 0x5;
  TFlagDialog picker(nullptr, &copy, "cont-flags", &flags, TAreaApp::QXMode);
  dialogs.Expect(TFlagDialog::kResId, [&](TDialogUser& user) {
    EXPECT_EQ(LayoutProblems(picker), "");
    SaveScreenshot(picker.GetDialogWidget(), "flag_dialog.png");
    user.Click(IDCANCEL);
  });
  picker.Execute();
}

}  // namespace
}  // namespace arvel::test
