// The main frame: its menu, accelerators, hints, tool bar and status bar,
// the MDI client, the show mode, context help through the pre-translation
// and the printer-change notice.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <memory>
#include <QtTest/QTest>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/app_commands.h"
#include "app/shell/tip_control_bar.h"
#include "app/shell/tip_status_bar.h"
#include "framework/core/profile.h"
#include "framework/gui/accel_table.h"
#include "framework/gui/commands.h"
#include "framework/gui/cursor.h"
#include "framework/gui/frame/button_gadget.h"
#include "framework/gui/frame/separator_gadget.h"
#include "framework/gui/printing/printer.h"
#include "framework/gui/string_table.h"
#include "framework/gui/system_input.h"
#include "framework/gui/window_styles.h"
#include "tests/app/shell_test_support.h"

namespace arvel::test {
namespace {

// A popup's items as "text=id" (a separator is "-", a disabled item ends in " (grayed)").
std::vector<std::string> PopupItems(TMenu popup) {
  std::vector<std::string> items;
  for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
    int id = popup.GetMenuItemID(i);
    // An item whose ID is 0 is taken as a separator and written as "-", so the popup's separators
    // keep their places among the commands when two lists are compared.
    if (id == 0) {
      items.push_back("-");
      continue;
    }
    // The item's text is read by position, then "=" and its ID are added, so the Close item of the
    // File popup reads "&Close=24339".
    std::string item = popup.GetMenuString(i, MF_BYPOSITION) + "=" + std::to_string(id);
    // Only the MF_GRAYED bit of the state decides the suffix, which comes after the ID, as in
    // "&Print...=24337 (grayed)".
    if (popup.GetMenuState(i, MF_BYPOSITION) & MF_GRAYED) item += " (grayed)";
    items.push_back(item);
  }
  return items;
}

// The base set-up has to run before Start, and every test body then works on the frame and app
// that Start leaves behind.
class MainFrameTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
  }
  // Returns the first decoration that is a TTipControlBar, or null if the frame has none, which is
  // why the tests assert on the result before they use it.
  TTipControlBar* ToolBar() {
    for (auto& [window, where] : Frame().GetDecorations())
      if (auto* bar = dynamic_cast<TTipControlBar*>(window)) return bar;
    return nullptr;
  }
  // Null when the frame's message bar is not a TTipStatusBar.
  TTipStatusBar* StatusBar() { return dynamic_cast<TTipStatusBar*>(Frame().GetMessageBar()); }
  // The MDI client's widget is where the key events below are sent, so it stands for the window
  // with the focus.
  QWidget* Focus() { return app->mdiClient->GetHandle(); }
};

TEST_F(MainFrameTest, TheMenuHoldsTheCommandsInTheirPopups) {
  // The resource, before the File menu names the format.
  const TMenuTemplate* resource = FindMenuTemplate(IDM_MAIN);
  // The template is checked on its own because the live menu shows other texts and states than the
  // ones it was built from.
  ASSERT_NE(resource, nullptr);
  const std::vector<TMenuItemTemplate>& file = resource->popups.at(0).items;
  EXPECT_EQ(file.at(1).text, "&Open...");
  EXPECT_EQ(file.at(1).flags, 0u);
  EXPECT_EQ(file.at(4).text, "&Save\tCtrl-S");
  EXPECT_EQ(file.at(4).flags, unsigned(MF_GRAYED));
  EXPECT_EQ(file.at(5).text, "Save &As...");
  EXPECT_EQ(file.at(5).flags, unsigned(MF_GRAYED));

  // The live File popup names the format in its Open and Save items and has Save and Save As
  // enabled, although the resource gives those two the MF_GRAYED flag.
  TMenu menu = Frame().GetMenu();
  ASSERT_EQ(menu.GetMenuItemCount(), 5);
  std::vector<std::string> titles;
  for (int i = 0; i < 5; ++i) titles.push_back(menu.GetMenuString(i, MF_BYPOSITION));
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Search", "&Window", "&Help"}));
  EXPECT_EQ(PopupItems(menu.GetSubMenu(0)),
            (std::vector<std::string>{"&New=24331", "&Open (Gloamreach format)...=24332", "&Close=24339", "-",
                                      "&Save (Gloamreach format)\tCtrl-S=24333",
                                      "Save &As (Gloamreach format)...=24334", "-",
                                      "&File Format=2007", "-", "Print Pre&view...=24340 (grayed)",
                                      "&Print...=24337 (grayed)", "P&rint Setup...=24338 (grayed)", "-",
                                      "E&xit\tAlt+F4=24310"}));
  EXPECT_EQ(PopupItems(menu.GetSubMenu(1)),
            (std::vector<std::string>{"Cu&t\tShift+Del=24322 (grayed)", "&Copy\tCtrl+Ins=24323 (grayed)", "-",
                                      "Edit &Item\tEnter=2006 (grayed)", "&Add\tIns=24327 (grayed)", "-",
                                      "&Delete\tDel=24325 (grayed)", "-"}));
  EXPECT_EQ(PopupItems(menu.GetSubMenu(2)),
            (std::vector<std::string>{"&Find...=24351 (grayed)", "&Next\tF3=24353 (grayed)"}));
  std::vector<std::string> window = PopupItems(menu.GetSubMenu(3));
  // Only the first five Window items are compared, and anything the popup holds after them is left
  // unchecked.
  window.resize(5);
  EXPECT_EQ(window, (std::vector<std::string>{"&Cascade=24361", "&Tile=24362", "Arrange &Icons=24364",
                                              "C&lose All=24365", "&Add List=24341"}));
  EXPECT_EQ(PopupItems(menu.GetSubMenu(4)),
            (std::vector<std::string>{"&Contents=2001", "&Using help=2002", "-", "C&redits=2005", "&Merc=2003",
                                      "&Envy=2004", "-", "&About...=2009"}));
}

