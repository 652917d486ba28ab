// Template 23008: the help editor.
#include "dialogs/help/help_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Describes the help editor: a short level edit, a keywords edit and a large multi-line text edit,
// with OK, Cancel and Help along the bottom.
void RegisterHelpDialogTemplate() {
  using K = TControlKind;
  // Style shared by the single-line edits; ES_AUTOHSCROLL lets a text longer than the box be
  // typed.
  const uint32_t edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  TDialogTemplate t;
  t.id = THelpDialogIds::kResId;
  t.caption = "Help";
  t.face = "Arial";
  t.pointSize = 8;
  t.cx = 331;
  t.cy = 178;
  t.controls = {
      {K::Static, IDC_STATIC, "&Level:", 0, 7, 9, 30, 8},
      {K::Edit, THelpDialogIds::kHelpLevel, "", edit, 45, 7, 40, 12},
      {K::Static, IDC_STATIC, "&Keywords:", 0, 95, 9, 40, 8},
      {K::Edit, THelpDialogIds::kKeywords, "", edit, 138, 7, 186, 12},
      {K::Static, IDC_STATIC, "&Text:", 0, 7, 25, 30, 8},
      {K::Edit, THelpDialogIds::kHelpText, "",
       WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
           ES_WANTRETURN,
       7, 35, 317, 116},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 162, 157, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 218, 157, 50, 14},
      {K::PushButton, THelpDialogIds::kHelp, "Help", WS_TABSTOP, 274, 157, 50, 14},
  };
  // The id kResId is what ties this template to THelpDialog.
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
