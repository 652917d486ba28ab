// Template 23005: the apply location picker.
#include "dialogs/pickers/apply_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

void RegisterApplyDialogTemplate() {
  using K = TControlKind;
  TDialogTemplate t;
  t.id = TApplyDialogIds::kResId;
  t.caption = "Apply";
  t.cx = 178;
  t.cy = 146;
  // The list fills the left side, and OK, Cancel and Help stack down the right at 7, 24 and 41.
  // LBS_NOTIFY makes the list report the double click that the dialog treats as OK.
  t.controls = {
      {K::ListBox, TApplyDialogIds::kApplyType, "", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 7, 7, 108, 132},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 121, 7, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 121, 24, 50, 14},
      {K::PushButton, TApplyDialogIds::kHelp, "Help", WS_TABSTOP, 121, 41, 50, 14},
  };
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
