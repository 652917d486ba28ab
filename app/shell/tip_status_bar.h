// The main window's status bar: a hint's text up to its first newline shows
// in the message area; what follows the newline is the tool tip's text,
// given to the tip while the tool bar passes on a mouse move (so a menu
// item's hint never shows a tip).
#pragma once

#include "framework/gui/frame/status_bar.h"

class TToolTip;

class TTipStatusBar : public TStatusBar {
 public:
  TTipStatusBar(TToolTip& tip, TWindow* parent = nullptr, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
                unsigned modeIndicators = 0, TFont* font = nullptr, TModule* module = nullptr);

  void SetHintText(const char* text) override;

 protected:
  TToolTip& tooltip;
};
