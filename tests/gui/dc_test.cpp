// Drawing with Windows semantics on images, and the recording context.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "framework/gui/drawing/font.h"
#include "framework/gui/drawing/memory_dc.h"
#include "framework/gui/drawing/painter_dc.h"
#include "framework/gui/testing/recording_dc.h"

namespace {

QImage White(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Alpha is masked off, so pixels compare by colour alone.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000, kLtGray = 0xC0C0C0;

// The bounds of the pixels that are not white.
QRect Inked(const QImage& image) {
  // A default QRect is empty. The union of nothing is therefore empty, which the DT_CALCRECT test
  // below relies on.
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (At(image, x, y) != kWhite) r |= QRect(x, y, 1, 1);
  return r;
}

}  // namespace

TEST(PainterDCTest, ARectangleCoversLeftToRightMinusOne) {
  QImage image = White(10, 10);
  {
    // The inner block ends the painter DC's life before the pixels are read.
    TPainterDC dc(&image);
    dc.SelectStockObject(LTGRAY_BRUSH);
    // The right and bottom edges are exclusive: 2 to 6 covers columns and rows 2 to 5, with a
    // black border and the light grey brush inside.
    dc.Rectangle(2, 2, 6, 6);
  }
  EXPECT_EQ(Inked(image), QRect(2, 2, 4, 4));
  for (int i = 2; i <= 5; ++i) {
    EXPECT_EQ(At(image, i, 2), kBlack);
    EXPECT_EQ(At(image, i, 5), kBlack);
    EXPECT_EQ(At(image, 2, i), kBlack);
    EXPECT_EQ(At(image, 5, i), kBlack);
  }
  EXPECT_EQ(At(image, 3, 3), kLtGray);
  EXPECT_EQ(At(image, 4, 4), kLtGray);
}

TEST(PainterDCTest, ARectangleWithoutAPenFillsOnePixelLess) {
  QImage image = White(10, 10);
  {
    TPainterDC dc(&image);
    dc.SelectStockObject(NULL_PEN);
    dc.SelectStockObject(BLACK_BRUSH);
    dc.Rectangle(2, 2, 6, 6);
  }
  // Without a pen, the fill also leaves out the last column and row: 2 to 4 each way.
  EXPECT_EQ(Inked(image), QRect(2, 2, 3, 3));
}

TEST(PainterDCTest, ALineLeavesOutItsEndPoint) {
  struct Case {
    TPoint from, to;
    QRect inked;
  } cases[] = {
      {{1, 1}, {5, 1}, QRect(1, 1, 4, 1)},  // to the right
      {{5, 3}, {1, 3}, QRect(2, 3, 4, 1)},  // to the left
      {{2, 0}, {2, 6}, QRect(2, 0, 1, 6)},  // down
      {{0, 0}, {4, 4}, QRect(0, 0, 4, 4)},  // diagonal
  };
  for (const Case& c : cases) {
    QImage image = White(10, 10);
    {
      TPainterDC dc(&image);
      dc.MoveTo(c.from);
      dc.LineTo(c.to);
      // After LineTo, the current position is the end point even though that pixel is not drawn.
      EXPECT_EQ(dc.GetCurrentPosition(), c.to);
    }
    EXPECT_EQ(Inked(image), c.inked) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    EXPECT_EQ(At(image, c.to.x, c.to.y), kWhite);
  }
}

TEST(PainterDCTest, FillRectAndFrameRectStayInsideTheRectangle) {
  QImage image = White(12, 12);
  {
    TPainterDC dc(&image);
    dc.FillRect(TRect(1, 1, 4, 3), TBrush(TColor::Black));
    dc.FrameRect(TRect(5, 5, 10, 9), TBrush(TColor::Black));
  }
  // FillRect (1,1)-(4,3) covers x 1 to 3 and y 1 to 2. FrameRect (5,5)-(10,9) inks only the border
  // of x 5 to 9 and y 5 to 8.
  EXPECT_EQ(At(image, 3, 2), kBlack);
  EXPECT_EQ(At(image, 4, 2), kWhite);
  EXPECT_EQ(At(image, 3, 3), kWhite);
  EXPECT_EQ(At(image, 9, 8), kBlack);
  EXPECT_EQ(At(image, 7, 7), kWhite);
  EXPECT_EQ(At(image, 10, 8), kWhite);
}

TEST(PainterDCTest, AnisotropicMappingScalesLogicalUnitsToTheViewport) {
  QImage image = White(40, 40);
  TPainterDC dc(&image);
  EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
  TSize oldWindow, oldViewport;
  dc.SetWindowExt(TSize(100, 100), &oldWindow);
  // Logical x is doubled and y halved, so (10,10) maps to (20,5) and back.
  dc.SetViewportExt(TSize(200, 50), &oldViewport);
  EXPECT_EQ(oldWindow, TSize(1, 1));
  TPoint p(10, 10);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, TPoint(20, 5));
  dc.DPtoLP(&p);
  EXPECT_EQ(p, TPoint(10, 10));
  // The fill covers device x 0 to 19 and y 0 to 4, edges exclusive, which the pixels checked at
  // the end confirm.
  dc.FillRect(TRect(0, 0, 10, 10), TBrush(TColor::Black));
  dc.SetMapMode(MM_TEXT);
  // Returning to MM_TEXT resets the window extent to 1 by 1.
  EXPECT_EQ(dc.GetWindowExt(), TSize(1, 1));
  p = TPoint(10, 10);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, TPoint(10, 10));
  QImage done = image.copy();
  EXPECT_EQ(At(done, 19, 4), kBlack);
  EXPECT_EQ(At(done, 20, 4), kWhite);
  EXPECT_EQ(At(done, 19, 5), kWhite);
}

