// Template 23006: the shop editor.
#include "dialogs/shop/shop_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Registers the shop editor's layout under id 23006 in 8-point Arial. The Keeper combo and the
// Comment edit both end at x 45 + 323 = 368. The five Buy combos are placed every 73 units from x
// 7, and the last one is one unit wider so that it also ends at 368 (299 + 69).
void RegisterShopDialogTemplate() {
  using K = TControlKind;
  using D = TShopDialogIds;
  const uint32_t edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  // CBS_DROPDOWNLIST lets the user only pick from the list; in a Win32 combo box template the
  // height, 120 or 150 here, includes the dropped list.
  const uint32_t list = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Shop";
  t.face = "Arial";
  t.pointSize = 8;
  t.cx = 375;
  t.cy = 119;
  t.controls = {
      {K::Static, IDC_STATIC, "&Keeper:", 0, 7, 9, 36, 8},
      {K::ComboBox, D::kKeeper, "", list, 45, 7, 323, 120},
      {K::Static, IDC_STATIC, "&Buys:", 0, 7, 25, 36, 8},
      {K::ComboBox, D::kBuy + 0, "", list, 7, 35, 68, 150},
      {K::ComboBox, D::kBuy + 1, "", list, 80, 35, 68, 150},
      {K::ComboBox, D::kBuy + 2, "", list, 153, 35, 68, 150},
      {K::ComboBox, D::kBuy + 3, "", list, 226, 35, 68, 150},
      {K::ComboBox, D::kBuy + 4, "", list, 299, 35, 69, 150},
      {K::Static, IDC_STATIC, "&% buy", 0, 7, 56, 26, 8},
      {K::Edit, D::kProfitBuy, "", edit, 35, 54, 26, 12},
      {K::Static, IDC_STATIC, "% sell", 0, 80, 56, 26, 8},
      {K::Edit, D::kProfitSell, "", edit, 108, 54, 26, 12},
      {K::Static, IDC_STATIC, "&open hour", 0, 153, 56, 40, 8},
      {K::Edit, D::kOpenHour, "", edit, 195, 54, 18, 12},
      {K::Static, IDC_STATIC, "close hour", 0, 226, 56, 40, 8},
      {K::Edit, D::kCloseHour, "", edit, 268, 54, 18, 12},
      {K::Static, IDC_STATIC, "Comment:", 0, 7, 76, 36, 8},
      {K::Edit, D::kComment, "", edit, 45, 74, 323, 12},
      {K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 206, 98, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 262, 98, 50, 14},
      {K::PushButton, D::kHelp, "Help", WS_TABSTOP, 318, 98, 50, 14},
  };
  // t is moved into the registry and is not read after this call.
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