TEST_F(MainFrameTest, TheFrameIsCaptionedArvelWithItsIconAcceleratorsAndMdiClient) {
  QWidget* frame = Frame().GetHandle();
  EXPECT_EQ(frame->windowTitle(), QString("ARVEL"));
  EXPECT_EQ(Frame().GetIconId(), IDI_ARVEL);
  EXPECT_FALSE(frame->windowIcon().isNull());
  EXPECT_EQ(Frame().GetMenuId(), IDM_MAIN);
  EXPECT_EQ(Frame().GetAcceleratorTable(), IDM_MAIN);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_FALSE(frame->isMaximized());
  ASSERT_NE(app->mdiClient, nullptr);
  EXPECT_EQ(Frame().GetClientWindow(), app->mdiClient);
  // The MDI area is painted white.
  EXPECT_EQ(app->mdiClient->GetArea()->background().color(), QColor(255, 255, 255));
  EXPECT_TRUE(app->mdiClient->AcceptsFiles());
  EXPECT_TRUE(Frame().AcceptsFiles());

  const TAccelTemplate* accel = FindAccelTemplate(IDM_MAIN);
  ASSERT_NE(accel, nullptr);
  std::vector<std::pair<int, int>> keys;
  for (const TAccelEntry& e : accel->entries) keys.emplace_back(e.key, e.id);
  // VK_INSERT appears twice, once for Copy and once for Add; the flags tell them apart, with
  // FCONTROL on the Copy entry.
  EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{VK_DELETE, CM_EDITCUT},
                                                    {VK_INSERT, CM_EDITCOPY},
                                                    {VK_F3, CM_EDITFINDNEXT},
                                                    {VK_RETURN, CM_EDITITEM},
                                                    {VK_INSERT, CM_EDITADD},
                                                    {19, CM_FILESAVE}}));
  EXPECT_EQ(accel->entries[0].flags, unsigned(FVIRTKEY | FSHIFT));
  EXPECT_EQ(accel->entries[1].flags, unsigned(FVIRTKEY | FCONTROL));
  EXPECT_EQ(accel->entries[3].flags, unsigned(FVIRTKEY | FNOINVERT));
  // With flags 0 and no FVIRTKEY, the last entry's key is a character code rather than a
  // virtual-key code.
  EXPECT_EQ(accel->entries[5].flags, 0u);
}

TEST_F(MainFrameTest, TheMainWindowNeverStartsMaximized) {
  struct Case {
    int show;
    int expect;
  };
  // A show mode of maximized, plain show or minimized is turned into SW_SHOWNORMAL, while
  // SW_SHOWMINNOACTIVE is left as it is; in no case may the window come up maximized.
  for (Case c : {Case{SW_SHOWMAXIMIZED, SW_SHOWNORMAL}, Case{SW_SHOW, SW_SHOWNORMAL},
                 Case{SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE}, Case{SW_SHOWMINIMIZED, SW_SHOWNORMAL}}) {
    // Each case stops the running app and builds a fresh tallowApp, so that InitInstance sees only
    // that case's nCmdShow.
    Stop();
    app = std::make_unique<tallowApp>();
    app->nCmdShow = c.show;
    app->InitInstance();
    EXPECT_EQ(app->nCmdShow, c.expect) << c.show;
    EXPECT_FALSE(app->GetMainWindow()->GetHandle()->isMaximized()) << c.show;
  }
}

