#include "framework/gui/frame/gadget.h"

#include "framework/gui/drawing/dc.h"
#include "framework/gui/frame/gadget_window.h"

TGadget::TGadget(int id, TBorderStyle borderStyle) : Id(id), BorderStyle(borderStyle) {}

TSize TGadget::GetDesiredSize() { return TSize(2 * BorderWidth(), 2 * BorderWidth()); }

TRect TGadget::GetInnerRect() const { return Bounds.InflatedBy(-BorderWidth(), -BorderWidth()); }

void TGadget::SetEnabled(bool enabled) {
  if (Enabled == enabled) return;
  Enabled = enabled;
  Invalidate();
}

void TGadget::Invalidate() {
  if (Window) Window->InvalidateGadget(*this);
}

void TGadget::Paint(TDC& dc) { PaintBorder(dc); }

void TGadget::PaintBorder(TDC& dc) {
  if (BorderStyle == None || Bounds.IsEmpty()) return;
  const TRect& b = Bounds;
  if (BorderStyle == Plain) {
    dc.FrameRect(b, TBrush(TColor::Black));
    return;
  }
  bool raised = BorderStyle == Raised;
  TBrush light(GetSysColor(COLOR_BTNHIGHLIGHT)), dark(GetSysColor(COLOR_BTNSHADOW));
  const TBrush& topLeft = raised ? light : dark;
  const TBrush& bottomRight = raised ? dark : light;
  dc.FillRect(TRect(b.left, b.top, b.right, b.top + 1), topLeft);
  dc.FillRect(TRect(b.left, b.top, b.left + 1, b.bottom), topLeft);
  dc.FillRect(TRect(b.left, b.bottom - 1, b.right, b.bottom), bottomRight);
  dc.FillRect(TRect(b.right - 1, b.top, b.right, b.bottom), bottomRight);
}
