// A drawing context that draws nothing and records every drawing call with
// its geometry in logical units and the objects selected at the time, for
// tests. Text extents come from the selected font's metrics, as on a screen
// of the given size and resolution.
#pragma once

#include <string>
#include <vector>

#include "framework/gui/drawing/dc.h"

struct TDrawCall {
  // "LineTo", "PolyBezier", "Rectangle", "RoundRect", "Ellipse", "FillRect",
  // "FrameRect", "PatBlt", "TextOut", "ExtTextOut", "DrawText",
  // "TabbedTextOut", "BitBlt", "IntersectClipRect".
  std::string op;
  // LineTo: from, to. PolyBezier: every point. RoundRect: the corner size.
  // Text calls: the reference point. BitBlt: the source point.
  std::vector<TPoint> points;
  // Shapes, fills, clipping, the rectangle of a text call, BitBlt's destination.
  TRect rect;
  std::string text;
  // ExtTextOut options, DrawText format, raster operation.
  unsigned flags = 0;
  // BitBlt: the resource number of the source bitmap.
  TResId bitmap = 0;
  TPen pen;
  TBrush brush;  // the selected brush, or the one given (FillRect, FrameRect)
  QFont font;
  TColor textColor;
  TColor bkColor;
  int bkMode = OPAQUE;
};

class TRecordingDC : public TDC {
 public:
  explicit TRecordingDC(TSize deviceSize = TSize(1024, 768), int dpiX = 96, int dpiY = 96);

  const std::vector<TDrawCall>& Calls() const { return calls_; }
  // The calls of one kind, in order.
  std::vector<TDrawCall> CallsOf(const std::string& op) const;
  void Clear() { calls_.clear(); }

  int GetDeviceCaps(int index) const override;

  using TDC::Ellipse;
  using TDC::LineTo;
  using TDC::Rectangle;
  using TDC::RoundRect;
  using TDC::TextOut;
  bool LineTo(int x, int y) override;
  bool PolyBezier(const TPoint* points, int count) override;
  bool Rectangle(int left, int top, int right, int bottom) override;
  bool RoundRect(int left, int top, int right, int bottom, int width, int height) override;
  bool Ellipse(int left, int top, int right, int bottom) override;
  bool FillRect(const TRect& rect, const TBrush& brush) override;
  bool FrameRect(const TRect& rect, const TBrush& brush) override;
  bool PatBlt(const TRect& rect, uint32_t rop = PATCOPY) override;
  bool TextOut(int x, int y, const std::string& text, int count = -1) override;
  bool ExtTextOut(int x, int y, unsigned options, const TRect* rect, const std::string& text,
                  int count = -1) override;
  int DrawText(const std::string& text, int count, TRect& rect, unsigned format) override;
  TSize TabbedTextOut(const TPoint& p, const std::string& text, int count, int numPositions, const int* positions,
                      int tabOrigin) override;
  using TDC::BitBlt;
  bool BitBlt(int x, int y, int w, int h, const TDC& source, int sx, int sy, uint32_t rop = SRCCOPY) override;
  bool DrawImage(int x, int y, const QImage& image) override;
  void IntersectClipRect(const TRect& rect) override;

 private:
  TDrawCall& Record(const std::string& op);

  TSize size_;
  int dpiX_, dpiY_;
  std::vector<TDrawCall> calls_;
  bool inTabbed_ = false;
};
