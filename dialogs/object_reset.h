// Picking one of the area's objects, and the reset line that places it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "area/records/reset.h"

class TAreaDocument;
class TListBox;
class TObject;
class TWindow;

namespace arvel::dialogs {

// The limit a picked object's line starts with.
inline constexpr int16_t kPickedObjectLimit = 100;

struct TPickedObject {
  int16_t vnum;
  const TObject* object;  // null when the area has no object of that vnum
};

// The object chosen in the object list; nothing when the list is cancelled
// or OK is pressed with no line chosen.
std::optional<TPickedObject> PickObject(TWindow* parent, TAreaDocument* doc);

// A new reset line `command` for object `vnum` with its limit and its place:
// the room ('O') or container ('P') vnum, or the wear slot ('E').
TReset ObjectReset(TAreaDocument* doc, char command, int16_t vnum, int16_t limit, int16_t place);

// Lets the user pick one of the area's objects and stores at the end of the
// resets a line `command` that puts it into room or container `place`,
// commented "<object> to <placeName>"; the object's line is added to `list`
// (with the vnum as its data) and chosen. The stored line, or null when no
// object was picked.
TReset* PlaceObject(TWindow* parent, TAreaDocument* doc, char command, int16_t place, const std::string& placeName,
                    TListBox& list);

}  // namespace arvel::dialogs
