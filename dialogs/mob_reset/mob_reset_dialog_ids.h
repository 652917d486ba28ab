// The resource id and control ids of the mobile reset editor, shared by the
// dialog and its template.
#pragma once

struct TMobResetDialogIds {
  enum Id : int {
    kResId = 23004,
    kMobile = 101,
    kLocation = 102,
    kCount = 103,
    kWields0 = 104,  // 104 to 122, by wear slot
    kRandom = 123,
    kRoomCount = 124,
    kRoomCountPrompt = 125,
    kInventory = 130,
    kAddInventory = 131,
    kDeleteInv = 132,
    kPrev = 138,
    kNext = 140,
    kWield18Prompt = 782,
    kComment = 783,
    kHelp = 998,
  };
};
