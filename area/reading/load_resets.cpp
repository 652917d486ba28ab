// The #RESETS section: every line kept in file order, linked to the rooms,
// exits, objects and mobile resets it concerns.
#include <memory>
#include <string>
#include <vector>

#include "area/area_document.h"
#include "area/records/mob_reset.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/core/txowl.h"

namespace {

const char* const kDirectionName[6] = {"North", "East", "South", "West", "Up", "Down"};

// The room's list line, as the reset messages name it.
std::string RoomLine(const TRoom& room) {
  char line[256] = {};
  room.GetName(line, sizeof line);
  return line;
}

bool AskYesNo(const std::string& text) {
  return Services().MessageBox(text, "ARVEL", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

void TAreaDocument::load_resets(TByteInStream& in) {
  if (!AreaSectionRead) SyntaxError(&in, "Loading resets", "There must be an #AREA section before the #RESETS section");
  TMobReset* current = nullptr;  // the last 'M' line; owned by TheResets
  for (;;) {
    char c = fread_letter(in);
    if (c == 'S') break;

    std::unique_ptr<TReset> line;
    if (c == 'M') {
      if (current) TheMobResets.push_back(current);
      auto mobReset = std::make_unique<TMobReset>(this);
      current = mobReset.get();
      line = std::move(mobReset);
    } else {
      line = std::make_unique<TReset>(this);
    }

    if (c == '*') {
      line->comment = fread_to_eol(in);
    } else {
      line->command = c;
      fread_number(in, "Ignoring reset if-flag");
      line->arg1 = fread_number16(in, "Reading reset arg1");
      line->arg2 = fread_number16(in, "Reading reset arg2");
      if (c == 'G' || c == 'R' || c == 'C' || c == 'F')
        line->arg3 = 0;
      else
        line->arg3 = fread_number16(in, "Reading reset arg3");
      line->comment = fread_to_eol(in);
      // An equipment line before the first 'M' line of its section belongs
      // to no mobile reset: marked, so the writer keeps it where it stands.
      if (!current && (c == 'G' || c == 'E' || c == 'C' || c == 'F')) line->orphan = true;

      switch (c) {
        case 'C':
        case 'F':
          if (current) current->Inventory.push_back(line.get());
          break;
        case 'D':
          if (TRoom* room = get_room_index(line->arg1))
            SetDoorReset(*room, *line, &in);
          else
            LateDoorResets.push_back(line.get());
          break;
        case 'E':
          if (TObject* object = get_obj_index(line->arg1)) object->count = line->arg2;
          if (current) current->Wields.push_back(line.get());
          break;
        case 'G':
          if (TObject* object = get_obj_index(line->arg1)) object->count = line->arg2;
          if (current) current->Inventory.push_back(line.get());
          break;
        case 'M':
          if (TRoom* room = get_room_index(line->arg3)) room->MobResets.push_back(current);
          break;
        case 'O':
          if (TRoom* room = get_room_index(line->arg3)) room->ObjResets.push_back(line.get());
          break;
        case 'P':
          break;
        case 'R': {
          TRoom* room = get_room_index(line->arg1);
          if (line->arg2 < 0 || line->arg2 > 6)
            SyntaxError(&in, "Reading R randomize reset", "R reset specifies invalid number of exits");
          if (room) room->RandomDoor = line.get();
          break;
        }
        default:
          if (!AskYesNo(arvel::StrFormat("TAreaDocument::load_resets(): Unknown reset '%c'.  Try to continue?", c)))
            throw TXOwl("");
      }
    }
    TheResets.push_back(line.release());
  }
  if (current) TheMobResets.push_back(current);
}

void TAreaDocument::SetDoorReset(TRoom& room, TReset& line, TByteInStream* in) {
  if (line.arg2 < 0 || line.arg2 > 5)
    SyntaxError(in, "Reading D reset",
                arvel::StrFormat("%s: Door reset specifies invalid door %d.", RoomLine(room).c_str(), line.arg2));
  const char* direction = kDirectionName[line.arg2];
  if (line.arg3 < 0 || line.arg3 > 2)
    SyntaxError(in, "Checking for valid door position",
                arvel::StrFormat("%s: %s door is set into invalid position %d.  Make it a door?",
                                 RoomLine(room).c_str(), direction, line.arg3));
  TExit& exit = room.exit[line.arg2];
  if (!(exit.exit_info & 0x1) &&
      AskYesNo(arvel::StrFormat("%s: %s door is set into position, but isn't a door.  Make it a door?",
                                RoomLine(room).c_str(), direction))) {
    exit.exit_info = 0x1;
    room.is_exit[line.arg2] = 1;
  }
  exit.InitialPosition = &line;
  exit.nInitialPosition = line.arg3;
}

void TAreaDocument::SetLateDoorResets() {
  // The save writes the rooms before the resets: such a line then finds its
  // room while it is read. It is checked and linked here the same way, so the
  // save reads back as this file did.
  std::vector<TReset*> lines;
  lines.swap(LateDoorResets);
  for (TReset* line : lines) {
    if (TRoom* room = get_room_index(line->arg1)) {
      szSection = "RESETS";
      szLastSuccess = "<none>";
      SetDoorReset(*room, *line, nullptr);
    }
  }
}
