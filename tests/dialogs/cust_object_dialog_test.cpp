// The type definition dialog: the prompts and kinds of a type's value slots
// and its numeric item type, changed in the library copy it was given.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "area/library/obj_type_library.h"
#include "dialogs/object/cust_object_dialog.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

namespace arvel::test {
namespace {

using D = TCustObjectDialog;

// Each test opens the dialog on one type name of this library and then checks the library. SetUp
// clears the dirty flag so a test can tell whether the dialog changed anything.
class CustObjectDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { library.m_fDirty = 0; }
  // The script is queued before Execute, which runs the dialog modally. The dialog works on
  // library itself, so its changes show there.
  int Define(std::string type, std::function<void(TDialogUser&)> script) {
    TCustObjectDialog definition(nullptr, type, library);
    dialogs.Expect(D::kResId, std::move(script));
    return definition.Execute();
  }

  // Declared before library, so it is constructed before the library and destroyed after it.
  ScopedConfigDir config;
  TObjTypeLibrary library{"QX", TAreaApp::QXMode};
  ScriptedServices services;
  ScriptedDialogs dialogs;
};

TEST_F(CustObjectDialogTest, ShowsTheTypesSlotsAndNumberFromTheLibrary) {
  Define("container", [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Define Object Type");
    // Each of the five rows shows its prompt in both an edit and a static label. A row's kind is
    // one of flag, word or list, and only a flag row has its add-flag button enabled.
    const char* prompts[5] = {"weight-ttl", "cont-flags", "key-vnum", "", ""};
    const bool flag[5] = {false, true, false, false, false};
    const bool word[5] = {true, false, true, false, false};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(user.Text(D::kEditPrompt0 + i), prompts[i]) << i;
      EXPECT_EQ(user.Text(D::kStaticPrompt0 + i), prompts[i]) << i;
      EXPECT_EQ(user.IsChecked(D::kFlag0 + i), flag[i]) << i;
      EXPECT_EQ(user.IsChecked(D::kWord0 + i), word[i]) << i;
      EXPECT_FALSE(user.IsChecked(D::kList0 + i)) << i;
      EXPECT_EQ(user.IsEnabled(D::kAddFlag0 + i), flag[i]) << i;
      EXPECT_TRUE(user.Lines(D::kTestValue0 + i).empty());
    }
    EXPECT_EQ(user.Text(D::kMercType), "15");
    EXPECT_EQ(user.Text(D::kObjName), "container");
    // For an existing type, the name can be neither edited nor browsed for.
    EXPECT_FALSE(user.IsEnabled(D::kObjName));
    EXPECT_FALSE(user.IsEnabled(D::kBrowse));
    user.Click(IDCANCEL);
  });
  Define("drink", [&](TDialogUser& user) {
    EXPECT_TRUE(user.IsChecked(D::kList0 + 2));
    EXPECT_EQ(user.Text(D::kEditPrompt0 + 2), "liquid");
    user.Click(IDCANCEL);
  });
  // Looking at both types and cancelling leaves the library clean.
  EXPECT_FALSE(library.IsDirty());
}

TEST_F(CustObjectDialogTest, OkWithoutAChangeLeavesTheCopyUnchanged) {
  for (const char* type : {"container", "portal", "weapon"}) {
    EXPECT_EQ(Define(type, [](TDialogUser& user) { user.Click(IDOK); }), IDOK);
    // OK with nothing touched does not mark the library dirty, for any of these types.
    EXPECT_FALSE(library.IsDirty()) << type;
  }
}