TEST_F(MainFrameTest, TheToolBarHoldsItsButtonsInOrderAndTheStatusBarItsIndicators) {
  TTipControlBar* bar = ToolBar();
  ASSERT_NE(bar, nullptr);
  std::vector<int> ids;
  for (TGadget* g : bar->GetGadgets()) {
    if (auto* button = dynamic_cast<TButtonGadget*>(g)) {
      ids.push_back(button->GetId());
      // Each button's glyph is looked up by its own command ID, so a button without a matching
      // bitmap would fail the IsNull check next.
      EXPECT_EQ(button->GetGlyphId(), button->GetId());
      EXPECT_FALSE(button->GetGlyph().IsNull()) << button->GetId();
      EXPECT_EQ(button->GetButtonType(), TButtonGadget::Command);
      EXPECT_FALSE(button->IsRepeating());
    } else {
      // Anything that is not a button must be a 6-pixel separator, and it is recorded as 0 in the
      // ID list.
      ASSERT_NE(dynamic_cast<TSeparatorGadget*>(g), nullptr);
      EXPECT_EQ(g->GetDesiredSize().cx, 6);
      ids.push_back(0);
    }
  }
  // The zeros mark the separators between the groups: file, clipboard, list and search, printing,
  // and help.
  EXPECT_EQ(ids, (std::vector<int>{24331, 24332, 24333, 0, 24322, 24323, 0, 24341, 24351, 24353, 24327, 0, 24337,
                                   24340, 0, 2001}));
  EXPECT_EQ(bar->GetHintMode(), TGadgetWindow::EnterHints);

  TTipStatusBar* status = StatusBar();
  ASSERT_NE(status, nullptr);
  for (auto indicator : {TStatusBar::CapsLock, TStatusBar::NumLock, TStatusBar::ScrollLock, TStatusBar::Overtype})
    EXPECT_NE(status->GetIndicatorGadget(indicator), nullptr) << indicator;
  // Of the indicators checked here, only ExtendSelection is left off the status bar.
  EXPECT_EQ(status->GetIndicatorGadget(TStatusBar::ExtendSelection), nullptr);
  // The tool bar on top, the status bar at the bottom.
  EXPECT_LT(bar->GetHandle()->geometry().bottom(), status->GetHandle()->geometry().top());
}

TEST_F(MainFrameTest, OvertypeFollowsTheInsKeyAsTheLockIndicatorsFollowTheirs) {
  TTipStatusBar* status = StatusBar();
  ASSERT_NE(status, nullptr);
  QWindow* window = Frame().GetHandle()->windowHandle();
  // The idle pass runs before the indicator is read, so that it matches the current key state
  // before the first press.
  app->IdleAction(0);
  // Ins toggles: whatever an earlier press left, each press turns it over.
  bool before = status->GetModeIndicator(TStatusBar::Overtype);
  // The low bit of GetKeyState is the toggle state of Ins, and the indicator is expected to mirror
  // it.
  EXPECT_EQ((GetKeyState(VK_INSERT) & 1) != 0, before);
  // After each key click an idle pass has to run before the indicator is read again.
  QTest::keyClick(window, Qt::Key_Insert);
  app->IdleAction(0);
  EXPECT_EQ(status->GetModeIndicator(TStatusBar::Overtype), !before);
  EXPECT_EQ(status->GetIndicatorGadget(TStatusBar::Overtype)->GetText(), "OVR");
  QTest::keyClick(window, Qt::Key_Insert);
  app->IdleAction(0);
  EXPECT_EQ(status->GetModeIndicator(TStatusBar::Overtype), before);
}

