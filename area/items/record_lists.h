// The one place that maps a record kind to the document's list of it: every
// operation on "the list of kind nWhich" goes through VisitList, and every
// look-up by index through RecordAt.
#pragma once

#include <algorithm>
#include <optional>

#include "area/area_document.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"

namespace arvel::lists {

// Calls `visit` with the list of kind `nWhich` (a TRecordList<Record> or, for
// MobResets, the vector of TMobReset*) and gives back what it returns; no
// value for a number that is no record kind.
template <class Result, class Doc, class Visit>
std::optional<Result> VisitList(Doc& doc, int nWhich, Visit&& visit) {
  switch (nWhich) {
    case RecordKind::Mobiles: return visit(doc.TheMobiles);
    case RecordKind::Objects: return visit(doc.TheObjects);
    case RecordKind::Rooms: return visit(doc.TheRooms);
    case RecordKind::Helps: return visit(doc.TheHelps);
    case RecordKind::Shops: return visit(doc.TheShops);
    case RecordKind::Resets: return visit(doc.TheResets);
    case RecordKind::MobResets: return visit(doc.TheMobResets);
    default: return std::nullopt;
  }
}

// The record at `index`; null outside the list (a negative index included).
template <class List>
auto RecordAt(const List& list, int index) -> typename List::value_type {
  if (static_cast<unsigned>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)];
}

// Where that very record stands in the list; -1 when it is not there.
template <class List>
int IndexIn(const List& list, const void* record) {
  auto found = std::find(list.begin(), list.end(), record);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace arvel::lists
