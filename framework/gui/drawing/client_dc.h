// A window's client drawing context for measuring: text extents and metrics
// in the window's font (or one selected), as the window would draw them. On
// Qt a window draws only in its Paint; what is drawn here is not shown.
#pragma once

#include <QImage>

#include "framework/gui/drawing/painter_dc.h"

class TWindow;

class TClientDC : public TPainterDC {
 public:
  explicit TClientDC(TWindow& window);
  ~TClientDC() override;

 private:
  QImage surface_;
};
