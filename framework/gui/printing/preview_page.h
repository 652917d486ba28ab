// One page of a print preview: a white sheet with a border on which the
// printout draws its page, as it would on the printer, scaled to the
// window. A page number the printout does not have shows a white sheet.
#pragma once

#include "framework/gui/window.h"

class TPrintDC;
class TPrintout;

class TPreviewPage : public TWindow {
 public:
  // The printer's context `prndc` and its page size `printExtent` (device
  // pixels) stand for the printer; none of them is owned.
  TPreviewPage(TWindow* parent, TPrintout& printout, TPrintDC& prndc, TSize& printExtent, int pagenum = 1);

  // Shows another page (repainted).
  void SetPageNumber(int newNum);
  int GetPageNumber() const { return PageNum; }
  // The sheet inside the border, in the window's pixels.
  TRect GetSheetRect() const;

  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void EvSize(unsigned sizeType, const TSize& size) override;

 protected:
  int PageNum;
  TSize PrintExtent;
  TPrintout* Printout;
  TPrintDC* PrintDC;
};
