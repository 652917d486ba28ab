/*
 * Turns Windows-style font requests into QFonts. It maps old face names to Liberation faces, reads
 * a negative height as an em in pixels and a positive height as a cell height (0 as 16), and
 * stretches to a requested average width. It also derives dialog fonts from point sizes at 96 dpi
 * and measures dialog base units. TFont keeps its parameters and builds its QFont once, at
 * construction.
 */
#include "framework/gui/drawing/font.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/core/text.h"

namespace arvel {
namespace {

// Cell height used for a request of height 0.
constexpr int kDefaultCellHeight = 16;

bool IsMonospaceFace(const std::string& face) {
  return StrIEqual(face, "Courier New") || StrIEqual(face, "Courier") || StrIEqual(face, "Fixedsys") ||
         StrIEqual(face, "Liberation Mono") || StrIEqual(face, "Lucida Console");
}

// The character height (em) of a face whose cell height is `cell` pixels.
int EmForCell(QFont font, int cell) {
  // Measured at 100 px to get the cell-to-em ratio: a cell of 115 at 100 px turns a 16-pixel cell
  // into lround(1600 / 115) = 14.
  font.setPixelSize(100);
  QFontMetricsF m(font);
  double cell100 = m.ascent() + m.descent();
  if (cell100 <= 0) return cell;
  return std::max(1, static_cast<int>(std::lround(cell * 100.0 / cell100)));
}

}  // namespace

int MulDiv(int a, int b, int c) {
  // Otherwise rounds to nearest through double: MulDiv(8, 96, 72) = 11.
  if (c == 0) return -1;
  return static_cast<int>(std::llround(static_cast<double>(a) * b / c));
}

std::string MapFaceName(const std::string& face) {
  if (face.empty()) return "Liberation Sans";
  if (IsMonospaceFace(face)) return "Liberation Mono";
  if (StrIEqual(face, "Arial") || StrIEqual(face, "MS Sans Serif") || StrIEqual(face, "MS Shell Dlg") ||
      StrIEqual(face, "Helv") || StrIEqual(face, "System"))
    return "Liberation Sans";
  if (StrIEqual(face, "Times New Roman") || StrIEqual(face, "MS Serif")) return "Liberation Serif";
  return face;
}

QFont MakeFont(const std::string& face, int height, int width, int weight, bool italic, bool underline,
               bool strikeout) {
  std::string mapped = MapFaceName(face);
  QFont font;
  font.setFamilies({QString::fromStdString(mapped), IsMonospaceFace(face) ? "monospace" : "sans-serif"});
  font.setStyleHint(IsMonospaceFace(face) ? QFont::Monospace : QFont::SansSerif);
  font.setFixedPitch(IsMonospaceFace(face));
  // A weight of 0 or less means FW_NORMAL, and weights above 1000 are capped.
  font.setWeight(static_cast<QFont::Weight>(weight <= 0 ? FW_NORMAL : std::min(weight, 1000)));
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strikeout);
  if (height < 0)
    font.setPixelSize(-height);
  else
    font.setPixelSize(EmForCell(font, height == 0 ? kDefaultCellHeight : height));
  if (width != 0) {
    // Stretch the face until its average character width is the one asked for.
    int natural = QFontMetrics(font).averageCharWidth();
    // A stretch of 1 to 4000 percent: natural width 7 and asked width 14 give 200.
    if (natural > 0) font.setStretch(std::clamp(MulDiv(std::abs(width), 100, natural), 1, 4000));
  }
  return font;
}

QFont DialogFont(const std::string& face, int pointSize) {
  // A negative height means an em size, so 8 pt gives an 11-pixel em.
  return MakeFont(face, -MulDiv(pointSize <= 0 ? 8 : pointSize, 96, 72));
}

TDialogBaseUnits DialogBaseUnits(const QFont& font) {
  QFontMetrics m(font);
  QFontMetricsF mf(font);
  TDialogBaseUnits units;
  // The average of the 52 letters, rounded as Windows rounds it.
  int letters = m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Half the rounded average of the 52 letters, rounded up: a total of 312 gives (12 + 1) / 2 = 6.
  units.x = std::max(1, (letters / 26 + 1) / 2);
  units.y = std::max(1, static_cast<int>(std::ceil(mf.ascent()) + std::ceil(mf.descent())));
  return units;
}

}  // namespace arvel

// The unnamed parameters are ignored.
TFont::TFont(const std::string& facename, int height, int width, int, int, int weight, uint8_t, uint8_t italic,
             uint8_t underline, uint8_t strikeout, uint8_t, uint8_t, uint8_t, uint8_t)
    : face_(facename),
      height_(height),
      width_(width),
      weight_(weight),
      font_(arvel::MakeFont(facename, height, width, weight, italic != 0, underline != 0, strikeout != 0)) {}

TFont TFont::AnsiFixed() { return TFont("Courier New", 13); }
