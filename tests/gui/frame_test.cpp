// The MDI frame: menus and accelerators, the command chain and command
// enabling, hints, dropped files, document windows and their closing, and
// the MDI keys among them.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>
#include <QtTest/QTest>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/profile.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/system_input.h"
#include "framework/gui/testing/scripted_printer_system.h"
#include "framework/gui/view_type_dialog.h"
#include "tests/gui/test_frame.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/test_support.h"

using namespace testframe;

namespace {

// The exact save question shown on the close paths; scripted answers match it together with the
// document's name as caption.
const char* const kSaveQuestion = "The document has been changed.\n\nDo you want to save the changes?";

// Sends the press and its release synchronously with sendEvent, so every handler has run by the
// time Key returns and no pass of the event loop is needed.
void Key(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(target, &release);
}

// A move with no button held; the global position is taken from the target's mapping, as hover
// tracking reads it.
void MouseMove(QWidget* target, QPoint p) {
  QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(target->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(target, &move);
}

// A left click is a press and a release at the same point; the release reports no button as still
// held.
void Click(QWidget* target, QPoint p) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(target->mapToGlobal(p)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), QPointF(target->mapToGlobal(p)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

// Drops files on a top-level window at a point of it, as the desktop does.
void Drop(QWidget* window, QPoint at, const QList<QUrl>& urls) {
  // The mime data lives on the stack; this is sound because both events are delivered
  // synchronously before it goes.
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Sent to the window handle rather than the widget, as the platform delivers drops, and the
  // enter comes before the drop.
  QCoreApplication::sendEvent(window->windowHandle(), &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window->windowHandle(), &drop);
  // Processes posted events twice so that queued work started by the drop has run before the
  // caller checks.
  QApplication::processEvents();
  QApplication::processEvents();
}

using arvel::test::KeySpy;

// The caption is read from the Qt sub-window and turned into a std::string with FromQt.
std::string Caption(TMDIChild* child) { return arvel::FromQt(child->GetSubWindow()->windowTitle()); }

// Each test gets a fresh application in its own temporary folder, with scripted message boxes and
// file choices.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared by all tests; clearing it keeps lines from earlier tests out of the Has
    // checks.
    TheLog().Clear();
    app = std::make_unique<TTestApp>();
    app->InitInstance();
    // Pumping lets queued start-up work of InitInstance finish before the test begins.
    Pump();
  }
  void TearDown() override {
    // The application is destroyed first and events posted while it closes are pumped while the
    // fixture's services and folder still exist.
    app.reset();
    Pump();
  }

  // Every file gets the same one-line content; the tests go by file names only.
  std::string MakeFile(const std::string& name) {
    std::string path = dir.File(name);
    arvel::test::WriteFile(path, "zone\n");
    return path;
  }
  // Opens through the document manager, with no file dialog, then pumps so the new child window
  // exists before the caller looks.
  TDocument* Open(const std::string& name) {
    TDocument* doc = app->Manager().OpenPath(MakeFile(name));
    Pump();
    return doc;
  }
  QAction* Item(int id) { return app->frame->GetMenu().FindItem(id, MF_BYCOMMAND); }
  // Takes the popup at a menu-bar position, where the tests use 0 for File, 1 for Edit, 3 for
  // Window and 4 for Help; it yields null when that position has no popup handle.
  QMenu* Popup(int pos) { return app->frame->GetMenu().GetSubMenu(pos).GetHandle() ? static_cast<QMenu*>(app->frame->GetMenu().GetSubMenu(pos).GetHandle()) : nullptr; }
  void Choose(int id) {
    QAction* item = Item(id);
    // ASSERT in a void helper returns only from Choose, so the test goes on after reporting the
    // missing item.
    ASSERT_NE(item, nullptr) << id;
    arvel::test::ChooseMenuItem(*item);
  }
  std::vector<TMDIChild*> Children() { return app->client->GetMDIChildren(); }
  // Null when there is no active child or when its client is not a TTestListView, such as a Map
  // view.
  TTestListView* ActiveListView() {
    TMDIChild* child = app->client->GetActiveMDIChild();
    return child ? dynamic_cast<TTestListView*>(child->GetClientWindow()) : nullptr;
  }
  // Captions come in the order of GetMDIChildren, which the tests compare as the opening order.
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (TMDIChild* child : Children()) captions.push_back(Caption(child));
    return captions;
  }

  arvel::test::TempDir dir;
  // File choices move the current folder: it comes back before the folder goes.
  arvel::test::ScopedCurrentDir here{dir.path()};
  arvel::test::ScriptedServices services;
  // Declared last, so it is destroyed before services, the current folder and the temporary
  // folder.
  std::unique_ptr<TTestApp> app;
};

}  // namespace

