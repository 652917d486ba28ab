/*
 * Sizes and paints a text gadget with its window's font, or a default font before it has a window.
 * The size it asks for is the larger of its character budget and its text, plus border and padding
 * on both sides. Painting aligns the text in the inner rectangle and clips it there.
 */
#include "framework/gui/frame/text_gadget.h"

#include <QFontMetrics>
#include <algorithm>

#include "framework/gui/cp1252.h"
#include "framework/gui/drawing/dc.h"
#include "framework/gui/frame/gadget_window.h"

namespace {

// Room between the border and the text.
constexpr int kPadX = 4;
constexpr int kPadY = 2;

}  // namespace

TTextGadget::TTextGadget(int id, TBorderStyle borderStyle, TAlign align, unsigned numChars, const char* text)
    : TGadget(id, borderStyle), text_(text ? text : ""), align_(align), numChars_(numChars) {}

void TTextGadget::SetText(const char* text) {
  std::string t = text ? text : "";
  // Unchanged text skips the repaint.
  if (t == text_) return;
  text_ = std::move(t);
  Invalidate();
}

TSize TTextGadget::GetDesiredSize() {
  QFontMetrics m(Window ? Window->GetFont() : QFont());
  // With numChars 10 and an average width of 7, the width is at least 70 pixels, more if the text
  // is wider. Then the border and 4 pixels of padding are added on each side.
  int width = std::max(static_cast<int>(numChars_) * m.averageCharWidth(), m.horizontalAdvance(arvel::ToQt(text_)));
  return TSize(width + 2 * (BorderWidth() + kPadX), m.height() + 2 * (BorderWidth() + kPadY));
}

bool TTextGadget::IsTextClipped() const {
  QFontMetrics m(Window ? Window->GetFont() : QFont());
  TRect inner = GetInnerRect();
  return m.horizontalAdvance(arvel::ToQt(text_)) > inner.Width() - 2 * kPadX || m.height() > inner.Height();
}

void TTextGadget::Paint(TDC& dc) {
  PaintBorder(dc);
  // Without a window there is no font, so only the border is drawn.
  if (!Window) return;
  TRect inner = GetInnerRect();
  dc.SelectFont(Window->GetFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(Enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
  TSize extent = dc.GetTextExtent(text_);
  int x = inner.left + kPadX;
  // Centred text ignores the padding and can start left of the inner rectangle when it is wider
  // than it. ETO_CLIPPED keeps what is drawn inside.
  if (align_ == Center) x = inner.left + (inner.Width() - extent.cx) / 2;
  if (align_ == Right) x = inner.right - kPadX - extent.cx;
  int y = inner.top + (inner.Height() - extent.cy) / 2;
  dc.ExtTextOut(x, y, ETO_CLIPPED, &inner, text_);
}
