// The print preview's tool-bar glyphs, 16 by 16, one per command: previous
// page (24500), next page (24501), one page (24502) and two pages (24503).
// The print button uses the main tool bar's glyph of its command.
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <functional>

#include "app/printing/preview_window_ids.h"
#include "framework/gui/drawing/bitmap.h"

namespace arvel::resources {
namespace {

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kBlue(30, 60, 160);
const QColor kGrey(128, 128, 128);

void Glyph(int id, const std::function<void(QPainter&)>& draw) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  draw(p);
  p.end();
  RegisterBitmapImage(id, image);
}

// A sheet with text lines, from (l, t), w by h pixels.
void Sheet(QPainter& p, int l, int t, int w, int h) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(l, t, w - 1, h - 1);
  p.setPen(kGrey);
  for (int y = t + 3; y < t + h - 2; y += 2) p.drawLine(l + 2, y, l + w - 3, y);
}

}  // namespace

void RegisterPreviewBitmaps() {
  // Previous and next: a solid arrowhead with a bar behind it.
  Glyph(PreviewWindowIds::CM_PREVIOUS, [](QPainter& p) {
    p.setPen(kBlue);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(9, 2), QPoint(9, 14)}));
    p.fillRect(10, 6, 4, 5, kBlue);
  });
  Glyph(PreviewWindowIds::CM_NEXT, [](QPainter& p) {
    p.setPen(kBlue);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygon({QPoint(12, 8), QPoint(6, 2), QPoint(6, 14)}));
    p.fillRect(2, 6, 4, 5, kBlue);
  });
  // One page and two pages side by side.
  Glyph(PreviewWindowIds::CM_ONEUP, [](QPainter& p) { Sheet(p, 4, 1, 9, 14); });
  Glyph(PreviewWindowIds::CM_TWOUP, [](QPainter& p) {
    Sheet(p, 0, 2, 7, 12);
    Sheet(p, 8, 2, 7, 12);
  });
}

}  // namespace arvel::resources
