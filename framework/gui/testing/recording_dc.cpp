/*
 * Stands in for a drawing context in tests: each drawing override calls Record, which appends a
 * TDrawCall stamped with the pen, brush, font, colours and background mode selected at that
 * moment. The override then fills in its own geometry, text and flags. GetDeviceCaps reports the
 * device size and resolution given to the constructor, and DrawText measures with the selected
 * font's metrics. Nothing reaches a real device; calls_ only grows until Clear.
 */
#include "framework/gui/testing/recording_dc.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <cmath>

#include "framework/gui/cp1252.h"

TRecordingDC::TRecordingDC(TSize deviceSize, int dpiX, int dpiY) : size_(deviceSize), dpiX_(dpiX), dpiY_(dpiY) {}

std::vector<TDrawCall> TRecordingDC::CallsOf(const std::string& op) const {
  std::vector<TDrawCall> out;
  for (const TDrawCall& call : calls_)
    if (call.op == op) out.push_back(call);
  return out;
}

int TRecordingDC::GetDeviceCaps(int index) const {
  switch (index) {
    case HORZRES: return size_.cx;
    case VERTRES: return size_.cy;
    case LOGPIXELSX: return dpiX_;
    case LOGPIXELSY: return dpiY_;
    // Millimetres from pixels and dots per inch, rounded: the default 1024 pixels at 96 dpi gives
    // 1024 * 25.4 / 96 = 270.93, so 271.
    case HORZSIZE: return static_cast<int>(std::lround(size_.cx * 25.4 / dpiX_));
    case VERTSIZE: return static_cast<int>(std::lround(size_.cy * 25.4 / dpiY_));
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    default: return 0;
  }
}

// Returns a reference into calls_, which the next push_back may invalidate, so each caller fills
// in its fields before recording anything else.
TDrawCall& TRecordingDC::Record(const std::string& op) {
  TDrawCall call;
  call.op = op;
  call.pen = state_.pen;
  call.brush = state_.brush;
  call.font = state_.font;
  call.textColor = state_.textColor;
  call.bkColor = state_.bkColor;
  call.bkMode = state_.bkMode;
  calls_.push_back(std::move(call));
  return calls_.back();
}

bool TRecordingDC::LineTo(int x, int y) {
  // The segment runs from the current position, which then moves to the end point, so consecutive
  // LineTo calls record a connected path.
  Record("LineTo").points = {state_.position, TPoint(x, y)};
  state_.position = TPoint(x, y);
  return true;
}

bool TRecordingDC::PolyBezier(const TPoint* points, int count) {
  // A start point plus three points per curve: 4, 7 or 10 points are taken, while 5 fails ((5 - 1)
  // % 3 = 1) and records nothing.
  if (count < 4 || (count - 1) % 3 != 0) return false;
  Record("PolyBezier").points.assign(points, points + count);
  return true;
}

bool TRecordingDC::Rectangle(int left, int top, int right, int bottom) {
  Record("Rectangle").rect = TRect(left, top, right, bottom);
  return true;
}

bool TRecordingDC::RoundRect(int left, int top, int right, int bottom, int width, int height) {
  TDrawCall& call = Record("RoundRect");
  call.rect = TRect(left, top, right, bottom);
  // The corner ellipse's width and height are kept as a point, since TDrawCall has no size field.
  call.points = {TPoint(width, height)};
  return true;
}

bool TRecordingDC::Ellipse(int left, int top, int right, int bottom) {
  Record("Ellipse").rect = TRect(left, top, right, bottom);
  return true;
}

bool TRecordingDC::FillRect(const TRect& rect, const TBrush& brush) {
  TDrawCall& call = Record("FillRect");
  call.rect = rect;
  call.brush = brush;
  return true;
}

bool TRecordingDC::FrameRect(const TRect& rect, const TBrush& brush) {
  TDrawCall& call = Record("FrameRect");
  call.rect = rect;
  call.brush = brush;
  return true;
}

bool TRecordingDC::PatBlt(const TRect& rect, uint32_t rop) {
  TDrawCall& call = Record("PatBlt");
  call.rect = rect;
  call.flags = rop;
  return true;
}

bool TRecordingDC::TextOut(int x, int y, const std::string& text, int count) {
  TDrawCall& call = Record("TextOut");
  call.points = {TPoint(x, y)};
  call.text = Cut(text, count);
  return true;
}

bool TRecordingDC::ExtTextOut(int x, int y, unsigned options, const TRect* rect, const std::string& text, int count) {
  // ExtTextOut calls made while TabbedTextOut runs the base implementation are dropped, so tabbed
  // text is recorded once, under TabbedTextOut.
  if (inTabbed_) return true;
  TDrawCall& call = Record("ExtTextOut");
  call.points = {TPoint(x, y)};
  call.text = Cut(text, count);
  call.flags = options;
  if (rect) call.rect = *rect;
  return true;
}

int TRecordingDC::DrawText(const std::string& text, int count, TRect& rect, unsigned format) {
  std::string s = Cut(text, count);
  QFontMetrics m = Metrics();
  QString q = arvel::ToQt(s);
  QRect bounds;
  // A single-line measure is used when DT_SINGLELINE is set, or when the text has no line break
  // and no word wrapping is asked for.
  if ((format & DT_SINGLELINE) || !(q.contains('\n') || (format & DT_WORDBREAK))) {
    // Removes each '&' not followed by another '&', so "&File" measures as "File" and "A&&B" as
    // "A&B".
    if (!(format & DT_NOPREFIX)) q.remove(QRegularExpression("&(?!&)"));
    bounds = QRect(rect.left, rect.top, m.horizontalAdvance(q), m.height());
  } else {
    int flags = Qt::TextShowMnemonic | ((format & DT_WORDBREAK) ? Qt::TextWordWrap : 0);
    bounds = m.boundingRect(rect.ToQt(), flags, q);
  }
  // DT_CALCRECT only resizes rect to the measured extent from its top-left corner and records
  // nothing.
  if (format & DT_CALCRECT) {
    rect.right = rect.left + bounds.width();
    rect.bottom = rect.top + bounds.height();
    return bounds.height();
  }
  TDrawCall& call = Record("DrawText");
  // The recorded text is the cut string before any '&' is removed.
  call.rect = rect;
  call.text = s;
  call.flags = format;
  return bounds.height();
}

TSize TRecordingDC::TabbedTextOut(const TPoint& p, const std::string& text, int count, int numPositions,
                                  const int* positions, int tabOrigin) {
  TDrawCall& call = Record("TabbedTextOut");
  call.points = {p};
  call.text = Cut(text, count);
  inTabbed_ = true;
  TSize extent = TDC::TabbedTextOut(p, text, count, numPositions, positions, tabOrigin);
  inTabbed_ = false;
  return extent;
}

bool TRecordingDC::BitBlt(int x, int y, int w, int h, const TDC& source, int sx, int sy, uint32_t rop) {
  TDrawCall& call = Record("BitBlt");
  call.rect = TRect(x, y, x + w, y + h);
  call.points = {TPoint(sx, sy)};
  call.bitmap = source.GetSelectedBitmapId();
  call.flags = rop;
  return true;
}

bool TRecordingDC::DrawImage(int x, int y, const QImage& image) {
  Record("DrawImage").rect = TRect(x, y, x + image.width(), y + image.height());
  return true;
}

void TRecordingDC::IntersectClipRect(const TRect& rect) {
  Record("IntersectClipRect").rect = rect;
  // The base clip is applied too, so later calls see the narrowed clip.
  TDC::IntersectClipRect(rect);
}
