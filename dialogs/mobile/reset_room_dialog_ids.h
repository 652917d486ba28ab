// The resource id and control ids of the reset room picker, shared by the
// dialog and its template.
#pragma once

struct TResetRoomDialogIds {
  enum Id : int {
    kResId = 23015,
    kResetRoomType = 101,
    kPlaceNew = 102,
    kHelp = 998,
  };
};
