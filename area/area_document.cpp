/*
 * Defines the reverse-direction table, a destructor that frees every owned list, and
 * TakeOutOfList, which moves a taken record into RemovedRecords so that it stays alive until the
 * document goes.
 */
#include "area/area_document.h"

#include "area/items/record_lists.h"

const int16_t TAreaDocument::rev_dir[6] = {2, 3, 0, 1, 5, 4};

TAreaDocument::TAreaDocument(TDocument* parent) : TFileDocument(parent) { SetFileLimit(kAreaFileLimit); }

// List by list in this order; the mobile resets go with their 'M' lines.
TAreaDocument::~TAreaDocument() {
  using arvel::owned::DeleteAll;
  DeleteAll(TheHelps);
  DeleteAll(TheMobiles);
  DeleteAll(TheObjects);
  DeleteAll(TheRooms);
  DeleteAll(TheShops);
  TheMobResets.clear();
  DeleteAll(TheResets);
  RemovedRecords.clear();
}

TMercObj* TAreaDocument::TakeOutOfList(int nWhich, int index) {
  auto taken = arvel::lists::VisitList<TMercObj*>(*this, nWhich, [index](auto& list) -> TMercObj* {
    auto* record = arvel::lists::RecordAt(list, index);
    if (record) list.erase(list.begin() + index);
    return record;
  });
  // VisitList gives an empty optional for a number that is no record kind, which then gives null,
  // as an index outside the list does.
  TMercObj* record = taken.value_or(nullptr);
  if (!record) return nullptr;
  // The vnum index of the kind whose list lost a record is invalidated.
  if (nWhich == RecordKind::Mobiles) MobileVnums.Invalidate();
  if (nWhich == RecordKind::Objects) ObjectVnums.Invalidate();
  if (nWhich == RecordKind::Rooms) RoomVnums.Invalidate();
  // MobResets only refers: its record stays in TheResets.
  if (nWhich != RecordKind::MobResets) RemovedRecords.emplace_back(record);
  return record;
}
