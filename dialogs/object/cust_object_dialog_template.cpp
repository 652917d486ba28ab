// Dialog template 23018, "Define Object Type": the prompts and kinds of an
// object type's five value slots and its numeric item type.
#include <utility>

#include "dialogs/object/cust_object_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Builds the template in code and hands it to the registry. Each control is given as kind, id,
// text, style, x, y, width and height, and the icon takes one extra value after them.
void RegisterCustObjectDialogTemplate() {

  using D = TCustObjectDialogIds;
  using K = TControlKind;
  const uint32_t edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  const uint32_t label = SS_LEFTNOWORDWRAP;
  const uint32_t value = SS_LEFTNOWORDWRAP | SS_NOPREFIX;

  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Define Object Type";
  t.cx = 392;
  t.cy = 166;
  std::vector<TControlTemplate>& c = t.controls;

  c.push_back({K::Static, IDC_STATIC, "Defining/Updating object type", label, 7, 6, 160, 8});

  c.push_back({K::GroupBox, IDC_STATIC, " Design Value Layout ", 0, 7, 18, 203, 88});
  for (int i = 0; i < D::kNumSlots; ++i) {
    // Rows are 14 apart starting at y = 30, so slot 4 sits at y = 86. Labels are set 2 lower and
    // radios 1 lower to line up with the 12-high edit.
    int y = 30 + 14 * i;
    std::string prompt = "V" + std::to_string(i) + " Prompt";
    c.push_back({K::Static, IDC_STATIC, prompt, label | WS_GROUP, 13, y + 2, 36, 8});
    c.push_back({K::Edit, D::kEditPrompt0 + i, "", edit, 51, y, 78, 12});
    // WS_GROUP on "F" opens a radio group of this slot's F, L and W, and the next WS_GROUP control
    // closes it, so each slot picks its kind on its own.
    c.push_back({K::RadioButton, D::kFlag0 + i, "F", WS_GROUP | WS_TABSTOP, 133, y + 1, 22, 10});
    c.push_back({K::RadioButton, D::kList0 + i, "L", 0, 156, y + 1, 22, 10});
    c.push_back({K::RadioButton, D::kWord0 + i, "W", 0, 179, y + 1, 26, 10});
  }

  c.push_back({K::GroupBox, IDC_STATIC, " Test ", 0, 216, 18, 169, 88});
  for (int i = 0; i < D::kNumSlots; ++i) {
    int y = 30 + 14 * i;
    // The Test column repeats the rows: the prompt as plain text (SS_NOPREFIX, so an & shows as
    // typed), a drop-down list and a "Flg" button for each slot.
    c.push_back({K::Static, D::kStaticPrompt0 + i, "", value | WS_GROUP, 222, y + 2, 56, 8});
    c.push_back({K::ComboBox, D::kTestValue0 + i, "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 280, y, 72, 60});
    c.push_back({K::PushButton, D::kAddFlag0 + i, "Flg", WS_TABSTOP, 356, y, 22, 12});
  }

  c.push_back({K::GroupBox, IDC_STATIC, " Format Conv ", 0, 7, 110, 98, 30});
  c.push_back({K::Static, IDC_STATIC, "Numeric Type:", label, 13, 124, 52, 8});
  // The single numeric item type of the object type.
  c.push_back({K::Edit, D::kMercType, "", edit, 67, 122, 30, 12});

  // The whole Custom Icon group is created disabled: label, name, icon and Browse alike.
  c.push_back({K::GroupBox, IDC_STATIC, " Custom Icon ", WS_DISABLED, 111, 110, 160, 48});
  c.push_back({K::Static, IDC_STATIC, "Object type:", label | WS_DISABLED, 117, 124, 44, 8});
  c.push_back({K::Static, D::kObjName, "", value | WS_DISABLED, 163, 124, 66, 8});
  c.push_back({K::Icon, D::kObjIcon, "", WS_DISABLED, 237, 120, 0, 0, 1006});
  c.push_back({K::PushButton, D::kBrowse, "Browse", WS_TABSTOP | WS_DISABLED, 117, 138, 40, 14});

  // OK, Cancel and Help stack down the right edge, 17 apart; OK is the default push button.
  c.push_back({K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 335, 110, 50, 14});
  c.push_back({K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 335, 127, 50, 14});
  c.push_back({K::PushButton, D::kHelp, "Help", WS_TABSTOP, 335, 144, 50, 14});

  // The "Rem" buttons lie outside the dialog, where no one sees them.
  for (int i = 0; i < D::kNumSlots; ++i)
    c.push_back({K::PushButton, D::kRemFlag0 + i, "Rem", WS_TABSTOP, 400, 30 + 14 * i, 22, 12});

  // t is moved into the registry, so it must not be used after this call.
  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
