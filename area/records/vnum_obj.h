// Base of the records that carry their own virtual number: rooms, objects
// and mobiles.
#pragma once

#include <cstdint>

#include "area/records/merc_obj.h"

class TVNumObj : public TMercObj {
 public:
  explicit TVNumObj(TAreaDocument* doc) : TMercObj(doc) {}
  // new_vnum only means something while renumbering runs: never carried.
  TVNumObj(const TVNumObj& other) : TMercObj(other), vnum(other.vnum) {}
  TVNumObj& operator=(const TVNumObj& other) {
    vnum = other.vnum;
    return *this;
  }

  int16_t vnum = -1;
  int16_t new_vnum = 0;  // scratch value of renumbering
};
