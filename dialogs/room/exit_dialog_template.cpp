// Dialog 23007 "Exit": one exit's destination, key, keywords, description and
// door position.
#include "dialogs/room/exit_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

void RegisterExitDialogTemplate() {

  using D = TExitDialogIds;
  using K = TControlKind;
  // Both combos are drop-down lists, so only listed lines can be chosen. The 120-unit height is
  // the size of the opened list.
  const uint32_t combo = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Exit";
  t.cx = 262;
  t.cy = 160;
  // Among the upper fields only To Room has WS_GROUP, which starts the tab order there. The radios
  // form one group headed by Open, which holds the tab stop. They are laid out two by two: Open
  // and Locked on the first row, Closed and Don't Set on the second. Help sits alone at the bottom
  // left, while OK and Cancel stand to the right of the door box.
  t.controls = {
      {K::Static, IDC_STATIC, "To &Room:", 0, 7, 9, 46, 8},
      {K::ComboBox, D::kToRoom, "", combo | WS_GROUP, 56, 7, 199, 120},
      {K::Static, IDC_STATIC, "&Key:", 0, 7, 26, 46, 8},
      {K::ComboBox, D::kKey, "", combo, 56, 24, 199, 120},
      {K::Static, IDC_STATIC, "Key&words:", 0, 7, 43, 46, 8},
      {K::Edit, D::kKeyword, "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 56, 41, 199, 12},
      {K::Static, IDC_STATIC, "&Description:", 0, 7, 59, 46, 8},
      {K::Edit, D::kExitDescr, "",
       WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 56, 58, 199,
       50},
      {K::GroupBox, IDC_STATIC, " Door &Position ", 0, 56, 113, 140, 40},
      {K::RadioButton, D::kDoorOpen, "Open", WS_GROUP | WS_TABSTOP, 64, 125, 56, 10},
      {K::RadioButton, D::kDoorClosed, "Closed", 0, 64, 138, 56, 10},
      {K::RadioButton, D::kDoorLocked, "Locked", 0, 128, 125, 60, 10},
      {K::RadioButton, D::kLeaveAlone, "Don't Set", 0, 128, 138, 60, 10},
      {K::PushButton, IDOK, "OK", WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 205, 115, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 205, 132, 50, 14},
      {K::PushButton, D::kHelp, "Help", WS_TABSTOP, 7, 139, 40, 14},
  };
  RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
