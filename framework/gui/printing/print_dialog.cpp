#include "framework/gui/printing/print_dialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "framework/core/services.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/modal_runner.h"
#include "framework/gui/printing/printer_system.h"
#include "framework/gui/testing/scripted_dialogs.h"
#include "framework/gui/window.h"

// --- Setup data ---------------------------------------------------------------------

TPrintDialog::TData::TData() = default;
TPrintDialog::TData::~TData() = default;

void TPrintDialog::TData::SetDevNames(const std::string& driver, const std::string& device, const std::string& output) {
  Driver = driver;
  Device = device;
  Output = output;
}

QPrinter* TPrintDialog::TData::GetDevMode() {
  if (!devMode_) {
    devMode_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A device the system does not have prints nowhere (never on another
    // printer) until a printer or a file is chosen.
    arvel::PrinterSystem().SelectDevice(*devMode_, Device);
  }
  return devMode_.get();
}

void TPrintDialog::TData::ClearDevMode() { devMode_.reset(); }

// --- The dialog ---------------------------------------------------------------------

TPrintDialog::TPrintDialog(TWindow* parent, TData& data, const char* title)
    : Parent(parent), Data(data), Title(title ? title : "") {}

int TPrintDialog::Execute() {
  int result = arvel::PrintDialogRunner().Run(*this);
  if (result == IDOK) Data.Error = 0;
  return result == IDOK ? IDOK : IDCANCEL;
}

namespace arvel {

namespace {

class TQtPrintDialogRunner : public TPrintDialogRunner {
 public:
  int Run(TPrintDialog& dialog) override {
    // Under a test's scripted modal runner no real dialog may show.
    if (auto* scripted = dynamic_cast<TScriptedDialogs*>(&ModalRunner())) {
      scripted->Unexpected(std::string("unexpected ") + (dialog.IsSetup() ? "print setup" : "print") + " dialog");
      return IDCANCEL;
    }
    TPrintDialog::TData& data = dialog.GetData();
    QPrinter* printer = data.GetDevMode();
    QWidget* parent = dialog.GetParent() ? dialog.GetParent()->GetHandle() : nullptr;
    if (parent) parent = parent->window();
    if (dialog.IsSetup()) {
      QPageSetupDialog setup(printer, parent);
      if (!dialog.GetTitle().empty()) setup.setWindowTitle(ToQt(dialog.GetTitle()));
      return setup.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    }
    QPrintDialog print(printer, parent);
    if (!dialog.GetTitle().empty()) print.setWindowTitle(ToQt(dialog.GetTitle()));
    QAbstractPrintDialog::PrintDialogOptions options = print.options();
    options.setFlag(QAbstractPrintDialog::PrintPageRange, !(data.Flags & PD_NOPAGENUMS));
    options.setFlag(QAbstractPrintDialog::PrintSelection, !(data.Flags & PD_NOSELECTION));
    options.setFlag(QAbstractPrintDialog::PrintToFile, true);
    options.setFlag(QAbstractPrintDialog::PrintCollateCopies, true);
    print.setOptions(options);
    if (!(data.Flags & PD_NOPAGENUMS) && data.MinPage > 0 && data.MaxPage >= data.MinPage) {
      print.setMinMax(data.MinPage, data.MaxPage);
      if (data.FromPage > 0 && data.ToPage >= data.FromPage) print.setFromTo(data.FromPage, data.ToPage);
    }
    if (print.exec() != QDialog::Accepted) return IDCANCEL;
    data.Flags &= ~(PD_PAGENUMS | PD_SELECTION);
    switch (print.printRange()) {
      case QAbstractPrintDialog::PageRange:
        data.Flags |= PD_PAGENUMS;
        data.FromPage = print.fromPage();
        data.ToPage = print.toPage();
        break;
      case QAbstractPrintDialog::Selection: data.Flags |= PD_SELECTION; break;
      default: break;
    }
    data.Copies = std::max(1, printer->copyCount());
    TakePrinterNames(data);
    return IDOK;
  }
};

TPrintDialogRunner* g_printRunner = nullptr;

}  // namespace

void TakePrinterNames(TPrintDialog::TData& data) {
  QPrinter* printer = data.GetDevMode();
  if (!printer->outputFileName().isEmpty()) {
    // Printing into a file: the file is where the output goes.
    data.Output = FromQt(printer->outputFileName());
  } else if (std::optional<TSystemPrinter> chosen = PrinterSystem().Find(FromQt(printer->printerName()));
             chosen && PrinterSystem().PrintsOn(*printer, chosen->device)) {
    data.SetDevNames(chosen->driver, chosen->device, chosen->port);
  }
}

TPrintDialogRunner& PrintDialogRunner() {
  static TQtPrintDialogRunner qt;
  return g_printRunner ? *g_printRunner : qt;
}

TPrintDialogRunner* SetPrintDialogRunner(TPrintDialogRunner* runner) {
  TPrintDialogRunner* previous = g_printRunner;
  g_printRunner = runner;
  return previous;
}

}  // namespace arvel
