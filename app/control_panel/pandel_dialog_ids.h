// The resource id and control ids of the control panel, shared by the dialog
// and its template.
#pragma once

struct TPandelDialogIds {
  enum Id : int {
    kResId = 23012,
    kName = 101,
    kStronger = 103,
    kWeaker = 104,
    kRenumber = 105,
    kToClipboard = 106,
    kHelp = 998,
  };
};
