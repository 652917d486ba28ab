// The list view of an area's mobile resets.
// A mobile-reset line is its 'M' reset line, which names the mobile and the
// room; deleting a reset line can take it out of the mobile resets: any delete notice,
// of whatever kind, refreshes every line, keeping the selection and the top line; so does an
// append or a modify of another kind.
#pragma once

#include "app/list_views/area_list_view.h"

class TMobResetListView : public TAreaListView {
 public:
  static constexpr int kWhich = RecordKind::MobResets;
  explicit TMobResetListView(TAreaDocument& doc, TWindow* parent = nullptr) : TAreaListView(doc, parent, kWhich) {}
  ~TMobResetListView() override = default;

  static const char* StaticName() { return "Mob Resets"; }
  const char* GetViewName() const override { return StaticName(); }
  bool VnDelete(const ChangeNotice& notice) override { return RefreshOnAnyDelete(notice); }
  bool VnAppend(const ChangeNotice& notice) override { return RefreshOnOtherAppend(notice); }
  bool VnModify(const ChangeNotice& notice) override { return RefreshOnOtherModify(notice); }
};
