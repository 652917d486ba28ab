// Layout windows place their children by constraints on the parent, on
// siblings and on the child itself, in layout units or pixels.
#include <gtest/gtest.h>

#include <QApplication>

#include "framework/core/txowl.h"
#include "framework/gui/layout_window.h"

namespace {

class LayoutWindowTest : public ::testing::Test {
 protected:
  // The client is sized to 400 by 300 pixels, shown and given its pending events before each test,
  // so children are laid out against that real size.
  void SetUp() override {
    client.Attr.W = 400;
    client.Attr.H = 300;
    client.Create();
    client.GetHandle()->resize(400, 300);
    client.GetHandle()->show();
    QApplication::processEvents();
  }
  // A child's place is its widget's geometry, which is relative to the client.
  static TRect Place(TWindow& w) { return TRect(w.GetHandle()->geometry()); }
  int Lu(int v) const { return client.LayoutUnitsToPixels(v); }

  TLayoutWindow client;
};

// Only the conversion's shape is checked: 16 units are exactly twice 8, and 0 units are 0 pixels.
TEST_F(LayoutWindowTest, LayoutUnitsAreAnEighthOfTheSystemFontHeight) {
  EXPECT_GT(Lu(8), 0);
  EXPECT_EQ(Lu(16), 2 * Lu(8));
  EXPECT_EQ(Lu(0), 0);
}

TEST_F(LayoutWindowTest, APageFollowsTheParentAndItsOwnHeightAndASecondFollowsTheFirst) {
  auto* page1 = new TWindow(&client);
  auto* page2 = new TWindow(&client);
  page1->Create();
  page2->Create();
  TLayoutMetrics m1;
  // Page1 keeps 15 units from the parent's left, top and bottom edges, and its width is 67 percent
  // of its own height.
  m1.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, 15);
  m1.Y.Set(lmTop, lmBelow, lmParent, lmTop, 15);
  m1.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 15);
  m1.Width.PercentOf(page1, 67, lmHeight);
  client.SetChildLayoutMetrics(*page1, m1);
  TLayoutMetrics m2;
  m2.X.Set(lmLeft, lmRightOf, page1, lmRight, 30);
  m2.Y.SameAs(page1, lmTop);
  m2.Width.SameAs(page1, lmWidth);
  m2.Height.SameAs(page1, lmBottom);
  // The second is given first: the order of the metrics does not matter.
  client.SetChildLayoutMetrics(*page2, m2);
  client.Layout();

  // For example, if Lu(15) were 20, the height would be 260 and page1's width 260 * 67 / 100 =
  // 174.
  int height = 300 - 2 * Lu(15);
  TRect first(Lu(15), Lu(15), Lu(15) + height * 67 / 100, Lu(15) + height);
  EXPECT_EQ(Place(*page1), first);
  // Page2 sits 30 units right of page1, with page1's top, width and bottom.
  EXPECT_EQ(Place(*page2), TRect(first.right + Lu(30), first.top, first.right + Lu(30) + first.Width(), first.bottom));

  // Sizing the window lays it out again; a child without metrics stays.
  ASSERT_TRUE(client.RemoveChildLayoutMetrics(*page2));
  // Once its metrics are removed, page2 keeps this hand-set place: 3 by 4 at (1, 2), which is
  // TRect(1, 2, 4, 6).
  page2->MoveWindow(1, 2, 3, 4);
  client.GetHandle()->resize(500, 200);
  QApplication::processEvents();
  height = 200 - 2 * Lu(15);
  EXPECT_EQ(Place(*page1), TRect(Lu(15), Lu(15), Lu(15) + height * 67 / 100, Lu(15) + height));
  EXPECT_EQ(Place(*page2), TRect(1, 2, 4, 6));
  // A second removal finds no metrics and returns false.
  EXPECT_FALSE(client.RemoveChildLayoutMetrics(*page2));
}

TEST_F(LayoutWindowTest, PixelsAbsoluteValuesRightEdgesAndCentres) {
  auto* child = new TWindow(&client);
  child->Create();
  TLayoutMetrics m;
  m.SetMeasurementUnits(lmPixels);
  // Centred in the 400-pixel width, 100 pixels wide gives 150 to 250; the bottom sits 20 pixels
  // above 300, at 280.
  m.X.Set(lmCenter, lmSameAs, lmParent, lmCenter);
  m.Y.Absolute(lmTop, 10);
  m.Width.Absolute(100);
  m.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 20);
  client.SetChildLayoutMetrics(*child, m);
  client.Layout();
  EXPECT_EQ(Place(*child), TRect(150, 10, 250, 280));

  m.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, 5);
  // Here the right edge sits 5 pixels left of the parent's right edge (395), so the width follows
  // from both edges.
  m.Width.Set(lmRight, lmLeftOf, lmParent, lmRight, 5);
  client.SetChildLayoutMetrics(*child, m);
  client.Layout();
  EXPECT_EQ(Place(*child), TRect(5, 10, 395, 280));
}

TEST_F(LayoutWindowTest, ConstraintsInACircleAreRefused) {
  auto* a = new TWindow(&client);
  auto* b = new TWindow(&client);
  a->Create();
  b->Create();
  TLayoutMetrics ma, mb;
  // Each child sits right of the other, so neither can be placed first, and Layout throws TXOwl.
  ma.X.Set(lmLeft, lmRightOf, b, lmRight, 1);
  mb.X.Set(lmLeft, lmRightOf, a, lmRight, 1);
  client.SetChildLayoutMetrics(*a, ma);
  client.SetChildLayoutMetrics(*b, mb);
  EXPECT_THROW(client.Layout(), TXOwl);
  // A child deleted without its metrics taken away is forgotten.
  delete b;
  // With b gone, a gets an absolute left of 3 pixels, so Layout succeeds.
  ma.X.Absolute(lmLeft, 3);
  ma.SetMeasurementUnits(lmPixels);
  client.SetChildLayoutMetrics(*a, ma);
  EXPECT_NO_THROW(client.Layout());
  EXPECT_EQ(Place(*a).left, 3);
}

}  // namespace
