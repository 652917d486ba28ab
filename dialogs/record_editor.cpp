/*
 * Implements the OK, Help and browse handlers shared by record editors. Each subclass supplies
 * SaveTransfer and ShowRecord.
 */
#include "dialogs/record_editor.h"

#include "area/area_document.h"
#include "dialogs/editor_app.h"
#include "framework/core/services.h"

TRecordEditor::TRecordEditor(TWindow* parent, TAreaDocument& doc, int nWhich, int index, TResId resource,
                             TResId helpTopic, TModule* module)
    : TDialog(parent, resource, module), AreaDoc(&doc), nIndex(index), nWhich_(nWhich), helpTopic_(helpTopic) {
  OnCommand(kPrevButton, &TRecordEditor::CmPrev);
  OnCommand(kNextButton, &TRecordEditor::CmNext);
  OnCommand(kHelpButton, &TRecordEditor::CmHelp);
}

void TRecordEditor::CmOk() {
  TransferData(tdGetData);
  if (!SaveTransfer()) return;
  TDialog::CmOk();
}

void TRecordEditor::CmHelp() { TEditorApp::HelpContext(helpTopic_); }

void TRecordEditor::ShowRecord(const TMercObj&) {}

void TRecordEditor::Browse(int step) {
  // The neighbour is looked up before anything is saved. At either end of the list the user gets a
  // beep and nothing is stored.
  const TMercObj* neighbour = AreaDoc->GetItem(nWhich_, nIndex + step, nullptr, 0);
  if (!neighbour) {
    Beep();
    return;
  }
  TransferData(tdGetData);
  // A refused value leaves nIndex and the shown record unchanged.
  if (!SaveTransfer()) return;
  nIndex += step;
  ShowRecord(*neighbour);
}
