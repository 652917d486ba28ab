// The apply location picker of the object editor's applies: one list of the
// locations an apply may have. The result goes through the pointer given:
// the chosen location, or -1 when OK is pressed with no line chosen.
#pragma once

#include "dialogs/pickers/apply_dialog_ids.h"
#include "framework/core/transfer_data.h"
#include "framework/gui/dialog.h"

class TListBox;

struct TApplyDialogXfer {
  TListBoxData ApplyType;
};

class TApplyDialog : public TDialog {
 public:
  using enum TApplyDialogIds::Id;
  enum { kNumLocations = 31 };
  // The names by apply location; the ones beginning with '(' are not offered.
  static const char* const szNames[kNumLocations];

  TApplyDialog(TWindow* parent, int* location, TResId resource = kResId, TModule* module = nullptr);

  // OK, or a double click on a line.
  void CmOk() override;
  void CmHelp();

 protected:
  int* nLocation;
  TListBox* ApplyType;
};
