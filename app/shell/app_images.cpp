// The main window's pictures, drawn here: the view icons (1002 to 1009, but
// the objects list's 1006, which the object editor draws), the
// tool-bar glyphs (16 by 16, one per command number) and the context-help
// pointer (24000): an arrow with a question mark.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <functional>

#include "app/shell/app_commands.h"
#include "framework/gui/commands.h"
#include "framework/gui/cursor.h"
#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/icon.h"

namespace arvel::resources {
namespace {

using Draw = std::function<void(QPainter&)>;

// Every picture starts fully transparent, so only painted pixels show; the painter is ended before
// the image is returned so all drawing is flushed into it.
QImage Picture(int size, bool smooth, const Draw& draw) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, smooth);
  draw(p);
  p.end();
  return image;
}

// View icons are 32 pixels and smoothed; tool-bar glyphs are 16 pixels and drawn without
// antialiasing so their lines land on whole pixels.
void Icon(TResId id, const Draw& draw) { RegisterIconImage(id, Picture(32, true, draw)); }
void Glyph(TResId id, const Draw& draw) { RegisterBitmapImage(id, Picture(16, false, draw)); }

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kFolder(240, 200, 60);
const QColor kFolderBack(200, 150, 30);
const QColor kBlue(30, 60, 160);
const QColor kGreen(20, 140, 40);
const QColor kGrey(160, 160, 160);

// A question mark in a font of `pixels` height, centred in `box`.
void QuestionMark(QPainter& p, const QRectF& box, int pixels, QColor colour) {
  QFont font = MakeFont("Arial", -pixels, 0, FW_BOLD);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, "?");
}

// --- Tool-bar glyphs: pixel drawings, no smoothing -----------------------------

// A sheet of paper with its top right corner folded, from (l, t) to (r, b).
void Sheet(QPainter& p, int l, int t, int r, int b) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  // The outline cuts the top right corner diagonally: for Sheet(p, 3, 1, 12, 14) the cut runs from
  // (9, 1) to (12, 4), and the brush fills the whole sheet.
  p.drawPolygon(QPolygon({QPoint(l, t), QPoint(r - 3, t), QPoint(r, t + 3), QPoint(r, b), QPoint(l, b)}));
  // Drawn after the fill so the crease of the fold stays visible on top of the paper.
  p.drawPolyline(QPolygon({QPoint(r - 3, t), QPoint(r - 3, t + 3), QPoint(r, t + 3)}));
}

void TextLines(QPainter& p, int l, int r, int t, int b) {
  p.setPen(kGrey);
  // Lines go on every other row from t through b inclusive: t 5 and b 9 give rows 5, 7 and 9.
  for (int y = t; y <= b; y += 2) p.drawLine(l, y, r, y);
}

void Magnifier(QPainter& p, int x, int y, int d) {
  // The handle is drawn before the lens so the lens covers its inner end; with x and y 2 and d 8
  // the handle runs from (9, 9) to (13, 13).
  p.setPen(QPen(QColor(120, 70, 20), 2));
  p.drawLine(x + d - 1, y + d - 1, x + d + 3, y + d + 3);
  p.setPen(kInk);
  p.setBrush(QColor(190, 230, 255));
  p.drawEllipse(x, y, d, d);
}

