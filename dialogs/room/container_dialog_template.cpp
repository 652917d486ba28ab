// Dialog 2 "Container": the objects the area's resets put into a container.
#include "dialogs/room/container_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

void RegisterContainerDialogTemplate() {

  using D = TContainerDialogIds;
  using K = TControlKind;
  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Container";
  t.cx = 262;
  t.cy = 140;
  // SS_NOPREFIX shows an '&' in the object's line as itself rather than as a mnemonic. Done, Add
  // Item and Delete stack at 34, 51 and 68 beside the list. Help sits at 119, level with the
  // list's bottom edge, and starts with WS_DISABLED.
  t.controls = {
      {K::Icon, IDC_STATIC, "", 0, 7, 7, 21, 20, 711},
      {K::Static, IDC_STATIC, "&Name:", 0, 34, 9, 36, 8},
      {K::Static, D::kName, "", SS_NOPREFIX | SS_LEFTNOWORDWRAP, 72, 9, 183, 8},
      {K::Static, IDC_STATIC, "&Contents:", 0, 34, 24, 40, 8},
      {K::ListBox, D::kContents, "", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 34, 34, 162, 99},
      {K::PushButton, IDOK, "Done", WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 202, 34, 53, 14},
      {K::PushButton, D::kAddItem, "Add Item", WS_TABSTOP, 202, 51, 53, 14},
      {K::PushButton, D::kDelItem, "Delete", WS_TABSTOP, 202, 68, 53, 14},
      {K::PushButton, D::kHelp, "Help", WS_DISABLED | WS_TABSTOP, 202, 119, 53, 14},
  };
  RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
