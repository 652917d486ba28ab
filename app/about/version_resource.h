// The version resource compiled into the program: its translations and its
// string tables, read through the version information calls of
// app/version_info.h.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TVersionResource {
  struct TStringTable {
    std::string block;  // language and code page as 8 hexadecimal digits, "040904E4"
    std::vector<std::pair<std::string, std::string>> values;  // name, value
  };
  // Language and code page of each string table, in order; none: the
  // resource cannot tell which table to read.
  std::vector<std::pair<uint16_t, uint16_t>> translations;
  std::vector<TStringTable> strings;
};

// The program's own version resource.
const TVersionResource& ProgramVersionResource();
