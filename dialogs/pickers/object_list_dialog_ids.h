// The resource id and control ids of the object picker, shared by the dialog
// and its template.
#pragma once

struct TObjectListDialogIds {
  enum Id : int {
    kResId = 23010,
    kObjectListType = 101,
    kHelp = 998,
  };
};
