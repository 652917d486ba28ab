#include "area/records/mob_reset.h"

#include "area/records/owned_list.h"

using arvel::owned::AllEqual;
using arvel::owned::CopyAll;

TMobReset::TMobReset(TAreaDocument* doc) : TReset(doc) { command = 'M'; }

TMobReset::TMobReset(const TMobReset& other)
    : TReset(other), Wields(CopyAll(other.Wields)), Inventory(CopyAll(other.Inventory)) {}

TMobReset& TMobReset::operator=(const TMobReset& other) {
  if (this == &other) return *this;
  TReset::operator=(other);
  // The lines held so far stay where they belong (the document's reset list).
  Wields = CopyAll(other.Wields);
  Inventory = CopyAll(other.Inventory);
  return *this;
}

bool TMobReset::operator==(const TMobReset& other) const {
  if (!TReset::operator==(other)) return false;
  return AllEqual(Wields, other.Wields) && AllEqual(Inventory, other.Inventory);
}
