// The main window's pictures: every view icon, tool-bar glyph and the
// context-help pointer exists, is drawn (not blank) and fits its size; a
// sheet of them at their size and enlarged goes to the screenshots folder
// for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "app/shell/app_commands.h"
#include "framework/gui/commands.h"
#include "framework/gui/cursor.h"
#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/icon.h"

namespace {

// The share of pixels that are not transparent.
double Coverage(const QImage& image) {
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) ++drawn;
  return double(drawn) / (image.width() * image.height());
}

TEST(AppImagesTest, EveryIconGlyphAndThePointerIsDrawnAtItsSize) {
  const std::vector<int> icons = {IDI_VIEW, IDI_ROOMS, IDI_ARVEL, IDI_MOBILES, IDI_OBJECTS,
                                  IDI_HELPS, IDI_DIALOGVIEW, IDI_SHOPS};
  const std::vector<int> glyphs = {CM_FILENEW, CM_FILEOPEN, CM_FILESAVE, CM_EDITCUT, CM_EDITCOPY, CM_VIEWCREATE,
                                   CM_EDITFIND, CM_EDITFINDNEXT, CM_EDITADD, CM_FILEPRINT, CM_FILEPRINTPREVIEW,
                                   CM_HELPCONTENTS};
  std::vector<QImage> sheet;
  for (int id : icons) {
    QImage image = TIcon(id).Pixmap(32).toImage();
    ASSERT_FALSE(image.isNull()) << id;
    EXPECT_EQ(image.size(), QSize(32, 32)) << id;
    EXPECT_GT(Coverage(image), 0.3) << id;
    sheet.push_back(image);
  }
  for (int id : glyphs) {
    QImage image = TBitmap(id).GetImage();
    ASSERT_FALSE(image.isNull()) << id;
    EXPECT_EQ(image.size(), QSize(16, 16)) << id;
    EXPECT_GT(Coverage(image), 0.15) << id;
    sheet.push_back(image);
  }
  QCursor pointer = arvel::LoadCursorResource(IDC_CONTEXTHELP);
  QImage cursor = pointer.pixmap().toImage();
  ASSERT_FALSE(cursor.isNull());
  EXPECT_EQ(pointer.hotSpot(), QPoint(0, 0));
  EXPECT_NE(qAlpha(cursor.pixel(0, 0)), 0);  // the arrow's tip is the hot spot
  sheet.push_back(cursor);

  // Seven to a row: each picture at its size and three times as large, on
  // the button face.
  const int cell = 140, perRow = 7;
  int rows = (int(sheet.size()) + perRow - 1) / perRow;
  QImage out(perRow * cell, rows * cell, QImage::Format_ARGB32);
  out.fill(QColor(212, 208, 200));
  QPainter p(&out);
  for (size_t i = 0; i < sheet.size(); ++i) {
    int x = int(i) % perRow * cell + 4, y = int(i) / perRow * cell + 4;
    p.drawImage(x, y, sheet[i]);
    p.drawImage(QRect(x, y + 36, sheet[i].width() * 3, sheet[i].height() * 3), sheet[i]);
  }
  p.end();
  std::string dir = std::string(ARVEL_BINARY_DIR) + "/screenshots";
  QDir().mkpath(QString::fromStdString(dir));
  EXPECT_TRUE(out.save(QString::fromStdString(dir + "/main_window_pictures.png")));
}

}  // namespace
