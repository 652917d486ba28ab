// The rooms where one mobile is reset, from the mobile editor's Resets
// button: "Equip" edits the selected mobile reset, "Place New" places the
// mobile anew, both in the mobile reset editor. The list is filled once,
// when the dialog is built.
#pragma once

#include <cstdint>

#include "dialogs/mobile/reset_room_dialog_ids.h"
#include "framework/core/transfer_data.h"
#include "framework/gui/dialog.h"

class TAreaDocument;
class TListBox;

struct TResetRoomDialogXfer {
  TListBoxData ResetRoomType;
};

class TResetRoomDialog : public TDialog {
 public:
  using enum TResetRoomDialogIds::Id;

  TResetRoomDialog(TWindow* parent, TAreaDocument* doc, int16_t mobVnum, TResId resource = kResId,
                   TModule* module = nullptr);

  // "Equip", or a double click on a line: the selected mobile reset in the
  // mobile reset editor. The dialog stays open.
  void CmOk() override;
  // A new mobile reset in the mobile reset editor.
  void CmPlaceNew();

 protected:
  TAreaDocument* AreaDoc;
  TListBox* ResetRoomType;
};
