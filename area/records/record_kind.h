// The record kinds: the number by which views, editors and change notices
// name one list of the area document. An item is a kind and an index in
// that kind's list. Interfaces that must also take a number outside the
// kinds (and refuse it) keep an int.
#pragma once

namespace RecordKind {

enum : int {
  Mobiles = 0,    // TheMobiles
  Objects = 1,    // TheObjects
  Rooms = 2,      // TheRooms
  Helps = 3,      // TheHelps
  Shops = 4,      // TheShops
  Resets = 5,     // TheResets: every reset line
  MobResets = 6,  // TheMobResets: the 'M' lines of TheResets again
};

}  // namespace RecordKind
