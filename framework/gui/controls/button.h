// A push button. Its click reaches the parent as the command of its id.
#pragma once

#include <string>

#include "framework/gui/controls/control.h"

class TButton : public TControl {
 public:
  TButton(TWindow* parent, int resourceId, TModule* module = nullptr);
  TButton(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h, bool isDefault = false,
          TModule* module = nullptr);

  void SetWindowText(const std::string& text) override;
  std::string GetWindowText() const override;

 protected:
  TControlKind Kind() const override { return TControlKind::PushButton; }
};
