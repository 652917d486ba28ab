// The object editor's pictures: one per item type and one per wear location,
// drawn at the Windows icon size of 32 by 32 pixels.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "framework/gui/icon.h"

namespace arvel::resources {
namespace {

using Draw = std::function<void(QPainter&)>;

// Shared palette for the pictures; kOutline is also the default colour of Pen.
const QColor kOutline(40, 40, 40);
const QColor kSteel(170, 180, 195);
const QColor kGoldC(222, 180, 40);
const QColor kWood(150, 95, 45);
const QColor kCloth(70, 110, 190);
const QColor kLeather(120, 80, 50);

// Sets only the pen, with round caps and joins. The brush is left as it was, so a shape drawn
// after a call keeps the fill set before it.
void Pen(QPainter& p, const QColor& color = kOutline, qreal width = 1.5) {
  p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A blade running from the top right down to the lower left, then a gold cross-guard across it and
// a leather grip below. The weapon and wielded pictures share it and differ only in blade colour.
void Sword(QPainter& p, const QColor& blade) {
  Pen(p);
  p.setBrush(blade);
  QPainterPath path;
  path.moveTo(26, 3);
  path.lineTo(29, 6);
  path.lineTo(12, 23);
  path.lineTo(9, 20);
  path.closeSubpath();
  p.drawPath(path);
  p.setBrush(kGoldC);
  p.drawPolygon(QPolygonF({QPointF(6, 18), QPointF(8, 16), QPointF(16, 24), QPointF(14, 26)}));
  p.setBrush(kLeather);
  p.drawPolygon(QPolygonF({QPointF(9, 23), QPointF(11, 25), QPointF(5, 31), QPointF(3, 29)}));
}

// The pictures by icon number.
std::vector<std::pair<TResId, Draw>> Pictures() {
  // Pairs of icon number and drawing routine. RegisterObjectIcons renders them in this order.
  std::vector<std::pair<TResId, Draw>> pictures;
  // Captures pictures by reference; it is only called while Pictures runs.
  auto add = [&](TResId id, Draw draw) { pictures.emplace_back(id, std::move(draw)); };

  // A question mark: a type or wear combination without a picture of its own.
  add(614, [](QPainter& p) {
    Pen(p, QColor(60, 60, 140), 2);
    p.setBrush(QColor(225, 230, 250));
    // Painted over whatever picture is missing.
    p.drawEllipse(QRectF(3, 3, 26, 26));
    // The painter's font is copied and enlarged to 20 pixels so the mark fills the 26-pixel
    // circle.
    QFont f = p.font();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, "?");
  });
  // Objects of no particular type (also the icon of the objects list): a
  // tile holding three plain shapes, a cone, a cube and a ball. It has the
  // frame of the list icons, which no other type picture has.
  add(1006, [](QPainter& p) {
    Pen(p, kOutline, 1);
    p.setBrush(QColor(235, 230, 250));
    // A 1-pixel pen on a rectangle offset by 1.5 lands on whole pixels, so the frame edge stays
    // sharp under antialiasing.
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
    Pen(p, kOutline, 1.2);
    p.setBrush(QColor(245, 200, 50));
    // The cone, drawn first so that the cube and the ball overlap it.
    p.drawPolygon(QPolygonF({QPointF(4, 21), QPointF(10.5, 5), QPointF(17, 21)}));
    p.setBrush(QColor(60, 110, 210));
    // The cube's front face, then its lighter top face and darker side face, which share its
    // corners at (14, 13) and (24, 13).
    p.drawRect(QRectF(14, 13, 10, 10));
    p.setBrush(QColor(120, 160, 235));
    p.drawPolygon(QPolygonF({QPointF(14, 13), QPointF(18, 9), QPointF(28, 9), QPointF(24, 13)}));
    p.setBrush(QColor(40, 80, 170));
    p.drawPolygon(QPolygonF({QPointF(24, 13), QPointF(28, 9), QPointF(28, 19), QPointF(24, 23)}));
    p.setBrush(QColor(40, 160, 70));
    // The ball is drawn last and sits in front of the cone and the cube.
    p.drawEllipse(QRectF(7, 17, 11, 11));
  });

  // Item types.
  add(700, [](QPainter& p) {  // light
    Pen(p, QColor(200, 150, 0));
    // Eight rays, 45 degrees apart, around the bulb centre (16, 13), each running from radius 10
    // to 13. save and restore keep each rotation from adding onto the next.
    for (int i = 0; i < 8; ++i) {
      p.save();
      p.translate(16, 13);
      p.rotate(45.0 * i);
      p.drawLine(QPointF(0, -10), QPointF(0, -13));
      p.restore();
    }
    Pen(p);
    p.setBrush(QColor(255, 230, 80));
    // The bulb is centred at (16, 13) with radius 7, so the rays start 3 pixels clear of it.
    p.drawEllipse(QRectF(9, 6, 14, 14));
    p.setBrush(kSteel);
    p.drawRect(QRectF(12, 20, 8, 7));
  });
  add(701, [](QPainter& p) {  // scroll
    Pen(p);
    p.setBrush(QColor(240, 225, 180));
    p.drawRect(QRectF(7, 6, 18, 20));
    p.setBrush(QColor(220, 200, 150));
    p.drawEllipse(QRectF(4, 3, 24, 6));
    p.drawEllipse(QRectF(4, 23, 24, 6));
    Pen(p, QColor(120, 100, 70), 1);
    // Three text lines, at y 12, 16 and 20.
    for (int y = 12; y <= 20; y += 4) p.drawLine(QPointF(10, y), QPointF(22, y));
  });
  add(703, [](QPainter& p) {  // wand
    Pen(p, kOutline, 3);
    p.drawLine(QPointF(5, 28), QPointF(21, 12));
    Pen(p, QColor(150, 60, 200), 1.5);
    p.setBrush(QColor(240, 200, 255));
    QPolygonF star;
    // Ten points alternate between radius 7 and radius 3, 36 degrees apart, starting straight up
    // at -90 degrees. Point 0 is (24, 2).
    for (int i = 0; i < 10; ++i) {
      qreal r = (i % 2 == 0) ? 7 : 3;
      qreal a = 3.14159265 / 5 * i - 3.14159265 / 2;
      star << QPointF(24 + r * std::cos(a), 9 + r * std::sin(a));
    }
    p.drawPolygon(star);
  });
  add(704, [](QPainter& p) {  // staff
    Pen(p, kOutline, 1.5);
    p.setBrush(kWood);
    p.drawRect(QRectF(14, 10, 4, 20));
    p.setBrush(QColor(90, 200, 230));
    p.drawEllipse(QRectF(10, 2, 12, 10));
  });
  add(705, [](QPainter& p) { Sword(p, kSteel); });  // weapon
  add(710, [](QPainter& p) {                        // treasure
    Pen(p);
    p.setBrush(QColor(80, 200, 230));
    // Gem outline; the lines below draw its facets.
    p.drawPolygon(QPolygonF({QPointF(8, 11), QPointF(12, 5), QPointF(20, 5), QPointF(24, 11), QPointF(16, 27)}));
    Pen(p, kOutline, 1);
    p.drawLine(QPointF(8, 11), QPointF(24, 11));
    p.drawLine(QPointF(12, 5), QPointF(16, 11));
    p.drawLine(QPointF(20, 5), QPointF(16, 11));
    p.drawLine(QPointF(16, 11), QPointF(16, 27));
  });
  add(706, [](QPainter& p) {  // armour
    Pen(p);
    p.setBrush(kSteel);
    QPainterPath path;
    path.moveTo(6, 6);
    path.lineTo(12, 4);
    // The quadratic curve dips to form the neckline between the shoulders.
    path.quadTo(16, 8, 20, 4);
    path.lineTo(26, 6);
    path.lineTo(24, 16);
    path.lineTo(23, 28);
    path.lineTo(9, 28);
    path.lineTo(8, 16);
    path.closeSubpath();
    p.drawPath(path);
    Pen(p, kOutline, 1);
    p.drawLine(QPointF(16, 10), QPointF(16, 27));
  });
  add(707, [](QPainter& p) {  // potion
    Pen(p);
    p.setBrush(QColor(220, 50, 60));
    p.drawEllipse(QRectF(6, 11, 20, 18));
    p.setBrush(QColor(200, 230, 240));
    p.drawRect(QRectF(13, 4, 6, 8));
    p.setBrush(kWood);
    p.drawRect(QRectF(12, 2, 8, 3));
  });
  add(708, [](QPainter& p) {  // furniture
    Pen(p);
    p.setBrush(kWood);
    p.drawRect(QRectF(8, 3, 4, 26));
    p.drawRect(QRectF(8, 15, 17, 4));
    p.drawRect(QRectF(21, 19, 4, 10));
    p.drawRect(QRectF(12, 3, 10, 4));
  });
  add(709, [](QPainter& p) {  // trash
    Pen(p);
    p.setBrush(QColor(150, 150, 150));
    // The bin body narrows toward the bottom; the lid and handle sit on top of it.
    p.drawPolygon(QPolygonF({QPointF(8, 10), QPointF(24, 10), QPointF(22, 29), QPointF(10, 29)}));
    p.drawRect(QRectF(6, 6, 20, 4));
    p.drawRect(QRectF(13, 3, 6, 3));
    Pen(p, kOutline, 1);
    // Grooves at x 13, 16 and 19.
    for (int x = 13; x <= 19; x += 3) p.drawLine(QPointF(x, 13), QPointF(x, 26));
  });
  add(711, [](QPainter& p) {  // container
    Pen(p);
    p.setBrush(kWood);
    p.drawRect(QRectF(4, 13, 24, 15));
    p.setBrush(QColor(175, 115, 60));
    p.drawRoundedRect(QRectF(4, 6, 24, 8), 3, 3);
    p.setBrush(kGoldC);
    p.drawRect(QRectF(14, 12, 4, 6));
  });
  add(723, [](QPainter& p) {  // drink container
    Pen(p);
    p.setBrush(QColor(200, 160, 60));
    p.drawRect(QRectF(7, 8, 14, 20));
    p.setBrush(Qt::NoBrush);
    Pen(p, kOutline, 2.5);
    // Qt arc angles are in sixteenths of a degree: starting at -90 and sweeping 180 draws the
    // right half, the handle.
    p.drawArc(QRectF(17, 12, 10, 10), -90 * 16, 180 * 16);
    Pen(p);
    p.setBrush(Qt::white);
    // The white top is drawn after the body so it covers the rim.
    p.drawEllipse(QRectF(5, 4, 18, 7));
  });
  add(722, [](QPainter& p) {  // key
    Pen(p, kOutline, 1.5);
    p.setBrush(kGoldC);
    p.drawEllipse(QRectF(3, 9, 13, 13));
    p.drawRect(QRectF(15, 14, 14, 4));
    p.drawRect(QRectF(23, 18, 3, 5));
    p.drawRect(QRectF(19, 18, 3, 4));
    p.setBrush(Qt::white);
    // The white hole is drawn over the gold bow.
    p.drawEllipse(QRectF(7, 13, 5, 5));
  });
  add(715, [](QPainter& p) {  // food
    Pen(p);
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(QRectF(5, 9, 22, 20));
    Pen(p, kLeather, 2);
    p.drawLine(QPointF(16, 10), QPointF(17, 4));
    Pen(p, QColor(30, 110, 30), 1);
    p.setBrush(QColor(60, 170, 60));
    p.drawEllipse(QRectF(18, 3, 8, 5));
  });
  add(716, [](QPainter& p) {  // money
    Pen(p, QColor(130, 100, 0));
    p.setBrush(kGoldC);
    // Coins go from y 22 up to y 7; each higher coin is drawn later and covers the one below it.
    for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(6, 22 - 5 * i, 20, 7));
  });
  add(721, [](QPainter& p) {  // boat
    Pen(p);
    p.setBrush(kWood);
    p.drawPolygon(QPolygonF({QPointF(3, 20), QPointF(29, 20), QPointF(24, 28), QPointF(8, 28)}));
    // A line takes no fill, so the wood brush set above does not matter here.
    p.drawLine(QPointF(16, 20), QPointF(16, 3));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(17, 4), QPointF(27, 17), QPointF(17, 17)}));
  });
  add(724, [](QPainter& p) {  // NPC corpse
    Pen(p);
    p.setBrush(QColor(235, 230, 215));
    p.drawEllipse(QRectF(6, 3, 20, 18));
    p.drawRect(QRectF(11, 19, 10, 8));
    p.setBrush(kOutline);
    p.drawEllipse(QRectF(10, 9, 5, 5));
    p.drawEllipse(QRectF(17, 9, 5, 5));
    Pen(p, kOutline, 1);
    for (int x = 13; x <= 19; x += 3) p.drawLine(QPointF(x, 22), QPointF(x, 27));
  });
  add(719, [](QPainter& p) {  // fountain
    Pen(p, QColor(40, 120, 200), 2);
    p.setBrush(Qt::NoBrush);
    // Starting at 0 and sweeping 180 gives the upper halves: two jets arching over the spout.
    p.drawArc(QRectF(6, 5, 10, 16), 0, 180 * 16);
    p.drawArc(QRectF(16, 5, 10, 16), 0, 180 * 16);
    Pen(p);
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(QRectF(14, 10, 4, 14));
    p.setBrush(QColor(120, 180, 230));
    p.drawRect(QRectF(4, 22, 24, 7));
  });
  add(720, [](QPainter& p) {  // pill
    // The painter is moved to the centre and turned -45 degrees, so the capsule is drawn around
    // the origin and restored afterwards.
    p.save();
    p.translate(16, 16);
    p.rotate(-45);
    Pen(p);
    p.setBrush(QColor(230, 80, 80));
    p.drawRoundedRect(QRectF(-12, -5, 24, 10), 5, 5);
    p.setBrush(Qt::white);
    QPainterPath half;
    // The right half of the capsule, plus a rectangle that squares off its rounded left end.
    // simplified merges the two into one outline, so no inner edge is drawn.
    half.addRoundedRect(QRectF(0, -5, 12, 10), 5, 5);
    half.addRect(QRectF(0, -5, 5, 10));
    p.drawPath(half.simplified());
    p.restore();
  });

  // Wear locations.
  add(613, [](QPainter& p) {  // worn nowhere, not takeable
    // A ring with a slash, for an object that cannot be taken.
    Pen(p, QColor(180, 40, 40), 3);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 5, 22, 22));
    p.drawLine(QPointF(9, 23), QPointF(23, 9));
  });
  add(612, [](QPainter& p) {  // taken, worn nowhere: a bag
    Pen(p);
    p.setBrush(kLeather);
    p.drawEllipse(QRectF(5, 10, 22, 19));
    p.drawRect(QRectF(11, 5, 10, 6));
    Pen(p, kGoldC, 2);
    p.drawLine(QPointF(10, 11), QPointF(22, 11));
  });
  add(600, [](QPainter& p) {  // finger
    Pen(p, kGoldC, 3.5);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(7, 11, 18, 16));
    Pen(p);
    p.setBrush(QColor(200, 40, 60));
    p.drawEllipse(QRectF(12, 3, 8, 8));
  });
  add(601, [](QPainter& p) {  // neck
    Pen(p, kGoldC, 2);
    p.setBrush(Qt::NoBrush);
    // The rectangle starts above the image, so only the lower half, from 180 sweeping 180 degrees,
    // shows as the chain.
    p.drawArc(QRectF(5, -8, 22, 28), 180 * 16, 180 * 16);
    Pen(p);
    p.setBrush(QColor(60, 140, 220));
    p.drawEllipse(QRectF(12, 19, 8, 10));
  });
  add(602, [](QPainter& p) {  // body
    Pen(p);
    p.setBrush(kCloth);
    p.drawPolygon(QPolygonF({QPointF(10, 4), QPointF(13, 4), QPointF(16, 7), QPointF(19, 4), QPointF(22, 4),
                             QPointF(29, 10), QPointF(25, 14), QPointF(23, 12), QPointF(23, 28), QPointF(9, 28),
                             QPointF(9, 12), QPointF(7, 14), QPointF(3, 10)}));
  });
  add(603, [](QPainter& p) {  // head
    Pen(p);
    p.setBrush(kSteel);
    QPainterPath path;
    path.moveTo(5, 24);
    // One cubic curve makes the dome; the rim and visor are drawn over it.
    path.cubicTo(5, 2, 27, 2, 27, 24);
    path.closeSubpath();
    p.drawPath(path);
    p.drawRect(QRectF(3, 23, 26, 4));
    p.setBrush(kOutline);
    p.drawRect(QRectF(10, 15, 12, 3));
  });
  add(604, [](QPainter& p) {  // legs
    Pen(p);
    p.setBrush(kCloth);
    p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(24, 4), QPointF(26, 29), QPointF(19, 29), QPointF(16, 13),
                             QPointF(13, 29), QPointF(6, 29)}));
  });
  add(605, [](QPainter& p) {  // feet
    Pen(p);
    p.setBrush(kLeather);
    p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(17, 3), QPointF(17, 19), QPointF(28, 22), QPointF(28, 28),
                             QPointF(6, 28), QPointF(8, 20)}));
  });
  add(606, [](QPainter& p) {  // hands
    Pen(p);
    p.setBrush(kLeather);
    p.drawRoundedRect(QRectF(8, 14, 16, 15), 3, 3);
    // Four fingers at x 8, 12, 16 and 20; the outer two start 3 lower than the middle two.
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(8 + 4 * i, 4 + (i == 0 || i == 3 ? 3 : 0), 4, 12), 2, 2);
    // The thumb sticks out to the right of the palm.
    p.drawRoundedRect(QRectF(22, 15, 7, 4), 2, 2);
  });
  add(616, [](QPainter& p) {  // arms
    Pen(p);
    p.setBrush(kSteel);
    p.drawPolygon(QPolygonF({QPointF(6, 6), QPointF(14, 4), QPointF(27, 24), QPointF(21, 29)}));
    Pen(p, kOutline, 1);
    p.drawLine(QPointF(9, 10), QPointF(16, 8));
    p.drawLine(QPointF(14, 19), QPointF(21, 16));
  });
  add(608, [](QPainter& p) {  // shield
    Pen(p);
    p.setBrush(QColor(180, 40, 40));
    QPainterPath path;
    path.moveTo(5, 5);
    path.lineTo(27, 5);
    path.lineTo(27, 14);
    path.quadTo(27, 24, 16, 29);
    path.quadTo(5, 24, 5, 14);
    path.closeSubpath();
    p.drawPath(path);
    Pen(p, kGoldC, 2.5);
    p.drawLine(QPointF(16, 7), QPointF(16, 26));
    p.drawLine(QPointF(7, 13), QPointF(25, 13));
  });
  add(609, [](QPainter& p) {  // about the body: a cloak
    Pen(p);
    p.setBrush(QColor(120, 40, 140));
    p.drawPolygon(QPolygonF({QPointF(11, 4), QPointF(21, 4), QPointF(29, 29), QPointF(3, 29)}));
    p.setBrush(kGoldC);
    p.drawEllipse(QRectF(13, 5, 6, 6));
  });
  add(610, [](QPainter& p) {  // waist
    Pen(p);
    p.setBrush(kLeather);
    p.drawRect(QRectF(2, 12, 28, 8));
    p.setBrush(Qt::NoBrush);
    Pen(p, kGoldC, 2.5);
    // The buckle is a frame with no fill, drawn over the belt.
    p.drawRect(QRectF(11, 10, 10, 12));
  });
  add(618, [](QPainter& p) {  // wrist
    Pen(p, kGoldC, 4);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 9, 22, 14));
  });
  add(615, [](QPainter& p) { Sword(p, QColor(230, 230, 240)); });  // wielded
  add(611, [](QPainter& p) {                                       // held: a torch
    Pen(p);
    p.setBrush(kWood);
    p.drawPolygon(QPolygonF({QPointF(13, 14), QPointF(19, 14), QPointF(18, 30), QPointF(14, 30)}));
    p.setBrush(QColor(255, 150, 30));
    QPainterPath flame;
    flame.moveTo(16, 2);
    flame.cubicTo(24, 8, 22, 14, 16, 14);
    flame.cubicTo(10, 14, 8, 8, 16, 2);
    p.drawPath(flame);
  });
  add(619, [](QPainter& p) {  // face
    Pen(p);
    p.setBrush(QColor(240, 220, 190));
    p.drawEllipse(QRectF(4, 4, 24, 24));
    p.setBrush(kOutline);
    p.drawEllipse(QRectF(10, 11, 4, 4));
    p.drawEllipse(QRectF(18, 11, 4, 4));
    p.setBrush(Qt::NoBrush);
    // A negative span sweeps clockwise, from -20 to -160 degrees, which gives the lower arc of a
    // smile.
    p.drawArc(QRectF(10, 14, 12, 8), -20 * 16, -140 * 16);
  });
  return pictures;
}

}  // namespace

// Draws a picture only for an icon number that has no loadable icon resource yet, so an existing
// icon always wins over the drawn one.
void RegisterObjectIcons() {
  for (auto& [id, draw] : Pictures()) {
    if (!arvel::LoadIconResource(id).isNull()) continue;
    // A new QImage holds no set pixels, so it is filled transparent before anything is drawn.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // The painter is ended before the image is handed over, so the drawing is finished by the time
    // it is registered.
    painter.end();
    arvel::RegisterIconImage(id, image);
  }
}

}  // namespace arvel::resources
