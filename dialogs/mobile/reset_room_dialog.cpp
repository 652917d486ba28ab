/*
 * Lists the rooms where one mobile is reset and opens the mobile reset editor from them. The list
 * is filled once from the document by the mobile's vnum, with each line's item data holding its
 * TMobReset. Equip or a double click edits the selected reset with its index, while Place New
 * passes a newly made reset with index -1.
 */
#include "dialogs/mobile/reset_room_dialog.h"

#include <memory>

#include "area/area_document.h"
#include "area/records/mob_reset.h"
#include "dialogs/mob_reset/mob_reset_dialog.h"
#include "framework/gui/controls/list_box.h"

namespace {
TResetRoomDialogXfer TResetRoomDialogData;
}

TResetRoomDialog::TResetRoomDialog(TWindow* parent, TAreaDocument* doc, int16_t mobVnum, TResId resource,
                                   TModule* module)
    : TDialog(parent, resource, module), AreaDoc(doc) {
  ResetRoomType = new TListBox(this, kResetRoomType);
  SetTransferBuffer(&TResetRoomDialogData);
  TResetRoomDialogData.ResetRoomType.Clear();
  AreaDoc->RoomsToList(TResetRoomDialogData.ResetRoomType, mobVnum);

  OnNotify(kResetRoomType, LBN_DBLCLK, &TResetRoomDialog::CmOk);
  OnCommand(kPlaceNew, &TResetRoomDialog::CmPlaceNew);
}

void TResetRoomDialog::CmOk() {
  int sel = ResetRoomType->GetSelIndex();
  // A negative index means no line is selected.
  if (sel < 0) return;
  auto* reset = reinterpret_cast<TMobReset*>(ResetRoomType->GetItemData(sel));
  int index = AreaDoc->GetIndexFromMobReset(reset);
  // A reset the document gives no index for gets no editor.
  if (index < 0) return;
  TMobResetDialog(this, *AreaDoc, reset, 1, index).Execute();
}

void TResetRoomDialog::CmPlaceNew() {
  // The new reset is owned here and deleted when this handler returns.
  std::unique_ptr<TMobReset> reset(AreaDoc->MakeNewMobReset());
  if (!reset) return;
  TMobResetDialog(this, *AreaDoc, reset.get(), 1, -1).Execute();
}
