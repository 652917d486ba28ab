// A separator: a gap of a given size between gadgets.
#pragma once

#include "framework/gui/frame/gadget.h"

class TSeparatorGadget : public TGadget {
 public:
  // The framework's separator is 6 pixels.
  explicit TSeparatorGadget(int size = 6) : TGadget(0, None), size_(size) { Enabled = false; }
  TSize GetDesiredSize() override { return TSize(size_, size_); }
  void Paint(TDC&) override {}

 private:
  int size_;
};
