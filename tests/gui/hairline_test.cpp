// A one-pixel pen draws the same visible hairline for a rectangle's outline
// as for a line: on the screen pixel for pixel, in a print preview that
// shows the page scaled down, and on paper seen at screen size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <functional>

#include "framework/gui/drawing/painter_dc.h"
#include "framework/gui/printing/print_dc.h"
#include "framework/gui/printing/print_preview_dc.h"
#include "tests/support/gui_test_support.h"

namespace {

// A page of 4000 by 4000 device pixels seen in 400 by 400.
constexpr int kPage = 4000;
constexpr int kView = 400;

// The drawing: a hollow rectangle and a line below it, with the one-pixel pen.
void Draw(TDC& dc) {
  dc.SelectObject(TPen(TColor::Black, 1));
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(1000, 1000, 3000, 3000);
  dc.MoveTo(1000, 3500);
  dc.LineTo(3000, 3500);
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The most dark pixels on one row (or column) near `at`, between `from` and `to`.
int Darkest(const QImage& image, bool row, int at, int from, int to) {
  int best = 0;
  for (int line = at - 2; line <= at + 2; ++line) {
    int dark = 0;
    for (int i = from; i < to; ++i) dark += row ? Dark(image, i, line) : Dark(image, line, i);
    best = std::max(best, dark);
  }
  return best;
}

// The rectangle's four sides and the line, each as dark as a solid line of
// its length on the view.
void ExpectEveryHairlineShows(const QImage& view) {
  int s = kView * 1000 / kPage;  // the view's pixels for a thousand of the page's
  int length = 2 * s - 4;
  EXPECT_GE(Darkest(view, true, 35 * s / 10, s + 2, 3 * s - 2), length) << "the line";
  EXPECT_GE(Darkest(view, true, s, s + 2, 3 * s - 2), length) << "the top";
  EXPECT_GE(Darkest(view, true, 3 * s, s + 2, 3 * s - 2), length) << "the bottom";
  EXPECT_GE(Darkest(view, false, s, s + 2, 3 * s - 2), length) << "the left side";
  EXPECT_GE(Darkest(view, false, 3 * s, s + 2, 3 * s - 2), length) << "the right side";
}

QImage White(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST(HairlineTest, APreviewShowsARectanglesOutlineAsItShowsALine) {
  QImage view = White(kView);
  {
    QPainter painter(&view);
    TPrintDC printer("", "", "", nullptr);
    TPrintPreviewDC dc(painter, printer, TRect(0, 0, kView, kView), TSize(kPage, kPage));
    Draw(dc);
  }
  ExpectEveryHairlineShows(view);
}

TEST(HairlineTest, PaperSeenAtScreenSizeShowsARectanglesOutlineAsItShowsALine) {
  // The page as a printer gets it, then shown as a viewer shows it.
  QPicture page;
  {
    TPainterDC dc(&page);
    Draw(dc);
  }
  QImage view = White(kView);
  QPainter painter(&view);
  painter.scale(static_cast<double>(kView) / kPage, static_cast<double>(kView) / kPage);
  painter.drawPicture(0, 0, page);
  painter.end();
  ExpectEveryHairlineShows(view);
}

TEST(HairlineTest, OnTheScreenTheOutlineTakesThePixelsOfItsLines) {
  // Four lines drawn round a rectangle, and the rectangle: the same pixels.
  QImage lines = White(12), rect = White(12);
  {
    TPainterDC dc(&lines);
    dc.SelectObject(TPen(TColor::Black, 1));
    const TPoint corners[] = {{2, 3}, {9, 3}, {9, 8}, {2, 8}};
    for (int i = 0; i < 4; ++i) {
      TPoint a = corners[i], b = corners[(i + 1) % 4];
      dc.MoveTo(a);
      dc.LineTo(b);
    }
  }
  {
    TPainterDC dc(&rect);
    dc.SelectObject(TPen(TColor::Black, 1));
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(2, 3, 10, 9);
  }
  EXPECT_EQ(lines, rect);
}

}  // namespace
