// Renders the test dialog into a PNG in the build folder for review, and
// checks its layout: no control is clipped by the dialog's edge, overlaps
// another, or shows its text cut short.
#include <gtest/gtest.h>

#include "framework/gui/input_dialog.h"
#include "tests/gui/test_dialog.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/layout_check.h"

using arvel::test::LayoutProblems;

TEST(ScreenshotTest, TheTestDialogIsLaidOutWithNothingClippedOverlappingOrCut) {
  testdlg::RegisterTemplate();
  testdlg::TTestDialogXfer xfer{};
  testdlg::Fill(xfer);
  testdlg::TTestDialog dialog(nullptr, &xfer);
  arvel::test::ScriptedDialogs dialogs;
  dialogs.Expect([&](TDialogUser& user) {
    dialog.Multiple->AddString("tab\tstop");
    dialog.Combo->AddString("salt water");
    QWidget* w = dialog.GetDialogWidget();
    EXPECT_EQ(LayoutProblems(w, dialog.GetItems()), "");
    arvel::test::SaveScreenshot(w, "test_dialog.png");
    user.Click(IDCANCEL);
  });
  dialog.Execute();
}

TEST(ScreenshotTest, TheInputDialogIsLaidOutWithNothingClippedOverlappingOrCut) {
  char buffer[8] = "9900";
  TInputDialog dialog(nullptr, "ARVEL", "Enter new beginning VNUM", buffer, sizeof buffer);
  arvel::test::ScriptedDialogs dialogs;
  dialogs.Expect([&](TDialogUser& user) {
    QWidget* w = dialog.GetDialogWidget();
    EXPECT_EQ(LayoutProblems(w, dialog.GetItems()), "");
    arvel::test::SaveScreenshot(w, "input_dialog.png");
    user.Click(IDCANCEL);
  });
  dialog.Execute();
}
