// A pen: colour, width in logical units (0 and 1: one device pixel) and style.
#pragma once

#include <QPen>

#include "framework/gui/drawing/color.h"
#include "framework/gui/drawing/gdi_defs.h"

class TPen {
 public:
  explicit TPen(TColor color = TColor::Black, int width = 1, int style = PS_SOLID)
      : color_(color), width_(width), style_(style) {}
  // A stock pen: WHITE_PEN, BLACK_PEN or NULL_PEN.
  static TPen Stock(int index);

  TColor GetColor() const { return color_; }
  int GetWidth() const { return width_; }
  int GetStyle() const { return style_; }
  bool IsNull() const { return style_ == PS_NULL; }
  // A pen of at most one device pixel, drawn as Windows draws thin lines.
  bool IsCosmetic() const { return width_ <= 1; }
  QPen ToQt() const;
  friend bool operator==(const TPen&, const TPen&) = default;

 private:
  TColor color_;
  int width_;
  int style_;
};
