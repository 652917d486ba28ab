/*
 * Owns the print setup data, reads the default printer from the profile entry, runs the setup and
 * print dialogs, and drives a printout page by page through a TPrintDC. Print settles the pages
 * from the printout's range, its selection and the dialog's choice. It then shows an abort window,
 * runs the printout's hooks around the page loop, and reports any error. The user-abort flag is
 * one static shared by every printer; it is reset at the start and end of each Print and polled
 * between pages.
 */
#include "framework/gui/printing/printer.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <utility>

#include "framework/core/profile.h"
#include "framework/core/services.h"
#include "framework/gui/error_report.h"
#include "framework/gui/printing/print_dc.h"
#include "framework/gui/printing/printer_abort_dialog.h"
#include "framework/gui/printing/printout.h"
#include "framework/gui/window.h"

namespace {

// One flag for the whole process, written through SetUserAbort and read between pages.
bool g_userAbort = false;

// The abort window lives as long as the printing; an error leaves with it.
struct TAbortWindow {
  TWindow* window = nullptr;
  // Deletes the abort window on every exit from Print, including an exception.
  ~TAbortWindow() { delete window; }
};

// The printout lets go of the printer's context however printing ends.
struct TPrintParams {
  TPrintout& printout;
  ~TPrintParams() { printout.SetPrintParams(nullptr, TSize()); }
};

// Lets the abort window take the user's Cancel.
void LetUserAbort() { QCoreApplication::processEvents(); }

}  // namespace

TPrinter::TPrinter(TApplication*) : Data(std::make_unique<TData>()) { GetDefaultPrinter(); }

TPrinter::~TPrinter() = default;

void TPrinter::SetUserAbort(bool abort) { g_userAbort = abort; }

bool TPrinter::GetUserAbort() { return g_userAbort; }

void TPrinter::GetDefaultPrinter() {
  std::string entry = arvel::GetProfileString("windows", "device", "", 256);
  // "<device>,<driver>,<port>": the driver is what lies between the first
  // and the last comma.
  size_t first = entry.find(',');
  size_t last = entry.rfind(',');
  // Fewer than two commas clears the device. For example, "Office,CUPS,Office" gives first=6 and
  // last=11, so the driver is "CUPS", the device "Office" and the port "Office". "Office,CUPS" has
  // first==last and is rejected.
  if (first == std::string::npos || last == first) {
    ClearDevice();
    return;
  }
  SetPrinter(entry.substr(first + 1, last - first - 1), entry.substr(0, first), entry.substr(last + 1));
}

void TPrinter::SetPrinter(const std::string& driver, const std::string& device, const std::string& output) {
  // Dropping the old settings makes GetDevMode build a QPrinter for the new device on next use.
  Data->ClearDevMode();
  Data->SetDevNames(driver, device, output);
  Data->Error = 0;
}

void TPrinter::ClearDevice() {
  Data->ClearDevMode();
  Data->SetDevNames("", "", "");
  Data->Error = PDERR_NODEFAULTPRN;
}

void TPrinter::Setup(TWindow* parent) {
  // With no printer (Error set), the setup dialog is not shown.
  if (Data->Error) return;
  Data->Flags |= PD_PRINTSETUP;
  TPrintDialog(parent, *Data).Execute();
  // Cleared afterwards so that later dialogs on the same data show the print dialog.
  Data->Flags &= ~PD_PRINTSETUP;
}

bool TPrinter::ExecPrintDialog(TWindow* parent) {
  Data->Flags &= ~PD_PRINTSETUP;
  return TPrintDialog(parent, *Data).Execute() == IDOK;
}

