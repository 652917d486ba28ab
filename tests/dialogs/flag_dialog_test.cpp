// The flag picker: one category's flags as a multiple-selection list, the
// flags left selected returned on OK, and flags defined or purged in the
// library copy it was given.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "area/library/obj_type_library.h"
#include "dialogs/object/flag_dialog.h"
#include "framework/gui/controls/list_box.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

namespace arvel::test {
namespace {

using D = TFlagDialog;

class FlagDialogTest : public ::testing::Test {
 protected:
  // Runs the picker on `category` opened with `flags`; returns its result.
  int Pick(const char* category, int32_t& flags, std::function<void(TDialogUser&)> script) {
    // The picker gets pointers to the fixture's library and to flags: it can add or purge flags in
    // library, and OK writes the selection back through &flags.
    TFlagDialog picker(nullptr, &library, category, &flags, TAreaApp::QXMode);
    // The script first stores the running picker in dialog, so that List() and the helpers built
    // on it reach its controls.
    dialogs.Expect(D::kResId, [&](TDialogUser& user) {
      dialog = &picker;
      script(user);
    });
    // Execute returns after the script closes the picker, so the dialog pointer is only valid
    // inside a script.
    return picker.Execute();
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    // The text of every message box shown so far, in order.
    for (const auto& call : services.CallsOf(TScriptedServices::Kind::MessageBox)) texts.push_back(call.text);
    return texts;
  }
  // Only usable inside a Pick script, while dialog points at the running picker.
  TListBox& List() { return *dynamic_cast<TListBox*>(dialog->ChildWithId(D::kFlagList)); }
  // The flag value that each list line carries, in list order.
  std::vector<int32_t> ItemData() {
    std::vector<int32_t> data;
    for (int i = 0; i < List().GetCount(); ++i) data.push_back(static_cast<int32_t>(List().GetItemData(i)));
    return data;
  }
  std::vector<int> Selected() { return List().GetSelIndexes(); }

