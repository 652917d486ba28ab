// The resource id and control ids of the File Format dialog, shared by the
// dialog and its template.
#pragma once

struct TFileFormatDialogIds {
  enum Id : int {
    kResId = 23011,
    kMercMode = 101,
    kFormatFrame = 105,
    kSample = 106,
    kThinner = 107,
    kWider = 108,
    kShorter = 109,
    kTaller = 110,
    kQXMode = 112,
    kMobProgs = 115,
    kHelp = 998,
  };
};
