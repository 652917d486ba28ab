// The flag picker of a value slot: the flags of one flag category as a
// multiple-selection list. OK gives the caller the flags left selected; the
// user may also define new flags of the category or purge flags from it, in
// the library copy the caller gave (which the caller takes over or drops).
#pragma once

#include <cstdint>
#include <string>

#include "area/area_app.h"
#include "dialogs/object/flag_dialog_ids.h"
#include "framework/core/transfer_data.h"
#include "framework/gui/dialog.h"

class TEdit;
class TLibrary;
class TListBox;

struct TFlagDialogXfer {
  TListBoxData FlagList;
  char Flag[16];
  char Meaning[64];
};

class TFlagDialog : public TDialog {
 public:
  using enum TFlagDialogIds::Id;

  // `flags` is read when the dialog opens and written on OK only.
  TFlagDialog(TWindow* parent, TLibrary* library, const char* category, int32_t* flags, TAreaApp::currMode mode,
              TResId resource = kResId, TModule* module = nullptr);

  void SetupWindow() override;
  void CmOk() override;

  void CmFlagSelection();
  void CmFlagChanged();
  void CmMeaningChanged();
  void CmDefFlag();
  void CmPurgeFlag();
  void CmHelp();

 protected:
  // Fills the list with the category's flags, those of the opening flags selected.
  void LoadFlags();
  // The "&Flag:" text reads as the value it shows (else it is refused).
  bool FlagFits(const std::string& flag);

  TLibrary* m_pLibrary;
  std::string strPrompt;
  int32_t* m_pnFlags;
  TAreaApp::currMode m_mode;
  TListBox* FlagList;
  TEdit* Flag;
  TEdit* Meaning;
};
