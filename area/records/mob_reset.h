// A mobile reset: an 'M' line together with the lines that equip its mobile.
// The object is itself the 'M' line in the document's reset list.
#pragma once

#include "area/records/owned_list.h"
#include "area/records/reset.h"

class TMobReset : public TReset {
 public:
  explicit TMobReset(TAreaDocument* doc);
  // The copy gets fresh equipment lines equal to the source's; they belong
  // to whoever made the copy.
  TMobReset(const TMobReset& other);
  // Drops (never releases) the target's lines and takes fresh copies of the
  // source's.
  TMobReset& operator=(const TMobReset& other);
  // The equipment lines belong to the document's reset list: not released.
  ~TMobReset() override = default;
  bool operator==(const TMobReset& other) const;

  TRefList<TReset> Wields;     // the 'E' lines, in order
  TRefList<TReset> Inventory;  // the 'G', 'C' and 'F' lines, in order
};

// A copy of a mobile reset that owns the copies of its equipment lines, as an
// editor's work copy does: no list of the document holds them.
class TMobResetCopy : public TMobReset {
 public:
  explicit TMobResetCopy(const TMobReset& from) : TMobReset(from) {}
  TMobResetCopy(const TMobResetCopy& from) : TMobReset(from) {}
  // Frees the lines held so far, then takes fresh copies of the source's.
  TMobResetCopy& operator=(const TMobReset& from);
  TMobResetCopy& operator=(const TMobResetCopy& from) { return *this = static_cast<const TMobReset&>(from); }
  ~TMobResetCopy() override;
};
