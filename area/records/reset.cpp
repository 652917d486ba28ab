#include "area/records/reset.h"

#include "area/area_document.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "framework/core/text.h"

// Indexed by arg1 of 'C' and 'F' lines; AppendRandomClass prints any other number as digits, so 2
// gives "POTION" and 7 gives "7".
const char* const szRandomClass[4] = {"WEAPON", "ARMOR", "POTION", "MISC"};

bool TReset::operator==(const TReset& other) const {
  // Two lines that differ only in orphan compare equal.
  return command == other.command && arg1 == other.arg1 && arg2 == other.arg2 &&
         arg3 == other.arg3 && comment == other.comment;
}

namespace {

using arvel::AppendDecimal;

// Appends a referenced record's own line, at most 511 characters, or
// "#vnum: ???" when this area has no such record.
template <class Record>
void AppendRecord(std::string& line, const Record* record, int16_t vnum) {
  if (!record) {
    line += '#';
    AppendDecimal(line, vnum);
    line += ": ???";
    return;
  }
  char text[512];
  // GetName fills the fixed buffer, so a longer record line is cut at 511 characters.
  record->GetName(text, sizeof text);
  line += text;
}

void AppendRandomClass(std::string& line, int16_t number) {
  if (number >= 0 && number < 4)
    line += szRandomClass[number];
  else
    AppendDecimal(line, number);
}

}  // namespace

// The texts are put together piece by piece rather than formatted: a list
// of every reset line of a large area makes them by the hundred thousand.
void TReset::GetName(char* buffer, int length) const {
  TAreaDocument* doc = AreaDoc;
  auto mobile = [doc](std::string& line, int16_t vnum) {
    AppendRecord(line, doc ? doc->get_mob_index(vnum) : nullptr, vnum);
  };
  auto object = [doc](std::string& line, int16_t vnum) {
    AppendRecord(line, doc ? doc->get_obj_index(vnum) : nullptr, vnum);
  };
  auto room = [doc](std::string& line, int16_t vnum) {
    AppendRecord(line, doc ? doc->get_room_index(vnum) : nullptr, vnum);
  };

  std::string line;
  switch (command) {
    // A comment line's text is its comment alone.
    case '*':
      break;
    case 'M':
      mobile(line, arg1);
      line += " to ";
      room(line, arg3);
      line += " (";
      AppendDecimal(line, arg2);
      line += ')';
      break;
    case 'O':
      object(line, arg1);
      line += " to ";
      room(line, arg3);
      break;
    // The container (arg3) comes first and the content (arg1) after it.
    case 'P':
      object(line, arg3);
      line += " contains a ";
      object(line, arg1);
      break;
    case 'G':
      line += "Inventory: ";
      object(line, arg1);
      line += " (Limit: ";
      AppendDecimal(line, arg2);
      line += ')';
      break;
    // arg3, the wear slot, is printed as a bare number.
    case 'E':
      line += "Wields/Wears a ";
      object(line, arg1);
      line += " at ";
      AppendDecimal(line, arg3);
      line += " (Limit: ";
      AppendDecimal(line, arg2);
      line += ')';
      break;
    case 'C':
      line += "Inventory: RANDOM ";
      AppendRandomClass(line, arg1);
      line += " (";
      AppendDecimal(line, arg2);
      line += ')';
      break;
    case 'F':
      line += "Wears/Wields: RANDOM ";
      AppendRandomClass(line, arg1);
      line += " (";
      AppendDecimal(line, arg2);
      line += ')';
      break;
    case 'D':
      line += "Room ";
      room(line, arg1);
      line += " Door ";
      AppendDecimal(line, arg2);
      line += " is ";
      AppendDecimal(line, arg3);
      break;
    case 'R':
      line += "Room ";
      room(line, arg1);
      line += " Random doors 0-";
      AppendDecimal(line, arg2);
      break;
    // This branch ends with a space, so the comment stands apart from the numbers.
    default:
      line += "UNKNOWN RESET ";
      line += command;
      line += " (";
      AppendDecimal(line, arg1);
      line += ", ";
      AppendDecimal(line, arg2);
      line += ", ";
      AppendDecimal(line, arg3);
      line += ") ";
      break;
  }
  // The comment follows every command's text directly, with no separator added except the unknown
  // branch's trailing space.
  line += comment.c_str();
  PutLine(buffer, length, line);
}
