// An automatic radio button: a click checks it and unchecks the other radio
// buttons of its group (the controls from one WS_GROUP control to the next);
// code sets one button at a time, so none may be checked.
#pragma once

#include "framework/gui/controls/check_box.h"

class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindow* parent, int resourceId, TGroupBox* group = nullptr, TModule* module = nullptr);
  TRadioButton(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h,
               TGroupBox* group = nullptr, TModule* module = nullptr);

 protected:
  TControlKind Kind() const override { return TControlKind::RadioButton; }
};
