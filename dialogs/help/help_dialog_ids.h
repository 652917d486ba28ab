// The resource id and control ids of the help editor, shared by the dialog and
// its template.
#pragma once

struct THelpDialogIds {
  enum Id : int {
    kResId = 23008,
    kKeywords = 103,
    kHelpLevel = 105,
    kHelpText = 110,
    kHelp = 998,
  };
};