TEST_F(CustObjectDialogTest, ARowsPromptAndKindGoIntoTheCopyAsTheUserChangesThem) {
  Define("container", [&](TDialogUser& user) {
    // A typed prompt is copied to the row's static label and into the library at once, before OK.
    user.Type(D::kEditPrompt0 + 3, "liquid");
    EXPECT_EQ(user.Text(D::kStaticPrompt0 + 3), "liquid");
    EXPECT_TRUE(library.IsDirty());
    EXPECT_STREQ(library.GetPromptText("container", 3), "liquid");
    // The library gives -1 for a slot that has no kind.
    EXPECT_EQ(library.GetTypeInfo("container", 3), -1);
    user.Click(D::kList0 + 3);
    EXPECT_EQ(library.GetTypeInfo("container", 3), LIST_TYPE);
    EXPECT_FALSE(user.IsEnabled(D::kAddFlag0 + 3));
    user.Click(D::kFlag0 + 3);
    EXPECT_EQ(library.GetTypeInfo("container", 3), FLAG_TYPE);
    EXPECT_TRUE(user.IsEnabled(D::kAddFlag0 + 3));
    EXPECT_FALSE(user.IsChecked(D::kList0 + 3)) << "a row's kinds exclude each other";
    user.Click(D::kWord0 + 1);
    EXPECT_EQ(library.GetTypeInfo("container", 1), WORD_TYPE);
    EXPECT_FALSE(user.IsEnabled(D::kAddFlag0 + 1));
    EXPECT_TRUE(user.IsChecked(D::kWord0 + 0)) << "other rows keep theirs";
    user.Click(IDCANCEL);
  });
}

TEST_F(CustObjectDialogTest, APromptIsTakenAtMostThirtyOneCharactersLong) {
  Define("container", [&](TDialogUser& user) {
    // The edit keeps only the first 31 of the 40 characters, and that is what OK stores.
    user.Type(D::kEditPrompt0, std::string(40, 'p'));
    EXPECT_EQ(user.Text(D::kEditPrompt0), std::string(31, 'p'));
    user.Click(IDOK);
  });
  EXPECT_EQ(std::string(library.GetPromptText("container", 0)), std::string(31, 'p'));
}

TEST_F(CustObjectDialogTest, TheNumericTypeIsTheNumberItsTextBeginsWith) {
  struct Case {
    const char* typed;
    int16_t number;
    bool changed;
  };
  // The number is read from the start of the text: "7x" gives 7 and "abc" gives 0. Typing the 15
  // the type already has leaves the library clean.
  for (Case c : {Case{"16", 16, true}, Case{"7x", 7, true}, Case{"abc", 0, true}, Case{"-5", -5, true},
                 Case{"15", 15, false}}) {
    // Each case starts from a freshly built library, so changes from earlier cases do not carry
    // over.
    TObjTypeLibrary fresh("QX", TAreaApp::QXMode);
    library = fresh;
    library.m_fDirty = 0;
    Define("container", [&](TDialogUser& user) {
      user.Type(D::kMercType, c.typed);
      user.Click(IDOK);
    });
    EXPECT_EQ(library.GetTypeFromString("container"), c.number) << c.typed;
    EXPECT_EQ(library.IsDirty() != 0, c.changed) << c.typed;
  }
}

