/*
 * Edits one shop in a working copy of its record and stores it through the document's ShopSave
 * only when SaveTransfer accepts the input. The constructor creates the control objects, binds
 * them to one file-level transfer buffer and fills that buffer from the copy. SetupWindow then
 * shows the buffer, locks the keeper when asked and records the text of the dialog's own comment.
 * CmKeeperChanged lets that comment follow a new keeper. SaveTransfer reads the buffer back and
 * checks all four numbers before storing any, and RegisterShopEditor makes this the editor for
 * shop records.
 */
#include "dialogs/shop/shop_dialog.h"

#include "area/area_document.h"
#include "area/items/editor_registry.h"
#include "area/records/mobile.h"
#include "dialogs/editor_app.h"
#include "dialogs/field_text.h"
#include "dialogs/number_field.h"
#include "framework/core/text.h"
#include "framework/gui/controls/combo_box.h"
#include "framework/gui/controls/edit.h"

// Keeps the template's Help id and TRecordEditor::kHelpButton equal; the build fails if they drift
// apart.
static_assert(TShopDialog::kHelp == TRecordEditor::kHelpButton);

namespace {
// A single buffer for the file: each constructor refills it and SaveTransfer reads it back.
TShopDialogXfer TShopDialogData;
}

const char* const TShopDialog::szItemTypes[kNumItemTypes] = {
    "[none]",         "lights",       "scrolls",       "wands",        "staves",     "weapons",
    "(*) unused",     "(*) unused",   "treasure",      "armor",        "potion",     "(*) clothing",
    "furniture",      "trash",        "(*) unused",    "containers",   "(*) unused", "drinks",
    "keys",           "food",         "(*) gold",      "(*) unused",   "boats",      "npc corpses",
    "player corpses", "(*) fountains", "pills",        "(*) unused",   "(*) maps",   "(*) portals",
    "(*) warpstones", "(*) unused",   "(*) gems",      "(*) jewelry",
};

TShopDialog::TShopDialog(TWindow* parent, TAreaDocument& doc, TShopData* shop, int index, int lockKeeper,
                         TResId resource, TModule* module)
    : TRecordEditor(parent, doc, RecordKind::Shops, index, resource, kResId, module),
      TheShop(shop),
      WorkShop(*shop),
      fLockKeeper(lockKeeper) {
  Keeper = new TComboBox(this, kKeeper);
  for (int i = 0; i < 5; ++i) Buy[i] = new TComboBox(this, kBuy + i);
  ProfitBuy = new TEdit(this, kProfitBuy, sizeof TShopDialogData.ProfitBuy);
  ProfitSell = new TEdit(this, kProfitSell, sizeof TShopDialogData.ProfitSell);
  OpenHour = new TEdit(this, kOpenHour, sizeof TShopDialogData.OpenHour);
  CloseHour = new TEdit(this, kCloseHour, sizeof TShopDialogData.CloseHour);
  Comment = new TEdit(this, kComment, sizeof TShopDialogData.Comment);
  SetTransferBuffer(&TShopDialogData);

  TShopDialogXfer& x = TShopDialogData;
  x.Keeper.Clear();
  AreaDoc->MobilesToCombo(x.Keeper, WorkShop.keeper);
  arvel::NumberToField(x.ProfitBuy, WorkShop.profit_buy);
  arvel::NumberToField(x.ProfitSell, WorkShop.profit_sell);
  arvel::NumberToField(x.OpenHour, WorkShop.open_hour);
  arvel::NumberToField(x.CloseHour, WorkShop.close_hour);
  for (int i = 0; i < 5; ++i) {
    x.Buy[i].Clear();
    // Each list holds every type in type-number order, with the type number as its item data, so a
    // line's index equals its type; SaveTransfer stores the selected index as buy_type for this
    // reason.
    for (int type = 0; type < kNumItemTypes; ++type)
      x.Buy[i].AddStringItem(szItemTypes[type], static_cast<TItemData>(type), type == WorkShop.buy_type[i]);
  }
  // With no stored comment, the keeper's short description on one line is offered instead, or a
  // placeholder when the document has no mobile of that vnum.
  commentMade_ = WorkShop.comment.empty();
  if (!WorkShop.comment.empty()) {
    shownComment_ = arvel::SkipLeadingBlanks(WorkShop.comment);
  } else if (const TMobile* keeper = AreaDoc->get_mob_index(WorkShop.keeper)) {
    shownComment_ = arvel::OneLine(keeper->short_descr);
  } else {
    shownComment_ = "(mobile is from another zone)";
  }
  arvel::ToField(x.Comment, shownComment_);

  OnNotify(kKeeper, CBN_SELCHANGE, &TShopDialog::CmKeeperChanged);
}

