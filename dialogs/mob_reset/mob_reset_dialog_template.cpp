// Dialog 23004 "Mob Reset": the mobile, its room and count, one object per
// wear slot, the inventory and the comment.
#include <vector>

#include "dialogs/mob_reset/mob_reset_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Builds the template in three steps: the header rows, then a label and combo for each wear slot,
// then the inventory, comment and button rows. Because the controls are listed in that order, it
// is also the order they are created in.
void RegisterMobResetDialogTemplate() {

  using D = TMobResetDialogIds;
  using K = TControlKind;
  // With a drop-down list, the user can only pick an object from the list and cannot type a name.
  // The 120 given as each combo's height is the room the open list gets.
  const uint32_t combo = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  const uint32_t edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Mob Reset";
  t.cx = 440;
  t.cy = 298;
  // The room-count prompt, its edit and the random button start disabled, and the dialog reaches
  // them through their ids.
  t.controls = {
      {K::Static, IDC_STATIC, "&Mobile:", 0, 7, 9, 40, 8},
      {K::ComboBox, D::kMobile, "", combo | WS_GROUP, 52, 7, 170, 120},
      {K::Static, IDC_STATIC, "&Location:", 0, 228, 9, 36, 8},
      {K::ComboBox, D::kLocation, "", combo, 268, 7, 165, 120},
      {K::Static, IDC_STATIC, "&Count:", 0, 7, 26, 40, 8},
      {K::Edit, D::kCount, "", edit, 52, 24, 30, 12},
      {K::Static, D::kRoomCountPrompt, "&Room Count:", WS_DISABLED, 90, 26, 46, 8},
      {K::Edit, D::kRoomCount, "", edit | WS_DISABLED, 138, 24, 30, 12},
      {K::PushButton, D::kRandom, "Thornvale Random", WS_DISABLED | WS_TABSTOP, 176, 23, 72, 14},
      {K::PushButton, D::kPrev, "&<<", WS_TABSTOP, 355, 23, 38, 14},
      {K::PushButton, D::kNext, "&>>", WS_TABSTOP, 395, 23, 38, 14},
  };
  // The wear slots, in two columns.
  const char* const labels[19] = {"Light:",  "Ring:",   "Ring:",   "Neck:",  "Neck:",       "Body:",  "Head:",
                                  "Leggings:", "Feet:", "Hands:",  "Sleeves:", "Shield:", "About Body:", "Belt:",
                                  "Wrist:",  "Wrist:",  "Wielded:", "Hold:", "Code:"};
  // Slots 0 to 9 fill the left column and slots 10 to 18 the right, 15 units apart. For example,
  // slot 12 is column 1, row 2, so its label sits at x 228, y 76 and its combo at x 273, y 74.
  for (int i = 0; i < 19; ++i) {
    int column = i < 10 ? 0 : 1;
    int row = i < 10 ? i : i - 10;
    int x = column == 0 ? 7 : 228;
    int y = 44 + row * 15;
    // Only slot 18's label gets its own id, so that the dialog can reach it; every other label
    // stays IDC_STATIC.
    int id = i == 18 ? D::kWield18Prompt : IDC_STATIC;
    t.controls.push_back({K::Static, id, labels[i], 0, x, y + 2, 42, 8});
    // The combo ids run from kWields0 + 0 to kWields0 + 18, that is 104 to 122. The right column
    // is 160 wide, so it ends at 433, the same edge as the Location combo (268 + 165).
    t.controls.push_back({K::ComboBox, D::kWields0 + i, "", combo, x + 45, y, column == 0 ? 170 : 160, 120});
  }
  std::vector<TControlTemplate> rest = {
      {K::Static, IDC_STATIC, "&Inventory:", 0, 7, 197, 40, 8},
      {K::ListBox, D::kInventory, "", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 7, 207, 382, 48},
      {K::PushButton, D::kAddInventory, "Add", WS_TABSTOP, 395, 207, 38, 14},
      {K::PushButton, D::kDeleteInv, "Del", WS_TABSTOP, 395, 224, 38, 14},
      {K::Static, IDC_STATIC, "C&omment:", 0, 7, 263, 40, 8},
      {K::Edit, D::kComment, "", edit, 52, 261, 381, 12},
      {K::PushButton, IDOK, "OK", WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 275, 278, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 329, 278, 50, 14},
      {K::PushButton, D::kHelp, "Help", WS_TABSTOP, 383, 278, 50, 14},
  };
  // These rows are appended after the slots so that they come after them in the template.
  t.controls.insert(t.controls.end(), rest.begin(), rest.end());
  RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
