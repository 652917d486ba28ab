// The list view of an area's objects.
#pragma once

#include "app/list_views/area_list_view.h"

// Passes RecordKind::Objects to TAreaListView, so line i shows object i and only object notices
// change its lines.
class TObjectListView : public TAreaListView {
 public:
  static constexpr int kWhich = RecordKind::Objects;
  explicit TObjectListView(TAreaDocument& doc, TWindow* parent = nullptr) : TAreaListView(doc, parent, kWhich) {}
  ~TObjectListView() override = default;

  // Static, so the name is at hand without a view.
  static const char* StaticName() { return "Objects"; }
  const char* GetViewName() const override { return StaticName(); }
};
