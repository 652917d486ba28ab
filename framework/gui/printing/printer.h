// The printer: the system's default printer when it was made, as the
// profile names it (section "windows", key "device": "<device>,<driver>,
// <port>"), with the setup data printing works with. When there was no
// default printer its setup data carry an error.
//
// Print runs a printout: the page range from the printout, the print
// dialog (when asked), the printer's drawing context, a window that lets the
// user cancel between pages, then BeginPrinting, BeginDocument, and for each
// page from the first while HasPage agrees: PrintPage; EndDocument and
// EndPrinting. Failures are reported with the printer's own messages
// ("Printing canceled", "Error encountered during print").
// Setup runs the printer setup dialog on the setup data.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/geometry.h"
#include "framework/gui/printing/print_dialog.h"

class TApplication;
class TPrintout;
class TWindow;

class TPrinter {
 public:
  using TData = TPrintDialog::TData;

  // Takes the current default printer.
  explicit TPrinter(TApplication* app = nullptr);
  virtual ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // Forgets the printer (the setup data then carry an error).
  virtual void ClearDevice();
  virtual void Setup(TWindow* parent);
  // True when the printout was printed.
  virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);
  // Shows the message of the last printing error.
  virtual void ReportError(TWindow* parent, TPrintout& printout);

  TData& GetSetup() { return *Data; }
  const TData& GetSetup() const { return *Data; }
  // The result of the last Print: 0, or SP_ERROR, SP_APPABORT, ...
  int GetError() const { return Error; }
  // The page size of the last Print, in device pixels.
  TSize GetPageSize() const { return PageSize; }

  // The user's Cancel while a document prints.
  static void SetUserAbort(bool abort = true);
  static bool GetUserAbort();

  // The most pages one Print prints (a printout that always has a next page
  // stops there).
  static constexpr int kMaxPages = 9999;

 protected:
  virtual void GetDefaultPrinter();
  virtual void SetPrinter(const std::string& driver, const std::string& device, const std::string& output);
  virtual bool ExecPrintDialog(TWindow* parent);
  virtual TWindow* CreateAbortWindow(TWindow* parent, TPrintout& printout);

  int Error = 0;
  std::unique_ptr<TData> Data;
  TSize PageSize;
};
