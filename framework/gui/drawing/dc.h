// A drawing context with Windows drawing semantics. Views paint through it,
// so that one Paint serves the screen, the printer and the preview, and a
// recording context lets tests check the geometry.
//
// - A rectangle (Rectangle, FillRect, Ellipse, ...) covers left..right-1 by
//   top..bottom-1; with the null pen Rectangle fills one pixel less.
// - LineTo draws from the current position and leaves out its end point.
// - Texts are Windows-1252 bytes. TextOut places the text by the text
//   alignment (top left of its cell by default); with the OPAQUE background
//   mode the cell is filled with the background colour first.
// - Coordinates are logical: the mapping mode, window and viewport origins
//   and extents turn them into device pixels as Windows does
//   (device = (logical - window origin) * viewport extent / window extent +
//   viewport origin, rounded). Pen widths and font heights are logical too.
//
// A new context holds the black pen, the white brush, the system font, black
// text on a white opaque background and MM_TEXT.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/drawing/brush.h"
#include "framework/gui/drawing/color.h"
#include "framework/gui/drawing/gdi_defs.h"
#include "framework/gui/drawing/pen.h"
#include "framework/gui/geometry.h"

class TFont;

// Text metrics in logical units.
struct TEXTMETRIC {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
};

class TDC {
 public:
  TDC();
  virtual ~TDC();
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  // --- Objects ---------------------------------------------------------------
  virtual void SelectObject(const TPen& pen);
  virtual void SelectObject(const TBrush& brush);
  virtual void SelectObject(const TFont& font);
  // A memory context draws into the bitmap it selects; others ignore it.
  virtual void SelectObject(const TBitmap& bitmap) {}
  // A Qt font, taken as it is (a window's font).
  virtual void SelectFont(const QFont& font);
  // A stock pen, brush or font; false for an unknown index.
  bool SelectStockObject(int index);
  const TPen& GetPen() const { return state_.pen; }
  const TBrush& GetBrush() const { return state_.brush; }
  const QFont& GetFont() const { return state_.font; }

  // --- Attributes ------------------------------------------------------------
  TColor SetTextColor(TColor color);
  TColor SetBkColor(TColor color);
  int SetBkMode(int mode);

  // --- Mapping ---------------------------------------------------------------
  // Returns the previous mode. MM_TEXT and the fixed metric modes reset the
  // extents; MM_ISOTROPIC and MM_ANISOTROPIC keep them until changed.
  int SetMapMode(int mode);
  int GetMapMode() const { return state_.mapMode; }
  bool SetWindowExt(const TSize& extent, TSize* old = nullptr);
  bool SetViewportExt(const TSize& extent, TSize* old = nullptr);
  TSize GetWindowExt() const;
  TSize GetViewportExt() const;
  bool LPtoDP(TPoint* points, int count = 1) const;
  bool DPtoLP(TPoint* points, int count = 1) const;
  bool LPtoDP(TRect& rect) const;
  bool DPtoLP(TRect& rect) const;
  // HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY, HORZSIZE, VERTSIZE, BITSPIXEL, PLANES.
  virtual int GetDeviceCaps(int index) const = 0;

  // --- Clipping and saved states -----------------------------------------------
  // Narrows the clipping region to a logical rectangle.
  virtual void IntersectClipRect(const TRect& rect);
  // The clipping region's bounds in logical units (the device when unclipped).
  TRect GetClipBox() const;
  // Saves the whole state; RestoreDC(-1) takes back the last one saved.
  virtual int SaveDC();
  virtual bool RestoreDC(int saved = -1);

