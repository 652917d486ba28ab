// Deleting one item with what goes along with it. Removed records stay
// alive (TakeOutOfList): notices, links and open dialogs may still reach
// them.
#include <algorithm>
#include <vector>

#include "area/area_document.h"
#include "area/items/list_changes.h"
#include "area/records/mob_reset.h"
#include "area/records/room.h"
#include "framework/core/services.h"

using arvel::lists::Send;
using arvel::lists::TakeOutResetLine;

namespace {

size_t CountOf(const TAreaDocument& doc, int nWhich) {
  switch (nWhich) {
    case RecordKind::Mobiles: return doc.TheMobiles.size();
    case RecordKind::Objects: return doc.TheObjects.size();
    case RecordKind::Rooms: return doc.TheRooms.size();
    case RecordKind::Helps: return doc.TheHelps.size();
    case RecordKind::Shops: return doc.TheShops.size();
    case RecordKind::Resets: return doc.TheResets.size();
    case RecordKind::MobResets: return doc.TheMobResets.size();
    default: return 0;
  }
}

// Every place besides TheResets that refers to a reset line lets go of it,
// so nothing in the area names a line that is no longer in it.
void ForgetResetLine(TAreaDocument& doc, const TReset* line) {
  for (TRoom* room : doc.TheRooms) {
    erase(room->ObjResets, line);
    erase(room->MobResets, line);
    if (room->RandomDoor == line) room->RandomDoor = nullptr;
    for (TExit& exit : room->exit) {
      if (exit.InitialPosition != line) continue;
      exit.InitialPosition = nullptr;
      exit.nInitialPosition = 3;
    }
  }
  for (TMobReset* reset : doc.TheMobResets) {
    erase(reset->Wields, line);
    erase(reset->Inventory, line);
  }
}

// A mobile reset's equipment lines leave TheResets, each with its notice.
void TakeOutEquipment(TAreaDocument& doc, const TMobReset& reset) {
  for (const TReset* line : reset.Wields) TakeOutResetLine(doc, line);
  for (const TReset* line : reset.Inventory) TakeOutResetLine(doc, line);
}

}  // namespace

bool TAreaDocument::DeleteItem(int nWhich, int index) {
  if (static_cast<unsigned>(index) >= CountOf(*this, nWhich)) return false;

  switch (nWhich) {
    case RecordKind::Rooms: {
      TRoom* room = TheRooms[static_cast<size_t>(index)];
      int16_t vnum = room->vnum;
      bool placed = std::any_of(TheMobResets.begin(), TheMobResets.end(),
                                [vnum](const TMobReset* reset) { return reset->arg3 == vnum; });
      if (placed &&
          Services().MessageBox(
              "Warning:  Editor will not automatically delete mobiles reset to this room.  Continue?", "ARVEL",
              MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
      SetDirty();
      for (TRoom* other : TheRooms)
        for (int door = 0; door < TRoom::nDirections; ++door)
          if (other->exit[door].vnum == vnum) other->is_exit[door] = 0;
      break;
    }
    case RecordKind::Resets: {
      SetDirty();
      TReset* line = TheResets[static_cast<size_t>(index)];
      auto* reset = dynamic_cast<TMobReset*>(line);
      // An 'M' line takes its mobile reset along: its equipment first.
      if (reset) TakeOutEquipment(*this, *reset);
      // Its room's MobResets among them.
      ForgetResetLine(*this, line);
      if (reset) {
        int at = GetIndexFromMobReset(reset);
        if (at >= 0) {
          TakeOutOfList(RecordKind::MobResets, at);
          Send(*this, vnAreaDelete, RecordKind::MobResets, at, reset);
        }
        // Equipment lines standing before it moved it up.
        index = GetIndexFromReset(reset);
      }
      break;
    }
    case RecordKind::MobResets: {
      SetDirty();
      TMobReset* reset = TheMobResets[static_cast<size_t>(index)];
      TakeOutEquipment(*this, *reset);
      // It leaves its room's MobResets (and whatever else names it).
      ForgetResetLine(*this, reset);
      TakeOutResetLine(*this, reset);
      TakeOutOfList(RecordKind::MobResets, index);
      Send(*this, vnAreaDelete, RecordKind::MobResets, index, reset);
      return true;
    }
    default:
      SetDirty();
      break;
  }
  const TMercObj* removed = TakeOutOfList(nWhich, index);
  Send(*this, vnAreaDelete, nWhich, index, removed);
  return true;
}