TEST_F(FrameTest, TheMenuIsBuiltFromItsResource) {
  TMenu menu = app->frame->GetMenu();
  ASSERT_EQ(menu.GetMenuItemCount(), 5);
  EXPECT_EQ(menu.GetMenuString(0, MF_BYPOSITION), "&File");
  EXPECT_EQ(menu.GetMenuString(3, MF_BYPOSITION), "&Window");
  // A popup's entry on the menu bar has no command, reported as -1.
  EXPECT_EQ(menu.GetMenuItemID(0), -1);
  TMenu file = menu.GetSubMenu(0);
  EXPECT_EQ(file.GetMenuItemCount(), 10);
  EXPECT_EQ(file.GetMenuItemID(0), CM_FILENEW);
  // Position 3 of File is a separator, which reports command 0.
  EXPECT_EQ(file.GetMenuItemID(3), 0);
  EXPECT_EQ(file.GetMenuState(3, MF_BYPOSITION) & MF_SEPARATOR, unsigned(MF_SEPARATOR));
  EXPECT_EQ(menu.GetMenuString(CM_FILESAVE, MF_BYCOMMAND), "&Save\tCtrl-S");
  EXPECT_EQ(menu.GetMenuState(CM_FILESAVE, MF_BYCOMMAND) & MF_GRAYED, unsigned(MF_GRAYED));
  EXPECT_EQ(menu.GetMenuState(CM_FILENEW, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // A command that is not in the menu gives a state with all bits set.
  EXPECT_EQ(menu.GetMenuState(9999, MF_BYCOMMAND), 0xFFFFFFFFu);
  // The resource text keeps the mnemonic and, after a tab, the shortcut.
  EXPECT_EQ(Item(CM_EDITCUT)->text(), QString("Cu&t\tShift+Del"));
  EXPECT_EQ(app->frame->GetHandle()->windowTitle(), QString("ARVEL"));
  EXPECT_FALSE(app->frame->GetHandle()->windowIcon().isNull());
}

TEST_F(FrameTest, AnItemIsReplacedByCommandAndKeepsGivingItsCommand) {
  TMenu menu = app->frame->GetMenu();
  // Changing an item by command keeps its id, so the renamed item still sends CM_FILESAVE; an id
  // not in the menu makes ModifyMenu fail.
  ASSERT_TRUE(menu.ModifyMenu(CM_FILESAVE, MF_BYCOMMAND | MF_STRING, CM_FILESAVE, "&Save (Gloamreach format)\tCtrl-S"));
  EXPECT_EQ(menu.GetMenuString(CM_FILESAVE, MF_BYCOMMAND), "&Save (Gloamreach format)\tCtrl-S");
  // The changed item comes back enabled although Save was gray before.
  EXPECT_EQ(menu.GetMenuState(CM_FILESAVE, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_FALSE(menu.ModifyMenu(9999, MF_BYCOMMAND, 9999, "nothing"));
  TDocument* doc = Open("a.are");
  doc->SetDirty();
  Choose(CM_FILESAVE);
  // The log shows the choice went through the message queue as a command before the save ran.
  EXPECT_TRUE(TheLog().Has("message command 24333"));
  EXPECT_TRUE(TheLog().Has("save a.are"));
}

TEST_F(FrameTest, FileOpenShowsEachDocumentInAChildCaptionedWithItsName) {
  // AnswerFile scripts the path that the open dialog hands back.
  services.AnswerFile(MakeFile("midgaard.are"));
  Choose(CM_FILEOPEN);
  ASSERT_EQ(Children().size(), 1u);
  EXPECT_EQ(Captions()[0], "Rooms - midgaard.are");
  services.AnswerFile(MakeFile("school.are"));
  Choose(CM_FILEOPEN);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Rooms - midgaard.are", "Rooms - school.are"}));
  EXPECT_EQ(app->Manager().GetCurrentDoc()->GetTitle(), "school.are");
  EXPECT_FALSE(Children()[1]->GetSubWindow()->windowIcon().isNull());

  // The same file again, and a file that cannot be read.
  services.AnswerFile(dir.File("midgaard.are"));
  // A path that is already loaded and a missing file each bring a box with the given text, and
  // neither adds a child or a document.
  services.AnswerBox(IDOK, "Document already loaded.", "ARVEL");
  Choose(CM_FILEOPEN);
  services.AnswerFile(dir.File("missing.are"));
  services.AnswerBox(IDOK, "Unable to open document.", "ARVEL");
  Choose(CM_FILEOPEN);
  EXPECT_EQ(Children().size(), 2u);
  EXPECT_EQ(app->Manager().GetDocuments().size(), 2u);
}

TEST_F(FrameTest, FileNewMakesAnUntitledDocument) {
  Choose(CM_FILENEW);
  ASSERT_EQ(Children().size(), 1u);
  EXPECT_EQ(Captions()[0], "Rooms - Untitled");
}

TEST_F(FrameTest, DroppedFilesOpenInTheOrderOfTheDrop) {
  Open("a.are");
  // The drop mixes an open file, an upper-case extension, a file that is not .are and a web URL;
  // only B.ARE and d.are open, so the extension test ignores case, a.are is not opened again and
  // non-local URLs are skipped.
  std::vector<std::string> dropped = {dir.File("a.are"), MakeFile("B.ARE"), MakeFile("c.txt"), MakeFile("d.are")};
  QList<QUrl> urls;
  for (const std::string& path : dropped) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
  urls.push_back(QUrl("https://example.com/e.are"));
  // On the frame outside the MDI area: the status bar lies over the frame.
  QWidget* frame = app->frame->GetHandle();
  QWidget* status = app->statusBar->GetHandle();
  // The point is mapped into frame coordinates because Drop delivers to the frame's window.
  Drop(frame, status->mapTo(frame, QPoint(5, 5)), urls);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Rooms - a.are", "Rooms - B.ARE", "Rooms - d.are"}));

  // The MDI area takes drops too.
  QWidget* area = app->client->GetHandle();
  // A point 5 pixels inside the bottom-right corner of the MDI area.
  Drop(frame, area->mapTo(frame, QPoint(area->width() - 5, area->height() - 5)),
       {QUrl::fromLocalFile(QString::fromStdString(MakeFile("f.are")))});
  EXPECT_EQ(Children().size(), 4u);
  EXPECT_EQ(Captions().back(), "Rooms - f.are");
}

TEST_F(FrameTest, CommandsGoToTheViewTheChildTheClientTheFrameTheApplicationAndTheDocumentManager) {
  // Without a child the application is the first to handle Cut.
  Choose(CM_EDITCUT);
  // With no child open, the application is the first handler in the chain that knows Cut.
  EXPECT_TRUE(TheLog().Has("app cut"));
  Open("a.are");
  TheLog().Clear();
  Choose(CM_EDITCUT);
  EXPECT_TRUE(TheLog().Has("view cut"));
  EXPECT_FALSE(TheLog().Has("app cut"));
  // The child before the client and the frame.
  TMDIChild* child = Children()[0];
  // Handlers added at run time: the child's handler for Cascade is reached before the client's
  // own.
  child->OnCommand(CM_CASCADECHILDREN, [] { TheLog().Add("child cascade"); });
  app->frame->OnCommand(CM_FILEFORMAT, [] { TheLog().Add("frame file format"); });
  Choose(CM_CASCADECHILDREN);
  EXPECT_TRUE(TheLog().Has("child cascade"));
  Choose(CM_FILEFORMAT);
  EXPECT_TRUE(TheLog().Has("frame file format"));
  // Once the frame handles the command it no longer reaches the application.
  EXPECT_FALSE(TheLog().Has("app file format"));
  // The document manager comes last: Close closes the active document.
  Choose(CM_FILECLOSE);
  EXPECT_TRUE(Children().empty());
  EXPECT_TRUE(app->Manager().GetDocuments().empty());
}

TEST_F(FrameTest, ACommandThatNothingHandlesIsDisabled) {
  // Enabling is asked along the same chain: a command with no handler is disabled, and with no
  // document open, Save, Close and the window commands are disabled as well.
  EXPECT_FALSE(app->frame->IsCommandEnabled(CM_HELPENVY));
  EXPECT_TRUE(app->frame->IsCommandEnabled(CM_HELPCONTENTS));
  EXPECT_TRUE(app->frame->IsCommandEnabled(CM_FILENEW));
  EXPECT_FALSE(app->frame->IsCommandEnabled(CM_FILESAVE));
  EXPECT_FALSE(app->frame->IsCommandEnabled(CM_FILECLOSE));
  EXPECT_FALSE(app->frame->IsCommandEnabled(CM_CASCADECHILDREN));
  EXPECT_FALSE(app->frame->IsCommandEnabled(CM_EDITITEM));
  EXPECT_TRUE(app->frame->IsCommandEnabled(CM_EXIT));

  TDocument* doc = Open("a.are");
  EXPECT_TRUE(app->frame->IsCommandEnabled(CM_FILECLOSE));
  EXPECT_TRUE(app->frame->IsCommandEnabled(CM_CASCADECHILDREN));
  EXPECT_TRUE(app->frame->IsCommandEnabled(CM_VIEWCREATE));
  EXPECT_FALSE(app->frame->IsCommandEnabled(CM_FILESAVE));
  doc->SetDirty();
  // Save follows the dirty flag of the current document.
  EXPECT_TRUE(app->frame->IsCommandEnabled(CM_FILESAVE));
  // The view's enabler decides.
  EXPECT_FALSE(app->frame->IsCommandEnabled(CM_EDITITEM));
  // The view's enabler for Edit Item reads this flag.
  ActiveListView()->selected = true;
  EXPECT_TRUE(app->frame->IsCommandEnabled(CM_EDITITEM));
}

// Menu items are updated only when their popup emits aboutToShow, and tool-bar buttons only when
// IdleAction runs.
TEST_F(FrameTest, MenusAreEnabledWhenTheyOpenAndTheToolBarAtIdleTime) {
  QMenu* edit = Popup(1);
  ASSERT_NE(edit, nullptr);
  emit edit->aboutToShow();
  EXPECT_FALSE(Item(CM_EDITITEM)->isEnabled());
  EXPECT_FALSE(Item(CM_EDITCOPY)->isEnabled());
  Open("a.are");
  ActiveListView()->selected = true;
  EXPECT_FALSE(Item(CM_EDITITEM)->isEnabled());  // not before the popup opens again
  emit edit->aboutToShow();
  EXPECT_TRUE(Item(CM_EDITITEM)->isEnabled());
  EXPECT_TRUE(Item(CM_EDITCUT)->isEnabled());
  // Even with a selection, the view enables Cut but leaves Copy disabled.
  EXPECT_FALSE(Item(CM_EDITCOPY)->isEnabled());
  emit Popup(4)->aboutToShow();
  EXPECT_FALSE(Item(CM_HELPENVY)->isEnabled());

  auto* save = dynamic_cast<TButtonGadget*>(app->toolBar->GadgetWithId(CM_FILESAVE));
  auto* open = dynamic_cast<TButtonGadget*>(app->toolBar->GadgetWithId(CM_FILEOPEN));
  ASSERT_TRUE(save && open);
  // Buttons stay disabled until the first idle pass updates them.
  EXPECT_FALSE(open->GetEnabled());  // buttons start disabled
  app->IdleAction(0);
  EXPECT_TRUE(open->GetEnabled());
  EXPECT_FALSE(save->GetEnabled());
  app->Manager().GetCurrentDoc()->SetDirty();
  app->IdleAction(0);
  EXPECT_TRUE(save->GetEnabled());
}

TEST_F(FrameTest, AcceleratorsBecomeCommandsBeforeTheFocusedControlSeesTheKey) {
  TDocument* doc = Open("a.are");
  QWidget* view = ActiveListView()->GetHandle();
  KeySpy spy;
  // The spy counts the key presses that reach the view itself.
  view->installEventFilter(&spy);
  TheLog().Clear();
  Key(view, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_TRUE(TheLog().Has("view cut"));
  // The pre-translation logs the key as a message before the accelerator turns it into Cut.
  EXPECT_TRUE(TheLog().Has("message key 46"));
  // Delivered directly, not through the queue.
  EXPECT_FALSE(TheLog().Has("message command 24322"));
  EXPECT_EQ(spy.presses, 0);

  // Del alone is no accelerator: the control has it.
  Key(view, Qt::Key_Delete);
  EXPECT_EQ(spy.presses, 1);
  // Ctrl+S comes as its character.
  doc->SetDirty();
  // Ctrl+S arrives with the control character as its text, as a keyboard produces it, and still
  // maps to Save.
  Key(view, Qt::Key_S, Qt::ControlModifier, QString(QChar(19)));
  EXPECT_TRUE(TheLog().Has("save a.are"));
  // The accelerator of a disabled menu command is swallowed.
  Key(view, Qt::Key_Return);
  EXPECT_FALSE(TheLog().Has("view edit item"));
  EXPECT_EQ(spy.presses, 1);
  ActiveListView()->selected = true;
  Key(view, Qt::Key_Return);
  EXPECT_TRUE(TheLog().Has("view edit item"));
  // F3 is mapped to Find Next.
  Key(view, Qt::Key_F3);
  EXPECT_TRUE(TheLog().Has("view find next"));
  view->removeEventFilter(&spy);
}

TEST_F(FrameTest, MenuAndButtonCommandsPassThePreTranslationWhichMayConsumeThem) {
  Open("a.are");
  // consume is handed each message in the pre-translation, and returning true stops that message;
  // here it stops only a queued Cut command.
  app->consume = [](MSG& msg) { return msg.message == WM_COMMAND && msg.wParam == CM_EDITCUT; };
  TheLog().Clear();
  Choose(CM_EDITCUT);
  EXPECT_TRUE(TheLog().Has("message command 24322"));
  EXPECT_FALSE(TheLog().Has("view cut"));
  // An accelerator is not a queued command: it is carried out.
  Key(ActiveListView()->GetHandle(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_TRUE(TheLog().Has("view cut"));

  // A click on a tool-bar button comes through the queue too.
  app->IdleAction(0);
  TheLog().Clear();
  TGadget* add = app->toolBar->GadgetWithId(CM_EDITADD);
  ASSERT_NE(add, nullptr);
  ASSERT_TRUE(add->GetEnabled());
  Click(app->toolBar->GetHandle(), add->GetBounds().ToQt().center());
  Pump();
  // The exact log shows the click posting a command message, delivered by Pump, before the view
  // handles Add.
  EXPECT_EQ(TheLog().lines, (std::vector<std::string>{"message command 24327", "view add"}));
}

TEST_F(FrameTest, AddListOffersEveryViewTypeAndModalLoopsSkipThePreTranslation) {
  Open("a.are");
  TheLog().Clear();
  arvel::test::ScriptedDialogs dialogs;
  dialogs.Expect(TViewTypeDialog::ResourceId, [](TDialogUser& user) {
    // The dialog lists every registered view type, with the first one selected.
    EXPECT_EQ(user.Lines(TViewTypeDialog::ID_VIEWLIST), (std::vector<std::string>{"Rooms", "Map"}));
    EXPECT_EQ(user.SelIndex(TViewTypeDialog::ID_VIEWLIST), 0);
    user.PressKey(Qt::Key_F3);
    user.Select(TViewTypeDialog::ID_VIEWLIST, 1);
    user.Click(IDOK);
  });
  Choose(CM_VIEWCREATE);
  // Neither the pre-translation nor the Find Next accelerator saw the F3 pressed inside the modal
  // dialog.
  EXPECT_FALSE(TheLog().Has("message key 114"));
  EXPECT_FALSE(TheLog().Has("view find next"));
  // The two windows of one area are told apart.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Rooms - a.are:1", "Map - a.are:2"}));
  EXPECT_EQ(app->Manager().GetCurrentDoc()->ViewCount(), 2);

  // Cancel in the dialog adds no view.
  dialogs.Expect(TViewTypeDialog::ResourceId, [](TDialogUser& user) { user.Click(IDCANCEL); });
  Choose(CM_VIEWCREATE);
  EXPECT_EQ(Children().size(), 2u);
}

TEST_F(FrameTest, TheHighlightedMenuItemShowsItsHint) {
  TTestStatusBar* bar = app->statusBar;
  QMenu* file = Popup(0);
  emit file->hovered(Item(CM_FILENEW));
  // The hint string holds the status text and, after a newline, a short tip; the status bar shows
  // only the first line.
  EXPECT_EQ(bar->hints.back(), "Creates a new zone\nNew Zone");
  EXPECT_EQ(bar->GetMessageText(), "Creates a new zone");
  // A disabled item shows its hint too; a popup's title has none.
  emit Popup(4)->hovered(Item(CM_HELPENVY));
  EXPECT_EQ(bar->GetMessageText(), "Information about EnvyMud");
  emit static_cast<QMenuBar*>(app->frame->GetMenu().GetHandle())->hovered(file->menuAction());
  EXPECT_EQ(bar->hints.back(), "<none>");
  EXPECT_EQ(bar->GetMessageText(), "");
  // The hint follows the item's command, whichever popup emits the signal.
  emit file->hovered(Item(CM_EDITITEM));
  EXPECT_EQ(bar->GetMessageText(), "Edit this item");
  // Closing the popup clears the hint.
  emit file->aboutToHide();
  EXPECT_EQ(bar->hints.back(), "<none>");

  // Hints are read up to 127 characters.
  arvel::RegisterString(CM_EDITDELETE, std::string(200, 'h'));
  emit Popup(1)->hovered(Item(CM_EDITDELETE));
  EXPECT_EQ(bar->GetMessageText(), std::string(127, 'h'));
}

TEST_F(FrameTest, PointingAtAToolBarButtonShowsItsHint) {
  TTestStatusBar* bar = app->statusBar;
  QWidget* toolBar = app->toolBar->GetHandle();
  TGadget* open = app->toolBar->GadgetWithId(CM_FILEOPEN);
  MouseMove(toolBar, open->GetBounds().ToQt().center());
  EXPECT_EQ(bar->hints.back(), "Opens an existing zone\nOpen File");
  EXPECT_EQ(bar->GetMessageText(), "Opens an existing zone");
  // From one button straight to the next, then off the buttons.
  TGadget* save = app->toolBar->GadgetWithId(CM_FILESAVE);
  MouseMove(toolBar, save->GetBounds().ToQt().center());
  EXPECT_EQ(bar->GetMessageText(), "Saves this zone");
  TGadget* last = app->toolBar->GetGadgets().back();
  // A point 20 pixels right of the last gadget is off every button.
  MouseMove(toolBar, QPoint(last->GetBounds().right + 20, 5));
  EXPECT_EQ(bar->hints.back(), "<none>");
  EXPECT_EQ(bar->GetMessageText(), "");
}

TEST_F(FrameTest, TheLockIndicatorsFollowTheKeyboard) {
  // The source replaced here is what the status bar reads, and it reports only Caps Lock as on;
  // the previous source is kept so it can be restored.
  auto previous = arvel::SetLockKeySource([](int vk) -> std::optional<bool> { return vk == VK_CAPITAL; });
  app->IdleAction(0);
  EXPECT_TRUE(app->statusBar->GetModeIndicator(TStatusBar::CapsLock));
  EXPECT_FALSE(app->statusBar->GetModeIndicator(TStatusBar::NumLock));
  EXPECT_FALSE(app->statusBar->GetModeIndicator(TStatusBar::ScrollLock));
  EXPECT_FALSE(app->statusBar->GetModeIndicator(TStatusBar::Overtype));
  // The low bit of GetKeyState is the toggle state, fed by the same source.
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  // Without a source that knows, the indicators are off.
  arvel::SetLockKeySource([](int) -> std::optional<bool> { return std::nullopt; });
  app->IdleAction(0);
  EXPECT_FALSE(app->statusBar->GetModeIndicator(TStatusBar::CapsLock));
  arvel::SetLockKeySource(previous);
  EXPECT_EQ(app->statusBar->GetIndicatorGadget(TStatusBar::NumLock)->GetText(), "NUM");
  // This status bar has no gadget for ExtendSelection, so the lookup yields null.
  EXPECT_EQ(app->statusBar->GetIndicatorGadget(TStatusBar::ExtendSelection), nullptr);
}

TEST_F(FrameTest, CloseAllAsksEachChangedDocumentOnceBeforeAnyOfItsViewsCloses) {
  TDocument* a = Open("a.are");
  app->Manager().CreateView(*a, &app->map);
  TDocument* b = Open("b.are");
  Open("c.are");
  a->SetDirty();
  b->SetDirty();
  Pump();
  // a has two views and b and c one each, so four children; a and b are changed and c is not.
  ASSERT_EQ(Children().size(), 4u);

  // Cancel at the second document: nothing closes.
  services.AnswerBox(IDNO, kSaveQuestion, "a.are").AnswerBox(IDCANCEL, kSaveQuestion, "b.are");
  TheLog().Clear();
  Choose(CM_CLOSECHILDREN);
  // Each changed document is asked once, with its view count, before any window closes; Cancel at
  // b leaves everything open and unsaved.
  EXPECT_EQ(TheLog().lines, (std::vector<std::string>{"message command 24365", "ask a.are with 2 views",
                                                       "ask b.are with 1 views"}));
  EXPECT_EQ(Children().size(), 4u);
  EXPECT_EQ(app->Manager().GetDocuments().size(), 3u);

  services.AnswerBox(IDNO, kSaveQuestion, "a.are").AnswerBox(IDYES, kSaveQuestion, "b.are");
  TheLog().Clear();
  Choose(CM_CLOSECHILDREN);
  // Only b, answered Yes, is saved; a is dropped on No and the unchanged c is never asked.
  EXPECT_EQ(TheLog().lines, (std::vector<std::string>{"message command 24365", "ask a.are with 2 views",
                                                       "ask b.are with 1 views", "save b.are"}));
  EXPECT_TRUE(Children().empty());
  EXPECT_TRUE(app->Manager().GetDocuments().empty());
}

TEST_F(FrameTest, ClosingOneViewAsksOnlyForTheDocumentsLastView) {
  TDocument* a = Open("a.are");
  app->Manager().CreateView(*a, &app->map);
  Pump();
  a->SetDirty();
  std::vector<TMDIChild*> children = Children();
  ASSERT_EQ(children.size(), 2u);
  TheLog().Clear();
  children[1]->GetSubWindow()->close();
  Pump();
  // Closing one of two views of a changed document asks nothing.
  EXPECT_TRUE(TheLog().lines.empty());
  ASSERT_EQ(Children().size(), 1u);
  EXPECT_EQ(Captions()[0], "Rooms - a.are");

  services.AnswerBox(IDCANCEL, kSaveQuestion, "a.are");
  Children()[0]->GetSubWindow()->close();
  Pump();
  // Cancel on the last view's question keeps the child open.
  EXPECT_EQ(Children().size(), 1u);
  services.AnswerBox(IDYES, kSaveQuestion, "a.are");
  Children()[0]->GetSubWindow()->close();
  Pump();
  EXPECT_TRUE(Children().empty());
  EXPECT_TRUE(TheLog().Has("save a.are"));
  EXPECT_TRUE(app->Manager().GetDocuments().empty());
}

TEST_F(FrameTest, ShutDownAsksEachChangedDocumentOnce) {
  TDocument* a = Open("a.are");
  app->Manager().CreateView(*a, &app->map);
  a->SetDirty();
  Pump();
  services.AnswerBox(IDCANCEL, kSaveQuestion, "a.are");
  TheLog().Clear();
  Choose(CM_EXIT);
  // Exit asks once for a document with two views; Cancel keeps the main window and both children.
  EXPECT_EQ(TheLog().lines, (std::vector<std::string>{"message command 24310", "ask a.are with 2 views"}));
  ASSERT_NE(app->GetMainWindow(), nullptr);
  EXPECT_EQ(Children().size(), 2u);

  services.AnswerBox(IDNO, kSaveQuestion, "a.are");
  TheLog().Clear();
  // Closing the frame's window takes the same path as Exit, and No lets the shutdown finish.
  app->frame->GetHandle()->close();
  Pump();
  EXPECT_EQ(TheLog().lines, (std::vector<std::string>{"ask a.are with 2 views"}));
  EXPECT_EQ(app->GetMainWindow(), nullptr);
  EXPECT_TRUE(app->Manager().GetDocuments().empty());
}

TEST_F(FrameTest, AnErrorInACommandIsReportedAndTheProgramGoesOn) {
  services.AnswerBox(IDOK, "Something broke\n\nOK to resume?", "ARVEL");
  Choose(CM_FAIL);
  // CM_FAIL's handler throws; the scripted OK answers the report, and Pending 0 shows that box was
  // used.
  EXPECT_EQ(services.Pending(), 0u);
  Choose(CM_HELPCONTENTS);
  EXPECT_TRUE(TheLog().Has("app help"));
}

TEST_F(FrameTest, TheWindowMenuListsTheChildrenAndActivatesTheChosenOne) {
  Open("a.are");
  Open("b.are");
  QMenu* window = Popup(3);
  emit window->aboutToShow();
  QList<QAction*> actions = window->actions();
  // Five fixed items, a separator and one entry per child, numbered with mnemonics; the active
  // child is checked.
  ASSERT_EQ(actions.size(), 8);
  EXPECT_TRUE(actions[5]->isSeparator());
  EXPECT_EQ(actions[6]->text(), QString("&1 Rooms - a.are"));
  EXPECT_EQ(actions[7]->text(), QString("&2 Rooms - b.are"));
  EXPECT_FALSE(actions[6]->isChecked());
  EXPECT_TRUE(actions[7]->isChecked());
  EXPECT_TRUE(actions[6]->isEnabled());
  // Triggering a child's entry activates it, which makes its document the current one.
  actions[6]->trigger();
  Pump();
  EXPECT_EQ(app->Manager().GetCurrentDoc()->GetTitle(), "a.are");
  // Opening again lists them afresh.
  emit window->aboutToShow();
  // The list is built afresh on each aboutToShow rather than added to, so it still holds eight
  // entries.
  EXPECT_EQ(window->actions().size(), 8);
  EXPECT_TRUE(window->actions()[6]->isChecked());
}

TEST_F(FrameTest, CtrlF6TakesMinimisedChildrenInTurnSkipsHiddenOnesAndNeedsTwoChildren) {
  for (const char* name : {"a.are", "b.are", "c.are", "d.are", "e.are"}) Open(name);
  std::vector<TMDIChild*> children = Children();
  ASSERT_EQ(children.size(), 5u);
  TMDIChild *a = children[0], *b = children[1], *c = children[2], *d = children[3], *e = children[4];
  c->GetSubWindow()->hide();
  b->GetSubWindow()->showMinimized();
  // The stack follows the activation.
  for (TMDIChild* child : {a, b, d, e}) app->client->ActivateChild(*child);
  Pump();
  ASSERT_TRUE(b->GetSubWindow()->isMinimized());
  const std::vector<TMDIChild*> stack{e, d, b, a};
  ASSERT_EQ(app->client->GetStackedChildren(), stack);
  // A key pressed anywhere in the frame. Twice round each way: Ctrl+F6
  // reaches the children from the top down, Ctrl+Shift+F6 from the bottom up.
  QWidget* area = app->client->GetHandle();
  const Qt::KeyboardModifiers next = Qt::ControlModifier, previous = Qt::ControlModifier | Qt::ShiftModifier;
  const size_t n = stack.size();
  // The first 2n presses go forward and activate stack[i % n]: with n = 4, press 1 gives d and
  // press 4 gives e again; the backward ones activate stack[(n - i % n) % n]: press 9 gives index
  // 3, a, and press 12 gives index 0, e.
  for (size_t i = 1; i <= 4 * n; ++i) {
    bool forward = i <= 2 * n;
    Key(area, Qt::Key_F6, forward ? next : previous);
    Pump();
    TMDIChild* now = app->client->GetActiveMDIChild();
    EXPECT_EQ(now, stack[forward ? i % n : (n - i % n) % n]) << "press " << i << ": " << (now ? Caption(now) : "none");
    // Taking a minimised child in turn leaves it minimised, and the hidden child is never shown.
    EXPECT_TRUE(b->GetSubWindow()->isMinimized());
    EXPECT_TRUE(c->GetSubWindow()->isHidden());
  }
  // Cycling does not reorder the stack: after the full rounds it reads as before.
  EXPECT_EQ(app->client->GetStackedChildren(), stack);
  // With one child, or none, the keys change nothing.
  for (TMDIChild* child : {a, b, c, e}) child->GetSubWindow()->close();
  Pump();
  ASSERT_EQ(Children(), std::vector<TMDIChild*>{d});
  for (Qt::KeyboardModifiers mods : {next, previous}) {
    Key(area, Qt::Key_F6, mods);
    Pump();
    EXPECT_EQ(app->client->GetActiveMDIChild(), d);
    EXPECT_FALSE(d->GetSubWindow()->isHidden());
  }
  d->GetSubWindow()->close();
  Pump();
  // With no child at all the key has nothing to act on.
  Key(area, Qt::Key_F6, next);
  EXPECT_TRUE(Children().empty());
}

namespace {

// Resource id of the panel's template, registered by RegisterPanel before any panel is made.
constexpr TResId kPanel = 9100;

// A dialog shown as a view inside its child.
class TTestPanel : public TDialog, public TView {
 public:
  TTestPanel(TDocument& doc) : TDialog(nullptr, kPanel), TView(doc) {}
  const char* GetViewName() const override { return "Control Panel"; }
  bool SetDocTitle(const std::string& docname, int index) override { return TDialog::SetDocTitle(docname, index); }
  // The panel may close only when both the dialog and the view allow it.
  bool CanClose() override { return TDialog::CanClose() && TView::CanClose(); }
};

// A child-style template of 160 by 90 dialog units with OK and Cancel; it must be registered
// before a panel is created from it.
void RegisterPanel() {
  TDialogTemplate t;
  t.id = kPanel;
  t.style = WS_CHILD;
  t.face = "Arial";
  t.cx = 160;
  t.cy = 90;
  t.controls = {{TControlKind::PushButton, 1, "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 60, 50, 14},
                {TControlKind::PushButton, 2, "Cancel", WS_TABSTOP, 70, 60, 50, 14}};
  arvel::RegisterDialogTemplate(t);
}

}  // namespace

TEST_F(FrameTest, ADialogViewSitsInAChildThatCannotBeMaximisedOrSized) {
  RegisterPanel();
  TDocTemplate panel("Area Files (*.are)", "*.are", "", "ARE", dtAutoDelete | dtHidden, "Control Panel",
                     [](TDocument*) { return new TTestDoc; }, [](TDocument& doc) { return new TTestPanel(doc); });
  TDocument* doc = Open("a.are");
  app->Manager().CreateView(*doc, &panel);
  Pump();
  ASSERT_EQ(Children().size(), 2u);
  TMDIChild* child = Children()[1];
  QMdiSubWindow* sub = child->GetSubWindow();
  // The panel's child has no maximise button and a fixed size, while the list view's child keeps
  // its maximise button.
  EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(Children()[0]->GetSubWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
  // Shrunk to the dialog: the dialog fills the child's client area.
  QWidget* dialog = child->GetClientWindow()->GetHandle();
  EXPECT_EQ(sub->widget(), dialog);
  // The dialog's size in pixels is its 160 by 90 dialog units put through MapDialogRect.
  EXPECT_EQ(dialog->size(), static_cast<TDialog*>(child->GetClientWindow())->MapDialogRect(0, 0, 160, 90).size());
  EXPECT_GE(sub->width(), dialog->width());
  // The sub-window's frame adds at most 20 pixels to the dialog's width.
  EXPECT_LE(sub->width(), dialog->width() + 20);
  EXPECT_EQ(Caption(child), "Control Panel - a.are:2");
  // Cancel destroys the panel's window: its child goes with it.
  static_cast<TDialog*>(child->GetClientWindow())->CmCancel();
  Pump();
  EXPECT_EQ(Children().size(), 1u);
  EXPECT_EQ(doc->ViewCount(), 1);
}

TEST_F(FrameTest, ADefaultPrinterChangeReachesTheProfileAndTheApplication) {
  TScriptedPrinterSystem printers;
  printers.Add("HP LaserJet 4", "winspool", "LPT1:").Add("Office", "CUPS", "office").SetDefault("HP LaserJet 4");
  TheLog().Clear();
  app->CheckDefaultPrinter();
  // The default printer is written to the profile as name, driver and port separated by commas,
  // with one log line per change.
  EXPECT_EQ(arvel::GetProfileString("windows", "device", ""), "HP LaserJet 4,winspool,LPT1:");
  EXPECT_EQ(TheLog().lines, (std::vector<std::string>{"profile windows"}));
  app->CheckDefaultPrinter();
  // An unchanged default writes and logs nothing.
  EXPECT_EQ(TheLog().lines.size(), 1u);
  printers.SetDefault("Office");
  app->CheckDefaultPrinter();
  EXPECT_EQ(arvel::GetProfileString("windows", "device", ""), "Office,CUPS,office");
  EXPECT_EQ(TheLog().lines.size(), 2u);
  printers.SetDefault("");
  app->CheckDefaultPrinter();
  // With no default printer the key is removed, so the given default comes back.
  EXPECT_EQ(arvel::GetProfileString("windows", "device", "none"), "none");
  EXPECT_EQ(TheLog().lines.size(), 3u);
}

namespace {

// Pairs of key and data recorded by the hook; cleared at the start of the test.
std::vector<std::pair<uintptr_t, intptr_t>> g_hooked;

// Records only HC_ACTION calls; returning 0 lets the key go on.
intptr_t RecordKey(int code, uintptr_t key, intptr_t data) {
  if (code == HC_ACTION) g_hooked.emplace_back(key, data);
  return 0;
}

}  // namespace

TEST_F(FrameTest, TheKeyboardHookSeesEveryKeyInTheMainLoopAndInDialogs) {
  g_hooked.clear();
  // A keyboard hook for the current thread only, with no module handle.
  HHOOK hook = SetWindowsHookEx(WH_KEYBOARD, RecordKey, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  Key(app->frame->GetHandle(), Qt::Key_A, Qt::NoModifier, "a");
  // One key gives two calls, a press and a release.
  ASSERT_EQ(g_hooked.size(), 2u);
  // The key parameter is the virtual key code, which for a letter is its upper-case character.
  EXPECT_EQ(g_hooked[0].first, uintptr_t('A'));
  EXPECT_GE(g_hooked[0].second, 0);  // a press
  EXPECT_LT(g_hooked[1].second, 0);  // a release: bit 31
  Open("a.are");
  arvel::test::ScriptedDialogs dialogs;
  dialogs.Expect(TViewTypeDialog::ResourceId, [](TDialogUser& user) {
    user.PressKey(Qt::Key_Down);
    user.Click(IDCANCEL);
  });
  Choose(CM_VIEWCREATE);
  // A key pressed inside the modal dialog reaches the hook too.
  EXPECT_GE(g_hooked.size(), 3u);
  EXPECT_EQ(g_hooked[2].first, uintptr_t(VK_DOWN));
  EXPECT_TRUE(UnhookWindowsHookEx(hook));
  // Unhooking a second time fails because the hook is already gone.
  EXPECT_FALSE(UnhookWindowsHookEx(hook));
  size_t seen = g_hooked.size();
  Key(app->frame->GetHandle(), Qt::Key_B, Qt::NoModifier, "b");
  // After unhooking, no further keys are recorded.
  EXPECT_EQ(g_hooked.size(), seen);
}

TEST(TickCountTest, MovesInStepsOfAWindowsTick) {
  for (int i = 0; i < 20; ++i) {
    uint32_t tick = GetTickCount();
    // Every value is a whole number of 1/64 s, rounded down to milliseconds.
    uint64_t ticks = (static_cast<uint64_t>(tick) * 64 + 63) / 1000;
    EXPECT_EQ(static_cast<uint32_t>(ticks * 1000 / 64), tick);
  }
  uint32_t now = 4711;
  // The source replaces the clock and captures now by reference, so each change to it shows at
  // once; the previous source is restored at the end.
  auto previous = arvel::SetTickSource([&] { return now; });
  EXPECT_EQ(GetTickCount(), 4711u);
  now = 4727;
  EXPECT_EQ(GetTickCount(), 4727u);
  arvel::SetTickSource(previous);
}

TEST_F(FrameTest, AKeyFromTheWindowSystemPassesThePreTranslationAfterTheFocusMovedUpToAParent) {
  Open("a.are");
  QWidget* main = app->frame->GetHandle();
  main->activateWindow();
  // Activation can take several passes of the event loop, so it is waited for up to 100 times.
  for (int i = 0; i < 100 && !main->isActiveWindow(); ++i) QApplication::processEvents();
  ASSERT_TRUE(main->isActiveWindow());
  QWidget* view = ActiveListView()->GetHandle();
  view->setFocus();
  QTest::keyClick(main->windowHandle(), Qt::Key_Down);
  // The child's frame takes the focus (as when it is minimised): each new
  // key is seen once more.
  QWidget* child = app->client->GetActiveMDIChild()->GetSubWindow();
  // Focus moves to the child's sub-window, a parent of the view.
  child->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), child);
  for (int i = 0; i < 2; ++i) {
    TheLog().Clear();
    QTest::keyClick(main->windowHandle(), Qt::Key_Down);
    // Each press gives exactly one log line, so the key is pre-translated once and not again on
    // its way up from the child's frame.
    EXPECT_EQ(TheLog().lines, std::vector<std::string>{"message key 40"});
  }
}

TEST_F(FrameTest, ThePreTranslationSeesMouseMovesAndKeysAndMayConsumeThem) {
  Open("a.are");
  std::vector<std::string> seen;
  // Consumes every mouse move and every F1 key-down, recording whether Shift was held as
  // GetKeyState reports it for that message.
  app->consume = [&](MSG& msg) {
    if (msg.message == WM_MOUSEMOVE) {
      seen.push_back("move");
      return true;  // the windows never see it
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_F1) {
      seen.push_back(GetKeyState(VK_SHIFT) < 0 ? "shift+F1" : "F1");
      return true;
    }
    return false;
  };
  QWidget* view = ActiveListView()->GetHandle();
  KeySpy spy;
  view->installEventFilter(&spy);
  Key(view, Qt::Key_F1, Qt::ShiftModifier);
  Key(view, Qt::Key_F1);
  EXPECT_EQ(seen, (std::vector<std::string>{"shift+F1", "F1"}));
  // Both F1 presses were consumed, so the view saw none; Escape is not consumed and reaches it.
  EXPECT_EQ(spy.presses, 0);
  Key(view, Qt::Key_Escape);
  EXPECT_EQ(spy.presses, 1);
  view->removeEventFilter(&spy);

  // A move over the tool bar, consumed before the bar hears of it.
  QWidget* frame = app->frame->GetHandle();
  TGadget* open = app->toolBar->GadgetWithId(CM_FILEOPEN);
  QPoint at = app->toolBar->GetHandle()->mapTo(frame, open->GetBounds().ToQt().center());
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(frame->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // Sent to the frame's window handle, so the move comes in as from the window system and meets
  // the pre-translation before any widget.
  QCoreApplication::sendEvent(frame->windowHandle(), &move);
  EXPECT_EQ(seen.back(), "move");
  // The consumed move never reached the tool bar, so no hint shows.
  EXPECT_EQ(app->statusBar->GetMessageText(), "");
  // With consume cleared, the same move reaches the tool bar and shows its hint.
  app->consume = nullptr;
  QMouseEvent again(QEvent::MouseMove, QPointF(at), QPointF(frame->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(frame->windowHandle(), &again);
  EXPECT_EQ(app->statusBar->GetMessageText(), "Opens an existing zone");
}