TEST_F(MainFrameTest, EveryCommandHasItsHint) {
  const std::vector<std::pair<int, const char*>> hints = {
      {24331, "Creates a new zone\nNew Zone"},
      {24332, "Opens an existing zone\nOpen File"},
      {24339, "Close this zone"},
      {24333, "Saves this zone\nSave File"},
      {24334, "Saves this zone with a new name"},
      {2007, "Toggle between Merc, Thornvale and Envy Formats"},
      {24340, "Display what print will look like\nPrint Preview"},
      {24337, "Print this view\nPrint"},
      {24338, "Setup print characteristics"},
      {24310, "Quits Arvel and prompts to save the zones"},
      {24322, "Cuts the selection and puts it on the Clipboard\nCut"},
      {24323, "Copies the selection and puts it on the Clipboard\nCopy"},
      {2006, "Edit this item"},
      {24327, "Insert a new thing\nNew Thing"},
      {24325, "Deletes the selection"},
      {24351, "Finds the specified text\nSearch"},
      {24353, "Finds the next match\nContinue Search"},
      {24361, "Cascades open windows"},
      {24362, "Tiles open windows"},
      {24364, "Arranges iconic windows along bottom"},
      {24365, "Closes all open windows"},
      {24341, "Create a new list for this zone\nAdd List"},
      {2001, "Arvel Help table of contents\nArvel Help"},
      {2002, "Help on using online Help"},
      {2005, "Information about Diku Mud"},
      {2003, "Information about Merc Mud"},
      {2004, "Information about EnvyMud"},
      {2009, "About the tallow application"},
  };
  // Each command's resource string is its hint, and the text after "\n", where there is one, is
  // its tool-tip text.
  for (auto [id, hint] : hints) EXPECT_EQ(LoadResourceString(id), hint) << id;
  // A menu item's hint shows in the status bar without its tip text, also
  // for the item that is always disabled.
  TTipStatusBar* status = StatusBar();
  // CM_HELPENVY is the item that stays disabled, yet its hint still shows; the part after "\n" is
  // never put in the status bar.
  Frame().SetHintCommand(CM_HELPENVY);
  EXPECT_EQ(status->GetMessageText(), "Information about EnvyMud");
  Frame().SetHintCommand(CM_FILENEW);
  EXPECT_EQ(status->GetMessageText(), "Creates a new zone");
  // Showing a hint leaves the tooltip's timer delay at 0.
  EXPECT_EQ(app->tooltip.GetTimerDelay(), 0u);
  // Command 0 clears the message text.
  Frame().SetHintCommand(0);
  EXPECT_EQ(status->GetMessageText(), "");
}

TEST_F(MainFrameTest, PrintingStaysDisabledAndEnvyIsNeverEnabled) {
  // Both printing commands and Envy help report disabled, while Exit and Help Contents next to
  // them are enabled.
  for (int id : std::initializer_list<int>{CM_FILEPRINT, CM_FILEPRINTPREVIEW, CM_FILEPRINTERSETUP, CM_HELPENVY})
    EXPECT_FALSE(Frame().IsCommandEnabled(id)) << id;
  EXPECT_TRUE(Frame().IsCommandEnabled(CM_EXIT));
  EXPECT_TRUE(Frame().IsCommandEnabled(CM_HELPCONTENTS));
}

// --- Context help ---------------------------------------------------------------------

TEST_F(MainFrameTest, ShiftF1ThenAMenuChoiceGivesTheCommandsHelpInsteadOfTheCommand) {
  // This is the value the scripted help call returns, which the test later expects to find in
  // tallowApp::HelpState.
  services.helpResult = 1;
  // Shift+F1 only enters the mode and sets the context-help cursor; no help call is made until
  // something is chosen.
  Key(Focus(), Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(app->InContextHelp());
  EXPECT_EQ(CurrentCursor(), std::optional<TResId>(IDC_CONTEXTHELP));
  EXPECT_TRUE(HelpCalls().empty());

  // In the mode, a menu choice asks for HELP_CONTEXT with the command's ID as data instead of
  // running the command, then ends the mode and drops the cursor.
  Choose(CM_HELPMERC);
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].flags, unsigned(HELP_CONTEXT));
  EXPECT_EQ(HelpCalls()[0].data, uint32_t(CM_HELPMERC));
  EXPECT_EQ(tallowApp::HelpState, 1);
  EXPECT_FALSE(app->InContextHelp());
  EXPECT_EQ(CurrentCursor(), std::nullopt);

  // Out of the mode the same choice is carried out.
  services.ClearCalls();
  // Run normally, Help Contents asks for HELP_CONTENTS, which is a different call from the context
  // one above.
  Choose(CM_HELPCONTENTS);
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].flags, unsigned(HELP_CONTENTS));
}

