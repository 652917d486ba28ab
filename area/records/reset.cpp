#include "area/records/reset.h"

#include "area/area_document.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "framework/core/text.h"

const char* const szRandomClass[4] = {"WEAPON", "ARMOR", "POTION", "MISC"};

bool TReset::operator==(const TReset& other) const {
  return command == other.command && arg1 == other.arg1 && arg2 == other.arg2 &&
         arg3 == other.arg3 && comment == other.comment;
}

namespace {

// A referenced record's own line, at most 511 characters, or "#vnum: ???"
// when this area has no such record.
template <class Record>
std::string RecordLine(const Record* record, int16_t vnum) {
  if (!record) return arvel::StrFormat("#%d: ???", vnum);
  char line[512];
  record->GetName(line, sizeof line);
  return line;
}

std::string RandomClassName(int16_t number) {
  if (number >= 0 && number < 4) return szRandomClass[number];
  return arvel::StrFormat("%d", number);
}

}  // namespace

void TReset::GetName(char* buffer, int length) const {
  TAreaDocument* doc = AreaDoc;
  auto mobile = [doc](int16_t vnum) {
    return RecordLine(doc ? doc->get_mob_index(vnum) : nullptr, vnum);
  };
  auto object = [doc](int16_t vnum) {
    return RecordLine(doc ? doc->get_obj_index(vnum) : nullptr, vnum);
  };
  auto room = [doc](int16_t vnum) {
    return RecordLine(doc ? doc->get_room_index(vnum) : nullptr, vnum);
  };

  std::string line;
  switch (command) {
    case '*':
      break;
    case 'M':
      line = arvel::StrFormat("%s to %s (%d)", mobile(arg1).c_str(), room(arg3).c_str(), arg2);
      break;
    case 'O':
      line = arvel::StrFormat("%s to %s", object(arg1).c_str(), room(arg3).c_str());
      break;
    case 'P':
      line = arvel::StrFormat("%s contains a %s", object(arg3).c_str(), object(arg1).c_str());
      break;
    case 'G':
      line = arvel::StrFormat("Inventory: %s (Limit: %d)", object(arg1).c_str(), arg2);
      break;
    case 'E':
      line = arvel::StrFormat("Wields/Wears a %s at %d (Limit: %d)", object(arg1).c_str(), arg3,
                              arg2);
      break;
    case 'C':
      line = arvel::StrFormat("Inventory: RANDOM %s (%d)", RandomClassName(arg1).c_str(), arg2);
      break;
    case 'F':
      line = arvel::StrFormat("Wears/Wields: RANDOM %s (%d)", RandomClassName(arg1).c_str(), arg2);
      break;
    case 'D':
      line = arvel::StrFormat("Room %s Door %d is %d", room(arg1).c_str(), arg2, arg3);
      break;
    case 'R':
      line = arvel::StrFormat("Room %s Random doors 0-%d", room(arg1).c_str(), arg2);
      break;
    default:
      line = arvel::StrFormat("UNKNOWN RESET %c (%d, %d, %d) ", command, arg1, arg2, arg3);
      break;
  }
  line += comment.c_str();
  PutLine(buffer, length, line);
}
