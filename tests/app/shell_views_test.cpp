// The program with its areas: the nine document templates, each view in an
// MDI child with its icon, command enabling by the active view, File Open,
// Save and the closing question, Ctrl+F6 and Ctrl+Shift+F6 among the
// children, the child that becomes active when one closes, dropped files,
// context help on a command that opens a file, the File Format and About
// commands, and a screenshot of the main window with Midgaard's rooms.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QtTest/QTest>
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/about/tallow_about_dlg.h"
#include "app/control_panel/pandel_dialog.h"
#include "app/file_format/file_format_dialog.h"
#include "app/list_views/mob_reset_list_view.h"
#include "app/list_views/room_list_view.h"
#include "app/map_view/map_view.h"
#include "app/shell/app_commands.h"
#include "app/shell/doc_templates.h"
#include "app/shell/tip_control_bar.h"
#include "area/area_document.h"
#include "area/library/library.h"
#include "framework/core/doc_template.h"
#include "framework/core/profile.h"
#include "framework/gui/commands.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/cursor.h"
#include "framework/gui/frame/message_bar.h"
#include "framework/gui/view_type_dialog.h"
#include "framework/gui/window_styles.h"
#include "tests/app/shell_test_support.h"
#include "tests/support/mdi_buttons.h"
#include "tests/area/item_test_support.h"

namespace arvel::test {
namespace {

using Kind = TScriptedServices::Kind;

const char* const kSaveQuestion = "The document has been changed.\n\nDo you want to save the changes?";
const std::vector<std::string> kViewNames = {"Rooms",  "Objects", "Mobiles",    "Helps",        "Shops",
                                             "Resets", "Mob Resets", "Map", "Control Panel"};

std::string Caption(TMDIChild* child) { return FromQt(child->GetSubWindow()->windowTitle()); }

class ShellViewsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
  }
  // An area file in the working folder.
  std::string MakeArea(const std::string& name, const std::string& text = kItemArea) {
    std::string path = dir.File(name);
    WriteFile(path, text);
    return path;
  }
  TAreaDocument* Open(const std::string& path) {
    auto* doc = dynamic_cast<TAreaDocument*>(Manager().OpenPath(path));
    Pump();
    return doc;
  }
  TMDIChild* Active() { return app->mdiClient->GetActiveMDIChild(); }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (TMDIChild* child : Children()) captions.push_back(Caption(child));
    return captions;
  }
  // Window, Add List with the view type at `index`.
  void AddList(int index) {
    ScriptedDialogs dialogs;
    dialogs.Expect(TViewTypeDialog::ResourceId, [&](TDialogUser& user) {
      EXPECT_EQ(user.Lines(TViewTypeDialog::ID_VIEWLIST), kViewNames);
      user.Select(TViewTypeDialog::ID_VIEWLIST, index);
      user.Click(IDOK);
    });
    Choose(CM_VIEWCREATE);
  }
  // A key pressed where the user's keys go: the focused widget, which is
  // inside the active child.
  // The main window in front, as it is again when a dialog has gone.
  void ActivateMainWindow() {
    QWidget* main = Frame().GetHandle();
    main->activateWindow();
    for (int i = 0; i < 100 && !main->isActiveWindow(); ++i) QApplication::processEvents();
    ASSERT_TRUE(main->isActiveWindow());
  }
  void PressInActiveChild(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(Active(), nullptr);
    ASSERT_TRUE(Active()->GetSubWindow()->isAncestorOf(focus)) << focus->metaObject()->className();
    Key(focus, key, mods);
    Pump();
  }
  // Window, the child at `number` (from 1).
  void ChooseWindowItem(int number) {
    auto* popup = qobject_cast<QMenu*>(Item(CM_CASCADECHILDREN)->parent());
    ASSERT_NE(popup, nullptr);
    emit popup->aboutToShow();
    QString prefix = "&" + QString::number(number) + " ";
    for (QAction* action : popup->actions())
      if (action->text().startsWith(prefix)) {
        action->trigger();
        Pump();
        return;
      }
    FAIL() << "no Window item " << number;
  }
  // The rooms of keep, tower and plain (their names ending in `tag`), the
  // last minimised with its button: it stays active.
  struct ThreeAreas {
    TAreaDocument* keep = nullptr;
    TAreaDocument* tower = nullptr;
    TAreaDocument* plain = nullptr;
    std::vector<TMDIChild*> rooms;
    QMdiSubWindow* icon = nullptr;
  };
  void OpenThreeAreasAndMinimiseTheLast(ThreeAreas& areas, const std::string& tag = {}) {
    areas.keep = Open(MakeArea("keep" + tag + ".are"));
    areas.tower = Open(MakeArea("tower" + tag + ".are"));
    areas.plain = Open(MakeArea("plain" + tag + ".are"));
    ASSERT_TRUE(areas.keep && areas.tower && areas.plain);
    areas.rooms = Children();
    ASSERT_EQ(areas.rooms.size(), 3u);
    areas.icon = areas.rooms[2]->GetSubWindow();
    ASSERT_TRUE(ClickTitleBarButton(areas.icon, QStyle::SC_TitleBarMinButton));
    Pump();
    ASSERT_TRUE(areas.icon->isMinimized());
    ASSERT_EQ(Active(), areas.rooms[2]);
  }
  std::vector<int> Enabled(const std::vector<int>& ids) {
    std::vector<int> enabled;
    for (int id : ids)
      if (Frame().IsCommandEnabled(id)) enabled.push_back(id);
    return enabled;
  }
};

TEST_F(ShellViewsTest, TheNineTemplatesBindAreasToTheirViewsInTheirOrder) {
  const std::vector<TDocTemplate*>& templates = AreaDocTemplates();
  EXPECT_EQ(Manager().GetTemplates(), templates);
  ASSERT_EQ(templates.size(), 9u);
  for (size_t i = 0; i < templates.size(); ++i) {
    const TDocTemplate& tpl = *templates[i];
    SCOPED_TRACE(tpl.GetViewName());
    EXPECT_EQ(tpl.GetViewName(), kViewNames[i]);
    EXPECT_EQ(tpl.GetDescription(), "Area Files (*.are)");
    EXPECT_EQ(tpl.GetFileFilter(), "*.are");
    EXPECT_EQ(tpl.GetDirectory(), "");
    EXPECT_EQ(tpl.GetDefaultExt(), "ARE");
    long flags = dtAutoDelete | dtAutoOpen | dtUpdateDir | dtOverwritePrompt;
    if (i != 0) flags |= dtHidden;
    EXPECT_EQ(tpl.GetFlags(), flags);
  }
}

