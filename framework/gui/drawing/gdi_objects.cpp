// Colours, pens, brushes and bitmaps.
#include <algorithm>
#include <map>

#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/drawing/brush.h"
#include "framework/gui/drawing/color.h"
#include "framework/gui/drawing/pen.h"

// Each index gives a fixed colour. Any index not listed, negative ones included, gives black.
TColor GetSysColor(int index) {
  switch (index) {
    case COLOR_SCROLLBAR: return TColor(192, 192, 192);
    case COLOR_BACKGROUND: return TColor(0, 128, 128);
    case COLOR_ACTIVECAPTION: return TColor(0, 0, 128);
    case COLOR_INACTIVECAPTION: return TColor(128, 128, 128);
    case COLOR_MENU: return TColor(192, 192, 192);
    case COLOR_WINDOW: return TColor::White;
    case COLOR_WINDOWFRAME: return TColor::Black;
    case COLOR_MENUTEXT: return TColor::Black;
    case COLOR_WINDOWTEXT: return TColor::Black;
    case COLOR_CAPTIONTEXT: return TColor::White;
    case COLOR_ACTIVEBORDER: return TColor(192, 192, 192);
    case COLOR_INACTIVEBORDER: return TColor(192, 192, 192);
    case COLOR_APPWORKSPACE: return TColor(128, 128, 128);
    case COLOR_HIGHLIGHT: return TColor(0, 0, 128);
    case COLOR_HIGHLIGHTTEXT: return TColor::White;
    case COLOR_BTNFACE: return TColor(192, 192, 192);
    case COLOR_BTNSHADOW: return TColor(128, 128, 128);
    case COLOR_GRAYTEXT: return TColor(128, 128, 128);
    case COLOR_BTNTEXT: return TColor::Black;
    case COLOR_INACTIVECAPTIONTEXT: return TColor(192, 192, 192);
    case COLOR_BTNHIGHLIGHT: return TColor::White;
    default: return TColor::Black;
  }
}

// --- Pens ---------------------------------------------------------------------

TPen TPen::Stock(int index) {
  // BLACK_PEN and any unknown index give a one-pixel solid black pen. NULL_PEN keeps black, but
  // its style makes IsNull true.
  switch (index) {
    case WHITE_PEN: return TPen(TColor::White);
    case NULL_PEN: return TPen(TColor::Black, 1, PS_NULL);
    default: return TPen(TColor::Black);
  }
}

QPen TPen::ToQt() const {
  // A null pen becomes Qt::NoPen before its width or style is looked at.
  if (IsNull()) return QPen(Qt::NoPen);
  QPen pen(color_.ToQt());
  // Widths 0 and 1 both become Qt's width 0, a cosmetic pen one device pixel wide under any
  // transform. Width 3 stays 3.
  pen.setWidth(width_ <= 1 ? 0 : width_);
  switch (style_) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
    // PS_SOLID, PS_INSIDEFRAME and unknown styles draw solid.
    default: pen.setStyle(Qt::SolidLine); break;
  }
  // Thin lines take their first pixel; wide ones end round, as Windows' pens do.
  pen.setCapStyle(width_ <= 1 ? Qt::SquareCap : Qt::RoundCap);
  // Joins follow the same split as caps: sharp corners for thin pens, round for wide ones.
  pen.setJoinStyle(width_ <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
  return pen;
}

// --- Brushes ------------------------------------------------------------------

TBrush TBrush::Stock(int index) {
  // NULL_BRUSH (also HOLLOW_BRUSH) and any unknown index give the null brush.
  switch (index) {
    case WHITE_BRUSH: return TBrush(TColor::White);
    case LTGRAY_BRUSH: return TBrush(TColor::LtGray);
    case GRAY_BRUSH: return TBrush(TColor::Gray);
    case DKGRAY_BRUSH: return TBrush(TColor::DkGray);
    case BLACK_BRUSH: return TBrush(TColor::Black);
    default: return Null();
  }
}

// Only the kind changes from a default TBrush, so the other fields keep their defaults.
TBrush TBrush::Null() {
  TBrush brush;
  brush.kind_ = Kind::Null;
  return brush;
}

// text and background matter only for monochrome pattern brushes. A hatch uses color_ for its
// lines alone.
QBrush TBrush::ToQt(TColor text, TColor background) const {
  switch (kind_) {
    case Kind::Null: return QBrush(Qt::NoBrush);
    case Kind::Solid: return QBrush(color_.ToQt());
    case Kind::Hatched: {
      // HS_HORIZONTAL and unknown hatch values keep the horizontal pattern.
      Qt::BrushStyle style = Qt::HorPattern;
      switch (hatch_) {
        case HS_VERTICAL: style = Qt::VerPattern; break;
        case HS_FDIAGONAL: style = Qt::FDiagPattern; break;
        case HS_BDIAGONAL: style = Qt::BDiagPattern; break;
        case HS_CROSS: style = Qt::CrossPattern; break;
        case HS_DIAGCROSS: style = Qt::DiagCrossPattern; break;
        default: break;
      }
      return QBrush(color_.ToQt(), style);
    }
    case Kind::Pattern: {
      // RGB32 lets each pixel be tested on its low 24 bits.
      QImage image = pattern_.GetImage().convertToFormat(QImage::Format_RGB32);
      if (pattern_.IsMonochrome()) {
        // Black pixels (RGB 0, alpha ignored) take the text colour and every other pixel the
        // background, so one pattern paints in the current colours.
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (image.pixel(x, y) & 0xFFFFFF) == 0 ? text.ToQt().rgb() : background.ToQt().rgb());
      }
      return QBrush(image);
    }
  }
  // This is reached only if kind_ holds none of the four kinds. Qt's default brush paints nothing.
  return QBrush();
}

// --- Bitmaps ------------------------------------------------------------------

namespace arvel {
namespace {

// The map is created on first use and shared by every bitmap lookup.
std::map<TResId, QImage>& RegisteredBitmaps() {
  static std::map<TResId, QImage> images;
  return images;
}

}  // namespace

// Registering an id again replaces its earlier image.
void RegisterBitmapImage(TResId resId, const QImage& image) { RegisteredBitmaps()[resId] = image; }

QImage LoadBitmapResource(TResId resId) {
  auto it = RegisteredBitmaps().find(resId);
  // An id never registered gives a null QImage.
  return it == RegisteredBitmaps().end() ? QImage() : it->second;
}

}  // namespace arvel

// The module is ignored. Bitmaps come only from the registry.
TBitmap::TBitmap(TModule*, TResId resId) : TBitmap(resId) {}

// The registry is read once, here, so later registrations under this id do not reach this bitmap.
TBitmap::TBitmap(TResId resId) : resId_(resId), image_(arvel::LoadBitmapResource(resId)) {}

// An invalid size becomes 1×1. The image stays all black unless the bits are one plane of one bit
// per pixel and not null.
TBitmap::TBitmap(int width, int height, int planes, int bitCount, const void* bits) : monochrome_(true) {
  image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image_.fill(Qt::black);
  if (planes != 1 || bitCount != 1 || !bits) return;
  // Rows are padded to 16-bit words; bit 7 of a byte is its leftmost pixel.
  const auto* bytes = static_cast<const unsigned char*>(bits);
  // A width of 20 gives (35/16)·2 = 4 bytes per row, and 16 gives 2. Pixel x 10 tests byte 1 with
  // mask 0x20. Set bits are white, clear bits black.
  int stride = (width + 15) / 16 * 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (bytes[y * stride + x / 8] & (0x80 >> (x % 8))) image_.setPixel(x, y, qRgb(255, 255, 255));
}
