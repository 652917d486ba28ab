// The resource id, control ids and icons of the About box, shared by the
// dialog, its template and its pictures.
#pragma once

struct tallowAboutDlgIds {
  enum Id : int {
    kResId = 22000,
    kVersion = 22001,
    kCopyright = 22002,
    kSpecialBuild = 22003,
  };
  // The icons down the box's right edge.
  enum Icon : int { kIconScroll = 6000, kIconSword = 6002, kIconShield = 6003 };
};