TEST_F(ShellViewsTest, FileOpenShowsTheAreaInARoomsListAndAnOpenAreaIsNotOpenedTwice) {
  std::string path = MakeArea("keep.are");
  services.AnswerFile(path);
  Choose(CM_FILEOPEN);
  ASSERT_EQ(Children().size(), 1u);
  TMDIChild* child = Children()[0];
  EXPECT_EQ(Caption(child), "Rooms - keep.are");
  EXPECT_EQ(child->GetIconId(), IDI_ROOMS);
  auto* rooms = dynamic_cast<TRoomListView*>(child->GetClientWindow());
  ASSERT_NE(rooms, nullptr);
  EXPECT_EQ(rooms->GetCount(), 3);
  EXPECT_EQ(rooms->GetSelIndex(), 0);
  EXPECT_EQ(services.CallsOf(Kind::OpenFile)[0].caption, "*.are");

  services.AnswerFile(path).AnswerBox(IDOK, "Document already loaded.", "ARVEL");
  Choose(CM_FILEOPEN);
  EXPECT_EQ(Children().size(), 1u);
  EXPECT_EQ(Manager().GetDocuments().size(), 1u);
}

TEST_F(ShellViewsTest, AddListOpensEveryViewInAChildWithTheIconOfItsClass) {
  Open(MakeArea("keep.are"));
  const TResId icons[] = {IDI_ROOMS, IDI_OBJECTS, IDI_MOBILES, IDI_HELPS, IDI_SHOPS,
                          IDI_ARVEL, IDI_ARVEL,   IDI_ROOMS,   IDI_DIALOGVIEW};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(kViewNames[i]);
    AddList(i);
    ASSERT_EQ(Children().size(), size_t(i) + 2);
    TMDIChild* child = Children().back();
    EXPECT_EQ(Caption(child), kViewNames[i] + " - keep.are:" + std::to_string(i + 2));
    EXPECT_EQ(child->GetIconId(), icons[i]);
    bool dialog = i == 8;
    EXPECT_EQ((child->Attr.Style & WS_MAXIMIZEBOX) == 0, dialog);
    EXPECT_EQ((child->Attr.Style & WS_THICKFRAME) == 0, dialog);
    EXPECT_EQ(bool(child->GetSubWindow()->windowFlags() & Qt::WindowMaximizeButtonHint), !dialog);
  }
  EXPECT_NE(dynamic_cast<TMapView*>(Children()[8]->GetClientWindow()), nullptr);
  EXPECT_NE(dynamic_cast<TPandelDialog*>(Children()[9]->GetClientWindow()), nullptr);
}

TEST_F(ShellViewsTest, TheEditAndSearchCommandsFollowTheActiveView) {
  const std::vector<int> commands = {CM_EDITCUT,  CM_EDITCOPY,     CM_EDITITEM,  CM_EDITADD,
                                     CM_EDITDELETE, CM_EDITFIND, CM_EDITFINDNEXT, CM_FILEPRINT,
                                     CM_FILEPRINTPREVIEW, CM_FILEPRINTERSETUP, CM_HELPENVY};
  const std::vector<int> always = {CM_FILENEW, CM_FILEOPEN, CM_EXIT, CM_FILEFORMAT, CM_HELPCONTENTS, CM_HELPABOUT};
  EXPECT_EQ(Enabled(commands), std::vector<int>{});
  EXPECT_EQ(Enabled(always), always);
  EXPECT_EQ(Enabled({CM_FILECLOSE, CM_FILESAVE, CM_VIEWCREATE, CM_CASCADECHILDREN}), std::vector<int>{});

  TAreaDocument* doc = Open(MakeArea("keep.are"));
  ASSERT_NE(doc, nullptr);
  // A rooms list with its first line selected.
  EXPECT_EQ(Enabled(commands), (std::vector<int>{CM_EDITCUT, CM_EDITCOPY, CM_EDITITEM, CM_EDITADD, CM_EDITDELETE,
                                                 CM_EDITFIND, CM_EDITFINDNEXT}));
  EXPECT_EQ(Enabled({CM_FILECLOSE, CM_FILESAVE, CM_VIEWCREATE, CM_CASCADECHILDREN}),
            (std::vector<int>{CM_FILECLOSE, CM_VIEWCREATE, CM_CASCADECHILDREN}));
  // Nothing selected: only what needs no line.
  static_cast<TRoomListView*>(Active()->GetClientWindow())->SetSelIndex(-1);
  EXPECT_EQ(Enabled(commands), (std::vector<int>{CM_EDITADD, CM_EDITFIND, CM_EDITFINDNEXT}));
  // A changed area can be saved.
  doc->SetDirty();
  EXPECT_TRUE(Frame().IsCommandEnabled(CM_FILESAVE));

  // The map answers Edit Item, Add and Copy.
  AddList(7);
  EXPECT_EQ(Enabled(commands), (std::vector<int>{CM_EDITCOPY, CM_EDITITEM, CM_EDITADD}));
  // The control panel none of them.
  AddList(8);
  EXPECT_EQ(Enabled(commands), std::vector<int>{});
  // An empty rooms list of a new area.
  Choose(CM_FILENEW);
  EXPECT_EQ(Caption(Active()), "Rooms - Untitled");
  EXPECT_EQ(Enabled(commands), (std::vector<int>{CM_EDITADD, CM_EDITFIND, CM_EDITFINDNEXT}));
}

TEST_F(ShellViewsTest, TheRoomEditorsOkLeavesTheRoomsSelectionOnTheEditedRoom) {
  TAreaDocument* doc = Open(MakeArea("keep.are"));
  ASSERT_NE(doc, nullptr);
  AddList(7);  // the map: it shows the stores too
  app->mdiClient->ActivateChild(*Children()[0]);
  Pump();
  auto* rooms = dynamic_cast<TRoomListView*>(Active()->GetClientWindow());
  ASSERT_NE(rooms, nullptr);
  ASSERT_EQ(rooms->GetSelString(), "#3001: The Hall");
  // The hall's door north gets a new bit, and so does its reverse exit in
  // the yard: OK stores both rooms.
  ScriptedDialogs dialogs;
  dialogs.Expect(23000, [&](TDialogUser& user) {
    user.Click(130);  // pick-proof
    services.AnswerBox(IDYES, "Modify reverse exit?");
    user.Click(124);  // east: the north exit's boxes are read
    user.Click(IDOK);
  });
  Key(rooms->GetHandle(), Qt::Key_Return);
  Pump();
  EXPECT_EQ(services.Pending(), 0u);
  EXPECT_EQ(doc->TheRooms[1]->exit[2].exit_info & 0x20, 0x20) << "the yard was stored too";
  EXPECT_EQ(rooms->GetSelString(), "#3001: The Hall");
  EXPECT_EQ(rooms->GetString(1), "#3002: The Yard");
}

