// The list views inside an MDI frame: each in a child named after it, the
// Edit and Search commands enabled and carried out by the active view, the
// keys and the double click that reach them, and the closing of the last
// view of a changed area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "app/list_views/help_list_view.h"
#include "app/list_views/mob_reset_list_view.h"
#include "app/list_views/mobile_list_view.h"
#include "app/list_views/object_list_view.h"
#include "app/list_views/reset_list_view.h"
#include "app/list_views/room_list_view.h"
#include "app/list_views/shop_list_view.h"
#include "app/shell/app_commands.h"
#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "framework/core/doc_template.h"
#include "framework/gui/accel_table.h"
#include "framework/gui/application.h"
#include "framework/gui/commands.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/frame/decorated_mdi_frame.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/frame/mdi_client.h"
#include "framework/gui/frame/mdi_doc_manager.h"
#include "tests/area/item_test_support.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/qt_events.h"
#include "tests/support/test_support.h"

namespace arvel::test {
namespace {

// Registered by the app and loaded by the frame; both uses must name the same id.
constexpr TResId kAccel = 9301;

// Builds an area-file template for one list view. The caller owns the result.
template <class View>
TDocTemplate* ListTemplate(long flags) {
  return new TDocTemplate(
      "Area Files (*.are)", "*.are", "", "ARE", dtAutoDelete | dtAutoOpen | dtUpdateDir | dtOverwritePrompt | flags,
      View::StaticName(), [](TDocument* parent) { return new TAreaDocument(parent); },
      [](TDocument& doc) -> TView* { return new View(static_cast<TAreaDocument&>(doc)); });
}

// A frame with the seven list views' templates, the rooms list first.
class TListFrameApp : public TApplication {
 public:
  // Only the rooms template lacks dtHidden, and opening a file makes its rooms view the active
  // one. The vector owns the templates, while the manager only gets references.
  TListFrameApp() : TApplication("ARVEL") {
    templates.emplace_back(ListTemplate<TRoomListView>(0));
    templates.emplace_back(ListTemplate<TObjectListView>(dtHidden));
    templates.emplace_back(ListTemplate<TMobileListView>(dtHidden));
    templates.emplace_back(ListTemplate<THelpListView>(dtHidden));
    templates.emplace_back(ListTemplate<TShopListView>(dtHidden));
    templates.emplace_back(ListTemplate<TResetListView>(dtHidden));
    templates.emplace_back(ListTemplate<TMobResetListView>(dtHidden));
    auto* manager = new TMDIDocManager(dmMDI | dmMenu, this);
    for (auto& tpl : templates) manager->AddTemplate(*tpl);
    SetDocManager(manager);
    // Shift+Del cuts, Ctrl+Ins copies, F3 finds next, Enter edits and Ins adds.
    RegisterAccelTemplate(TAccelTemplate{kAccel,
                                         {{FVIRTKEY | FSHIFT, VK_DELETE, CM_EDITCUT},
                                          {FVIRTKEY | FCONTROL, VK_INSERT, CM_EDITCOPY},
                                          {FVIRTKEY, VK_F3, CM_EDITFINDNEXT},
                                          {FVIRTKEY | FNOINVERT, VK_RETURN, CM_EDITITEM},
                                          {FVIRTKEY | FNOINVERT, VK_INSERT, CM_EDITADD}}});
  }
  // The frame is deleted first, with MainWindow left null, and then the doc manager is dropped.
  // The templates vector is destroyed after this body, so both go while the templates still exist.
  ~TListFrameApp() override {
    delete std::exchange(MainWindow, nullptr);
    SetDocManager(nullptr);
  }
  void InitMainWindow() override {
    client = new TMDIClient;
    frame = new TDecoratedMDIFrame("ARVEL", 0, *client, true);
    frame->SetAcceleratorTable(kAccel);
    // At 800 by 560 each child has room for its list, which the first test checks is wider than 50
    // pixels.
    frame->Attr.W = 800;
    frame->Attr.H = 560;
    SetMainWindow(frame);
  }
  // The cast holds because the constructor installs a TMDIDocManager.
  TMDIDocManager& Manager() { return *static_cast<TMDIDocManager*>(GetDocManager()); }

