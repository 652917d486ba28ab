#include "area/area_document.h"

#include "area/help_data.h"
#include "area/mob_reset.h"
#include "area/mobile.h"
#include "area/object.h"
#include "area/owned_list.h"
#include "area/room.h"
#include "area/shop_data.h"

using arvel::owned::DeleteAll;

const int16_t TAreaDocument::rev_dir[6] = {2, 3, 0, 1, 5, 4};

TAreaDocument::TAreaDocument(TDocument* parent) : TFileDocument(parent) { SetFileLimit(kAreaFileLimit); }

namespace {

// Moves the entry at `index` out of `list`; null when outside.
template <class Record>
Record* TakeAt(std::vector<Record*>& list, int index) {
  if (static_cast<unsigned>(index) >= list.size()) return nullptr;
  Record* record = list[static_cast<size_t>(index)];
  list.erase(list.begin() + index);
  return record;
}

}  // namespace

TAreaDocument::~TAreaDocument() {
  DeleteAll(TheHelps);
  DeleteAll(TheMobiles);
  DeleteAll(TheObjects);
  DeleteAll(TheRooms);
  DeleteAll(TheShops);
  // The mobile resets go with their 'M' lines.
  DeleteAll(TheResets);
  TheMobResets.clear();
  RemovedRecords.clear();
}

TMercObj* TAreaDocument::TakeOutOfList(int nWhich, int index) {
  TMercObj* record = nullptr;
  switch (nWhich) {
    case RecordKind::Mobiles:
      record = TakeAt(TheMobiles, index);
      MobileVnums.Invalidate();
      break;
    case RecordKind::Objects:
      record = TakeAt(TheObjects, index);
      ObjectVnums.Invalidate();
      break;
    case RecordKind::Rooms:
      record = TakeAt(TheRooms, index);
      RoomVnums.Invalidate();
      break;
    case RecordKind::Helps: record = TakeAt(TheHelps, index); break;
    case RecordKind::Shops: record = TakeAt(TheShops, index); break;
    case RecordKind::Resets: record = TakeAt(TheResets, index); break;
    case RecordKind::MobResets: return TakeAt(TheMobResets, index);
    default: return nullptr;
  }
  if (record) RemovedRecords.emplace_back(record);
  return record;
}
