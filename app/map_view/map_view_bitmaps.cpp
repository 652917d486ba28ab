// The map view's icon strips, drawn here in the sixteen colours of the
// standard palette: bitmap 5000 holds one 16 by 16 icon per room-flag bit 0
// to 15, bitmap 5001 one per sector type 0 to 10.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <functional>
#include <vector>

#include "app/map_view/map_view_ids.h"
#include "framework/gui/drawing/bitmap.h"

namespace {

// The sixteen colours.
const QColor kBlack(0, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kOlive(128, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kPurple(128, 0, 128);
const QColor kSilver(192, 192, 192);
const QColor kGray(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kFuchsia(255, 0, 255);
const QColor kAqua(0, 255, 255);
const QColor kWhite(255, 255, 255);

using TIcon = std::function<void(QPainter&)>;

void Fill(QPainter& p, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
}

void Outline(QPainter& p, const QColor& pen, const QColor& brush) {
  p.setPen(pen);
  p.setBrush(brush);
}

// The red stroke across an icon that says "no".
void Forbidden(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(kRed);
  p.drawEllipse(0, 0, 15, 15);
  p.drawLine(2, 13, 13, 2);
  p.drawLine(3, 13, 13, 3);
}

// A standing person, its head at (x, y).
void Person(QPainter& p, int x, int y, const QColor& color) {
  Fill(p, color);
  p.drawEllipse(x - 1, y, 3, 3);
  p.drawRect(x - 2, y + 4, 5, 5);
  p.drawRect(x - 2, y + 9, 2, 4);
  p.drawRect(x + 1, y + 9, 2, 4);
}

// Icons of the room-flag bits 0 to 15.
std::vector<TIcon> FlagIcons() {
  return {
      // 0 dark: a crescent moon in the night.
      [](QPainter& p) {
        Fill(p, kNavy);
        p.drawRect(0, 0, 16, 16);
        Fill(p, kYellow);
        p.drawEllipse(3, 2, 11, 11);
        Fill(p, kNavy);
        p.drawEllipse(6, 1, 10, 10);
      },
      // 1 sacred: a golden cross.
      [](QPainter& p) {
        Outline(p, kOlive, kYellow);
        p.drawRect(6, 1, 3, 14);
        p.drawRect(2, 4, 11, 3);
      },
      // 2 no mobiles: a figure, struck out.
      [](QPainter& p) {
        Person(p, 8, 2, kBlack);
        Forbidden(p);
      },
      // 3 indoors: a house.
      [](QPainter& p) {
        Outline(p, kBlack, kMaroon);
        p.drawPolygon(QPolygon({QPoint(1, 8), QPoint(8, 1), QPoint(15, 8)}));
        Outline(p, kBlack, kSilver);
        p.drawRect(3, 8, 10, 7);
        Fill(p, kMaroon);
        p.drawRect(7, 10, 3, 5);
      },
      // 4 quiet: a loudspeaker, struck out.
      [](QPainter& p) {
        Fill(p, kBlack);
        p.drawRect(3, 6, 3, 4);
        p.drawPolygon(QPolygon({QPoint(6, 6), QPoint(10, 2), QPoint(10, 13), QPoint(6, 9)}));
        p.setPen(kGray);
        p.drawLine(12, 5, 12, 10);
        Forbidden(p);
      },
      // 5 no shadow plane: a shadowy figure, struck out.
      [](QPainter& p) {
        Fill(p, kGray);
        p.drawPolygon(QPolygon({QPoint(8, 14), QPoint(15, 11), QPoint(15, 14)}));
        Person(p, 7, 2, kPurple);
        Forbidden(p);
      },
      // 6 no spells: a wand with its star, struck out.
      [](QPainter& p) {
        p.setPen(QPen(kMaroon, 2));
        p.drawLine(4, 13, 9, 7);
        Fill(p, kYellow);
        p.drawPolygon(QPolygon({QPoint(10, 1), QPoint(11, 5), QPoint(15, 6), QPoint(11, 7), QPoint(10, 11),
                                QPoint(9, 7), QPoint(5, 6), QPoint(9, 5)}));
        Forbidden(p);
      },
      // 7 no calling or claiming: a horn, struck out.
      [](QPainter& p) {
        Outline(p, kBlack, kOlive);
        p.drawPolygon(QPolygon({QPoint(2, 7), QPoint(12, 3), QPoint(12, 12), QPoint(2, 9)}));
        Forbidden(p);
      },
      // 8 (no meaning of its own): a plain grey tile.
      [](QPainter& p) {
        Outline(p, kGray, kSilver);
        p.drawRect(3, 3, 9, 9);
      },
      // 9 private: a padlock.
      [](QPainter& p) {
        p.setPen(QPen(kGray, 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(4, 1, 8, 10, 0, 180 * 16);
        p.drawLine(4, 6, 4, 8);
        p.drawLine(12, 6, 12, 8);
        Outline(p, kBlack, kOlive);
        p.drawRect(2, 7, 12, 8);
        Fill(p, kBlack);
        p.drawRect(7, 10, 2, 3);
      },
      // 10 safe: a shield with a cross.
      [](QPainter& p) {
        Outline(p, kNavy, kBlue);
        p.drawPolygon(QPolygon({QPoint(2, 1), QPoint(13, 1), QPoint(13, 8), QPoint(8, 14), QPoint(7, 14),
                                QPoint(2, 8)}));
        Fill(p, kWhite);
        p.drawRect(7, 3, 2, 8);
        p.drawRect(4, 5, 8, 2);
      },
      // 11 solitary: one figure alone.
      [](QPainter& p) {
        Person(p, 8, 1, kNavy);
        Fill(p, kSilver);
        p.drawRect(1, 14, 14, 2);
      },
      // 12 pet shop: a paw print.
      [](QPainter& p) {
        Fill(p, kMaroon);
        p.drawEllipse(4, 7, 8, 7);
        p.drawEllipse(1, 4, 3, 4);
        p.drawEllipse(5, 1, 3, 4);
        p.drawEllipse(9, 1, 3, 4);
        p.drawEllipse(12, 4, 3, 4);
      },
      // 13 no recall: a turning arrow, struck out.
      [](QPainter& p) {
        p.setPen(QPen(kGreen, 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(3, 3, 10, 10, 30 * 16, 270 * 16);
        Fill(p, kGreen);
        p.drawPolygon(QPolygon({QPoint(10, 1), QPoint(14, 5), QPoint(9, 6)}));
        Forbidden(p);
      },
      // 14 silenced: a speech bubble, struck out.
      [](QPainter& p) {
        Outline(p, kBlack, kWhite);
        p.drawEllipse(1, 2, 13, 9);
        p.drawPolygon(QPolygon({QPoint(4, 10), QPoint(3, 14), QPoint(8, 10)}));
        Forbidden(p);
      },
      // 15 no teleport: a portal's rings, struck out.
      [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(kPurple);
        p.drawEllipse(2, 2, 11, 11);
        p.setPen(kFuchsia);
        p.drawEllipse(4, 4, 7, 7);
        p.setPen(kPurple);
        p.drawEllipse(6, 6, 3, 3);
        Forbidden(p);
      },
  };
}

// Icons of the sector types 0 to 10.
std::vector<TIcon> SectorIcons() {
  return {
      // 0 inside: a doorway in a wall.
      [](QPainter& p) {
        Fill(p, kSilver);
        p.drawRect(0, 2, 16, 14);
        Outline(p, kBlack, kMaroon);
        p.drawRect(5, 5, 6, 10);
        Fill(p, kYellow);
        p.drawRect(9, 10, 1, 1);
      },
      // 1 city streets: houses with lit windows.
      [](QPainter& p) {
        Outline(p, kBlack, kGray);
        p.drawRect(1, 5, 6, 10);
        p.drawRect(8, 2, 7, 13);
        Fill(p, kYellow);
        for (int y : {7, 10}) p.drawRect(3, y, 2, 2);
        for (int y : {4, 7, 10}) {
          p.drawRect(10, y, 1, 2);
          p.drawRect(13, y, 1, 2);
        }
      },
      // 2 field: grass and a flower.
      [](QPainter& p) {
        Fill(p, kGreen);
        p.drawRect(0, 11, 16, 5);
        p.setPen(kLime);
        for (int x = 1; x < 16; x += 3) p.drawLine(x, 11, x + 1, 7);
        Fill(p, kYellow);
        p.drawEllipse(10, 3, 4, 4);
      },
      // 3 forest: two fir trees.
      [](QPainter& p) {
        Fill(p, kMaroon);
        p.drawRect(3, 12, 2, 3);
        p.drawRect(11, 11, 2, 4);
        Outline(p, kBlack, kGreen);
        p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(8, 12), QPoint(0, 12)}));
        p.drawPolygon(QPolygon({QPoint(12, 0), QPoint(16, 11), QPoint(8, 11)}));
      },
      // 4 hills: rolling humps.
      [](QPainter& p) {
        Outline(p, kGreen, kOlive);
        p.drawEllipse(-3, 7, 12, 14);
        p.drawEllipse(6, 4, 13, 17);
      },
      // 5 mountain: a peak with snow.
      [](QPainter& p) {
        Outline(p, kBlack, kGray);
        p.drawPolygon(QPolygon({QPoint(0, 15), QPoint(8, 1), QPoint(15, 15)}));
        Fill(p, kWhite);
        p.drawPolygon(QPolygon({QPoint(6, 5), QPoint(8, 2), QPoint(10, 5), QPoint(8, 6)}));
      },
      // 6 water one swims: light waves.
      [](QPainter& p) {
        Fill(p, kAqua);
        p.drawRect(0, 3, 16, 13);
        p.setPen(QPen(kBlue, 1));
        for (int y : {6, 10, 14})
          for (int x = 0; x < 16; x += 4) p.drawArc(x, y - 2, 4, 4, 0, 180 * 16);
      },
      // 7 water that needs a boat: deep water and a boat.
      [](QPainter& p) {
        Fill(p, kNavy);
        p.drawRect(0, 8, 16, 8);
        Fill(p, kMaroon);
        p.drawPolygon(QPolygon({QPoint(2, 7), QPoint(14, 7), QPoint(12, 10), QPoint(4, 10)}));
        p.setPen(kBlack);
        p.drawLine(8, 1, 8, 7);
        Fill(p, kWhite);
        p.drawPolygon(QPolygon({QPoint(9, 1), QPoint(13, 6), QPoint(9, 6)}));
      },
      // 8 under water: bubbles rising.
      [](QPainter& p) {
        Fill(p, kBlue);
        p.drawRect(0, 0, 16, 16);
        Outline(p, kWhite, kAqua);
        p.drawEllipse(3, 10, 4, 4);
        p.drawEllipse(8, 5, 3, 3);
        p.drawEllipse(5, 1, 2, 2);
      },
      // 9 air: a cloud in the sky.
      [](QPainter& p) {
        Fill(p, kAqua);
        p.drawRect(0, 0, 16, 16);
        Outline(p, kGray, kWhite);
        p.drawEllipse(1, 6, 7, 6);
        p.drawEllipse(4, 3, 8, 8);
        p.drawEllipse(8, 6, 7, 6);
        Fill(p, kWhite);
        p.drawRect(3, 8, 10, 3);
      },
      // 10 desert: a dune under the sun.
      [](QPainter& p) {
        Fill(p, kRed);
        p.drawEllipse(9, 1, 5, 5);
        Outline(p, kOlive, kYellow);
        p.drawEllipse(-4, 8, 24, 16);
      },
  };
}

QImage Strip(const std::vector<TIcon>& icons) {
  QImage image(16 * static_cast<int>(icons.size()), 16, QImage::Format_RGB32);
  image.fill(kWhite);
  for (size_t i = 0; i < icons.size(); ++i) {
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(kWhite);
    {
      QPainter p(&icon);
      p.setRenderHint(QPainter::Antialiasing, false);
      icons[i](p);
    }
    QPainter strip(&image);
    strip.drawImage(16 * static_cast<int>(i), 0, icon);
  }
  return image;
}

}  // namespace

namespace arvel::resources {

void RegisterMapViewBitmaps() {
  arvel::RegisterBitmapImage(TMapViewIds::kRoomFlagsBitmap, Strip(FlagIcons()));
  arvel::RegisterBitmapImage(TMapViewIds::kSectorTypesBitmap, Strip(SectorIcons()));
}

}  // namespace arvel::resources