TEST_F(CustObjectDialogTest, ANumberAnotherTypeHasIsRefusedAndTheDialogStaysOpen) {
  // A new type would take the number 0 of its empty edit: refused as well
  // once another type has 0.
  library.GetTypeEntry("trash")->nMercType = 0;
  struct Case {
    const char* type;
    const char* typed;
  };
  // Weapon already has 5 and trash was given 0, and the unknown "gem" with an empty edit would
  // take 0 as well. Each case is refused once with one box, then accepts 31 and ends with IDOK.
  for (Case c : {Case{"container", "5"}, Case{"container", "0"}, Case{"gem", ""}}) {
    services.ClearCalls();
    services.AnswerBox(IDOK);
    int result = Define(c.type, [&](TDialogUser& user) {
      // A row is changed first, so that an unknown type such as "gem" exists before its number is
      // set.
      user.Click(D::kWord0);
      user.Type(D::kMercType, c.typed);
      user.Click(IDOK);
      EXPECT_FALSE(user.Dialog().IsEnded()) << c.type << " " << c.typed;
      user.Type(D::kMercType, "31");
      user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    auto boxes = services.CallsOf(TScriptedServices::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u) << c.type << " " << c.typed;
    EXPECT_NE(boxes[0].text.find("already has the number"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(library.GetTypeFromString(c.type), 31);
    // Weapon keeps 5 in every case.
    EXPECT_EQ(library.GetStringFromType(5), "weapon");
    // Gives the type 15 again, so the next case starts with container at its usual number.
    library.GetTypeEntry(c.type)->nMercType = 15;
  }
}

TEST_F(CustObjectDialogTest, ANumberTooLongForTheEditIsShownWholeAndKeptWhileUntouched) {
  library.GetTypeEntry("container")->nMercType = 1234;
  Define("container", [&](TDialogUser& user) {
    // The whole number is shown even though it is longer than the edit takes. OK without touching
    // it keeps 1234 and leaves the library clean.
    EXPECT_EQ(user.Text(D::kMercType), "1234");
    user.Click(IDOK);
  });
  EXPECT_EQ(library.GetTypeFromString("container"), 1234);
  EXPECT_FALSE(library.IsDirty());
  Define("container", [&](TDialogUser& user) {
    user.Type(D::kMercType, "99");
    user.Click(IDOK);
  });
  EXPECT_EQ(library.GetTypeFromString("container"), 99);
}

TEST_F(CustObjectDialogTest, AnUnknownTypeIsCreatedByTheFirstChangeOfARow) {
  Define("gem", [&](TDialogUser& user) {
    for (int i = 0; i < 5; ++i) {
      // An unknown type shows "? Type" in every row, with no kind checked and an empty number.
      EXPECT_EQ(user.Text(D::kEditPrompt0 + i), "? Type");
      EXPECT_FALSE(user.IsChecked(D::kFlag0 + i) || user.IsChecked(D::kList0 + i) || user.IsChecked(D::kWord0 + i));
    }
    EXPECT_EQ(user.Text(D::kMercType), "");
    EXPECT_EQ(library.GetTypeEntry("gem"), nullptr) << "opening writes nothing";
    // The first row change creates the entry: that row gets its kind and the shown "? Type"
    // prompt, and the untouched rows get empty prompts.
    user.Click(D::kWord0 + 2);
    ASSERT_NE(library.GetTypeEntry("gem"), nullptr);
    EXPECT_EQ(library.GetTypeInfo("gem", 2), WORD_TYPE);
    EXPECT_STREQ(library.GetPromptText("gem", 2), "? Type");
    EXPECT_STREQ(library.GetPromptText("gem", 0), "");
    user.Click(IDOK);
  });
  EXPECT_EQ(library.GetTypeFromString("gem"), 0) << "an empty numeric type is 0";
  EXPECT_TRUE(library.IsDirty());
  // OK on an unknown type without a change writes nothing.
  Define("jewel", [](TDialogUser& user) { user.Click(IDOK); });
  EXPECT_EQ(library.GetTypeEntry("jewel"), nullptr);
}

TEST_F(CustObjectDialogTest, ThePreviewFlagAndRemoveButtonsOnlyExplain) {
  Define("container", [&](TDialogUser& user) {
    services.AnswerBox(IDOK, "This will bring up a list of valid flags for this value", "Arvel");
    // Row 1 is a flag row, so its add-flag button is enabled and can be clicked; the remove-flag
    // command for row 2 is sent straight to the dialog instead. Each shows an information box and
    // beeps, and neither changes the library.
    user.Click(D::kAddFlag0 + 1);
    services.AnswerBox(IDOK, "This will bring up a list of flags for this value", "Arvel");
    user.Dialog().Dispatch(D::kRemFlag0 + 2);
    user.Click(IDOK);
  });
  auto boxes = services.CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONINFORMATION);
  auto beeps = services.CallsOf(TScriptedServices::Kind::Beep);
  ASSERT_EQ(beeps.size(), 2u);
  EXPECT_EQ(beeps[0].flags, static_cast<unsigned>(MB_ICONASTERISK));
  EXPECT_FALSE(library.IsDirty());
}

TEST_F(CustObjectDialogTest, HelpAsksForTheDialogsTopic) {
  Define("container", [&](TDialogUser& user) {
    user.Click(D::kHelp);
    user.Click(IDCANCEL);
  });
  auto help = services.CallsOf(TScriptedServices::Kind::Help);
  ASSERT_EQ(help.size(), 1u);
  // The help request goes through the services, with the dialog's topic number in the call's data.
  EXPECT_EQ(help[0].data, 23018u);
}

}  // namespace
}  // namespace arvel::test
