// Template 22000: the About box.
#include "app/about/about_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Builds the About box's layout and registers it under 22000, the resource id that tallowAboutDlg
// uses by default.
void RegisterAboutDialogTemplate() {
  using K = TControlKind;
  TDialogTemplate t;
  t.id = tallowAboutDlgIds::kResId;
  t.caption = "About ARVEL";
  t.face = "Arial";
  t.pointSize = 8;
  t.cx = 212;
  t.cy = 114;
  t.controls = {
      {K::Icon, IDC_STATIC, "", 0, 10, 10, 21, 20, 1004},
      {K::Static, IDC_STATIC, "ARVEL", SS_CENTER, 40, 10, 130, 9},
      {K::Static, tallowAboutDlgIds::kVersion, "Version", SS_CENTER | SS_NOPREFIX, 40, 22, 130, 9},
      {K::Static, tallowAboutDlgIds::kCopyright, "", SS_CENTER | SS_NOPREFIX, 40, 34, 130, 18},
      {K::Static, IDC_STATIC, "An area editor for Merc-family muds", SS_CENTER, 40, 58, 130, 9},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 80, 76, 50, 14},
      {K::Static, tallowAboutDlgIds::kSpecialBuild, "", SS_RIGHT | SS_NOPREFIX, 10, 102, 160, 9},
      {K::Icon, IDC_STATIC, "", 0, 182, 10, 21, 20, tallowAboutDlgIds::kIconScroll},
      {K::Icon, IDC_STATIC, "", 0, 182, 42, 21, 20, tallowAboutDlgIds::kIconSword},
      {K::Icon, IDC_STATIC, "", 0, 182, 74, 21, 20, tallowAboutDlgIds::kIconShield},
  };
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
