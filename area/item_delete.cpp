// Deleting one item with what goes along with it. Removed records stay
// alive (TakeOutOfList): notices, links and open dialogs may still reach
// them.
#include <algorithm>
#include <vector>

#include "area/area_document.h"
#include "area/list_changes.h"
#include "area/mob_reset.h"
#include "area/room.h"
#include "framework/core/services.h"

using arvel::lists::Send;
using arvel::lists::TakeOutResetLine;

namespace {

size_t CountOf(const TAreaDocument& doc, int nWhich) {
  switch (nWhich) {
    case 0: return doc.TheMobiles.size();
    case 1: return doc.TheObjects.size();
    case 2: return doc.TheRooms.size();
    case 3: return doc.TheHelps.size();
    case 4: return doc.TheShops.size();
    case 5: return doc.TheResets.size();
    case 6: return doc.TheMobResets.size();
    default: return 0;
  }
}

// Every place besides TheResets that refers to a reset line lets go of it,
// so nothing in the area names a line that is no longer in it.
void ForgetResetLine(TAreaDocument& doc, const TReset* line) {
  for (TRoom* room : doc.TheRooms) {
    std::erase(room->ObjResets, line);
    std::erase(room->MobResets, line);
    if (room->RandomDoor == line) room->RandomDoor = nullptr;
    for (TExit& exit : room->exit) {
      if (exit.InitialPosition != line) continue;
      exit.InitialPosition = nullptr;
      exit.nInitialPosition = 3;
    }
  }
  for (TMobReset* reset : doc.TheMobResets) {
    std::erase(reset->Wields, line);
    std::erase(reset->Inventory, line);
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
    case 2: {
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
    case 5: {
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
          TakeOutOfList(6, at);
          Send(*this, vnAreaDelete, 6, at, reset);
        }
        // Equipment lines standing before it moved it up.
        index = GetIndexFromReset(reset);
      }
      break;
    }
    case 6: {
      SetDirty();
      TMobReset* reset = TheMobResets[static_cast<size_t>(index)];
      TakeOutEquipment(*this, *reset);
      // It leaves its room's MobResets (and whatever else names it).
      ForgetResetLine(*this, reset);
      TakeOutResetLine(*this, reset);
      TakeOutOfList(6, index);
      Send(*this, vnAreaDelete, 6, index, reset);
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
