// The container dialog: the 'P' lines of one container, added and deleted in
// the document at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/dialogs/room_editor_test_support.h"

namespace {

using namespace arvel::test;
using namespace arvel::test::container;

class ContainerDialog : public RoomEditor {
 protected:
  // The script is queued before Execute because the dialog runs modally and the script drives it
  // while it is open. The result is the id the dialog ended with.
  int Run(int16_t vnum, TScriptedDialogs::Script script) {
    dialogs.Expect(kContainerDlg, std::move(script));
    TContainerDialog dialog(nullptr, doc.get(), Object(vnum));
    return dialog.Execute();
  }
  // Queues how the object picker is answered: choose the line in control 101 and press OK. Call it
  // before the click that opens the picker.
  void Pick(const std::string& line) {
    dialogs.Expect(kPicker, [line](TDialogUser& picker) {
      picker.SelectString(101, line);
      picker.Click(IDOK);
    });
  }
  // Compares pointers, so it tells whether that very reset line is still in the document, not
  // whether one with equal values is.
  bool InResets(const TReset* line) const {
    return std::find(doc->TheResets.begin(), doc->TheResets.end(), line) != doc->TheResets.end();
  }
};

TEST_F(ContainerDialog, ShowsTheContainerAndItsContents) {
  // Adds a line for object 4000, which the area has no object for; it is listed after the sword
  // line by its vnum alone.
  AddReset('P', 4000, 100, 3012);
  int result = Run(3012, [](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Container");
    EXPECT_EQ(user.Text(kName), "#3012: a chest");
    EXPECT_EQ(user.Lines(kContents), (std::vector<std::string>{"#3010: a sword", "#4000"}));
    EXPECT_EQ(user.SelIndex(kContents), 0);
    EXPECT_FALSE(user.IsEnabled(kHelp));
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  // An empty view log means that showing the dialog and closing it with OK changed nothing in the
  // document.
  EXPECT_TRUE(view->Log().empty());
}

TEST_F(ContainerDialog, AddItemAppendsAContentLineAtOnce) {
  size_t resets = doc->TheResets.size();
  Run(3012, [&](TDialogUser& user) {
    Pick("#3013: a shield");
    user.Click(kAddItem);
    EXPECT_EQ(user.Lines(kContents), (std::vector<std::string>{"#3010: a sword", "#3013: a shield"}));
    EXPECT_EQ(user.SelIndex(kContents), 1);
    ASSERT_EQ(doc->TheResets.size(), resets + 1);  // before the dialog closes
    // Cancelled, or closed with nothing chosen: nothing.
    dialogs.Expect(kPicker, [](TDialogUser& picker) { picker.Click(IDCANCEL); });
    user.Click(kAddItem);
    dialogs.Expect(kPicker, [](TDialogUser& picker) { picker.Click(IDOK); });
    user.Click(kAddItem);
    EXPECT_EQ(user.Lines(kContents).size(), 2u);
    user.CloseBox();
  });
  ASSERT_EQ(doc->TheResets.size(), resets + 1);
  const TReset* added = doc->TheResets.back();
  EXPECT_EQ(added->command, 'P');
  EXPECT_EQ(added->arg1, 3013);
  EXPECT_EQ(added->arg2, 100);
  EXPECT_EQ(added->arg3, 3012);
  EXPECT_EQ(added->comment, "a shield to container chest");  // the container's keywords
  // The view hears of one append, at the index the reset list had before, which is where the new
  // line went.
  EXPECT_EQ(view->Log(), Log{"append resets " + std::to_string(resets)});
}

TEST_F(ContainerDialog, DeleteAsksAndDeletesTheFirstContentLineOfThatObject) {
  const TReset* first = doc->TheResets[kSwordInChestP];
  TReset* second = AddReset('P', 3010, 100, 3012);
  const std::string question = "Delete #3010: a sword?  Are you sure?";
  Run(3012, [&](TDialogUser& user) {
    EXPECT_EQ(user.Lines(kContents), (std::vector<std::string>{"#3010: a sword", "#3010: a sword"}));
    // The second of two equal lines is selected, but which reset goes is decided by the object's
    // vnum, not by the selected row.
    user.Select(kContents, 1);
    // Answering No to the question leaves both lines and both resets in place.
    Answer(IDNO, question);
    user.Click(kDelete);
    EXPECT_EQ(user.Lines(kContents).size(), 2u);
    EXPECT_TRUE(InResets(first));
    Answer(IDYES, question);
    user.Click(kDelete);
    EXPECT_EQ(user.Lines(kContents).size(), 1u);
    EXPECT_FALSE(InResets(first));  // the first in the reset list goes
    EXPECT_TRUE(InResets(second));
    // A line added here goes the same way.
    Pick("#3013: a shield");
    user.Click(kAddItem);
    Answer(IDYES, "Delete #3013: a shield?  Are you sure?");
    user.Click(kDelete);
    EXPECT_EQ(user.Lines(kContents), std::vector<std::string>{"#3010: a sword"});
    user.Click(IDOK);
  });
  EXPECT_EQ(ResetsOf('P').size(), 1u);
  // The first box shown is the delete question, a Yes/No question box.
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox)[0].flags,
            static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
}

TEST_F(ContainerDialog, AnEmptyContainerListsNothingAndDeleteDoesNothing) {
  Run(3013, [](TDialogUser& user) {
    EXPECT_TRUE(user.Lines(kContents).empty());
    // With nothing listed, Delete asks nothing, so no message box appears.
    user.Click(kDelete);
    user.Click(IDOK);
  });
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ContainerDialog, ALineOfAnObjectTheAreaLacksIsDeletedByItsVnum) {
  TReset* stray = AddReset('P', 4000, 100, 3012);
  Run(3012, [&](TDialogUser& user) {
    user.Select(kContents, 1);
    // The question names only the vnum, since the area has no object to name.
    Answer(IDYES, "Delete #4000?  Are you sure?");
    user.Click(kDelete);
    EXPECT_EQ(user.Lines(kContents), std::vector<std::string>{"#3010: a sword"});
    user.Click(IDOK);
  });
  EXPECT_FALSE(InResets(stray));
}

}  // namespace
