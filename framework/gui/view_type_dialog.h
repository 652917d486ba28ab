// The choice of a view type for Add List: a list of the view names given,
// the first selected; OK (or a double click) gives the chosen line.
#pragma once

#include <string>
#include <vector>

#include "framework/gui/dialog.h"

class TListBox;

class TViewTypeDialog : public TDialog {
 public:
  enum : int { ID_VIEWLIST = 101 };
  static constexpr TResId ResourceId = 32515;

  // `choice` receives the index of the chosen line on OK (-1 when none is).
  TViewTypeDialog(TWindow* parent, std::vector<std::string> names, int* choice, TModule* module = nullptr);

  void SetupWindow() override;
  void CmOk() override;

 private:
  void CmDoubleClick();

  std::vector<std::string> Names;
  int* Choice;
  TListBox* List;
};
