// A brush: solid, hatched, a pattern of an 8 by 8 bitmap, or hollow.
#pragma once

#include <QBrush>

#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/drawing/color.h"
#include "framework/gui/drawing/gdi_defs.h"

class TBrush {
 public:
  enum class Kind { Solid, Hatched, Pattern, Null };

  explicit TBrush(TColor color = TColor::White) : kind_(Kind::Solid), color_(color) {}
  TBrush(TColor color, int hatchStyle) : kind_(Kind::Hatched), color_(color), hatch_(hatchStyle) {}
  // A pattern brush: a monochrome pattern paints its black bits in the text
  // colour and its white bits in the background colour, as on Windows.
  explicit TBrush(const TBitmap& pattern) : kind_(Kind::Pattern), pattern_(pattern) {}
  // A stock brush: WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH.
  static TBrush Stock(int index);
  static TBrush Null();

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  TColor GetColor() const { return color_; }
  // The Qt brush; `text` and `background` colour a monochrome pattern.
  QBrush ToQt(TColor text = TColor::Black, TColor background = TColor::White) const;

 private:
  Kind kind_;
  TColor color_;
  int hatch_ = 0;
  TBitmap pattern_;
};
