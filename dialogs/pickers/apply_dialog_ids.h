// The resource id and control ids of the apply picker, shared by the dialog and
// its template.
#pragma once

struct TApplyDialogIds {
  enum Id : int {
    kResId = 23005,
    kApplyType = 101,
    kHelp = 998,
  };
};