TWindow* TPrinter::CreateAbortWindow(TWindow* parent, TPrintout& printout) {
  auto* dialog = new TPrinterAbortDlg(parent, printout.GetTitle(), Data->Device, Data->Output);
  dialog->Create();
  return dialog;
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
  Error = 0;
  // The page range and the selection the document offers.
  int selFromPage = 0, selToPage = 0;
  // A selFromPage of zero means the document offers no selection, and a MinPage of zero means it
  // offers no page numbers.
  printout.GetDialogInfo(Data->MinPage, Data->MaxPage, selFromPage, selToPage);
  if (selFromPage)
    Data->Flags &= ~PD_NOSELECTION;
  else
    Data->Flags |= PD_NOSELECTION;
  if (Data->MinPage) {
    Data->Flags &= ~PD_NOPAGENUMS;
    // Keeps the previous range inside the document's range; for example, From 0 and To 12 with
    // pages 1..10 become 1 and 10. The max keeps std::clamp's upper bound from falling below its
    // lower bound when MaxPage is under MinPage.
    Data->FromPage = std::clamp(Data->FromPage, Data->MinPage, std::max(Data->MinPage, Data->MaxPage));
    Data->ToPage = std::clamp(Data->ToPage, Data->MinPage, std::max(Data->MinPage, Data->MaxPage));
  } else {
    Data->Flags |= PD_NOPAGENUMS;
  }
  // Earlier choices are cleared so that only this run's dialog can set them.
  Data->Flags &= ~(PD_PAGENUMS | PD_SELECTION);
  if (prompt && !ExecPrintDialog(parent)) return false;
  if (Data->Error) {
    Error = SP_ERROR;
    ReportError(parent, printout);
    return false;
  }

  // Which pages: the selection, the dialog's range, the document's range,
  // or every page the printout has.
  int fromPage, toPage;
  // A selection the document offers wins even when no dialog is shown.
  if (selFromPage || (prompt && (Data->Flags & PD_SELECTION))) {
    fromPage = selFromPage;
    toPage = selToPage;
  } else if (prompt && (Data->Flags & PD_PAGENUMS)) {
    fromPage = Data->FromPage;
    toPage = Data->ToPage;
  } else if (Data->MinPage) {
    fromPage = Data->MinPage;
    toPage = Data->MaxPage;
  } else {
    fromPage = 1;
    // An open range, so HasPage and kMaxPages end the loop.
    toPage = INT_MAX;
  }
  fromPage = std::max(1, fromPage);

  TPrintDC dc(Data->GetDriverName(), Data->GetDeviceName(), Data->GetOutputName(), Data->GetDevMode());
  PageSize = TSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
  SetUserAbort(false);
  TAbortWindow abortWindow;
  abortWindow.window = CreateAbortWindow(parent, printout);
  // Handles pending events once so the abort window appears before the first page.
  LetUserAbort();

  TPrintParams params{printout};
  printout.SetPrintParams(&dc, PageSize);
  printout.BeginPrinting();
  if (dc.StartDoc(printout.GetTitle().c_str()) <= 0) {
    Error = SP_ERROR;
  } else {
    printout.BeginDocument(fromPage, toPage, pfBoth);
    // The loop stops at toPage, after kMaxPages pages, or at the first page the printout lacks.
    for (int page = fromPage, printed = 0; page <= toPage && printed < kMaxPages && printout.HasPage(page);
         ++page, ++printed) {
      if (GetUserAbort()) {
        Error = SP_APPABORT;
        break;
      }
      if (dc.StartPage() <= 0) {
        Error = SP_ERROR;
        break;
      }
      TRect rect(0, 0, PageSize.cx, PageSize.cy);
      printout.PrintPage(page, rect, pfBoth);
      if (dc.EndPage() <= 0) {
        Error = SP_ERROR;
        break;
      }
      LetUserAbort();
      // Stops before ++page would overflow.
      if (page == INT_MAX) break;
    }
    // Catches a Cancel taken during the last LetUserAbort.
    if (!Error && GetUserAbort()) Error = SP_APPABORT;
    // Any error or Cancel ends the document with AbortDoc rather than EndDoc.
    if (Error)
      dc.AbortDoc();
    else if (dc.EndDoc() <= 0)
      Error = SP_ERROR;
    printout.EndDocument();
  }
  printout.EndPrinting();
  SetUserAbort(false);
  // The abort window goes before the error message shows. Nulling the pointer leaves the guard
  // nothing to delete.
  delete std::exchange(abortWindow.window, nullptr);
  if (Error) ReportError(parent, printout);
  return Error == 0;
}

void TPrinter::ReportError(TWindow* parent, TPrintout&) {
  // A Cancel by the program or the user gets its own message; every other error gets the general
  // one.
  const char* text = Error == SP_APPABORT || Error == SP_USERABORT ? "Printing canceled" : "Error encountered during print";
  if (parent)
    parent->MessageBox(text, "", MB_OK | MB_ICONSTOP);
  else
    Services().MessageBox(text, arvel::ApplicationName(), MB_OK | MB_ICONSTOP);
}
