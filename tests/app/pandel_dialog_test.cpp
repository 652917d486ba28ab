// The control panel: the area's name, renumbering, weaker and stronger
// mobiles, the whole area's text on the clipboard, help, a new area, the
// window's creation and the closing rule.
#include <QWidget>

#include "app/control_panel/pandel_dialog.h"
#include "area/records/extra_descr.h"
#include "area/records/object.h"
#include "dialogs/editor_app.h"
#include "framework/core/doc_manager.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/input_dialog.h"
#include "framework/gui/window_view.h"
#include "tests/app/map_panel_test_support.h"

namespace arvel::test {
namespace {

// Drives the area's control panel the way a user would: the fixture creates the panel inside a
// host window, and a TDialogUser types into it and clicks it. Each test first registers its
// answers to message boxes, the input prompt, the clipboard and help with the scripted services,
// then checks the calls those services recorded. A CheckingView attached to the document logs the
// notices the panel causes, and because it is a second view it also affects whether closing asks
// to save. Show must run before any user action, since it creates the host, the panel, the user
// and the checking view.
const char* const kNotAVnum = "That is not a valid VNUM.";

class PandelDialogTest : public AreaViewTest {
 protected:
  // The host is reset first, which per its field comment takes the panel with it. The checking
  // view goes next, before the base fixture's own teardown runs.
  void TearDown() override {
    host.reset();
    checking.reset();
    AreaViewTest::TearDown();
  }

  // The panel inside a window of its own, as an MDI child holds it.
  TPandelDialog& Show() {
    // The 500 by 500 host is created and shown before the panel exists, so the panel is created as
    // a child of a window that is already on screen.
    host = std::make_unique<TWindow>();
    host->Attr.W = 500;
    host->Attr.H = 500;
    host->Create();
    host->GetHandle()->show();
    // Only a raw pointer is kept, and the fixture never deletes it. Calling Show a second time
    // replaces the host, and with it the earlier panel.
    panel = new TPandelDialog(*doc, host.get());
    EXPECT_TRUE(panel->Create());
    user = std::make_unique<TDialogUser>(*panel, dialogs);
    // Made after the panel, so its log holds only what the panel's actions cause.
    checking = std::make_unique<CheckingView>(*doc);
    return *panel;
  }
  // Rooms, then mobiles, then objects, each in document order, so one vector shows every kind's
  // renumbering at once.
  std::vector<int16_t> Vnums() const {
    std::vector<int16_t> vnums;
    for (auto* r : doc->TheRooms) vnums.push_back(r->vnum);
    for (auto* m : doc->TheMobiles) vnums.push_back(m->vnum);
    for (auto* o : doc->TheObjects) vnums.push_back(o->vnum);
    return vnums;
  }
  // The renumber prompt answered by typing `text` (empty: the offered text
  // kept) and pressing `button`.
  void Renumber(const std::string& text, int button = IDOK) {
    // Registered before the click, so the handler is ready when the modal prompt opens; caption,
    // prompt and the offered 9900 are checked on every call.
    dialogs.Expect(TInputDialog::ResourceId, [&](TDialogUser& prompt) {
      EXPECT_EQ(prompt.Dialog().GetCaption(), "ARVEL");
      EXPECT_EQ(prompt.Text(TInputDialog::ID_PROMPT), "Enter new beginning VNUM");
      EXPECT_EQ(prompt.Text(TInputDialog::ID_INPUT), "9900");
      if (!text.empty()) prompt.Type(TInputDialog::ID_INPUT, text);
      prompt.Click(button);
    });
    user->Click(TPandelDialog::kRenumber);
  }
  // Only message boxes: clipboard, help and input calls are left out.
  std::vector<TScriptedServices::Call> Boxes() const {
    return area.services.CallsOf(TScriptedServices::Kind::MessageBox);
  }

