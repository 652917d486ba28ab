// Fonts from Windows-style requests and the dialog units they give.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>

#include "framework/gui/drawing/font.h"

// "courier new" shows that the face names are matched without regard to case; QFontInfo reports
// the family that is really resolved, so the Liberation faces must be installed.
TEST(FontTest, WindowsFacesMapToTheLiberationFaces) {
  EXPECT_EQ(arvel::MapFaceName("Courier New"), "Liberation Mono");
  EXPECT_EQ(arvel::MapFaceName("courier new"), "Liberation Mono");
  EXPECT_EQ(arvel::MapFaceName("Arial"), "Liberation Sans");
  EXPECT_EQ(arvel::MapFaceName("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(QFontInfo(TFont("Courier New", -13).GetQFont()).family(), "Liberation Mono");
  EXPECT_EQ(QFontInfo(TFont("Arial", -11).GetQFont()).family(), "Liberation Sans");
  EXPECT_TRUE(QFontInfo(TFont("Courier New", -13).GetQFont()).fixedPitch());
}

// -20 becomes pixel size 20 as is; +20 is the cell height, so ascent plus descent comes to about
// 20 and the pixel size ends up below 20.
TEST(FontTest, ANegativeHeightIsTheCharacterHeightAPositiveOneTheCell) {
  TFont character("Courier New", -20);
  EXPECT_EQ(character.GetQFont().pixelSize(), 20);
  TFont cell("Courier New", 20);
  QFontMetricsF m(cell.GetQFont());
  // A tolerance of one pixel allows for the rounding of the font metrics.
  EXPECT_NEAR(m.ascent() + m.descent(), 20.0, 1.0);
  EXPECT_LT(cell.GetQFont().pixelSize(), 20);
  // Height 0 is the face's default size; larger magnitudes are taller.
  TFont standard("Courier New", 0);
  EXPECT_GT(standard.GetQFont().pixelSize(), 8);
  // For very small sizes only the order of the heights is checked, not their exact values.
  EXPECT_GT(QFontMetrics(TFont("Courier New", -3).GetQFont()).height(),
            QFontMetrics(TFont("Courier New", -1).GetQFont()).height());
}

TEST(FontTest, AWidthStretchesTheAverageCharacterWidth) {
  QFont natural = TFont("Courier New", -16).GetQFont();
  int naturalWidth = QFontMetrics(natural).horizontalAdvance('0');
  // Either sign of the width stretches by its magnitude: the advance of '0' lands within one pixel
  // of |width|, while the pixel size stays 16, so only the horizontal scale changes.
  for (int width : {-14, 14, -6}) {
    QFont stretched = TFont("Courier New", -16, width).GetQFont();
    int w = QFontMetrics(stretched).horizontalAdvance('0');
    EXPECT_NEAR(w, std::abs(width), 1) << width;
    EXPECT_EQ(stretched.pixelSize(), 16);
  }
  // This shows that the stretch to 14 really changes the natural width.
  EXPECT_NE(naturalWidth, 14);
}

TEST(FontTest, TheWeightIsTheWindowsWeight) {
  EXPECT_EQ(TFont("Arial", -11, 0, 0, 0, FW_BOLD).GetQFont().weight(), QFont::Bold);
  EXPECT_EQ(TFont("Arial", -11, 0, 0, 0, FW_NORMAL).GetQFont().weight(), QFont::Normal);
  // FW_DONTCARE falls back to the normal weight.
  EXPECT_EQ(TFont("Arial", -11, 0, 0, 0, FW_DONTCARE).GetQFont().weight(), QFont::Normal);
}

TEST(FontTest, DialogUnitsComeFromTheDialogFontsMetrics) {
  QFont font = arvel::DialogFont("MS Sans Serif", 8);
  // 8 points at 96 pixels per inch is 8 * 96 / 72, about 10.67, which becomes 11 pixels.
  EXPECT_EQ(font.pixelSize(), 11);  // 8 points at 96 pixels per inch
  arvel::TDialogBaseUnits units = arvel::DialogBaseUnits(font);
  QFontMetrics m(font);
  int letters = m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The horizontal unit is the average advance over the 52 letters, halved with rounding: letters
  // 312 gives 312 / 26 = 12, then (12 + 1) / 2 = 6.
  EXPECT_EQ(units.x, (letters / 26 + 1) / 2);
  QFontMetricsF mf(font);
  // The vertical unit rounds the ascent and the descent up each on its own before adding them.
  EXPECT_EQ(units.y, static_cast<int>(std::ceil(mf.ascent()) + std::ceil(mf.descent())));
  // A larger font makes larger units.
  arvel::TDialogBaseUnits large = arvel::DialogBaseUnits(arvel::DialogFont("Arial", 12));
  EXPECT_GT(large.x, units.x);
  EXPECT_GT(large.y, units.y);
  EXPECT_EQ(arvel::MulDiv(7, 6, 4), 11);  // 10.5 rounds up
  // A negative half rounds away from zero as well, giving -11.
  EXPECT_EQ(arvel::MulDiv(-7, 6, 4), -11);
}
