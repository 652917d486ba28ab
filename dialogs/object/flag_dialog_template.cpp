// Dialog template 22001, "Flags": the flag picker of a value slot.
#include <utility>

#include "dialogs/object/flag_dialog_ids.h"
#include "framework/core/services.h"
#include "framework/gui/dialog_template.h"

namespace arvel::resources {

// Registers the flag picker's layout: the list on the left, the Advanced group with the flag and
// meaning edits and their buttons on the right, and OK, Cancel and Help along the bottom right.
void RegisterFlagDialogTemplate() {

  using D = TFlagDialogIds;
  using K = TControlKind;
  const uint32_t edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  const uint32_t label = SS_LEFTNOWORDWRAP;

  TDialogTemplate t;
  t.id = D::kResId;
  t.caption = "Flags";
  t.cx = 262;
  t.cy = 118;
  std::vector<TControlTemplate>& c = t.controls;

  // The list is sorted and multi-select, so line positions follow the meaning text and the dialog
  // reads flags from each line's item data. LBS_NOTIFY lets selection changes reach
  // CmFlagSelection.
  c.push_back({K::ListBox, D::kFlagList, "",
               WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 7,
               7, 118, 104});
  c.push_back({K::GroupBox, IDC_STATIC, " Advanced ", 0, 133, 4, 122, 74});
  c.push_back({K::Static, IDC_STATIC, "&Flag:", label, 139, 19, 34, 8});
  c.push_back({K::Edit, D::kFlag, "", edit, 175, 17, 74, 12});
  c.push_back({K::Static, IDC_STATIC, "&Meaning:", label, 139, 36, 34, 8});
  c.push_back({K::Edit, D::kMeaning, "", edit, 175, 34, 74, 12});
  c.push_back({K::PushButton, D::kDefFlag, "&Define Flag", WS_TABSTOP, 139, 56, 53, 14});
  c.push_back({K::PushButton, D::kPurgeFlag, "&Purge Flag", WS_TABSTOP, 196, 56, 53, 14});
  // OK is the default button; the dialog swaps it for Define Flag while an edit is being typed in.
  c.push_back({K::PushButton, IDOK, "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 133, 97, 38, 14});
  c.push_back({K::PushButton, IDCANCEL, "Cancel", WS_TABSTOP, 175, 97, 38, 14});
  c.push_back({K::PushButton, D::kHelp, "Help", WS_TABSTOP, 217, 97, 38, 14});

  arvel::RegisterDialogTemplate(std::move(t));
}

}  // namespace arvel::resources
