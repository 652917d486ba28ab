/*
 * A child window that paints one page of a printout in preview. It frames a white sheet, then runs
 * the printout's BeginPrinting, BeginDocument, PrintPage, EndDocument and EndPrinting for that
 * single page through a TPrintPreviewDC, which scales printer pixels into the sheet.
 */
#include "framework/gui/printing/preview_page.h"

#include "framework/gui/drawing/brush.h"
#include "framework/gui/drawing/painter_dc.h"
#include "framework/gui/printing/print_preview_dc.h"
#include "framework/gui/printing/printout.h"
#include "framework/gui/window_styles.h"

namespace {

// The printout lets go of the preview's context however the painting ends.
struct TPreviewParams {
  TPrintout& printout;
  // Clearing the parameters on destruction means the printout never keeps a pointer to the preview
  // context after Paint returns, including the early return for a missing page.
  ~TPreviewParams() { printout.SetPrintParams(nullptr, TSize()); }
};

}  // namespace

TPreviewPage::TPreviewPage(TWindow* parent, TPrintout& printout, TPrintDC& prndc, TSize& printExtent, int pagenum)
    : TWindow(parent), PageNum(pagenum), PrintExtent(printExtent), Printout(&printout), PrintDC(&prndc) {
  Attr.Style = WS_CHILD | WS_BORDER | WS_VISIBLE;
}

void TPreviewPage::SetPageNumber(int newNum) {
  PageNum = newNum;
  Invalidate();
}

TRect TPreviewPage::GetSheetRect() const {
  TRect client = GetClientRect();
  // The one-pixel inset keeps the printout's drawing off the black frame.
  return TRect(client.left + 1, client.top + 1, client.right - 1, client.bottom - 1);
}

void TPreviewPage::EvSize(unsigned sizeType, const TSize& size) {
  TWindow::EvSize(sizeType, size);
  Invalidate();
}

void TPreviewPage::Paint(TDC& dc, bool, TRect&) {
  TRect client = GetClientRect();
  dc.FillRect(client, TBrush(TColor::White));
  dc.FrameRect(client, TBrush(TColor::Black));
  TRect sheet = GetSheetRect();
  auto* screen = dynamic_cast<TPainterDC*>(&dc);
  // Without a painter-backed context, with an empty sheet, or with a page size whose side is zero
  // or negative, only the blank framed sheet is shown.
  if (!screen || !screen->GetPainter() || sheet.IsEmpty() || PrintExtent.cx <= 0 || PrintExtent.cy <= 0) return;

  TPrintPreviewDC pdc(*screen->GetPainter(), *PrintDC, sheet, PrintExtent);
  // Declared after pdc, so it is destroyed first and detaches the printout while the context still
  // exists.
  TPreviewParams params{*Printout};
  Printout->SetPrintParams(&pdc, PrintExtent);
  // HasPage is asked after SetPrintParams, so the printout can consult the context when it
  // decides.
  if (!Printout->HasPage(PageNum)) return;  // a white sheet
  Printout->BeginPrinting();
  Printout->BeginDocument(PageNum, PageNum, pfBoth);
  // The whole page, in the printer's pixels.
  TRect page(0, 0, PrintExtent.cx, PrintExtent.cy);
  Printout->PrintPage(PageNum, page, pfBoth);
  Printout->EndDocument();
  Printout->EndPrinting();
}
