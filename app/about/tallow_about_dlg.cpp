/*
 * Fills the About box's statics from the program's version resource once the window exists. Each
 * static is replaced only when the resource has its value.
 */
#include "app/about/tallow_about_dlg.h"

#include "app/about/project_rc_version.h"
#include "framework/core/text.h"
#include "framework/gui/controls/static.h"

tallowAboutDlg::tallowAboutDlg(TWindow* parent, TResId resId, TModule* module) : TDialog(parent, resId, module) {
}

tallowAboutDlg::~tallowAboutDlg() = default;

void tallowAboutDlg::SetupWindow() {
  // The wrappers are made before TDialog::SetupWindow so they attach to the template's controls.
  auto* version = new TStatic(this, kVersion, 255);
  auto* copyright = new TStatic(this, kCopyright, 255);
  auto* debug = new TStatic(this, kSpecialBuild, 255);
  TDialog::SetupWindow();

  ProjectRCVersion info(nullptr);
  const char* name = nullptr;
  const char* number = nullptr;
  if (info.GetProductName(name) && info.GetProductVersion(number)) {
    char label[128];
    version->GetText(label, sizeof label);
    // With "Arvel" and "1.03", the label "Version" becomes "Arvel Version 1.03".
    version->SetText(arvel::StrFormat("%s %s %s", name, label, number));
  }
  const char* notice = nullptr;
  if (info.GetCopyright(notice)) copyright->SetText(notice);
  const char* special = nullptr;
  if (info.GetDebug(special)) debug->SetText(special);
}
