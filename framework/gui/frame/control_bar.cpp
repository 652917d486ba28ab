/*
 * A gadget window used as a frame's tool bar, with fixed margins and an etched two-line edge along
 * the top of its background.
 */
#include "framework/gui/frame/control_bar.h"

#include "framework/gui/drawing/dc.h"

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TGadgetWindow(parent, direction, font, module) {
  Margins = {4, 4, 4, 3};
}

void TControlBar::PaintBackground(TDC& dc, const TRect& rect) {
  TGadgetWindow::PaintBackground(dc, rect);
  // An etched line parts the bar from the menu above it.
  dc.FillRect(TRect(rect.left, rect.top, rect.right, rect.top + 1), TBrush(GetSysColor(COLOR_BTNSHADOW)));
  dc.FillRect(TRect(rect.left, rect.top + 1, rect.right, rect.top + 2), TBrush(GetSysColor(COLOR_BTNHIGHLIGHT)));
}