void Glyphs() {
  Glyph(CM_FILENEW, [](QPainter& p) { Sheet(p, 3, 1, 12, 14); });
  Glyph(CM_FILEOPEN, [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kFolderBack);
    // The folder's back is filled first and its front after, so the front covers the lower part of
    // the back.
    p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(5, 4), QPoint(6, 5), QPoint(12, 5), QPoint(12, 13), QPoint(1, 13)}));
    p.setBrush(kFolder);
    p.drawPolygon(QPolygon({QPoint(4, 8), QPoint(15, 8), QPoint(12, 13), QPoint(1, 13)}));
    p.setPen(kGreen);
    p.drawLine(9, 1, 12, 1);
    p.drawLine(13, 2, 13, 5);
    p.drawLine(12, 4, 14, 4);
  });
  Glyph(CM_FILESAVE, [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kBlue);
    // The body's bottom left corner is cut off; the rectangles that follow are each drawn over the
    // body in turn.
    p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(14, 1), QPoint(14, 14), QPoint(3, 14), QPoint(1, 12)}));
    p.setBrush(kPaper);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(kGrey);
    p.drawRect(4, 9, 7, 5);
    p.setBrush(kBlue);
    p.drawRect(5, 10, 2, 3);
  });
  Glyph(CM_EDITCUT, [](QPainter& p) {
    p.setPen(kInk);
    p.drawLine(5, 1, 9, 9);
    p.drawLine(10, 1, 6, 9);
    p.setPen(QPen(QColor(180, 20, 20), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(1, 9, 5, 5);
    p.drawEllipse(9, 9, 5, 5);
  });
  Glyph(CM_EDITCOPY, [](QPainter& p) {
    Sheet(p, 1, 1, 9, 11);
    TextLines(p, 3, 6, 5, 9);
    // The second sheet is drawn after the first one's text lines, so it covers the first sheet's
    // lower right part.
    Sheet(p, 6, 4, 14, 14);
    TextLines(p, 8, 12, 8, 12);
  });
  Glyph(CM_VIEWCREATE, [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(1, 1, 11, 11);
    p.fillRect(2, 2, 10, 2, kBlue);
    TextLines(p, 3, 10, 6, 10);
    p.fillRect(9, 12, 7, 3, kGreen);
    p.fillRect(11, 10, 3, 6, kGreen);
  });
  Glyph(CM_EDITFIND, [](QPainter& p) { Magnifier(p, 2, 2, 8); });
  Glyph(CM_EDITFINDNEXT, [](QPainter& p) {
    Magnifier(p, 1, 1, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 20, 20));
    p.drawPolygon(QPolygon({QPoint(9, 2), QPoint(12, 2), QPoint(12, 0), QPoint(15, 3), QPoint(12, 6), QPoint(12, 4),
                            QPoint(9, 4)}));
  });
  Glyph(CM_EDITADD, [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kGreen);
    // Twelve corners trace a plus sign three pixels thick, spanning 2 to 13 on both axes.
    p.drawPolygon(QPolygon({QPoint(6, 2), QPoint(9, 2), QPoint(9, 6), QPoint(13, 6), QPoint(13, 9), QPoint(9, 9),
                            QPoint(9, 13), QPoint(6, 13), QPoint(6, 9), QPoint(2, 9), QPoint(2, 6), QPoint(6, 6)}));
  });
  Glyph(CM_FILEPRINT, [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(4, 1, 7, 6);
    p.setBrush(kGrey);
    p.drawRect(1, 6, 13, 6);
    p.fillRect(11, 8, 2, 1, kGreen);
    // The output sheet is drawn last so it covers the lower edge of the grey body.
    p.setBrush(kPaper);
    p.drawRect(4, 10, 7, 4);
  });
  Glyph(CM_FILEPRINTPREVIEW, [](QPainter& p) {
    Sheet(p, 1, 1, 10, 14);
    TextLines(p, 3, 7, 5, 11);
    // The magnifier is drawn last so it sits over the sheet's text lines.
    Magnifier(p, 6, 6, 6);
  });
  Glyph(CM_HELPCONTENTS, [](QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(255, 255, 160));
    p.drawEllipse(1, 1, 13, 13);
    QuestionMark(p, QRectF(1, 1, 14, 14), 11, kBlue);
  });
}

// --- View icons: 32 by 32, smoothed ------------------------------------------

void Frame(QPainter& p, QColor fill) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(fill);
  // Half-pixel coordinates put a one-pixel pen on pixel centres, so the smoothed outline stays
  // sharp; the 29-pixel square spans 1.5 to 30.5 inside the 32-pixel icon.
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
}

