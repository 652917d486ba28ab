// The resource id and control ids of the object type editor, shared by the
// dialog and its template.
#pragma once

struct TCustObjectDialogIds {
  static constexpr int kNumSlots = 5;  // the value slots of a type
  enum Id : int {
    kResId = 23018,
    kEditPrompt0 = 1100,   // 1100..1104
    kStaticPrompt0 = 900,  // 900..904
    kFlag0 = 102,          // 102..106 "F"
    kMercType = 107,
    kList0 = 108,  // 108..112 "L"
    kBrowse = 118,
    kWord0 = 130,       // 130..134 "W"
    kObjName = 144,
    kTestValue0 = 634,  // 634..638, never filled
    kObjIcon = 777,
    kAddFlag0 = 923,  // 923..927
    kRemFlag0 = 930,  // 930..934
    kHelp = 998,
  };
};
