// The resource id and control ids of the extra description editor, shared by
// the dialog and its template.
#pragma once

struct TExtraDialogIds {
  enum Id : int {
    kResId = 23001,
    kKeyword = 101,
    kDescription = 102,
    kHelp = 998,
  };
};