TEST_F(ShellViewsTest, ARoomChangedFromTheMapTakesTheSelectionInTheRoomsList) {
  TAreaDocument* doc = Open(MakeArea("mid.are", ReadFile(CorpusDir() + "/merc-2.1/midgaard.are")));
  ASSERT_NE(doc, nullptr);
  auto* rooms = dynamic_cast<TRoomListView*>(Children()[0]->GetClientWindow());
  ASSERT_NE(rooms, nullptr);
  ASSERT_EQ(rooms->GetSelString(), "#3001: The Temple Of Midgaard");
  AddList(7);
  auto* map = dynamic_cast<TMapView*>(Active()->GetClientWindow());
  ASSERT_NE(map, nullptr);
  QWidget* grid = map->GetHandle();
  // North to the altar by a click on its cell, then a click on the centre
  // cell edits it.
  QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(150, 50));
  ASSERT_EQ(map->GetCurrentRoom()->vnum, 3054);
  ScriptedDialogs dialogs;
  dialogs.Expect(23000, [&](TDialogUser& user) {
    user.Type(101, "By the Altar, Swept");  // the room's name
    user.Click(IDOK);
  });
  QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(150, 130));
  Pump();
  int index = doc->GetIndexFromRoom(map->GetCurrentRoom());
  EXPECT_EQ(rooms->GetString(index), "#3054: By the Altar, Swept");
  EXPECT_EQ(rooms->GetSelIndex(), index);
}

TEST_F(ShellViewsTest, AMobResetEditedFromTheRoomEditorTakesTheSelectionInTheMobResetsList) {
  TAreaDocument* doc = Open(MakeArea("mid.are", ReadFile(CorpusDir() + "/merc-2.1/midgaard.are")));
  ASSERT_NE(doc, nullptr);
  // The cityguard is reset in four rooms, twice with a count of 12 and
  // twice with 10: its reset in #3017 (count 10) is edited, so OK gives
  // the two resets before it the count too.
  int edited = -1;
  for (int i = 0; i < static_cast<int>(doc->TheMobResets.size()); ++i)
    if (doc->TheMobResets[i]->arg1 == 3060 && doc->TheMobResets[i]->arg3 == 3017) edited = i;
  ASSERT_GE(edited, 0);
  TRoom* room = doc->get_room_index(3017);
  ASSERT_NE(room, nullptr);
  auto line = std::find(room->MobResets.begin(), room->MobResets.end(), doc->TheMobResets[edited]);
  ASSERT_NE(line, room->MobResets.end());
  AddList(6);
  auto* mobResets = dynamic_cast<TMobResetListView*>(Active()->GetClientWindow());
  ASSERT_NE(mobResets, nullptr);
  ASSERT_EQ(mobResets->GetSelIndex(), 0);
  app->mdiClient->ActivateChild(*Children()[0]);
  Pump();
  auto* rooms = dynamic_cast<TRoomListView*>(Active()->GetClientWindow());
  ASSERT_NE(rooms, nullptr);
  rooms->SetSelIndex(doc->GetIndexFromRoom(room));
  ScriptedDialogs dialogs;
  dialogs.Expect(23000, [&](TDialogUser& user) {
    user.Select(143, static_cast<int>(line - room->MobResets.begin()));  // the room's mobiles
    user.Click(150);                                                     // its reset's editor
    user.Click(IDOK);
  });
  dialogs.Expect(23004, [&](TDialogUser& user) { user.Click(IDOK); });
  Key(rooms->GetHandle(), Qt::Key_Return);
  Pump();
  EXPECT_EQ(services.Pending(), 0u);
  for (TMobReset* reset : doc->TheMobResets) {
    if (reset->arg1 == 3060) {
      EXPECT_EQ(reset->arg2, 10);
    }
  }
  EXPECT_EQ(mobResets->GetSelIndex(), edited);
}

TEST_F(ShellViewsTest, EnterAndMnemonicsInThePanelPressItsButtonsAndStillWorkInTheList) {
  TAreaDocument* doc = Open(MakeArea("mid.are", ReadFile(CorpusDir() + "/merc-2.1/midgaard.are")));
  ASSERT_NE(doc, nullptr);
  AddList(8);
  ASSERT_EQ(Children().size(), 2u);
  auto* panel = dynamic_cast<TPandelDialog*>(Children()[1]->GetClientWindow());
  ASSERT_NE(panel, nullptr);
  QWindow* keys = Frame().GetHandle()->windowHandle();
  // Two Tabs from the name reach Mobs 10% weaker; Enter presses it and the
  // panel stays.
  QWidget* name = panel->GetDlgItem(TPandelDialog::kName);
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClick(keys, Qt::Key_Tab);
  QTest::keyClick(keys, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), panel->GetDlgItem(TPandelDialog::kWeaker));
  int16_t level = doc->TheMobiles[1]->level;
  QTest::keyClick(keys, Qt::Key_Return);
  Pump();
  EXPECT_LT(doc->TheMobiles[1]->level, level);
  ASSERT_EQ(Children().size(), 2u);
  // Alt+S in the name presses Mobs 10% stronger, although the menu bar has
  // "&Search"; Alt+N takes the focus back to the name.
  QTest::mouseClick(name, Qt::LeftButton);
  level = doc->TheMobiles[1]->level;
  QTest::keyClick(keys, Qt::Key_S, Qt::AltModifier);
  QTest::qWait(250);
  Pump();
  EXPECT_GT(doc->TheMobiles[1]->level, level);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the Search menu opened";
  EXPECT_EQ(QApplication::focusWidget(), panel->GetDlgItem(TPandelDialog::kStronger));
  QTest::keyClick(keys, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), name);
  EXPECT_EQ(FromQt(static_cast<QLineEdit*>(name)->text()), doc->name);
  // Enter in the name edit is OK: the name is stored and the panel closes.
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(name, "Keep of Arvel");
  QTest::keyClick(keys, Qt::Key_Return);
  Pump();
  EXPECT_EQ(doc->name, "Keep of Arvel");
  ASSERT_EQ(Children().size(), 1u);
  // In the rooms list Enter is still Edit Item, and Alt+S the Search menu.
  ScriptedDialogs dialogs;
  dialogs.Expect(23000, [&](TDialogUser& user) { user.Click(IDCANCEL); });
  ASSERT_NO_FATAL_FAILURE(PressInActiveChild(Qt::Key_Return));
  EXPECT_EQ(dialogs.Opened(), std::vector<TResId>{23000});
  ASSERT_NO_FATAL_FAILURE(PressInActiveChild(Qt::Key_S, Qt::AltModifier));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "the Search menu did not open";
  EXPECT_EQ(menu, Item(CM_EDITFIND)->parent());
  menu->close();
  Pump();
  EXPECT_EQ(services.Pending(), 0u);
}

