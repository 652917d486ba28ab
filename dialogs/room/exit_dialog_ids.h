// The resource id and control ids of the exit editor, shared by the dialog and
// its template.
#pragma once

struct TExitDialogIds {
  enum Id : int {
    kResId = 23007,
    kToRoom = 101,
    kDoorOpen = 102,
    kKeyword = 103,
    kExitDescr = 104,
    kDoorClosed = 105,
    kDoorLocked = 106,
    kLeaveAlone = 107,
    kKey = 115,
    kHelp = 998,
  };
};