  // --- Drawing ---------------------------------------------------------------
  bool MoveTo(int x, int y);
  bool MoveTo(const TPoint& p) { return MoveTo(p.x, p.y); }
  TPoint GetCurrentPosition() const { return state_.position; }
  virtual bool LineTo(int x, int y) = 0;
  bool LineTo(const TPoint& p) { return LineTo(p.x, p.y); }
  // Cubic Bezier curves: a start point, then three points per curve.
  virtual bool PolyBezier(const TPoint* points, int count) = 0;
  virtual bool Rectangle(int left, int top, int right, int bottom) = 0;
  bool Rectangle(const TRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
  // Corners are arcs of an ellipse of `width` by `height`.
  virtual bool RoundRect(int left, int top, int right, int bottom, int width, int height) = 0;
  bool RoundRect(const TRect& r, const TPoint& corner) {
    return RoundRect(r.left, r.top, r.right, r.bottom, corner.x, corner.y);
  }
  virtual bool Ellipse(int left, int top, int right, int bottom) = 0;
  bool Ellipse(const TRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
  virtual bool FillRect(const TRect& rect, const TBrush& brush) = 0;
  // A one-unit border inside the rectangle, in the brush.
  virtual bool FrameRect(const TRect& rect, const TBrush& brush);
  // Fills with the selected brush (PATCOPY), black (BLACKNESS) or white (WHITENESS).
  virtual bool PatBlt(const TRect& rect, uint32_t rop = PATCOPY);

  // --- Text ------------------------------------------------------------------
  // `count` -1 takes the whole text.
  virtual bool TextOut(int x, int y, const std::string& text, int count = -1);
  bool TextOut(const TPoint& p, const std::string& text, int count = -1) { return TextOut(p.x, p.y, text, count); }
  // ETO_OPAQUE fills `rect` with the background colour, ETO_CLIPPED clips the text to it.
  virtual bool ExtTextOut(int x, int y, unsigned options, const TRect* rect, const std::string& text,
                          int count = -1) = 0;
  // Formats the text into the rectangle; returns the text's height. With
  // DT_CALCRECT the rectangle receives the text's bounds and nothing is drawn.
  virtual int DrawText(const std::string& text, int count, TRect& rect, unsigned format) = 0;
  // Draws with tabs expanded: to the given stops (relative to tabOrigin), the
  // last one repeating when there is one, every 8 average characters when
  // there is none. Returns the extent drawn.
  virtual TSize TabbedTextOut(const TPoint& p, const std::string& text, int count, int numPositions,
                              const int* positions, int tabOrigin);
  TSize GetTextExtent(const std::string& text, int count = -1) const;
  TSize GetTabbedTextExtent(const std::string& text, int count, int numPositions, const int* positions) const;
  bool GetTextMetrics(TEXTMETRIC& metrics) const;

  // --- Bitmaps ---------------------------------------------------------------
  // Copies w by h from the bitmap selected into `source` (a memory context)
  // at sx, sy. A monochrome source paints its black in the text colour and
  // its white in the background colour. SRCCOPY, SRCAND, SRCPAINT,
  // SRCINVERT, NOTSRCCOPY.
  virtual bool BitBlt(int x, int y, int w, int h, const TDC& source, int sx, int sy, uint32_t rop = SRCCOPY) = 0;
  bool BitBlt(const TRect& dest, const TDC& source, const TPoint& src, uint32_t rop = SRCCOPY) {
    return BitBlt(dest.left, dest.top, dest.Width(), dest.Height(), source, src.x, src.y, rop);
  }
  // Draws an image as it is, its transparent pixels left out (tool-bar glyphs).
  virtual bool DrawImage(int x, int y, const QImage& image) = 0;
  // The bitmap a memory context draws into; null for other contexts.
  virtual const QImage* GetSelectedImage() const { return nullptr; }
  virtual bool SelectedIsMonochrome() const { return false; }
  // The resource number of the selected bitmap (0 when none or made in code).
  virtual TResId GetSelectedBitmapId() const { return 0; }

 protected:
  struct TState {
    TPen pen;
    TBrush brush;
    QFont font;
    TColor textColor = TColor::Black;
    TColor bkColor = TColor::White;
    int bkMode = OPAQUE;
    TPoint position;
    int mapMode = MM_TEXT;
    TPoint windowOrg, viewportOrg;
    TSize windowExt{1, 1}, viewportExt{1, 1};
    bool clipped = false;
    TRect clip;  // device pixels
  };

  // A state change that a device follows (fonts, clipping).
  virtual void StateChanged() {}
  // Metrics of the selected font, in logical units.
  QFontMetrics Metrics() const { return QFontMetrics(state_.font); }
  // Scales between logical and device units for lengths (not positions).
  double ScaleX() const;
  double ScaleY() const;
  // The next tab stop after `x` (logical, relative to the origin).
  int NextTabStop(int x, int numPositions, const int* positions, int tabOrigin) const;
  static std::string Cut(const std::string& text, int count);

  TState state_;

 private:
  void ApplyMetricMode();
  std::vector<TState> saved_;
};

namespace arvel {

// The font a stock index stands for (SYSTEM_FONT, ANSI_FIXED_FONT, ...).
QFont StockFont(int index);

}  // namespace arvel
