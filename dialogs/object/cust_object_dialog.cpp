/*
 * Edits one object type's definition in a library. The constructor makes five rows of controls and
 * fills the file-scope transfer buffer from the library: the prompt, one checked kind button per
 * row, and the numeric type. It binds each row's handlers through arrays indexed by row. Any
 * prompt edit or kind click runs UpdateDictionary for that row, which writes straight to the
 * library. OK checks only the numeric type, refusing a number out of range or one that another
 * type owns.
 */
#include "dialogs/object/cust_object_dialog.h"

#include "area/library/library.h"
#include "area/library/type_data.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "dialogs/number_field.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/gui/controls/button.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/radio_button.h"
#include "framework/gui/controls/static.h"

namespace {
TCustObjectDialogXfer TCustObjectDialogData;
}

TCustObjectDialog::TCustObjectDialog(TWindow* parent, std::string& type, TLibrary& library, TResId resource,
                                     TModule* module)
    : TDialog(parent, resource, module), m_strType(type), m_Library(&library) {
  for (int i = 0; i < kNumSlots; ++i)
    m_EditPrompt[i] = new TEdit(this, kEditPrompt0 + i, sizeof TCustObjectDialogData.EditPrompt[i]);
  for (int i = 0; i < kNumSlots; ++i) m_StaticPrompt[i] = new TStatic(this, kStaticPrompt0 + i);
  for (int i = 0; i < kNumSlots; ++i) m_Flag[i] = new TRadioButton(this, kFlag0 + i);
  for (int i = 0; i < kNumSlots; ++i) m_List[i] = new TRadioButton(this, kList0 + i);
  for (int i = 0; i < kNumSlots; ++i) m_Word[i] = new TRadioButton(this, kWord0 + i);
  for (int i = 0; i < kNumSlots; ++i) m_AddFlag[i] = new TButton(this, kAddFlag0 + i);
  m_ObjName = new TStatic(this, kObjName);
  m_ObjIcon = new TStatic(this, kObjIcon);
  m_MercType = new TEdit(this, kMercType, sizeof TCustObjectDialogData.MercType);
  SetTransferBuffer(&TCustObjectDialogData);

  TCustObjectDialogXfer& x = TCustObjectDialogData;
  for (int i = 0; i < kNumSlots; ++i) {
    arvel::CopyBounded(x.EditPrompt[i], sizeof x.EditPrompt[i], m_Library->GetPromptText(m_strType, i));
    int kind = m_Library->GetTypeInfo(m_strType, i);
    // At most one of the three is set; any other kind leaves the row with none checked.
    x.Flag[i] = kind == FLAG_TYPE;
    x.Word[i] = kind == WORD_TYPE;
    x.List[i] = kind == LIST_TYPE;
  }
  // A type without a library entry shows an empty number field.
  if (const TTypeData* entry = m_Library->GetTypeEntry(m_strType))
    arvel::NumberToField(x.MercType, entry->nMercType);
  else
    arvel::ToField(x.MercType, "");

  using D = TCustObjectDialog;
  using Handler = void (D::*)();
  // Entry i is row i's handler: CmChangedPrompt3, at index 2, updates row 2.
  const Handler prompts[kNumSlots] = {&D::CmChangedPrompt1, &D::CmChangedPrompt2, &D::CmChangedPrompt3,
                                      &D::CmChangedPrompt4, &D::CmChangedPrompt5};
  const Handler flags[kNumSlots] = {&D::CmClickedFlag1, &D::CmClickedFlag2, &D::CmClickedFlag3, &D::CmClickedFlag4,
                                    &D::CmClickedFlag5};
  const Handler lists[kNumSlots] = {&D::CmClickedList1, &D::CmClickedList2, &D::CmClickedList3, &D::CmClickedList4,
                                    &D::CmClickedList5};
  const Handler words[kNumSlots] = {&D::CmClickedWord1, &D::CmClickedWord2, &D::CmClickedWord3, &D::CmClickedWord4,
                                    &D::CmClickedWord5};
  for (int i = 0; i < kNumSlots; ++i) {
    OnNotify(kEditPrompt0 + i, EN_CHANGE, prompts[i]);
    OnCommand(kFlag0 + i, flags[i]);
    OnCommand(kList0 + i, lists[i]);
    OnCommand(kWord0 + i, words[i]);
    // All rows share one add handler and one remove handler.
    OnCommand(kAddFlag0 + i, &D::CmAddFlag);
    OnCommand(kRemFlag0 + i, &D::CmRemFlag);
  }
  OnCommand(kHelp, &D::CmHelp);
}

