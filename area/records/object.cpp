/*
 * Copying, comparing, listing and plain-text export of object prototypes. Copy construction and
 * assignment both go through TakeData, which copies the owned lists before any plain field.
 * operator== checks texts, type, flags, count, weight, cost and all five values, then the lists;
 * vnum and strType are left out. GetName tags the line from extra_flags bits. ObjToText passes the
 * two descriptions and the extra descriptions to AppendPlainText.
 */
#include "area/records/object.h"

#include "area/records/plain_text.h"
#include "framework/core/text.h"

TObject::TObject(const TObject& other) : TVNumObj(other) { TakeData(other); }

TObject& TObject::operator=(const TObject& other) {
  if (this == &other) return *this;
  TVNumObj::operator=(other);
  TakeData(other);
  return *this;
}

TObject::~TObject() = default;

void TObject::TakeData(const TObject& other) {
  // Both copies first: a copy that throws leaves the object as it was.
  TOwnedList<TExtraDescr> descriptions = other.extra_descr;
  TOwnedList<TAffect> applies = other.affected;
  // Moves only swap, so once both copies exist nothing left here can fail halfway.
  extra_descr = std::move(descriptions);
  affected = std::move(applies);

  name = other.name;
  short_descr = other.short_descr;
  description = other.description;
  item_type = other.item_type;
  extra_flags = other.extra_flags;
  wear_flags = other.wear_flags;
  count = other.count;
  weight = other.weight;
  cost = other.cost;
  // All five value texts are copied, slot by slot.
  for (int i = 0; i < 5; ++i) value[i] = other.value[i];
  strType = other.strType;
}

bool TObject::operator==(const TObject& other) const {
  if (name != other.name || short_descr != other.short_descr ||
      description != other.description || item_type != other.item_type ||
      extra_flags != other.extra_flags || wear_flags != other.wear_flags ||
      weight != other.weight || count != other.count || cost != other.cost)
    return false;
  for (int i = 0; i < 5; ++i)
    if (value[i] != other.value[i]) return false;
  // The lists compare entries in order, so the same extra descriptions in another order count as a
  // change.
  return extra_descr == other.extra_descr && affected == other.affected;
}

void TObject::GetName(char* buffer, int length) const {
  std::string line = "#";
  arvel::AppendDecimal(line, vnum);
  line += ": ";
  if (extra_flags & 0x20) line += "(Invis) ";
  if (extra_flags & 0x40) line += "(Magical) ";
  if (extra_flags & 0x1) line += "(Glowing) ";
  if (extra_flags & 0x2) line += "(Humming) ";
  if (extra_flags & 0x8000) line += "(Shadowplane) ";
  line += short_descr.c_str();
  // For example, vnum 10 with extra_flags 0x41 gives "#10: (Magical) (Glowing) " followed by the
  // short description.
  PutLine(buffer, length, line);
}

void TObject::ObjToText(std::string& text) const {
  // Only extra description texts are written, not their keywords.
  arvel::records::AppendPlainText(text, short_descr, description, extra_descr);
}