TEST_F(ShellViewsTest, EscAndCancelInThePanelAsTheAreasLastViewAskTheSaveQuestionFirst) {
  const std::string text = ReadFile(CorpusDir() + "/merc-2.1/midgaard.are");
  for (std::string way : {"Esc", "Cancel"}) {
    SCOPED_TRACE(way);
    std::string path = MakeArea("mid.are", text);
    TAreaDocument* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    AddList(8);
    ASSERT_EQ(Children().size(), 2u);
    auto* panel = dynamic_cast<TPandelDialog*>(Children()[1]->GetClientWindow());
    ASSERT_NE(panel, nullptr);
    // Mobs 10% weaker, by a click on its button.
    int16_t level = doc->TheMobiles[1]->level;
    QTest::mouseClick(panel->GetDlgItem(TPandelDialog::kWeaker), Qt::LeftButton);
    ASSERT_LT(doc->TheMobiles[1]->level, level);
    ASSERT_TRUE(doc->IsDirty());
    // The rooms list's close box: no question, the panel is still open.
    Children()[0]->GetSubWindow()->close();
    Pump();
    ASSERT_EQ(Children().size(), 1u);
    ASSERT_EQ(services.Pending(), 0u);
    QTest::mouseClick(panel->GetDlgItem(TPandelDialog::kName), Qt::LeftButton);
    auto press = [&] {
      if (way == "Esc")
        QTest::keyClick(Frame().GetHandle()->windowHandle(), Qt::Key_Escape);
      else
        QTest::mouseClick(panel->GetDlgItem(IDCANCEL), Qt::LeftButton);
      Pump();
    };
    // Cancel in the question keeps the panel and the changed area.
    services.AnswerBox(IDCANCEL, kSaveQuestion, "mid.are");
    press();
    EXPECT_EQ(services.Pending(), 0u) << "the save question was not asked";
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_TRUE(doc->IsDirty());
    EXPECT_LT(doc->TheMobiles[1]->level, level);
    // No: the panel and the area go, the file as it was.
    services.AnswerBox(IDNO, kSaveQuestion, "mid.are");
    press();
    EXPECT_EQ(services.Pending(), 0u);
    EXPECT_TRUE(Children().empty());
    EXPECT_TRUE(Manager().GetDocuments().empty());
    EXPECT_EQ(ReadFile(path), text);
  }
}

TEST_F(ShellViewsTest, EachSaveQuestionNamesItsAreaWhoseViewIsInFront) {
  TAreaDocument* keep = Open(MakeArea("keep.are"));
  TAreaDocument* tower = Open(MakeArea("tower.are"));
  TAreaDocument* plain = Open(MakeArea("plain.are"));
  ASSERT_TRUE(keep && tower && plain);
  app->mdiClient->ActivateChild(*Children()[1]);
  Pump();
  AddList(2);  // the tower's mobiles: its second view
  keep->SetDirty();
  tower->SetDirty();
  // Close All, then Exit: each question asked while its area's view is the active child.
  for (int command : {CM_CLOSECHILDREN, CM_EXIT}) {
    SCOPED_TRACE(command);
    app->mdiClient->ActivateChild(*Children().back());
    Pump();
    std::vector<std::string> active;
    services.OnMessageBox = [&](const TScriptedServices::Call&) {
      TMDIChild* child = Active();
      active.push_back(child ? Caption(child) : "");
    };
    services.AnswerBox(IDNO, kSaveQuestion, "keep.are").AnswerBox(IDCANCEL, kSaveQuestion, "tower.are");
    Choose(command);
    services.OnMessageBox = nullptr;
    EXPECT_EQ(active, (std::vector<std::string>{"Rooms - keep.are", "Rooms - tower.are:1"}));
    EXPECT_EQ(Children().size(), 4u) << "Cancel closes nothing";
    EXPECT_EQ(services.Pending(), 0u);
  }
}

TEST_F(ShellViewsTest, SaveWritesAChangedAreaWithItsBackupAndClosingAsksFirst) {
  std::string path = MakeArea("keep.are");
  TAreaDocument* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  doc->name = "Test Fort";
  doc->SetDirty();
  Choose(CM_FILESAVE);
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_EQ(ReadFile(dir.File("keep.bak")), kItemArea);
  EXPECT_NE(ReadFile(path).find("Test Fort~"), std::string::npos);

  // Ctrl+S saves as well.
  doc->name = "Test Tower";
  doc->SetDirty();
  Key(Active()->GetClientWindow()->GetHandle(), Qt::Key_S, Qt::ControlModifier, QString(QChar(19)));
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_NE(ReadFile(path).find("Test Tower~"), std::string::npos);

  // Leaving with a changed area asks; Cancel keeps the program and the
  // help viewer open.
  services.helpResult = 1;
  Choose(CM_HELPCONTENTS);
  doc->SetDirty();
  services.ClearCalls();
  services.AnswerBox(IDCANCEL, kSaveQuestion, "keep.are");
  Choose(CM_EXIT);
  EXPECT_NE(app->GetMainWindow(), nullptr);
  EXPECT_EQ(Children().size(), 1u);
  EXPECT_TRUE(HelpCalls().empty());

  services.AnswerBox(IDNO, kSaveQuestion, "keep.are");
  Choose(CM_EXIT);
  EXPECT_EQ(app->GetMainWindow(), nullptr);
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].flags, unsigned(HELP_QUIT));
  EXPECT_NE(ReadFile(path).find("Test Tower~"), std::string::npos);
}

TEST_F(ShellViewsTest, AFailedSaveAsKeepsTheAreasNameTitlesAndWhereLaterSavesGo) {
  std::string path = MakeArea("keep.are");
  TAreaDocument* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  AddList(1);
  std::string unwritable = dir.File("no such folder/elsewhere.are");
  std::vector<std::string> captions = Captions();
  ASSERT_EQ(captions.size(), 2u);
  doc->name = "Test Fort";
  doc->SetDirty();
  services.AnswerFile(unwritable).AnswerBox(IDOK, "Document write error.", "ARVEL");
  Choose(CM_FILESAVEAS);
  EXPECT_EQ(services.Pending(), 0u);
  EXPECT_EQ(doc->GetDocPath(), path);
  EXPECT_TRUE(doc->IsDirty());
  EXPECT_EQ(Captions(), captions);
  for (const std::string& caption : captions) EXPECT_NE(caption.find("keep.are"), std::string::npos) << caption;

  // The next save goes to the file the area came from, without a question.
  doc->name = "Test Tower";
  doc->SetDirty();
  Key(Active()->GetClientWindow()->GetHandle(), Qt::Key_S, Qt::ControlModifier, QString(QChar(19)));
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_NE(ReadFile(path).find("Test Tower~"), std::string::npos);
  EXPECT_EQ(services.CallsOf(Kind::SaveFile).size(), 1u);

  // A Save As that succeeds renames the area and its windows.
  std::string other = dir.File("other.are");
  services.AnswerFile(other);
  Choose(CM_FILESAVEAS);
  EXPECT_EQ(doc->GetDocPath(), other);
  EXPECT_NE(ReadFile(other).find("Test Tower~"), std::string::npos);
  for (const std::string& caption : Captions()) EXPECT_NE(caption.find("other.are"), std::string::npos) << caption;
}

