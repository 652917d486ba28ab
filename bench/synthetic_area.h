// The synthetic area of the benchmarks: n rooms, objects and mobiles (vnums
// 1..n each), every room with two or three exits, and for each room a mobile
// reset with one worn object, and an object reset (3n reset lines).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "area/area_document.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/reset.h"
#include "area/records/room.h"

namespace arvel::bench {

// Filler prose that Text repeats to pad descriptions to a fixed length.
inline const char kWords[] =
    "You stand in a long hall of grey stone. Torches burn in iron rings along the walls, and the floor is worn "
    "smooth by the feet of countless travellers who passed this way before you. To the north a wide arch opens "
    "onto a courtyard.";

// Returns exactly `length` characters: "Room n. " followed by as many whole copies of kWords as
// reach the length, then cut. Text(3, 180) is "Room 3. " and the start of one copy; Text(3, 300)
// needs a second copy before the cut.
inline std::string Text(int n, size_t length) {
  std::string text = "Room " + std::to_string(n) + ". ";
  while (text.size() < length) text += kWords;
  // Trims the last copy. If the prefix alone is longer than `length`, the prefix itself is cut.
  text.resize(length);
  return text;
}

// Appends to doc without clearing it. Mobiles, objects and rooms go first, one of each per vnum;
// the resets come after them.
inline void Build(TAreaDocument& doc, int n) {
  doc.name = "{ 1 99} Bench  Synthetic Area";
  for (int v = 1; v <= n; ++v) {
    auto* mobile = new TMobile(&doc);
    mobile->vnum = static_cast<int16_t>(v);
    mobile->player_name = "guard " + std::to_string(v);
    mobile->short_descr = "a guard";
    mobile->long_descr = "A guard stands here, watching.";
    mobile->description = Text(v, 180);
    mobile->act = 0x41;
    // Levels cycle through 1..50: v = 49 gives 50, and v = 50 gives 1.
    mobile->level = static_cast<int16_t>(v % 50 + 1);
    mobile->hitnodice = 2;
    mobile->hitsizedice = 8;
    mobile->hitplus = 10;
    mobile->damnodice = 1;
    mobile->damsizedice = 6;
    mobile->gold = v;
    // Only every sixteenth mobile gets a special function.
    if (v % 16 == 0) mobile->spec_fun = "spec_guard";
    doc.TheMobiles.push_back(mobile);

    auto* object = new TObject(&doc);
    object->vnum = static_cast<int16_t>(v);
    object->name = "sword " + std::to_string(v);
    object->short_descr = "a sword";
    object->description = "A sword lies here.";
    object->item_type = 5;
    object->strType = "weapon";
    object->wear_flags = 0x2001;
    object->value[0] = "0";
    object->value[1] = "2";
    object->value[2] = "6";
    object->value[3] = "slash";
    object->weight = 5;
    object->cost = 100;
    doc.TheObjects.push_back(object);

    auto* room = new TRoom(&doc);
    room->vnum = static_cast<int16_t>(v);
    room->name = "Hall " + std::to_string(v);
    room->description = Text(v, 300);
    room->sector_type = 1;
    // Sets exit `door` only when the target vnum lies in 1..n. Room 1 has no door 2, room n has no
    // door 0, and rooms above n-64 have no door 1, so a room has two or three exits.
    auto link = [&](int door, int to) {
      if (to < 1 || to > n) return;
      room->is_exit[door] = 1;
      room->exit[door].vnum = static_cast<int16_t>(to);
      room->exit[door].description = "A passage.";
    };
    link(0, v + 1);
    link(2, v - 1);
    link(1, v + 64);
    // Every seventh room gets a door on exit 1, whose key is its own vnum. When link skipped door
    // 1, these fields are still set but is_exit[1] stays clear.
    if (v % 7 == 0) {
      room->exit[1].exit_info = 0x21;
      room->exit[1].keyword = "door";
      room->exit[1].key = static_cast<int16_t>(v);
    }
    doc.TheRooms.push_back(room);
  }
  // Second pass: for each room it appends an M line, its E line and an O line, in that order.
  for (int v = 1; v <= n; ++v) {
    auto* reset = new TMobReset(&doc);
    reset->arg1 = static_cast<int16_t>(v);
    reset->arg2 = 1;
    reset->arg3 = static_cast<int16_t>(v);
    doc.TheResets.push_back(reset);
    // The same reset is listed both among all resets and among the mobile resets.
    doc.TheMobResets.push_back(reset);
    auto* worn = new TReset(&doc);
    worn->command = 'E';
    worn->arg1 = static_cast<int16_t>(v);
    worn->arg2 = 100;
    worn->arg3 = 16;
    doc.TheResets.push_back(worn);
    // The E line is also the mobile reset's only worn line. arg3 16 is the slot index the mob
    // reset editor reads, and its wear flag 0x2000 is in the sword's wear_flags.
    reset->Wields.push_back(worn);
    auto* placed = new TReset(&doc);
    placed->command = 'O';
    // Objects are placed in reverse order: with n = 10, room 1 gets object 10 and room 10 gets
    // object 1.
    placed->arg1 = static_cast<int16_t>(n + 1 - v);
    placed->arg3 = static_cast<int16_t>(v);
    placed->comment = "; a sword";
    doc.TheResets.push_back(placed);
  }
}

}  // namespace arvel::bench