  std::vector<std::unique_ptr<TDocTemplate>> templates;
  TMDIClient* client = nullptr;
  TDecoratedMDIFrame* frame = nullptr;
};


// Sends a press and then a release synchronously to the widget, as one keystroke.
void Key(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QCoreApplication::sendEvent(target, &release);
}

// Sends press, release, double click and release to the viewport at the centre of the row. No
// button is held in the release events.
void DoubleClick(QListWidget* list, int row) {
  QPoint at = list->visualItemRect(list->item(row)).center();
  QWidget* port = list->viewport();
  QPointF global(port->mapToGlobal(at));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(port, &event);
  }
}

// Rooms and mobiles only: its helps, shops and resets lists are empty.
const char* const kSmallArea =
    "#AREA\t{ 1 50} Small~\n"
    "#MOBILES\n#3000\nguard~\nthe guard~\nA guard stands here.\n~\nHe looks tough.\n~\n1 0 0 S\n"
    "10 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n#0\n"
    "#ROOMS\n#3001\nThe Hall~\nA big hall.\n~\n30 0 0\nS\n#3002\nThe Yard~\nAn open yard.\n~\n30 0 1\nS\n#0\n"
    "#$\n";

// Each test builds a fresh app in a temporary current directory, with the scripted services and
// dialogs in place before the app exists.
class ListFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<TListFrameApp>();
    app->InitInstance();
    // Pump runs after each step that creates or closes windows, so the test sees the result.
    Pump();
  }
  void TearDown() override {
    app.reset();
    Pump();
  }
  // Writes the text to a file in the temporary directory and opens it through the manager. The
  // result is null if the opened document is not a TAreaDocument.
  TAreaDocument* Open(const std::string& name, const std::string& text) {
    std::string path = dir.File(name);
    WriteFile(path, text);
    auto* doc = dynamic_cast<TAreaDocument*>(app->Manager().OpenPath(path));
    Pump();
    return doc;
  }
  // Adds the view of template `index` (Add List) to the document.
  TAreaListView* AddView(TAreaDocument& doc, size_t index) {
    // The index follows the template order: 0 rooms, 1 objects, 2 mobiles, 3 helps, 4 shops, 5
    // resets, 6 mob resets.
    TView* view = app->Manager().CreateView(doc, app->templates[index].get());
    Pump();
    return dynamic_cast<TAreaListView*>(view);
  }
  // Null when no child is active or when its client is not a list view.
  TAreaListView* ActiveView() {
    TMDIChild* child = app->client->GetActiveMDIChild();
    return child ? dynamic_cast<TAreaListView*>(child->GetClientWindow()) : nullptr;
  }
  static TMDIChild* ChildOf(TAreaListView& view) { return dynamic_cast<TMDIChild*>(view.GetParent()); }
  bool Enabled(int id) { return app->frame->IsCommandEnabled(id); }
  std::vector<bool> Enabling() {
    std::vector<bool> state;
    for (int id : kEditCommands) state.push_back(Enabled(id));
    return state;
  }

  // The order of Enabling's flags: Edit, Copy, Cut, Delete, Add, Find, Find next.
  static constexpr int kEditCommands[] = {CM_EDITITEM, CM_EDITCOPY,     CM_EDITCUT,    CM_EDITDELETE,
                                          CM_EDITADD,  CM_EDITFIND, CM_EDITFINDNEXT};
  TempDir dir;
  // Declared after dir, so dir exists first and relative paths resolve into it for the whole test.
  ScopedCurrentDir here{dir.path()};
  ScriptedServices services;
  ScriptedDialogs dialogs;
  std::unique_ptr<TListFrameApp> app;
};

TEST_F(ListFrameTest, EveryViewOpensInAChildNamedAfterItWithItsLines) {
  TAreaDocument* doc = Open("keep.are", kItemArea);
  ASSERT_NE(doc, nullptr);
  TAreaListView* rooms = ActiveView();
  ASSERT_NE(rooms, nullptr);
  EXPECT_STREQ(rooms->GetViewName(), "Rooms");
  // Adds the six other views in template order, each of which becomes a child.
  for (size_t i = 1; i < app->templates.size(); ++i) ASSERT_NE(AddView(*doc, i), nullptr) << i;
  std::vector<std::string> captions;
  for (TMDIChild* child : app->client->GetMDIChildren()) {
    auto* view = dynamic_cast<TAreaListView*>(child->GetClientWindow());
    ASSERT_NE(view, nullptr);
    captions.push_back(FromQt(child->GetSubWindow()->windowTitle()));
    EXPECT_GT(view->GetCount(), 0) << view->GetViewName();
    EXPECT_EQ(view->GetSelIndex(), 0) << view->GetViewName();
    // The child sizes the list to its client area.
    EXPECT_GT(view->GetHandle()->width(), 50);
  }
  // Each caption is the view's name, then the file name, then a number counting the document's
  // views from 1.
  EXPECT_EQ(captions, (std::vector<std::string>{"Rooms - keep.are:1", "Objects - keep.are:2", "Mobiles - keep.are:3",
                                                 "Helps - keep.are:4", "Shops - keep.are:5", "Resets - keep.are:6",
                                                 "Mob Resets - keep.are:7"}));
}

