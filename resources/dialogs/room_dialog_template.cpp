// Dialog 23000 "Room": the room's texts, extra descriptions, sector and flags,
// the exit panel, the mobiles and objects reset into the room, browsing.
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Builds the whole template as one value and hands it over at the end. Each control row gives its
// kind, id, text and style, then x, y, width and height in the same units as cx and cy; the two
// icon rows carry a ninth number after these.
void RegisterRoomDialogTemplate() {
  using K = TControlKind;
  // Most edit boxes, check boxes and buttons carry the tab stop. Labels and group boxes carry
  // none. In each radio group only the first button has it, together with WS_GROUP.
  const uint32_t tab = WS_TABSTOP;
  // The three list boxes (extras 139, mobiles 143, objects 144) share this style: bordered,
  // vertically scrolling, and with LBS_NOTIFY, which in Win32 makes a list box report selection
  // changes and double clicks to its dialog.
  const uint32_t list = WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
  // Used for the read-only value fields: the VNum and the exit's target, key and words.
  // SS_NOPREFIX shows an ampersand as written instead of underlining the next letter, and
  // SS_LEFTNOWORDWRAP keeps each value on one clipped line. The exit description (807) takes
  // SS_NOPREFIX alone and is 16 tall instead of 8, so it can wrap onto a second line.
  const uint32_t value = SS_NOPREFIX | SS_LEFTNOWORDWRAP;
  TDialogTemplate t;
  t.id = 23000;
  t.caption = "Room";
  // The size bounds the layout. The rightmost buttons end at x 433 (399 + 34), leaving 7 inside
  // 440, the same as the left edge at 7. The bottom buttons end at y 348 (334 + 14), leaving 8
  // inside 356.
  t.cx = 440;
  t.cy = 356;
  // In Win32 templates a WS_GROUP row starts a group that runs to the next WS_GROUP row. Here the
  // sector buttons 112 to 122, the six directions 123 to 128, and Walk and Create (133, 134) each
  // form one radio group. The Unused sector, Pick-Proof, Bash-Proof, No PASS DOOR and Con all
  // start disabled.
  t.controls = {
      // The room's texts and its extra descriptions.
      {K::Static, IDC_STATIC, "Short &Description:", 0, 7, 8, 66, 8},
      {K::Edit, 101, "", tab | WS_BORDER | ES_AUTOHSCROLL, 75, 6, 262, 12},
      {K::Static, IDC_STATIC, "VNum:", 0, 350, 8, 24, 8},
      {K::Static, 1636, "", value, 376, 8, 50, 8},
      {K::Static, IDC_STATIC, "&Long Description:", 0, 7, 23, 70, 8},
      {K::Edit, 102, "", tab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 7, 33, 330, 72},
      {K::Static, IDC_STATIC, "Extras:", 0, 345, 23, 40, 8},
      {K::ListBox, 139, "", list, 345, 33, 50, 72},
      {K::PushButton, 159, "Edit", tab, 399, 33, 34, 14},
      {K::PushButton, 157, "Add", tab, 399, 50, 34, 14},
      {K::PushButton, 158, "Delete", tab, 399, 67, 34, 14},

      // The sector.
      {K::GroupBox, IDC_STATIC, " Sector Type ", 0, 7, 111, 160, 84},
      {K::RadioButton, 112, "Inside", WS_GROUP | tab, 13, 122, 60, 10},
      {K::RadioButton, 113, "City Streets", 0, 13, 133, 60, 10},
      {K::RadioButton, 114, "Field", 0, 13, 144, 60, 10},
      {K::RadioButton, 115, "Forest", 0, 13, 155, 60, 10},
      {K::RadioButton, 116, "Hills", 0, 13, 166, 60, 10},
      {K::RadioButton, 117, "Mountain", 0, 13, 177, 60, 10},
      {K::RadioButton, 118, "Water/Swim", 0, 76, 122, 56, 10},
      {K::RadioButton, 119, "Water/Boat", 0, 76, 133, 56, 10},
      {K::RadioButton, 120, "Unused", WS_DISABLED, 76, 144, 56, 10},
      {K::RadioButton, 121, "Air", 0, 76, 155, 56, 10},
      {K::RadioButton, 122, "Desert", 0, 76, 166, 56, 10},
      {K::Icon, 800, "", 0, 137, 122, 21, 20, 1003},

      // The room flags.
      {K::GroupBox, IDC_STATIC, " Room Flags ", 0, 173, 111, 260, 84},
      {K::CheckBox, 103, "Dark", WS_GROUP | tab, 179, 122, 80, 10},
      {K::CheckBox, 108, "Sacred", tab, 179, 133, 80, 10},
      {K::CheckBox, 104, "No Mob", tab, 179, 144, 80, 10},
      {K::CheckBox, 105, "Indoors", tab, 179, 155, 80, 10},
      {K::CheckBox, 153, "Quiet", tab, 179, 166, 80, 10},
      {K::CheckBox, 152, "No Shadow", tab, 179, 177, 80, 10},
      {K::CheckBox, 155, "No Spell", tab, 264, 122, 80, 10},
      {K::CheckBox, 154, "No Call/Claim", tab, 264, 133, 80, 10},
      {K::CheckBox, 106, "Private", tab, 264, 144, 80, 10},
      {K::CheckBox, 107, "Safe", tab, 264, 155, 80, 10},
      {K::CheckBox, 111, "Solitary", tab, 264, 166, 80, 10},
      {K::CheckBox, 110, "No Recall", tab, 264, 177, 80, 10},
      {K::CheckBox, 109, "Silenced", tab, 348, 122, 80, 10},
      {K::CheckBox, 141, "No Teleport", tab, 348, 133, 80, 10},
      {K::CheckBox, 161, "No Mist", tab, 348, 144, 80, 10},
      {K::CheckBox, 160, "No Transport", tab, 348, 155, 80, 10},
      {K::CheckBox, 156, "No Home", tab, 348, 166, 80, 10},

      // The exit panel.
      {K::GroupBox, IDC_STATIC, " Door(s) ", 0, 7, 199, 270, 116},
      {K::RadioButton, 123, "&N", WS_GROUP | tab, 13, 211, 25, 10},
      {K::RadioButton, 124, "&E", 0, 38, 211, 25, 10},
      {K::RadioButton, 125, "&S", 0, 63, 211, 25, 10},
      {K::RadioButton, 126, "&W", 0, 88, 211, 27, 10},
      {K::RadioButton, 127, "&U", 0, 115, 211, 25, 10},
      {K::RadioButton, 128, "&D", 0, 140, 211, 25, 10},
      {K::RadioButton, 133, "&Walk", WS_GROUP | tab, 170, 211, 36, 10},
      {K::RadioButton, 134, "&Create", 0, 207, 211, 40, 10},
      {K::Icon, 813, "", 0, 250, 221, 21, 20, 1600},
      {K::Static, 808, "To:", 0, 13, 230, 28, 8},
      {K::Static, 801, "", value, 43, 230, 150, 8},
      {K::Static, 802, "Key:", 0, 13, 241, 28, 8},
      {K::Static, 803, "", value, 43, 241, 150, 8},
      {K::Static, 804, "Words:", 0, 13, 252, 28, 8},
      {K::Static, 805, "", value, 43, 252, 150, 8},
      {K::Static, 806, "Descr:", 0, 13, 263, 28, 8},
      {K::Static, 807, "", SS_NOPREFIX, 43, 263, 150, 16},
      {K::CheckBox, 129, "Door", WS_GROUP | tab, 198, 230, 50, 10},
      {K::CheckBox, 130, "Pick-Proof", WS_DISABLED | tab, 198, 241, 60, 10},
      {K::CheckBox, 131, "Bash-Proof", WS_DISABLED | tab, 198, 252, 60, 10},
      {K::CheckBox, 132, "No PASS DOOR", WS_DISABLED | tab, 198, 263, 76, 10},
      {K::PushButton, 135, "&Go", WS_GROUP | tab, 13, 292, 40, 14},
      {K::PushButton, 136, "&Set", tab, 57, 292, 40, 14},
      {K::PushButton, 137, "Del", tab, 101, 292, 40, 14},
      {K::Static, IDC_STATIC, "Randomize Exits: 0 -", 0, 160, 295, 76, 8},
      {K::Edit, 151, "", tab | WS_BORDER | ES_AUTOHSCROLL, 238, 293, 30, 12},

      // What is reset into the room.
      {K::GroupBox, IDC_STATIC, "Contents", 0, 283, 199, 150, 116},
      {K::Static, IDC_STATIC, "Mobiles:", 0, 289, 213, 40, 8},
      {K::ListBox, 143, "", list, 289, 223, 100, 38},
      {K::PushButton, 145, "Add", tab, 393, 223, 34, 12},
      {K::PushButton, 146, "Del", tab, 393, 236, 34, 12},
      {K::PushButton, 150, "Equ", tab, 393, 249, 34, 12},
      {K::Static, IDC_STATIC, "Objects:", 0, 289, 264, 40, 8},
      {K::ListBox, 144, "", list, 289, 274, 100, 38},
      {K::PushButton, 147, "Add", tab, 393, 274, 34, 12},
      {K::PushButton, 148, "Del", tab, 393, 287, 34, 12},
      {K::PushButton, 149, "Con", WS_DISABLED | tab, 393, 300, 34, 12},

      // Browsing and the dialog's buttons.
      {K::GroupBox, IDC_STATIC, " Browse ", 0, 7, 322, 86, 30},
      {K::PushButton, 138, "&<<", WS_GROUP | tab, 13, 334, 36, 13},
      {K::PushButton, 140, "&>>", tab, 52, 334, 36, 13},
      {K::PushButton, IDOK, "OK", WS_GROUP | tab | BS_DEFPUSHBUTTON, 275, 334, 50, 14},
      {K::PushButton, IDCANCEL, "Cancel", tab, 329, 334, 50, 14},
      {K::PushButton, 998, "&Help", tab, 383, 334, 50, 14},
  };
  // The template is moved in, so its control list is not copied; t is not touched after this call.
  RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
