// The icons of the mobile editor, drawn here: the sexes (2000 male, 2001
// female, 2002 neuter) and the special functions (3000 to 3012, 3013 none).
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "dialogs/mobile/mob_dialog_ids.h"
#include "framework/gui/icon.h"

namespace {

using Draw = std::function<void(QPainter&)>;

// Draws one icon and registers it under id, unless the resources already hold one for that id; in
// that case draw is never called. Every icon in this file goes through here, so each one is 32 by
// 32 and the drawing lambdas work in that pixel space, with 16,16 as the centre.
void Put(TResId id, const Draw& draw) {
  // An icon the program already has (from its resources) stays.
  if (!arvel::LoadIconResource(id).isNull()) return;
  // ARGB with a transparent fill, so only what draw paints is opaque and the icon sits on any
  // background.
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  // The painter is ended before registration, so all painting on the image is finished when it is
  // handed over.
  p.end();
  arvel::RegisterIconImage(id, image);
}

// The sex symbols: a ring, with an arrow (male), a cross (female) or alone.
void Sex(QPainter& p, QColor colour, int kind) {
  // One round-capped 3-pixel pen for every kind, and no brush, so the rings stay hollow.
  p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  // Kind 1: the ring sits low and left at 13,19 with radius 8, and the shaft runs from 19,13, just
  // outside the ring (about 8.5 from its centre), to the corner 27,5, where one 8-pixel stroke to
  // the left and one downward form the head.
  if (kind == 1) {
    p.drawEllipse(QPointF(13, 19), 8, 8);
    p.drawLine(QPointF(19, 13), QPointF(27, 5));
    p.drawLine(QPointF(19, 5), QPointF(27, 5));
    p.drawLine(QPointF(27, 5), QPointF(27, 13));
  } else if (kind == 2) {
    // Kind 2: the ring sits high at 16,12, the stem starts at its bottom (12 plus 8 gives 20) and
    // reaches 30, and a 10-pixel bar crosses it at 25.
    p.drawEllipse(QPointF(16, 12), 8, 8);
    p.drawLine(QPointF(16, 20), QPointF(16, 30));
    p.drawLine(QPointF(11, 25), QPointF(21, 25));
  } else {
    // Any other kind, 0 for neuter here: a bare centred ring of radius 9.
    p.drawEllipse(QPointF(16, 16), 9, 9);
  }
}

// A round badge of the special's colour.
void Badge(QPainter& p, QColor colour) {
  // The outline is the colour darkened (darker(160) divides its brightness by 1.6), the fill the
  // colour itself; the 2 to 30 rectangle leaves a 2-pixel margin.
  p.setPen(QPen(colour.darker(160), 1.5));
  p.setBrush(colour);
  p.drawEllipse(QRectF(2, 2, 28, 28));
}

// Registers the special icons under the plain ids 3000 to 3013; each but 3013 draws the badge
// first, so the symbol's pen and brush are set after Badge has changed them.
void Specials() {
  // 3000 breath: a flame.
  Put(3000, [](QPainter& p) {
    Badge(p, QColor(250, 200, 120));
    // A closed shape: three cubic curves that start and end at the tip 16,6, down the right side,
    // round the base and back up the left.
    QPainterPath flame(QPointF(16, 6));
    flame.cubicTo(22, 13, 24, 18, 21, 23);
    flame.cubicTo(19, 26, 13, 26, 11, 23);
    flame.cubicTo(8, 18, 12, 14, 16, 6);
    p.setPen(QPen(QColor(170, 40, 0), 1.5));
    p.setBrush(QColor(235, 90, 20));
    p.drawPath(flame);
  });
  // 3001 adept: a star.
  Put(3001, [](QPainter& p) {
    Badge(p, QColor(200, 220, 255));
    QPolygonF star;
    // Ten points alternate radius 11 (even i) and 4.5 (odd i), stepping 36 degrees from straight
    // up: i 0 gives 16,5.5, the top tip, and i 1 the first inner corner.
    for (int i = 0; i < 10; ++i) {
      qreal r = i % 2 ? 4.5 : 11;
      qreal a = -M_PI / 2 + i * M_PI / 5;
      star << QPointF(16 + r * std::cos(a), 16.5 + r * std::sin(a));
    }
    p.setPen(QPen(QColor(40, 60, 150), 1.2));
    p.setBrush(QColor(255, 230, 90));
    p.drawPolygon(star);
  });
  // 3002 cleric: a cross.
  Put(3002, [](QPainter& p) {
    Badge(p, QColor(245, 245, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 40));
    // An upright 4 wide from y 6 to 26 and a bar 14 wide from y 11 to 15; with no pen they merge
    // into one shape.
    p.drawRect(QRectF(14, 6, 4, 20));
    p.drawRect(QRectF(9, 11, 14, 4));
  });
  // 3003 judge: scales.
  Put(3003, [](QPainter& p) {
    Badge(p, QColor(225, 210, 180));
    p.setPen(QPen(QColor(80, 60, 30), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(16, 7), QPointF(16, 25));
    p.drawLine(QPointF(8, 10), QPointF(24, 10));
    p.drawLine(QPointF(11, 25), QPointF(21, 25));
    p.setBrush(QColor(160, 120, 50));
    // Angles are in sixteenths of a degree: from 3 o'clock, a negative span of 180 degrees sweeps
    // clockwise through 6 o'clock, so each chord is the lower half of its 8-pixel circle, y 16 to
    // 20.
    p.drawChord(QRectF(5, 12, 8, 8), 0, -180 * 16);
    p.drawChord(QRectF(19, 12, 8, 8), 0, -180 * 16);
  });
  // 3004 mage: a pointed hat.
  Put(3004, [](QPainter& p) {
    Badge(p, QColor(190, 170, 240));
    p.setPen(QPen(QColor(30, 20, 90), 1.2));
    p.setBrush(QColor(60, 40, 160));
    // The hat is the triangle from the tip 16,5 to a base on y 22; the brim is drawn over that
    // base, then the yellow dot without a pen.
    p.drawPolygon(QPolygonF({QPointF(16, 5), QPointF(22, 22), QPointF(10, 22)}));
    p.drawRoundedRect(QRectF(7, 21, 18, 4), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 90));
    p.drawEllipse(QPointF(16, 15), 1.8, 1.8);
  });
  // 3005 undead: a skull.
  Put(3005, [](QPainter& p) {
    Badge(p, QColor(120, 120, 120));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(240, 240, 225));
    p.drawEllipse(QRectF(8, 6, 16, 15));
    p.drawRect(QRectF(12, 19, 8, 6));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(13, 14), 2.2, 2.5);
    p.drawEllipse(QPointF(19, 14), 2.2, 2.5);
  });
  // 3006 executioner: an axe.
  Put(3006, [](QPainter& p) {
    Badge(p, QColor(220, 120, 120));
    p.setPen(QPen(QColor(90, 50, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The handle runs from 10,26 up to 21,7 and is drawn before the blade, so the blade covers its
    // top.
    p.drawLine(QPointF(10, 26), QPointF(21, 7));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(190, 190, 200));
    // A curve from 17,10 bowing out to 26,18, a straight edge back to 20,14 and a close to the
    // start make a wedge on the handle's right.
    QPainterPath blade(QPointF(17, 10));
    blade.cubicTo(22, 8, 27, 12, 26, 18);
    blade.lineTo(20, 14);
    blade.closeSubpath();
    p.drawPath(blade);
  });
  // 3007 fido: a paw.
  Put(3007, [](QPainter& p) {
    Badge(p, QColor(230, 200, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 30));
    p.drawEllipse(QPointF(16, 20), 6, 5);
    p.drawEllipse(QPointF(9, 13), 2.5, 3);
    p.drawEllipse(QPointF(14, 9), 2.5, 3);
    p.drawEllipse(QPointF(19, 9), 2.5, 3);
    p.drawEllipse(QPointF(24, 13), 2.5, 3);
  });
  // 3008 guard: a shield.
  Put(3008, [](QPainter& p) {
    Badge(p, QColor(180, 200, 220));
    QPainterPath shield(QPointF(9, 8));
    shield.lineTo(23, 8);
    shield.cubicTo(23, 18, 20, 23, 16, 26);
    shield.cubicTo(12, 23, 9, 18, 9, 8);
    p.setPen(QPen(QColor(30, 40, 90), 1.5));
    p.setBrush(QColor(50, 80, 170));
    p.drawPath(shield);
    p.setPen(QPen(QColor(240, 210, 80), 2));
    // The stripe is drawn after the shield with only a pen, so it lies over the blue fill.
    p.drawLine(QPointF(16, 10), QPointF(16, 23));
  });
  // 3009 janitor: a broom.
  Put(3009, [](QPainter& p) {
    Badge(p, QColor(200, 230, 200));
    p.setPen(QPen(QColor(110, 70, 30), 2, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn first; the bristle quad from 13,18 to 7,24 then covers its lower end at
    // 15,19.
    p.drawLine(QPointF(22, 5), QPointF(15, 19));
    p.setPen(QPen(QColor(120, 90, 20), 1));
    p.setBrush(QColor(230, 190, 80));
    p.drawPolygon(QPolygonF({QPointF(13, 18), QPointF(18, 20), QPointF(16, 27), QPointF(7, 24)}));
  });
  // 3010 mayor: a crown.
  Put(3010, [](QPainter& p) {
    Badge(p, QColor(160, 40, 60));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(250, 210, 60));
    // A base from 7,22 to 25,22, walls up to y 11, and three peaks (7,11, 16,8 and 25,11) with
    // dips to y 16 between them.
    p.drawPolygon(QPolygonF({QPointF(7, 22), QPointF(7, 11), QPointF(12, 16), QPointF(16, 8), QPointF(20, 16),
                             QPointF(25, 11), QPointF(25, 22)}));
  });
  // 3011 poison: a drop.
  Put(3011, [](QPainter& p) {
    Badge(p, QColor(210, 240, 190));
    QPainterPath drop(QPointF(16, 5));
    drop.cubicTo(20, 12, 24, 16, 22, 21);
    drop.cubicTo(20, 27, 12, 27, 10, 21);
    drop.cubicTo(8, 16, 12, 12, 16, 5);
    p.setPen(QPen(QColor(20, 90, 20), 1.2));
    p.setBrush(QColor(60, 170, 40));
    p.drawPath(drop);
  });
  // 3012 thief: a mask.
  Put(3012, [](QPainter& p) {
    Badge(p, QColor(200, 200, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawRoundedRect(QRectF(6, 12, 20, 8), 4, 4);
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(QPointF(12, 16), 2.5, 2);
    p.drawEllipse(QPointF(20, 16), 2.5, 2);
  });
  // 3013 none: an empty, struck-through ring.
  Put(3013, [](QPainter& p) {
    // No badge here: only a grey ring 22 wide at 5,5 and an unfilled stroke from lower left to
    // upper right.
    p.setPen(QPen(QColor(150, 150, 150), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 5, 22, 22));
    p.drawLine(QPointF(9, 23), QPointF(23, 9));
  });
}

}  // namespace

namespace arvel::resources {

void RegisterMobDialogIcons() {
  // Sex kinds 1, 2 and 0 select the arrow, cross and bare ring in Sex; the sexes are registered
  // first, then the specials.
  Put(TMobDialogIds::kMaleIcon, [](QPainter& p) { Sex(p, QColor(30, 80, 200), 1); });
  Put(TMobDialogIds::kFemaleIcon, [](QPainter& p) { Sex(p, QColor(200, 40, 120), 2); });
  Put(TMobDialogIds::kNeuterIcon, [](QPainter& p) { Sex(p, QColor(110, 110, 110), 0); });
  Specials();
}

}  // namespace arvel::resources