  std::unique_ptr<TWindow> host;  // owns the panel
  TPandelDialog* panel = nullptr;
  std::unique_ptr<TDialogUser> user;
  std::unique_ptr<CheckingView> checking;
};

TEST_F(PandelDialogTest, OkStoresTheNameAndMarksTheAreaChanged) {
  Show();
  EXPECT_EQ(user->Text(TPandelDialog::kName), "{ 1 50} Test Keep");
  user->Type(TPandelDialog::kName, "{ 1 50} The Keep on the Hill");
  EXPECT_FALSE(doc->IsDirty());
  // OK stores the name, marks the area changed and closes the panel.
  user->Click(IDOK);
  EXPECT_EQ(doc->name, "{ 1 50} The Keep on the Hill");
  EXPECT_TRUE(doc->IsDirty());
  EXPECT_FALSE(panel->IsWindow());
}

TEST_F(PandelDialogTest, OkWithoutAChangeStillMarksTheAreaChanged) {
  Show();
  user->PressEnter();  // OK is the default button
  EXPECT_EQ(doc->name, "{ 1 50} Test Keep");
  EXPECT_TRUE(doc->IsDirty());
  EXPECT_FALSE(panel->IsWindow());
}

// An empty name must survive a save to disk and a reopen, with the rooms still read after it.
TEST_F(PandelDialogTest, AnEmptiedNameIsStoredAndTheAreaSavesAndReopensWithItsRooms) {
  Show();
  size_t rooms = doc->TheRooms.size();
  ASSERT_GT(rooms, 0u);
  user->Type(TPandelDialog::kName, "");
  user->Click(IDOK);
  EXPECT_FALSE(panel->IsWindow());
  EXPECT_EQ(doc->name, "");
  EXPECT_TRUE(doc->IsDirty());
  TempDir dir;
  std::string path = dir.File("emptied.are");
  doc->SetDocPath(path.c_str());
  ASSERT_TRUE(doc->Commit());
  TAreaDocument reread;
  ASSERT_TRUE(reread.Open(ofReadWrite, path.c_str()));
  EXPECT_EQ(reread.name, "");
  EXPECT_EQ(reread.TheRooms.size(), rooms);
}

TEST_F(PandelDialogTest, CancelStoresNothing) {
  Show();
  user->Type(TPandelDialog::kName, "Elsewhere");
  user->Click(IDCANCEL);
  EXPECT_EQ(doc->name, "{ 1 50} Test Keep");
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_FALSE(panel->IsWindow());
}

TEST_F(PandelDialogTest, ANameLongerThanTheEditIsShownAndKeptWholeUntilItIsChanged) {
  std::string longName = "{ 1 50} " + std::string(300, 'k');
  doc->name = longName;
  Show();
  EXPECT_EQ(user->Text(TPandelDialog::kName), longName);
  user->Click(IDOK);
  EXPECT_EQ(doc->name, longName);
  // Typed, the name keeps what the edit takes: 254 characters.
  Show();
  user->Type(TPandelDialog::kName, std::string(300, 'n'));
  user->Click(IDOK);
  EXPECT_EQ(doc->name, std::string(254, 'n'));
}

// The panel captured the name when it was created, so OK writes that text back over a change made
// meanwhile.
TEST_F(PandelDialogTest, TheNameIsTheOneTheAreaHadWhenThePanelWasMade) {
  Show();
  doc->name = "Renamed elsewhere";
  EXPECT_EQ(user->Text(TPandelDialog::kName), "{ 1 50} Test Keep");
  user->Click(IDOK);
  EXPECT_EQ(doc->name, "{ 1 50} Test Keep");
}

TEST_F(PandelDialogTest, RenumberingFromTheOfferedStartRenumbersEveryKindAndReloadsTheViews) {
  Show();
  Renumber("");
  // Three rooms, two mobiles and four objects, each kind numbered from 9900 on its own.
  EXPECT_EQ(Vnums(), (std::vector<int16_t>{9900, 9901, 9902, 9900, 9901, 9900, 9901, 9902, 9903}));
  // The panel sends exactly one revert notice, shows no box and stays open.
  EXPECT_EQ(checking->Log(), std::vector<std::string>{"revert"});
  EXPECT_TRUE(doc->IsDirty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(panel->IsWindow());
}

TEST_F(PandelDialogTest, AStartOutsideOneTo32700IsRefusedAndNothingChanges) {
  Show();
  std::vector<int16_t> before = Vnums();
  // Each text must be refused: 0 and -5 are too low, 32701 too high, "ninety" and the empty text
  // are not numbers.
  for (std::string typed : {"0", "-5", "32701", "ninety", "", "12345678"}) {
    SCOPED_TRACE(typed);
    // Each refusal shows its own box, so an answer is queued for every pass.
    boxes().AnswerBox(IDOK, kNotAVnum, "ARVEL");
    // An empty text: the offered one deleted.
    dialogs.Expect(TInputDialog::ResourceId, [&](TDialogUser& prompt) {
      prompt.Type(TInputDialog::ID_INPUT, typed);
      // The input edit holds at most seven characters, so "12345678" becomes "1234567", still
      // above 32700.
      if (typed.size() > 7) {
        EXPECT_EQ(prompt.Text(TInputDialog::ID_INPUT), typed.substr(0, 7));
      }
      prompt.Click(IDOK);
    });
    user->Click(TPandelDialog::kRenumber);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().flags, MB_OK | MB_ICONSTOP);
  }
  EXPECT_EQ(Vnums(), before);
  EXPECT_TRUE(checking->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(PandelDialogTest, TheHighestStartIsAcceptedAndTheNumberMayHaveTextBehindIt) {
  Show();
  Renumber("32700");
  EXPECT_EQ(doc->TheRooms[0]->vnum, 32700);
  EXPECT_EQ(doc->TheObjects[3]->vnum, 32703);
  // Only the leading number counts: "1 and more" renumbers from 1.
  Renumber("1 and more");
  EXPECT_EQ(doc->TheRooms[0]->vnum, 1);
}

TEST_F(PandelDialogTest, CancellingThePromptRenumbersNothing) {
  Show();
  std::vector<int16_t> before = Vnums();
  Renumber("500", IDCANCEL);
  EXPECT_EQ(Vnums(), before);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(checking->Log().empty());
}

TEST_F(PandelDialogTest, AStartWhoseRangeWouldPass32767IsRefusedByTheDocument) {
  // Renumbering to 100 first keeps the added rooms, numbered 200 to 276, clear of the existing
  // vnums; 3 rooms plus 77 makes 80.
  ASSERT_TRUE(doc->Renumber(100));
  // 80 rooms: from 32700 the last would be 32779.
  for (int i = 0; i < 77; ++i) {
    TRoom room(*doc->TheRooms[0]);
    room.vnum = static_cast<int16_t>(200 + i);
    TAreaDocument::BeingAdded = nullptr;
    doc->RoomSave(room, -1);
  }
  ASSERT_EQ(doc->TheRooms.size(), 80u);
  // Clean before the refusal, so the test can see the refusal leave the area unchanged.
  doc->SetDirty(false);
  Show();
  std::vector<int16_t> before = Vnums();
  // The document's refusal shows one box; its text is checked only for how it begins.
  boxes().AnswerBox(IDOK);
  Renumber("32700");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text.rfind("Cannot renumber from 32700", 0), 0u) << Boxes()[0].text;
  EXPECT_EQ(Boxes()[0].caption, "ARVEL");
  EXPECT_EQ(Vnums(), before);
  EXPECT_FALSE(doc->IsDirty());
  // 32688 + 79 = 32767 still fits.
  Renumber("32688");
  EXPECT_EQ(doc->TheRooms.back()->vnum, 32767);
}

struct LevelCase {
  int16_t level;
  int16_t weaker;
  int16_t stronger;
};

TEST_F(PandelDialogTest, WeakerAndStrongerMoveEveryMobileByATenthOfItsLevel) {
  // The step is (level + 9) / 10 in truncating integer division, and the result is held inside the
  // int16 range. For 75 the step is 84 / 10 = 8, giving 67 and 83; for -19 it is -10 / 10 = -1,
  // giving -18 and -20; for 29789 the stronger level would be 32768 and stays at 32767.
  const LevelCase cases[] = {
      {75, 67, 83},   {10, 9, 11},      {1, 0, 2},   {0, 0, 0},     {11, 9, 13},          {100, 90, 110},
      {-9, -9, -9},   {-10, -10, -10},  {-19, -18, -20},
      // The level field ends at 32767 and -32768: a level stays inside.
      {29788, 26809, 32767}, {29789, 26810, 32767}, {32767, 29490, 32767}, {-32768, -29493, -32768},
  };
  // One mobile per case.
  TMobile model(*Mobile(3000));
  // The document already holds some mobiles; copies numbered 3100 + i are added until there is one
  // per case.
  for (size_t i = doc->TheMobiles.size(); i < std::size(cases); ++i) {
    model.vnum = static_cast<int16_t>(3100 + i);
    doc->MobileSave(model, -1);
  }
  for (size_t i = 0; i < std::size(cases); ++i) doc->TheMobiles[i]->level = cases[i].level;
  doc->SetDirty(false);
  // The shop pointer is kept, so the test can check that the mobiles were changed in place rather
  // than replaced.
  TShopData* shop = Mobile(3001)->pShop;
  Show();
  user->Click(TPandelDialog::kWeaker);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(doc->TheMobiles[i]->level, cases[i].weaker) << cases[i].level;
  EXPECT_TRUE(doc->IsDirty());
  std::vector<std::string> modifies;
  for (size_t i = 0; i < std::size(cases); ++i) modifies.push_back("modify mobiles " + std::to_string(i));
  // Each mobile gets one modify notice, in list order.
  EXPECT_EQ(checking->Log(), modifies);

  // The levels are reset before Stronger, so each case starts again from its own level.
  for (size_t i = 0; i < std::size(cases); ++i) doc->TheMobiles[i]->level = cases[i].level;
  user->Click(TPandelDialog::kStronger);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(doc->TheMobiles[i]->level, cases[i].stronger) << cases[i].level;
  // The stored mobiles stay the same objects with their shop.
  EXPECT_EQ(static_cast<TShopData*>(Mobile(3001)->pShop), shop);
  EXPECT_EQ(doc->TheMobiles.size(), std::size(cases));
}

// Level 0 gives a step of 9 / 10 = 0: every mobile is still announced, but the area stays clean.
TEST_F(PandelDialogTest, LevelsThatDoNotMoveLeaveTheAreaUnchanged) {
  for (TMobile* m : doc->TheMobiles) m->level = 0;
  Show();
  user->Click(TPandelDialog::kWeaker);
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_EQ(checking->Log(), (std::vector<std::string>{"modify mobiles 0", "modify mobiles 1"}));
}

TEST_F(PandelDialogTest, WeakerOnAnAreaWithoutMobilesDoesNothing) {
  OpenArea("#AREA\t{ 1 50} Empty~\n\n#$\n");
  Show();
  user->Click(TPandelDialog::kWeaker);
  user->Click(TPandelDialog::kStronger);
  EXPECT_TRUE(checking->Log().empty());
  EXPECT_FALSE(doc->IsDirty());
}

// The plain text of the whole area: every mobile's look and long
// description, then every object's short description, description and
// extra descriptions, then every room's name, description and extra
// descriptions.
std::string AreaText(const TAreaDocument& doc) {
  // Fields are joined with CRLF, and each record ends with one more CRLF as a blank line between
  // records.
  const std::string crlf = "\r\n";
  std::string text;
  for (const TMobile* m : doc.TheMobiles) text += m->description + crlf + m->long_descr + crlf + crlf;
  for (const TObject* o : doc.TheObjects) {
    text += o->short_descr + crlf + o->description + crlf;
    for (const TExtraDescr* ed : o->extra_descr) text += ed->description + crlf;
    text += crlf;
  }
  for (const TRoom* r : doc.TheRooms) {
    text += r->name + crlf + r->description + crlf;
    for (const TExtraDescr* ed : r->extra_descr) text += ed->description + crlf;
    text += crlf;
  }
  return text;
}

TEST_F(PandelDialogTest, TextToClipboardPutsTheWholeAreaOnTheClipboard) {
  // Whatever the clipboard held before must be replaced entirely.
  boxes().clipboard = "what was there before";
  Show();
  user->Click(TPandelDialog::kToClipboard);
  std::string text = boxes().clipboard;
  EXPECT_EQ(text, AreaText(*doc));
  EXPECT_EQ(text.rfind("He looks tough.", 0), 0u);
  EXPECT_NE(text.find("\r\nA sword lies here.\r\n"), std::string::npos);
  EXPECT_NE(text.find("The Cellar\r\nA dark cellar."), std::string::npos);
  EXPECT_EQ(text.find("before"), std::string::npos);
  // The whole text goes in a single SetClipboard call.
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::SetClipboard).size(), 1u);
}

TEST_F(PandelDialogTest, AnAreaTextOfMoreThanAMillionBytesGoesOnTheClipboardWhole) {
  // 1.2 million bytes in one room, to show the text is not cut at any size limit.
  Room(3002)->description = std::string(1'200'000, 'y') + "\r\n";
  Show();
  user->Click(TPandelDialog::kToClipboard);
  EXPECT_GT(boxes().clipboard.size(), 1'200'000u);
  EXPECT_EQ(boxes().clipboard, AreaText(*doc));
}

TEST_F(PandelDialogTest, AClipboardThatCannotBeOpenedGetsNothingAndNoMessage) {
  boxes().clipboard = "kept";
  // The scripted clipboard fails to open: it keeps its old text and no message box is shown.
  boxes().clipboardFails = true;
  Show();
  user->Click(TPandelDialog::kToClipboard);
  EXPECT_EQ(boxes().clipboard, "kept");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PandelDialogTest, HelpAsksForThePanelsTopic) {
  boxes().helpResult = 1;
  // HelpState is static and shared, so it is reset before and after the test.
  TEditorApp::HelpState = 0;
  Show();
  user->Click(TPandelDialog::kHelp);
  auto helps = boxes().CallsOf(TScriptedServices::Kind::Help);
  ASSERT_EQ(helps.size(), 1u);
  EXPECT_EQ(helps[0].text, "tallow.hlp");
  EXPECT_EQ(helps[0].flags, HELP_CONTEXT);
  // Context 23012 is also the panel's resource id, as the last test shows.
  EXPECT_EQ(helps[0].data, 23012u);
  EXPECT_EQ(TEditorApp::HelpState, 1);
  TEditorApp::HelpState = 0;
}

TEST_F(PandelDialogTest, ANewAreaIsOpenedFirstAndShowsTheNameItWasGiven) {
  for (int answer : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(answer);
    // The views are dropped before the document is replaced, so none of them outlives the document
    // it watches.
    host.reset();
    checking.reset();
    doc = std::make_unique<TAreaDocument>();
    // The beginning-VNUM prompt is answered with 500; after Cancel the area stays closed, but the
    // panel still shows the prototype name.
    boxes().AnswerInput(answer, "500", "Enter beginning VNUM");
    Show();
    EXPECT_EQ(doc->IsOpen(), answer == IDOK);
    EXPECT_EQ(user->Text(TPandelDialog::kName), "{ 5 35} Arvel  Prototype for New Area");
    if (answer == IDOK) {
      EXPECT_EQ(doc->NextRoomVnum(), 500);
    }
  }
}

TEST_F(PandelDialogTest, AnOpenAreaIsNotOpenedAgain) {
  Show();
  // An area that is already open is never prompted for, and keeps its three rooms.
  EXPECT_TRUE(boxes().CallsOf(TScriptedServices::Kind::Input).empty());
  EXPECT_EQ(doc->TheRooms.size(), 3u);
}

TEST_F(PandelDialogTest, AWindowThatCannotBeMadeIsReportedThroughTheDocument) {
  boxes().AnswerBox(IDOK, "Insufficient memory for view.", "ARVEL");
  // Create still returns true for a missing resource; the failure shows only as the box and as no
  // window being made.
  TPandelDialog broken(*doc, 9999);  // a dialog resource that does not exist
  EXPECT_TRUE(broken.Create());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].flags, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_FALSE(broken.IsWindow());
}

