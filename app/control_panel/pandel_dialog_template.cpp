// Template 23012: the control panel, a child dialog without a caption that
// fills its MDI child.
#include "app/control_panel/pandel_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Registers the panel's layout under 23012. The WS_CHILD style with no caption lets it sit inside
// an MDI child window.
void RegisterPandelDialogTemplate() {
  using K = TControlKind;
  // Every button is a tab stop.
  const uint32_t button = WS_TABSTOP;
  TDialogTemplate t;
  t.id = TPandelDialogIds::kResId;
  t.style = WS_CHILD;
  t.face = "Arial";
  t.pointSize = 8;
  t.cx = 231;
  t.cy = 228;
  // WS_GROUP starts a new group on Stronger and on OK, so the four area-action buttons form one
  // group and OK, Cancel and Help another. The "&Name:" static comes just before the edit, so its
  // mnemonic moves focus to the name field.
  t.controls = {
      {K::Static, IDC_STATIC, "&Name:", SS_LEFT, 7, 9, 26, 8},
      {K::Edit, TPandelDialogIds::kName, "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 35, 7, 189, 12},
      {K::PushButton, TPandelDialogIds::kStronger, "Mobs 10% &stronger", button | WS_GROUP, 7, 30, 105, 14},
      {K::PushButton, TPandelDialogIds::kWeaker, "Mobs 10% weaker", button, 7, 50, 105, 14},
      {K::PushButton, TPandelDialogIds::kRenumber, "&Renumber Zone", button, 119, 30, 105, 14},
      {K::PushButton, TPandelDialogIds::kToClipboard, "&Text to Clipboard", button, 119, 50, 105, 14},
      {K::PushButton, IDOK, "OK", button | WS_GROUP | BS_DEFPUSHBUTTON, 62, 207, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", button, 118, 207, 50, 14},
      {K::PushButton, TPandelDialogIds::kHelp, "Help", button, 174, 207, 50, 14},
      {K::Static, IDC_STATIC, "Most of the data in this window was used by the Brackwater MUD format.", SS_CENTER,
       7, 176, 217, 20},
  };
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
