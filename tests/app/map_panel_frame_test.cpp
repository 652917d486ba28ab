// The map view and the control panel in MDI children of a frame, on the
// Midgaard area: opening, walking, the panel's actions reaching the map, the
// closing of both, and screenshots of each for review.
#include <QDir>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <utility>

#include "app/control_panel/pandel_dialog.h"
#include "app/map_view/map_view.h"
#include "area/area_app.h"
#include "framework/core/doc_template.h"
#include "framework/gui/application.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/frame/decorated_mdi_frame.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/frame/mdi_client.h"
#include "framework/gui/frame/mdi_doc_manager.h"
#include "framework/gui/input_dialog.h"
#include "tests/app/map_panel_test_support.h"
#include "tests/support/layout_check.h"

namespace arvel::test {
namespace {

constexpr long kTemplateFlags = dtAutoDelete | dtAutoOpen | dtUpdateDir | dtOverwritePrompt;

TDocument* NewArea(TDocument* parent) { return new TAreaDocument(parent); }

// A frame whose area files open in a map view, with the control panel added
// as Add List adds it.
class MapPanelApp : public TApplication {
 public:
  MapPanelApp()
      : TApplication("ARVEL"),
        map("Area Files (*.are)", "*.are", "", "ARE", kTemplateFlags, "Map", &NewArea,
            [](TDocument& doc) -> TView* { return new TMapView(static_cast<TAreaDocument&>(doc)); }),
        panel("Area Files (*.are)", "*.are", "", "ARE", kTemplateFlags | dtHidden, "Control Panel", &NewArea,
              [](TDocument& doc) -> TView* { return new TPandelDialog(static_cast<TAreaDocument&>(doc), 23012); }) {
    auto* manager = new TMDIDocManager(dmMDI | dmMenu, this);
    manager->AddTemplate(map);
    manager->AddTemplate(panel);
    SetDocManager(manager);
  }
  ~MapPanelApp() override {
    delete std::exchange(MainWindow, nullptr);
    SetDocManager(nullptr);
  }
  void InitMainWindow() override {
    client = new TMDIClient;
    frame = new TDecoratedMDIFrame("ARVEL", 0, *client, false);
    frame->Attr.W = 1000;
    frame->Attr.H = 700;
    SetMainWindow(frame);
  }
  TMDIDocManager& Manager() { return *static_cast<TMDIDocManager*>(GetDocManager()); }

  TDocTemplate map;
  TDocTemplate panel;
  TMDIClient* client = nullptr;
  TDecoratedMDIFrame* frame = nullptr;
};

class MapPanelFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<MapPanelApp>();
    app->InitInstance();
    Pump();
  }
  void TearDown() override {
    app.reset();
    Pump();
  }

  TAreaDocument* OpenMidgaard() {
    auto* doc = dynamic_cast<TAreaDocument*>(app->Manager().OpenPath(CorpusDir() + "/merc-2.1/midgaard.are"));
    Pump();
    return doc;
  }
  std::vector<TMDIChild*> Children() { return app->client->GetMDIChildren(); }
  template <class View>
  View* ViewIn(size_t child) {
    auto children = Children();
    return child < children.size() ? dynamic_cast<View*>(children[child]->GetClientWindow()) : nullptr;
  }
  static void Save(QWidget* widget, const std::string& file) {
    QDir().mkpath(ARVEL_BINARY_DIR "/screenshots");
    QPixmap shot = widget->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromStdString(std::string(ARVEL_BINARY_DIR "/screenshots/") + file)));
  }

  TAreaApp areaApp{TAreaApp::MercMode};
  ScriptedServices services;
  ScriptedDialogs dialogs;
  std::unique_ptr<MapPanelApp> app;
};

