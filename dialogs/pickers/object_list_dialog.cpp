/*
 * Lists the area's objects, as the document fills them, and writes the chosen object's vnum
 * through the caller's pointer. One file-level transfer buffer serves every instance: the
 * constructor clears and refills it, and CmOk reads it back.
 */
#include "dialogs/pickers/object_list_dialog.h"

#include "area/area_document.h"
#include "dialogs/editor_app.h"
#include "framework/gui/controls/list_box.h"

namespace {
TObjectListDialogXfer TObjectListDialogData;
}

TObjectListDialog::TObjectListDialog(TWindow* parent, TAreaDocument* doc, int32_t* vnum, TResId resource,
                                     TModule* module)
    : TDialog(parent, resource, module), nLocation(vnum) {
  ObjectListType = new TListBox(this, kObjectListType);
  SetTransferBuffer(&TObjectListDialogData);
  TObjectListDialogData.ObjectListType.Clear();
  doc->ObjectsToList(TObjectListDialogData.ObjectListType);

  OnNotify(kObjectListType, LBN_DBLCLK, &TObjectListDialog::CmOk);
  OnCommand(kHelp, &TObjectListDialog::CmHelp);
}

void TObjectListDialog::CmOk() {
  TransferData(tdGetData);
  const TListBoxData& list = TObjectListDialogData.ObjectListType;
  int sel = list.GetSelIndex();
  *nLocation = sel < 0 || static_cast<size_t>(sel) >= list.ItemDatas.size() ? -1 : ItemDataVnum(list.ItemDatas[sel]);
  TDialog::CmOk();
}

void TObjectListDialog::CmHelp() { TEditorApp::HelpContext(kResId); }
