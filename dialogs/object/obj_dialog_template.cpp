// Dialog template 23003, "Objects": the object editor.
#include <utility>

#include "dialogs/object/obj_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Builds the "Objects" dialog template from its controls and registers it. Every control is
// appended in order, and that order is the tab order: a control carrying WS_GROUP starts a new
// group that runs up to the next such control. Each entry gives the kind, id, text, style, x, y,
// width and height, plus an optional icon number.
void RegisterObjDialogTemplate() {

  using D = TObjDialogIds;
  using K = TControlKind;
  // Shared style masks; the controls below OR extra bits onto them, such as WS_HIDDEN, WS_DISABLED
  // or WS_GROUP.
  const uint32_t edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  const uint32_t label = SS_LEFTNOWORDWRAP;
  // SS_NOPREFIX makes a '&' in a shown value print as itself instead of underlining the next
  // letter, as the '&' in the labels does.
  const uint32_t value = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
  const uint32_t button = WS_TABSTOP;
  const uint32_t list = WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Objects";
  // The dialog size is in the same units as the control positions below; the right-hand controls
  // end at x 485 and the bottom row ends at y 288.
  t.cx = 490;
  t.cy = 296;
  std::vector<TControlTemplate>& c = t.controls;

  // Texts, numbers and browsing.
  c.push_back({K::Static, IDC_STATIC, "&Namelist:", label, 7, 8, 68, 8});
  c.push_back({K::Edit, D::kNameList, "", edit, 77, 6, 222, 12});
  c.push_back({K::Static, D::kVNum, "", value, 305, 8, 34, 8});
  c.push_back({K::Static, IDC_STATIC, "&Short Description:", label, 7, 23, 68, 8});
  c.push_back({K::Edit, D::kShortDescr, "", edit, 77, 21, 262, 12});
  c.push_back({K::Static, IDC_STATIC, "Long &Description:", label, 7, 38, 68, 8});
  c.push_back({K::Edit, D::kLongDescr, "", edit, 77, 36, 262, 12});
  c.push_back({K::Static, IDC_STATIC, "Weight:", label, 347, 8, 40, 8});
  c.push_back({K::Edit, D::kWeight, "", edit, 389, 6, 36, 12});
  c.push_back({K::Static, IDC_STATIC, "Gold Value:", label, 347, 23, 40, 8});
  c.push_back({K::Edit, D::kGoldValue, "", edit, 389, 21, 36, 12});
  // The limit label and its value are created hidden and disabled, so they exist for code that
  // looks up kLimit but are not shown.
  c.push_back({K::Static, IDC_STATIC, "Limit:", label | WS_HIDDEN | WS_DISABLED, 347, 38, 40, 8});
  c.push_back({K::Static, D::kLimit, "0", value | WS_HIDDEN | WS_DISABLED, 389, 38, 36, 8});
  c.push_back({K::GroupBox, IDC_STATIC, " Browse ", 0, 441, 2, 44, 48});
  c.push_back({K::PushButton, D::kPrev, "&<<", button, 448, 14, 30, 14});
  c.push_back({K::PushButton, D::kNext, "&>>", button, 448, 31, 30, 14});

  // The item type: three columns of radios, the type name and its picture.
  c.push_back({K::GroupBox, IDC_STATIC, " &Type of object ", 0, 7, 54, 204, 126});
  // One id and caption pair, reused for the type radios, the wear check boxes and the flag check
  // boxes.
  struct Radio {
    int id;
    const char* text;
  };
  // Indexed [column][row]; the loop lays each column out top to bottom.
  const Radio types[3][7] = {
      {{D::kLight, "Light"},
       {D::kScroll, "Scroll"},
       {D::kWand, "Wand"},
       {D::kStaff, "Staff"},
       {D::kWeapon, "Weapon"},
       {D::kTreasure, "Treasure"},
       {D::kArmor, "Armor"}},
      {{D::kPotion, "Potion"},
       {D::kFurniture, "Furniture"},
       {D::kTrash, "Trash"},
       {D::kContainer, "Container"},
       {D::kDrinkCon, "Drink Cont."},
       {D::kKey, "Key"},
       {D::kFood, "Food"}},
      {{D::kGold, "Gold/Money"},
       {D::kBoat, "Boat"},
       {D::kNPCCorpse, "NPC corpse"},
       {D::kFountain, "Fountain"},
       {D::kPill, "Pill"},
       {D::kPortal, "Portal"},
       {D::kOther, "Other"}},
  };
  // Column x is 13 + 66 * col and row y is 66 + 11 * row. For example, Container at [1][3] goes to
  // x 79, y 99.
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 7; ++row) {
      // Only the first radio carries WS_GROUP and WS_TABSTOP, so all 21 radios, plus the three
      // hidden custom ones appended after them, form one group that the arrow keys move through.
      uint32_t style = (col == 0 && row == 0) ? WS_GROUP | WS_TABSTOP : 0;
      c.push_back({K::RadioButton, types[col][row].id, types[col][row].text, style, 13 + 66 * col, 66 + 11 * row, 62,
                   10});
    }
  // The three custom radios share one hidden, disabled spot, under the Other text edit.
  c.push_back({K::RadioButton, D::kCustom1, "Custom1", WS_HIDDEN | WS_DISABLED, 13, 146, 50, 10});
  c.push_back({K::RadioButton, D::kCustom2, "Custom2", WS_HIDDEN | WS_DISABLED, 13, 146, 50, 10});
  c.push_back({K::RadioButton, D::kCustom3, "Custom3", WS_HIDDEN | WS_DISABLED, 13, 146, 50, 10});
  // WS_GROUP on the edit closes the radio group that began at Light.
  c.push_back({K::Edit, D::kOtherText, "", edit | WS_GROUP, 13, 148, 118, 12});
  c.push_back({K::PushButton, D::kCust, "Cust", button, 135, 147, 30, 14});
  // The type picture starts with icon 1006, the picture for objects of no particular type, and has
  // no size of its own.
  c.push_back({K::Icon, D::kObjType, "", 0, 178, 144, 0, 0, 1006});

  // Wear locations and their picture.
  c.push_back({K::GroupBox, IDC_STATIC, " &Wielding ", 0, 217, 54, 124, 126});
  // Wear locations are check boxes rather than radios, so any number of them can be set at once.
  const Radio wear[2][8] = {
      {{D::kTake, "Take"},
       {D::kFinger, "Finger"},
       {D::kNeck, "Neck"},
       {D::kBody, "Body"},
       {D::kHead, "Head"},
       {D::kLegs, "Legs"},
       {D::kFeet, "Feet"},
       {D::kHands, "Hands"}},
      {{D::kArms, "Arms"},
       {D::kShield, "Shield"},
       {D::kAboutBody, "About body"},
       {D::kWaist, "Waist"},
       {D::kWrist, "Wrist"},
       {D::kWield, "Wield"},
       {D::kHold, "Hold"},
       {D::kFace, "Face"}},
  };
  // Columns are 58 apart: Face at [1][7] lands at x 281, y 143.
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 8; ++row)
      c.push_back({K::CheckBox, wear[col][row].id, wear[col][row].text, WS_TABSTOP, 223 + 58 * col, 66 + 11 * row,
                   56, 10});
  // The wear picture starts with icon 613, the not-takeable, worn-nowhere picture.
  c.push_back({K::Icon, D::kWieldType, "", 0, 223, 157, 0, 0, 613});

  // Extra flags.
  c.push_back({K::GroupBox, IDC_STATIC, " Object &Flags ", 0, 347, 54, 138, 126});
  // Flags are independent check boxes, in two columns of seven.
  const Radio flags[2][7] = {
      {{D::kGlow, "Glow"},
       {D::kHum, "Hum"},
       {D::kVanish, "Vanish"},
       {D::kInvis, "Invisible"},
       {D::kMagic, "Magic"},
       {D::kNoDrop, "No-drop"},
       {D::kLoyal, "Loyal"}},
      {{D::kAntiGood, "Anti-Good"},
       {D::kAntiEvil, "Anti-Evil"},
       {D::kAntiNeutral, "Anti-Neutral"},
       {D::kNoRemove, "No-remove"},
       {D::kShadowplane, "Shadowplane"},
       {D::kNoQItem, "No-qcard"},
       {D::kAutoclaim, "Autoclaim"}},
  };
  // Columns are 66 apart, starting at x 353.
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 7; ++row)
      c.push_back({K::CheckBox, flags[col][row].id, flags[col][row].text, WS_TABSTOP, 353 + 66 * col, 66 + 11 * row,
                   64, 10});

  // The value slots and the spell lists.
  c.push_back({K::GroupBox, IDC_STATIC, " Values ", 0, 7, 184, 250, 106});
  // The ids of each row's prompt, value, Flg and Rem controls are consecutive from their 0 ids, so
  // row i's controls are the base ids plus i. Rows are 14 apart from y 196, so row 3 sits at y
  // 238.
  for (int i = 0; i < TObjDialogIds::kNumValues; ++i) {
    int y = 196 + 14 * i;
    c.push_back({K::Static, D::kPrompt0 + i, "", value, 13, y + 2, 72, 8});
    // An editable drop-down; its height of 90 includes the opened list, not just the edit field.
    c.push_back({K::ComboBox, D::kValue0 + i, "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 87, y, 118, 90});
    // Flg opens the flag picker for the row; Rem is created hidden and disabled.
    c.push_back({K::PushButton, D::kAddFlag0 + i, "Flg", button, 209, y, 22, 12});
    c.push_back({K::PushButton, D::kRemFlag0 + i, "Rem", WS_HIDDEN | WS_DISABLED, 233, y, 20, 12});
  }
  c.push_back({K::Static, IDC_STATIC, "Off. Affects", label, 13, 272, 42, 8});
  // The spell lists are drop-down lists with no typing, and they start disabled.
  c.push_back(
      {K::ComboBox, D::kOffAffects, "", WS_TABSTOP | WS_VSCROLL | WS_DISABLED | CBS_DROPDOWNLIST, 56, 270, 72, 110});
  c.push_back({K::Static, IDC_STATIC, "Def. Affects", label, 134, 272, 42, 8});
  c.push_back(
      {K::ComboBox, D::kDefAffects, "", WS_TABSTOP | WS_VSCROLL | WS_DISABLED | CBS_DROPDOWNLIST, 177, 270, 74, 110});

  // Applies.
  c.push_back({K::Static, IDC_STATIC, "&Applies:", label, 263, 186, 60, 8});
  c.push_back({K::ListBox, D::kAppliesList, "", list, 263, 196, 102, 58});
  c.push_back({K::Static, IDC_STATIC, "By:", label, 263, 260, 14, 8});
  c.push_back({K::Edit, D::kApplyAmount, "", edit, 279, 258, 40, 12});
  c.push_back({K::PushButton, D::kAddApply, "Add", button, 263, 274, 32, 14});
  c.push_back({K::PushButton, D::kDelApply, "Del", button, 299, 274, 32, 14});

  // Extra descriptions.
  c.push_back({K::Static, IDC_STATIC, "E&xtra Descr:", label, 381, 186, 60, 8});
  c.push_back({K::ListBox, D::kExtraList, "", list, 381, 196, 104, 40});
  c.push_back({K::PushButton, D::kAddExtra, "Add", button, 381, 240, 32, 14});
  c.push_back({K::PushButton, D::kDelExtra, "Del", button, 417, 240, 32, 14});
  c.push_back({K::PushButton, D::kEditExtra, "Edit", button, 453, 240, 32, 14});

  // WS_GROUP starts the button row's group; BS_DEFPUSHBUTTON makes OK the button that Enter
  // presses.
  c.push_back({K::PushButton, IDOK, "OK", button | WS_GROUP | BS_DEFPUSHBUTTON, 381, 274, 32, 14});
  c.push_back({K::PushButton, IDCANCEL, "Cancel", button, 417, 274, 32, 14});
  c.push_back({K::PushButton, D::kHelp, "Help", button, 453, 274, 32, 14});

  // The template is moved into the registry, leaving t empty.
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
