// The extra description editor: keywords and text written into the given
// extra description on OK only, OK available only with keywords.
#include <gtest/gtest.h>

#include "area/records/extra_descr.h"
#include "dialogs/editor_app.h"
#include "dialogs/room/extra_dialog.h"
#include "tests/dialogs/dialog_test_area.h"

namespace {

using namespace arvel::test;

// 998 is the id the help test clicks, so the dialog's help button has to keep that id.
enum : int { kKeyword = TExtraDialog::kKeyword, kDescription = TExtraDialog::kDescription, kHelp = 998 };

class ExtraDialog : public DialogArea {
 protected:
  // Runs the editor on `descr` with `script`; the dialog's result.
  int Run(TExtraDescr& descr, TScriptedDialogs::Script script) {
    // The script must be queued for kResId before Execute runs, because the dialog looks for it as
    // soon as it opens.
    dialogs.Expect(TExtraDialog::kResId, std::move(script));
    // The dialog has no parent and edits descr through the pointer, so callers check descr after
    // Run returns.
    TExtraDialog dialog(nullptr, &descr, doc.get());
    return dialog.Execute();
  }
};

TEST_F(ExtraDialog, ANewDescriptionOpensEmptyAndOkFollowsTheKeywords) {
  TExtraDescr descr;
  int result = Run(descr, [](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Extra Description");
    EXPECT_EQ(user.Text(kKeyword), "");
    EXPECT_EQ(user.Text(kDescription), "");
    // With an empty keyword OK starts disabled, so the Enter below must leave the dialog open.
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.PressEnter();  // a disabled OK takes no Enter
    EXPECT_TRUE(user.IsOpen());
    user.Type(kKeyword, "s");
    EXPECT_TRUE(user.IsEnabled(IDOK));
    user.Type(kKeyword, "");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    // Only an empty keyword disables OK; three spaces count as text.
    user.Type(kKeyword, "   ");  // blanks are text
    EXPECT_TRUE(user.IsEnabled(IDOK));
    user.Type(kKeyword, "sign plaque");
    user.Type(kDescription, "The sign reads:\nKEEP OUT\n");
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(descr.keyword, "sign plaque");
  // Each typed \n is stored as \r\n, so the two line breaks add two bytes to the stored text.
  EXPECT_EQ(descr.description, "The sign reads:\r\nKEEP OUT\r\n");
}

TEST_F(ExtraDialog, EnterInTheDescriptionMakesANewLine) {
  TExtraDescr descr;
  descr.keyword = "rug";
  descr.description = "A rug.";
  int result = Run(descr, [](TDialogUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDOK));
    user.Focus(kDescription);
    // Ctrl+End puts the caret after the last character, so the break goes at the end of the text.
    user.PressKey(Qt::Key_End, Qt::ControlModifier);
    // In the multi-line description, Enter inserts a line break rather than pressing OK.
    user.PressEnter();
    EXPECT_TRUE(user.IsOpen());
    user.TypeMore(kDescription, "Red.");
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(descr.description, "A rug.\r\nRed.");
}

TEST_F(ExtraDialog, CancelLeavesTheDescriptionAsItWas) {
  TExtraDescr descr;
  descr.keyword = "altar";
  descr.description = "A stone altar.\r\n";
  // The same descr is reused for both passes, so the second pass also proves the first left it
  // unchanged.
  for (bool escape : {false, true}) {
    int result = Run(descr, [escape](TDialogUser& user) {
      EXPECT_EQ(user.Text(kKeyword), "altar");
      EXPECT_EQ(user.Text(kDescription), "A stone altar.\r\n");
      // Emptying the keyword disables OK, yet Cancel and Escape must still close the dialog.
      user.Type(kKeyword, "");
      user.Type(kDescription, "gone");
      if (escape)
        user.PressEscape();
      else
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(descr.keyword, "altar");
    EXPECT_EQ(descr.description, "A stone altar.\r\n");
  }
}

TEST_F(ExtraDialog, LongStoredTextsAreShownWholeAndLoseOnlyWhatTheUserDeletes) {
  TExtraDescr descr;
  descr.keyword = std::string(300, 'k');
  descr.description = LongText(70);  // 5,600 bytes
  // A copy taken before the dialog runs, so the values can be compared after OK.
  const TExtraDescr stored = descr;
  Run(descr, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(kKeyword), stored.keyword);
    EXPECT_EQ(user.Text(kDescription), stored.description);
    user.Click(IDOK);
  });
  // OK with nothing edited gives back exactly the stored texts: the 300-character keyword and the
  // long description were not clipped on display.
  EXPECT_EQ(descr, stored);

  Run(descr, [](TDialogUser& user) {
    // This removes the first character, as the substr(1) check shows; the text is still over the
    // edit's limit, so the x typed next is refused.
    DeleteCharacter(user, kDescription);
    user.TypeMore(kDescription, "x");  // past the limit: refused
    user.Type(kKeyword, "short");
    user.Click(IDOK);
  });
  EXPECT_EQ(descr.keyword, "short");
  EXPECT_EQ(descr.description, stored.description.substr(1));
}

TEST_F(ExtraDialog, HelpAsksForTheDialogsTopicAndTheDescriptionHasTheFixedFont) {
  TExtraDescr descr;
  descr.keyword = "x";
  // The help answer the scripted services give; the test expects it to reach
  // TEditorApp::HelpState.
  boxes().helpResult = 1;
  Run(descr, [](TDialogUser& user) {
    auto& dialog = user.Dialog();
    // The description edit uses the application's fixed font.
    EXPECT_EQ(dialog.ChildWithId(kDescription)->GetWindowFont(), TEditorApp::FixedFont().GetQFont());
    user.Click(kHelp);
    EXPECT_TRUE(user.IsOpen());
    user.Click(IDCANCEL);
  });
  // Exactly one help request is made, for topic 23001.
  EXPECT_EQ(HelpTopics(), std::vector<uint32_t>{23001});
  EXPECT_EQ(TEditorApp::HelpState, 1);
  // HelpState is a static of TEditorApp, so it is reset here to keep it from reaching later tests.
  TEditorApp::HelpState = 0;
}

}  // namespace
