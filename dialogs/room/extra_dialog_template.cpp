// Template 23001: the extra description editor.
#include "dialogs/room/extra_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

void RegisterExtraDialogTemplate() {
  using K = TControlKind;
  // The single-line style of the keywords edit; the description edit below adds the scrolling and
  // multiline styles.
  const uint32_t edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  TDialogTemplate t;
  t.id = TExtraDialogIds::kResId;
  t.caption = "Extra Description";
  t.cx = 360;
  t.cy = 196;
  // Each entry reads kind, id, text, style, then x, y, width and height, and its id must match
  // TExtraDialogIds, which the dialog binds; ES_WANTRETURN lets Enter start a new line in the
  // description instead of pressing the default OK button.
  t.controls = {
      {K::Static, IDC_STATIC, "&Keywords:", 0, 7, 9, 50, 8},
      {K::Edit, TExtraDialogIds::kKeyword, "", edit, 60, 7, 293, 12},
      {K::Static, IDC_STATIC, "&Description:", 0, 7, 25, 80, 8},
      {K::Edit, TExtraDialogIds::kDescription, "",
       WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
           ES_WANTRETURN,
       7, 35, 346, 134},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 191, 175, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 247, 175, 50, 14},
      {K::PushButton, TExtraDialogIds::kHelp, "Help", WS_TABSTOP, 303, 175, 50, 14},
  };
  // Registered under kResId, the default resource of TExtraDialog.
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
