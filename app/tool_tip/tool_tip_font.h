// The tool tip's font: "MS Sans Serif", 9 pixels high.
#pragma once

#include "framework/gui/drawing/font.h"

class TToolTipFont : public TFont {
 public:
  TToolTipFont();
};
