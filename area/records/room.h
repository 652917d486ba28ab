// One room with its exits and extra descriptions.
#pragma once

#include <cstdint>
#include <string>

#include "area/records/exit.h"
#include "area/records/extra_descr.h"
#include "area/records/owned_list.h"
#include "area/records/vnum_obj.h"

class TReset;
class TMobReset;

class TRoom : public TVNumObj {
 public:
  // Directions: 0 north, 1 east, 2 south, 3 west, 4 up, 5 down.
  static constexpr int nDirections = 6;

  explicit TRoom(TAreaDocument* doc);
  // Owns copies of the extra descriptions, shares the reset lines, and
  // carries no 'T' lines.
  TRoom(const TRoom& other);
  // Keeps the target's 'T' lines, so a room edited through a copy keeps them.
  TRoom& operator=(const TRoom& other);
  ~TRoom() override;
  // The change test of the room store: vnum, 'T' lines and reset links are
  // not compared.
  bool operator==(const TRoom& other) const;

  void GetName(char* buffer, int length) const override;
  // Appends the room's plain text: name, description, extra descriptions.
  void RoomToText(std::string& text) const;

  TOwnedList<TExtraDescr> extra_descr;  // file order
  TExit exit[nDirections];
  int32_t is_exit[nDirections] = {};  // nonzero: that exit is in use
  std::string name;
  std::string description;
  int32_t room_flags = 0;
  int32_t sector_type = 0;
  std::string textflags;               // the 'T' lines as read
  TRefList<TMobReset> MobResets;
  TRefList<TReset> ObjResets;     // its 'O' lines
  TReset* RandomDoor = nullptr;    // its 'R' line; not owned

 private:
  void TakeData(const TRoom& other);
};