TEST_F(ShellViewsTest, ANewAreaWhoseFirstSaveFailsStaysUnnamedAndAsksForANameAgain) {
  Choose(CM_FILENEW);
  ASSERT_EQ(Children().size(), 1u);
  auto* doc = dynamic_cast<TAreaDocument*>(Manager().GetDocuments().at(0));
  ASSERT_NE(doc, nullptr);
  doc->SetDirty();
  services.AnswerFile(dir.File("no such folder/new.are")).AnswerBox(IDOK, "Document write error.", "ARVEL");
  Choose(CM_FILESAVE);
  EXPECT_FALSE(doc->HasDocPath());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Rooms - Untitled"}));
  std::string path = dir.File("new.are");
  services.AnswerFile(path);
  Choose(CM_FILESAVE);
  EXPECT_EQ(services.CallsOf(Kind::SaveFile).size(), 2u);
  EXPECT_EQ(doc->GetDocPath(), path);
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(ShellViewsTest, DroppedAreaFilesOpenInRoomsListsAndOpenOrOtherFilesAreIgnored) {
  std::string a = MakeArea("A.ARE");
  std::string b = MakeArea("b.are");
  std::string c = MakeArea("c.txt");
  Open(a);
  QWidget* frame = Frame().GetHandle();
  QWidget* area = app->mdiClient->GetHandle();
  // On the empty MDI area, outside the child.
  Drop(frame, area->mapTo(frame, QPoint(area->width() - 5, area->height() - 5)), {a, b, c});
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Rooms - A.ARE", "Rooms - b.are"}));
  EXPECT_EQ(Manager().GetDocuments().size(), 2u);
  EXPECT_EQ(Children()[1]->GetIconId(), IDI_ROOMS);

  // On the frame itself (its status bar), and a file that does not exist:
  // its open fails with the document's message.
  std::string d = MakeArea("d.are");
  QWidget* status = Frame().GetMessageBar()->GetHandle();
  services.AnswerBox(IDOK, "Unable to open document.", "ARVEL");
  Drop(frame, status->mapTo(frame, QPoint(5, 5)), {dir.File("missing.are"), d, b});
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Rooms - A.ARE", "Rooms - b.are", "Rooms - d.are"}));

  // The application's own entry takes a drop in order.
  std::string e = MakeArea("e.are");
  app->EvDropFiles(TDropInfo({c, e}));
  Pump();
  EXPECT_EQ(Captions().back(), "Rooms - e.are");
  EXPECT_EQ(Children().size(), 4u);
}

TEST_F(ShellViewsTest, ShiftF1ThenTheOpenButtonOpensItsHelpTopicAndNoFileDialog) {
  QWidget* focus = app->mdiClient->GetHandle();
  Key(focus, Qt::Key_F1, Qt::ShiftModifier);
  app->IdleAction(0);
  TTipControlBar* bar = nullptr;
  for (auto& [window, where] : Frame().GetDecorations())
    if (auto* b = dynamic_cast<TTipControlBar*>(window)) bar = b;
  ASSERT_NE(bar, nullptr);
  TGadget* open = bar->GadgetWithId(CM_FILEOPEN);
  ASSERT_TRUE(open->GetEnabled());
  Click(bar->GetHandle(), open->GetBounds().ToQt().center());
  Pump();
  ASSERT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(HelpCalls()[0].text, "tallow.hlp");
  EXPECT_EQ(HelpCalls()[0].flags, unsigned(HELP_CONTEXT));
  EXPECT_EQ(HelpCalls()[0].data, uint32_t(CM_FILEOPEN));
  EXPECT_TRUE(services.CallsOf(Kind::OpenFile).empty());
  EXPECT_EQ(CurrentCursor(), std::nullopt);
  EXPECT_FALSE(app->InContextHelp());
}

TEST_F(ShellViewsTest, InContextHelpAnAcceleratorIsCarriedOutAsUsual) {
  std::string path = MakeArea("keep.are");
  TAreaDocument* doc = Open(path);
  QWidget* view = Active()->GetClientWindow()->GetHandle();
  Key(view, Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_TRUE(app->InContextHelp());
  doc->name = "Test Hold";
  doc->SetDirty();
  Key(view, Qt::Key_S, Qt::ControlModifier, QString(QChar(19)));
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_NE(ReadFile(path).find("Test Hold~"), std::string::npos);
  EXPECT_TRUE(HelpCalls().empty());
  EXPECT_TRUE(app->InContextHelp());
}

TEST_F(ShellViewsTest, FileFormatSwitchesTheModeAndRenamesTheFileMenusFormat) {
  TMenu menu = Frame().GetMenu();
  EXPECT_EQ(menu.GetMenuString(CM_FILEOPEN, MF_BYCOMMAND), "&Open (Gloamreach format)...");
  {
    ScriptedDialogs dialogs;
    dialogs.Expect(TFileFormatDialog::kResId, [](TDialogUser& user) {
      user.Click(TFileFormatDialog::kMercMode);
      user.Click(IDCANCEL);
    });
    Choose(CM_FILEFORMAT);
  }
  EXPECT_EQ(app->CurrentMode, TAreaApp::QXMode);
  EXPECT_EQ(menu.GetMenuString(CM_FILESAVE, MF_BYCOMMAND), "&Save (Gloamreach format)\tCtrl-S");
  {
    ScriptedDialogs dialogs;
    dialogs.Expect(TFileFormatDialog::kResId, [](TDialogUser& user) {
      user.Click(TFileFormatDialog::kMercMode);
      user.Click(IDOK);
    });
    Choose(CM_FILEFORMAT);
  }
  EXPECT_EQ(app->CurrentMode, TAreaApp::MercMode);
  EXPECT_STREQ(app->m_Library->m_szMode, "Merc2");
  EXPECT_EQ(menu.GetMenuString(CM_FILEOPEN, MF_BYCOMMAND), "&Open (Merc 2.x format)...");
  EXPECT_EQ(menu.GetMenuString(CM_FILESAVE, MF_BYCOMMAND), "&Save (Merc 2.x format)\tCtrl-S");
  EXPECT_EQ(menu.GetMenuString(CM_FILESAVEAS, MF_BYCOMMAND), "Save &As (Merc 2.x format)...");
}

TEST_F(ShellViewsTest, HelpAboutShowsTheAboutBoxOnTheMainWindow) {
  ScriptedDialogs dialogs;
  dialogs.Expect(tallowAboutDlg::kResId, [&](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetParent(), app->GetMainWindow());
    user.Click(IDOK);
  });
  Choose(CM_HELPABOUT);
  EXPECT_EQ(dialogs.Opened(), std::vector<TResId>{tallowAboutDlg::kResId});
}

// Four children, one of each kind of view, by a letter: the keep's rooms
// (R), map (M) and control panel (P, its Name edit focused), and the
// tower's rooms (T), made in that order.
class MdiKeysTest : public ShellViewsTest {
 protected:
  void SetUp() override {
    ShellViewsTest::SetUp();
    ASSERT_NE(Open(MakeArea("keep.are")), nullptr);
    AddList(7);
    AddList(8);
    panel = dynamic_cast<TPandelDialog*>(Active()->GetClientWindow());
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
    QTest::mouseClick(panel->GetDlgItem(TPandelDialog::kName), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), panel->GetDlgItem(TPandelDialog::kName));
    ASSERT_NE(Open(MakeArea("tower.are")), nullptr);
    std::vector<TMDIChild*> children = Children();
    ASSERT_EQ(children.size(), 4u);
    for (size_t i = 0; i < children.size(); ++i) letters[children[i]] = "RMPT"[i];
  }
  // The shown children from the top of the stack down.
  std::string Stack() {
    std::string stack;
    for (TMDIChild* child : app->mdiClient->GetStackedChildren()) stack += letters.at(child);
    return stack;
  }

  static constexpr Qt::KeyboardModifiers kNext = Qt::ControlModifier;
  static constexpr Qt::KeyboardModifiers kPrevious = Qt::ControlModifier | Qt::ShiftModifier;
  TPandelDialog* panel = nullptr;
  std::map<TMDIChild*, char> letters;
};

