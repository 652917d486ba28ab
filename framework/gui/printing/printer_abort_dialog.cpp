/*
 * Builds the dialog shown while a document prints from a template registered before its first use.
 * When the window is set up, it fills the two blank lines with the quoted title and with the
 * device and port. After creation it shows the window modal. Cancel sets the printer's user-abort
 * flag and disables its own button.
 */
#include "framework/gui/printing/printer_abort_dialog.h"

#include <QWidget>

#include "framework/gui/dialog_template.h"
#include "framework/gui/modal_runner.h"
#include "framework/gui/printing/printer.h"

namespace {

void RegisterTemplate() {
  arvel::RegisterDialogTemplateOnce(TPrinterAbortDlg::ResourceId, [] {
    TDialogTemplate t;
    t.id = TPrinterAbortDlg::ResourceId;
    t.caption = "Printing";
    t.cx = 160;
    t.cy = 74;
    t.controls = {
        {TControlKind::Static, IDC_STATIC, "Now printing", SS_CENTER | SS_NOPREFIX, 7, 7, 146, 9},
        {TControlKind::Static, TPrinterAbortDlg::ID_TITLE, "", SS_CENTER | SS_NOPREFIX, 7, 18, 146, 9},
        {TControlKind::Static, TPrinterAbortDlg::ID_DEVICE, "", SS_CENTER | SS_NOPREFIX, 7, 29, 146, 9},
        {TControlKind::PushButton, IDCANCEL, "Cancel", WS_TABSTOP | BS_DEFPUSHBUTTON, 55, 52, 50, 14},
    };
    return t;
  });
}

}  // namespace

TPrinterAbortDlg::TPrinterAbortDlg(TWindow* parent, const std::string& title, const std::string& device,
                                   const std::string& port, TModule* module)
    : TDialog(parent, ResourceId, module), title_(title), device_(device), port_(port) {
  // The template has to be registered before Create looks it up by ResourceId.
  RegisterTemplate();
}

bool TPrinterAbortDlg::Create() {
  bool created = TDialog::Create();
  // The rest of the program waits for the printing.
  arvel::ShowModal(GetHandle());
  return created;
}

void TPrinterAbortDlg::SetupWindow() {
  TDialog::SetupWindow();
  // An empty title leaves its line blank; otherwise the title shows in single quotes, as 'Report'.
  SetDlgItemText(ID_TITLE, title_.empty() ? std::string() : "'" + title_ + "'");
  std::string where = device_;
  // A device "Laser" on port "Office" gives "Laser on Office". A port that is empty or equal to
  // the device adds nothing. With no device the port stands alone, so the line reads "on Office".
  if (!port_.empty() && port_ != device_) where += where.empty() ? port_ : " on " + port_;
  SetDlgItemText(ID_DEVICE, where.empty() ? std::string() : "on " + where);
}

void TPrinterAbortDlg::CmCancel() {
  // Raises the shared flag that TPrinter reads in order to stop; the button is then disabled so it
  // cannot be pressed again.
  TPrinter::SetUserAbort(true);
  if (QWidget* button = GetDlgItem(IDCANCEL)) button->setEnabled(false);
}
