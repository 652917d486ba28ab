// A memory drawing context: draws into the bitmap it selects (at first a
// 1 by 1 monochrome one) and serves as the source of BitBlt.
#pragma once

#include "framework/gui/drawing/painter_dc.h"

class TMemoryDC : public TPainterDC {
 public:
  TMemoryDC();
  // Compatible with another context: nothing of it is needed here.
  explicit TMemoryDC(const TDC& compatible);
  ~TMemoryDC() override;

  using TPainterDC::SelectObject;
  void SelectObject(const TBitmap& bitmap) override;
  const QImage* GetSelectedImage() const override { return &image_; }
  bool SelectedIsMonochrome() const override { return monochrome_; }
  TResId GetSelectedBitmapId() const override { return resId_; }

 private:
  QImage image_;
  bool monochrome_ = true;
  TResId resId_ = 0;
};
