// Window, Tile and Cascade in the program, and where a new child opens, with
// Midgaard in several views and the control panel, at two sizes of the main
// window: the main window keeps its size, every child stands inside the
// client area, the control panel keeps its size, and no child is made too
// small to show what it shows.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <string>
#include <vector>

#include "app/control_panel/pandel_dialog.h"
#include "app/map_view/map_view.h"
#include "app/shell/doc_templates.h"
#include "framework/gui/commands.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/view_type_dialog.h"
#include "tests/app/shell_test_support.h"

namespace arvel::test {
namespace {

struct Size {
  int width, height;
};
// A main window as on a large screen and as on a small one.
const Size kFrameSizes[] = {{1200, 825}, {800, 560}};

class WindowArrangementTest : public ShellTest, public ::testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    Frame().GetHandle()->resize(GetParam().width, GetParam().height);
    Pump();
  }
  QMdiArea& Area() { return *app->mdiClient->GetArea(); }
  QRect Client() { return Area().viewport()->rect(); }
  QSize FrameSize() { return Frame().GetHandle()->size(); }
  // Window, Add List with the view type at `index` (8: the control panel).
  void AddList(int index) {
    ScriptedDialogs dialogs;
    dialogs.Expect(TViewTypeDialog::ResourceId, [&](TDialogUser& user) {
      user.Select(TViewTypeDialog::ID_VIEWLIST, index);
      user.Click(IDOK);
    });
    Choose(CM_VIEWCREATE);
  }
  // Midgaard in its rooms list, then objects, mobiles, helps, shops, resets,
  // mobile resets, the map and the control panel.
  void OpenMidgaardEverywhere() {
    ASSERT_NE(Manager().OpenPath(CorpusDir() + "/merc-2.1/midgaard.are"), nullptr);
    Pump();
    for (int index = 1; index <= 8; ++index) AddList(index);
    ASSERT_EQ(Children().size(), 9u);
  }
  QMdiSubWindow* Sub(TMDIChild* child) { return child->GetSubWindow(); }
  bool IsPanel(TMDIChild* child) { return dynamic_cast<TPandelDialog*>(child->GetClientWindow()) != nullptr; }
  bool IsMap(TMDIChild* child) { return dynamic_cast<TMapView*>(child->GetClientWindow()) != nullptr; }
  TMDIChild* Panel() {
    for (TMDIChild* child : Children())
      if (IsPanel(child)) return child;
    return nullptr;
  }
  // Every child that fits in the client area stands wholly inside it.
  void ExpectInside() {
    for (TMDIChild* child : Children()) {
      QRect g = Sub(child)->geometry();
      if (g.width() > Client().width() || g.height() > Client().height()) continue;
      EXPECT_TRUE(Client().contains(g)) << Caption(child) << " at " << Describe(g);
    }
  }
  // The map shows its whole grid and the room list beside it.
  void ExpectMapUsable() {
    for (TMDIChild* child : Children()) {
      if (!IsMap(child)) continue;
      QWidget* view = child->GetClientWindow()->GetHandle();
      EXPECT_GE(view->width(), TMapView::xRight[2] + 10) << Describe(Sub(child)->geometry());
      EXPECT_GE(view->height(), TMapView::MapArea.bottom) << Describe(Sub(child)->geometry());
    }
  }
  static std::string Caption(TMDIChild* child) { return FromQt(child->GetSubWindow()->windowTitle()); }
  static std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  }
};

TEST_P(WindowArrangementTest, ANewChildOpensInsideTheClientArea) {
  OpenMidgaardEverywhere();
  EXPECT_EQ(FrameSize(), QSize(GetParam().width, GetParam().height));
  ExpectInside();
  // More rooms lists of the area: each new one inside too.
  for (int i = 0; i < 8; ++i) AddList(0);
  ExpectInside();
}

TEST_P(WindowArrangementTest, TileKeepsTheMainWindowAndThePanelsSizeAndSharesTheRest) {
  OpenMidgaardEverywhere();
  QSize frame = FrameSize();
  QSize panel = Sub(Panel())->size();
  Choose(CM_TILECHILDREN);
  EXPECT_EQ(FrameSize(), frame);
  EXPECT_EQ(Sub(Panel())->size(), panel);
  ExpectInside();
  ExpectMapUsable();
  // The list views share the rest of the client area: none covers the
  // panel, nor, where there is room for them, another.
  QRect panelAt = Sub(Panel())->geometry();
  std::vector<QRect> lists, others;
  for (TMDIChild* child : Children()) {
    if (IsPanel(child)) continue;
    others.push_back(Sub(child)->geometry());
    if (!IsMap(child)) lists.push_back(Sub(child)->geometry());
  }
  for (size_t i = 0; i < lists.size(); ++i) {
    EXPECT_FALSE(lists[i].intersects(panelAt)) << Describe(lists[i]);
    if (GetParam().width < 1200) continue;
    for (size_t j = i + 1; j < lists.size(); ++j)
      EXPECT_FALSE(lists[i].intersects(lists[j])) << Describe(lists[i]) << " and " << Describe(lists[j]);
  }
  // Together the others fill the rest of the client area's width.
  int right = 0;
  for (const QRect& r : others) right = std::max(right, r.right() + 1);
  EXPECT_GE(right, Client().width() - static_cast<int>(others.size()));
}

TEST_P(WindowArrangementTest, CascadeGivesEveryChildOneUsableSize) {
  OpenMidgaardEverywhere();
  QSize frame = FrameSize();
  QSize panel = Sub(Panel())->size();
  Choose(CM_TILECHILDREN);  // first somewhere else
  Choose(CM_CASCADECHILDREN);
  EXPECT_EQ(FrameSize(), frame);
  EXPECT_EQ(Sub(Panel())->size(), panel);
  ExpectMapUsable();
  // The list views all have the size of the client area less the cascade's
  // steps: large, and the same for each.
  std::vector<QSize> sizes;
  std::vector<QPoint> places;
  for (TMDIChild* child : Children()) {
    if (IsPanel(child) || IsMap(child)) continue;
    sizes.push_back(Sub(child)->size());
    places.push_back(Sub(child)->pos());
  }
  ASSERT_EQ(sizes.size(), 7u);
  for (const QSize& size : sizes) EXPECT_EQ(size, sizes[0]);
  EXPECT_GE(sizes[0].width(), Client().width() / 2);
  EXPECT_GE(sizes[0].height(), Client().height() / 2);
  EXPECT_LE(sizes[0].width(), Client().width());
  EXPECT_LE(sizes[0].height(), Client().height());
  // Each one a step from the top left corner, the steps going down and
  // right together, and each one inside the client area.
  for (const QPoint& p : places) EXPECT_EQ(p.x(), p.y());
  ExpectInside();
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowArrangementTest, ::testing::ValuesIn(kFrameSizes),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace arvel::test
