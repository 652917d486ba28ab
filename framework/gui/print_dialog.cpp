/*
 * Runs the print and page-setup dialogs for TPrintDialog over a QPrinter that TData creates on
 * demand from its stored device name. Execute goes through a replaceable TPrintDialogRunner. The
 * Qt runner refuses to show anything under a scripted modal runner; otherwise it shows the Qt
 * dialog, writes the chosen range, copies and printer names back into TData, and returns IDOK or
 * IDCANCEL. TakePrinterNames turns the QPrinter's current printer into the driver, device and
 * output strings.
 */
#include "framework/gui/print_dialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "framework/core/services.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/modal_runner.h"
#include "framework/gui/scripted_dialogs.h"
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
  // The printer is built once and reused until ClearDevMode; a later GetDevMode then rebuilds it
  // from whatever Device holds at that time.
  if (!devMode_) {
    devMode_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QString name = arvel::ToQt(Device);
    // Device is used only when it names a printer the system reports.
    if (!name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull()) {
      devMode_->setPrinterName(name);
    } else {
      // A device the system does not know: nothing goes to another printer
      // by mistake; printing on it fails until a printer or file is chosen.
      devMode_->setOutputFormat(QPrinter::PdfFormat);
      devMode_->setOutputFileName(QString());
    }
  }
  return devMode_.get();
}

void TPrintDialog::TData::ClearDevMode() { devMode_.reset(); }

// --- The dialog ---------------------------------------------------------------------

TPrintDialog::TPrintDialog(TWindow* parent, TData& data, const char* title)
    : Parent(parent), Data(data), Title(title ? title : "") {}

int TPrintDialog::Execute() {
  int result = arvel::PrintDialogRunner().Run(*this);
  // Error is cleared only on OK, and any result other than IDOK is reported as IDCANCEL.
  if (result == IDOK) Data.Error = 0;
  return result == IDOK ? IDOK : IDCANCEL;
}

namespace arvel {

namespace {

// A part of a printer's names: commas would split the profile's entry.
std::string NamePart(const QString& text) {
  std::string part = FromQt(text.trimmed());
  // For example, a location of "Office, 2nd floor" becomes "Office  2nd floor".
  std::replace(part.begin(), part.end(), ',', ' ');
  return part;
}

class TQtPrintDialogRunner : public TPrintDialogRunner {
 public:
  int Run(TPrintDialog& dialog) override {
    // Under a test's scripted modal runner no real dialog may show.
    if (auto* scripted = dynamic_cast<TScriptedDialogs*>(&ModalRunner())) {
      // The scripted runner is told, and the call acts as if the user cancelled.
      scripted->Unexpected(std::string("unexpected ") + (dialog.IsSetup() ? "print setup" : "print") + " dialog");
      return IDCANCEL;
    }
    TPrintDialog::TData& data = dialog.GetData();
    QPrinter* printer = data.GetDevMode();
    QWidget* parent = dialog.GetParent() ? dialog.GetParent()->GetHandle() : nullptr;
    // The Qt dialog's parent is the top-level window of the parent's widget.
    if (parent) parent = parent->window();
    if (dialog.IsSetup()) {
      QPageSetupDialog setup(printer, parent);
      if (!dialog.GetTitle().empty()) setup.setWindowTitle(ToQt(dialog.GetTitle()));
      // Page setup acts on the QPrinter directly; TData fields are left as they are.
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
    // A page range is offered only when the limits are sensible. For example, MinPage 1, MaxPage
    // 10, FromPage 3 and ToPage 5 preset 3 to 5; a FromPage of 0 keeps the limits but presets no
    // range.
    if (!(data.Flags & PD_NOPAGENUMS) && data.MinPage > 0 && data.MaxPage >= data.MinPage) {
      print.setMinMax(data.MinPage, data.MaxPage);
      if (data.FromPage > 0 && data.ToPage >= data.FromPage) print.setFromTo(data.FromPage, data.ToPage);
    }
    if (print.exec() != QDialog::Accepted) return IDCANCEL;
    // Both range flags are cleared first, so an earlier choice does not survive. Printing all
    // pages leaves neither flag set.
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
    // The copy count is never stored as less than 1.
    data.Copies = std::max(1, printer->copyCount());
    TakePrinterNames(data);
    return IDOK;
  }
};

TPrintDialogRunner* g_printRunner = nullptr;

}  // namespace

void TakePrinterNames(TPrintDialog::TData& data) {
  QPrinter* printer = data.GetDevMode();
  // For a named native printer, the driver falls back to "CUPS" when the printer has no make and
  // model, and the port falls back to the device name when it has no location. Otherwise only the
  // output file, if any, is recorded.
  if (printer->outputFormat() == QPrinter::NativeFormat && !printer->printerName().isEmpty()) {
    QPrinterInfo info = QPrinterInfo::printerInfo(printer->printerName());
    std::string device = NamePart(printer->printerName());
    std::string driver = NamePart(info.makeAndModel());
    std::string port = NamePart(info.location());
    data.SetDevNames(driver.empty() ? "CUPS" : driver, device, port.empty() ? device : port);
  } else if (!printer->outputFileName().isEmpty()) {
    // Printing into a file: the file is where the output goes.
    data.Output = FromQt(printer->outputFileName());
  }
}

TPrintDialogRunner& PrintDialogRunner() {
  static TQtPrintDialogRunner qt;
  // Returns the installed runner, or the built-in Qt runner when none is installed.
  return g_printRunner ? *g_printRunner : qt;
}

TPrintDialogRunner* SetPrintDialogRunner(TPrintDialogRunner* runner) {
  // Installing null restores the Qt runner; the previous runner is returned so that callers can
  // put it back.
  TPrintDialogRunner* previous = g_printRunner;
  g_printRunner = runner;
  return previous;
}

}  // namespace arvel
