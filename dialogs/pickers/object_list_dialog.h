// The object picker: one list of the area's objects. The chosen object's
// vnum goes through the pointer given, -1 when OK is pressed with no line
// chosen.
#pragma once

#include <cstdint>

#include "dialogs/pickers/object_list_dialog_ids.h"
#include "framework/core/transfer_data.h"
#include "framework/gui/dialog.h"

class TAreaDocument;
class TListBox;

struct TObjectListDialogXfer {
  TListBoxData ObjectListType;
};

class TObjectListDialog : public TDialog {
 public:
  using enum TObjectListDialogIds::Id;

  TObjectListDialog(TWindow* parent, TAreaDocument* doc, int32_t* vnum, TResId resource = kResId,
                    TModule* module = nullptr);

  // OK, or a double click on a line.
  void CmOk() override;
  void CmHelp();

 protected:
  int32_t* nLocation;
  TListBox* ObjectListType;
};
