/*
 * Maps the Windows spooler calls onto a QPrinter drawn on through a painter DC. StartDoc checks
 * that there is somewhere to print. The first StartPage begins the painter on the printer and
 * later ones call newPage. EndDoc and AbortDoc end the painter. started_ and pages_ hold the
 * document's state, and the destructor aborts a document left open. TPrintPreviewDC reuses the
 * protected constructor to draw on a screen painter while reporting the printer's capabilities.
 */
#include "framework/gui/printing/print_dc.h"

#include <QPainter>
#include <QPrinter>

#include "framework/gui/cp1252.h"
#include "framework/gui/printing/print_preview_dc.h"
#include "framework/gui/printing/printer_system.h"

TPrintDC::TPrintDC(const char*, const char* device, const char*, QPrinter* devMode)
    : printer_(devMode), device_(device ? device : "") {
  // With no settings given, it builds a high-resolution QPrinter aimed at the named device. own_
  // keeps that printer alive and printer_ points at it.
  if (!printer_) {
    own_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    arvel::PrinterSystem().SelectDevice(*own_, device_);
    printer_ = own_.get();
  }
}

TPrintDC::TPrintDC(QPainter& painter, QPrinter* printer) : TPainterDC(painter), printer_(printer) {}

TPrintDC::~TPrintDC() {
  if (started_) AbortDoc();
}

int TPrintDC::GetDeviceCaps(int index) const {
  if (!printer_) return TPainterDC::GetDeviceCaps(index);
  switch (index) {
    case HORZRES: return printer_->width();
    case VERTRES: return printer_->height();
    case HORZSIZE: return printer_->widthMM();
    case VERTSIZE: return printer_->heightMM();
    // Clamped so the reported resolution is never below 1, even when the printer reports none.
    case LOGPIXELSX: return std::max(1, printer_->logicalDpiX());
    case LOGPIXELSY: return std::max(1, printer_->logicalDpiY());
    case BITSPIXEL: return printer_->colorMode() == QPrinter::Color ? 24 : 1;
    case PLANES: return 1;
    default: return 0;
  }
}

int TPrintDC::StartDoc(const char* docName, const char* output) {
  // Refuses a second StartDoc and a printer already active under another painter.
  if (started_ || !printer_ || printer_->printerState() == QPrinter::Active) return SP_ERROR;
  if (output && *output) printer_->setOutputFileName(arvel::ToQt(output));
  // The pages go into the file chosen or to the device of the printer named,
  // never elsewhere. (A file printer without a file is not started either:
  // Qt's printer would stay busy for good after a failed start.)
  if (printer_->outputFileName().isEmpty() && !arvel::PrinterSystem().PrintsOn(*printer_, device_)) return SP_ERROR;
  printer_->setDocName(arvel::ToQt(docName ? docName : ""));
  started_ = true;
  pages_ = 0;
  return 1;
}

int TPrintDC::StartPage() {
  if (!started_) return SP_ERROR;
  // Beginning the painter is deferred to the first page. Each later page asks the printer for a
  // new page instead, and pages_ tells the two cases apart.
  if (pages_ == 0) {
    Begin(printer_);
    if (!GetPainter() || !GetPainter()->isActive()) return SP_ERROR;
  } else if (!printer_->newPage()) {
    return SP_ERROR;
  }
  ++pages_;
  return 1;
}

int TPrintDC::EndPage() {
  if (!started_ || !GetPainter() || !GetPainter()->isActive()) return SP_ERROR;
  return printer_->printerState() == QPrinter::Error ? SP_ERROR : 1;
}

int TPrintDC::EndDoc() {
  if (!started_) return SP_ERROR;
  // Cleared before End so the destructor does not abort a document already ended.
  started_ = false;
  End();
  return printer_->printerState() == QPrinter::Error ? SP_ERROR : 1;
}

int TPrintDC::AbortDoc() {
  if (!started_) return SP_ERROR;
  started_ = false;
  // The printer is aborted only once its painter began, which means at least one StartPage
  // succeeded.
  if (GetPainter() && GetPainter()->isActive()) printer_->abort();
  End();
  return 1;
}

// --- Preview ----------------------------------------------------------------------------

TPrintPreviewDC::TPrintPreviewDC(QPainter& screenPainter, TPrintDC& printer, const TRect& screenRect,
                                 const TSize& printExtent)
    : TPrintDC(screenPainter, printer.GetPrinter()), printer_(printer), painter_(screenPainter) {
  // save and restore bracket the translation and scale, returning the screen painter to its prior
  // state. For example, a 400×500 sheet standing for 4800×6000 printer pixels is scaled by 1/12 on
  // each axis.
  painter_.save();
  painter_.translate(screenRect.left, screenRect.top);
  if (printExtent.cx > 0 && printExtent.cy > 0)
    painter_.scale(static_cast<double>(screenRect.Width()) / printExtent.cx,
                   static_cast<double>(screenRect.Height()) / printExtent.cy);
  // Nothing lands beside the page.
  state_.clipped = true;
  // The clip is in printer pixels because it applies under the scale.
  state_.clip = TRect(0, 0, printExtent.cx, printExtent.cy);
  StateChanged();
}

TPrintPreviewDC::~TPrintPreviewDC() { painter_.restore(); }

// The printout is given the real printer's capabilities, so it lays out exactly as when printing.
int TPrintPreviewDC::GetDeviceCaps(int index) const { return printer_.GetDeviceCaps(index); }
