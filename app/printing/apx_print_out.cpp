/*
 * Prints a window by painting it into the printer's DC, page by page. BeginPage makes one logical
 * unit one screen pixel and stretches the window so that its client area is the whole page;
 * EndPage undoes both. Guards in BeginPrinting and PrintPage make every BeginPage end in an
 * EndPage, even when painting throws. BeginPrinting counts the pages into the shared printer
 * setup, HasPage reads them back, and PrintPage narrows FromPage and ToPage to one page while the
 * window paints.
 */
#include "app/printing/apx_print_out.h"

#include <QImage>
#include <QWidget>
#include <algorithm>

#include "framework/gui/controls/list_box.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/drawing/painter_dc.h"
#include "framework/gui/frame/frame_window.h"
#include "framework/gui/printing/print_dc.h"
#include "framework/gui/printing/printer.h"

namespace arvel {

int PrintLineHeight(const TDC& dc) {
  TEXTMETRIC tm;
  // Unreadable metrics, or a height of zero or less, give 10, so the lines-per-page division in
  // BeginPrinting never divides by zero.
  return dc.GetTextMetrics(tm) && tm.tmHeight + tm.tmExternalLeading > 0 ? tm.tmHeight + tm.tmExternalLeading : 10;
}

void SelectPrintFont(TDC& dc, TWindow* window) {
  QWidget* widget = window ? window->GetHandle() : nullptr;
  // A window without a font of its own prints in the program's page font.
  if (widget && widget->testAttribute(Qt::WA_SetFont))
    dc.SelectFont(widget->font());
  else
    dc.SelectObject(TFont("Arial", -12));
}

int PrintPageCount(TWindow* window, int linesPerPage) {
  auto* list = dynamic_cast<TListBox*>(window);
  if (!list || linesPerPage <= 0) return 1;
  int lines = std::max(0, list->GetCount());
  // Rounds up: 45 lines at 20 per page give (45 + 19) / 20 = 3 pages, and an empty list still gets
  // 1.
  return std::max(1, (lines + linesPerPage - 1) / linesPerPage);
}

}  // namespace arvel

