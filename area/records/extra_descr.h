// One extra description of a room or an object; owned by the record whose
// list holds it.
#pragma once

#include <string>

class TExtraDescr {
 public:
  TExtraDescr() = default;
  TExtraDescr(const TExtraDescr&) = default;
  TExtraDescr& operator=(const TExtraDescr&) = default;
  bool operator==(const TExtraDescr& other) const {
    return keyword == other.keyword && description == other.description;
  }

  std::string keyword;      // the words by which it is looked at
  std::string description;  // the text seen
};