TEST_F(MdiKeysTest, CtrlF6VisitsEveryChildUnderTheActiveOneInTurnAndCtrlShiftF6GoesBack) {
  ASSERT_EQ(Stack(), "TPMR");
  // Each press and the stack after it, the active child on top.
  const std::pair<Qt::KeyboardModifiers, std::string> presses[] = {
      {kNext, "PMRT"},     {kNext, "MRTP"},     {kNext, "RTPM"},     {kNext, "TPMR"},
      {kPrevious, "RTPM"}, {kPrevious, "MRTP"}, {kPrevious, "PMRT"}, {kPrevious, "TPMR"},
      {kNext, "PMRT"},     {kPrevious, "TPMR"}, {Qt::NoModifier, "TPMR"}};
  for (size_t i = 0; i < std::size(presses); ++i) {
    const auto& [mods, stack] = presses[i];
    SCOPED_TRACE("press " + std::to_string(i + 1) + ", before it " + Stack());
    ASSERT_NO_FATAL_FAILURE(PressInActiveChild(Qt::Key_F6, mods));
    EXPECT_EQ(Stack(), stack);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(letters.at(Active()), stack[0]);
    // The focus goes with the activation: in the panel, back to its edit.
    if (stack[0] == 'P') {
      EXPECT_EQ(QApplication::focusWidget(), panel->GetDlgItem(TPandelDialog::kName));
    }
  }
}

TEST_F(MdiKeysTest, CtrlF6GoesOnFromAChildMinimisedWhileItsListHadTheFocus) {
  // Keys as the window system delivers them, through the main window.
  ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
  QWindow* window = Frame().GetHandle()->windowHandle();
  TMDIChild* tower = Active();
  auto* list = qobject_cast<QAbstractItemView*>(tower->GetClientWindow()->GetHandle());
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(list->model()->index(1, 0)).center());
  ASSERT_EQ(QApplication::focusWidget(), list);
  QTest::keyClick(window, Qt::Key_Down);
  // Its minimise box: the focus leaves the list for the child's frame.
  tower->GetSubWindow()->showMinimized();
  Pump();
  ASSERT_EQ(Active(), tower);
  ASSERT_EQ(QApplication::focusWidget(), tower->GetSubWindow());
  for (const char* stack : {"PMRT", "MRTP", "RTPM", "TPMR", "PMRT"}) {
    QTest::keyClick(window, Qt::Key_F6, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(Stack(), stack);
  }
  EXPECT_TRUE(tower->GetSubWindow()->isMinimized());
}

TEST_F(MdiKeysTest, CtrlF6InsideARecordEditorLeavesTheChildrenAsTheyAre) {
  ScriptedDialogs dialogs;
  dialogs.Expect(23000, [&](TDialogUser& user) {
    for (Qt::KeyboardModifiers mods : {kNext, kPrevious, kNext}) {
      user.PressKey(Qt::Key_F6, mods);
      Pump();
      EXPECT_EQ(Stack(), "TPMR");
    }
    EXPECT_TRUE(user.IsOpen());
    user.Click(IDCANCEL);
  });
  // Enter edits the tower's first room.
  ASSERT_NO_FATAL_FAILURE(PressInActiveChild(Qt::Key_Return));
  EXPECT_EQ(dialogs.Opened(), std::vector<TResId>{23000});
  EXPECT_EQ(Stack(), "TPMR");
  // Back in the main window the keys work again.
  ASSERT_NO_FATAL_FAILURE(PressInActiveChild(Qt::Key_F6, kNext));
  EXPECT_EQ(Stack(), "PMRT");
  EXPECT_EQ(services.Pending(), 0u);
}

// The ways a child goes: its close box, Esc, Cancel or OK in the control
// panel, and File Close of its area.
enum class Closing { CloseBox, PanelEsc, PanelCancel, PanelOk, FileClose };

class ClosingChildTest : public ShellViewsTest, public ::testing::WithParamInterface<Closing> {
 protected:
  // A new child, active, then closed the way of the test; with `goRound`,
  // Ctrl+F6 first visits every child and comes back to it.
  void OpenAndCloseANewChild(bool goRound) {
    size_t before = Children().size();
    if (GetParam() == Closing::FileClose)
      Open(MakeArea("new.are"));
    else
      AddList(GetParam() == Closing::CloseBox ? 1 : 8);
    ASSERT_EQ(Children().size(), before + 1);
    ASSERT_EQ(Active(), Children().back());
    if (goRound) {
      TMDIChild* added = Active();
      std::vector<TMDIChild*> stack = app->mdiClient->GetStackedChildren();
      for (size_t i = 1; i <= stack.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(PressInActiveChild(Qt::Key_F6, Qt::ControlModifier));
        ASSERT_EQ(Active(), stack[i % stack.size()]);
      }
      ASSERT_EQ(Active(), added);
      ASSERT_EQ(app->mdiClient->GetStackedChildren(), stack);
    }
    auto* panel = dynamic_cast<TPandelDialog*>(Active()->GetClientWindow());
    switch (GetParam()) {
      case Closing::CloseBox: Active()->GetSubWindow()->close(); break;
      case Closing::PanelEsc:
        QTest::mouseClick(panel->GetDlgItem(TPandelDialog::kName), Qt::LeftButton);
        QTest::keyClick(Frame().GetHandle()->windowHandle(), Qt::Key_Escape);
        break;
      case Closing::PanelCancel: QTest::mouseClick(panel->GetDlgItem(IDCANCEL), Qt::LeftButton); break;
      case Closing::PanelOk: {
        QWidget* name = panel->GetDlgItem(TPandelDialog::kName);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, "Keep of Arvel");
        QTest::mouseClick(panel->GetDlgItem(IDOK), Qt::LeftButton);
        break;
      }
      case Closing::FileClose: Choose(CM_FILECLOSE); break;
    }
    Pump();
    ASSERT_EQ(Children().size(), before);
  }
  // Three areas, keep.are's rooms activated last, and a new child closed:
  // keep.are's rooms is active again and takes Ctrl+S, and closing it
  // activates the tower's.
  void CloseANewChildAndCheckTheActivation(bool goRound);
};

