// One help entry.
#pragma once

#include <cstdint>
#include <string>

#include "area/records/merc_obj.h"

class THelpData : public TMercObj {
 public:
  explicit THelpData(TAreaDocument* doc) : TMercObj(doc) {}
  THelpData(const THelpData&) = default;
  THelpData& operator=(const THelpData&) = default;
  // Equality by level, keyword and text; the document pointer is not compared.
  bool operator==(const THelpData& other) const {
    return level == other.level && keyword == other.keyword && text == other.text;
  }

  // The list line is "level: keyword", cut to the buffer.
  void GetName(char* buffer, int length) const override;

  int16_t level = -1;
  std::string keyword;
  std::string text;
};
