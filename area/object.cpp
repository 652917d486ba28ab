/*
 * An object record that owns its extra descriptions and affects through raw pointers. Copy
 * construction and assignment both go through TakeData, which builds copies of both lists first
 * and frees the old ones only after that, so a throwing copy leaves the target's lists as they
 * were. The destructor frees both lists through ReleaseLists.
 */
#include "area/object.h"

#include "framework/core/text.h"

TObject::TObject(const TObject& other) : TVNumObj(other) { TakeData(other); }

TObject& TObject::operator=(const TObject& other) {
  if (this == &other) return *this;
  TVNumObj::operator=(other);
  TakeData(other);
  return *this;
}

TObject::~TObject() { ReleaseLists(); }

namespace {

// If a copy throws midway, the copies made so far are deleted before rethrowing, so none are lost.
template <class Item>
std::vector<Item*> CopyAll(const std::vector<Item*>& items) {
  std::vector<Item*> copies;
  copies.reserve(items.size());
  try {
    for (const Item* item : items) copies.push_back(new Item(*item));
  } catch (...) {
    for (Item* item : copies) delete item;
    throw;
  }
  return copies;
}

template <class Item>
bool SameItems(const std::vector<Item*>& a, const std::vector<Item*>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(*a[i] == *b[i])) return false;
  return true;
}

}  // namespace

void TObject::TakeData(const TObject& other) {
  std::vector<TExtraDescr*> descriptions = CopyAll(other.extra_descr);
  std::vector<TAffect*> applies;
  try {
    applies = CopyAll(other.affected);
  } catch (...) {
    // The description copies already exist and must be freed when copying the affects throws.
    for (TExtraDescr* ed : descriptions) delete ed;
    throw;
  }
  // The old lists are freed only after both copies have succeeded.
  ReleaseLists();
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
  for (int i = 0; i < 5; ++i) value[i] = other.value[i];
  strType = other.strType;
}

void TObject::ReleaseLists() {
  for (TExtraDescr* ed : extra_descr) delete ed;
  extra_descr.clear();
  for (TAffect* af : affected) delete af;
  affected.clear();
}

// Equality is by content: the scalar fields, the five values, and both lists item by item in
// order.
bool TObject::operator==(const TObject& other) const {
  if (name != other.name || short_descr != other.short_descr ||
      description != other.description || item_type != other.item_type ||
      extra_flags != other.extra_flags || wear_flags != other.wear_flags ||
      weight != other.weight || count != other.count || cost != other.cost)
    return false;
  for (int i = 0; i < 5; ++i)
    if (value[i] != other.value[i]) return false;
  return SameItems(extra_descr, other.extra_descr) && SameItems(affected, other.affected);
}

// The line starts with the vnum and one tag per listed extra-flag bit, for example "#100: (Invis)
// (Glowing) " for bits 0x20|0x1, then the short description, and is written into buffer through
// PutLine.
void TObject::GetName(char* buffer, int length) const {
  std::string line = arvel::StrFormat("#%d: ", vnum);
  if (extra_flags & 0x20) line += "(Invis) ";
  if (extra_flags & 0x40) line += "(Magical) ";
  if (extra_flags & 0x1) line += "(Glowing) ";
  if (extra_flags & 0x2) line += "(Humming) ";
  if (extra_flags & 0x8000) line += "(Shadowplane) ";
  line += short_descr.c_str();
  PutLine(buffer, length, line);
}

// Appends the short, long and extra descriptions, each ending in CRLF, then one blank line.
void TObject::ObjToText(std::string& text) const {
  text += short_descr;
  text += "\r\n";
  text += description;
  text += "\r\n";
  for (const TExtraDescr* ed : extra_descr) {
    text += ed->description;
    text += "\r\n";
  }
  text += "\r\n";
}
