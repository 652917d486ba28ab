// A bitmap: the program's own drawings, registered and looked up by resource
// number, or made from Windows-style monochrome bits (rows of 16-bit words,
// bit 7 of each byte leftmost; a set bit is white).
#pragma once

#include <QImage>
#include <cstdint>

#include "framework/gui/geometry.h"
#include "framework/gui/win_defs.h"

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(TModule* module, TResId resId);
  explicit TBitmap(TResId resId);
  // Monochrome bits (planes 1, bitCount 1), as CreateBitmap takes them.
  TBitmap(int width, int height, int planes, int bitCount, const void* bits);
  explicit TBitmap(QImage image) : image_(std::move(image)) {}

  bool IsNull() const { return image_.isNull(); }
  TResId GetResId() const { return resId_; }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  TSize Size() const { return TSize(Width(), Height()); }
  bool IsMonochrome() const { return monochrome_; }
  const QImage& GetImage() const { return image_; }

 private:
  TResId resId_ = 0;
  bool monochrome_ = false;
  QImage image_;
};

namespace arvel {

void RegisterBitmapImage(TResId resId, const QImage& image);
// The image of a bitmap resource; a null image when there is none.
QImage LoadBitmapResource(TResId resId);

}  // namespace arvel
