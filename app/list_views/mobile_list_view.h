// The list view of an area's mobiles.
#pragma once

#include "app/list_views/area_list_view.h"

// Passes RecordKind::Mobiles to TAreaListView, so line i shows mobile i and only mobile notices
// change its lines.
class TMobileListView : public TAreaListView {
 public:
  static constexpr int kWhich = RecordKind::Mobiles;
  explicit TMobileListView(TAreaDocument& doc, TWindow* parent = nullptr) : TAreaListView(doc, parent, kWhich) {}
  ~TMobileListView() override = default;

  // Static, so the name is at hand without a view.
  static const char* StaticName() { return "Mobiles"; }
  const char* GetViewName() const override { return StaticName(); }
};
