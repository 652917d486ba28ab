/*
 * Edits one extra description through a transfer buffer that every instance shares. The
 * constructor copies the record's keywords and text into the buffer, and SetupWindow sets the font
 * and whether OK can be pressed. CmOk copies the edited buffer back into the record before the
 * dialog closes.
 */
#include "dialogs/room/extra_dialog.h"

#include "area/records/extra_descr.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "framework/gui/controls/button.h"
#include "framework/gui/controls/edit.h"

namespace {
TExtraDialogXfer TExtraDialogData;
}

TExtraDialog::TExtraDialog(TWindow* parent, TExtraDescr* descr, TAreaDocument* doc, TResId resource,
                           TModule* module)
    : TDialog(parent, resource, module), TheDescr(descr), AreaDoc(doc) {
  // The edit limits come from the buffer's member sizes, so typed text is held to what its member
  // can take.
  Keyword = new TEdit(this, kKeyword, sizeof TExtraDialogData.Keyword);
  Description = new TEdit(this, kDescription, sizeof TExtraDialogData.Description);
  Ok = new TButton(this, IDOK);
  SetTransferBuffer(&TExtraDialogData);
  arvel::ToField(TExtraDialogData.Keyword, TheDescr->keyword);
  arvel::ToField(TExtraDialogData.Description, TheDescr->description);

  OnCommand(kHelp, &TExtraDialog::CmHelp);
  OnNotify(kKeyword, EN_CHANGE, &TExtraDialog::CmKeywordChanged);
}

void TExtraDialog::SetupWindow() {
  TDialog::SetupWindow();
  Description->SetWindowFont(TEditorApp::FixedFont());
  // Run once here so OK starts disabled when the record's keywords are empty.
  CmKeywordChanged();
}

void TExtraDialog::CmKeywordChanged() { Ok->EnableWindow(Keyword->GetTextLen() > 0); }

void TExtraDialog::CmOk() {
  // The record is written only here, so Cancel leaves it as it was.
  TransferData(tdGetData);
  TheDescr->keyword = arvel::FieldText(TExtraDialogData.Keyword);
  TheDescr->description = arvel::FieldText(TExtraDialogData.Description);
  TDialog::CmOk();
}

void TExtraDialog::CmHelp() { TEditorApp::HelpContext(kResId); }