TEST_F(PandelDialogTest, ThePanelAnswersForItsWindowAndItsControls) {
  Show();
  // The name edit counts as part of the panel; the host, its parent, does not.
  TWindowNotice own(panel), edit(panel->ChildWithId(TPandelDialog::kName)), other(host.get());
  EXPECT_TRUE(panel->Notify(vnIsWindow, &own));
  EXPECT_TRUE(panel->Notify(vnIsWindow, &edit));
  EXPECT_FALSE(panel->Notify(vnIsWindow, &other));
  EXPECT_FALSE(panel->Notify(vnRevert, nullptr));
  EXPECT_STREQ(panel->GetViewName(), "Control Panel");
  EXPECT_EQ(panel->GetWindow(), static_cast<TWindow*>(panel));
}

TEST_F(PandelDialogTest, TheLastViewOfAChangedAreaClosesOnlyWhenTheDocumentAgrees) {
  TDocManager manager(dmMDI);
  doc->SetDocManager(&manager);
  Show();
  // Without the checking view the panel is the document's last view, so closing a changed area
  // asks to save.
  checking.reset();  // the panel is the only view
  const std::string question = "The document has been changed.\n\nDo you want to save the changes?";
  // OK marks the area changed: as its last view, the panel asks first.
  boxes().AnswerBox(IDCANCEL, question);
  // Cancel to the save question keeps the panel open and the area changed; No, below, lets it
  // close.
  user->Click(IDOK);
  EXPECT_TRUE(panel->IsWindow());
  EXPECT_TRUE(doc->IsDirty());
  boxes().AnswerBox(IDNO, question);
  user->Click(IDOK);
  EXPECT_FALSE(panel->IsWindow());
  // The manager is detached before it goes out of scope.
  doc->SetDocManager(nullptr);
}

TEST_F(PandelDialogTest, ThePanelIsMadeOnTheDocumentAndItsResource) {
  // A panel created with no window and deleted by hand: only its resource id and its document are
  // checked.
  auto* made = new TPandelDialog(*doc, TPandelDialog::kResId);
  EXPECT_EQ(made->GetResId(), 23012);
  EXPECT_EQ(&made->GetDocument(), doc.get());
  delete made;
}

}  // namespace
}  // namespace arvel::test
