// A colour as Windows packs it: 0x00bbggrr.
#pragma once

#include <QColor>
#include <cstdint>

class TColor {
 public:
  constexpr TColor() = default;
  // The high byte is dropped, so 0x01FF0000 and 0x00FF0000 become the same colour and compare
  // equal.
  constexpr explicit TColor(uint32_t colorRef) : value_(colorRef & 0x00FFFFFFu) {}
  // Each component keeps only its low 8 bits: (300, 0, 0) stores red 44, and (0, 128, 255) packs
  // to 0x00FF8000.
  constexpr TColor(int r, int g, int b)
      : value_(static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
               static_cast<uint32_t>(b & 0xFF) << 16) {}
  explicit TColor(const QColor& c) : TColor(c.red(), c.green(), c.blue()) {}

  constexpr int Red() const { return static_cast<int>(value_ & 0xFF); }
  constexpr int Green() const { return static_cast<int>((value_ >> 8) & 0xFF); }
  constexpr int Blue() const { return static_cast<int>((value_ >> 16) & 0xFF); }
  QColor ToQt() const { return QColor(Red(), Green(), Blue()); }
  // Compares the packed value, which every constructor keeps free of the high byte.
  friend constexpr bool operator==(const TColor&, const TColor&) = default;

  static const TColor Black, White, LtGray, Gray, DkGray, LtYellow;

 private:
  // Zero, so a default-made colour is black.
  uint32_t value_ = 0;
};

inline constexpr TColor TColor::Black{0, 0, 0};
inline constexpr TColor TColor::White{255, 255, 255};
inline constexpr TColor TColor::LtGray{192, 192, 192};
inline constexpr TColor TColor::Gray{128, 128, 128};
inline constexpr TColor TColor::DkGray{64, 64, 64};
inline constexpr TColor TColor::LtYellow{255, 255, 128};

// The colours of the Windows standard scheme, by COLOR_ index.
TColor GetSysColor(int index);
