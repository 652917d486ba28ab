// Help, About: the product's name and version, its copyright notice and a
// special-build note when there is one, read at run time from the program's
// version resource so that the box always matches the program.
#pragma once

#include "app/about/about_dialog_ids.h"
#include "framework/gui/dialog.h"

class tallowAboutDlg : public TDialog {
 public:
  using enum tallowAboutDlgIds::Id;
  using enum tallowAboutDlgIds::Icon;

  tallowAboutDlg(TWindow* parent, TResId resId = kResId, TModule* module = nullptr);
  ~tallowAboutDlg() override;

  void SetupWindow() override;
};
