// The icons of the room editor and the container dialog, drawn here: one per
// sector type (1010 to 1020), one per door position (1600 open, 1601 closed,
// 1602 locked, 1603 no door reset) and the container (711).
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "framework/gui/icon.h"

namespace arvel::resources {
namespace {

using Draw = std::function<void(QPainter&)>;

// Draws icon `id` with `draw` on a 32 by 32 image cleared to transparent and registers it; nothing
// is drawn when LoadIconResource already finds an image. The painter is ended before
// RegisterIconImage, so every stroke is in the image when it is handed over.
void Put(TResId id, const Draw& draw) {
  // An icon the program already has (from its resources) stays.
  if (!LoadIconResource(id).isNull()) return;
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  RegisterIconImage(id, image);
}

// A rounded square of the sector's ground colour.
void Ground(QPainter& p, QColor colour) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(colour);
  // The half-pixel offsets put the 1-pixel outline on pixel centres so it stays sharp; 1.5 + 29 =
  // 30.5 leaves a margin on every side of the 32-pixel image.
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
}

// Draws wave lines from row `top` down, one every 6 pixels while above row 28: top 10 gives rows
// 10, 16 and 22, and top 22 gives row 22 only. Each line runs from x 5 to x 27 as a crest, a
// trough and a small crest.
void Waves(QPainter& p, QColor colour, qreal top) {
  p.setPen(QPen(colour, 2));
  p.setBrush(Qt::NoBrush);
  for (qreal y = top; y < 28; y += 6) {
    QPainterPath path(QPointF(5, y));
    path.cubicTo(8, y - 3, 11, y - 3, 14, y);
    path.cubicTo(17, y + 3, 20, y + 3, 23, y);
    path.cubicTo(24.5, y - 1.5, 25.5, y - 1.5, 27, y);
    p.drawPath(path);
  }
}

// Sector icons take id 1010 plus the sector number in the comments, from 0 Inside at 1010 to 10
// Desert at 1020, in the same order as the Sector Type radio buttons.
void Sectors() {
  // 0 Inside: a house.
  Put(1010, [](QPainter& p) {
    Ground(p, QColor(230, 220, 200));
    p.setBrush(QColor(170, 60, 40));
    p.drawPolygon(QPolygonF({QPointF(6, 15), QPointF(16, 6), QPointF(26, 15)}));
    p.setBrush(QColor(250, 245, 230));
    p.drawRect(QRectF(9, 15, 14, 11));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(14, 19, 5, 7));
  });
  // 1 City streets: buildings.
  Put(1011, [](QPainter& p) {
    Ground(p, QColor(200, 200, 210));
    p.setBrush(QColor(110, 110, 130));
    p.drawRect(QRectF(5, 10, 8, 17));
    p.drawRect(QRectF(14, 5, 7, 22));
    p.drawRect(QRectF(22, 13, 6, 14));
    // The windows have no outline: 3 by 2 on the tall building at rows 8, 12, 16 and 20, and 4 by
    // 2 on the left one at rows 13, 17 and 21.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    for (qreal y = 8; y < 24; y += 4) p.drawRect(QRectF(16, y, 3, 2));
    for (qreal y = 13; y < 24; y += 4) p.drawRect(QRectF(7, y, 4, 2));
  });
  // 2 Field: grass under the sky.
  Put(1012, [](QPainter& p) {
    Ground(p, QColor(170, 215, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 180, 60));
    p.drawRect(QRectF(2, 17, 28, 13));
    p.setPen(QPen(QColor(40, 120, 30), 1.5));
    // Five tufts sit at x 6, 11, 16, 21 and 26, each made of two blades rising from a root at row
    // 24.
    for (qreal x = 6; x < 28; x += 5) {
      p.drawLine(QPointF(x, 24), QPointF(x - 2, 19));
      p.drawLine(QPointF(x, 24), QPointF(x + 2, 19));
    }
  });
  // 3 Forest: two trees.
  Put(1013, [](QPainter& p) {
    Ground(p, QColor(150, 200, 120));
    // Each trunk is drawn before its crown, so the crown, which reaches down to row 21, covers the
    // top of the trunk that starts at row 20.
    for (qreal x : {10.0, 21.0}) {
      p.setBrush(QColor(110, 70, 30));
      p.drawRect(QRectF(x - 1.5, 20, 3, 7));
      p.setBrush(QColor(30, 110, 40));
      p.drawPolygon(QPolygonF({QPointF(x - 7, 21), QPointF(x, 5), QPointF(x + 7, 21)}));
    }
  });
  // 4 Hills: rounded hills.
  Put(1014, [](QPainter& p) {
    Ground(p, QColor(175, 215, 240));
    p.setBrush(QColor(120, 170, 70));
    // The hills reach past the image's bottom edge and are cut off there; the darker right hill is
    // drawn second so it overlaps the first.
    p.drawEllipse(QRectF(-2, 14, 22, 24));
    p.setBrush(QColor(95, 150, 55));
    p.drawEllipse(QRectF(12, 17, 22, 22));
  });
  // 5 Mountain: snowy peaks.
  Put(1015, [](QPainter& p) {
    Ground(p, QColor(175, 215, 240));
    p.setBrush(QColor(120, 110, 100));
    p.drawPolygon(QPolygonF({QPointF(3, 27), QPointF(13, 7), QPointF(23, 27)}));
    p.drawPolygon(QPolygonF({QPointF(14, 27), QPointF(22, 12), QPointF(29, 27)}));
    p.setBrush(Qt::white);
    // The snow cap shares the left peak's apex at (13, 7), so it sits on top of that mountain.
    p.drawPolygon(QPolygonF({QPointF(10, 13), QPointF(13, 7), QPointF(16, 13)}));
  });
  // 6 Water you can swim in: light water.
  Put(1016, [](QPainter& p) {
    Ground(p, QColor(150, 205, 240));
    Waves(p, QColor(30, 100, 200), 10);
  });
  // 7 Water that needs a boat: deep water with a boat.
  Put(1017, [](QPainter& p) {
    Ground(p, QColor(40, 80, 170));
    // A single wave row at 22, just below the hull, which ends at row 21.
    Waves(p, QColor(170, 210, 250), 22);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(150, 90, 40));
    p.drawPolygon(QPolygonF({QPointF(7, 16), QPointF(25, 16), QPointF(21, 21), QPointF(11, 21)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(16, 5), QPointF(16, 15), QPointF(23, 15)}));
  });
  // 8 Under water (unused): bubbles in dark water.
  Put(1018, [](QPainter& p) {
    Ground(p, QColor(20, 50, 110));
    p.setPen(QPen(QColor(190, 225, 255), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8, 18, 7, 7));
    p.drawEllipse(QRectF(16, 10, 5, 5));
    p.drawEllipse(QRectF(20, 20, 4, 4));
    p.drawEllipse(QRectF(12, 5, 3, 3));
  });
  // 9 Air: a cloud in the sky.
  Put(1019, [](QPainter& p) {
    Ground(p, QColor(120, 180, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 13, 10, 9));
    p.drawEllipse(QRectF(11, 9, 12, 12));
    p.drawEllipse(QRectF(18, 13, 9, 9));
    p.drawRect(QRectF(10, 17, 13, 5));
  });
  // 10 Desert: sand and sun.
  Put(1020, [](QPainter& p) {
    Ground(p, QColor(250, 225, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 30));
    p.drawEllipse(QRectF(18, 5, 9, 9));
    p.setBrush(QColor(215, 175, 90));
    p.drawEllipse(QRectF(-4, 19, 24, 16));
    p.drawEllipse(QRectF(13, 21, 24, 14));
  });
}

