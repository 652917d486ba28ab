// The list view of an area's rooms.
#pragma once

#include "app/list_views/area_list_view.h"

// Passes RecordKind::Rooms to TAreaListView, so line i shows room i and only room notices change
// its lines.
class TRoomListView : public TAreaListView {
 public:
  static constexpr int kWhich = RecordKind::Rooms;
  explicit TRoomListView(TAreaDocument& doc, TWindow* parent = nullptr) : TAreaListView(doc, parent, kWhich) {}
  ~TRoomListView() override = default;

  // Static, so the name is at hand without a view.
  static const char* StaticName() { return "Rooms"; }
  const char* GetViewName() const override { return StaticName(); }
};
