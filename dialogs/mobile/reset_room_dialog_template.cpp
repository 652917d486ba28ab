// Template 23015: the rooms where a mobile is reset.
#include "dialogs/mobile/reset_room_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

void RegisterResetRoomDialogTemplate() {
  using K = TControlKind;
  using D = TResetRoomDialogIds;
  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Reset Rooms";
  t.cx = 260;
  t.cy = 110;
  // LBS_NOTIFY lets the list send the double click that runs Equip, and Equip is IDOK and the
  // default button, so Enter runs it too. The buttons stack down the right side 17 apart; Help
  // starts disabled.
  t.controls = {
      {K::ListBox, D::kResetRoomType, "", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 7, 7, 190, 96},
      {K::PushButton, IDOK, "Equip", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 203, 7, 50, 14},
      {K::PushButton, D::kPlaceNew, "Place New", WS_TABSTOP, 203, 24, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 203, 41, 50, 14},
      {K::PushButton, D::kHelp, "Help", WS_TABSTOP | WS_DISABLED, 203, 58, 50, 14},
  };
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
