// The resource id and control ids of the flag picker, shared by the dialog and
// its template.
#pragma once

struct TFlagDialogIds {
  enum Id : int {
    kResId = 22001,
    kFlagList = 101,
    kFlag = 102,
    kMeaning = 103,
    kDefFlag = 104,
    kPurgeFlag = 105,
    kHelp = 998,
  };
};