void TCustObjectDialog::SetupWindow() {
  TDialog::SetupWindow();
  m_ObjName->SetText(m_strType);
  for (int i = 0; i < kNumSlots; ++i) {
    m_StaticPrompt[i]->SetText(m_EditPrompt[i]->GetText());
    // Add Flag is usable only on rows of the flag kind; UpdateDictionary keeps this true as kinds
    // change.
    m_AddFlag[i]->EnableWindow(m_Flag[i]->GetCheck() == BF_CHECKED);
  }
}

void TCustObjectDialog::UpdateDictionary(int i) {
  // The same 32 bytes as the edit's limit, so the whole prompt fits.
  char prompt[32];
  m_EditPrompt[i]->GetText(prompt, sizeof prompt);
  m_StaticPrompt[i]->SetText(prompt);
  // -1 when no kind button is checked; Flag is tested before Word and List.
  int kind = -1;
  if (m_Flag[i]->GetCheck() == BF_CHECKED)
    kind = FLAG_TYPE;
  else if (m_Word[i]->GetCheck() == BF_CHECKED)
    kind = WORD_TYPE;
  else if (m_List[i]->GetCheck() == BF_CHECKED)
    kind = LIST_TYPE;
  m_AddFlag[i]->EnableWindow(kind == FLAG_TYPE);
  m_Library->SetTypeInfo(m_strType, i, prompt, kind);
}

void TCustObjectDialog::CmOk() {
  // Refreshes the transfer buffer from the controls before the number is read.
  TransferData(tdGetData);
  if (TTypeData* entry = m_Library->GetTypeEntry(m_strType)) {
    // A stored number may be longer than the edit's typing limit, so a
    // typed one can still pass what the number holds.
    std::string typed = arvel::FieldText(TCustObjectDialogData.MercType);
    if (!arvel::LeadingNumberFits(*this, *m_MercType, typed, kShortBound)) return;
    auto number = static_cast<int16_t>(arvel::AtoLExact(typed));
    // An unchanged number skips the owner check below and leaves the library unmarked.
    if (number != entry->nMercType) {
      // Area files carry the number only: a number two types share would
      // read back as the other type.
      const std::string& owner = m_Library->GetStringFromType(number);
      // An empty name means no type has the number yet.
      if (!owner.empty() && owner != m_strType) {
        MessageBox(arvel::StrFormat("The type %s already has the number %d.", owner.c_str(), number).c_str(),
                   "ARVEL", MB_OK | MB_ICONSTOP);
        // Returning before TDialog::CmOk keeps the dialog open for another try; a type with no
        // entry skips every check and closes.
        return;
      }
      entry->nMercType = number;
      // Marks the library as changed.
      m_Library->m_fDirty = 1;
    }
  }
  TDialog::CmOk();
}

void TCustObjectDialog::CmAddFlag() {
  // Every row's Add Flag button reaches this handler, so it cannot tell which row was clicked; it
  // only beeps and shows a note.
  Services().MessageBeep(MB_ICONASTERISK);
  MessageBox("This will bring up a list of valid flags for this value", "Arvel", MB_OK | MB_ICONINFORMATION);
}

void TCustObjectDialog::CmRemFlag() {
  Services().MessageBeep(MB_ICONASTERISK);
  MessageBox("This will bring up a list of flags for this value", "Arvel", MB_OK | MB_ICONINFORMATION);
}

void TCustObjectDialog::CmHelp() { TEditorApp::HelpContext(kResId); }
