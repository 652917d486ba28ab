// The #ROOMS section.
#include <memory>
#include <string>

#include "area/area_document.h"
#include "area/records/extra_descr.h"
#include "area/records/room.h"
#include "framework/core/text.h"

namespace {

// exit_info of each lock code: 0x1 door, 0x20 pick-proof, 0x10 bash-proof,
// 0x40 pass-proof. Any other code is no door.
int16_t LockCodeToExitInfo(int32_t code) {
  // The index is the lock code. For example, code 4 gives 0x31 (door, pick-proof and bash-proof),
  // while -1 or 9 give 0.
  static const int16_t kExitInfo[9] = {0, 0x01, 0x21, 0x11, 0x31, 0x41, 0x61, 0x51, 0x71};
  return code >= 0 && code <= 8 ? kExitInfo[code] : 0;
}

}  // namespace

// Requires #AREA first. Each room is "#vnum" with its fields and trailing records; "#0" ends the
// section, and a duplicate vnum is an error.
void TAreaDocument::load_rooms(TByteInStream& in, TAreaApp::currMode) {
  if (!AreaSectionRead)
    SyntaxError(&in, "Reading #ROOMS", "There must be an #AREA section before the #ROOMS section");
  for (;;) {
    if (fread_letter(in) != '#') SyntaxError(&in, "Looking for a room", "Room did not begin with # character");
    int16_t vnum = fread_vnum(in, "Reading room VNUM");
    if (vnum == 0) return;
    if (get_room_index(vnum)) SyntaxError(&in, "Reading rooms", arvel::StrFormat("Room vnum #%d duplicated", vnum));

    auto room = std::make_unique<TRoom>(this);
    room->vnum = vnum;
    room->name = fread_string(in, "Reading room name");
    room->description = fread_string(in, "Reading room description");
    fread_number(in, "Ignoring room area number");
    room->room_flags = fread_within(in, "Reading room flags", kFlagsBound);
    room->sector_type = fread_number16(in, "Reading room sector type");
    // All directions start with no exit; only a "D" record below marks one.
    for (int door = 0; door < TRoom::nDirections; ++door) room->is_exit[door] = 0;

    for (bool complete = false; !complete;) {
      char letter = fread_letter(in);
      switch (letter) {
        case 'S':
        case 's':
          complete = true;
          break;
        case 'D': {
          int16_t door = fread_number16(in, "Reading door number");
          // Only doors 0 to 5 pass, which keeps the is_exit and exit indexes in range.
          if (door < 0 || door > 5)
            SyntaxError(&in, "Reading exit", arvel::StrFormat("Room vnum #%d has bad door number", vnum));
          room->is_exit[door] = 1;
          TExit& exit = room->exit[door];
          exit.description = fread_string(in, "Reading exit description");
          exit.keyword = fread_string(in, "Reading exit keyword");
          exit.exit_info = 0;
          // The lock code sits before the key and target vnum in the file, but exit_info is set
          // from it only once those two have been read.
          int32_t lock = fread_within(in, "Reading 'locks' value", kLongBound);
          exit.key = fread_number16(in, "Reading door key vnum");
          exit.vnum = fread_number16(in, "Reading exit 'to room'");
          exit.exit_info = LockCodeToExitInfo(lock);
          break;
        }
        case 'E': {
          auto extra = std::make_unique<TExtraDescr>();
          extra->keyword = fread_string(in, "Reading room extra description keyword");
          extra->description = fread_string(in, "Reading room extra description");
          room->extra_descr.push_back(extra.release());
          break;
        }
        case 'T':
          // A "T" record may take many lines. Its raw text is appended to room.textflags, and the
          // room ends at the "S" it stops on.
          ReadTextFlags(in, *room);
          break;
        default:
          SyntaxError(&in, "Loading room extras and doors",
                      arvel::StrFormat("Vnum #%d has a flag that is not D, E, S or T: %c", vnum, letter));
      }
    }

    RaiseNextVnum(nNextRoomVNum, vnum);
    TheRooms.push_back(room.get());
    TRoom* stored = room.release();
    SetLastSuccess(stored->name);
  }
}

// Each line read gets its own '\n'. For "T x\ny\nS\n", textflags gains " x\ny\n". The stop test
// steps past the "S", looks at the next byte and puts the "S" back. A line such as "Sunrise" is
// then read whole as text, and a lone "S" is left for load_rooms to end the room.
void TAreaDocument::ReadTextFlags(TByteInStream& in, TRoom& room) {
  // The lines after a "T" (the first is the rest of the "T" line), kept raw
  // and whole, up to a line that begins with "S" or "s" alone.
  for (;;) {
    int c = in.get();
    if (c == TByteInStream::End) SyntaxError(&in, "Reading textflags", "Unexpected End of File");
    if (c != '\n') {
      room.textflags += static_cast<char>(c);
      c = in.AppendUntil(room.textflags, '\n');
    }
    room.textflags += '\n';
    if (c == TByteInStream::End) continue;  // the next read reports the end
    int first = in.peek();
    if (first == 'S' || first == 's') {
      in.get();
      int second = in.peek();
      in.putback();
      if (second == '\n' || second == '\r') return;
    }
  }
}
