/*
 * Edits one help entry through a transfer buffer defined at file scope. The constructor copies the
 * help into WorkHelp and writes its level, keywords and text into the buffer. On OK, SaveTransfer
 * checks the level and the keywords, copies the fields back into WorkHelp and passes it with
 * nIndex to HelpSave. RegisterHelpEditor lets the editor registry open this dialog for help
 * records.
 */
#include "dialogs/help/help_dialog.h"

#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/reading/read_back.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "dialogs/number_field.h"
#include "framework/core/text.h"
#include "framework/gui/controls/edit.h"

static_assert(THelpDialog::kHelp == TRecordEditor::kHelpButton);

namespace {
// One buffer for every help dialog; each constructor overwrites it.
THelpDialogXfer THelpDialogData;
}

THelpDialog::THelpDialog(TWindow* parent, TAreaDocument& doc, const THelpData* help, int index, TResId resource,
                         TModule* module)
    : TRecordEditor(parent, doc, RecordKind::Helps, index, resource, kResId, module), WorkHelp(*help) {
  HelpLevel = new TEdit(this, kHelpLevel, sizeof THelpDialogData.HelpLevel);
  Keywords = new TEdit(this, kKeywords, sizeof THelpDialogData.Keywords);
  HelpText = new TEdit(this, kHelpText, sizeof THelpDialogData.HelpText);
  SetTransferBuffer(&THelpDialogData);
  arvel::NumberToField(THelpDialogData.HelpLevel, WorkHelp.level);
  arvel::ToField(THelpDialogData.Keywords, WorkHelp.keyword);
  arvel::ToField(THelpDialogData.HelpText, WorkHelp.text);
}

THelpDialog::~THelpDialog() = default;

void THelpDialog::SetupWindow() {
  TDialog::SetupWindow();
  HelpText->SetWindowFont(TEditorApp::FixedFont());
}

bool THelpDialog::SaveTransfer() {
  std::string level = arvel::FieldText(THelpDialogData.HelpLevel);
  // A level that does not fit kShortBound keeps the dialog open, and nothing is stored.
  if (!arvel::LeadingNumberFits(*this, *HelpLevel, level, kShortBound)) return false;
  WorkHelp.level = static_cast<int16_t>(arvel::AtoLExact(level));
  WorkHelp.keyword = arvel::FieldText(THelpDialogData.Keywords);
  WorkHelp.text = arvel::FieldText(THelpDialogData.HelpText);
  // In the file a keyword beginning with "$" ends the helps: every help
  // after it would be lost.
  std::string keyword = WorkHelp.keyword;
  // Tests the keyword as it would read back from the file, not as it was typed.
  arvel::AsRead(keyword);
  if (!keyword.empty() && keyword[0] == '$') {
    MessageBox("The keywords of a help cannot begin with \"$\".", "ARVEL", MB_OK | MB_ICONSTOP);
    return false;
  }
  AreaDoc->HelpSave(WorkHelp, nIndex);
  return true;
}

void RegisterHelpEditor() {
  RegisterEditor(RecordKind::Helps, [](TAreaDocument& doc, int index, TMercObj* record) {
    THelpDialog dialog(TEditorApp::EditorParent(), doc, static_cast<THelpData*>(record), index);
    return dialog.Execute();
  });
}
