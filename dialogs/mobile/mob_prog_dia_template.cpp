// Template 1: the MOBprogram viewer.
#include "dialogs/mobile/mob_prog_dia_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

void RegisterMobProgDiaTemplate() {
  using K = TControlKind;
  using D = TMobProgDiaIds;
  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "MOBprogs";
  t.face = "Arial";
  t.pointSize = 8;
  t.cx = 254;
  t.cy = 164;
  // Add, Del, OK and Check Syntax are created disabled and the program edit is read-only, so
  // Cancel and Help are the buttons left that act. LBS_NOTIFY makes the trigger list send the
  // selection changes the dialog's handler waits for. The mobile's name sits at the top (y 6)
  // though it is listed last, and SS_NOPREFIX shows ampersands in it and in the file name as
  // typed.
  t.controls = {
      {K::Static, IDC_STATIC, "Trigger:", 0, 7, 18, 40, 8},
      {K::ListBox, D::kTriggers, "", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 7, 28, 183, 32},
      {K::PushButton, D::kAdd, "Add", WS_TABSTOP | WS_DISABLED, 197, 28, 50, 14},
      {K::PushButton, D::kDel, "Del", WS_TABSTOP | WS_DISABLED, 197, 45, 50, 14},
      {K::Static, D::kFileName, "", SS_NOPREFIX, 7, 63, 240, 8},
      {K::Static, IDC_STATIC, "Program:", 0, 7, 75, 40, 8},
      {K::Edit, D::kProgram, "",
       WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
           ES_READONLY,
       7, 85, 240, 56},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | WS_DISABLED | BS_DEFPUSHBUTTON, 25, 145, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 81, 145, 50, 14},
      {K::PushButton, D::kHelp, "Help", WS_TABSTOP, 137, 145, 50, 14},
      {K::PushButton, D::kCheckSyntax, "Check Syntax", WS_TABSTOP | WS_DISABLED, 193, 145, 54, 14},
      {K::Static, D::kTheMobile, "", SS_NOPREFIX, 7, 6, 240, 8},
  };
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