void Icons() {
  // A view of no other kind: a written page.
  Icon(IDI_VIEW, [](QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({QPointF(6.5, 2.5), QPointF(20.5, 2.5), QPointF(26.5, 8.5), QPointF(26.5, 29.5),
                             QPointF(6.5, 29.5)}));
    p.drawPolyline(QPolygonF({QPointF(20.5, 2.5), QPointF(20.5, 8.5), QPointF(26.5, 8.5)}));
    p.setPen(QPen(kGrey, 2));
    for (int y = 13; y <= 25; y += 4) p.drawLine(10, y, 23, y);
  });
  // Rooms: three rooms of a floor plan joined by passages.
  Icon(IDI_ROOMS, [](QPainter& p) {
    Frame(p, QColor(225, 235, 215));
    // The passages are drawn before the rooms so each room covers the ends of the passages it
    // joins.
    p.setPen(QPen(QColor(90, 60, 30), 3));
    p.drawLine(11, 10, 21, 10);
    p.drawLine(9, 12, 9, 21);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(250, 240, 200));
    p.drawRect(QRectF(4, 5, 10, 9));
    p.drawRect(QRectF(19, 5, 9, 9));
    p.drawRect(QRectF(4, 19, 10, 9));
    p.setBrush(QColor(200, 60, 40));
    p.drawEllipse(QRectF(7, 7.5, 4, 4));
  });
  // The program, and the reset lists: a tower with a flag.
  Icon(IDI_ARVEL, [](QPainter& p) {
    Frame(p, QColor(170, 210, 240));
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(200, 190, 170));
    // One outline traces the tower with its battlements along the top, from the bottom left corner
    // round to the bottom right.
    p.drawPolygon(QPolygonF({QPointF(9, 29), QPointF(9, 12), QPointF(8, 12), QPointF(8, 8), QPointF(11, 8),
                             QPointF(11, 10), QPointF(14, 10), QPointF(14, 8), QPointF(18, 8), QPointF(18, 10),
                             QPointF(21, 10), QPointF(21, 8), QPointF(24, 8), QPointF(24, 12), QPointF(23, 12),
                             QPointF(23, 29)}));
    p.setBrush(QColor(70, 50, 30));
    p.drawRoundedRect(QRectF(13.5, 21, 5, 8), 2, 2);
    p.drawRect(QRectF(14.5, 14, 3, 3));
    p.drawLine(QPointF(16, 8), QPointF(16, 2.5));
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(16, 2.5), QPointF(23, 4.5), QPointF(16, 6.5)}));
  });
  // Mobiles: a figure.
  Icon(IDI_MOBILES, [](QPainter& p) {
    Frame(p, QColor(240, 225, 200));
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(240, 190, 150));
    p.drawEllipse(QRectF(11, 4, 10, 10));
    p.setBrush(QColor(60, 100, 180));
    QPainterPath body;
    // Two curves rise from the left foot to the neck at (16, 15.5) and fall to the right foot;
    // closing the path draws the straight bottom edge.
    body.moveTo(6, 29);
    body.cubicTo(6, 19, 10, 15.5, 16, 15.5);
    body.cubicTo(22, 15.5, 26, 19, 26, 29);
    body.closeSubpath();
    p.drawPath(body);
  });
  // Helps: a question mark on a blue disc.
  Icon(IDI_HELPS, [](QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    QuestionMark(p, QRectF(2, 2, 28, 28), 22, kPaper);
  });
  // A view that is a dialog (the control panel): buttons and a slider.
  Icon(IDI_DIALOGVIEW, [](QPainter& p) {
    Frame(p, QColor(212, 208, 200));
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(5.5, 5.5, 21, 5));
    p.setBrush(QColor(190, 186, 178));
    p.drawRect(QRectF(5.5, 14.5, 9, 5));
    p.drawRect(QRectF(17.5, 14.5, 9, 5));
    p.drawLine(QPointF(6, 25.5), QPointF(26, 25.5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(17.5, 22.5, 3, 6));
  });
  // Shops: a stack of gold coins.
  Icon(IDI_SHOPS, [](QPainter& p) {
    Frame(p, QColor(235, 225, 245));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(245, 200, 40));
    // Coins go from the bottom up, with tops at 22, 18, 14 and 10, so each later coin covers the
    // one under it.
    for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(5, 22 - i * 4, 14, 6));
    // The upright coin face is drawn after the stack so it overlaps the stack's right side.
    p.drawEllipse(QRectF(15, 13, 13, 13));
    p.setPen(QPen(QColor(120, 80, 0), 1.5));
    p.drawEllipse(QRectF(18.5, 16.5, 6, 6));
  });
}

// The context-help pointer: the arrow, its tip the hot spot, and a question mark.
void HelpPointer() {
  QImage image = Picture(32, true, [](QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    // The arrow's tip is at (0.5, 0.5), matching the hot spot (0, 0) given when the pointer is
    // registered.
    p.drawPolygon(QPolygonF({QPointF(0.5, 0.5), QPointF(0.5, 17), QPointF(4.5, 13), QPointF(7.5, 19.5),
                             QPointF(10, 18.5), QPointF(7, 12), QPointF(12.5, 12)}));
    QPainterPath mark;
    QFont font = MakeFont("Arial", -17, 0, FW_BOLD);
    // The text is placed by its baseline at (14, 16), not by its top.
    mark.addText(QPointF(14, 16), font, "?");
    // A wide paper-coloured stroke first, then an ink fill with no pen, leaves a paper rim around
    // the ink question mark.
    p.setPen(QPen(kPaper, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(mark);
  });
  RegisterCursorImage(IDC_CONTEXTHELP, QPixmap::fromImage(image), 0, 0);
}

}  // namespace

void RegisterAppImages() {
  Glyphs();
  Icons();
  HelpPointer();
}

}  // namespace arvel::resources
