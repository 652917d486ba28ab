// The list view of an area's help entries.
#pragma once

#include "app/list_views/area_list_view.h"

// Passes RecordKind::Helps to TAreaListView, so line i shows help record i and only help notices
// change its lines.
class THelpListView : public TAreaListView {
 public:
  static constexpr int kWhich = RecordKind::Helps;
  explicit THelpListView(TAreaDocument& doc, TWindow* parent = nullptr) : TAreaListView(doc, parent, kWhich) {}
  ~THelpListView() override = default;

  // Static, so the name is at hand without a view.
  static const char* StaticName() { return "Helps"; }
  const char* GetViewName() const override { return StaticName(); }
};
