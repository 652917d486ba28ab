#include "area/records/mob_reset.h"

#include <utility>

#include "area/records/owned_list.h"

using arvel::owned::AllEqual;

namespace {

// Fresh copies of the lines, for whoever made the copy of the mobile reset.
TRefList<TReset> CopiesOf(const TRefList<TReset>& lines) {
  TRefList<TReset> copies;
  arvel::owned::AppendCopies(copies, lines);
  return copies;
}

}  // namespace

TMobReset::TMobReset(TAreaDocument* doc) : TReset(doc) { command = 'M'; }

TMobReset::TMobReset(const TMobReset& other)
    : TReset(other), Wields(CopiesOf(other.Wields)), Inventory(CopiesOf(other.Inventory)) {}

TMobReset& TMobReset::operator=(const TMobReset& other) {
  if (this == &other) return *this;
  TReset::operator=(other);
  // The lines held so far stay where they belong (the document's reset list).
  Wields = CopiesOf(other.Wields);
  Inventory = CopiesOf(other.Inventory);
  return *this;
}

TMobResetCopy& TMobResetCopy::operator=(const TMobReset& from) {
  if (this == &from) return *this;
  TMobResetCopy copy(from);
  TReset::operator=(from);
  std::swap(Wields, copy.Wields);
  std::swap(Inventory, copy.Inventory);
  return *this;
}

TMobResetCopy::~TMobResetCopy() {
  arvel::owned::DeleteAll(Wields);
  arvel::owned::DeleteAll(Inventory);
}

bool TMobReset::operator==(const TMobReset& other) const {
  if (!TReset::operator==(other)) return false;
  return AllEqual(Wields, other.Wields) && AllEqual(Inventory, other.Inventory);
}
