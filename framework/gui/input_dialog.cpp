/*
 * Builds the input dialog from a template registered in code on first construction. SetupWindow
 * fills the prompt and loads the edit from the caller's buffer. TransferData moves text between
 * buffer and edit. CmOk runs the optional Accepts check before the base dialog handles OK.
 */
#include "framework/gui/input_dialog.h"

#include <cstring>

#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/static.h"
#include "framework/gui/dialog_template.h"

namespace {

void RegisterTemplate() {
  arvel::RegisterDialogTemplateOnce(TInputDialog::ResourceId, [] {
    TDialogTemplate t;
    t.id = TInputDialog::ResourceId;
    t.cx = 186;
    t.cy = 66;
    // In dialog units: a two-line prompt above a one-line edit, then OK and Cancel along the
    // bottom right. Ids 1 and 2 are the standard OK and Cancel commands.
    t.controls = {
        {TControlKind::Static, TInputDialog::ID_PROMPT, "", SS_NOPREFIX, 7, 6, 172, 20},
        {TControlKind::Edit, TInputDialog::ID_INPUT, "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 7, 28, 172, 12},
        {TControlKind::PushButton, 1, "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 75, 46, 50, 14},
        {TControlKind::PushButton, 2, "Cancel", WS_TABSTOP, 129, 46, 50, 14},
    };
    return t;
  });
}

}  // namespace

TInputDialog::TInputDialog(TWindow* parent, const std::string& title, const std::string& prompt, char* buffer,
                           int bufferSize, TModule* module)
    : TDialog(parent, ResourceId, module), Prompt(prompt), Buffer(buffer), BufferSize(bufferSize) {
  RegisterTemplate();
  SetCaption(title);
  // The edit's limit is the buffer size, clamped to 0 when it is negative.
  Input = new TEdit(this, ID_INPUT, static_cast<unsigned>(bufferSize > 0 ? bufferSize : 0));
}

void TInputDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(ID_PROMPT, Prompt);
  TransferData(tdSetData);
}

void TInputDialog::TransferData(TTransferDirection direction) {
  // With no buffer or no room there is nothing to move either way.
  if (!Buffer || BufferSize <= 0) return;
  if (direction == tdSetData)
    Input->SetText(std::string(Buffer, strnlen(Buffer, static_cast<size_t>(BufferSize))));
  else if (direction == tdGetData)
    Input->GetText(Buffer, BufferSize);
}

void TInputDialog::CmOk() {
  // A refusal keeps the dialog open and puts the focus back in the edit.
  if (Accepts && !Accepts(*Input, Input->GetText())) {
    Input->SetFocus();
    return;
  }
  TDialog::CmOk();
}