TEST_F(MapPanelFrameTest, TheMapAndThePanelWorkOnMidgaardInTheirChildren) {
  TAreaDocument* doc = OpenMidgaard();
  ASSERT_NE(doc, nullptr);
  TMapView* map = ViewIn<TMapView>(0);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(arvel::FromQt(Children()[0]->GetSubWindow()->windowTitle()), "Map - midgaard.are");

  // The list holds every room; the first is current.
  TListBox* list = map->GetRoomList();
  ASSERT_EQ(static_cast<size_t>(list->GetCount()), doc->TheRooms.size());
  EXPECT_EQ(list->GetString(0), "#3001: The Temple Of Midgaard");
  EXPECT_EQ(map->GetCurrentRoom()->vnum, 3001);
  // South to the temple square, by a click on its cell.
  SendClick(map->GetHandle(), QPoint(150, 210));
  EXPECT_EQ(map->GetCurrentRoom()->vnum, 3005);
  EXPECT_EQ(list->GetSelIndex(), doc->GetIndexFromRoom(map->GetCurrentRoom()));

  // Add List: the control panel, in a child that cannot be maximised.
  app->Manager().CreateView(*doc, &app->panel);
  Pump();
  ASSERT_EQ(Children().size(), 2u);
  auto* panel = ViewIn<TPandelDialog>(1);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Children()[1]->GetSubWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);
  TDialogUser user(*panel, dialogs);
  EXPECT_EQ(user.Text(TPandelDialog::kName), doc->name);

  // Renumbering reaches the map: its list shows the new vnums.
  dialogs.Expect(TInputDialog::ResourceId, [](TDialogUser& prompt) {
    prompt.Type(TInputDialog::ID_INPUT, "5000");
    prompt.Click(IDOK);
  });
  user.Click(TPandelDialog::kRenumber);
  EXPECT_EQ(list->GetString(0), "#5000: The Temple Of Midgaard");
  EXPECT_EQ(list->GetSelIndex(), 0);
  EXPECT_EQ(map->GetCurrentRoom()->vnum, 5000 + doc->GetIndexFromRoom(map->GetCurrentRoom()));
  EXPECT_TRUE(doc->IsDirty());

  // The baker, level 23, grows by 3.
  TMobile* baker = doc->TheMobiles[1];
  ASSERT_EQ(baker->short_descr, "the baker");
  ASSERT_EQ(baker->level, 23);
  user.Click(TPandelDialog::kStronger);
  EXPECT_EQ(baker->level, 26);

  user.Click(TPandelDialog::kToClipboard);
  EXPECT_EQ(services.clipboard.rfind(doc->TheMobiles[0]->description, 0), 0u);
  EXPECT_NE(services.clipboard.find("The Temple Of Midgaard\r\nYou are in the southern end"), std::string::npos);

  // OK renames the area and closes the panel's child.
  user.Type(TPandelDialog::kName, "{ 1 50} Midgaard, renumbered");
  user.Click(IDOK);
  Pump();
  EXPECT_EQ(doc->name, "{ 1 50} Midgaard, renumbered");
  EXPECT_EQ(Children().size(), 1u);

  // The map, now the area's last view, asks to save the changed area.
  services.AnswerBox(IDNO, "The document has been changed.\n\nDo you want to save the changes?");
  Children()[0]->EvClose();
  Pump();
  EXPECT_TRUE(Children().empty());
  EXPECT_TRUE(app->Manager().GetDocuments().empty());
}

TEST_F(MapPanelFrameTest, ScreenshotsOfTheMapAndThePanel) {
  TAreaDocument* doc = OpenMidgaard();
  ASSERT_NE(doc, nullptr);
  TMapView* map = ViewIn<TMapView>(0);
  ASSERT_NE(map, nullptr);
  Children()[0]->GetSubWindow()->resize(720, 330);
  Pump();
  SendClick(map->GetHandle(), QPoint(150, 210));  // the temple square, with five exits
  Pump();
  ASSERT_EQ(map->GetCurrentRoom()->vnum, 3005);
  QListWidget* list = dynamic_cast<QListWidget*>(map->GetRoomList()->GetHandle());
  EXPECT_EQ(list->geometry().left(), 300);
  EXPECT_EQ(list->geometry().right() + 1, map->GetHandle()->width());
  Save(map->GetHandle(), "map_view_midgaard.png");
  // The icon strips, three times their size: room flags above, sectors below.
  QImage flags = arvel::LoadBitmapResource(TMapView::kRoomFlagsBitmap);
  QImage sectors = arvel::LoadBitmapResource(TMapView::kSectorTypesBitmap);
  QImage strips(flags.width() * 3 + 8, 2 * 16 * 3 + 12, QImage::Format_RGB32);
  strips.fill(Qt::lightGray);
  {
    QPainter p(&strips);
    p.drawImage(QRect(4, 4, flags.width() * 3, 48), flags);
    p.drawImage(QRect(4, 56, sectors.width() * 3, 48), sectors);
  }
  EXPECT_TRUE(strips.save(QString(ARVEL_BINARY_DIR "/screenshots/map_view_icons.png")));

  app->Manager().CreateView(*doc, &app->panel);
  Pump();
  auto* panel = ViewIn<TPandelDialog>(1);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(LayoutProblems(*panel), "");
  SaveScreenshot(*panel, "control_panel.png");
  Save(Children()[1]->GetSubWindow(), "control_panel_child.png");
}

}  // namespace
}  // namespace arvel::test