TEST(PainterDCTest, IsotropicMappingKeepsUnitsSquare) {
  TRecordingDC dc;
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(TSize(100, 100));
  dc.SetViewportExt(TSize(400, 200));
  // The viewport is cut to the smaller scale, 200 by 200, so one logical unit is two pixels both
  // ways: (50,50) maps to (100,100).
  EXPECT_EQ(dc.GetViewportExt(), TSize(200, 200));
  TPoint p(50, 50);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, TPoint(100, 100));
}

TEST(PainterDCTest, TextOutFillsItsCellOnlyWhenOpaque) {
  QFont font = arvel::MakeFont("Arial", -14);
  QFontMetrics m(font);
  for (int mode : {OPAQUE, TRANSPARENT}) {
    QImage image = White(120, 40);
    image.fill(Qt::blue);
    {
      TPainterDC dc(&image);
      dc.SelectFont(font);
      dc.SetBkMode(mode);
      dc.SetBkColor(TColor::White);
      dc.TextOut(10, 5, "Hi");
      // The extent is the font's advance for "Hi" and its full line height.
      EXPECT_EQ(dc.GetTextExtent("Hi"), TSize(m.horizontalAdvance("Hi"), m.height()));
    }
    // A corner of the text cell: white when opaque, the blue below otherwise.
    EXPECT_EQ(At(image, 10, 5), mode == OPAQUE ? kWhite : QRgb(0x0000FF)) << mode;
    EXPECT_EQ(At(image, 9, 5), QRgb(0x0000FF));
  }
}

TEST(PainterDCTest, ClippedTextStaysInItsRectangle) {
  QImage image = White(200, 40);
  {
    TPainterDC dc(&image);
    dc.SelectFont(arvel::MakeFont("Arial", -20));
    dc.SetBkMode(TRANSPARENT);
    TRect clip(0, 0, 15, 40);
    dc.ExtTextOut(0, 5, ETO_CLIPPED, &clip, "WWWWWWWW");
  }
  QRect inked = Inked(image);
  EXPECT_FALSE(inked.isEmpty());
  // The clip rectangle's right edge, 15, is exclusive, so no ink may pass column 14 however wide
  // the Ws are.
  EXPECT_LE(inked.right(), 14);
}

