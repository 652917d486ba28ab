/*
 * Compares exits by destination vnum, door bits, key, keyword and description, leaving out the
 * to_room and door reset links; the list line is always empty.
 */
#include "area/records/exit.h"

bool TExit::operator==(const TExit& other) const {
  return vnum == other.vnum && exit_info == other.exit_info && key == other.key &&
         keyword == other.keyword && description == other.description;
}

void TExit::GetName(char* buffer, int length) const { PutLine(buffer, length, ""); }
