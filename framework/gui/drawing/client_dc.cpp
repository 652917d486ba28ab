/*
 * Paints into a white offscreen image the size of the window's client area, at least 1 by 1 pixel,
 * with the window's font selected.
 */
#include "framework/gui/drawing/client_dc.h"

#include <QWidget>
#include <algorithm>

#include "framework/gui/window.h"

TClientDC::TClientDC(TWindow& window) {
  TRect client = window.GetClientRect();
  surface_ = QImage(std::max(1, client.Width()), std::max(1, client.Height()), QImage::Format_RGB32);
  surface_.fill(Qt::white);
  Begin(&surface_);
  if (QWidget* w = window.GetHandle()) SelectFont(w->font());
}

TClientDC::~TClientDC() { End(); }
