// A preview page: the printout draws its page as on the printer, scaled
// into the page window; a page the printout does not have is white.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPrinter>

#include "framework/core/profile.h"
#include "framework/gui/drawing/brush.h"
#include "framework/gui/layout_window.h"
#include "framework/gui/printing/preview_page.h"
#include "framework/gui/printing/print_dc.h"
#include "framework/gui/printing/printer.h"
#include "framework/gui/printing/printout.h"
#include "tests/support/test_support.h"

namespace arvel::test {
namespace {

// Blackens the left half of each page it has, and draws a frame the size
// of the page's printable area; it knows the printer by its context.
class THalfPrintout : public TPrintout {
 public:
  explicit THalfPrintout(int pages) : TPrintout("Half"), pages_(pages) {}
  // Pages 1 to pages_ exist. With pages_ of 1, page 0 and page 2 are both missing, so a preview of
  // either asks the printout for no drawing.
  bool HasPage(int page) override { return page >= 1 && page <= pages_; }
  void BeginPrinting() override { ++begun; }
  // Records the page, the context's horizontal resolution and the rect it was handed, then fills
  // the left half of PageSize black. With a PageSize of 2000 by 3000 device units, the fill spans
  // x 0 to 1000 over the full height.
  void PrintPage(int page, TRect& rect, unsigned) override {
    printed.push_back(page);
    resolution = DC->GetDeviceCaps(LOGPIXELSX);
    given = rect;
    DC->FillRect(TRect(0, 0, PageSize.cx / 2, PageSize.cy), TBrush(TColor::Black));
  }
  int begun = 0;
  int resolution = 0;
  TRect given;
  std::vector<int> printed;

 private:
  int pages_;
};

class PreviewPageTest : public ::testing::Test {
 protected:
  // The profile names Office, so the TPrinter's setup has a device. The print context built from
  // its settings gives the page extent in device pixels that the preview page is sized from.
  void SetUp() override {
    WriteProfileString("windows", "device", "Office,CUPS,office");
    printer = std::make_unique<TPrinter>();
    prndc = std::make_unique<TPrintDC>("", "", "", printer->GetSetup().GetDevMode());
    extent = TSize(prndc->GetDeviceCaps(HORZRES), prndc->GetDeviceCaps(VERTRES));
    client.Attr.W = 260;
    client.Attr.H = 340;
    client.Create();
    client.SetBkgndColor(TColor::Gray);
  }
  QImage Show(TPreviewPage& page) {
    page.Create();
    // Keeps the sheet's aspect: the width is 202 and the height is 202 times cy over cx. For an
    // extent of 4960 by 7016 that gives 202 by 285.
    page.MoveWindow(20, 20, 202, 202 * extent.cy / extent.cx, true);
    client.GetHandle()->show();
    // Lets the show and the paint run before grab takes the picture.
    QApplication::processEvents();
    return page.GetHandle()->grab().toImage();
  }
  // Masks off alpha so pixels compare as plain RGB values.
  static QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

  ScopedConfigDir config;
  std::unique_ptr<TPrinter> printer;
  std::unique_ptr<TPrintDC> prndc;
  TSize extent;
  TLayoutWindow client;
};

TEST_F(PreviewPageTest, ThePrintoutDrawsItsPageScaledIntoTheSheet) {
  THalfPrintout printout(2);
  // The preview shows page 2, which the printout has, drawn through the printer's context and
  // extent.
  auto* page = new TPreviewPage(&client, printout, *prndc, extent, 2);
  QImage shot = Show(*page);
  QDir().mkpath(ARVEL_BINARY_DIR "/screenshots");
  EXPECT_TRUE(client.GetHandle()->grab().save(ARVEL_BINARY_DIR "/screenshots/preview_page_half.png"));

  ASSERT_FALSE(printout.printed.empty());
  EXPECT_EQ(printout.printed.back(), 2);
  EXPECT_GE(printout.begun, 1);
  EXPECT_EQ(printout.resolution, printer->GetSetup().GetDevMode()->resolution());
  // PrintPage gets the whole printer page in device units, not the window's size, so the scaling
  // into the sheet happens in the context.
  EXPECT_EQ(printout.given, TRect(0, 0, extent.cx, extent.cy));
  EXPECT_EQ(printout.GetPrintDC(), nullptr);
  // A black border, the left half of the sheet black, the right half white.
  int w = shot.width(), h = shot.height();
  // At mid height both edges are the black border, a quarter across lies in the filled half, and
  // three quarters across lies in the white half. Near the top, just right of the middle, is
  // white, so the fill stops at half the page.
  EXPECT_EQ(At(shot, 0, h / 2), 0u);
  EXPECT_EQ(At(shot, w - 1, h / 2), 0u);
  EXPECT_EQ(At(shot, w / 4, h / 2), 0u);
  EXPECT_EQ(At(shot, 3 * w / 4, h / 2), 0xFFFFFFu);
  EXPECT_EQ(At(shot, w / 2 + 3, 3), 0xFFFFFFu);
}

TEST_F(PreviewPageTest, APageThePrintoutDoesNotHaveIsWhite) {
  THalfPrintout printout(1);
  // Page 0 is one the printout does not have, so neither BeginPrinting nor PrintPage runs.
  auto* page = new TPreviewPage(&client, printout, *prndc, extent, 0);
  QImage shot = Show(*page);
  EXPECT_TRUE(printout.printed.empty());
  EXPECT_EQ(printout.begun, 0);
  // Samples every seventh pixel inside the one-pixel border.
  for (int x = 1; x < shot.width() - 1; x += 7)
    for (int y = 1; y < shot.height() - 1; y += 7) ASSERT_EQ(At(shot, x, y), 0xFFFFFFu) << x << "," << y;

  // Switching to page 1, which the printout has, draws it, and the next grab shows its black half.
  page->SetPageNumber(1);
  EXPECT_EQ(page->GetPageNumber(), 1);
  shot = page->GetHandle()->grab().toImage();
  EXPECT_EQ(printout.printed, std::vector<int>{1});
  EXPECT_EQ(At(shot, shot.width() / 4, shot.height() / 2), 0u);
}

}  // namespace
}  // namespace arvel::test
