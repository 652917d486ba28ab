// Template 23010: the object picker.
#include "dialogs/pickers/object_list_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

void RegisterObjectListDialogTemplate() {
  using K = TControlKind;
  TDialogTemplate t;
  t.id = TObjectListDialogIds::kResId;
  t.caption = "Objects";
  t.cx = 290;
  t.cy = 166;
  // This dialog is wider than the apply picker, and its list alone gets WS_HSCROLL for object
  // lines longer than the list. LBS_NOTIFY lets a double click reach the dialog as OK. The buttons
  // stack on the right at 7, 24 and 41.
  t.controls = {
      {K::ListBox, TObjectListDialogIds::kObjectListType, "", WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY,
       7, 7, 220, 152},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 233, 7, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 233, 24, 50, 14},
      {K::PushButton, TObjectListDialogIds::kHelp, "Help", WS_TABSTOP, 233, 41, 50, 14},
  };
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
