// Template 23011: the File Format dialog.
#include "app/file_format/file_format_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Registers the File Format dialog's layout under kResId, the id TFileFormatDialog's constructor
// uses by default; each control gives kind, id, text, style, x, y, width and height.
void RegisterFileFormatDialogTemplate() {
  using K = TControlKind;
  using D = TFileFormatDialogIds;
  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "File Format";
  // The sample box (7 to 255 across) and the button column (205 to 255) both end 7 short of this
  // width of 262.
  t.cx = 262;
  t.cy = 150;
  // WS_GROUP starts a tab group: the two radio buttons share one, so arrow keys move between them,
  // while the check box, the font controls and OK each begin their own.
  t.controls = {
      {K::GroupBox, D::kFormatFrame, " File Format", 0, 7, 7, 120, 44},
      {K::RadioButton, D::kMercMode, "Merc 2.x", WS_TABSTOP | WS_GROUP, 15, 20, 100, 10},
      {K::RadioButton, D::kQXMode, "Gloamreach", WS_TABSTOP, 15, 34, 100, 10},
      {K::CheckBox, D::kMobProgs, "MOBprograms", WS_TABSTOP | WS_GROUP, 134, 20, 68, 10},
      {K::Static, IDC_STATIC, "Fixed font size setup:", 0, 7, 60, 120, 8},
      {K::PushButton, D::kThinner, "Thinner", WS_TABSTOP | WS_GROUP, 7, 72, 50, 14},
      {K::PushButton, D::kWider, "Wider", WS_TABSTOP, 62, 72, 50, 14},
      {K::Edit, D::kSample, "01234567890123456789012345678901234567890123456789012345678901234567890123456789",
       WS_TABSTOP | WS_BORDER | ES_MULTILINE, 7, 90, 248, 34},
      {K::PushButton, D::kShorter, "Shorter", WS_TABSTOP, 7, 129, 50, 14},
      {K::PushButton, D::kTaller, "Taller", WS_TABSTOP, 62, 129, 50, 14},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 205, 7, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 205, 24, 50, 14},
      {K::PushButton, D::kHelp, "Help", WS_TABSTOP, 205, 41, 50, 14},
  };
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
