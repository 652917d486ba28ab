/*
 * Draws on a QPainter for TPainterDC and TMemoryDC. Each call maps its logical coordinates to
 * device pixels through LPtoDP (DevicePoint, DeviceRect), then paints with the context's state_:
 * pen, brush, font, text and background colours, background mode and clip. The painter is either
 * the caller's or one owned in own_. Begin always ends the previous owned painter before starting
 * on a new device, then re-applies the clip. Shape, fill and text calls give false or 0 without a
 * painter, while LineTo still moves the current position. TMemoryDC restarts its painter on its
 * own QImage at each bitmap selection, and BitBlt reads that image as its source.
 */
#include "framework/gui/drawing/painter_dc.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStyle>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/gui/cp1252.h"
#include "framework/gui/drawing/memory_dc.h"

namespace {

// DT_CENTER wins over DT_RIGHT. DT_VCENTER or DT_BOTTOM without DT_SINGLELINE gives top alignment.
Qt::Alignment AlignmentOf(unsigned format) {
  Qt::Alignment align = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  // Windows centres and bottom-aligns single lines only.
  if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
    align |= Qt::AlignVCenter;
  else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
    align |= Qt::AlignBottom;
  else
    align |= Qt::AlignTop;
  return align;
}

// Mnemonic '&' marks taken out ("&&" stays one '&').
QString WithoutPrefix(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    // "&File" gives "File" and "a&&b" gives "a&b". A trailing '&' stays, since no character
    // follows it.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

QPainter::CompositionMode ModeOf(uint32_t rop, bool rasterOps) {
  if (!rasterOps) return rop == SRCAND ? QPainter::CompositionMode_Multiply : QPainter::CompositionMode_SourceOver;
  switch (rop) {
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

}  // namespace

TPainterDC::TPainterDC() = default;

// With a null device the painter is created but never begun, so it stays inactive and StateChanged
// does nothing.
TPainterDC::TPainterDC(QPaintDevice* device) { Begin(device); }

// The caller's painter gets no clip from state_ here, and its transform is left as it is.
TPainterDC::TPainterDC(QPainter& painter) : painter_(&painter) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

// Only an owned painter is ended. A borrowed one stays active for its caller.
TPainterDC::~TPainterDC() { End(); }

void TPainterDC::Begin(QPaintDevice* device) {
  // The old painter must end before the device changes, for example when TMemoryDC selects another
  // bitmap.
  End();
  own_ = std::make_unique<QPainter>();
  if (device) own_->begin(device);
  painter_ = own_.get();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  StateChanged();
}

void TPainterDC::End() {
  if (own_ && own_->isActive()) own_->end();
  own_.reset();
  painter_ = nullptr;
}

// Nothing happens until the painter is active. ReplaceClip drops whatever clip the painter had
// before.
void TPainterDC::StateChanged() {
  if (!painter_ || !painter_->isActive()) return;
  if (state_.clipped)
    painter_->setClipRect(state_.clip.ToQt(), Qt::ReplaceClip);
  else
    painter_->setClipping(false);
}

int TPainterDC::GetDeviceCaps(int index) const {
  QPaintDevice* device = painter_ && painter_->isActive() ? painter_->device() : nullptr;
  // Without an active device only the pixels per inch answer (96), and every other index gives 0.
  if (!device) return index == LOGPIXELSX || index == LOGPIXELSY ? 96 : 0;
  switch (index) {
    case HORZRES: return device->width();
    case VERTRES: return device->height();
    case HORZSIZE: return device->widthMM();
    case VERTSIZE: return device->heightMM();
    // Never below 1, even on a device that reports 0.
    case LOGPIXELSX: return std::max(1, device->logicalDpiX());
    case LOGPIXELSY: return std::max(1, device->logicalDpiY());
    case BITSPIXEL: return device->depth();
    case PLANES: return 1;
    default: return 0;
  }
}

QPoint TPainterDC::DevicePoint(int x, int y) const {
  TPoint p(x, y);
  LPtoDP(&p);
  return p.ToQt();
}

QRect TPainterDC::DeviceRect(int left, int top, int right, int bottom) const {
  TRect r(left, top, right, bottom);
  LPtoDP(r);
  // The rectangle is normalised. If the mapping flips an axis and left 50, right 20 comes out, the
  // result has left 20 and width 30. Right and bottom stay one past the last pixel.
  int l = std::min(r.left, r.right), rr = std::max(r.left, r.right);
  int t = std::min(r.top, r.bottom), b = std::max(r.top, r.bottom);
  return QRect(l, t, rr - l, b - t);
}

QPen TPainterDC::DevicePen() const {
  QPen pen = state_.pen.ToQt();
  // Cosmetic pens keep Qt width 0. Wider ones scale with ScaleX and round, never below 1: width 3
  // at scale 0.5 gives lround(1.5) = 2.
  if (!state_.pen.IsNull() && !state_.pen.IsCosmetic())
    pen.setWidth(std::max(1, static_cast<int>(std::lround(state_.pen.GetWidth() * ScaleX()))));
  return pen;
}

QFont TPainterDC::DeviceFont() const {
  QFont font = state_.font;
  double scale = ScaleY();
  // Only a pixel-sized font scales, with ScaleY: 13 pixels at scale 2 gives 26. A point-sized font
  // is left unchanged.
  if (scale != 1.0 && font.pixelSize() > 0)
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  return font;
}

void TPainterDC::FillDevice(const QRect& rect, const TBrush& brush) {
  if (brush.IsNull() || rect.isEmpty()) return;
  // In OPAQUE mode the gaps of a hatch take the background colour before the hatch lines are drawn
  // over them.
  if (brush.GetKind() == TBrush::Kind::Hatched && state_.bkMode == OPAQUE)
    painter_->fillRect(rect, state_.bkColor.ToQt());
  painter_->fillRect(rect, brush.ToQt(state_.textColor, state_.bkColor));
}

bool TPainterDC::PixelForPixel() const {
  QPaintEngine* engine = painter_->paintEngine();
  // A raster engine (widget or image) with an identity world transform puts each device point on
  // one pixel.
  return engine && engine->type() == QPaintEngine::Raster && painter_->worldTransform().isIdentity();
}

void TPainterDC::ThinLine(QPoint from, QPoint to, const QColor& color) {
  // A zero-length line has no pixels, because the end point is always left out.
  if (from == to) return;
  QPen pen(color);
  pen.setWidth(0);
  if (!PixelForPixel()) {
    // On paper and in a preview: one hairline, which every device shows at
    // its thinnest visible width, however small a device pixel is.
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->drawLine(from, to);
    return;
  }
  int x0 = from.x(), y0 = from.y(), x1 = to.x(), y1 = to.y();
  if (x0 == x1 || y0 == y1) {
    // A straight line: the same pixels in one fill.
    QPoint low(x0 < x1 ? x0 : x1 + (x0 != x1), y0 < y1 ? y0 : y1 + (y0 != y1));
    QPoint high(x0 < x1 ? x1 - 1 : x0, y0 < y1 ? y1 - 1 : y0);
    painter_->fillRect(QRect(low, high), color);
    return;
  }
  // This is Bresenham's stepping with dy kept negative. The loop stops on reaching the end point
  // before storing it. For (0,0)→(3,1): dx 3, dy -1, err 2, and the points are (0,0), (1,0),
  // (2,1).
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  // The width-0 pen makes each stored point exactly one pixel.
  painter_->setPen(pen);
  std::vector<QPoint> points;
  while (x0 != x1 || y0 != y1) {
    points.emplace_back(x0, y0);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  if (!points.empty()) painter_->drawPoints(points.data(), static_cast<int>(points.size()));
}

bool TPainterDC::LineTo(int x, int y) {
  TPoint from = state_.position;
  // The position moves even when nothing is drawn (no painter or a null pen), so the next LineTo
  // starts here.
  state_.position = TPoint(x, y);
  if (!painter_ || state_.pen.IsNull()) return true;
  QPoint a = DevicePoint(from.x, from.y), b = DevicePoint(x, y);
  // Only solid thin pens go through ThinLine. Dashed thin pens and wide pens are stroked by
  // QPainter with DevicePen.
  if (state_.pen.IsCosmetic() && state_.pen.GetStyle() == PS_SOLID) {
    ThinLine(a, b, state_.pen.GetColor().ToQt());
    return true;
  }
  painter_->setPen(DevicePen());
  painter_->drawLine(a, b);
  return true;
}

bool TPainterDC::PolyBezier(const TPoint* points, int count) {
  // The count must be 1 + 3n: 4, 7 and 10 pass, 5 fails. The current position is neither used nor
  // moved.
  if (count < 4 || (count - 1) % 3 != 0) return false;
  if (!painter_ || state_.pen.IsNull()) return true;
  QPainterPath path(DevicePoint(points[0].x, points[0].y));
  // Each segment takes two control points and an end point, starting from the previous end.
  for (int i = 1; i + 2 < count; i += 3)
    path.cubicTo(DevicePoint(points[i].x, points[i].y), DevicePoint(points[i + 1].x, points[i + 1].y),
                 DevicePoint(points[i + 2].x, points[i + 2].y));
  painter_->strokePath(path, DevicePen());
  return true;
}

bool TPainterDC::Rectangle(int left, int top, int right, int bottom) {
  if (!painter_) return false;
  QRect r = DeviceRect(left, top, right, bottom);
  // A rectangle that is empty after mapping draws nothing but still counts as success.
  if (r.width() < 1 || r.height() < 1) return true;
  if (state_.pen.IsNull()) {
    // Without a pen the fill stops one pixel short, as on Windows.
    FillDevice(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1), state_.brush);
    return true;
  }
  if (state_.pen.IsCosmetic() && state_.pen.GetStyle() == PS_SOLID) {
    // The interior shrinks by one on each side, so the outline pixels take only the pen colour.
    FillDevice(r.adjusted(1, 1, -1, -1), state_.brush);
    // The outline: four thin lines of the pen, each drawn as LineTo draws one.
    QColor c = state_.pen.GetColor().ToQt();
    // right and bottom are one past the last pixel. With l 0 and width 10, the top line
    // (0,0)→(10,0) covers x 0..9, and the right edge runs at x 9.
    int l = r.left(), t = r.top(), right = l + r.width(), bottom = t + r.height();
    ThinLine(QPoint(l, t), QPoint(right, t), c);
    ThinLine(QPoint(l, bottom - 1), QPoint(right, bottom - 1), c);
    ThinLine(QPoint(l, t), QPoint(l, bottom), c);
    ThinLine(QPoint(right - 1, t), QPoint(right - 1, bottom), c);
    return true;
  }
  // The outline is stroked along the last-pixel rectangle with no brush, so it does not repaint
  // the fill just drawn.
  FillDevice(r.adjusted(1, 1, -1, -1), state_.brush);
  painter_->setPen(DevicePen());
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(r.adjusted(0, 0, -1, -1));
  return true;
}

bool TPainterDC::RoundRect(int left, int top, int right, int bottom, int width, int height) {
  if (!painter_) return false;
  QRect r = DeviceRect(left, top, right, bottom);
  if (r.width() < 1 || r.height() < 1) return true;
  // The corner width and height are full ellipse diameters, while Qt takes radii in pixels
  // (AbsoluteSize). Width 20 at ScaleX 1 gives rx 10.
  double rx = std::abs(width * ScaleX()) / 2.0, ry = std::abs(height * ScaleY()) / 2.0;
  painter_->setPen(DevicePen());
  // The brush goes straight to Qt here, so a hatched brush gets no opaque background, unlike in
  // FillDevice.
  painter_->setBrush(state_.brush.ToQt(state_.textColor, state_.bkColor));
  painter_->drawRoundedRect(r.adjusted(0, 0, -1, -1), rx, ry, Qt::AbsoluteSize);
  return true;
}

bool TPainterDC::Ellipse(int left, int top, int right, int bottom) {
  if (!painter_) return false;
  QRect r = DeviceRect(left, top, right, bottom);
  if (r.width() < 1 || r.height() < 1) return true;
  painter_->setPen(DevicePen());
  painter_->setBrush(state_.brush.ToQt(state_.textColor, state_.bkColor));
  // Shrinking by one keeps the ellipse inside the exclusive right and bottom edges.
  painter_->drawEllipse(r.adjusted(0, 0, -1, -1));
  return true;
}

bool TPainterDC::FillRect(const TRect& rect, const TBrush& brush) {
  if (!painter_) return false;
  // Uses the brush argument, not the selected one. The pen plays no part.
  FillDevice(DeviceRect(rect.left, rect.top, rect.right, rect.bottom), brush);
  return true;
}

bool TPainterDC::PatBlt(const TRect& rect, uint32_t rop) {
  if (!painter_) return false;
  QRect r = DeviceRect(rect.left, rect.top, rect.right, rect.bottom);
  // BLACKNESS and WHITENESS ignore the brush. Any other code fills with the selected brush, as
  // PATCOPY does.
  if (rop == BLACKNESS)
    painter_->fillRect(r, Qt::black);
  else if (rop == WHITENESS)
    painter_->fillRect(r, Qt::white);
  else
    FillDevice(r, state_.brush);
  return true;
}

bool TPainterDC::ExtTextOut(int x, int y, unsigned options, const TRect* rect, const std::string& text, int count) {
  if (!painter_) return false;
  std::string s = Cut(text, count);
  QPoint at = DevicePoint(x, y);
  QFont font = DeviceFont();
  QFontMetrics m(font, painter_->device());
  QString q = arvel::ToQt(s);

  // save and restore keep this call's clip, font and pen from reaching later drawing.
  painter_->save();
  if (rect && (options & ETO_OPAQUE))
    painter_->fillRect(DeviceRect(rect->left, rect->top, rect->right, rect->bottom), state_.bkColor.ToQt());
  if (rect && (options & ETO_CLIPPED))
    painter_->setClipRect(DeviceRect(rect->left, rect->top, rect->right, rect->bottom), Qt::IntersectClip);
  // Without an ETO_OPAQUE rectangle, OPAQUE mode fills only the text's own box: its advance by the
  // font height, from the given top-left point.
  if (!(options & ETO_OPAQUE) && state_.bkMode == OPAQUE && !q.isEmpty())
    painter_->fillRect(QRect(at.x(), at.y(), m.horizontalAdvance(q), m.height()), state_.bkColor.ToQt());
  painter_->setFont(font);
  painter_->setPen(state_.textColor.ToQt());
  // drawText takes a baseline, so adding the ascent puts (x, y) at the top of the text cell.
  painter_->drawText(QPoint(at.x(), at.y() + m.ascent()), q);
  painter_->restore();
  return true;
}

// Returns the text height in logical units. With DT_CALCRECT it only measures, keeping rect's left
// and top and setting its right and bottom.
int TPainterDC::DrawText(const std::string& text, int count, TRect& rect, unsigned format) {
  if (!painter_) return 0;
  QString q = arvel::ToQt(Cut(text, count));
  QRect r = DeviceRect(rect.left, rect.top, rect.right, rect.bottom);
  QFont font = DeviceFont();
  QFontMetrics m(font, painter_->device());
  int flags = static_cast<int>(AlignmentOf(format));
  if (format & DT_SINGLELINE) flags |= Qt::TextSingleLine;
  if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
  if (format & DT_NOCLIP) flags |= Qt::TextDontClip;
  bool tabs = (format & DT_EXPANDTABS) != 0;
  if (tabs) {
    // The tab path draws through QTextOption, which has no mnemonic flag, so '&' marks are taken
    // out of the text instead of being underlined.
    if (!(format & DT_NOPREFIX)) q = WithoutPrefix(q);
    flags |= Qt::TextExpandTabs;
  } else if (!(format & DT_NOPREFIX)) {
    // Qt underlines the character after each '&'. DT_NOPREFIX shows the marks as they are.
    flags |= Qt::TextShowMnemonic;
  }
  QRect bounds;
  // One line applies under DT_SINGLELINE, or when the text has no newline and word breaking is
  // off.
  if ((format & DT_SINGLELINE) || !(q.contains('\n') || (format & DT_WORDBREAK))) {
    // One line is as high as the font and as wide as the characters shown.
    QString shown = (format & DT_NOPREFIX) || tabs ? q : WithoutPrefix(q);
    // Tab stops come every eight average character widths, for example 56 pixels for an average of
    // 7.
    int width = tabs ? m.boundingRect(r, flags, q, 8 * std::max(1, m.averageCharWidth())).width()
                     : m.horizontalAdvance(shown);
    // The measured box is placed in r by the same alignment as the drawing, so it can reach past r
    // when the text is wider.
    bounds = QStyle::alignedRect(Qt::LeftToRight, AlignmentOf(format), QSize(width, m.height()), r);
  } else {
    bounds = m.boundingRect(r, flags, q, tabs ? 8 * std::max(1, m.averageCharWidth()) : 0);
  }
  TRect logicalBounds(bounds);
  DPtoLP(logicalBounds);
  // The box is mapped back to logical units. abs covers mappings whose y axis runs upward and so
  // give a negative height.
  int height = std::abs(logicalBounds.Height());
  if (format & DT_CALCRECT) {
    rect.right = rect.left + std::abs(logicalBounds.Width());
    rect.bottom = rect.top + height;
    return height;
  }
  painter_->save();
  // The background is filled only where the text lands, cut to r unless DT_NOCLIP is set.
  if (state_.bkMode == OPAQUE) painter_->fillRect(bounds & (flags & Qt::TextDontClip ? bounds : r), state_.bkColor.ToQt());
  painter_->setFont(font);
  painter_->setPen(state_.textColor.ToQt());
  if (!(flags & Qt::TextDontClip)) painter_->setClipRect(r, Qt::IntersectClip);
  if (tabs) {
    QTextOption option(AlignmentOf(format));
    option.setTabStopDistance(8 * std::max(1, m.averageCharWidth()));
    option.setWrapMode((format & DT_WORDBREAK) ? QTextOption::WordWrap : QTextOption::NoWrap);
    painter_->drawText(QRectF(r), q, option);
  } else {
    painter_->drawText(r, flags, q);
  }
  painter_->restore();
  return height;
}

bool TPainterDC::BitBlt(int x, int y, int w, int h, const TDC& source, int sx, int sy, uint32_t rop) {
  if (!painter_) return false;
  const QImage* image = source.GetSelectedImage();
  if (!image || image->isNull()) return false;
  TPoint src(sx, sy);
  source.LPtoDP(&src);
  // The source origin goes through the source's mapping. w and h are taken as source pixels, while
  // the destination goes through this context's mapping, so a scaled destination stretches the
  // copy.
  QImage part = image->copy(src.x, src.y, w, h).convertToFormat(QImage::Format_RGB32);
  // In a monochrome source, black pixels take the text colour and all others the background
  // colour.
  if (source.SelectedIsMonochrome()) {
    QRgb fore = state_.textColor.ToQt().rgb(), back = state_.bkColor.ToQt().rgb();
    for (int yy = 0; yy < part.height(); ++yy)
      for (int xx = 0; xx < part.width(); ++xx)
        part.setPixel(xx, yy, (part.pixel(xx, yy) & 0xFFFFFF) == 0 ? fore : back);
  }
  QRect dest = DeviceRect(x, y, x + w, y + h);
  // Raster-op support is asked of the engine on each call.
  bool rasterOps = painter_->paintEngine() && painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  painter_->save();
  painter_->setCompositionMode(ModeOf(rop, rasterOps));
  painter_->drawImage(dest, part);
  painter_->restore();
  return true;
}

bool TPainterDC::DrawImage(int x, int y, const QImage& image) {
  if (!painter_ || image.isNull()) return false;
  // The image is placed at its own size in logical units, so the mapping can scale it.
  QRect dest = DeviceRect(x, y, x + image.width(), y + image.height());
  painter_->drawImage(dest, image);
  return true;
}

// --- Memory contexts ----------------------------------------------------------------

TMemoryDC::TMemoryDC() {
  // A new memory context starts on a black 1×1 image.
  image_ = QImage(1, 1, QImage::Format_RGB32);
  image_.fill(Qt::black);
  Begin(&image_);
}

TMemoryDC::TMemoryDC(const TDC&) : TMemoryDC() {}

// The painter must end before image_, its device, is destroyed. TPainterDC's own End runs only
// after this class's members are gone.
TMemoryDC::~TMemoryDC() { End(); }

void TMemoryDC::SelectObject(const TBitmap& bitmap) {
  // No painter may be active on image_ while it is replaced.
  End();
  // A null bitmap gives a fresh black 1×1 image that counts as monochrome.
  image_ = bitmap.IsNull() ? QImage(1, 1, QImage::Format_RGB32) : bitmap.GetImage().convertToFormat(QImage::Format_RGB32);
  if (bitmap.IsNull()) image_.fill(Qt::black);
  monochrome_ = bitmap.IsNull() || bitmap.IsMonochrome();
  resId_ = bitmap.GetResId();
  Begin(&image_);
}
