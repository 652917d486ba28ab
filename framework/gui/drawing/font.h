// A font made from a Windows-style request: face name, height (negative: the
// character height, positive: the cell height, 0: the face's default), average
// character width (0: the face's own), weight. The Windows faces map to the
// metric-compatible Liberation faces.
#pragma once

#include <QFont>
#include <cstdint>
#include <string>

#include "framework/gui/win_defs.h"

class TFont {
 public:
  explicit TFont(const std::string& facename = {}, int height = 0, int width = 0, int escapement = 0,
                 int orientation = 0, int weight = FW_NORMAL, uint8_t pitchAndFamily = 0, uint8_t italic = 0,
                 uint8_t underline = 0, uint8_t strikeout = 0, uint8_t charSet = 1, uint8_t outputPrecision = 0,
                 uint8_t clipPrecision = 0, uint8_t quality = 0);
  virtual ~TFont() = default;

  // The fixed-pitch font Windows keeps as its ANSI_FIXED_FONT stock object.
  static TFont AnsiFixed();

  const std::string& GetFaceName() const { return face_; }
  int GetHeight() const { return height_; }
  int GetAveWidth() const { return width_; }
  int GetWeight() const { return weight_; }
  const QFont& GetQFont() const { return font_; }

 private:
  std::string face_;
  int height_;
  int width_;
  int weight_;
  QFont font_;
};

namespace arvel {

// The installed face that stands for a Windows face ("Courier New" ->
// "Liberation Mono", "Arial" and "MS Sans Serif" -> "Liberation Sans").
std::string MapFaceName(const std::string& face);
// The Qt font of a request, as TFont makes it.
QFont MakeFont(const std::string& face, int height, int width = 0, int weight = FW_NORMAL, bool italic = false,
               bool underline = false, bool strikeout = false);
// The font of a dialog template: face and size in points, at 96 pixels per inch.
QFont DialogFont(const std::string& face, int pointSize);

// The base units of a dialog font: dialog units are a quarter of the average
// character width across and an eighth of the character cell height down.
struct TDialogBaseUnits {
  int x = 0;  // average character width
  int y = 0;  // cell height
};
TDialogBaseUnits DialogBaseUnits(const QFont& font);

// Windows' MulDiv: a * b / c rounded to the nearest integer.
int MulDiv(int a, int b, int c);

}  // namespace arvel