TEST_F(ListFrameTest, TheEditCommandsFollowTheActiveViewAndItsSelection) {
  // Without a view nothing answers them.
  EXPECT_EQ(Enabling(), std::vector<bool>(7, false));

  TAreaDocument* doc = Open("small.are", kSmallArea);
  ASSERT_NE(doc, nullptr);
  TAreaListView* rooms = ActiveView();
  ASSERT_NE(rooms, nullptr);
  // In the rooms list with a row selected, all seven commands are enabled.
  EXPECT_EQ(Enabling(), std::vector<bool>(7, true));

  // An empty list: only Add, Find and Find next.
  TAreaListView* helps = AddView(*doc, 3);
  ASSERT_EQ(ActiveView(), helps);
  EXPECT_EQ(Enabling(), (std::vector<bool>{false, false, false, false, true, true, true}));

  // Back to the rooms: their selection decides again.
  app->client->ActivateChild(*ChildOf(*rooms));
  Pump();
  ASSERT_EQ(ActiveView(), rooms);
  EXPECT_EQ(Enabling(), std::vector<bool>(7, true));
  // With no selection, the rooms list is enabled like the empty list.
  rooms->SetSelIndex(-1);
  EXPECT_EQ(Enabling(), (std::vector<bool>{false, false, false, false, true, true, true}));
}

TEST_F(ListFrameTest, TheFramesCommandsReachTheActiveViewOnly) {
  TAreaDocument* first = Open("small.are", kSmallArea);
  TAreaDocument* second = Open("keep.are", kItemArea);
  ASSERT_TRUE(first && second);
  // Index 2 is the mobiles template; the new view of the second document becomes the active one.
  TAreaListView* mobiles = AddView(*second, 2);
  ASSERT_EQ(ActiveView(), mobiles);
  // Delete removes the selected row from the second area only. The first area keeps its one mobile
  // and two rooms.
  mobiles->SetSelIndex(1);
  app->frame->SendCommand(CM_EDITDELETE);
  EXPECT_EQ(second->TheMobiles.size(), 1u);
  EXPECT_EQ(first->TheMobiles.size(), 1u);
  EXPECT_EQ(first->TheRooms.size(), 2u);
  EXPECT_EQ(mobiles->GetCount(), 1);

  app->frame->SendCommand(CM_EDITCOPY);
  // rfind at position 0 checks that the copied text starts with the record line #3000.
  EXPECT_EQ(services.clipboard.rfind("#3000\r\n", 0), 0u) << services.clipboard;
}

TEST_F(ListFrameTest, EnterADoubleClickAndInsReachTheViewsEditor) {
  std::vector<std::pair<int, int>> edits;
  // While this registration lives, room edits come to this lambda, which records the index and
  // answers Cancel.
  TEditorRegistration editor(RecordKind::Rooms, [&](TAreaDocument&, int index, TMercObj*) {
    edits.push_back({RecordKind::Rooms, index});
    return IDCANCEL;
  });
  ASSERT_NE(Open("small.are", kSmallArea), nullptr);
  TAreaListView* rooms = ActiveView();
  ASSERT_NE(rooms, nullptr);
  auto* list = dynamic_cast<QListWidget*>(rooms->GetHandle());
  ASSERT_NE(list, nullptr);

  rooms->SetSelIndex(1);
  Key(list, Qt::Key_Return);
  Key(list, Qt::Key_Insert);
  DoubleClick(list, 0);
  // Enter edits the selected row 1, Ins adds and passes -1, and the double click edits row 0 and
  // selects it.
  EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{
                       {RecordKind::Rooms, 1}, {RecordKind::Rooms, -1}, {RecordKind::Rooms, 0}}));
  EXPECT_EQ(rooms->GetSelIndex(), 0);
}

TEST_F(ListFrameTest, ClosingTheLastViewOfAChangedAreaAsksToSaveIt) {
  TAreaDocument* doc = Open("small.are", kSmallArea);
  ASSERT_NE(doc, nullptr);
  TAreaListView* rooms = ActiveView();
  TAreaListView* helps = AddView(*doc, 3);
  ASSERT_TRUE(rooms && helps);
  // The document is marked changed, so closing its last view must ask.
  doc->SetDirty();
  // Beside another view: no question.
  ChildOf(*helps)->EvClose();
  Pump();
  EXPECT_EQ(app->client->GetMDIChildren().size(), 1u);
  // The last one asks; Cancel keeps it open.
  services.AnswerBox(IDCANCEL, "The document has been changed.\n\nDo you want to save the changes?");
  ChildOf(*rooms)->EvClose();
  Pump();
  ASSERT_EQ(app->client->GetMDIChildren().size(), 1u);
  // Answered No: the changes are dropped, and both the child and the document close.
  services.AnswerBox(IDNO);
  ChildOf(*rooms)->EvClose();
  Pump();
  EXPECT_TRUE(app->client->GetMDIChildren().empty());
  EXPECT_TRUE(app->Manager().GetDocuments().empty());
}

}  // namespace
}  // namespace arvel::test
