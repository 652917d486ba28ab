// The editor of one help entry: level, keywords and text. It edits a copy and
// stores it through the document's HelpSave on OK.
#pragma once

#include "area/records/help_data.h"
#include "dialogs/help/help_dialog_ids.h"
#include "dialogs/record_editor.h"

class TEdit;

#pragma pack(push, 1)
struct THelpDialogXfer {
  char HelpLevel[8];
  char Keywords[255];
  char HelpText[4096];
};
#pragma pack(pop)

class THelpDialog : public TRecordEditor {
 public:
  using enum THelpDialogIds::Id;

  // `index` is the entry's index in the document's helps, -1 for a new one.
  THelpDialog(TWindow* parent, TAreaDocument& doc, const THelpData* help, int index, TResId resource = kResId,
              TModule* module = nullptr);
  ~THelpDialog() override;

  void SetupWindow() override;

 protected:
  // Refuses keywords that would end the file's helps.
  bool SaveTransfer() override;

  THelpData WorkHelp;
  TEdit* HelpLevel;
  TEdit* Keywords;
  TEdit* HelpText;
};

// Opens kind Helps of EditItem in THelpDialog.
void RegisterHelpEditor();
