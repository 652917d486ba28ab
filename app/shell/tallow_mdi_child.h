// The frame around one view inside the MDI client; its caption, icon and
// style come from the application when the view is made. It may close when
// its view may. While the application prints, it paints the pages of its
// view and may grow past the screen (print_mdi_child.cpp).
#pragma once

#include "framework/gui/frame/mdi_child.h"

class tallowMDIChild : public TMDIChild {
 public:
  tallowMDIChild(TMDIClient& parent, const std::string& title = {}, TWindow* clientWnd = nullptr,
                 bool shrinkToClient = false, TModule* module = nullptr);
  ~tallowMDIChild() override;

  // Only while printing: a list view's lines of the pages FromPage to
  // ToPage of the printer's setup data, or any other view's own painting.
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  bool CanClose() override;
  void EvGetMinMaxInfo(MINMAXINFO& info) override;
};
