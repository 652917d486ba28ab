/*
 * A mobile reset, command 'M', that owns heap copies of its wield and inventory reset lines;
 * copying and assignment rebuild both lists line by line.
 */
#include "area/mob_reset.h"

TMobReset::TMobReset(TAreaDocument* doc) : TReset(doc) { command = 'M'; }

// The base copy shares nothing with the lists; CopyLines makes a new TReset for each line.
TMobReset::TMobReset(const TMobReset& other) : TReset(other) { CopyLines(other); }

TMobReset& TMobReset::operator=(const TMobReset& other) {
  if (this == &other) return *this;
  TReset::operator=(other);
  // The lines held so far stay where they belong (the document's reset list).
  Wields.clear();
  Inventory.clear();
  CopyLines(other);
  return *this;
}

void TMobReset::CopyLines(const TMobReset& other) {
  Wields.reserve(other.Wields.size());
  for (const TReset* line : other.Wields) Wields.push_back(new TReset(*line));
  Inventory.reserve(other.Inventory.size());
  for (const TReset* line : other.Inventory) Inventory.push_back(new TReset(*line));
}

// Two resets are equal when the base fields match and both lists hold equal lines in the same
// order, compared by value and not by pointer.
bool TMobReset::operator==(const TMobReset& other) const {
  if (!TReset::operator==(other)) return false;
  auto same = [](const std::vector<TReset*>& a, const std::vector<TReset*>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!(*a[i] == *b[i])) return false;
    return true;
  };
  return same(Wields, other.Wields) && same(Inventory, other.Inventory);
}
