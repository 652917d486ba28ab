// A printer's drawing context: the painter DC over a QPainter on the
// printer's QPrinter. Its device is the printable area of the page in the
// printer's pixels: GetDeviceCaps answers HORZRES and VERTRES (the page in
// pixels), LOGPIXELSX and LOGPIXELSY (the printer's resolution), HORZSIZE
// and VERTSIZE (millimetres), BITSPIXEL and PLANES, also before anything is
// printed. Mapping modes work as on every drawing context.
//
// A document: StartDoc, then StartPage, drawing, EndPage for each page, then
// EndDoc (or AbortDoc). Each returns a positive value, or SP_ERROR. A
// document goes into the output file when one is set, else to the device
// of the printer named; StartDoc fails when neither is there.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/drawing/painter_dc.h"

class QPrinter;

// Spooler results, with the Windows values.
enum : int { SP_ERROR = -1, SP_APPABORT = -2, SP_USERABORT = -3, SP_OUTOFDISK = -4, SP_OUTOFMEMORY = -5 };

class TPrintDC : public TPainterDC {
 public:
  // The context of a printer by its names; `devMode` holds its settings (not
  // owned, null: the device's own).
  TPrintDC(const char* driver, const char* device, const char* output, QPrinter* devMode);
  ~TPrintDC() override;

  QPrinter* GetPrinter() const { return printer_; }
  int GetDeviceCaps(int index) const override;

  virtual int StartDoc(const char* docName, const char* output = nullptr);
  virtual int StartPage();
  virtual int EndPage();
  virtual int EndDoc();
  virtual int AbortDoc();

 protected:
  // Draws through `painter` with the settings of `printer` (a preview).
  TPrintDC(QPainter& painter, QPrinter* printer);

 private:
  QPrinter* printer_ = nullptr;
  std::unique_ptr<QPrinter> own_;
  std::string device_;  // the printer the pages go to
  bool started_ = false;
  int pages_ = 0;
};
