// One line of the area's reset section.
#pragma once

#include <cstdint>
#include <string>

#include "area/records/merc_obj.h"

// Names of the random object classes of 'C' and 'F' lines, by number.
extern const char* const szRandomClass[4];

class TReset : public TMercObj {
 public:
  // A new line is an empty comment line.
  explicit TReset(TAreaDocument* doc) : TMercObj(doc) {}
  TReset(const TReset&) = default;
  TReset& operator=(const TReset&) = default;
  bool operator==(const TReset& other) const;

  // The command's text with the records it names, then the comment.
  void GetName(char* buffer, int length) const override;

  char command = '*';  // the reset letter; '*' a comment line
  // An equipment line ('G', 'E', 'C', 'F') read before the first 'M' line of
  // its #RESETS section belongs to no mobile reset: the writer keeps it at
  // the top level where it stands instead of dropping it. Set by the reader;
  // copies carry it; not compared. It stands beside `command`, in padding
  // that would otherwise make every line 8 bytes larger.
  bool orphan = false;
  int16_t arg1 = 0;
  int16_t arg2 = 0;
  int16_t arg3 = 0;
  std::string comment;  // for '*' the comment; else the rest of the line
};
