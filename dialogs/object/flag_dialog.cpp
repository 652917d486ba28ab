/*
 * Shows the flags of one category as a multiple-selection list and lets the user define or purge
 * flags in the library the caller gave. The list is rebuilt from the library after every change,
 * and OK ORs the bit patterns of the selected lines into the caller's flags. Choosing a line
 * copies its pattern and meaning into the two edits, and typing in either edit makes Define Flag
 * the default button until a line is chosen again.
 */
#include "dialogs/object/flag_dialog.h"

#include "area/library/library.h"
#include "area/records/flag_text.h"
#include "dialogs/editor_app.h"
#include "dialogs/number_field.h"
#include "framework/gui/controls/edit.h"
#include "framework/gui/controls/list_box.h"

namespace {

// One buffer serves every flag dialog; the constructor clears it before binding it.
TFlagDialogXfer TFlagDialogData;

// A line's item data holds the flag's 32-bit pattern.
int32_t FlagOf(TItemData data) { return static_cast<int32_t>(static_cast<uint32_t>(data)); }

}  // namespace

// `flags` may be null: the list then starts from 0 and OK writes nothing back.
TFlagDialog::TFlagDialog(TWindow* parent, TLibrary* library, const char* category, int32_t* flags,
                         TAreaApp::currMode mode, TResId resource, TModule* module)
    : TDialog(parent, resource, module),
      m_pLibrary(library),
      strPrompt(category ? category : ""),
      m_pnFlags(flags),
      m_mode(mode) {
  FlagList = new TListBox(this, kFlagList);
  // The edit limits come from the buffer field sizes, 16 for the flag and 64 for the meaning.
  Flag = new TEdit(this, kFlag, sizeof TFlagDialogData.Flag);
  Meaning = new TEdit(this, kMeaning, sizeof TFlagDialogData.Meaning);
  TFlagDialogData.FlagList.Clear();
  TFlagDialogData.Flag[0] = '\0';
  TFlagDialogData.Meaning[0] = '\0';
  SetTransferBuffer(&TFlagDialogData);

  OnNotify(kFlagList, LBN_SELCHANGE, &TFlagDialog::CmFlagSelection);
  OnNotify(kFlag, EN_CHANGE, &TFlagDialog::CmFlagChanged);
  OnNotify(kMeaning, EN_CHANGE, &TFlagDialog::CmMeaningChanged);
  OnCommand(kDefFlag, &TFlagDialog::CmDefFlag);
  OnCommand(kPurgeFlag, &TFlagDialog::CmPurgeFlag);
  OnCommand(kHelp, &TFlagDialog::CmHelp);
}

void TFlagDialog::SetupWindow() {
  TDialog::SetupWindow();
  LoadFlags();
  // Once the list exists, the edits are filled from the line with the caret, if any.
  CmFlagSelection();
}

void TFlagDialog::LoadFlags() {
  FlagList->ClearList();
  if (m_pLibrary) m_pLibrary->LoadListBoxFromFlags(strPrompt.c_str(), FlagList, m_pnFlags ? *m_pnFlags : 0);
}

void TFlagDialog::CmFlagSelection() {
  int caret = FlagList->GetCaretIndex();
  if (caret >= 0) {
    TItemData data = FlagList->GetItemData(caret);
    // A line whose data is LB_ERR or the pattern -1 leaves the edits as they are.
    if (data != static_cast<TItemData>(LB_ERR) && FlagOf(data) != -1) {
      Flag->SetText(Flags2Str(m_mode, FlagOf(data)));
      Meaning->SetText(FlagList->GetString(caret));
    }
  }
  // Enter goes back to OK; typing in either edit (the two handlers below) makes Define Flag the
  // default instead.
  SetDefaultId(IDOK);
}

void TFlagDialog::CmFlagChanged() { SetDefaultId(kDefFlag); }

void TFlagDialog::CmMeaningChanged() { SetDefaultId(kDefFlag); }

bool TFlagDialog::FlagFits(const std::string& flag) {
  // A group past bit 31 would wrap into another flag's value.
  if (FlagTextFits(flag)) return true;
  arvel::RefuseNumber(*this, *Flag, flag, kFlagGroupBound);
  return false;
}

void TFlagDialog::CmDefFlag() {
  char meaning[64];
  char flag[32];
  Meaning->GetText(meaning, sizeof meaning);
  Flag->GetText(flag, sizeof flag);
  // A flag text that does not fit is refused, and nothing is added.
  if (!FlagFits(flag)) return;
  int32_t value = Str2Flag(flag);
  // A missing library counts as a failed add.
  if (!m_pLibrary || !m_pLibrary->AddFlag(strPrompt.c_str(), value, meaning)) {
    MessageBox("Could not add flag.", "Arvel", MB_OK | MB_ICONHAND);
    return;
  }
  // The list is rebuilt from the library, and the line with the caret is shown again.
  LoadFlags();
  CmFlagSelection();
}

void TFlagDialog::CmPurgeFlag() {
  char flag[32];
  Flag->GetText(flag, sizeof flag);
  if (!FlagFits(flag)) return;
  int32_t value = Str2Flag(flag);
  if (!m_pLibrary || !m_pLibrary->RemoveFlag(strPrompt.c_str(), value)) {
    MessageBox("Could not remove flag.", "Arvel", MB_OK | MB_ICONHAND);
    return;
  }
  LoadFlags();
  CmFlagSelection();
}

void TFlagDialog::CmOk() {
  int32_t flags = 0;
  for (int i = 0, count = FlagList->GetCount(); i < count; ++i)
    if (FlagList->GetSel(i)) flags |= FlagOf(FlagList->GetItemData(i));
  // The caller's flags change only here, on OK.
  if (m_pnFlags) *m_pnFlags = flags;
  TDialog::CmOk();
}

void TFlagDialog::CmHelp() { TEditorApp::HelpContext(kResId); }