TEST(PainterDCTest, DrawTextCentresASingleLine) {
  QImage image = White(200, 60);
  TRect box(0, 0, 200, 60);
  {
    TPainterDC dc(&image);
    dc.SelectFont(arvel::MakeFont("Arial", -16));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText("Centre", -1, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  QRect inked = Inked(image);
  ASSERT_FALSE(inked.isEmpty());
  // The box's centre is (100,30). A few pixels of slack allow for glyph shapes.
  EXPECT_NEAR(inked.center().x(), 100, 3);
  EXPECT_NEAR(inked.center().y(), 30, 4);
}

TEST(PainterDCTest, DrawTextMeasuresWithCalcRect) {
  QImage image = White(10, 10);
  TPainterDC dc(&image);
  QFont font = arvel::MakeFont("Arial", -16);
  dc.SelectFont(font);
  TRect r(5, 5, 5, 5);
  // DT_CALCRECT only measures: it returns the line height, keeps left and top, and sets the width,
  // while the image stays untouched.
  int height = dc.DrawText("Measure me", -1, r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(height, QFontMetrics(font).height());
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.Width(), QFontMetrics(font).horizontalAdvance("Measure me"));
  EXPECT_EQ(Inked(image.copy()), QRect());
}

TEST(PainterDCTest, TabsStopEveryEightAverageCharactersByDefault) {
  TRecordingDC dc;
  QFont font = arvel::MakeFont("Arial", -12);
  dc.SelectFont(font);
  QFontMetrics m(font);
  // With no stops given, tabs fall every eight average character widths. "ab\tc" therefore ends
  // one stop plus the width of "c" from its start.
  int stop = 8 * m.averageCharWidth();
  EXPECT_EQ(dc.GetTabbedTextExtent("ab\tc", -1, 0, nullptr).cx, stop + m.horizontalAdvance("c"));
  int stops[] = {30};
  // A single stop of 30 repeats every 30, so the second tab in "a\tb\tc" reaches 60.
  EXPECT_EQ(dc.GetTabbedTextExtent("a\tb\tc", -1, 1, stops).cx, 60 + m.horizontalAdvance("c"));
  TSize drawn = dc.TabbedTextOut(TPoint(0, 0), "ab\tc", -1, 0, nullptr, 0);
  EXPECT_EQ(drawn.cx, stop + m.horizontalAdvance("c"));
  // The recording DC logs TabbedTextOut as one call, not as separate ExtTextOut calls.
  ASSERT_EQ(dc.CallsOf("TabbedTextOut").size(), 1u);
  EXPECT_TRUE(dc.CallsOf("ExtTextOut").empty());
}

TEST(PainterDCTest, BitBltCopiesOneCellOutOfAStrip) {
  QImage strip(48, 16, QImage::Format_RGB32);
  for (int x = 0; x < 48; ++x)
    for (int y = 0; y < 16; ++y) strip.setPixel(x, y, x < 16 ? qRgb(255, 0, 0) : x < 32 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
  TBitmap bitmap(strip);
  QImage image = White(40, 20);
  {
    TPainterDC dc(&image);
    TMemoryDC memory(dc);
    memory.SelectObject(bitmap);
    // Source x 16 picks the green cell, which lands at x 5 to 20 and y 2 to 17.
    EXPECT_TRUE(dc.BitBlt(5, 2, 16, 16, memory, 16, 0, SRCCOPY));
  }
  EXPECT_EQ(Inked(image), QRect(5, 2, 16, 16));
  EXPECT_EQ(At(image, 5, 2), QRgb(0x00FF00));
  EXPECT_EQ(At(image, 20, 17), QRgb(0x00FF00));
}

TEST(PainterDCTest, AMonochromeSourcePaintsInTheTextAndBackgroundColours) {
  // A checkerboard: rows alternate 0x55 and 0xAA.
  const unsigned char bits[] = {0x55, 0, 0xAA, 0};
  TBitmap mask(8, 2, 1, 1, bits);
  EXPECT_TRUE(mask.IsMonochrome());
  QImage image(8, 2, QImage::Format_RGB32);
  image.fill(qRgb(200, 100, 50));
  {
    TPainterDC dc(&image);
    TMemoryDC memory(dc);
    memory.SelectObject(mask);
    dc.SetTextColor(TColor(128, 128, 128));
    dc.SetBkColor(TColor::White);
    // With SRCAND, clear bits take the text colour, grey 128, ANDed with the image. Set bits take
    // the white background, which leaves the image as it was.
    dc.BitBlt(0, 0, 8, 2, memory, 0, 0, SRCAND);
  }
  // 0x55: pixel 0 is a clear bit (black: grey), pixel 1 a set bit (white).
  EXPECT_EQ(At(image, 0, 0), QRgb(qRgb(200 & 128, 100 & 128, 50 & 128) & 0xFFFFFF));
  EXPECT_EQ(At(image, 1, 0), QRgb(qRgb(200, 100, 50) & 0xFFFFFF));
  // Row 1 is 0xAA, so its pixel 1 is a clear bit and turns grey.
  EXPECT_EQ(At(image, 1, 1), QRgb(qRgb(200 & 128, 100 & 128, 50 & 128) & 0xFFFFFF));
}

TEST(PainterDCTest, ABezierRunsFromItsFirstPoint) {
  QImage image = White(40, 40);
  TPoint points[] = {{5, 20}, {5, 5}, {35, 5}, {35, 20}};
  {
    TPainterDC dc(&image);
    EXPECT_TRUE(dc.PolyBezier(points, 4));
    // A Bezier needs 3n+1 points, so three points are refused.
    EXPECT_FALSE(dc.PolyBezier(points, 3));
  }
  EXPECT_EQ(At(image, 5, 20), kBlack);
  QRect inked = Inked(image);
  EXPECT_LE(inked.top(), 10);
  // The control points at y = 5 pull the curve's top to 0.125·20 + 0.375·5 + 0.375·5 + 0.125·20 =
  // 8.75, between 7 and 10.
  EXPECT_GE(inked.top(), 7);
}

TEST(PainterDCTest, StockObjectsAndSavedStates) {
  TRecordingDC dc;
  EXPECT_EQ(dc.GetPen(), TPen::Stock(BLACK_PEN));
  EXPECT_EQ(dc.GetBrush().GetColor(), TColor::White);
  EXPECT_TRUE(dc.SelectStockObject(LTGRAY_BRUSH));
  EXPECT_EQ(dc.GetBrush().GetColor(), TColor::LtGray);
  EXPECT_TRUE(dc.SelectStockObject(NULL_PEN));
  EXPECT_TRUE(dc.GetPen().IsNull());
  // An unknown stock number is refused.
  EXPECT_FALSE(dc.SelectStockObject(99));
  int saved = dc.SaveDC();
  dc.SelectStockObject(BLACK_BRUSH);
  dc.IntersectClipRect(TRect(10, 10, 20, 20));
  EXPECT_EQ(dc.GetClipBox(), TRect(10, 10, 20, 20));
  // RestoreDC brings back the brush and clip chosen before SaveDC. The clip box returns to the
  // whole 1024 by 768 surface.
  EXPECT_TRUE(dc.RestoreDC(saved));
  EXPECT_EQ(dc.GetBrush().GetColor(), TColor::LtGray);
  EXPECT_EQ(dc.GetClipBox(), TRect(0, 0, 1024, 768));
  // With the saved state already restored, a bare RestoreDC has nothing to restore and fails.
  EXPECT_FALSE(dc.RestoreDC());
}

TEST(RecordingDCTest, RecordsGeometryAndTheObjectsInUse) {
  TRecordingDC dc;
  dc.SelectStockObject(LTGRAY_BRUSH);
  dc.Rectangle(110, 100, 190, 160);
  dc.MoveTo(150, 100);
  dc.LineTo(150, 79);
  TPoint curve[] = {{190, 99}, {190, 79}, {210, 99}, {190, 99}};
  dc.PolyBezier(curve, 4);
  dc.SetBkMode(TRANSPARENT);
  TRect clip(115, 105, 185, 155);
  dc.ExtTextOut(115, 105, ETO_CLIPPED, &clip, "#3001: Temple");
  TMemoryDC strip;
  dc.BitBlt(110, 160, 16, 16, strip, 32, 0);

  // Only drawing operations are recorded. The stock object selection, MoveTo and SetBkMode add no
  // calls, so there are five.
  ASSERT_EQ(dc.Calls().size(), 5u);
  const TDrawCall& rect = dc.Calls()[0];
  EXPECT_EQ(rect.op, "Rectangle");
  EXPECT_EQ(rect.rect, TRect(110, 100, 190, 160));
  EXPECT_EQ(rect.brush.GetColor(), TColor::LtGray);
  std::vector<TDrawCall> lines = dc.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 1u);
  // A LineTo records its start from the current position as well as its end.
  EXPECT_EQ(lines[0].points, (std::vector<TPoint>{{150, 100}, {150, 79}}));
  EXPECT_EQ(dc.Calls()[2].points.size(), 4u);
  const TDrawCall& text = dc.Calls()[3];
  EXPECT_EQ(text.text, "#3001: Temple");
  EXPECT_EQ(text.flags, ETO_CLIPPED);
  EXPECT_EQ(text.rect, clip);
  EXPECT_EQ(text.bkMode, TRANSPARENT);
  // The BitBlt records its destination as a rectangle, 110 to 126 by 160 to 176, and its source
  // origin as the first point.
  EXPECT_EQ(dc.Calls()[4].rect, TRect(110, 160, 126, 176));
  EXPECT_EQ(dc.Calls()[4].points[0], TPoint(32, 0));
}
