// A layout window: it places the children it has layout metrics for by
// their constraints (layout_metrics.h), whenever it is sized and when asked
// (Layout). Children without metrics stay where they are. Its background is
// painted in its own colour.
#pragma once

#include <map>

#include "framework/gui/drawing/color.h"
#include "framework/gui/layout_metrics.h"
#include "framework/gui/window.h"

class TLayoutWindow : public TWindow {
 public:
  explicit TLayoutWindow(TWindow* parent = nullptr, const std::string& title = {}, TModule* module = nullptr);

  void SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics);
  bool RemoveChildLayoutMetrics(TWindow& child);
  // Places every child that has metrics; throws TXOwl when the constraints
  // cannot be resolved (they refer to each other in a circle).
  virtual void Layout();
  // Pixels of a value in layout units, across and down.
  int LayoutUnitsToPixels(int value) const;

  void SetBkgndColor(TColor color);

  void EvSize(unsigned sizeType, const TSize& size) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  std::map<TWindow*, TLayoutMetrics> metrics_;
  TColor bkgnd_;
};
