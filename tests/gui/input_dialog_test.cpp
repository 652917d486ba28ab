// The one-line input dialog.
#include <gtest/gtest.h>

#include "framework/gui/input_dialog.h"
#include "tests/support/gui_test_support.h"

namespace {

// Runs one TInputDialog titled "Add a list item" on the given buffer and size, with `script`
// registered against the dialog's resource to act as the user, and returns what Execute returns,
// IDOK or IDCANCEL in these tests.
int Ask(char* buffer, int size, const std::function<void(TDialogUser&)>& script) {
  arvel::test::ScriptedDialogs dialogs;
  dialogs.Expect(TInputDialog::ResourceId, script);
  TInputDialog dialog(nullptr, "Add a list item", "Merc translation for glowing:", buffer, size);
  return dialog.Execute();
}

}  // namespace

TEST(InputDialogTest, OffersTheBufferAndTakesSizeLessOneCharactersOnOk) {
  char buffer[16] = "0";
  int result = Ask(buffer, sizeof buffer, [](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Add a list item");
    EXPECT_EQ(user.Text(TInputDialog::ID_PROMPT), "Merc translation for glowing:");
    EXPECT_EQ(user.Text(TInputDialog::ID_INPUT), "0");
    EXPECT_EQ(user.FocusId(), TInputDialog::ID_INPUT);
    // Twenty characters go into a 16-byte buffer, so only the first 15 are kept and the last byte
    // holds the terminator.
    user.Type(TInputDialog::ID_INPUT, "12345678901234567890");
    user.PressEnter();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_STREQ(buffer, "123456789012345");
}

TEST(InputDialogTest, LeavesTheBufferAloneOnCancel) {
  char buffer[8] = "9900";
  // Escape and the Cancel button both run against the same buffer, so the second run also shows
  // that the first left "9900" in place.
  for (bool escape : {false, true}) {
    int result = Ask(buffer, sizeof buffer, [&](TDialogUser& user) {
      user.Type(TInputDialog::ID_INPUT, "1");
      if (escape)
        user.PressEscape();
      else
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_STREQ(buffer, "9900");
  }
}

TEST(InputDialogTest, AnEmptyAnswerIsAnEmptyText) {
  char buffer[8] = "9900";
  Ask(buffer, sizeof buffer, [](TDialogUser& user) {
    // Clearing the field and pressing OK must overwrite "9900" with the empty string.
    user.Type(TInputDialog::ID_INPUT, "");
    user.Click(IDOK);
  });
  EXPECT_STREQ(buffer, "");
}
