/*
 * Offers a list of view names and writes the selected index back through a caller's int pointer.
 * The dialog template is registered on first construction. SetupWindow fills the list and selects
 * the first entry. OK and a double click both end through CmOk.
 */
#include "framework/gui/view_type_dialog.h"

#include "framework/gui/controls/list_box.h"
#include "framework/gui/dialog_template.h"

namespace {

void RegisterTemplate() {
  arvel::RegisterDialogTemplateOnce(TViewTypeDialog::ResourceId, [] {
    TDialogTemplate t;
    t.id = TViewTypeDialog::ResourceId;
    t.caption = "Select View Type";
    t.cx = 170;
    t.cy = 104;
    t.controls = {
        {TControlKind::Static, IDC_STATIC, "&View type:", SS_LEFT, 7, 6, 100, 9},
        {TControlKind::ListBox, TViewTypeDialog::ID_VIEWLIST, "",
         WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 7, 17, 100, 80},
        {TControlKind::PushButton, 1, "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 114, 17, 50, 14},
        {TControlKind::PushButton, 2, "Cancel", WS_TABSTOP, 114, 35, 50, 14},
    };
    return t;
  });
}

}  // namespace

TViewTypeDialog::TViewTypeDialog(TWindow* parent, std::vector<std::string> names, int* choice, TModule* module)
    : TDialog(parent, (RegisterTemplate(), ResourceId), module), Names(std::move(names)), Choice(choice) {
  List = new TListBox(this, ID_VIEWLIST);
  OnNotify(ID_VIEWLIST, LBN_DBLCLK, &TViewTypeDialog::CmDoubleClick);
}

void TViewTypeDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (const std::string& name : Names) List->InsertString(name, -1);
  // An empty Names leaves nothing selected.
  if (!Names.empty()) List->SetSelIndex(0);
}

void TViewTypeDialog::CmOk() {
  // Choice may be null, in which case the selection is simply not reported.
  if (Choice) *Choice = List->GetSelIndex();
  TDialog::CmOk();
}

// Routing through CmOk means a double click also stores the choice before closing.
void TViewTypeDialog::CmDoubleClick() { CmOk(); }
