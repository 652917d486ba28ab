/*
 * Compares MOBprograms by trigger, argument, commands and source file. The list line is the first
 * three joined by single spaces, e.g. "speech hello say Hi".
 */
#include "area/records/mob_prog_data.h"

#include "framework/core/text.h"

bool TMobProgData::operator==(const TMobProgData& other) const {
  return type == other.type && arglist == other.arglist && comlist == other.comlist &&
         MobFile == other.MobFile;
}

void TMobProgData::GetName(char* buffer, int length) const {
  PutLine(buffer, length,
          arvel::StrFormat("%s %s %s", type.c_str(), arglist.c_str(), comlist.c_str()));
}