TEST_F(MainFrameTest, ShiftF1ThenAToolBarButtonGivesItsHelp) {
  Key(Focus(), Qt::Key_F1, Qt::ShiftModifier);
  // The assert below needs the help button enabled, so that the click reaches it as a command.
  app->IdleAction(0);
  TTipControlBar* bar = ToolBar();
  TGadget* help = bar->GadgetWithId(CM_HELPCONTENTS);
  ASSERT_TRUE(help && help->GetEnabled());
  // The click lands on the centre of the button's bounds, mapped into Qt coordinates.
  Click(bar->GetHandle(), help->GetBounds().ToQt().center());
  Pump();
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].flags, unsigned(HELP_CONTEXT));
  EXPECT_EQ(HelpCalls()[0].data, uint32_t(CM_HELPCONTENTS));
  EXPECT_FALSE(app->InContextHelp());
  EXPECT_EQ(CurrentCursor(), std::nullopt);
}

// Plain F1 asks for the contents right away and does not enter the mode.
TEST_F(MainFrameTest, F1AloneShowsTheContentsAndLeavesTheModeAsItWas) {
  Key(Focus(), Qt::Key_F1);
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].flags, unsigned(HELP_CONTENTS));
  EXPECT_FALSE(app->InContextHelp());

  // Once the mode is on, plain F1 still makes its contents call but leaves the mode and the cursor
  // as they were.
  Key(Focus(), Qt::Key_F1, Qt::ShiftModifier);
  Key(Focus(), Qt::Key_F1);
  EXPECT_EQ(HelpCalls().size(), 2u);
  EXPECT_TRUE(app->InContextHelp());
  EXPECT_EQ(CurrentCursor(), std::optional<TResId>(IDC_CONTEXTHELP));
}

TEST_F(MainFrameTest, ACommandChosenWhileF1IsHeldDownGivesItsHelp) {
  // The key is pressed but not released; the call list is cleared so that only the call made by
  // the menu choice is counted.
  KeyPress(Focus(), Qt::Key_F1);
  services.ClearCalls();
  Choose(CM_HELPCREDITS);
  KeyRelease(Focus(), Qt::Key_F1);
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].flags, unsigned(HELP_CONTEXT));
  EXPECT_EQ(HelpCalls()[0].data, uint32_t(CM_HELPCREDITS));
}

TEST_F(MainFrameTest, EscEndsContextHelpAndOtherwiseReachesTheFocusedWindow) {
  // The spy counts the key presses that reach the focused widget.
  KeySpy spy;
  Focus()->installEventFilter(&spy);
  Key(Focus(), Qt::Key_Escape);
  EXPECT_EQ(spy.presses, 1);

  Key(Focus(), Qt::Key_F1, Qt::ShiftModifier);
  // Shift+F1 does not reach the focused window either.
  EXPECT_EQ(spy.presses, 1);  // F1 is consumed too
  // In the mode, Esc is consumed: it ends the mode, drops the cursor and makes no help call.
  Key(Focus(), Qt::Key_Escape);
  EXPECT_EQ(spy.presses, 1);
  EXPECT_FALSE(app->InContextHelp());
  EXPECT_EQ(CurrentCursor(), std::nullopt);
  EXPECT_TRUE(HelpCalls().empty());
  // Out of the mode, Esc reaches the focused window again.
  Key(Focus(), Qt::Key_Escape);
  EXPECT_EQ(spy.presses, 2);
  Focus()->removeEventFilter(&spy);

  // After Esc a menu choice is carried out again.
  Choose(CM_HELPUSING);
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].flags, unsigned(HELP_HELPONHELP));
}

