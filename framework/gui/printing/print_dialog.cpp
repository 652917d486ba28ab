#include "framework/gui/printing/print_dialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <algorithm>
#include <vector>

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

// Qt's print dialog offers a page range also when the document offers none,
// carried out by CUPS on the printed job (a range past the document's pages
// prints a blank sheet): such a dialog shows no range. Its widgets are
// hidden each time it shows, after Qt has set them up for showing; the
// choice of all pages goes too when no other choice is left beside it.
class TNoPageRange : public QObject {
 public:
  explicit TNoPageRange(QPrintDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == &dialog_ && e->type() == QEvent::Show) HideRange();
    return false;
  }

 private:
  void HideRange() {
    auto* range = dialog_.findChild<QGroupBox*>("gbPrintRange");
    if (!range) return;
    auto* all = range->findChild<QRadioButton*>("printAll", Qt::FindDirectChildrenOnly);
    if (all) all->setChecked(true);
    // What may stay: the other choices, and the page set (odd or even
    // pages), which is no range.
    std::vector<QWidget*> choices, kept;
    for (const char* name : {"printSelection", "printCurrentPage"})
      if (auto* w = range->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) choices.push_back(w);
    kept = choices;
    for (const char* name : {"pageSetCombo", "pageSetLabel"})
      if (auto* w = range->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) kept.push_back(w);
    for (QWidget* w : range->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w != all && std::find(kept.begin(), kept.end(), w) == kept.end()) w->hide();
    bool otherChoice = std::any_of(choices.begin(), choices.end(), [](QWidget* w) { return !w->isHidden(); });
    if (all && !otherChoice) all->hide();
    if (std::all_of(kept.begin(), kept.end(), [](QWidget* w) { return w->isHidden(); }) && (!all || all->isHidden()))
      range->hide();
  }

  QPrintDialog& dialog_;
};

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
    parent = parent ? parent->window() : ModalOwner();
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
    bool pageNumbers = !(data.Flags & PD_NOPAGENUMS);
    if (pageNumbers && data.MinPage > 0 && data.MaxPage >= data.MinPage) {
      print.setMinMax(data.MinPage, data.MaxPage);
      if (data.FromPage > 0 && data.ToPage >= data.FromPage) print.setFromTo(data.FromPage, data.ToPage);
    }
    if (!pageNumbers) {
      if (printer->printRange() == QPrinter::PageRange) printer->setPrintRange(QPrinter::AllPages);
      new TNoPageRange(print);
    }
    if (print.exec() != QDialog::Accepted) return IDCANCEL;
    data.Flags &= ~(PD_PAGENUMS | PD_SELECTION);
    switch (print.printRange()) {
      case QAbstractPrintDialog::PageRange:
        if (!pageNumbers) break;
        data.Flags |= PD_PAGENUMS;
        data.FromPage = print.fromPage();
        data.ToPage = print.toPage();
        break;
      case QAbstractPrintDialog::Selection:
        if (!(data.Flags & PD_NOSELECTION)) data.Flags |= PD_SELECTION;
        break;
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
