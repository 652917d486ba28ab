// A control bar: the tool bar of a frame, a row of button gadgets and
// separators on the button face, with a line above it.
#pragma once

#include "framework/gui/frame/gadget_window.h"

class TControlBar : public TGadgetWindow {
 public:
  TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal, TFont* font = nullptr,
              TModule* module = nullptr);

 protected:
  void PaintBackground(TDC& dc, const TRect& rect) override;
};
