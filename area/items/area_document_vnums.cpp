// The document's look-ups by vnum: the one place that finds mobiles,
// objects and rooms by their number.
#include "area/area_document.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"

bool TAreaDocument::EnsureOpen() { return IsOpen() || Open(ofReadWrite, nullptr); }

TMobile* TAreaDocument::get_mob_index(int16_t vnum) {
  if (!EnsureOpen()) return nullptr;
  return MobileVnums.Find(TheMobiles, vnum);
}

TObject* TAreaDocument::get_obj_index(int16_t vnum) {
  if (!EnsureOpen()) return nullptr;
  return ObjectVnums.Find(TheObjects, vnum);
}

TRoom* TAreaDocument::get_room_index(int16_t vnum) {
  if (!EnsureOpen()) return nullptr;
  return RoomVnums.Find(TheRooms, vnum);
}

void TAreaDocument::VnumsChanged() {
  MobileVnums.Invalidate();
  ObjectVnums.Invalidate();
  RoomVnums.Invalidate();
}
