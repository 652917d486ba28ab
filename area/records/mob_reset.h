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