void ClosingChildTest::CloseANewChildAndCheckTheActivation(bool goRound) {
  TAreaDocument* keep = Open(MakeArea("keep.are"));
  TAreaDocument* tower = Open(MakeArea("tower.are"));
  TAreaDocument* plain = Open(MakeArea("plain.are"));
  ASSERT_TRUE(keep && tower && plain);
  std::vector<TMDIChild*> rooms = Children();
  ASSERT_EQ(rooms.size(), 3u);
  // Activated last: plain, then tower, then keep.
  ChooseWindowItem(2);
  ChooseWindowItem(1);
  ASSERT_EQ(Active(), rooms[0]);
  for (TAreaDocument* doc : {keep, tower, plain}) doc->SetDirty();

  OpenAndCloseANewChild(goRound);
  EXPECT_EQ(Active(), rooms[0]) << Caption(Active());
  // Ctrl+S saves keep.are, none of the others.
  QTest::keyClick(Frame().GetHandle()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(keep->IsDirty());
  EXPECT_TRUE(tower->IsDirty());
  EXPECT_TRUE(plain->IsDirty());
  if (GetParam() == Closing::PanelOk) {
    EXPECT_NE(ReadFile(dir.File("keep.are")).find("Keep of Arvel~"), std::string::npos);
  }

  // Closing keep.are's rooms gives the activation back one more step.
  rooms[0]->GetSubWindow()->close();
  Pump();
  ASSERT_EQ(Children(), (std::vector<TMDIChild*>{rooms[1], rooms[2]}));
  EXPECT_EQ(Active(), rooms[1]) << Caption(Active());
  // The Window menu still reaches every child.
  for (int number : {2, 1}) {
    ChooseWindowItem(number);
    EXPECT_EQ(Active(), rooms[static_cast<size_t>(number)]);
  }
  EXPECT_EQ(services.Pending(), 0u);
}

TEST_P(ClosingChildTest, TheChildActiveBeforeAClosedOneBecomesActiveAgainAndTakesTheSave) {
  CloseANewChildAndCheckTheActivation(false);
}

// After a round of Ctrl+F6 the child active before the closed one is the
// bottom one: the one under it in the stack takes its place.
TEST_P(ClosingChildTest, AfterCtrlF6WentRoundTheChildUnderAClosedOneBecomesActive) {
  CloseANewChildAndCheckTheActivation(true);
}

// Minimised with its button, a child stays active, and keeps its place in
// the stack when the activation moves on.
TEST_P(ClosingChildTest, AMinimisedChildActiveBeforeAClosedOneBecomesActiveAgain) {
  ThreeAreas areas;
  ASSERT_NO_FATAL_FAILURE(OpenThreeAreasAndMinimiseTheLast(areas));
  for (TAreaDocument* doc : {areas.keep, areas.tower, areas.plain}) doc->SetDirty();

  OpenAndCloseANewChild(false);
  EXPECT_EQ(Active(), areas.rooms[2]) << Caption(Active());
  EXPECT_TRUE(areas.icon->isMinimized());
  QTest::keyClick(Frame().GetHandle()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(areas.plain->IsDirty());
  EXPECT_TRUE(areas.keep->IsDirty());
  EXPECT_TRUE(areas.tower->IsDirty());
  EXPECT_EQ(services.Pending(), 0u);
}

std::string ClosingName(const ::testing::TestParamInfo<Closing>& info) {
  const char* const names[] = {"CloseBox", "PanelEsc", "PanelCancel", "PanelOk", "FileClose"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingChildTest,
                         ::testing::Values(Closing::CloseBox, Closing::PanelEsc, Closing::PanelCancel,
                                           Closing::PanelOk, Closing::FileClose),
                         ClosingName);

// A child minimised with its button, then left for another child through
// the Window menu: when that child closes, by its close box or File Close,
// the minimised one is active again.
TEST_F(ShellViewsTest, AMinimisedChildLeftThroughTheWindowMenuIsActiveAgainWhenTheChildAfterItCloses) {
  for (bool fileClose : {false, true}) {
    SCOPED_TRACE(fileClose ? "File Close" : "close box");
    ThreeAreas areas;
    ASSERT_NO_FATAL_FAILURE(OpenThreeAreasAndMinimiseTheLast(areas, fileClose ? "b" : "a"));
    const std::vector<TMDIChild*>& rooms = areas.rooms;
    TAreaDocument *keep = areas.keep, *plain = areas.plain;
    QMdiSubWindow* icon = areas.icon;
    ChooseWindowItem(2);
    ASSERT_EQ(Active(), rooms[1]);
    if (fileClose)
      Choose(CM_FILECLOSE);
    else
      ASSERT_TRUE(ClickTitleBarButton(rooms[1]->GetSubWindow(), QStyle::SC_TitleBarCloseButton));
    Pump();
    ASSERT_EQ(Children(), (std::vector<TMDIChild*>{rooms[0], rooms[2]}));
    EXPECT_EQ(Active(), rooms[2]) << Caption(Active());
    EXPECT_TRUE(icon->isMinimized());
    // Save goes to the icon's area.
    keep->SetDirty();
    plain->SetDirty();
    QTest::keyClick(Frame().GetHandle()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(plain->IsDirty());
    EXPECT_TRUE(keep->IsDirty());
    keep->SetDirty(false);
    Choose(CM_CLOSECHILDREN);
    ASSERT_TRUE(Children().empty());
  }
  EXPECT_EQ(services.Pending(), 0u);
}

// The ways a child opens: File Open, File New, and Add List with a list,
// the map or the control panel (which cannot be maximised).
enum class Opening { FileOpen, FileNew, AddMobiles, AddMap, AddPanel };

class MaximisedChildTest : public ShellViewsTest, public ::testing::WithParamInterface<Opening> {
 protected:
  QMenuBar* MenuBar() { return static_cast<QMainWindow*>(Frame().GetHandle())->menuBar(); }
  QRect ClientRoom() { return app->mdiClient->GetArea()->viewport()->rect(); }
  void OpenTheWayOfTheTest() {
    switch (GetParam()) {
      case Opening::FileOpen:
        services.AnswerFile(MakeArea("tower.are"));
        Choose(CM_FILEOPEN);
        break;
      case Opening::FileNew: Choose(CM_FILENEW); break;
      case Opening::AddMobiles: AddList(2); break;
      case Opening::AddMap: AddList(7); break;
      case Opening::AddPanel: AddList(8); break;
    }
    Pump();
  }
};

TEST_P(MaximisedChildTest, AChildOpenedOverAMaximisedOneTakesItsStateAndRestoreGivesEachItsNormalSize) {
  ASSERT_NE(Open(MakeArea("keep.are")), nullptr);
  TMDIChild* rooms = Active();
  ASSERT_NE(rooms, nullptr);
  QMdiSubWindow* first = rooms->GetSubWindow();
  const QRect normal = first->geometry();
  // The size the new child has when nothing is maximised.
  OpenTheWayOfTheTest();
  ASSERT_EQ(Children().size(), 2u);
  const QSize own = Active()->GetSubWindow()->size();
  Active()->GetSubWindow()->close();
  Pump();
  ASSERT_EQ(Children().size(), 1u);
  ASSERT_TRUE(ClickTitleBarButton(first, QStyle::SC_TitleBarMaxButton));
  Pump();
  ASSERT_TRUE(first->isMaximized());
  ASSERT_EQ(first->geometry(), ClientRoom());

  OpenTheWayOfTheTest();
  ASSERT_EQ(Children().size(), 2u);
  TMDIChild* added = Active();
  ASSERT_NE(added, rooms);
  QMdiSubWindow* second = added->GetSubWindow();
  const std::string title = FromQt(Frame().GetHandle()->windowTitle());
  // The child under it is restored to where it was.
  EXPECT_FALSE(first->isMaximized());
  EXPECT_EQ(first->geometry(), normal);
  if (GetParam() == Opening::AddPanel) {
    // A child that cannot be maximised shows at its own size.
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(second->size(), own);
    EXPECT_TRUE(ClientRoom().contains(second->geometry()));
    EXPECT_EQ(title, "ARVEL");
    return;
  }
  EXPECT_TRUE(second->isMaximized());
  EXPECT_EQ(second->geometry(), ClientRoom());
  EXPECT_EQ(title, "ARVEL - [" + Caption(added) + "]");
  // The activation takes the maximised state along, both ways.
  ASSERT_NO_FATAL_FAILURE(PressInActiveChild(Qt::Key_F6, Qt::ControlModifier));
  ASSERT_EQ(Active(), rooms);
  EXPECT_TRUE(first->isMaximized());
  EXPECT_EQ(first->geometry(), ClientRoom());
  EXPECT_FALSE(second->isMaximized());
  EXPECT_EQ(second->size(), own);
  ASSERT_NO_FATAL_FAILURE(PressInActiveChild(Qt::Key_F6, Qt::ControlModifier));
  ASSERT_EQ(Active(), added);
  EXPECT_TRUE(second->isMaximized());
  EXPECT_EQ(first->geometry(), normal);
  // The menu bar's Restore: each child has its normal size.
  ASSERT_TRUE(ClickMenuBarChildButton(MenuBar(), QStyle::SC_MdiNormalButton));
  Pump();
  EXPECT_FALSE(second->isMaximized());
  EXPECT_FALSE(first->isMaximized());
  EXPECT_EQ(second->size(), own);
  EXPECT_EQ(first->geometry(), normal);
  EXPECT_EQ(FromQt(Frame().GetHandle()->windowTitle()), "ARVEL");
  // Closed while maximised, by the menu bar's close button: the child under
  // it becomes active, maximised.
  ASSERT_TRUE(ClickTitleBarButton(second, QStyle::SC_TitleBarMaxButton));
  Pump();
  ASSERT_TRUE(second->isMaximized());
  ASSERT_TRUE(ClickMenuBarChildButton(MenuBar(), QStyle::SC_MdiCloseButton));
  Pump();
  ASSERT_EQ(Children(), std::vector<TMDIChild*>{rooms});
  EXPECT_EQ(Active(), rooms);
  EXPECT_TRUE(first->isMaximized());
  EXPECT_EQ(first->geometry(), ClientRoom());
  EXPECT_EQ(services.Pending(), 0u);
}

std::string OpeningName(const ::testing::TestParamInfo<Opening>& info) {
  const char* const names[] = {"FileOpen", "FileNew", "AddMobiles", "AddMap", "AddPanel"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, MaximisedChildTest,
                         ::testing::Values(Opening::FileOpen, Opening::FileNew, Opening::AddMobiles, Opening::AddMap,
                                           Opening::AddPanel),
                         OpeningName);

std::string ScreenshotDir() {
  std::string path = std::string(ARVEL_BINARY_DIR) + "/screenshots";
  QDir().mkpath(QString::fromStdString(path));
  return path;
}

TEST(ShellScreenshotTest, TheMainWindowShowsMidgaardsRooms) {
  ScopedConfigDir config;
  TempDir dir;
  ScopedCurrentDir here(dir.path());
  ScriptedServices services;
  // Midgaard is an area of the Merc 2.x format.
  WriteProfileString("ARVEL", "Mode", "0");
  tallowApp::LoadFontSize();
  tallowApp app;
  app.InitInstance();
  std::string path = CorpusDir() + "/merc-2.1/midgaard.are";
  auto* doc = dynamic_cast<TAreaDocument*>(app.GetDocManager()->OpenPath(path));
  ASSERT_NE(doc, nullptr);
  Pump();
  TMDIChild* child = app.mdiClient->GetActiveMDIChild();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(FromQt(child->GetSubWindow()->windowTitle()), "Rooms - midgaard.are");
  auto* rooms = dynamic_cast<TRoomListView*>(child->GetClientWindow());
  ASSERT_NE(rooms, nullptr);
  EXPECT_EQ(rooms->GetCount(), static_cast<int>(doc->TheRooms.size()));
  EXPECT_GT(rooms->GetCount(), 100);
  QWidget* frame = app.GetMainWindow()->GetHandle();
  frame->resize(900, 640);
  child->GetSubWindow()->setGeometry(10, 10, 560, 400);
  app.IdleAction(0);
  Pump();
  QPixmap shot = frame->grab();
  EXPECT_EQ(shot.size(), QSize(900, 640));
  EXPECT_TRUE(shot.save(QString::fromStdString(ScreenshotDir() + "/main_window_midgaard_rooms.png")));
}

}  // namespace
}  // namespace arvel::test