TShopDialog::~TShopDialog() = default;

void TShopDialog::SetupWindow() {
  TDialog::SetupWindow();
  if (fLockKeeper == 1) Keeper->EnableWindow(false);
  // Read back from the edit after setup, so it is the text as the field cut it rather than
  // shownComment_; CmKeeperChanged compares the edit against this to tell whether the user has
  // typed over it.
  if (commentMade_) madeText_ = Comment->GetText();
}

void TShopDialog::CmKeeperChanged() {
  if (!commentMade_ || Comment->GetText() != madeText_) return;  // the user's own comment stays
  int sel = Keeper->GetSelIndex();
  const TMobile* keeper = sel >= 0 ? AreaDoc->get_mob_index(ItemDataVnum(Keeper->GetItemData(sel))) : nullptr;
  if (!keeper) return;
  shownComment_ = keeper->short_descr;
  Comment->SetText(shownComment_);
  madeText_ = Comment->GetText();
}

bool TShopDialog::SaveTransfer() {
  const TShopDialogXfer& x = TShopDialogData;
  // A stored number may be longer than its edit's typing limit, so a typed
  // one can still pass what its field holds.
  struct NumberEdit {
    TEdit* edit;
    std::string text;
    int16_t& field;
  };
  const NumberEdit numbers[] = {{ProfitBuy, arvel::FieldText(x.ProfitBuy), WorkShop.profit_buy},
                                {ProfitSell, arvel::FieldText(x.ProfitSell), WorkShop.profit_sell},
                                {OpenHour, arvel::FieldText(x.OpenHour), WorkShop.open_hour},
                                {CloseHour, arvel::FieldText(x.CloseHour), WorkShop.close_hour}};
  // All four are checked before any is stored, so a refused value leaves WorkShop untouched and
  // nothing is saved.
  for (const NumberEdit& n : numbers)
    if (!arvel::LeadingNumberFits(*this, *n.edit, n.text, kShortBound)) return false;
  for (const NumberEdit& n : numbers) n.field = static_cast<int16_t>(arvel::AtoLExact(n.text));
  // The index is also checked against ItemDatas, so a selection beyond the stored item data is
  // ignored.
  if (int sel = x.Keeper.GetSelIndex(); sel >= 0 && static_cast<size_t>(sel) < x.Keeper.ItemDatas.size())
    WorkShop.keeper = ItemDataVnum(x.Keeper.ItemDatas[sel]);
  for (int i = 0; i < 5; ++i)
    if (int sel = x.Buy[i].GetSelIndex(); sel >= 0) WorkShop.buy_type[i] = static_cast<int16_t>(sel);
  WorkShop.comment = arvel::FieldText(x.Comment);
  AreaDoc->ShopSave(WorkShop, nIndex);
  return true;
}

void RegisterShopEditor() {
  RegisterEditor(RecordKind::Shops, [](TAreaDocument& doc, int index, TMercObj* record) {
    // Lock flag 0 leaves the keeper free, and the registry gets Execute's return value.
    TShopDialog dialog(TEditorApp::EditorParent(), doc, static_cast<TShopData*>(record), index, 0);
    return dialog.Execute();
  });
}