namespace {

// The client area of the printed window: its client window's, when it is a frame.
TRect ClientRectOf(TWindow* window) {
  if (auto* frame = dynamic_cast<TFrameWindow*>(window))
    if (TWindow* client = frame->GetClientWindow(); client && client->IsWindow()) return client->GetClientRect();
  return window->GetClientRect();
}

// The screen's pixels per logical inch.
TSize ScreenResolution() {
  QImage screen(1, 1, QImage::Format_RGB32);
  TPainterDC dc(&screen);
  return TSize(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

}  // namespace

APXPrintOut::APXPrintOut(TPrinter* printer, const char* title, TWindow* window, bool scale)
    : TPrintout(title), Window(window), Scale(scale), Printer(printer), MapMode(MM_ANISOTROPIC) {}

APXPrintOut::~APXPrintOut() = default;

void APXPrintOut::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 0;
  maxPage = 0;
  selFromPage = selToPage = 0;
}

void APXPrintOut::BeginPage(TRect& clientR) {
  TSize screenRes = ScreenResolution();
  TSize printRes(DC->GetDeviceCaps(LOGPIXELSX), DC->GetDeviceCaps(LOGPIXELSY));
  clientR = ClientRectOf(Window);
  OrgR = Window->GetWindowRect();
  // What the window's frame adds to its client area.
  int adjX = OrgR.Width() - clientR.Width();
  int adjY = OrgR.Height() - clientR.Height();
  if (Scale) {
    // The viewport extent is PageSize in printer units and the window extent is the page in screen
    // pixels, so the window paints as it does on screen. For example, 4800 units at 600 printer
    // dpi and 96 screen dpi give a window extent of 768.
    PrevMode = DC->SetMapMode(MapMode);
    DC->SetViewportExt(PageSize, &OldVExt);
    // The page in screen pixels.
    clientR = TRect(0, 0, arvel::MulDiv(PageSize.cx, screenRes.cx, std::max(1, printRes.cx)),
                    arvel::MulDiv(PageSize.cy, screenRes.cy, std::max(1, printRes.cy)));
    DC->SetWindowExt(clientR.Size(), &OldWExt);
  }
  // The window's client area becomes the page, without a redraw, a move or
  // an activation; it may grow past the screen meanwhile.
  if (QWidget* w = Window->GetHandle()) {
    // Updates are switched off so the stretched window is not redrawn on screen, and the old state
    // and size limits are kept for EndPage.
    oldUpdates_ = w->updatesEnabled();
    w->setUpdatesEnabled(false);
    oldMin_ = TSize(w->minimumSize());
    oldMax_ = TSize(w->maximumSize());
    MINMAXINFO info;
    info.ptMaxSize = info.ptMaxTrackSize = TPoint(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (auto* frame = dynamic_cast<TFrameWindow*>(Window)) frame->EvGetMinMaxInfo(info);
    w->setMinimumSize(0, 0);
    w->setMaximumSize(std::clamp(info.ptMaxTrackSize.x, 0, QWIDGETSIZE_MAX),
                      std::clamp(info.ptMaxTrackSize.y, 0, QWIDGETSIZE_MAX));
    // Adding back the frame's extra width and height makes the client area, not the outer window,
    // match the page.
    w->resize(std::max(0, clientR.Width() + adjX), std::max(0, clientR.Height() + adjY));
  }
}

void APXPrintOut::EndPage() {
  if (QWidget* w = Window->GetHandle()) {
    // The page-sized limits are lifted first so they cannot block the resize back to OrgR; the
    // saved limits return afterwards.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(OrgR.Width(), OrgR.Height());
    w->setMinimumSize(oldMin_.ToQt());
    w->setMaximumSize(oldMax_.ToQt());
    w->setUpdatesEnabled(oldUpdates_);
  }
  if (Scale) {
    DC->SetWindowExt(OldWExt);
    DC->SetViewportExt(OldVExt);
    DC->SetMapMode(PrevMode);
  }
}

void APXPrintOut::BeginPrinting() {
  TRect clientR;
  BeginPage(clientR);
  // The guard's destructor calls EndPage on every way out of this method, so the window does not
  // stay stretched.
  struct TEnd {
    APXPrintOut& out;
    ~TEnd() { out.EndPage(); }
  } end{*this};

  TWindow* client = nullptr;
  if (auto* frame = dynamic_cast<TFrameWindow*>(Window)) client = frame->GetClientWindow();
  // The client's print font is selected only to measure one line; the previous font is then put
  // back.
  QFont previous = DC->GetFont();
  arvel::SelectPrintFont(*DC, client);
  int lineHeight = arvel::PrintLineHeight(*DC);
  DC->SelectFont(previous);

  int linesPerPage = arvel::MulDiv(clientR.Height(), 1, lineHeight);
  TPrinter::TData& data = Printer->GetSetup();
  data.MinPage = 1;
  data.MaxPage = arvel::PrintPageCount(client, linesPerPage);
}

bool APXPrintOut::HasPage(int pageNumber) {
  const TPrinter::TData& data = Printer->GetSetup();
  return data.MinPage <= pageNumber && pageNumber <= data.MaxPage;
}

void APXPrintOut::PrintPage(int page, TRect& rect, unsigned) {
  TRect clientR;
  BeginPage(clientR);
  if (Scale) DC->DPtoLP(rect);
  TPrinter::TData& data = Printer->GetSetup();
  // The window paints the pages from FromPage to ToPage: this one only.
  struct TRestore {
    APXPrintOut& out;
    TPrinter::TData& data;
    TRect& rect;
    int from, to;
    // This runs after Paint, or if Paint throws. Rect goes back to device units while the scaled
    // mapping is still set, and only then does EndPage reset the mapping.
    ~TRestore() {
      data.FromPage = from;
      data.ToPage = to;
      if (out.Scale) out.DC->LPtoDP(rect);
      out.EndPage();
    }
  } restore{*this, data, rect, data.FromPage, data.ToPage};
  data.FromPage = page;
  data.ToPage = page;
  Window->Paint(*DC, false, rect);
}
