// The resource id and control ids of the container editor, shared by the dialog
// and its template.
#pragma once

struct TContainerDialogIds {
  enum Id : int {
    kResId = 2,
    kName = 101,
    kContents = 102,
    kAddItem = 103,
    kDelItem = 104,
    kHelp = 998,
  };
};
