// One exit of a room: always an element of a room's exit table.
#pragma once

#include <cstdint>
#include <string>

#include "area/records/merc_obj.h"

class TRoom;
class TReset;

class TExit : public TMercObj {
 public:
  // Rooms make their exits without a document.
  TExit() : TMercObj(nullptr) {}
  explicit TExit(TAreaDocument* doc) : TMercObj(doc) {}
  // Copies share the destination room and the door reset line.
  TExit(const TExit&) = default;
  TExit& operator=(const TExit&) = default;
  // The destination pointer and the door reset are links, not data.
  bool operator==(const TExit& other) const;

  // Nothing lists exits: the line is empty.
  void GetName(char* buffer, int length) const override;

  TRoom* to_room = nullptr;  // not owned; empty when outside this area
  int16_t vnum = -1;         // destination room's vnum
  int16_t exit_info = 0;     // door flag bits; 1: the exit is a door
  int16_t key = -1;          // vnum of the object that unlocks the door
  std::string keyword;
  std::string description;
  TReset* InitialPosition = nullptr;  // not owned; the 'D' line for this door
  int32_t nInitialPosition = 3;       // 0 open, 1 closed, 2 locked, 3 no door reset
};
