// Help, About: the product's name and version, its copyright notice and a
// special-build note when there is one, read at run time from the program's
// version resource so that the box always matches the program.
#pragma once

#include "framework/gui/dialog.h"

class tallowAboutDlg : public TDialog {
 public:
  enum : int { kResId = 22000, kVersion = 22001, kCopyright = 22002, kSpecialBuild = 22003 };
  // The icons down the box's right edge.
  enum : int { kIconScroll = 6000, kIconSword = 6002, kIconShield = 6003 };

  tallowAboutDlg(TWindow* parent, TResId resId = kResId, TModule* module = nullptr);
  ~tallowAboutDlg() override;

  void SetupWindow() override;
};
