// The resource id and control ids of the MOBprogram viewer, shared by the
// dialog and its template.
#pragma once

struct TMobProgDiaIds {
  enum Id : int {
    kResId = 1,
    kTriggers = 101,
    kProgram = 102,
    kAdd = 103,
    kDel = 104,
    kCheckSyntax = 105,
    kFileName = 200,
    kTheMobile = 201,
    kHelp = 998,
  };
};
