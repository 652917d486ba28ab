// An empty area built record by record: each builder appends a record to its
// list as the reader would, with the fields it is given and the others at
// their defaults.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "area/area_document.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/reset.h"
#include "area/records/room.h"

namespace arvel::test {

class RecordArea : public ::testing::Test {
 protected:
  TRoom* AddRoom(int16_t vnum, const std::string& name = {}) {
    auto* room = new TRoom(&doc);
    room->vnum = vnum;
    room->name = name;
    doc.TheRooms.push_back(room);
    return room;
  }
  TObject* AddObject(int16_t vnum, const std::string& shortDescr = {}, int32_t extraFlags = 0) {
    auto* object = new TObject(&doc);
    object->vnum = vnum;
    object->short_descr = shortDescr;
    object->extra_flags = extraFlags;
    doc.TheObjects.push_back(object);
    return object;
  }
  TMobile* AddMobile(int16_t vnum, const std::string& shortDescr = {}, int32_t affectedBy = 0,
                     int16_t alignment = 0) {
    auto* mobile = new TMobile(&doc);
    mobile->vnum = vnum;
    mobile->short_descr = shortDescr;
    mobile->affected_by = affectedBy;
    mobile->alignment = alignment;
    doc.TheMobiles.push_back(mobile);
    return mobile;
  }
  TReset* AddReset(char command, int16_t a1, int16_t a2, int16_t a3, const std::string& comment = {}) {
    auto* reset = new TReset(&doc);
    reset->command = command;
    reset->arg1 = a1;
    reset->arg2 = a2;
    reset->arg3 = a3;
    reset->comment = comment;
    doc.TheResets.push_back(reset);
    return reset;
  }
  // An 'M' line: in the reset list and the mobile resets.
  TMobReset* AddMobReset(int16_t a1, int16_t a2, int16_t a3, const std::string& comment = {}) {
    auto* reset = new TMobReset(&doc);
    reset->arg1 = a1;
    reset->arg2 = a2;
    reset->arg3 = a3;
    reset->comment = comment;
    doc.TheResets.push_back(reset);
    doc.TheMobResets.push_back(reset);
    return reset;
  }
  // An equipment line of `owner`, standing in the reset list as the reader
  // puts it: right after the lines read before it.
  TReset* AddEquipment(TMobReset* owner, char command, int16_t a1, int16_t a2, int16_t a3 = 0) {
    TReset* line = AddReset(command, a1, a2, a3);
    (command == 'E' ? owner->Wields : owner->Inventory).push_back(line);
    return line;
  }

  TAreaDocument doc;
};

}  // namespace arvel::test