// A door in its frame; `open` draws it swung open.
void DoorFrame(QPainter& p, bool open) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(60, 40, 20));
  p.drawRect(QRectF(7.5, 3.5, 17, 26));
  // Open: the light doorway, then the leaf as a quadrilateral hinged at the left edge and narrower
  // than the doorway, so it looks swung inward.
  if (open) {
    p.setBrush(QColor(255, 240, 190));
    p.drawRect(QRectF(9.5, 5.5, 13, 24));
    p.setBrush(QColor(170, 110, 50));
    p.drawPolygon(QPolygonF({QPointF(9.5, 5.5), QPointF(15, 8), QPointF(15, 27), QPointF(9.5, 29.5)}));
  } else {
    p.setBrush(QColor(170, 110, 50));
    p.drawRect(QRectF(9.5, 5.5, 13, 24));
    p.setBrush(QColor(230, 200, 60));
    p.drawEllipse(QRectF(18, 16, 3, 3));
  }
}

void Doors() {
  Put(1600, [](QPainter& p) { DoorFrame(p, true); });
  Put(1601, [](QPainter& p) { DoorFrame(p, false); });
  Put(1602, [](QPainter& p) {
    DoorFrame(p, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 80, 80), 2));
    // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0
    // to 180 * 16 is the upper half: the padlock's shackle, whose lower ends the body drawn next
    // covers.
    p.drawArc(QRectF(13, 12, 8, 9), 0, 180 * 16);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 180, 40));
    p.drawRect(QRectF(11.5, 16.5, 12, 9));
  });
  // No door reset: an empty frame.
  Put(1603, [](QPainter& p) {
    p.setPen(QPen(QColor(120, 120, 120), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8.5, 4.5, 15, 24));
  });
}

void Container() {
  Put(711, [](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(150, 95, 40));
    p.drawRect(QRectF(3.5, 13.5, 25, 15));
    p.setBrush(QColor(175, 115, 55));
    p.drawRoundedRect(QRectF(3.5, 6.5, 25, 8), 3, 3);
    p.setBrush(QColor(230, 200, 60));
    // The clasp is drawn last, over the seam where the lid, reaching down to 14.5, meets the body,
    // which starts at 13.5.
    p.drawRect(QRectF(14, 12, 4, 5));
  });
}

}  // namespace

void RegisterRoomEditorIcons() {
  // Each Put uses its own id, so these three calls can run in any order.
  Sectors();
  Doors();
  Container();
}

}  // namespace arvel::resources
