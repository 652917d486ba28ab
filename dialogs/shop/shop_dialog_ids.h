// The resource id and control ids of the shop editor, shared by the dialog and
// its template.
#pragma once

struct TShopDialogIds {
  enum Id : int {
    kResId = 23006,
    kKeeper = 101,
    kBuy = 102,  // 102 to 106
    kProfitBuy = 107,
    kProfitSell = 108,
    kOpenHour = 109,
    kCloseHour = 110,
    kComment = 111,
    kHelp = 998,
  };
};
