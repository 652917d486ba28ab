// Dialog 23000 "Room": the room's texts, extra descriptions, sector and flags,
// the exit panel, the mobiles and objects reset into the room, browsing.
#include "dialogs/room/room_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Builds the room editor's layout as one TDialogTemplate under TRoomDialogIds::kResId and hands it
// to RegisterDialogTemplate. Each control entry reads kind, id, text and style, then x, y, width
// and height, as the layout bears out: the Name edit at x 75 with width 262 ends at 337, and the
// VNum label starts after it at 350.
void RegisterRoomDialogTemplate() {

  using D = TRoomDialogIds;
  using K = TControlKind;
  // Makes a control a Tab key stop; the plain labels and group boxes go without it, so Tab passes
  // over them.
  const uint32_t tab = WS_TABSTOP;
  // Shared by the extras, mobile and object lists; LBS_NOTIFY has a list box tell its parent about
  // clicks and selection changes.
  const uint32_t list = WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
  // For labels that show record values: SS_NOPREFIX shows an & as itself instead of as a mnemonic
  // underline, and SS_LEFTNOWORDWRAP keeps the text on one line, cut off at the right edge.
  const uint32_t value = SS_NOPREFIX | SS_LEFTNOWORDWRAP;
  // Icon entries carry a ninth value: 1003 for the sector icon, and 1600 for the door status icon,
  // the number room_editor_icons.cpp gives its open-door image.
  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Room";
  // 440 by 356 holds every control: the right-most buttons end at 399 + 34 = 433 and the bottom
  // row ends at 334 + 14 = 348.
  t.cx = 440;
  t.cy = 356;
  // Under the Win32 dialog rules these styles follow, WS_GROUP on Inside, on N and on Walk starts
  // three separate radio sets, so picking a button in one set leaves the others alone. The exit
  // buttons take ids kExit0 + 0 to + 5 in the order N, E, S, W, U, D. The Unused sector, the three
  // door-proof boxes and Con all start disabled, and only the dialog's code can enable them.
  t.controls = {
      // The room's texts and its extra descriptions.
      {K::Static, IDC_STATIC, "Short &Description:", 0, 7, 8, 66, 8},
      {K::Edit, D::kName, "", tab | WS_BORDER | ES_AUTOHSCROLL, 75, 6, 262, 12},
      {K::Static, IDC_STATIC, "VNum:", 0, 350, 8, 24, 8},
      {K::Static, D::kVNum, "", value, 376, 8, 50, 8},
      {K::Static, IDC_STATIC, "&Long Description:", 0, 7, 23, 70, 8},
      {K::Edit, D::kDescription, "",
       tab | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 7, 33, 330, 72},
      {K::Static, IDC_STATIC, "Extras:", 0, 345, 23, 40, 8},
      {K::ListBox, D::kExtraDescrList, "", list, 345, 33, 50, 72},
      {K::PushButton, D::kEditExtra, "Edit", tab, 399, 33, 34, 14},
      {K::PushButton, D::kAddExtra, "Add", tab, 399, 50, 34, 14},
      {K::PushButton, D::kDelExtra, "Delete", tab, 399, 67, 34, 14},

      // The sector.
      {K::GroupBox, IDC_STATIC, " Sector Type ", 0, 7, 111, 160, 84},
      {K::RadioButton, D::kInside, "Inside", WS_GROUP | tab, 13, 122, 60, 10},
      {K::RadioButton, D::kCityStreets, "City Streets", 0, 13, 133, 60, 10},
      {K::RadioButton, D::kField, "Field", 0, 13, 144, 60, 10},
      {K::RadioButton, D::kForest, "Forest", 0, 13, 155, 60, 10},
      {K::RadioButton, D::kHills, "Hills", 0, 13, 166, 60, 10},
      {K::RadioButton, D::kMountain, "Mountain", 0, 13, 177, 60, 10},
      {K::RadioButton, D::kWaterSwim, "Water/Swim", 0, 76, 122, 56, 10},
      {K::RadioButton, D::kWaterBoat, "Water/Boat", 0, 76, 133, 56, 10},
      {K::RadioButton, D::kUnderwater, "Unused", WS_DISABLED, 76, 144, 56, 10},
      {K::RadioButton, D::kAir, "Air", 0, 76, 155, 56, 10},
      {K::RadioButton, D::kDesert, "Desert", 0, 76, 166, 56, 10},
      {K::Icon, D::kSectorType, "", 0, 137, 122, 21, 20, 1003},

      // The room flags.
      {K::GroupBox, IDC_STATIC, " Room Flags ", 0, 173, 111, 260, 84},
      {K::CheckBox, D::kDark, "Dark", WS_GROUP | tab, 179, 122, 80, 10},
      {K::CheckBox, D::kSacred, "Sacred", tab, 179, 133, 80, 10},
      {K::CheckBox, D::kNoMob, "No Mob", tab, 179, 144, 80, 10},
      {K::CheckBox, D::kIndoors, "Indoors", tab, 179, 155, 80, 10},
      {K::CheckBox, D::kQuiet, "Quiet", tab, 179, 166, 80, 10},
      {K::CheckBox, D::kNoShadowplane, "No Shadow", tab, 179, 177, 80, 10},
      {K::CheckBox, D::kNoSpell, "No Spell", tab, 264, 122, 80, 10},
      {K::CheckBox, D::kNoCallClaim, "No Call/Claim", tab, 264, 133, 80, 10},
      {K::CheckBox, D::kPrivate, "Private", tab, 264, 144, 80, 10},
      {K::CheckBox, D::kSafe, "Safe", tab, 264, 155, 80, 10},
      {K::CheckBox, D::kSolitary, "Solitary", tab, 264, 166, 80, 10},
      {K::CheckBox, D::kNoRecall, "No Recall", tab, 264, 177, 80, 10},
      {K::CheckBox, D::kSilenced, "Silenced", tab, 348, 122, 80, 10},
      {K::CheckBox, D::kNoTeleport, "No Teleport", tab, 348, 133, 80, 10},
      {K::CheckBox, D::kNoMist, "No Mist", tab, 348, 144, 80, 10},
      {K::CheckBox, D::kNoTransport, "No Transport", tab, 348, 155, 80, 10},
      {K::CheckBox, D::kNoHome, "No Home", tab, 348, 166, 80, 10},

      // The exit panel.
      {K::GroupBox, IDC_STATIC, " Door(s) ", 0, 7, 199, 270, 116},
      {K::RadioButton, D::kExit0, "&N", WS_GROUP | tab, 13, 211, 25, 10},
      {K::RadioButton, D::kExit0 + 1, "&E", 0, 38, 211, 25, 10},
      {K::RadioButton, D::kExit0 + 2, "&S", 0, 63, 211, 25, 10},
      {K::RadioButton, D::kExit0 + 3, "&W", 0, 88, 211, 27, 10},
      {K::RadioButton, D::kExit0 + 4, "&U", 0, 115, 211, 25, 10},
      {K::RadioButton, D::kExit0 + 5, "&D", 0, 140, 211, 25, 10},
      {K::RadioButton, D::kWalkMode, "&Walk", WS_GROUP | tab, 170, 211, 36, 10},
      {K::RadioButton, D::kCreateMode, "&Create", 0, 207, 211, 40, 10},
      {K::Icon, D::kDoorStatus, "", 0, 250, 221, 21, 20, 1600},
      {K::Static, D::kToPrompt, "To:", 0, 13, 230, 28, 8},
      {K::Static, D::kToText, "", value, 43, 230, 150, 8},
      {K::Static, D::kKeyPrompt, "Key:", 0, 13, 241, 28, 8},
      {K::Static, D::kKeyText, "", value, 43, 241, 150, 8},
      {K::Static, D::kWordPrompt, "Words:", 0, 13, 252, 28, 8},
      {K::Static, D::kWordText, "", value, 43, 252, 150, 8},
      {K::Static, D::kExitDescrPrompt, "Descr:", 0, 13, 263, 28, 8},
      {K::Static, D::kExitDescrText, "", SS_NOPREFIX, 43, 263, 150, 16},
      {K::CheckBox, D::kIsDoor, "Door", WS_GROUP | tab, 198, 230, 50, 10},
      {K::CheckBox, D::kIsPickProof, "Pick-Proof", WS_DISABLED | tab, 198, 241, 60, 10},
      {K::CheckBox, D::kIsBashProof, "Bash-Proof", WS_DISABLED | tab, 198, 252, 60, 10},
      {K::CheckBox, D::kIsPassProof, "No PASS DOOR", WS_DISABLED | tab, 198, 263, 76, 10},
      {K::PushButton, D::kWalkCreate, "&Go", WS_GROUP | tab, 13, 292, 40, 14},
      {K::PushButton, D::kSetExit, "&Set", tab, 57, 292, 40, 14},
      {K::PushButton, D::kDelExit, "Del", tab, 101, 292, 40, 14},
      {K::Static, IDC_STATIC, "Randomize Exits: 0 -", 0, 160, 295, 76, 8},
      {K::Edit, D::kRandomDoors, "", tab | WS_BORDER | ES_AUTOHSCROLL, 238, 293, 30, 12},

      // What is reset into the room.
      {K::GroupBox, IDC_STATIC, "Contents", 0, 283, 199, 150, 116},
      {K::Static, IDC_STATIC, "Mobiles:", 0, 289, 213, 40, 8},
      {K::ListBox, D::kMobList, "", list, 289, 223, 100, 38},
      {K::PushButton, D::kAddMob, "Add", tab, 393, 223, 34, 12},
      {K::PushButton, D::kDelMob, "Del", tab, 393, 236, 34, 12},
      {K::PushButton, D::kMobEquip, "Equ", tab, 393, 249, 34, 12},
      {K::Static, IDC_STATIC, "Objects:", 0, 289, 264, 40, 8},
      {K::ListBox, D::kObjList, "", list, 289, 274, 100, 38},
      {K::PushButton, D::kAddObj, "Add", tab, 393, 274, 34, 12},
      {K::PushButton, D::kDelObj, "Del", tab, 393, 287, 34, 12},
      {K::PushButton, D::kObjectContents, "Con", WS_DISABLED | tab, 393, 300, 34, 12},

      // Browsing and the dialog's buttons.
      {K::GroupBox, IDC_STATIC, " Browse ", 0, 7, 322, 86, 30},
      {K::PushButton, D::kPrev, "&<<", WS_GROUP | tab, 13, 334, 36, 13},
      {K::PushButton, D::kNext, "&>>", tab, 52, 334, 36, 13},
      {K::PushButton, IDOK, "OK", WS_GROUP | tab | BS_DEFPUSHBUTTON, 275, 334, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", tab, 329, 334, 50, 14},
      {K::PushButton, D::kHelp, "Help", tab, 383, 334, 50, 14},
  };
  // t is moved into the registry here, so it must not be read after this call.
  RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
