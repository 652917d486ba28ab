// The main window's tool bar: a control bar that feeds the tool tip. Its
// buttons' hints reach the status bar (and through it the tip) only while
// the bar passes on a mouse move; the pointer on no button, or a click,
// hides the tip.
#pragma once

#include "framework/gui/frame/control_bar.h"

class TToolTip;

class TTipControlBar : public TControlBar {
 public:
  TTipControlBar(TToolTip& tip, TWindow* parent = nullptr, TTileDirection direction = Horizontal,
                 TFont* font = nullptr, TModule* module = nullptr);

  void EvMouseMove(unsigned modKeys, const TPoint& point) override;
  void EvLButtonDown(unsigned modKeys, const TPoint& point) override;

 protected:
  TToolTip& tooltip;
};
