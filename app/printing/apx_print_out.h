// The printout of the active view: the MDI child around it paints the
// pages (a list view's lines, page after page, or any other view's own
// painting on one page), scaled from screen pixels to the printer's page.
// While a page is drawn the child is sized so that its client area is the
// page in screen pixels, without redrawing, and afterwards sized back.
#pragma once

#include "framework/gui/geometry.h"
#include "framework/gui/printing/printout.h"

class TDC;
class TPrinter;
class TWindow;

class APXPrintOut : public TPrintout {
 public:
  APXPrintOut(TPrinter* printer, const char* title, TWindow* window, bool scale = true);
  ~APXPrintOut() override;

  // No page range and no selection: the printer prints from page 1 while
  // HasPage allows.
  void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
  // Counts the pages into the printer's setup data (MinPage 1, MaxPage).
  void BeginPrinting() override;
  bool HasPage(int pageNumber) override;
  void PrintPage(int page, TRect& rect, unsigned flags) override;

  // Scales the page and sizes the window to it; the page in screen pixels.
  void BeginPage(TRect& clientR);
  void EndPage();

  TWindow* GetWindow() const { return Window; }

 protected:
  TWindow* Window;
  bool Scale;
  TPrinter* Printer;
  int MapMode;
  int PrevMode = 0;
  TSize OldVExt, OldWExt;
  TRect OrgR;

 private:
  // The window's size limits while it is sized to the page.
  TSize oldMin_, oldMax_;
  bool oldUpdates_ = true;
};

namespace arvel {

// The line height of `dc`'s font (height plus external leading), or 10 when
// its metrics cannot be read.
int PrintLineHeight(const TDC& dc);
// Selects the font of a window that prints as lines into `dc`: its own, or
// "Arial" of height -12 when it has none.
void SelectPrintFont(TDC& dc, TWindow* window);
// The pages of a window: a list box's lines over `linesPerPage` rounded up
// (at least 1); any other window prints on one page, as does a page that
// holds no whole line.
int PrintPageCount(TWindow* window, int linesPerPage);

}  // namespace arvel
