// Deleting one item with what goes along with it. Removed records stay
// alive (TakeOutOfList): notices, links and open dialogs may still reach
// them.
#include <algorithm>
#include <vector>

#include "area/area_document.h"
#include "area/items/list_changes.h"
#include "area/items/record_lists.h"
#include "framework/core/services.h"

using arvel::lists::RecordAt;
using arvel::lists::Send;
using arvel::lists::TakeOutResetLine;
using arvel::lists::VisitList;

namespace {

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

// Whether the user lets the item go: only a room into which mobile resets
// place mobiles asks.
bool MayDelete(TAreaDocument&, TMercObj*) { return true; }

bool MayDelete(TAreaDocument& doc, TRoom* room) {
  int16_t vnum = room->vnum;
  bool placed = std::any_of(doc.TheMobResets.begin(), doc.TheMobResets.end(),
                            [vnum](const TMobReset* reset) { return reset->arg3 == vnum; });
  return !placed ||
         Services().MessageBox("Warning:  Editor will not automatically delete mobiles reset to this room.  Continue?",
                               "ARVEL", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// What goes along with an item of each kind before it leaves its list.
// `index` comes back as the item's index in its list then, or -1 when its
// own notice was sent too.
void TakeAlong(TAreaDocument&, TMercObj*, int&) {}

void TakeAlong(TAreaDocument& doc, TRoom* room, int&) {
  for (TRoom* other : doc.TheRooms)
    for (int door = 0; door < TRoom::nDirections; ++door)
      if (other->exit[door].vnum == room->vnum) other->is_exit[door] = 0;
}

void TakeAlong(TAreaDocument& doc, TReset* line, int& index) {
  auto* reset = dynamic_cast<TMobReset*>(line);
  // An 'M' line takes its mobile reset along: its equipment first.
  if (reset) TakeOutEquipment(doc, *reset);
  // Its room's MobResets among them.
  ForgetResetLine(doc, line);
  if (reset) {
    int at = doc.GetIndexFromMobReset(reset);
    if (at >= 0) {
      doc.TakeOutOfList(RecordKind::MobResets, at);
      Send(doc, vnAreaDelete, RecordKind::MobResets, at, reset);
    }
    // Equipment lines standing before it moved it up.
    index = doc.GetIndexFromReset(reset);
  }
}

void TakeAlong(TAreaDocument& doc, TMobReset* reset, int& index) {
  TakeOutEquipment(doc, *reset);
  // It leaves its room's MobResets (and whatever else names it).
  ForgetResetLine(doc, reset);
  TakeOutResetLine(doc, reset);
  doc.TakeOutOfList(RecordKind::MobResets, index);
  Send(doc, vnAreaDelete, RecordKind::MobResets, index, reset);
  index = -1;
}

}  // namespace

bool TAreaDocument::DeleteItem(int nWhich, int index) {
  auto going = VisitList<bool>(*this, nWhich, [&](auto& list) {
    auto* record = RecordAt(list, index);
    if (!record || !MayDelete(*this, record)) return false;
    SetDirty();
    TakeAlong(*this, record, index);
    return true;
  });
  if (!going.value_or(false)) return false;
  if (index < 0) return true;
  const TMercObj* removed = TakeOutOfList(nWhich, index);
  Send(*this, vnAreaDelete, nWhich, index, removed);
  return true;
}
