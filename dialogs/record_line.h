// List-line texts of records as the room-side editors show them.
#pragma once

#include <cstddef>
#include <string>

#include "area/records/merc_obj.h"
#include "framework/core/text.h"

namespace arvel::dialogs {

// The record's list line rendered into a buffer of `size` bytes (so at most
// size-1 characters of it).
inline std::string RecordLine(const TMercObj& record, int size = 512) {
  std::string buffer(static_cast<size_t>(size), '\0');
  record.GetName(buffer.data(), size);
  buffer.resize(buffer.find('\0') == std::string::npos ? buffer.size() : buffer.find('\0'));
  return buffer;
}

// The list line of a record, or "#<vnum>" when the area has none.
inline std::string LineOrVnum(const TMercObj* record, int vnum, int size = 512) {
  return record ? RecordLine(*record, size) : StrFormat("#%d", vnum);
}

}  // namespace arvel::dialogs
