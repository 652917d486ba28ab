// The About box's pictures, drawn here (32 by 32): a scroll of area text
// (6000), a sword (6002) and a shield (6003).
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>

#include "app/about/about_dialog_ids.h"
#include "framework/gui/icon.h"

namespace {

const QColor kInk(0, 0, 0);
const QColor kParchment(245, 228, 180);
const QColor kParchmentEdge(205, 175, 110);
const QColor kSteel(200, 205, 215);
const QColor kGold(220, 170, 40);
const QColor kLeather(120, 70, 30);
const QColor kBlue(40, 70, 170);

void Icon(TResId id, const std::function<void(QPainter&)>& draw) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  draw(p);
  p.end();
  arvel::RegisterIconImage(id, image);
}

void Scroll(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kParchment);
  p.drawRect(QRectF(7.5, 5.5, 17, 21));
  // The rolls at top and bottom.
  p.setBrush(kParchmentEdge);
  p.drawRoundedRect(QRectF(4.5, 2.5, 23, 5), 2.5, 2.5);
  p.drawRoundedRect(QRectF(4.5, 24.5, 23, 5), 2.5, 2.5);
  // Lines of writing.
  p.setPen(QPen(QColor(90, 60, 30), 1));
  for (int y = 10; y <= 21; y += 3) p.drawLine(QPointF(10.5, y + 0.5), QPointF(y % 2 ? 19.5 : 22.5, y + 0.5));
}

void Sword(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  // Blade, from the guard to the point, leaning up to the right.
  p.setBrush(kSteel);
  p.drawPolygon(QPolygonF({QPointF(11, 19), QPointF(26, 4), QPointF(28, 3), QPointF(27, 6), QPointF(13, 21)}));
  // Guard.
  p.setBrush(kGold);
  p.drawPolygon(QPolygonF({QPointF(6, 17), QPointF(8, 15), QPointF(17, 24), QPointF(15, 26)}));
  // Grip and pommel.
  p.setBrush(kLeather);
  p.drawPolygon(QPolygonF({QPointF(9, 21), QPointF(11, 23), QPointF(6, 28), QPointF(4, 26)}));
  p.setBrush(kGold);
  p.drawEllipse(QRectF(1.5, 26.5, 4, 4));
}

void Shield(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  QPainterPath shield;
  shield.moveTo(5.5, 4.5);
  shield.lineTo(26.5, 4.5);
  shield.lineTo(26.5, 14.5);
  shield.cubicTo(26.5, 22.5, 20.5, 27.5, 16, 29.5);
  shield.cubicTo(11.5, 27.5, 5.5, 22.5, 5.5, 14.5);
  shield.closeSubpath();
  p.setBrush(kBlue);
  p.drawPath(shield);
  // A gold chevron across it.
  p.setBrush(kGold);
  p.drawPolygon(QPolygonF({QPointF(5.5, 19), QPointF(16, 10), QPointF(26.5, 19), QPointF(26.5, 24),
                           QPointF(16, 15), QPointF(5.5, 24)}));
}

}  // namespace

namespace arvel::resources {

void RegisterAboutIcons() {
  Icon(tallowAboutDlgIds::kIconScroll, Scroll);
  Icon(tallowAboutDlgIds::kIconSword, Sword);
  Icon(tallowAboutDlgIds::kIconShield, Shield);
}

}  // namespace arvel::resources
