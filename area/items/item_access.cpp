// Reading the area item by item: records by kind and index, indexes of
// records, shops by keeper, next free vnums and the list fillers of the
// editor dialogs.
#include <algorithm>
#include <vector>

#include "area/area_document.h"
#include "area/items/record_lists.h"
#include "framework/core/text.h"
#include "framework/core/txowl.h"

using arvel::lists::IndexIn;
using arvel::lists::RecordAt;
using arvel::lists::VisitList;

namespace {

// The entry text of a filler: the record's list line.
std::string LineOf(const TMercObj& record) {
  // Zero-filled, so the text is empty when GetName writes nothing.
  char line[1024] = {};
  record.GetName(line, sizeof line);
  return line;
}

constexpr int16_t kHighestVnum = 32767;

// The next vnum from the counter on that `taken` does not name, from 1 when
// the counter is below 1, and after 32767 on from 1 again; 0 when every vnum
// is taken. The counter keeps the answer.
template <class Taken>
int16_t NextFree(int16_t& counter, Taken taken) {
  // Counting in 32 bits lets the step past 32767 wrap to 1 without int16_t overflow. The search
  // starts at the counter itself, so a vnum handed out but never stored is offered again. Example:
  // counter 32766, with 32766 and 32767 taken and 1 free, tries 32766, then 32767, then 1, and
  // stores 1 in the counter.
  int32_t first = counter < 1 ? 1 : counter;
  int32_t vnum = first;
  do {
    if (!taken(static_cast<int16_t>(vnum))) {
      counter = static_cast<int16_t>(vnum);
      return counter;
    }
    vnum = vnum == kHighestVnum ? 1 : vnum + 1;
  } while (vnum != first);
  return 0;
}

}  // namespace

const TMercObj* TAreaDocument::GetItem(int nWhich, int index, char* buffer, int length) {
  // An empty result means nWhich names no list; otherwise it holds the record at index as RecordAt
  // finds it.
  auto found = VisitList<const TMercObj*>(*this, nWhich, [index](const auto& list) -> const TMercObj* {
    return RecordAt(list, index);
  });
  if (!found) throw TXOwl("GetVNumIndex(): Bad nWhich");
  const TMercObj* record = *found;
  // The name is written only for a record found and a buffer given; a null record leaves the
  // buffer untouched.
  if (record && buffer) record->GetName(buffer, length);
  return record;
}

TMobile* TAreaDocument::GetMobileFromIndex(int index) const { return RecordAt(TheMobiles, index); }
TObject* TAreaDocument::GetObjectFromIndex(int index) const { return RecordAt(TheObjects, index); }
TRoom* TAreaDocument::GetRoomFromIndex(int index) const { return RecordAt(TheRooms, index); }
const TMobReset* TAreaDocument::GetMobResetFromIndex(int index) const { return RecordAt(TheMobResets, index); }
TMobReset* TAreaDocument::GetMobReset(int index) const { return RecordAt(TheMobResets, index); }

// A null argument gives -1 without searching the list.
int TAreaDocument::GetIndexFromRoom(const TRoom* room) const { return room ? IndexIn(TheRooms, room) : -1; }

int TAreaDocument::GetIndexFromMobReset(const TMobReset* reset) const {
  return reset ? IndexIn(TheMobResets, reset) : -1;
}

int TAreaDocument::GetIndexFromReset(const TReset* reset) const { return reset ? IndexIn(TheResets, reset) : -1; }

// Returns -1 when the document cannot be opened or no shop has this keeper; with several shops for
// one keeper, the first in list order wins.
int TAreaDocument::GetShopIndexFromMobileVNum(int16_t vnum) {
  if (!EnsureOpen()) return -1;
  for (size_t i = 0; i < TheShops.size(); ++i)
    if (TheShops[i]->keeper == vnum) return static_cast<int>(i);
  return -1;
}

int16_t TAreaDocument::NextMobVnum() {
  if (!EnsureOpen()) return 0;
  // Every candidate is tested through get_mob_index, so the counter moves only to a vnum that no
  // mobile in the list holds.
  return NextFree(nNextMobVNum, [this](int16_t vnum) { return get_mob_index(vnum) != nullptr; });
}

int16_t TAreaDocument::NextObjVnum() {
  if (!EnsureOpen()) return 0;
  return NextFree(nNextObjVNum, [this](int16_t vnum) { return get_obj_index(vnum) != nullptr; });
}

int16_t TAreaDocument::NextRoomVnum() {
  if (!EnsureOpen()) return 0;
  return NextFree(nNextRoomVNum, [this](int16_t vnum) { return get_room_index(vnum) != nullptr; });
}

// Each entry carries its vnum as item data, and its select flag is set when the vnum equals
// select.
void TAreaDocument::MobilesToCombo(TComboBoxData& data, int16_t select) {
  for (const TMobile* mobile : TheMobiles)
    data.AddStringItem(LineOf(*mobile), VnumItemData(mobile->vnum), mobile->vnum == select);
}

void TAreaDocument::RoomsToCombo(TComboBoxData& data, int16_t select) {
  for (const TRoom* room : TheRooms)
    data.AddStringItem(LineOf(*room), VnumItemData(room->vnum), room->vnum == select);
}

// Only objects sharing at least one bit with wearMask are listed, so a mask of 0 lists none.
void TAreaDocument::ObjectsToComboWear(TComboBoxData& data, int32_t wearMask, int16_t select) {
  for (const TObject* object : TheObjects)
    if (object->wear_flags & wearMask)
      data.AddStringItem(LineOf(*object), VnumItemData(object->vnum), object->vnum == select);
}

void TAreaDocument::ObjectsToComboType(TComboBoxData& data, int16_t itemType, int16_t select) {
  for (const TObject* object : TheObjects)
    if (object->item_type == itemType)
      data.AddStringItem(LineOf(*object), VnumItemData(object->vnum), object->vnum == select);
}

void TAreaDocument::ObjectsToList(TListBoxData& data) {
  for (const TObject* object : TheObjects) data.AddStringItem(LineOf(*object), VnumItemData(object->vnum), false);
}

// Gives one entry per mobile reset of mobVnum, in TheMobResets order, with the reset itself as
// item data; only the first entry is passed as selected.
void TAreaDocument::RoomsToList(TListBoxData& data, int16_t mobVnum) {
  bool first = true;
  for (TMobReset* reset : TheMobResets) {
    if (reset->arg1 != mobVnum) continue;
    const TRoom* room = get_room_index(reset->arg3);
    // A room that is not in the area shows as its number, for example #3001.
    std::string text = room ? LineOf(*room) : arvel::StrFormat("#%d", reset->arg3);
    data.AddStringItem(text, reinterpret_cast<TItemData>(reset), first);
    first = false;
  }
}
