// One apply of an object; owned by the object whose list holds it.
#pragma once

#include <cstdint>

class TAffect {
 public:
  TAffect() = default;
  TAffect(const TAffect&) = default;
  TAffect& operator=(const TAffect&) = default;
  bool operator==(const TAffect& other) const {
    return location == other.location && modifier == other.modifier;
  }

  int16_t location = 0;  // apply location number
  int16_t modifier = 0;  // the amount applied
};
