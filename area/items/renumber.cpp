// Renumbering the rooms, mobiles and objects of an area from a new start,
// with every reference inside the area that names them.
//
// New numbers go into new_vnum first; references are rewritten by looking
// records up under their old vnums, and only the last step moves new_vnum
// into vnum. So old and new ranges may overlap.
#include <algorithm>
#include <unordered_set>

#include "area/area_document.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/reset.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "framework/core/services.h"
#include "framework/core/text.h"

namespace {

constexpr int32_t kHighestVnum = 32767;

// Numbers the records of one list from `start` on; returns the next number.
template <class Record>
int16_t Number(const std::vector<Record*>& list, int16_t start) {
  int32_t vnum = start;
  for (Record* record : list) record->new_vnum = static_cast<int16_t>(vnum++);
  return static_cast<int16_t>(vnum);
}

// The field names a record that `find` finds in this area: it takes that
// record's new number.
template <class Find>
void Rewrite(int16_t& field, Find find) {
  if (auto* record = find(field)) field = record->new_vnum;
}

}  // namespace

bool TAreaDocument::Renumber(int16_t start) {
  if (!EnsureOpen()) return false;
  size_t most = std::max({TheRooms.size(), TheMobiles.size(), TheObjects.size()});
  // The new vnums must stay record vnums: 1 to 32767, never wrapping into
  // numbers that end a section or repeat.
  if (start < 1 || (most > 0 && static_cast<int64_t>(start) + static_cast<int64_t>(most) - 1 > kHighestVnum)) {
    Services().MessageBox(
        arvel::StrFormat("Cannot renumber from %d: the new vnums must lie from 1 to 32767, and this area needs %d "
                         "consecutive vnums (%d rooms, %d mobiles, %d objects).",
                         start, static_cast<int>(most), static_cast<int>(TheRooms.size()),
                         static_cast<int>(TheMobiles.size()), static_cast<int>(TheObjects.size())),
        "ARVEL", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }

  nNextRoomVNum = Number(TheRooms, start);
  nNextMobVNum = Number(TheMobiles, start);
  nNextObjVNum = Number(TheObjects, start);

  auto room = [this](int16_t vnum) { return get_room_index(vnum); };
  auto mobile = [this](int16_t vnum) { return get_mob_index(vnum); };
  auto object = [this](int16_t vnum) { return get_obj_index(vnum); };

  // Only a destination that is a room of this area has a new number.
  std::unordered_set<const TRoom*> rooms(TheRooms.begin(), TheRooms.end());
  for (TRoom* from : TheRooms) {
    for (int door = 0; door < TRoom::nDirections; ++door) {
      if (!from->is_exit[door]) continue;
      TExit& exit = from->exit[door];
      if (!exit.to_room || !rooms.count(exit.to_room)) continue;
      exit.vnum = exit.to_room->new_vnum;
      if (exit.key > 0) Rewrite(exit.key, object);
    }
  }

  for (TReset* line : TheResets) {
    switch (line->command) {
      case 'D':
      case 'R': Rewrite(line->arg1, room); break;
      case 'E':
      case 'G': Rewrite(line->arg1, object); break;
      case 'M':
        Rewrite(line->arg1, mobile);
        Rewrite(line->arg3, room);
        break;
      case 'O':
        Rewrite(line->arg1, object);
        Rewrite(line->arg3, room);
        break;
      case 'P':
        Rewrite(line->arg1, object);
        Rewrite(line->arg3, object);
        break;
      default: break;
    }
  }

  for (TShopData* shop : TheShops) Rewrite(shop->keeper, mobile);

  for (TRoom* r : TheRooms) r->vnum = r->new_vnum;
  for (TMobile* m : TheMobiles) m->vnum = m->new_vnum;
  for (TObject* o : TheObjects) o->vnum = o->new_vnum;
  VnumsChanged();

  SetDirty();
  // The framework's revert: every view reloads all its lines.
  NotifyViews(vnRevert, nullptr);
  return true;
}