  // Members are built in declaration order, so config is set up before library is constructed.
  ScopedConfigDir config;
  // A fresh library copy for each test, loaded in QX mode; the picker defines and purges flags in
  // it.
  TObjTypeLibrary library{"QX", TAreaApp::QXMode};
  ScriptedServices services;
  ScriptedDialogs dialogs;
  TFlagDialog* dialog = nullptr;
};

TEST_F(FlagDialogTest, OpensWithTheCategorysFlagsSortedAndTheGivenOnesSelected) {
  // 0x4 and 0x8 are flags of this category; 0x40 has no line in it.
  int32_t flags = 0x4 | 0x8 | 0x40;
  int result = Pick("cont-flags", flags, [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Flags");
    // Lines sort by meaning, not by value, so ItemData is needed to map each line to its bit.
    EXPECT_EQ(user.Lines(D::kFlagList), (std::vector<std::string>{"closeable", "closed", "locked", "pickproof"}));
    EXPECT_EQ(ItemData(), (std::vector<int32_t>{1, 4, 8, 2}));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    // The caret line's flag and meaning are shown.
    EXPECT_EQ(List().GetCaretIndex(), 0);
    EXPECT_EQ(user.Text(D::kFlag), "1");
    EXPECT_EQ(user.Text(D::kMeaning), "closeable");
    EXPECT_EQ(user.Dialog().GetDefaultId(), IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(flags, 0x4c) << "Cancel leaves the caller's flags";
}

TEST_F(FlagDialogTest, OkReturnsTheSelectedFlagsOnly) {
  int32_t flags = 0x5;
  Pick("cont-flags", flags, [&](TDialogUser& user) {
    user.Select(D::kFlagList, 3);  // pickproof on
    user.Select(D::kFlagList, 0);  // closeable off
    // The flag and meaning fields follow the last line clicked, even when that click cleared the
    // line.
    EXPECT_EQ(user.Text(D::kFlag), "1");
    EXPECT_EQ(user.Text(D::kMeaning), "closeable");
    user.Click(IDOK);
  });
  // Starting from 0x5 (closeable and closed), pickproof is added and closeable removed: 0x4 | 0x2
  // = 0x6.
  EXPECT_EQ(flags, 0x6);
  Pick("cont-flags", flags, [&](TDialogUser& user) {
    user.Select(D::kFlagList, 1);
    user.Select(D::kFlagList, 3);
    // Clicking both selected lines again clears them, so OK returns 0.
    EXPECT_TRUE(Selected().empty());
    user.Click(IDOK);
  });
  EXPECT_EQ(flags, 0);
}

TEST_F(FlagDialogTest, ClickingALineShowsItsFlagAndTypingMakesDefineTheDefault) {
  int32_t flags = 0;
  Pick("cont-flags", flags, [&](TDialogUser& user) {
    // Typing a flag makes Define the default button, so Enter would define the typed flag.
    user.Type(D::kFlag, "16");
    EXPECT_EQ(user.Dialog().GetDefaultId(), D::kDefFlag);
    // Choosing a line overwrites both fields and makes OK the default again.
    user.Select(D::kFlagList, 2);
    EXPECT_EQ(user.Text(D::kFlag), "8");
    EXPECT_EQ(user.Text(D::kMeaning), "locked");
    EXPECT_EQ(user.Dialog().GetDefaultId(), IDOK);
    user.Type(D::kMeaning, "barred");
    EXPECT_EQ(user.Dialog().GetDefaultId(), D::kDefFlag);
    user.Click(IDCANCEL);
  });
}

TEST_F(FlagDialogTest, DefiningAFlagAddsItToTheCopyAndResetsTheSelection) {
  int32_t flags = 0x1;
  Pick("cont-flags", flags, [&](TDialogUser& user) {
    user.Select(D::kFlagList, 2);
    user.Select(D::kFlagList, 3);
    EXPECT_EQ(Selected().size(), 3u);
    user.Type(D::kFlag, "16");
    user.Type(D::kMeaning, "trapped");
    // Defining 16 "trapped" adds a line that sorts last. The selection is rebuilt from the opening
    // flags, which drops the two clicks, and the fields show the caret line.
    user.Click(D::kDefFlag);
    EXPECT_EQ(user.Lines(D::kFlagList),
              (std::vector<std::string>{"closeable", "closed", "locked", "pickproof", "trapped"}));
    EXPECT_EQ(ItemData().back(), 16);
    EXPECT_EQ(Selected(), (std::vector<int>{0})) << "back to the flags the picker was opened with";
    EXPECT_EQ(user.Text(D::kFlag), "1");
    EXPECT_EQ(user.Text(D::kMeaning), "closeable");
    // A meaning that sorts first goes first.
    user.Type(D::kFlag, "32");
    user.Type(D::kMeaning, "armed");
    user.Click(D::kDefFlag);
    EXPECT_EQ(user.Lines(D::kFlagList).front(), "armed");
    EXPECT_EQ(ItemData().front(), 32);
    user.Click(IDOK);
  });
  // The defined flags were never selected, so OK returns only the opening 0x1.
  EXPECT_EQ(flags, 0x1);
  EXPECT_TRUE(library.IsDirty());
  // The four built-in flags plus the two defined here.
  EXPECT_EQ(library.Flags().Find("cont-flags")->size(), 6u);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(FlagDialogTest, AFlagOfOtherThanOneBitOrOneAlreadyDefinedCannotBeAdded) {
  // Clearing the dirty flag first lets the final check show that refused definitions never mark
  // the library changed.
  library.m_fDirty = 0;
  int32_t flags = 0;
  Pick("cont-flags", flags, [&](TDialogUser& user) {
    // 6 sets two bits, 4 is the value of "closed" and 0 sets no bit; "x" and "1|2" are refused
    // too. Each refusal shows the same box, answered with OK.
    for (const char* value : {"6", "4", "0", "x", "1|2"}) {
      user.Type(D::kFlag, value);
      user.Type(D::kMeaning, "odd");
      services.AnswerBox(IDOK, "Could not add flag.", "Arvel");
      user.Click(D::kDefFlag);
    }
    // The list still holds only the four built-in lines.
    EXPECT_EQ(user.Lines(D::kFlagList).size(), 4u);
    user.Click(IDCANCEL);
  });
  auto boxes = services.CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONHAND);
  EXPECT_FALSE(library.IsDirty());
}

TEST_F(FlagDialogTest, DefiningAFlagInAMissingCategoryCreatesIt) {
  // Only bit 31 is set in this signed 32-bit value; the 2147483648 typed below is the same bit
  // written unsigned.
  int32_t flags = 0x80000000;
  Pick("trap-flags", flags, [&](TDialogUser& user) {
    // The category has no flags in the copy, so the list and the flag field start empty.
    EXPECT_TRUE(user.Lines(D::kFlagList).empty());
    EXPECT_EQ(user.Text(D::kFlag), "");
    user.Type(D::kFlag, "2147483648");
    user.Type(D::kMeaning, "deadly");
    user.Click(D::kDefFlag);
    EXPECT_EQ(user.Lines(D::kFlagList), (std::vector<std::string>{"deadly"}));
    // The new line is selected because its bit was set in the opening flags.
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    EXPECT_EQ(user.Text(D::kFlag), "2147483648");
    user.Click(IDOK);
  });
  // OK writes the bit back as the negative int32_t that has only bit 31 set.
  EXPECT_EQ(flags, static_cast<int32_t>(0x80000000));
  ASSERT_NE(library.Flags().Find("trap-flags"), nullptr);
}

TEST_F(FlagDialogTest, AFlagPastBit31IsRefusedWithItsRangeAndNeitherDefinedNorPurged) {
  library.m_fDirty = 0;
  int32_t flags = 0;
  // The box text is "The value ", then the typed text, then this range.
  const std::string range = " is invalid.\nPlease enter a number between 0 and 4294967295.";
  Pick("cont-flags", flags, [&](TDialogUser& user) {
    // 4294967328 is bit 32 and bit 5: 32 bits would read it as 32.
    for (const char* typed : {"4294967328", "4294967296", "1|8589934593"}) {
      SCOPED_TRACE(typed);
      user.Type(D::kFlag, typed);
      user.Type(D::kMeaning, "wrapped");
      services.AnswerBox(IDOK, std::string("The value ") + typed + range, "Arvel");
      user.Click(D::kDefFlag);
      // After the range box, the focus goes back to the flag field.
      EXPECT_EQ(user.FocusId(), D::kFlag);
      services.AnswerBox(IDOK, std::string("The value ") + typed + range, "Arvel");
      user.Click(D::kPurgeFlag);
      EXPECT_EQ(user.FocusId(), D::kFlag);
    }
    EXPECT_EQ(user.Lines(D::kFlagList), (std::vector<std::string>{"closeable", "closed", "locked", "pickproof"}));
    // The highest bit is a flag like any other.
    user.Type(D::kFlag, "4294967295");
    services.AnswerBox(IDOK, "Could not add flag.", "Arvel");
    user.Click(D::kDefFlag);
    // 2147483648 is bit 31 alone and is accepted, which makes a fifth line; the meaning field
    // still holds "wrapped".
    user.Type(D::kFlag, "2147483648");
    user.Click(D::kDefFlag);
    EXPECT_EQ(user.Lines(D::kFlagList).size(), 5u);
    user.Click(IDCANCEL);
  });
  // Every queued box answer was used, and none was left over.
  EXPECT_EQ(services.Pending(), 0u);
  // Two range boxes for each of the three values, plus one "Could not add flag." box: 7.
  EXPECT_EQ(Boxes().size(), 7u);
}

TEST_F(FlagDialogTest, PurgingRemovesTheFlagOfTheTypedValue) {
  library.m_fDirty = 0;
  int32_t flags = 0x6;
  Pick("cont-flags", flags, [&](TDialogUser& user) {
    services.AnswerBox(IDOK, "Could not remove flag.", "Arvel");
    // No flag has the value 64, so Purge shows the refusal box and leaves the library clean.
    user.Type(D::kFlag, "64");
    user.Click(D::kPurgeFlag);
    EXPECT_FALSE(library.IsDirty());
    user.Select(D::kFlagList, 1);  // closed, value 4
    // Choosing the line filled the flag field with 4, so Purge removes "closed".
    user.Click(D::kPurgeFlag);
    EXPECT_EQ(user.Lines(D::kFlagList), (std::vector<std::string>{"closeable", "locked", "pickproof"}));
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    user.Click(IDOK);
  });
  // The purged bit 0x4 is dropped from the result, which leaves 0x2.
  EXPECT_EQ(flags, 0x2);
  EXPECT_TRUE(library.IsDirty());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Could not remove flag."}));
}

TEST_F(FlagDialogTest, HelpAsksForThePickersTopic) {
  int32_t flags = 0;
  Pick("cont-flags", flags, [&](TDialogUser& user) {
    user.Click(D::kHelp);
    user.Click(IDCANCEL);
  });
  auto help = services.CallsOf(TScriptedServices::Kind::Help);
  ASSERT_EQ(help.size(), 1u);
  // One help request is made, for topic 22001.
  EXPECT_EQ(help[0].data, 22001u);
}

}  // namespace
}  // namespace arvel::test
