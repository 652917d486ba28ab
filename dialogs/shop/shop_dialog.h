// The editor of one shop: its keeper, the five item types it trades in, its
// profits, hours and comment. It edits a copy and stores it through the
// document's ShopSave on OK. Opened by EditItem with the keeper free, and by
// the mobile editor with the keeper locked to that mobile.
#pragma once

#include <string>

#include "area/records/shop_data.h"
#include "dialogs/record_editor.h"
#include "dialogs/shop/shop_dialog_ids.h"
#include "framework/core/transfer_data.h"

class TComboBox;
class TEdit;

struct TShopDialogXfer {
  TComboBoxData Keeper;
  TComboBoxData Buy[5];
  char ProfitBuy[5];
  char ProfitSell[5];
  char OpenHour[3];
  char CloseHour[3];
  char Comment[255];
};

class TShopDialog : public TRecordEditor {
 public:
  using enum TShopDialogIds::Id;
  enum { kNumItemTypes = 34 };
  // The item types a shop may trade in, by item type number.
  static const char* const szItemTypes[kNumItemTypes];

  // `index` is the shop's index in the document's shops, -1 for a new one;
  // with `lockKeeper` 1 the keeper cannot be changed.
  TShopDialog(TWindow* parent, TAreaDocument& doc, TShopData* shop, int index, int lockKeeper,
              TResId resource = kResId, TModule* module = nullptr);
  ~TShopDialog() override;

  void SetupWindow() override;
  void CmKeeperChanged();

 protected:
  bool SaveTransfer() override;

  TShopData* TheShop;
  TShopData WorkShop;
  int fLockKeeper;
  TComboBox* Keeper;
  TComboBox* Buy[5];
  TEdit* ProfitBuy;
  TEdit* ProfitSell;
  TEdit* OpenHour;
  TEdit* CloseHour;
  TEdit* Comment;

 private:
  std::string shownComment_;  // the comment as shown, before its field's cut
  // Whether the comment shown is the dialog's own (the shop had none), and
  // the text its edit showed for it; it follows the keeper until typed over.
  bool commentMade_ = false;
  std::string madeText_;
};

// Opens kind Shops of EditItem in TShopDialog with the keeper free.
void RegisterShopEditor();