TEST_F(MainFrameTest, InContextHelpTheWindowsSeeNoMouseMoves) {
  TTipControlBar* bar = ToolBar();
  TGadget* open = bar->GadgetWithId(CM_FILEOPEN);
  QWidget* frame = Frame().GetHandle();
  // The Open button's centre is mapped from tool bar coordinates into frame coordinates, because
  // the moves are sent to the frame's window.
  QPoint at = bar->GetHandle()->mapTo(frame, open->GetBounds().ToQt().center());
  auto moveTo = [&](QPoint p) {
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(frame->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // The event goes to the frame's QWindow rather than to a widget, so it passes through the same
    // path as a real pointer move.
    QCoreApplication::sendEvent(frame->windowHandle(), &move);
  };
  Key(Focus(), Qt::Key_F1, Qt::ShiftModifier);
  SetCursor(nullptr);  // as when another window set its own pointer
  moveTo(at);
  // While the mode is on, the move shows no hint and the context-help cursor is put back even
  // after it was cleared.
  EXPECT_EQ(StatusBar()->GetMessageText(), "");
  EXPECT_EQ(CurrentCursor(), std::optional<TResId>(IDC_CONTEXTHELP));
  Key(Focus(), Qt::Key_Escape);
  // After Esc, a move to a point one pixel over, still on the button, shows the Open hint without
  // its tip text.
  moveTo(at + QPoint(1, 0));
  EXPECT_EQ(StatusBar()->GetMessageText(), "Opens an existing zone");
}

// --- The printer ----------------------------------------------------------------------

TEST_F(MainFrameTest, AChangedDefaultPrinterReplacesThePrinterObject) {
  EXPECT_EQ(app->Printer, nullptr);
  // Without a printer object nothing happens.
  WriteProfileString("windows", "device", "Office,CUPS,office");
  // With Printer null, a change to the "windows" section leaves it null.
  app->EvWinIniChange("windows");
  EXPECT_EQ(app->Printer, nullptr);

  // A new TPrinter reads the device entry as device, driver and output; "Office,CUPS,office" gives
  // Office, CUPS and office.
  app->Printer = std::make_unique<TPrinter>();
  ASSERT_EQ(app->Printer->GetSetup().Error, 0);
  EXPECT_EQ(app->Printer->GetSetup().Device, "Office");
  EXPECT_EQ(app->Printer->GetSetup().Driver, "CUPS");
  EXPECT_EQ(app->Printer->GetSetup().Output, "office");
  // ToPage works as a marker: while it stays 3, the same printer object was kept.
  app->Printer->GetSetup().ToPage = 3;  // a setting made through Print Setup
  const TPrinter* printer = app->Printer.get();

  struct Case {
    const char* section;
    const char* entry;  // null: no entry
    bool keeps;
  };
  // An unchanged entry keeps the printer, and so do a change notice for another section or one
  // with no section, even though the entry then differs.
  const Case cases[] = {
      {"windows", "Office,CUPS,office", true},
      {"intl", "Other,CUPS,other", true},  // another section: not looked at
      {nullptr, "Other,CUPS,other", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    WriteProfileString("windows", "device", c.entry);
    app->EvWinIniChange(c.section);
    EXPECT_EQ(app->Printer.get(), printer);
    EXPECT_EQ(app->Printer->GetSetup().ToPage, 3);
  }
  // Each of these replaces the printer: a new device, an entry with only one comma, or no entry at
  // all; the last repeats the first entry, yet it still replaces, since the printer made from the
  // entry before it had a setup error.
  const Case replaced[] = {
      {"windows", "Lab,HP,lpt1", false},
      {"windows", "Lab,HP", false},  // fewer than two commas never match
      {"windows", nullptr, false},
      {"windows", "Lab,HP,lpt1", false},  // the last one had a setup error
  };
  for (const Case& c : replaced) {
    SCOPED_TRACE(c.entry ? c.entry : "(none)");
    WriteProfileString("windows", "device", c.entry);
    // The marker is set again on each object before the notice, so that -1 afterwards shows a
    // fresh printer.
    app->Printer->GetSetup().ToPage = 3;
    app->EvWinIniChange("windows");
    ASSERT_NE(app->Printer, nullptr);
    // A new printer object: the setting went with the old one.
    EXPECT_EQ(app->Printer->GetSetup().ToPage, -1);
  }
  // The last replacement, made from "Lab,HP,lpt1", set up with no error.
  EXPECT_EQ(app->Printer->GetSetup().Error, 0);
  EXPECT_EQ(app->Printer->GetSetup().Device, "Lab");
  EXPECT_EQ(app->Printer->GetSetup().Output, "lpt1");
  // A driver name between the first and the last comma may hold commas itself.
  WriteProfileString("windows", "device", "Lab,HP,v2,lpt1");
  // The first notice replaces the printer, because the entry changed; the marker is then set on
  // the new object.
  app->EvWinIniChange("windows");
  app->Printer->GetSetup().ToPage = 3;
  // The second notice with the same entry keeps the printer, so an entry whose driver part is
  // "HP,v2" compares equal to the setup made from it.
  app->EvWinIniChange("windows");
  EXPECT_EQ(app->Printer->GetSetup().ToPage, 3);
}

}  // namespace
}  // namespace arvel::test
