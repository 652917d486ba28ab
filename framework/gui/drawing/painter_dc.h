// The drawing context over a QPainter: a widget's painting, an image, a
// printer page. Everything is drawn in device pixels without antialiasing,
// so thin lines and rectangles land on the pixels Windows would paint. A
// one-pixel pen draws a hairline that stays visible on every device: on
// paper and in a scaled preview too, rectangles' outlines as well as lines.
#pragma once

#include <QPainter>
#include <memory>

#include "framework/gui/drawing/dc.h"

class QPaintDevice;

class TPainterDC : public TDC {
 public:
  // Paints on a device of its own (begins and ends a painter).
  explicit TPainterDC(QPaintDevice* device);
  // Paints through the caller's painter (a paint event's).
  explicit TPainterDC(QPainter& painter);
  ~TPainterDC() override;

  QPainter* GetPainter() const { return painter_; }
  int GetDeviceCaps(int index) const override;

  using TDC::Ellipse;
  using TDC::LineTo;
  using TDC::Rectangle;
  using TDC::RoundRect;
  bool LineTo(int x, int y) override;
  bool PolyBezier(const TPoint* points, int count) override;
  bool Rectangle(int left, int top, int right, int bottom) override;
  bool RoundRect(int left, int top, int right, int bottom, int width, int height) override;
  bool Ellipse(int left, int top, int right, int bottom) override;
  bool FillRect(const TRect& rect, const TBrush& brush) override;
  bool ExtTextOut(int x, int y, unsigned options, const TRect* rect, const std::string& text,
                  int count = -1) override;
  int DrawText(const std::string& text, int count, TRect& rect, unsigned format) override;
  using TDC::BitBlt;
  bool BitBlt(int x, int y, int w, int h, const TDC& source, int sx, int sy, uint32_t rop = SRCCOPY) override;
  bool PatBlt(const TRect& rect, uint32_t rop = PATCOPY) override;
  bool DrawImage(int x, int y, const QImage& image) override;

 protected:
  TPainterDC();
  void Begin(QPaintDevice* device);
  void End();
  void StateChanged() override;

 private:
  QRect DeviceRect(int left, int top, int right, int bottom) const;
  QPoint DevicePoint(int x, int y) const;
  QPen DevicePen() const;
  QFont DeviceFont() const;
  void FillDevice(const QRect& rect, const TBrush& brush);
  // Whether drawing lands one for one on the pixels of a screen or an image
  // (not scaled, not a printer).
  bool PixelForPixel() const;
  // Thin solid lines (the one-pixel pen), leaving out the end point: pixel
  // by pixel as Windows draws them where drawing lands pixel for pixel,
  // else one hairline that the device shows at its thinnest visible width.
  void ThinLine(QPoint from, QPoint to, const QColor& color);

  QPainter* painter_ = nullptr;
  std::unique_ptr<QPainter> own_;
};
