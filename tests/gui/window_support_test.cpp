// Plain windows that paint themselves, pop-up windows, cursors and the
// recording of a window's painting.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QFontMetrics>
#include <QPixmap>
#include <QWidget>

#include "framework/gui/cursor.h"
#include "framework/gui/drawing/client_dc.h"
#include "framework/gui/drawing/dc.h"
#include "framework/gui/system_input.h"
#include "framework/gui/testing/recording_dc.h"
#include "framework/gui/window.h"
#include "framework/gui/window_styles.h"

namespace {

// A little yellow box, as the tool tip paints itself.
class TBox : public TWindow {
 public:
  // With no parent and the popup style the box becomes a top-level window, and its 40 by 20 size
  // is the client rectangle the first test expects.
  TBox() : TWindow(nullptr) {
    Attr.Style = WS_POPUP;
    Attr.W = 40;
    Attr.H = 20;
  }
  // Counts each paint so a test can tell that a grab really painted, then fills the whole client
  // rectangle with a pale yellow brush.
  void Paint(TDC& dc, bool, TRect&) override {
    ++paints;
    dc.SelectObject(TBrush(TColor(255, 255, 128)));
    dc.Rectangle(GetClientRect());
  }
  void EvLButtonDown(unsigned, const TPoint& p) override { clicked = p; }
  int paints = 0;
  TPoint clicked{-1, -1};
};

}  // namespace

// The window flags checked here keep a popup above other windows and let it show without being
// activated.
TEST(WindowSupportTest, APopupWindowPaintsItselfAboveTheOthersWithoutTakingTheFocus) {
  TBox box;
  box.Create();
  QWidget* w = box.GetHandle();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isWindow());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(box.GetClientRect(), TRect(0, 0, 40, 20));
  QImage image = w->grab().toImage();
  EXPECT_GE(box.paints, 1);
  // The alpha byte is masked off. The corner pixel is expected black and the centre (20, 10) the
  // brush colour 255, 255, 128, which is 0xFFFF80.
  EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(image.pixel(20, 10) & 0xFFFFFF, 0xFFFF80u);
  // Painting through a recording context gives the same calls.
  TRecordingDC dc;
  TRect all = box.GetClientRect();
  // Calling Paint directly with a recording context checks the drawing calls themselves, apart
  // from how Qt rasterises them.
  box.Paint(dc, true, all);
  ASSERT_EQ(dc.CallsOf("Rectangle").size(), 1u);
  EXPECT_EQ(dc.CallsOf("Rectangle")[0].rect, TRect(0, 0, 40, 20));
  EXPECT_EQ(dc.CallsOf("Rectangle")[0].brush.GetColor(), TColor(255, 255, 128));
  box.Destroy();
  EXPECT_FALSE(box.IsWindow());
}

TEST(WindowSupportTest, CursorsComeByResourceNumberAndShowEverywhereUntilReset) {
  QPixmap help(32, 32);
  help.fill(Qt::red);
  // Resource number 24000 must be registered, here with a 32 by 32 red pixmap and hot spot 0, 0,
  // before a TCursor can be built from it.
  arvel::RegisterCursorImage(24000, help, 0, 0);
  TCursor cursor(nullptr, 24000);
  EXPECT_EQ(cursor.GetQCursor().pixmap().size(), QSize(32, 32));
  // A registered cursor is installed as Qt's application-wide override cursor and is reported by
  // its resource number.
  arvel::SetCursor(&cursor);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(arvel::CurrentCursor(), std::optional<TResId>(24000));
  TCursor arrow(nullptr, IDC_ARROW);
  EXPECT_EQ(arrow.GetQCursor().shape(), Qt::ArrowCursor);
  // Setting the standard arrow removes the override altogether, so CurrentCursor reports none.
  arvel::SetCursor(&arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(arvel::CurrentCursor(), std::nullopt);
}

TEST(WindowSupportTest, AClientContextMeasuresInTheWindowsFont) {
  TBox box;
  box.Create();
  QFont font("Liberation Sans");
  font.setPixelSize(20);
  box.GetHandle()->setFont(font);
  TClientDC dc(box);
  // The expected extent is Qt's horizontal advance by the font's line height, in the 20-pixel font
  // just given to the window's widget.
  EXPECT_EQ(dc.GetTextExtent("New Zone"), TSize(QFontMetrics(font).horizontalAdvance("New Zone"), QFontMetrics(font).height()));
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
  EXPECT_GT(GetSystemMetrics(SM_CYSCREEN), 0);
  TPoint p;
  EXPECT_TRUE(GetCursorPos(p));
}
