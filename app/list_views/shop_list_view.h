// The list view of an area's shops.
// A shop line shows its keeper's mobile line: any delete notice,
// of whatever kind, refreshes every line, keeping the selection and the top line; so does an
// append or a modify of another kind.
#pragma once

#include "app/list_views/area_list_view.h"

class TShopListView : public TAreaListView {
 public:
  static constexpr int kWhich = RecordKind::Shops;
  explicit TShopListView(TAreaDocument& doc, TWindow* parent = nullptr) : TAreaListView(doc, parent, kWhich) {}
  ~TShopListView() override = default;

  static const char* StaticName() { return "Shops"; }
  const char* GetViewName() const override { return StaticName(); }
  bool VnDelete(const ChangeNotice& notice) override { return RefreshOnAnyDelete(notice); }
  bool VnAppend(const ChangeNotice& notice) override { return RefreshOnOtherAppend(notice); }
  bool VnModify(const ChangeNotice& notice) override { return RefreshOnOtherModify(notice); }
};
