/*
 * Copies, compares and names rooms. The copy constructor and assignment let the base part carry
 * the vnum, then TakeData copies the content; assignment returns early when assigned to itself.
 * operator== compares the content that TakeData copies, leaving out the reset links.
 */
#include "area/records/room.h"

#include "area/records/plain_text.h"
#include "framework/core/text.h"

TRoom::TRoom(TAreaDocument* doc) : TVNumObj(doc) {}

TRoom::TRoom(const TRoom& other) : TVNumObj(other) { TakeData(other); }

TRoom& TRoom::operator=(const TRoom& other) {
  if (this == &other) return *this;
  TVNumObj::operator=(other);
  TakeData(other);
  return *this;
}

TRoom::~TRoom() = default;

// Everything copying and assigning carry besides the vnum: the exits in use,
// own copies of the extra descriptions, the same reset lines. textflags
// stays the target's.
void TRoom::TakeData(const TRoom& other) {
  name = other.name;
  description = other.description;
  room_flags = other.room_flags;
  sector_type = other.sector_type;
  // Only exits in use are copied; an unused slot keeps whatever TExit the target already held.
  for (int dir = 0; dir < nDirections; ++dir) {
    is_exit[dir] = other.is_exit[dir];
    if (other.is_exit[dir]) exit[dir] = other.exit[dir];
  }

  extra_descr = other.extra_descr;

  // These copy pointers, so both rooms refer to the same reset lines and the same 'R' line.
  MobResets = other.MobResets;
  ObjResets = other.ObjResets;
  RandomDoor = other.RandomDoor;
}

bool TRoom::operator==(const TRoom& other) const {
  if (name != other.name || description != other.description ||
      room_flags != other.room_flags || sector_type != other.sector_type)
    return false;
  for (int dir = 0; dir < nDirections; ++dir) {
    if (is_exit[dir] != other.is_exit[dir]) return false;
    // The contents of unused exits are never compared, so leftover data there does not count as a
    // change.
    if (is_exit[dir] && !(exit[dir] == other.exit[dir])) return false;
  }
  return extra_descr == other.extra_descr;
}

void TRoom::GetName(char* buffer, int length) const {
  // Vnum 3001 named "Temple" gives "#3001: Temple".
  std::string line = "#";
  arvel::AppendDecimal(line, vnum);
  line += ": ";
  arvel::AppendCString(line, name);
  PutLine(buffer, length, line);
}

void TRoom::RoomToText(std::string& text) const {
  arvel::records::AppendPlainText(text, name, description, extra_descr);
}
