// Window, Tile and Cascade in the program, and where a new child opens, with
// Midgaard in several views and the control panel, at two sizes of the main
// window: the main window keeps its size, every child stands inside the
// client area, the control panel keeps its size, a tiled child covers no
// other, a cascaded one is not made too small to show what it shows, and
// children outside a client area that shrank are reached by scrolling it.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <string>
#include <vector>

#include "app/control_panel/pandel_dialog.h"
#include "app/map_view/map_view.h"
#include "app/shell/doc_templates.h"
#include "framework/gui/commands.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/frame/frame_widgets.h"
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
  // No two children overlap.
  void ExpectNoOverlap() {
    std::vector<TMDIChild*> children = Children();
    for (size_t i = 0; i < children.size(); ++i)
      for (size_t j = i + 1; j < children.size(); ++j) {
        QRect a = Sub(children[i])->geometry(), b = Sub(children[j])->geometry();
        EXPECT_FALSE(a.intersects(b)) << Caption(children[i]) << " at " << Describe(a) << " and "
                                      << Caption(children[j]) << " at " << Describe(b);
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
  ExpectNoOverlap();
  // Together the others fill the rest of the client area's width.
  std::vector<QRect> others;
  for (TMDIChild* child : Children())
    if (!IsPanel(child)) others.push_back(Sub(child)->geometry());
  int right = 0;
  for (const QRect& r : others) right = std::max(right, r.right() + 1);
  EXPECT_GE(right, Client().width() - static_cast<int>(others.size()));
}

TEST_P(WindowArrangementTest, TileGivesEveryChildATileOfItsOwnThatNoOtherCovers) {
  // The views added to the rooms list, by their place in Add List: the map
  // alone, the map with the panel and three lists, and every view.
  const std::vector<std::vector<int>> sets = {{7}, {8, 1, 2, 3, 7}, {1, 2, 3, 4, 5, 6, 7, 8}};
  for (const std::vector<int>& added : sets) {
    SCOPED_TRACE(std::to_string(added.size() + 1) + " views");
    Choose(CM_CLOSECHILDREN);
    ASSERT_TRUE(Children().empty());
    ASSERT_NE(Manager().OpenPath(CorpusDir() + "/merc-2.1/midgaard.are"), nullptr);
    Pump();
    for (int index : added) AddList(index);
    ASSERT_EQ(Children().size(), added.size() + 1);
    Choose(CM_TILECHILDREN);
    ExpectInside();
    ExpectNoOverlap();
    // The map shows as much of itself as its tile holds, within the tile.
    for (TMDIChild* child : Children())
      if (IsMap(child)) {
        QWidget* view = child->GetClientWindow()->GetHandle();
        QRect inSub(view->mapTo(Sub(child), QPoint(0, 0)), view->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), Sub(child)->size()).contains(inSub)) << Describe(inSub);
      }
  }
}

TEST_P(WindowArrangementTest, ChildrenOutsideAShrunkClientAreaAreReachedByScrollingItAndTileBringsThemBack) {
  OpenMidgaardEverywhere();
  Choose(CM_TILECHILDREN);
  // The main window made smaller, as when it is restored from maximised.
  Frame().GetHandle()->resize(GetParam().width * 2 / 3, GetParam().height * 2 / 3);
  Pump();
  QRect all;
  for (TMDIChild* child : Children()) all |= Sub(child)->geometry();
  ASSERT_FALSE(Client().contains(all)) << "the children should stand partly outside";
  // Scrolled to its far end, the area shows the children's bottom right
  // corner; scrolled back, their top left one: every close box is reached.
  Area().horizontalScrollBar()->setValue(Area().horizontalScrollBar()->maximum());
  Area().verticalScrollBar()->setValue(Area().verticalScrollBar()->maximum());
  Pump();
  all = QRect();
  for (TMDIChild* child : Children()) all |= Sub(child)->geometry();
  EXPECT_TRUE(Client().contains(all.bottomRight())) << Describe(all) << " in " << Describe(Client());
  Area().horizontalScrollBar()->setValue(Area().horizontalScrollBar()->minimum());
  Area().verticalScrollBar()->setValue(Area().verticalScrollBar()->minimum());
  Pump();
  all = QRect();
  for (TMDIChild* child : Children()) all |= Sub(child)->geometry();
  EXPECT_TRUE(Client().contains(all.topLeft())) << Describe(all) << " in " << Describe(Client());
  // Tile from a scrolled area lays the children out in the smaller one,
  // with nothing left to scroll but a panel larger than the area; the
  // others then share the room its scroll bars leave.
  Area().horizontalScrollBar()->setValue(Area().horizontalScrollBar()->maximum());
  Pump();
  Choose(CM_TILECHILDREN);
  ExpectInside();
  ExpectNoOverlap();
  QSize room = dynamic_cast<TMDIClientWidget&>(Area()).WholeRoom().size();
  QSize panel = Sub(Panel())->size();
  if (panel.width() <= room.width() && panel.height() <= room.height()) {
    EXPECT_EQ(Area().horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(Area().verticalScrollBar()->maximum(), 0);
  }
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
