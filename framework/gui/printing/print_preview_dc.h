// The drawing context of a print preview page: a printer's context whose
// drawing lands, scaled down, in a rectangle of a window on the screen. The
// printout sees the printer: its device capabilities, its page in printer
// pixels as the device.
#pragma once

#include "framework/gui/printing/print_dc.h"

class TPrintPreviewDC : public TPrintDC {
 public:
  // Draws through the screen's painter into `screenRect`, which stands for
  // the printer's page of `printExtent` pixels.
  TPrintPreviewDC(QPainter& screenPainter, TPrintDC& printer, const TRect& screenRect, const TSize& printExtent);
  ~TPrintPreviewDC() override;

  int GetDeviceCaps(int index) const override;
  // Nothing is spooled from a preview.
  int StartDoc(const char*, const char* = nullptr) override { return 1; }
  int StartPage() override { return 1; }
  int EndPage() override { return 1; }
  int EndDoc() override { return 1; }
  int AbortDoc() override { return 1; }

 private:
  TPrintDC& printer_;
  QPainter& painter_;
};
