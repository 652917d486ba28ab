// The plain text of a room or an object as the control panel exports it: two
// texts of the record, then each extra description, each text with its CR LF,
// and an empty line after the record.
#pragma once

#include <string>

#include "area/records/extra_descr.h"
#include "area/records/owned_list.h"

namespace arvel::records {

inline void AppendPlainText(std::string& text, const std::string& first, const std::string& second,
                            const TOwnedList<TExtraDescr>& extras) {
  for (const std::string* part : {&first, &second}) {
    text += *part;
    text += "\r\n";
  }
  for (const TExtraDescr* ed : extras) {
    text += ed->description;
    text += "\r\n";
  }
  text += "\r\n";
}

}  // namespace arvel::records
