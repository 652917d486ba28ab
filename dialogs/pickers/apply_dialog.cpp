/*
 * Offers the apply locations whose names don't begin with '(' and hands the chosen one back
 * through the caller's int. Every instance shares one file-level transfer buffer, which each
 * constructor clears and refills. CmOk, also reached by a double click, reads that buffer back.
 */
#include "dialogs/pickers/apply_dialog.h"

#include "dialogs/editor_app.h"
#include "framework/gui/controls/list_box.h"

namespace {
TApplyDialogXfer TApplyDialogData;
}

const char* const TApplyDialog::szNames[kNumLocations] = {
    "(*) None",
    "Strength",
    "Dexterity",
    "Intelligence",
    "Wisdom",
    "Constitution",
    "(*) Sex",
    "(*) Class",
    "(*) Level",
    "Age",
    "(*) Height",
    "(*) Weight",
    "Mana",
    "Hit points",
    "Moves",
    "(*) Gold",
    "(*) Experience",
    "Armor Class",
    "Hit roll",
    "Damage Roll",
    "(*) Save vs Paralysis",
    "(*) Save vs Rod",
    "(*) Save vs Petrification",
    "Save vs Breath",
    "Save vs Spell",
    "(*) Unknown34",
    "(*) Unknown35",
    "(*) Unknown36",
    "(*) Unknown37",
    "(*) Unknown38",
    "(*) Unknown39",
};

TApplyDialog::TApplyDialog(TWindow* parent, int* location, TResId resource, TModule* module)
    : TDialog(parent, resource, module), nLocation(location) {
  ApplyType = new TListBox(this, kApplyType);
  SetTransferBuffer(&TApplyDialogData);
  TApplyDialogData.ApplyType.Clear();
  // Each offered line carries its index in szNames, so skipped entries don't shift locations. For
  // example, Age is the sixth line offered but carries 9.
  for (int i = 0; i < kNumLocations; ++i)
    if (szNames[i][0] != '(') TApplyDialogData.ApplyType.AddStringItem(szNames[i], static_cast<TItemData>(i));

  OnNotify(kApplyType, LBN_DBLCLK, &TApplyDialog::CmOk);
  OnCommand(kHelp, &TApplyDialog::CmHelp);
}

void TApplyDialog::CmOk() {
  TransferData(tdGetData);
  const TListBoxData& list = TApplyDialogData.ApplyType;
  int sel = list.GetSelIndex();
  *nLocation = sel < 0 || static_cast<size_t>(sel) >= list.ItemDatas.size() ? -1 : static_cast<int>(list.ItemDatas[sel]);
  TDialog::CmOk();
}

void TApplyDialog::CmHelp() { TEditorApp::HelpContext(kResId); }
