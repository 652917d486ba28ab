// The list view of an area's reset lines.
// Reset lines name mobiles, objects and rooms, and deleting a mobile reset
// takes its lines out of the resets: any delete notice,
// of whatever kind, refreshes every line, keeping the selection and the top line; so does an
// append or a modify of another kind.
#pragma once

#include "app/list_views/area_list_view.h"

class TResetListView : public TAreaListView {
 public:
  static constexpr int kWhich = RecordKind::Resets;
  explicit TResetListView(TAreaDocument& doc, TWindow* parent = nullptr) : TAreaListView(doc, parent, kWhich) {}
  ~TResetListView() override = default;

  static const char* StaticName() { return "Resets"; }
  const char* GetViewName() const override { return StaticName(); }
  bool VnDelete(const ChangeNotice& notice) override { return RefreshOnAnyDelete(notice); }
  bool VnAppend(const ChangeNotice& notice) override { return RefreshOnOtherAppend(notice); }
  bool VnModify(const ChangeNotice& notice) override { return RefreshOnOtherModify(notice); }
};
