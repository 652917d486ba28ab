// The help editor through EditItem: a new entry appended, a stored one
// replaced, its level, keywords and text as typed, Cancel storing nothing.
#include <gtest/gtest.h>

#include "area/items/editor_registry.h"
#include "area/records/help_data.h"
#include "area/records/record_kind.h"
#include "dialogs/editor_app.h"
#include "dialogs/help/help_dialog.h"
#include "tests/dialogs/dialog_test_area.h"

namespace {

using namespace arvel::test;

enum : int { kLevel = THelpDialog::kHelpLevel, kKeywords = THelpDialog::kKeywords, kText = THelpDialog::kHelpText };

class HelpDialog : public DialogArea {
 protected:
  // Opens the help editor through the document's EditItem; index -1 makes a new entry, as the
  // tests below use it.
  void Edit(int index, TScriptedDialogs::Script script) {
    dialogs.Expect(THelpDialog::kResId, std::move(script));
    doc->EditItem(RecordKind::Helps, index);
  }
  // Registers the help editor for RecordKind::Helps while the fixture lives, so EditItem opens
  // THelpDialog.
  DialogEditor editor{RecordKind::Helps, RegisterHelpEditor};
};

TEST_F(HelpDialog, ANewEntryShowsLevelMinusOneAndOkAppendsIt) {
  Edit(-1, [](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Help");
    // A new entry starts at level -1, not 0.
    EXPECT_EQ(user.Text(kLevel), "-1");
    EXPECT_EQ(user.Text(kKeywords), "");
    EXPECT_EQ(user.Text(kText), "");
    user.Type(kLevel, "10");
    user.Type(kKeywords, "MOAT BRIDGE");
    user.Type(kText, "The moat is deep.\nThe bridge is up.\n");
    user.Click(IDOK);
  });
  // The fixture's area starts with two helps, so the new one is appended at index 2.
  ASSERT_EQ(doc->TheHelps.size(), 3u);
  const THelpData& help = *doc->TheHelps[2];
  EXPECT_EQ(help.level, 10);
  EXPECT_EQ(help.keyword, "MOAT BRIDGE");
  EXPECT_EQ(help.text, "The moat is deep.\r\nThe bridge is up.\r\n");
  // The view hears of one append, at the new index.
  EXPECT_EQ(view->Log(), Log{"append helps 2"});
  EXPECT_TRUE(doc->IsDirty());
  char line[512];
  // The list line shows the level, a colon and the keywords.
  doc->GetItem(RecordKind::Helps, 2, line, sizeof line);
  EXPECT_STREQ(line, "10: MOAT BRIDGE");
}

TEST_F(HelpDialog, OkReplacesTheStoredEntry) {
  const THelpData* stored = doc->TheHelps[1];
  Edit(1, [](TDialogUser& user) {
    EXPECT_EQ(user.Text(kLevel), "5");
    EXPECT_EQ(user.Text(kKeywords), "GUARD");
    EXPECT_EQ(user.Text(kText), "Guards guard.\n");  // as the file has it
    user.Type(kKeywords, "GUARD WATCH");
    user.PressEnter();  // outside the text, Enter is OK
  });
  ASSERT_EQ(doc->TheHelps.size(), 2u);
  // The same object is edited in place, not replaced by a new one.
  EXPECT_EQ(doc->TheHelps[1], stored);
  EXPECT_EQ(stored->keyword, "GUARD WATCH");
  EXPECT_EQ(stored->level, 5);
  // Text left untouched is stored as it was, bare \n included, unlike text that is typed.
  EXPECT_EQ(stored->text, "Guards guard.\n");
  EXPECT_EQ(view->Log(), Log{"modify helps 1"});
  EXPECT_TRUE(doc->IsDirty());
}

TEST_F(HelpDialog, AnUntouchedEntryStoresNoChange) {
  Edit(0, [](TDialogUser& user) { user.Click(IDOK); });
  // OK still reports a modify to the view, but with nothing changed the document stays clean.
  EXPECT_EQ(view->Log(), Log{"modify helps 0"});
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(HelpDialog, CancelStoresNothing) {
  Edit(0, [](TDialogUser& user) {
    user.Type(kKeywords, "CHANGED");
    user.Click(IDCANCEL);
  });
  // Closing a new entry's window stores nothing and appends nothing.
  Edit(-1, [](TDialogUser& user) { user.CloseBox(); });
  EXPECT_EQ(doc->TheHelps[0]->keyword, "KEEP");
  EXPECT_EQ(doc->TheHelps.size(), 2u);
  EXPECT_TRUE(view->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(HelpDialog, KeywordsBeginningWithTheEndMarkerAreRefused) {
  // In the file "$" ends the helps: the helps after it would be lost.
  Edit(0, [&](TDialogUser& user) {
    // Leading blanks do not get round the check: "  $MONEY" is refused just like "$".
    for (const char* typed : {"$", "  $MONEY"}) {
      boxes().AnswerBox(IDOK, "The keywords of a help cannot begin with \"$\".", "ARVEL");
      user.Type(kKeywords, typed);
      user.Click(IDOK);
      EXPECT_TRUE(user.IsOpen()) << typed;
    }
    // A "$" after the start is accepted.
    user.Type(kKeywords, "MONEY $");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheHelps[0]->keyword, "MONEY $");
  EXPECT_EQ(view->Log(), Log{"modify helps 0"});
}

TEST_F(HelpDialog, TheLevelIsTheLeadingNumberOfItsText) {
  struct Case {
    std::string typed;
    int16_t level;
  };
  // The level is a leading signed number: blanks and + are skipped, reading stops at the first
  // non-digit, and text with no number gives 0. The last two cases are the int16_t limits.
  for (const Case& c : {Case{"", 0}, Case{"abc", 0}, Case{"  42", 42}, Case{"-7", -7}, Case{"12x4", 12},
                        Case{"+3", 3}, Case{"32767", 32767}, Case{"-32768", -32768}}) {
    SCOPED_TRACE(c.typed);
    Edit(0, [&](TDialogUser& user) {
      user.Type(kLevel, c.typed);
      user.Click(IDOK);
    });
    EXPECT_EQ(doc->TheHelps[0]->level, c.level);
  }
}

TEST_F(HelpDialog, KeywordsAndTextFillTheirEditsToTheLastCharacter) {
  // 254 characters fill the keywords edit, so anything typed after them is cut off.
  const std::string keywords(254, 'K');
  // 255 lines of 14 characters and their breaks, then 15 characters: 4095.
  std::string typed, text;
  for (int i = 0; i < 255; ++i) {
    typed += "0123456789abcd\n";
    // Each stored line counts 16 with its \r\n, so 255 × 16 + 15 = 4095, the text edit's full
    // length.
    text += "0123456789abcd\r\n";
  }
  typed += "0123456789abcde";
  text += "0123456789abcde";
  ASSERT_EQ(text.size(), 4095u);
  Edit(0, [&](TDialogUser& user) {
    user.Type(kKeywords, keywords + "overflow");
    // The overflow text typed after the full edit is not kept.
    user.Type(kText, typed + "overflow");
    user.Click(IDOK);
  });
  EXPECT_EQ(doc->TheHelps[0]->keyword, keywords);
  EXPECT_EQ(doc->TheHelps[0]->text, text);
}

TEST_F(HelpDialog, LongStoredTextsAreShownWholeAndLoseOnlyWhatTheUserDeletes) {
  THelpData& help = *doc->TheHelps[0];
  help.keyword = std::string(400, 'k');
  help.text = LongText(65);  // 5,200 bytes
  const THelpData stored = help;
  Edit(0, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(kKeywords), stored.keyword);
    EXPECT_EQ(user.Text(kText), stored.text);
    // Changing only the level must leave the long texts exactly as loaded.
    user.Type(kLevel, "3");
    user.Click(IDOK);
  });
  EXPECT_EQ(help.level, 3);
  EXPECT_EQ(help.keyword, stored.keyword);
  EXPECT_EQ(help.text, stored.text);
  Edit(0, [](TDialogUser& user) {
    user.TypeMore(kText, "!");  // past the limit: refused
    DeleteCharacter(user, kText);
    DeleteCharacter(user, kKeywords);
    // Even after one deletion, the 399-character keyword is well over the 254 limit, so this "!"
    // is refused as well.
    user.TypeMore(kKeywords, "!");
    user.Click(IDOK);
  });
  EXPECT_EQ(help.keyword, stored.keyword.substr(1));
  EXPECT_EQ(help.text, stored.text.substr(1));
  Edit(0, [](TDialogUser& user) {
    user.Type(kText, "rewritten");
    user.Click(IDOK);
  });
  // A newly typed text replaces the long one completely.
  EXPECT_EQ(help.text, "rewritten");
}

}  // namespace
